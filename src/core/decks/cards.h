#pragma once

#include <QImage>
#include <QString>
#include <QVariant>

// The cards of one deck file, by their 1-based number in table order.
namespace decks {

struct Card {
    QString name;
    QString keyword;
    QString normal;
    QString reverse;
    bool major = false;
    QImage picture;
    bool pictureUnreadable = false; // stored, but not a picture that can be shown
};

// False (and `card` left empty) when the deck has no card of that number.
bool readCard(const QString &dbName, int index, Card &card);
// Writes one field of one card at once (the editor's auto-save).
bool writeCardField(const QString &dbName, int index, const QString &field, const QVariant &value);

enum class SaveOutcome { Saved, DuplicateName, NoCard };
// Writes the card's texts and arcana, refusing a name that another card of the deck already has.
SaveOutcome saveCardTexts(const QString &dbName, int index, const Card &card);
// Empties a card (texts, arcana, picture) and marks it as without a picture; the row stays.
bool clearCard(const QString &dbName, int index);

} // namespace decks
