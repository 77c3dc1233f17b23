#include "core/spreads/spreadlayout.h"

#include "core/app/paths.h"
#include "core/spreads/spreadcatalogue.h"
#include "core/store/recordset.h"

#include <cmath>

namespace spreads {

namespace {
bool openCards(store::Connection &cn, store::Recordset &rs, const QString &dbName)
{
    return openTable(cn, rs, paths::spreadFile(dbName), QStringLiteral("tblSpreadCards"));
}
} // namespace

std::optional<QVector<PositionRow>> readPositions(const QString &dbName)
{
    store::Connection cn;
    store::Recordset rs;
    if (!openCards(cn, rs, dbName))
        return std::nullopt;
    QVector<PositionRow> rows;
    if (rs.RecordCount() == 0)
        return rows;
    for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext())
        rows.push_back({rs.field(QStringLiteral("Left")).toDouble(), rs.field(QStringLiteral("Top")).toDouble(),
                        rs.yes(QStringLiteral("isrotate"))});
    return rows;
}

bool saveLayout(const QString &dbName, const QVector<PositionRow> &positions)
{
    store::Connection cn;
    store::Recordset rs;
    if (!openCards(cn, rs, dbName))
        return false;
    store::Transaction action(cn);
    bool ok = action.isActive();
    for (int n = 1; n <= positions.size(); ++n) {
        const PositionRow &p = positions.at(n - 1);
        if (!rs.setFilter(QStringLiteral("cardid = %1").arg(n)))
            return false;
        if (rs.RecordCount() == 0)
            ok = rs.AddNew() && rs.setField(QStringLiteral("cardid"), n) && ok;
        ok = rs.setField(QStringLiteral("Top"), qint64(std::lround(p.top))) && ok;
        ok = rs.setField(QStringLiteral("Left"), qint64(std::lround(p.left))) && ok;
        ok = rs.Update() && ok;
    }
    rs.setFilter(QString());
    return ok && action.commit();
}

std::optional<QString> readMeaning(const QString &dbName, int index)
{
    store::Connection cn;
    store::Recordset rs;
    if (!openCards(cn, rs, dbName) || !rs.Move(index))
        return std::nullopt;
    return rs.text(QStringLiteral("positionmeaning"));
}

bool saveMeaning(const QString &dbName, int index, const QString &meaning)
{
    store::Connection cn;
    store::Recordset rs;
    return openCards(cn, rs, dbName) && rs.Move(index) && rs.setField(QStringLiteral("positionmeaning"), meaning)
        && rs.Update();
}

} // namespace spreads
