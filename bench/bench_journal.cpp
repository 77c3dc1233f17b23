// The reading journal with 10,000 generated Celtic Cross readings: the journal screen's first page,
// one search keystroke, keeping one more reading, and the file's size. Each time is printed beside a
// peer measured in the same run: the same query through the SQLite C API directly, and the whole
// reading that keeping follows.
#include "benchutil.h"
#include "core/app/paths.h"
#include "core/journal/journal.h"
#include "core/reading/keeper.h"
#include "core/spreads/builtinspreads.h"
#include "core/store/recordset.h"
#include "ui/common/forms.h"
#include "ui/common/picturebox.h"
#include "ui/journal/journalwindow.h"
#include "ui/reading/cardwindow.h"
#include "ui/reading/readingsetup.h"
#include "ui/reading/waitpanel.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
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

struct Face {
    QString card, keyword, up, down;
    bool major;
    QByteArray picture;
};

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

void generate(const QString &path, int count)
{
    const QList<Face> faces = deckFaces();
    QList<QPair<QString, QString>> places;
    {
        store::Connection cn;
        store::OpenConnection(cn, paths::builtinSpreadsFile());
        store::Recordset rs;
        store::OpenRecordset(rs, cn, QStringLiteral("Select * from CelticCross"));
        for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext())
            places << qMakePair(rs.text("Position"), rs.text("meaning"));
    }
    const QStringList words{"love", "work", "move", "health", "money", "family", "journey", "friend", "choice", "year"};
    QRandomGenerator random(7);
    journal::Journal j(path);
    const QDateTime start(QDate(2021, 1, 1), QTime(8, 0));
    for (int i = 0; i < count; ++i) {
        journal::Entry e;
        e.when = start.addSecs(qint64(i) * 4 * 3600);
        e.deck = QStringLiteral("Vesperine Classic");
        e.spread = QStringLiteral("Celtic Cross");
        e.question = QStringLiteral("What about my %1 and %2?").arg(words[random.bounded(10)], words[random.bounded(10)]);
        e.cast = journal::kAutoCast;
        e.arcana = QStringLiteral("Whole deck");
        e.reverseAllowed = true;
        if (i % 5 == 0)
            e.notes = QStringLiteral("It turned out well with the %1.").arg(words[random.bounded(10)]);
        QList<int> drawn;
        while (drawn.size() < places.size()) {
            const int c = random.bounded(int(faces.size()));
            if (!drawn.contains(c))
                drawn << c;
        }
        for (int n = 0; n < places.size(); ++n) {
            const Face &f = faces[drawn[n]];
            const bool reversed = random.bounded(2) == 1;
            e.positions << journal::Position{n + 1, places[n].first, places[n].second, f.card, f.keyword,
                                             reversed ? f.down : f.up, f.major, f.major ? QString() : journal::suitOf(f.card),
                                             reversed, n == 1, QRectF(100 * n, 50, 148, 241), f.picture};
        }
        j.add(e);
    }
}

// The same first page as the screen asks for, straight through the C API.
double rawQueryMs(const QString &path, const char *sql, const QByteArray &match)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const double ms = timeMs([&] {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        if (!match.isEmpty())
            sqlite3_bind_text(st, 1, match.constData(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                sqlite3_column_text(st, c);
        sqlite3_finalize(st);
    });
    sqlite3_close(db);
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QTemporaryDir dir;
    if (!benchutil::useFreshDataFolder(dir.path()))
        return 1;
    WaitPanel::setPauseMs(0);
    const QString path = journal::defaultPath();
    constexpr int kReadings = 10000;
    const double made = timeMs([&] { generate(path, kReadings); });
    const qint64 bytes = QFileInfo(path).size() + QFileInfo(path + "-wal").size();
    std::printf("generated %d readings in %.1f s\n", kReadings, made / 1000);
    std::printf("file size: %.1f MB (target < 50 MB), %.0f bytes a reading\n", bytes / 1048576.0, double(bytes) / kReadings);

    const char *firstPage = "SELECT e.id, e.cast_at, e.spread, e.deck, e.question, e.first_cards FROM entry e"
                            " WHERE 1 ORDER BY e.cast_at DESC, e.id DESC LIMIT 100 OFFSET 0";
    std::vector<double> screen, rawPage;
    for (int round = 0; round < 7; ++round) {
        rawPage.push_back(rawQueryMs(path, firstPage, {}));
        screen.push_back(timeMs([&] {
            JournalWindow::open(JournalWindow::Opener::Reading);
            QCoreApplication::processEvents();
        }));
        if (round < 6) {
            forms::unload<JournalWindow>();
            flushDeletes();
        }
    }
    std::printf("journal screen, first page shown: %.1f ms (target <= 200 ms); raw query %.2f ms; ratio %.0fx\n",
                median(screen), median(rawPage), median(screen) / median(rawPage));

    auto *search = forms::loaded<JournalWindow>()->findChild<QLineEdit *>(QStringLiteral("txtSearch"));
    const char *searchPage = "SELECT e.id, e.cast_at, e.spread, e.deck, e.question, e.first_cards FROM entry e"
                             " WHERE e.id IN (SELECT rowid FROM entry_text WHERE entry_text MATCH ?)"
                             " ORDER BY e.cast_at DESC, e.id DESC LIMIT 100 OFFSET 0";
    std::vector<double> keystroke, rawSearch;
    const QStringList typed{"j", "jo", "jou", "m", "mo", "mon", "t", "to", "tow", "f", "fr", "fri"};
    for (const QString &t : typed) {
        search->clear();
        QCoreApplication::processEvents();
        rawSearch.push_back(rawQueryMs(path, searchPage, ("\"" + t + "\"*").toUtf8()));
        keystroke.push_back(timeMs([&] {
            search->setText(t);
            QCoreApplication::processEvents();
        }));
    }
    std::printf("search keystroke, list updated: %.1f ms median, %.1f ms worst (target <= 50 ms); raw page %.2f ms; "
                "ratio %.0fx\n",
                median(keystroke), *std::max_element(keystroke.begin(), keystroke.end()), median(rawSearch),
                median(keystroke) / median(rawSearch));
    forms::unload<JournalWindow>();
    flushDeletes();

    // A whole Celtic Cross reading (which keeps itself), then the keeping alone for the same cards.
    auto *setup = forms::get<ReadingSetup>();
    setup->findChild<QComboBox *>(QStringLiteral("cboSelectDeck"))->setCurrentIndex(0);
    setup->cboSelectDeck_Click();
    setup->lstSpreads_Click();
    std::vector<double> reading, keeping, written;
    for (int round = 0; round < 9; ++round) {
        reading.push_back(timeMs([&] { setup->TarotDisplay(); }));
        reading::waitForKeeping();
        auto *display = forms::loaded<CardWindow>();
        store::Connection cn;
        store::OpenConnection(cn, paths::deckFile(setup->deckFile()));
        store::Recordset cards;
        store::OpenRecordset(cards, cn, QStringLiteral("Select * from tblCards"));
        store::Connection sn;
        store::OpenConnection(sn, paths::builtinSpreadsFile());
        store::Recordset positions;
        store::OpenRecordset(positions, sn, QStringLiteral("Select * from CelticCross"));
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
        written.push_back(timeMs([] { reading::waitForKeeping(); }) + keeping.back());
    }
    std::printf("keeping a Celtic Cross reading: %.2f ms added to the reading (target <= 20 ms), %.1f ms written in "
                "the background; the whole reading %.1f ms; keeping adds %.1f%% to it\n",
                median(keeping), median(written), median(reading), 100 * median(keeping) / median(reading));
    UnloadAllForms();
    flushDeletes();
    return 0;
}
