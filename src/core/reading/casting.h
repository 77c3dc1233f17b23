#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <random>

// Which cards of a deck fall on the positions of a spread, and which of them lie reversed.
namespace store {
class Connection;
class Recordset;
} // namespace store

namespace casting {

// A uniform generator; one is seeded per reading and serves both the draw and the reversals.
class Random {
public:
    explicit Random(quint64 seed = 0) : engine_(seed) {}
    // Seeded from the clock, or from the seed tests fixed with setFixedSeed.
    static Random forReading();
    static void setFixedSeed(std::optional<quint64> seed);

    // Uniform in [0, 1).
    double uniform();
    // How many numbers have been taken so far.
    int taken() const { return taken_; }

private:
    std::mt19937_64 engine_;
    int taken_ = 0;
};

enum class Arcana { Whole, Major, Minor };

// What the reading setup reads from a deck file.
struct DeckComposition {
    int maxcard = 0;     // the header's card count
    int rows = 0;        // rows really in tblCards
    QList<int> major;    // 0-based row positions of the major cards, in table order
    QList<int> minor;    // and of the others
};

// A missing file or table gives an empty composition.
DeckComposition readDeck(const QString &deckPath);
// The same from a deck open on `cn`; `cards` is left holding its cards, for a reading cast from it.
DeckComposition readDeck(store::Connection &cn, store::Recordset &cards);

// How many cards the draw chooses from. The whole deck never counts cards the file does not have.
int poolSize(const DeckComposition &deck, Arcana arcana);

// n distinct values in 1..m, drawn in position order, a value already drawn being drawn again.
// `eachAttempt` runs before every attempt. Empty when n exceeds m, which could never finish.
QList<int> drawValues(int n, int m, Random &random, const std::function<void()> &eachAttempt = {});

// Maps drawn values to 1-based deck rows in table order: the r-th row of the deck, or the r-th card of
// the chosen arcana.
QList<int> toDeckRows(const QList<int> &values, const DeckComposition &deck, Arcana arcana);

// The whole draw of one reading: n cards from the pool, as 1-based deck rows.
QList<int> draw(int n, const DeckComposition &deck, Arcana arcana, Random &random,
                const std::function<void()> &eachAttempt = {});

// Rounding u half to even gives 1 only above one half.
bool reversedFor(double u);
// Decides one position when reversed cards are allowed; otherwise upright, and no number is taken.
bool castReversed(bool allowed, Random &random);

} // namespace casting
