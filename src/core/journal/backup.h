#pragma once

#include "core/journal/journal.h"

#include <QByteArray>
#include <QString>

// Backups of the reading journal: its entries written out as one JSON file, and read back into a
// journal, here or on another computer.
namespace journal {

struct ImportResult {
    bool ok = false;
    int added = 0;
    int skipped = 0;     // already present
    QString error;
};

// Every entry the filter finds, as one JSON document, pictures left out.
QByteArray exportJson(const Journal &journal, const Filter &filter);
// Adds the entries of an export whose key is not present yet, all in one transaction.
ImportResult importJson(Journal &journal, const QByteArray &json);

} // namespace journal
