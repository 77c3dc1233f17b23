/*
 * Builds a reading's places, fills them with cards and turns the result into a journal entry and a
 * report. placesOf reads a spread's position rows into Places with their layout and titles.
 * layCards fills those places from 1-based deck rows in an open card recordset. entryOf copies a
 * Reading into a journal::Entry, and reportOf writes the report from such an entry through
 * report::Writer.
 */
#include "core/reading/reading.h"

#include "core/app/paths.h"
#include "core/app/readinglimits.h"
#include "core/app/units.h"
#include "core/journal/journal.h"
#include "core/reading/balance.h"
#include "core/spreads/builtinspreads.h"
#include "core/store/recordset.h"
#include <QCoreApplication>

namespace reading {

namespace {
// A position without its row keeps to the template's top and takes the next place in a row.
constexpr int kTemplateLeftTwips = 120;
constexpr int kTemplateTopTwips = 90;
constexpr int kRowGapTwips = 120;

// In English as the journal keeps it (its statistics and recurring cards look for these words);
// translated where it is shown.
QString arcanaName(casting::Arcana a)
{
    switch (a) {
    case casting::Arcana::Major: return QString::fromLatin1(QT_TRANSLATE_NOOP("Reading", "Major Arcana"));
    case casting::Arcana::Minor: return QString::fromLatin1(QT_TRANSLATE_NOOP("Reading", "Minor Arcana"));
    case casting::Arcana::Whole: break;
    }
    return QString::fromLatin1(QT_TRANSLATE_NOOP("Reading", "Whole deck"));
}
} // namespace

QList<Place> placesOf(store::Recordset &positions, int count, const builtin::Spread *builtin)
{
    QList<Place> places;
    // Rows are matched to positions in record order; once the records run out, the remaining
    // positions have no row.
    positions.MoveFirst();
    int unplaced = 0;
    for (int i = 0; i < count; ++i) {
        Place p;
        p.number = i + 1;
        p.hasRow = !positions.isEOF() && !positions.isBOF();
        // The Celtic Cross's second position gets one more quarter turn on top of any isrotate, so
        // it can reach two.
        p.quarterTurns = (p.hasRow && positions.yes(QStringLiteral("isrotate")) ? 1 : 0)
            + (builtin && builtin->table == QLatin1String("CelticCross") && i == 1 ? 1 : 0);
        if (p.hasRow) {
            // A custom spread's Left and Top are multiplied by kCustomLayoutScale; a built-in
            // spread's are used unchanged.
            const double scale = builtin ? 1 : readinglimits::kCustomLayoutScale;
            p.twips = QPointF(positions.field(QStringLiteral("Left")).toDouble() * scale,
                              positions.field(QStringLiteral("Top")).toDouble() * scale);
        } else {
            // The first position without a row sits at left 120, the next at 120 + card width +
            // 120, and each at top 90.
            p.twips = QPointF(kTemplateLeftTwips + unplaced * (kCardWidthTwips + kRowGapTwips), kTemplateTopTwips);
            ++unplaced;
        }
        // Built-in tables name each position. Custom ones only number it, so the title is "Card N"
        // and the meaning comes from positionmeaning.
        if (builtin) {
            p.title = p.hasRow ? positions.text(QStringLiteral("Position")) : QString();
            p.meaning = p.hasRow ? positions.text(QStringLiteral("meaning")) : QString();
        } else {
            p.title = QCoreApplication::translate("Reading", "Card %1").arg(p.number);
            p.meaning = p.hasRow ? positions.text(QStringLiteral("positionmeaning")) : QString();
        }
        places << p;
        positions.MoveNext();
    }
    return places;
}

QList<Place> placesOf(const Choice &choice)
{
    store::Connection cn;
    store::Recordset positions;
    // A built-in spread reads its own table from the built-in spreads file; a custom spread reads
    // tblSpreadCards from its own file.
    store::OpenConnection(cn, choice.builtin ? paths::builtinSpreadsFile() : paths::spreadFile(choice.spreadFile));
    store::OpenRecordset(positions, cn,
                         QStringLiteral("Select * from ")
                             + (choice.builtin ? choice.builtin->table : QStringLiteral("tblSpreadCards")));
    return placesOf(positions, choice.positions, choice.builtin);
}

void layCards(QList<Place> &places, store::Recordset &cards, const QList<int> &rows, const QList<bool> &reversed)
{
    for (int i = 0; i < places.size(); ++i) {
        Place &p = places[i];
        // Missing entries count as row 0 and upright, so a short rows list leaves the later places
        // without a card.
        p.deckRow = rows.value(i);
        p.found = p.deckRow >= 1 && cards.Move(p.deckRow - 1);
        p.reversed = reversed.value(i);
        // These are cleared first so that a place laid again does not keep the card it had.
        p.card = {};
        p.major = false;
        p.suit.clear();
        if (!p.found)
            continue;
        p.card = {cards.text(QStringLiteral("card")), cards.text(QStringLiteral("keyword")),
                  cards.text(QStringLiteral("normaldesc")), cards.text(QStringLiteral("reversedesc"))};
        p.major = cards.yes(QStringLiteral("ismajorarcana"));
        p.suit = p.major ? QString() : journal::suitOf(p.card.card, p.deckRow, cards.RecordCount());
    }
}

journal::Entry entryOf(const Reading &r)
{
    journal::Entry e;
    e.when = r.when;
    e.spread = r.spread;
    e.builtinSpread = r.builtinSpread;
    e.spreadDescription = r.description;
    e.deck = r.deck;
    e.question = r.question.trimmed();
    e.cast = r.cast;
    e.arcana = arcanaName(r.arcana);
    e.reverseAllowed = r.reverseAllowed;
    e.pool = r.pool;
    for (const Place &p : r.places) {
        journal::Position jp;
        jp.number = p.number;
        jp.title = p.title;
        jp.meaning = p.meaning;
        // A place without a card keeps its number, title, meaning and reversal, but no card
        // fields.
        if (p.found) {
            jp.card = p.card.card;
            jp.keyword = p.card.keyword;
            jp.text = p.text();
            jp.major = p.major;
            jp.suit = p.suit;
        }
        jp.reversed = p.reversed;
        e.positions << jp;
    }
    return e;
}

QVector<report::Run> reportOf(const journal::Entry &e, const QString &forumAddress)
{
    report::Writer w;
    report::openingBlock(w, forumAddress);
    report::spreadHeading(w, builtin::shownName(e.spread, e.builtinSpread), e.spreadDescription);
    // A reading cast at random says nothing more; one whose cards a person chose says so.
    const bool byHand = e.cast == journal::kManual || e.cast == journal::kRecorded;
    report::readingDetails(w, e.when, e.deck, byHand ? journal::castDescription(e.cast) : QString(), e.question);
    for (const journal::Position &p : e.positions) {
        // The entry keeps a single text, so it stands as both descriptions of the card.
        const report::Card card{p.card, p.keyword, p.text, p.text};
        if (e.builtinSpread)
            report::builtinPosition(w, p.title, p.meaning, card, p.reversed);
        else
            report::customPosition(w, p.number, card, p.reversed);
    }
    // balanceBlock writes nothing when no position holds a card.
    balanceBlock(w, balanceOf(e.positions));
    QList<report::FollowUpNote> followUps;
    for (const journal::FollowUp &f : e.followUps)
        followUps << report::FollowUpNote{f.date, f.text};
    report::followUpBlock(w, e.querent, e.tags,
                          e.outcome == journal::Outcome::Open ? QString() : journal::outcomeText(e.outcome), followUps);
    report::closingBlock(w, forumAddress);
    return w.runs();
}

// Goes through entryOf, so a reading just cast and one read back from the journal are reported the
// same way.
QVector<report::Run> reportOf(const Reading &r, const QString &forumAddress) { return reportOf(entryOf(r), forumAddress); }

} // namespace reading
