/*
 * Checks, on a primary screen of whatever size the run uses, that readings and other screens fit
 * inside the available area. Each test opens its own Session and either drives the reading setup
 * to cast a built-in spread or opens a screen directly. It then waits for the window to be exposed
 * and compares geometries with the primary screen's available geometry. The helpers in the
 * anonymous namespace place a widget within its top-level window and test that no part of it is
 * cut off. Screenshots of the frame and of the spread library go to the temp folder, named after
 * the screen size.
 */
#include "common/desktop.h"
#include "common/screens.h"
#include "common/testmain.h"
#include "reading/fixtures.h"
#include "reading/session.h"

#include "allscreens.h"
#include "core/app/paths.h"
#include "core/app/units.h"
#include "ui/common/forms.h"
#include "ui/common/modal.h"
#include "ui/common/picturebox.h"
#include "ui/frame/framewindow.h"
#include "ui/reading/cardwindow.h"
#include "ui/reading/readingsetup.h"
#include "ui/spreads/spreadlibrary.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTreeWidget>

// Runs once for each size of screen (see CMakeLists.txt): on every one of them a reading shows whole.
namespace {

// A reading of built-in spread `row`, cast at random.
CardWindow *readBuiltin(int row)
{
    // Deck 0 is chosen before the spread entry so that Auto Cast has both a deck and a layout to
    // deal into; the window returned is whatever forms::loaded finds once the click has run.
    ReadingSetup *setup = fixture::openSetup();
    fixture::choose(setup->findChild<QComboBox *>("cboSelectDeck"), 0);
    fixture::clickEntry(setup->findChild<QTreeWidget *>("lstSpreads"), row);
    QTest::mouseClick(setup->findChild<QPushButton *>("cmdAutoCast"), Qt::LeftButton);
    return forms::loaded<CardWindow>();
}

// Available geometry leaves out taskbars and docks, so every fit check measures against the room a
// window can really take.
QRect availableArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

QString screenName()
{
    const QSize s = QGuiApplication::primaryScreen()->size();
    // Gives a name such as "1366x768", used only in screenshot file names so that runs on
    // different screen sizes do not overwrite each other's pictures.
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

// Where `w` lies in its window, and what of it is not cut off by the widgets around it.
QRect inWindow(const QWidget *w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }
bool wholeInItsWindow(const QWidget *w)
{
    // True only when the rectangle mapped into window coordinates lies inside the window and the
    // visible region is the whole rect; a widget that lies inside the window but is half hidden
    // under a sibling or clipped by its parent fails the second part.
    return w->window()->rect().contains(inWindow(w)) && w->visibleRegion().boundingRect() == w->rect();
}

} // namespace

class TestScreenFit : public QObject {
    Q_OBJECT
private slots:
    void everyBuiltinSpreadShowsWhole_data()
    {
        QTest::addColumn<int>("row");
        // Eight rows, entries 0 to 7; row names count from 1 to match the screenshot names.
        for (int row = 0; row < 8; ++row)
            QTest::addRow("built-in entry %d", row + 1) << row;
    }
    void everyBuiltinSpreadShowsWhole()
    {
        QFETCH(int, row);
        Session s;
        CardWindow *d = readBuiltin(row);
        QVERIFY(d);
        auto *frame = forms::loaded<FrameWindow>();
        // Geometry is final only once the window is exposed; reading it earlier could give sizes
        // from before layout.
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        const QRect area = availableArea();
        // Saved before any check, so a failing row still leaves its picture behind.
        frame->grab().save(QDir::temp().filePath(QStringLiteral("vesperine-fit-%1-%2.png").arg(screenName()).arg(row + 1)));

        // frameGeometry includes the title bar and borders, so the decorations must fit as well;
        // on failure the message gives the frame's rectangle.
        QVERIFY2(area.contains(frame->frameGeometry()),
                 qPrintable(QStringLiteral("frame %1,%2 %3 x %4")
                                .arg(frame->frameGeometry().x())
                                .arg(frame->frameGeometry().y())
                                .arg(frame->frameGeometry().width())
                                .arg(frame->frameGeometry().height())));
        // The cards want the room: the frame takes a good share of any screen.
        QVERIFY(frame->width() >= area.width() * 8 / 10 && frame->height() >= area.height() * 8 / 10);

        // An empty list would let the loop below pass with nothing checked, so at least one shown
        // card is required.
        const QList<PictureBox *> boxes = fixture::shownBoxes(d);
        QVERIFY(!boxes.isEmpty());
        QVERIFY(wholeInItsWindow(d->cardArea()));
        // Each card's rectangle, mapped into cardArea coordinates, must lie inside the area's own
        // rect; the message names the card by its index property plus one.
        for (PictureBox *box : boxes)
            QVERIFY2(d->cardArea()->rect().contains(QRect(box->mapTo(d->cardArea(), QPoint(0, 0)), box->size())),
                     qPrintable(QStringLiteral("card %1").arg(box->property("index").toInt() + 1)));
        int buttons = 0;
        // Only visible buttons are counted and checked, since hidden ones may lie anywhere.
        // Requiring at least two, plus Exit and Restart by name, keeps a frame that hides its
        // buttons from passing with nothing checked.
        for (QAbstractButton *b : frame->findChildren<QAbstractButton *>())
            if (b->isVisible()) {
                ++buttons;
                QVERIFY2(wholeInItsWindow(b), qPrintable(b->objectName()));
            }
        QVERIFY(buttons >= 2);
        QVERIFY(frame->findChild<QPushButton *>("cmdExitBottom")->isVisible());
        QVERIFY(frame->findChild<QPushButton *>("cmdRestart")->isVisible());
    }

    // Every screen opens inside the screen's area, whatever size it was designed at.
    void everyScreenOpensInside_data()
    {
        QTest::addColumn<ScreenOpener>("open");
#define VESPERINE_SCREEN_ROW(T) addScreenRow<T>(#T);
        // VESPERINE_ALL_SCREENS expands the local macro once for each screen type, adding a row
        // named after that type; the macro is undefined straight after so it goes no further.
        VESPERINE_ALL_SCREENS(VESPERINE_SCREEN_ROW)
#undef VESPERINE_SCREEN_ROW
    }
    void everyScreenOpensInside()
    {
        QFETCH(ScreenOpener, open);
        Session s;
        // Every dialog run through the modal hooks is answered Rejected and every file chooser
        // returns no files, so a screen that asks something while opening does not wait for a
        // user.
        modal::setDriver([](QDialog *) { return int(QDialog::Rejected); });
        modal::setFileChooser([](const QString &, const QString &, const QString &) { return QStringList(); });
        // The guard clears both hooks whenever the function returns, including the early return of
        // a failed QVERIFY, so later tests get the normal hooks back.
        const auto noModals = qScopeGuard([] {
            modal::setDriver({});
            modal::setFileChooser({});
        });
        QWidget *screen = open();
        QVERIFY(screen);
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen));
        QVERIFY2(availableArea().contains(screen->frameGeometry()),
                 qPrintable(QStringLiteral("%1 x %2").arg(screen->frameGeometry().width()).arg(screen->frameGeometry().height())));
    }

    // A frame saved on a larger screen than this one comes back inside it, and opens a reading whole.
    void aFrameSavedOnALargerScreenComesBackInside()
    {
        Session s;
        const QRect area = availableArea();
        {
            QWidget larger;
            // A window 476 by 350 pixels larger than the available area, offset by (300, 200); its
            // saveGeometry bytes are stored under the key the frame's geometry is kept in.
            larger.setGeometry(QRect(area.topLeft() + QPoint(300, 200), area.size() + QSize(476, 350)));
            QSettings settings(paths::programPath(QStringLiteral("vesperine.ini")), QSettings::IniFormat);
            settings.setValue(QStringLiteral("frame/geometry"), larger.saveGeometry());
        }
        // The block has ended, so the QSettings object has been destroyed, and its value written,
        // before the reading opens the frame.
        CardWindow *d = readBuiltin(0);
        QVERIFY(d);
        auto *frame = forms::loaded<FrameWindow>();
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        // The restored geometry must have been brought inside the smaller area, with Exit and
        // every card still whole.
        QVERIFY(area.contains(frame->frameGeometry()));
        QVERIFY(wholeInItsWindow(frame->findChild<QPushButton *>("cmdExitBottom")));
        for (PictureBox *box : fixture::shownBoxes(d))
            QVERIFY(d->cardArea()->rect().contains(QRect(box->mapTo(d->cardArea(), QPoint(0, 0)), box->size())));
    }

    // The position number covers the same share of a card however large the card is shown.
    void thePositionNumberScalesWithItsCard()
    {
        Session s;
        CardWindow *d = readBuiltin(0);
        QVERIFY(d);
        // Card 10's number, two digits wide.
        const auto number = [d] { return fixture::shownBoxes(d).last()->findChild<QLabel *>("lblCardPosition"); };
        // Zoom 1.0 gives the reference size, and its height must equal the height of
        // twipsSize(210, 405).
        d->setZoom(1.0);
        const QSize full = number()->size();
        QCOMPARE(full.height(), twipsSize(210, 405).height());
        for (const double zoom : {2.0, 0.7}) {
            d->setZoom(zoom);
            QVERIFY(number()->isVisible());
            const QSize size = number()->size();
            // At 2.0 and 0.7 both sides must be the reference times the zoom, within one pixel for
            // rounding; a label 20 pixels high must be 39 to 41 at 2.0 and 13 to 15 at 0.7.
            QVERIFY2(std::abs(size.height() - full.height() * zoom) <= 1 && std::abs(size.width() - full.width() * zoom) <= 1,
                     qPrintable(QStringLiteral("%1 x %2 at %3").arg(size.width()).arg(size.height()).arg(zoom)));
            // The card scales by the same factor: cardPlace(9), the zero-based place of card 10,
            // times the zoom.
            QVERIFY(std::abs(fixture::shownBoxes(d).last()->height() - d->cardPlace(9).height() * zoom) <= 1);
        }
        // Far out the number stays large enough to read.
        d->setZoom(CardWindow::kMinZoom);
        const auto *label = fixture::shownBoxes(d).first()->findChild<QLabel *>("lblCardPosition");
        // At the smallest zoom the first card's label is checked by font point size, not pixel
        // height, which must stay at least 5.5.
        QVERIFY(label->fontInfo().pointSizeF() >= 5.5);
    }

    // The hints beside the spread library's boxes wrap onto as many lines as they need, on a light
    // desktop and on a dark one with the larger type such a theme brings.
    void theSpreadLibrarysHintsShowWhole_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<double>("points");
        // The light row keeps the application's own font size, while the dark row forces 10 pt.
        QTest::newRow("light") << false << QApplication::font().pointSizeF();
        QTest::newRow("dark, 10 pt") << true << 10.0;
    }
    void theSpreadLibrarysHintsShowWhole()
    {
        QFETCH(bool, dark);
        QFETCH(double, points);
        // PaletteScope holds the chosen palette for the rest of this function, and the guard below
        // puts the font back on any exit, so neither carries over into later tests.
        PaletteScope scope(dark ? darkPalette() : QApplication::palette());
        const QFont before = QApplication::font();
        QFont type = before;
        type.setPointSizeF(points);
        QApplication::setFont(type);
        const auto restore = qScopeGuard([&] { QApplication::setFont(before); });
        Session s;
        auto *library = forms::get<SpreadLibrary>();
        library->show();
        QVERIFY(QTest::qWaitForWindowExposed(library));
        library->grab().save(QDir::temp().filePath(
            QStringLiteral("vesperine-fit-%1-spreads-%2.png").arg(screenName(), dark ? "dark" : "light")));
        QVERIFY(availableArea().contains(library->frameGeometry()));
        int hints = 0;
        for (QLabel *label : library->findChildren<QLabel *>())
            if (label->isVisible() && label->wordWrap() && !label->text().isEmpty()) {
                ++hints;
                // heightForWidth at the label's current width is the height all its wrapped lines
                // need, so a shorter label cuts text off; the message gives both heights.
                QVERIFY2(label->height() >= label->heightForWidth(label->width()) && wholeInItsWindow(label),
                         qPrintable(QStringLiteral("%1: %2 pixels high for %3")
                                        .arg(label->objectName())
                                        .arg(label->height())
                                        .arg(label->heightForWidth(label->width()))));
            }
        QVERIFY(hints >= 5);
    }
};

VESPERINE_TEST(TestScreenFit)
#include "tst_fit.moc"
