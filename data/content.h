#pragma once

#include <QString>

namespace store {
class Connection;
}

// What the generator puts into the installed files beyond their empty tables. Each returns false,
// with a message, when its sources are broken, so a bad text file fails the build loudly.
namespace content {

// Cards of the default deck (open connection on decks/Deck1.vsq with its header written).
bool fillDefaultDeck(store::Connection &deck, const QString &sourceDir, QString *error);
// Position rows of the eight built-in spreads (open connection on spreads/oldspreads.vsq).
bool fillBuiltinSpreads(store::Connection &spreads, const QString &sourceDir, QString *error);
// A translation's cards.txt and spreads.txt (each where it has one) against the English ones in
// sourceDir: the same records, only the words translated.
bool checkTranslatedCards(const QString &sourceDir, const QString &translatedDir, QString *error);
bool checkTranslatedSpreads(const QString &sourceDir, const QString &translatedDir, QString *error);
// Snapshot pictures c0.jpg .. c7.jpg of the built-in spreads, written into picsDir.
bool writeSnapshots(const QString &builtinSpreadsFile, const QString &picsDir, QString *error);

} // namespace content
