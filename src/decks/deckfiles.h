#pragma once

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

// A deck as the library lists it; `row` is its own 0-based row in tblStoreDeck, which stays the key
// even when hidden rows sit in between.
struct ListedDeck {
    QString name;
    QString dbName;
    int row = -1;
};
// The catalogue rows marked complete, in table order.
QVector<ListedDeck> listedDecks();

// The file name of the catalogue row at `row`, when that row is still named `name`; empty otherwise.
QString deckFileAt(const QString &name, int row);
bool deckFileExists(const QString &dbName);
// Deletes the catalogue row at `row` when it is still named `name` (its file is left alone).
bool removeCatalogueRow(const QString &name, int row);

// The library's last-selection memory.
struct LastSelection {
    QString listName;
    QString dbName;
};
LastSelection lastSelection();
void rememberSelection(const QString &name, const QString &dbName);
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

// Fills a new deck file before it goes into place (cards, pictures); false, with a reason, leaves nothing.
using DeckFiller = std::function<bool(store::Connection &work, QString *error)>;

// Makes a deck file from the template with its header and blank cards, lets `fill` complete it, then
// its catalogue row. Returns the new deck, or one with an empty dbName (and `error`) when nothing was made.
ListedDeck createDeck(const DeckForm &form, QString *error = nullptr, const DeckFiller &fill = {});

enum class ModifyOutcome { Modified, NotFound, CountOutOfRange, Failed };
// Rewrites the header of the deck at catalogue `row` (named `listName`), appends or removes cards at
// the end, and renames its catalogue row. A card count outside 1 to kMaxModifiedCards changes nothing,
// and so does a deck file that cannot be written (Failed, with `error`).
ModifyOutcome modifyDeck(const QString &listName, int row, const DeckForm &form, QString *error = nullptr);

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
