// Storing 78 photographs of 2000 x 3300 pixels on a 78-card deck through the picture loader's Save,
// against ImageMagick's mogrify bringing copies of the same files to the stored card size, measured
// alternately in the same run. Prints medians of the elapsed and of the processor times, their
// ratios and the deck file's size. The processor times show the work itself when other programs
// share the machine.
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

#include <sys/resource.h>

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

Timing timeMogrify(const QStringList &files, const QString &workDir)
{
    QDir(workDir).removeRecursively();
    QDir().mkpath(workDir);
    QStringList args{QStringLiteral("-resize"),
                     QStringLiteral("%1x%2!").arg(kStoredCardWidthPx).arg(kStoredCardHeightPx)};
    for (const QString &f : files) {
        const QString copy = QDir(workDir).filePath(QFileInfo(f).fileName());
        if (!QFile::copy(f, copy))
            return {};
        args << copy;
    }
    QProcess p;
    const double cpu = cpuMs(RUSAGE_CHILDREN);
    QElapsedTimer t;
    t.start();
    p.start(QStringLiteral("mogrify"), args);
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "mogrify failed: %s\n", p.readAllStandardError().constData());
        return {};
    }
    return {double(t.nsecsElapsed()) / 1e6, cpuMs(RUSAGE_CHILDREN) - cpu};
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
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

    std::vector<double> loaderWall, magickWall, loaderCpu, magickCpu;
    qint64 deckBytes = 0;
    for (int r = 0; r < rounds; ++r) {
        // Alternate which goes first, so neither always meets a cold or a warm file cache.
        const bool loaderFirst = r % 2 == 0;
        Timing a, b;
        if (loaderFirst)
            a = timeLoader(files, &deckBytes);
        b = timeMogrify(files, QDir(work.path()).filePath(QStringLiteral("magick")));
        if (!loaderFirst)
            a = timeLoader(files, &deckBytes);
        if (a.wallMs < 0 || b.wallMs < 0)
            return 1;
        loaderWall.push_back(a.wallMs);
        loaderCpu.push_back(a.cpuMs);
        magickWall.push_back(b.wallMs);
        magickCpu.push_back(b.cpuMs);
    }
    const double lw = median(loaderWall), mw = median(magickWall), lc = median(loaderCpu), mc = median(magickCpu);
    std::printf("storing %d JPEG photographs of %dx%d (%.1f MB) on a %d-card deck (median of %d)\n", kCards,
                kPhoto.width(), kPhoto.height(), photoBytes / 1048576.0, kCards, rounds);
    std::printf("                              elapsed      processor\n");
    std::printf("  loader Save               : %8.1f ms  %8.1f ms\n", lw, lc);
    std::printf("  mogrify -resize %dx%d!   : %8.1f ms  %8.1f ms\n", kStoredCardWidthPx, kStoredCardHeightPx, mw, mc);
    std::printf("  ratio loader / mogrify    : %8.2f     %8.2f\n", lw / mw, lc / mc);
    std::printf("  deck file                 : %8.1f MB (%lld bytes)\n", deckBytes / 1048576.0, deckBytes);
    return 0;
}
