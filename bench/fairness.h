// What every benchmark here shares so that its comparisons are fair: the two sides alternate, each
// goes first in half of the rounds, each round gives one ratio (the pair's), and the processor time
// stands beside the elapsed time, with the machine's load, since the machine is shared.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace fair {

struct Timing {
    double wallMs = -1;
    double cpuMs = -1;
    bool ok() const { return wallMs >= 0; }
};

inline double cpuMs(int who)
{
    rusage u{};
    getrusage(who, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

inline double worst(const std::vector<double> &v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

// Work done in this process: elapsed time and the processor time of all its threads.
inline Timing timeHere(const std::function<bool()> &work)
{
    const double cpu = cpuMs(RUSAGE_SELF);
    QElapsedTimer t;
    t.start();
    const bool ok = work();
    const Timing timing{double(t.nsecsElapsed()) / 1e6, cpuMs(RUSAGE_SELF) - cpu};
    return ok ? timing : Timing{};
}

// A child program run to its end: elapsed time and the processor time it and its children used.
inline Timing timeChild(const QString &program, const QStringList &args, QByteArray *output = nullptr)
{
    QProcess p;
    const double cpu = cpuMs(RUSAGE_CHILDREN);
    QElapsedTimer t;
    t.start();
    p.start(program, args);
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program), p.readAllStandardError().constData());
        return {};
    }
    const Timing timing{double(t.nsecsElapsed()) / 1e6, cpuMs(RUSAGE_CHILDREN) - cpu};
    if (output)
        *output = p.readAllStandardOutput();
    return timing;
}

inline QByteArray loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().split(' ').mid(0, 3).join(' ') : QByteArray("unknown");
}

// Rounds are made even, so that each side goes first exactly half of the time.
inline int evenRounds(int rounds) { return std::max(2, rounds + rounds % 2); }

struct Pairs {
    std::vector<Timing> a, b;
    std::vector<double> wallRatio, cpuRatio; // a / b, round by round
    bool ok = true;
    bool add(const Timing &x, const Timing &y)
    {
        if (!x.ok() || !y.ok())
            return ok = false;
        a.push_back(x);
        b.push_back(y);
        wallRatio.push_back(x.wallMs / y.wallMs);
        cpuRatio.push_back(y.cpuMs > 0 ? x.cpuMs / y.cpuMs : 0);
        return true;
    }
};

// Runs the two sides `rounds` times (made even), alternating which goes first.
inline Pairs alternate(int rounds, const std::function<Timing()> &a, const std::function<Timing()> &b)
{
    Pairs p;
    for (int r = 0; r < evenRounds(rounds); ++r) {
        Timing x, y;
        if (r % 2 == 0) {
            x = a();
            y = b();
        } else {
            y = b();
            x = a();
        }
        if (!p.add(x, y))
            return p;
    }
    return p;
}

inline std::vector<double> wall(const std::vector<Timing> &t)
{
    std::vector<double> v;
    for (const Timing &x : t)
        v.push_back(x.wallMs);
    return v;
}

inline std::vector<double> cpu(const std::vector<Timing> &t)
{
    std::vector<double> v;
    for (const Timing &x : t)
        v.push_back(x.cpuMs);
    return v;
}

// Medians of each side and the median of the ratios of the pairs.
inline void print(const Pairs &p, const char *nameA, const char *nameB)
{
    std::printf("  %-36s   elapsed %9.1f ms   processor %9.1f ms\n", nameA, median(wall(p.a)), median(cpu(p.a)));
    std::printf("  %-36s   elapsed %9.1f ms   processor %9.1f ms\n", nameB, median(wall(p.b)), median(cpu(p.b)));
    std::printf("  %-36s   elapsed %9.2f      processor %9.2f     (median of %d pairs, worst %.2f / %.2f)\n",
                "ratio of pairs", median(p.wallRatio), median(p.cpuRatio), int(p.wallRatio.size()),
                worst(p.wallRatio), worst(p.cpuRatio));
}

inline void printLoad(const QByteArray &before)
{
    std::printf("  load average %s before, %s after\n", before.constData(), loadAverage().constData());
}

} // namespace fair
