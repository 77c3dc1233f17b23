/*
 * Sends modal dialogs and file choosers through optional function objects held in function-local
 * statics: when one is set, it replaces the real dialog; otherwise the Qt dialog runs. A single
 * chooser stands in for opening, saving and picking a folder alike, so it sees only the caption,
 * folder and filter.
 */
#include "ui/common/modal.h"

#include <QDialog>
#include <QFileDialog>

namespace modal {

namespace {
Driver &driver()
{
    static Driver d;
    return d;
}
FileChooser &chooser()
{
    static FileChooser c;
    return c;
}
} // namespace

void setDriver(Driver d) { driver() = std::move(d); }
void setFileChooser(FileChooser c) { chooser() = std::move(c); }

int exec(QDialog *dialog)
{
    if (!dialog)
        return QDialog::Rejected;
    if (driver()) {
        // Shown without a local event loop, so the driver decides the result while the dialog is
        // on screen.
        dialog->show();
        return driver()(dialog);
    }
    return dialog->exec();
}

QStringList chooseFiles(QWidget *parent, const QString &caption, const QString &folder, const QString &filter,
                        bool several)
{
    if (chooser())
        return chooser()(caption, folder, filter);
    if (several)
        return QFileDialog::getOpenFileNames(parent, caption, folder, filter);
    const QString one = QFileDialog::getOpenFileName(parent, caption, folder, filter);
    return one.isEmpty() ? QStringList() : QStringList{one};
}

QString chooseSaveFile(QWidget *parent, const QString &caption, const QString &suggested, const QString &filter,
                       QString *selectedFilter)
{
    if (chooser()) {
        const QStringList r = chooser()(caption, suggested, filter);
        // Only the first name counts, and the installed chooser never sets selectedFilter.
        return r.isEmpty() ? QString() : r.first();
    }
    return QFileDialog::getSaveFileName(parent, caption, suggested, filter, selectedFilter);
}

QString chooseFolder(QWidget *parent, const QString &caption, const QString &folder)
{
    if (chooser()) {
        const QStringList r = chooser()(caption, folder, QString());
        return r.isEmpty() ? QString() : r.first();
    }
    return QFileDialog::getExistingDirectory(parent, caption, folder);
}

} // namespace modal
