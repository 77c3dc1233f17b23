/*
 * A small record-set layer over SQLite. Each Connection copy shares one Handle that owns the
 * sqlite3 connection. OpenRecordset accepts only a "SELECT * FROM name" query and reads that whole
 * table into memory. Recordset then moves over, edits and filters these cached rows. An edit stays
 * in the current row until commitPending writes it, which happens whenever the position moves, the
 * filter changes, a row is added or the set is replaced or destroyed. Columns declared BLOB are
 * fetched only when first read. Transaction wraps writes in one BEGIN IMMEDIATE … COMMIT; nested
 * instances join the outer one, and any failed write spoils the whole action.
 */
#include "store/recordset.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sqlite3.h>

#include <sys/stat.h>

namespace store {

namespace {

bool validIdentifier(const QString &name)
{
    // A name that passes never contains a double quote, so quoted() can wrap it without escaping.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(name).hasMatch();
}

QString quoted(const QString &identifier)
{
    return QLatin1Char('"') + identifier + QLatin1Char('"');
}

QVariant columnValue(sqlite3_stmt *st, int col)
{
    // Chooses by the storage class of the stored value, not by the declared column type.
    switch (sqlite3_column_type(st, col)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(st, col)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(st, col));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, col)),
                                          sqlite3_column_bytes(st, col)));
    case SQLITE_BLOB: {
        const void *p = sqlite3_column_blob(st, col);
        const int n = sqlite3_column_bytes(st, col);
        // An empty BLOB becomes an empty, non-null QByteArray, so it stays distinct from SQL NULL,
        // which is an invalid QVariant.
        return QVariant(n > 0 ? QByteArray(static_cast<const char *>(p), n) : QByteArray(""));
    }
    default:
        return QVariant();
    }
}

bool bindValue(sqlite3_stmt *st, int index, const QVariant &v)
{
    // Invalid and null variants both bind SQL NULL.
    if (!v.isValid() || v.isNull())
        return sqlite3_bind_null(st, index) == SQLITE_OK;
    switch (v.typeId()) {
    case QMetaType::Bool:
        return sqlite3_bind_int(st, index, v.toBool() ? 1 : 0) == SQLITE_OK;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return sqlite3_bind_int64(st, index, v.toLongLong()) == SQLITE_OK;
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(st, index, v.toDouble()) == SQLITE_OK;
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, because the local QByteArray is gone once
        // this returns.
        return sqlite3_bind_blob64(st, index, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT)
            == SQLITE_OK;
    }
    // Every other type, strings included, is bound as its UTF-8 text.
    default: {
        const QByteArray s = v.toString().toUtf8();
        return sqlite3_bind_text64(st, index, s.constData(), sqlite3_uint64(s.size()), SQLITE_TRANSIENT,
                                   SQLITE_UTF8)
            == SQLITE_OK;
    }
    }
}

// Runs one statement to completion with the given parameters.
bool exec(sqlite3 *db, const QString &sql, const QVariantList &params, QString *error)
{
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
        if (error)
            *error = QString::fromUtf8(sqlite3_errmsg(db));
        return false;
    }
    bool ok = true;
    for (int i = 0; i < params.size() && ok; ++i)
        ok = bindValue(st, i + 1, params.at(i));
    if (ok)
        ok = sqlite3_step(st) == SQLITE_DONE;
    if (!ok && error)
        *error = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(st);
    return ok;
}

// Both values are compared as numbers when both convert, so a filter of 3 matches a stored 3 or
// "3.0"; otherwise they are compared as text. An invalid value, such as SQL NULL, never equals
// anything.
bool equalValues(const QVariant &a, const QVariant &b)
{
    if (!a.isValid() || !b.isValid())
        return false;
    bool okA = false, okB = false;
    const double x = a.toDouble(&okA);
    const double y = b.toDouble(&okB);
    if (okA && okB)
        return x == y;
    return a.toString() == b.toString();
}

} // namespace

// Shared through a shared_ptr by every Connection copy, and by the Recordsets and Transactions
// that hold one; the sqlite3 connection closes when the last owner lets go.
struct Connection::Handle {
    sqlite3 *db = nullptr;
    QString path;
    // The user action in progress on this handle, if any (see Transaction).
    int actionDepth = 0;
    // Set by the first failed write or abandoned inner Transaction; later writes in the action are
    // refused, and the outer commit becomes a rollback.
    bool actionFailed = false;
    QString actionError;
    ~Handle()
    {
        if (db)
            sqlite3_close_v2(db);
    }
};

bool Connection::isOpen() const { return d && d->db; }
QString Connection::path() const { return d ? d->path : QString(); }
sqlite3 *Connection::handle() const { return d ? d->db : nullptr; }

bool Connection::tableExists(const QString &table) const
{
    // Names outside the identifier pattern are refused, so callers may later put the name into SQL
    // through quoted().
    if (!isOpen() || !validIdentifier(table))
        return false;
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(d->db, "SELECT 1 FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE",
                           -1, &st, nullptr)
        != SQLITE_OK)
        return false;
    bindValue(st, 1, table);
    const bool found = sqlite3_step(st) == SQLITE_ROW;
    sqlite3_finalize(st);
    return found;
}

qint64 Connection::dataVersion() const
{
    if (!isOpen())
        return -1;
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(d->db, "PRAGMA data_version", -1, &st, nullptr) != SQLITE_OK)
        return -1;
    const qint64 v = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1;
    sqlite3_finalize(st);
    return v;
}

// Joins device, inode, size and nanosecond modification time into a text key, so a file that is
// replaced or modified normally gives a different key. A path that cannot be stat'ed gives an
// empty array.
QByteArray fileIdentity(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return QByteArray();
    return QByteArray::number(quint64(st.st_dev)) + ':' + QByteArray::number(quint64(st.st_ino)) + ':'
        + QByteArray::number(qint64(st.st_size)) + ':' + QByteArray::number(qint64(st.st_mtim.tv_sec)) + '.'
        + QByteArray::number(qint64(st.st_mtim.tv_nsec));
}

QStringList Connection::fieldNames(const QString &table) const
{
    QStringList names;
    if (!tableExists(table))
        return names;
    sqlite3_stmt *st = nullptr;
    const QByteArray sql = QStringLiteral("PRAGMA table_info(%1)").arg(quoted(table)).toUtf8();
    if (sqlite3_prepare_v2(d->db, sql.constData(), -1, &st, nullptr) != SQLITE_OK)
        return names;
    // Column 1 of table_info holds the column name.
    while (sqlite3_step(st) == SQLITE_ROW)
        names << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 1)));
    sqlite3_finalize(st);
    return names;
}

void OpenConnection(Connection &cn, const QString &path, OpenMode mode)
{
    // The previous handle is dropped first, so every early return below leaves cn closed.
    cn.d.reset();
    const QFileInfo fi(path);
    // Needs an existing regular file; neither mode passes SQLITE_OPEN_CREATE, so no file is ever
    // created.
    if (!fi.isFile())
        return;
    auto h = std::make_shared<Connection::Handle>();
    h->path = path;
    const int flags = mode == OpenMode::ReadWrite ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &h->db, flags, nullptr) != SQLITE_OK) {
        return; // the handle's destructor closes what sqlite3_open_v2 allocated
    }
    // Waits up to two seconds on a locked file before giving SQLITE_BUSY.
    sqlite3_busy_timeout(h->db, 2000);
    // For files from outside the program: defensive mode, no schema-defined functions, triggers
    // and views switched off, cell sizes checked and memory mapping disabled.
    if (mode == OpenMode::ReadOnlyUntrusted) {
        sqlite3_db_config(h->db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(h->db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        sqlite3_db_config(h->db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
        sqlite3_db_config(h->db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
        exec(h->db, QStringLiteral("PRAGMA cell_size_check=ON"), {}, nullptr);
        exec(h->db, QStringLiteral("PRAGMA mmap_size=0"), {}, nullptr);
    }
    // sqlite opens lazily: read the schema now so a file that is not a database leaves us closed.
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(h->db, "SELECT count(*) FROM sqlite_master", -1, &st, nullptr) != SQLITE_OK)
        return;
    const bool ok = sqlite3_step(st) == SQLITE_ROW;
    sqlite3_finalize(st);
    if (ok)
        cn.d = std::move(h);
}

bool OpenRecordset(Recordset &rs, Connection &cn, const QString &query)
{
    // Assigning a fresh Recordset first runs commitPending on the set being replaced, through the
    // move assignment.
    rs = Recordset();
    // Accepts only "SELECT * FROM table" with optional brackets and semicolon; for example "select
    // * from [Decks];" gives table Decks, and anything else fails as "unsupported query".
    static const QRegularExpression re(
        QStringLiteral("^\\s*select\\s+\\*\\s+from\\s+\\[?([A-Za-z_][A-Za-z0-9_]*)\\]?\\s*;?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(query);
    if (!m.hasMatch()) {
        rs.error_ = QStringLiteral("unsupported query");
        return false;
    }
    const QString table = m.captured(1);
    if (!cn.tableExists(table)) {
        rs.error_ = QStringLiteral("no table %1").arg(table);
        return false;
    }
    // Column names and declared types, in table order.
    QStringList names;
    QList<bool> longBinary;
    {
        sqlite3_stmt *info = nullptr;
        const QByteArray sql = QStringLiteral("PRAGMA table_info(%1)").arg(quoted(table)).toUtf8();
        if (sqlite3_prepare_v2(cn.handle(), sql.constData(), -1, &info, nullptr) == SQLITE_OK) {
            while (sqlite3_step(info) == SQLITE_ROW) {
                names << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(info, 1)));
                const QString type = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(info, 2)));
                // Only a declared type of exactly BLOB, in any case, is fetched lazily.
                longBinary << (type.compare(QLatin1String("BLOB"), Qt::CaseInsensitive) == 0);
            }
        }
        sqlite3_finalize(info);
    }
    // rowid comes first, so table column c is read at c + 1; for a BLOB column the query fetches
    // only whether it holds a value.
    QStringList select{QStringLiteral("rowid")};
    for (int c = 0; c < names.size(); ++c)
        select << (longBinary[c] ? QStringLiteral("typeof(%1) <> 'null'").arg(quoted(names[c])) : quoted(names[c]));
    sqlite3_stmt *st = nullptr;
    const QByteArray sql = QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                               .arg(select.join(QLatin1Char(',')), quoted(table))
                               .toUtf8();
    if (sqlite3_prepare_v2(cn.handle(), sql.constData(), -1, &st, nullptr) != SQLITE_OK) {
        rs.error_ = QString::fromUtf8(sqlite3_errmsg(cn.handle()));
        return false;
    }
    const int n = int(names.size());
    rs.columns_ = names;
    rs.longBinary_.assign(longBinary.begin(), longBinary.end());
    int step;
    while ((step = sqlite3_step(st)) == SQLITE_ROW) {
        Recordset::Row row;
        row.rowid = sqlite3_column_int64(st, 0);
        row.values.reserve(size_t(n));
        row.unread.assign(size_t(n), false);
        for (int c = 0; c < n; ++c) {
            if (longBinary[c]) {
                // unread is true only for a non-NULL BLOB, so a NULL one reads as an invalid value
                // without a second query.
                row.unread[size_t(c)] = sqlite3_column_int(st, c + 1) != 0;
                row.values.emplace_back();
            } else {
                row.values.push_back(columnValue(st, c + 1));
            }
        }
        row.dirty.assign(size_t(n), false);
        rs.rows_.push_back(std::move(row));
    }
    sqlite3_finalize(st);
    // An error partway through discards the rows read so far and leaves rs closed, holding only
    // the message.
    if (step != SQLITE_DONE) {
        const QString err = QString::fromUtf8(sqlite3_errmsg(cn.handle()));
        rs = Recordset();
        rs.error_ = err;
        return false;
    }
    rs.cn_ = cn;
    rs.table_ = table;
    // Starts on the first visible row, or at -1 when the table has none.
    rs.pos_ = rs.firstVisibleFrom(0, 1);
    if (rs.pos_ >= int(rs.rows_.size()))
        rs.pos_ = -1;
    return true;
}

Transaction::Transaction(const Connection &cn) : cn_(cn)
{
    if (!cn_.isOpen()) {
        error_ = QStringLiteral("the file is not open");
        return;
    }
    Connection::Handle &h = *cn_.d;
    // Nested: joins the running action without touching SQLite; only the outermost instance,
    // marked outer_, issues BEGIN and COMMIT.
    if (h.actionDepth > 0) {
        ++h.actionDepth;
        active_ = true;
        return;
    }
    // IMMEDIATE: the action learns at once, not halfway through, that another writer holds the file.
    if (!exec(h.db, QStringLiteral("BEGIN IMMEDIATE"), {}, &error_))
        return;
    // A new action starts with a clean failure state.
    h.actionDepth = 1;
    h.actionFailed = false;
    h.actionError.clear();
    active_ = outer_ = true;
}

// A transaction still active here is abandoned, which marks the whole action as failed.
Transaction::~Transaction()
{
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
    // Rolling back, or abandoning, any level marks the action as failed, so the outer commit will
    // roll everything back.
    if (!keep && !h.actionFailed) {
        h.actionFailed = true;
        h.actionError = QStringLiteral("the action was abandoned");
    }
    // An inner level only reports the action's state; success means nothing has failed so far.
    if (!outer_) {
        error_ = h.actionError;
        return !h.actionFailed;
    }
    // A failed write may already have ended the transaction inside SQLite.
    const bool open = !sqlite3_get_autocommit(h.db);
    // COMMIT is tried only when nothing failed and SQLite still has the transaction open.
    bool ok = !h.actionFailed && open && exec(h.db, QStringLiteral("COMMIT"), {}, &error_);
    if (!ok) {
        if (h.actionFailed)
            error_ = h.actionError;
        else if (!open)
            error_ = QStringLiteral("the transaction was lost");
        // Rolls back whatever is still open, including after a failed COMMIT.
        if (!sqlite3_get_autocommit(h.db))
            exec(h.db, QStringLiteral("ROLLBACK"), {}, nullptr);
    }
    // Clears the action state so the next outermost Transaction starts fresh.
    h.actionFailed = false;
    h.actionError.clear();
    return ok;
}

bool Recordset::write(const QString &sql, const QVariantList &params)
{
    // Needs an open connection, because cn_.d is used without a check; commitPending and Delete
    // test isOpen() first.
    Connection::Handle &h = *cn_.d;
    // Autocommit being on during an action means SQLite ended the transaction by itself, so the
    // action is marked failed instead of letting its later writes commit one by one.
    if (h.actionDepth > 0 && !h.actionFailed && sqlite3_get_autocommit(h.db)) {
        h.actionFailed = true;
        h.actionError = QStringLiteral("the transaction was lost");
    }
    // Once an action has failed, none of its later writes may reach the file on their own.
    if (h.actionDepth > 0 && h.actionFailed) {
        error_ = h.actionError;
        return false;
    }
    const bool ok = exec(h.db, sql, params, &error_);
    // Outside an action a write commits at once; inside one, a failure spoils the action.
    if (!ok && h.actionDepth > 0) {
        h.actionFailed = true;
        h.actionError = error_;
    }
    return ok;
}

bool Recordset::Row::hasDirty() const
{
    for (bool b : dirty)
        if (b)
            return true;
    return false;
}

Recordset::~Recordset()
{
    // A pending edit is kept rather than silently dropped when the handler ends.
    commitPending();
}

Recordset::Recordset(Recordset &&o) noexcept { *this = std::move(o); }

Recordset &Recordset::operator=(Recordset &&o) noexcept
{
    if (this != &o) {
        // This set's own pending edit is written before its rows are replaced.
        commitPending();
        cn_ = std::move(o.cn_);
        table_ = std::move(o.table_);
        columns_ = std::move(o.columns_);
        longBinary_ = std::move(o.longBinary_);
        rows_ = std::move(o.rows_);
        pos_ = o.pos_;
        filterColumn_ = o.filterColumn_;
        filterValue_ = std::move(o.filterValue_);
        filterText_ = std::move(o.filterText_);
        error_ = std::move(o.error_);
        // The source is left closed with no rows, so its own destructor's commitPending finds
        // nothing to write.
        o.cn_ = Connection();
        o.rows_.clear();
        o.pos_ = -1;
    }
    return *this;
}

// A set is open only after OpenRecordset succeeded, which needs both a live connection and a table
// name.
bool Recordset::isOpen() const { return cn_.isOpen() && !table_.isEmpty(); }

bool Recordset::hasField(const QString &name) const { return columnIndex(name) >= 0; }

int Recordset::columnIndex(const QString &name) const
{
    // Case-insensitive, the way SQLite treats identifiers; -1 when the column is absent.
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool Recordset::visible(const Row &r) const
{
    if (r.deleted)
        return false;
    // A row being added stays in view until it is committed, whatever the filter.
    if (filterColumn_ < 0 || (r.added && r.rowid == 0))
        return true;
    return equalValues(r.values[size_t(filterColumn_)], filterValue_);
}

// Scans from `from` in the direction of step (+1 or -1) and returns the first visible index. When
// none is found it returns rows_.size() going forward and -1 going back, the EOF and BOF
// positions. For example, with rows 0..4 and only row 2 visible, from 3 with step 1 gives 5, and
// from 3 with step -1 gives 2.
int Recordset::firstVisibleFrom(int from, int step) const
{
    for (int i = from; i >= 0 && i < int(rows_.size()); i += step)
        if (visible(rows_[size_t(i)]))
            return i;
    return step > 0 ? int(rows_.size()) : -1;
}

Recordset::Row *Recordset::current()
{
    // Null at BOF (-1), at EOF (size) or on a deleted row, so reads and edits there fail.
    if (pos_ < 0 || pos_ >= int(rows_.size()))
        return nullptr;
    Row &r = rows_[size_t(pos_)];
    return r.deleted ? nullptr : &r;
}

const Recordset::Row *Recordset::current() const
{
    return const_cast<Recordset *>(this)->current();
}

// Scans every cached row on each call; isBOF and isEOF call it too.
int Recordset::RecordCount() const
{
    int n = 0;
    for (const Row &r : rows_)
        if (visible(r))
            ++n;
    return n;
}

bool Recordset::isBOF() const { return pos_ < 0 || RecordCount() == 0; }
// With no visible rows both report true whatever pos_ is, so a "while !isEOF" loop ends at once.
bool Recordset::isEOF() const { return pos_ >= int(rows_.size()) || RecordCount() == 0; }

int Recordset::AbsolutePosition() const
{
    // Counts the visible rows before pos_, giving a 0-based index among them; at EOF this equals
    // RecordCount().
    if (pos_ < 0)
        return -1;
    int n = 0;
    for (int i = 0; i < pos_ && i < int(rows_.size()); ++i)
        if (visible(rows_[size_t(i)]))
            ++n;
    return n;
}

void Recordset::moveTo(int rowIndex)
{
    // Every move goes through here, so leaving a row first writes its pending edit.
    commitPending();
    pos_ = rowIndex;
}

void Recordset::MoveFirst()
{
    const int i = firstVisibleFrom(0, 1);
    // With no visible row the position becomes -1 (BOF) rather than EOF.
    moveTo(i >= int(rows_.size()) ? -1 : i);
}

void Recordset::MoveLast() { moveTo(firstVisibleFrom(int(rows_.size()) - 1, -1)); }

void Recordset::MoveNext()
{
    // At EOF the position stays where it is.
    if (pos_ >= int(rows_.size())) {
        commitPending();
        return;
    }
    moveTo(firstVisibleFrom(pos_ + 1, 1));
}

void Recordset::MovePrevious()
{
    if (pos_ < 0) {
        commitPending();
        return;
    }
    moveTo(firstVisibleFrom(pos_ - 1, -1));
}

// Goes to the index-th visible row, counting from 0. A negative index lands at BOF and one past
// the last visible row lands at EOF, and both return false. For example, with visible rows at 1, 3
// and 4, Move(1) lands on row 3.
bool Recordset::Move(int index)
{
    if (index < 0) {
        moveTo(-1);
        return false;
    }
    int n = 0;
    for (int i = 0; i < int(rows_.size()); ++i) {
        if (!visible(rows_[size_t(i)]))
            continue;
        if (n++ == index) {
            moveTo(i);
            return true;
        }
    }
    moveTo(int(rows_.size()));
    return false;
}

bool Recordset::AddNew()
{
    if (!isOpen())
        return false;
    // The current row is flushed here because setting pos_ below bypasses moveTo.
    commitPending();
    Row r;
    // rowid stays 0 until commitPending inserts the row; nothing reaches the file before that.
    r.added = true;
    r.values.assign(size_t(columns_.size()), QVariant());
    r.dirty.assign(size_t(columns_.size()), false);
    r.unread.assign(size_t(columns_.size()), false);
    rows_.push_back(std::move(r));
    pos_ = int(rows_.size()) - 1;
    return true;
}

// Fails when there is no current row; otherwise returns the result of writing the current row.
bool Recordset::Update() { return isOpen() && current() && commitPending(); }

bool Recordset::commitPending()
{
    Row *r = current();
    // Having nothing to write counts as success.
    if (!r || !isOpen())
        return true;
    // A row with rowid 0 is not yet in the file; it is inserted even without edits, through
    // DEFAULT VALUES.
    const bool inserting = r->added && r->rowid == 0;
    if (!inserting && !r->hasDirty())
        return true;
    QStringList cols;
    QVariantList params;
    for (int i = 0; i < columns_.size(); ++i) {
        if (r->dirty[size_t(i)]) {
            cols << quoted(columns_.at(i));
            params << r->values[size_t(i)];
        }
    }
    bool ok;
    if (inserting) {
        QString sql;
        if (cols.isEmpty()) {
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(table_));
        } else {
            QStringList marks;
            for (int i = 0; i < cols.size(); ++i)
                marks << QStringLiteral("?");
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(quoted(table_), cols.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
        }
        ok = write(sql, params);
        if (ok) {
            // Later edits to this row become UPDATEs on the new rowid.
            r->rowid = sqlite3_last_insert_rowid(cn_.handle());
        } else {
            // A row the file refused never existed.
            r->deleted = true;
        }
    } else {
        QStringList sets;
        for (const QString &c : cols)
            sets << c + QStringLiteral("=?");
        // rowid goes last, filling the WHERE placeholder after the SET values.
        params << r->rowid;
        ok = write(QStringLiteral("UPDATE %1 SET %2 WHERE rowid=?").arg(quoted(table_), sets.join(QLatin1Char(','))),
                   params);
    }
    // Dirty flags are cleared even after a failed write, so the edit is not written again on the
    // next move; the cached values keep the edited data.
    std::fill(r->dirty.begin(), r->dirty.end(), false);
    return ok;
}

bool Recordset::Delete()
{
    Row *r = current();
    if (!r || !isOpen())
        return false;
    // A row never inserted is only hidden; no SQL runs.
    if (r->added && r->rowid == 0) {
        r->deleted = true;
        return true;
    }
    if (!write(QStringLiteral("DELETE FROM %1 WHERE rowid=?").arg(quoted(table_)), {r->rowid}))
        return false;
    // The position stays on the deleted row, where current() is null until the next move.
    r->deleted = true;
    std::fill(r->dirty.begin(), r->dirty.end(), false);
    return true;
}

void Recordset::readValue(Row &row, int column) const
{
    // The flag is cleared before the query, so a failed fetch leaves the value invalid and is not
    // tried again.
    if (!row.unread[size_t(column)])
        return;
    row.unread[size_t(column)] = false;
    sqlite3_stmt *st = nullptr;
    const QByteArray sql = QStringLiteral("SELECT %1 FROM %2 WHERE rowid=?")
                               .arg(quoted(columns_.at(column)), quoted(table_))
                               .toUtf8();
    if (sqlite3_prepare_v2(cn_.handle(), sql.constData(), -1, &st, nullptr) != SQLITE_OK)
        return;
    sqlite3_bind_int64(st, 1, row.rowid);
    if (sqlite3_step(st) == SQLITE_ROW)
        row.values[size_t(column)] = columnValue(st, 0);
    sqlite3_finalize(st);
}

QVariant Recordset::field(const QString &name) const
{
    const Row *r = current();
    const int c = columnIndex(name);
    if (!r || c < 0)
        return QVariant();
    // Reading caches the fetched BLOB in the row, even through this const accessor.
    readValue(const_cast<Row &>(*r), c);
    return r->values[size_t(c)];
}

bool Recordset::setField(const QString &name, const QVariant &value)
{
    Row *r = current();
    const int c = columnIndex(name);
    if (!r || c < 0 || !isOpen()) {
        error_ = QStringLiteral("cannot write field %1").arg(name);
        return false;
    }
    QVariant v = value;
    // Bools are stored as 0/1 integers, matching how bindValue binds them and how yes() reads
    // them.
    if (v.typeId() == QMetaType::Bool)
        v = QVariant(qlonglong(v.toBool() ? 1 : 0));
    r->values[size_t(c)] = v;
    r->dirty[size_t(c)] = true;
    // Clearing unread keeps readValue from replacing the new value with the stored one.
    r->unread[size_t(c)] = false;
    return true;
}

QString Recordset::text(const QString &name) const
{
    const QVariant v = field(name);
    // A missing field or SQL NULL reads as empty text rather than a null string.
    return v.isValid() ? v.toString() : QString(QLatin1String(""));
}

// Text counts as true when it reads "true" in any case or is a non-zero number, so " 2 " is true
// and "yes" is false; any other value is true when it is a non-zero number.
bool Recordset::yes(const QString &name) const
{
    const QVariant v = field(name);
    if (!v.isValid())
        return false;
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        bool ok = false;
        const double d = s.toDouble(&ok);
        return ok && d != 0;
    }
    return v.toDouble() != 0;
}

qint64 Recordset::number(const QString &name) const
{
    const QVariant v = field(name);
    if (!v.isValid())
        return 0;
    bool ok = false;
    // Parses through text and rounds, so 2.5 gives 3, while "12abc" fails to parse and gives 0.
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? qint64(qRound64(d)) : 0;
}

QByteArray Recordset::bytes(const QString &name) const
{
    const QVariant v = field(name);
    // Only a BLOB value is returned; text or a number in the field gives an empty array.
    return v.typeId() == QMetaType::QByteArray ? v.toByteArray() : QByteArray();
}

// Frees the cached BLOBs of unedited rows loaded from the file and marks them unread, so the next
// field() fetches them again. Added rows and edited values are kept.
void Recordset::releaseLongValues()
{
    for (Row &row : rows_) {
        if (row.added)
            continue;
        for (size_t c = 0; c < longBinary_.size() && c < row.values.size(); ++c)
            if (longBinary_[c] && !row.dirty[c] && !row.unread[c] && row.values[c].isValid()) {
                row.values[c] = QVariant();
                row.unread[c] = true;
            }
    }
}

// Accepts only "column = value", where value is either a quoted string with '' for a quote or a
// number. For example, Name = 'O''Neil' filters on O'Neil, and Count = 3 matches 3 and 3.0. Empty
// criteria clear the filter.
bool Recordset::setFilter(const QString &criteria)
{
    commitPending();
    const QString c = criteria.trimmed();
    if (c.isEmpty()) {
        filterColumn_ = -1;
        filterValue_ = QVariant();
        filterText_.clear();
    } else {
        static const QRegularExpression re(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*)\\s*=\\s*(.+)$"));
        const auto m = re.match(c);
        // An unknown column or a value that does not parse leaves the previous filter in place.
        if (!m.hasMatch() || columnIndex(m.captured(1)) < 0) {
            error_ = QStringLiteral("unsupported filter");
            return false;
        }
        QString value = m.captured(2).trimmed();
        if (value.size() >= 2 && value.startsWith(QLatin1Char('\'')) && value.endsWith(QLatin1Char('\''))) {
            value = value.mid(1, value.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
            filterValue_ = value;
        } else {
            bool ok = false;
            const double d = value.toDouble(&ok);
            if (!ok) {
                error_ = QStringLiteral("unsupported filter");
                return false;
            }
            filterValue_ = d;
        }
        filterColumn_ = columnIndex(m.captured(1));
        filterText_ = c;
    }
    // The position resets to the first matching row, or to BOF when none match.
    const int i = firstVisibleFrom(0, 1);
    pos_ = i >= int(rows_.size()) ? -1 : i;
    return true;
}

} // namespace store
