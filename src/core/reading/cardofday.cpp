/*
 * Builds the journal entry for a card of the day: a one-card reading whose single position is
 * filled from the row DayCard names in the caller's open card recordset, which is left on that
 * card. If the row cannot be reached, the position has no card and takes the standard card size.
 */
#include "core/reading/cardofday.h"

#include "core/app/units.h"
#include "core/store/picturestore.h"
#include "core/store/recordset.h"

#include <QCoreApplication>

namespace reading {

journal::Entry cardOfDayEntry(store::Recordset &cards, const DayCard &card, const QString &deckName, int pool,
                              const QDateTime &when)
{
    journal::Entry e;
    e.when = when;
    e.deck = deckName;
    e.spread = QCoreApplication::translate("CardOfDay", "Card of the Day");
    e.spreadDescription = QCoreApplication::translate("CardOfDay", "One card drawn for the day.");
    e.cast = card.recorded ? journal::kRecorded : journal::kAutoCast;
    e.arcana = QStringLiteral("Whole deck");
    e.reverseAllowed = card.reverseAllowed;
    e.pool = pool;
    e.cardOfDay = true;
    journal::Position p;
    p.number = 1;
    p.title = e.spread;
    p.meaning = QCoreApplication::translate("CardOfDay", "What the day holds.");
    p.reversed = card.reversed;
    // row is 1-based and Move takes a 0-based index; a row below 1 skips the lookup.
    if (card.row >= 1 && cards.Move(card.row - 1)) {
        p.card = cards.text(QStringLiteral("card"));
        p.keyword = cards.text(QStringLiteral("keyword"));
        p.text = cards.text(card.reversed ? QStringLiteral("reversedesc") : QStringLiteral("normaldesc"));
        p.major = cards.yes(QStringLiteral("ismajorarcana"));
        p.suit = p.major ? QString() : journal::suitOf(p.card, card.row, cards.RecordCount());
        QImage face = pictures::decode(cards.bytes(QStringLiteral("Picture")));
        if (!face.isNull()) {
            // The size is taken before mirroring. Mirroring both ways turns a reversed card upside
            // down without changing its size.
            const QSizeF logical = QSizeF(face.size()) / face.devicePixelRatio();
            if (card.reversed)
                face = face.mirrored(true, true);
            p.picture = journal::smallPicture(face);
            p.place = QRectF(QPointF(0, 0), logical);
        }
    }
    // This is also reached when the picture decodes to nothing.
    if (p.place.isEmpty())
        p.place = QRectF(QPointF(0, 0), QSizeF(twipsSize(kCardWidthTwips, kCardHeightTwips)));
    e.positions << p;
    return e;
}

} // namespace reading
