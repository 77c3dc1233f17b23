#pragma once

#include "cardstyle.h"

#include <QImage>
#include <QString>

class QPainter;

// The faces of the default deck, drawn by code when the installed data is made.
namespace cardfaces {

using cardstyle::Suit;

struct Face {
    QString name;    // "Queen of Pentacles"
    QString numeral; // as the card texts give it: "XXI", "Ace", "7", "Queen"
    QString rankWord; // an ace's or court card's rank in the deck's language ("Königin"); the numeral when empty
    Suit suit = Suit::None;
    int major = -1;  // 0 (The Fool) .. 21 (The World) for the major arcana
    int rank = 0;    // minor arcana: 1 (Ace) .. 10, 11 Page, 12 Knight, 13 Queen, 14 King
};

// Fills face.major or face.rank from face.numeral and face.suit; false when the numeral is not
// one the faces can draw (a Roman 0..XXI for the major arcana, Ace..10 or a court title otherwise).
bool readNumeral(Face &face);

// The face at the stored picture size (297 x 482 pixels, device pixel ratio 2).
QImage paint(const Face &face);

// The emblem of major arcanum `index` (0..21), drawn to fit box.
void drawMajorEmblem(QPainter &p, int index, const QRectF &box);

} // namespace cardfaces
