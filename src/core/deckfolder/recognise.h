#pragma once

#include "core/deckfolder/opendeck.h"
#include "core/deckfolder/standardcards.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// Recognising a folder of card pictures, without any widget: which file shows which of the 78
// standard cards, which picture is the back, and what was left over and why.
namespace deckfolder {

enum class Scheme {
    None,      // nothing recognised
    OpenDeck,  // deck.toml with h<height>/major_arcana/.. and h<height>/minor_arcana/..
    Numbered,  // 0 (or 00) to 77, or 1 to 78
    Named,     // card names or codes in the file names
};

// The texts a folder gives one card (names/<lang>.toml); empty where it says nothing.
struct CardTexts {
    QString name;
    QString keyword;
    QString upright;
    QString reversed;
};

// A file of the folder that went to no card, with the reason.
struct Unmatched {
    QString file; // absolute path
    QString reason;
};

struct FolderMatch {
    QString folder;        // canonical path of the folder
    QString error;         // set when nothing at all can be imported from the folder
    bool cancelled = false; // the reading was stopped (error says so too)
    QStringList warnings;  // problems that leave the rest usable
    Scheme scheme = Scheme::None;
    QString name;          // from deck.toml, else the folder's name
    QString author;
    QString description;
    QVector<QString> pictures = QVector<QString>(kStandardCards); // absolute path per card, or empty
    QVector<CardTexts> texts = QVector<CardTexts>(kStandardCards);
    QString back;          // absolute path of the back picture, or empty
    DeckFormat format;     // what deck.toml says beyond pictures and names; artworks with their files
    QVector<Unmatched> unmatched;
    // Every readable picture of the folder, in name order: what the user may give to a card.
    QStringList candidates;

    int matchedCount() const;
    QVector<int> unmatchedCards() const;
    // Moves a picture (or none, when empty) to a card; the card that had it before loses it.
    void assign(int card, const QString &picture);
};

// A folder is read whole up to this many files and folders; beyond, what was read is used and the
// match says that the rest was not looked at.
constexpr int kMaxFolderEntries = 50000;
// Pictures looked into (their headers read), the ones that look like cards first; beyond, the rest
// are listed as not looked at, and are not offered.
constexpr int kMaxExaminedPictures = 1000;

// Called now and then, on the thread that reads, with how many files have been looked at so far;
// false stops the reading.
using RecogniseProgress = std::function<bool(int files)>;

// Looks at the folder; never throws, never reads outside it (links leading out are refused) and opens
// nothing but regular files, so it may run on any thread.
FolderMatch recognise(const QString &folder, const RecogniseProgress &progress = {});

// Why a picture cannot be used ("cannot be read", "is too large ..."), or empty when it can: the
// header is read within Qt's allocation limit, nothing is decoded.
QString pictureProblem(const QString &path);

// The path of `relative` inside `root` (both canonical), or empty when it leads outside, through a
// link or `..` or as an absolute path, or does not exist.
QString insideFolder(const QString &root, const QString &relative);

} // namespace deckfolder
