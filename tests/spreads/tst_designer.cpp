/*
 * Drives the spread designer end to end. A spread is created through the library or written
 * directly with addSpread; then the frame and its canvas open, and positions are dragged, moved by
 * keys, described and saved, with the stored rows read back through cardRows. Each test works in a
 * TempDataFolder and records message boxes with MessageRecorder, queuing the answer to the next
 * question with answerNext before the action that asks it. Places are kept in the canvas's twips
 * while pictures are laid out in pixels times SpreadCanvas::kZoom; by the expected values, one
 * unzoomed pixel is 15 twips, each position has a 605 by 1010 twip cell and a card is 37 by 64
 * pixels.
 */
#include "common/screens.h"
#include "common/testmain.h"
#include "spreadfixture.h"

#include "core/app/paths.h"
#include "core/store/recordset.h"
#include "shell/startscreen.h"
#include "ui/common/forms.h"
#include "ui/common/linkwatcher.h"
#include "ui/common/picturebox.h"
#include "ui/frame/framewindow.h"
#include "ui/spreads/layoutdesigner.h"
#include "ui/spreads/spreadcanvas.h"
#include "ui/spreads/spreadlibrary.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>

using namespace fixture;

class TestSpreadDesigner : public QObject {
    Q_OBJECT

    static FrameWindow *frame() { return forms::loaded<FrameWindow>(); }
    static SpreadCanvas *canvas() { return forms::loaded<SpreadCanvas>(); }
    // Left and Top of every card row in table order, so index n - 1 is card n.
    static QList<QPoint> stored(const QString &dbName)
    {
        QList<QPoint> out;
        for (const QVariantMap &r : cardRows(dbName))
            out << QPoint(r["Left"].toInt(), r["Top"].toInt());
        return out;
    }
    // Opens the designer on a listed spread with the library's Next.
    static void openWithNext(int entry)
    {
        SpreadLibrary *lib = openLibrary();
        clickEntry(control<QTreeWidget>(lib, "lstSpread"), entry);
        click(lib, "cmdNext");
    }

private slots:
    // Runs after every test, passing or failing, so that forms::loaded in the next test finds none
    // of this test's screens.
    void cleanup() { unloadAll(); }

    void newLayoutIsArrangedAndTheFirstSaveStoresIt()
    {
        TempDataFolder data;
        MessageRecorder messages;
        createSpread(openLibrary(), "Three", 3);
        QVERIFY(frame() && frame()->isVisible() && canvas());
        QCOMPARE(frame()->windowTitle(), QStringLiteral("Vesperine v1.85"));
        QCOMPARE(canvas()->windowTitle(), QStringLiteral("Vesperine v1.80"));
        QVERIFY(!frame()->picText()->isVisibleTo(frame()));
        QVERIFY(frame()->picTop()->isVisibleTo(frame()) && frame()->picBottom()->isVisibleTo(frame()));
        QVERIFY(control<QPushButton>(frame(), "cmdSave")->isEnabled());
        QVERIFY(!LayoutDesigner::of(frame())->positionChosen());
        // Three positions give a canvas of 3 x 605 by 3 x 1010 twips.
        QCOMPARE(canvas()->canvasTwips(), QSize(1815, 3030));
        QCOMPARE(canvas()->count(), 3);
        // A new layout sets its positions out in a row: card n at ((n - 1) x 605, 60).
        const QList<QPoint> arranged{{0, 60}, {605, 60}, {1210, 60}};
        constexpr int z = SpreadCanvas::kZoom;
        for (int n = 1; n <= 3; ++n) {
            QCOMPARE(canvas()->place(n).toPoint(), arranged[n - 1]);
            QCOMPARE(canvas()->picCard(n)->size(), QSize(37, 64) * z);
            QCOMPARE(canvas()->lblPosition(n)->text(), QString::number(n));
            QVERIFY(canvas()->picCard(n)->isVisibleTo(canvas()));
        }
        // Card 2's place (605, 60) shows at (40, 4) before zoom: 605 / 15 rounds down to 40, and
        // 60 / 15 is 4.
        QCOMPARE(canvas()->picCard(2)->pos(), QPoint(40, 4) * z);
        // The canvas is shown zoomed, its window sized to it within the frame and wide enough for
        // its caption.
        QCOMPARE(canvas()->surface()->size(), QSize(121, 202) * z);
        // The canvas sits in an MDI subwindow whose height fills the viewport and whose width lies
        // between the zoomed surface's width and the viewport's, yet exceeds the caption text.
        auto *sub = qobject_cast<QMdiSubWindow *>(canvas()->parentWidget());
        const QSize area = frame()->mdiArea()->viewport()->size();
        QVERIFY(sub->width() >= canvas()->surface()->width() && sub->width() <= area.width());
        QCOMPARE(sub->height(), area.height());
        QVERIFY(sub->width() > sub->fontMetrics().horizontalAdvance(canvas()->windowTitle()));
        QStringList entries;
        for (int i = 0; i < control<QComboBox>(frame(), "cboSpreadDescription")->count(); ++i)
            entries << control<QComboBox>(frame(), "cboSpreadDescription")->itemText(i);
        // One description entry for each position, named Card 1 to Card 3.
        QCOMPARE(entries, (QStringList{"Card 1", "Card 2", "Card 3"}));

        // Before the first save the file holds the positions createSpread wrote, 600 twips apart
        // at top 0; only Save stores the arranged places.
        QCOMPARE(stored("Spread1.vsq"), (QList<QPoint>{{0, 0}, {600, 0}, {1200, 0}}));
        click(frame(), "cmdSave");
        QCOMPARE(messages.last(), QStringLiteral("Spread Successfully Saved"));
        QCOMPARE(stored("Spread1.vsq"), arranged);
    }

    void draggedPositionsStayOnTheCanvasAndAreSaved()
    {
        TempDataFolder data;
        MessageRecorder messages;
        createSpread(openLibrary(), "Drag", 3);
        // Messages from creating the spread are cleared so that texts() holds only what the drag
        // asks.
        messages.clear();
        PictureBox *second = canvas()->picCard(2);

        // The pointer moves in zoomed pixels; the place is stored in the canvas's own twips.
        constexpr int z = SpreadCanvas::kZoom;
        messages.answerNext(MsgAnswer::No);
        // Card 2 starts at (40, 4); dragging by (30, 60) puts it at (70, 64), whose place is (70 x
        // 15, 64 x 15) = (1050, 960). Answering No leaves no position chosen.
        drag(second, QPoint(30, 60) * z);
        QCOMPARE(messages.texts(), QStringList{"Would You Like To Enter Card Description ?"});
        QCOMPARE(messages.shown()[0].buttons, MsgButtons::YesNo);
        QCOMPARE(messages.shown()[0].icon, MsgIcon::Question);
        QCOMPARE(second->pos(), QPoint(70, 64) * z);
        QCOMPARE(canvas()->place(2), QPointF(1050, 960));
        QVERIFY(!LayoutDesigner::of(frame())->positionChosen());

        // Dragged far past the corner, the picture stops at the canvas edge, and is on top.
        messages.answerNext(MsgAnswer::No);
        PictureBox *first = canvas()->picCard(1);
        drag(first, QPoint(5000, 5000));
        // (5000, 5000) pixels passes every edge, so the picture stops at (121 - 37, 202 - 64) =
        // (84, 138), the surface size less the card size, and becomes its parent's last child,
        // drawn above the others.
        const QPoint corner(121 - 37, 202 - 64);
        QCOMPARE(first->pos(), corner * z);
        QCOMPARE(first->parentWidget()->children().last(), first);

        click(frame(), "cmdSave");
        // Card 1 stores its clamped corner times 15, (1260, 2070); card 2 stores its dragged place
        // and card 3 its arranged one.
        QCOMPARE(stored("Spread1.vsq"),
                 (QList<QPoint>{corner * 15, {1050, 960}, {1210, 60}}));
    }

    void meaningOfAPositionIsSavedAndReadBack()
    {
        TempDataFolder data;
        MessageRecorder messages;
        createSpread(openLibrary(), "Meanings", 3);
        messages.clear();
        // OK with no card chosen only warns and leaves the stored meaning empty.
        click(frame(), "cmdOK");
        QCOMPARE(messages.texts(), QStringList{"Please Select A Card"});
        QCOMPARE(cardRows("Spread1.vsq")[0]["positionmeaning"].toString(), QString());

        // A click on position 2, answered Yes, chooses Card 2.
        messages.answerNext(MsgAnswer::Yes);
        // A drag of zero length works as a click, and answering Yes to the question chooses the
        // position, selecting index 1 in the combo box.
        drag(canvas()->picCard(2), QPoint(0, 0));
        QLabel *label = control<QLabel>(frame(), "lblPosition");
        QVERIFY(label->isVisibleTo(frame()));
        QCOMPARE(label->text(), QStringLiteral("Enter Description of Card 2"));
        QCOMPARE(control<QComboBox>(frame(), "cboSpreadDescription")->currentIndex(), 1);
        QTest::keyClicks(control<QPlainTextEdit>(frame(), "txtPositionMeaning"), "  What is hidden ");
        messages.clear();
        click(frame(), "cmdOK");
        QCOMPARE(messages.texts(), QStringList{"Card Description(s) Saved Successfully"});
        const auto cards = cardRows("Spread1.vsq");
        // The text was typed with spaces on both sides; the stored meaning is trimmed, and only
        // card 2's row changes.
        QCOMPARE(cards[1]["positionmeaning"].toString(), QStringLiteral("What is hidden"));
        QCOMPARE(cards[0]["positionmeaning"].toString(), QString());
        QCOMPARE(cards[2]["positionmeaning"].toString(), QString());

        // Reopened with Next, choosing Card 2 in the list shows the stored meaning.
        click(frame(), "cmdBack");
        flushDeletes();
        // Back, then unloadAll, removes every screen, so the designer reopens from the stored file
        // and not from screens still loaded.
        fixture::unloadAll();
        openWithNext(0);
        QVERIFY(frame());
        QCOMPARE(control<QPlainTextEdit>(frame(), "txtPositionMeaning")->toPlainText(), QString());
        QVERIFY(!control<QLabel>(frame(), "lblPosition")->isVisibleTo(frame()));
        QComboBox *cbo = control<QComboBox>(frame(), "cboSpreadDescription");
        // Reopened, nothing is chosen: index -1, an empty box and a hidden label; two Down presses
        // step to Card 1 and then Card 2.
        QCOMPARE(cbo->currentIndex(), -1);
        QTest::keyClick(cbo, Qt::Key_Down);
        QTest::keyClick(cbo, Qt::Key_Down);
        QCOMPARE(cbo->currentText(), QStringLiteral("Card 2"));
        QCOMPARE(control<QLabel>(frame(), "lblPosition")->text(), QStringLiteral("Enter Description of Card 2"));
        QCOMPARE(control<QPlainTextEdit>(frame(), "txtPositionMeaning")->toPlainText(), QStringLiteral("What is hidden"));
        // A null meaning shows as an empty box.
        QTest::keyClick(cbo, Qt::Key_Down);
        // Card 3 was never described, and its null meaning shows as empty text.
        QCOMPARE(control<QPlainTextEdit>(frame(), "txtPositionMeaning")->toPlainText(), QString());
    }

    void existingLayoutShowsStoredPlacesAndQuarterTurns()
    {
        TempDataFolder data;
        MessageRecorder messages;
        // Card 2 is stored with a quarter turn; the spread is written directly and opened with
        // Next, which hides the library.
        addSpread("Spread1.vsq", "Cross", {{0, 0}, {1500, 300, true}, {3000, 1200}}, 3);
        openWithNext(0);
        QVERIFY(frame() && canvas());
        QVERIFY(!forms::loaded<SpreadLibrary>()->isVisible());
        constexpr int z = SpreadCanvas::kZoom;
        QCOMPARE(canvas()->place(2), QPointF(1500, 300));
        // Place (1500, 300) shows at (100, 20): each twip coordinate divided by 15, then zoomed.
        QCOMPARE(canvas()->picCard(2)->pos(), QPoint(100, 20) * z);
        PictureBox *turned = canvas()->picCard(2);
        // The turned card's widget and its unzoomed picture both take the turned size, 62 by 35,
        // while card 1 keeps 37 by 64.
        QCOMPARE(turned->size(), QSize(62, 35) * z);
        QCOMPARE(PictureBox::logicalSize(turned->picture()), QSize(62, 35));
        QCOMPARE(canvas()->picCard(1)->size(), QSize(37, 64) * z);
        QCOMPARE(canvas()->lblPosition(3)->pos(), QPoint(2, -4) * z);
        // Card 3's stored x of 3000 lies beyond the 1815 twip width, and the canvas still keeps
        // the size set by its three positions.
        QCOMPARE(canvas()->canvasTwips(), QSize(1815, 3030));

        // Saving writes places only: the quarter turn stays as stored.
        click(frame(), "cmdSave");
        const auto cards = cardRows("Spread1.vsq");
        QCOMPARE(stored("Spread1.vsq"), (QList<QPoint>{{0, 0}, {1500, 300}, {3000, 1200}}));
        // Only Left and Top are written, so card 2's isrotate stays 1 and card 1's stays 0.
        QCOMPARE(cards[1]["isrotate"].toInt(), 1);
        QCOMPARE(cards[0]["isrotate"].toInt(), 0);
    }

    // Whatever the window's size, a drop stays inside the canvas of N x 605 by N x 1010 twips that
    // the reading measures its places in; a place stored beyond it still shows and comes inside.
    void dropsStayInsideTheCanvas_data()
    {
        QTest::addColumn<int>("positions");
        QTest::addColumn<bool>("maximised");
        QTest::addColumn<bool>("storedBeyond");
        QTest::newRow("one position") << 1 << false << false;
        QTest::newRow("three positions, maximised") << 3 << true << false;
        QTest::newRow("stored beyond the canvas") << 3 << false << true;
    }
    void dropsStayInsideTheCanvas()
    {
        QFETCH(int, positions);
        QFETCH(bool, maximised);
        QFETCH(bool, storedBeyond);
        TempDataFolder data;
        MessageRecorder messages;
        if (storedBeyond) {
            addSpread("Spread1.vsq", "Far", {{0, 0}, {10215, 60}, {1210, 60}}, 3);
            openWithNext(0);
        } else {
            createSpread(openLibrary(), "Small", positions);
        }
        QVERIFY(canvas());
        auto *sub = qobject_cast<QMdiSubWindow *>(canvas()->parentWidget());
        if (maximised) {
            frame()->resize(1600, 1200);
            sub->showMaximized();
            // In a larger frame the maximised canvas widget grows wider than its surface, yet
            // drops must still be bounded by the canvas's twips.
            QVERIFY(canvas()->width() > canvas()->surface()->width());
        }
        // The furthest place a card can take: positions x 605 - 555 across and positions x 1010 -
        // 960 down, where 555 and 960 are the card's 37 by 64 pixels in twips. With one position
        // that is (50, 50); with three it is (1260, 2070).
        const QSize most(positions * 605 - 555, positions * 1010 - 960);
        // Card 1 when there is only one, otherwise card 2; its position property gives the number
        // n used for places and rows.
        PictureBox *moved = canvas()->picCard(positions == 1 ? 1 : 2);
        const int n = moved->property("position").toInt();
        if (storedBeyond) {
            // Shown on the canvas's widget, which takes it in.
            QCOMPARE(canvas()->place(n), QPointF(10215, 60));
            QVERIFY(canvas()->surface()->rect().contains(moved->geometry()));
        }
        messages.answerNext(MsgAnswer::No);
        drag(moved, QPoint(3000, 3000));
        // Far down and right stops at `most`, and far up and left at (0, 0), whatever the window's
        // size.
        QCOMPARE(canvas()->place(n), QPointF(most.width(), most.height()));
        messages.answerNext(MsgAnswer::No);
        drag(moved, QPoint(-9000, -9000));
        QCOMPARE(canvas()->place(n), QPointF(0, 0));
        messages.answerNext(MsgAnswer::No);
        drag(moved, QPoint(5000, 8));
        click(frame(), "cmdSave");
        // From (0, 0), 5000 pixels right clamps x to most.width(), and the 8 pointer pixels down
        // come out as 30 twips, which Save writes for card n.
        QCOMPARE(stored("Spread1.vsq").at(n - 1), QPoint(most.width(), 30));
    }

    // Tab and Shift+Tab go between the panel and the canvas; the arrow keys move the position that
    // has the focus, within the canvas, and Return asks what a drop asks.
    void keyboardReachesAndMovesPositions()
    {
        TempDataFolder data;
        MessageRecorder messages;
        createSpread(openLibrary(), "Keys", 2);
        messages.clear();
        frame()->activateWindow();
        QComboBox *cbo = control<QComboBox>(frame(), "cboSpreadDescription");
        cbo->setFocus();
        QWidget *reached = nullptr;
        // Tab is pressed at most 12 times from the combo box until card 1 has the focus; failing
        // that, the canvas is not on the tab chain.
        for (int i = 0; i < 12 && !reached; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == canvas()->picCard(1))
                reached = QApplication::focusWidget();
        }
        QVERIFY2(reached, "Tab never reached the canvas");
        // From card 1, Tab goes to card 2 and then out of the canvas; Backtab retraces, and two
        // more presses from the cards reach the picTop or picBottom panel.
        QTest::keyClick(reached, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), canvas()->picCard(2));
        QTest::keyClick(canvas()->picCard(2), Qt::Key_Tab);
        QVERIFY(!canvas()->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), canvas()->picCard(2));
        QTest::keyClick(canvas()->picCard(2), Qt::Key_Backtab);
        QTest::keyClick(canvas()->picCard(1), Qt::Key_Backtab);
        QVERIFY(frame()->picTop()->isAncestorOf(QApplication::focusWidget())
                || frame()->picBottom()->isAncestorOf(QApplication::focusWidget()));

        PictureBox *first = canvas()->picCard(1);
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Down);
        QTest::keyClick(first, Qt::Key_Right, Qt::ShiftModifier);
        // Card 1 starts at (0, 60): Down moves it one pixel, 15 twips, to 75, and Shift+Right
        // moves it ten pixels, 150 twips.
        QCOMPARE(canvas()->place(1), QPointF(150, 75));
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(first, Qt::Key_Right, Qt::ShiftModifier);
        // Ten more Shift+Right presses would reach 1650 but stop at 2 x 605 - 555 = 655, the
        // furthest x for two positions; moves by key ask nothing.
        QCOMPARE(canvas()->place(1), QPointF(2 * 605 - 555, 75));
        QCOMPARE(messages.texts(), QStringList());
        messages.answerNext(MsgAnswer::Yes);
        // Return asks the drop's question, and answering Yes chooses card 1, index 0.
        QTest::keyClick(first, Qt::Key_Return);
        QCOMPARE(messages.texts(), QStringList{"Would You Like To Enter Card Description ?"});
        QCOMPARE(cbo->currentIndex(), 0);
        click(frame(), "cmdSave");
        QCOMPARE(stored("Spread1.vsq").at(0), QPoint(655, 75));
    }

    void quarterTurnIsClockwise()
    {
        // Three pixels wide, two high, every pixel its own colour.
        QImage img(3, 2, QImage::Format_ARGB32);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                img.setPixel(x, y, qRgb(x * 80, y * 200, 7));
        PictureBox pic;
        pic.setPicture(img);
        pic.resize(3, 2);
        // A clockwise quarter turn makes the 3 by 2 picture 2 by 3 and resizes the widget with it;
        // with h = 2, pixel (x, y) lands at (1 - y, x), so the top-left (0, 0) goes to (1, 0), the
        // top-right.
        SpreadCanvas::RotateCardPicture(&pic);
        QCOMPARE(pic.size(), QSize(2, 3));
        const QImage turned = pic.picture();
        QCOMPARE(turned.size(), QSize(2, 3));
        // (x, y) lands on (h - 1 - y, x) in pixel cells.
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                QCOMPARE(turned.pixel(1 - y, x), img.pixel(x, y));
    }

    void saveDesignRecreatesAMissingRow()
    {
        TempDataFolder data;
        MessageRecorder messages;
        createSpread(openLibrary(), "Four", 4);
        {
            // Card 4's row is deleted directly in the file through a connection of its own, which
            // is closed when the block ends, before Save runs.
            store::Connection cn;
            store::OpenConnection(cn, paths::spreadFile("Spread1.vsq"));
            store::Recordset rs;
            QVERIFY(store::OpenRecordset(rs, cn, "Select * from tblSpreadCards"));
            QVERIFY(rs.setFilter("cardid = 4"));
            QVERIFY(rs.Delete());
        }
        click(frame(), "cmdSave");
        const auto cards = cardRows("Spread1.vsq");
        QCOMPARE(cards.size(), 4);
        QCOMPARE(cards[3]["cardid"].toInt(), 4);
        // Save writes the row again with cardid 4 and its arranged place (3 x 605, 60); the fields
        // Save does not set stay null.
        QCOMPARE(cards[3]["Left"].toInt(), 1815);
        QCOMPARE(cards[3]["Top"].toInt(), 60);
        QVERIFY(cards[3]["positionmeaning"].isNull());
        QVERIFY(cards[3]["IsPositionSelect"].isNull());
        QCOMPARE(cards[2]["Left"].toInt(), 1210);
    }

    void waysOutAskToSaveOnlyWhereTheyShould_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("yes");
        // asks says whether Save Changes ? is expected, and yes is the answer given to it; Back
        // and the tool panel's Exit never ask.
        QTest::newRow("Start Again, Yes") << "cmdRestart" << true << true;
        QTest::newRow("Start Again, No") << "cmdRestart" << true << false;
        QTest::newRow("bottom Exit, Yes") << "cmdExitBottom" << true << true;
        QTest::newRow("frame window, Yes") << "frame" << true << true;
        QTest::newRow("canvas window, Yes") << "canvas" << true << true;
        QTest::newRow("canvas window, No") << "canvas" << true << false;
        QTest::newRow("Back") << "cmdBack" << false << true;
        QTest::newRow("tool panel Exit") << "cmdExit" << false << true;
    }
    void waysOutAskToSaveOnlyWhereTheyShould()
    {
        QFETCH(QString, way);
        QFETCH(bool, asks);
        QFETCH(bool, yes);
        const MsgAnswer answer = yes ? MsgAnswer::Yes : MsgAnswer::No;
        TempDataFolder data;
        MessageRecorder messages;
        ExitCatcher exit;
        createSpread(openLibrary(), "Leaving", 2);
        // While the designer is open linkwatch watches the frame's RTB; every way out except
        // closing the canvas window turns that watching off.
        QCOMPARE(linkwatch::box(), frame()->RTB());
        messages.answerNext(MsgAnswer::No);
        // Card 1 starts at (0, 4) pixels and the drag makes it (20, 34), place (300, 510), so
        // there is a change to save.
        drag(canvas()->picCard(1), QPoint(20, 30) * SpreadCanvas::kZoom);
        messages.clear();
        messages.answerNext(answer);

        if (way == "frame")
            frame()->close();
        else if (way == "canvas")
            frame()->mdiArea()->subWindowList().first()->close();
        else
            click(frame(), qPrintable(way));
        // Closing schedules deletions, and flushing them lets the checks below see which screens
        // remain.
        flushDeletes();

        QStringList expected;
        if (asks)
            expected << "Save Changes ?";
        if (asks && answer == MsgAnswer::Yes)
            expected << "Spread Successfully Saved";
        QCOMPARE(messages.texts(), expected);
        if (asks)
            QCOMPARE(messages.shown()[0].icon, MsgIcon::Question);
        const bool saved = asks && answer == MsgAnswer::Yes;
        // Saved, card 1 holds its moved place and card 2 its arranged (605, 60); unsaved, the file
        // still holds createSpread's (0, 0) and (600, 0).
        QCOMPARE(stored("Spread1.vsq"),
                 saved ? (QList<QPoint>{{300, 510}, {605, 60}}) : (QList<QPoint>{{0, 0}, {600, 0}}));

        // ExitCatcher records whether the program would have ended; only the two Exit buttons end
        // it.
        QCOMPARE(exit.ended(), way == "cmdExitBottom" || way == "cmdExit");
        QVERIFY(!canvas());
        // Closing just the canvas window keeps the frame, with no subwindows and Save disabled;
        // every other way removes the frame.
        if (way == "canvas") {
            QVERIFY(frame() && frame()->isVisible());
            QVERIFY(frame()->mdiArea()->subWindowList().isEmpty());
            QVERIFY(!control<QPushButton>(frame(), "cmdSave")->isEnabled());
        } else {
            QVERIFY(!frame());
            QVERIFY(!linkwatch::isEnabled());
        }
        // Start Again and closing the frame both go back to the start screen with no library
        // loaded, while Back shows the library again.
        if (way == "cmdRestart" || way == "frame") {
            QVERIFY(forms::loaded<StartScreen>()->isVisible());
            QVERIFY(!forms::loaded<SpreadLibrary>());
        }
        if (way == "cmdBack")
            QVERIFY(forms::loaded<SpreadLibrary>()->isVisible());
    }
};

VESPERINE_TEST(TestSpreadDesigner)
#include "tst_designer.moc"
