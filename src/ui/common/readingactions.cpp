/*
 * Carries out what the user does with a shown reading: save its report, print it, write it as PDF,
 * or share its cards picture. Each action asks for a file or printer through the modal helpers and
 * hands the writing to readingexport, or to QImage::save for the picture. A cancelled choice, seen
 * as an empty path or a rejected print dialog, ends the action with no message. suggestedName
 * builds every offered file name, and cannotWrite phrases the file-writing failures alike.
 */
#include "ui/common/readingactions.h"

#include "ui/common/modal.h"
#include "ui/common/msgbox.h"
#include "ui/common/readingexport.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QCoreApplication>

namespace readingactions {

namespace {
// Where the user is offered to keep a reading: the home folder, named after the spread and the day.
QString suggestedName(const QString &spreadName, const QString &suffix)
{
    // Slashes of either kind become dashes, so a spread named "Past/Future" cannot make the
    // suggested name point into a sub-folder.
    QString name = spreadName.trimmed();
    name.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('-'));
    // A blank or all-space spread name falls back to the translated word for a reading, so the
    // name never starts with the space before the date.
    if (name.isEmpty())
        name = QCoreApplication::translate("ReadingActions", "Reading");
    // For example, "Celtic Cross" with ".pdf" gives "Celtic Cross YYYY-MM-DD.pdf" in the home
    // folder, with today's date in ISO form.
    return QDir::home().filePath(name + QLatin1Char(' ') + QDate::currentDate().toString(Qt::ISODate) + suffix);
}

void cannotWrite(const QString &what)
{
    MsgBox(msgLines({what + QCoreApplication::translate("ReadingActions", " could not be written."),
                     QCoreApplication::translate("ReadingActions", "Please check that the folder exists and can be written to.")}),
           MsgButtons::OK, MsgIcon::Exclamation);
}
} // namespace

void saveReport(QWidget *parent, const QString &readingName, const QTextDocument &report, const QImage &cards)
{
    // The first filter, the web page one, starts out selected; the dialog writes the user's choice
    // back into filter for formatFor.
    QString filter = readingexport::saveFilter().section(QStringLiteral(";;"), 0, 0);
    QString path = modal::chooseSaveFile(parent, QCoreApplication::translate("ReadingActions", "Save Report"),
                                         suggestedName(readingName, QStringLiteral(".html")),
                                         readingexport::saveFilter(), &filter);
    if (path.isEmpty())
        return;
    // formatFor may append ".html" or ".txt" to path when the name has no known suffix, so the
    // file written can differ from the name typed.
    const auto format = readingexport::formatFor(path, filter);
    if (!readingexport::saveReport(path, format, report, cards))
        cannotWrite(QCoreApplication::translate("ReadingActions", "The report"));
}

void print(QWidget *parent, const QTextDocument &report, const QImage &cards)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    if (modal::exec(&dialog) != QDialog::Accepted)
        return;
    if (!readingexport::printReading(printer, report, cards))
        MsgBox(QCoreApplication::translate("ReadingActions", "The reading could not be printed."), MsgButtons::OK, MsgIcon::Exclamation);
}

void exportPdf(QWidget *parent, const QString &readingName, const QTextDocument &report, const QImage &cards)
{
    QString path = modal::chooseSaveFile(parent, QCoreApplication::translate("ReadingActions", "Export as PDF"),
                                         suggestedName(readingName, QStringLiteral(".pdf")),
                                         QCoreApplication::translate("ReadingActions", "PDF document (*.pdf)"));
    if (path.isEmpty())
        return;
    // A name without the pdf suffix, in any letter case, gets it appended: "reading" becomes
    // "reading.pdf", while "Reading.PDF" is kept.
    if (QFileInfo(path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
        path += QStringLiteral(".pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setDocName(readingName);
    // A file that is empty or absent (QFileInfo then reports size 0) counts as a failure, as does
    // the printer's error state.
    if (!readingexport::printReading(printer, report, cards) || QFileInfo(path).size() == 0)
        cannotWrite(QCoreApplication::translate("ReadingActions", "The PDF file"));
}

void sharePicture(QWidget *parent, const QString &readingName, const QImage &picture)
{
    // With nothing to share, neither the clipboard nor the dialog is touched.
    if (picture.isNull())
        return;
    // On the clipboard at once, so that it can be pasted even when no file is written.
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setImage(picture);
    QString path = modal::chooseSaveFile(parent, QCoreApplication::translate("ReadingActions", "Share as Picture"),
                                         suggestedName(readingName, QStringLiteral(".png")),
                                         QCoreApplication::translate("ReadingActions", "PNG image (*.png)"));
    if (path.isEmpty())
        return;
    // Same rule as for PDF: "cards" becomes "cards.png", while "Cards.PNG" is kept.
    if (QFileInfo(path).suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) != 0)
        path += QStringLiteral(".png");
    if (!picture.save(path, "PNG"))
        cannotWrite(QCoreApplication::translate("ReadingActions", "The picture"));
}

} // namespace readingactions
