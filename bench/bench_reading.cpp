// A whole Celtic Cross reading on the installed deck, from the AutoCast click to the card window and
// report painted (without the fixed pause), against merely decoding the ten stored pictures of the
// same cards, alternating which goes first. A reading's cost can settle differently from one process
// to the next, so several processes each measure their pairs; the median and the worst process are
// reported. The steps of a reading are timed on their own too, to show where the time goes.
// `--glibc-defaults` leaves out the program's own allocator settings, for comparison.
#include "benchutil.h"
#include "fairness.h"

#include "core/app/memory.h"
#include "core/app/paths.h"
#include "core/imaging/rotation.h"
#include "core/links/pages.h"
#include "core/reading/casting.h"
#include "core/reading/keeper.h"
#include "core/reading/report.h"
#include "core/spreads/builtinspreads.h"
#include "core/store/picturestore.h"
#include "core/store/recordset.h"
#include "ui/common/forms.h"
#include "ui/common/picturebox.h"
#include "ui/frame/framewindow.h"
#include "ui/reading/cardwindow.h"
#include "ui/reading/readingsetup.h"
#include "ui/reading/waitpanel.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFrame>
#include <QPushButton>
#include <QSet>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace {

// What the last timed step cost besides its elapsed time: processor time, and the pages the
// system had to fault in for it, which show large blocks being handed back and fetched again.
double lastCpuMs = 0;
long lastFaults = 0;

double timeMs(const std::function<void()> &f)
{
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    const double cpu = fair::cpuMs(RUSAGE_SELF);
    QElapsedTimer t;
    t.start();
    f();
    const double ms = double(t.nsecsElapsed()) / 1e6;
    lastCpuMs = fair::cpuMs(RUSAGE_SELF) - cpu;
    getrusage(RUSAGE_SELF, &after);
    lastFaults = after.ru_minflt - before.ru_minflt;
    return ms;
}

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

const builtin::Spread &celticCross() { return builtin::spreads().front(); }

// The setup screen with the installed deck and the Celtic Cross chosen, as a user leaves it.
ReadingSetup *readySetup()
{
    auto *setup = forms::get<ReadingSetup>();
    setup->show();
    auto *decks = setup->findChild<QComboBox *>(QStringLiteral("cboSelectDeck"));
    decks->setCurrentIndex(0);
    setup->cboSelectDeck_Click();
    setup->lstSpreads_Click();
    return setup;
}

// Notes every widget painted from start() on, so that a widget painted while a click was still
// being handled counts too.
class Paints : public QObject {
public:
    void start()
    {
        painted_.clear();
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            painted_ << o;
        return false;
    }
    // Runs pending events until every one of `widgets` has been painted.
    void waitFor(const QList<QObject *> &widgets)
    {
        QElapsedTimer guard;
        guard.start();
        while (!std::all_of(widgets.begin(), widgets.end(), [this](QObject *w) { return painted_.contains(w); })
               && guard.elapsed() < 5000)
            QCoreApplication::processEvents();
        qApp->removeEventFilter(this);
        painted_.clear();
    }

private:
    QSet<QObject *> painted_;
};

Paints &paints()
{
    static Paints p;
    return p;
}

// The card window is painted once every card in it is: the window itself lies under its card area
// and gets no paint of its own. The report is painted with it.
void waitForPaint()
{
    auto *display = forms::loaded<CardWindow>();
    QList<QObject *> widgets{forms::loaded<FrameWindow>()->RTB()->viewport()};
    for (int i = 0; i < display->count(); ++i)
        if (display->picCard(i)->isVisible())
            widgets << display->picCard(i);
    paints().waitFor(widgets);
}

// One reading from the click to its first paint; the frame is left shown.
double wholeReading(ReadingSetup *setup)
{
    auto *autoCast = setup->findChild<QPushButton *>(QStringLiteral("cmdAutoCast"));
    return timeMs([&] {
        paints().start();
        autoCast->click();
        waitForPaint();
    });
}

// Back on the setup screen, painted, as the user sees it before the next click. What the screen makes
// ahead while the user chooses (the frame and an empty card window) is done by the time anyone could
// click; the screen's showing is timed with it.
std::vector<double> shownAgain;
void startAgain(ReadingSetup *setup)
{
    paints().start();
    forms::loaded<FrameWindow>()->findChild<QPushButton *>(QStringLiteral("cmdRestart"))->click();
    flushDeletes();
    // The reading is written to the journal in the background; neither side of the next pair
    // shares the processor with it.
    reading::waitForKeeping();
    QElapsedTimer t;
    t.start();
    setup->show();
    paints().waitFor({setup->findChild<QPushButton *>(QStringLiteral("cmdAutoCast"))});
    while (!forms::loaded<CardWindow>() && t.elapsed() < 1000)
        QCoreApplication::processEvents();
    shownAgain.push_back(double(t.nsecsElapsed()) / 1e6);
}

struct DeckRows {
    std::vector<QByteArray> pictures; // the drawn cards' stored pictures, in position order
    std::vector<report::Card> fields;
};

DeckRows readDrawnRows(const QList<int> &drawn)
{
    DeckRows rows;
    store::Connection cn;
    store::OpenConnection(cn, paths::deckFile(QStringLiteral("Deck1.vsq")));
    store::Recordset cards;
    store::OpenRecordset(cards, cn, QStringLiteral("Select * from tblCards"));
    for (int row : drawn) {
        cards.Move(row - 1);
        rows.pictures.push_back(cards.bytes(QStringLiteral("Picture")));
        rows.fields.push_back({cards.text(QStringLiteral("card")), cards.text(QStringLiteral("keyword")),
                               cards.text(QStringLiteral("normaldesc")), cards.text(QStringLiteral("reversedesc"))});
    }
    return rows;
}

} // namespace

// Runs the measuring processes one after another and sums them up.
int processes(int count, int runs, bool glibcDefaults)
{
    const QByteArray load = fair::loadAverage();
    std::vector<double> ratios, readings, decodes, cpuRatios, faults;
    for (int i = 0; i < count; ++i) {
        QStringList args{QStringLiteral("--one"), QString::number(runs)};
        if (glibcDefaults)
            args << QStringLiteral("--glibc-defaults");
        QByteArray out;
        if (!fair::timeChild(QCoreApplication::applicationFilePath(), args, &out).ok())
            return 1;
        const QList<QByteArray> lines = out.trimmed().split('\n');
        const QList<QByteArray> result = lines.last().split(' ');
        if (result.size() != 6 || result[0] != "result")
            return 1;
        if (i == 0)
            std::fwrite(out.constData(), 1, size_t(out.size() - lines.last().size() - 1), stdout);
        readings.push_back(result[1].toDouble());
        decodes.push_back(result[2].toDouble());
        ratios.push_back(readings.back() / decodes.back());
        cpuRatios.push_back(result[3].toDouble() / std::max(0.001, result[4].toDouble()));
        faults.push_back(result[5].toDouble());
    }
    std::printf("%d processes%s: reading / decoding, process by process:", count,
                glibcDefaults ? " (glibc's allocator defaults)" : "");
    for (double r : ratios)
        std::printf(" %.2f", r);
    std::printf("\n  median reading %.2f ms, decoding %.2f ms; ratio median %.2f, worst %.2f\n", fair::median(readings),
                fair::median(decodes), fair::median(ratios), fair::worst(ratios));
    std::printf("  in processor time, process by process:");
    for (double r : cpuRatios)
        std::printf(" %.2f", r);
    std::printf("\n  ratio median %.2f, worst %.2f; pages faulted in per reading, median %.0f, worst process %.0f\n",
                fair::median(cpuRatios), fair::worst(cpuRatios), fair::median(faults), fair::worst(faults));
    fair::printLoad(load);
    return 0;
}

int main(int argc, char **argv)
{
    const QStringList args = [&] {
        QStringList l;
        for (int i = 1; i < argc; ++i)
            l << QString::fromLocal8Bit(argv[i]);
        return l;
    }();
    const bool glibcDefaults = args.contains(QStringLiteral("--glibc-defaults"));
    // As the program does at its start.
    if (!glibcDefaults)
        app::keepLargeBlocks();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const int one = args.indexOf(QStringLiteral("--one"));
    if (one < 0) {
        const int runs = args.value(0).toInt() > 0 ? args.value(0).toInt() : 10;
        return processes(6, runs, glibcDefaults);
    }
    const int runs = fair::evenRounds(args.value(one + 1).toInt());

    QTemporaryDir data;
    if (!benchutil::useFreshDataFolder(data.path()))
        return 1;
    forms::setExitHandler([](int) {});
    WaitPanel::setPauseMs(0);
    casting::Random::setFixedSeed(20240501);

    ReadingSetup *setup = readySetup();
    // The first reading warms caches (fonts, image plugins, the style) and is not counted.
    wholeReading(setup);
    const QList<int> drawn = setup->drawnCards();
    const DeckRows rows = readDrawnRows(drawn);
    startAgain(setup);

    std::map<std::string, std::vector<double>> t;
    auto *panel = setup->findChild<WaitPanel *>(QStringLiteral("picMessage"));
    const auto decodeTen = [&] {
        t["decode"].push_back(timeMs([&] {
            for (const QByteArray &bytes : rows.pictures)
                (void)pictures::decode(bytes);
        }));
        t["decode cpu"].push_back(lastCpuMs);
    };
    std::vector<double> ratios, cpuRatios;
    for (int i = 0; i < runs; ++i) {
        // The reading and the decoding alternate which goes first.
        if (i % 2)
            decodeTen();
        t["reading"].push_back(wholeReading(setup));
        t["reading cpu"].push_back(lastCpuMs);
        t["reading faults"].push_back(double(lastFaults));
        startAgain(setup);
        if (i % 2 == 0)
            decodeTen();
        ratios.push_back(t["reading"].back() / t["decode"].back());
        cpuRatios.push_back(t["reading cpu"].back() / std::max(0.001, t["decode cpu"].back()));

        // The same path in its parts: the frame loaded for the reading, the pause's panel painted,
        // the reading laid out, and the first paint of the frame.
        t["frame"].push_back(timeMs([] { forms::get<FrameWindow>()->picTop()->hide(); }));
        t["panel"].push_back(timeMs([&] { panel->showAndWait(); }));
        paints().start();
        t["display"].push_back(timeMs([&] { setup->TarotDisplay(); }));
        t["paint"].push_back(timeMs(waitForPaint));
        startAgain(setup);

        t["resolve"].push_back(timeMs([&] {
            store::Connection spreadCn, deckCn;
            store::Recordset positions, cards;
            store::OpenConnection(spreadCn, paths::builtinSpreadsFile());
            store::OpenRecordset(positions, spreadCn, QStringLiteral("Select * from ") + celticCross().table);
            store::OpenConnection(deckCn, paths::deckFile(QStringLiteral("Deck1.vsq")));
            store::OpenRecordset(cards, deckCn, QStringLiteral("Select * from tblCards"));
        }));

        QCoreApplication::processEvents();
        t["draw"].push_back(timeMs([&] {
            casting::Random random = casting::Random::forReading();
            casting::draw(10, setup->deckComposition(), casting::Arcana::Whole, random,
                          [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
        }));

        const QImage card = pictures::decode(rows.pictures[1]);
        t["rotate"].push_back(timeMs([&] {
            (void)rotation::RotatePicture(
                card, 90,
                [](double) {
                    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                    return false;
                },
                qRgb(0, 0, 0));
        }));

        t["report"].push_back(timeMs([&] {
            QTextBrowser box;
            box.resize(560, 900);
            report::Writer w;
            const QString forum = links::address(links::Page::Forum);
            report::openingBlock(w, forum);
            report::spreadHeading(w, celticCross().name, celticCross().reportDescription);
            for (const report::Card &c : rows.fields)
                report::builtinPosition(w, QStringLiteral("Position"), QStringLiteral("Meaning"), c, false);
            report::closingBlock(w, forum);
            QTextCursor cursor(box.document());
            report::render(w.take(), cursor);
            box.document()->setTextWidth(540);
            (void)box.document()->size();
        }));
    }

    const double reading = fair::median(t["reading"]), decode = fair::median(t["decode"]);
    std::printf("Celtic Cross reading on the installed deck (median of %d, platform %s)\n", runs,
                qgetenv("QT_QPA_PLATFORM").isEmpty() ? "default" : qgetenv("QT_QPA_PLATFORM").constData());
    std::printf("  whole reading, click to painted : %8.2f ms\n", reading);
    std::printf("  decoding the ten pictures       : %8.2f ms\n", decode);
    std::printf("  ratio of pairs                  : %8.2f (worst %.2f)\n", fair::median(ratios), fair::worst(ratios));
    std::printf("  processor time, reading         : %8.2f ms\n", fair::median(t["reading cpu"]));
    std::printf("  processor time, decoding        : %8.2f ms\n", fair::median(t["decode cpu"]));
    std::printf("  ratio of pairs                  : %8.2f (worst %.2f)\n", fair::median(cpuRatios), fair::worst(cpuRatios));
    std::printf("  pages faulted in per reading    : %8.0f (worst %.0f)\n", fair::median(t["reading faults"]),
                fair::worst(t["reading faults"]));
    std::printf("  setup shown, card window made   : %8.2f ms (before the click)\n", fair::median(shownAgain));
    std::printf("the same path in its parts\n");
    for (const char *step : {"frame", "panel", "display", "paint"})
        std::printf("  %-31s : %8.2f ms\n", step, fair::median(t[step]));
    // The display decodes on every core while it lays out, so its steps overlap and do not add up.
    std::printf("steps of the display, each on its own on one thread\n");
    for (const char *step : {"resolve", "draw", "decode", "rotate", "report"})
        std::printf("  %-31s : %8.2f ms\n", step, fair::median(t[step]));
    std::printf("  display / decode                : %8.2f\n", fair::median(t["display"]) / decode);
    UnloadAllForms();
    flushDeletes();
    std::printf("result %.3f %.3f %.3f %.3f %.0f\n", reading, decode, fair::median(t["reading cpu"]),
                fair::median(t["decode cpu"]), fair::median(t["reading faults"]));
    return 0;
}
