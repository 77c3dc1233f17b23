#pragma once

#include <QString>
#include <QStringList>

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

// The card a file's base name stands for in the naming schemes found in the wild ("ar00", "wa01",
// "RWS_Tarot_00_Fool", "Wands01", "fool", "aceofwands", "w01", "queen_of_coins", ...), or -1. Names
// made of digits alone are left to the caller, since their meaning depends on the whole folder.
int cardForName(const QString &baseName);

} // namespace deckfolder
