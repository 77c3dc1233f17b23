#pragma once

#include "core/store/catalogue.h"

#include <QString>
#include <QVector>

#include <functional>

namespace store {
class Connection;
class Recordset;
}

// Decks as files and catalogue rows, without any widget: the library and editor screens call these.
namespace decks {

// Not so many cards that making the blank cards would hold the program up for long. Modify allows
// the same, so every deck that could be made can still be renamed.
constexpr int kMaxCreatedCards = 999;
constexpr int kMaxModifiedCards = kMaxCreatedCards;

// The decks of the catalogue (tblStoreDeck) and the library's last selection (tblUpdateDeck).
store::Catalogue catalogue();
// A deck as the library lists it.
using ListedDeck = store::CatalogueEntry;

bool deckFileExists(const QString &dbName);
// The card last chosen in the editor, kept with the library's last selection.
void rememberCardIndex(int index);

struct Header {
    bool found = false;
    QString name;
    qint64 cards = 0;
    QString designer;
    QString password; // as stored: a hash, an older plain text, or empty
};
Header readHeader(const QString &dbName);
bool isDefaultDeck(const QString &dbName);

// What the library's boxes say about a deck; texts as typed (they are trimmed here).
struct DeckForm {
    QString name;
    QString cards;
    QString designer;
    QString password;
};

// Whether a new deck file could be filled, or why not.
struct FillResult {
    bool ok = true;
    QString error;
};
// Fills a new deck file before it goes into place (cards, pictures); a failure leaves nothing.
using DeckFiller = std::function<FillResult(store::Connection &work)>;

// The deck made, or an empty dbName and why not.
struct CreateResult : ListedDeck {
    QString error;
    bool ok() const { return !dbName.isEmpty(); }
};
// Makes a deck file from the template with its header and blank cards, lets `fill` complete it, then
// its catalogue row.
CreateResult createDeck(const DeckForm &form, const DeckFiller &fill = {});

enum class ModifyOutcome { Modified, NotFound, CountOutOfRange, Failed };
struct ModifyResult {
    ModifyOutcome outcome = ModifyOutcome::Failed;
    QString error; // why a Failed deck could not be written
};
// Rewrites the header of the deck at catalogue `row` (named `listName`), appends or removes cards at
// the end, and renames its catalogue row. A card count outside 1 to kMaxModifiedCards changes nothing,
// and so does a deck file that cannot be written.
ModifyResult modifyDeck(const QString &listName, int row, const DeckForm &form);

// What modifying the deck `dbName` to `keep` cards would take away from its end.
struct Cut {
    int cards = 0;
    int pictures = 0; // stored pictures among those cards
};
Cut cutTo(const QString &dbName, qint64 keep);

// Deletes the catalogue row at `row` (named `name`) and then its file; false when the row is not there.
bool deleteDeck(const QString &name, int row);

// Opens a table of the deck file `dbName` inside the decks folder.
bool openDeckTable(store::Recordset &rs, const QString &dbName, const QString &table);
// Empty texts are written as "" rather than NULL, as the files have always held them.
QString storedText(const QString &s);

// One flag per card in table order: true when issaved is "True".
QVector<bool> savedCards(const QString &dbName);

} // namespace decks
