// Importing a folder of 78 photographs of 2000 x 3300 pixels as a deck (recognising the folder,
// making the deck with its texts, fitting and storing every picture) against the picture loader's
// Save of the same files on a fresh deck, measured alternately in the same run. Prints medians of
// the elapsed and of the processor times and their ratios.
#include "benchphotos.h"

#include "deckfolder/deckimport.h"

#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

Timing timeImport(const QString &folder)
{
    const double cpu = cpuMs(RUSAGE_SELF);
    QElapsedTimer t;
    t.start();
    const deckfolder::ImportResult r = deckfolder::importDeck(deckfolder::recognise(folder), QStringLiteral("Bench"));
    const Timing timing{double(t.nsecsElapsed()) / 1e6, cpuMs(RUSAGE_SELF) - cpu};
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
    if (!useFreshDataFolder(work.path()))
        return 1;
    const QString folder = QDir(work.path()).filePath(QStringLiteral("photos"));
    const QStringList files = writePhotos(folder, [](int i) { return QStringLiteral("%1.jpg").arg(i); });

    qint64 deckBytes = 0;
    Medians m;
    if (!alternate(
            rounds, [&] { return timeImport(folder); }, [&] { return timeLoader(files, &deckBytes); }, m))
        return 1;
    const double iw = m.aWall, lw = m.bWall, ic = m.aCpu, lc = m.bCpu;
    std::printf("importing a folder of %d JPEG photographs of %dx%d (%.1f MB) (median of %d)\n", kCards,
                kPhoto.width(), kPhoto.height(), totalSize(files) / 1048576.0, rounds);
    std::printf("                              elapsed      processor\n");
    std::printf("  Import Deck Folder        : %8.1f ms  %8.1f ms\n", iw, ic);
    std::printf("  loader Save               : %8.1f ms  %8.1f ms\n", lw, lc);
    std::printf("  ratio import / loader     : %8.2f     %8.2f\n", iw / lw, ic / lc);
    return 0;
}
