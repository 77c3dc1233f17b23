/*
 * Turns a shown reading's report and cards picture into files and printouts. readingDocument is
 * the shared step: it clones the report, recolours it for white paper and keeps only web addresses
 * as links. When there is a cards picture, it also puts the picture into its own first block,
 * followed by a page break. saveReport uses that copy for the web page and writes plain text
 * straight from the report. printReading sizes the picture to the printable page before printing.
 */
#include "ui/common/readingexport.h"

#include "core/app/contrast.h"
#include "core/links/pages.h"
#include "core/links/textlinks.h"
#include "core/reading/report.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPrinter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QCoreApplication>

#include <algorithm>

namespace readingexport {

namespace {
// formatFor recognises the chosen filter by comparing against this exact string, so it must match
// what saveFilter offers.
const QString kHtmlFilter = QCoreApplication::translate("ReadingExport", "Web page (*.html *.htm)");
const QString kTextFilter = QCoreApplication::translate("ReadingExport", "Plain text (*.txt)");

// Encodes the image as PNG in memory and returns it as a base64 data URL, so the HTML holds the
// picture's bytes itself rather than naming a separate file.
QString dataUrl(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

// Beyond the screen a report links web addresses only: a bundled page's name stays plain text, and
// so do file and other addresses in a card's text, which would point into the reader's own folders.
void markLinks(QTextDocument &doc)
{
    // First strips every anchor the report already has, so bundled-page and file links become
    // plain text.
    for (const auto &link : links::findAnchors(doc)) {
        QTextCursor c(&doc);
        c.setPosition(link.start);
        c.setPosition(link.start + link.length, QTextCursor::KeepAnchor);
        QTextCharFormat f;
        f.setAnchor(false);
        f.setAnchorHref(QString());
        c.mergeCharFormat(f);
    }
    // Then links again only the spans whose address is a web address, underlined and in a blue
    // that reads on white.
    for (const auto &link : links::findLinks(doc.toPlainText())) {
        if (!links::isWebAddress(link.url))
            continue;
        QTextCursor c(&doc);
        c.setPosition(link.start);
        c.setPosition(link.start + link.length, QTextCursor::KeepAnchor);
        QTextCharFormat f;
        f.setAnchor(true);
        f.setAnchorHref(link.url.toString(QUrl::FullyEncoded));
        f.setFontUnderline(true);
        f.setForeground(readability::blueOn(Qt::white));
        c.mergeCharFormat(f);
    }
}
} // namespace

QString saveFilter() { return kHtmlFilter + QStringLiteral(";;") + kTextFilter; }

// The suffix wins over the filter: "notes.htm" stays HTML even with the text filter chosen.
// "notes" with the text filter becomes "notes.txt" as plain text, and any other filter gives HTML,
// so "notes.doc" becomes "notes.doc.html".
Format formatFor(QString &fileName, const QString &selectedFilter)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        return Format::Html;
    if (suffix == QLatin1String("txt"))
        return Format::PlainText;
    const bool text = selectedFilter == kTextFilter;
    fileName += text ? QStringLiteral(".txt") : QStringLiteral(".html");
    return text ? Format::PlainText : Format::Html;
}

std::unique_ptr<QTextDocument> readingDocument(const QTextDocument &report, const QImage &cards, qreal maxWidth,
                                               qreal maxHeight)
{
    std::unique_ptr<QTextDocument> doc(report.clone());
    doc->setDefaultFont(report.defaultFont());
    // Paper and web pages are white, whatever the screen's palette.
    report::recolour(*doc, Qt::white);
    markLinks(*doc);
    if (cards.isNull())
        return doc;
    const QSizeF logical = cards.deviceIndependentSize();
    // Only a picture larger than the bounds is shrunk, aspect kept: 1200x800 within 1000x1400
    // shows at 1000x666.67, while 800x600 stays as it is.
    const QSizeF shown = logical.width() <= maxWidth && logical.height() <= maxHeight
        ? logical
        : logical.scaled(QSizeF(maxWidth, maxHeight), Qt::KeepAspectRatio);
    // The data URL doubles as the resource name, so the image tag that toHtml writes carries the
    // picture itself.
    const QString name = dataUrl(cards);
    doc->addResource(QTextDocument::ImageResource, QUrl(name), cards);
    QTextCursor c(doc.get());
    c.movePosition(QTextCursor::Start);
    // An empty block goes before the first one and the cursor returns to it, so the picture gets a
    // centred block of its own, with a page break after it, ahead of the report.
    c.insertBlock();
    c.movePosition(QTextCursor::Start);
    QTextBlockFormat block;
    block.setAlignment(Qt::AlignHCenter);
    block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysAfter);
    c.setBlockFormat(block);
    QTextImageFormat image;
    image.setName(name);
    image.setWidth(shown.width());
    image.setHeight(shown.height());
    c.insertImage(image);
    return doc;
}

bool saveReport(const QString &path, Format format, const QTextDocument &report, const QImage &cards)
{
    QByteArray bytes;
    if (format == Format::PlainText) {
        bytes = report.toPlainText().toUtf8();
    } else {
        // The web page's picture is held to at most 1000 by 1400 logical pixels.
        const auto doc = readingDocument(report, cards, 1000, 1400);
        bytes = doc->toHtml().toUtf8();
    }
    QSaveFile file(path);
    // On a failed open or short write, commit is never called, so QSaveFile discards the partial
    // file and any existing file stays as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

bool printReading(QPrinter &printer, const QTextDocument &report, const QImage &cards)
{
    // QTextDocument::print lays the document out at 96 dots per inch inside 2 cm margins.
    const QRectF page = printer.pageRect(QPrinter::Inch);
    // Two centimetres expressed in inches.
    const qreal margin = 2 / 2.54;
    // A page 8.27 inches wide gives (8.27 − 1.575) × 96 ≈ 643 pixels; the floor of 1 keeps a tiny
    // page from giving zero or negative bounds.
    const qreal width = std::max(1.0, (page.width() - 2 * margin) * 96);
    const qreal height = std::max(1.0, (page.height() - 2 * margin) * 96 - 40); // room for the page number
    const auto doc = readingDocument(report, cards, width, height);
    doc->print(&printer);
    // QTextDocument::print returns nothing, so the printer's state afterwards is what tells
    // success from failure.
    return printer.printerState() != QPrinter::Error;
}

} // namespace readingexport
