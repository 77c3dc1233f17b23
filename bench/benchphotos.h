#pragma once

// What the picture benchmarks share: photograph-like JPEGs made in code, the processor clock, and
// the picture loader's Save timed on a fresh deck.
#include "app/paths.h"
#include "decks/cardpictures.h"
#include "decks/deckfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QtConcurrent/QtConcurrentMap>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kCards = 78;
constexpr QSize kPhoto(2000, 3300);

// A photograph-like picture: soft gradients and shapes with sensor-like noise on top, so the JPEG
// decoder and the scaler do real work.
QImage makePhoto(int seed)
{
    QImage img(kPhoto, QImage::Format_RGB32);
    quint32 state = 2463534242u + quint32(seed) * 7919u;
    const double fx = 0.002 + seed * 0.0001, fy = 0.003 + seed * 0.00007;
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            const int noise = int(state % 25) - 12;
            const double wave = std::sin(x * fx + seed) * std::cos(y * fy) * 60;
            const int r = std::clamp(int(90 + x * 120 / kPhoto.width() + wave) + noise, 0, 255);
            const int g = std::clamp(int(70 + y * 110 / kPhoto.height() - wave / 2) + noise, 0, 255);
            const int b = std::clamp(int(140 - wave + (x ^ y) % 32) + noise, 0, 255);
            line[x] = qRgb(r, g, b);
        }
    }
    return img;
}

struct Timing {
    double wallMs = -1;
    double cpuMs = -1;
};

double cpuMs(int who)
{
    rusage u{};
    getrusage(who, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

Timing timeLoader(const QStringList &files, qint64 *deckBytes)
{
    QString error;
    const decks::ListedDeck deck = decks::createDeck({QStringLiteral("Bench"), QString::number(kCards), QString(), QString()}, &error);
    if (deck.dbName.isEmpty()) {
        std::fprintf(stderr, "cannot make the deck: %s\n", qPrintable(error));
        return {};
    }
    const double cpu = cpuMs(RUSAGE_SELF);
    QElapsedTimer t;
    t.start();
    const decks::PlaceReport report = decks::placePictures(deck.dbName, files);
    const Timing timing{double(t.nsecsElapsed()) / 1e6, cpuMs(RUSAGE_SELF) - cpu};
    if (!report.unusable.isEmpty()) {
        std::fprintf(stderr, "%d pictures were not stored\n", int(report.unusable.size()));
        return {};
    }
    *deckBytes = QFileInfo(paths::deckFile(deck.dbName)).size();
    return timing;
}

// kCards photographs written in parallel into `folder`, named by `name(i)`.
inline QStringList writePhotos(const QString &folder, const std::function<QString(int)> &name)
{
    QDir().mkpath(folder);
    QList<int> seeds;
    for (int i = 0; i < kCards; ++i)
        seeds << i;
    return QtConcurrent::blockingMapped<QStringList>(seeds, [&folder, &name](int i) {
        const QString path = QDir(folder).filePath(name(i));
        makePhoto(i).save(path, "JPG", 90);
        return path;
    });
}

inline qint64 totalSize(const QStringList &files)
{
    qint64 bytes = 0;
    for (const QString &f : files)
        bytes += QFileInfo(f).size();
    return bytes;
}

// A fresh copy of the built data folder inside `work`, made the program folder.
inline bool useFreshDataFolder(const QString &work)
{
    const QString data = QDir(work).filePath(QStringLiteral("data"));
    if (!paths::copyTree(QStringLiteral(VESPERINE_BINARY_DIR "/pristine"), data)) {
        std::fprintf(stderr, "no pristine data folder; build first\n");
        return false;
    }
    paths::setProgramFolder(data);
    return true;
}

// Medians of two contenders measured `rounds` times each in the same run.
struct Medians {
    double aWall = -1, aCpu = -1, bWall = -1, bCpu = -1;
};
// Runs `a` and `b` in turn, alternating which goes first so that neither always meets a cold or a
// warm file cache; wall times below zero stand for a failure, which ends the run.
inline bool alternate(int rounds, const std::function<Timing()> &a, const std::function<Timing()> &b, Medians &out)
{
    std::vector<double> aw, ac, bw, bc;
    for (int r = 0; r < rounds; ++r) {
        Timing ta, tb;
        if (r % 2 == 0)
            ta = a();
        tb = b();
        if (r % 2 != 0)
            ta = a();
        if (ta.wallMs < 0 || tb.wallMs < 0)
            return false;
        aw.push_back(ta.wallMs);
        ac.push_back(ta.cpuMs);
        bw.push_back(tb.wallMs);
        bc.push_back(tb.cpuMs);
    }
    out = {median(aw), median(ac), median(bw), median(bc)};
    return true;
}

} // namespace
