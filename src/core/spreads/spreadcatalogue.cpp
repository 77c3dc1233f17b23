/*
 * Keeps the spread catalogue and the spread files in step: each catalogue row names a spread and
 * the file holding its header (tblSpreadMaster) and its positions (tblSpreadCards). Every function
 * opens its own connection and recordset, which close on return. Creation copies the template to a
 * hidden work file and fills it in one transaction. It then renames the file into place and only
 * then adds the catalogue row, removing the file again if that row cannot be written. Modify and
 * delete first find the catalogue row by both name and 0-based position, then act on the file that
 * row names.
 */
#include "core/spreads/spreadcatalogue.h"

#include "core/app/paths.h"
#include "core/spreads/builtinspreads.h"
#include "core/store/catalogue.h"
#include "core/store/filemode.h"
#include "core/store/passwords.h"
#include "core/store/recordset.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <functional>

namespace spreads {

bool isBuiltinName(const QString &name)
{
    // Trimmed once here, then compared case-insensitively with both names of every built-in, so a
    // typed name with outer spaces or other letter case still matches.
    const QString typed = name.trimmed();
    for (const builtin::Spread &s : builtin::spreads())
        if (typed.compare(s.name, Qt::CaseInsensitive) == 0 || typed.compare(s.shownName, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool openTable(store::Connection &cn, store::Recordset &rs, const QString &path, const QString &table)
{
    store::OpenConnection(cn, path);
    // The recordset is opened only once the connection is; a path that cannot be opened gives
    // false.
    return cn.isOpen() && store::OpenRecordset(rs, cn, QStringLiteral("Select * from ") + table);
}

namespace {

// The one-row tables (a spread's header and type, the last selection) are read from their first row.
bool openFirstRow(store::Connection &cn, store::Recordset &rs, const QString &path, const QString &table)
{
    // An empty table counts as unreadable, so callers never read fields of a row that is not
    // there; MoveFirst puts the cursor on the row the caller then reads.
    if (!openTable(cn, rs, path, table) || rs.RecordCount() == 0)
        return false;
    rs.MoveFirst();
    return true;
}

// Acts on the catalogue row at `row` when it carries `name`, and gives that row's file name; nothing
// when there is no such row or the action failed.
std::optional<QString> onCatalogueRow(const QString &name, int row, const std::function<bool(store::Recordset &)> &act)
{
    store::Connection cn;
    store::Recordset rs;
    // On success findRowByNameAndPosition leaves rs on the matching row, so both the dbName read
    // and `act` work on that row.
    if (!catalogue().open(cn, rs) || !store::findRowByNameAndPosition(rs, QStringLiteral("spreadname"), name, row))
        return std::nullopt;
    // Read before `act`, because the action may delete the row (deleteSpread), after which its
    // fields can no longer be read.
    const QString dbName = rs.text(QStringLiteral("dbName"));
    if (!act(rs))
        return std::nullopt;
    return dbName;
}

bool writeHeaderFields(store::Recordset &rs, const Details &d)
{
    // Each later setField still runs after an earlier one failed, because ok stands on the right
    // of &&; the result says whether all of them succeeded.
    bool ok = rs.setField(QStringLiteral("Name"), d.name);
    ok = rs.setField(QStringLiteral("creator"), d.creator) && ok;
    ok = rs.setField(QStringLiteral("Description"), d.description) && ok;
    // A hash that could not be made leaves the stored password as it was, never an open spread.
    const QString stored = passwords::hashForStorage(d.password);
    if (!stored.isNull())
        ok = rs.setField(QStringLiteral("password"), stored) && ok;
    // False when no hash could be made, even when every other field was written.
    return ok && !stored.isNull();
}

bool fillNewFile(const QString &path, const Details &d, const QVector<NewPosition> &positions)
{
    store::Connection cn;
    store::OpenConnection(cn, path);
    // The header row and all position rows commit together; any early return leaves the
    // Transaction's destructor to roll everything back.
    store::Transaction action(cn);
    store::Recordset rs;
    if (!action.isActive() || !store::OpenRecordset(rs, cn, QStringLiteral("Select * from tblSpreadMaster")))
        return false;
    rs.AddNew();
    bool ok = writeHeaderFields(rs, d);
    // The count readHeader later checks against kMaxPositions.
    ok = rs.setField(QStringLiteral("PictureCount"), qint64(positions.size())) && ok;
    ok = rs.setField(QStringLiteral("Status"), QStringLiteral("Create")) && ok;
    ok = rs.Update() && ok;
    if (!ok || !store::OpenRecordset(rs, cn, QStringLiteral("Select * from tblSpreadCards")))
        return false;
    // cardid counts from 1, the numbering saveLayout looks rows up by; `ok` in the condition ends
    // the loop at the first failed row.
    for (int n = 1; n <= positions.size() && ok; ++n) {
        const NewPosition &p = positions.at(n - 1);
        rs.AddNew();
        // Places are rounded to whole twips, e.g. a left of 599.6 is stored as 600, and a null
        // meaning is stored as "".
        ok = rs.setField(QStringLiteral("cardid"), n)
            && rs.setField(QStringLiteral("Left"), qint64(std::lround(p.place.left)))
            && rs.setField(QStringLiteral("Top"), qint64(std::lround(p.place.top)))
            && rs.setField(QStringLiteral("positionmeaning"), p.meaning.isNull() ? QStringLiteral("") : p.meaning)
            && rs.setField(QStringLiteral("IsPositionSelect"), QStringLiteral("False")) && rs.Update();
    }
    // Commit is asked for only when every write succeeded; otherwise the destructor rolls back.
    return ok && action.commit();
}

} // namespace

// A fresh Catalogue for the spreads list of the catalogue file, made on each call.
store::Catalogue catalogue() { return store::Catalogue::spreads(paths::catalogueFile()); }

std::optional<Header> readHeader(const QString &dbName)
{
    store::Connection cn;
    store::Recordset rs;
    if (!openFirstRow(cn, rs, paths::spreadFile(dbName), QStringLiteral("tblSpreadMaster")))
        return std::nullopt;
    Header h;
    h.name = rs.text(QStringLiteral("Name"));
    h.creator = rs.text(QStringLiteral("creator"));
    h.password = rs.text(QStringLiteral("password"));
    // The stored count is kept when it lies in 0..kMaxPositions. Otherwise the lambda counts the
    // tblSpreadCards rows on the same connection: a stored -1 gives the real row count, or 0 when
    // that table cannot be opened.
    h.pictureCount = store::checkedCount(rs.number(QStringLiteral("PictureCount")), kMaxPositions, [&] {
        store::Recordset positions;
        return store::OpenRecordset(positions, cn, QStringLiteral("Select * from tblSpreadCards")) ? positions.RecordCount() : 0;
    });
    h.description = rs.text(QStringLiteral("Description"));
    return h;
}

std::optional<bool> isDefaultSpread(const QString &dbName)
{
    store::Connection cn;
    store::Recordset rs;
    if (!openFirstRow(cn, rs, paths::spreadFile(dbName), QStringLiteral("tblType")))
        return std::nullopt;
    return rs.yes(QStringLiteral("isdefault"));
}

Created createSpread(const Details &d, int positions)
{
    // Lefts 0, 600, 1200, … at top 0, each with a null meaning, which fillNewFile writes as "".
    QVector<NewPosition> rows;
    for (const PositionRow &place : placesInRow(positions))
        rows.push_back({place, QString()});
    return createSpread(d, rows);
}

Created createSpread(const Details &d, const QVector<NewPosition> &positions)
{
    QString last;
    int rows = 0;
    {
        store::Connection cn;
        store::Recordset rs;
        if (!catalogue().open(cn, rs))
            return {};
        // The count before the new row is added, returned as that row's place: with three rows
        // already listed, the new one is reported as row 3.
        rows = rs.RecordCount();
        if (rows > 0) {
            rs.MoveLast();
            last = rs.text(QStringLiteral("dbName"));
        }
    }
    const QString folder = paths::spreadsFolder();
    // Numbered from the last row's file and skipping names already on disk: after "Spread7.vsq" it
    // gives "Spread8.vsq", or "Spread9.vsq" when Spread8.vsq exists.
    const QString name = store::nextNumberedFileName(last, QStringLiteral("Spread"), folder);
    const QString target = paths::spreadFile(name);
    // Built under a name no reader lists, then renamed into place: never a half-written spread file.
    const QString work = QDir(folder).filePath(QStringLiteral(".") + name + QStringLiteral(".part"));
    // Clears a work file left by an earlier attempt, since QFile::copy does not overwrite an
    // existing file.
    QFile::remove(work);
    if (!QFile::copy(paths::spreadTemplate(), work))
        return {};
    store::giveUsualPermissions(work);
    // On a failed fill or rename the work file is removed, so neither a partial file nor a stray
    // work file remains.
    if (!fillNewFile(work, d, positions) || !QFile::rename(work, target)) {
        QFile::remove(work);
        return {};
    }
    store::Connection cn;
    store::Recordset rs;
    // The catalogue row is written only once the file is in place; if the row cannot be written
    // the file is removed, so no file is left without a row.
    bool ok = catalogue().open(cn, rs) && rs.AddNew();
    ok = ok && rs.setField(QStringLiteral("spreadname"), d.name) && rs.setField(QStringLiteral("dbName"), name)
        && rs.setField(QStringLiteral("iscomplete"), true) && rs.Update();
    if (!ok) {
        QFile::remove(target);
        return {};
    }
    return {name, rows};
}

bool modifySpread(const QString &name, int row, const Details &d)
{
    // Returns true whatever the writes give, so onCatalogueRow yields the file name whenever the
    // row was found.
    const auto dbName = onCatalogueRow(name, row, [&](store::Recordset &rs) {
        rs.setField(QStringLiteral("spreadname"), d.name);
        rs.Update();
        return true;
    });
    if (!dbName)
        return false;
    store::Connection cn;
    store::Recordset rs;
    // Every header row is rewritten. A file that cannot be opened or has no header row still
    // leaves the catalogue rename done and returns true.
    if (openTable(cn, rs, paths::spreadFile(*dbName), QStringLiteral("tblSpreadMaster")) && rs.RecordCount() > 0) {
        for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext()) {
            writeHeaderFields(rs, d);
            rs.Update();
        }
    }
    return true;
}

bool deleteSpread(const QString &name, int row)
{
    // The file is removed only after its catalogue row was found and deleted; whether the removal
    // succeeds does not change the result.
    const auto dbName = onCatalogueRow(name, row, [](store::Recordset &rs) { return rs.Delete(); });
    if (dbName)
        QFile::remove(paths::spreadFile(*dbName));
    return dbName.has_value();
}

} // namespace spreads
