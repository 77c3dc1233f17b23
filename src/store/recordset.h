#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

struct sqlite3;

namespace store {

// How a file is opened. Files the user brings from elsewhere are opened read-only with SQLite's
// defensive settings so that nothing inside them can run or write.
enum class OpenMode { ReadWrite, ReadOnlyUntrusted };

// A handle on one open .vsq file. Copies share the same database handle; the file is closed when the
// last copy (or recordset using it) goes away, so a connection never outlives the handler holding it.
class Connection {
public:
    bool isOpen() const;
    QString path() const;
    sqlite3 *handle() const;
    bool tableExists(const QString &table) const;
    QStringList fieldNames(const QString &table) const;
    // A number that changes whenever another connection, in this process or another, commits a
    // change to the file; -1 when closed.
    qint64 dataVersion() const;

private:
    friend void OpenConnection(Connection &, const QString &, OpenMode);
    friend class Transaction;
    friend class Recordset;
    struct Handle;
    std::shared_ptr<Handle> d;
};

// Which file a path names and how it was last written (device, inode, size, modification time), so
// a file replaced or rewritten under the same name tells apart; empty for no file.
QByteArray fileIdentity(const QString &path);

// Opens an existing file; a missing or unreadable file leaves the connection closed, and every
// recordset opened on it is then empty.
void OpenConnection(Connection &cn, const QString &path, OpenMode mode = OpenMode::ReadWrite);

// One user action's writes on one file, made as a single transaction: while it lives, everything the
// recordsets on this connection (or its copies) write waits for commit(), so an action that writes
// many rows syncs the disk once and a kill leaves all of it or none. Without commit() it is all rolled
// back. A write that fails inside it fails the whole action: commit() then rolls back and says why,
// and no later write of the action reaches the file on its own. A Transaction begun while another
// is active on the same connection joins it. Recordsets outside any action commit as described below.
class Transaction {
public:
    explicit Transaction(const Connection &cn);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    bool isActive() const { return active_; }
    // True when every write of the action reached the file; false, with lastError(), after a rollback.
    bool commit();
    void rollback();
    QString lastError() const { return error_; }

private:
    bool finish(bool keep);
    Connection cn_;
    bool active_ = false;
    bool outer_ = false;
    QString error_;
};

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
