/*
 * Gives one list of the catalogue file, the decks or the spreads, a set of queries over its table
 * and its one-row last-selection table, plus helpers the deck and spread code share. Each query
 * opens its own connection and recordset and lets them close on return. A Catalogue therefore
 * holds only the file, table and field names fixed by its two factory functions. Rows are
 * addressed by 0-based table order, checked against the name where a stale position would hit the
 * wrong item. New file names are numbered on from the last row's file.
 */
#include "core/store/catalogue.h"

#include "core/store/recordset.h"

#include <QDir>
#include <QFileInfo>

namespace store {

Catalogue::Catalogue(const QString &file, const char *table, const char *nameField, const char *selectionTable,
                     const char *selectionField)
    : file_(file), table_(QLatin1String(table)), nameField_(QLatin1String(nameField)),
      selectionTable_(QLatin1String(selectionTable)), selectionField_(QLatin1String(selectionField))
{
}

Catalogue Catalogue::decks(const QString &catalogueFile)
{
    return Catalogue(catalogueFile, "tblStoreDeck", "deckname", "tblUpdateDeck", "lstDecks");
}

Catalogue Catalogue::spreads(const QString &catalogueFile)
{
    return Catalogue(catalogueFile, "tblStoreSpread", "spreadname", "tblUpdateSpread", "lstSpread");
}

namespace {
bool openTable(Connection &cn, Recordset &rs, const QString &file, const QString &table)
{
    OpenConnection(cn, file);
    return cn.isOpen() && OpenRecordset(rs, cn, QStringLiteral("Select * from ") + table);
}

// Empty texts are written as "" rather than NULL, as the files have always held them.
QString stored(const QString &s) { return s.isNull() ? QString(QLatin1String("")) : s; }
} // namespace

bool Catalogue::open(Connection &cn, Recordset &rs) const { return openTable(cn, rs, file_, table_); }

QVector<CatalogueEntry> Catalogue::listed() const
{
    QVector<CatalogueEntry> out;
    Connection cn;
    Recordset rs;
    if (!open(cn, rs) || rs.RecordCount() == 0)
        return out;
    rs.MoveFirst();
    // `row` advances over every row, complete or not, so each entry keeps its table position: with
    // rows A (complete), B (not) and C (complete), C is listed with row 2.
    for (int row = 0; !rs.isEOF(); ++row, rs.MoveNext())
        if (rs.yes(QStringLiteral("iscomplete")))
            out.push_back({rs.text(nameField_), rs.text(QStringLiteral("dbName")), row});
    return out;
}

QStringList Catalogue::names() const
{
    QStringList out;
    Connection cn;
    Recordset rs;
    if (!open(cn, rs) || rs.RecordCount() == 0)
        return out;
    for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext())
        out << rs.text(nameField_);
    return out;
}

QString Catalogue::fileAtRow(int row) const
{
    Connection cn;
    Recordset rs;
    // A negative row is refused before any file is opened.
    if (row < 0 || !open(cn, rs) || !rs.Move(row))
        return QString();
    return rs.text(QStringLiteral("dbName"));
}

QString Catalogue::fileOf(const QString &name, int row) const
{
    Connection cn;
    Recordset rs;
    if (!open(cn, rs) || !findRowByNameAndPosition(rs, nameField_, name, row))
        return QString();
    return rs.text(QStringLiteral("dbName"));
}

bool Catalogue::removeRow(const QString &name, int row) const
{
    Connection cn;
    Recordset rs;
    return open(cn, rs) && findRowByNameAndPosition(rs, nameField_, name, row) && rs.Delete();
}

QString Catalogue::lastFile() const
{
    Connection cn;
    Recordset rs;
    if (!open(cn, rs) || rs.RecordCount() == 0)
        return QString();
    rs.MoveLast();
    return rs.text(QStringLiteral("dbName"));
}

std::optional<Catalogue::Selection> Catalogue::lastSelection() const
{
    Connection cn;
    Recordset rs;
    if (!openTable(cn, rs, file_, selectionTable_) || rs.RecordCount() == 0)
        return std::nullopt;
    rs.MoveFirst();
    // Read from the first row only, as upsertFirstRow keeps the table to one row.
    return Selection{rs.text(selectionField_), rs.text(QStringLiteral("Database"))};
}

void Catalogue::rememberSelection(const QString &name, const QString &dbName) const
{
    Connection cn;
    Recordset rs;
    if (openTable(cn, rs, file_, selectionTable_))
        upsertFirstRow(rs, {{QStringLiteral("Name"), stored(name)},
                            {QStringLiteral("Database"), stored(dbName)},
                            {selectionField_, stored(name)}});
}

bool findRowByNameAndPosition(Recordset &rs, const QString &nameField, const QString &name, int position)
{
    // False for a closed recordset, a negative position or an empty table, before the cursor
    // moves.
    if (!rs.isOpen() || position < 0 || rs.RecordCount() == 0)
        return false;
    rs.MoveFirst();
    for (int i = 0; !rs.isEOF(); ++i, rs.MoveNext()) {
        if (i == position)
            return rs.text(nameField) == name;
    }
    // The position lies past the last row.
    return false;
}

bool upsertFirstRow(Recordset &rs, const QVector<QPair<QString, QVariant>> &values)
{
    if (!rs.isOpen())
        return false;
    // An empty table gets its first row added; otherwise the first row is overwritten.
    if (rs.RecordCount() == 0)
        rs.AddNew();
    else
        rs.MoveFirst();
    bool ok = true;
    for (const auto &v : values)
        ok = rs.setField(v.first, v.second) && ok;
    return rs.Update() && ok;
}

qint64 leadingNumber(const QString &text)
{
    const QString t = text.trimmed();
    qint64 n = 0;
    for (QChar c : t) {
        // Only ASCII digits count, and the first other character ends the number: "12ab" reads as
        // 12, "ab12" as 0.
        if (!c.isDigit() || c.unicode() > 127)
            break;
        // Stops before a further digit could exceed the qint64 range, keeping the number read so
        // far.
        if (n > (std::numeric_limits<qint64>::max() - 9) / 10)
            break;
        n = n * 10 + (c.unicode() - '0');
    }
    return n;
}

QString nextNumberedFileName(const QString &lastDbName, const QString &prefix, const QString &folder)
{
    qint64 n = 1;
    if (!lastDbName.isEmpty()) {
        // Drops the prefix's length from the front and four characters from the end:
        // "Spread12.vsq" with prefix "Spread" gives "12", so n becomes 13. A name not of that
        // shape mostly reads as 0, giving 1.
        QString middle = lastDbName.mid(prefix.size());
        middle.chop(4);
        n = leadingNumber(middle) + 1;
    }
    const QDir dir(folder);
    QString name;
    // Steps on past every name that already exists in the folder.
    for (;; ++n) {
        name = prefix + QString::number(n) + QStringLiteral(".vsq");
        if (!QFileInfo::exists(dir.filePath(name)))
            break;
    }
    return name;
}

qint64 checkedCount(qint64 stored, qint64 limit, const std::function<qint64()> &rows)
{
    // `rows` is called only when the stored count lies outside 0..limit.
    return stored >= 0 && stored <= limit ? stored : rows();
}

} // namespace store
