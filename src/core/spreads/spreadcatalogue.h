#pragma once

#include "core/app/readinglimits.h"
#include "core/spreads/spreadlayout.h"
#include "core/store/catalogue.h"

#include <QString>
#include <QVector>

#include <optional>

namespace store {
class Connection;
class Recordset;
} // namespace store

// The custom spreads as the catalogue and their files know them. No widgets here: the library screen
// calls these and keeps only its window state.
namespace spreads {

using readinglimits::kMaxPositions;

// A built-in spread's name (in English or as the program's language shows it), trimmed and in any
// case: a spread of the user's own may not take one, so the two never look alike in a list or a report.
bool isBuiltinName(const QString &name);

// Opens one table of a file for the length of a handler; false when the file or table is not there.
bool openTable(store::Connection &cn, store::Recordset &rs, const QString &path, const QString &table);

// The spreads of the catalogue (tblStoreSpread) and the library's last selection (tblUpdateSpread).
store::Catalogue catalogue();

struct Header {
    QString name;
    QString creator;
    QString password; // as stored: a hash, or an older file's plain text
    qint64 pictureCount = 0;
    QString description;
};
std::optional<Header> readHeader(const QString &dbName);
// isdefault of the file's tblType row; nothing when the file or row cannot be read.
std::optional<bool> isDefaultSpread(const QString &dbName);

// What the user typed, already trimmed; the password is the typed one, hashed here.
struct Details {
    QString name;
    QString creator;
    QString password;
    QString description;
};

struct Created {
    QString dbName; // empty when nothing could be made; nothing is left behind then
    int row = -1;   // the new catalogue row's place
};
// One position of a new spread: its place on the canvas and its meaning.
struct NewPosition {
    PositionRow place;
    QString meaning;
};
// Makes a new spread file from the template (header row and one row per position) under a name that
// was free, then its catalogue row.
Created createSpread(const Details &d, const QVector<NewPosition> &positions);
// A spread made in the library: its positions in one row, their meanings empty.
Created createSpread(const Details &d, int positions);
// Renames the catalogue row and rewrites the file's header; false when the row is not found.
bool modifySpread(const QString &name, int row, const Details &d);
// Removes the catalogue row, then the file; false when the row is not found.
bool deleteSpread(const QString &name, int row);

} // namespace spreads
