/*
 * Checks a data folder for the installed entries, where a trailing "/" marks a folder. Each entry
 * is looked up relative to the folder and collected when absent or of the wrong kind.
 */
#include "app/startupcheck.h"

#include <QDir>
#include <QFileInfo>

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
        // The trailing "/" is dropped before the lookup, e.g. "decks/" checks "<folder>/decks".
        const QFileInfo fi(QDir(folder).filePath(wantFolder ? entry.chopped(1) : entry));
        // A missing path fails both tests.
        const bool ok = wantFolder ? fi.isDir() : fi.isFile();
        if (!ok)
            missing << entry;
    }
    return missing;
}

} // namespace startup
