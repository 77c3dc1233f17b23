#pragma once

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <optional>

namespace store {

class Connection;
class Recordset;

// A deck or spread as the catalogue lists it; `row` is its own 0-based row in the table, which stays
// the key even when hidden rows sit in between.
struct CatalogueEntry {
    QString name;
    QString dbName;
    int row = -1;
};

// One list of the catalogue file (update.vsq): the decks or the spreads, each a row naming the item
// and its file, with the library's memory of its last selection.
class Catalogue {
public:
    static Catalogue decks(const QString &catalogueFile);
    static Catalogue spreads(const QString &catalogueFile);

    // Opens the list's table for a handler of its own; false when the file or table is not there.
    bool open(Connection &cn, Recordset &rs) const;

    // The rows marked complete, in table order: what a library lists.
    QVector<CatalogueEntry> listed() const;
    // Every row's name in table order: what the reading setup offers.
    QStringList names() const;
    // The file of the row at `row` in table order; empty when there is none.
    QString fileAtRow(int row) const;
    // The file of the row at `row` when that row is still named `name`; empty otherwise.
    QString fileOf(const QString &name, int row) const;
    // Deletes that row (only the row, not its file); false when it is not there.
    bool removeRow(const QString &name, int row) const;
    // The file of the last row, from which a new file takes its number; empty for an empty list.
    QString lastFile() const;

    struct Selection {
        QString name;
        QString dbName;
    };
    std::optional<Selection> lastSelection() const;
    void rememberSelection(const QString &name, const QString &dbName) const;

private:
    Catalogue(const QString &file, const char *table, const char *nameField, const char *selectionTable,
              const char *selectionField);
    QString file_;
    QString table_;
    QString nameField_;
    QString selectionTable_;
    QString selectionField_; // the selection table's field naming the list entry
};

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
