/*
 * Checks how deck and spread files leave one collection and enter another, first through the
 * exchange functions alone and then through the exchange screen as each opener shows it. The
 * helpers in the fixture namespace build item files from the installed templates, add or read
 * catalogue rows, and reduce files and folders to text. The tests compare that text before and
 * after each call. The first test class points the program folder at temporary data folders
 * through paths::setProgramFolder and restores it before returning, because the catalogue and
 * library paths all follow that setting. The second class drives the dialog through
 * modal::setDriver, which hands each opened dialog to a lambda that clicks through it, closes it
 * and returns its result. Its cleanup clears that driver after every test.
 */
#include "common/screens.h"
#include "common/testmain.h"

#include "core/app/paths.h"
#include "core/exchange/exchange.h"
#include "core/exchange/workfiles.h"
#include "core/links/pages.h"
#include "core/store/recordset.h"
#include "core/store/schema.h"
#include "shell/startscreen.h"
#include "ui/common/forms.h"
#include "ui/common/linkwatcher.h"
#include "ui/common/modal.h"
#include "ui/decks/decklibrary.h"
#include "ui/exchange/exchangedialog.h"
#include "ui/exchange/exportconfirmation.h"
#include "ui/exchange/filelists.h"
#include "ui/spreads/spreadlibrary.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <sys/resource.h>

using exchange::ExportStatus;
using exchange::ImportStatus;
using exchange::Kind;

namespace fixture {

// Returns an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Succeeds only if the open works and every byte is written; a short write counts as a failure.
bool write(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// A deck or spread file from the installed template, with one header row per name (the last one
// names the item) and its tblType row set as given.
bool makeItem(const QString &path, Kind kind, const QStringList &names, bool isDefault = false,
              const QString &type = QString())
{
    // The template holds the tables and the single tblType row that the later steps expect, so the
    // copy must come first; QFile::copy refuses an existing target, so path must not exist yet.
    const bool deck = kind == Kind::Deck;
    if (!QFile::copy(deck ? paths::deckTemplate() : paths::spreadTemplate(), path))
        return false;
    store::Connection cn;
    store::OpenConnection(cn, path);
    store::Recordset header;
    // Each name becomes its own header row, in order; with an empty list the header table keeps no
    // rows at all.
    if (!store::OpenRecordset(header, cn, deck ? "Select * from tblDeckNames" : "Select * from tblSpreadMaster"))
        return false;
    for (const QString &n : names) {
        header.AddNew();
        header.setField(deck ? "deckname" : "Name", n);
    }
    // One Update after the loop commits the rows added; the catalogue later takes its name from
    // the last of them, so {"Sun Deck", "Moon Deck"} files as "Moon Deck".
    header.Update();
    store::Recordset rows;
    // Adds one card or position row so the copy has content that contents() can compare after
    // export and import.
    store::OpenRecordset(rows, cn, deck ? "Select * from tblCards" : "Select * from tblSpreadCards");
    rows.AddNew();
    rows.setField(deck ? "card" : "positionmeaning", "The first");
    if (deck)
        rows.setField("Picture", QByteArray("\x89PNG\r\n\x1a\n-not-really-a-picture", 28));
    rows.Update();
    store::Recordset t;
    // The template must carry exactly one tblType row; any other count makes the item unusable for
    // these tests, so it is reported as a failure.
    if (!store::OpenRecordset(t, cn, "Select * from tblType") || t.RecordCount() != 1)
        return false;
    t.setField("isdefault", isDefault);
    // A null type leaves the template's own value in place; an empty but non-null string would
    // overwrite it.
    if (!type.isNull())
        t.setField("Type", type);
    return t.Update();
}

// Appends a complete catalogue row to the current program folder's catalogue; the exchange code
// numbers new files from the last such row.
bool addCatalogueRow(Kind kind, const QString &name, const QString &dbName)
{
    store::Connection cn;
    store::OpenConnection(cn, paths::catalogueFile());
    store::Recordset rs;
    if (!store::OpenRecordset(rs, cn, kind == Kind::Deck ? "Select * from tblStoreDeck" : "Select * from tblStoreSpread"))
        return false;
    rs.AddNew();
    rs.setField(kind == Kind::Deck ? "deckname" : "spreadname", name);
    rs.setField("dbName", dbName);
    rs.setField("iscomplete", true);
    return rs.Update();
}

// Every catalogue row of the kind as "name|dbName|iscomplete".
QStringList catalogue(Kind kind)
{
    // Rows come back in the recordset's order, so a QStringList comparison also checks that a new
    // row was appended at the end.
    store::Connection cn;
    store::OpenConnection(cn, paths::catalogueFile());
    store::Recordset rs;
    store::OpenRecordset(rs, cn, kind == Kind::Deck ? "Select * from tblStoreDeck" : "Select * from tblStoreSpread");
    QStringList out;
    // Move(i) fails once i passes the last row, which ends the loop; an empty table gives an empty
    // list.
    for (int i = 0; rs.Move(i); ++i)
        out << QStringLiteral("%1|%2|%3")
                   .arg(rs.text(kind == Kind::Deck ? "deckname" : "spreadname"), rs.text("dbName"))
                   .arg(rs.yes("iscomplete"));
    return out;
}

// Every row of every table of a deck or spread file, as text.
QStringList contents(const QString &path, Kind kind)
{
    // Walks the program's own table layout for the kind, not the file's tables, so extra tables in
    // the file are ignored and absent ones contribute no rows.
    store::Connection cn;
    store::OpenConnection(cn, path);
    QStringList out;
    for (const store::TableDef &t : kind == Kind::Deck ? store::deckLayout() : store::spreadLayout()) {
        store::Recordset rs;
        store::OpenRecordset(rs, cn, "Select * from " + t.name);
        for (int i = 0; rs.Move(i); ++i) {
            QStringList values;
            for (const QString &f : t.fieldNames())
                values << f + "=" + rs.field(f).toString();
            out << t.name + ": " + values.join(", ");
        }
    }
    return out;
}

// Hidden files are included so stray dot files, -wal and -shm files show up in the folder checks.
QStringList files(const QString &folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

// A file in write-ahead-log mode whose last change (`sql`) still lies only in its -wal beside it, as a
// program that was killed, or that keeps its file open, leaves it.
bool withChangeInLog(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    // Opened read-write without create, so the file must already exist.
    bool ok = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    ok = ok && sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) == SQLITE_OK;
    // With checkpoint on close turned off, closing the handle leaves the change in the -wal file
    // instead of folding it back into the main file.
    ok = ok && sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr) == SQLITE_OK;
    ok = ok && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    // Removing the shared-memory index leaves only the main file and its log, which is the pair a
    // reader of the folder finds.
    QFile::remove(path + "-shm");
    // Reports success only when the log really holds data; an empty log would mean the change
    // reached the main file.
    return ok && QFileInfo(path + "-wal").size() > 0;
}

// Name, size and bytes of every file of a folder, hidden ones included.
QStringList snapshot(const QString &folder)
{
    // Each entry is "name:sha1-hex", so one changed byte in any file changes the list.
    QStringList out;
    for (const QString &f : files(folder))
        out << f + ":" + QString::fromLatin1(QCryptographicHash::hash(bytes(QDir(folder).filePath(f)), QCryptographicHash::Sha1).toHex());
    return out;
}

// The statements that make a file's tables, as SQLite keeps them.
QStringList schema(const QString &path)
{
    QStringList out;
    sqlite3 *db = nullptr;
    sqlite3_stmt *st = nullptr;
    // Read-only, so checking a placed file cannot alter it; a failed open or prepare yields an
    // empty list.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master ORDER BY name", -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            out << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    // Both calls are made even after a failed prepare; the SQLite API accepts a null statement and
    // a null handle here.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

// Files this process writes may grow to `bytes` and no further while it lives.
class FileSizeLimit {
public:
    // Saves the current limit, ignores SIGXFSZ, then lowers only the soft limit to bytes while
    // keeping the hard maximum, so the destructor can raise it back.
    explicit FileSizeLimit(qint64 bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        // Without this the kernel would send SIGXFSZ and end the test process at the first write
        // past the limit; ignored, the write returns a short count or EFBIG.
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{rlim_t(bytes), previous_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Puts back the saved limit and handler in the reverse order of the constructor, so the limit
    // is already lifted when the handler returns.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, signal_);
    }

private:
    // Zero-initialised so the destructor restores a defined value even when getrlimit failed.
    rlimit previous_{};
    void (*signal_)(int) = nullptr;
};

} // namespace fixture

using namespace fixture;

// Export and import as plain functions, the way the exchange screen calls them.
class TestExchangeFiles : public QObject {
    Q_OBJECT

private slots:
    // The road of a shared deck and spread: out of one collection, into another.
    void exportedItemsImportIntoAnotherCollection()
    {
        // Two data folders stand for two collections; share stands for the folder the user sends
        // files through.
        TempDataFolder home;
        TempDataFolder other;
        QTemporaryDir share;
        paths::setProgramFolder(home.path());
        QVERIFY(makeItem(paths::deckFile("Deck2.vsq"), Kind::Deck, {"Sun Deck", "Moon Deck"}));
        // The trailing true marks the spread as a default, so the export must clear that flag in
        // the copy it writes.
        QVERIFY(makeItem(paths::spreadFile("Spread4.vsq"), Kind::Spread, {"Old Cross", "Crossroads"}, true));
        const QByteArray libraryDeck = bytes(paths::deckFile("Deck2.vsq"));
        const QByteArray librarySpread = bytes(paths::spreadFile("Spread4.vsq"));

        // The destination is padded with spaces and must still resolve to share, so the export
        // trims it; the exported file keeps its library name.
        const auto deckOut = exchange::exportFile(Kind::Deck, "Deck2.vsq", " " + share.path() + " ");
        QCOMPARE(deckOut.status, ExportStatus::Exported);
        QCOMPARE(deckOut.destination, share.filePath("Deck2.vsq"));
        const auto spreadOut = exchange::exportFile(Kind::Spread, "Spread4.vsq", share.path());
        QCOMPARE(spreadOut.status, ExportStatus::Exported);
        QCOMPARE(bytes(deckOut.destination), libraryDeck);
        // The shared default spread loses its flag; the library's own file keeps every byte.
        QCOMPARE(bytes(paths::spreadFile("Spread4.vsq")), librarySpread);
        // The library file must be unchanged, so the expected copy is its contents with only the
        // tblType isdefault value turned from 1 to 0.
        QStringList expected = contents(paths::spreadFile("Spread4.vsq"), Kind::Spread);
        QVERIFY(expected.contains("tblType: isdefault=1, Type=Spread, software=Tarot"));
        expected.replaceInStrings("tblType: isdefault=1", "tblType: isdefault=0");
        QCOMPARE(contents(spreadOut.destination, Kind::Spread), expected);
        // Export works through the temp folder and must empty it again on success.
        QVERIFY(files(paths::tempFolder()).isEmpty());

        // Switches to the second collection, whose catalogue presumably lists only its own default
        // deck before the two rows below.
        paths::setProgramFolder(other.path());
        // Numbering follows the catalogue's last row, not the largest number nor the first gap.
        QVERIFY(addCatalogueRow(Kind::Deck, "Far", "Deck20.vsq"));
        // With Far|Deck20 and Near|Deck12 appended, the last row is Deck12, so the next file is
        // Deck13, neither Deck21 nor a gap like Deck2.
        QVERIFY(addCatalogueRow(Kind::Deck, "Near", "Deck12.vsq"));
        const QStringList decksBefore = catalogue(Kind::Deck);

        auto deckIn = exchange::importFile(deckOut.destination);
        QCOMPARE(deckIn.status, ImportStatus::Imported);
        QCOMPARE(deckIn.kind, Kind::Deck);
        QCOMPARE(deckIn.fileName, QStringLiteral("Deck13.vsq"));
        QCOMPARE(contents(paths::deckFile("Deck13.vsq"), Kind::Deck), contents(deckOut.destination, Kind::Deck));
        // The new row takes its name from the deck's last header row, Moon Deck, and is complete.
        QCOMPARE(catalogue(Kind::Deck), decksBefore + QStringList{"Moon Deck|Deck13.vsq|1"});
        const Notice done = exchange::importMessage(deckIn);
        QCOMPARE(done.text, QStringLiteral("Deck Imported Successfully\nPlease Restart Vesperine Now"));
        QCOMPARE(done.icon, MsgIcon::Information);

        auto spreadIn = exchange::importFile(spreadOut.destination);
        QCOMPARE(spreadIn.status, ImportStatus::Imported);
        QCOMPARE(spreadIn.kind, Kind::Spread);
        // This collection's spread catalogue is empty, so the first spread imported takes Spread1.
        QCOMPARE(contents(paths::spreadFile("Spread1.vsq"), Kind::Spread), contents(spreadOut.destination, Kind::Spread));
        QCOMPARE(catalogue(Kind::Spread), QStringList{"Crossroads|Spread1.vsq|1"});
        QCOMPARE(exchange::importMessage(spreadIn).text, QStringLiteral("Spread Imported Successfully\nPlease Restart Vesperine Now"));

        // The same file again: a further number, and a stray file of the next name is never overwritten.
        QVERIFY(write(paths::deckFile("Deck14.vsq"), "someone's file"));
        deckIn = exchange::importFile(deckOut.destination);
        QCOMPARE(deckIn.fileName, QStringLiteral("Deck15.vsq"));
        QCOMPARE(bytes(paths::deckFile("Deck14.vsq")), QByteArray("someone's file"));
        QCOMPARE(catalogue(Kind::Deck).last(), QStringLiteral("Moon Deck|Deck15.vsq|1"));
        // The decks folder ends with the default, both imports and the untouched stray, and
        // nothing else.
        QCOMPARE(files(paths::decksFolder()), (QStringList{"Deck1.vsq", "Deck13.vsq", "Deck14.vsq", "Deck15.vsq"}));
        QVERIFY(files(paths::tempFolder()).isEmpty());
        // Restores the first collection so later tests do not inherit the second one's paths.
        paths::setProgramFolder(home.path());
    }

    // An import whose header table has no rows files the item under the name of the file it came
    // from.
    void headerWithoutRowsNamesTheItemAfterItsFile()
    {
        TempDataFolder data;
        QTemporaryDir share;
        QVERIFY(makeItem(share.filePath("Gift.vsq"), Kind::Deck, {}));
        const auto r = exchange::importFile(share.filePath("Gift.vsq"));
        QCOMPARE(r.status, ImportStatus::Imported);
        // With no header row the catalogue name is the file name; the last row before the import
        // is taken to be Deck1, so the file becomes Deck2.
        QCOMPARE(catalogue(Kind::Deck).last(), QStringLiteral("Gift.vsq|Deck2.vsq|1"));
    }

    // With every deck row deleted, numbering starts from 1 again instead of carrying on from the
    // source file's own number.
    void emptyDeckCatalogueStartsAtOne()
    {
        TempDataFolder data;
        QTemporaryDir share;
        QVERIFY(runSql(paths::catalogueFile(), "DELETE FROM tblStoreDeck"));
        // The default Deck1 file is removed too; otherwise the free-name check would have to pass
        // over Deck1.
        QVERIFY(QFile::remove(paths::deckFile("Deck1.vsq")));
        QVERIFY(makeItem(share.filePath("Deck9.vsq"), Kind::Deck, {"Lone"}));
        QCOMPARE(exchange::importFile(share.filePath("Deck9.vsq")).fileName, QStringLiteral("Deck1.vsq"));
        QCOMPARE(catalogue(Kind::Deck), QStringList{"Lone|Deck1.vsq|1"});
    }

    // Each row gives the item kind, a file already in the destination, whether the destination is
    // the library folder itself, and whether export must refuse.
    void duplicatesAreExactNamesInTheDestination_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("existing"); // file already in the destination, "" for none
        QTest::addColumn<bool>("ownFolder");   // the destination is the program's own folder
        QTest::addColumn<bool>("refused");
        QTest::newRow("deck into its own folder") << int(Kind::Deck) << QString() << true << true;
        QTest::newRow("spread into its own folder") << int(Kind::Spread) << QString() << true << true;
        QTest::newRow("same name") << int(Kind::Deck) << "Deck2.vsq" << false << true;
        // Only an exact name match counts as a duplicate; deck2.VSQ beside Deck2.vsq is allowed
        // where the file system keeps both names apart.
        QTest::newRow("other letter case") << int(Kind::Deck) << "deck2.VSQ" << false << false;
        QTest::newRow("empty folder") << int(Kind::Spread) << QString() << false << false;
    }
    void duplicatesAreExactNamesInTheDestination()
    {
        QFETCH(int, kind);
        QFETCH(QString, existing);
        QFETCH(bool, ownFolder);
        QFETCH(bool, refused);
        const Kind k = Kind(kind);
        TempDataFolder data;
        QTemporaryDir share;
        const QString name = k == Kind::Deck ? "Deck2.vsq" : "Spread2.vsq";
        // The library folder is used through exchange::libraryFolder, so the item file and the
        // own-folder destination resolve to the same place.
        QVERIFY(makeItem(QDir(exchange::libraryFolder(k)).filePath(name), k, {"Mine"}));
        if (!existing.isEmpty())
            QVERIFY(write(share.filePath(existing), "theirs"));
        const QString destination = ownFolder ? exchange::libraryFolder(k) : share.path();
        const QByteArray before = bytes(QDir(exchange::libraryFolder(k)).filePath(name));

        const auto r = exchange::exportFile(k, name, destination);
        QCOMPARE(r.status, refused ? ExportStatus::Duplicate : ExportStatus::Exported);
        // Whatever the outcome, the library file keeps every byte.
        QCOMPARE(bytes(QDir(exchange::libraryFolder(k)).filePath(name)), before);
        if (refused) {
            const Notice m = exchange::exportMessage(k, r.status);
            // The refusal text counts one item and names the kind in lower case.
            QCOMPARE(m.text, k == Kind::Deck ? QStringLiteral("You cannot export 1 deck in the same location twice.")
                                             : QStringLiteral("You cannot export 1 spread in the same location twice."));
            QCOMPARE(m.icon, MsgIcon::Critical);
            if (!existing.isEmpty())
                QCOMPARE(bytes(share.filePath(existing)), QByteArray("theirs"));
        } else {
            QCOMPARE(bytes(share.filePath(name)), before);
            if (!existing.isEmpty())
                QCOMPARE(bytes(share.filePath(existing)), QByteArray("theirs"));
        }
        QVERIFY(files(paths::tempFolder()).isEmpty());
    }

    // Each row leads to a Failed export: no name, a missing file, a file without tblType, a
    // non-database, or a destination folder that does not exist.
    void failedExportsLeaveNothingBehind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("destinationExists");
        QTest::newRow("nothing selected") << int(Kind::Deck) << QString() << true;
        QTest::newRow("file gone") << int(Kind::Deck) << "Deck7.vsq" << true;
        // oldspreads.vsq is taken to be a spread file in the data folder that lacks tblType, since
        // the spreads folder lists it beside a fresh data folder.
        QTest::newRow("no tblType") << int(Kind::Spread) << "oldspreads.vsq" << true;
        QTest::newRow("not a database") << int(Kind::Deck) << "notes.txt" << true;
        QTest::newRow("destination gone") << int(Kind::Deck) << "Deck2.vsq" << false;
    }
    void failedExportsLeaveNothingBehind()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(bool, destinationExists);
        TempDataFolder data;
        QTemporaryDir share;
        QVERIFY(makeItem(paths::deckFile("Deck2.vsq"), Kind::Deck, {"Mine"}));
        QVERIFY(write(paths::deckFile("notes.txt"), "just text"));
        // A missing destination is a subfolder of share that is never created.
        const QString destination = destinationExists ? share.path() : share.filePath("gone");

        const auto r = exchange::exportFile(Kind(kind), name, destination);
        QCOMPARE(r.status, ExportStatus::Failed);
        const Notice m = exchange::exportMessage(Kind(kind), r.status);
        // Every failure reason yields the same informational text.
        QCOMPARE(m.text, QStringLiteral("File is not selected properly. Please select the right file."));
        QCOMPARE(m.icon, MsgIcon::Information);
        // Neither a partial copy at the destination nor a temp file may remain.
        QVERIFY(files(share.path()).isEmpty());
        QVERIFY(files(paths::tempFolder()).isEmpty());
    }

    void defaultDeckNeverLeavesNorEnters()
    {
        TempDataFolder data;
        QTemporaryDir share;
        // Deck1.vsq is the program's default deck, which export refuses before writing anything.
        const auto out = exchange::exportFile(Kind::Deck, "Deck1.vsq", share.path());
        QCOMPARE(out.status, ExportStatus::DefaultDeck);
        QCOMPARE(exchange::exportMessage(Kind::Deck, out.status).text, QStringLiteral("Default Deck Cannot Be Exported"));
        QCOMPARE(exchange::exportMessage(Kind::Deck, out.status).icon, MsgIcon::Exclamation);
        QVERIFY(files(share.path()).isEmpty());
        QVERIFY(files(paths::tempFolder()).isEmpty());

        // A default deck or spread from another collection, copied by hand.
        QVERIFY(QFile::copy(paths::deckFile("Deck1.vsq"), share.filePath("Deck1.vsq")));
        QVERIFY(makeItem(share.filePath("Spread3.vsq"), Kind::Spread, {"Theirs"}, true));
        const QStringList decks = catalogue(Kind::Deck), spreads = catalogue(Kind::Spread);
        for (const char *file : {"Deck1.vsq", "Spread3.vsq"}) {
            const auto in = exchange::importFile(share.filePath(file));
            // Both kinds come back as DefaultFile, and the message calls both a deck.
            QCOMPARE(in.status, ImportStatus::DefaultFile);
            const Notice m = exchange::importMessage(in);
            QCOMPARE(m.text, QStringLiteral("Default Deck Cannot Be Imported"));
            QCOMPARE(m.icon, MsgIcon::Exclamation);
        }
        QCOMPARE(catalogue(Kind::Deck), decks);
        QCOMPARE(catalogue(Kind::Spread), spreads);
        QCOMPARE(files(paths::decksFolder()), QStringList{"Deck1.vsq"});
        // The folders keep only what the fresh data folder started with: Deck1.vsq and
        // oldspreads.vsq.
        QCOMPARE(files(paths::spreadsFolder()), QStringList{"oldspreads.vsq"});
        QVERIFY(files(paths::tempFolder()).isEmpty());
    }

    // Each name selects one way of making a file that import must refuse as Unsupported; the test
    // body builds the file from that name.
    void foreignAndHostileFilesAreRefused_data()
    {
        QTest::addColumn<QString>("make");
        const char *cases[] = {"lower-case type", "other software", "empty tblType", "text file", "picture",
                               "truncated database", "damaged card table", "foreign database", "missing table", "trigger", "view",
                               "own index", "generated column", "nothing selected", "trigger in the log",
                               "huge card count", "text in a yes/no field", "picture as a card text", "fraction as a place",
                               "NUL in a card text", "NUL in a position meaning"};
        for (const char *c : cases)
            QTest::newRow(c) << QString::fromLatin1(c);
    }
    void foreignAndHostileFilesAreRefused()
    {
        QFETCH(QString, make);
        TempDataFolder data;
        QTemporaryDir share;
        // Most cases share this deck name; the spread cases and the folder case replace it.
        QString file = share.filePath("Deck2.vsq");
        bool made = true;
        if (make == "lower-case type") {
            made = makeItem(file, Kind::Deck, {"x"}, false, "deck");
        } else if (make == "other software") {
            // A trailing space in software is enough to mark the file as someone else's, so the
            // check is an exact match.
            made = makeItem(file, Kind::Deck, {"x"}) && runSql(file, "UPDATE tblType SET software='Tarot '");
        } else if (make == "empty tblType") {
            made = makeItem(file, Kind::Deck, {"x"}) && runSql(file, "DELETE FROM tblType");
        } else if (make == "text file") {
            made = write(file, "Type=Deck\nsoftware=Tarot\n");
        } else if (make == "picture") {
            QImage img(8, 8, QImage::Format_RGB32);
            img.fill(Qt::red);
            made = img.save(file, "PNG");
        } else if (make == "truncated database") {
            made = makeItem(file, Kind::Deck, {"x"});
            const QByteArray whole = bytes(file);
            // Cuts the file a little past its middle so the start still looks like a database but
            // later pages are gone.
            made = made && write(file, whole.left(whole.size() / 2 + 100));
        } else if (make == "damaged card table") {
            // Header and type rows still read; only a check of the whole file finds the damage.
            made = makeItem(file, Kind::Deck, {"x"});
            QByteArray whole = bytes(file);
            // The two bytes read as the big-endian page size the SQLite file header stores there;
            // with page size p, the byte at 2p is the first of the third page.
            const int pageSize = (uchar(whole[16]) << 8) | uchar(whole[17]);
            whole[2 * pageSize] = char(0x55); // tblCards' root page, made from the template third
            made = made && write(file, whole);
        } else if (make == "foreign database") {
            // A database with a valid tblType row but none of the deck tables, plus an unrelated
            // table.
            made = runSql(file, "CREATE TABLE tblType(isdefault, Type, software); INSERT INTO tblType VALUES(0,'Deck','Tarot');"
                                "CREATE TABLE accounts(owner, balance);");
        } else if (make == "missing table") {
            made = makeItem(file, Kind::Deck, {"x"}) && runSql(file, "DROP TABLE tblCards");
        } else if (make == "trigger") {
            // Would empty the header the first time the card editor saves a card.
            made = makeItem(file, Kind::Deck, {"x"})
                   && runSql(file, "CREATE TRIGGER t AFTER UPDATE ON tblCards BEGIN DELETE FROM tblDeckNames; END");
        } else if (make == "view") {
            made = makeItem(file, Kind::Deck, {"x"}) && runSql(file, "CREATE VIEW v AS SELECT * FROM tblCards");
        } else if (make == "own index") {
            // An index over an expression is part of the schema but not of the program's layout.
            made = makeItem(file, Kind::Deck, {"x"}) && runSql(file, "CREATE INDEX i ON tblCards(lower(card))");
        } else if (make == "generated column") {
            made = makeItem(file, Kind::Deck, {"x"})
                   && runSql(file, "ALTER TABLE tblCards ADD COLUMN shout TEXT GENERATED ALWAYS AS (upper(card))");
        } else if (make == "nothing selected") {
            // The share folder itself stands for an empty selection: a path that is a folder, not
            // a file.
            file = share.path();
        } else if (make == "trigger in the log") {
            // The main file alone is a sound deck; the trigger exists only once the log is read.
            made = makeItem(file, Kind::Deck, {"x"})
                   && withChangeInLog(file, "CREATE TRIGGER t AFTER UPDATE ON tblCards BEGIN DELETE FROM tblCards; END");
        } else if (make == "huge card count") {
            // The largest 64-bit value as maxcard; a count beyond every real deck must be refused,
            // not converted or truncated.
            made = makeItem(file, Kind::Deck, {"x"}) && runSql(file, "UPDATE tblDeckNames SET maxcard=9223372036854775807");
        } else if (make == "text in a yes/no field") {
            made = makeItem(file, Kind::Deck, {"x"}) && runSql(file, "UPDATE tblCards SET ismajorarcana='perhaps'");
        } else if (make == "picture as a card text") {
            // A blob where a text is expected.
            made = makeItem(file, Kind::Deck, {"x"}) && runSql(file, "UPDATE tblCards SET card=x'00ff00ff'");
        } else if (make == "NUL in a card text") {
            // length() stops at the NUL: measured as 1 character, the text is a million long.
            made = makeItem(file, Kind::Deck, {"x"})
                   && runSql(file, "UPDATE tblCards SET normaldesc='u'||char(0)||printf('%.1000000c', 'x')");
        } else if (make == "NUL in a position meaning") {
            file = share.filePath("Spread2.vsq");
            made = makeItem(file, Kind::Spread, {"x"}) && runSql(file, "UPDATE tblSpreadCards SET positionmeaning='u'||char(0)||'v'");
        } else if (make == "fraction as a place") {
            file = share.filePath("Spread2.vsq");
            // Left holds a position on the spread, and 12.5 is not an integer.
            made = makeItem(file, Kind::Spread, {"x"}) && runSql(file, "UPDATE tblSpreadCards SET \"Left\"=12.5");
        }
        QVERIFY(made);
        // Catalogue rows, catalogue bytes and the share folder's files are recorded before the
        // import so each can be compared after.
        const QStringList decks = catalogue(Kind::Deck), spreads = catalogue(Kind::Spread);
        const QByteArray catalogueBytes = bytes(paths::catalogueFile());
        const QStringList theirs = snapshot(share.path());

        const auto r = exchange::importFile(file);
        QCOMPARE(r.status, ImportStatus::Unsupported);
        const Notice m = exchange::importMessage(r);
        QCOMPARE(m.text, QStringLiteral("Unknown File Structure.\nIt seems you have choosen a file which is\n"
                                        "not supported by Vesperine"));
        QCOMPARE(m.icon, MsgIcon::Critical);
        // The catalogue file must match byte for byte, not just row for row; no transaction may
        // leave a trace in it.
        QCOMPARE(bytes(paths::catalogueFile()), catalogueBytes);
        QCOMPARE(files(paths::decksFolder()), QStringList{"Deck1.vsq"});
        QCOMPARE(files(paths::spreadsFolder()), QStringList{"oldspreads.vsq"});
        QVERIFY(files(paths::tempFolder()).isEmpty());
        // Snapshot hashes cover the main file and any -wal or -shm the import could have left
        // beside it.
        QCOMPARE(snapshot(share.path()), theirs); // not a byte written where the file lies
    }

    // What the program could never make is refused, and the message names the limit.
    void overLimitFilesAreRefusedNamingTheLimit_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("limit");
        // A recursive CTE counting from 1 to %1, used below to add that many rows in one
        // statement.
        const char *rows = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<%1) ";
        // 999 new cards plus the one makeItem wrote give 1000, one over the deck limit.
        QTest::newRow("1000 cards") << int(Kind::Deck)
                                    << QString(rows).arg(999) + "INSERT INTO tblCards(card) SELECT 'c'||i FROM n"
                                    << "A Deck can contain at most 999 Cards";
        // 78 new positions plus the one from makeItem give 79.
        QTest::newRow("79 positions") << int(Kind::Spread)
                                      << QString(rows).arg(78) + "INSERT INTO tblSpreadCards(cardid) SELECT i FROM n"
                                      << "A Spread can contain at most 78 Cards";
        // 20001 characters, one past the text limit.
        QTest::newRow("long card text") << int(Kind::Deck) << "UPDATE tblCards SET normaldesc=printf('%.20001c', 'x')"
                                        << "A text can be at most 20000 characters long";
        QTest::newRow("long position meaning")
            << int(Kind::Spread) << "UPDATE tblSpreadCards SET positionmeaning=printf('%.20001c', 'x')"
            << "A text can be at most 20000 characters long";
        // One byte past 16 MiB.
        QTest::newRow("huge picture") << int(Kind::Deck) << "UPDATE tblCards SET Picture=zeroblob(16*1024*1024+1)"
                                      << "A card picture can be at most 16 MB";
        // 100 new header rows plus Big from makeItem give 101.
        QTest::newRow("many header rows") << int(Kind::Spread)
                                          << QString(rows).arg(100) + "INSERT INTO tblSpreadMaster(Name) SELECT 'n'||i FROM n"
                                          << "A Deck or Spread can have at most 100 header rows";
    }
    void overLimitFilesAreRefusedNamingTheLimit()
    {
        QFETCH(int, kind);
        QFETCH(QString, sql);
        QFETCH(QString, limit);
        TempDataFolder data;
        QTemporaryDir share;
        const QString file = share.filePath("Big.vsq");
        QVERIFY(makeItem(file, Kind(kind), {"Big"}));
        QVERIFY(runSql(file, sql.toUtf8().constData()));
        const QStringList decks = catalogue(Kind::Deck), spreads = catalogue(Kind::Spread);

        const auto r = exchange::importFile(file);
        QCOMPARE(r.status, ImportStatus::OverLimit);
        const Notice m = exchange::importMessage(r);
        // The message places the limit's own wording between fixed lines, so each row's text must
        // match exactly.
        QCOMPARE(m.text, "This file holds more than Vesperine can take:\n" + limit + ".\nNothing has been imported.");
        QCOMPARE(m.icon, MsgIcon::Critical);
        QCOMPARE(catalogue(Kind::Deck), decks);
        QCOMPARE(catalogue(Kind::Spread), spreads);
        QCOMPARE(files(paths::decksFolder()), QStringList{"Deck1.vsq"});
        QCOMPARE(files(paths::spreadsFolder()), QStringList{"oldspreads.vsq"});
        QVERIFY(files(paths::tempFolder()).isEmpty());
    }

    // The largest file that is accepted still comes in whole.
    void largestAcceptedDeckComesIn()
    {
        TempDataFolder data;
        QTemporaryDir share;
        const QString file = share.filePath("Big.vsq");
        QVERIFY(makeItem(file, Kind::Deck, {"Big"}));
        // Counting from 2 to 999 adds 998 cards; with the one makeItem wrote that is exactly 999,
        // each new one holding a 20000-character text, so every limit is met and none is passed.
        QVERIFY(runSql(file, "WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i+1 FROM n WHERE i<999) "
                             "INSERT INTO tblCards(card, normaldesc) SELECT 'c'||i, printf('%.20000c', 'y') FROM n;"
                             "UPDATE tblDeckNames SET maxcard=999"));
        const auto r = exchange::importFile(file);
        QCOMPARE(r.status, ImportStatus::Imported);
        store::Connection cn;
        store::OpenConnection(cn, paths::deckFile(r.fileName));
        store::Recordset cards;
        QVERIFY(store::OpenRecordset(cards, cn, "Select * from tblCards"));
        QCOMPARE(cards.RecordCount(), 999);
        // The first card, from makeItem, has no normaldesc; the last one inserted carries the full
        // 20000 characters.
        cards.MoveLast();
        QCOMPARE(cards.text("normaldesc").size(), 20000);
    }

    // Whatever else a file's own table definitions carry stays behind: the placed file has the
    // program's layout, so a default or a constraint in the original can neither grow nor block it.
    void schemaTricksAreLeftBehind_data()
    {
        // The full column list of tblCards as the file declares it; tblDeckNames and tblType stay
        // plain in every row.
        QTest::addColumn<QString>("cards"); // tblCards as the file defines it
        // If the default came along, each new card would get a picture of 500000000 zero bytes.
        QTest::newRow("zeroblob default")
            << "cardName TEXT, deckname TEXT, card TEXT, keyword TEXT, normaldesc TEXT, reversedesc TEXT, "
               "ismajorarcana INTEGER, issaved TEXT, Picture BLOB DEFAULT (zeroblob(500000000))";
        // The check would block the longer card name written later in the test.
        QTest::newRow("check constraint")
            << "cardName TEXT, deckname TEXT, card TEXT CHECK (length(card) < 12), keyword TEXT, normaldesc TEXT, "
               "reversedesc TEXT, ismajorarcana INTEGER, issaved TEXT, Picture BLOB";
        // An extra key, a UNIQUE column and a further column that the program's layout does not
        // have.
        QTest::newRow("further column, own key")
            << "id INTEGER PRIMARY KEY, cardName TEXT, deckname TEXT, card TEXT, keyword TEXT, normaldesc TEXT, "
               "reversedesc TEXT, ismajorarcana INTEGER, issaved TEXT UNIQUE, Picture BLOB, secret TEXT DEFAULT 'x'";
    }
    void schemaTricksAreLeftBehind()
    {
        QFETCH(QString, cards);
        TempDataFolder data;
        QTemporaryDir share;
        const QString file = share.filePath("Tricky.vsq");
        // The file is built from scratch rather than from the template, so its tblCards is exactly
        // the row's definition.
        const QString sql = "CREATE TABLE tblDeckNames(deckname TEXT, maxcard INTEGER, designedby TEXT, password TEXT, Status TEXT);"
                            "CREATE TABLE tblType(isdefault INTEGER, Type TEXT, software TEXT);"
                            "CREATE TABLE tblCards(" + cards + ");"
                            "INSERT INTO tblDeckNames VALUES('Tricky', 2, 'them', '', 'Create');"
                            "INSERT INTO tblType VALUES(0, 'Deck', 'Tarot');"
                            "INSERT INTO tblCards(cardName, card, ismajorarcana, issaved, Picture) VALUES('Card 1', 'Sun', 1, 'False', NULL);"
                            "INSERT INTO tblCards(cardName, card, ismajorarcana, issaved, Picture) VALUES('Card 2', 'Moon', 0, 'True', NULL);";
        QVERIFY(runSql(file, sql.toUtf8().constData()));
        const QStringList theirs = snapshot(share.path());

        const auto r = exchange::importFile(file);
        QCOMPARE(r.status, ImportStatus::Imported);
        const QString placed = paths::deckFile(r.fileName);
        // The placed file's table statements match the template's exactly, so nothing of the
        // file's own definitions survives.
        QCOMPARE(schema(placed), schema(paths::deckTemplate()));
        // The two cards come across; deckname, which the insert left out, prints empty.
        QCOMPARE(contents(placed, Kind::Deck).filter("tblCards: cardName=Card 2, deckname=, card=Moon").size(), 1);

        // The card editor's saves and a growing deck behave as in any deck of the program's own.
        store::Connection cn;
        store::OpenConnection(cn, placed);
        store::Recordset rs;
        QVERIFY(store::OpenRecordset(rs, cn, "Select * from tblCards"));
        rs.MoveFirst();
        // A 23-character name, over the check constraint's limit, would be refused if the
        // constraint had come across.
        QVERIFY(rs.setField("card", "A much longer card name"));
        QVERIFY(rs.Update());
        // A new row with no Picture given; with the zeroblob default it would push the file far
        // past the size checked below.
        QVERIFY(rs.AddNew());
        QVERIFY(rs.setField("cardName", "Card 3"));
        QVERIFY(rs.Update());
        // Two copied cards and this one make 3.
        QCOMPARE(rs.RecordCount(), 3);
        // Well under 100000 bytes, which a 500000000-byte default blob could never be.
        QVERIFY(QFileInfo(placed).size() < 100000);
        QCOMPARE(snapshot(share.path()), theirs);
        QVERIFY(files(paths::tempFolder()).isEmpty());
    }

    // A deck whose owner's last changes are still in its write-ahead log comes in with them, and the
    // folder it lies in keeps exactly its files.
    void changesStillInTheLogComeAlong()
    {
        TempDataFolder data;
        QTemporaryDir share;
        const QString file = share.filePath("Deck4.vsq");
        QVERIFY(makeItem(file, Kind::Deck, {"Before"}));
        QVERIFY(withChangeInLog(file, "UPDATE tblDeckNames SET deckname='After'; UPDATE tblCards SET keyword='fresh'"));
        const QStringList theirs = snapshot(share.path());
        // The change lives only in the log; without reading Deck4.vsq-wal an import would see the
        // old name and no keyword.
        QCOMPARE(files(share.path()), (QStringList{"Deck4.vsq", "Deck4.vsq-wal"}));

        const auto r = exchange::importFile(file);
        QCOMPARE(r.status, ImportStatus::Imported);
        // The catalogue name comes from the logged change, After, not from Before in the main
        // file.
        QCOMPARE(catalogue(Kind::Deck).last(), "After|" + r.fileName + "|1");
        QVERIFY(contents(paths::deckFile(r.fileName), Kind::Deck).filter("keyword=fresh").size() == 1);
        // No -wal or -shm of the placed copy is left in the decks folder.
        QCOMPARE(files(paths::decksFolder()), (QStringList{"Deck1.vsq", r.fileName}));
        // The source folder keeps its two files unchanged, so the import neither checkpoints the
        // source nor adds a -shm beside it.
        QCOMPARE(snapshot(share.path()), theirs);
        QVERIFY(files(paths::tempFolder()).isEmpty());
    }

    // A full disk is no fault of the file: the import says which file could not be written and why,
    // as making a deck does, and leaves nothing behind. The disk is played by a limit on the size of
    // the files this process writes (RLIMIT_FSIZE): a write past it fails in the kernel as it does on
    // a full disk, short first and then with an error, for SQLite and plain copies alike, while the
    // program runs unchanged. SIGXFSZ is ignored meanwhile, so the write fails instead of ending us.
    void fullDiskIsToldFromABadFile_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("inTheLog"); // half of the file lies in its log: the copy in fits, the checked copy does not
        QTest::addColumn<QString>("why");   // as the system or SQLite says it
        // The text the C library gives for EFBIG, which is what a write past RLIMIT_FSIZE fails
        // with.
        const QString tooLarge = QString::fromLocal8Bit(std::strerror(EFBIG));
        QTest::newRow("deck, while copying it in") << int(Kind::Deck) << false << tooLarge;
        QTest::newRow("spread, while copying it in") << int(Kind::Spread) << false << tooLarge;
        // SQLite says "database or disk is full" when the disk is, and this when the size limit is.
        QTest::newRow("deck, while writing the checked copy") << int(Kind::Deck) << true << "disk I/O error";
    }
    void fullDiskIsToldFromABadFile()
    {
        QFETCH(int, kind);
        QFETCH(bool, inTheLog);
        QFETCH(QString, why);
        TempDataFolder data;
        QTemporaryDir share;
        const Kind k = Kind(kind);
        const QString file = share.filePath(k == Kind::Deck ? "Deck5.vsq" : "Spread5.vsq");
        const char *text = k == Kind::Deck ? "UPDATE tblCards SET normaldesc=printf('%.19000c', 'a')"
                                           : "UPDATE tblSpreadCards SET positionmeaning=printf('%.19000c', 'a')";
        QVERIFY(makeItem(file, k, {"Heavy"}));
        // Adds three rows of 19000 characters each, so the file is large enough that half of it
        // falls well short of the whole.
        QVERIFY(runSql(file, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<3) "
                                            "INSERT INTO %1 SELECT i FROM n; %2")
                                 .arg(k == Kind::Deck ? "tblCards(card)" : "tblSpreadCards(cardid)", text)));
        if (inTheLog)
            QVERIFY(withChangeInLog(file, "INSERT INTO tblCards(card, normaldesc) SELECT card, normaldesc FROM tblCards"));
        // The larger of the main file and its log, used as the base of the limit when the log
        // holds half the data.
        const qint64 biggest = std::max(QFileInfo(file).size(), QFileInfo(file + "-wal").size());
        const QStringList decks = catalogue(Kind::Deck), spreads = catalogue(Kind::Spread);
        const QStringList theirs = snapshot(share.path());

        exchange::ImportResult r;
        {
            // Just over the larger of the file and its log, or well under the file itself; never on a
            // page boundary, so SQLite's last page is written short as on a real full disk.
            FileSizeLimit full(inTheLog ? biggest + 1000 : QFileInfo(file).size() / 2 + 1000);
            r = exchange::importFile(file);
        }
        QCOMPARE(r.status, ImportStatus::Failed);
        const Notice m = exchange::importMessage(r);
        // The message names the source file, not the temporary copy, and gives the reason the
        // system or SQLite reported.
        QCOMPARE(m.text, "The file could not be added to your collection.\n" + QFileInfo(file).fileName()
                             + " could not be written: " + why + "\nNothing has been imported.");
        QCOMPARE(catalogue(Kind::Deck), decks);
        QCOMPARE(catalogue(Kind::Spread), spreads);
        QCOMPARE(files(paths::decksFolder()), QStringList{"Deck1.vsq"});
        QCOMPARE(files(paths::spreadsFolder()), QStringList{"oldspreads.vsq"});
        QVERIFY(files(paths::tempFolder()).isEmpty());
        QCOMPARE(snapshot(share.path()), theirs);

        // With room again, the same file comes in whole.
        QCOMPARE(exchange::importFile(file).status, ImportStatus::Imported);
    }

    // The last step, placing the checked copy in the library folder, says why it failed the same way.
    void placingOnAFullDiskSaysWhy()
    {
        TempDataFolder data;
        const QString target = paths::deckFile("Deck7.vsq");
        store::Result put;
        {
            FileSizeLimit full(1000);
            // A 1000-byte limit stops the copy early; the last argument is passed as false in
            // every call shown.
            put = exchange::placeFile(paths::deckFile("Deck1.vsq"), target, false);
        }
        QCOMPARE(put.error, QString::fromLocal8Bit(std::strerror(EFBIG)));
        // The failed placement leaves no partial Deck7.vsq behind.
        QCOMPARE(files(paths::decksFolder()), QStringList{"Deck1.vsq"});
        // With no limit the same call succeeds, and the result converts to true.
        QVERIFY(exchange::placeFile(paths::deckFile("Deck1.vsq"), target, false));
        // A third call finds Deck7.vsq in place and refuses to overwrite it, naming the reason.
        QCOMPARE(exchange::placeFile(paths::deckFile("Deck1.vsq"), target, false).error,
                 QStringLiteral("a file of that name exists already"));
    }

    // A file that cannot be put in place, or a catalogue that refuses the row, leaves no trace.
    void failedImportLeavesNeitherRowNorFile_data()
    {
        QTest::addColumn<bool>("catalogueBroken");
        QTest::newRow("folder not writable") << false;
        QTest::newRow("catalogue refuses the row") << true;
    }
    void failedImportLeavesNeitherRowNorFile()
    {
        QFETCH(bool, catalogueBroken);
        TempDataFolder data;
        QTemporaryDir share;
        QVERIFY(makeItem(share.filePath("Deck5.vsq"), Kind::Deck, {"Gift"}));
        if (catalogueBroken) {
            // Without iscomplete the catalogue cannot take the row the import writes, after the
            // file has already been copied in.
            QVERIFY(runSql(paths::catalogueFile(), "ALTER TABLE tblStoreDeck DROP COLUMN iscomplete"));
        } else {
            // A plain file where the decks folder was means the checked copy cannot be placed.
            QVERIFY(QDir(paths::decksFolder()).removeRecursively());
            QVERIFY(write(paths::decksFolder(), "a file where the folder was"));
        }
        const QStringList before = catalogue(Kind::Deck);

        const auto r = exchange::importFile(share.filePath("Deck5.vsq"));
        QCOMPARE(r.status, ImportStatus::Failed);
        const Notice m = exchange::importMessage(r);
        // The exact text varies with the cause, so only the absence of the success wording is
        // checked.
        QVERIFY(!m.text.contains("Successfully"));
        QCOMPARE(m.icon, MsgIcon::Information);
        QCOMPARE(catalogue(Kind::Deck), before);
        if (catalogueBroken)
            QCOMPARE(files(paths::decksFolder()), QStringList{"Deck1.vsq"});
        QVERIFY(files(paths::tempFolder()).isEmpty());
    }
};

// Registers the class with the test runner defined in common/testmain.h.
VESPERINE_TEST(TestExchangeFiles)

// The screens where a choice would start at the first drive start at the user's home folder.
class HomeFolder {
public:
    // Points HOME at a fresh temporary folder, so the folder lists that start at the home folder
    // show a known, empty place.
    HomeFolder() : previous_(qgetenv("HOME")) { qputenv("HOME", QFile::encodeName(dir_.path())); }
    // Puts back the saved HOME, which was read before the temporary one was set.
    ~HomeFolder() { qputenv("HOME", previous_); }
    QString file(const QString &relative) const { return dir_.filePath(relative); }

private:
    QTemporaryDir dir_;
    QByteArray previous_;
};

using Screen = ExchangeDialog;

namespace {

// Exact text match only, returning the first of several; null lets callers report a missing entry
// themselves.
QListWidgetItem *entry(QListWidget *list, const QString &text)
{
    const auto found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

// Clicks the centre of the entry's rectangle in the viewport, which selects it as a user would.
void click(QListWidget *list, const QString &text)
{
    QListWidgetItem *item = entry(list, text);
    QVERIFY2(item, qPrintable(list->objectName() + ": no " + text));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

void doubleClick(QListWidget *list, const QString &text)
{
    QListWidgetItem *item = entry(list, text);
    QVERIFY2(item, qPrintable(list->objectName() + ": no " + text));
    // A real double click starts with a plain click; the view activates only the item pressed first.
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

QStringList texts(QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Looks up a control by object name; a missing one is reported by name before the caller
// dereferences the null.
template<class T> T *child(QWidget *w, const char *name)
{
    T *c = w->findChild<T *>(QLatin1String(name));
    if (!c)
        qWarning("no control %s", name);
    return c;
}

} // namespace

class TestExchangeScreen : public QObject {
    Q_OBJECT

private slots:
    // Clears the dialog driver so a lambda holding references to a finished test's locals is never
    // called again, then runs pending deleteLater calls so no dialog outlives its test.
    void cleanup()
    {
        modal::setDriver({});
        flushDeletes();
    }

    // Each row gives an opener, a mode, the expected window, frame and button captions, and the
    // item kind the screen must take on.
    void opensWithEachOpenersCaptions_data()
    {
        QTest::addColumn<int>("opener");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("kind");
        const int exp = int(Screen::Mode::Export), imp = int(Screen::Mode::Import);
        const int deck = int(Kind::Deck), spread = int(Kind::Spread);
        // Spread captions first: a later opening must not keep them.
        QTest::newRow("spread library export") << int(Screen::Opener::SpreadLibrary) << exp << "Export Spread"
                                               << "Export Spread" << "Export Spread" << spread;
        QTest::newRow("spread library import") << int(Screen::Opener::SpreadLibrary) << imp << "Import Spread"
                                               << "Import Spread" << "Import Spread" << spread;
        QTest::newRow("start screen import") << int(Screen::Opener::StartScreen) << imp << "Import" << "Import"
                                             << "Import" << spread;
        // The deck library's buttons carry keyboard accelerators, which the other openers'
        // captions do not.
        QTest::newRow("deck library export") << int(Screen::Opener::DeckLibrary) << exp << "Export Deck"
                                             << "Export Deck" << "E&xport Deck" << deck;
        QTest::newRow("deck library import") << int(Screen::Opener::DeckLibrary) << imp << "Import Deck"
                                             << "Import Deck" << "&Import Deck" << deck;
    }
    void opensWithEachOpenersCaptions()
    {
        QFETCH(int, opener);
        QFETCH(int, mode);
        QFETCH(QString, window);
        QFETCH(QString, frame);
        QFETCH(QString, button);
        QFETCH(int, kind);
        TempDataFolder data;
        HomeFolder home;
        QVERIFY(QDir().mkdir(home.file("share")));
        bool seen = false;
        // The driver receives the dialog instead of a modal event loop, checks it, closes it and
        // returns its result.
        modal::setDriver([&](QDialog *d) {
            seen = true;
            // QVERIFY and QCOMPARE return from the enclosing function on failure; inside this
            // inner lambda they return only from it, so the dialog is still closed afterwards.
            [&] {
                auto *screen = qobject_cast<Screen *>(d);
                QVERIFY(screen);
                const bool exporting = mode == int(Screen::Mode::Export);
                const char *front = exporting ? "fraExport" : "fraImport";
                QCOMPARE(d->windowTitle(), window);
                QCOMPARE(child<QStackedWidget>(d, "stackFrames")->currentWidget()->objectName(), QLatin1String(front));
                QCOMPARE(child<QGroupBox>(d, front)->title(), frame);
                QCOMPARE(child<QPushButton>(d, exporting ? "cmdExport" : "cmdImportDeck")->text(), button);
                QCOMPARE(int(screen->kind()), kind);
                for (const char *dir : {"Dir1", "Dir3"})
                    QCOMPARE(child<FolderList>(d, dir)->path(), QDir(home.file(".")).absolutePath());
                QVERIFY(!child<DriveList>(d, "Drive1")->drive().isEmpty());
                if (exporting)
                    QCOMPARE(texts(child<FileList>(d, "File4")),
                             kind == int(Kind::Deck) ? QStringList{"Deck1.vsq"} : QStringList{"oldspreads.vsq"});
                // The share folder made under home appears in the source folder list.
                QVERIFY(entry(child<FolderList>(d, "Dir1"), "share"));
            }();
            d->close();
            return d->result();
        });
        Screen::open(Screen::Opener(opener), Screen::Mode(mode));
        QVERIFY(seen);
        flushDeletes();
        // Once deletes have run, no exchange dialog stays loaded.
        QVERIFY(!forms::loaded<Screen>());
    }

    // The help address is a live link while the confirmation is open, however it is closed.
    void confirmationLinkLivesWhileOpen_data()
    {
        // Each row says whether the confirmation is closed with OK or by closing the window, and
        // whether a report box already has link watching.
        QTest::addColumn<bool>("byOK");
        QTest::addColumn<bool>("reportHoldsLinks");
        QTest::newRow("OK") << true << false;
        QTest::newRow("window closed") << false << false;
        QTest::newRow("report already holds the links") << true << true;
    }
    void confirmationLinkLivesWhileOpen()
    {
        QFETCH(bool, byOK);
        QFETCH(bool, reportHoldsLinks);
        TempDataFolder data;
        UrlRecorder urls;
        const QList<QUrl> &opened = urls.opened;
        QTextEdit report;
        if (reportHoldsLinks)
            linkwatch::Enable(&report, &report);
        const QString help = links::address(links::Page::ExportHelp);
        bool wasLive = false;
        modal::setDriver([&](QDialog *d) {
            auto *rtb = child<QTextEdit>(d, "RTB");
            wasLive = linkwatch::isEnabled() && linkwatch::box() == rtb;
            QTextCursor at(rtb->document());
            // Four characters into the help address puts the cursor inside the link, away from its
            // edges.
            at.setPosition(rtb->toPlainText().indexOf(help) + 4);
            QTest::mouseClick(rtb->viewport(), Qt::LeftButton, {}, rtb->cursorRect(at).center());
            if (byOK)
                QTest::mouseClick(child<QPushButton>(d, "cmdOK"), Qt::LeftButton);
            else
                d->close();
            return d->result();
        });
        ExportConfirmation::showConfirmation(exchange::exportConfirmation(Kind::Spread, "Spread2.vsq", "/x/Spread2.vsq"));
        // The confirmation's text box owns link watching only when nothing else held it first.
        QCOMPARE(wasLive, !reportHoldsLinks);
        // A click on a live link opens the help address once; with watching held elsewhere nothing
        // is opened.
        QCOMPARE(opened, reportHoldsLinks ? QList<QUrl>{} : QList<QUrl>{QUrl(help)});
        // After closing, link watching goes back to the report that held it, or to none.
        QCOMPARE(linkwatch::box(), reportHoldsLinks ? &report : nullptr);
        // Turns off the report's link watching so it does not carry over to the next row.
        linkwatch::Disable();
        flushDeletes();
        QVERIFY(!forms::loaded<ExportConfirmation>());
    }

    // Each opener's button and menu entry reaches the screen in its mode.
    void openersButtonsOpenTheScreen_data()
    {
        // Each row names an opener form, a button or menu action on it, and the window title and
        // front frame the screen must open with.
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("front");
        QTest::newRow("start screen cmdImport") << "frmBegin" << "cmdImport" << "Import" << "fraImport";
        QTest::newRow("deck library cmdExport") << "frmMain" << "cmdExport" << "Export Deck" << "fraExport";
        QTest::newRow("deck library mnuExport") << "frmMain" << "mnuExport" << "Export Deck" << "fraExport";
        QTest::newRow("deck library cmdImport") << "frmMain" << "cmdImport" << "Import Deck" << "fraImport";
        QTest::newRow("spread library cmdExport") << "frmSpreadMain" << "cmdExport" << "Export Spread" << "fraExport";
        QTest::newRow("spread library mnuExport") << "frmSpreadMain" << "mnuExport" << "Export Spread" << "fraExport";
        QTest::newRow("spread library cmdImport") << "frmSpreadMain" << "cmdImport" << "Import Spread" << "fraImport";
    }
    void openersButtonsOpenTheScreen()
    {
        QFETCH(QString, opener);
        QFETCH(QString, control);
        QFETCH(QString, window);
        QFETCH(QString, front);
        TempDataFolder data;
        ExitCatcher exit;
        QWidget *screen = nullptr;
        if (opener == "frmBegin")
            screen = forms::get<StartScreen>();
        else if (opener == "frmMain")
            screen = forms::get<DeckLibrary>();
        else if (opener == "frmSpreadMain")
            screen = forms::get<SpreadLibrary>();
        screen->show();
        QString seen;
        modal::setDriver([&](QDialog *d) {
            seen = d->windowTitle() + "/" + d->findChild<QStackedWidget *>("stackFrames")->currentWidget()->objectName();
            d->close();
            return d->result();
        });
        // Buttons are clicked; a name with no button is looked up as an action and triggered.
        if (auto *button = screen->findChild<QAbstractButton *>(control)) {
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            auto *entry = screen->findChild<QAction *>(control);
            QVERIFY(entry);
            entry->trigger();
        }
        QCOMPARE(seen, window + "/" + front);
        QVERIFY(screen->isVisible()); // the opener stays as it is underneath
        // Unloads the opener so the next row gets a new instance.
        forms::unload(screen);
    }

    // Return in a folder list opens the folder, and only that: nothing is exported to where the
    // selection happened to be. Files whose names start with a dot are listed like any other.
    void returnInTheFolderListOpensTheFolderOnly()
    {
        TempDataFolder data;
        HomeFolder home;
        MessageRecorder messages;
        QVERIFY(QDir().mkdir(home.file("share")));
        // A file whose name starts with a dot, in the folder the test opens.
        QVERIFY(write(home.file("share/.Deck2.vsq"), "hidden"));
        // A deck to select so that an export would have something to send.
        QVERIFY(makeItem(paths::deckFile("Deck2.vsq"), Kind::Deck, {"Moon Deck"}));
        bool confirmed = false;
        QStringList listed;
        modal::setDriver([&](QDialog *d) {
            if (qobject_cast<ExportConfirmation *>(d)) {
                confirmed = true;
                d->close();
                return d->result();
            }
            [&] {
                // Selects a deck first, so an export would have both a file and a place.
                click(child<FileList>(d, "File4"), "Deck2.vsq");
                auto *dir = child<FolderList>(d, "Dir3");
                dir->setFocus();
                dir->setCurrentItem(entry(dir, "share"));
                // Return on the current entry opens share in the list and shows its files.
                QTest::keyClick(dir, Qt::Key_Return);
                QCOMPARE(dir->path(), QDir(home.file("share")).absolutePath());
                listed = texts(child<FileList>(d, "File3"));
                // A second key press, Enter, in the opened folder must not start an export either.
                QTest::keyClick(dir, Qt::Key_Enter);
            }();
            d->close();
            return d->result();
        });
        Screen::open(Screen::Opener::DeckLibrary, Screen::Mode::Export);
        // The hidden file is listed like any other.
        QCOMPARE(listed, QStringList{".Deck2.vsq"});
        QVERIFY(!confirmed);
        QVERIFY(messages.shown().isEmpty());
        // Home still has no files and share holds only its dot file, so nothing was exported.
        QCOMPARE(files(home.file(".")), QStringList{});
        QCOMPARE(files(home.file("share")), QStringList{".Deck2.vsq"});
    }

    // The lists show file names only, which the libraries never show: export starts with the file
    // of the item chosen in the library selected.
    void exportStartsWithTheLibrarysChoice()
    {
        TempDataFolder data;
        HomeFolder home;
        ExitCatcher exit;
        MessageRecorder messages;
        QVERIFY(makeItem(paths::deckFile("Deck2.vsq"), Kind::Deck, {"Moon Deck"}));
        QVERIFY(addCatalogueRow(Kind::Deck, "Moon Deck", "Deck2.vsq"));
        QVERIFY(makeItem(paths::spreadFile("Spread1.vsq"), Kind::Spread, {"Crossroads"}));
        QVERIFY(addCatalogueRow(Kind::Spread, "Crossroads", "Spread1.vsq"));
        using Library = std::tuple<QWidget *, const char *, const char *, const char *>;
        // For each library: the form, the name of its item list, the item shown and the file
        // behind it.
        for (auto [library, list, name, file] : {Library{forms::get<DeckLibrary>(), "lstDeckNames", "Moon Deck", "Deck2.vsq"},
                                                 Library{forms::get<SpreadLibrary>(), "lstSpread", "Crossroads", "Spread1.vsq"}}) {
            library->show();
            auto *entries = child<QTreeWidget>(library, list);
            const auto found = entries->findItems(name, Qt::MatchExactly);
            QVERIFY(!found.isEmpty());
            // Clicks the item in the library so the screen opened by export starts with that
            // item's file.
            QTest::mouseClick(entries->viewport(), Qt::LeftButton, {}, entries->visualItemRect(found.first()).center());
            QString selected;
            modal::setDriver([&](QDialog *d) {
                // The file list's own selection is read, which holds a file name, not the item
                // name the library shows.
                selected = child<FileList>(d, "File4")->fileName();
                d->close();
                return d->result();
            });
            QTest::mouseClick(child<QPushButton>(library, "cmdExport"), Qt::LeftButton);
            QCOMPARE(selected, QString::fromLatin1(file));
            // Unloaded so the next library opens clean and nothing stays visible.
            forms::unload(library);
        }
        QVERIFY(messages.shown().isEmpty());
    }

    // A deck goes out through the deck library's export and comes into another collection through
    // the deck library's import, which takes a spread as well.
    void driveAnExportAndAnImport()
    {
        TempDataFolder mine;
        TempDataFolder theirs;
        HomeFolder home;
        QVERIFY(QDir().mkdir(home.file("share")));
        // A non-item file in share, listed and later offered to import.
        QVERIFY(write(home.file("share/notes.txt"), "hello"));
        paths::setProgramFolder(mine.path());
        QVERIFY(makeItem(paths::deckFile("Deck2.vsq"), Kind::Deck, {"Moon Deck"}));
        // A spread in share that the deck library's import must also take.
        QVERIFY(makeItem(home.file("share/Spread8.vsq"), Kind::Spread, {"Crossroads"}));
        MessageRecorder messages;
        QString confirmation;

        modal::setDriver([&](QDialog *d) {
            if (auto *box = qobject_cast<ExportConfirmation *>(d)) {
                confirmation = child<QTextEdit>(box, "RTB")->toPlainText();
                QTest::mouseClick(child<QPushButton>(box, "cmdOK"), Qt::LeftButton);
                return box->result();
            }
            [&] {
                auto *dir = child<FolderList>(d, "Dir3");
                auto *there = child<FileList>(d, "File3");
                // Double-clicking share makes it the destination and lists its two files.
                doubleClick(dir, "share");
                QCOMPARE(dir->path(), QDir(home.file("share")).absolutePath());
                QCOMPARE(texts(there), (QStringList{"notes.txt", "Spread8.vsq"}));
                click(child<FileList>(d, "File4"), "Deck2.vsq");
                // The export writes Deck2.vsq into share without any message, and the list shows
                // it at once.
                QTest::mouseClick(child<QPushButton>(d, "cmdExport"), Qt::LeftButton);
                QVERIFY(messages.shown().isEmpty());
                QCOMPARE(texts(there), (QStringList{"Deck2.vsq", "notes.txt", "Spread8.vsq"}));

                // A second export of the same file to the same place is refused as a duplicate;
                // then the default deck is refused.
                QTest::mouseClick(child<QPushButton>(d, "cmdExport"), Qt::LeftButton);
                click(child<FileList>(d, "File4"), "Deck1.vsq");
                QTest::mouseClick(child<QPushButton>(d, "cmdExport"), Qt::LeftButton);
                // Going up to home shows no files, since home holds only the share folder.
                doubleClick(dir, "..");
                QCOMPARE(texts(there), QStringList{});
            }();
            d->close();
            return d->result();
        });
        Screen::open(Screen::Opener::DeckLibrary, Screen::Mode::Export);
        const QString out = QDir(home.file("share")).absoluteFilePath("Deck2.vsq");
        QCOMPARE(bytes(out), bytes(paths::deckFile("Deck2.vsq")));
        QCOMPARE(confirmation.split('\n'),
                 (QStringList{"Your Deck has been exported.", "The name of the Deck is Deck2.vsq", "It is located at " + out,
                              "You can go to " + out + " and start sending your deck to your friends, family or others.",
                              "Click here for more help. " + links::address(links::Page::ExportHelp)}));
        // The two refusals, in the order they happened, with their icons checked below.
        QCOMPARE(messages.texts(),
                 (QStringList{"You cannot export 1 deck in the same location twice.", "Default Deck Cannot Be Exported"}));
        QCOMPARE(messages.shown().at(0).icon, MsgIcon::Critical);
        QCOMPARE(messages.shown().at(1).icon, MsgIcon::Exclamation);
        flushDeletes();
        QVERIFY(!forms::loaded<ExportConfirmation>());

        // Switches to the other collection for the import half.
        paths::setProgramFolder(theirs.path());
        messages.clear();
        bool stayedOpen = true;
        modal::setDriver([&](QDialog *d) {
            [&] {
                auto *files = child<FileList>(d, "File1");
                doubleClick(child<FolderList>(d, "Dir1"), "share");
                for (const char *name : {"Deck2.vsq", "Spread8.vsq", "notes.txt"}) {
                    click(files, name);
                    // Each file is imported in turn with the same button while the screen stays
                    // open.
                    QTest::mouseClick(child<QPushButton>(d, "cmdImportDeck"), Qt::LeftButton);
                    stayedOpen = stayedOpen && d->isVisible();
                }
            }();
            d->close();
            return d->result();
        });
        Screen::open(Screen::Opener::DeckLibrary, Screen::Mode::Import);
        QVERIFY(stayedOpen);
        // Deck and spread succeed; notes.txt is refused as an unknown structure.
        QCOMPARE(messages.texts(), (QStringList{"Deck Imported Successfully\nPlease Restart Vesperine Now",
                                                "Spread Imported Successfully\nPlease Restart Vesperine Now",
                                                "Unknown File Structure.\nIt seems you have choosen a file which is\n"
                                                "not supported by Vesperine"}));
        // The other collection's last deck row is taken to be its default, so the imported deck
        // takes Deck2.vsq.
        QCOMPARE(catalogue(Kind::Deck).last(), QStringLiteral("Moon Deck|Deck2.vsq|1"));
        QCOMPARE(catalogue(Kind::Spread), QStringList{"Crossroads|Spread1.vsq|1"});
        QCOMPARE(contents(paths::deckFile("Deck2.vsq"), Kind::Deck), contents(out, Kind::Deck));
        // The libraries list the new items the next time they load.
        ExitCatcher exit;
        using Listing = std::tuple<QWidget *, const char *, const char *>;
        for (auto [library, list, name] : {Listing{forms::get<DeckLibrary>(), "lstDeckNames", "Moon Deck"},
                                           Listing{forms::get<SpreadLibrary>(), "lstSpread", "Crossroads"}}) {
            // A freshly loaded library lists the new item.
            QVERIFY(!child<QTreeWidget>(library, list)->findItems(name, Qt::MatchExactly).isEmpty());
            forms::unload(library);
        }
        // Restores the first collection's paths for whatever runs next.
        paths::setProgramFolder(mine.path());
    }
};

// Registers the screen tests with the same test runner.
VESPERINE_TEST(TestExchangeScreen)
#include "tst_exchange.moc"
