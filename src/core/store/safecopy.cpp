/*
 * Copies a file from elsewhere into a new file built from the program's own layout, taking only
 * the layout's columns of the layout's tables. For every table, row counts, value lengths and zero
 * bytes in text are measured with SQL aggregates before any value is copied. Meanwhile the
 * source's length limit is lowered to the largest value allowed. The copy then runs table by table
 * inside one transaction on the target, checking each value's storage class and integer range. Any
 * problem ends it and removes the target and its journal.
 */
#include "core/store/safecopy.h"

#include "core/store/statement.h"

#include <QFile>
#include <QStringList>

#include <sqlite3.h>

namespace store {

namespace {

// Doubles embedded quotes: a"b becomes "a""b".
QString quoted(const QString &identifier)
{
    QString escaped = identifier;
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

// The storage class a value of the field must have; a declared type other than exactly INTEGER,
// BLOB or REAL means text.
Statement::Type storageClass(const FieldDef &f)
{
    const QLatin1String type(f.type);
    if (type == QLatin1String("INTEGER"))
        return Statement::Type::Integer;
    if (type == QLatin1String("BLOB"))
        return Statement::Type::Blob;
    if (type == QLatin1String("REAL"))
        return Statement::Type::Real;
    return Statement::Type::Text;
}

// Text and blob values are the ones whose length is bounded.
bool isLong(Statement::Type kind) { return kind == Statement::Type::Text || kind == Statement::Type::Blob; }

// What a read that stopped short means: a value over the length limit is too long, anything else
// does not fit.
CopyOutcome::Problem readFailure(const Statement &st)
{
    return st.errorCode() == SQLITE_TOOBIG ? CopyOutcome::TooLong : CopyOutcome::Misfit;
}

// Sizes are measured before any value is read, so an oversized one is refused without loading it.
CopyOutcome checkSizes(const Connection &cn, const TableDef &t, const CopyRules &rules)
{
    // The row count comes first; a table whose count cannot be read does not fit.
    Statement count(cn, QStringLiteral("SELECT count(*) FROM %1").arg(quoted(t.name)));
    if (!count.next())
        return {CopyOutcome::Misfit, t.name, {}, {}};
    if (count.integer(0) > rules.maxRows(t))
        return {CopyOutcome::TooManyRows, t.name, {}, {}};
    for (const FieldDef &f : t.fields) {
        if (!isLong(storageClass(f)))
            continue;
        const QString name = QString::fromLatin1(f.name);
        // length() counts the characters of a text only up to a NUL, so a text holding one is refused
        // before its length counts: a NUL is never part of a text of these files.
        const bool text = storageClass(f) == Statement::Type::Text;
        // One query per long field gives two things. The first is the longest value, in characters
        // for text and bytes for blobs. The second, for text only, is the largest position of a
        // zero byte in its bytes, 0 when there is none.
        Statement longest(cn, QStringLiteral("SELECT coalesce(max(length(%1)), 0), %2 FROM %3")
                                  .arg(quoted(name),
                                       text ? QStringLiteral("coalesce(max(instr(CAST(%1 AS BLOB), x'00')), 0)").arg(quoted(name))
                                            : QStringLiteral("0"),
                                       quoted(t.name)));
        // A failing query, such as one hitting the lowered length limit, is classed by
        // readFailure.
        if (!longest.next())
            return {readFailure(longest), t.name, name, {}};
        if (longest.integer(1) > 0)
            return {CopyOutcome::Misfit, t.name, name, {}};
        if (longest.integer(0) > rules.bounds(t, f).max)
            return {CopyOutcome::TooLong, t.name, name, {}};
    }
    return {};
}

// A null fits any field. Otherwise the stored class must match exactly, so the integer 5 in a text
// field or the text "5" in an integer field does not fit. Only integers are checked against bounds
// here, since checkSizes has already checked lengths.
bool fits(const Statement &st, int col, Statement::Type kind, const ValueBounds &b)
{
    const Statement::Type have = st.columnType(col);
    if (have == Statement::Type::Null)
        return true;
    if (have != kind)
        return false;
    if (kind == Statement::Type::Integer) {
        const qint64 v = st.integer(col);
        return v >= b.min && v <= b.max;
    }
    return true;
}

CopyOutcome copyTable(const Connection &from, const Connection &to, const TableDef &t, const CopyRules &rules)
{
    QStringList names, marks;
    std::vector<Statement::Type> kinds;
    std::vector<ValueBounds> bounds;
    for (const FieldDef &f : t.fields) {
        names << quoted(QString::fromLatin1(f.name));
        marks << QStringLiteral("?");
        kinds.push_back(storageClass(f));
        bounds.push_back(rules.bounds(t, f));
    }
    const QString columns = names.join(QLatin1Char(','));
    // Rowids are not copied; reading in rowid order and inserting in that order keeps the rows'
    // order in the target.
    Statement read(from, QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(columns, quoted(t.name)));
    Statement write(to, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(quoted(t.name), columns, marks.join(QLatin1Char(','))));
    if (!read.isValid() || !write.isValid())
        return {CopyOutcome::Misfit, t.name, {}, {}};
    while (read.next()) {
        // The one prepared insert is reset and rebound for each row.
        write.reset();
        for (int c = 0; c < int(kinds.size()); ++c) {
            if (!fits(read, c, kinds[size_t(c)], bounds[size_t(c)]))
                return {CopyOutcome::Misfit, t.name, QString::fromLatin1(t.fields[size_t(c)].name), {}};
            // Read column c binds to parameter c + 1, since parameters count from 1.
            if (!write.bindColumn(c + 1, read, c))
                return {CopyOutcome::Unreadable, t.name, {}, {}};
        }
        if (!write.run())
            return {CopyOutcome::NotWritten, t.name, {}, Result::failed(write.lastError()).error};
    }
    // A step that failed, rather than running out of rows, also ends the loop; this tells the two
    // apart.
    if (read.errorCode() != 0)
        return {readFailure(read), t.name, {}, {}};
    return {};
}

} // namespace

CopyOutcome copyKnownValues(const Connection &source, const QString &target, const Layout &layout, const CopyRules &rules)
{
    if (!source.isOpen())
        return {CopyOutcome::Misfit, {}, {}, {}};
    // Nothing larger than the largest value allowed is ever held in memory.
    qint64 largest = 0;
    // A text bound counts characters, but SQLite's length limit counts bytes and a UTF-8 character
    // takes up to four, so a 20000-character bound allows 80000 bytes.
    for (const TableDef &t : layout)
        for (const FieldDef &f : t.fields)
            if (isLong(storageClass(f)))
                largest = std::max(largest, rules.bounds(t, f).max
                                                * (storageClass(f) == Statement::Type::Text ? 4 : 1));
    // The previous limit is put back at the end on every path past this point.
    const int previousLimit = source.setLengthLimit(int(std::min<qint64>(largest + 1, INT32_MAX)));

    CopyOutcome outcome;
    std::vector<const TableDef *> present;
    for (const TableDef &t : layout) {
        if (!source.tableExists(t.name)) {
            // A missing optional table is left out of the copy and stays empty in the target.
            if (!t.optional)
                outcome = {CopyOutcome::Misfit, t.name, {}, {}};
        } else {
            outcome = checkSizes(source, t, rules);
            present.push_back(&t);
        }
        if (outcome.problem != CopyOutcome::None)
            break;
    }

    auto notWritten = [](const QString &why) { return CopyOutcome{CopyOutcome::NotWritten, {}, {}, Result::failed(why).error}; };
    if (outcome.problem == CopyOutcome::None) {
        if (const Result made = createDatabase(target, layout); !made) {
            outcome = notWritten(made.error);
        } else {
            {
                // The connection and transaction live in this block, so both are destroyed before
                // the target's files are removed below.
                Connection to;
                const Result opened = OpenConnection(to, target);
                Transaction action(to);
                if (!opened || !action.isActive()) {
                    // Reports whichever step failed: the open, or the start of the transaction.
                    outcome = notWritten(opened ? action.lastError() : opened.error);
                } else {
                    for (const TableDef *t : present) {
                        outcome = copyTable(source, to, *t, rules);
                        if (outcome.problem != CopyOutcome::None)
                            break;
                    }
                    if (outcome.problem == CopyOutcome::None && !action.commit())
                        outcome = notWritten(action.lastError());
                }
            }
            // The target and its "-journal" file are both removed.
            if (outcome.problem != CopyOutcome::None)
                for (const char *suffix : {"", "-journal"})
                    QFile::remove(target + QLatin1String(suffix));
        }
    }
    source.setLengthLimit(previousLimit);
    return outcome;
}

} // namespace store
