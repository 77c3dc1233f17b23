#pragma once

#include "core/journal/journal.h"

#include <QList>
#include <QPair>
#include <QString>

namespace report {
class Writer;
}

// The balance of one reading: majors against minors, the suits, and how many lie reversed.
namespace reading {

struct Balance {
    int cards = 0;    // positions with a card
    int majors = 0;
    int minors = 0;
    int reversed = 0;
    // The four suits in their usual order, each even when none came up, then any other suit a deck
    // names; empty when no card names a suit.
    QList<QPair<QString, int>> suits;
};

Balance balanceOf(const QList<journal::Position> &positions);

// The short section of the report that shows it; nothing for a reading without cards.
void balanceBlock(report::Writer &w, const Balance &b);

} // namespace reading
