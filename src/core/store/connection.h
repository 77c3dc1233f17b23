#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

struct sqlite3;

namespace store {

// What kind of failure a file met, as far as what to do next goes: a busy file and a full disk pass,
// so what failed can be tried again; a damaged file stays damaged.
enum class Fault {
    None,
    Busy,    // another connection, maybe of another program, holds the file locked
    Full,    // the disk has no room for what was written
    Damaged, // not a database, or one whose pages are broken
    Other,   // anything else: no rights, a read-only disk, an I/O error, a statement that does not fit
};

// The fault of SQLite's result `code`, given the system's errno of the failed call (an I/O error or a
// file that cannot be made counts as a full disk when the system said there was no room).
Fault faultOf(int code, int systemErrno);

// What a store operation that can fail gives: nothing, or why not.
struct Result {
    QString error;
    Fault fault = Fault::None;
    bool ok() const { return error.isEmpty(); }
    explicit operator bool() const { return ok(); }
    // A failure always says something, even when SQLite gives no words for it.
    static Result failed(const QString &why, Fault fault = Fault::Other);
};

// How long a connection waits for another one to let go of the file before it gives up as busy.
inline constexpr int kBusyWaitMs = 2000;

// How a file is opened. Files the user brings from elsewhere are opened read-only with SQLite's
// defensive settings so that nothing inside them can run or write. A file the program makes or keeps
// for itself (a new .vsq, the reading journal) is made when missing and opened defensively too: it
// lies in the user's folder, where anything may have been put in its place.
enum class OpenMode { ReadWrite, ReadOnlyUntrusted, ReadWriteCreate };

// A handle on one open .vsq file. Copies share the same database handle; the file is closed when the
// last copy (or recordset or statement using it) goes away, so a connection never outlives the handler
// holding it.
class Connection {
public:
    bool isOpen() const;
    QString path() const;
    // SQLite's own handle, for the store's files and for tests that build hostile files; everything
    // else goes through Statement and exec().
    sqlite3 *handle() const;
    bool tableExists(const QString &table) const;
    QStringList fieldNames(const QString &table) const;
    // A number that changes whenever another connection, in this process or another, commits a
    // change to the file; -1 when closed.
    qint64 dataVersion() const;

    // Runs SQL that takes no values: a pragma, or a script of several statements. Inside an action it
    // counts as one of the action's writes (see Transaction).
    Result exec(const QString &sql) const;
    // Of the last INSERT, and the rows the last write changed, on this connection.
    qint64 lastInsertRowId() const;
    int changes() const;
    // Caps the bytes any one text or blob may take on this connection, so that reading an oversized
    // value fails instead of loading it; returns the cap before.
    int setLengthLimit(int bytes) const;
    void setBusyWait(int ms) const;
    // The fault of the first failure of a statement or exec() on this connection (or its copies) since
    // the last call, and forgets it; Fault::None when everything since succeeded. It tells a read that
    // failed from one that found nothing.
    Fault takeFault() const;

private:
    friend Result OpenConnection(Connection &, const QString &, OpenMode, int);
    friend class Transaction;
    friend class Statement;
    struct Handle;
    // Every write of the store asks first and reports a failure, so a failed action lets nothing of
    // itself reach the file afterwards.
    bool mayWrite(QString *why) const;
    void writeFailed(const QString &why) const;
    // Remembers the fault of a failure for takeFault() and gives it back.
    Fault failed(int code) const;
    std::shared_ptr<Handle> d;
};

// Which file a path names and how it was last written (device, inode, size, modification time), so
// a file replaced or rewritten under the same name tells apart; empty for no file.
QByteArray fileIdentity(const QString &path);

// Opens a file, which must exist unless the mode makes it. A missing or unreadable file, or one that
// is not a database, leaves the connection closed (and says why), and every recordset opened on it is
// then empty. A file another connection holds locked is waited for `busyWaitMs` at most.
Result OpenConnection(Connection &cn, const QString &path, OpenMode mode = OpenMode::ReadWrite,
                      int busyWaitMs = kBusyWaitMs);

// One user action's writes on one file, made as a single transaction: while it lives, everything the
// recordsets and statements on this connection (or its copies) write waits for commit(), so an action
// that writes many rows syncs the disk once and a kill leaves all of it or none. Without commit() it is
// all rolled back. A write that fails inside it fails the whole action: commit() then rolls back and
// says why, and no later write of the action reaches the file on its own. A Transaction begun while
// another is active on the same connection joins it. Writes outside any action commit one by one.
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

} // namespace store
