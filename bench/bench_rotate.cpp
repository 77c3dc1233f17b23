// Turning a card picture: the engine against Qt's own QImage::transformed on the same 1200 x 2000
// picture, alternating which goes first, with processor times beside elapsed times and once more
// on a single core (a quarter turn against Qt's quarter turn; 30 degrees
// with exact area sampling against Qt's bilinear rotation), then the slow literal algorithm against
// the engine on a 120 x 200 picture, and the memory each turn takes at its peak.
#include "benchutil.h"
#include "fairness.h"

#include "../tests/core/imaging/rotateoracle.h"
#include "core/imaging/rotation.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTransform>

#include <sched.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

QImage picture(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    quint32 noise = 12345;
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<quint32 *>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            noise = noise * 1664525u + 1013904223u;
            line[x] = qRgb((x * 255 / w) ^ (noise >> 28), (y * 255 / h) ^ (noise >> 24 & 15), (noise >> 16) & 255);
        }
    }
    return img;
}

double millis(const std::function<QImage()> &run)
{
    QElapsedTimer t;
    t.start();
    const QImage out = run();
    const double ms = double(t.nsecsElapsed()) / 1e6;
    if (out.isNull())
        std::fprintf(stderr, "a turn produced no picture\n");
    return ms;
}

// Peak resident memory one turn adds over what the process held before it, in MB. Run in a
// fresh process each, so that memory freed by an earlier turn cannot hide a later one.
double peakMb(const QString &what)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--peak"), what});
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        return -1;
    return child.readAllStandardOutput().trimmed().toDouble();
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QImage card = picture(1200, 2000);
    const auto none = [](double) { return false; };

    const auto ours90 = [&] { return rotation::RotatePicture(card, 90, none, 0); };
    const auto qt90 = [&] { return card.transformed(QTransform().rotate(90), Qt::FastTransformation); };
    const auto ours30 = [&] { return rotation::RotatePicture(card, 30, none, 0); };
    const auto qt30 = [&] { return card.transformed(QTransform().rotate(30), Qt::SmoothTransformation); };

    if (argc > 2 && QByteArray(argv[1]) == "--peak") {
        const QByteArray what = argv[2];
        const std::function<QImage()> run = what == "30" ? std::function<QImage()>(ours30)
                                          : what == "90" ? std::function<QImage()>(ours90)
                                                         : std::function<QImage()>(qt30);
        benchutil::restartPeak();
        const long before = benchutil::statusKb("VmRSS:");
        { const QImage out = run(); }
        std::printf("%.1f\n", double(benchutil::statusKb("VmHWM:") - before) / 1024.0);
        return 0;
    }
    const int runs = argc > 1 ? atoi(argv[1]) : 10;

    const QSize out30 = ours30().size();
    const double outMb = out30.width() * double(out30.height()) * 4 / (1 << 20);
    const double outMb90 = card.width() * double(card.height()) * 4 / (1 << 20);
    const double mem30 = peakMb(QStringLiteral("30")), mem90 = peakMb(QStringLiteral("90"));
    const double memQt30 = peakMb(QStringLiteral("qt30"));

    const QByteArray load = fair::loadAverage();
    const auto timed = [](const std::function<QImage()> &run) {
        return [run] { return fair::timeHere([&] { return !run().isNull(); }); };
    };
    const fair::Pairs p90 = fair::alternate(runs, timed(ours90), timed(qt90));
    const fair::Pairs p30 = fair::alternate(runs, timed(ours30), timed(qt30));
    // The same on one core: the processor time is then the whole cost, with no second core to hide it.
    cpu_set_t all, one;
    sched_getaffinity(0, sizeof all, &all);
    CPU_ZERO(&one);
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &all)) {
            CPU_SET(c, &one);
            break;
        }
    sched_setaffinity(0, sizeof one, &one);
    const fair::Pairs p30one = fair::alternate(runs, timed(ours30), timed(qt30));
    sched_setaffinity(0, sizeof all, &all);
    if (!p90.ok || !p30.ok || !p30one.ok)
        return 1;

    const QImage small = picture(120, 200);
    const double slow = millis([&] { return oracle::rotate(small, 30, 0); });
    std::vector<double> tsmall;
    for (int i = 0; i < runs; ++i)
        tsmall.push_back(millis([&] { return rotation::RotatePicture(small, 30, none, 0); }));
    const double fast = fair::median(tsmall);

    std::printf("rotation of a 1200 x 2000 picture (%d pairs each)\n", int(p90.a.size()));
    std::printf("90 degrees\n");
    fair::print(p90, "engine", "Qt quarter turn");
    std::printf("30 degrees\n");
    fair::print(p30, "engine (exact area sampling)", "Qt bilinear");
    std::printf("30 degrees on one core\n");
    fair::print(p30one, "engine (exact area sampling)", "Qt bilinear");
    std::printf("120 x 200 at 30 degrees: literal algorithm %.1f ms, engine %.2f ms (%.0f times faster)\n", slow, fast,
                slow / fast);
    std::printf("peak memory added by one turn (output image %.1f MB at 30 degrees, %.1f MB at 90)\n", outMb, outMb90);
    std::printf("  engine 30 degrees %6.1f MB (%.2f x output)   engine 90 degrees %6.1f MB (%.2f x output)\n", mem30,
                mem30 / outMb, mem90, mem90 / outMb90);
    std::printf("  Qt bilinear 30 degrees %6.1f MB (%.2f x its output)\n", memQt30, memQt30 / outMb);
    fair::printLoad(load);
    return 0;
}
