/*
 * Lists open-format decks installed under tarot/decks in the shared data folders.
 * sharedDeckFolders gathers those folders, canonical and each once. sharedDecks walks their
 * subfolders in name order and keeps those with a deck.toml file. It names each deck from that
 * file and counts its pictured cards from file names alone.
 */
#include "core/deckfolder/shareddecks.h"

#include "core/app/paths.h"
#include "core/deckfolder/standardcards.h"
#include "core/deckfolder/tomlfile.h"
#include "core/store/picturestore.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>

namespace deckfolder {

namespace {

const QString kShared = QStringLiteral("tarot/decks");

// Cards with a picture in the largest h<height> folder, by their places alone.
int cardsWithPictures(const QString &deckFolder)
{
    // At most six digits, so toInt cannot overflow; only a strictly larger number replaces the
    // best, so of "h0800" and "h800" the first listed is kept.
    static const QRegularExpression heightDir(QStringLiteral("^h(\\d{1,6})$"));
    int best = -1;
    QString bestDir;
    for (const QString &d : QDir(deckFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const auto m = heightDir.match(d);
        if (m.hasMatch() && m.captured(1).toInt() > best) {
            best = m.captured(1).toInt();
            bestDir = QDir(deckFolder).filePath(d);
        }
    }
    if (bestDir.isEmpty())
        return 0;
    QSet<QString> places;
    for (int card = 0; card < kStandardCards; ++card)
        places.insert(layoutPath(card));
    const QStringList suffixes = pictures::readableSuffixes();
    QSet<QString> found;
    QDirIterator it(bestDir, QDir::Files, QDirIterator::Subdirectories);
    // looked counts every file, pictures or not, so other files can use up the kMaxSharedDeckFiles
    // allowance.
    for (int looked = 0; it.hasNext() && looked < kMaxSharedDeckFiles; ++looked) {
        const QFileInfo fi(it.nextFileInfo());
        if (!suffixes.contains(fi.suffix().toLower()))
            continue;
        // The path below the size folder without its last suffix, lowercased to compare with
        // layoutPath: "Major_Arcana/07.PNG" gives "major_arcana/07"; "07.small.png" gives
        // "07.small" and counts for nothing.
        const QString place = QDir(bestDir).relativeFilePath(QDir(fi.path()).filePath(fi.completeBaseName())).toLower();
        if (places.contains(place))
            found.insert(place);
    }
    // found is a set, so 07.png beside 07.jpg counts as one card.
    return int(found.size());
}

} // namespace

QStringList sharedDeckFolders()
{
    QStringList bases = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    // The installed program's data lies in share/vesperine; its share folder may be outside the
    // system's list (an installation under /opt, say).
    const QDir installed(paths::pristineFolder());
    // Data in /opt/x/share/vesperine, say, adds /opt/x/share as a base.
    if (installed.dirName() == QLatin1String("vesperine"))
        bases << QFileInfo(installed.absolutePath()).path();
    QStringList out;
    for (const QString &base : std::as_const(bases)) {
        // canonicalFilePath is empty for a missing folder and resolves links, so two bases leading
        // to one folder add it once.
        const QString folder = QFileInfo(QDir(base).filePath(kShared)).canonicalFilePath();
        if (!folder.isEmpty() && !out.contains(folder))
            out << folder;
    }
    return out;
}

QVector<SharedDeck> sharedDecks()
{
    QVector<SharedDeck> out;
    for (const QString &shared : sharedDeckFolders()) {
        for (const QString &d : QDir(shared).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            // The limit counts decks across all shared folders together.
            if (out.size() >= kMaxSharedDecks)
                return out;
            const QString folder = QDir(shared).filePath(d);
            const QString deckToml = QDir(folder).filePath(QStringLiteral("deck.toml"));
            if (!QFileInfo(deckToml).isFile())
                continue;
            SharedDeck deck{folder, d, cardsWithPictures(folder)};
            const TomlRead read = readToml(deckToml, QStringLiteral("deck.toml"));
            // An unreadable deck.toml, or one without a name, leaves the folder's name.
            if (read.ok())
                if (const auto name = (*read.table)["deck"]["name"].value<std::string>(); name && !name->empty())
                    deck.name = QString::fromStdString(*name).trimmed().left(200);
            out << deck;
        }
    }
    return out;
}

} // namespace deckfolder
