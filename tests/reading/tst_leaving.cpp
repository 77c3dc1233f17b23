#include "common/support.h"
#include "common/testmain.h"
#include "reading/fixtures.h"
#include "reading/session.h"

#include "core/journal/journal.h"
#include "core/reading/keeper.h"
#include "shell/startscreen.h"
#include "ui/common/forms.h"
#include "ui/common/picturebox.h"
#include "ui/frame/framewindow.h"
#include "ui/reading/cardwindow.h"
#include "ui/reading/manualcast.h"
#include "ui/reading/readingsetup.h"
#include "ui/reading/waitpanel.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <memory>

// A cast hands events on while it draws, pauses and turns a card, and a window manager, the session
// or an accessibility client may close a window or press a way out at any of those moments. Each
// row casts a Celtic Cross (its crossing card is turned, so laying it out hands events on too) and
// takes one way out at one moment.

namespace {

enum class Cast { Again, Auto, ByHand };
enum class Moment { Drawing, Pause, LayingOut, Shown, Keeping };
enum class Way { FrameClosed, Exit, StartAgain, CardWindowClosed, FrontClosed };

int keptReadings()
{
    reading::waitForKeeping();
    return journal::Journal(journal::defaultPath()).count(journal::Filter{});
}

bool anyCardShown(CardWindow *d)
{
    const QList<PictureBox *> boxes = d->findChildren<PictureBox *>("picCard");
    return std::any_of(boxes.cbegin(), boxes.cend(), [d](PictureBox *b) { return b->isVisibleTo(d); });
}

int cardsShown(CardWindow *d)
{
    const QList<PictureBox *> boxes = d->findChildren<PictureBox *>("picCard");
    return int(std::count_if(boxes.cbegin(), boxes.cend(), [d](PictureBox *b) { return b->isVisibleTo(d); }));
}

bool waitPanelShown()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        for (WaitPanel *p : w->findChildren<WaitPanel *>())
            if (p->isVisible())
                return true;
    return false;
}

// The window the user looks at while the frame is hidden: the setup, or the screen of backs.
QWidget *frontScreen()
{
    if (ManualCast *m = forms::loaded<ManualCast>(); m && m->isVisible())
        return m;
    return forms::loaded<ReadingSetup>();
}

void takeWay(Way way)
{
    FrameWindow *frame = forms::loaded<FrameWindow>();
    CardWindow *display = forms::loaded<CardWindow>();
    switch (way) {
    case Way::FrameClosed: frame->close(); break;
    case Way::Exit:
        if (frame && frame->isVisible())
            frame->findChild<QPushButton *>("cmdExitBottom")->click();
        else if (auto *m = qobject_cast<ManualCast *>(frontScreen()))
            m->findChild<QAction *>("mnuExit")->trigger();
        else
            frontScreen()->findChild<QPushButton *>("cmdExit")->click();
        break;
    case Way::StartAgain: display->findChild<QAction *>("mnuStart")->trigger(); break;
    case Way::CardWindowClosed: qobject_cast<QMdiSubWindow *>(display->parentWidget())->close(); break;
    case Way::FrontClosed: frontScreen()->close(); break;
    }
}

// Takes the way out the first time the moment holds while the cast hands events on: a zero timer
// ticks at every turn of a nested event loop.
class Interruption : public QObject {
public:
    Interruption(std::function<bool()> when, Way way) : when_(std::move(when)), way_(way)
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (!when_())
                return;
            timer_.stop();
            taken_ = true;
            takeWay(way_);
        });
        timer_.start(0);
    }
    bool taken() const { return taken_; }

private:
    QTimer timer_;
    std::function<bool()> when_;
    Way way_;
    bool taken_ = false;
};

void castByHand(ReadingSetup *w)
{
    QTest::mouseClick(w->findChild<QPushButton *>("cmdManual"), Qt::LeftButton);
    ManualCast *m = forms::loaded<ManualCast>();
    QVERIFY(m);
    QList<PictureBox *> backs = m->findChildren<PictureBox *>("p");
    // The click after the last position starts the reading.
    for (int i = 0; i <= m->positions(); ++i)
        QTest::mouseClick(backs.at(i), Qt::LeftButton);
}

void startCast(Cast cast, ReadingSetup *w)
{
    switch (cast) {
    case Cast::Again: forms::loaded<CardWindow>()->findChild<QAction *>("mnuCastAgain")->trigger(); break;
    case Cast::Auto: QTest::mouseClick(w->findChild<QPushButton *>("cmdAutoCast"), Qt::LeftButton); break;
    case Cast::ByHand: castByHand(w); break;
    }
}

// Shows the whole reading: the frame with ten cards, none of them hidden.
bool readingShown()
{
    FrameWindow *frame = forms::loaded<FrameWindow>();
    CardWindow *d = forms::loaded<CardWindow>();
    return frame && frame->isVisible() && d && d->isVisible() && cardsShown(d) == 10;
}

} // namespace

Q_DECLARE_METATYPE(Cast)
Q_DECLARE_METATYPE(Moment)
Q_DECLARE_METATYPE(Way)

class TestLeavingACast : public QObject {
    Q_OBJECT
private slots:
    void everyWayOutAtEveryMoment_data()
    {
        QTest::addColumn<Cast>("cast");
        QTest::addColumn<Moment>("moment");
        QTest::addColumn<Way>("way");
        const QList<QPair<Cast, const char *>> casts{{Cast::Again, "Cast Again"}, {Cast::Auto, "AutoCast"},
                                                     {Cast::ByHand, "by hand"}};
        const QList<QPair<Moment, const char *>> moments{{Moment::Drawing, "drawing"}, {Moment::Pause, "pause"},
                                                         {Moment::LayingOut, "laying out"}, {Moment::Shown, "shown"},
                                                         {Moment::Keeping, "keeping"}};
        const QList<QPair<Way, const char *>> ways{{Way::FrameClosed, "frame closed"}, {Way::Exit, "Exit"},
                                                   {Way::StartAgain, "Start Again"},
                                                   {Way::CardWindowClosed, "card window closed"},
                                                   {Way::FrontClosed, "front window closed"}};
        for (const auto &[cast, castName] : casts)
            for (const auto &[moment, momentName] : moments)
                for (const auto &[way, wayName] : ways) {
                    // Once a reading shows, its cast is over, however it was cast: Cast Again stands
                    // for all three there.
                    if (moment >= Moment::Shown && cast != Cast::Again)
                        continue;
                    // Start Again is in the frame, which a first reading shows only once laid out;
                    // until then the setup or the screen of backs is in front.
                    if (way == (cast == Cast::Again ? Way::FrontClosed : Way::StartAgain))
                        continue;
                    QTest::addRow("%s, %s, %s", castName, momentName, wayName) << cast << moment << way;
                }
    }

    void everyWayOutAtEveryMoment()
    {
        QFETCH(Cast, cast);
        QFETCH(Moment, moment);
        QFETCH(Way, way);
        Session s;
        // The Celtic Cross chosen, its frame and card window made ahead while the setup shows.
        ReadingSetup *w = fixture::openSetup();
        fixture::choose(w->findChild<QComboBox *>("cboSelectDeck"), 0);
        fixture::clickEntry(w->findChild<QTreeWidget *>("lstSpreads"), 0);
        QTRY_VERIFY(forms::loaded<CardWindow>());
        if (cast == Cast::Again) {
            QTest::mouseClick(w->findChild<QPushButton *>("cmdAutoCast"), Qt::LeftButton);
            QVERIFY(readingShown());
        }
        const int kept = keptReadings();
        const QPointer<CardWindow> before = cast == Cast::Again ? forms::loaded<CardWindow>() : nullptr;

        std::function<bool()> when;
        switch (moment) {
        case Moment::Drawing: when = [] { return true; }; break;
        case Moment::Pause: when = waitPanelShown; break;
        case Moment::LayingOut:
            when = [before] {
                CardWindow *d = forms::loaded<CardWindow>();
                return d && d != before && !d->isFresh() && !anyCardShown(d);
            };
            break;
        case Moment::Shown:
        case Moment::Keeping: break;
        }
        std::unique_ptr<Interruption> interruption;
        if (when)
            interruption = std::make_unique<Interruption>(when, way);
        startCast(cast, w);
        if (interruption) {
            // Taken while the cast was under way, not after it.
            QVERIFY(interruption->taken());
            interruption.reset();
        } else {
            QVERIFY(readingShown());
            if (moment == Moment::Keeping) {
                // The reading is handed to the journal's writer once it has painted.
                QVERIFY(QTest::qWaitForWindowExposed(forms::loaded<FrameWindow>()));
                QCoreApplication::processEvents();
            }
            takeWay(way);
        }
        flushDeletes();

        const bool stays = way == Way::CardWindowClosed || way == Way::FrontClosed;
        // A reading is kept once shown; one left before it showed is not.
        QCOMPARE(keptReadings(), kept + (stays || moment >= Moment::Shown ? 1 : 0));
        QCOMPARE(s.exit.ended(), way == Way::Exit);
        QVERIFY(!waitPanelShown());
        if (stays) {
            // Neither window is a way out of a reading: the cast goes on and shows it.
            QVERIFY(readingShown());
            QVERIFY(!forms::loaded<ReadingSetup>()->isVisible());
            QVERIFY(!forms::loaded<ManualCast>());
            return;
        }
        QVERIFY(!forms::loaded<FrameWindow>() && !forms::loaded<CardWindow>() && !forms::loaded<ManualCast>());
        if (way == Way::Exit) {
            QVERIFY(forms::loaded().isEmpty());
            return;
        }
        // Back at the start screen, with nothing of the reading left over, and the next reading casts.
        StartScreen *start = forms::loaded<StartScreen>();
        QVERIFY(start && start->isVisible());
        for (QWidget *top : QApplication::topLevelWidgets())
            QVERIFY2(top == start || !top->isVisible(), qPrintable(top->objectName()));
        ReadingSetup *setup = forms::loaded<ReadingSetup>();
        QCOMPARE(setup != nullptr, way == Way::StartAgain);
        QTest::mouseClick(start->findChild<QPushButton *>("cmdTarot"), Qt::LeftButton);
        setup = forms::loaded<ReadingSetup>();
        QVERIFY(setup && setup->isVisible());
        fixture::choose(setup->findChild<QComboBox *>("cboSelectDeck"), 0);
        QTest::mouseClick(setup->findChild<QPushButton *>("cmdAutoCast"), Qt::LeftButton);
        FrameWindow *frame = forms::loaded<FrameWindow>();
        CardWindow *d = forms::loaded<CardWindow>();
        QVERIFY(frame && frame->isVisible() && d && cardsShown(d) > 0);
    }
};

VESPERINE_TEST(TestLeavingACast)
#include "tst_leaving.moc"
