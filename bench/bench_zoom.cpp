// One zoom step of a shown Celtic Cross reading: the cards scaled and the frame repainted, against
// repainting the same frame unchanged, measured alternately in the same run. A step should repaint
// within one frame of a 60 Hz screen (16 ms). Prints medians and the ratio.
#include "benchutil.h"

#include "core/app/paths.h"
#include "core/reading/casting.h"
#include "ui/common/forms.h"
#include "ui/frame/framewindow.h"
#include "ui/reading/cardwindow.h"
#include "ui/reading/readingsetup.h"
#include "ui/reading/waitpanel.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double timeMs(const std::function<void()> &f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const int runs = argc > 1 ? std::max(3, atoi(argv[1])) : 41;

    QTemporaryDir data;
    if (!benchutil::useFreshDataFolder(data.path()))
        return 1;
    forms::setExitHandler([](int) {});
    WaitPanel::setPauseMs(0);
    casting::Random::setFixedSeed(20240501);

    auto *setup = forms::get<ReadingSetup>();
    setup->show();
    setup->findChild<QComboBox *>(QStringLiteral("cboSelectDeck"))->setCurrentIndex(0);
    setup->cboSelectDeck_Click();
    setup->lstSpreads_Click();
    setup->cmdAutoCast_Click();
    auto *display = forms::loaded<CardWindow>();
    auto *frame = forms::loaded<FrameWindow>();
    if (!display || !frame) {
        std::fprintf(stderr, "the reading did not show\n");
        return 1;
    }
    QCoreApplication::processEvents();
    frame->repaint();

    std::vector<double> step, still;
    for (int i = 0; i < runs; ++i) {
        // In and out in turn, so every step scales the cards afresh.
        step.push_back(timeMs([&] {
            if (i % 2 == 0)
                display->zoomIn();
            else
                display->zoomOut();
            frame->repaint();
        }));
        still.push_back(timeMs([&] { frame->repaint(); }));
    }
    display->fitToWindow();
    const double s = median(step), r = median(still);
    std::printf("Celtic Cross reading, one zoom step (median of %d, platform %s)\n", runs,
                qPrintable(QGuiApplication::platformName()));
    std::printf("  zoom step and repaint           : %8.2f ms %s\n", s, s <= 16.0 ? "(within 16 ms)" : "(over 16 ms)");
    std::printf("  repaint unchanged               : %8.2f ms\n", r);
    std::printf("  ratio                           : %8.2f\n", s / r);
    UnloadAllForms();
    return 0;
}
