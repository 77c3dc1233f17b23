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
    const QString data = QDir(work.path()).filePath(QStringLiteral("data"));
    if (!paths::copyTree(QStringLiteral(VESPERINE_BINARY_DIR "/pristine"), data)) {
        std::fprintf(stderr, "no pristine data folder; build first\n");
        return 1;
    }
    paths::setProgramFolder(data);
    const QString folder = QDir(work.path()).filePath(QStringLiteral("photos"));
    const QStringList files = writePhotos(folder, [](int i) { return QStringLiteral("%1.jpg").arg(i); });

    std::vector<double> importWall, loaderWall, importCpu, loaderCpu;
    qint64 deckBytes = 0;
    for (int r = 0; r < rounds; ++r) {
        // Alternate which goes first, so neither always meets a cold or a warm file cache.
        const bool importFirst = r % 2 == 0;
        Timing a, b;
        if (importFirst)
            a = timeImport(folder);
        b = timeLoader(files, &deckBytes);
        if (!importFirst)
            a = timeImport(folder);
        if (a.wallMs < 0 || b.wallMs < 0)
            return 1;
        importWall.push_back(a.wallMs);
        importCpu.push_back(a.cpuMs);
        loaderWall.push_back(b.wallMs);
        loaderCpu.push_back(b.cpuMs);
    }
    const double iw = median(importWall), lw = median(loaderWall), ic = median(importCpu), lc = median(loaderCpu);
    std::printf("importing a folder of %d JPEG photographs of %dx%d (%.1f MB) (median of %d)\n", kCards,
                kPhoto.width(), kPhoto.height(), totalSize(files) / 1048576.0, rounds);
    std::printf("                              elapsed      processor\n");
    std::printf("  Import Deck Folder        : %8.1f ms  %8.1f ms\n", iw, ic);
    std::printf("  loader Save               : %8.1f ms  %8.1f ms\n", lw, lc);
    std::printf("  ratio import / loader     : %8.2f     %8.2f\n", iw / lw, ic / lc);
    return 0;
}
