#pragma once

#include <QStringList>

namespace startup {
// The nine installed entries, relative to the data folder; folders end with "/".
QStringList requiredEntries();
// Those of the nine entries that are missing (a plain file never passes for a folder, nor a folder for a file).
QStringList missingEntries(const QString &folder);
} // namespace startup
