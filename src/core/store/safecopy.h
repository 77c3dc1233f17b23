#pragma once

#include "core/store/schema.h"

#include <QString>

#include <functional>

namespace store {

class Connection;

// The longest text a file from elsewhere may bring, in characters: far more than any card or position
// needs, and little enough that every screen showing it stays responsive. A NUL is never part of such
// a text.
constexpr int kMaxForeignText = 20000;

// How far a value of one known column may go: integers within [min, max]; texts at most `max`
// characters; long binary values at most `max` bytes.
struct ValueBounds {
    qint64 min = 0;
    qint64 max = 0;
};

// What a file from elsewhere may hold: for each table of the layout, how many rows, and for each
// field, the bounds of its values.
struct CopyRules {
    std::function<qint64(const TableDef &)> maxRows;
    std::function<ValueBounds(const TableDef &, const FieldDef &)> bounds;
};

struct CopyOutcome {
    // Unreadable, Misfit, TooManyRows and TooLong are the source's; NotWritten is the target's, which
    // could not be made or written (a full disk, say).
    enum Problem { None, Unreadable, Misfit, TooManyRows, TooLong, NotWritten } problem = None;
    QString table; // where the problem lies
    QString field;
    QString error; // NotWritten: why, as SQLite says it
};

// Builds `target` (which must not exist) from the program's own layout and copies into it, in table
// order, only the values of the layout's fields from `source`; nothing else of the source (defaults,
// constraints, triggers, further tables or columns) comes along. A value of the wrong kind or out of
// its bounds, a text holding a NUL, a table with too many rows, or a failure to write `target` stops
// the copy and removes `target`. Optional tables the source lacks stay empty.
CopyOutcome copyKnownValues(const Connection &source, const QString &target, const Layout &layout,
                            const CopyRules &rules);

} // namespace store
