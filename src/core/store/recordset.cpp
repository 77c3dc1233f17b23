/*
 * Loads a whole table into memory through OpenRecordset and serves it through a cursor that moves
 * over the rows the current filter lets through, skipping deleted ones. Long binary columns are
 * loaded only as a has-value flag, and each value is read by rowid when first asked for. Edits
 * made with setField or AddNew stay in the current row until commitPending writes them as one
 * INSERT or UPDATE. Every move, AddNew, setFilter, Update, move assignment and the destructor call
 * commitPending first. Positions are indices into rows_, with -1 before the first row and
 * rows_.size() after the last.
 */
#include "core/store/recordset.h"

#include "core/store/statement.h"

#include <QRegularExpression>

namespace store {

namespace {

// Wraps an identifier in double quotes for SQL; in OpenRecordset the table name has already
// matched an identifier pattern.
QString quoted(const QString &identifier)
{
    return QLatin1Char('"') + identifier + QLatin1Char('"');
}

// An invalid value on either side never matches. When both read as numbers they compare
// numerically, so the integer 1 matches the filter value 1.0 and the text "05" matches 5;
// otherwise their texts are compared.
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

bool OpenRecordset(Recordset &rs, Connection &cn, const QString &query)
{
    // Assigning a fresh recordset first commits any pending edit of one already open here, and
    // leaves rs closed, so every failure below returns it closed and empty.
    rs = Recordset();
    // Only a bare select of every column of one table is accepted, with an optional bracketed name
    // and trailing semicolon, e.g. "Select * from [tblCards];".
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
        // Column 1 of table_info is the column name and column 2 its declared type; only a type
        // declared exactly BLOB, in any case, counts as long binary.
        Statement info(cn, QStringLiteral("PRAGMA table_info(%1)").arg(quoted(table)));
        while (info.next()) {
            names << info.text(1);
            longBinary << (info.text(2).compare(QLatin1String("BLOB"), Qt::CaseInsensitive) == 0);
        }
    }
    // Column 0 of the select is the rowid, so value column c is read at c + 1; for a long binary
    // column only whether it holds a non-null value is fetched.
    QStringList select{QStringLiteral("rowid")};
    for (int c = 0; c < names.size(); ++c)
        select << (longBinary[c] ? QStringLiteral("typeof(%1) <> 'null'").arg(quoted(names[c])) : quoted(names[c]));
    Statement st(cn,
                 QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(select.join(QLatin1Char(',')), quoted(table)));
    if (!st.isValid()) {
        rs.error_ = st.lastError();
        return false;
    }
    const int n = int(names.size());
    rs.columns_ = names;
    rs.longBinary_.assign(longBinary.begin(), longBinary.end());
    while (st.next()) {
        Recordset::Row row;
        row.rowid = st.integer(0);
        row.values.reserve(size_t(n));
        row.unread.assign(size_t(n), false);
        for (int c = 0; c < n; ++c) {
            if (longBinary[c]) {
                // An unread value stays invalid until readValue fetches it; a null long value is
                // marked read, so it never costs a query.
                row.unread[size_t(c)] = st.integer(c + 1) != 0;
                row.values.emplace_back();
            } else {
                row.values.push_back(st.value(c + 1));
            }
        }
        row.dirty.assign(size_t(n), false);
        rs.rows_.push_back(std::move(row));
    }
    // A failed step throws away every row read so far; the recordset is not open yet, so the reset
    // commits nothing.
    if (st.errorCode() != 0) {
        const QString err = st.lastError();
        rs = Recordset();
        rs.error_ = err;
        return false;
    }
    // The connection and table are set only now, so isOpen() stays false on every failure path
    // above.
    rs.cn_ = cn;
    rs.table_ = table;
    // With no filter yet this is the first row, or -1 for an empty table instead of the
    // after-the-last index firstVisibleFrom returns.
    rs.pos_ = rs.firstVisibleFrom(0, 1);
    if (rs.pos_ >= int(rs.rows_.size()))
        rs.pos_ = -1;
    return true;
}

bool Recordset::write(const QString &sql, const QVariantList &params)
{
    Statement st(cn_, sql, params);
    if (st.run())
        return true;
    error_ = st.lastError();
    return false;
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

// Members start at their defaults, so the commit inside the move assignment finds no current row
// and writes nothing.
Recordset::Recordset(Recordset &&o) noexcept { *this = std::move(o); }

Recordset &Recordset::operator=(Recordset &&o) noexcept
{
    if (this != &o) {
        // This object's pending edit is written before its rows are replaced.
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
        // The source is left closed, with no rows and its cursor before the first, so its
        // destructor writes nothing.
        o.cn_ = Connection();
        o.rows_.clear();
        o.pos_ = -1;
    }
    return *this;
}

bool Recordset::isOpen() const { return cn_.isOpen() && !table_.isEmpty(); }

bool Recordset::hasField(const QString &name) const { return columnIndex(name) >= 0; }

// Case-insensitive; the first match wins, and -1 means no such column.
int Recordset::columnIndex(const QString &name) const
{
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

// Walks from `from` by step (1 or -1) to the first visible row. When there is none it returns
// rows_.size() going forward and -1 going back. E.g. with four rows of which only index 2 is
// visible, (3, -1) gives 2 and (3, 1) gives 4.
int Recordset::firstVisibleFrom(int from, int step) const
{
    for (int i = from; i >= 0 && i < int(rows_.size()); i += step)
        if (visible(rows_[size_t(i)]))
            return i;
    return step > 0 ? int(rows_.size()) : -1;
}

Recordset::Row *Recordset::current()
{
    if (pos_ < 0 || pos_ >= int(rows_.size()))
        return nullptr;
    Row &r = rows_[size_t(pos_)];
    // The cursor stays on a row Delete removed, which reads as no current row until the next move.
    return r.deleted ? nullptr : &r;
}

const Recordset::Row *Recordset::current() const
{
    return const_cast<Recordset *>(this)->current();
}

// Counts by scanning every row, so each call is a pass over the table.
int Recordset::RecordCount() const
{
    int n = 0;
    for (const Row &r : rows_)
        if (visible(r))
            ++n;
    return n;
}

// Both ends read true when no row is visible, wherever the cursor is.
bool Recordset::isBOF() const { return pos_ < 0 || RecordCount() == 0; }
bool Recordset::isEOF() const { return pos_ >= int(rows_.size()) || RecordCount() == 0; }

// Counts the visible rows before the cursor; at the after-the-last position that is RecordCount().
int Recordset::AbsolutePosition() const
{
    if (pos_ < 0)
        return -1;
    int n = 0;
    for (int i = 0; i < pos_ && i < int(rows_.size()); ++i)
        if (visible(rows_[size_t(i)]))
            ++n;
    return n;
}

// Every move commits the current row's pending edit first, whether or not that write succeeds; a
// failure stays in lastError().
void Recordset::moveTo(int rowIndex)
{
    commitPending();
    pos_ = rowIndex;
}

void Recordset::MoveFirst()
{
    const int i = firstVisibleFrom(0, 1);
    // No visible row puts the cursor before the first rather than after the last.
    moveTo(i >= int(rows_.size()) ? -1 : i);
}

void Recordset::MoveLast() { moveTo(firstVisibleFrom(int(rows_.size()) - 1, -1)); }

void Recordset::MoveNext()
{
    // Already after the last row, the cursor stays there.
    if (pos_ >= int(rows_.size())) {
        commitPending();
        return;
    }
    // From before the first row (-1) this lands on the first visible row.
    moveTo(firstVisibleFrom(pos_ + 1, 1));
}

void Recordset::MovePrevious()
{
    if (pos_ < 0) {
        commitPending();
        return;
    }
    // From after the last row this lands on the last visible row.
    moveTo(firstVisibleFrom(pos_ - 1, -1));
}

// Counts visible rows up to index. E.g. with rows 1, 3 and 4 visible, Move(1) goes to rows_[3],
// and Move(3) leaves the cursor after the last row and returns false.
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
    // The row being left is committed here, so the cursor is then set directly rather than through
    // moveTo.
    commitPending();
    // A rowid of 0 with added set marks a row not yet in the file.
    Row r;
    r.added = true;
    r.values.assign(size_t(columns_.size()), QVariant());
    r.dirty.assign(size_t(columns_.size()), false);
    r.unread.assign(size_t(columns_.size()), false);
    rows_.push_back(std::move(r));
    pos_ = int(rows_.size()) - 1;
    return true;
}

// False with no current row or a closed recordset; otherwise the result of the pending write, true
// when there was none.
bool Recordset::Update() { return isOpen() && current() && commitPending(); }

bool Recordset::commitPending()
{
    Row *r = current();
    if (!r || !isOpen())
        return true;
    // A new row is inserted even when no field was set, so AddNew followed by any commit always
    // makes a row.
    const bool inserting = r->added && r->rowid == 0;
    if (!inserting && !r->hasDirty())
        return true;
    // Only changed columns are written, as parameters in column order. E.g. after AddNew and
    // setField("deckname", "x") the statement is INSERT INTO "<table>" ("deckname") VALUES (?).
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
            // The new rowid makes it an ordinary row: later edits become UPDATEs, and the filter
            // applies to it.
            r->rowid = cn_.lastInsertRowId();
        } else {
            // A row the file refused never existed.
            r->deleted = true;
        }
    } else {
        QStringList sets;
        for (const QString &c : cols)
            sets << c + QStringLiteral("=?");
        // The rowid is the last parameter, matching the final ? of WHERE rowid=?.
        params << r->rowid;
        ok = write(QStringLiteral("UPDATE %1 SET %2 WHERE rowid=?").arg(quoted(table_), sets.join(QLatin1Char(','))),
                   params);
    }
    // Flags are cleared whether or not the write succeeded, so a later move does not repeat it;
    // the values stay in memory.
    std::fill(r->dirty.begin(), r->dirty.end(), false);
    return ok;
}

bool Recordset::Delete()
{
    Row *r = current();
    if (!r || !isOpen())
        return false;
    // A row never written to the file is only hidden.
    if (r->added && r->rowid == 0) {
        r->deleted = true;
        return true;
    }
    // On failure the row stays as it was, and lastError() says why.
    if (!write(QStringLiteral("DELETE FROM %1 WHERE rowid=?").arg(quoted(table_)), {r->rowid}))
        return false;
    r->deleted = true;
    std::fill(r->dirty.begin(), r->dirty.end(), false);
    return true;
}

void Recordset::readValue(Row &row, int column) const
{
    // Each long value is fetched at most once until releaseLongValues marks it unread again. The
    // flag is cleared before the query, so a read that finds no row leaves the value invalid and
    // is not repeated.
    if (!row.unread[size_t(column)])
        return;
    row.unread[size_t(column)] = false;
    Statement st(cn_,
                 QStringLiteral("SELECT %1 FROM %2 WHERE rowid=?").arg(quoted(columns_.at(column)), quoted(table_)),
                 {row.rowid});
    if (st.next())
        row.values[size_t(column)] = st.value(0);
}

// A long binary value is fetched from the file here on first access. The result is null when there
// is no current row or no such column; the name matches in any case.
QVariant Recordset::field(const QString &name) const
{
    const Row *r = current();
    const int c = columnIndex(name);
    if (!r || c < 0)
        return QVariant();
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
    // Bools are stored as 0 or 1, so yes() and numeric filters read them as numbers.
    QVariant v = value;
    if (v.typeId() == QMetaType::Bool)
        v = QVariant(qlonglong(v.toBool() ? 1 : 0));
    r->values[size_t(c)] = v;
    r->dirty[size_t(c)] = true;
    // Marked as read, so the new value is never replaced by the one in the file.
    r->unread[size_t(c)] = false;
    return true;
}

QString Recordset::text(const QString &name) const
{
    const QVariant v = field(name);
    return v.isValid() ? v.toString() : QString(QLatin1String(""));
}

bool Recordset::yes(const QString &name) const
{
    const QVariant v = field(name);
    if (!v.isValid())
        return false;
    // Text counts as yes when, after trimming, it is "true" in any case or a non-zero number such
    // as " -1 "; "yes" is no.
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
    // Read through its text and rounded: "2.5" gives 3, and text that is not a number gives 0.
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? qint64(qRound64(d)) : 0;
}

QByteArray Recordset::bytes(const QString &name) const
{
    const QVariant v = field(name);
    // Only a value held as bytes is returned; a text value gives an empty array.
    return v.typeId() == QMetaType::QByteArray ? v.toByteArray() : QByteArray();
}

void Recordset::releaseLongValues()
{
    for (Row &row : rows_) {
        // Added rows are skipped, since their values may exist nowhere but in memory.
        if (row.added)
            continue;
        for (size_t c = 0; c < longBinary_.size() && c < row.values.size(); ++c)
            if (longBinary_[c] && !row.dirty[c] && !row.unread[c] && row.values[c].isValid()) {
                row.values[c] = QVariant();
                row.unread[c] = true;
            }
    }
}

bool Recordset::setFilter(const QString &criteria)
{
    // The pending edit is written under the old filter before the cursor jumps.
    commitPending();
    const QString c = criteria.trimmed();
    if (c.isEmpty()) {
        filterColumn_ = -1;
        filterValue_ = QVariant();
        filterText_.clear();
    } else {
        static const QRegularExpression re(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*)\\s*=\\s*(.+)$"));
        const auto m = re.match(c);
        if (!m.hasMatch() || columnIndex(m.captured(1)) < 0) {
            // A rejected criteria leaves the previous filter in place.
            error_ = QStringLiteral("unsupported filter");
            return false;
        }
        QString value = m.captured(2).trimmed();
        // A quoted value is text with doubled quotes undone: 'it''s' gives it's.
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
            // Unquoted values are kept as numbers, so "iscomplete = 1" matches a stored integer 1
            // through equalValues.
            filterValue_ = d;
        }
        filterColumn_ = columnIndex(m.captured(1));
        filterText_ = c;
    }
    const int i = firstVisibleFrom(0, 1);
    // Set directly, since the commit was done above; no match puts the cursor before the first
    // row.
    pos_ = i >= int(rows_.size()) ? -1 : i;
    return true;
}

} // namespace store
