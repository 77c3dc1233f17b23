#pragma once

#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

namespace store {

class Recordset;

// Walks the table from its first row, counting rows from 0, and stops on the row at `position` when its
// `nameField` equals `name` exactly. Both must hold, so two items of the same name stay apart.
bool findRowByNameAndPosition(Recordset &rs, const QString &nameField, const QString &name, int position);

// The last-selection tables hold at most one row: overwrite the first row, or add one to an empty table.
bool upsertFirstRow(Recordset &rs, const QVector<QPair<QString, QVariant>> &values);

// The leading whole number of a text, 0 when it starts with none (the way typed counts are read).
qint64 leadingNumber(const QString &text);

// A count read from a file (cards of a deck, positions of a spread): the stored number when it lies
// within 0..limit, otherwise the rows the file really holds, asked of `rows` only then.
qint64 checkedCount(qint64 stored, qint64 limit, const std::function<qint64()> &rows);

// The name for a new numbered file: prefix + (number after the prefix in `lastDbName`, + 1) + ".vsq",
// moving on to the next free number when a file of that name already exists in `folder`, so that no
// file is ever overwritten.
QString nextNumberedFileName(const QString &lastDbName, const QString &prefix, const QString &folder);

} // namespace store
