/*
 * Tests the reading report from three sides. The report builders append formatted runs to a
 * report::Writer, and those runs are checked run by run after report::merged. report::render lays
 * the runs into a QTextDocument through a cursor, and the document is checked against a model of
 * what the runs should show. The report is then saved as HTML to check which addresses become
 * links. The last test checks how readingexport::formatFor picks the save format and completes the
 * file name from the name and the chosen filter.
 */
#include "common/support.h"
#include "common/testmain.h"

#include "core/links/pages.h"
#include "core/links/textlinks.h"
#include "core/reading/report.h"
#include "ui/common/readingexport.h"

#include <QFile>

#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using report::Align;
using report::Run;

// These declarations let addColumn and QFETCH carry run lists and cards in the data-driven tests.
Q_DECLARE_METATYPE(QVector<report::Run>)
Q_DECLARE_METATYPE(report::Card)

namespace {

// The report breaks lines with CRLF, and every expected run here is built with it.
const QString br = QStringLiteral("\r\n");
// The divider closes every block, always written as a break, the divider, then another break.
const QString sep = QStringLiteral("_______________________________");
const QString forum = QStringLiteral("https://forum.example.org/readers");
// Address runs are written in this blue; every other run is black.
const QColor blue(0, 0, 255);
const QColor black(0, 0, 0);

// Builds a run in the order text, bold, colour, alignment; the last field is left
// default-initialised.
Run bold(const QString &t, Align a = Align::Left, const QColor &c = black) { return {t, true, c, a, {}}; }
Run plain(const QString &t, Align a = Align::Left) { return {t, false, black, a, {}}; }

// The card strings are the name, keyword, upright description and reversed description; the tests
// expect the third upright and the fourth reversed.
const report::Card fool{QStringLiteral("The Fool"), QStringLiteral("beginnings"), QStringLiteral("A leap of faith."),
                        QStringLiteral("A reckless jump.")};

// Gives one line per run, so a failing QCOMPARE prints both sides readably. For example,
// bold("Now", Align::Centre) gives "[Bc #000000 Now]", and every CRLF inside the text is shown as
// "|".
QString describe(const QVector<Run> &runs)
{
    QStringList out;
    for (const Run &r : runs)
        out << QStringLiteral("[%1%2 %3 %4]")
                   .arg(r.bold ? "B" : "N", r.align == Align::Centre ? "c" : "l", r.colour.name(),
                        QString(r.text).replace(br, QStringLiteral("|")));
    return out.join(QLatin1Char('\n'));
}

void compareRuns(const QVector<Run> &actual, const QVector<Run> &expected)
{
    // Only the written runs pass through report::merged; the expected lists are written out as the
    // merged result should read.
    QCOMPARE(describe(report::merged(actual)), describe(expected));
}

// Every visible character with the format it shows in, and every paragraph's alignment; line breaks
// are where paragraphs end, not characters.
struct Shown {
    // Holds every visible character in order; line breaks never appear here.
    QString chars;
    // Holds one (bold, colour) pair for each character in chars, at the same index.
    QList<QPair<bool, QRgb>> formats;
    // Holds each paragraph's text without its break.
    QStringList paragraphs;
    // Holds one alignment for each paragraph in paragraphs, at the same index.
    QList<Align> aligns;
};

// Predicts from the runs alone what the document should show. Each run sets the alignment of the
// paragraph in progress, and each line break in its text opens a new paragraph with that
// alignment. For example, plain("A") then bold(br + "B", Centre) gives paragraphs "A" and "B",
// both centred, because the second run re-aligns "A" before its break.
Shown shownByModel(const QVector<Run> &runs)
{
    // CRLF comes first in the alternation, so it counts as one break, not two.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    Shown s;
    // The model starts with one empty left-aligned paragraph, since a new QTextDocument already
    // holds one empty block.
    s.paragraphs << QString();
    s.aligns << Align::Left;
    for (const Run &r : runs) {
        // An alignment is the paragraph's being written, and the new ones take it on.
        s.aligns.last() = r.align;
        const QStringList lines = r.text.split(lineBreak);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Only the pieces after a break open a paragraph; the first piece continues the
            // current one.
            if (i > 0) {
                s.paragraphs << QString();
                s.aligns << r.align;
            }
            s.paragraphs.last() += lines[i];
            for (QChar c : lines[i]) {
                s.chars += c;
                s.formats << qMakePair(r.bold, r.colour.rgb());
            }
        }
    }
    return s;
}

// Reads back what the document shows. Each block gives a paragraph and its alignment, and each
// fragment gives its characters with a bold flag (weight at least QFont::Bold) and its foreground
// colour.
Shown shownByDocument(const QTextDocument &doc)
{
    Shown s;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        s.paragraphs << b.text();
        // Any alignment with the horizontal-centre bit, including Qt::AlignCenter, counts as
        // centred; all others count as left.
        s.aligns << (b.blockFormat().alignment() & Qt::AlignHCenter ? Align::Centre : Align::Left);
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            for (QChar c : f.text()) {
                s.chars += c;
                s.formats << qMakePair(f.charFormat().fontWeight() >= QFont::Bold,
                                       f.charFormat().foreground().color().rgb());
            }
        }
    }
    return s;
}

} // namespace

class TestReport : public QObject {
    Q_OBJECT
private slots:
    // Each take() is followed by a comparison of just the block written since the last one, so
    // take() must drain the writer.
    void openingHeadingAndClosingBlocks()
    {
        report::Writer w;
        report::openingBlock(w, forum);
        // The promotion line must carry the address it promotes.
        QVERIFY(report::promotion(forum).contains(forum));
        // The opening block is all centred and bold, with the address in blue, and it ends with a
        // plain divider.
        compareRuns(w.take(), {bold(report::promotion(forum) + br + "Visit", Align::Centre),
                               bold(br + forum, Align::Centre, blue), bold(br + "Now", Align::Centre),
                               plain(br + sep + br, Align::Centre)});

        // Bold and colour carry on until changed; the heading sets its own.
        report::spreadHeading(w, "Celtic Cross", "The mot common spread.");
        // The heading goes back to black, bold and left alignment, whatever the opening block left
        // in force.
        compareRuns(w.take(), {bold(br + "Spread Type - Celtic Cross"), plain(br + "The mot common spread." + br + sep + br)});

        // The reading's details: how the cards were chosen and the question only when there is something
        // to say.
        const QDateTime when(QDate(2026, 3, 1), QTime(21, 5));
        // The question's surrounding spaces are trimmed, and the cast time is written as
        // year-month-day then hours:minutes.
        report::readingDetails(w, when, "Moon Deck", "by hand", "  Will it rain?  ");
        compareRuns(w.take(), {bold(br + "Cast on: "), plain("2026-03-01 21:05"), bold(br + "Deck: "), plain("Moon Deck"),
                               bold(br + "Cards: "), plain("by hand"), bold(br + "Question: "),
                               plain("Will it rain?" + br + sep + br)});
        // An empty card method and a blank question drop both lines, so the divider follows the
        // deck name directly.
        report::readingDetails(w, when, "Moon Deck", QString(), " ");
        compareRuns(w.take(), {bold(br + "Cast on: "), plain("2026-03-01 21:05"), bold(br + "Deck: "),
                               plain("Moon Deck" + br + sep + br)});

        // The closing block is centred and bold like the opening one, with the address in blue and
        // followed by a full stop.
        report::closingBlock(w, forum);
        compareRuns(w.take(), {bold(br + "Thank You for using Vesperine. Come spend some time with us online at ", Align::Centre),
                               bold(br + forum + ".", Align::Centre, blue),
                               bold(br + "The best online discussion forum for every esoteric.", Align::Centre)});
    }

    // The rows cover built-in and custom positions, upright and reversed, plus a built-in position
    // with an empty card.
    void positionBlocks_data()
    {
        QTest::addColumn<bool>("builtin");
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<report::Card>("card");
        QTest::addColumn<QVector<Run>>("expected");
        QTest::newRow("built-in upright")
            << true << false << fool
            << QVector<Run>{bold(br + "The Present"), plain(br + "Where you stand."), bold(br + br + "The Fool"),
                            plain(br + "A leap of faith." + br + sep + br)};
        QTest::newRow("built-in reversed")
            << true << true << fool
            << QVector<Run>{bold(br + "The Present"), plain(br + "Where you stand."),
                            bold(br + br + "The Fool - Reversed"), plain(br + "A reckless jump." + br + sep + br)};
        // With an empty card the breaks are still written, so the block keeps the same line layout
        // with blank lines.
        QTest::newRow("built-in, no card row")
            << true << false << report::Card()
            << QVector<Run>{bold(br + "The Present"), plain(br + "Where you stand."), bold(br + br),
                            plain(br + br + sep + br)};
        // A custom position is titled by its number; " - Reversed" goes on the position title
        // here, but on the card name for a built-in position.
        QTest::newRow("custom upright")
            << false << false << fool
            << QVector<Run>{bold(br + "Card 3" + br + "Card Name"), plain(br + "The Fool"), bold(br + "Keyword"),
                            plain(br + "beginnings"), bold(br + "Normal Description"),
                            plain(br + "A leap of faith." + br + sep + br)};
        QTest::newRow("custom reversed")
            << false << true << fool
            << QVector<Run>{bold(br + "Card 3 - Reversed" + br + "Card Name"), plain(br + "The Fool"),
                            bold(br + "Keyword"), plain(br + "beginnings"), bold(br + "Reverse Description"),
                            plain(br + "A reckless jump." + br + sep + br)};
    }
    void positionBlocks()
    {
        QFETCH(bool, builtin);
        QFETCH(bool, reversed);
        QFETCH(report::Card, card);
        QFETCH(QVector<Run>, expected);
        report::Writer w;
        if (builtin)
            report::builtinPosition(w, "The Present", "Where you stand.", card, reversed);
        else
            report::customPosition(w, 3, card, reversed);
        // runs() is used here because each row starts with a fresh writer.
        compareRuns(w.runs(), expected);
    }

    // What the text box shows is what was written: same characters, formats and paragraph alignments,
    // with line breaks inside card texts starting paragraphs too.
    void renderingShowsTheRunsAsWritten()
    {
        report::Writer w;
        report::openingBlock(w, forum);
        report::spreadHeading(w, "Three Cards", "Past, present, future.");
        report::Card twoLines = fool;
        // Mixes LF and CRLF so that each break style is shown to start a paragraph.
        twoLines.reversedesc = QStringLiteral("First line.\nSecond line.\r\nThird line.");
        report::builtinPosition(w, "Past", "What was.", twoLines, true);
        report::customPosition(w, 2, fool, false);
        report::closingBlock(w, forum);

        QTextDocument doc;
        QTextCursor cursor(&doc);
        // Written block by block, as a reading does.
        const QVector<Run> runs = w.runs();
        // The report is rendered five runs per call, so calls resume on the same cursor mid-report
        // and must give the same document as one call would.
        for (qsizetype i = 0; i < runs.size(); i += 5) {
            const QVector<Run> part = runs.mid(i, 5);
            report::render(part, cursor);
        }

        const Shown expected = shownByModel(runs);
        const Shown shown = shownByDocument(doc);
        QCOMPARE(shown.paragraphs, expected.paragraphs);
        QCOMPARE(shown.chars, expected.chars);
        QCOMPARE(shown.formats, expected.formats);
        QCOMPARE(shown.aligns, expected.aligns);
        // The LF inside the reversed description became a paragraph of its own.
        QVERIFY(shown.paragraphs.contains("Second line."));
        // The opening paragraph is centred, the heading is left-aligned and the closing paragraph
        // is centred; alignment does not leak between blocks.
        QCOMPARE(shown.aligns.first(), Align::Centre);
        QCOMPARE(shown.aligns.at(shown.paragraphs.indexOf("Spread Type - Three Cards")), Align::Left);
        QCOMPARE(shown.aligns.last(), Align::Centre);
    }

    // A bundled page shows by a readable name, never by its file address (the user's folders), and
    // links to the page on screen only.
    void aBundledPageShowsByItsNameAndLinksOnScreenOnly()
    {
        TempDataFolder data;
        const QString page = links::address(links::Page::Forum);
        // The bundled page's address is a local file URL.
        QVERIFY(page.startsWith("file:///"));
        report::Writer w;
        report::openingBlock(w, page);
        report::closingBlock(w, page);
        // The name is mentioned three times, but only two anchors follow below, so one mention
        // stays unlinked.
        QCOMPARE(report::plainText(w.runs()).count(links::bundledPagesName()), 3);
        QVERIFY(!report::plainText(w.runs()).contains("file:"));

        QTextDocument doc;
        QTextCursor cursor(&doc);
        report::render(w.runs(), cursor);
        const auto anchors = links::findAnchors(doc);
        QCOMPARE(anchors.size(), 2);
        for (const auto &a : anchors) {
            // Each anchor spans exactly the page's name in the document's plain text.
            QCOMPARE(doc.toPlainText().mid(a.start, a.length), links::bundledPagesName());
            QCOMPARE(a.url, QUrl(page));
        }
    }

    // Saved, a report links http, https and mailto addresses only; every other address, and the
    // bundled page's name, stay plain text.
    void theSavedPageLinksWebAddressesOnly()
    {
        TempDataFolder data;
        const QString page = links::address(links::Page::Forum);
        report::Writer w;
        report::openingBlock(w, page);
        report::Card card = fool;
        // Puts a file URL, an https URL and a mailto address into one description, to see which of
        // them get saved as links.
        card.normaldesc = QStringLiteral("Read file:///home/ann/notes.html and https://tarot.example.org/fool or "
                                         "write to mailto:ann@example.org.");
        report::builtinPosition(w, "Past", "What was.", card, false);
        report::closingBlock(w, page);
        QTextDocument doc;
        QTextCursor cursor(&doc);
        report::render(w.runs(), cursor);

        const QString path = data.file("reading.html");
        // The report is saved as HTML with an empty image.
        QVERIFY(readingexport::saveReport(path, readingexport::Format::Html, doc, QImage()));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(f.readAll());
        QStringList hrefs;
        // Collects every href in the saved HTML, in document order.
        static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
        for (auto it = href.globalMatch(html); it.hasNext();)
            hrefs << it.next().captured(1);
        // Exactly two hrefs appear: the file URL and both bundled-page links are saved without
        // one.
        QCOMPARE(hrefs, (QStringList{"https://tarot.example.org/fool", "mailto:ann@example.org"}));
        QVERIFY(html.contains("Read file:///home/ann/notes.html and "));
        QVERIFY(html.contains(links::bundledPagesName()));
        // The page's local path must not leak into the saved file.
        QVERIFY(!html.contains(QUrl(page).path()));
    }

    void saveFormatFollowsTheNameThenTheFilter_data()
    {
        // The filter string is split on ";;". In these rows the first entry leads to a web page
        // and the second to text when the name has no known suffix.
        const QStringList filters = readingexport::saveFilter().split(";;");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("html");
        QTest::addColumn<QString>("finalName");
        // A known suffix decides the format whatever the filter says, and it is matched without
        // regard to case, as "r.HTM" shows.
        QTest::newRow("html suffix") << "r.html" << filters[1] << true << "r.html";
        QTest::newRow("htm suffix") << "r.HTM" << filters[1] << true << "r.HTM";
        QTest::newRow("txt suffix") << "r.txt" << filters[0] << false << "r.txt";
        QTest::newRow("no suffix, web page") << "r" << filters[0] << true << "r.html";
        QTest::newRow("no suffix, text") << "r" << filters[1] << false << "r.txt";
        // An unknown suffix is kept, and the filter's suffix is appended after it.
        QTest::newRow("other suffix, text") << "r.reading" << filters[1] << false << "r.reading.txt";
    }
    void saveFormatFollowsTheNameThenTheFilter()
    {
        QFETCH(QString, name);
        QFETCH(QString, filter);
        QFETCH(bool, html);
        QFETCH(QString, finalName);
        QCOMPARE(readingexport::formatFor(name, filter) == readingexport::Format::Html, html);
        // formatFor completes the name in place, so the fetched name is compared again after the
        // call.
        QCOMPARE(name, finalName);
    }
};

VESPERINE_TEST(TestReport)

#include "tst_report.moc"
