#pragma once

#include <QImage>
#include <QString>

#include <memory>

class QPrinter;
class QTextDocument;

// A shown reading kept beyond the screen: the report saved as a web page or plain text, and the
// cards with the report printed or written as PDF.
namespace readingexport {

enum class Format { Html, PlainText };

// The filters the save dialog offers, web page first.
QString saveFilter();
// The name's suffix decides; a name without a known suffix takes the chosen filter's format and gets
// its suffix.
Format formatFor(QString &fileName, const QString &selectedFilter);

// A copy of the report whose web addresses are links, led by the cards' picture (when there is one)
// on a page of its own, shown at most `maxWidth` x `maxHeight` logical pixels.
std::unique_ptr<QTextDocument> readingDocument(const QTextDocument &report, const QImage &cards,
                                               qreal maxWidth, qreal maxHeight);

// Writes the whole file or nothing. The web page carries the cards' picture within itself.
bool saveReport(const QString &path, Format format, const QTextDocument &report, const QImage &cards);
// The cards fitted to the first page, the report on the pages after. False when the printer failed.
bool printReading(QPrinter &printer, const QTextDocument &report, const QImage &cards);

} // namespace readingexport
