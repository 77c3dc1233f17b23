/*
 * Exercises the reading display end to end. Each test opens a Session, and chooseReading drives
 * the setup screen through its deck combo, spread entry and reverse box. autoCast then clicks the
 * cast button and returns the card window that the frame holds. What is shown is compared with
 * rows read straight from the deck, spread and catalogue files, and those rows are rewritten first
 * wherever a case needs particular places, names or pictures. Pictures are compared pixel by pixel
 * after the turns the display should apply, and the report is checked paragraph by paragraph with
 * its weight, colour and alignment.
 */
#include "common/support.h"
#include "common/testmain.h"
#include "reading/fixtures.h"
#include "reading/session.h"
#include "common/desktop.h"

#include "core/app/paths.h"
#include "core/app/units.h"
#include "core/links/pages.h"
#include "core/links/textlinks.h"
#include "core/reading/casting.h"
#include "core/store/picturestore.h"
#include "core/store/recordset.h"
#include "shell/startscreen.h"
#include "ui/common/forms.h"
#include "ui/common/linkwatcher.h"
#include "ui/common/modal.h"
#include "ui/common/picturebox.h"
#include "ui/frame/framewindow.h"
#include "ui/reading/cardview.h"
#include "ui/reading/cardwindow.h"
#include "ui/reading/manualcast.h"
#include "ui/reading/readingsetup.h"
#include "ui/reading/waitpanel.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QWheelEvent>

namespace {

// The line that closes each report section. It appears as a paragraph of its own, so it is both
// matched and counted.
const QString kSeparator = QStringLiteral("_______________________________");
// The installed deck file that storedCard reads, to learn what each drawn card should show.
const QString kDeckFile = QStringLiteral("Deck1.vsq");

// One stored position. Brace lists give top before left, so {100, 250, false} means top 100, left
// 250, no quarter turn.
struct PositionPlace {
    double top = 0;
    double left = 0;
    bool rotate = false;
};

// Rewrites the places of the first rows of a position table.
void setPlaces(const QString &file, const QString &table, const QList<PositionPlace> &places)
{
    store::Connection cn;
    store::OpenConnection(cn, file);
    store::Recordset rs;
    // QVERIFY inside this void helper marks the test failed and returns from the helper only; the
    // calling test carries on.
    QVERIFY(store::OpenRecordset(rs, cn, QStringLiteral("Select * from ") + table));
    rs.MoveFirst();
    for (const PositionPlace &p : places) {
        // Fails when there are more places than rows, instead of writing past the last row.
        QVERIFY(!rs.isEOF());
        rs.setField("Top", p.top);
        rs.setField("Left", p.left);
        rs.setField("isrotate", p.rotate);
        // Update commits the three fields just set, before the cursor moves to the next row.
        QVERIFY(rs.Update());
        rs.MoveNext();
    }
}

struct CardRow {
    QImage picture;
    QString card, keyword, normaldesc, reversedesc;
};
// Rows are 1-based, as drawnCards gives them, so row 1 is Move(0). A row out of range returns an
// empty CardRow with a null picture, which samePixels never matches.
CardRow storedCard(int row)
{
    store::Connection cn;
    store::OpenConnection(cn, paths::deckFile(kDeckFile));
    store::Recordset rs;
    store::OpenRecordset(rs, cn, "Select * from tblCards");
    CardRow c;
    if (!rs.Move(row - 1))
        return c;
    LoadPictureFromDB(c.picture, rs, "Picture");
    c.card = rs.text("card");
    c.keyword = rs.text("keyword");
    c.normaldesc = rs.text("normaldesc");
    c.reversedesc = rs.text("reversedesc");
    return c;
}

// Qt's positive angles turn clockwise on y-down axes, so turned(img, -90) gives a quarter turn
// counter-clockwise.
QImage turned(const QImage &img, int clockwiseDegrees) { return img.transformed(QTransform().rotate(clockwiseDegrees)); }

// Colours alone: the turning engine writes no alpha.
bool samePixels(const QImage &a, const QImage &b)
{
    // A size mismatch or a null first image never matches. Both sides are converted to RGB32, so
    // their stored formats don't matter.
    if (a.size() != b.size() || a.isNull())
        return false;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    for (int r = 0; r < x.height(); ++r) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(r));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(r));
        for (int c = 0; c < x.width(); ++c)
            if ((p[c] & 0xffffff) != (q[c] & 0xffffff))
                return false;
    }
    return true;
}

// A report paragraph as the tests see it. The defaulted == lets whole slices be compared with
// QCOMPARE.
struct Paragraph {
    QString text;
    bool bold = false;
    // Compared as a plain RGB value, so a brush's alpha or colour spec makes no difference.
    QRgb colour = 0;
    bool centred = false;
    bool operator==(const Paragraph &) const = default;
};
// Every paragraph of the report with its format (each paragraph of the report has one).
QList<Paragraph> paragraphs(const QTextBrowser *rtb)
{
    QList<Paragraph> out;
    for (QTextBlock b = rtb->document()->begin(); b.isValid(); b = b.next()) {
        // Defaults are black and not bold, and an empty block has no fragment, so it keeps them.
        // Centring comes from the block's alignment.
        Paragraph p{b.text(), false, qRgb(0, 0, 0), bool(b.blockFormat().alignment() & Qt::AlignHCenter)};
        if (b.begin() != b.end()) {
            // Only the first fragment's format is read, so a paragraph that mixes formats is
            // judged by its opening run.
            const QTextCharFormat f = b.begin().fragment().charFormat();
            p.bold = f.fontWeight() >= QFont::Bold;
            p.colour = f.foreground().color().rgb();
        }
        out << p;
    }
    return out;
}
// The expected shapes: left-aligned, black, either bold or plain.
Paragraph boldLine(const QString &t) { return {t, true, qRgb(0, 0, 0), false}; }
Paragraph line(const QString &t) { return {t, false, qRgb(0, 0, 0), false}; }

// The paragraphs from the first one reading `from`, `count` of them.
QList<Paragraph> slice(const QList<Paragraph> &all, const QString &from, int count)
{
    // The slice starts at the first exact match, and mid clips at the end, so fewer than count
    // paragraphs may come back. A text that is not found gives an empty list, which the tests use
    // to ask whether a heading exists.
    for (qsizetype i = 0; i < all.size(); ++i)
        if (all[i].text == from)
            return all.mid(i, count);
    return {};
}

// The setup screen with the installed deck (or `deck`), a spread chosen and the options set.
ReadingSetup *chooseReading(const std::function<void(ReadingSetup *)> &chooseSpread, bool reverse,
                                  int deck = 0)
{
    // The deck is picked before the spread step runs, then the reverse box is set last.
    auto *w = fixture::openSetup();
    fixture::choose(w->findChild<QComboBox *>("cboSelectDeck"), deck);
    chooseSpread(w);
    auto *box = w->findChild<QCheckBox *>("chkReverse");
    // Clicked only when its state differs, at 8 pixels from the left edge and half its height, so
    // the toggle lands on the box itself.
    if (box->isChecked() != reverse)
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    return w;
}
// Returned as a step so chooseReading can run it after the deck is chosen. The row counts from 0
// in the built-in spread list.
std::function<void(ReadingSetup *)> builtinEntry(int row)
{
    return [row](ReadingSetup *w) { fixture::clickEntry(w->findChild<QTreeWidget *>("lstSpreads"), row); };
}
// The index is the custom spread combo's entry, as fixture::addSpread returns it.
std::function<void(ReadingSetup *)> customEntry(int index)
{
    return [index](ReadingSetup *w) { fixture::choose(w->findChild<QComboBox *>("cboSelectSpread"), index); };
}

CardWindow *autoCast(ReadingSetup *w)
{
    // The card window loaded after the click, or null if the cast loaded none.
    QTest::mouseClick(w->findChild<QPushButton *>("cmdAutoCast"), Qt::LeftButton);
    return forms::loaded<CardWindow>();
}

// The card window sits inside an MDI sub-window of the frame. The cast gives null if its parent is
// anything else.
QMdiSubWindow *cardWindow(CardWindow *d) { return qobject_cast<QMdiSubWindow *>(d->parentWidget()); }

// The numbers of the shown cards that do not lie wholly inside the visible card area.
QList<int> outOfView(CardWindow *d)
{
    QList<int> out;
    // Each box's top-left is mapped into the card area's coordinates and its whole rectangle must
    // lie inside the area. Numbers are reported 1-based, so index 0 shows as 1.
    const QRect area = d->cardArea()->rect();
    for (PictureBox *b : fixture::shownBoxes(d))
        if (!area.contains(QRect(b->mapTo(d->cardArea(), QPoint(0, 0)), b->size())))
            out << b->property("index").toInt() + 1;
    return out;
}

void trigger(CardWindow *d, const char *action)
{
    // A missing action fails the test and returns before the trigger.
    QAction *a = d->findChild<QAction *>(action);
    QVERIFY2(a, action);
    a->trigger();
}

// A custom spread whose positions are placed as given.
int placedSpread(const QString &name, const QList<PositionPlace> &places)
{
    // Adds a custom spread stored in Spread1.vsq with one position per place, then overwrites its
    // first rows with those places. The returned index is the spread's entry in the custom combo.
    const int index = fixture::addSpread(name, "Spread1.vsq", int(places.size()), "Laid out by a friend.");
    setPlaces(paths::spreadFile("Spread1.vsq"), "tblSpreadCards", places);
    return index;
}

} // namespace

// Each slot builds its own Session. Fixed seeds given to casting::Random settle which cards are
// drawn and which are reversed, so the expectations below hold run after run.
class TestReadingDisplay : public QObject {
    Q_OBJECT
private slots:
    // The card window is made, hidden, while the user chooses; a click that comes first makes it itself.
    void celticCrossShowsTenNumberedCardsAndItsReport_data()
    {
        // madeAhead tells whether the card window already exists when the cast button is clicked.
        QTest::addColumn<bool>("madeAhead");
        QTest::newRow("window made at the click") << false;
        QTest::newRow("window made while choosing") << true;
    }
    void celticCrossShowsTenNumberedCardsAndItsReport()
    {
        // Without madeAhead, any frame loaded while choosing is unloaded and its deletes flushed,
        // so the click has to build both frame and card window itself.
        QFETCH(bool, madeAhead);
        Session s;
        casting::Random::setFixedSeed(5);
        auto *w = chooseReading(builtinEntry(0), false);
        if (madeAhead) {
            // QTRY_VERIFY waits for the card window to appear while the setup is still showing,
            // with no click yet.
            QTRY_VERIFY(forms::loaded<CardWindow>());
            QVERIFY(!forms::loaded<FrameWindow>()->isVisible());
        } else if (FrameWindow *early = forms::loaded<FrameWindow>()) {
            forms::unload(early);
            flushDeletes();
        }
        // A QPointer nulls itself if that window is destroyed, so comparing it after the cast
        // tells whether the same window was reused.
        const QPointer<CardWindow> ahead = forms::loaded<CardWindow>();
        CardWindow *d = autoCast(w);
        QVERIFY(d);
        QCOMPARE(d == ahead, madeAhead);
        // Exactly one sub-window, whichever way the window came to be.
        QCOMPARE(forms::loaded<FrameWindow>()->mdiArea()->subWindowList().size(), 1);
        QVERIFY(s.messages.shown().isEmpty());
        auto *frame = forms::loaded<FrameWindow>();
        QVERIFY(frame->isVisible() && !w->isVisible());
        QVERIFY(frame->picTop()->isHidden());
        QVERIFY(frame->picText()->isVisible() && frame->picBottom()->isVisible());
        // The sub-window fills the MDI area's viewport exactly.
        QCOMPARE(cardWindow(d)->geometry(), frame->mdiArea()->viewport()->rect());

        store::Connection cn;
        store::OpenConnection(cn, paths::builtinSpreadsFile());
        store::Recordset positions;
        // Positions are read in table order: row i is position i + 1, matching box index i.
        QVERIFY(store::OpenRecordset(positions, cn, "Select * from CelticCross"));
        positions.MoveFirst();

        const QList<PictureBox *> boxes = fixture::shownBoxes(d);
        QCOMPARE(boxes.size(), 10);
        const QList<Paragraph> report = paragraphs(frame->RTB());
        for (int i = 0; i < 10; ++i, positions.MoveNext()) {
            PictureBox *box = boxes[i];
            QCOMPARE(box->property("index").toInt(), i);
            auto *label = box->findChild<QLabel *>("lblCardPosition");
            QVERIFY(label && label->isVisible());
            QCOMPARE(label->pos(), QPoint(0, 0));
            QCOMPARE(label->text(), QString::number(i + 1));
            // twipsPoint takes Left as x and Top as y. Built-in places are used as stored, with no
            // scaling.
            QCOMPARE(d->cardPlace(i).topLeft(), twipsPoint(positions.number("Left"), positions.number("Top")));

            // drawnCards holds 1-based deck rows, one per position.
            const CardRow card = storedCard(w->drawnCards()[i]);
            // The crossing card is turned a quarter, although its row does not ask for it.
            const QImage expected = i == 1 ? turned(card.picture, -90) : card.picture;
            QVERIFY2(samePixels(box->picture(), expected), qPrintable(QString::number(i + 1)));
            // The place takes the turned picture's logical size, so the crossing card's place is
            // wider than it is tall.
            QCOMPARE(d->cardPlace(i).size(), PictureBox::logicalSize(expected));
            QCOMPARE(box->width() > box->height(), i == 1);

            const QString title = positions.text("Position");
            // Six paragraphs per position: bold title, meaning, a blank line, bold card name, its
            // upright text and the separator. With reversal off, the upright text is always the
            // one expected.
            QCOMPARE(slice(report, title, 6), (QList<Paragraph>{boldLine(title), line(positions.text("meaning")),
                                                                 line(""), boldLine(card.card), line(card.normaldesc),
                                                                 line(kSeparator)}));
        }

        // The first bold line after the opening block names the spread.
        const qsizetype opened = std::find_if(report.begin(), report.end(), [](const Paragraph &p) {
                                     return p.text == kSeparator;
                                 }) - report.begin();
        const auto heading = std::find_if(report.begin() + opened, report.end(), [](const Paragraph &p) {
            // Bold empty paragraphs are skipped, so only a bold line with text counts as the
            // heading.
            return p.bold && !p.text.isEmpty();
        });
        QVERIFY(heading != report.end());
        QCOMPARE(heading->text, QStringLiteral("Spread Type - Celtic Cross"));
        QVERIFY(!heading->centred);
        const QString text = frame->RTB()->toPlainText();
        QVERIFY(text.contains("This is one of the mot common spreads."));
        // The built-in layout with reversal off has no reversed mark and none of the custom
        // layout's headings.
        for (const char *absent : {" - Reversed", "Keyword", "Reverse Description"})
            QVERIFY2(!text.contains(absent), absent);

        // The card window's menus show in the frame's menu bar.
        QStringList menus;
        // Only top-level menu titles are read; the card window's own actions are checked by name
        // below.
        for (QAction *a : frame->menuBar()->actions())
            menus << a->text();
        QCOMPARE(menus, (QStringList{"&File", "&View", "&Help"}));
        QCOMPARE(d->findChild<QAction *>("mnuStart")->text(), QStringLiteral("&Srtart Again"));
        QCOMPARE(d->findChild<QAction *>("mnuExit")->text(), QStringLiteral("Exi&t"));
        QVERIFY(d->findChild<QAction *>("mnuAbout"));
    }

    void positionsArePlacedAsTheirSpreadSays_data()
    {
        // Built-in places show as stored, while custom places are multiplied by four. Top 100 and
        // left 250 therefore show at twipsPoint(250, 100) or at twipsPoint(1000, 400).
        QTest::addColumn<bool>("custom");
        QTest::addColumn<QPoint>("shownAt");
        QTest::newRow("built-in as stored") << false << twipsPoint(250, 100);
        QTest::newRow("custom times four") << true << twipsPoint(1000, 400);
    }
    void positionsArePlacedAsTheirSpreadSays()
    {
        QFETCH(bool, custom);
        QFETCH(QPoint, shownAt);
        Session s;
        int spread = 0;
        // The same place is written either into a new custom spread or over the first row of the
        // built-in OneCard table, which built-in entry 1 then reads.
        if (custom)
            spread = placedSpread("Mine", {{100, 250, false}});
        else
            setPlaces(paths::builtinSpreadsFile(), "OneCard", {{100, 250, false}});
        CardWindow *d = autoCast(chooseReading(custom ? customEntry(spread) : builtinEntry(1), false));
        QVERIFY(d);
        const QList<PictureBox *> boxes = fixture::shownBoxes(d);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(d->cardPlace(0).topLeft(), shownAt);
    }

    // Positions 2, 4, 6 and 8 ask for a quarter turn; the seed gives every mix of turned and reversed.
    void reversedCardsShowUpsideDownAndTheCustomReportSaysSo()
    {
        Session s;
        QList<PositionPlace> places;
        // Eight positions in a row, 605 apart in left, each even-numbered one asking for a quarter
        // turn. For example, n = 2 has left 605 and rotate true.
        for (int n = 1; n <= 8; ++n)
            places << PositionPlace{60, (n - 1) * 605.0, n % 2 == 0};
        const int spread = placedSpread("Eight Steps", places);
        // The seed is set after the spread is added, so only the cast's draws follow from it.
        casting::Random::setFixedSeed(12);
        auto *w = chooseReading(customEntry(spread), true);
        CardWindow *d = autoCast(w);
        QVERIFY(d);
        const QList<PictureBox *> boxes = fixture::shownBoxes(d);
        QCOMPARE(boxes.size(), 8);
        const QList<Paragraph> report = paragraphs(forms::loaded<FrameWindow>()->RTB());
        // The custom heading is followed directly by the spread's description.
        QVERIFY(slice(report, "Spread Type - Eight Steps", 2).endsWith(line("Laid out by a friend.")));

        QSet<QPair<bool, bool>> seen;
        QList<bool> reversedInReport;
        for (int n = 1; n <= 8; ++n) {
            // Each position's heading is found either with the reversed mark or without it, never
            // both and never neither; which one is found gives that position's reversed state.
            const bool reversed = !slice(report, QStringLiteral("Card %1 - Reversed").arg(n), 1).isEmpty();
            QVERIFY(reversed != !slice(report, QStringLiteral("Card %1").arg(n), 1).isEmpty());
            reversedInReport << reversed;
            const bool rotate = places[n - 1].rotate;
            seen.insert({rotate, reversed});

            const CardRow card = storedCard(w->drawnCards()[n - 1]);
            // Reversed is a half turn; a quarter-turned card reversed shows at three quarters.
            const int counterClockwise = (rotate ? 90 : 0) + (reversed ? 180 : 0);
            QVERIFY2(samePixels(boxes[n - 1]->picture(), turned(card.picture, -counterClockwise)),
                     qPrintable(QStringLiteral("card %1 at %2").arg(n).arg(counterClockwise)));
            // Custom places are scaled by four, so position 2 at left 605, top 60 shows at
            // twipsPoint(2420, 240).
            QCOMPARE(d->cardPlace(n - 1).topLeft(), twipsPoint(places[n - 1].left * 4, places[n - 1].top * 4));

            const QString heading = QStringLiteral("Card %1").arg(n) + (reversed ? " - Reversed" : "");
            // Eight paragraphs in the custom layout, with the description heading and text taken
            // from the reversed or upright side.
            QCOMPARE(slice(report, heading, 8),
                     (QList<Paragraph>{boldLine(heading), boldLine("Card Name"), line(card.card), boldLine("Keyword"),
                                       line(card.keyword),
                                       boldLine(reversed ? "Reverse Description" : "Normal Description"),
                                       line(reversed ? card.reversedesc : card.normaldesc), line(kSeparator)}));
        }
        // All four pairs of turned and reversed occurred under seed 12.
        QCOMPARE(seen.size(), 4);
        // Position 3 is a reversed card under this seed.
        QVERIFY(reversedInReport[2]);
        // The setup's own reversed flags agree with the report, position by position.
        QCOMPARE(w->reversedCards(), reversedInReport);
    }

    // Chosen from the custom list, a spread named like a built-in one is read as the user's own: its
    // count, places and description, numbered positions, and no crossing card turned.
    void aCustomSpreadIsReadAsItsOwnWhateverItsName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Three Cards") << "Three Cards";
        QTest::newRow("Celtic Cross") << "Celtic Cross";
    }
    void aCustomSpreadIsReadAsItsOwnWhateverItsName()
    {
        QFETCH(QString, name);
        Session s;
        // The second place is top 30, left 600. Scaled by four it shows at twipsPoint(2400, 120).
        const int spread = placedSpread(name, {{0, 0, false}, {30, 600, false}});
        auto *w = chooseReading(customEntry(spread), false);
        // Chosen from the custom list, no built-in spread is attached even when the name matches
        // one.
        QCOMPARE(w->readingBuiltin(), nullptr);
        CardWindow *d = autoCast(w);
        QVERIFY(d);
        const QList<PictureBox *> boxes = fixture::shownBoxes(d);
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(d->cardPlace(1).topLeft(), twipsPoint(2400, 120));
        // No position asks for a turn and reversal is off, so both pictures show exactly as
        // stored.
        for (int i = 0; i < 2; ++i)
            QVERIFY(samePixels(boxes[i]->picture(), storedCard(w->drawnCards()[i]).picture));

        const QList<Paragraph> report = paragraphs(forms::loaded<FrameWindow>()->RTB());
        QCOMPARE(slice(report, "Spread Type - " + name, 2),
                 (QList<Paragraph>{boldLine("Spread Type - " + name), line("Laid out by a friend.")}));
        const QString text = forms::loaded<FrameWindow>()->RTB()->toPlainText();
        // The custom layout gives one Card Name heading per position, and positions are numbered
        // only up to the count.
        QCOMPARE(text.count("Card Name"), 2);
        QVERIFY(text.contains("\nCard 2\n") && !text.contains("\nCard 3\n"));
    }

    void anUndecodablePictureIsSaidSoOnItsCard()
    {
        Session s;
        // Every card's stored picture is overwritten with the same bytes, which the display cannot
        // decode.
        QVERIFY(runSql(paths::deckFile(kDeckFile), "UPDATE tblCards SET Picture = X'89504E470D0A1A0A0000000D49484452FFFF'"));
        CardWindow *d = autoCast(chooseReading(builtinEntry(1), false));
        QVERIFY(d);
        // Each shown box keeps no picture and shows the notice instead.
        for (PictureBox *box : fixture::shownBoxes(d)) {
            QVERIFY(!box->hasPicture());
            QCOMPARE(box->notice(), QStringLiteral("The picture of this card could not be shown."));
        }
    }

    // Every built-in spread, a custom spread of 78 positions, a one-card spread and a place stored far
    // beyond its canvas: the whole spread shows in the default frame and after the frame is resized.
    void theWholeSpreadFitsTheWindow_data()
    {
        QTest::addColumn<int>("builtin");
        QTest::addColumn<QList<PositionPlace>>("custom");
        // Eight built-in entries, rows 0 to 7, each with an empty place list meaning built-in.
        for (int row = 0; row < 8; ++row)
            QTest::addRow("built-in entry %d", row + 1) << row << QList<PositionPlace>{};
        QList<PositionPlace> grid;
        for (int n = 0; n < 78; ++n)
            grid << PositionPlace{(n / 13) * 1010.0, (n % 13) * 605.0, n % 7 == 3};
        QTest::newRow("78 positions") << -1 << grid;
        QTest::newRow("one custom card") << -1 << QList<PositionPlace>{{60, 0}};
        // A left of 10215 and a top of -400 lie well outside the other places, yet both must come
        // into view.
        QTest::newRow("stored beyond the canvas") << -1 << QList<PositionPlace>{{60, 0}, {60, 10215}, {-400, 1210}};
    }
    void theWholeSpreadFitsTheWindow()
    {
        QFETCH(int, builtin);
        QFETCH(QList<PositionPlace>, custom);
        Session s;
        const auto spread = builtin >= 0 ? builtinEntry(builtin) : customEntry(placedSpread("Laid", custom));
        CardWindow *d = autoCast(chooseReading(spread, false));
        QVERIFY(d);
        auto *frame = forms::loaded<FrameWindow>();
        // The frame's outer geometry must fit the screen's available area.
        QVERIFY(frame->screen()->availableGeometry().contains(frame->frameGeometry()));
        QVERIFY(fixture::shownBoxes(d).size() >= 1);
        if (!custom.isEmpty())
            QCOMPARE(fixture::shownBoxes(d).size(), custom.size());
        QCOMPARE(outOfView(d), QList<int>());
        // Fitting only ever shrinks: the fitted zoom is at most 1.
        QVERIFY(d->zoom() <= 1.0);
        // Fitted, the spread touches two opposite edges of the card area, unless it shows at full size.
        const QSize cloth = d->findChild<QWidget *>("picCloth")->size();
        const QSize area = d->cardArea()->size();
        // Fitted, one of the cloth's dimensions is within a pixel of the card area's.
        QVERIFY(d->zoom() == 1.0 || area.width() - cloth.width() <= 1 || area.height() - cloth.height() <= 1);

        for (const QSize size : {QSize(640, 480), QSize(1500, 1000)}) {
            frame->resize(size);
            // Processes events so the resize reaches the MDI area and the card layout before the
            // checks.
            QCoreApplication::processEvents();
            QCOMPARE(cardWindow(d)->size(), frame->mdiArea()->viewport()->size());
            QVERIFY2(outOfView(d).isEmpty(), qPrintable(QStringLiteral("at %1 x %2").arg(size.width()).arg(size.height())));
        }
    }

    void zoomInOutAndFit()
    {
        Session s;
        CardWindow *d = autoCast(chooseReading(builtinEntry(0), false));
        QVERIFY(d);
        auto *frame = forms::loaded<FrameWindow>();
        frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame));
        const double fitted = d->zoom();
        PictureBox *box = d->picCard(2);
        const QSize fittedBox = box->size();

        trigger(d, "mnuZoomIn");
        // One zoom-in multiplies the fitted zoom by kZoomStep.
        QCOMPARE(d->zoom(), fitted * CardWindow::kZoomStep);
        // A Ctrl wheel notch up, with an angle delta of 120, sent to the card area zooms in one
        // more step, the same as the menu.
        QWheelEvent wheel(QPointF(50, 50), d->cardArea()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(d->cardArea(), &wheel);
        QCOMPARE(d->zoom(), fitted * CardWindow::kZoomStep * CardWindow::kZoomStep);
        QVERIFY(box->width() > fittedBox.width());
        // Two steps in, at least one card leaves the visible area.
        QVERIFY(!outOfView(d).isEmpty());
        // Ctrl+Minus and Ctrl+Plus on a card step the zoom down and up by one step.
        QTest::keyClick(d->picCard(0), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(d->zoom(), fitted * CardWindow::kZoomStep);
        QTest::keyClick(d->picCard(0), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(d->zoom(), fitted * CardWindow::kZoomStep * CardWindow::kZoomStep);

        // However far in, a card is never drawn larger than its stored picture.
        for (int i = 0; i < 12; ++i)
            trigger(d, "mnuZoomIn");
        QCOMPARE(d->zoom(), CardWindow::kMaxZoom);
        QVERIFY(d->zoom() <= box->picture().devicePixelRatio());

        QCOMPARE(d->findChild<QAction *>("mnuFit")->text(), QStringLiteral("&Fit"));
        trigger(d, "mnuFit");
        // Fit returns to exactly the fitted zoom and box size, not an approximation.
        QCOMPARE(d->zoom(), fitted);
        QCOMPARE(box->size(), fittedBox);
        QCOMPARE(outOfView(d), QList<int>());
    }

    // Return on a reversed card shows its reversed text; the card under the crossing card opens by a
    // click on its visible edge and by the keyboard.
    void aCardUpClose()
    {
        Session s;
        casting::Random::setFixedSeed(12);
        auto *w = chooseReading(builtinEntry(0), true);
        CardWindow *d = autoCast(w);
        QVERIFY(d);
        forms::loaded<FrameWindow>()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(forms::loaded<FrameWindow>()));
        // The first reversed position, 0-based. Seed 12 with reversal on is checked to give at
        // least one.
        const int reversed = int(w->reversedCards().indexOf(true));
        QVERIFY(reversed >= 0);
        store::Connection cn;
        store::OpenConnection(cn, paths::builtinSpreadsFile());
        store::Recordset positions;
        QVERIFY(store::OpenRecordset(positions, cn, "Select * from CelticCross"));
        // Move(reversed) lands on that position's row, since Move counts from the first row.
        QVERIFY(positions.Move(reversed));

        // The focus is set on the card first, so Return goes to it.
        d->picCard(reversed)->setFocus();
        QTest::keyClick(d->picCard(reversed), Qt::Key_Return);
        CardView *view = d->cardView();
        QVERIFY(view && view->isVisible());
        const CardRow card = storedCard(w->drawnCards()[reversed]);
        const auto text = [view](const char *name) { return view->findChild<QLabel *>(name)->text(); };
        // The view numbers cards from 1 out of the spread's 10.
        QCOMPARE(text("lblNumber"), QStringLiteral("Card %1 of 10").arg(reversed + 1));
        QCOMPARE(text("lblPositionTitle"), positions.text("Position"));
        QCOMPARE(text("lblPositionMeaning"), positions.text("meaning"));
        QCOMPARE(text("lblCardName"), card.card);
        QCOMPARE(text("lblKeyword"), "Keyword: " + card.keyword);
        QCOMPARE(text("lblOrientation"), QStringLiteral("Reversed"));
        QCOMPARE(view->findChild<QTextBrowser *>("txtDescription")->toPlainText(), card.reversedesc);
        // A reversed card's face shows turned by a half.
        QVERIFY(samePixels(view->findChild<PictureBox *>("picFace")->picture(), turned(card.picture, 180)));
        QCOMPARE(d->picCard(reversed)->accessibleName(),
                 QStringLiteral("Card %1: %2, reversed").arg(reversed + 1).arg(card.card));
        view->close();

        // Card 1 lies under the crossing card 2; its top edge shows above it.
        PictureBox *covered = d->picCard(0);
        PictureBox *crossing = d->picCard(1);
        QVERIFY(crossing->geometry().intersects(covered->geometry()));
        QVERIFY(covered->y() < crossing->y());
        // The click lands 2 pixels below the covered card's top, in the strip the crossing card
        // leaves uncovered.
        QTest::mouseClick(covered, Qt::LeftButton, {}, QPoint(covered->width() / 2, 2));
        QVERIFY(view->isVisible());
        QCOMPARE(view->current(), 0);
        QCOMPARE(text("lblCardName"), storedCard(w->drawnCards()[0]).card);
        QVERIFY(QTest::qWaitForWindowActive(view));
        QTRY_COMPARE(QApplication::focusWidget()->window(), view);
        // Right in the view steps from the first card to the second.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(text("lblNumber"), QStringLiteral("Card 2 of 10"));
        view->close();
        forms::loaded<FrameWindow>()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(forms::loaded<FrameWindow>()));
        crossing->setFocus();
        // Left on the crossing card moves focus back to the covered card beneath it.
        QTest::keyClick(crossing, Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), covered);
        QTest::keyClick(covered, Qt::Key_Return);
        QVERIFY(view->isVisible());
        QCOMPARE(view->current(), 0);
        // Reopened by Return, the view shows position 1's title again.
        QCOMPARE(text("lblPositionTitle"), QStringLiteral("The Present"));
    }

    // The card view by keys alone: Return opens it on a button, Left and Right, Page Up and Page Down
    // step wherever the focus is, Escape closes; the program keys work in it as in any window, and a
    // screen reader hears every card of the window as an item and every value of the view.
    void theCardViewByKeys()
    {
        Session s;
        casting::Random::setFixedSeed(12);
        auto *w = chooseReading(builtinEntry(0), true);
        CardWindow *d = autoCast(w);
        QVERIFY(d);
        auto *frame = forms::loaded<FrameWindow>();
        frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame));
        // The first card holds the focus as soon as the frame is active.
        QCOMPARE(QApplication::focusWidget(), d->picCard(0));
        QStringList heard;
        // Only visible cards are asked; each must be a list item inside a list, and its spoken
        // name is collected.
        for (int i = 0; i < d->count(); ++i)
            if (d->picCard(i)->isVisible()) {
                QAccessibleInterface *a = QAccessible::queryAccessibleInterface(d->picCard(i));
                QCOMPARE(a->role(), QAccessible::ListItem);
                QCOMPARE(a->parent()->role(), QAccessible::List);
                heard << a->text(QAccessible::Name);
            }
        QCOMPARE(heard.size(), 10);
        QCOMPARE(heard.first(), d->picCard(0)->accessibleName());
        QVERIFY(heard.first().startsWith("Card 1: "));
        QCOMPARE(accessProblems(frame), QStringList());

        QTest::keyClick(d->picCard(0), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), d->picCard(1));
        QTest::keyClick(d->picCard(1), Qt::Key_Return);
        CardView *view = d->cardView();
        QVERIFY(view && view->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(view));
        // Opened by Return, the view puts the focus on its cmdNext button and marks the focus as
        // keyboard-driven.
        QTRY_COMPARE(QApplication::focusWidget(), view->findChild<QPushButton *>("cmdNext"));
        QVERIFY(view->testAttribute(Qt::WA_KeyboardFocusChange));
        QCOMPARE(view->current(), 1);
        QCOMPARE(accessProblems(view), QStringList());
        auto *name = view->findChild<QLabel *>("lblCardName");
        QCOMPARE(QAccessible::queryAccessibleInterface(name)->text(QAccessible::Description), name->text());

        // Example: from card 1, Right gives 2, Page Down 3, Left 2, Page Up 1 and Left 0, then
        // Left from card 0 wraps to card 9 of 10.
        const struct {
            Qt::Key key;
            int card;
        } steps[] = {{Qt::Key_Right, 2}, {Qt::Key_PageDown, 3}, {Qt::Key_Left, 2}, {Qt::Key_PageUp, 1}, {Qt::Key_Left, 0}, {Qt::Key_Left, 9}};
        for (const auto &step : steps) {
            QTest::keyClick(QApplication::focusWidget(), step.key);
            QCOMPARE(view->current(), step.card);
        }
        // in the description box too
        auto *description = view->findChild<QTextBrowser *>("txtDescription");
        description->setFocus();
        // Page Down from card 9 wraps to card 0, even though the focus is in the description box.
        QTest::keyClick(description, Qt::Key_PageDown);
        QCOMPARE(view->current(), 0);

        // a window the card window made for itself answers to the program's keys
        QCOMPARE(windowsWithoutProgramKeys(), QStringList());
        view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(view));
        // Escape hides the view; it is reopened below so Ctrl+Q can be tried from inside it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!view->isVisible());
        frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame));
        d->picCard(0)->setFocus();
        QTest::keyClick(d->picCard(0), Qt::Key_Return);
        QVERIFY(QTest::qWaitForWindowActive(view));
        // Ctrl+Q inside the view ends the program, as it does in the frame.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(s.exit.ended());
    }

    // Tab goes from the cards to the report, where Return on an address opens it.
    void theKeyboardReachesTheReport()
    {
        Session s;
        UrlRecorder urls;
        // Built-in entry 3 is the three-card spread.
        CardWindow *d = autoCast(chooseReading(builtinEntry(3), false));
        QVERIFY(d);
        QTextBrowser *rtb = forms::loaded<FrameWindow>()->RTB();
        forms::loaded<FrameWindow>()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(forms::loaded<FrameWindow>()));
        QCOMPARE(QApplication::focusWidget(), d->picCard(0));
        // With three cards, three Tabs from the first card land in the report; Shift+Tab below
        // comes back to the third card.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), rtb);
        // Shift+Tab steps back through the report's links, then to the cards.
        for (int i = 0; i < 10 && QApplication::focusWidget() == rtb; ++i)
            QTest::keyClick(rtb, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), d->picCard(2));
        rtb->setFocus();
        QTest::keyClick(rtb, Qt::Key_PageDown);
        const auto links = links::findAnchors(*rtb->document());
        QVERIFY(!links.isEmpty());
        QTextCursor at(rtb->document());
        // The cursor is placed one character inside the first link, so Return acts on that link.
        at.setPosition(links.first().start + 1);
        rtb->setTextCursor(at);
        QTest::keyClick(rtb, Qt::Key_Return);
        QCOMPARE(urls.opened, (QList<QUrl>{links.first().url}));
    }

    void castAgainKeepsTheChoiceAndDrawsAnew()
    {
        Session s;
        casting::Random::setFixedSeed(3);
        // A second deck is added and chosen, so keeping the choice means keeping a deck other than
        // the first.
        const int deck = fixture::addDeck("Other", "Deck2.vsq", fixture::arcanaRows(22, 56));
        auto *w = chooseReading(builtinEntry(3), true, deck);
        QPointer<CardWindow> first = autoCast(w);
        QVERIFY(first);
        const QList<int> drawn = w->drawnCards();
        // A new seed before Cast Again makes the fresh draw differ from the first.
        casting::Random::setFixedSeed(4);
        QCOMPARE(first->findChild<QAction *>("mnuCastAgain")->text(), QStringLiteral("&Cast Again"));
        trigger(first, "mnuCastAgain");
        // The first window is deleted only once deferred deletes are flushed; the QPointer then
        // reads null.
        flushDeletes();
        QVERIFY(!first);
        CardWindow *again = forms::loaded<CardWindow>();
        QVERIFY(again && again->isVisible());
        QVERIFY(s.messages.shown().isEmpty());
        QCOMPARE(w->deckName(), QStringLiteral("Other"));
        QCOMPARE(w->deckFile(), QStringLiteral("Deck2.vsq"));
        QCOMPARE(w->spreadName(), QStringLiteral("Three Cards"));
        QVERIFY(w->reverseAllowed());
        QVERIFY(!w->isVisible());
        QCOMPARE(fixture::shownBoxes(again).size(), 3);
        QVERIFY(w->drawnCards() != drawn);
        const QString text = forms::loaded<FrameWindow>()->RTB()->toPlainText();
        // The report is rebuilt for the new cast, not appended to, so the heading appears only
        // once.
        QCOMPARE(text.count("Spread Type - Three Cards"), 1);
    }

    // Size, place and the split between cards and report come back at the next start.
    void theFrameRemembersItsPlace()
    {
        Session s;
        QVERIFY(autoCast(chooseReading(builtinEntry(1), false)));
        auto *frame = forms::loaded<FrameWindow>();
        // Well inside the screen, which is 800 x 600 here.
        frame->setGeometry(QRect(60, 40, 700, 520));
        // The sizes are read back because the splitter may adjust the requested split; those
        // adjusted sizes are what must come back.
        frame->splCards()->setSizes({400, 700});
        const QList<int> split = frame->splCards()->sizes();
        // Start Again unloads the frame, which the next check confirms.
        QVERIFY(fixture::press(frame, "cmdRestart", "Start &Again"));
        flushDeletes();
        QVERIFY(!forms::loaded<FrameWindow>());

        // The start screen's Tarot button leads back to the setup, whose cast rebuilds the frame.
        QTest::mouseClick(forms::loaded<StartScreen>()->findChild<QPushButton *>("cmdTarot"), Qt::LeftButton);
        QVERIFY(autoCast(forms::loaded<ReadingSetup>()));
        frame = forms::loaded<FrameWindow>();
        QCOMPARE(frame->geometry(), QRect(60, 40, 700, 520));
        QCOMPARE(frame->splCards()->sizes(), split);
        // The addresses in the same file are kept.
        QVERIFY(links::address(links::Page::Forum).endsWith("help/about.html"));
    }

    void waysOutOfAReading_data()
    {
        // leaves is exit, restart or closed. The empty control row closes the frame itself.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("leaves");
        QTest::newRow("Start Again button") << "cmdRestart" << "Start &Again" << "restart";
        QTest::newRow("Start Again menu") << "mnuStart" << "&Srtart Again" << "restart";
        QTest::newRow("Exit button") << "cmdExitBottom" << "E&xit" << "exit";
        QTest::newRow("Exit menu") << "mnuExit" << "Exi&t" << "exit";
        QTest::newRow("frame closed") << "" << "" << "closed";
    }
    void waysOutOfAReading()
    {
        QFETCH(QString, control);
        QFETCH(QString, caption);
        QFETCH(QString, leaves);
        Session s;
        auto *w = chooseReading(builtinEntry(3), false);
        CardWindow *d = autoCast(w);
        QVERIFY(d);
        QPointer<FrameWindow> frame = forms::loaded<FrameWindow>();
        QPointer<CardWindow> display = d;
        // The card window cannot be closed on its own.
        QVERIFY(!cardWindow(d)->close());
        QVERIFY(d->isVisible());
        if (control.isEmpty())
            frame->close();
        else
            QVERIFY(fixture::press(control.startsWith("mnu") ? static_cast<QWidget *>(d) : frame.data(), control, caption));
        // Only the two exit rows end the program.
        QCOMPARE(s.exit.ended(), leaves == "exit");
        flushDeletes();
        QVERIFY(!frame && !display);
        QVERIFY(!forms::loaded<FrameWindow>() && !forms::loaded<CardWindow>() && !forms::loaded<ManualCast>());
        // Every way out also turns the link watcher off.
        QVERIFY(!linkwatch::isEnabled());
        if (leaves == "exit")
            return;
        QVERIFY(forms::loaded<StartScreen>() && forms::loaded<StartScreen>()->isVisible());
        // Closing the frame unloads the setup too; Start Again keeps it.
        if (leaves == "closed") {
            QVERIFY(!forms::loaded<ReadingSetup>());
            return;
        }
        // The setup stays loaded and hidden with its choice; its panel is down.
        auto *setup = forms::loaded<ReadingSetup>();
        QVERIFY(setup && !setup->isVisible());
        QVERIFY(setup->findChild<QWidget *>("picMessage")->isHidden());
        QCOMPARE(setup->spreadName(), QStringLiteral("Three Cards"));
    }

    void aSecondReadingStartsAfresh()
    {
        Session s;
        // A small deck is added and chosen, so the second reading can show that this choice
        // survived.
        const int earlier = fixture::addDeck("Earlier", "Deck2.vsq", fixture::arcanaRows(5, 5));
        auto *w = chooseReading(builtinEntry(0), false, earlier);
        QVERIFY(autoCast(w));
        // Decks removed and added meanwhile show in the setup's list after Start Again, which keeps
        // showing the chosen one.
        {
            store::Connection cn;
            store::OpenConnection(cn, paths::catalogueFile());
            store::Recordset rs;
            store::OpenRecordset(rs, cn, "Select * from tblStoreDeck");
            // Deletes the first row of the deck catalogue while the reading is open.
            rs.MoveFirst();
            QVERIFY(rs.Delete());
        }
        fixture::addDeck("Later", "Deck3.vsq", fixture::arcanaRows(3, 3));
        // Start Again returns to the start screen; the flush lets the frame and card window go.
        QVERIFY(fixture::press(forms::loaded<FrameWindow>(), "cmdRestart", "Start &Again"));
        flushDeletes();

        QTest::mouseClick(forms::loaded<StartScreen>()->findChild<QPushButton *>("cmdTarot"), Qt::LeftButton);
        // The same setup object comes back, not a new one.
        QCOMPARE(forms::loaded<ReadingSetup>(), w);
        QVERIFY(w->isVisible());
        auto *decks = w->findChild<QComboBox *>("cboSelectDeck");
        QCOMPARE(decks->count(), 2);
        QCOMPARE(decks->currentText(), QStringLiteral("Earlier"));
        // Built-in entry 1 is the one-card spread, following the ten-card one.
        fixture::clickEntry(w->findChild<QTreeWidget *>("lstSpreads"), 1);
        CardWindow *d = autoCast(w);
        QVERIFY(d);
        QCOMPARE(d->count(), 1);
        QCOMPARE(d->findChildren<PictureBox *>("picCard").size(), 1);
        QCOMPARE(d->findChildren<QLabel *>("lblCardPosition").size(), 1);
        // Only one card window exists in the frame, so nothing from the earlier reading is left.
        QCOMPARE(forms::loaded<FrameWindow>()->findChildren<CardWindow *>().size(), 1);
        const QString text = forms::loaded<FrameWindow>()->RTB()->toPlainText();
        QCOMPARE(text.count("Spread Type - "), 1);
        QVERIFY(text.contains("Spread Type - One Card"));
        QVERIFY(!text.contains("Celtic Cross"));
        // Opening, spread, details, the one position and its balance.
        QCOMPARE(text.count(kSeparator), 5);
        // Its one position lies and is named as its own spread says, not as the last one did.
        store::Connection cn;
        store::OpenConnection(cn, paths::builtinSpreadsFile());
        store::Recordset position;
        // The position rows come from the table built-in entry 1 names.
        QVERIFY(store::OpenRecordset(position, cn, "Select * from " + builtin::spreads()[1].table));
        position.MoveFirst();
        QCOMPARE(d->cardPlace(0).topLeft(), twipsPoint(position.number("Left"), position.number("Top")));
        QCOMPARE(d->shownCard(0).positionTitle, position.text("Position"));
    }

    // Once the pause is over the pictures are decoded, and the frame's first paint already shows
    // the cards: it is never seen with an empty cloth, not even while the crossing card is turned.
    void afterThePauseTheFramePaintsOnceWithItsCards()
    {
        Session s;
        // A 300 ms pause lets the wait panel show before the cards are laid out; it is set back to
        // 1 ms once the paint is seen.
        WaitPanel::setPauseMs(300);
        auto *w = chooseReading(builtinEntry(0), false);
        // Records only the first paint of the report's viewport, and whether card 1 was visible
        // with its picture at that moment.
        struct FirstPaint : QObject {
            bool seen = false;
            bool cardsShown = false;
            bool eventFilter(QObject *o, QEvent *e) override
            {
                FrameWindow *frame = forms::loaded<FrameWindow>();
                // The first paint of the report's viewport stands for the frame's first paint.
                if (!seen && e->type() == QEvent::Paint && frame && o == frame->RTB()->viewport()) {
                    seen = true;
                    CardWindow *d = forms::loaded<CardWindow>();
                    cardsShown = d && d->picCard(0)->isVisible() && d->picCard(0)->hasPicture();
                }
                // Returning false lets every event through unchanged.
                return false;
            }
        } paint;
        qApp->installEventFilter(&paint);
        QVERIFY(autoCast(w));
        QTRY_VERIFY(paint.seen);
        qApp->removeEventFilter(&paint);
        WaitPanel::setPauseMs(1);
        QVERIFY(paint.cardsShown);
    }

    // The deck a reading was cast from stays open for the next one; a deck written to since, or
    // replaced by another file of the same name, is read afresh.
    void aDeckChangedBetweenReadingsIsReadAfresh_data()
    {
        QTest::addColumn<bool>("replaced");
        QTest::newRow("written in place") << false;
        QTest::newRow("replaced by another file") << true;
    }
    void aDeckChangedBetweenReadingsIsReadAfresh()
    {
        QFETCH(bool, replaced);
        Session s;
        // A deck of three cards is added and then read by the three-card spread, so every card is
        // drawn.
        const int deck = fixture::addDeck("Changing", "Deck2.vsq", fixture::arcanaRows(3, 0));
        auto *w = chooseReading(builtinEntry(3), false, deck);
        QVERIFY(autoCast(w));
        QCOMPARE(forms::loaded<FrameWindow>()->RTB()->toPlainText().count("Renewed"), 0);
        QVERIFY(fixture::press(forms::loaded<FrameWindow>(), "cmdRestart", "Start &Again"));
        flushDeletes();
        QTest::mouseClick(forms::loaded<StartScreen>()->findChild<QPushButton *>("cmdTarot"), Qt::LeftButton);

        const QString file = paths::deckFile("Deck2.vsq");
        // The replaced case writes to a copy, then removes the original and renames the copy into
        // its place, so the file is a new one with the old name.
        const QString written = replaced ? file + ".new" : file;
        if (replaced)
            QVERIFY(QFile::copy(file, written));
        {
            store::Connection cn;
            store::OpenConnection(cn, written);
            store::Recordset cards;
            store::OpenRecordset(cards, cn, "Select * from tblCards");
            for (cards.MoveFirst(); !cards.isEOF(); cards.MoveNext()) {
                // Each card is renamed by its 1-based row, for example Renewed 1 to Renewed 3.
                cards.setField("card", QStringLiteral("Renewed %1").arg(cards.AbsolutePosition() + 1));
                QVERIFY(cards.Update());
            }
        }
        if (replaced)
            QVERIFY(QFile::remove(file) && QFile::rename(written, file));

        QVERIFY(autoCast(w));
        // All three drawn cards carry the new names, so the deck was read again, not reused.
        QCOMPARE(forms::loaded<FrameWindow>()->RTB()->toPlainText().count("Renewed"), 3);
        QVERIFY(s.messages.shown().isEmpty());
    }

    void manualCastingEndsInTheReading()
    {
        Session s;
        auto *w = chooseReading(builtinEntry(1), false);
        QTest::mouseClick(w->findChild<QPushButton *>("cmdManual"), Qt::LeftButton);
        auto *m = forms::loaded<ManualCast>();
        QVERIFY(m && m->isVisible());
        // The frame is ready, not shown, without the designer's panel.
        auto *frame = forms::loaded<FrameWindow>();
        // The frame is already built but hidden, without its top panel.
        QVERIFY(frame && !frame->isVisible() && frame->picTop()->isHidden());

        // Going back to the start leaves no such frame for the designer to find.
        QVERIFY(fixture::press(m, "cmdBack", "Back"));
        QVERIFY(fixture::press(w, "cmdBack", "&Back"));
        flushDeletes();
        QVERIFY(!forms::loaded<FrameWindow>());

        w = chooseReading(builtinEntry(1), false);
        QTest::mouseClick(w->findChild<QPushButton *>("cmdManual"), Qt::LeftButton);
        m = forms::loaded<ManualCast>();
        // The card backs on the manual screen are the boxes named p.
        QList<PictureBox *> backs = m->findChildren<PictureBox *>("p");
        QTest::mouseClick(backs[3], Qt::LeftButton);
        QTest::mouseClick(backs[7], Qt::LeftButton);
        flushDeletes();
        // After these clicks the manual screen is gone and the reading shows its single card with
        // a picture.
        QVERIFY(!forms::loaded<ManualCast>());
        CardWindow *d = forms::loaded<CardWindow>();
        QVERIFY(d && forms::loaded<FrameWindow>()->isVisible());
        QCOMPARE(fixture::shownBoxes(d).size(), 1);
        QVERIFY(fixture::shownBoxes(d)[0]->hasPicture());
    }

    void reportAddressesOpenOnALeftClick()
    {
        Session s;
        UrlRecorder urls;
        const QList<QUrl> &opened = urls.opened;
        QVERIFY(autoCast(chooseReading(builtinEntry(1), false)));
        QTextBrowser *rtb = forms::loaded<FrameWindow>()->RTB();
        const QString forum = links::address(links::Page::Forum);
        // The forum address is a local file address, which the report must not show as text.
        QVERIFY(forum.startsWith("file://"));
        // The bundled page shows by its name; the name links to it where it stands alone.
        const QString text = rtb->toPlainText();
        QVERIFY(!text.contains("file:"));
        // The bundled pages' name appears three times, and only its stand-alone occurrence is a
        // link.
        QCOMPARE(text.count(links::bundledPagesName()), 3);

        // Returns a point 3 pixels right of the centre of the cursor at that position, so it falls
        // on the character there.
        const auto pointAt = [rtb](int position) {
            QTextCursor c(rtb->document());
            c.setPosition(position);
            return rtb->cursorRect(c).center() + QPoint(3, 0);
        };
        // The stand-alone occurrence starts a line: its position is just after the newline.
        const int visit = text.indexOf("\n" + links::bundledPagesName()) + 1;
        QTest::mouseClick(rtb->viewport(), Qt::LeftButton, {}, pointAt(visit + 5));
        QCOMPARE(opened, (QList<QUrl>{QUrl(forum)}));
        // A right click on the link, a click on plain text and a click on the name where it is not
        // alone open nothing more.
        QTest::mouseClick(rtb->viewport(), Qt::RightButton, {}, pointAt(visit + 5));
        QTest::mouseClick(rtb->viewport(), Qt::LeftButton, {}, pointAt(text.indexOf("Now") + 1));
        QTest::mouseClick(rtb->viewport(), Qt::LeftButton, {}, pointAt(text.indexOf(links::bundledPagesName()) + 5));
        QCOMPARE(opened.size(), 1);
    }

    void theReadingIsSavedPrintedAndExported()
    {
        Session s;
        QTemporaryDir out;
        QString chosen;
        modal::setFileChooser([&](const QString &, const QString &, const QString &) {
            // The chooser returns the chosen path, or an empty list, as if cancelled, when none is
            // set.
            return chosen.isEmpty() ? QStringList() : QStringList{chosen};
        });
        CardWindow *d = autoCast(chooseReading(builtinEntry(0), false));
        QVERIFY(d);
        // This local trigger checks each action's caption before triggering it, unlike the helper
        // above.
        const auto trigger = [d](const char *name, const QString &caption) {
            QAction *a = d->findChild<QAction *>(name);
            QVERIFY(a);
            QCOMPARE(a->text(), caption);
            a->trigger();
        };
        const auto read = [](const QString &path) {
            QFile f(path);
            // A file that cannot be opened reads as empty, so the later checks fail instead of
            // crashing.
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };

        chosen = out.filePath("reading.html");
        trigger("mnuSaveReport", "Save Report...");
        const QByteArray html = read(chosen);
        QVERIFY(html.contains("Spread Type - Celtic Cross"));
        // Card pictures are embedded in the saved page as PNG data.
        QVERIFY(html.contains("<img src=\"data:image/png;base64,"));
        QVERIFY(html.contains(links::bundledPagesName().toUtf8()));
        QVERIFY(!html.contains("href=\"file:"));

        chosen = out.filePath("reading.txt");
        trigger("mnuSaveReport", "Save Report...");
        const QByteArray text = read(chosen);
        // A .txt name gets plain text with no markup.
        QVERIFY(text.contains("Spread Type - Celtic Cross\n"));
        QVERIFY(!text.contains('<'));

        chosen = out.filePath("reading");
        // The exporter adds .pdf to the chosen name.
        trigger("mnuExportPdf", "Export as PDF...");
        QVERIFY(read(chosen + ".pdf").startsWith("%PDF"));

        const QString printed = out.filePath("printed.pdf");
        // Only the print dialog is accepted, with its printer sent to a PDF file; any other dialog
        // is rejected.
        modal::setDriver([&](QDialog *dialog) {
            auto *print = qobject_cast<QPrintDialog *>(dialog);
            if (!print)
                return int(QDialog::Rejected);
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(printed);
            return int(QDialog::Accepted);
        });
        trigger("mnuPrint", "Print...");
        modal::setDriver({});
        // The cards' page comes first, so the printout is larger than the report alone.
        QVERIFY(read(printed).startsWith("%PDF"));
        QVERIFY(read(printed).size() > text.size());
        QVERIFY(s.messages.shown().isEmpty());

        // A folder that does not exist makes the save fail with a single exclamation message.
        chosen = out.filePath("missing/reading.html");
        trigger("mnuSaveReport", "Save Report...");
        QCOMPARE(s.messages.shown().size(), 1);
        QCOMPARE(s.messages.shown().first().icon, MsgIcon::Exclamation);
        QVERIFY(s.messages.last().startsWith("The report could not be written."));
        modal::setFileChooser({});
    }
};

VESPERINE_TEST(TestReadingDisplay)

#include "tst_display.moc"
