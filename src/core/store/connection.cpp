/*
 * Wraps an SQLite database in a shared Handle that also tracks one nested user action. Transaction
 * starts an IMMEDIATE transaction at the outermost level and only counts inner levels.
 * Connection::exec refuses writes once the action has failed or SQLite has ended the transaction
 * itself. Failures are mapped to a small Fault set, and the first one since takeFault is kept on
 * the handle. OpenConnection opens by mode, tightens the handle for modes other than ReadWrite,
 * and reads the schema once so that a file that is not a database leaves the connection closed.
 */
#include "core/store/connection.h"

#include "core/store/statement.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QCoreApplication>

#include <sqlite3.h>

#include <cerrno>
#include <utility>

#include <sys/stat.h>

namespace store {

namespace {

bool validIdentifier(const QString &name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(name).hasMatch();
}

} // namespace

struct Connection::Handle {
    sqlite3 *db = nullptr;
    QString path;
    // The user action in progress on this handle, if any (see Transaction).
    int actionDepth = 0;
    bool actionFailed = false;
    QString actionError;
    // The first failure since takeFault() last asked.
    Fault fault = Fault::None;
    ~Handle()
    {
        // sqlite3_close_v2 waits for any statements still unfinished before it closes the
        // database; this runs when the last Connection sharing the Handle lets it go.
        if (db)
            sqlite3_close_v2(db);
    }
};

bool Connection::isOpen() const { return d && d->db; }
QString Connection::path() const { return d ? d->path : QString(); }
sqlite3 *Connection::handle() const { return d ? d->db : nullptr; }

bool Connection::tableExists(const QString &table) const
{
    if (!isOpen() || !validIdentifier(table))
        return false;
    // The name is bound, not placed in the text, and compared without regard to case.
    Statement st(*this, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE"),
                 {table});
    return st.next();
}

qint64 Connection::dataVersion() const
{
    Statement st(*this, QStringLiteral("PRAGMA data_version"));
    return st.next() ? st.integer(0) : -1;
}

QStringList Connection::fieldNames(const QString &table) const
{
    QStringList names;
    if (!tableExists(table))
        return names;
    // tableExists has already checked the name against the identifier pattern, so it holds no
    // quote character.
    Statement st(*this, QStringLiteral("PRAGMA table_info(\"%1\")").arg(table));
    while (st.next())
        names << st.text(1);
    return names;
}

Result Result::failed(const QString &why, Fault fault)
{
    return {why.isEmpty() ? QCoreApplication::translate("Store", "the database file refused it") : why, fault};
}

Fault faultOf(int code, int systemErrno)
{
    // The low byte is the primary code of an extended code, e.g. SQLITE_IOERR_WRITE is treated as
    // SQLITE_IOERR.
    switch (code & 0xff) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
        return Fault::None;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Fault::Busy;
    case SQLITE_FULL:
        return Fault::Full;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return Fault::Damaged;
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
        // Growing the shared index or the log, or making the log, fails this way on a full disk.
        return systemErrno == ENOSPC || systemErrno == EDQUOT ? Fault::Full : Fault::Other;
    default:
        return Fault::Other;
    }
}

Result Connection::exec(const QString &sql) const
{
    QString why = QCoreApplication::translate("Store", "the file is not open");
    // Fails with "not open" on a closed connection, or with the action's own error when a failed
    // action forbids further writes.
    if (isOpen() && mayWrite(&why)) {
        char *msg = nullptr;
        if (sqlite3_exec(d->db, sql.toUtf8().constData(), nullptr, nullptr, &msg) == SQLITE_OK)
            return {};
        // The fault is recorded and the action marked failed (writeFailed), so later writes of the
        // same action are refused with this message.
        const Fault fault = failed(sqlite3_extended_errcode(d->db));
        why = QString::fromUtf8(msg);
        sqlite3_free(msg);
        writeFailed(why);
        return Result::failed(why, fault);
    }
    return Result::failed(why);
}

qint64 Connection::lastInsertRowId() const { return isOpen() ? sqlite3_last_insert_rowid(d->db) : 0; }
int Connection::changes() const { return isOpen() ? sqlite3_changes(d->db) : 0; }

int Connection::setLengthLimit(int bytes) const
{
    return isOpen() ? sqlite3_limit(d->db, SQLITE_LIMIT_LENGTH, bytes) : 0;
}

void Connection::setBusyWait(int ms) const
{
    if (isOpen())
        sqlite3_busy_timeout(d->db, ms);
}

// Gives the kept fault and clears it, so each fault is reported once.
Fault Connection::takeFault() const { return d ? std::exchange(d->fault, Fault::None) : Fault::None; }

Fault Connection::failed(int code) const
{
    const Fault fault = faultOf(code, sqlite3_system_errno(d->db));
    // Only the first fault is kept until takeFault is called.
    if (d->fault == Fault::None)
        d->fault = fault;
    return fault;
}

bool Connection::mayWrite(QString *why) const
{
    Handle &h = *d;
    // Outside an action every write is allowed.
    if (h.actionDepth == 0)
        return true;
    // SQLite ends the transaction itself on some errors; what the action writes next would commit alone.
    if (!h.actionFailed && sqlite3_get_autocommit(h.db)) {
        h.actionFailed = true;
        h.actionError = QCoreApplication::translate("Store", "the transaction was lost");
    }
    if (h.actionFailed)
        *why = h.actionError;
    return !h.actionFailed;
}

void Connection::writeFailed(const QString &why) const
{
    Handle &h = *d;
    if (h.actionDepth > 0 && !h.actionFailed) {
        h.actionFailed = true;
        h.actionError = why;
    }
}

QByteArray fileIdentity(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return QByteArray();
    return QByteArray::number(quint64(st.st_dev)) + ':' + QByteArray::number(quint64(st.st_ino)) + ':'
        + QByteArray::number(qint64(st.st_size)) + ':' + QByteArray::number(qint64(st.st_mtim.tv_sec)) + '.'
        + QByteArray::number(qint64(st.st_mtim.tv_nsec));
}

Result OpenConnection(Connection &cn, const QString &path, OpenMode mode, int busyWaitMs)
{
    cn.d.reset();
    // Every mode except ReadWriteCreate needs an existing regular file; ReadWriteCreate may make a
    // new one.
    if (mode != OpenMode::ReadWriteCreate && !QFileInfo(path).isFile())
        return Result::failed(QCoreApplication::translate("Store", "%1 is not a file").arg(path));
    auto h = std::make_shared<Connection::Handle>();
    h->path = path;
    int flags = SQLITE_OPEN_READWRITE;
    if (mode == OpenMode::ReadOnlyUntrusted)
        flags = SQLITE_OPEN_READONLY;
    else if (mode == OpenMode::ReadWriteCreate)
        flags |= SQLITE_OPEN_CREATE;
    // On failure the handle's destructor closes what sqlite3_open_v2 allocated.
    if (const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &h->db, flags, nullptr); rc != SQLITE_OK)
        return Result::failed(QString::fromUtf8(sqlite3_errmsg(h->db)),
                              h->db ? faultOf(sqlite3_extended_errcode(h->db), sqlite3_system_errno(h->db))
                                    : faultOf(rc, 0));
    sqlite3_busy_timeout(h->db, busyWaitMs);
    if (mode != OpenMode::ReadWrite) {
        // Applied to both ReadWriteCreate and ReadOnlyUntrusted handles: SQLite's defensive mode,
        // and no trust in functions named by the schema.
        sqlite3_db_config(h->db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(h->db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    }
    // Set before the exec calls below, which need an open connection; with no action running,
    // mayWrite lets those calls through.
    cn.d = std::move(h);
    if (mode == OpenMode::ReadOnlyUntrusted) {
        sqlite3_db_config(cn.d->db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
        sqlite3_db_config(cn.d->db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
        // Extra page checks and no memory-mapped reads for files opened as untrusted.
        cn.exec(QStringLiteral("PRAGMA cell_size_check=ON"));
        cn.exec(QStringLiteral("PRAGMA mmap_size=0"));
    }
    // sqlite opens lazily: read the schema now so a file that is not a database leaves us closed.
    Statement probe(cn, QStringLiteral("SELECT count(*) FROM sqlite_master"));
    if (!probe.next()) {
        cn.d.reset();
        return Result::failed(probe.lastError(), probe.fault());
    }
    return {};
}

Transaction::Transaction(const Connection &cn) : cn_(cn)
{
    if (!cn_.isOpen()) {
        error_ = QCoreApplication::translate("Store", "the file is not open");
        return;
    }
    Connection::Handle &h = *cn_.d;
    // An inner level only deepens the count and shares the outer SQL transaction; outer_ stays
    // false.
    if (h.actionDepth > 0) {
        ++h.actionDepth;
        active_ = true;
        return;
    }
    // IMMEDIATE: the action learns at once, not halfway through, that another writer holds the file.
    if (const Result begun = cn_.exec(QStringLiteral("BEGIN IMMEDIATE")); !begun) {
        error_ = begun.error;
        return;
    }
    // A new outermost action starts with no failure recorded.
    h.actionDepth = 1;
    h.actionFailed = false;
    h.actionError.clear();
    active_ = outer_ = true;
}

Transaction::~Transaction()
{
    // A Transaction still active when destroyed rolls back, so an early return never commits.
    if (active_)
        finish(false);
}

bool Transaction::commit() { return finish(true); }

void Transaction::rollback()
{
    if (active_)
        finish(false);
}

bool Transaction::finish(bool keep)
{
    if (!active_)
        return false;
    active_ = false;
    Connection::Handle &h = *cn_.d;
    --h.actionDepth;
    // Abandoning at any level marks the whole action failed: an inner Transaction dropped without
    // commit makes the outer commit() return false.
    if (!keep && !h.actionFailed) {
        h.actionFailed = true;
        h.actionError = QCoreApplication::translate("Store", "the action was abandoned");
    }
    // An inner level issues no SQL and reports whether the action is still sound.
    if (!outer_) {
        error_ = h.actionError;
        return !h.actionFailed;
    }
    // A failed write may already have ended the transaction inside SQLite. With the action over, these
    // run as the connection's own statements, not as writes of the action.
    const bool open = !sqlite3_get_autocommit(h.db);
    bool ok = false;
    if (!h.actionFailed && open) {
        const Result committed = cn_.exec(QStringLiteral("COMMIT"));
        ok = committed.ok();
        error_ = committed.error;
    }
    // The action's own error takes precedence over a lost transaction; ROLLBACK is issued only
    // when SQLite still has a transaction open.
    if (!ok) {
        if (h.actionFailed)
            error_ = h.actionError;
        else if (!open)
            error_ = QCoreApplication::translate("Store", "the transaction was lost");
        if (!sqlite3_get_autocommit(h.db))
            cn_.exec(QStringLiteral("ROLLBACK"));
    }
    // Cleared so the handle carries no failure into the next action.
    h.actionFailed = false;
    h.actionError.clear();
    return ok;
}

} // namespace store
