/*
 * Exercises the store layer that deck, spread and catalogue files are read and written through.
 * TestRecordset drives a Recordset over a Connection: rows are staged with AddNew and setField,
 * and reach the file by Update, by the next AddNew, by a move, or when the recordset is destroyed.
 * Transactions group those writes so they land together or not at all. TestStatement pins down how
 * bound values are stored and how a failed write poisons the rest of its action.
 * TestCatalogueHelpers covers the row-finding, upsert and file-naming helpers. Each test function
 * gets its own new file from init() or its own temporary folder.
 */
#include "common/testmain.h"

#include "core/store/catalogue.h"
#include "core/store/recordset.h"
#include "core/store/schema.h"
#include "core/store/statement.h"

#include <sqlite3.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace store;

// Every test starts from an empty deck file made by init(). The helpers open their own Connection
// and Recordset, so their writes reach the file once those objects are destroyed at the end of the
// helper.
class TestRecordset : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Set anew by init() before each test. The millisecond time in the name gives tests started at
    // different moments different files in the one folder, which lives as long as the test object.
    QString deckPath;

    // Opens the deck file in the default mode, with a recordset over all of tblCards. A failing
    // QVERIFY here returns only from this helper, so the calling test carries on, but the failure
    // is still recorded.
    void openCards(Connection &cn, Recordset &rs)
    {
        OpenConnection(cn, deckPath);
        QVERIFY(OpenRecordset(rs, cn, QStringLiteral("Select * from tblCards")));
    }

    // Appends n rows named Card <from> to Card <from+n-1>; for example addCards(2, 6) writes Card
    // 6 and Card 7. Each AddNew commits the row staged before it, and the closing Update commits
    // the last row.
    void addCards(int n, int from = 1)
    {
        Connection cn;
        Recordset rs;
        openCards(cn, rs);
        for (int i = from; i < from + n; ++i) {
            rs.AddNew();
            rs.setField(QStringLiteral("cardName"), QStringLiteral("Card %1").arg(i));
        }
        rs.Update();
    }

    // One card row for each picture.
    void addPictures(const QList<QByteArray> &pictures)
    {
        Connection cn;
        Recordset rs;
        openCards(cn, rs);
        // No Update follows the loop: the last picture reaches the file when rs is destroyed at
        // the end of the function, which is the end-of-handler case that changesAreCommitted
        // checks.
        for (const QByteArray &picture : pictures) {
            rs.AddNew();
            rs.setField(QStringLiteral("Picture"), picture);
        }
    }

    // Reads through a connection of its own, so it shows what the file holds, not what some open
    // recordset still has pending. The loop is bounded by RecordCount rather than an end-of-file
    // test, so it also relies on that count being exact.
    QStringList cardNames()
    {
        Connection cn;
        Recordset rs;
        OpenConnection(cn, deckPath);
        OpenRecordset(rs, cn, QStringLiteral("Select * from tblCards"));
        QStringList names;
        for (int i = 0, n = rs.RecordCount(); i < n; ++i, rs.MoveNext())
            names << rs.text(QStringLiteral("cardName"));
        return names;
    }

private slots:
    // Runs before each test function and before each data row, so every row starts with an empty
    // file laid out as a deck.
    void init()
    {
        deckPath = dir.filePath(QStringLiteral("deck%1.vsq").arg(QDateTime::currentMSecsSinceEpoch()));
        QVERIFY(createDatabase(deckPath, deckLayout()));
    }

    // Five cards are written, the second and the last are deleted, and then two more are appended.
    // The expected list shows that rows keep insertion order: the new Card 6 and Card 7 follow
    // Card 4 and do not fill the gaps.
    void tableOrderSurvivesDeletesAndAppends()
    {
        addCards(5);
        {
            Connection cn;
            Recordset rs;
            openCards(cn, rs);
            // From the freshly opened first row, this lands on Card 2, the row the next Delete
            // removes.
            rs.Move(1);
            QVERIFY(rs.Delete()); // Card 2
            rs.MoveLast();
            QVERIFY(rs.Delete()); // Card 5
        }
        addCards(2, 6);
        QCOMPARE(cardNames(), (QStringList{"Card 1", "Card 3", "Card 4", "Card 6", "Card 7"}));
    }

    // The count is exact at every step. It is 0 when empty, 1 as soon as AddNew stages a row
    // (before Update), 4 in a second recordset opened after addCards wrote 3 more, and 3 right
    // after a Delete.
    void recordCountIsExact()
    {
        Connection cn;
        Recordset rs;
        openCards(cn, rs);
        QCOMPARE(rs.RecordCount(), 0);
        // An empty recordset is at once before its first row and past its last.
        QVERIFY(rs.isBOF() && rs.isEOF());
        rs.AddNew();
        QCOMPARE(rs.RecordCount(), 1);
        rs.Update();
        addCards(3);
        Recordset again;
        // Opened on the same connection after other connections wrote to the file, so it counts
        // those rows too. The lower-case keyword in the query is accepted as well.
        QVERIFY(OpenRecordset(again, cn, QStringLiteral("select * FROM tblCards")));
        QCOMPARE(again.RecordCount(), 4);
        again.MoveLast();
        again.Delete();
        QCOMPARE(again.RecordCount(), 3);
    }

    // A pending change reaches the file by Update, by the next AddNew, by a move, and when the
    // recordset goes away at the end of a handler.
    void changesAreCommitted_data()
    {
        // Each row names one way of pushing a pending edit to the file. Only "scope" has no way of
        // its own: its edit leaves when the inner block's recordset is destroyed.
        QTest::addColumn<QString>("how");
        QTest::newRow("Update") << "Update";
        QTest::newRow("AddNew") << "AddNew";
        QTest::newRow("MoveNext") << "MoveNext";
        QTest::newRow("end of handler") << "scope";
    }
    void changesAreCommitted()
    {
        QFETCH(QString, how);
        addCards(2);
        {
            Connection cn;
            Recordset rs;
            openCards(cn, rs);
            rs.MoveFirst();
            // The edit to the first row stays pending until one of the four ways commits it.
            rs.setField(QStringLiteral("card"), QStringLiteral("The Fool"));
            if (how == "Update")
                rs.Update();
            else if (how == "AddNew")
                rs.AddNew(), rs.setField(QStringLiteral("cardName"), QStringLiteral("Card 3")), rs.Update();
            else if (how == "MoveNext")
                rs.MoveNext();
            // Another reader sees the file, not this recordset.
            if (how != "scope") {
                // A separate connection reads the file itself. The check is skipped for "scope"
                // because rs is still alive at this point.
                Connection other;
                Recordset check;
                OpenConnection(other, deckPath);
                OpenRecordset(check, other, QStringLiteral("Select * from tblCards"));
                QCOMPARE(check.text(QStringLiteral("card")), QStringLiteral("The Fool"));
            }
        }
        // Reopened after the inner block destroyed its recordset. For the scope row this is the
        // only check that the edit was kept.
        Connection cn;
        Recordset rs;
        openCards(cn, rs);
        QCOMPARE(rs.text(QStringLiteral("card")), QStringLiteral("The Fool"));
    }

    // field() returns the stored value as it is, so a NULL column and an empty string differ
    // there. text() folds NULL into an empty string.
    void nullAndEmptyAreToldApart()
    {
        {
            Connection cn;
            Recordset rs;
            openCards(cn, rs);
            rs.AddNew();
            rs.setField(QStringLiteral("normaldesc"), QString(""));
            rs.Update(); // reversedesc stays null
        }
        Connection cn;
        Recordset rs;
        openCards(cn, rs);
        QVERIFY(rs.field(QStringLiteral("reversedesc")).isNull());
        QVERIFY(!rs.field(QStringLiteral("normaldesc")).isNull());
        // QString comparison treats a null and an empty string as equal, so the isNull checks
        // above are what really tell the two cases apart.
        QCOMPARE(rs.field(QStringLiteral("normaldesc")).toString(), QString());
        // Where null counts as empty, both read as "".
        QCOMPARE(rs.text(QStringLiteral("reversedesc")), QString(""));
        QCOMPARE(rs.text(QStringLiteral("normaldesc")), QString(""));
    }

    // Five rows are staged: true, false, -1, the text True, and an invalid QVariant that leaves
    // the column NULL. yes() reads the first, third and fourth as true, and false or NULL as
    // false.
    void yesNoReadsNumbersAndText()
    {
        {
            Connection cn;
            Recordset rs;
            openCards(cn, rs);
            for (const QVariant &v : {QVariant(true), QVariant(false), QVariant(-1), QVariant("True"), QVariant()}) {
                rs.AddNew();
                rs.setField(QStringLiteral("ismajorarcana"), v);
            }
            rs.Update();
        }
        Connection cn;
        Recordset rs;
        openCards(cn, rs);
        QList<bool> got;
        for (int i = 0; i < rs.RecordCount(); ++i, rs.MoveNext())
            got << rs.yes(QStringLiteral("ismajorarcana"));
        QCOMPARE(got, (QList<bool>{true, false, true, true, false}));
    }

    // Uses spread.vsq in the folder shared by the whole object. The default mode does not create a
    // missing file (failuresAreSoft checks this), so the first open fails and the file is then
    // made with the spread layout.
    void filterFindsRowsByCardId()
    {
        Connection cn;
        OpenConnection(cn, dir.filePath(QStringLiteral("spread.vsq")));
        if (!cn.isOpen()) {
            QVERIFY(createDatabase(dir.filePath(QStringLiteral("spread.vsq")), spreadLayout()));
            OpenConnection(cn, dir.filePath(QStringLiteral("spread.vsq")));
        }
        Recordset rs;
        QVERIFY(OpenRecordset(rs, cn, QStringLiteral("Select * from tblSpreadCards")));
        for (int id : {1, 2, 3, 5}) {
            rs.AddNew();
            rs.setField(QStringLiteral("cardid"), id);
            rs.setField(QStringLiteral("Left"), id * 100);
        }
        rs.Update();
        // setFilter narrows the rows that RecordCount and moves see. With ids 1, 2, 3 and 5, id 3
        // gives one row whose Left is 3 * 100 = 300, and id 4 gives none, leaving the recordset at
        // EOF.
        QVERIFY(rs.setFilter(QStringLiteral("cardid = 3")));
        QCOMPARE(rs.RecordCount(), 1);
        QCOMPARE(rs.number(QStringLiteral("Left")), 300);
        QVERIFY(rs.setFilter(QStringLiteral("cardid = 4")));
        QCOMPARE(rs.RecordCount(), 0);
        QVERIFY(rs.isEOF());
        // A missing row is added while the filter is on and is found by the next filter.
        rs.AddNew();
        rs.setField(QStringLiteral("cardid"), 4);
        rs.Update();
        QVERIFY(rs.setFilter(QStringLiteral("cardid = 4")));
        QCOMPARE(rs.RecordCount(), 1);
        // An empty filter brings back every row: the four first written plus the one added under
        // the filter make 5.
        QVERIFY(rs.setFilter(QString()));
        QCOMPARE(rs.RecordCount(), 5);
        // A filter that carries a second statement after a semicolon is refused, and setFilter
        // returns false.
        QVERIFY(!rs.setFilter(QStringLiteral("cardid = 1; drop table tblSpreadCards")));
    }

    // Bad input gives a false or invalid result rather than stopping the program. An unknown field
    // is not set and reads as an invalid QVariant, and Update still succeeds for the row.
    void failuresAreSoft()
    {
        addCards(1);
        Connection cn;
        Recordset rs;
        openCards(cn, rs);
        QVERIFY(!rs.setField(QStringLiteral("nosuchfield"), 1));
        QVERIFY(!rs.field(QStringLiteral("nosuchfield")).isValid());
        QVERIFY(rs.Update());

        Recordset missing;
        // Naming a table that does not exist leaves the recordset closed. Every later call on it
        // then returns false or 0, or does nothing.
        QVERIFY(!OpenRecordset(missing, cn, QStringLiteral("Select * from tblNothing")));
        QVERIFY(!missing.isOpen());
        QCOMPARE(missing.RecordCount(), 0);
        QVERIFY(!missing.AddNew());
        QVERIFY(!missing.setField(QStringLiteral("card"), 1));
        missing.MoveFirst();
        missing.MoveNext();
        QVERIFY(!missing.Delete());

        // Only a plain table name is accepted as a query.
        Recordset odd;
        QVERIFY(!OpenRecordset(odd, cn, QStringLiteral("Select * from tblCards; delete from tblCards")));

        // A missing file or a file that is not a database leaves the connection closed.
        Connection none;
        // Opening in the default mode neither creates a missing file nor opens one that is not a
        // database. ReadWriteCreate, which TestStatement uses, is what makes new files.
        OpenConnection(none, dir.filePath(QStringLiteral("missing.vsq")));
        QVERIFY(!none.isOpen());
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("missing.vsq"))));
        QFile text(dir.filePath(QStringLiteral("text.vsq")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("just some words, not a database\n");
        text.close();
        Connection notDb;
        OpenConnection(notDb, text.fileName());
        QVERIFY(!notDb.isOpen());
        Recordset none2;
        QVERIFY(!OpenRecordset(none2, notDb, QStringLiteral("Select * from tblCards")));
    }

    void readOnlyUntrustedRefusesWrites()
    {
        addCards(1);
        Connection cn;
        // In ReadOnlyUntrusted mode, reading works and setField is accepted, but Update fails.
        // hasLayout then matches the file against the deck layout it was made with, and not
        // against the spread layout.
        OpenConnection(cn, deckPath, OpenMode::ReadOnlyUntrusted);
        QVERIFY(cn.isOpen());
        Recordset rs;
        QVERIFY(OpenRecordset(rs, cn, QStringLiteral("Select * from tblCards")));
        rs.setField(QStringLiteral("card"), QStringLiteral("changed"));
        QVERIFY(!rs.Update());
        QVERIFY(hasLayout(cn, deckLayout()));
        QVERIFY(!hasLayout(cn, spreadLayout()));
    }

    // One action's writes reach the file together at commit or not at all; an action joined by an
    // inner one is still decided by the outer; a refused write fails the whole action, writes after
    // it included, and says why.
    void actionWritesLandTogetherOrNotAtAll_data()
    {
        // Three cases: a commit with every write accepted, an action that is never committed, and
        // a commit where an inner write hits the trigger. Both failing cases must leave the two
        // rows that addCards wrote.
        QTest::addColumn<bool>("commit");
        QTest::addColumn<bool>("refusedWrite");
        QTest::addColumn<QStringList>("after");
        const QStringList before{"Card 1", "Card 2"};
        QTest::newRow("committed") << true << false << QStringList{"changed", "Card 3", "Card 4"};
        QTest::newRow("abandoned") << false << false << before;
        QTest::newRow("a write refused") << true << true << before;
    }
    void actionWritesLandTogetherOrNotAtAll()
    {
        QFETCH(bool, commit);
        QFETCH(bool, refusedWrite);
        QFETCH(QStringList, after);
        addCards(2);
        Connection cn;
        Recordset rs;
        openCards(cn, rs);
        // The trigger is installed straight through the SQLite handle. It aborts any insert whose
        // cardName is bad, giving a write the file refuses, with a known message.
        QVERIFY(sqlite3_exec(cn.handle(),
                             "CREATE TRIGGER refuse BEFORE INSERT ON tblCards WHEN NEW.cardName = 'bad' "
                             "BEGIN SELECT RAISE(ABORT, 'refused by the file'); END",
                             nullptr, nullptr, nullptr)
                == SQLITE_OK);
        {
            // The outer action renames row 1, deletes row 2 and stages Card 3. None of this
            // reaches the file until the action commits.
            Transaction action(cn);
            QVERIFY(action.isActive());
            rs.MoveFirst();
            rs.setField(QStringLiteral("cardName"), QStringLiteral("changed"));
            rs.MoveNext();
            QVERIFY(rs.Delete());
            rs.AddNew();
            rs.setField(QStringLiteral("cardName"), QStringLiteral("Card 3"));
            {
                // A second Transaction on the same connection joins the outer one. Its commit
                // decides nothing on its own: cardNames() below still shows the old rows.
                Transaction inner(cn);
                if (refusedWrite) {
                    // This AddNew commits Card 3 and stages bad. The next AddNew then commits bad,
                    // which the trigger refuses, so both the Update and the inner commit report
                    // failure afterwards.
                    rs.AddNew();
                    rs.setField(QStringLiteral("cardName"), QStringLiteral("bad"));
                }
                rs.AddNew();
                rs.setField(QStringLiteral("cardName"), QStringLiteral("Card 4"));
                QCOMPARE(rs.Update(), !refusedWrite);
                QCOMPARE(inner.commit(), !refusedWrite);
            }
            // Nothing shows elsewhere before the action ends.
            QCOMPARE(cardNames(), (QStringList{"Card 1", "Card 2"}));
            // Without a commit the action ends when it goes out of scope, and all its writes are
            // dropped. With a refused write, even the outer commit fails and lastError gives the
            // trigger's message.
            if (commit) {
                QCOMPARE(action.commit(), !refusedWrite);
                if (refusedWrite)
                    QVERIFY2(action.lastError().contains(QStringLiteral("refused by the file")), qPrintable(action.lastError()));
            }
        }
        // For the committed case: row 1 renamed to changed, Card 2 deleted, then Card 3 and Card 4
        // appended.
        QCOMPARE(cardNames(), after);
        // Outside an action the recordset commits as before.
        rs.AddNew();
        rs.setField(QStringLiteral("cardName"), QStringLiteral("later"));
        QVERIFY(rs.Update());
        QCOMPARE(cardNames(), after + QStringList{"later"});
    }

    void blobsRoundTrip()
    {
        static const char raw[] = "\x89PNG\r\n\x1a\n\0\0binary";
        const QByteArray bytes(raw, sizeof raw - 1); // the zero bytes inside, not the closing one
        addPictures({bytes});
        Connection cn;
        Recordset rs;
        openCards(cn, rs);
        // bytes() returns the blob whole, zero bytes included.
        QCOMPARE(rs.bytes(QStringLiteral("Picture")), bytes);
    }

    // A recordset kept open keeps each picture it read until told to let go of them; then it reads
    // the file again, and sees what was written to it meanwhile. A picture it wrote itself is kept.
    void releasedPicturesAreReadAgain()
    {
        // Both rows start with the picture first. The kept recordset reads row 1, then stages own
        // on row 2 without an Update.
        const QByteArray first("first picture"), second("second picture"), own("its own");
        addPictures({first, first});
        Connection cn;
        Recordset kept;
        openCards(cn, kept);
        QCOMPARE(kept.bytes(QStringLiteral("Picture")), first);
        kept.MoveNext();
        kept.setField(QStringLiteral("Picture"), own);
        {
            // A second connection overwrites row 1's picture in the file while kept stays open.
            Connection other;
            Recordset rs;
            openCards(other, rs);
            rs.setField(QStringLiteral("Picture"), second);
            QVERIFY(rs.Update());
        }
        // Moving commits own to row 2. Row 1 still shows the first picture, which kept holds from
        // its earlier read.
        kept.MoveFirst();
        QCOMPARE(kept.bytes(QStringLiteral("Picture")), first);
        // After the release, row 1 is read from the file again and shows second. Row 2 shows own,
        // the value kept itself wrote.
        kept.releaseLongValues();
        QCOMPARE(kept.bytes(QStringLiteral("Picture")), second);
        kept.MoveNext();
        QCOMPARE(kept.bytes(QStringLiteral("Picture")), own);
    }
};

// The one statement type every file goes through, and the actions its writes belong to.
class TestStatement : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // One connection per test function, reopened by init() on a new file each time.
    Connection cn;
    // Counts calls to init(), so each test and data row gets its own file: file1.vsq, file2.vsq
    // and so on.
    int files = 0;

    // Reads column v of t ordered by rowid, stepping a Statement with next() until it gives no
    // more rows.
    QVariantList values()
    {
        QVariantList out;
        Statement st(cn, QStringLiteral("SELECT v FROM t ORDER BY rowid"));
        while (st.next())
            out << st.value(0);
        return out;
    }

private slots:
    void init()
    {
        // ReadWriteCreate makes the file. The default mode used by TestRecordset would leave the
        // connection closed.
        OpenConnection(cn, dir.filePath(QStringLiteral("file%1.vsq").arg(++files)), OpenMode::ReadWriteCreate);
        QVERIFY(cn.isOpen());
        // No declared types, so nothing converts what was bound.
        QVERIFY(cn.exec(QStringLiteral("CREATE TABLE t(v); CREATE TABLE copy(v)")));
    }

    // What the deck and spread files hold rests on these rules: only a value that is not there is NULL
    // (a null QString or QByteArray holds an empty value), and a column copied from a row keeps its
    // value as stored.
    void valuesAreStoredByTheirType_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QVariant>("read");
        QTest::newRow("invalid") << QVariant() << "null" << QVariant();
        QTest::newRow("null text") << QVariant(QString()) << "text" << QVariant(QString(""));
        QTest::newRow("empty text") << QVariant(QString("")) << "text" << QVariant(QString(""));
        QTest::newRow("digits as text") << QVariant(QString("12")) << "text" << QVariant(QString("12"));
        // A bool stores as integer 1. The unsigned 4000000000 is beyond a 32-bit int and still
        // stores as an integer, read back as qlonglong.
        QTest::newRow("bool") << QVariant(true) << "integer" << QVariant(qlonglong(1));
        QTest::newRow("unsigned") << QVariant(4000000000u) << "integer" << QVariant(qlonglong(4000000000));
        // A float 0.5 stores as real and reads back as the double 0.5. It is exact because 0.5 is
        // a power of two.
        QTest::newRow("float") << QVariant(0.5f) << "real" << QVariant(0.5);
        QTest::newRow("null bytes") << QVariant(QByteArray()) << "blob" << QVariant(QByteArray(""));
        QTest::newRow("empty bytes") << QVariant(QByteArray("")) << "blob" << QVariant(QByteArray(""));
        // A QDate, a type with no storage rule of its own, falls back to text in year-month-day
        // form.
        QTest::newRow("anything else as text")
            << QVariant(QDate(2026, 1, 2)) << "text" << QVariant(QString("2026-01-02"));
    }
    void valuesAreStoredByTheirType()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, stored);
        QFETCH(QVariant, read);
        QVERIFY(Statement(cn, QStringLiteral("INSERT INTO t VALUES(?)"), {value}).run());
        {
            // row is stepped onto the first row of t. bindColumn copies its column 0 into
            // parameter 1 of copy, so the copy can be checked for keeping the stored type.
            Statement row(cn, QStringLiteral("SELECT v FROM t"));
            QVERIFY(row.next());
            Statement copy(cn, QStringLiteral("INSERT INTO copy VALUES(?)"));
            QVERIFY(copy.bindColumn(1, row, 0));
            QVERIFY(copy.run());
        }
        // typeof gives SQLite's storage class for the original and the copy, and both must match
        // the expected one.
        Statement check(cn, QStringLiteral("SELECT typeof(t.v), typeof(copy.v), copy.v FROM t, copy"));
        QVERIFY(check.next());
        QCOMPARE(check.text(0), stored);
        QCOMPARE(check.text(1), stored);
        const QVariant got = check.value(2);
        // QVariant equality can hold across types, such as qlonglong 1 and int 1, so the type id
        // is checked on its own first.
        QCOMPARE(got.typeId(), read.typeId());
        QCOMPARE(got, read);
        // A zero-length blob is still a value, which a null QByteArray would not tell.
        if (read.typeId() == QMetaType::QByteArray)
            QVERIFY(!got.toByteArray().isNull());
    }

    // A write that fails inside an action fails all of it, however it was made, and nothing the action
    // writes afterwards (by statement, script or recordset) reaches the file, not even when SQLite has
    // already dropped the transaction and would take each write on its own.
    void aFailedWriteFailsTheWholeAction_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<bool>("script");
        QTest::addColumn<QString>("why");
        // RAISE(ABORT) ends only the statement, and RAISE(ROLLBACK) also ends SQLite's own
        // transaction. The third row fails before it runs, when the statement is prepared. In the
        // script row, the first insert succeeds before the second is refused.
        QTest::newRow("statement aborted") << "INSERT INTO t VALUES('abort')" << false << "refused";
        QTest::newRow("statement rolled back") << "INSERT INTO t VALUES('rollback')" << false << "rolled back";
        QTest::newRow("statement not prepared") << "INSERT INTO nowhere VALUES(1)" << false << "no such table";
        QTest::newRow("script") << "INSERT INTO t VALUES(2); INSERT INTO t VALUES('abort')" << true << "refused";
    }
    void aFailedWriteFailsTheWholeAction()
    {
        QFETCH(QString, failing);
        QFETCH(bool, script);
        QFETCH(QString, why);
        QVERIFY(cn.exec(QStringLiteral(
            "CREATE TRIGGER refuse BEFORE INSERT ON t WHEN NEW.v = 'abort'"
            " BEGIN SELECT RAISE(ABORT, 'refused'); END;"
            "CREATE TRIGGER give_up BEFORE INSERT ON t WHEN NEW.v = 'rollback'"
            " BEGIN SELECT RAISE(ROLLBACK, 'rolled back'); END")));
        Recordset rs;
        QVERIFY(OpenRecordset(rs, cn, QStringLiteral("Select * from t")));
        {
            Transaction action(cn);
            // One good write comes first, then the failing one. After that, a Statement, an exec
            // script and a recordset Update must all fail, and the statement's error must still
            // carry the first failure's reason.
            QVERIFY(Statement(cn, QStringLiteral("INSERT INTO t VALUES(1)")).run());
            QVERIFY(script ? !cn.exec(failing) : !Statement(cn, failing).run());
            Statement later(cn, QStringLiteral("INSERT INTO t VALUES(3)"));
            QVERIFY(!later.run());
            QVERIFY2(later.lastError().contains(why), qPrintable(later.lastError()));
            QVERIFY(!cn.exec(QStringLiteral("INSERT INTO t VALUES(4)")));
            rs.AddNew();
            rs.setField(QStringLiteral("v"), 5);
            QVERIFY(!rs.Update());
            // The commit fails with the same reason, and even the good insert of 1 is gone, so t
            // ends up empty.
            QVERIFY(!action.commit());
            QVERIFY2(action.lastError().contains(why), qPrintable(action.lastError()));
        }
        QCOMPARE(values(), QVariantList());
        // The next action starts afresh.
        Transaction next(cn);
        QVERIFY(Statement(cn, QStringLiteral("INSERT INTO t VALUES(6)")).run());
        QVERIFY(next.commit());
        QCOMPARE(values(), QVariantList{6});
    }
};

// Each test builds its own catalogue file in a temporary folder that is removed when the test
// returns.
class TestCatalogueHelpers : public QObject {
    Q_OBJECT
private slots:
    void findsRowByNameAndPosition()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("update.vsq"));
        QVERIFY(createDatabase(path, catalogueLayout()));
        Connection cn;
        OpenConnection(cn, path);
        Recordset rs;
        OpenRecordset(rs, cn, QStringLiteral("Select * from tblStoreDeck"));
        for (const char *name : {"Alpha", "Twin", "Twin"}) {
            rs.AddNew();
            rs.setField(QStringLiteral("deckname"), QString::fromLatin1(name));
        }
        rs.Update();
        // The two Twin rows are told apart by the position passed in, and AbsolutePosition reports
        // the row that was reached. A name and position that fit no row give false.
        QVERIFY(findRowByNameAndPosition(rs, QStringLiteral("deckname"), QStringLiteral("Twin"), 2));
        QCOMPARE(rs.AbsolutePosition(), 2);
        QVERIFY(findRowByNameAndPosition(rs, QStringLiteral("deckname"), QStringLiteral("Twin"), 1));
        QCOMPARE(rs.AbsolutePosition(), 1);
        QVERIFY(!findRowByNameAndPosition(rs, QStringLiteral("deckname"), QStringLiteral("Twin"), 0));
        QVERIFY(!findRowByNameAndPosition(rs, QStringLiteral("deckname"), QStringLiteral("Alpha"), 3));
    }

    void upsertKeepsOneRow()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("update.vsq"));
        QVERIFY(createDatabase(path, catalogueLayout()));
        // Each pass uses a fresh connection. The second upsert changes the row the first made
        // instead of adding another, leaving one row named Second.
        for (const char *name : {"First", "Second"}) {
            Connection cn;
            OpenConnection(cn, path);
            Recordset rs;
            OpenRecordset(rs, cn, QStringLiteral("Select * from tblUpdateDeck"));
            QVERIFY(upsertFirstRow(rs, {{QStringLiteral("Name"), QString::fromLatin1(name)}}));
        }
        Connection cn;
        OpenConnection(cn, path);
        Recordset rs;
        OpenRecordset(rs, cn, QStringLiteral("Select * from tblUpdateDeck"));
        QCOMPARE(rs.RecordCount(), 1);
        QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("Second"));
    }

    void numberedNames_data()
    {
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("expected");
        // The next name is the prefix followed by the number in last plus one, with .vsq, stepping
        // past files already in the folder. After Deck3 with Deck4 and Deck5 taken, the result is
        // Deck6. A last name with no number counts as 0, so 1 comes next, or 2 if Spread1 is
        // taken.
        QTest::newRow("after Deck1") << "Deck1.vsq" << "Deck" << QStringList() << "Deck2.vsq";
        QTest::newRow("after Deck12") << "Deck12.vsq" << "Deck" << QStringList() << "Deck13.vsq";
        QTest::newRow("after Spread9") << "Spread9.vsq" << "Spread" << QStringList() << "Spread10.vsq";
        QTest::newRow("empty table") << "" << "Spread" << QStringList() << "Spread1.vsq";
        QTest::newRow("odd name reads as 0") << "mine.vsq" << "Deck" << QStringList() << "Deck1.vsq";
        QTest::newRow("never overwrites") << "Deck3.vsq" << "Deck" << QStringList{"Deck4.vsq", "Deck5.vsq"} << "Deck6.vsq";
        QTest::newRow("odd name skips taken") << "mine.vsq" << "Spread" << QStringList{"Spread1.vsq"} << "Spread2.vsq";
    }
    void numberedNames()
    {
        QFETCH(QString, last);
        QFETCH(QString, prefix);
        QFETCH(QStringList, existing);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        // The existing names are made as empty files, since only their presence matters.
        for (const QString &e : existing) {
            QFile f(dir.filePath(e));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QCOMPARE(nextNumberedFileName(last, prefix, dir.path()), expected);
    }
};

VESPERINE_TEST(TestRecordset)
VESPERINE_TEST(TestStatement)
VESPERINE_TEST(TestCatalogueHelpers)
#include "tst_recordset.moc"
