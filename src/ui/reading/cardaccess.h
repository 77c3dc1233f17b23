#pragma once

class QWidget;

// What a screen reader gets of the cards of a reading and of the backs to take by hand: a list whose
// items are the cards, each heard by its own name ("Card 3: The Tower, reversed"), or the backs
// ("back 14 of 75"), the one with the focus or the mark reported as it moves.
namespace cardaccess {

// The cards (picture boxes with their "index") lying on `cloth`; each is named by its accessible name.
void markCards(QWidget *cloth);
// The backs (picture boxes with their "index") in `area`; those taken are disabled and drop out.
void markBacks(QWidget *area);
// The mark over the backs moved to the back with this index (-1: none); reported while the area has
// the focus.
void backMarked(QWidget *area, int index);

} // namespace cardaccess
