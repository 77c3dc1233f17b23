// Storing 78 photographs of 2000 x 3300 pixels on a 78-card deck through the picture loader's Save,
// against ImageMagick's mogrify bringing copies of the same files to the stored card size with the
// same reduced-scale JPEG decoding, alternating which goes first; plain mogrify, which decodes every
// photo at full size, for reference. Prints elapsed and processor times, the ratios of the pairs and
// the deck file's size.
#include "benchphotos.h"

#include "core/app/units.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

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
    if (!benchutil::useFreshDataFolder(work.path()))
        return 1;
    const QStringList files = writePhotos(QDir(work.path()).filePath(QStringLiteral("photos")), [](int i) {
        return QStringLiteral("photo%1.jpg").arg(i + 1, 2, 10, QLatin1Char('0'));
    });
    const qint64 photoBytes = totalSize(files);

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
