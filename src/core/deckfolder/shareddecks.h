#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// Decks in the open format that other programs installed in the folders they share.
namespace deckfolder {

// $XDG_DATA_HOME/tarot/decks (~/.local/share/tarot/decks by default), then tarot/decks in each of
// the system's data folders ($XDG_DATA_DIRS) and beside the installed program's own data; the ones
// that exist, each once.
QStringList sharedDeckFolders();

struct SharedDeck {
    QString folder; // absolute path of the deck's folder
    QString name;   // from deck.toml, else the folder's name
    int cards = 0;  // standard cards that have a picture in its largest size folder
};

// At most this many decks are listed, and this many files of a deck's size folder looked at.
constexpr int kMaxSharedDecks = 500;
constexpr int kMaxSharedDeckFiles = 2000;

// The folders holding a deck.toml directly below the shared folders, in name order per folder. Only
// names are looked at, so listing stays quick.
QVector<SharedDeck> sharedDecks();

} // namespace deckfolder
