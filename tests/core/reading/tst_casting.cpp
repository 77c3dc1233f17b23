/*
 * Tests the built-in spread table and the casting of cards. TestBuiltinSpreads checks lookup by
 * exact English name, the order of snapshots and tables, the description texts, what changes when
 * language::apply switches language, and how files of shown texts are read and rejected.
 * TestCasting builds deck compositions from a deck file or in memory and checks pool sizes per
 * arcana and draws from a seeded casting::Random: draws must be distinct, inside the pool and
 * within the chosen arcana, and the count of numbers taken must match. Most draw tests loop over
 * many seeds and check properties rather than fixed values.
 */
#include "common/readingfiles.h"
#include "common/support.h"
#include "common/testmain.h"

#include "core/app/language.h"
#include "core/app/paths.h"
#include "core/journal/journal.h"
#include "core/reading/casting.h"
#include "core/reading/reading.h"
#include "core/reading/report.h"
#include "core/spreads/builtinspreads.h"

#include <QFile>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using casting::Arcana;

class TestBuiltinSpreads : public QObject {
    Q_OBJECT
private slots:
    void nameTestIsExact_data()
    {
        // Each row gives a name and the entry byName should find, where 0 means no match. Outer
        // blanks are trimmed ("  The Line Spread " finds 6), but case, inner blanks and table
        // names never match.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("entry");
        QTest::newRow("exact") << "Eliphas Levy Wheel Spread (Guiley)" << 5;
        QTest::newRow("outer blanks") << "  The Line Spread " << 6;
        QTest::newRow("other case") << "celtic cross" << 0;
        QTest::newRow("inner blanks") << "One  Card" << 0;
        QTest::newRow("table name") << "CelticCross" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void nameTestIsExact()
    {
        QFETCH(QString, name);
        QFETCH(int, entry);
        const builtin::Spread *s = builtin::byName(name);
        QCOMPARE(s ? s->entry : 0, entry);
        // isBuiltin must agree with byName: true exactly when an entry is found.
        QCOMPARE(builtin::isBuiltin(name), entry != 0);
    }

    // The wheel and the line spread have crossed snapshot numbers; every other field follows the list.
    void entriesKeepTheirSnapshotsAndTables()
    {
        const auto &all = builtin::spreads();
        // Eight built-ins in list order; index 4 is the Eliphas entry, whose snapshot is c5.jpg.
        QCOMPARE(int(all.size()), 8);
        QStringList snapshots, tables;
        for (const builtin::Spread &s : all) {
            snapshots << s.snapshot;
            tables << s.table + "/" + QString::number(s.cards);
        }
        QCOMPARE(snapshots, (QStringList{"c0.jpg", "c1.jpg", "c2.jpg", "c3.jpg", "c5.jpg", "c4.jpg", "c6.jpg", "c7.jpg"}));
        QCOMPARE(tables, (QStringList{"CelticCross/10", "OneCard/1", "TwoCards/2", "ThreeCards/3", "Eliphas/5",
                                      "TheLineSpread/5", "SevenCardChakraLayout/7", "FourSeasonsSpread/8"}));
        // all[4] is the Eliphas entry; its snapshot resolves inside the pictures folder.
        QVERIFY(builtin::snapshotPath(all[4]).startsWith(paths::picsFolder()));
    }

    void onlyTheCelticCrossReportWordingDiffers()
    {
        for (const builtin::Spread &s : builtin::spreads()) {
            if (s.name == "Celtic Cross") {
                QVERIFY(s.setupDescription.startsWith("This is one of the most common spreads."));
                // The replace works on a copy, so the Celtic Cross report text must equal its
                // setup text with "most common" changed to "mot common".
                QCOMPARE(QString(s.setupDescription).replace("most common", "mot common"), s.reportDescription);
            } else {
                QCOMPARE(s.reportDescription, s.setupDescription);
            }
        }
        // The double blank between sentences must survive as written.
        QVERIFY(builtin::byName("Seven Card Chakra Layout")->setupDescription.contains("bottom to top.  This spread"));
    }

    // In another language the spreads show its names and descriptions and keep their English names,
    // by which catalogues, the journal and a reading know them; the report is headed with the shown
    // name, and the Celtic Cross still turns its second card.
    void translatedSpreadsKeepTheirEnglishNames()
    {
        TempDataFolder data;
        const builtin::Spread *english = builtin::byName("Celtic Cross");
        // Restores English even when a check fails and returns early, so later tests see English
        // texts.
        const auto back = qScopeGuard([] { language::apply(QStringLiteral("en")); });
        language::apply(QStringLiteral("de"));
        const builtin::Spread *german = builtin::byName("Celtic Cross");
        // After the switch, byName returns a different object. The pointer taken before still
        // shows the English name, as checked below.
        QVERIFY(german && german != english);
        QCOMPARE(german->shownName, QStringLiteral("Keltisches Kreuz"));
        QCOMPARE(builtin::spreads()[6].shownName, QStringLiteral("Chakra-Legung mit sieben Karten"));
        QVERIFY(german->setupDescription.startsWith("Dies ist eines der bekanntesten Legesysteme"));
        QCOMPARE(german->reportDescription, german->setupDescription);
        QCOMPARE(english->shownName, QStringLiteral("Celtic Cross"));
        // With true the translated name is given, with false the English one, and a name that is
        // not built in comes back unchanged.
        QCOMPARE(builtin::shownName("Celtic Cross", true), QStringLiteral("Keltisches Kreuz"));
        QCOMPARE(builtin::shownName("Celtic Cross", false), QStringLiteral("Celtic Cross"));
        QCOMPARE(builtin::shownName("My Own", true), QStringLiteral("My Own"));
        // Lookup goes only by the English name, never by the shown one.
        QVERIFY(!builtin::byName("Keltisches Kreuz"));

        reading::Choice choice;
        choice.builtin = german;
        choice.positions = german->cards;
        reading::Reading r;
        r.spread = german->name;
        r.description = german->reportDescription;
        // The choice asks for as many positions as the spread has cards.
        r.places = reading::placesOf(choice);
        // The Celtic Cross turns the place at index 1, its second card, by one quarter turn.
        QCOMPARE(r.places.value(1).quarterTurns, 1);
        const QString text = report::plainText(reading::reportOf(r, QString()));
        QVERIFY2(text.contains("Keltisches Kreuz") && !text.contains("Celtic Cross"), qPrintable(text));
        // The journal entry keeps the English name even though the report shows the German one.
        QCOMPARE(reading::entryOf(r).spread, QStringLiteral("Celtic Cross"));
        // The journal keeps the arcana in English too: its statistics and recurring cards look for it.
        r.arcana = casting::Arcana::Major;
        QCOMPARE(reading::entryOf(r).arcana, QStringLiteral("Major Arcana"));
    }

    void shownTextsFilesAreChecked_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error");
        // Each row gives the file content and a piece of text the error must contain.
        QTest::newRow("unknown table") << QByteArray("table: Celtic\nname: a\ndescription: b\n") << "table must be one of";
        QTest::newRow("table twice") << QByteArray("table: OneCard\nname: a\ndescription: b\n\ntable: OneCard\nname: c\ndescription: d\n")
                                     << "record 2 (line 5): the table OneCard is named twice";
        QTest::newRow("key missing") << QByteArray("table: OneCard\nname: a\n") << "missing key \"description\"";
    }

    void shownTextsFilesAreChecked()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, error);
        QTemporaryDir dir;
        QFile f(dir.filePath("spreadnames.txt"));
        // The whole text must be written, and the file is closed before reading so that the
        // content is flushed.
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(text) == text.size());
        f.close();
        const builtin::ShownTextsResult read = builtin::readShownTexts(f.fileName());
        QVERIFY2(read.error.contains(error), qPrintable(read.error));
        // Any error leaves byTable empty; no part of a failing file is kept.
        QVERIFY(read.byTable.isEmpty());
    }

    // Every language the program offers names each built-in spread in the file built into it.
    void everyLanguageNamesEverySpread()
    {
        // Every language except English must have a file that parses and names all eight tables,
        // the same count entriesKeepTheirSnapshotsAndTables expects.
        for (const language::Language &l : language::available()) {
            if (l.code == QLatin1String("en"))
                continue;
            const builtin::ShownTextsResult read = builtin::readShownTexts(builtin::shownTextsFile(l.code));
            QVERIFY2(read.ok(), qPrintable(l.code + ": " + read.error));
            QCOMPARE(read.byTable.size(), 8);
        }
    }
};

class TestCasting : public QObject {
    Q_OBJECT

    static casting::DeckComposition composition(const QList<bool> &major, int maxcard = -1)
    {
        // Builds a composition in memory. rows is the list length and a negative maxcard becomes
        // rows; each 0-based index goes to major or minor. {true,false,true} gives major {0,2},
        // minor {1}, rows 3 and maxcard 3.
        casting::DeckComposition d;
        d.rows = int(major.size());
        d.maxcard = maxcard < 0 ? d.rows : maxcard;
        for (int i = 0; i < major.size(); ++i)
            (major[i] ? d.major : d.minor).append(i);
        return d;
    }

private slots:
    void compositionFollowsTableOrder()
    {
        TempDataFolder data;
        // Per the checks below, the ten flags become the rows and 12 is the maxcard the deck
        // states.
        fixture::addDeck("Scattered", "Deck7.vsq", {false, true, false, false, true, true, false, false, false, true}, 12);
        const casting::DeckComposition d = casting::readDeck(paths::deckFile("Deck7.vsq"));
        QCOMPARE(d.maxcard, 12);
        QCOMPARE(d.rows, 10);
        // The indices are 0-based positions in table order.
        QCOMPARE(d.major, (QList<int>{1, 4, 5, 9}));
        QCOMPARE(d.minor, (QList<int>{0, 2, 3, 6, 7, 8}));
        // The header claims two cards the file does not have; the whole-deck pool does not count them.
        QCOMPARE(casting::poolSize(d, Arcana::Whole), 10);
        QCOMPARE(casting::poolSize(d, Arcana::Major), 4);
        QCOMPARE(casting::poolSize(d, Arcana::Minor), 6);

        // A missing deck file gives an empty composition with pool 0 instead of an error.
        const casting::DeckComposition missing = casting::readDeck(paths::deckFile("Deck99.vsq"));
        QCOMPARE(missing.rows, 0);
        QCOMPARE(casting::poolSize(missing, Arcana::Whole), 0);
        // The whole-deck pool is capped by both rows and maxcard: 10 rows with maxcard 12 give 10,
        // and 10 rows with maxcard 8 give 8.
        QCOMPARE(casting::poolSize(composition(QList<bool>(10, true), 8), Arcana::Whole), 8);
    }

    void drawsAreDistinctAndInsideThePool()
    {
        for (quint64 seed = 1; seed <= 200; ++seed) {
            casting::Random random(seed);
            int attempts = 0;
            // Draws 7 distinct values from 1..9. The callback runs once per attempt, redraws
            // included, so attempts can exceed 7.
            const QList<int> values = casting::drawValues(7, 9, random, [&] { ++attempts; });
            QCOMPARE(values.size(), 7);
            QCOMPARE(QSet<int>(values.begin(), values.end()).size(), 7);
            for (int v : values)
                QVERIFY2(v >= 1 && v <= 9, qPrintable(QString::number(v)));
            // Every attempt, redraws included, lets the window catch up.
            QCOMPARE(attempts, random.taken());
            QVERIFY(attempts >= 7);
        }
    }

    void everyPoolCardIsReachable()
    {
        QSet<int> seen;
        casting::Random random(42);
        for (int i = 0; i < 400; ++i)
            seen.unite(QSet<int>{casting::drawValues(1, 12, random).first()});
        QCOMPARE(seen.size(), 12);
    }

    void aPoolAsLargeAsTheSpreadUsesEveryCardOnce()
    {
        // With maxcard 8, the whole pool is eight rows. Drawing all eight must give each 1-based
        // row exactly once.
        const casting::DeckComposition d = composition(fixture::arcanaRows(5, 3), 8);
        casting::Random random(7);
        QList<int> rows = casting::draw(8, d, Arcana::Whole, random);
        std::sort(rows.begin(), rows.end());
        QCOMPARE(rows, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    }

    void aSpreadLargerThanThePoolDrawsNothing()
    {
        casting::Random random(3);
        int attempts = 0;
        // When the count exceeds the pool, the result is empty and no attempt is made.
        QVERIFY(casting::drawValues(4, 3, random, [&] { ++attempts; }).isEmpty());
        QCOMPARE(attempts, 0);
        // Three drawn from two major cards is empty, and with maxcard 0 even one card from the
        // whole deck is empty.
        QVERIFY(casting::draw(3, composition({true, true, false, false}), Arcana::Major, random).isEmpty());
        QVERIFY(casting::draw(1, composition({true, true}, 0), Arcana::Whole, random).isEmpty());
    }

    // Major and minor cards sit scattered through the table; a draw of one arcana stays inside it.
    void anArcanaDrawGivesOnlyThatArcana_data()
    {
        QTest::addColumn<int>("arcana");
        QTest::addColumn<bool>("wantMajor");
        QTest::newRow("major") << int(Arcana::Major) << true;
        QTest::newRow("minor") << int(Arcana::Minor) << false;
    }
    void anArcanaDrawGivesOnlyThatArcana()
    {
        QFETCH(int, arcana);
        QFETCH(bool, wantMajor);
        // Twelve rows: five major at indices 1, 4, 5, 7 and 10, and seven minor.
        const QList<bool> major{false, true, false, false, true, true, false, true, false, false, true, false};
        const casting::DeckComposition d = composition(major);
        const int pool = casting::poolSize(d, Arcana(arcana));
        QSet<int> seen;
        for (quint64 seed = 1; seed <= 100; ++seed) {
            casting::Random random(seed);
            const QList<int> rows = casting::draw(3, d, Arcana(arcana), random);
            QCOMPARE(rows.size(), 3);
            QCOMPARE(QSet<int>(rows.begin(), rows.end()).size(), 3);
            for (int row : rows) {
                // Rows are 1-based, so row r is checked against major[r - 1].
                QVERIFY(row >= 1 && row <= major.size());
                QCOMPARE(major[row - 1], wantMajor);
                seen.insert(row);
            }
        }
        // Across 100 seeds, every card of the chosen arcana must have been drawn.
        QCOMPARE(seen.size(), pool);
        // The whole pool drawn at once is that arcana, each card once.
        casting::Random random(5);
        QList<int> all = casting::draw(pool, d, Arcana(arcana), random);
        std::sort(all.begin(), all.end());
        QList<int> expected;
        // Turns the 0-based indices into the 1-based rows that draw returns.
        for (int p : wantMajor ? d.major : d.minor)
            expected << p + 1;
        QCOMPARE(all, expected);
    }

    void reversedOnlyAboveOneHalf_data()
    {
        QTest::addColumn<double>("u");
        QTest::addColumn<bool>("reversed");
        // Only values strictly above 0.5 reverse; 0.5 itself stays upright.
        QTest::newRow("0") << 0.0 << false;
        QTest::newRow("0.49") << 0.49 << false;
        QTest::newRow("0.5 rounds to even") << 0.5 << false;
        QTest::newRow("just above 0.5") << 0.5000001 << true;
        QTest::newRow("0.99") << 0.99 << true;
    }
    void reversedOnlyAboveOneHalf()
    {
        QFETCH(double, u);
        QFETCH(bool, reversed);
        QCOMPARE(casting::reversedFor(u), reversed);
    }

    void reversalOffTakesNoNumber()
    {
        // With reversal off, no number is taken, so the Random's later sequence is left unchanged.
        casting::Random random(11);
        for (int i = 0; i < 50; ++i)
            QVERIFY(!casting::castReversed(false, random));
        QCOMPARE(random.taken(), 0);
    }

    void reversalOnTurnsAboutHalf()
    {
        casting::Random random(2024);
        int reversed = 0;
        for (int i = 0; i < 1000; ++i)
            reversed += casting::castReversed(true, random) ? 1 : 0;
        // With reversal on, each call takes exactly one number.
        QCOMPARE(random.taken(), 1000);
        // The band 430..570 around 500 holds for this seed; other seeds could fall outside it.
        QVERIFY2(reversed > 430 && reversed < 570, qPrintable(QString::number(reversed)));
    }
};

VESPERINE_TEST(TestBuiltinSpreads)
VESPERINE_TEST(TestCasting)

#include "tst_casting.moc"
