/*
 * Lists the entries a data folder needs and finds those that are missing, makes the work folder,
 * and deletes what interrupted writes left in decks/, spreads/ and temp/.
 */
#include "core/app/startupcheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace startup {

QStringList requiredEntries()
{
    return {QStringLiteral("spreads/"),   QStringLiteral("decks/"),    QStringLiteral("pics/"),
            QStringLiteral("temp/"),      QStringLiteral("spread.vsq"), QStringLiteral("deck.vsq"),
            QStringLiteral("update.vsq"), QStringLiteral("spreads/oldspreads.vsq"),
            QStringLiteral("decks/Deck1.vsq")};
}

QStringList missingEntries(const QString &folder)
{
    QStringList missing;
    for (const QString &entry : requiredEntries()) {
        const bool wantFolder = entry.endsWith(QLatin1Char('/'));
        // A trailing "/" marks a folder; it is cut off before the path is built, and the entry
        // must then be a directory.
        const QFileInfo fi(QDir(folder).filePath(wantFolder ? entry.chopped(1) : entry));
        const bool ok = wantFolder ? fi.isDir() : fi.isFile();
        if (!ok)
            missing << entry;
    }
    return missing;
}

bool makeWorkFolder(const QString &folder)
{
    const QString work = QDir(folder).filePath(QStringLiteral("temp"));
    // An existing folder counts as success; mkdir makes only the last level, so this fails when
    // the data folder itself is missing.
    return QFileInfo(work).isDir() || QDir().mkdir(work);
}

bool isLeftover(const QString &fileName)
{
    // .newdeck-XXXXXX.part, .Spread3.vsq.part, .Deck3.vsq.XXXXXX, and the journals SQLite keeps beside them.
    static const QRegularExpression own(
        QStringLiteral("^\\.(newdeck-[A-Za-z0-9]+\\.part|[^/]+\\.vsq\\.(part|[A-Za-z0-9]{6}))(-journal|-wal|-shm)?$"));
    return own.match(fileName).hasMatch();
}

QStringList removeLeftovers(const QString &folder)
{
    QStringList removed;
    const QDir root(folder);
    for (const char *sub : {"decks", "spreads", "temp"}) {
        const QDir dir(root.filePath(QLatin1String(sub)));
        const bool workArea = QLatin1String(sub) == QLatin1String("temp");
        for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden)) {
            // In temp/ every file goes, elsewhere only leftover names; subfolders are not touched,
            // and only files actually removed are reported, as "decks/<name>".
            if ((workArea || isLeftover(name)) && QFile::remove(dir.filePath(name)))
                removed << QLatin1String(sub) + QLatin1Char('/') + name;
        }
    }
    return removed;
}

} // namespace startup
