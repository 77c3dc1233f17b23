#include "common/support.h"
#include "common/testmain.h"

#include "core/journal/journal.h"
#include "core/journal/recurring.h"
#include "core/reading/balance.h"
#include "core/reading/cardofday.h"
#include "core/reading/reading.h"
#include "core/reading/report.h"
#include "core/store/recordset.h"

#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using journal::Drawn;

namespace {

const QDateTime kNow = QDateTime(QDate(2026, 6, 30), QTime(21, 0));

// `n` readings of `size` cards from `pool`, one a day back from kNow, the newest first; `card` lies in
// those whose index (0 = newest) is listed, the other places take cards no two readings share.
QList<Drawn> readings(int n, int size, int pool, const QList<int> &withCard, const QString &card = "The Tower",
                      int daysApart = 1)
{
    QList<Drawn> out;
    for (int i = 0; i < n; ++i) {
        Drawn d{kNow.addDays(-i * daysApart), {}, pool};
        if (withCard.contains(i))
            d.cards << card;
        while (d.cards.size() < size)
            d.cards << QStringLiteral("Filler %1-%2").arg(i).arg(d.cards.size());
        out << d;
    }
    return out;
}

double binomialTail(int n, double p, int k)
{
    double sum = 0;
    for (int j = k; j <= n; ++j)
        sum += std::tgamma(n + 1) / (std::tgamma(j + 1) * std::tgamma(n - j + 1)) * std::pow(p, j) * std::pow(1 - p, n - j);
    return sum;
}

journal::Position position(int number, const QString &card, bool major, const QString &suit, bool reversed)
{
    journal::Position p;
    p.number = number;
    p.card = card;
    p.major = major;
    p.suit = suit;
    p.reversed = reversed;
    return p;
}

} // namespace

class TestInsight : public QObject {
    Q_OBJECT
private slots:
    void chanceIsTheBinomialTail()
    {
        for (const auto &[n, p, k] : QList<std::tuple<int, double, int>>{
                 {5, 3.0 / 78, 3}, {5, 10.0 / 78, 3}, {20, 1.0 / 78, 4}, {30, 3.0 / 78, 3}, {4, 0.5, 2}})
            QVERIFY2(std::abs(journal::chanceOfAtLeast(QList<double>(n, p), k) - binomialTail(n, p, k)) < 1e-12,
                     qPrintable(QStringLiteral("n=%1 k=%2").arg(n).arg(k)));
        QCOMPARE(journal::chanceOfAtLeast({0.3, 0.4}, 0), 1.0);
        QCOMPARE(journal::chanceOfAtLeast({0.3, 0.4}, 3), 0.0);
        // Readings of different sizes: 1 - (both miss) for at least one.
        QVERIFY(std::abs(journal::chanceOfAtLeast({0.1, 0.5}, 1) - (1 - 0.9 * 0.5)) < 1e-12);
    }

    void recurringOverSmallJournals_data()
    {
        QTest::addColumn<QList<Drawn>>("journal");
        QTest::addColumn<int>("times");   // 0: nothing flagged
        QTest::addColumn<int>("readings");
        QTest::addColumn<int>("days");
        // Three-card readings from a full deck: three of five happens by chance 1 in ~1,900.
        QTest::newRow("3 of last 5, three cards") << readings(5, 3, 78, {0, 2, 4}) << 3 << 5 << 0;
        QTest::newRow("3 of last 5 among older ones") << readings(12, 3, 78, {1, 2, 3}, "The Tower", 10) << 3 << 5 << 0;
        // Ten-card readings catch a card three times in five 1.6% of the time: chance explains it.
        QTest::newRow("3 of last 5, ten cards") << readings(5, 10, 78, {0, 2, 4}) << 0 << 0 << 0;
        QTest::newRow("2 of last 5") << readings(5, 3, 78, {0, 1}) << 0 << 0 << 0;
        // A deck of five brings every card up most of the time.
        QTest::newRow("5 of 5, deck of 5") << readings(5, 3, 5, {0, 1, 2, 3, 4}) << 0 << 0 << 0;
        QTest::newRow("pool unknown") << readings(5, 3, 0, {0, 1, 2, 3, 4}) << 0 << 0 << 0;
        // A card a day for twenty days: four times is rare, and only the month shows it.
        QTest::newRow("4 of 20 daily cards") << readings(20, 1, 78, {0, 7, 12, 19}) << 4 << 20 << 30;
        // Thirty three-card readings hold a card three times one month in nine.
        QTest::newRow("3 of 30 in a month") << readings(30, 3, 78, {3, 12, 25}) << 0 << 0 << 0;
        QTest::newRow("7 of 30 in a month") << readings(30, 3, 78, {3, 6, 9, 12, 15, 18, 25}) << 7 << 30 << 30;
        // Spread over two months and out of the last five, it is never counted together.
        QTest::newRow("3 beyond the month") << readings(20, 3, 78, {6, 12, 18}, "The Tower", 4) << 0 << 0 << 0;
        // Readings after `now` are not the past.
        QList<Drawn> later = readings(5, 3, 78, {0, 1, 2});
        for (Drawn &d : later)
            d.when = d.when.addDays(10);
        later += readings(5, 3, 78, {});
        QTest::newRow("later readings left out") << later << 0 << 0 << 0;
        // The same card twice in one reading counts once.
        QList<Drawn> twice = readings(5, 3, 78, {0, 1});
        twice[0].cards[1] = "The Tower";
        QTest::newRow("twice in one reading") << twice << 0 << 0 << 0;
    }
    void recurringOverSmallJournals()
    {
        QFETCH(QList<Drawn>, journal);
        QFETCH(int, times);
        const QList<journal::Recurrence> found = journal::recurringCards(journal, kNow);
        if (times == 0) {
            QVERIFY2(found.isEmpty(), qPrintable(found.value(0).card + " " + QString::number(found.value(0).chance)));
            return;
        }
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0].card, QStringLiteral("The Tower"));
        QCOMPARE(found[0].times, times);
        QTEST(found[0].readings, "readings");
        QTEST(found[0].days, "days");
        QVERIFY(found[0].chance > 0 && found[0].chance < 0.01);
        QVERIFY(journal::describe(found[0]).startsWith("The Tower: in " + QString::number(times)));
    }

    void recurringInAReadingNamesOnlyItsCards()
    {
        QList<Drawn> earlier = readings(6, 3, 78, {1, 2});
        earlier += readings(6, 3, 78, {1, 2, 3}, "Death");
        const Drawn shown = earlier.takeFirst();
        Drawn now = shown;
        now.cards = {"The Tower", "Three of Cups", "Five of Wands"};
        const auto found = journal::recurringIn(now, earlier);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0].card, QStringLiteral("The Tower"));
        QCOMPARE(found[0].times, 3);
        // A reading without earlier ones is never recurring.
        QVERIFY(journal::recurringIn(now, {}).isEmpty());
    }

    void balanceOfOneReading()
    {
        const QList<journal::Position> cards{
            position(1, "The Tower", true, {}, true),       position(2, "Two of Cups", false, "Cups", false),
            position(3, "Ace of Cups", false, "Cups", true), position(4, "Page of Swords", false, "Swords", false),
            position(5, "", false, {}, false), // a card the deck lacked
        };
        const reading::Balance b = reading::balanceOf(cards);
        QCOMPARE(b.cards, 4);
        QCOMPARE(b.majors, 1);
        QCOMPARE(b.minors, 3);
        QCOMPARE(b.reversed, 2);
        QCOMPARE(b.suits, (QList<QPair<QString, int>>{{"Wands", 0}, {"Cups", 2}, {"Swords", 1}, {"Pentacles", 0}}));
        report::Writer w;
        reading::balanceBlock(w, b);
        const QString text = report::plainText(w.runs());
        for (const char *line : {"Balance of the Reading", "Major Arcana: 1 (25%), Minor Arcana: 3 (75%)",
                                 "Suits: Wands 0, Cups 2, Swords 1, Pentacles 0", "Reversed: 2 of 4 (50%)"})
            QVERIFY2(text.contains(line), line);

        // Suits a deck names otherwise follow the usual four; a deck that names none shows none.
        QCOMPARE(reading::balanceOf({position(1, "Coins 3", false, "Coins", false)}).suits.last(),
                 qMakePair(QStringLiteral("Coins"), 1));
        QVERIFY(reading::balanceOf({position(1, "Drei Kelche", false, {}, false)}).suits.isEmpty());
        report::Writer none;
        reading::balanceBlock(none, reading::balanceOf({position(1, "", false, {}, false)}));
        QVERIFY(none.runs().isEmpty());
    }

    // A translated deck names its suits in its own words: the suits still count, taken from the
    // standard order of its 78 cards. A smaller deck's cards without an English suit name have none.
    void balanceOfATranslatedDeck()
    {
        store::Connection cn;
        store::Recordset cards;
        store::OpenConnection(cn, pristineFolder() + "/l10n/de/decks/Deck1.vsq");
        QVERIFY(store::OpenRecordset(cards, cn, "Select * from tblCards"));
        QCOMPARE(cards.RecordCount(), 78);
        // Der Narr, Ass der Stäbe, Zwei der Kelche, Königin der Schwerter, König der Münzen.
        const QList<int> rows{1, 23, 38, 63, 78};
        QList<reading::Place> places(rows.size());
        reading::layCards(places, cards, rows, QList<bool>(rows.size(), false));
        QCOMPARE(places[1].card.card, QStringLiteral("Ass der Stäbe"));
        reading::Reading r;
        r.places = places;
        const reading::Balance b = reading::balanceOf(reading::entryOf(r).positions);
        QCOMPARE(b.majors, 1);
        QCOMPARE(b.suits, (QList<QPair<QString, int>>{{"Wands", 1}, {"Cups", 1}, {"Swords", 1}, {"Pentacles", 1}}));

        QCOMPARE(reading::cardOfDayEntry(cards, {40, false, false, false}, "Klassisch", 78, kNow).positions[0].suit,
                 QStringLiteral("Cups"));
        QCOMPARE(journal::suitOf("Zwei der Kelche", 38, 5), QString());
        QCOMPARE(journal::suitOf("Two of Coins", 38, 78), QStringLiteral("Coins"));
    }

    void journalKeepsPoolAndCardOfDay()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("journal.vsq");
        const QDateTime noon(QDate(2026, 6, 30), QTime(12, 0));
        {
            journal::Journal j(path);
            journal::Entry daily;
            daily.when = noon;
            daily.deck = "Rider";
            daily.positions = {position(1, "The Star", true, {}, false)};
            daily.pool = 78;
            daily.cardOfDay = true;
            const qint64 id = j.add(daily);
            QVERIFY(id);
            QCOMPARE(j.entry(id)->pool, 78);
            QVERIFY(j.entry(id)->cardOfDay);
            QCOMPARE(j.cardOfDay(noon.date())->positions.value(0).card, QStringLiteral("The Star"));
            QVERIFY(!j.cardOfDay(noon.date().addDays(1)));
            // A second card the same day is refused whole.
            daily.key.clear();
            QCOMPARE(j.add(daily), 0);
            // Readings kept without their pool take the cards of their deck the journal has seen.
            for (int i = 1; i <= 3; ++i) {
                journal::Entry e;
                e.when = noon.addDays(-i);
                e.deck = "Rider";
                e.positions = {position(1, QStringLiteral("Card %1").arg(i), false, {}, false),
                               position(2, "The Star", true, {}, false)};
                QVERIFY(j.add(e));
            }
            const QList<Drawn> drawn = j.draws(noon, 5, 30);
            QCOMPARE(drawn.size(), 4);
            QCOMPARE(drawn[0].pool, 78);
            QCOMPARE(drawn[1].pool, 4);
            QCOMPARE(drawn[1].cards, (QStringList{"Card 1", "The Star"}));
            QCOMPARE(j.draws(noon.addSecs(-1), 5, 30).size(), 3);
            QVERIFY(j.remove(id));
            QVERIFY(!j.cardOfDay(noon.date()));
        }
        // A journal of the first schema, without these tables, opens and gains them.
        QVERIFY(runSql(path, "DROP TABLE entry_pool; DROP TABLE card_of_day;"));
        journal::Journal older(path);
        QVERIFY(older.isOpen());
        QCOMPARE(older.draws(noon, 5, 30).size(), 3);
        QVERIFY(!older.cardOfDay(noon.date()));
    }
};

VESPERINE_TEST(TestInsight)
#include "tst_insight.moc"
