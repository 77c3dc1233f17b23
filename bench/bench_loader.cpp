// Storing 78 photographs of 2000 x 3300 pixels on a 78-card deck through the picture loader's Save,
// against ImageMagick's mogrify bringing copies of the same files to the stored card size with the
// same reduced-scale JPEG decoding, alternating which goes first; plain mogrify, which decodes every
// photo at full size, for reference. Prints elapsed and processor times, the ratios of the pairs and
// the deck file's size.
#include "fairness.h"

#include "app/paths.h"
#include "app/units.h"
#include "decks/cardpictures.h"
#include "decks/deckfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cmath>
#include <cstdio>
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
    QString error;
    const decks::ListedDeck deck = decks::createDeck({QStringLiteral("Bench"), QString::number(kCards), QString(), QString()}, &error);
    if (deck.dbName.isEmpty()) {
        std::fprintf(stderr, "cannot make the deck: %s\n", qPrintable(error));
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

// mogrify bringing copies of the photos to the stored card size; `hint` lets its JPEG decoder work at
// a reduced scale too, as the loader's does.
fair::Timing timeMogrify(const QStringList &files, const QString &workDir, bool hint)
{
    QDir(workDir).removeRecursively();
    QDir().mkpath(workDir);
    const QString size = QStringLiteral("%1x%2").arg(kStoredCardWidthPx).arg(kStoredCardHeightPx);
    QStringList args;
    if (hint)
        args << QStringLiteral("-define") << QStringLiteral("jpeg:size=") + size;
    args << QStringLiteral("-resize") << size + QLatin1Char('!');
    for (const QString &f : files) {
        const QString copy = QDir(workDir).filePath(QFileInfo(f).fileName());
        if (!QFile::copy(f, copy))
            return {};
        args << copy;
    }
    return fair::timeChild(QStringLiteral("mogrify"), args);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? atoi(argv[1]) : 6;
    QTemporaryDir work;
    const QString data = QDir(work.path()).filePath(QStringLiteral("data"));
    if (!paths::copyTree(QStringLiteral(VESPERINE_BINARY_DIR "/pristine"), data)) {
        std::fprintf(stderr, "no pristine data folder; build first\n");
        return 1;
    }
    paths::setProgramFolder(data);

    const QString photos = QDir(work.path()).filePath(QStringLiteral("photos"));
    QDir().mkpath(photos);
    QList<int> seeds;
    for (int i = 0; i < kCards; ++i)
        seeds << i;
    const QStringList files = QtConcurrent::blockingMapped<QStringList>(seeds, [&photos](int i) {
        const QString path = QDir(photos).filePath(QStringLiteral("photo%1.jpg").arg(i + 1, 2, 10, QLatin1Char('0')));
        makePhoto(i).save(path, "JPG", 90);
        return path;
    });
    qint64 photoBytes = 0;
    for (const QString &f : files)
        photoBytes += QFileInfo(f).size();

    const QString magick = QDir(work.path()).filePath(QStringLiteral("magick"));
    qint64 deckBytes = 0;
    const auto loader = [&] { return timeLoader(files, &deckBytes); };
    const QByteArray load = fair::loadAverage();
    const fair::Pairs fairPairs = fair::alternate(rounds, loader, [&] { return timeMogrify(files, magick, true); });
    // For reference: mogrify decoding every photo at full size.
    const fair::Pairs plainPairs = fair::alternate(2, loader, [&] { return timeMogrify(files, magick, false); });
    if (!fairPairs.ok || !plainPairs.ok)
        return 1;
    std::printf("storing %d JPEG photographs of %dx%d (%.1f MB) on a %d-card deck\n", kCards, kPhoto.width(),
                kPhoto.height(), photoBytes / 1048576.0, kCards);
    std::printf("against mogrify -define jpeg:size=%dx%d -resize %dx%d! (%d pairs)\n", kStoredCardWidthPx,
                kStoredCardHeightPx, kStoredCardWidthPx, kStoredCardHeightPx, int(fairPairs.a.size()));
    fair::print(fairPairs, "loader Save", "mogrify with the size hint");
    std::printf("against plain mogrify -resize, for reference (%d pairs)\n", int(plainPairs.a.size()));
    fair::print(plainPairs, "loader Save", "mogrify without the hint");
    std::printf("  deck file %.1f MB (%lld bytes)\n", deckBytes / 1048576.0, deckBytes);
    fair::printLoad(load);
    return 0;
}
