/*
 * Defines the fixed table layouts of catalogue, deck and spread files, each built once on first
 * use. It creates a new file from a layout and checks that an open file has one. A layout is a
 * list of tables with declared column types, and createSql turns each table into a CREATE TABLE
 * statement.
 */
#include "core/store/schema.h"

#include "core/store/connection.h"

#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>

namespace store {

// In declared order.
QStringList TableDef::fieldNames() const
{
    QStringList names;
    for (const FieldDef &f : fields)
        names << QString::fromLatin1(f.name);
    return names;
}

namespace {
// E.g. kType gives CREATE TABLE "tblType" ("isdefault" INTEGER,"Type" TEXT,"software" TEXT); the
// trailing semicolon lets a whole layout run as one script.
QString createSql(const TableDef &t, bool ifNotExists = false)
{
    QStringList cols;
    for (const FieldDef &f : t.fields)
        cols << QStringLiteral("\"%1\" %2").arg(QString::fromLatin1(f.name), QString::fromLatin1(f.type));
    return QStringLiteral("CREATE TABLE %1\"%2\" (%3);")
        .arg(ifNotExists ? QStringLiteral("IF NOT EXISTS ") : QString(), t.name, cols.join(QLatin1Char(',')));
}

// Shared by the deck and spread layouts.
const TableDef kType{QStringLiteral("tblType"), {{"isdefault", "INTEGER"}, {"Type", "TEXT"}, {"software", "TEXT"}}};
}

const Layout &catalogueLayout()
{
    static const Layout l{
        {QStringLiteral("tblStoreDeck"), {{"deckname", "TEXT"}, {"dbName", "TEXT"}, {"iscomplete", "INTEGER"}}},
        {QStringLiteral("tblStoreSpread"), {{"spreadname", "TEXT"}, {"dbName", "TEXT"}, {"iscomplete", "INTEGER"}}},
        {QStringLiteral("tblUpdateDeck"),
         {{"Name", "TEXT"}, {"Database", "TEXT"}, {"lstDecks", "TEXT"}, {"lstPictures", "INTEGER"}}},
        {QStringLiteral("tblUpdateSpread"), {{"Name", "TEXT"}, {"Database", "TEXT"}, {"lstSpread", "TEXT"}}},
        {QStringLiteral("tblUpdateDisplay"), {{"spreadname", "TEXT"}, {"deckname", "TEXT"}}},
    };
    return l;
}

const Layout &deckLayout()
{
    // tblBack is marked optional and must stay last, because deckBackTable returns the last entry.
    static const Layout l{
        {QStringLiteral("tblDeckNames"),
         {{"deckname", "TEXT"}, {"maxcard", "INTEGER"}, {"designedby", "TEXT"}, {"password", "TEXT"}, {"Status", "TEXT"}}},
        {QStringLiteral("tblCards"),
         {{"cardName", "TEXT"},
          {"deckname", "TEXT"},
          {"card", "TEXT"},
          {"keyword", "TEXT"},
          {"normaldesc", "TEXT"},
          {"reversedesc", "TEXT"},
          {"ismajorarcana", "INTEGER"},
          {"issaved", "TEXT"},
          {"Picture", "BLOB"}}},
        kType,
        {QStringLiteral("tblBack"), {{"Picture", "BLOB"}}, true},
    };
    return l;
}

const Layout &spreadLayout()
{
    static const Layout l{
        {QStringLiteral("tblSpreadMaster"),
         {{"Name", "TEXT"},
          {"creator", "TEXT"},
          {"password", "TEXT"},
          {"PictureCount", "INTEGER"},
          {"Description", "TEXT"},
          {"Status", "TEXT"}}},
        {QStringLiteral("tblSpreadCards"),
         {{"cardid", "INTEGER"},
          {"Left", "INTEGER"},
          {"Top", "INTEGER"},
          {"positionmeaning", "TEXT"},
          {"isrotate", "INTEGER"},
          {"IsPositionSelect", "TEXT"}}},
        kType,
    };
    return l;
}

const TableDef &deckBackTable()
{
    // The last table of the deck layout, tblBack.
    return deckLayout().back();
}

const std::vector<BuiltinTable> &builtinSpreadTables()
{
    static const std::vector<BuiltinTable> t{
        {"CelticCross", 10},  {"OneCard", 1},       {"TwoCards", 2},
        {"ThreeCards", 3},    {"Eliphas", 5},       {"TheLineSpread", 5},
        {"SevenCardChakraLayout", 7}, {"FourSeasonsSpread", 8},
    };
    return t;
}

const Layout &builtinSpreadsLayout()
{
    // Each built-in spread table gets the same five fields, in the same order.
    static const Layout l = [] {
        Layout out;
        for (const BuiltinTable &b : builtinSpreadTables())
            out.push_back({QString::fromLatin1(b.table),
                           {{"Position", "TEXT"}, {"meaning", "TEXT"}, {"Top", "INTEGER"}, {"Left", "INTEGER"}, {"isrotate", "INTEGER"}}});
        return out;
    }();
    return l;
}

Result createDatabase(const QString &path, const Layout &layout)
{
    // An existing file is never overwritten.
    if (QFileInfo::exists(path))
        return Result::failed(QCoreApplication::translate("Store", "%1 exists already").arg(path));
    Result made;
    {
        Connection cn;
        made = OpenConnection(cn, path, OpenMode::ReadWriteCreate);
        Transaction action(cn);
        QString sql;
        // Every table is created by one exec inside one transaction.
        for (const TableDef &t : layout)
            sql += createSql(t);
        if (made)
            made = action.isActive() ? cn.exec(sql) : Result::failed(action.lastError());
        if (made && !action.commit())
            made = Result::failed(action.lastError());
    }
    // Any failure, a failed open included, removes the file once the connection's block has ended.
    if (!made)
        QFile::remove(path);
    return made;
}

Result addTable(const Connection &cn, const TableDef &table)
{
    // IF NOT EXISTS leaves a table of that name as it is, whatever its columns.
    return cn.isOpen() ? cn.exec(createSql(table, true)) : Result::failed(QCoreApplication::translate("Store", "the file is not open"));
}

bool hasLayout(const Connection &cn, const Layout &layout)
{
    if (!cn.isOpen())
        return false;
    for (const TableDef &t : layout) {
        const QStringList have = cn.fieldNames(t.name);
        // An optional table may be missing, but one that exists and reports no columns fails.
        if (have.isEmpty() && t.optional && !cn.tableExists(t.name))
            continue;
        if (have.isEmpty())
            return false;
        // Each layout field must be present, its name matched in any case; extra columns, extra
        // tables and declared types are not checked.
        for (const FieldDef &f : t.fields)
            if (!have.contains(QString::fromLatin1(f.name), Qt::CaseInsensitive))
                return false;
    }
    return true;
}

} // namespace store
