// The reading journal with 10,000 and with 100,000 generated Celtic Cross readings: the journal
// screen's first page, a search keystroke (the worst of them), the statistics screen, importing a
// 10,000-reading backup with its peak memory, keeping one more reading, and the file's size. Each is
// printed beside a peer measured in the same run: the same query through the SQLite C API directly,
// the backup read as one QJsonDocument, and the whole reading that keeping follows.
#include "benchutil.h"
#include "core/app/paths.h"
#include "core/journal/backup.h"
#include "core/journal/journal.h"
#include "core/reading/keeper.h"
#include "core/spreads/builtinspreads.h"
#include "core/store/recordset.h"
#include "ui/common/forms.h"
#include "ui/common/picturebox.h"
#include "ui/journal/journalstatistics.h"
#include "ui/journal/journalwindow.h"
#include "ui/reading/cardwindow.h"
#include "ui/reading/readingsetup.h"
#include "ui/reading/waitpanel.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSaveFile>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using benchutil::flushDeletes;
using benchutil::median;
using benchutil::timeMs;

// One card of the installed deck: its name and keyword, the upright and reversed texts, whether it
// is a major arcana card, and the bytes journal::smallPicture makes of its picture.
struct Face {
    QString card, keyword, up, down;
    bool major;
    QByteArray picture;
};

// Reads every row of tblCards in Deck1.vsq into a Face, decoding each stored picture into a QImage
// first so it can be passed to journal::smallPicture.
QList<Face> deckFaces()
{
    QList<Face> faces;
    store::Connection cn;
    store::OpenConnection(cn, paths::deckFile(QStringLiteral("Deck1.vsq")));
    store::Recordset rs;
    store::OpenRecordset(rs, cn, QStringLiteral("Select * from tblCards"));
    for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext()) {
        QImage picture;
        picture.loadFromData(rs.field(QStringLiteral("Picture")).toByteArray());
        faces << Face{rs.text("card"), rs.text("keyword"), rs.text("normaldesc"), rs.text("reversedesc"),
                      rs.yes("ismajorarcana"), journal::smallPicture(picture)};
    }
    return faces;
}

// Questions and notes pick from these with random.bounded(10), so the list must keep at least ten
// words.
const QStringList kWords{"love", "work", "move", "health", "money", "family", "journey", "friend", "choice", "year"};

// A backup of `count` Celtic Cross readings on the installed deck, written as the program writes one;
// every seventh question is in Japanese.
bool writeBackupFile(const QString &path, int count)
{
    // The faces are read once for the whole backup; each reading only indexes into them.
    const QList<Face> faces = deckFaces();
    // One (title, meaning) pair per row of the CelticCross table, in row order; its size is the
    // number of positions in every reading.
    QList<QPair<QString, QString>> places;
    {
        store::Connection cn;
        store::OpenConnection(cn, paths::builtinSpreadsFile());
        store::Recordset rs;
        store::OpenRecordset(rs, cn, QStringLiteral("Select * from CelticCross"));
        for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext())
            places << qMakePair(rs.text("Position"), rs.text("meaning"));
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("{\n    \"vesperineJournal\": 1,\n    \"entries\": [");
    // A fixed seed, so each run writes the same readings and the timings compare across runs.
    QRandomGenerator random(7);
    // Reading i is cast i * 14,400 seconds after this, so reading 6 falls 24 hours after reading
    // 0.
    const QDateTime start(QDate(2021, 1, 1), QTime(8, 0));
    for (int i = 0; i < count; ++i) {
        QJsonArray positions;
        QList<int> drawn;
        // Draws distinct card indices by rejection until there is one per position; it only ends
        // if the deck has at least as many faces as there are positions.
        while (drawn.size() < places.size()) {
            const int c = random.bounded(int(faces.size()));
            if (!drawn.contains(c))
                drawn << c;
        }
        // Position n gets drawn[n]; each position is reversed on its own coin toss and shows the
        // reversed text when it is, and only the second position (n == 1) is marked as turned.
        for (int n = 0; n < places.size(); ++n) {
            const Face &f = faces[drawn[n]];
            const bool reversed = random.bounded(2) == 1;
            positions << QJsonObject{{"number", n + 1}, {"title", places[n].first}, {"meaning", places[n].second},
                                     {"card", f.card}, {"keyword", f.keyword}, {"text", reversed ? f.down : f.up},
                                     {"major", f.major}, {"suit", f.major ? QString() : journal::suitOf(f.card)},
                                     {"reversed", reversed}, {"turned", n == 1},
                                     {"place", QJsonArray{100 * n, 50, 148, 241}}};
        }
        // Readings 3, 10, 17 and so on get a question in Japanese, which the Han-script search
        // keystrokes below will find.
        const QString question = i % 7 == 3 ? QString::fromUtf8("私の仕事はどうなりますか?")
                                            : QStringLiteral("What about my %1 and %2?")
                                                  .arg(kWords[random.bounded(10)], kWords[random.bounded(10)]);
        // Only every fifth reading (0, 5, 10 …) has notes, and only those draw a word for them, so
        // the random sequence depends on i as well as on the seed.
        const QJsonObject reading{
            {"key", QStringLiteral("bench-%1").arg(i)},
            {"when", journal::storedTime(start.addSecs(qint64(i) * 4 * 3600))},
            {"question", question}, {"deck", "Vesperine Classic"}, {"spread", "Celtic Cross"},
            {"builtinSpread", true}, {"spreadDescription", ""}, {"cast", journal::kAutoCast},
            {"arcana", "Whole deck"}, {"reverseAllowed", true},
            {"notes", i % 5 ? QString() : QStringLiteral("It turned out well with the %1.").arg(kWords[random.bounded(10)])},
            {"positions", positions}};
        // A comma goes before every entry but the first, so the array stays valid JSON while each
        // reading is written as it is made, never holding the whole backup.
        file.write((i ? ",\n        " : "\n        ") + QJsonDocument(reading).toJson(QJsonDocument::Compact));
    }
    file.write("\n    ]\n}\n");
    // The file only appears at `path` if every write succeeded; a false result makes main return
    // 1.
    return file.commit();
}

// One measured step in a process of its own, so that what an earlier one freed cannot hide its peak:
// prints the milliseconds it took and the peak resident memory of the whole process in MB.
int measure(const QString &what, const QString &backup, const QString &journalPath)
{
    // Opening the file is inside the timed work; if it fails, ok stays false and the child exits
    // with 1.
    bool ok = false;
    const double ms = timeMs([&] {
        QFile in(backup);
        if (!in.open(QIODevice::ReadOnly))
            return;
        // Any step other than "import" parses the whole file as one document and only checks that
        // it has entries.
        if (what == "import") {
            journal::Journal j(journalPath);
            ok = journal::importBackup(j, in).ok();
        } else {
            ok = !QJsonDocument::fromJson(in.readAll()).object()["entries"].toArray().isEmpty();
        }
    });
    // VmHWM is the process's own peak since it started, not a difference, so it includes the
    // application's start-up as well as the step.
    std::printf("%.0f %.1f\n", ms, benchutil::statusKb("VmHWM:") / 1024.0);
    return ok ? 0 : 1;
}

// Runs this program again with --measure and waits at most 600,000 ms (ten minutes); a timeout or
// a non-zero exit gives {-1, -1}, and a missing figure reads as 0.
QPair<double, double> measured(const QString &what, const QString &backup, const QString &journalPath)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--measure"), what, backup, journalPath});
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        return {-1, -1};
    const QList<QByteArray> f = child.readAllStandardOutput().trimmed().split(' ');
    return {f.value(0).toDouble(), f.value(1).toDouble()};
}

// The same first page as the screen asks for, straight through the C API.
double rawQueryMs(const QString &path, const char *sql, const QByteArray &match = {})
{
    // The database is opened before the timer starts, so only preparing, binding, stepping and
    // reading the rows are counted.
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const double ms = timeMs([&] {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        if (!match.isEmpty())
            sqlite3_bind_text(st, 1, match.constData(), -1, SQLITE_TRANSIENT);
        // Every column of every row is fetched as text, so the values are produced as they would
        // be for display, not merely stepped over.
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                sqlite3_column_text(st, c);
        sqlite3_finalize(st);
    });
    sqlite3_close(db);
    return ms;
}

// The journal screen on a journal of `readings`: its first page, a keystroke in its search box and its
// statistics, each beside the same query straight through the C API.
void measureScreens(const QString &path, int readings)
{
    // The newest 100 readings, with the id breaking ties between equal cast times.
    const char *firstPage = "SELECT e.id, e.cast_at, e.spread, e.deck, e.question, e.first_cards FROM entry e"
                            " WHERE 1 ORDER BY e.cast_at DESC, e.id DESC LIMIT 100 OFFSET 0";
    std::vector<double> screen, rawPage;
    // Seven rounds; the window is unloaded after all but the last, so round 6 leaves it open for
    // the search and statistics below.
    for (int round = 0; round < 7; ++round) {
        rawPage.push_back(rawQueryMs(path, firstPage));
        screen.push_back(timeMs([&] {
            JournalWindow::open(JournalWindow::Opener::Reading);
            QCoreApplication::processEvents();
        }));
        if (round < 6) {
            forms::unload<JournalWindow>();
            flushDeletes();
        }
    }
    std::printf("%d readings: journal screen, first page shown: %.1f ms (target <= 100 ms); raw query %.2f ms; "
                "ratio %.0fx\n",
                readings, median(screen), median(rawPage), median(screen) / median(rawPage));

    JournalWindow *window = forms::loaded<JournalWindow>();
    auto *search = window->findChild<QLineEdit *>(QStringLiteral("txtSearch"));
    // A Latin-script keystroke becomes a prefix MATCH: "jo" is bound as "jo"* with the quotes
    // included.
    const char *searchPage = "SELECT e.id, e.cast_at, e.spread, e.deck, e.question, e.first_cards FROM entry e"
                             " WHERE e.id IN (SELECT rowid FROM entry_text WHERE entry_text MATCH ?)"
                             " ORDER BY e.cast_at DESC, e.id DESC LIMIT 100 OFFSET 0";
    // Han-script keystrokes instead look for the text anywhere in the question, notes and cards
    // joined by newlines.
    const char *unspacedPage = "SELECT e.id, e.cast_at, e.spread, e.deck, e.question, e.first_cards FROM entry e"
                               " WHERE e.id IN (SELECT rowid FROM entry_text WHERE instr(question || char(10) ||"
                               " notes || char(10) || cards, ?) > 0) ORDER BY e.cast_at DESC, e.id DESC LIMIT 100";
    std::vector<double> keystroke, rawSearch;
    // Each group grows by one letter, but the box is cleared first, so every timed change goes
    // from empty straight to the whole string.
    const QStringList typed{"j", "jo", "jou", "m", "mo", "mon", "t", "to", "tow", "f", "fr", "fri",
                            QString::fromUtf8("事"), QString::fromUtf8("仕事")};
    for (const QString &t : typed) {
        search->clear();
        QCoreApplication::processEvents();
        // Only the first character's script chooses between the two queries.
        const bool unspaced = t.at(0).script() == QChar::Script_Han;
        rawSearch.push_back(unspaced ? rawQueryMs(path, unspacedPage, t.toUtf8())
                                     : rawQueryMs(path, searchPage, ("\"" + t + "\"*").toUtf8()));
        keystroke.push_back(timeMs([&] {
            search->setText(t);
            QCoreApplication::processEvents();
        }));
    }
    // The worst of the fourteen keystrokes is set against the worst of the fourteen raw queries,
    // not against the raw query for the same string.
    const double worst = *std::max_element(keystroke.begin(), keystroke.end());
    const double rawWorst = *std::max_element(rawSearch.begin(), rawSearch.end());
    std::printf("%d readings: search keystroke, list updated: %.1f ms median, %.1f ms worst (target <= 30 ms); "
                "raw page %.2f ms median, %.2f ms worst; ratio of the worst %.1fx\n",
                readings, median(keystroke), worst, median(rawSearch), rawWorst, worst / rawWorst);
    search->clear();
    QCoreApplication::processEvents();

    // The number of times each card was drawn and how many of those were reversed, over every
    // position of every reading.
    const char *aggregate = "SELECT f.card, count(*), sum(p.reversed) FROM position p JOIN face f ON f.id = p.face_id"
                            " GROUP BY f.card";
    std::vector<double> stats, rawStats;
    // The statistics screen is unloaded after each of the five rounds while the journal window
    // stays open to open it again.
    for (int round = 0; round < 5; ++round) {
        rawStats.push_back(rawQueryMs(path, aggregate));
        stats.push_back(timeMs([&] {
            window->cmdStatistics_Click();
            QCoreApplication::processEvents();
        }));
        forms::unload<JournalStatistics>();
        flushDeletes();
    }
    std::printf("%d readings: statistics shown: %.1f ms (target <= 150 ms); one raw aggregate query %.2f ms; "
                "ratio %.1fx\n",
                readings, median(stats), median(rawStats), median(stats) / median(rawStats));
    forms::unload<JournalWindow>();
    flushDeletes();
}

} // namespace

int main(int argc, char **argv)
{
    // The child needs no widgets, so it starts a QCoreApplication and its peak memory leaves out
    // the GUI.
    if (argc == 5 && QByteArray(argv[1]) == "--measure") {
        QCoreApplication app(argc, argv);
        return measure(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
    }
    QApplication app(argc, argv);
    // Keeps the application from quitting when unloading between rounds closes its last window.
    QApplication::setQuitOnLastWindowClosed(false);
    QTemporaryDir dir;
    if (!benchutil::useFreshDataFolder(dir.path()))
        return 1;
    WaitPanel::setPauseMs(0);
    const QString path = journal::defaultPath();
    for (const int readings : {10000, 100000}) {
        const QString backup = dir.filePath(QStringLiteral("backup-%1.json").arg(readings));
        if (!writeBackupFile(backup, readings))
            return 1;
        const double fileMb = QFileInfo(backup).size() / 1048576.0;
        if (readings == 10000) {
            // Into an empty journal, each in a process of its own.
            const auto [importMs, importMb] = measured("import", backup, dir.filePath("measured.vsq"));
            const auto [documentMs, documentMb] = measured("document", backup, dir.filePath("unused.vsq"));
            // The memory ratio is the import's peak over the document's; a value below 1 means the
            // stream peaked lower.
            std::printf("importing a backup of %d readings (%.1f MB): %.0f ms, peak %.1f MB (target <= 150 MB); "
                        "peer, the file read as one QJsonDocument: %.0f ms, peak %.1f MB; memory ratio %.2fx\n",
                        readings, fileMb, importMs, importMb, documentMs, documentMb, importMb / documentMb);
        }
        // The journal and its WAL and shared-memory files are removed, so the 100,000-reading
        // journal does not start with the 10,000 already in it.
        QFile::remove(path);
        QFile::remove(path + "-wal");
        QFile::remove(path + "-shm");
        {
            journal::Journal j(path);
            QFile in(backup);
            // Every reading in the backup must be added, or the run stops with 1.
            if (!in.open(QIODevice::ReadOnly) || journal::importBackup(j, in).added != readings)
                return 1;
        }
        QFile::remove(backup);
        // The WAL is counted because written pages may still be waiting there; for example,
        // 41,943,040 bytes over 10,000 readings prints about 4,194 bytes a reading.
        const qint64 bytes = QFileInfo(path).size() + QFileInfo(path + "-wal").size();
        std::printf("%d readings: journal file %.1f MB, %.0f bytes a reading (without pictures)\n", readings,
                    bytes / 1048576.0, double(bytes) / readings);
        measureScreens(path, readings);
    }

    // A whole Celtic Cross reading (which keeps itself), then the keeping alone for the same cards.
    auto *setup = forms::get<ReadingSetup>();
    setup->findChild<QComboBox *>(QStringLiteral("cboSelectDeck"))->setCurrentIndex(0);
    setup->cboSelectDeck_Click();
    setup->lstSpreads_Click();
    std::vector<double> reading, keeping, written;
    for (int round = 0; round < 9; ++round) {
        // Times the whole reading, then waits until the keeping it started has finished, so that
        // work does not overlap the next measurement.
        reading.push_back(timeMs([&] { setup->TarotDisplay(); }));
        reading::waitForKeeping();
        auto *display = forms::loaded<CardWindow>();
        // The card and position recordsets are opened outside the timer, so only the building and
        // keeping of the reading are counted.
        store::Connection cn;
        store::OpenConnection(cn, paths::deckFile(setup->deckFile()));
        store::Recordset cards;
        store::OpenRecordset(cards, cn, QStringLiteral("Select * from tblCards"));
        store::Connection sn;
        store::OpenConnection(sn, paths::builtinSpreadsFile());
        store::Recordset positions;
        store::OpenRecordset(positions, sn, QStringLiteral("Select * from CelticCross"));
        // Rebuilds the reading just shown, with the cards and reversals the setup drew and the
        // pictures in the card window's ten boxes, and keeps it again.
        keeping.push_back(timeMs([&] {
            reading::Reading r;
            r.when = QDateTime::currentDateTime();
            r.spread = QStringLiteral("Celtic Cross");
            r.deck = setup->deckName();
            r.cast = journal::kAutoCast;
            r.reverseAllowed = true;
            r.places = reading::placesOf(positions, 10, builtin::byName(r.spread));
            reading::layCards(r.places, cards, setup->drawnCards(), setup->reversedCards());
            reading::Keeper keeper(r);
            for (int i = 0; i < 10; ++i)
                keeper.setPicture(i, display->picCard(i)->picture());
            keeper.keep();
        }));
        // From the start of keep() until the background write is done: the time waited plus the
        // time keep() itself took.
        written.push_back(timeMs([] { reading::waitForKeeping(); }) + keeping.back());
    }
    // For example, 2 ms of keeping on a 200 ms reading prints 1.0%.
    std::printf("keeping a Celtic Cross reading: %.2f ms added to the reading (target <= 20 ms), %.1f ms written in "
                "the background; the whole reading %.1f ms; keeping adds %.1f%% to it\n",
                median(keeping), median(written), median(reading), 100 * median(keeping) / median(reading));
    // Every form is unloaded and its deletion carried out before the program returns.
    UnloadAllForms();
    flushDeletes();
    return 0;
}
