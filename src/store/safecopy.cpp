/*
 * Copies only the tables and fields a layout names from an open database into a newly created
 * file, and refuses the whole copy when any value breaks the copy rules. copyKnownValues first
 * caps the source's value length, then runs checkSizes on each present table. Only when every
 * table passes does it create the target, copy each table with copyTable inside one transaction,
 * and commit. A failure after the target is created removes it, and the source's length limit is
 * put back before returning.
 */
#include "store/safecopy.h"

#include "store/recordset.h"

#include <QFile>
#include <QStringList>

#include <sqlite3.h>

namespace store {

namespace {

// Doubles any quote inside the name, so a"b becomes "a""b" and a table or field name cannot end
// the identifier early.
QString quoted(const QString &identifier)
{
    QString escaped = identifier;
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

// Any declared type other than INTEGER, BLOB or REAL counts as text, so such fields get the length
// check.
int storageClass(const FieldDef &f)
{
    const QLatin1String type(f.type);
    if (type == QLatin1String("INTEGER"))
        return SQLITE_INTEGER;
    if (type == QLatin1String("BLOB"))
        return SQLITE_BLOB;
    if (type == QLatin1String("REAL"))
        return SQLITE_FLOAT;
    return SQLITE_TEXT;
}

// One statement, finalized however the scope is left.
class Statement {
public:
    Statement(sqlite3 *db, const QString &sql)
    {
        // On a failed prepare the statement stays null, which operator bool reports.
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st_, nullptr) != SQLITE_OK) {
            sqlite3_finalize(st_);
            st_ = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(st_); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    sqlite3_stmt *get() const { return st_; }
    explicit operator bool() const { return st_ != nullptr; }

private:
    sqlite3_stmt *st_ = nullptr;
};

// Reads one number from a query; false when it does not run.
bool scalar(sqlite3 *db, const QString &sql, qint64 &value)
{
    Statement st(db, sql);
    if (!st || sqlite3_step(st.get()) != SQLITE_ROW)
        return false;
    value = sqlite3_column_int64(st.get(), 0);
    return true;
}

// Sizes are measured before any value is read, so an oversized one is refused without loading it.
CopyOutcome checkSizes(sqlite3 *db, const TableDef &t, const CopyRules &rules)
{
    qint64 rows = 0;
    if (!scalar(db, QStringLiteral("SELECT count(*) FROM %1").arg(quoted(t.name)), rows))
        return {CopyOutcome::Misfit, t.name, {}};
    if (rows > rules.maxRows(t))
        return {CopyOutcome::TooManyRows, t.name, {}};
    for (const FieldDef &f : t.fields) {
        const int kind = storageClass(f);
        if (kind != SQLITE_TEXT && kind != SQLITE_BLOB)
            continue;
        qint64 longest = 0;
        const QString name = QString::fromLatin1(f.name);
        // coalesce turns the NULL that max() gives for an empty or all-null column into 0. A value
        // longer than the limit set in copyKnownValues makes this query fail with SQLITE_TOOBIG,
        // reported as TooLong for that field.
        if (!scalar(db, QStringLiteral("SELECT coalesce(max(length(%1)), 0) FROM %2").arg(quoted(name), quoted(t.name)), longest))
            return {sqlite3_errcode(db) == SQLITE_TOOBIG ? CopyOutcome::TooLong : CopyOutcome::Misfit, t.name, name};
        if (longest > rules.bounds(t, f).max)
            return {CopyOutcome::TooLong, t.name, name};
    }
    return {};
}

// NULL fits any field, and any other value must have exactly the field's storage class. Integers
// must also lie within the bounds inclusive, so with bounds 0..1 the value 2 fails. Lengths were
// already checked by checkSizes.
bool fits(sqlite3_stmt *st, int col, int kind, const ValueBounds &b)
{
    const int have = sqlite3_column_type(st, col);
    if (have == SQLITE_NULL)
        return true;
    if (have != kind)
        return false;
    if (kind == SQLITE_INTEGER) {
        const qint64 v = sqlite3_column_int64(st, col);
        return v >= b.min && v <= b.max;
    }
    return true;
}

// Both statements list only the layout's fields, so other columns stay behind. Rows are read in
// rowid order and get new rowids in the same order.
CopyOutcome copyTable(sqlite3 *from, sqlite3 *to, const TableDef &t, const CopyRules &rules)
{
    QStringList names, marks;
    std::vector<int> kinds;
    std::vector<ValueBounds> bounds;
    for (const FieldDef &f : t.fields) {
        names << quoted(QString::fromLatin1(f.name));
        marks << QStringLiteral("?");
        kinds.push_back(storageClass(f));
        bounds.push_back(rules.bounds(t, f));
    }
    const QString columns = names.join(QLatin1Char(','));
    Statement read(from, QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(columns, quoted(t.name)));
    Statement write(to, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(quoted(t.name), columns, marks.join(QLatin1Char(','))));
    if (!read || !write)
        return {CopyOutcome::Misfit, t.name, {}};
    int step;
    while ((step = sqlite3_step(read.get())) == SQLITE_ROW) {
        // Resetting before binding lets one prepared insert serve every row.
        sqlite3_reset(write.get());
        for (int c = 0; c < int(kinds.size()); ++c) {
            if (!fits(read.get(), c, kinds[size_t(c)], bounds[size_t(c)]))
                return {CopyOutcome::Misfit, t.name, QString::fromLatin1(t.fields[size_t(c)].name)};
            if (sqlite3_bind_value(write.get(), c + 1, sqlite3_column_value(read.get(), c)) != SQLITE_OK)
                return {CopyOutcome::Unreadable, t.name, {}};
        }
        if (sqlite3_step(write.get()) != SQLITE_DONE)
            return {CopyOutcome::Unreadable, t.name, {}};
    }
    // SQLITE_TOOBIG here means a stored value over the length limit; any other read error is a
    // misfit.
    if (step != SQLITE_DONE)
        return {sqlite3_errcode(from) == SQLITE_TOOBIG ? CopyOutcome::TooLong : CopyOutcome::Misfit, t.name, {}};
    return {};
}

} // namespace

CopyOutcome copyKnownValues(const Connection &source, const QString &target, const Layout &layout, const CopyRules &rules)
{
    if (!source.isOpen())
        return {CopyOutcome::Misfit, {}, {}};
    sqlite3 *from = source.handle();
    // Nothing larger than the largest value allowed is ever held in memory.
    qint64 largest = 0;
    for (const TableDef &t : layout)
        for (const FieldDef &f : t.fields)
            if (storageClass(f) == SQLITE_TEXT || storageClass(f) == SQLITE_BLOB)
                largest = std::max(largest, rules.bounds(t, f).max * (storageClass(f) == SQLITE_TEXT ? 4 : 1));
    const int previousLimit = sqlite3_limit(from, SQLITE_LIMIT_LENGTH, int(std::min<qint64>(largest + 1, INT32_MAX)));

    CopyOutcome outcome;
    std::vector<const TableDef *> present;
    // A missing optional table is skipped. The first problem stops the checks before any target
    // file exists.
    for (const TableDef &t : layout) {
        if (!source.tableExists(t.name)) {
            if (!t.optional)
                outcome = {CopyOutcome::Misfit, t.name, {}};
        } else {
            outcome = checkSizes(from, t, rules);
            present.push_back(&t);
        }
        if (outcome.problem != CopyOutcome::None)
            break;
    }

    if (outcome.problem == CopyOutcome::None) {
        if (!createDatabase(target, layout)) {
            outcome.problem = CopyOutcome::Unreadable;
        } else {
            sqlite3 *to = nullptr;
            // All tables are copied in one transaction, so the commit writes them together.
            if (sqlite3_open_v2(QFile::encodeName(target).constData(), &to, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK
                || sqlite3_exec(to, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) {
                outcome.problem = CopyOutcome::Unreadable;
            } else {
                for (const TableDef *t : present) {
                    outcome = copyTable(from, to, *t, rules);
                    if (outcome.problem != CopyOutcome::None)
                        break;
                }
                if (outcome.problem == CopyOutcome::None && sqlite3_exec(to, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
                    outcome.problem = CopyOutcome::Unreadable;
            }
            // Closed on every path, even after a failed open.
            sqlite3_close_v2(to);
            if (outcome.problem != CopyOutcome::None)
                for (const char *suffix : {"", "-journal"})
                    QFile::remove(target + QLatin1String(suffix));
        }
    }
    sqlite3_limit(from, SQLITE_LIMIT_LENGTH, previousLimit);
    return outcome;
}

} // namespace store
