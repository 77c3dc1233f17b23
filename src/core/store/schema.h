#pragma once

#include "core/store/connection.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace store {

class Connection;

// The layouts of every kind of .vsq file, kept in one place so the generator, the import check and
// the screens cannot drift apart.
struct FieldDef {
    const char *name;
    const char *type; // SQLite declared type: TEXT, INTEGER, REAL or BLOB
};

struct TableDef {
    QString name;
    std::vector<FieldDef> fields;
    // A table added after files of this kind were first shared: older files may lack it.
    bool optional = false;
    QStringList fieldNames() const;
};

using Layout = std::vector<TableDef>;

const Layout &catalogueLayout();   // update.vsq
const Layout &deckLayout();        // deck.vsq and every deck file
const Layout &spreadLayout();      // spread.vsq and every spread file
const Layout &builtinSpreadsLayout(); // spreads/oldspreads.vsq
// A deck's own back picture: one row with a Picture. Optional, since older deck files lack it.
const TableDef &deckBackTable();

// The eight tables of the built-in spreads file, in list order, with their card counts.
struct BuiltinTable {
    const char *table;
    int cards;
};
const std::vector<BuiltinTable> &builtinSpreadTables();

// Creates a new database file holding exactly these tables; refuses to touch an existing file.
Result createDatabase(const QString &path, const Layout &layout);

// Adds the table to an open file unless it is there already.
Result addTable(const Connection &cn, const TableDef &table);

// True when every table of the layout exists with at least its fields; an optional table may be
// missing, but when present it has its fields too.
bool hasLayout(const Connection &cn, const Layout &layout);

// Field values of tblType.
inline const char *kTypeDeck = "Deck";
inline const char *kTypeSpread = "Spread";
inline const char *kSoftware = "Tarot";

} // namespace store
