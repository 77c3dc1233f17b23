/*
 * Tests for the journal store, which keeps tarot readings in an SQLite file. Each slot builds
 * readings with the card and reading helpers, adds them to a Journal opened on a file in a
 * temporary directory, and checks what list, entry, count, statistics and related queries return.
 * Several tests reopen the file, or change it underneath with runSql, sqlValue, LockedFile and
 * FullDisk, so the store's work on disk is checked against another writer, an older schema, a
 * lock, a full disk or unreadable bytes. fillKnown's four readings are the shared fixture whose
 * expected keys and counts many tests spell out.
 */
#include "common/filetrouble.h"
#include "common/support.h"
#include "common/testmain.h"

#include "backupbytes.h"
#include "core/journal/journal.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

namespace {

// Builds one position whose fields all come from the number and card name, so a round trip can
// compare them field by field. An empty title becomes "Position N", only position 2 is turned, and
// the rectangle's x is ten times the number. Minor cards take their suit from journal::suitOf,
// majors get none. The picture bytes start with "png-" so a backup can be searched for them.
journal::Position card(int number, const QString &name, bool major, bool reversed, const QString &title = {})
{
    journal::Position p;
    p.number = number;
    p.title = title.isEmpty() ? QStringLiteral("Position %1").arg(number) : title;
    p.meaning = QStringLiteral("What position %1 means").arg(number);
    p.card = name;
    p.keyword = name.left(4);
    p.text = name + (reversed ? QStringLiteral(" reversed text") : QStringLiteral(" upright text"));
    p.major = major;
    p.suit = major ? QString() : journal::suitOf(name);
    p.reversed = reversed;
    p.turned = number == 2;
    p.place = QRectF(10 * number, 20, 37, 64);
    p.picture = QByteArray("png-") + name.toUtf8();
    return p;
}

// Builds an entry from ISO text, with the automatic cast and the whole-deck arcana for every
// reading. The Cast sort therefore has only ties, and the Date order decides it. An empty key is
// allowed; the round-trip test expects the store to fill one in.
journal::Entry reading(const QString &key, const QString &when, const QString &deck, const QString &spread,
                       const QString &question, const QList<journal::Position> &positions, const QString &notes = {})
{
    journal::Entry e;
    e.key = key;
    e.when = QDateTime::fromString(when, Qt::ISODate);
    e.deck = deck;
    e.spread = spread;
    e.question = question;
    e.cast = journal::kAutoCast;
    e.arcana = QStringLiteral("Whole deck");
    e.positions = positions;
    e.notes = notes;
    return e;
}

// Four readings whose counts are known by heart.
void fillKnown(journal::Journal &j)
{
    // Totals that later tests rely on: 3 + 1 + 3 + 1 = 8 cards, 3 of them reversed (a's Two of
    // Cups, b's Fool, d's Ace of Swords). The Fool appears in a, b and c; Two of Cups in a and c.
    // Each reading gets a later date than the one before, so newest first is d, c, b, a.
    QVERIFY(j.add(reading("a", "2026-01-05T10:00:00", "Rider", "Three Cards", "Will the move go well?",
                          {card(1, "The Fool", true, false), card(2, "Two of Cups", false, true),
                           card(3, "Ace of Wands", false, false)},
                          "It did, after a delay")));
    QVERIFY(j.add(reading("b", "2026-02-10T09:30:00", "Rider", "One Card", "Career", {card(1, "The Fool", true, true)})));
    QVERIFY(j.add(reading("c", "2026-03-15T20:00:00", "Moon Deck", "Three Cards", "Love and friendship",
                          {card(1, "Two of Cups", false, false), card(2, "Three of Cups", false, false),
                           card(3, "The Fool", true, false)})));
    QVERIFY(j.add(reading("d", "2026-03-20T08:00:00", "Moon Deck", "One Card", "", {card(1, "Ace of Swords", false, true)},
                          "Moving house soon")));
}

// The first value a query of the file gives, as text.
QString sqlValue(const QString &path, const QString &sql)
{
    // Opens its own connection, separate from any Journal, so the value read is what the file
    // holds on disk. An empty string means the statement gave no row.
    sqlite3 *db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr);
    const QString value = sqlite3_step(st) == SQLITE_ROW
                              ? QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)))
                              : QString();
    sqlite3_finalize(st);
    sqlite3_close(db);
    return value;
}

// Set-aside copies of unreadable journals are named with this prefix; an empty list means no file
// was moved out of the way.
QStringList asideFiles(const QString &dir) { return QDir(dir).entryList({"journal-unreadable-*"}); }

// Gives an empty array when the file cannot be opened, so a missing file still compares unequal to
// real content.
QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Turns the first 100 summaries into reading keys, in list order. A summary whose entry cannot be
// read shows up as "missing", so the comparison fails visibly instead of skipping it.
QStringList keysOf(const journal::Journal &j, const journal::Filter &f)
{
    QStringList keys;
    for (const journal::Summary &s : j.list(f, 0, 100)) {
        const auto e = j.entry(s.id);
        keys << (e ? e->key : QString("missing"));
    }
    return keys;
}

} // namespace

// Each slot makes its own temporary directory, so the journals and set-aside files of one test
// never reach another.
class TestJournalStore : public QObject {
    Q_OBJECT
private slots:
    // The written entry leaves the key empty and sets the non-default spread and reversal flags,
    // so the reopened journal must keep values a fresh entry would not have.
    void entryRoundTripsAndNotesSurviveReopening()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("journal.vsq");
        qint64 id = 0;
        journal::Entry written = reading("", "2026-04-01T12:34:56", "Rider", "Celtic Cross", "A question",
                                         {card(1, "The Fool", true, false), card(2, "Two of Cups", false, true)});
        written.builtinSpread = false;
        written.spreadDescription = "Laid by a friend";
        written.reverseAllowed = true;
        {
            // This scope destroys the journal before the file is opened again, so the reads below
            // come from disk and not from the first instance.
            journal::Journal j(path);
            QVERIFY(j.isOpen());
            QVERIFY(j.notice().isEmpty());
            id = j.add(written);
            QVERIFY(id > 0);
            QVERIFY(j.setNotes(id, "It came true"));
        }
        journal::Journal j(path);
        QVERIFY(j.notice().isEmpty());
        const auto read = j.entry(id);
        QVERIFY(read);
        // The empty key given to add was replaced by a generated one.
        QVERIFY(!read->key.isEmpty());
        QCOMPARE(read->when, written.when);
        QCOMPARE(read->notes, QString("It came true"));
        QCOMPARE(read->builtinSpread, false);
        QCOMPARE(read->spreadDescription, written.spreadDescription);
        QCOMPARE(read->reverseAllowed, true);
        QCOMPARE(read->positions.size(), 2);
        for (int i = 0; i < 2; ++i) {
            const journal::Position &a = written.positions[i], &b = read->positions[i];
            QCOMPARE(b.card, a.card);
            QCOMPARE(b.text, a.text);
            QCOMPARE(b.reversed, a.reversed);
            QCOMPARE(b.turned, a.turned);
            QCOMPARE(b.place, a.place);
            QCOMPARE(b.picture, a.picture);
            QCOMPARE(b.suit, a.suit);
        }
        // The schema version is recorded for later migrations.
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &st, nullptr);
        QCOMPARE(sqlite3_step(st), SQLITE_ROW);
        QCOMPARE(sqlite3_column_int(st, 0), journal::Journal::kSchemaVersion);
        sqlite3_finalize(st);
        sqlite3_close(db);

        // Removing the only reading must empty both the readings and the card list. A second
        // remove of the same id reports false.
        QVERIFY(j.remove(id));
        QVERIFY(!j.entry(id));
        QCOMPARE(j.count({}), 0);
        QVERIFY(j.cards().isEmpty());
        QVERIFY(!j.remove(id));
    }

    // Expected keys are in list order, newest first, for the fillKnown readings.
    void searchAndFiltersFindTheRightEntries_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("deck");
        QTest::addColumn<QString>("spread");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("keys");
        const QString none;
        QTest::newRow("all, newest first") << none << none << none << none << none << none << QStringList{"d", "c", "b", "a"};
        QTest::newRow("question word") << "career" << none << none << none << none << none << QStringList{"b"};
        // "mov" is a prefix of "move" in a's question and of "Moving" in d's notes, so search
        // words match as prefixes.
        QTest::newRow("prefix while typing") << "mov" << none << none << none << none << none << QStringList{"d", "a"};
        QTest::newRow("note word") << "delay" << none << none << none << none << none << QStringList{"a"};
        // "cups" matches the card names kept with a reading: Two of Cups in a, Two and Three of
        // Cups in c.
        QTest::newRow("card name") << "cups" << none << none << none << none << none << QStringList{"c", "a"};
        QTest::newRow("all words must match") << "fool love" << none << none << none << none << none << QStringList{"c"};
        // Quotes, OR, NOT and the star are not taken as query syntax, so this finds nothing
        // although "cups" alone finds two readings.
        QTest::newRow("query syntax is plain text") << "\"cups\" OR NOT*" << none << none << none << none << none << QStringList{};
        QTest::newRow("deck") << none << "Moon Deck" << none << none << none << none << QStringList{"d", "c"};
        QTest::newRow("spread") << none << none << "One Card" << none << none << none << QStringList{"d", "b"};
        QTest::newRow("card") << none << none << none << "The Fool" << none << none << QStringList{"c", "b", "a"};
        // The bounds are exactly the days of b and c, and both are returned, so both ends of the
        // range count.
        QTest::newRow("dates inclusive") << none << none << none << none << "2026-02-10" << "2026-03-15" << QStringList{"c", "b"};
        // Only a meets all five conditions: c has The Fool and Two of Cups but is in the other
        // deck.
        QTest::newRow("combined") << "fool" << "Rider" << "Three Cards" << "Two of Cups" << "2026-01-01" << none
                                  << QStringList{"a"};
    }
    // Each data row is checked twice, once by listing and once by count, so the two queries must
    // apply the filter alike.
    void searchAndFiltersFindTheRightEntries()
    {
        QFETCH(QString, search);
        QFETCH(QString, deck);
        QFETCH(QString, spread);
        QFETCH(QString, card);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, keys);
        QTemporaryDir dir;
        journal::Journal j(dir.filePath("journal.vsq"));
        fillKnown(j);
        // The last two members, tag and querent, stay empty here; an empty text or null date
        // leaves that condition out.
        const journal::Filter f{search, deck, spread, card, QDate::fromString(from, Qt::ISODate),
                                QDate::fromString(to, Qt::ISODate), {}, {}};
        QCOMPARE(keysOf(j, f), keys);
        QCOMPARE(j.count(f), keys.size());
    }

    // The key column is an int because SortKey is stored in the data table as its underlying value
    // and cast back in the test.
    void everyColumnSortsWithTiesByDate_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<QStringList>("keys");
        using journal::SortKey;
        QTest::newRow("date, oldest first") << int(SortKey::Date) << false << QStringList{"a", "b", "c", "d"};
        // One Card (b, d) sorts before Three Cards (a, c), and within each spread the newer
        // reading comes first: d, b, c, a.
        QTest::newRow("spread, ties newest first") << int(SortKey::Spread) << false << QStringList{"d", "b", "c", "a"};
        // Descending puts Rider (a, b) before Moon Deck (c, d), while ties stay newest first: b,
        // a, d, c.
        QTest::newRow("deck, descending") << int(SortKey::Deck) << true << QStringList{"b", "a", "d", "c"};
        // d's empty question comes first, then Career, Love and friendship, Will the move go well:
        // letter case does not change the order.
        QTest::newRow("question, empty first, case aside") << int(SortKey::Question) << false
                                                          << QStringList{"d", "b", "c", "a"};
        // The first-cards text starts with Ace of Swords for d, The Fool for b and a, and Two of
        // Cups for c. The test expects b before a, so b's text must sort first.
        QTest::newRow("first cards") << int(SortKey::FirstCards) << false << QStringList{"d", "b", "a", "c"};
        // Every reading has the same automatic cast, so the order is decided by date alone, newest
        // first.
        QTest::newRow("cast, ties newest first") << int(SortKey::Cast) << false << QStringList{"d", "c", "b", "a"};
    }
    void everyColumnSortsWithTiesByDate()
    {
        QFETCH(int, key);
        QFETCH(bool, descending);
        QFETCH(QStringList, keys);
        QTemporaryDir dir;
        journal::Journal j(dir.filePath("journal.vsq"));
        fillKnown(j);
        // The Sort is passed on every list call, so both pages and the count from the end use the
        // same key.
        const journal::Sort sort{journal::SortKey(key), descending};
        // Page by page as the list reads it: the order holds across pages.
        QStringList paged;
        // Offsets 0 and 3 with a page size of 3 give three rows and then the last one. A tie break
        // that changed between pages would repeat or drop a key.
        for (int offset = 0; offset < 4; offset += 3)
            for (const journal::Summary &s : j.list({}, offset, 3, sort))
                paged << j.entry(s.id).value_or(journal::Entry()).key;
        QCOMPARE(paged, keys);
        // Counted back from the end, in the same order.
        QStringList fromEnd;
        // From::End counts the offset from the end of the same order, and the rows still come in
        // that order, so offset 1 and two rows give the second and third keys.
        for (const journal::Summary &s : j.list({}, 1, 2, sort, journal::Journal::From::End))
            fromEnd << j.entry(s.id).value_or(journal::Entry()).key;
        QCOMPARE(fromEnd, keys.mid(1, 2));
    }

    // Chinese and Japanese words are not spaced, so a word is found inside a longer run of them.
    void searchFindsWordsInsideUnspacedScripts_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("keys");
        // 事 is in work's 仕事 and accident's 事故. Accident is the newest reading, so it is listed
        // first.
        QTest::newRow("one character inside a word") << QString::fromUtf8("事") << QStringList{"accident", "work"};
        QTest::newRow("end of a word") << QString::fromUtf8("仕事") << QStringList{"work"};
        QTest::newRow("kana inside a sentence") << QString::fromUtf8("どう") << QStringList{"work"};
        QTest::newRow("in the notes") << QString::fromUtf8("良い") << QStringList{"love"};
        // A CJK word and a Latin word together must both match, and only work has The Fool.
        QTest::newRow("with a latin word") << QString::fromUtf8("事 fool") << QStringList{"work"};
        QTest::newRow("not there") << QString::fromUtf8("猫") << QStringList{};
        QTest::newRow("latin prefix still") << "fo" << QStringList{"work"};
    }
    // Three one-card readings with questions or notes in unspaced scripts; each data row's search
    // must find exactly the listed keys.
    void searchFindsWordsInsideUnspacedScripts()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, keys);
        QTemporaryDir dir;
        journal::Journal j(dir.filePath("journal.vsq"));
        QVERIFY(j.add(reading("work", "2026-01-01T10:00:00", "Rider", "One Card", QString::fromUtf8("私の仕事はどうなる?"),
                              {card(1, "The Fool", true, false)})));
        QVERIFY(j.add(reading("love", "2026-01-02T10:00:00", "Rider", "One Card", QString::fromUtf8("恋愛"),
                              {card(1, "Two of Cups", false, false)}, QString::fromUtf8("とても良い結果"))));
        QVERIFY(j.add(reading("accident", "2026-01-03T10:00:00", "Rider", "One Card", QString::fromUtf8("事故"),
                              {card(1, "Ace of Swords", false, false)})));
        // Filter is built positionally: search, deck, spread, card, from, to. Tag and querent are
        // left default.
        const journal::Filter f{search, {}, {}, {}, {}, {}};
        QCOMPARE(keysOf(j, f), keys);
        QCOMPARE(j.count(f), keys.size());
    }

    void pagesFollowEachOther()
    {
        QTemporaryDir dir;
        journal::Journal j(dir.filePath("journal.vsq"));
        fillKnown(j);
        QStringList paged;
        // Without a sort the order is newest first. Page size 3 from offsets 0 and 3 covers all
        // four readings once.
        for (int offset = 0; offset < 4; offset += 3)
            for (const journal::Summary &s : j.list({}, offset, 3))
                paged << j.entry(s.id).value_or(journal::Entry()).key;
        QCOMPARE(paged, (QStringList{"d", "c", "b", "a"}));
        // The first-cards summary writes a reversed card with "(R)"; the newest reading, d, has
        // one reversed Ace of Swords.
        QCOMPARE(j.list({}, 0, 1).first().firstCards, QString("Ace of Swords (R)"));
    }

    void statisticsCountAKnownJournal()
    {
        QTemporaryDir dir;
        journal::Journal j(dir.filePath("journal.vsq"));
        fillKnown(j);
        // The second argument caps mostDrawn. The three cards drawn once tie, and the test expects
        // Ace of Swords kept, so ties are ordered by name.
        const journal::Statistics s = j.statistics({}, 3);
        QCOMPARE(s.readings, 4);
        QCOMPARE(s.cards, 8);
        QCOMPARE(s.reversed, 3);
        QCOMPARE(s.mostDrawn, (journal::Counts{{"The Fool", 3}, {"Two of Cups", 2}, {"Ace of Swords", 1}}));
        // Cups counts a's Two of Cups and c's Two and Three of Cups, 3 in all. Major cards, The
        // Fool three times, count under no suit.
        QCOMPARE(s.suits, (journal::Counts{{"Cups", 3}, {"Swords", 1}, {"Wands", 1}}));
        QCOMPARE(s.arcana, (journal::Counts{{"Major Arcana", 3}, {"Minor Arcana", 5}}));
        // Position 1 of the two Three Cards readings holds The Fool in a and Two of Cups in c;
        // position 3 holds Ace of Wands and The Fool.
        QCOMPARE(j.cardsAt({}, "Three Cards", 1), (journal::Counts{{"The Fool", 1}, {"Two of Cups", 1}}));
        QCOMPARE(j.cardsAt({}, "Three Cards", 3), (journal::Counts{{"Ace of Wands", 1}, {"The Fool", 1}}));
        QCOMPARE(j.positionsOf("Three Cards").size(), 3);

        // The deck filter leaves a and b: 3 + 1 = 4 cards, of which a's Two of Cups and b's Fool
        // are reversed.
        journal::Filter rider;
        rider.deck = "Rider";
        const journal::Statistics r = j.statistics(rider);
        QCOMPARE(r.readings, 2);
        QCOMPARE(r.cards, 4);
        QCOMPARE(r.reversed, 2);
        QCOMPARE(j.cardsAt(rider, "Three Cards", 1), (journal::Counts{{"The Fool", 1}}));
    }

    // Statistics of a deck and a spread come from counts the file keeps; they must agree with the same
    // statistics counted from the readings (a date filter that leaves none out takes that road) after
    // each way the readings change, by this program or another, and in a journal that had no counts.
    void keptCountsAgreeWithTheReadings()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("journal.vsq");
        // Each call opens the file fresh, so counts kept in memory by an earlier instance cannot
        // hide a difference. The empty filter and the three deck and spread pairs cover the whole
        // journal, a deck, a spread and both together.
        const auto agree = [&path](int readings) {
            journal::Journal j(path);
            QCOMPARE(j.count({}), readings);
            for (const auto &[deck, spread] : {std::pair{"", ""}, {"Rider", ""}, {"", "Three Cards"}, {"Moon Deck", "One Card"}}) {
                journal::Filter kept;
                kept.deck = deck;
                kept.spread = spread;
                journal::Filter counted = kept;
                // A from date before every reading leaves none out but moves statistics off the
                // kept counts, giving the second result to compare with.
                counted.from = QDate(2000, 1, 1);
                const journal::Statistics a = j.statistics(kept), b = j.statistics(counted);
                QCOMPARE(a.readings, b.readings);
                QCOMPARE(a.cards, b.cards);
                QCOMPARE(a.reversed, b.reversed);
                QCOMPARE(a.mostDrawn, b.mostDrawn);
                QCOMPARE(a.suits, b.suits);
                QCOMPARE(a.arcana, b.arcana);
                for (int number : {1, 2, 3})
                    QCOMPARE(j.cardsAt(kept, "Three Cards", number), j.cardsAt(counted, "Three Cards", number));
            }
        };
        {
            journal::Journal j(path);
            fillKnown(j);
        }
        // With all four readings, a plain statistics call must give fillKnown's 8 cards.
        agree(4);
        QCOMPARE(journal::Journal(path).statistics({}).cards, 8);
        {
            journal::Journal j(path);
            // Offset 3 of the newest-first list is the oldest reading; its three cards take the
            // total from 8 to 5.
            QVERIFY(j.remove(j.list({}, 3, 1).first().id)); // "a", three cards
        }
        agree(3);
        QCOMPARE(journal::Journal(path).statistics({}).cards, 5);
        // c is a remaining Three Cards reading, so the position titles are still there after a is
        // gone.
        QCOMPARE(journal::Journal(path).positionsOf("Three Cards"),
                 (QList<QPair<int, QString>>{{1, "Position 1"}, {2, "Position 2"}, {3, "Position 3"}}));
        // Another program deletes a reading.
        QVERIFY(runSql(path, "PRAGMA foreign_keys=ON; DELETE FROM entry WHERE key = 'c'"));
        // Only b and d remain, neither a Three Cards reading, so no positions are left for that
        // spread.
        agree(2);
        QVERIFY(journal::Journal(path).positionsOf("Three Cards").isEmpty());
        {
            journal::Journal source(dir.filePath("source.vsq"));
            fillKnown(source);
            journal::Journal j(path);
            // The backup holds all four readings; b and d are already there, so only a and c are
            // added.
            QCOMPARE(journal::importBackup(j, backupOf(source)).added, 2);
        }
        agree(4);
        // A journal from before the counts.
        QVERIFY(runSql(path, "DROP TRIGGER drawn_add; DROP TRIGGER drawn_remove; DROP TABLE drawn"));
        agree(4);
        // The rebuilt drawn table sums to 8, the fillKnown total, once the four readings are back.
        QCOMPARE(sqlValue(path, "SELECT sum(n) FROM drawn"), QString("8"));
    }

    // Chinese and Japanese words come from an index of their own, kept up to date with every change,
    // including those of a program that does not know it.
    void unspacedWordsAreFoundWhoeverWroteThem()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("journal.vsq");
        // Each lookup opens a new Journal, so results come from what the file holds at that
        // moment.
        const auto found = [&path](const char *word) {
            return keysOf(journal::Journal(path), journal::Filter{QString::fromUtf8(word), {}, {}, {}, {}, {}});
        };
        qint64 id = 0;
        {
            journal::Journal j(path);
            id = j.add(reading("work", "2026-01-01T10:00:00", "Rider", "One Card", QString::fromUtf8("仕事"),
                               {card(1, "The Fool", true, false)}));
            QVERIFY(id);
            // Tags are searched too: 京 is found only inside the tag 東京.
            QVERIFY(j.setTags(id, {QString::fromUtf8("東京")}));
        }
        QCOMPARE(found("京"), QStringList{"work"});
        // search_stale is expected empty once the journal has caught up with every change.
        QCOMPARE(sqlValue(path, "SELECT count(*) FROM search_stale"), QString("0"));
        // Another program keeps a reading and changes the notes of one (the search text with them) while
        // this one has the journal open.
        journal::Journal open(path);
        // Another writer adds reading 50 with its text row and removes the tags of the first
        // reading. It also blanks that reading's notes in the text table.
        QVERIFY(runSql(path, QString::fromUtf8(
                                 "INSERT INTO entry(id, key, cast_at, question) VALUES(50, 'other', '2026-02-01T10:00:00.000Z', '猫の事');"
                                 "INSERT INTO entry_text(rowid, question, notes, cards) VALUES(50, '猫の事', '', '');"
                                 "DELETE FROM entry_tag WHERE entry_id = %1;"
                                 "UPDATE entry_text SET notes = '' WHERE rowid = %1;")
                                 .arg(id)));
        // The journal opened before that write still sees it: the new reading is found, and it is
        // newer than work.
        QCOMPARE(keysOf(open, journal::Filter{QString::fromUtf8("事"), {}, {}, {}, {}, {}}), (QStringList{"other", "work"}));
        // The tag removed by the other writer is no longer searchable.
        QVERIFY(keysOf(open, journal::Filter{QString::fromUtf8("東京"), {}, {}, {}, {}, {}}).isEmpty());
        QVERIFY(open.setNotes(id, QString::fromUtf8("良い")));
        // Writing through this journal must also leave nothing stale.
        QCOMPARE(sqlValue(path, "SELECT count(*) FROM search_stale"), QString("0"));
        QCOMPARE(found("事"), (QStringList{"other", "work"}));
        QCOMPARE(found("猫の"), QStringList{"other"});
        QCOMPARE(found("良"), QStringList{"work"});
        // Once the tag is gone, it stays gone after the index is caught up.
        QVERIFY(found("京").isEmpty());
        // A journal from before the index.
        QVERIFY(runSql(path, "DROP TABLE entry_unspaced; DROP TABLE search_stale"));
        QCOMPARE(found("事"), (QStringList{"other", "work"}));
        // The rebuilt index has one row for each of the two readings, work and other.
        QCOMPARE(sqlValue(path, "SELECT count(*) FROM entry_unspaced"), QString("2"));
    }

    void suitComesFromTheName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("suit");
        QTest::newRow("minor") << "Two of Cups" << "Cups";
        QTest::newRow("court") << "Queen of Pentacles" << "Pentacles";
        // A major card has no "of" suit, so the expected suit is empty.
        QTest::newRow("none") << "The Fool" << "";
    }
    void suitComesFromTheName()
    {
        QFETCH(QString, name);
        QFETCH(QString, suit);
        QCOMPARE(journal::suitOf(name), suit);
    }

    // A journal from a newer version is the user's still: said so, and not touched.
    // Follow-ups, what came of a reading, its querent and tags are kept, and an entry deleted takes them
    // with it.
    void annotationsAreKeptFollowUpsInDateOrder()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("journal.vsq");
        qint64 id = 0;
        {
            journal::Journal j(path);
            fillKnown(j);
            // The newest reading, d, starts with no annotations: outcome Open, no follow-ups, tags
            // or querent.
            id = j.list({}, 0, 1).first().id;
            const journal::Entry fresh = *j.entry(id);
            QCOMPARE(fresh.outcome, journal::Outcome::Open);
            QVERIFY(fresh.followUps.isEmpty() && fresh.tags.isEmpty() && fresh.querent.isEmpty());
            // Given out of order, with two on one day; they must come back by date, with the
            // same-day pair kept in the order given.
            QVERIFY(j.setFollowUps(id, {{QDate(2026, 5, 1), "Late"}, {QDate(2026, 4, 10), "First that day"},
                                        {QDate(2026, 4, 10), "Second that day"}, {QDate(2026, 4, 2), "Early"}}));
            QVERIFY(j.setOutcome(id, journal::Outcome::CameTrue));
            // The querent's runs of spaces collapse and its ends are trimmed to one spaced name.
            // Tags are trimmed, blank ones dropped, and WORK dropped as a case-blind duplicate of
            // " work ".
            QVERIFY(j.setNotes(id, "The first note", "  Anna   Lee ", {" work ", "Travel", "WORK", "", "  "}));
            // Changing one leaves the others as they are.
            QVERIFY(j.setOutcome(id, journal::Outcome::DidNotComeTrue));
            // An id with no reading changes nothing and reports false.
            QVERIFY(!j.setOutcome(987654, journal::Outcome::CameTrue));
            QVERIFY(!j.setFollowUps(987654, {{QDate(2026, 1, 1), "x"}}));
        }
        journal::Journal j(path);
        const journal::Entry e = *j.entry(id);
        QCOMPARE(e.followUps, (QList<journal::FollowUp>{{QDate(2026, 4, 2), "Early"},
                                                        {QDate(2026, 4, 10), "First that day"},
                                                        {QDate(2026, 4, 10), "Second that day"},
                                                        {QDate(2026, 5, 1), "Late"}}));
        QCOMPARE(e.outcome, journal::Outcome::DidNotComeTrue);
        QCOMPARE(e.querent, QString("Anna Lee"));
        // The tags keep the case first given and the order given: work, then Travel.
        QCOMPARE(e.tags, (QStringList{"work", "Travel"}));
        QCOMPARE(e.notes, QString("The first note"));

        // An empty list clears the follow-ups, and a new one can be set again.
        QVERIFY(j.setFollowUps(id, {}));
        QVERIFY(j.entry(id)->followUps.isEmpty());
        QVERIFY(j.setFollowUps(id, {{QDate(2026, 6, 1), "Again"}}));
        // Removing the reading must take its follow-ups, tags and detail row with it, so all three
        // tables count zero.
        QVERIFY(j.remove(id));
        for (const char *table : {"followup", "entry_tag", "entry_detail"})
            QCOMPARE(sqlValue(path, QString("SELECT count(*) FROM %1").arg(table)), QString("0"));
    }

    // A journal of an earlier version, without the tables for follow-ups, querents and tags, opens and
    // takes them.
    void anEarlierJournalOpensAndTakesAnnotations()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("journal.vsq");
        {
            journal::Journal j(path);
            fillKnown(j);
        }
        // Drops the tables for follow-ups, tags and details to stand in for an older file that
        // never had them.
        QVERIFY(runSql(path, "DROP TABLE followup; DROP TABLE entry_tag; DROP TABLE entry_detail;"));
        journal::Journal j(path);
        // The journal opens without a notice and with its readings intact; the missing tables are
        // made again.
        QVERIFY(j.notice().isEmpty());
        QCOMPARE(j.count({}), 4);
        const qint64 id = j.list({}, 0, 1).first().id;
        QCOMPARE(j.entry(id)->outcome, journal::Outcome::Open);
        QVERIFY(j.setTags(id, {"new"}));
        QCOMPARE(j.entry(id)->tags, QStringList{"new"});
    }

    void tagsQuerentsAndFollowUpsAreSearchedAndFiltered_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("querent");
        QTest::addColumn<QStringList>("keys");
        const QString none;
        // The querent's name is searched like text, whatever its case.
        QTest::newRow("querent's name") << "anna" << none << none << QStringList{"a"};
        QTest::newRow("tag word") << "trav" << none << none << QStringList{"a"};
        QTest::newRow("follow-up word") << "promotion" << none << none << QStringList{"b"};
        // "Dropped" was set with setNotes and then replaced by setTags, so a tag taken off leaves
        // the search too.
        QTest::newRow("a tag taken off is not found") << "dropped" << none << none << QStringList{};
        // The tag filter ignores case: a has Work and c has work.
        QTest::newRow("tag in any case") << none << "WORK" << none << QStringList{"c", "a"};
        QTest::newRow("querent in any case") << none << none << "ANNA" << QStringList{"a"};
        // Only c has both the tag work and Bob as its querent.
        QTest::newRow("tag and querent") << none << "work" << "Bob" << QStringList{"c"};
        QTest::newRow("tag with a word") << "fool" << "travel" << none << QStringList{"a"};
        QTest::newRow("tag no reading has") << none << "none such" << none << QStringList{};
    }
    // Each row starts from fillKnown with the same annotations, then checks the list and the count
    // for one filter.
    void tagsQuerentsAndFollowUpsAreSearchedAndFiltered()
    {
        QFETCH(QString, search);
        QFETCH(QString, tag);
        QFETCH(QString, querent);
        QFETCH(QStringList, keys);
        QTemporaryDir dir;
        journal::Journal j(dir.filePath("journal.vsq"));
        fillKnown(j);
        // Maps keys to ids, since ids are given by the store and the annotations are set by key.
        QMap<QString, qint64> ids;
        for (const journal::Summary &s : j.list({}, 0, 10))
            ids[j.entry(s.id)->key] = s.id;
        // The three-argument setNotes sets notes, querent and tags at once; setTags then replaces
        // only the tags.
        QVERIFY(j.setNotes(ids["a"], "It did, after a delay", "Anna", {"Work", "Dropped"}));
        QVERIFY(j.setTags(ids["a"], {"Work", "Travel"}));
        QVERIFY(j.setNotes(ids["c"], "", "Bob", {"work"}));
        QVERIFY(j.setFollowUps(ids["b"], {{QDate(2026, 3, 1), "The promotion came"}}));
        journal::Filter f;
        f.search = search;
        f.tag = tag;
        f.querent = querent;
        QCOMPARE(keysOf(j, f), keys);
        QCOMPARE(j.count(f), keys.size());
        // The choices the filters offer: each once, whatever its case.
        QCOMPARE(j.tags(), (QStringList{"Travel", "Work"}));
        QCOMPARE(j.querents(), (QStringList{"Anna", "Bob"}));
    }

    // The calendar's days are local days, whatever time of day, and follow the filter but its dates.
    void readingDaysAreLocalDaysTheFilterFinds()
    {
        QTemporaryDir dir;
        journal::Journal j(dir.filePath("journal.vsq"));
        fillKnown(j);
        // late is near the end of a day and early just after midnight. early falls in the next
        // month, outside the window asked for below.
        QVERIFY(j.add(reading("late", "2026-03-31T23:30:00", "Rider", "One Card", "", {card(1, "The Sun", true, false)})));
        QVERIFY(j.add(reading("early", "2026-04-01T00:15:00", "Rider", "One Card", "", {card(1, "The Sun", true, false)})));
        QVERIFY(j.add(reading("again", "2026-03-15T21:00:00", "Rider", "One Card", "", {card(1, "The Sun", true, false)})));
        const QDate first(2026, 3, 1), last(2026, 3, 31);
        // In the month asked for, c and again share a day, d has its own, and late counts on its
        // own local day.
        QCOMPARE(j.readingDays({}, first, last),
                 (QMap<QDate, int>{{QDate(2026, 3, 15), 2}, {QDate(2026, 3, 20), 1}, {QDate(2026, 3, 31), 1}}));
        journal::Filter rider;
        rider.deck = "Rider";
        // Deck is kept but from and to are ignored, so the Moon Deck readings c and d drop out and
        // again and late remain.
        rider.from = QDate(2026, 3, 20);
        rider.to = QDate(2026, 3, 20);
        QCOMPARE(j.readingDays(rider, first, last), (QMap<QDate, int>{{QDate(2026, 3, 15), 1}, {QDate(2026, 3, 31), 1}}));
        // A year with no readings gives an empty map, not zero counts.
        QVERIFY(j.readingDays({}, QDate(2025, 1, 1), QDate(2025, 12, 31)).isEmpty());
    }

    void aNewerJournalIsLeftAsItIs()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("journal.vsq");
        // Writes a file with this program's application id but a much later user_version and an
        // unknown table layout.
        QVERIFY(runSql(path, "PRAGMA application_id=1448300873; PRAGMA user_version=99;"
                             " CREATE TABLE entry(id INTEGER PRIMARY KEY, later TEXT); INSERT INTO entry VALUES(1, 'x')"));
        // Stored so that, after the journal is closed, a single byte change would show.
        const QByteArray before = contentOf(path);
        {
            journal::Journal j(path);
            QVERIFY(!j.isOpen());
            // takeTrouble reports why the open failed; here the file is newer, not busy or
            // unreadable.
            QCOMPARE(j.takeTrouble(), journal::Trouble::Newer);
            QVERIFY(j.notice().contains("newer version"));
            QVERIFY(!j.notice().contains("could not be read"));
            // A journal that did not open refuses readings with id 0.
            QCOMPARE(j.add(reading("", "2026-05-01T10:00:00", "Rider", "One Card", "", {card(1, "The Fool", true, false)})), 0);
            // Retrying does not change the answer; the file is still newer.
            QCOMPARE(j.retry(), journal::Trouble::Newer);
        }
        // Nothing is set aside and not a byte is changed: a newer file is left to the version that
        // made it.
        QVERIFY(asideFiles(dir.path()).isEmpty());
        QCOMPARE(contentOf(path), before);
    }

    // Another program's lock passes: the journal stays where it is, what could not be read or written
    // says why, and once the lock is gone everything is there again, a reading tried twice kept once.
    void aLockedJournalIsWaitedFor()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("journal.vsq");
        const journal::Entry later = reading("later", "2026-04-01T10:00:00", "Rider", "One Card", "", {card(1, "The Moon", true, false)});
        {
            journal::Journal open(path);
            fillKnown(open);
            // A write under way elsewhere lets reads through and holds writes back.
            LockedFile writer(path, LockedFile::Writing);
            QVERIFY(writer.held());
            // While another connection holds a write lock, add fails with id 0 and the trouble is
            // Busy.
            QCOMPARE(open.add(later), 0);
            QCOMPARE(open.takeTrouble(), journal::Trouble::Busy);
            QVERIFY(!open.setNotes(open.list({}, 0, 1).first().id, "more"));
            QCOMPARE(open.takeTrouble(), journal::Trouble::Busy);
            // Reads still work under the write lock.
            QCOMPARE(open.count({}), 4);
            // A call that succeeds reports no trouble afterwards, so takeTrouble tells about the
            // last call only.
            QCOMPARE(open.takeTrouble(), journal::Trouble::None);
        }

        // An exclusive lock keeps even reads out, so a journal opened now cannot open at all.
        LockedFile exclusive(path, LockedFile::Exclusive);
        QVERIFY(exclusive.held());
        journal::Journal during(path);
        QVERIFY(!during.isOpen());
        QCOMPARE(during.takeTrouble(), journal::Trouble::Busy);
        // A busy file gets no notice; it is neither newer nor unreadable.
        QVERIFY(during.notice().isEmpty());
        QCOMPARE(during.add(later), 0);
        // Retry while the lock is held still gives Busy, and nothing is moved aside.
        QCOMPARE(during.retry(), journal::Trouble::Busy);
        QVERIFY(asideFiles(dir.path()).isEmpty());

        exclusive.release();
        // Once the lock is released, retry opens the same journal in place, without a notice.
        QCOMPARE(during.retry(), journal::Trouble::None);
        QVERIFY(during.notice().isEmpty());
        const qint64 id = during.add(later);
        QVERIFY(id);
        // Adding the same reading again gives back the first id, so it is not kept twice.
        QCOMPARE(during.add(later), id);
        // The four readings written before the locks are still there, with the new one newest.
        QCOMPARE(keysOf(during, {}), (QStringList{"later", "d", "c", "b", "a"}));
        QVERIFY(asideFiles(dir.path()).isEmpty());
    }

    // A full disk passes too: the journal stays, a new one is not half made, and once there is room
    // both take readings. Opening a journal no one has open needs room for its log's index, which a
    // full disk refuses as an I/O error; a journal open already is refused the reading's own write.
    void aFullDiskIsWaitedFor()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("journal.vsq");
        // A path in a directory of its own, so a half-made new journal would show there.
        const QString fresh = dir.filePath("fresh/journal.vsq");
        QVERIFY(QDir(dir.path()).mkdir("fresh"));
        const journal::Entry later = reading("later", "2026-04-01T10:00:00", "Rider", "One Card", "", {card(1, "The Moon", true, false)});
        const journal::Entry latest = reading("latest", "2026-04-02T10:00:00", "Rider", "One Card", "", {card(1, "The Sun", true, false)});
        {
            journal::Journal j(path);
            fillKnown(j);
        }
        {
            FullDisk full(dir.path());
            // An existing journal opened while the disk is full fails with Full and no notice.
            journal::Journal closed(path);
            QVERIFY(!closed.isOpen());
            QCOMPARE(closed.takeTrouble(), journal::Trouble::Full);
            QVERIFY(closed.notice().isEmpty());
            QCOMPARE(closed.retry(), journal::Trouble::Full);
            // A new journal cannot be made either, and no file is set aside in either directory.
            journal::Journal made(fresh);
            QVERIFY(!made.isOpen());
            QCOMPARE(made.takeTrouble(), journal::Trouble::Full);
            QVERIFY(made.notice().isEmpty());
            QVERIFY(asideFiles(dir.path()).isEmpty());
            QVERIFY(asideFiles(dir.filePath("fresh")).isEmpty());

            full.release();
            // After release, retry opens both journals and each takes a reading.
            QCOMPARE(closed.retry(), journal::Trouble::None);
            QVERIFY(closed.add(later));
            QCOMPARE(made.retry(), journal::Trouble::None);
            QVERIFY(made.add(later));
            QCOMPARE(keysOf(made, {}), QStringList{"later"});
        }
        journal::Journal open(path);
        // This time the journal is already open when the disk fills, so only the reading's own
        // write is refused.
        FullDisk full(dir.path());
        QCOMPARE(open.add(latest), 0);
        QCOMPARE(open.takeTrouble(), journal::Trouble::Full);
        // Reads keep working: the five readings from before are counted, and the call leaves no
        // trouble.
        QCOMPARE(open.count({}), 5);
        QCOMPARE(open.takeTrouble(), journal::Trouble::None);
        full.release();
        QVERIFY(open.add(latest));
        QCOMPARE(keysOf(open, {}), (QStringList{"latest", "later", "d", "c", "b", "a"}));
        QVERIFY(asideFiles(dir.path()).isEmpty());
    }

    void unreadableJournalIsSetAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("foreignTable");
        // Plain text repeated until it is longer than an SQLite header, so the file is plainly not
        // a database.
        QTest::newRow("garbage") << QByteArray("this is not a database at all, just words").repeated(200) << QString();
        // A valid SQLite file with another program's table and none of this store's marks.
        QTest::newRow("foreign sqlite file") << QByteArray() << QString("CREATE TABLE tblCards(card TEXT)");
        // Marked with this store's application id and an old user_version, but none of its tables.
        QTest::newRow("ours without its tables") << QByteArray()
                                                 << QString("PRAGMA application_id=1448300873; PRAGMA user_version=1");
    }
    void unreadableJournalIsSetAside()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, foreignTable);
        QTemporaryDir dir;
        const QString path = dir.filePath("journal.vsq");
        // An empty foreignTable means the content bytes are written as they are; otherwise the SQL
        // builds an SQLite file.
        if (foreignTable.isEmpty()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        } else {
            sqlite3 *db = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
            QCOMPARE(sqlite3_exec(db, foreignTable.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
        }
        // The bytes kept here are compared with the set-aside copy after the journal opens.
        QFile original(path);
        QVERIFY(original.open(QIODevice::ReadOnly));
        const QByteArray before = original.readAll();
        original.close();

        // Unlike a newer file, an unreadable one does not stop the journal: it is moved aside and
        // a new journal opens in its place.
        journal::Journal j(path);
        QVERIFY(j.isOpen());
        QVERIFY(j.notice().contains("set aside"));
        // Exactly one copy is made, and the notice names it so the user can find it.
        const QStringList aside = QDir(dir.path()).entryList({"journal-unreadable-*.vsq"});
        QCOMPARE(aside.size(), 1);
        QVERIFY(j.notice().contains(aside.first()));
        QFile kept(dir.filePath(aside.first()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), before);
        // The new journal works: it takes a reading and counts only that one.
        QVERIFY(j.add(reading("", "2026-05-01T10:00:00", "Rider", "One Card", "", {card(1, "The Fool", true, false)})));
        QCOMPARE(j.count({}), 1);
    }

    // A reading is kept whole or not at all: when the file refuses one of its rows, nothing of it stays,
    // nor of any other reading of the same import, and the journal keeps working.
    void aRefusedRowLeavesNothingOfTheReading_data()
    {
        QTest::addColumn<bool>("import");
        QTest::newRow("kept") << false;
        QTest::newRow("imported") << true;
    }
    void aRefusedRowLeavesNothingOfTheReading()
    {
        QFETCH(bool, import);
        QTemporaryDir dir;
        const QString path = dir.filePath("journal.vsq");
        // Opening once creates the schema, so the trigger below can be added to the position
        // table.
        QVERIFY(journal::Journal(path).isOpen());
        // The trigger aborts any insert of position number 2, so the reading two fails partway,
        // after its entry and first position.
        QVERIFY(runSql(path, "CREATE TRIGGER refuse BEFORE INSERT ON position WHEN NEW.number = 2"
                             " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        const journal::Entry one = reading("one", "2026-01-05T10:00:00", "Rider", "One Card", "", {card(1, "The Fool", true, false)});
        const journal::Entry two = reading("two", "2026-01-06T10:00:00", "Rider", "Two Cards", "",
                                           {card(1, "Ace of Cups", false, false), card(2, "Two of Cups", false, true)});
        journal::Journal j(path);
        QVERIFY(j.notice().isEmpty());
        // Import puts one and two in one backup. One would pass alone, yet nothing of the import
        // may stay.
        if (import) {
            journal::Journal source(dir.filePath("source.vsq"));
            QVERIFY(source.add(one) && source.add(two));
            QVERIFY(!journal::importBackup(j, backupOf(source)).ok());
        } else {
            // Adding two directly fails with id 0.
            QCOMPARE(j.add(two), 0);
        }
        // Neither the entry nor its first position stayed; the card list is empty too.
        QCOMPARE(j.count({}), 0);
        QVERIFY(j.cards().isEmpty());
        // The failure leaves the journal working: one reading with only position 1 goes in.
        QVERIFY(j.add(one));
        QCOMPARE(keysOf(j, {}), QStringList{"one"});
    }

    // Texts a reading leaves null are kept as empty ones, and asking for an empty name finds them.
    void nullTextsAreKeptEmpty()
    {
        QTemporaryDir dir;
        journal::Journal j(dir.filePath("journal.vsq"));
        // A default Entry and Position leave every text null, including the spread and the title.
        journal::Entry e;
        journal::Position p;
        p.number = 1;
        e.positions << p;
        const qint64 id = j.add(e);
        QVERIFY(id);
        // A null spread name finds the entry's position, whose null title comes back as an empty
        // string.
        QCOMPARE(j.positionsOf(QString()), (QList<QPair<int, QString>>{{1, ""}}));
        QCOMPARE(j.cardsAt({}, QString(), 1), (journal::Counts{{"", 1}}));
        // The null spread comes back as an empty string.
        QVERIFY(j.entry(id)->spread.isEmpty());
    }

    void exportImportsIntoAnEmptyJournalOnce()
    {
        QTemporaryDir dir;
        journal::Journal source(dir.filePath("a.vsq"));
        fillKnown(source);
        journal::Filter rider;
        rider.deck = "Rider";
        // The full backup leaves out pictures: no position's "png-" bytes appear in it.
        const QByteArray all = backupOf(source);
        QVERIFY(!all.contains("png-"));

        journal::Journal target(dir.filePath("b.vsq"));
        // A deck-filtered backup holds only a and b, the Rider readings.
        const journal::ImportResult first = journal::importBackup(target, backupOf(source, rider));
        QVERIFY(first.ok());
        QCOMPARE(first.added, 2);
        // The full backup then adds c and d and skips a and b, which have the same keys.
        const journal::ImportResult second = journal::importBackup(target, all);
        QVERIFY(second.ok());
        QCOMPARE(second.added, 2);
        QCOMPARE(second.skipped, 2);
        // Importing the same file a third time adds nothing and skips all four.
        const journal::ImportResult again = journal::importBackup(target, all);
        QCOMPARE(again.added, 0);
        QCOMPARE(again.skipped, 4);
        QCOMPARE(keysOf(target, {}), (QStringList{"d", "c", "b", "a"}));
        // Offset 3 of the newest-first list is a in both journals, so the same reading is
        // compared.
        const auto a = target.entry(target.list({}, 3, 1).first().id);
        const auto original = source.entry(source.list({}, 3, 1).first().id);
        QCOMPARE(a->notes, original->notes);
        QCOMPARE(a->when, original->when);
        QCOMPARE(a->positions.size(), original->positions.size());
        QCOMPARE(a->positions[1].card, original->positions[1].card);
        QCOMPARE(a->positions[1].reversed, true);
        // The imported reversed Two of Cups has no picture, since the backup carried none.
        QVERIFY(a->positions[1].picture.isEmpty());
        QCOMPARE(target.statistics({}).mostDrawn, source.statistics({}).mostDrawn);
    }

    void foreignJsonIsRefusedWithNothingAdded_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("not json") << QByteArray("hello");
        // Valid JSON without this store's version field is refused.
        QTest::newRow("other json") << QByteArray(R"({"name": "a deck", "entries": []})");
        QTest::newRow("array") << QByteArray("[1, 2, 3]");
        // The export field's value 7 is refused as newer than this store reads.
        QTest::newRow("newer export") << QByteArray(R"({"vesperineJournal": 7, "entries": []})");
    }
    void foreignJsonIsRefusedWithNothingAdded()
    {
        QFETCH(QByteArray, json);
        QTemporaryDir dir;
        journal::Journal j(dir.filePath("journal.vsq"));
        fillKnown(j);
        const journal::ImportResult r = journal::importBackup(j, json);
        QVERIFY(!r.ok());
        // Each refusal says nothing was imported, and the four readings already there stay as they
        // were.
        QVERIFY(r.error.contains("nothing was imported"));
        QCOMPARE(r.added, 0);
        QCOMPARE(j.count({}), 4);
    }
};

// The test macro supplies the main function for this class, and the moc include supplies the
// meta-object code its slots need.
VESPERINE_TEST(TestJournalStore)
#include "tst_store.moc"
