/*
 * Tests the screen where the cards of a reading are taken by hand from a field of face-down backs.
 * Each test builds a deck and spread through the fixture helpers, opens the setup screen, picks
 * them and presses Manual, then drives the backs by mouse, keyboard or the accessibility
 * interface. After each step it checks the counter, the position text, the setup's drawn cards and
 * which forms are loaded. The click after the last position hands the taken cards to the setup and
 * closes the screen, which only shows once flushDeletes runs. Each test opens a Session, whose
 * message and exit records it checks.
 */
#include "common/support.h"
#include "common/testmain.h"
#include "reading/fixtures.h"
#include "reading/session.h"
#include "common/desktop.h"

#include "core/app/cardback.h"
#include "core/decks/deckback.h"
#include "core/journal/journal.h"
#include "ui/common/forms.h"
#include "ui/common/picturebox.h"
#include "ui/reading/cardwindow.h"
#include "ui/reading/manualcast.h"
#include "ui/reading/readingsetup.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTreeWidget>

namespace {

// The backs in the order of their index.
QList<PictureBox *> backs(ManualCast *m)
{
    // The order of findChildren is not relied on: sorting by the index property makes p[i] the
    // back with index i, which the index-based clicks and the keyboard mark checks depend on.
    QList<PictureBox *> all = m->findChildren<PictureBox *>("p");
    std::sort(all.begin(), all.end(),
              [](PictureBox *a, PictureBox *b) { return a->property("index").toInt() < b->property("index").toInt(); });
    return all;
}

void trigger(QWidget *w, const char *action)
{
    QAction *a = w->findChild<QAction *>(action);
    // On a missing action QVERIFY2 records the failure with the action's name and returns from
    // this helper only, not from the calling test.
    QVERIFY2(a, action);
    a->trigger();
}

QString shownText(ManualCast *m) { return m->findChild<QPlainTextEdit *>("txtDisp")->toPlainText(); }

// The setup screen with a deck chosen and the Manual button pressed.
ManualCast *openManual(int deckCards, const std::function<void(ReadingSetup *)> &chooseSpread)
{
    // The deck's rows are split between the two arguments of arcanaRows, so 10 cards give 5 and 5
    // and 5 cards give 2 and 3.
    const int deck = fixture::addDeck("Deck", "Deck2.vsq", fixture::arcanaRows(deckCards / 2, deckCards - deckCards / 2));
    auto *setup = fixture::openSetup();
    fixture::choose(setup->findChild<QComboBox *>("cboSelectDeck"), deck);
    chooseSpread(setup);
    QTest::mouseClick(setup->findChild<QPushButton *>("cmdManual"), Qt::LeftButton);
    // Null if Manual opened nothing; every caller checks the result with QVERIFY.
    return forms::loaded<ManualCast>();
}

void chooseBuiltin(ReadingSetup *setup, int row)
{
    fixture::clickEntry(setup->findChild<QTreeWidget *>("lstSpreads"), row);
}

} // namespace

class TestManualScreen : public QObject {
    Q_OBJECT
private slots:
    void builtinPositionsFollowTheBacksTaken()
    {
        Session s;
        // The three built-in positions get fixed names and meanings so the shown text can be
        // compared exactly.
        fixture::setBuiltinPositions("ThreeCards", {{"Past", "What was"}, {"Present", "What is"}, {"Future", "What comes"}});
        // Row 3 picks the spread whose positions were just set, as the Past, Present and Future
        // text below shows.
        ManualCast *m = openManual(10, [](ReadingSetup *w) { chooseBuiltin(w, 3); });
        QVERIFY(m && m->isVisible());
        auto *setup = forms::loaded<ReadingSetup>();
        QVERIFY(!setup->isVisible());
        QVERIFY(s.messages.shown().isEmpty());

        const QList<PictureBox *> p = backs(m);
        // 78 backs although the deck has only 10 cards, so the number of backs does not follow the
        // deck's size here.
        QCOMPARE(p.size(), 78);
        QCOMPARE(p.last()->property("index").toInt(), 77);
        QVERIFY(p.first()->hasPicture());
        auto *snapshot = m->findChild<PictureBox *>("picManual");
        QVERIFY(snapshot->isVisible());
        // The snapshot's width stands for the spread it shows; the fixture turns it back into the
        // spread's number.
        QCOMPARE(fixture::snapshotNumber(snapshot->picture().width()), 3);
        QVERIFY(m->findChild<QLabel *>("lblManual")->isHidden());
        QCOMPARE(shownText(m), QStringLiteral("Past\nWhat was"));

        // Each click fills the next position and names it; a taken back is gone for good.
        QTest::mouseClick(p[10], Qt::LeftButton);
        QCOMPARE(m->counter(), 1);
        // The text names the position the last click filled, so it stays on Past after the first
        // click and moves on one position with each later click.
        QCOMPARE(shownText(m), QStringLiteral("Past\nWhat was"));
        QVERIFY(p[10]->isHidden() && !p[10]->isEnabled());
        // A second click on the hidden, disabled back is not counted.
        QTest::mouseClick(p[10], Qt::LeftButton);
        QCOMPARE(m->counter(), 1);
        QTest::mouseClick(p[77], Qt::LeftButton);
        QCOMPARE(shownText(m), QStringLiteral("Present\nWhat is"));
        QTest::mouseClick(p[0], Qt::LeftButton);
        QCOMPARE(shownText(m), QStringLiteral("Future\nWhat comes"));
        QCOMPARE(m->counter(), 3);
        // Filling all three positions draws nothing yet; the cards reach the setup only with the
        // extra click.
        QVERIFY(setup->drawnCards().isEmpty());

        // The click after the last position starts the reading.
        QTest::mouseClick(p[40], Qt::LeftButton);
        QVERIFY(p[40]->isHidden());
        QVERIFY(!m->findChild<QWidget *>("fraPictures")->isEnabled());
        // Starting the reading resets the counter to 0 and disables the field of backs, so no
        // later click is taken.
        QCOMPARE(m->counter(), 0);
        const QList<int> drawn = setup->drawnCards();
        QCOMPARE(drawn.size(), 3);
        // The three drawn rows are distinct and each lies within the 10-card deck's rows 1 to 10.
        QCOMPARE(QSet<int>(drawn.begin(), drawn.end()).size(), 3);
        for (int row : drawn)
            QVERIFY(row >= 1 && row <= 10);
        // The screen closes by deferred deletion; flushing it lets the next check see it gone.
        flushDeletes();
        QVERIFY(!forms::loaded<ManualCast>());
    }

    // A screen reader hears the backs as a list of items, the marked one as "back 14 of 75" as it
    // moves; Cast Again after the reading takes the cards by hand again.
    void backsAreHeardAndCastAgainTakesThemAgain()
    {
        Session s;
        ManualCast *m = openManual(10, [](ReadingSetup *w) { chooseBuiltin(w, 3); });
        QVERIFY(m);
        const QList<PictureBox *> p = backs(m);
        auto *area = m->findChild<QWidget *>("backsArea");
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(area);
        // Each untaken back is one child of the list, so taking three drops the count from 78 to
        // 75.
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->childCount(), 78);
        QTest::mouseClick(p[0], Qt::LeftButton);
        QTest::mouseClick(p[5], Qt::LeftButton);
        QTest::mouseClick(p[20], Qt::LeftButton);
        QCOMPARE(list->childCount(), 75);
        area->setFocus();
        QTest::keyClick(area, Qt::Key_Down);
        QCOMPARE(m->markedBack(), 14);
        QAccessibleInterface *marked = list->focusChild();
        QVERIFY(marked);
        QCOMPARE(marked->object(), p[14]);
        QCOMPARE(marked->role(), QAccessible::ListItem);
        // The name counts only untaken backs: with backs 0 and 5 taken below it, back 14 is the 14
        // − 2 + 1 = 13th of 78 − 3 = 75.
        QCOMPARE(marked->text(QAccessible::Name), QStringLiteral("back 13 of 75"));
        QVERIFY(marked->state().selected);
        QCOMPARE(accessProblems(m), QStringList());

        // This fourth click comes after all three positions are filled, so it starts the reading
        // and brings up the card window.
        QTest::mouseClick(p[30], Qt::LeftButton);
        QVERIFY(forms::loaded<CardWindow>());
        trigger(forms::loaded<CardWindow>(), "mnuCastAgain");
        // Cast Again reopens the manual screen through the event loop, hence the retried check;
        // the screen starts again from position 0 and the setup keeps the manual way of casting.
        QTRY_VERIFY(forms::loaded<ManualCast>() && forms::loaded<ManualCast>()->isVisible());
        QCOMPARE(forms::loaded<ManualCast>()->counter(), 0);
        QCOMPARE(forms::loaded<ReadingSetup>()->castWay(), journal::kManual);
    }

    // Named like a built-in spread, a spread chosen from the custom list is still the user's own.
    void customPositionsAreNumberedCards()
    {
        Session s;
        // A custom spread named like the built-in three-card one, with two positions whose
        // meanings are Heart and Head.
        const int spread = fixture::addSpread("Three Cards", "Spread1.vsq", 2, QString(), {"Heart", "Head"});
        ManualCast *m = openManual(5, [spread](ReadingSetup *w) {
            fixture::choose(w->findChild<QComboBox *>("cboSelectSpread"), spread);
        });
        QVERIFY(m);
        auto *note = m->findChild<QLabel *>("lblManual");
        QVERIFY(note->isVisible());
        // A custom spread shows this note in place of the snapshot picture.
        QCOMPARE(note->text(), QStringLiteral("Custom spread do not have snapshot"));
        QVERIFY(m->findChild<PictureBox *>("picManual")->isHidden());
        QCOMPARE(shownText(m), QStringLiteral("Card 1\nHeart"));
        const QList<PictureBox *> p = backs(m);
        QTest::mouseClick(p[5], Qt::LeftButton);
        QTest::mouseClick(p[6], Qt::LeftButton);
        // Custom positions are shown as numbered cards followed by the spread's own meaning.
        QCOMPARE(shownText(m), QStringLiteral("Card 2\nHead"));
        QTest::mouseClick(p[7], Qt::LeftButton);
        // The third click is the extra one, so exactly two cards are drawn.
        QCOMPARE(forms::loaded<ReadingSetup>()->drawnCards().size(), 2);
    }

    // Keys alone: the deck, the spread and the Manual button on the setup screen, then the arrow keys
    // move a mark over the backs, passing taken ones, and Space or Return takes the marked back.
    void aReadingTakenByKeyboardAlone()
    {
        Session s;
        fixture::setBuiltinPositions("ThreeCards", {{"Past", "What was"}, {"Present", "What is"}, {"Future", "What comes"}});
        auto *setup = fixture::openSetup();
        setup->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(setup));
        auto *decks = setup->findChild<QComboBox *>("cboSelectDeck");
        decks->setFocus();
        QTest::keyClick(decks, Qt::Key_Down);
        // One Down in the deck box picks the 78-card deck.
        QCOMPARE(setup->deckCardCount(), 78);
        auto *list = setup->findChild<QTreeWidget *>("lstSpreads");
        list->setFocus();
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(setup->spreadName(), QStringLiteral("Three Cards"));
        // Alt+M is the access key of the Manual button.
        QTest::keyClick(setup, Qt::Key_M, Qt::AltModifier);
        // An access key presses its button after a short show of the press.
        QTRY_VERIFY(forms::loaded<ManualCast>() && forms::loaded<ManualCast>()->isVisible());
        ManualCast *m = forms::loaded<ManualCast>();
        m->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m));
        auto *area = m->findChild<QWidget *>("backsArea");
        // Opening the screen gives the backs area the focus, so arrow keys reach it at once.
        QCOMPARE(QApplication::focusWidget(), area);
        const QList<PictureBox *> p = backs(m);

        // The mark is a frame in the palette's highlight colour around the marked back, while the
        // backs have the focus.
        const auto marked = [&] {
            const QRect g = p[m->markedBack()]->geometry();
            const QImage shot = area->grab().toImage();
            // Samples two pixels left of the marked back's left edge at its vertical centre, where
            // the highlight frame is drawn.
            return shot.pixelColor(g.left() - 2, g.center().y()) == area->palette().color(QPalette::Highlight);
        };
        QCOMPARE(m->markedBack(), 0);
        QVERIFY(marked());

        struct Step {
            Qt::Key key;
            int mark;
            int counter;
        };
        // Each step gives the key, the expected mark and the expected counter. Left at 0 stays at
        // 0; Down from 1 to 14 and Up from 15 to 2 show a row step of 13; Left from 15 passes
        // taken 14 to reach 13; once a back is taken the mark moves to the next untaken one, so
        // taking 13 skips taken 14 and lands on 15. Space, Return and Enter all take the marked
        // back.
        const Step steps[] = {
            {Qt::Key_Left, 0, 0},  {Qt::Key_Right, 1, 0}, {Qt::Key_Down, 14, 0},   {Qt::Key_Space, 15, 1},
            {Qt::Key_Up, 2, 1},    {Qt::Key_Down, 15, 1}, {Qt::Key_Left, 13, 1},   {Qt::Key_Return, 15, 2},
            {Qt::Key_Up, 2, 2},    {Qt::Key_Enter, 3, 3},
        };
        for (const Step &step : steps) {
            QTest::keyClick(area, step.key);
            QCOMPARE(m->markedBack(), step.mark);
            QCOMPARE(m->counter(), step.counter);
        }
        // The three backs taken by key are hidden like clicked ones.
        for (int taken : {14, 13, 2})
            QVERIFY(p[taken]->isHidden());
        QVERIFY(marked());
        QCOMPARE(shownText(m), QStringLiteral("Future\nWhat comes"));
        // The screen says how the reading starts.
        auto *start = m->findChild<QLabel *>("lblStart");
        QVERIFY(start->isVisible());
        QVERIFY(start->text().contains("(or Return) shows the reading"));

        // Without the focus the mark is gone.
        QTest::keyClick(area, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != area);
        QVERIFY(!marked());
        area->setFocus();
        // With three positions filled, this Return is the extra press that starts the reading.
        QTest::keyClick(area, Qt::Key_Return);
        QCOMPARE(setup->drawnCards().size(), 3);
        flushDeletes();
        QVERIFY(!forms::loaded<ManualCast>());
    }

    // With 78 or more positions there is still a back left for the click that starts the reading.
    void aLargeSpreadGetsOneBackMore()
    {
        Session s;
        const int spread = fixture::addSpread("Grand", "Spread1.vsq", 80);
        ManualCast *m = openManual(80, [spread](ReadingSetup *w) {
            fixture::choose(w->findChild<QComboBox *>("cboSelectSpread"), spread);
        });
        QVERIFY(m);
        const QList<PictureBox *> p = backs(m);
        // One back beyond the 80 positions, so the starting click still has a back to land on.
        QCOMPARE(p.size(), 81);
        for (int i = 0; i < 80; ++i)
            QTest::mouseClick(p[i], Qt::LeftButton);
        QCOMPARE(m->counter(), 80);
        // The spread was given no meanings, so the position text ends right after its name.
        QCOMPARE(shownText(m), QStringLiteral("Card 80\n"));
        QVERIFY(forms::loaded<ReadingSetup>()->drawnCards().isEmpty());
        // The 81st click starts the reading with all 80 cards drawn.
        QTest::mouseClick(p[80], Qt::LeftButton);
        QCOMPARE(forms::loaded<ReadingSetup>()->drawnCards().size(), 80);
    }

    void backAndExitLeaveTheScreen_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("ends");
        // Each row names a control, the caption it must carry and whether pressing it ends the
        // program.
        QTest::newRow("cmdBack") << "cmdBack" << "Back" << false;
        QTest::newRow("cmdBack1") << "cmdBack1" << "&Back" << false;
        QTest::newRow("cmdCancel") << "cmdCancel" << "Exit" << true;
        QTest::newRow("mnuExit") << "mnuExit" << "&Exit" << true;
    }
    void backAndExitLeaveTheScreen()
    {
        QFETCH(QString, control);
        QFETCH(QString, caption);
        QFETCH(bool, ends);
        Session s;
        ManualCast *m = openManual(10, [](ReadingSetup *w) { chooseBuiltin(w, 1); });
        QVERIFY(m);
        QVERIFY(m->findChild<QAction *>("mnuAbout"));
        // One back is taken first, so the counter of 0 on reopening shows the screen was reset.
        QTest::mouseClick(backs(m)[0], Qt::LeftButton);
        // fixture::press is given the control's name and its expected caption, and must report
        // success.
        QVERIFY(fixture::press(m, control, caption));
        QCOMPARE(s.exit.ended(), ends);
        flushDeletes();
        QVERIFY(!forms::loaded<ManualCast>());
        if (ends)
            return;
        auto *setup = forms::loaded<ReadingSetup>();
        QVERIFY(setup && setup->isVisible());
        // Going back discards the partly taken cards.
        QVERIFY(setup->drawnCards().isEmpty());
        // Opened again, the screen starts from its first position.
        QTest::mouseClick(setup->findChild<QPushButton *>("cmdManual"), Qt::LeftButton);
        QCOMPARE(forms::loaded<ManualCast>()->counter(), 0);
    }

    // A deck with its own back shows it on every face-down card; one without keeps the program's.
    void backsAreTheDecksOwnWhenItHasOne()
    {
        Session s;
        const int plain = fixture::addDeck("Plain", "Deck2.vsq", fixture::arcanaRows(5, 5));
        const int own = fixture::addDeck("Own", "Deck3.vsq", fixture::arcanaRows(5, 5));
        // A plain red image set as Deck3's back, so the colour at its centre is known.
        QImage red(30, 50, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(decks::setDeckBack("Deck3.vsq", red));
        for (const int deck : {own, plain}) {
            auto *setup = fixture::openSetup();
            fixture::choose(setup->findChild<QComboBox *>("cboSelectDeck"), deck);
            chooseBuiltin(setup, 1);
            QTest::mouseClick(setup->findChild<QPushButton *>("cmdManual"), Qt::LeftButton);
            ManualCast *m = forms::loaded<ManualCast>();
            QVERIFY(m);
            const QImage back = backs(m).first()->picture();
            if (deck == own)
                QCOMPARE(back.pixelColor(back.width() / 2, back.height() / 2), QColor(Qt::red));
            else
                QCOMPARE(back, cardback::image());
            // Either way the back shown has the program back's size.
            QCOMPARE(back.size(), cardback::image().size());
            // Back leaves the screen, and flushDeletes removes it so the next deck opens a fresh
            // one.
            QVERIFY(fixture::press(m, "cmdBack", "Back"));
            flushDeletes();
        }
    }
};

VESPERINE_TEST(TestManualScreen)

#include "tst_manual.moc"
