#pragma once

#include "core/store/connection.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace store {

// A client-side copy of one table in table order (rowid order), with a cursor. Edits to the current
// row are held until committed by Update, by AddNew or by any move, like a client-side cursor.
// Nothing here throws: an operation that cannot be done returns false and changes nothing.
class Recordset {
public:
    Recordset() = default;
    ~Recordset();
    Recordset(const Recordset &) = delete;
    Recordset &operator=(const Recordset &) = delete;
    Recordset(Recordset &&) noexcept;
    Recordset &operator=(Recordset &&) noexcept;

    bool isOpen() const;
    const Connection &connection() const { return cn_; }
    QString table() const { return table_; }
    QStringList fieldNames() const { return columns_; }
    bool hasField(const QString &name) const;

    int RecordCount() const;
    bool isBOF() const;
    bool isEOF() const;
    // 0-based place of the current row among the visible rows; -1 before the first, RecordCount() after the last.
    int AbsolutePosition() const;

    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();
    // Moves to the n-th visible row (0-based); false when there is none.
    bool Move(int index);

    bool AddNew();
    bool Update();
    bool Delete();

    QVariant field(const QString &name) const;
    bool setField(const QString &name, const QVariant &value);
    // Null and empty both read as "" here; use field().isNull() to tell them apart.
    QString text(const QString &name) const;
    // Yes/no columns: non-zero numbers and the text "True" (any case) are yes.
    bool yes(const QString &name) const;
    qint64 number(const QString &name) const;
    QByteArray bytes(const QString &name) const;
    // Forgets the long binary values read so far and not changed; each is read from the file again
    // when asked for. A recordset kept for long does not hold on to every picture it was asked for.
    void releaseLongValues();

    // Criteria of the form "field = value" (a number or a 'quoted text'); empty clears the filter.
    // The cursor moves to the first matching row.
    bool setFilter(const QString &criteria);
    QString filter() const { return filterText_; }

    QString lastError() const { return error_; }

private:
    friend bool OpenRecordset(Recordset &, Connection &, const QString &);
    struct Row {
        qint64 rowid = 0;
        std::vector<QVariant> values;
        std::vector<bool> dirty;
        // Long binary values stay in the file until read: a deck's pictures are most of its size
        // and most handlers never look at them.
        std::vector<bool> unread;
        bool added = false;
        bool deleted = false;
        bool hasDirty() const;
    };
    bool visible(const Row &r) const;
    Row *current();
    const Row *current() const;
    int columnIndex(const QString &name) const;
    void readValue(Row &row, int column) const;
    bool commitPending();
    bool write(const QString &sql, const QVariantList &params);
    void moveTo(int rowIndex);
    int firstVisibleFrom(int from, int step) const;

    Connection cn_;
    QString table_;
    QStringList columns_;
    std::vector<bool> longBinary_;
    std::vector<Row> rows_;
    int pos_ = -1; // index into rows_; -1 = BOF, rows_.size() = EOF
    int filterColumn_ = -1;
    QVariant filterValue_;
    QString filterText_;
    QString error_;
};

// Opens the table named by a query of the form "Select * from <table>"; a missing table gives a
// closed, empty recordset and false.
bool OpenRecordset(Recordset &rs, Connection &cn, const QString &query);

} // namespace store
