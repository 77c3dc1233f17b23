#pragma once

#include <QImage>
#include <QString>

class QTextDocument;
class QWidget;

// What the user does with a reading shown: save its report, print it, write it as PDF. Each asks for
// the file or printer, and says so in a message when writing fails.
namespace readingactions {

void saveReport(QWidget *parent, const QString &readingName, const QTextDocument &report, const QImage &cards);
void print(QWidget *parent, const QTextDocument &report, const QImage &cards);
void exportPdf(QWidget *parent, const QString &readingName, const QTextDocument &report, const QImage &cards);
// Copies the reading's picture to the clipboard and offers to write it as a PNG file.
void sharePicture(QWidget *parent, const QString &readingName, const QImage &picture);

} // namespace readingactions
