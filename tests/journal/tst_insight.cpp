/*
 * Checks the card of the day, the balance and recurring-card notes of a reading, and sharing a
 * reading as a picture, each through the screens a user would touch. The helpers find controls by
 * object name, read the first deck's card names, judge whether an image holds more than blank
 * paper, and cast an AutoCast Celtic Cross that is already kept in the journal. Dialogs and file
 * prompts are answered by lambdas handed to modal::setDriver and modal::setFileChooser. cleanup
 * clears both before unloading every form, so no answer set by one test reaches the next.
 */
#include "common/screens.h"
#include "common/testmain.h"

#include "core/app/paths.h"
#include "core/decks/deckfiles.h"
#include "core/journal/journal.h"
#include "core/reading/keeper.h"
#include "core/reading/sharepicture.h"
#include "core/store/recordset.h"
#include "shell/startscreen.h"
#include "ui/common/forms.h"
#include "ui/common/modal.h"
#include "ui/common/picturebox.h"
#include "ui/frame/framewindow.h"
#include "ui/journal/journalentrywindow.h"
#include "ui/journal/journalstatistics.h"
#include "ui/reading/cardofday.h"
#include "ui/reading/cardwindow.h"
#include "ui/reading/readingsetup.h"
#include "ui/reading/waitpanel.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

namespace {

// Looks a child up by its object name. When the name is not found it warns with the missing name
// and returns null, so a failing test shows which control it could not reach.
template<class T> T *named(QObject *in, const char *name)
{
    T *c = in->findChild<T *>(QLatin1String(name));
    if (!c)
        qWarning("no control %s", name);
    return c;
}

// Reads the card names of the deck in catalogue row 0, in the order its tblCards records come
// back. The tests index the list with a drawn row less one, because drawn rows count from 1. A
// table that does not open, or one with no records, gives an empty list.
QStringList cardsOfFirstDeck()
{
    store::Connection cn;
    store::OpenConnection(cn, paths::deckFile(decks::catalogue().fileAtRow(0)));
    store::Recordset rs;
    QStringList names;
    if (store::OpenRecordset(rs, cn, "Select * from tblCards") && rs.RecordCount() > 0)
        for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext())
            names << rs.text("card");
    return names;
}

// A picture is not blank when a good share of it differs from its corner.
bool drawnOn(const QImage &image)
{
    // The top left pixel is taken as the paper colour.
    const QRgb paper = image.pixel(0, 0);
    qint64 inked = 0;
    // Only every fourth pixel across and down is read, so each sample stands for a 4 by 4 block of
    // 16 pixels.
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            inked += image.pixel(x, y) != paper;
    // Counts as drawn when more than a twentieth of the area differs from the corner. For example,
    // a 1000 by 800 image has 800,000 pixels, so the limit is 40,000; the 50,000 samples need more
    // than 2,500 that differ, since each one counts as 16.
    return inked * 16 > qint64(image.width()) * image.height() / 20;
}

// Saves a screen's picture where the developer looks at it, when asked to.
void shoot(QWidget *w, const QString &name)
{
    // An unset or empty variable saves nothing.
    const QString dir = qEnvironmentVariable("VESPERINE_JOURNAL_SHOTS");
    if (!dir.isEmpty())
        w->grab().save(QDir(dir).filePath(name + ".png"));
}

// An AutoCast Celtic Cross on the installed deck, reversed cards allowed, kept in the journal.
CardWindow *castCelticCross()
{
    // The deck combo is set to its first entry, then the deck and spread handlers are called by
    // hand in that order, before reversed cards are allowed and AutoCast is clicked.
    auto *setup = forms::get<ReadingSetup>();
    setup->show();
    named<QComboBox>(setup, "cboSelectDeck")->setCurrentIndex(0);
    setup->cboSelectDeck_Click();
    setup->lstSpreads_Click();
    named<QCheckBox>(setup, "chkReverse")->setChecked(true);
    QTest::mouseClick(named<QPushButton>(setup, "cmdAutoCast"), Qt::LeftButton);
    // waitForKeeping lets the reading reach the journal, and processEvents lets the screens
    // settle. The result is null when no card window is loaded, which the callers check.
    reading::waitForKeeping();
    QCoreApplication::processEvents();
    return forms::loaded<CardWindow>();
}

} // namespace

class TestJournalInsight : public QObject {
    Q_OBJECT
private slots:
    // A one-millisecond pause keeps the wait panel from slowing each cast.
    void init() { WaitPanel::setPauseMs(1); }
    void cleanup()
    {
        // Both lambdas may capture locals of the test that set them by reference, so they are
        // cleared before those locals are gone and before the next test.
        modal::setDriver({});
        modal::setFileChooser({});
        UnloadAllForms();
        flushDeletes();
    }

    // The card is either drawn by the program or recorded from a real card, which must be kept as
    // an AutoCast or a Recorded cast.
    void cardOfTheDayIsKeptOnceAndShownOnTheNextStart_data()
    {
        QTest::addColumn<bool>("recorded");
        QTest::newRow("drawn") << false;
        QTest::newRow("recorded") << true;
    }
    void cardOfTheDayIsKeptOnceAndShownOnTheNextStart()
    {
        QFETCH(bool, recorded);
        TempDataFolder data;
        MessageRecorder messages;
        ExitCatcher exit;
        const QStringList deck = cardsOfFirstDeck();
        auto *start = forms::get<StartScreen>();
        start->show();
        // Starting the program makes no journal.
        QVERIFY(!QFileInfo::exists(journal::defaultPath()));
        auto *button = named<QPushButton>(start, "cmdCardOfDay");
        QVERIFY(button->isVisible());
        // In the recorded row the dialog gets the sixth card of the deck, reversed; in the drawn
        // row the program picks. The driver returns the dialog's own result after the click.
        modal::setDriver([recorded](QDialog *d) {
            if (recorded) {
                named<QComboBox>(d, "cboCard")->setCurrentIndex(5);
                named<QCheckBox>(d, "chkReversed")->setChecked(true);
                QTest::mouseClick(named<QPushButton>(d, "cmdRecord"), Qt::LeftButton);
            } else {
                QTest::mouseClick(named<QPushButton>(d, "cmdDraw"), Qt::LeftButton);
            }
            shoot(d, "card-of-day-dialog");
            return d->result();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        // Keeping the card of the day shows no message.
        QVERIFY(messages.texts().isEmpty());

        std::optional<journal::Entry> day;
        {
            journal::Journal j(journal::defaultPath());
            // Only the card of the day is in the journal.
            QCOMPARE(j.count({}), 1);
            day = j.cardOfDay(QDate::currentDate());
        }
        QVERIFY(day && day->cardOfDay);
        QCOMPARE(day->positions.size(), 1);
        QCOMPARE(day->cast, recorded ? journal::kRecorded : journal::kAutoCast);
        // The pool is the number of cards in the deck the card came from.
        QCOMPARE(day->pool, deck.size());
        const journal::Position card = day->positions.first();
        QVERIFY(deck.contains(card.card));
        if (recorded) {
            QCOMPARE(card.card, deck[5]);
            QVERIFY(card.reversed);
        }
        // The kept picture bytes must decode to an image.
        QVERIFY(!QImage::fromData(card.picture).isNull());

        // The program starts again that day: the day's card shows, and no other is offered.
        UnloadAllForms();
        flushDeletes();
        start = forms::get<StartScreen>();
        start->show();
        QVERIFY(named<QLabel>(start, "lblCardOfDay")->text().contains(card.card));
        QVERIFY(named<PictureBox>(start, "picCardOfDay")->isVisible());
        QVERIFY(named<PictureBox>(start, "picCardOfDay")->hasPicture());
        QVERIFY(!named<QPushButton>(start, "cmdCardOfDay")->isVisible());
        shoot(start, QStringLiteral("start-card-of-day-") + QTest::currentDataTag());
    }

    void aReadingShowsItsBalanceAndTheCardsThatKeepComingUp()
    {
        TempDataFolder data;
        MessageRecorder messages;
        ExitCatcher exit;
        const QStringList deck = cardsOfFirstDeck();
        {
            // Four earlier readings held every card, each drawn from far more: every card of the next
            // reading comes up in five of the last five, which chance does about once in 80,000.
            journal::Journal j(journal::defaultPath());
            for (int i = 1; i <= 4; ++i) {
                journal::Entry e;
                // The earlier readings are dated one to four hours back, so the reading cast below
                // is the newest in the journal.
                e.when = QDateTime::currentDateTime().addSecs(-3600 * i);
                e.deck = "Elsewhere";
                e.pool = deck.size() * 10;
                for (const QString &name : deck) {
                    journal::Position p;
                    // Positions are numbered from 1 in the order the cards are added.
                    p.number = int(e.positions.size()) + 1;
                    p.card = name;
                    e.positions << p;
                }
                QVERIFY(j.add(e));
            }
        }
        CardWindow *display = castCelticCross();
        QVERIFY(display);
        QVERIFY(messages.texts().isEmpty());
        auto *setup = forms::loaded<ReadingSetup>();
        const QString report = forms::loaded<FrameWindow>()->RTB()->toPlainText();
        QVERIFY(report.contains("Balance of the Reading"));
        // The number of reversed cards the setup drew must be the one the report gives out of the
        // ten positions.
        const int reversed = int(setup->reversedCards().count(true));
        QVERIFY2(report.contains(QStringLiteral("Reversed: %1 of 10").arg(reversed)), qPrintable(report));

        QLabel *recurring = display->lblRecurring();
        QVERIFY(recurring->isVisibleTo(display));
        // Each drawn row counts from 1, so row r is deck[r - 1]; every card cast has to be named
        // as recurring.
        for (int row : setup->drawnCards())
            QVERIFY2(recurring->text().contains(deck[row - 1] + ": in 5 of the last 5 readings"),
                     qPrintable(recurring->text()));
        shoot(forms::loaded<FrameWindow>(), "reading-recurring");

        journal::Journal j(journal::defaultPath());
        JournalStatistics stats;
        stats.showFor(&j, {});
        // Every card of the deck is in all four earlier readings, so every one counts as
        // recurring, whichever ten were cast.
        QCOMPARE(stats.recurring().size(), deck.size());
        QVERIFY(named<QLabel>(&stats, "lblRecurring")->text().contains(deck[setup->drawnCards().first() - 1]));

        JournalEntryWindow entry;
        // The first summary of a list of one is taken as the newest reading, the one just cast.
        entry.showEntry(&j, j.list({}, 0, 1).first().id);
        QVERIFY(named<QLabel>(&entry, "lblDetails")->text().contains("Keeps coming up"));
        QVERIFY(named<QTextBrowser>(&entry, "rtbReport")->toPlainText().contains("Balance of the Reading"));
        // A new reading in the same window starts without the last one's line.
        display->layOut({});
        // An empty layout hides the recurring line.
        QVERIFY(!recurring->isVisibleTo(display));
    }

    void aReadingIsSharedAsAPicture()
    {
        TempDataFolder data;
        MessageRecorder messages;
        ExitCatcher exit;
        QTemporaryDir out;
        CardWindow *display = castCelticCross();
        QVERIFY(display);
        QStringList asked;
        // Each prompt is recorded by its caption, and answered with a path in the temporary
        // folder.
        modal::setFileChooser([&](const QString &caption, const QString &suggested, const QString &) {
            asked << caption;
            // A name without its suffix gets it.
            return QStringList{out.filePath(QFileInfo(suggested).completeBaseName() + QString::number(asked.size()))};
        });
        QAction *share = named<QAction>(display, "mnuSharePicture");
        QVERIFY(share);
        // The first share comes from the card window's menu, the second from the journal entry
        // window's button, so asked counts two prompts.
        share->trigger();

        journal::Journal j(journal::defaultPath());
        JournalEntryWindow entry;
        entry.showEntry(&j, j.list({}, 0, 1).first().id);
        entry.show();
        QTest::mouseClick(named<QPushButton>(&entry, "cmdSharePicture"), Qt::LeftButton);
        QVERIFY(messages.texts().isEmpty());
        QCOMPARE(asked.size(), 2);

        // Every file written must carry the spread's name and the png suffix.
        for (const QString &file : QDir(out.path()).entryList(QDir::Files)) {
            QVERIFY(file.startsWith("Celtic Cross "));
            QVERIFY(file.endsWith(".png"));
            const QImage picture(out.filePath(file));
            // With the screenshot variable set, each shared picture is also copied there.
            if (!qEnvironmentVariableIsEmpty("VESPERINE_JOURNAL_SHOTS"))
                picture.save(QDir(qEnvironmentVariable("VESPERINE_JOURNAL_SHOTS")).filePath("shared-" + file));
            // Shared pictures have the fixed width kShareWidth, whatever the reading.
            QCOMPARE(picture.width(), reading::kShareWidth);
            // Title, cards and ten lines take room; the cards are there, not just paper.
            QVERIFY(picture.height() > 800);
            QVERIFY(drawnOn(picture));
        }
        // The two shares left exactly two files.
        QCOMPARE(QDir(out.path()).entryList(QDir::Files).size(), 2);
        // The last one shared waits on the clipboard too.
        QCOMPARE(QGuiApplication::clipboard()->image().width(), reading::kShareWidth);

        // A blank reading is told apart: paper alone is no picture.
        QVERIFY(!drawnOn(reading::sharePicture(QImage(), {}, Qt::white, Qt::black)));
    }
};

VESPERINE_TEST(TestJournalInsight)
#include "tst_insight.moc"
