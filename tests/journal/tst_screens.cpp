/*
 * Drives the reading and journal screens from end to end and checks what ends up in the journal
 * file: each way of casting, the journal list's paging, sorting, search and filters, spread names
 * in another language, follow-ups and tags, export and import, the cards picture, when a reading
 * is written, and how a busy, full or damaged journal is met. Most tests first build a
 * TempDataFolder, a MessageRecorder and an ExitCatcher, and cleanup unloads every form and flushes
 * pending deletes afterwards. Readings are cast by readySetup followed by cast, which clicks the
 * chosen button and hands over to takeCards. Cast Again calls takeCards again on the same setup
 * screen.
 */
#include "common/filetrouble.h"
#include "common/screens.h"
#include "common/testmain.h"

#include "core/app/language.h"
#include "core/app/paths.h"
#include "core/app/readinglimits.h"
#include "core/links/pages.h"
#include "core/reading/keeper.h"
#include "core/store/recordset.h"
#include "shell/startscreen.h"
#include "ui/common/forms.h"
#include "ui/common/modal.h"
#include "ui/common/picturebox.h"
#include "ui/frame/framewindow.h"
#include "ui/journal/journalcards.h"
#include "ui/journal/journalentrywindow.h"
#include "ui/journal/journalstatistics.h"
#include "ui/journal/journalwindow.h"
#include "ui/reading/cardrecorder.h"
#include "ui/reading/cardwindow.h"
#include "ui/reading/manualcast.h"
#include "ui/reading/readingsetup.h"
#include "ui/reading/waitpanel.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>
#include <QTreeView>
#include <QTreeWidget>

namespace {

// Lists the card names of a deck file in the order its tblCards records come back. The tests index
// the list with a drawn row less one, because drawn rows count from 1. A table that does not open,
// or one with no records, gives an empty list.
QStringList deckCards(const QString &deckFile)
{
    QStringList names;
    store::Connection cn;
    store::OpenConnection(cn, paths::deckFile(deckFile));
    store::Recordset rs;
    if (store::OpenRecordset(rs, cn, "Select * from tblCards") && rs.RecordCount() > 0)
        for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext())
            names << rs.text("card");
    return names;
}

// Renders a kept entry's report, with the forum address, into a throwaway document and returns its
// plain text. A reading rebuilt from the journal alone can then be compared, character for
// character, with what the frame window showed.
QString reportText(const journal::Entry &e)
{
    QTextDocument doc;
    QTextCursor cursor(&doc);
    report::render(reading::reportOf(e, links::address(links::Page::Forum)), cursor);
    return doc.toPlainText();
}

// Saves a screen's picture where the developer looks at it, when asked to.
void shoot(QWidget *w, const QString &name)
{
    // An unset or empty variable saves nothing.
    const QString dir = qEnvironmentVariable("VESPERINE_JOURNAL_SHOTS");
    if (!dir.isEmpty())
        w->grab().save(QDir(dir).filePath(name + ".png"));
}

// Looks a child up by its object name. When the name is not found it warns with the missing name
// and returns null, so a failing test shows which control it could not reach.
template<class T> T *child(QWidget *w, const char *name)
{
    T *c = w->findChild<T *>(QLatin1String(name));
    if (!c)
        qWarning("no control %s", name);
    return c;
}

// Data rows carry a Way as an int, because their column is declared int, and each test casts it
// back with Way(way).
enum class Way { AutoCast, Manual, Recorded };

// The Celtic Cross on the installed deck with reversed cards allowed and a question asked.
ReadingSetup *readySetup(const QString &question)
{
    auto *setup = forms::get<ReadingSetup>();
    setup->show();
    // The deck combo is set to its first entry, then the deck and spread handlers are called by
    // hand in that order, before reversed cards are allowed.
    child<QComboBox>(setup, "cboSelectDeck")->setCurrentIndex(0);
    setup->cboSelectDeck_Click();
    setup->lstSpreads_Click();
    child<QCheckBox>(setup, "chkReverse")->setChecked(true);
    // The question is typed key by key, as a user would type it; an empty question types nothing.
    QTest::keyClicks(child<QLineEdit>(setup, "txtQuestion"), question);
    return setup;
}

// Takes or records the cards by hand once the screen for it is open; an AutoCast has nothing to take.
void takeCards(ReadingSetup *setup, Way way, const QStringList &cards)
{
    switch (way) {
    case Way::AutoCast:
        // An AutoCast must have opened neither the screen for taking cards by hand nor the screen
        // for recording real ones.
        QVERIFY(!forms::loaded<ManualCast>() && !forms::loaded<CardRecorder>());
        break;
    case Way::Manual: {
        auto *manual = forms::loaded<ManualCast>();
        QVERIFY(manual && manual->isVisible());
        // The card backs on the hand-casting screen are the picture boxes named p, clicked in the
        // order findChildren returns them.
        const QList<PictureBox *> backs = manual->findChildren<PictureBox *>("p");
        for (int i = 0; i <= setup->spreadCardCount(); ++i)
            QTest::mouseClick(backs[i], Qt::LeftButton);
        break;
    }
    case Way::Recorded: {
        auto *record = forms::loaded<CardRecorder>();
        QVERIFY(record && record->isVisible());
        // Position i records card i*7 of the deck, reversed when i is a multiple of 3. For ten
        // positions that is cards 0, 7 and so on up to 63, reversed at positions 0, 3, 6 and 9, so
        // the deck list needs at least 64 names.
        for (int i = 0; i < setup->spreadCardCount(); ++i) {
            // Typing narrows the list to the one card.
            QTest::keyClicks(child<QLineEdit>(record, "txtFilter"), cards[i * 7]);
            // The filter must leave the typed card as the current item, so that cmdNext records
            // this card and not another one.
            QCOMPARE(child<QListWidget>(record, "lstCards")->currentItem()->text(), cards[i * 7]);
            child<QCheckBox>(record, "chkReversed")->setChecked(i % 3 == 0);
            QTest::mouseClick(child<QPushButton>(record, "cmdNext"), Qt::LeftButton);
        }
        break;
    }
    }
}

void cast(ReadingSetup *setup, Way way, const QStringList &cards)
{
    // AutoCast, Manual and Recorded map to cmdAutoCast, cmdManual and cmdRecord. The click opens
    // the screen that takeCards then works, and an AutoCast opens none.
    const char *button = way == Way::AutoCast ? "cmdAutoCast" : way == Way::Manual ? "cmdManual" : "cmdRecord";
    QTest::mouseClick(child<QPushButton>(setup, button), Qt::LeftButton);
    takeCards(setup, way, cards);
}

} // namespace

class TestJournalScreens : public QObject {
    Q_OBJECT
private slots:
    // A one-millisecond pause keeps the wait panel from slowing each cast.
    void init() { WaitPanel::setPauseMs(1); }
    void cleanup()
    {
        // Every form is unloaded and pending deletes run, so no window or journal handle outlives
        // the test.
        UnloadAllForms();
        flushDeletes();
    }

    // Each row pairs a way of casting with the cast name the journal must store for it.
    // castAgainKeepsTheWayOfCasting reuses these rows.
    void everyWayOfCastingIsKeptAndReopensAsItWas_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<QString>("castName");
        QTest::newRow("AutoCast") << int(Way::AutoCast) << journal::kAutoCast;
        QTest::newRow("by hand") << int(Way::Manual) << journal::kManual;
        QTest::newRow("real cards") << int(Way::Recorded) << journal::kRecorded;
    }
    void everyWayOfCastingIsKeptAndReopensAsItWas()
    {
        QFETCH(int, way);
        QFETCH(QString, castName);
        TempDataFolder data;
        MessageRecorder messages;
        ExitCatcher exit;
        ReadingSetup *setup = readySetup("Where does the path lead?");
        // The deck file and its card names are read now, because the deck file is deleted further
        // down.
        const QString deckFile = setup->deckFile();
        const QStringList cards = deckCards(deckFile);
        cast(setup, Way(way), cards);
        // waitForKeeping lets the reading reach the journal, and processEvents lets the screens
        // settle, before anything is checked.
        reading::waitForKeeping();
        QCoreApplication::processEvents();
        QVERIFY(messages.texts().isEmpty());

        const QString shownReport = forms::loaded<FrameWindow>()->RTB()->toPlainText();
        QVERIFY(shownReport.contains("Question: Where does the path lead?"));
        QVERIFY(shownReport.contains("Deck: " + setup->deckName()));
        const QList<int> drawn = setup->drawnCards();
        const QList<bool> reversed = setup->reversedCards();
        QCOMPARE(drawn.size(), 10);
        // A recorded cast must hold exactly the cards takeCards chose. Position i is row i*7+1,
        // because rows count from 1: position 3 is row 22, reversed, since 3 is a multiple of 3.
        if (Way(way) == Way::Recorded)
            for (int i = 0; i < 10; ++i) {
                QCOMPARE(drawn[i], i * 7 + 1);
                QCOMPARE(reversed[i], i % 3 == 0);
            }

        // The deck goes; the reading stays as it was.
        QVERIFY(QFile::remove(paths::deckFile(deckFile)));
        // The journal is opened only after the deck file is gone, so every name, flag and picture
        // checked below must come from the journal itself.
        journal::Journal j(journal::defaultPath());
        QCOMPARE(j.count({}), 1);
        const auto kept = j.entry(j.list({}, 0, 1).first().id);
        QCOMPARE(kept->cast, castName);
        QCOMPARE(kept->question, QString("Where does the path lead?"));
        QCOMPARE(kept->spread, QString("Celtic Cross"));
        QCOMPARE(kept->positions.size(), 10);
        for (int i = 0; i < 10; ++i) {
            // cards[drawn[i] - 1] turns a 1-based row into a name; for example row 8 is cards[7].
            QCOMPARE(kept->positions[i].card, cards[drawn[i] - 1]);
            QCOMPARE(kept->positions[i].reversed, reversed[i]);
            QVERIFY(!QImage::fromData(kept->positions[i].picture).isNull());
        }
        // The crossing card lies crosswise.
        QVERIFY(kept->positions[1].turned);
        QVERIFY(!kept->positions[0].turned);
        // The report rebuilt from the kept entry alone must match the shown one exactly.
        QCOMPARE(reportText(*kept), shownReport);
        // Cards a person chose are said to be so in the report, and in the journal's list.
        const QString chosenBy = journal::castDescription(castName);
        // An AutoCast report has no line naming who chose the cards; Manual and Recorded reports
        // have one.
        QCOMPARE(shownReport.contains("Cards: " + chosenBy), Way(way) != Way::AutoCast);
        // Kept at the size the reading showed them at on a double-density screen.
        const QImage firstCard = QImage::fromData(kept->positions[0].picture);
        // A height over 400 pixels is the test's measure of that size. If the check fails, its
        // message gives the actual height.
        QVERIFY2(firstCard.height() > 400, qPrintable(QString::number(firstCard.height())));

        JournalWindow *screen = JournalWindow::open(JournalWindow::Opener::Reading);
        QCOMPARE(screen->model()->rowCount(), 1);
        // The Cast column shows the short cast name and gives the longer description as its
        // accessible text.
        const QModelIndex how = screen->model()->index(0, JournalModel::Cast);
        QCOMPARE(how.data().toString(), journal::castName(castName));
        QCOMPARE(how.data(Qt::AccessibleTextRole).toString(), chosenBy);
        QTest::mouseClick(child<QPushButton>(screen, "cmdOpen"), Qt::LeftButton);
        auto *entry = forms::loaded<JournalEntryWindow>();
        QVERIFY(entry);
        // The entry window shows the same report that the reading showed.
        QCOMPARE(child<QTextBrowser>(entry, "rtbReport")->toPlainText(), shownReport);
        QVERIFY(!entry->cardsPicture().isNull());
        shoot(entry, QStringLiteral("entry-") + QTest::currentDataTag());
    }

    void journalScreenFindsOpensAnnotatesAndDeletes()
    {
        TempDataFolder data;
        MessageRecorder messages;
        ExitCatcher exit;
        {
            journal::Journal j(journal::defaultPath());
            // 130 readings one hour apart from 9:00 on 2026-01-01. The odd ones use Rider, which
            // makes 65. Reading i is a One Card with one position when i is a multiple of 3, and a
            // Three Cards reading otherwise. Only reading 42 has journey in its question.
            for (int i = 0; i < 130; ++i) {
                journal::Entry e;
                e.when = QDateTime(QDate(2026, 1, 1), QTime(9, 0)).addSecs(3600 * i);
                e.deck = i % 2 ? "Rider" : "Moon Deck";
                e.spread = i % 3 ? "Three Cards" : "One Card";
                e.question = i == 42 ? "A journey over the sea" : QString("Question %1").arg(i);
                // Position 1 always holds The Fool, and position n above 1 holds n of Cups, so in
                // a Three Cards reading the second position is always 2 of Cups.
                for (int n = 1; n <= (i % 3 ? 3 : 1); ++n)
                    e.positions << journal::Position{n, QString("Position %1").arg(n), "meaning",
                                                     n == 1 ? "The Fool" : QString("%1 of Cups").arg(n), "key",
                                                     "text", n == 1, n == 1 ? "" : "Cups", n == 2, false,
                                                     QRectF(60 * n, 10, 50, 80), {}};
                QVERIFY(j.add(e));
            }
        }
        {
            // The first page, newest first, and more as the list scrolls.
            journal::Journal j(journal::defaultPath());
            JournalModel model;
            model.show(&j, {});
            // The model first reads one page of kPage rows and reports that more are left; here a
            // single readMore brings in all 130.
            QCOMPARE(model.rowCount(), JournalModel::kPage);
            QVERIFY(model.hasMore());
            model.readMore();
            QCOMPARE(model.rowCount(), 130);
            QVERIFY(!model.hasMore());
        }
        JournalWindow *screen = JournalWindow::open(JournalWindow::Opener::StartScreen);
        auto *list = child<QTreeView>(screen, "lstEntries");
        QCOMPARE(screen->model()->total(), 130);
        // Newest first, the top row is reading 129.
        QCOMPARE(screen->model()->index(0, JournalModel::Question).data().toString(), QString("Question 129"));
        shoot(screen, "journal");
        // Laid out and shown, the list holds the one page it read; End goes to the oldest reading.
        QTest::qWait(50);
        // Fifty milliseconds of showing and laying out the list must not read a further page.
        QCOMPARE(screen->model()->rowCount(), JournalModel::kPage);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_End);
        // Row 129 holds reading 0, so End makes the model read on to the oldest reading.
        QCOMPARE(list->currentIndex().row(), 129);
        QCOMPARE(list->currentIndex().siblingAtColumn(JournalModel::Question).data().toString(), QString("Question 0"));
        QTest::keyClick(list, Qt::Key_Home);
        QCOMPARE(list->currentIndex().row(), 0);
        // A click on a column's header sorts by it; a second click turns it round.
        const auto clickHeader = [list](int column) {
            // Clicks the middle of the column's header section, in the header viewport's
            // coordinates.
            QHeaderView *header = list->header();
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                                     header->height() / 2));
        };
        clickHeader(JournalModel::Question);
        // Questions sort as text, so A journey over the sea comes before every Question n.
        QCOMPARE(screen->model()->index(0, JournalModel::Question).data().toString(), QString("A journey over the sea"));
        clickHeader(JournalModel::Question);
        // Sorted as text in reverse, Question 99 comes before Question 129, because the character
        // 9 sorts after 1.
        QCOMPARE(screen->model()->index(0, JournalModel::Question).data().toString(), QString("Question 99"));
        clickHeader(JournalModel::Date);
        // The first click on Date sorts oldest first, so reading 0 is on top. The second click
        // turns the order back to newest first.
        QCOMPARE(screen->model()->index(0, JournalModel::Question).data().toString(), QString("Question 0"));
        clickHeader(JournalModel::Date);
        QCOMPARE(screen->model()->index(0, JournalModel::Question).data().toString(), QString("Question 129"));
        // Sorting changes the order only; the total stays at 130.
        QCOMPARE(screen->model()->total(), 130);

        QTest::keyClicks(child<QLineEdit>(screen, "txtSearch"), "journ");
        // The search leaves the one reading whose question holds journ, and the current row moves
        // onto it.
        QCOMPARE(screen->model()->rowCount(), 1);
        QCOMPARE(list->currentIndex().siblingAtColumn(JournalModel::Question).data().toString(),
                 QString("A journey over the sea"));
        child<QLineEdit>(screen, "txtSearch")->clear();
        auto *decks = child<QComboBox>(screen, "cboDeck");
        decks->setCurrentIndex(decks->findText("Rider"));
        // The Rider filter leaves the 65 odd-numbered readings.
        QCOMPARE(screen->model()->total(), 65);

        JournalStatistics *stats = nullptr;
        QTest::mouseClick(child<QPushButton>(screen, "cmdStatistics"), Qt::LeftButton);
        stats = forms::loaded<JournalStatistics>();
        // Statistics follow the list's deck filter, so they count 65 readings.
        QCOMPARE(stats->statistics().readings, 65);
        child<QComboBox>(stats, "cboStatSpread")->setCurrentIndex(
            child<QComboBox>(stats, "cboStatSpread")->findText("Three Cards"));
        // Item 1 of the position box is the second position. Only Three Cards readings have a
        // second position, and 2 of Cups always lies there, so exactly one card is counted.
        child<QComboBox>(stats, "cboStatPosition")->setCurrentIndex(1);
        QCOMPARE(stats->positionCounts().size(), 1);
        QCOMPARE(stats->positionCounts().first().first, QString("2 of Cups"));
        // A fixed size gives the screenshot the same shape on every machine.
        stats->resize(1000, 820);
        shoot(stats, "statistics");
        // The deck box goes back to its first item before a reading is opened.
        decks->setCurrentIndex(0);

        list->setCurrentIndex(screen->model()->index(0, 0));
        // idAt gives the journal id of the top row, which is used below to read that entry
        // straight from the file.
        const qint64 id = screen->model()->idAt(0);
        QTest::mouseClick(child<QPushButton>(screen, "cmdOpen"), Qt::LeftButton);
        auto *entry = forms::loaded<JournalEntryWindow>();
        QCOMPARE(entry->entryId(), id);
        QTest::keyClicks(child<QPlainTextEdit>(entry, "txtNotes"), "It came to pass");
        shoot(entry, "entry");
        // Closing keeps what was typed.
        QTest::mouseClick(child<QPushButton>(entry, "cmdClose"), Qt::LeftButton);
        // Flushing deletes lets the closed window go away before the file is read from a new
        // Journal.
        flushDeletes();
        QCOMPARE(journal::Journal(journal::defaultPath()).entry(id)->notes, QString("It came to pass"));
        // The search finds the notes even though came and pass are not next to each other in them.
        QTest::keyClicks(child<QLineEdit>(screen, "txtSearch"), "came pass");
        QCOMPARE(screen->model()->idAt(0), id);

        // Answering No to the confirmation leaves the reading in place. The icon shows that a
        // question was asked first.
        messages.answerNext(MsgAnswer::No);
        QTest::mouseClick(child<QPushButton>(screen, "cmdDelete"), Qt::LeftButton);
        QCOMPARE(messages.shown().last().icon, MsgIcon::Question);
        QCOMPARE(screen->model()->total(), 1);
        messages.answerNext(MsgAnswer::Yes);
        // Answering Yes deletes the reading from the list and from the file.
        QTest::mouseClick(child<QPushButton>(screen, "cmdDelete"), Qt::LeftButton);
        QCOMPARE(screen->model()->total(), 0);
        QVERIFY(!journal::Journal(journal::defaultPath()).entry(id));
    }

    // The journal shows a built-in spread by its name in the program's language and finds it by its
    // English one; a spread of the user's own keeps its name, even one a built-in spread has.
    void builtInSpreadsAreShownInTheProgramsLanguage()
    {
        TempDataFolder data;
        MessageRecorder messages;
        ExitCatcher exit;
        {
            journal::Journal j(journal::defaultPath());
            // The built-in Celtic Cross is dated a day after the user's One Card, so newest first
            // it is row 0 and the One Card is row 1.
            for (const bool builtin : {true, false}) {
                journal::Entry e;
                e.when = QDateTime(QDate(2026, 1, builtin ? 2 : 1), QTime(9, 0));
                e.spread = builtin ? "Celtic Cross" : "One Card";
                e.builtinSpread = builtin;
                e.positions << journal::Position{1, "Die Gegenwart", "meaning", "The Fool", "key", "text", true, "", false,
                                                 false, QRectF(0, 0, 50, 80), {}};
                QVERIFY(j.add(e));
            }
        }
        // The guard puts English back when the test ends, even when a check below fails and
        // returns early.
        const auto english = qScopeGuard([] { language::apply(QStringLiteral("en")); });
        language::apply(QStringLiteral("de"));
        JournalWindow *screen = JournalWindow::open(JournalWindow::Opener::StartScreen);
        QCOMPARE(screen->model()->index(0, JournalModel::Spread).data().toString(), QString("Keltisches Kreuz"));
        auto *spreads = child<QComboBox>(screen, "cboSpread");
        // Filtering by the German name leaves the one built-in reading.
        spreads->setCurrentIndex(spreads->findText("Keltisches Kreuz"));
        QCOMPARE(screen->model()->total(), 1);

        QTest::mouseClick(child<QPushButton>(screen, "cmdStatistics"), Qt::LeftButton);
        auto *stats = forms::loaded<JournalStatistics>();
        auto *statSpread = child<QComboBox>(stats, "cboStatSpread");
        statSpread->setCurrentIndex(statSpread->findText("Keltisches Kreuz"));
        // The position box lists each position as its number, a dot and the position name as it
        // was stored.
        QCOMPARE(child<QComboBox>(stats, "cboStatPosition")->itemText(0), QString("1. Die Gegenwart"));
        forms::unload(stats);

        // Index 0 lifts the spread filter, so both readings are listed again and row 1 is the One
        // Card.
        spreads->setCurrentIndex(0);
        child<QTreeView>(screen, "lstEntries")->setCurrentIndex(screen->model()->index(1, 0));
        QTest::mouseClick(child<QPushButton>(screen, "cmdOpen"), Qt::LeftButton);
        auto *entry = forms::loaded<JournalEntryWindow>();
        // The user's own spread keeps its English name in the entry window's title.
        QVERIFY2(entry->windowTitle().contains(" - One Card - "), qPrintable(entry->windowTitle()));
        forms::unload(entry);
        child<QTreeView>(screen, "lstEntries")->setCurrentIndex(screen->model()->index(0, 0));
        QTest::mouseClick(child<QPushButton>(screen, "cmdOpen"), Qt::LeftButton);
        entry = forms::loaded<JournalEntryWindow>();
        QVERIFY2(entry->windowTitle().contains(" - Keltisches Kreuz - "), qPrintable(entry->windowTitle()));
        QVERIFY(child<QTextBrowser>(entry, "rtbReport")->toPlainText().contains("Keltisches Kreuz"));
    }

    // End lists every reading; the pages between are read as they are shown, from the start or counted
    // back from the end, and each row holds its own reading.
    void theListGoesToItsEndAndBetween()
    {
        TempDataFolder data;
        journal::Journal j(journal::defaultPath());
        // Three full pages and fifty readings more, so the last page is only partly filled.
        constexpr int kReadings = 3 * JournalModel::kPage + 50;
        for (int i = 0; i < kReadings; ++i) {
            journal::Entry e;
            e.when = QDateTime(QDate(2026, 1, 1), QTime(9, 0)).addSecs(60 * i);
            e.question = QString("Question %1").arg(i);
            QVERIFY(j.add(e));
        }
        for (const Qt::SortOrder order : {Qt::DescendingOrder, Qt::AscendingOrder}) {
            JournalModel model;
            model.show(&j, {});
            model.sort(JournalModel::Date, order);
            QCOMPARE(model.rowCount(), JournalModel::kPage);
            // readAll reads every remaining page, and afterwards the model reports nothing more to
            // read.
            model.readAll();
            QCOMPARE(model.rowCount(), kReadings);
            QVERIFY(!model.hasMore());
            // The rows checked are the last, the first, the next to last, and pairs on either side
            // of each hundred, all in both sort orders.
            for (int row : {kReadings - 1, 0, 99, 100, 199, 200, 299, 300, kReadings - 2}) {
                // In descending order row r holds reading kReadings - 1 - r, so row 0 holds the
                // newest. In ascending order row r holds Question r.
                const int i = order == Qt::DescendingOrder ? kReadings - 1 - row : row;
                QCOMPARE(model.index(row, JournalModel::Question).data().toString(), QString("Question %1").arg(i));
            }
        }
    }

    // The reader's later notes on a reading: follow-ups added, changed and deleted, what came of it,
    // for whom it was and its tags; then found again by them in the journal and on its calendar.
    void followUpsOutcomeTagsAndTheCalendar()
    {
        TempDataFolder data;
        MessageRecorder messages;
        ExitCatcher exit;
        const QDate day(2026, 3, 14);
        {
            journal::Journal j(journal::defaultPath());
            for (int i = 0; i < 3; ++i) {
                journal::Entry e;
                // Readings 0 and 1 fall on 14 March at 9:00 and 10:00; reading 2 falls three days
                // later at 11:00.
                e.when = QDateTime(i == 2 ? day.addDays(3) : day, QTime(9 + i, 0));
                e.spread = "One Card";
                e.question = QString("Question %1").arg(i);
                e.positions << journal::Position{1, "Here", "meaning", "The Fool", "key", "text", true, "", false,
                                                 false, QRectF(0, 0, 50, 80), {}};
                QVERIFY(j.add(e));
            }
        }
        JournalWindow *screen = JournalWindow::open(JournalWindow::Opener::StartScreen);
        // Newest first, row 2 is reading 0, the earliest one on 14 March.
        child<QTreeView>(screen, "lstEntries")->setCurrentIndex(screen->model()->index(2, 0));
        const qint64 id = screen->model()->idAt(2);
        QTest::mouseClick(child<QPushButton>(screen, "cmdOpen"), Qt::LeftButton);
        auto *entry = forms::loaded<JournalEntryWindow>();

        // Each follow-up goes through its editor, as the user fills it in.
        QList<journal::FollowUp> typed{{day.addDays(30), "A month later: it happened"},
                                       {day.addDays(7), "A week later: nothing yet"}};
        // The driver fills each editor with the next typed follow-up and accepts it. With none
        // left it rejects, which cancels the editor.
        modal::setDriver([&](QDialog *editor) {
            if (typed.isEmpty())
                return int(QDialog::Rejected);
            const journal::FollowUp next = typed.takeFirst();
            child<QDateEdit>(editor, "dtpFollowUpDate")->setDate(next.date);
            auto *text = child<QPlainTextEdit>(editor, "txtFollowUp");
            text->clear();
            QTest::keyClicks(text, next.text);
            shoot(editor, "followup");
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(child<QPushButton>(entry, "cmdAddFollowUp"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(entry, "cmdAddFollowUp"), Qt::LeftButton);
        auto *followUps = child<QTreeWidget>(entry, "lstFollowUps");
        QCOMPARE(followUps->topLevelItemCount(), 2);
        // Follow-ups are listed by date, so the one a week on (21 March) sits above the one a
        // month on (13 April), even though it was added second.
        QCOMPARE(followUps->topLevelItem(0)->text(1), QString("A week later: nothing yet"));
        // The one added last stays chosen, where the date put it; it is changed, then the other deleted.
        QCOMPARE(followUps->currentItem(), followUps->topLevelItem(0));
        // The edit replaces the chosen week-later note with one dated eight days on.
        typed = {{day.addDays(8), "A week later: a letter came"}};
        QTest::mouseClick(child<QPushButton>(entry, "cmdEditFollowUp"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(entry, "cmdAddFollowUp"), Qt::LeftButton); // cancelled
        followUps->setCurrentItem(followUps->topLevelItem(1));
        messages.answerNext(MsgAnswer::No);
        // Answering No keeps both follow-ups.
        QTest::mouseClick(child<QPushButton>(entry, "cmdRemoveFollowUp"), Qt::LeftButton);
        QCOMPARE(followUps->topLevelItemCount(), 2);
        typed = {{day.addDays(40), "Forty days on"}};
        // Adding the note dated forty days on gives three, ordered 22 March, 13 April and 23
        // April. Item 1, the month-later note, is then deleted with Yes.
        QTest::mouseClick(child<QPushButton>(entry, "cmdAddFollowUp"), Qt::LeftButton);
        followUps->setCurrentItem(followUps->topLevelItem(1));
        messages.answerNext(MsgAnswer::Yes);
        QTest::mouseClick(child<QPushButton>(entry, "cmdRemoveFollowUp"), Qt::LeftButton);
        QCOMPARE(messages.shown().last().icon, MsgIcon::Question);
        modal::setDriver({});

        auto *outcome = child<QComboBox>(entry, "cboOutcome");
        QCOMPARE(outcome->currentText(), QString("Open (not yet)"));
        outcome->setFocus();
        // Down moves the outcome from Open (not yet) to the next item, Came true.
        QTest::keyClick(outcome, Qt::Key_Down);
        QTest::keyClicks(child<QLineEdit>(entry, "txtQuerent"), "Anna");
        // The empty tag is dropped and WORK is taken as a repeat of work, so only work and Travel
        // are kept, in the spelling typed first.
        QTest::keyClicks(child<QLineEdit>(entry, "txtTags"), "work, Travel,, WORK");
        shoot(entry, "entry-annotated");
        // Closing keeps what was typed.
        QTest::mouseClick(child<QPushButton>(entry, "cmdClose"), Qt::LeftButton);
        flushDeletes();
        {
            const journal::Entry kept = *journal::Journal(journal::defaultPath()).entry(id);
            QCOMPARE(kept.followUps, (QList<journal::FollowUp>{{day.addDays(8), "A week later: a letter came"},
                                                               {day.addDays(40), "Forty days on"}}));
            QCOMPARE(kept.outcome, journal::Outcome::CameTrue);
            QCOMPARE(kept.querent, QString("Anna"));
            QCOMPARE(kept.tags, (QStringList{"work", "Travel"}));
            const QString report = reportText(kept);
            QVERIFY(report.contains("Read for: Anna"));
            QVERIFY(report.contains("Tags: work, Travel"));
            QVERIFY(report.contains("Outcome: Came true"));
            // The dates are 14 March plus 8 days and plus 40 days, that is 2026-03-22 and
            // 2026-04-23, listed in date order.
            QVERIFY(report.contains("Follow-up Notes\n\n2026-03-22\nA week later: a letter came\n\n2026-04-23\nForty days on"));
        }
        // Reopened, the window shows them, the report too.
        QTest::mouseClick(child<QPushButton>(screen, "cmdOpen"), Qt::LeftButton);
        entry = forms::loaded<JournalEntryWindow>();
        QCOMPARE(child<QComboBox>(entry, "cboOutcome")->currentText(), QString("Came true"));
        QCOMPARE(child<QLineEdit>(entry, "txtTags")->text(), QString("work, Travel"));
        QVERIFY(child<QTextBrowser>(entry, "rtbReport")->toPlainText().contains("Forty days on"));
        QTest::mouseClick(child<QPushButton>(entry, "cmdClose"), Qt::LeftButton);

        // The filters offer the new tags and querent, and search finds them.
        auto *tags = child<QComboBox>(screen, "cboTag");
        // Three items: the two tags, and the first item, which is chosen again below to lift the
        // tag filter.
        QCOMPARE(tags->count(), 3);
        tags->setCurrentIndex(tags->findText("Travel"));
        QCOMPARE(screen->model()->total(), 1);
        QCOMPARE(screen->model()->idAt(0), id);
        tags->setCurrentIndex(0);
        auto *querents = child<QComboBox>(screen, "cboQuerent");
        querents->setCurrentIndex(querents->findText("Anna"));
        QCOMPARE(screen->model()->total(), 1);
        querents->setCurrentIndex(0);
        QTest::keyClicks(child<QLineEdit>(screen, "txtSearch"), "letter");
        // The search also finds text in the follow-up notes.
        QCOMPARE(screen->model()->total(), 1);
        child<QLineEdit>(screen, "txtSearch")->clear();

        // The calendar marks the two days with readings, and Enter on one lists that day's readings.
        auto *calendar = child<QCalendarWidget>(screen, "calReadings");
        calendar->setCurrentPage(2026, 3);
        // Marks may appear only after the page is set, so the test waits for the day to turn bold.
        QVERIFY(QTest::qWaitFor([&] { return calendar->dateTextFormat(day).fontWeight() == QFont::Bold; }));
        QCOMPARE(calendar->dateTextFormat(day.addDays(3)).fontWeight(), QFont::Bold);
        // Only the two days that have readings carry a format.
        QCOMPARE(calendar->dateTextFormat().size(), 2);
        QVERIFY(calendar->accessibleDescription().contains("2026-03-17"));
        shoot(screen, "journal-calendar");
        calendar->setSelectedDate(day);
        QTest::keyClick(calendar->findChild<QAbstractItemView *>(), Qt::Key_Return);
        // 14 March holds readings 0 and 1.
        QCOMPARE(screen->model()->total(), 2);
        QTest::mouseClick(child<QPushButton>(screen, "cmdAllDates"), Qt::LeftButton);
        QCOMPARE(screen->model()->total(), 3);
        // Days follow the other filters.
        QTest::keyClicks(child<QLineEdit>(screen, "txtSearch"), "question 2");
        // Only reading 2 matches question 2, so only its day, 17 March, stays marked.
        QVERIFY(QTest::qWaitFor([&] { return calendar->dateTextFormat().size() == 1; }));
        QCOMPARE(calendar->dateTextFormat().firstKey(), day.addDays(3));
    }

    void exportAndImportGoThroughFiles()
    {
        TempDataFolder data;
        MessageRecorder messages;
        ExitCatcher exit;
        QTemporaryDir out;
        {
            journal::Journal j(journal::defaultPath());
            journal::Entry e;
            e.spread = "One Card";
            e.positions << journal::Position{1, "Here", "meaning", "The Fool", "key", "text", true, "", false, false,
                                             QRectF(0, 0, 50, 80), {}};
            QVERIFY(j.add(e));
        }
        JournalWindow *screen = JournalWindow::open(JournalWindow::Opener::StartScreen);
        // Makes every file prompt answer with the one given path.
        const auto choose = [](const QString &file) {
            modal::setFileChooser([file](const QString &, const QString &, const QString &) { return QStringList{file}; });
        };
        // Clicks a button and then waits up to a minute for the screen to stop being busy, because
        // export and import finish while the event loop runs.
        const auto run = [&](const char *button) {
            QTest::mouseClick(child<QPushButton>(screen, button), Qt::LeftButton);
            QVERIFY(QTest::qWaitFor([&] { return !screen->isBusy(); }, 60000));
        };
        const QString file = out.filePath("backup.json");
        choose(file);
        run("cmdExport");
        QCOMPARE(messages.last(), QString("1 reading was exported."));
        QVERIFY(QFile::exists(file));
        run("cmdImport");
        // Importing the file just exported adds nothing; its one reading is counted as already in
        // the journal.
        QCOMPARE(messages.last(), QString("0 readings were added; 1 was already in the journal."));

        const auto write = [&](const QString &name, const QByteArray &bytes) {
            QFile f(out.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
            choose(f.fileName());
        };
        write("other.json", R"({"deck": "not a journal"})");
        run("cmdImport");
        // A JSON file without the journal marker is refused as a whole.
        QCOMPARE(messages.last(), QString("This file is not a reading journal export, so nothing was imported."));
        QCOMPARE(screen->model()->total(), 1);

        // Readings that break the bounds are named with their reason; the others come in.
        QByteArray mixed = R"({"vesperineJournal": 1, "entries": [)";
        // Eight readings k0 to k7, dated 1 to 8 January. The odd ones carry a 40000-character
        // question, more than the 32767 characters the box takes, so four are refused and four
        // come in.
        for (int i = 0; i < 8; ++i)
            mixed += QString(R"({"key": "k%1", "when": "2026-01-0%2T10:00:00Z", "question": "%3", "positions": []},)")
                         .arg(i)
                         .arg(i + 1)
                         .arg(i % 2 ? QString(40000, 'x') : QString("Fine"))
                         .toUtf8();
        // The closing reading has a date that cannot be read, which makes it the fifth refusal; it
        // also closes the array, so no comma is left trailing.
        mixed += R"({"key": "last", "when": "yesterday", "positions": []}]})";
        write("mixed.json", mixed);
        run("cmdImport");
        const QStringList lines = messages.last().split('\n');
        QCOMPARE(lines.value(0), QString("4 readings were added; 0 were already in the journal."));
        QCOMPARE(lines.value(1), QString("5 readings of \"mixed.json\" were refused:"));
        // Reading 2 is k1, the first reading with a question that is too long, because readings
        // count from 1 in the file.
        QCOMPARE(lines.value(2), QString("Reading 2 (2026-01-02T10:00:00Z), question: it is longer than the 32767 "
                                         "characters the question box takes"));
        // Two heading lines, then one line for each refused reading.
        QCOMPARE(lines.size(), 2 + 5);
        QCOMPARE(messages.shown().last().icon, MsgIcon::Exclamation);
        // The one earlier reading plus the four accepted ones.
        QCOMPARE(screen->model()->total(), 5);

        // Cancel, by its button or by Escape, leaves the journal as it was.
        QByteArray many = R"({"vesperineJournal": 1, "entries": [)";
        // 20001 readings, so the import is still running when it is cancelled.
        for (int i = 0; i < 20000; ++i)
            many += QString(R"({"key": "m%1", "when": "2026-02-01T10:00:00Z", "positions": []},)").arg(i).toUtf8();
        many += R"({"key": "end", "when": "2026-02-01T10:00:00Z", "positions": []}]})";
        write("many.json", many);
        for (const bool escape : {false, true}) {
            const int shown = int(messages.shown().size());
            QTest::mouseClick(child<QPushButton>(screen, "cmdImport"), Qt::LeftButton);
            auto *progress = screen->findChild<QProgressDialog *>("prgBackup");
            QVERIFY(progress);
            QVERIFY(progress->isModal());
            if (escape)
                QTest::keyClick(progress, Qt::Key_Escape);
            else
                QTest::mouseClick(progress->findChild<QPushButton *>(), Qt::LeftButton);
            QVERIFY(QTest::qWaitFor([&] { return !screen->isBusy(); }, 60000));
            // No message follows a cancel, and the journal, on screen and in the file, still holds
            // five readings: nothing of the cancelled import is kept.
            QCOMPARE(messages.texts().mid(shown), QStringList());
            QCOMPARE(screen->model()->total(), 5);
            QCOMPARE(journal::Journal(journal::defaultPath()).count({}), 5);
        }
        // The chooser is cleared, because its lambda answers with a path in this test's temporary
        // folder.
        modal::setFileChooser({});
    }

    // A reading laid over the whole of the largest canvas still gives a picture a page can take.
    void cardsOverTheWholeCanvasMakeAPicturePagesCanTake()
    {
        TempDataFolder data;
        MessageRecorder messages;
        ExitCatcher exit;
        const QRectF area = readinglimits::readingArea();
        journal::Journal j(journal::defaultPath());
        journal::Entry e;
        // Cards of 148 by 241 are placed at the top left and bottom right corners of the reading
        // area, so the picture has to cover all of it.
        e.positions << journal::Position{1, "Here", "m", "The Fool", "k", "t", true, "", false, false,
                                         QRectF(0, 0, 148, 241), {}}
                    << journal::Position{2, "There", "m", "The Moon", "k", "t", true, "", false, false,
                                         QRectF(area.width() - 148, area.height() - 241, 148, 241), {}};
        const qint64 id = j.add(e);
        QVERIFY(id);
        auto *entry = forms::get<JournalEntryWindow>();
        entry->showEntry(&j, id);
        const QImage picture = entry->cardsPicture();
        QVERIFY(!picture.isNull());
        // The longer side may be at most 4096 pixels plus a 12-pixel margin on each side.
        QVERIFY(std::max(picture.width(), picture.height()) <= 4096 + 2 * 12); // and its margins
        QVERIFY(picture.width() < picture.height());
    }

    // The write waits until the cards have painted, so that it does not compete with showing them, and
    // a reading closed before it ever painted is kept all the same.
    void aReadingIsKeptOnceItHasPainted_data()
    {
        QTest::addColumn<bool>("closedFirst");
        QTest::newRow("painted") << false;
        QTest::newRow("closed before painting") << true;
    }
    void aReadingIsKeptOnceItHasPainted()
    {
        QFETCH(bool, closedFirst);
        TempDataFolder data;
        MessageRecorder messages;
        ExitCatcher exit;
        // Opens the journal afresh on each call and counts its readings.
        const auto kept = [] { return journal::Journal(journal::defaultPath()).count({}); };
        cast(readySetup(QString()), Way::AutoCast, {});
        // No event has been handled since the reading was laid out, so nothing has painted yet.
        QThread::msleep(200);
        QCOMPARE(kept(), 0);
        if (closedFirst)
            forms::loaded<FrameWindow>()->cmdRestart_Click();
        // Up to five seconds are allowed for the write to happen.
        QVERIFY(QTest::qWaitFor([&] { return kept() == 1; }, 5000));
        QVERIFY(messages.texts().isEmpty());
    }

    // Another program's lock, or a full disk, is no damage: the reading is said not to be kept yet,
    // nothing is set aside, the journal screen says why it shows nothing and tries again, and once the
    // journal can be used it lists the past readings with the new one, kept once.
    void aBusyOrFullJournalComesBack_data()
    {
        QTest::addColumn<bool>("full");
        QTest::newRow("locked by another program") << false;
        QTest::newRow("disk full") << true;
    }
    void aBusyOrFullJournalComesBack()
    {
        QFETCH(bool, full);
        TempDataFolder data;
        MessageRecorder messages;
        ExitCatcher exit;
        const QString path = journal::defaultPath();
        {
            journal::Journal j(path);
            for (const char *question : {"An old question", "Another old question"}) {
                journal::Entry e;
                e.when = QDateTime(QDate(2026, 1, 1), QTime(9, 0));
                e.question = question;
                QVERIFY(j.add(e));
            }
        }
        // Unwritable keeps the journal path from being written, as a lock or as a full disk
        // depending on full, until release is called.
        Unwritable unwritable(path, full);
        QVERIFY(unwritable.held());

        cast(readySetup("Will it wait?"), Way::AutoCast, {});
        // Up to ten seconds are allowed for the one message saying that the reading is not kept
        // yet.
        QVERIFY(QTest::qWaitFor([&] { return !messages.texts().isEmpty(); }, 10000));
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY(messages.last().contains("not kept"));
        QVERIFY(messages.last().contains(full ? "The disk is full" : "busy"));
        // No journal-unreadable copy is made, because a busy or full file is not treated as
        // damage.
        QVERIFY(QDir(data.path()).entryList({"journal-unreadable-*"}).isEmpty());

        JournalWindow *screen = JournalWindow::open(JournalWindow::Opener::Reading);
        auto *trouble = child<QLabel>(screen, "lblTrouble");
        QVERIFY(trouble->isVisible());
        QVERIFY(trouble->text().contains(full ? "The disk is full" : "busy"));
        QCOMPARE(screen->model()->rowCount(), 0);
        QVERIFY(!child<QPushButton>(screen, "cmdOpen")->isEnabled());
        shoot(screen, full ? "journal-full" : "journal-busy");
        // Releasing the file lets the screen's next attempt succeed.
        unwritable.release();

        // The screen tries again on its own and lists the two old readings together with the new
        // one.
        QVERIFY(QTest::qWaitFor([&] { return screen->model()->total() == 3; }, 10000));
        QVERIFY(!trouble->isVisible());
        QVERIFY(child<QPushButton>(screen, "cmdOpen")->isEnabled());
        QCOMPARE(screen->model()->index(0, JournalModel::Question).data().toString(), QString("Will it wait?"));
        reading::waitForKeeping();
        QCoreApplication::processEvents();
        // Three readings in the file means the waiting reading was written once, and no second
        // message came.
        QCOMPARE(journal::Journal(path).count({}), 3);
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY(QDir(data.path()).entryList({"journal-unreadable-*"}).isEmpty());
    }

    void damagedJournalNeverStopsAReading()
    {
        TempDataFolder data;
        MessageRecorder messages;
        ExitCatcher exit;
        QFile bad(journal::defaultPath());
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // 4500 bytes of text that is not a journal.
        bad.write(QByteArray("scrambled").repeated(500));
        bad.close();
        cast(readySetup(QString()), Way::AutoCast, {});
        reading::waitForKeeping();
        QCoreApplication::processEvents();
        // The reading still shows in full, and with no question asked it has no question line.
        QVERIFY(forms::loaded<FrameWindow>()->RTB()->toPlainText().contains("Spread Type - Celtic Cross"));
        QVERIFY(!forms::loaded<FrameWindow>()->RTB()->toPlainText().contains("Question:"));
        // One message says the damaged file was set aside, and a fresh journal holds the new
        // reading.
        QCOMPARE(messages.shown().size(), 1);
        QVERIFY(messages.last().contains("set aside"));
        QCOMPARE(journal::Journal(journal::defaultPath()).count({}), 1);
    }

    // Cast Again takes the cards the way the reading shown took them, and the journal says so.
    void castAgainKeepsTheWayOfCasting_data() { everyWayOfCastingIsKeptAndReopensAsItWas_data(); }
    void castAgainKeepsTheWayOfCasting()
    {
        QFETCH(int, way);
        QFETCH(QString, castName);
        TempDataFolder data;
        MessageRecorder messages;
        ExitCatcher exit;
        ReadingSetup *setup = readySetup("Again?");
        const QStringList cards = deckCards(setup->deckFile());
        cast(setup, Way(way), cards);
        QVERIFY(forms::loaded<CardWindow>());
        // Cast Again opens the screen for the same way of casting, so takeCards works it again
        // with the same setup and deck cards.
        forms::loaded<CardWindow>()->findChild<QAction *>("mnuCastAgain")->trigger();
        takeCards(setup, Way(way), cards);
        reading::waitForKeeping();
        QCoreApplication::processEvents();
        QVERIFY(messages.texts().isEmpty());
        journal::Journal j(journal::defaultPath());
        const QList<journal::Summary> kept = j.list({}, 0, 10);
        QCOMPARE(kept.size(), 2);
        // Both the first reading and the one cast again carry the same cast name.
        for (const journal::Summary &s : kept)
            QCOMPARE(j.entry(s.id)->cast, castName);
    }

    // A journal left open lists each reading as it is kept, and keeps the one the user chose chosen.
    void anOpenJournalShowsNewReadings()
    {
        TempDataFolder data;
        MessageRecorder messages;
        ExitCatcher exit;
        {
            journal::Journal j(journal::defaultPath());
            journal::Entry e;
            e.when = QDateTime(QDate(2026, 1, 1), QTime(9, 0));
            e.question = "An old question";
            e.deck = "Old Deck";
            QVERIFY(j.add(e));
        }
        JournalWindow *screen = JournalWindow::open(JournalWindow::Opener::StartScreen);
        auto *count = child<QLabel>(screen, "lblCount");
        auto *list = child<QTreeView>(screen, "lstEntries");
        QCOMPARE(count->text(), QString("1 reading"));
        const qint64 old = screen->model()->idAt(0);

        ReadingSetup *setup = readySetup("A new question");
        cast(setup, Way::AutoCast, {});
        // The open screen picks up the new reading within five seconds, without being reopened.
        QVERIFY(QTest::qWaitFor([&] { return screen->model()->total() == 2; }, 5000));
        QCOMPARE(count->text(), QString("2 readings"));
        QCOMPARE(screen->model()->index(0, JournalModel::Question).data().toString(), QString("A new question"));
        // The current row still holds the old reading, which now sits below the new one.
        QCOMPARE(screen->model()->idAt(list->currentIndex().row()), old);
        // The filters offer what the new reading brought.
        QVERIFY(child<QComboBox>(screen, "cboDeck")->findText(setup->deckName()) > 0);

        forms::loaded<CardWindow>()->findChild<QAction *>("mnuCastAgain")->trigger();
        QVERIFY(QTest::qWaitFor([&] { return screen->model()->total() == 3; }, 5000));
        QCOMPARE(count->text(), QString("3 readings"));
        QVERIFY(messages.texts().isEmpty());
    }

    // Start Again begins afresh: the question of the reading left is not asked again.
    void startAgainLeavesNoQuestion()
    {
        TempDataFolder data;
        MessageRecorder messages;
        ExitCatcher exit;
        cast(readySetup("The old question"), Way::AutoCast, {});
        QVERIFY(forms::loaded<FrameWindow>());
        // Restart takes the user back to the start screen, and Tarot opens the setup screen again.
        QTest::mouseClick(child<QPushButton>(forms::loaded<FrameWindow>(), "cmdRestart"), Qt::LeftButton);
        flushDeletes();
        QTest::mouseClick(child<QPushButton>(forms::loaded<StartScreen>(), "cmdTarot"), Qt::LeftButton);
        ReadingSetup *setup = forms::loaded<ReadingSetup>();
        QVERIFY(setup && setup->isVisible());
        QCOMPARE(child<QLineEdit>(setup, "txtQuestion")->text(), QString());
        QTest::mouseClick(child<QPushButton>(setup, "cmdAutoCast"), Qt::LeftButton);
        reading::waitForKeeping();
        journal::Journal j(journal::defaultPath());
        const QList<journal::Summary> kept = j.list({}, 0, 10);
        QCOMPARE(kept.size(), 2);
        // Newest first: the reading cast without a question, then the first reading.
        QCOMPARE(kept[0].question, QString());
        QCOMPARE(kept[1].question, QString("The old question"));
        QVERIFY(messages.texts().isEmpty());
    }

    // Recording a reading of the major or the minor arcana offers the cards of that arcana only.
    void recordingOffersTheChosenArcanaOnly_data()
    {
        QTest::addColumn<QString>("tick");
        QTest::addColumn<bool>("major");
        QTest::newRow("Major Arcana") << "chkMajorArcana" << true;
        QTest::newRow("Minor Arcana") << "chkMinorArcana" << false;
    }
    void recordingOffersTheChosenArcanaOnly()
    {
        QFETCH(QString, tick);
        QFETCH(bool, major);
        TempDataFolder data;
        MessageRecorder messages;
        ExitCatcher exit;
        ReadingSetup *setup = readySetup(QString());
        child<QCheckBox>(setup, qPrintable(tick))->setChecked(true);
        QTest::mouseClick(child<QPushButton>(setup, "cmdRecord"), Qt::LeftButton);
        auto *record = forms::loaded<CardRecorder>();
        QVERIFY(record);
        auto *offered = child<QListWidget>(record, "lstCards");
        // 22 major and 56 minor cards, which end with The World and King of Pentacles.
        QCOMPARE(offered->count(), major ? 22 : 56);
        const QString last = offered->item(offered->count() - 1)->text();
        QCOMPARE(last, major ? QString("The World") : QString("King of Pentacles"));
        // Typing a card of the other arcana finds nothing.
        QTest::keyClicks(child<QLineEdit>(record, "txtFilter"), major ? "Ace of Cups" : "The Fool");
        QCOMPARE(offered->count(), 0);
        // Each position clears the filter and takes the first card offered.
        for (int i = 0; i < setup->spreadCardCount(); ++i) {
            child<QLineEdit>(record, "txtFilter")->clear();
            offered->setCurrentRow(0);
            QTest::mouseClick(child<QPushButton>(record, "cmdNext"), Qt::LeftButton);
        }
        reading::waitForKeeping();
        journal::Journal j(journal::defaultPath());
        const auto kept = j.entry(j.list({}, 0, 1).value(0).id);
        QVERIFY(kept);
        QCOMPARE(kept->arcana, major ? QString("Major Arcana") : QString("Minor Arcana"));
        QCOMPARE(kept->positions.size(), 10);
        for (const journal::Position &p : kept->positions)
            QCOMPARE(p.major, major);
        QVERIFY(messages.texts().isEmpty());
    }

    // A Celtic Cross restored without its pictures shows every card by name: the first card's name
    // in the ends the crossing card leaves in view, and the longest names whole.
    void namesStandInForMissingPictures()
    {
        TempDataFolder data;
        MessageRecorder messages;
        ExitCatcher exit;
        cast(readySetup(QString()), Way::AutoCast, {});
        reading::waitForKeeping();
        journal::Journal j(journal::defaultPath());
        journal::Entry e = *j.entry(j.list({}, 0, 1).value(0).id);
        e.key.clear();
        // The copy is added as a new reading with no pictures and long card names: odd-numbered
        // positions hold Queen of Pentacles and even ones Eight of Pentacles, and positions 1 and
        // 2 are reversed.
        for (journal::Position &p : e.positions) {
            p.picture.clear();
            p.card = p.number % 2 ? "Queen of Pentacles" : "Eight of Pentacles";
            p.reversed = p.number <= 2;
        }
        const qint64 id = j.add(e);
        QVERIFY(id);
        auto *entry = forms::get<JournalEntryWindow>();
        entry->showEntry(&j, id);
        entry->show();
        auto *cards = child<JournalCards>(entry, "picCards");
        shoot(entry, "entry-without-pictures");

        // The names are laid out inside a 12-pixel margin on each side of the cards widget.
        const QRectF target = QRectF(cards->rect()).adjusted(12, 12, -12, -12);
        const QList<JournalCards::NameBox> names = cards->nameBoxes(target);
        QCOMPARE(names.size(), 10);
        const QRectF crossing = names[1].area;
        QVERIFY(!names[0].area.isEmpty());
        // The first card's name box must be visible and lie clear of the crossing card's box.
        QVERIFY(!names[0].area.intersects(crossing));
        // Position 2 is reversed, so its name says so.
        QVERIFY(names[1].text.endsWith("(reversed)"));
        for (const JournalCards::NameBox &name : names) {
            QVERIFY(name.text.startsWith("Queen of Pentacles") || name.text.startsWith("Eight of Pentacles"));
            const QFontMetricsF m(name.font);
            // Each word fits within the box's width, so no word is broken, and the wrapped text
            // fits within the box's height.
            for (const QString &word : name.text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
                QVERIFY2(m.horizontalAdvance(word) <= name.area.width(), qPrintable(word));
            QVERIFY(m.boundingRect(name.area, Qt::AlignCenter | Qt::TextWordWrap, name.text).height()
                    <= name.area.height());
        }
        QVERIFY(messages.texts().isEmpty());
    }
};

VESPERINE_TEST(TestJournalScreens)
#include "tst_screens.moc"
