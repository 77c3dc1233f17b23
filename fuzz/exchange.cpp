// Deck and spread files: the input becomes the file a user imports into the library. An input
// that starts like an SQLite file is that file as it is; any other input is SQL, run statement by
// statement (each ending in ";" and a line break) on a new file, which is how the corpus describes
// hostile files readably and lets the mutations reach their tables, values and schema. The
// import runs on a data folder of its own, put back as it was after every file it takes.

#include "fuzzing.h"

#include "core/app/paths.h"
#include "core/exchange/exchange.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include <csignal>

#include <sys/resource.h>

namespace {

// Nothing a script does may reach beyond its own file or run without end.
int authorize(void *, int action, const char *a, const char *, const char *, const char *)
{
    if (action == SQLITE_ATTACH || action == SQLITE_DETACH)
        return SQLITE_DENY;
    if (action == SQLITE_PRAGMA && a
        && (sqlite3_stricmp(a, "temp_store_directory") == 0 || sqlite3_stricmp(a, "data_store_directory") == 0))
        return SQLITE_DENY;
    return SQLITE_OK;
}

int stepBudget(void *left) { return --*static_cast<int *>(left) <= 0; }

void removeFile(const QString &path)
{
    for (const char *suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
}

void writeFromScript(const QString &path, const QByteArray &script)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK) {
        sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 0);
        sqlite3_limit(db, SQLITE_LIMIT_LENGTH, 64 << 20);
        sqlite3_set_authorizer(db, authorize, nullptr);
        // Settings of this connection only, which leave the file as it would be otherwise.
        sqlite3_exec(db, "PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY;", nullptr, nullptr, nullptr);
        int budget = 100000; // thousands of virtual machine steps
        sqlite3_progress_handler(db, 1000, stepBudget, &budget);
        // A statement that fails leaves the others to run.
        QByteArray statement;
        for (const QByteArray &line : script.split('\n')) {
            statement += line + '\n';
            if (line.trimmed().endsWith(';')) {
                sqlite3_exec(db, statement.constData(), nullptr, nullptr, nullptr);
                statement.clear();
            }
        }
        sqlite3_exec(db, statement.constData(), nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

struct Library {
    QString folder;
    QByteArray catalogue; // update.vsq as it was
};

const Library &library()
{
    static const Library lib = [] {
        Library l;
        l.folder = fuzzing::scratch() + QStringLiteral("/data");
        paths::copyTree(QStringLiteral(VESPERINE_PRISTINE_DIR), l.folder);
        paths::setProgramFolder(l.folder);
        QFile f(paths::catalogueFile());
        if (f.open(QIODevice::ReadOnly))
            l.catalogue = f.readAll();
        QDir().mkpath(fuzzing::scratch() + QStringLiteral("/in"));
        // A script can write a file of any size in a few steps: no file of this process grows past
        // 256 MB, and a write beyond that fails instead of ending the process.
        rlimit fileSize{};
        getrlimit(RLIMIT_FSIZE, &fileSize);
        fileSize.rlim_cur = 256 << 20;
        setrlimit(RLIMIT_FSIZE, &fileSize);
        std::signal(SIGXFSZ, SIG_IGN);
        return l;
    }();
    return lib;
}

const QByteArray kDeckTables =
    "CREATE TABLE tblDeckNames (deckname TEXT, maxcard INTEGER, designedby TEXT, password TEXT, Status TEXT);\n"
    "CREATE TABLE tblCards (cardName TEXT, deckname TEXT, card TEXT, keyword TEXT, normaldesc TEXT, reversedesc TEXT,"
    " ismajorarcana INTEGER, issaved TEXT, Picture BLOB);\n"
    "CREATE TABLE tblType (isdefault INTEGER, Type TEXT, software TEXT);\n"
    "CREATE TABLE tblBack (Picture BLOB);\n"
    "INSERT INTO tblType VALUES (0, 'Deck', 'Tarot');\n"
    "INSERT INTO tblDeckNames VALUES ('Made Deck', 3, '', '', 'Create');\n";

// A file made from a script, as the made seeds that are files rather than scripts.
QByteArray fileFrom(const QByteArray &sql)
{
    const QString path = fuzzing::scratch() + QStringLiteral("/made.vsq");
    removeFile(path);
    writeFromScript(path, sql);
    QFile f(path);
    const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    removeFile(path);
    return bytes;
}

} // namespace

namespace fuzzing {

std::vector<MadeSeed> madeSeeds()
{
    return {
        // The same deck as a file, so that the raw form is run too.
        {"deck-file",
         [] {
             return fileFrom(kDeckTables + "INSERT INTO tblCards VALUES ('Card 1', 'Made Deck', 'The Fool', 'a', 'b', 'c', 1, 'True', NULL);\n");
         }},
        // A picture past the limit, and a file of 200 MB.
        {"picture-over-limit",
         [] { return kDeckTables + "INSERT INTO tblCards VALUES ('Card 1', 'Made Deck', 'The Fool', '', '', '', 1, 'True', zeroblob(17 << 20));\n"; }},
        {"file-of-two-hundred-megabytes",
         [] {
             return kDeckTables + "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20)\n"
                                  "INSERT INTO tblCards SELECT 'Card ' || i, 'Made Deck', 'Card', '', '', '', 0, 'True', zeroblob(10 << 20) FROM n;\n";
         }},
        {"hundred-thousand-positions",
         [] {
             return QByteArray(
                 "CREATE TABLE tblSpreadMaster (Name TEXT, creator TEXT, password TEXT, PictureCount INTEGER, Description TEXT, Status TEXT);\n"
                 "CREATE TABLE tblSpreadCards (cardid INTEGER, Left INTEGER, Top INTEGER, positionmeaning TEXT, isrotate INTEGER, IsPositionSelect TEXT);\n"
                 "CREATE TABLE tblType (isdefault INTEGER, Type TEXT, software TEXT);\n"
                 "INSERT INTO tblType VALUES (0, 'Spread', 'Tarot');\n"
                 "INSERT INTO tblSpreadMaster VALUES ('Wide', '', '', 100000, '', 'Create');\n"
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)\n"
                 "INSERT INTO tblSpreadCards SELECT i, i * 600, 0, 'Position ' || i, 0, 'True' FROM n;\n");
         }},
    };
}

} // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzing::ensureApplication();
    const Library &lib = library();
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString path = fuzzing::scratch() + QStringLiteral("/in/shared.vsq");
    removeFile(path);
    static const char magic[] = "SQLite format 3";
    if (input.startsWith(QByteArray(magic, sizeof magic)))
        writeFile(path, input);
    else
        writeFromScript(path, input);

    const exchange::ImportResult r = exchange::importFile(path);
    exchange::importMessage(r);
    if (r.status == exchange::ImportStatus::Imported) {
        QFile::remove(QDir(exchange::libraryFolder(r.kind)).filePath(r.fileName));
        QFile catalogue(paths::catalogueFile());
        if (catalogue.open(QIODevice::WriteOnly))
            catalogue.write(lib.catalogue);
    }
    removeFile(path);
    return 0;
}
