#include "store/integrity.h"

#include "store/recordset.h"

#include <QString>
#include <QStringList>

#include <sqlite3.h>

namespace store {

namespace {

// Runs a read-only statement and hands each row to `row`; false when it cannot run to the end.
template<class F> bool eachRow(sqlite3 *db, const char *sql, F row)
{
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
        return false;
    int step;
    bool keepGoing = true;
    while (keepGoing && (step = sqlite3_step(st)) == SQLITE_ROW)
        keepGoing = row(st);
    // A callback that returns false leaves step at SQLITE_ROW, so a stopped walk counts as
    // failure; hasOnlyPlainTables relies on this to reject a schema entry.
    const bool ok = keepGoing && step == SQLITE_DONE;
    sqlite3_finalize(st);
    return ok;
}

QString columnText(sqlite3_stmt *st, int col)
{
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(st, col));
    // A NULL column gives a null QString; the byte count is taken after the text pointer, so it
    // matches the UTF-8 text.
    return p ? QString::fromUtf8(p, sqlite3_column_bytes(st, col)) : QString();
}

} // namespace

bool quickCheck(const Connection &cn)
{
    if (!cn.isOpen())
        return false;
    QStringList result;
    const bool ran = eachRow(cn.handle(), "PRAGMA quick_check", [&](sqlite3_stmt *st) {
        result << columnText(st, 0);
        return true;
    });
    // When quick_check finds a problem it returns rows describing it instead of "ok", so the list
    // must be exactly that one entry.
    return ran && result == QStringList{QStringLiteral("ok")};
}

bool hasOnlyPlainTables(const Connection &cn)
{
    if (!cn.isOpen())
        return false;
    QStringList tables;
    const bool plain = eachRow(cn.handle(), "SELECT type, name, sql FROM sqlite_master", [&](sqlite3_stmt *st) {
        const QString type = columnText(st, 0);
        const QString sql = columnText(st, 2);
        // Key and unique constraints give indexes without SQL of their own.
        if (type == QLatin1String("index"))
            return sqlite3_column_type(st, 2) == SQLITE_NULL;
        // Views and triggers end the walk here, so their presence makes the whole check fail.
        if (type != QLatin1String("table"))
            return false;
        if (sql.trimmed().startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive))
            return false;
        tables << columnText(st, 1);
        return true;
    });
    if (!plain)
        return false;
    // Hidden columns (generated or virtual) show in table_xinfo with a non-zero "hidden" value.
    for (const QString &t : tables) {
        QString escaped = t;
        // Doubling embedded quotes keeps a name such as a"b inside one quoted identifier.
        escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
        const QByteArray sql = QStringLiteral("PRAGMA table_xinfo(\"%1\")").arg(escaped).toUtf8();
        const bool ok = eachRow(cn.handle(), sql.constData(),
                                [](sqlite3_stmt *st) { return sqlite3_column_int(st, 6) == 0; });
        if (!ok)
            return false;
    }
    return true;
}

} // namespace store
