/*
 * Writes the rows the reading tests rely on into whichever program folder paths currently names,
 * so it is meant to run inside a TempDataFolder. Each helper opens its own connection and
 * recordset on a deck, spread, catalogue or built-in spreads file, adds or edits rows, and calls
 * Update once at the end. addDeck and addSpread each write their own database file first and then
 * append a catalogue row pointing at it. They return the new row's index by counting the catalogue
 * table afterwards. setIncomplete and setBuiltinPositions then edit rows those files already hold.
 */
#include "common/readingfiles.h"

#include "core/app/paths.h"
#include "core/store/recordset.h"
#include "core/store/schema.h"

#include <QImage>
#include <QTest>

namespace fixture {

namespace {
// Adds one row to `table` with the given field values and saves it. Each setField is checked with
// the field's name as the message, so a misspelt field is named in the failure.
void appendRow(const QString &file, const QString &table, const QVector<QPair<QString, QVariant>> &values)
{
    store::Connection cn;
    store::OpenConnection(cn, file);
    store::Recordset rs;
    QVERIFY2(store::OpenRecordset(rs, cn, QStringLiteral("Select * from ") + table), qPrintable(table));
    rs.AddNew();
    for (const auto &v : values)
        QVERIFY2(rs.setField(v.first, v.second), qPrintable(v.first));
    QVERIFY(rs.Update());
}

// Counts the rows of a catalogue table. addDeck and addSpread subtract one from it to get the
// zero-based index of the row they just appended, which holds only while appended rows come last
// in the recordset's order.
int catalogueRows(const QString &table)
{
    store::Connection cn;
    store::OpenConnection(cn, paths::catalogueFile());
    store::Recordset rs;
    store::OpenRecordset(rs, cn, QStringLiteral("Select * from ") + table);
    return rs.RecordCount();
}
} // namespace

// Builds the `major` list for addDeck with the major cards first. For example, arcanaRows(2, 3)
// gives {true, true, false, false, false}.
QList<bool> arcanaRows(int majorCards, int minorCards)
{
    return QList<bool>(majorCards, true) + QList<bool>(minorCards, false);
}

int addDeck(const QString &name, const QString &dbName, const QList<bool> &major, int maxcard)
{
    const QString file = paths::deckFile(dbName);
    store::createDatabase(file, store::deckLayout());
    // A negative maxcard writes the real card count into the header. With arcanaRows(22, 56) and
    // the default of -1, the header says 78.
    appendRow(file, QStringLiteral("tblDeckNames"),
              {{QStringLiteral("deckname"), name}, {QStringLiteral("maxcard"), maxcard < 0 ? int(major.size()) : maxcard}});
    store::Connection cn;
    store::OpenConnection(cn, file);
    store::Recordset cards;
    store::OpenRecordset(cards, cn, QStringLiteral("Select * from tblCards"));
    // Cards are named Card 1, Card 2 and so on in row order, with card text equal to the name. One
    // Update call follows the loop rather than one per row.
    for (int i = 0; i < major.size(); ++i) {
        cards.AddNew();
        cards.setField(QStringLiteral("cardName"), QStringLiteral("Card %1").arg(i + 1));
        cards.setField(QStringLiteral("card"), QStringLiteral("Card %1").arg(i + 1));
        cards.setField(QStringLiteral("ismajorarcana"), major[i]);
    }
    cards.Update();
    // The catalogue row is marked complete so the libraries list the deck; setIncomplete turns
    // that off again.
    appendRow(paths::catalogueFile(), QStringLiteral("tblStoreDeck"),
              {{QStringLiteral("deckname"), name}, {QStringLiteral("dbName"), dbName}, {QStringLiteral("iscomplete"), true}});
    return catalogueRows(QStringLiteral("tblStoreDeck")) - 1;
}

int addSpread(const QString &name, const QString &dbName, int count, const QString &description,
              const QStringList &meanings)
{
    const QString file = paths::spreadFile(dbName);
    store::createDatabase(file, store::spreadLayout());
    appendRow(file, QStringLiteral("tblSpreadMaster"),
              {{QStringLiteral("Name"), name}, {QStringLiteral("PictureCount"), count},
               {QStringLiteral("Description"), description}});
    store::Connection cn;
    store::OpenConnection(cn, file);
    store::Recordset positions;
    store::OpenRecordset(positions, cn, QStringLiteral("Select * from tblSpreadCards"));
    // Positions get cardid 1 to count. meanings.value(i) yields an empty string past the end of
    // `meanings`, so a short or empty list is allowed.
    for (int i = 0; i < count; ++i) {
        positions.AddNew();
        positions.setField(QStringLiteral("cardid"), i + 1);
        positions.setField(QStringLiteral("positionmeaning"), meanings.value(i));
    }
    positions.Update();
    appendRow(paths::catalogueFile(), QStringLiteral("tblStoreSpread"),
              {{QStringLiteral("spreadname"), name}, {QStringLiteral("dbName"), dbName},
               {QStringLiteral("iscomplete"), true}});
    return catalogueRows(QStringLiteral("tblStoreSpread")) - 1;
}

void setIncomplete(const QString &table, int row)
{
    store::Connection cn;
    store::OpenConnection(cn, paths::catalogueFile());
    store::Recordset rs;
    // `row` is the index addDeck or addSpread returned. Open and Move must both succeed before the
    // flag is cleared.
    QVERIFY(store::OpenRecordset(rs, cn, QStringLiteral("Select * from ") + table) && rs.Move(row));
    rs.setField(QStringLiteral("iscomplete"), false);
    QVERIFY(rs.Update());
}

void setBuiltinPositions(const QString &table, const QList<QPair<QString, QString>> &positionAndMeaning)
{
    store::Connection cn;
    store::OpenConnection(cn, paths::builtinSpreadsFile());
    store::Recordset rs;
    QVERIFY(store::OpenRecordset(rs, cn, QStringLiteral("Select * from ") + table));
    // Deletes the first row until RecordCount reports none, then appends one row per pair in the
    // order given.
    while (rs.RecordCount() > 0) {
        rs.MoveFirst();
        rs.Delete();
    }
    for (const auto &[position, meaning] : positionAndMeaning) {
        rs.AddNew();
        rs.setField(QStringLiteral("Position"), position);
        rs.setField(QStringLiteral("meaning"), meaning);
    }
    rs.Update();
}

void writeSnapshots()
{
    // Picture n is 100 + n pixels wide with its own hue, so the width alone identifies the file
    // once loaded.
    for (int n = 0; n < 8; ++n) {
        QImage img(100 + n, 80, QImage::Format_RGB32);
        img.fill(QColor::fromHsv(n * 40, 160, 200));
        QVERIFY(img.save(paths::programPath(QStringLiteral("pics"), QStringLiteral("c%1.jpg").arg(n))));
    }
}

// Recovers n from a loaded width: a 103-pixel-wide picture came from c3.jpg.
int snapshotNumber(int pictureWidth) { return pictureWidth - 100; }

} // namespace fixture
