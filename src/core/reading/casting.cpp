/*
 * Chooses the cards of a reading. readDeck reads a deck's card table into 0-based row positions
 * split by arcana, together with the header's card count. poolSize gives how many cards a draw may
 * choose from, drawValues takes distinct values from a Random, and toDeckRows maps them to 1-based
 * rows. A seed fixed with setFixedSeed makes each later reading repeat its numbers.
 */
#include "core/reading/casting.h"

#include "core/decks/deckfiles.h"
#include "core/store/catalogue.h"
#include "core/store/recordset.h"

#include <QDateTime>

#include <algorithm>

namespace casting {

namespace {
std::optional<quint64> &fixedSeed()
{
    // Shared by forReading and setFixedSeed; an empty value means the seed comes from the clock.
    static std::optional<quint64> seed;
    return seed;
}
} // namespace

Random Random::forReading()
{
    if (fixedSeed())
        return Random(*fixedSeed());
    // The clock alone would repeat a reading started within the same millisecond.
    return Random(quint64(QDateTime::currentMSecsSinceEpoch()) ^ quint64(std::random_device{}()));
}

void Random::setFixedSeed(std::optional<quint64> seed) { fixedSeed() = seed; }

double Random::uniform()
{
    ++taken_;
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

DeckComposition readDeck(const QString &deckPath)
{
    store::Connection cn;
    store::OpenConnection(cn, deckPath);
    store::Recordset cards;
    return readDeck(cn, cards);
}

DeckComposition readDeck(store::Connection &cn, store::Recordset &cards)
{
    DeckComposition deck;
    store::Recordset header;
    if (store::OpenRecordset(cards, cn, QStringLiteral("Select * from tblCards")) && cards.RecordCount() > 0) {
        deck.rows = cards.RecordCount();
        cards.MoveFirst();
        for (int i = 0; !cards.isEOF(); ++i, cards.MoveNext())
            (cards.yes(QStringLiteral("ismajorarcana")) ? deck.major : deck.minor).append(i);
    }
    if (store::OpenRecordset(header, cn, QStringLiteral("Select * from tblDeckNames")) && header.RecordCount() > 0) {
        header.MoveFirst();
        // The lambda reads deck.rows when it is called, so it yields the row count found above, or
        // 0 when the card table could not be read.
        deck.maxcard = int(store::checkedCount(header.number(QStringLiteral("maxcard")), decks::kMaxCreatedCards,
                                               [&] { return deck.rows; }));
    }
    return deck;
}

int poolSize(const DeckComposition &deck, Arcana arcana)
{
    switch (arcana) {
    case Arcana::Major: return int(deck.major.size());
    case Arcana::Minor: return int(deck.minor.size());
    case Arcana::Whole: break;
    }
    // A missing header leaves maxcard at 0, so the whole-deck pool is empty. A maxcard of 78 with
    // 22 rows gives 22.
    return std::max(0, std::min(deck.maxcard, deck.rows));
}

QList<int> drawValues(int n, int m, Random &random, const std::function<void()> &eachAttempt)
{
    QList<int> drawn;
    if (n <= 0 || n > m)
        return drawn;
    drawn.reserve(n);
    while (drawn.size() < n) {
        if (eachAttempt)
            eachAttempt();
        // u in [0,1) gives 1..m: with m = 3, u = 0.999 gives int(2.997)+1 = 3. A value already
        // drawn is thrown away and another is tried.
        const int r = int(random.uniform() * m) + 1;
        if (!drawn.contains(r))
            drawn.append(r);
    }
    return drawn;
}

QList<int> toDeckRows(const QList<int> &values, const DeckComposition &deck, Arcana arcana)
{
    const QList<int> *places = arcana == Arcana::Major ? &deck.major : arcana == Arcana::Minor ? &deck.minor : nullptr;
    QList<int> rows;
    rows.reserve(values.size());
    for (int r : values)
        rows.append(places ? places->value(r - 1, -1) + 1 : r);
    return rows;
}

QList<int> draw(int n, const DeckComposition &deck, Arcana arcana, Random &random,
                const std::function<void()> &eachAttempt)
{
    return toDeckRows(drawValues(n, poolSize(deck, arcana), random, eachAttempt), deck, arcana);
}

// Exactly 0.5 stays upright.
bool reversedFor(double u) { return u > 0.5; }

bool castReversed(bool allowed, Random &random) { return allowed && reversedFor(random.uniform()); }

} // namespace casting
