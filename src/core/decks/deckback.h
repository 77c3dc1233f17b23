#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace store {
class Connection;
}

// A deck's own back picture, kept in an optional table that older deck files lack: a deck without
// one shows the program's back everywhere, as before.
namespace decks {

// The stored back of the deck file (a card-sized picture), or a null image when it has none.
QImage deckBack(const QString &dbName);
QImage readBack(const store::Connection &cn);
// Stores the bytes of an encoded picture as the back (adding the table when missing); empty bytes
// remove the back.
bool writeBack(const store::Connection &cn, const QByteArray &stored);
// The picture fitted to the card and stored as the deck's back; a null picture removes it.
bool setDeckBack(const QString &dbName, const QImage &picture);

// The back the casting screens show for the deck, at the given logical size: its own when it has
// one, the program's otherwise.
QImage castingBack(const QString &dbName, int logicalWidth, int logicalHeight, qreal devicePixelRatio = 2.0);

} // namespace decks
