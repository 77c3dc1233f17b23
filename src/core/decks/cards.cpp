/*
 * Reads and writes single cards of a deck's tblCards table. Every call opens the table afresh
 * through openCard, which turns the 1-based card number into a 0-based row, so calls share no
 * state. Texts are trimmed and passed through storedText before they are written.
 */
#include "core/decks/cards.h"

#include "core/decks/deckfiles.h"
#include "core/store/picturestore.h"
#include "core/store/recordset.h"

namespace decks {

namespace {

// Opens the deck's cards on card `index` (1-based, table order).
bool openCard(store::Recordset &rs, const QString &dbName, int index)
{
    // An index below 1 is refused before the table is opened, so no row number below 0 is ever
    // asked for; card 3 is row 2.
    return index >= 1 && openDeckTable(rs, dbName, QStringLiteral("tblCards")) && rs.Move(index - 1);
}

} // namespace

bool readCard(const QString &dbName, int index, Card &card)
{
    // Reset first, so a failed open returns the empty card that the header promises.
    card = Card();
    store::Recordset rs;
    if (!openCard(rs, dbName, index))
        return false;
    card.name = rs.text(QStringLiteral("card"));
    card.keyword = rs.text(QStringLiteral("keyword"));
    card.normal = rs.text(QStringLiteral("normaldesc"));
    card.reverse = rs.text(QStringLiteral("reversedesc"));
    card.major = rs.yes(QStringLiteral("ismajorarcana"));
    // Set only when LoadPictureFromDB reports failure while the field holds bytes; an empty
    // Picture field is no picture, not an unreadable one.
    card.pictureUnreadable = !LoadPictureFromDB(card.picture, rs, QStringLiteral("Picture"))
                             && !rs.bytes(QStringLiteral("Picture")).isEmpty();
    return true;
}

bool writeCardField(const QString &dbName, int index, const QString &field, const QVariant &value)
{
    store::Recordset rs;
    return openCard(rs, dbName, index) && rs.setField(field, value) && rs.Update();
}

SaveOutcome saveCardTexts(const QString &dbName, int index, const Card &card)
{
    store::Recordset rs;
    if (!openCard(rs, dbName, index))
        return SaveOutcome::NoCard;
    const QString name = card.name.trimmed();
    rs.MoveFirst();
    // Every other card's stored name is compared exactly with the trimmed new name; the card's own
    // row (i == index) is skipped, so keeping its name is allowed.
    for (int i = 1; !rs.isEOF(); ++i, rs.MoveNext())
        if (i != index && rs.text(QStringLiteral("card")) == name)
            return SaveOutcome::DuplicateName;
    // The scan left the cursor past the last row; this returns it to the card's row before any
    // field is set.
    rs.Move(index - 1);
    rs.setField(QStringLiteral("keyword"), storedText(card.keyword.trimmed()));
    rs.setField(QStringLiteral("card"), storedText(name));
    rs.setField(QStringLiteral("normaldesc"), storedText(card.normal.trimmed()));
    rs.setField(QStringLiteral("reversedesc"), storedText(card.reverse.trimmed()));
    rs.setField(QStringLiteral("ismajorarcana"), card.major);
    return rs.Update() ? SaveOutcome::Saved : SaveOutcome::NoCard;
}

bool clearCard(const QString &dbName, int index)
{
    store::Recordset rs;
    if (!openCard(rs, dbName, index))
        return false;
    // With issaved back at "False", freeCards lists the card again and placePictures may give it a
    // new picture.
    rs.setField(QStringLiteral("Picture"), QVariant());
    for (const char *f : {"keyword", "card", "normaldesc", "reversedesc"})
        rs.setField(QString::fromLatin1(f), storedText(QString()));
    rs.setField(QStringLiteral("ismajorarcana"), false);
    rs.setField(QStringLiteral("issaved"), QStringLiteral("False"));
    return rs.Update();
}

} // namespace decks
