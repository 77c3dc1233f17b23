// Storing 78 photographs of 2000 x 3300 pixels on a 78-card deck through the picture loader's Save,
// against ImageMagick's mogrify bringing copies of the same files to the stored card size, measured
// alternately in the same run. Prints medians, their ratio and the deck file's size.
#include "app/paths.h"
#include "app/units.h"
#include "decks/cardpictures.h"
#include "decks/deckfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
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

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double timeLoader(const QStringList &files, qint64 *deckBytes)
{
    QString error;
    const decks::ListedDeck deck = decks::createDeck({QStringLiteral("Bench"), QString::number(kCards), QString(), QString()}, &error);
    if (deck.dbName.isEmpty()) {
        std::fprintf(stderr, "cannot make the deck: %s\n", qPrintable(error));
        return -1;
    }
    QElapsedTimer t;
    t.start();
    const decks::PlaceReport report = decks::placePictures(deck.dbName, files);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    if (!report.unusable.isEmpty()) {
        std::fprintf(stderr, "%d pictures were not stored\n", int(report.unusable.size()));
        return -1;
    }
    *deckBytes = QFileInfo(paths::deckFile(deck.dbName)).size();
    return ms;
}

double timeMogrify(const QStringList &files, const QString &workDir)
{
    QDir(workDir).removeRecursively();
    QDir().mkpath(workDir);
    QStringList args{QStringLiteral("-resize"),
                     QStringLiteral("%1x%2!").arg(kStoredCardWidthPx).arg(kStoredCardHeightPx)};
    for (const QString &f : files) {
        const QString copy = QDir(workDir).filePath(QFileInfo(f).fileName());
        if (!QFile::copy(f, copy))
            return -1;
        args << copy;
    }
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(QStringLiteral("mogrify"), args);
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "mogrify failed: %s\n", p.readAllStandardError().constData());
        return -1;
    }
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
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

    std::vector<double> loader, magick;
    qint64 deckBytes = 0;
    for (int r = 0; r < rounds; ++r) {
        // Alternate which goes first, so neither always meets a cold or a warm file cache.
        const bool loaderFirst = r % 2 == 0;
        double a = -1, b = -1;
        if (loaderFirst)
            a = timeLoader(files, &deckBytes);
        b = timeMogrify(files, QDir(work.path()).filePath(QStringLiteral("magick")));
        if (!loaderFirst)
            a = timeLoader(files, &deckBytes);
        if (a < 0 || b < 0)
            return 1;
        loader.push_back(a);
        magick.push_back(b);
    }
    const double ml = median(loader), mm = median(magick);
    std::printf("storing %d JPEG photographs of %dx%d (%.1f MB) on a %d-card deck (median of %d)\n", kCards,
                kPhoto.width(), kPhoto.height(), photoBytes / 1048576.0, kCards, rounds);
    std::printf("  loader Save               : %8.1f ms\n", ml);
    std::printf("  mogrify -resize %dx%d!   : %8.1f ms\n", kStoredCardWidthPx, kStoredCardHeightPx, mm);
    std::printf("  ratio loader / mogrify    : %8.2f\n", ml / mm);
    std::printf("  deck file                 : %8.1f MB (%lld bytes)\n", deckBytes / 1048576.0, deckBytes);
    return 0;
}
