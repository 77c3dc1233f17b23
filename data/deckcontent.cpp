/*
 * Builds the default deck's card rows from cards.txt and checks a translation's cards.txt against
 * the English one. fillDefaultDeck reads the deck's single header row for its name and card count.
 * It reads the records, turns each into a cardfaces::Face through readCard, rejects repeated
 * names, and gives aces and court cards a shared rank word through nameRanks. It also requires the
 * drawing font before anything is written. Only then does it append one tblCards row per record,
 * in file order, with the painted face as the picture.
 */
#include "cardfaces.h"
#include "content.h"

#include "core/app/recordfile.h"
#include "core/store/picturestore.h"
#include "core/store/recordset.h"

#include <QDir>
#include <QHash>
#include <QSet>

namespace content {

using records::Record;
using records::matchesEnglish;
using records::readRecords;

namespace {

// These keys are passed both to readRecords and to the translation check.
const QStringList kCardKeys{QStringLiteral("card"),    QStringLiteral("numeral"), QStringLiteral("arcana"),
                            QStringLiteral("suit"),    QStringLiteral("keyword"), QStringLiteral("upright"),
                            QStringLiteral("reversed")};
// The list follows the order of cardstyle::Suit, so an index is the enum value: "none" gives None
// and "Cups" gives Cups.
const QStringList kSuits{QStringLiteral("none"), QStringLiteral("Wands"), QStringLiteral("Cups"), QStringLiteral("Swords"),
                         QStringLiteral("Pentacles")};

// Checks one record and turns it into the face to draw.
bool readCard(const Record &r, cardfaces::Face *face, QString *error)
{
    QString arcana, suit;
    if (!r.oneOf(QStringLiteral("arcana"), {QStringLiteral("major"), QStringLiteral("minor")}, &arcana, error)
        || !r.oneOf(QStringLiteral("suit"), kSuits, &suit, error))
        return false;
    // Arcana and suit must agree both ways: major with Cups fails, and so does minor with none.
    if ((arcana == QLatin1String("major")) != (suit == QLatin1String("none"))) {
        *error = r.fault(QStringLiteral("a major card has suit none, a minor card one of the four suits"));
        return false;
    }
    face->name = r.value(QStringLiteral("card"));
    face->numeral = r.value(QStringLiteral("numeral"));
    // Name, numeral and suit must be set before readNumeral, which is handed the whole face.
    face->suit = cardstyle::Suit(kSuits.indexOf(suit));
    if (!cardfaces::readNumeral(*face)) {
        *error = r.fault(QStringLiteral("numeral \"%1\" is not a Roman 0 to XXI (major) or Ace, 2 to 10, Page, Knight, "
                                        "Queen, King (minor)")
                             .arg(face->numeral));
        return false;
    }
    return true;
}

// An ace or court card heads its face with its rank as the deck's language says it: the first word
// of its name, which the four suits must agree on ("Königin der Stäbe", "Königin der Kelche", ...).
bool nameRanks(const QList<Record> &records, QList<cardfaces::Face> &faces, QString *error)
{
    QHash<int, QString> words;
    for (int i = 0; i < faces.size(); ++i) {
        cardfaces::Face &face = faces[i];
        // Only ranks 1 and above 10 carry a rank word. Every other face is skipped and keeps an
        // empty one.
        if (face.rank != 1 && face.rank <= 10)
            continue;
        // SectionSkipEmpty keeps leading spaces from producing an empty first word.
        const QString word = face.name.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
        // A rank seen for the first time returns the word itself, so the first card of each rank
        // sets the word the later ones must match. For example, "Queen of Wands" sets "Queen", and
        // a later "Dame of Cups" then fails.
        const QString first = words.value(face.rank, word);
        if (word != first) {
            *error = records[i].fault(QStringLiteral("the %1 is \"%2\" here but \"%3\" in another suit; the first word of "
                                                     "an ace's or court card's name is its rank on the face")
                                          .arg(face.numeral, word, first));
            return false;
        }
        words.insert(face.rank, word);
        face.rankWord = word;
    }
    return true;
}

} // namespace

bool checkTranslatedCards(const QString &sourceDir, const QString &translatedDir, QString *error)
{
    // Numeral, arcana and suit must equal the English ones record for record. The other keys hold
    // the translated words.
    return matchesEnglish(sourceDir, translatedDir, QStringLiteral("cards.txt"), kCardKeys,
                          {QStringLiteral("numeral"), QStringLiteral("arcana"), QStringLiteral("suit")}, error);
}

bool fillDefaultDeck(store::Connection &deck, const QString &sourceDir, QString *error)
{
    store::Recordset header;
    // Exactly one header row is required. Its maxcard sets how many records cards.txt must hold:
    // with maxcard 78, 78 records pass and 77 fail.
    if (!store::OpenRecordset(header, deck, QStringLiteral("Select * from tblDeckNames")) || header.RecordCount() != 1) {
        *error = QStringLiteral("the default deck has no header row");
        return false;
    }
    const QString deckName = header.text(QStringLiteral("deckname"));
    const int maxCard = int(header.number(QStringLiteral("maxcard")));

    QList<Record> records;
    if (!readRecords(QDir(sourceDir).filePath(QStringLiteral("cards.txt")), kCardKeys, &records, error))
        return false;
    if (records.size() != maxCard) {
        *error = QStringLiteral("cards.txt holds %1 cards, the default deck has %2").arg(records.size()).arg(maxCard);
        return false;
    }
    QList<cardfaces::Face> faces;
    QSet<QString> names;
    for (const Record &r : records) {
        cardfaces::Face face;
        if (!readCard(r, &face, error))
            return false;
        if (names.contains(face.name)) {
            *error = r.fault(QStringLiteral("the card \"%1\" is named twice").arg(face.name));
            return false;
        }
        names.insert(face.name);
        faces.append(face);
    }
    if (!nameRanks(records, faces, error))
        return false;
    // The font is checked after the text is validated but before any row is written, so a missing
    // font fails with the table still empty.
    if (!cardstyle::fontInstalled(QStringLiteral("DejaVu Serif"), error))
        return false;

    store::Recordset rs;
    if (!store::OpenRecordset(rs, deck, QStringLiteral("Select * from tblCards"))) {
        *error = QStringLiteral("the default deck has no tblCards");
        return false;
    }
    for (int i = 0; i < records.size(); ++i) {
        const Record &r = records[i];
        rs.AddNew();
        // The chain stops at the first field that fails. cardName numbers the cards from 1 in file
        // order, so the third record becomes "Card 3". The picture is painted only after every
        // text field is set.
        const bool written = rs.setField(QStringLiteral("cardName"), QStringLiteral("Card %1").arg(i + 1))
                          && rs.setField(QStringLiteral("deckname"), deckName)
                          && rs.setField(QStringLiteral("card"), r.value(QStringLiteral("card")))
                          && rs.setField(QStringLiteral("keyword"), r.value(QStringLiteral("keyword")))
                          && rs.setField(QStringLiteral("normaldesc"), r.value(QStringLiteral("upright")))
                          && rs.setField(QStringLiteral("reversedesc"), r.value(QStringLiteral("reversed")))
                          && rs.setField(QStringLiteral("ismajorarcana"), faces[i].major >= 0)
                          && rs.setField(QStringLiteral("issaved"), QStringLiteral("True"))
                          && SavePictureToDB(cardfaces::paint(faces[i]), rs, QStringLiteral("Picture"));
        if (!written || !rs.Update()) {
            *error = r.fault(QStringLiteral("could not write the card: %1").arg(rs.lastError()));
            return false;
        }
    }
    return true;
}

} // namespace content
