#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QWidget;

// Modal screens and file choosers go through here so that a test can drive them in place of the user.
namespace modal {

// Shows a screen modally and returns its result. With a driver installed, the driver gets the screen
// (shown, not modal) and its return value stands for the result.
int exec(QDialog *dialog);
using Driver = std::function<int(QDialog *)>;
void setDriver(Driver driver);

// Lets the user pick existing files; an empty list means cancelled.
QStringList chooseFiles(QWidget *parent, const QString &caption, const QString &folder, const QString &filter,
                        bool several);
// Lets the user pick a file name to write; empty means cancelled. `selectedFilter`, when given, starts
// as the filter to offer first and receives the one chosen.
QString chooseSaveFile(QWidget *parent, const QString &caption, const QString &suggested, const QString &filter,
                       QString *selectedFilter = nullptr);
// Lets the user pick an existing folder; empty means cancelled.
QString chooseFolder(QWidget *parent, const QString &caption, const QString &folder);
using FileChooser = std::function<QStringList(const QString &caption, const QString &folder, const QString &filter)>;
void setFileChooser(FileChooser chooser);

} // namespace modal
