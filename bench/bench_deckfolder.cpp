// Importing a folder of 78 photographs of 2000 x 3300 pixels as a deck (recognising the folder,
// making the deck with its texts, fitting and storing every picture) against the picture loader's
// Save of the same files on a fresh deck; then the preview of the same folder opening (the folder
// read and the screen painted; apart, until every thumbnail is on it) against the import from the
// command line. The two sides of each are measured alternately in the same run. Prints medians of
// the elapsed and of the processor times, the ratio of the pairs and the load average.
#include "benchphotos.h"

#include "core/deckfolder/deckimport.h"
#include "ui/deckfolder/deckfolderpreview.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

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

// From the folder chosen to the preview painted on the screen; `completeMs` gets the time until every
// thumbnail is on it too.
fair::Timing timePreview(const QString &folder, std::vector<double> *completeMs)
{
    QElapsedTimer t;
    std::unique_ptr<DeckFolderPreview> preview;
    const fair::Timing painted = fair::timeHere([&] {
        t.start();
        preview = std::make_unique<DeckFolderPreview>(deckfolder::recognise(folder));
        preview->show();
        return QTest::qWaitForWindowExposed(preview.get()) && preview->match().matchedCount() == kCards;
    });
    while (painted.ok() && !preview->thumbnailsReady())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QCoreApplication::processEvents();
    completeMs->push_back(double(t.nsecsElapsed()) / 1e6);
    return painted;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QTemporaryDir work;
    if (!benchutil::useFreshDataFolder(work.path()))
        return 1;
    const QString folder = QDir(work.path()).filePath(QStringLiteral("photos"));
    const QStringList files = writePhotos(folder, [](int i) { return QStringLiteral("%1.jpg").arg(i); });

    qint64 deckBytes = 0;
    QByteArray load = fair::loadAverage();
    const fair::Pairs pairs = fair::alternate(rounds, [&] { return timeImport(folder); },
                                              [&] { return timeLoader(files, &deckBytes); });
    if (!pairs.ok)
        return 1;
    std::printf("importing a folder of %d JPEG photographs of %dx%d (%.1f MB)\n", kCards, kPhoto.width(),
                kPhoto.height(), totalSize(files) / 1048576.0);
    fair::print(pairs, "Import Deck Folder", "loader Save");
    fair::printLoad(load);

    const QString program = QStringLiteral(VESPERINE_BINARY_DIR "/vesperine");
    const QString dataDir = QDir(work.path()).filePath(QStringLiteral("commandline"));
    const QStringList args{QStringLiteral("--data-dir"), dataDir, QStringLiteral("--import-deck-folder"), folder};
    // The first run creates the data folder; it is not counted.
    if (!fair::timeChild(program, args).ok())
        return 1;
    std::vector<double> complete;
    load = fair::loadAverage();
    const fair::Pairs opening = fair::alternate(rounds, [&] { return timePreview(folder, &complete); },
                                                [&] { return fair::timeChild(program, args); });
    if (!opening.ok)
        return 1;
    std::vector<double> completeRatio;
    for (size_t i = 0; i < complete.size(); ++i)
        completeRatio.push_back(complete[i] / opening.b[i].wallMs);
    std::printf("the preview of the same folder opening, against the import from the command line\n");
    fair::print(opening, "preview painted", "--import-deck-folder");
    std::printf("  %-36s   elapsed %9.1f ms   ratio %.2f (median of the pairs, worst %.2f)\n",
                "preview with every thumbnail", fair::median(complete), fair::median(completeRatio), fair::worst(completeRatio));
    fair::printLoad(load);
    return 0;
}
