// Storing 78 photographs of 2000 x 3300 pixels on a 78-card deck through the picture loader's Save,
// against ImageMagick's mogrify bringing copies of the same files to the stored card size, measured
// alternately in the same run. Prints medians of the elapsed and of the processor times, their
// ratios and the deck file's size. The processor times show the work itself when other programs
// share the machine.
#include "benchphotos.h"

#include "app/units.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

namespace {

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
    if (!useFreshDataFolder(work.path()))
        return 1;

    const QStringList files = writePhotos(QDir(work.path()).filePath(QStringLiteral("photos")), [](int i) {
        return QStringLiteral("photo%1.jpg").arg(i + 1, 2, 10, QLatin1Char('0'));
    });
    const qint64 photoBytes = totalSize(files);

    qint64 deckBytes = 0;
    Medians m;
    if (!alternate(
            rounds, [&] { return timeLoader(files, &deckBytes); },
            [&] { return timeMogrify(files, QDir(work.path()).filePath(QStringLiteral("magick"))); }, m))
        return 1;
    const double lw = m.aWall, mw = m.bWall, lc = m.aCpu, mc = m.bCpu;
    std::printf("storing %d JPEG photographs of %dx%d (%.1f MB) on a %d-card deck (median of %d)\n", kCards,
                kPhoto.width(), kPhoto.height(), photoBytes / 1048576.0, kCards, rounds);
    std::printf("                              elapsed      processor\n");
    std::printf("  loader Save               : %8.1f ms  %8.1f ms\n", lw, lc);
    std::printf("  mogrify -resize %dx%d!   : %8.1f ms  %8.1f ms\n", kStoredCardWidthPx, kStoredCardHeightPx, mw, mc);
    std::printf("  ratio loader / mogrify    : %8.2f     %8.2f\n", lw / mw, lc / mc);
    std::printf("  deck file                 : %8.1f MB (%lld bytes)\n", deckBytes / 1048576.0, deckBytes);
    return 0;
}
