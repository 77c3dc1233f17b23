/*
 * Drives the reading setup screen through its widgets, each found by object name, inside a Session
 * that records the message boxes shown. The fixture helpers add decks and spreads to the catalogue
 * and write their files. Each test then picks entries, ticks boxes or presses buttons, and checks
 * the labels, the recorded messages, the drawn card rows and which windows are loaded. The tests
 * cover the listing on open, the order and wording of the checks made before casting, arcana
 * filtering, snapshots against custom spreads, deck files read on choice and again at cast time,
 * translated spread names, and leaving the screen.
 */
#include "common/support.h"
#include "common/testmain.h"
#include "reading/fixtures.h"
#include "reading/session.h"

#include "core/app/language.h"
#include "core/app/paths.h"
#include "core/journal/journal.h"
#include "core/reading/keeper.h"
#include "core/store/catalogue.h"
#include "core/store/recordset.h"
#include "shell/startscreen.h"
#include "ui/common/forms.h"
#include "ui/common/picturebox.h"
#include "ui/frame/framewindow.h"
#include "ui/reading/cardwindow.h"
#include "ui/reading/manualcast.h"
#include "ui/reading/readingsetup.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>

namespace {
// The message texts are compared exactly, and the auto-cast and manual buttons have different
// count wordings.
const QString kSelectProperly = QStringLiteral("Please select Spread and/or Deck properly");
const QString kCountAutoCast = QStringLiteral("Number of Cards In Spread Must At Least Be Equal To \nNumber of Cards In The Selected Deck");
const QString kCountManual = QStringLiteral("Number of Cards In Spread Must At Least Equal To \nNumber of Cards In The Selected Deck");

// Searches all descendants by object name. A missing control ends the whole run through qFatal
// with the control's name, rather than failing a single test.
template<class T> T *child(QWidget *w, const char *name)
{
    T *c = w->findChild<T *>(QString::fromLatin1(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}
QString label(QWidget *w, const char *name) { return child<QLabel>(w, name)->text(); }
// Works for any QAbstractButton, not only push buttons.
void click(QWidget *w, const char *name) { QTest::mouseClick(child<QAbstractButton>(w, name), Qt::LeftButton); }
// On the box itself: a check box may be stretched wider than its text.
void tick(QCheckBox *box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }
// Returns -1 when no picture is shown; otherwise the fixture maps the picture's width to a
// snapshot number.
int shownSnapshot(QWidget *w)
{
    const PictureBox *pic = child<PictureBox>(w, "picSpread");
    return pic->hasPicture() ? fixture::snapshotNumber(pic->picture().width()) : -1;
}
} // namespace

class TestSetupScreen : public QObject {
    Q_OBJECT
private slots:
    void loadListsSpreadsDecksAndTheLastDisplay()
    {
        Session s;
        {
            // The connection lives in this inner scope, so it is closed before the screen opens
            // and reads the last display.
            store::Connection cn;
            store::OpenConnection(cn, paths::catalogueFile());
            store::Recordset display;
            store::OpenRecordset(display, cn, "Select * from tblUpdateDisplay");
            // The last display names a spread and a deck, and the deck "Old Deck" is never added
            // to the catalogue.
            store::upsertFirstRow(display, {{"spreadname", "Three Cards"}, {"deckname", "Old Deck"}});
        }
        // This deck is marked incomplete, yet it is still listed below.
        const int hidden = fixture::addDeck("Unfinished", "Deck5.vsq", {true});
        fixture::setIncomplete("tblStoreDeck", hidden);
        // The padded name is stored with its spaces and trimmed only when shown.
        fixture::addDeck(" Padded ", "Deck6.vsq", {true});
        fixture::addSpread("First", "Spread1.vsq", 2);
        fixture::addSpread("Second", "Spread2.vsq", 3);
        auto *w = fixture::openSetup();

        auto *list = child<QTreeWidget>(w, "lstSpreads");
        QStringList names;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            names << list->topLevelItem(i)->text(0);
        // Only the eight built-in spreads appear in the list, in this fixed order; custom spreads
        // go to the combo box.
        QCOMPARE(names, (QStringList{"Celtic Cross", "One Card", "Two Cards", "Three Cards",
                                     "Eliphas Levy Wheel Spread (Guiley)", "The Line Spread",
                                     "Seven Card Chakra Layout", "Four Seasons Spread (Cortese/Reed)"}));
        // The last display's spread is highlighted, and chosen: it is what a reading is cast with.
        QCOMPARE(list->selectedItems(), QList<QTreeWidgetItem *>{list->topLevelItem(3)});
        // The list index is 0-based but the entry is 1-based, so index 3 is entry 4, just as index
        // 0 is entry 1 for Celtic Cross.
        QCOMPARE(w->readingBuiltin()->entry, 4);
        QCOMPARE(shownSnapshot(w), 3);
        QVERIFY(child<QLabel>(w, "lblCustomSpread")->isHidden());
        QCOMPARE(child<QPlainTextEdit>(w, "txtSpreadDescription")->toPlainText(),
                 builtin::byName("Three Cards")->setupDescription);

        // Every catalogue row is listed, finished or not, so list index i stays table row i.
        auto *decks = child<QComboBox>(w, "cboSelectDeck");
        // The combo box has as many items as the catalogue has rows, so hidden + 1 is the padded
        // deck added last.
        QCOMPARE(decks->count(), hidden + 2);
        QCOMPARE(decks->itemText(hidden), QStringLiteral("Unfinished"));
        // Both combo boxes open with nothing chosen, even though the last display named a deck.
        QCOMPARE(decks->currentIndex(), -1);
        auto *spreads = child<QComboBox>(w, "cboSelectSpread");
        QCOMPARE(spreads->itemText(spreads->count() - 1), QStringLiteral("Second"));
        QCOMPARE(spreads->currentIndex(), -1);

        QCOMPARE(label(w, "lblSpreadName"), QStringLiteral("Three Cards"));
        QCOMPARE(label(w, "lblDeckName"), QStringLiteral("Old Deck"));
        QCOMPARE(label(w, "lblCardsInSpread"), QStringLiteral("3"));
        // The last display's deck name is filled in but stays hidden until a deck is chosen.
        QVERIFY(child<QLabel>(w, "lblDeckName")->isHidden());

        // Choosing a deck shows the choice, its name trimmed.
        fixture::choose(decks, hidden + 1);
        QVERIFY(s.messages.shown().isEmpty());
        QCOMPARE(label(w, "lblDeckName"), QStringLiteral("Padded"));
        // The padded deck holds a single card row.
        QCOMPARE(label(w, "lblCardsInDeck"), QStringLiteral("1"));
        // After a deck is chosen, all eight captions and values show.
        for (const char *name : {"lblSpreadCaption", "lblSpreadName", "lblSpreadNoCaption", "lblCardsInSpread",
                                 "lblDeckCaption", "lblDeckName", "lblDeckNoCaption", "lblCardsInDeck"})
            QVERIFY2(child<QLabel>(w, name)->isVisible(), name);
    }

    void checksRunInOrderWithTheirWording()
    {
        Session s;
        const int nine = fixture::addDeck("Nine", "Deck2.vsq", fixture::arcanaRows(2, 7));
        const int ten = fixture::addDeck("Ten", "Deck3.vsq", fixture::arcanaRows(2, 8));
        auto *w = fixture::openSetup();

        // With nothing chosen, both buttons give the same information message, titled with the
        // application's name.
        click(w, "cmdAutoCast");
        click(w, "cmdManual");
        QCOMPARE(s.messages.texts(), (QStringList{kSelectProperly, kSelectProperly}));
        QCOMPARE(s.messages.shown().first().icon, MsgIcon::Information);
        QCOMPARE(s.messages.shown().first().title, QStringLiteral("Vesperine"));

        s.messages.clear();
        fixture::choose(child<QComboBox>(w, "cboSelectDeck"), nine);
        // Celtic Cross needs 10 cards, and the deck "Nine" holds 2 + 7 = 9 rows, so both casts are
        // refused.
        fixture::clickEntry(child<QTreeWidget>(w, "lstSpreads"), 0);
        QCOMPARE(label(w, "lblCardsInSpread"), QStringLiteral("10"));
        click(w, "cmdAutoCast");
        click(w, "cmdManual");
        QCOMPARE(s.messages.texts(), (QStringList{kCountAutoCast, kCountManual}));
        // A refused cast draws nothing and opens no manual cast window.
        QVERIFY(w->drawnCards().isEmpty());
        QVERIFY(!forms::loaded<ManualCast>());

        // Equal counts pass: the reading starts after the panel.
        s.messages.clear();
        // The deck "Ten" holds 2 + 8 = 10 rows, which equals the spread, so the cast goes ahead.
        fixture::choose(child<QComboBox>(w, "cboSelectDeck"), ten);
        click(w, "cmdAutoCast");
        QVERIFY(s.messages.shown().isEmpty());
        QCOMPARE(w->drawnCards().size(), 10);
        // The reading hides the screen; its panel stays up until the reading is left.
        auto *panel = child<QWidget>(w, "picMessage");
        QVERIFY(!panel->isHidden());
        QCOMPARE(label(panel, "Label6"), QStringLiteral("Please Wait ..."));
        QCOMPARE(label(panel, "Label7"), QStringLiteral("Vesperine is generating the Tarot result...."));

        // The manual button opens the manual cast window and hides the setup screen.
        click(w, "cmdManual");
        QVERIFY(s.messages.shown().isEmpty());
        QVERIFY(forms::loaded<ManualCast>() && forms::loaded<ManualCast>()->isVisible());
        QVERIFY(!w->isVisible());
    }

    void arcanaChecksCountTheChosenArcana_data()
    {
        // The tick column names the box to tick; an empty string means no box is ticked.
        QTest::addColumn<QString>("tick");
        QTest::addColumn<int>("spreadCards");
        QTest::addColumn<QString>("message");
        // The full deck holds 22 major and 56 minor cards, so a spread one larger than the ticked
        // group is refused with that group's message.
        QTest::newRow("major 22 of 22") << "chkMajorArcana" << 22 << "";
        QTest::newRow("major 23 of 22") << "chkMajorArcana" << 23 << "Cards with Major Arcana not available";
        QTest::newRow("minor 56 of 56") << "chkMinorArcana" << 56 << "";
        QTest::newRow("minor 57 of 56") << "chkMinorArcana" << 57 << "Cards with Minor Arcana not available";
        // With no box ticked, the whole deck of 78 cards is the pool, and 57 cards fit.
        QTest::newRow("whole deck 57") << "" << 57 << "";
    }
    void arcanaChecksCountTheChosenArcana()
    {
        QFETCH(QString, tick);
        QFETCH(int, spreadCards);
        QFETCH(QString, message);
        Session s;
        // Major cards scattered among the minor ones.
        QList<bool> major = fixture::arcanaRows(0, 56);
        // Each insert lands one place after the previous major card, so the majors sit at indexes
        // 1, 4, 7 and so on up to 64, in a list of 78.
        for (int i = 0; i < 22; ++i)
            major.insert(i * 3 + 1, true);
        const int deck = fixture::addDeck("Full", "Deck2.vsq", major);
        const int spread = fixture::addSpread("Big", "Spread1.vsq", spreadCards);
        auto *w = fixture::openSetup();
        fixture::choose(child<QComboBox>(w, "cboSelectDeck"), deck);
        fixture::choose(child<QComboBox>(w, "cboSelectSpread"), spread);
        if (!tick.isEmpty())
            ::tick(child<QCheckBox>(w, qPrintable(tick)));
        click(w, "cmdAutoCast");
        // The rows expecting no refusal compare against an empty string.
        QCOMPARE(s.messages.last(), message);
        if (!message.isEmpty()) {
            QVERIFY(w->drawnCards().isEmpty());
            return;
        }
        QCOMPARE(w->drawnCards().size(), spreadCards);
        // Drawn cards are 1-based row numbers, so the arcana of row r is major[r - 1].
        for (int row : w->drawnCards()) {
            QVERIFY(row >= 1 && row <= major.size());
            if (tick == "chkMajorArcana")
                QVERIFY(major[row - 1]);
            else if (tick == "chkMinorArcana")
                QVERIFY(!major[row - 1]);
        }
    }

    void arcanaBoxesExcludeEachOther()
    {
        Session s;
        auto *w = fixture::openSetup();
        auto *major = child<QCheckBox>(w, "chkMajorArcana");
        auto *minor = child<QCheckBox>(w, "chkMinorArcana");
        tick(minor);
        tick(major);
        // Ticking one arcana box clears the other, so only the last ticked stays checked.
        QVERIFY(major->isChecked() && !minor->isChecked());
        QCOMPARE(w->arcana(), casting::Arcana::Major);
        tick(major);
        QVERIFY(!major->isChecked() && !minor->isChecked());
        // Unticking the only checked box goes back to the whole deck.
        QCOMPARE(w->arcana(), casting::Arcana::Whole);
        tick(minor);
        tick(child<QCheckBox>(w, "chkReverse"));
        QVERIFY(!major->isChecked() && minor->isChecked());
        QCOMPARE(w->arcana(), casting::Arcana::Minor);
        // The reverse box is independent of the arcana boxes.
        QVERIFY(w->reverseAllowed());
    }

    void spreadChoiceShowsSnapshotOrCustomNote()
    {
        Session s;
        // The name's padding is trimmed on screen (see lblSpreadName below), and the description
        // is shown as given.
        const int custom = fixture::addSpread("  Heart Path ", "Spread1.vsq", 4, "Four steps of the heart");
        auto *w = fixture::openSetup();
        auto *list = child<QTreeWidget>(w, "lstSpreads");
        auto *note = child<QLabel>(w, "lblCustomSpread");
        auto *description = child<QPlainTextEdit>(w, "txtSpreadDescription");

        // The snapshot number differs from the list index: entry index 4 shows snapshot 5, while
        // index 5 shows snapshot 4.
        fixture::clickEntry(list, 4);
        QCOMPARE(label(w, "lblSpreadName"), QStringLiteral("Eliphas Levy Wheel Spread (Guiley)"));
        QCOMPARE(label(w, "lblCardsInSpread"), QStringLiteral("5"));
        QCOMPARE(shownSnapshot(w), 5);
        fixture::clickEntry(list, 5);
        QCOMPARE(label(w, "lblSpreadName"), QStringLiteral("The Line Spread"));
        QCOMPARE(shownSnapshot(w), 4);
        QCOMPARE(description->toPlainText(), builtin::byName("The Line Spread")->setupDescription);

        fixture::choose(child<QComboBox>(w, "cboSelectSpread"), custom);
        // A custom spread shows a note in place of a snapshot and clears the list's highlight.
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), QStringLiteral("Custom Spread do not have snapshot"));
        QCOMPARE(shownSnapshot(w), -1);
        QCOMPARE(label(w, "lblSpreadName"), QStringLiteral("Heart Path"));
        QCOMPARE(label(w, "lblCardsInSpread"), QStringLiteral("4"));
        QCOMPARE(description->toPlainText(), QStringLiteral("Four steps of the heart"));
        // The custom spread's file, count and description are kept for casting.
        QCOMPARE(w->customSpreadFile(), QStringLiteral("Spread1.vsq"));
        QCOMPARE(w->customSpreadCount(), 4);
        QCOMPARE(w->customSpreadDescription(), QStringLiteral("Four steps of the heart"));
        QVERIFY(list->selectedItems().isEmpty());

        // The entry last chosen brings its snapshot back when clicked again.
        fixture::clickEntry(list, 5);
        QCOMPARE(list->selectedItems(), QList<QTreeWidgetItem *>{list->topLevelItem(5)});
        QVERIFY(note->isHidden());
        QCOMPARE(shownSnapshot(w), 4);
        QCOMPARE(label(w, "lblSpreadName"), QStringLiteral("The Line Spread"));
        // The label shows the Line Spread's own count again, not the custom spread's 4.
        QCOMPARE(label(w, "lblCardsInSpread"), QStringLiteral("5"));
    }

    void deckChoiceReadsItsComposition()
    {
        Session s;
        const int deck =
            fixture::addDeck("Scattered", "Deck4.vsq", {false, true, false, false, true, true, false, false, false, true});
        auto *w = fixture::openSetup();
        fixture::choose(child<QComboBox>(w, "cboSelectDeck"), deck);
        QCOMPARE(w->deckFile(), QStringLiteral("Deck4.vsq"));
        QCOMPARE(w->deckMaxCard(), 10);
        QCOMPARE(w->deckComposition().major, (QList<int>{1, 4, 5, 9}));
        QCOMPARE(w->deckComposition().minor, (QList<int>{0, 2, 3, 6, 7, 8}));
        QCOMPARE(label(w, "lblCardsInDeck"), QStringLiteral("10"));
    }

    // A file that has gone also takes its name out of the choice, so no reading starts on it.
    void vanishedFilesClearTheChoice()
    {
        Session s;
        const int deck = fixture::addDeck("Kept", "Deck2.vsq", fixture::arcanaRows(5, 5));
        const int goneDeck = fixture::addDeck("Gone", "Deck3.vsq", fixture::arcanaRows(5, 5));
        const int spread = fixture::addSpread("Kept", "Spread1.vsq", 3);
        const int goneSpread = fixture::addSpread("Gone", "Spread2.vsq", 3);
        // The catalogue rows stay, but their files are removed from disk before the screen opens.
        QVERIFY(QFile::remove(paths::deckFile("Deck3.vsq")));
        QVERIFY(QFile::remove(paths::spreadFile("Spread2.vsq")));
        auto *w = fixture::openSetup();
        auto *decks = child<QComboBox>(w, "cboSelectDeck");
        auto *spreads = child<QComboBox>(w, "cboSelectSpread");

        fixture::choose(decks, deck);
        fixture::choose(spreads, spread);
        // Choosing the gone deck after a good one shows the message, blanks both deck labels and
        // empties the composition.
        fixture::choose(decks, goneDeck);
        QCOMPARE(s.messages.texts(), QStringList{"Deck is not available for reading"});
        QCOMPARE(s.messages.shown().first().icon, MsgIcon::Information);
        QCOMPARE(label(w, "lblDeckName"), QString());
        QCOMPARE(label(w, "lblCardsInDeck"), QString());
        QVERIFY(w->deckComposition().major.isEmpty() && w->deckComposition().minor.isEmpty());
        click(w, "cmdAutoCast");
        // The cleared deck makes the next cast refuse as if nothing were chosen.
        QCOMPARE(s.messages.last(), kSelectProperly);

        fixture::choose(decks, deck);
        s.messages.clear();
        fixture::choose(spreads, goneSpread);
        QCOMPARE(s.messages.texts(), QStringList{"Spread is not avialble for reading"});
        QCOMPARE(label(w, "lblSpreadName"), QString());
        QCOMPARE(label(w, "lblCardsInSpread"), QString());
        click(w, "cmdAutoCast");
        click(w, "cmdManual");
        // The first message is the gone spread's own, and both buttons then refuse as if nothing
        // were chosen.
        QCOMPARE(s.messages.texts().mid(1), (QStringList{kSelectProperly, kSelectProperly}));
        QVERIFY(w->drawnCards().isEmpty());
        QVERIFY(!forms::loaded<ManualCast>());
    }

    // Between choosing and casting the libraries may delete or cut what was chosen (a reading and
    // Start Again keep the choice): casting reads the files again and refuses with the screen's own words.
    void castingReadsTheChoiceAgain_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("messages");
        // A file found gone also leaves the choice, as choosing it would.
        QTest::newRow("deck deleted") << "deck deleted" << QStringList{"Deck is not available for reading", kSelectProperly};
        // After the cut, the deck holds 9 cards against a 10-card spread, so each button gives its
        // own count message.
        QTest::newRow("deck cut") << "deck cut" << QStringList{kCountAutoCast, kCountManual};
        QTest::newRow("spread deleted") << "spread deleted"
                                        << QStringList{"Spread is not avialble for reading", kSelectProperly};
    }
    void castingReadsTheChoiceAgain()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, messages);
        Session s;
        // The deck holds 4 + 6 = 10 rows, equal to the spread, so the choice passes at first.
        const int deck = fixture::addDeck("Ten", "Deck2.vsq", fixture::arcanaRows(4, 6));
        const int spread = fixture::addSpread("Ten places", "Spread1.vsq", 10);
        auto *w = fixture::openSetup();
        fixture::choose(child<QComboBox>(w, "cboSelectDeck"), deck);
        fixture::choose(child<QComboBox>(w, "cboSelectSpread"), spread);
        QVERIFY(s.messages.shown().isEmpty());

        if (change == "deck deleted") {
            QVERIFY(QFile::remove(paths::deckFile("Deck2.vsq")));
        } else if (change == "spread deleted") {
            QVERIFY(QFile::remove(paths::spreadFile("Spread1.vsq")));
        } else {
            // The "deck cut" case deletes the last card row from the deck file itself, leaving its
            // catalogue row untouched.
            store::Connection cn;
            store::OpenConnection(cn, paths::deckFile("Deck2.vsq"));
            store::Recordset cards;
            QVERIFY(store::OpenRecordset(cards, cn, "Select * from tblCards"));
            cards.MoveLast();
            QVERIFY(cards.Delete());
        }
        click(w, "cmdAutoCast");
        click(w, "cmdManual");
        QCOMPARE(s.messages.texts(), messages);
        QVERIFY(w->drawnCards().isEmpty());
        QVERIFY(!forms::loaded<ManualCast>());
        // Every refusal leaves the setup screen open.
        QVERIFY(w->isVisible());
        if (change == "deck cut")
            QCOMPARE(label(w, "lblCardsInDeck"), QStringLiteral("9"));
    }

    // What the screen shows as chosen is what is cast; Space and Return choose the highlighted entry
    // again after a custom spread was chosen.
    void theHighlightedSpreadIsCast()
    {
        Session s;
        const int custom = fixture::addSpread("Mine", "Spread1.vsq", 2);
        auto *w = fixture::openSetup();
        auto *list = child<QTreeWidget>(w, "lstSpreads");
        auto *spreads = child<QComboBox>(w, "cboSelectSpread");
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
            // Choosing the custom spread first clears the list highlight and the built-in choice,
            // so the key has something to restore.
            fixture::choose(spreads, custom);
            QVERIFY(list->selectedItems().isEmpty());
            QCOMPARE(w->readingBuiltin(), nullptr);
            list->setFocus();
            // The key chooses the list's current entry, which is the first one here.
            QTest::keyClick(list, key);
            QCOMPARE(list->selectedItems(), QList<QTreeWidgetItem *>{list->topLevelItem(0)});
            QCOMPARE(w->readingBuiltin()->entry, 1);
            QCOMPARE(label(w, "lblSpreadName"), QStringLiteral("Celtic Cross"));
            QCOMPARE(label(w, "lblCardsInSpread"), QStringLiteral("10"));
            QCOMPARE(shownSnapshot(w), 0);
            // One choice shows at a time.
            QCOMPARE(spreads->currentIndex(), -1);
        }

        // Index 0 is the first deck in the Session's catalogue; no deck is added in this test.
        fixture::choose(child<QComboBox>(w, "cboSelectDeck"), 0);
        QCOMPARE(label(w, "lblSpreadName"), QStringLiteral("Celtic Cross"));
        click(w, "cmdAutoCast");
        QVERIFY(s.messages.shown().isEmpty());
        QCOMPARE(w->drawnCards().size(), 10);
        // The report written into the frame window carries the chosen built-in spread.
        QVERIFY(forms::loaded<FrameWindow>()->RTB()->toPlainText().contains("Spread Type - Celtic Cross"));
    }

    // In another language the spreads are listed, described and reported by their names in it; the
    // reading is kept under the English name, which is how everything else knows the spread.
    void aTranslatedSpreadIsShownInItsLanguageAndKeptInEnglish()
    {
        Session s;
        // The guard restores English even when a failed QCOMPARE returns early, so later tests run
        // in English.
        const auto english = qScopeGuard([] { language::apply(QStringLiteral("en")); });
        language::apply(QStringLiteral("de"));
        auto *w = fixture::openSetup();
        auto *list = child<QTreeWidget>(w, "lstSpreads");
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("Keltisches Kreuz"));
        QCOMPARE(list->topLevelItem(5)->text(0), QStringLiteral("Die Linienlegung"));
        list->setFocus();
        // Moving up from the second entry and pressing Space chooses Celtic Cross by keyboard.
        list->setCurrentItem(list->topLevelItem(1));
        QTest::keyClick(list, Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(label(w, "lblSpreadName"), QStringLiteral("Keltisches Kreuz"));
        // The screen shows the translated name, but spreadName() keeps the English one.
        QCOMPARE(w->spreadName(), QStringLiteral("Celtic Cross"));
        QVERIFY(child<QPlainTextEdit>(w, "txtSpreadDescription")->toPlainText().startsWith("Dies ist eines"));

        fixture::choose(child<QComboBox>(w, "cboSelectDeck"), 0);
        click(w, "cmdAutoCast");
        QVERIFY(s.messages.shown().isEmpty());
        QVERIFY(forms::loaded<FrameWindow>()->RTB()->toPlainText().contains("Keltisches Kreuz"));
        QCOMPARE(forms::loaded<CardWindow>()->windowTitle(), QStringLiteral("Keltisches Kreuz"));
        // The journal is opened only after reading::waitForKeeping returns.
        reading::waitForKeeping();
        const journal::Journal kept(journal::defaultPath());
        QCOMPARE(kept.spreads(), QStringList{"Celtic Cross"});
    }

    // A header claiming more cards than the file holds: the count shown and checked is what is there.
    void theDeckCountIsWhatTheFileHolds()
    {
        Session s;
        // The header claims 12 cards, while the file holds 3 + 7 = 10 rows.
        const int deck = fixture::addDeck("Short", "Deck2.vsq", fixture::arcanaRows(3, 7), 12);
        const int eleven = fixture::addSpread("Eleven", "Spread1.vsq", 11);
        const int ten = fixture::addSpread("Ten", "Spread2.vsq", 10);
        auto *w = fixture::openSetup();
        fixture::choose(child<QComboBox>(w, "cboSelectDeck"), deck);
        QCOMPARE(w->deckMaxCard(), 12);
        // The header's 12 stays as the maximum, but the label and the count check use the 10 rows
        // present.
        QCOMPARE(label(w, "lblCardsInDeck"), QStringLiteral("10"));
        fixture::choose(child<QComboBox>(w, "cboSelectSpread"), eleven);
        click(w, "cmdAutoCast");
        QCOMPARE(s.messages.texts(), QStringList{kCountAutoCast});
        fixture::choose(child<QComboBox>(w, "cboSelectSpread"), ten);
        click(w, "cmdAutoCast");
        // The only message is the earlier refusal of the eleven-card spread.
        QCOMPARE(s.messages.shown().size(), 1);
        QList<int> rows = w->drawnCards();
        std::sort(rows.begin(), rows.end());
        // Sorted, the drawn rows are each of 1 to 10 exactly once, so none comes from beyond the
        // file's rows.
        QCOMPARE(rows, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    }

    void tarotReadingOpensTheScreen()
    {
        Session s;
        auto *begin = forms::get<StartScreen>();
        begin->show();
        click(begin, "cmdTarot");
        auto *w = forms::loaded<ReadingSetup>();
        QVERIFY(w && w->isVisible());
        // Opening the setup screen hides the start screen.
        QVERIFY(!begin->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Vesperine v1.85"));
        // The setup screen carries its own about action.
        QVERIFY(w->findChild<QAction *>("mnuAboutSoftware"));
    }

    void backAndExitLeaveTheScreen_data()
    {
        // Each row gives a control's object name, the caption it must have, and whether pressing
        // it ends the application.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("ends");
        QTest::newRow("cmdBack") << "cmdBack" << "&Back" << false;
        QTest::newRow("mnuBack1") << "mnuBack1" << "&Back" << false;
        QTest::newRow("mnuBack") << "mnuBack" << "Back to &Main" << false;
        QTest::newRow("cmdExit") << "cmdExit" << "Exi&t" << true;
        QTest::newRow("mnuExit") << "mnuExit" << "Exi&t" << true;
    }
    void backAndExitLeaveTheScreen()
    {
        QFETCH(QString, control);
        QFETCH(QString, caption);
        QFETCH(bool, ends);
        Session s;
        auto *begin = forms::get<StartScreen>();
        auto *w = fixture::openSetup();
        // The frame and card window made ahead for a reading go with the screen.
        QTRY_VERIFY(forms::loaded<CardWindow>());
        QVERIFY(fixture::press(w, control, caption));
        QCOMPARE(s.exit.ended(), ends);
        // Pending deletions are run first, so windows closed by the press are really gone before
        // the loaded-window checks.
        flushDeletes();
        QVERIFY(!forms::loaded<ReadingSetup>());
        QVERIFY(!forms::loaded<FrameWindow>() && !forms::loaded<CardWindow>());
        // Back controls return to the start screen; exit controls end the application instead.
        if (!ends)
            QVERIFY(begin->isVisible());
    }
};

VESPERINE_TEST(TestSetupScreen)

#include "tst_setup.moc"
