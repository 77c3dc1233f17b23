// Importing a folder of 78 photographs of 2000 x 3300 pixels as a deck (recognising the folder,
// making the deck with its texts, fitting and storing every picture) against the picture loader's
// Save of the same files on a fresh deck, measured alternately in the same run. Prints medians of
// the elapsed and of the processor times, the ratio of the pairs and the load average.
#include "benchphotos.h"

#include "core/deckfolder/deckimport.h"

#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

fair::Timing timeImport(const QString &folder)
{
    deckfolder::ImportResult r;
    const fair::Timing timing = fair::timeHere([&] {
        r = deckfolder::importDeck(deckfolder::recognise(folder), QStringLiteral("Bench"));
        return true;
    });
    if (r.pictures != kCards) {
        std::fprintf(stderr, "the import stored %d pictures: %s\n", r.pictures, qPrintable(r.error));
        return {};
    }
    return timing;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QTemporaryDir work;
    if (!benchutil::useFreshDataFolder(work.path()))
        return 1;
    const QString folder = QDir(work.path()).filePath(QStringLiteral("photos"));
    const QStringList files = writePhotos(folder, [](int i) { return QStringLiteral("%1.jpg").arg(i); });

    qint64 deckBytes = 0;
    const QByteArray load = fair::loadAverage();
    const fair::Pairs pairs = fair::alternate(rounds, [&] { return timeImport(folder); },
                                              [&] { return timeLoader(files, &deckBytes); });
    if (!pairs.ok)
        return 1;
    std::printf("importing a folder of %d JPEG photographs of %dx%d (%.1f MB)\n", kCards, kPhoto.width(),
                kPhoto.height(), totalSize(files) / 1048576.0);
    fair::print(pairs, "Import Deck Folder", "loader Save");
    fair::printLoad(load);
    return 0;
}
