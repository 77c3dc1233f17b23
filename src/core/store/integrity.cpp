#include "core/store/integrity.h"

#include "core/store/statement.h"

#include <QString>
#include <QStringList>

namespace store {

namespace {

// Runs a read-only statement and hands each row to `row`; false when it cannot run to the end.
template<class F> bool eachRow(const Connection &cn, const QString &sql, F row)
{
    Statement st(cn, sql);
    bool keepGoing = true;
    while (keepGoing && st.next())
        keepGoing = row(st);
    return keepGoing && st.errorCode() == 0;
}

} // namespace

bool quickCheck(const Connection &cn)
{
    if (!cn.isOpen())
        return false;
    QStringList result;
    const bool ran = eachRow(cn, QStringLiteral("PRAGMA quick_check"), [&](const Statement &st) {
        result << st.text(0);
        return true;
    });
    return ran && result == QStringList{QStringLiteral("ok")};
}

bool hasOnlyPlainTables(const Connection &cn)
{
    if (!cn.isOpen())
        return false;
    QStringList tables;
    const QString schema = QStringLiteral("SELECT type, name, sql FROM sqlite_master");
    const bool plain = eachRow(cn, schema, [&](const Statement &st) {
        const QString type = st.text(0);
        const QString sql = st.text(2);
        // Key and unique constraints give indexes without SQL of their own.
        if (type == QLatin1String("index"))
            return st.isNull(2);
        if (type != QLatin1String("table"))
            return false;
        if (sql.trimmed().startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive))
            return false;
        tables << st.text(1);
        return true;
    });
    if (!plain)
        return false;
    // Hidden columns (generated or virtual) show in table_xinfo with a non-zero "hidden" value.
    for (const QString &t : tables) {
        QString escaped = t;
        escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
        const bool ok = eachRow(cn, QStringLiteral("PRAGMA table_xinfo(\"%1\")").arg(escaped),
                                [](const Statement &st) { return st.integer(6) == 0; });
        if (!ok)
            return false;
    }
    return true;
}

} // namespace store
