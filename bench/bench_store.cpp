// Writing many rows as a user's action does: creating a 999-card deck through the deck library's
// Create and cutting it to 78 cards through Modify, against the SQLite shell writing the same rows
// (the header, the cards and the catalogue row) in one transaction per action, measured alternately
// in one run. Prints elapsed and processor times, the ratios of the pairs, and the disk syncs each
// side asks for (counted with strace when it is installed).
#include "benchutil.h"
#include "fairness.h"

#include "core/app/paths.h"
#include "core/decks/deckfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kCreated = 999;
constexpr int kCut = 78;

struct Action {
    fair::Timing create, cut;
};

// The program's side: the library's Create, then Modify of the deck it made.
Action program(int round)
{
    Action a;
    const QString name = QStringLiteral("Bench %1").arg(round);
    decks::ListedDeck deck;
    a.create = fair::timeHere([&] {
        const decks::CreateResult made = decks::createDeck({name, QString::number(kCreated), QString(), QString()});
        if (!made.ok())
            std::fprintf(stderr, "create failed: %s\n", qPrintable(made.error));
        deck = made;
        return made.ok();
    });
    if (!a.create.ok())
        return a;
    a.cut = fair::timeHere([&] {
        const auto cut = decks::modifyDeck(name, deck.row, {name, QString::number(kCut), QString(), QString()});
        if (cut.outcome != decks::ModifyOutcome::Modified)
            std::fprintf(stderr, "cut failed: %s\n", qPrintable(cut.error));
        return cut.outcome == decks::ModifyOutcome::Modified;
    });
    return a;
}

QString quotedSql(const QString &text) { return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''); }

// The same rows written by the shell, one transaction for the deck file's rows of each action, then
// the catalogue row, as the program orders them.
QStringList peerCreateArgs(const QString &deckFile, const QString &dbName, const QString &name)
{
    const QString sql = QStringLiteral(
        "BEGIN;"
        "INSERT INTO tblDeckNames(deckname,maxcard,designedby,password,Status) VALUES(%1,%2,'','','Create');"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<%2) "
        "INSERT INTO tblCards(cardName,deckname,normaldesc,reversedesc,ismajorarcana,issaved) "
        "SELECT 'Card '||i,%1,'','',0,'False' FROM n;"
        "COMMIT;"
        "ATTACH %3 AS c;"
        "INSERT INTO c.tblStoreDeck(deckname,dbName,iscomplete) VALUES(%1,%4,1);")
                            .arg(quotedSql(name))
                            .arg(kCreated)
                            .arg(quotedSql(paths::catalogueFile()), quotedSql(dbName));
    return {deckFile, sql};
}

QStringList peerCutArgs(const QString &deckFile, const QString &dbName, const QString &name)
{
    const QString sql = QStringLiteral(
        "BEGIN;"
        "UPDATE tblDeckNames SET deckname=%1,designedby='',password='',maxcard=%2;"
        "DELETE FROM tblCards WHERE rowid > (SELECT rowid FROM tblCards ORDER BY rowid LIMIT 1 OFFSET %2 - 1);"
        "COMMIT;"
        "ATTACH %3 AS c;"
        "UPDATE c.tblStoreDeck SET deckname=%1 WHERE dbName=%4;")
                            .arg(quotedSql(name))
                            .arg(kCut)
                            .arg(quotedSql(paths::catalogueFile()), quotedSql(dbName));
    return {deckFile, sql};
}

Action peer(int round)
{
    Action a;
    const QString dbName = QStringLiteral("Peer%1.vsq").arg(round);
    const QString file = paths::deckFile(dbName);
    const QString name = QStringLiteral("Peer %1").arg(round);
    if (!QFile::copy(paths::deckTemplate(), file))
        return a;
    a.create = fair::timeChild(QStringLiteral("sqlite3"), peerCreateArgs(file, dbName, name));
    if (a.create.ok())
        a.cut = fair::timeChild(QStringLiteral("sqlite3"), peerCutArgs(file, dbName, name));
    return a;
}

// Disk syncs (fsync and fdatasync calls) made by a program and its threads, or -1 without strace.
long syncs(const QString &program, const QStringList &args)
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        return -1;
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("counts"));
    if (!fair::timeChild(strace, QStringList{"-f", "-c", "-e", "trace=fsync,fdatasync", "-o", out, program} + args).ok())
        return -1;
    QFile f(out);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    long total = 0;
    static const QRegularExpression line(QStringLiteral("^\\s*[\\d.]+\\s+[\\d.]+\\s+\\d+\\s+(\\d+)\\s+(?:\\d+\\s+)?(fsync|fdatasync)\\s*$"));
    for (const QByteArray &l : f.readAll().split('\n')) {
        const auto m = line.match(QString::fromUtf8(l));
        if (m.hasMatch())
            total += m.captured(1).toLong();
    }
    return total;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // One action of one side in a child process, so strace counts exactly its syncs.
    if (argc == 4 && QByteArray(argv[1]) == "--program") {
        paths::setProgramFolder(QString::fromLocal8Bit(argv[2]));
        const Action a = program(atoi(argv[3]));
        return a.create.ok() && a.cut.ok() ? 0 : 1;
    }
    const int rounds = fair::evenRounds(argc > 1 ? atoi(argv[1]) : 10);
    QTemporaryDir work;
    if (!benchutil::useFreshDataFolder(work.path()))
        return 1;
    if (QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty()) {
        std::fprintf(stderr, "the sqlite3 shell is missing (scripts/deps.sh installs it)\n");
        return 1;
    }

    const QByteArray load = fair::loadAverage();
    fair::Pairs create, cut;
    for (int r = 0; r < rounds; ++r) {
        Action ours, theirs;
        if (r % 2 == 0) {
            ours = program(r);
            theirs = peer(r);
        } else {
            theirs = peer(r);
            ours = program(r);
        }
        if (!create.add(ours.create, theirs.create) || !cut.add(ours.cut, theirs.cut))
            return 1;
    }

    const long ourSyncs = syncs(QCoreApplication::applicationFilePath(),
                                {QStringLiteral("--program"), paths::programFolder(), QString::number(rounds)});
    const QString peerFile = paths::deckFile(QStringLiteral("Peer%1.vsq").arg(rounds));
    long peerSyncs = -1;
    if (QFile::copy(paths::deckTemplate(), peerFile)) {
        const QString dbName = QFileInfo(peerFile).fileName();
        const long a = syncs(QStringLiteral("sqlite3"), peerCreateArgs(peerFile, dbName, QStringLiteral("Peer")));
        const long b = syncs(QStringLiteral("sqlite3"), peerCutArgs(peerFile, dbName, QStringLiteral("Peer")));
        peerSyncs = a < 0 || b < 0 ? -1 : a + b;
    }

    std::printf("a %d-card deck created, then cut to %d cards (%d rounds, each side first in half)\n", kCreated, kCut,
                rounds);
    std::printf("create\n");
    fair::print(create, "deck library Create", "sqlite3 shell, one transaction");
    std::printf("cut to %d\n", kCut);
    fair::print(cut, "deck library Modify", "sqlite3 shell, one transaction");
    if (ourSyncs < 0 || peerSyncs < 0)
        std::printf("disk syncs: not counted (strace is missing)\n");
    else
        std::printf("disk syncs for create and cut together: program %ld, sqlite3 shell %ld\n", ourSyncs, peerSyncs);
    fair::printLoad(load);
    return 0;
}
