/*
 * Builds spread data directly in the store, and drives the spread library through its widgets as a
 * user would. addRow appends one record to a named table through the store's recordset API.
 * addSpread and addCatalogueRow build on it to write a spread file, copied from the template, and
 * its catalogue entry, and rows reads tables back as field-to-value maps for tests to compare. The
 * helpers end the run with qFatal when a control, a list entry or a table cannot be found, so a
 * broken fixture stops the run instead of causing unrelated failures later.
 */
#include "spreadfixture.h"

#include "common/support.h"
#include "core/app/paths.h"
#include "core/store/recordset.h"
#include "shell/startscreen.h"
#include "ui/common/forms.h"
#include "ui/spreads/spreadlibrary.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

namespace fixture {

namespace {
void addRow(const QString &path, const QString &table, const QVariantMap &values)
{
    store::Connection cn;
    store::OpenConnection(cn, path);
    store::Recordset rs;
    // The whole table is opened so that AddNew appends a record; fields are set by name and
    // nothing is written until Update.
    if (!store::OpenRecordset(rs, cn, QStringLiteral("Select * from ") + table))
        qFatal("cannot open %s", qPrintable(table));
    rs.AddNew();
    for (auto it = values.begin(); it != values.end(); ++it)
        rs.setField(it.key(), it.value());
    rs.Update();
}
} // namespace

void addSpread(const QString &dbName, const QString &name, const QVector<Position> &positions, qint64 pictureCount,
               const QString &password, bool listed, const QString &creator)
{
    const QString path = paths::spreadFile(dbName);
    // QFile::copy does not overwrite, so a dbName whose file already exists ends the run; each
    // spread needs a file name not yet used in the data folder.
    if (!QFile::copy(paths::spreadTemplate(), path))
        qFatal("cannot copy the template to %s", qPrintable(path));
    addRow(path, QStringLiteral("tblSpreadMaster"),
           {{"Name", name}, {"creator", creator}, {"password", password}, {"PictureCount", pictureCount},
            {"Description", QStringLiteral("About ") + name}, {"Status", "Create"}});
    // Positions get cardid 1, 2, 3 and so on in the order given, so positions[0] becomes card 1.
    int id = 0;
    for (const Position &p : positions)
        addRow(path, QStringLiteral("tblSpreadCards"),
               {{"cardid", ++id}, {"Left", p.left}, {"Top", p.top}, {"isrotate", p.rotate ? 1 : 0},
                {"positionmeaning", p.meaning}, {"IsPositionSelect", "False"}});
    // With listed false the spread file exists but no catalogue row points to it.
    if (listed)
        addCatalogueRow(name, dbName);
}

void addCatalogueRow(const QString &name, const QString &dbName, bool complete)
{
    addRow(paths::catalogueFile(), QStringLiteral("tblStoreSpread"),
           {{"spreadname", name}, {"dbName", dbName}, {"iscomplete", complete}});
}

QVector<QVariantMap> rows(const QString &path, const QString &table)
{
    QVector<QVariantMap> out;
    store::Connection cn;
    store::OpenConnection(cn, path);
    store::Recordset rs;
    // A table that fails to open and an empty table both give an empty list.
    if (!store::OpenRecordset(rs, cn, QStringLiteral("Select * from ") + table) || rs.RecordCount() == 0)
        return out;
    for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext()) {
        QVariantMap m;
        for (const QString &f : rs.fieldNames())
            m.insert(f, rs.field(f));
        out << m;
    }
    return out;
}

QVector<QVariantMap> cardRows(const QString &dbName) { return rows(paths::spreadFile(dbName), "tblSpreadCards"); }

QStringList catalogueFiles()
{
    QStringList out;
    for (const QVariantMap &r : rows(paths::catalogueFile(), "tblStoreSpread"))
        out << r.value("dbName").toString();
    return out;
}

void click(const QWidget *w, const char *button)
{
    QTest::mouseClick(control<QAbstractButton>(w, button), Qt::LeftButton);
}

void type(const QWidget *w, const char *box, const QString &text)
{
    QTest::keyClicks(control<QWidget>(w, box), text);
}

void clickEntry(QTreeWidget *list, int index)
{
    QTreeWidgetItem *item = list->topLevelItem(index);
    if (!item)
        qFatal("no list entry %d", index);
    // Scrolling first brings the entry into the viewport, so that visualItemRect gives a point the
    // click can land on.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

SpreadLibrary *openLibrary()
{
    auto *begin = forms::get<StartScreen>();
    begin->show();
    click(begin, "cmdSpread");
    SpreadLibrary *lib = forms::loaded<SpreadLibrary>();
    if (lib) {
        lib->activateWindow();
        // A library that does not become active only logs a warning; the test goes on with the
        // pointer it got.
        if (!QTest::qWaitForWindowActive(lib))
            qWarning("the spread library did not become the active window");
    }
    return lib;
}

void createSpread(SpreadLibrary *lib, const QString &name, int positions, const QString &password)
{
    click(lib, "cmdCreateSpread");
    type(lib, "txtSpreadName", name);
    type(lib, "txtName", QStringLiteral("Ann"));
    type(lib, "txtPassword", password);
    type(lib, "txtSpreadNo", QString::number(positions));
    click(lib, "cmdCreateSpread");
}

void drag(QWidget *pic, QPoint by)
{
    // The press lands 5 pixels in from the picture's corner, inside it, and the move and release
    // are offset from that same point, so the pointer travels by `by`.
    const QPoint grip(5, 5);
    QTest::mousePress(pic, Qt::LeftButton, {}, grip);
    QTest::mouseMove(pic, grip + by);
    QTest::mouseRelease(pic, Qt::LeftButton, {}, grip + by);
}

void unloadAll()
{
    for (QWidget *w : forms::loaded())
        forms::unload(w);
    // Running the deferred deletes here means the screens unloaded above are gone before the next
    // test starts.
    flushDeletes();
}

} // namespace fixture
