#pragma once

#include <QStringList>

namespace startup {
// The nine entries a data folder holds, relative to it; folders end with "/". All but temp/ are installed.
QStringList requiredEntries();
// Those of the nine entries that are missing (a plain file never passes for a folder, nor a folder for a file).
QStringList missingEntries(const QString &folder);
// Makes temp/, the work folder of export and import, when it is not there: it only ever holds short-lived
// copies, so it is made where the data folder is used rather than installed empty. False when it cannot be.
bool makeWorkFolder(const QString &folder);
// Removes what the program's own interrupted writes leave: the hidden files a deck or spread is built
// or copied under before it is renamed into place, and every work file in temp/. Returns their names.
QStringList removeLeftovers(const QString &folder);
// Whether a file of decks/ or spreads/ is such a leftover.
bool isLeftover(const QString &fileName);
} // namespace startup
