#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <toml++/toml.h>

namespace store {
class Connection;
}

// What the open deck format says beyond pictures and names: the deck's identity, the artworks a card
// has besides the one it shows, named backs, cards a deck leaves out, and the tables other programs
// keep in deck.toml. Read from deck.toml (versions 1 and 2.0), kept with an imported deck in two
// optional tables that older deck files lack, and written back on export.
namespace deckfolder {

// "major_arcana.00", "minor_arcana.wands.ace"; the card of such an id, or -1.
QString canonicalId(int card);
int cardOfCanonicalId(const QString &id);

// A card (or back) design besides the one the deck shows, or the shown one when isDefault; a back
// design has card kBackDesign.
constexpr int kBackDesign = -1;
struct Artwork {
    int card = kBackDesign;
    QString key;     // the variant or design key: lower case letters, digits and "_"
    QString name;    // as the deck names it, or empty
    QString picture; // absolute path when read from a folder; empty for the shown design
    bool isDefault = false;
};

// The program's own texts of a card, kept in its [app."<id>"] table.
struct OwnCardTexts {
    bool present = false;
    QString keyword;
    QString upright;
    QString reversed;
    int major = -1; // 1 or 0 when said, -1 when not
};

struct DeckFormat {
    QString schemaVersion;
    QString identifier; // [deck] identifier, else the 1.0 id
    QString version;
    QString icon;       // as deck.toml gives it
    QString defaultBack; // the design key the deck's back picture is
    QVector<Artwork> artworks;
    QVector<int> excluded;  // cards the deck leaves out
    QString excludedReason;
    // Tables written back as they were read: [suits], [custom_cards] and other programs' [app] tables.
    QString kept;
    QVector<OwnCardTexts> own;
    int refusedTexts = 0; // texts too long (or holding NUL) to take

    bool isExcluded(int card) const { return excluded.contains(card); }
    // The design key a card shows, or empty.
    QString defaultVariant(int card) const;
};

// Whether `key` may be a variant or design key.
bool isArtworkKey(const QString &key);

// Reads what deck.toml says of the format; pictures of artworks named there are relative paths for
// the caller to resolve.
DeckFormat readDeckFormat(const toml::table &deckToml);

// Keeps the format's extras with a deck file in the two optional tables, with the stored picture of
// each artwork (`pictures` runs along format.artworks); false when they could not be written.
bool storeDeckFormat(const store::Connection &cn, const DeckFormat &format, const QVector<QByteArray> &pictures);
// What a deck file keeps of the format; pictures of artworks come back as stored bytes in `pictures`
// (one per artwork, empty for the shown ones).
DeckFormat loadDeckFormat(const QString &dbName, QVector<QByteArray> *pictures = nullptr);

// The deck.toml of an exported deck: [deck] with its required keys (`name`, `artist` and `backName`
// as given, the rest from `format` or made), named backs, variants, excluded cards, the program's own
// texts in its [app] table, and the kept tables.
struct ExportedCard {
    QString keyword;
    QString upright;
    QString reversed;
    bool major = false;
};
toml::table deckToml(const QString &name, const QString &artist, const DeckFormat &format,
                     const QVector<ExportedCard> &cards);
// names/<lang>.toml in the format's shape: [major_arcana] 00 = "The Fool", [minor_arcana.wands] ...
toml::table namesToml(const QStringList &cardNames);

// An identifier slug of a deck name: lower case letters, digits and "-", never empty.
QString deckSlug(const QString &name);

} // namespace deckfolder
