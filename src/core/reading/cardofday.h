#pragma once

#include "core/journal/journal.h"

#include <QDateTime>
#include <QString>

namespace store {
class Recordset;
}

// One card drawn, or recorded from a real deck, for the day, kept as a one-card reading.
namespace reading {

struct DayCard {
    int row = 0;            // 1-based row of the deck's tblCards
    bool reversed = false;
    bool recorded = false;  // taken from a real deck, not drawn here
    bool reverseAllowed = false;
};

// The journal's entry for the card of the day from the deck open in `cards` (which it moves to the
// card), drawn from `pool` cards of the deck named `deckName`, cast at `when`.
journal::Entry cardOfDayEntry(store::Recordset &cards, const DayCard &card, const QString &deckName, int pool,
                              const QDateTime &when);

} // namespace reading
