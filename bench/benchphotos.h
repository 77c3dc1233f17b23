#pragma once

// What the picture benchmarks share: photograph-like JPEGs made in code, a fresh data folder, and
// the picture loader's Save timed on a fresh deck.
#include "benchutil.h"
#include "fairness.h"

#include "core/app/paths.h"
#include "core/decks/cardpictures.h"
#include "core/decks/deckfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QtConcurrent/QtConcurrentMap>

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

fair::Timing timeLoader(const QStringList &files, qint64 *deckBytes)
{
    const decks::CreateResult deck = decks::createDeck({QStringLiteral("Bench"), QString::number(kCards), QString(), QString()});
    if (!deck.ok()) {
        std::fprintf(stderr, "cannot make the deck: %s\n", qPrintable(deck.error));
        return {};
    }
    decks::PlaceReport report;
    const fair::Timing timing = fair::timeHere([&] {
        report = decks::placePictures(deck.dbName, files);
        return true;
    });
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

} // namespace
