#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The 78 cards of a standard tarot deck in the default deck's order: the 22 majors, then Wands, Cups,
// Swords and Pentacles, each Ace to King. Cards are named here by their 0-based place in that order.
namespace deckfolder {

constexpr int kStandardCards = 78;
constexpr int kMajors = 22;
constexpr int kRanks = 14;

inline bool isMajor(int card) { return card >= 0 && card < kMajors; }
inline int minorCard(int suit, int rank) { return kMajors + suit * kRanks + rank; }

// The words of the open deck folder layout: suits ("wands" ...), ranks ("ace" ... "king").
const QStringList &suitWords();
const QStringList &rankWords();
// Where the card lies in the open layout below an h<height> folder, without extension:
// "major_arcana/00", "minor_arcana/wands/ace".
QString layoutPath(int card);
// "The Fool", "Ace of Wands": the English name, for when the default deck cannot be read.
QString englishName(int card);

// How a folder names its court cards: the usual Page, Knight, Queen, King, or Thoth's Princess,
// Prince, Queen, Knight, where the Knight is the King.
enum class Naming { Standard, Thoth };

// What a file's base name says about its card.
struct NameMatch {
    int card = -1;        // the card, or -1
    bool inexact = false; // found only by allowing a slip of spelling
    QVector<int> fits;    // two or more cards when the name fits them equally well (card is then -1)
    bool ambiguous() const { return fits.size() > 1; }
};

// The card a file's base name stands for in the naming schemes found in the wild ("ar00", "wa01",
// "m07", "RWS_Tarot_00_Fool", "Wands01", "fool", "aceofwands", "w01", "queen_of_coins",
// "XIII_Death", "10-the-wheel-of-fortune", "The_Heirophant", ...). Names made of digits alone are
// left to the caller, since their meaning depends on the whole folder.
NameMatch matchName(const QString &baseName, Naming naming = Naming::Standard);
int cardForName(const QString &baseName, Naming naming = Naming::Standard);

// Whether the name is a Thoth court card (a Prince or Princess of a suit), which tells the folder's
// Knights are its Kings.
bool isThothCourt(const QString &baseName);

// Whether the name is one a card back goes by: "back", "card back", "CardBack", "reverse",
// "00-the-back".
bool isBackName(const QString &baseName);

} // namespace deckfolder
