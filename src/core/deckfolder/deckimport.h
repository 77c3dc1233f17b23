#pragma once

#include "core/deckfolder/recognise.h"
#include "core/decks/deckfiles.h"

#include <QString>

#include <functional>

// Decks made from recognised folders, and decks written out as open deck folders.
namespace deckfolder {

// Called after each stored picture with how many of `total` are done; false cancels the import.
using ImportProgress = std::function<bool(int done, int total)>;

struct ImportResult {
    decks::ListedDeck deck; // empty dbName when nothing was made
    int pictures = 0;       // cards that got a picture
    bool back = false;      // the deck got its own back
    bool cancelled = false;
    QString error;
};

// Creates a 78-card deck as the library creates one (no file overwritten, made under a temporary
// name, then its catalogue row), named `name` (else the folder's name), with the folder's card
// names and texts where it has them and the default deck's otherwise, and the matched pictures
// stored at the card size. A failure or a cancel leaves nothing behind.
ImportResult importDeck(const FolderMatch &match, const QString &name, const ImportProgress &progress = {});

struct ExportResult {
    bool ok = false;
    int pictures = 0;
    QString error;
};

// Writes the deck file `dbName` as an open deck folder at `folder`, which must not exist or be
// empty: deck.toml, the pictures at their stored size under h<height>/, names/<lang>.toml with the
// cards' names in the program's language (language::current(), names/en.toml in English), and the
// deck's own back in card_backs/. Written beside the target first
// and renamed into place, so a failure leaves no half-written folder.
ExportResult exportDeck(const QString &dbName, const QString &folder);

// The file of the first listed deck of that name (exact, else ignoring case); empty when none.
QString deckFileByName(const QString &name);

} // namespace deckfolder
