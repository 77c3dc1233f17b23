// The journal's data added after its first schema: each in a table of its own, made when missing, so
// that a journal of an earlier version opens as it is and keeps working there too.
#include "core/journal/journal.h"

#include "core/store/statement.h"

#include <QHash>
#include <QVariant>

namespace journal {

using store::Statement;

// Adds only the rows that carry something: a pool of 0 means unknown and gets no entry_pool row,
// and only a card of the day gets a card_of_day row. That row is keyed by the ISO date of e.when,
// the same form cardOfDay() looks up. It stops at the first insert that fails and returns false.
bool Journal::insertAfterSchema(qint64 id, const Entry &e)
{
    if (e.pool > 0) {
        Statement pool(cn_, QStringLiteral("INSERT INTO entry_pool(entry_id, cards) VALUES(?,?)"), {id, e.pool});
        if (!pool.run())
            return false;
    }
    if (e.cardOfDay) {
        Statement day(cn_, QStringLiteral("INSERT INTO card_of_day(day, entry_id) VALUES(?,?)"),
                      {e.when.date().toString(Qt::ISODate), id});
        if (!day.run())
            return false;
    }
    return true;
}

// Both values come from one statement, with ?1 bound once for both subselects. When next() gives
// no row, e.pool and e.cardOfDay keep the values they had.
void Journal::readAfterSchema(Entry &e) const
{
    Statement st(cn_,
                 QStringLiteral("SELECT (SELECT cards FROM entry_pool WHERE entry_id = ?1),"
                                " EXISTS (SELECT 1 FROM card_of_day WHERE entry_id = ?1)"),
                 {e.id});
    if (st.next()) {
        e.pool = int(st.integer(0));
        e.cardOfDay = st.integer(1) != 0;
    }
}

// Cards are taken in position order. Blank names are skipped and a card lying in two positions is
// listed once, so it counts as one appearance in the reading.
Drawn drawnOf(const Entry &e)
{
    Drawn d{e.when, {}, e.pool};
    for (const Position &p : e.positions)
        if (!p.card.isEmpty() && !d.cards.contains(p.card))
            d.cards << p.card;
    return d;
}

// draws() includes readings kept exactly at e.when, which may be e's own row. recurringIn() keeps
// only readings strictly before e and adds e itself, so e is not counted twice.
QList<Recurrence> Journal::recurringAt(const Entry &e, const RecurringRule &rule) const
{
    return recurringIn(drawnOf(e), draws(e.when, rule.lastReadings, rule.days), rule);
}

std::optional<Entry> Journal::cardOfDay(const QDate &day) const
{
    Statement st(cn_, QStringLiteral("SELECT entry_id FROM card_of_day WHERE day = ?"), {day.toString(Qt::ISODate)});
    return st.next() ? entry(st.integer(0)) : std::nullopt;
}

// Gives the union of both windows, newest first with ties broken by id. With lastReadings 5 and
// days 30, that is the five newest readings up to upTo plus any kept after upTo minus 30 days.
QList<Drawn> Journal::draws(const QDateTime &upTo, int lastReadings, int days) const
{
    const QString sql = QStringLiteral(
        "SELECT e.id, e.cast_at, e.deck, e.arcana, (SELECT cards FROM entry_pool WHERE entry_id = e.id)"
        " FROM entry e WHERE e.cast_at <= ?1 AND (e.cast_at > ?2 OR e.id IN"
        " (SELECT id FROM entry WHERE cast_at <= ?1 ORDER BY cast_at DESC, id DESC LIMIT ?3))"
        " ORDER BY e.cast_at DESC, e.id DESC");
    Statement st(cn_, sql, {storedTime(upTo), storedTime(upTo.addDays(-days)), lastReadings});
    struct Row {
        qint64 id;
        QString deck, arcana;
        Drawn drawn;
    };
    QList<Row> rows;
    while (st.next())
        rows << Row{st.integer(0), st.text(2), st.text(3), Drawn{timeFrom(st.text(1)), {}, int(st.integer(4))}};
    // Counted once per deck and arcana pair, however many readings share it.
    QHash<QString, int> seen; // deck and arcana: the cards of it the journal has seen
    for (Row &r : rows) {
        Statement cards(cn_,
                        QStringLiteral("SELECT f.card FROM position p JOIN face f ON f.id = p.face_id"
                                       " WHERE p.entry_id = ? AND f.card <> '' ORDER BY p.number"),
                        {r.id});
        while (cards.next())
            if (!r.drawn.cards.contains(cards.text(0)))
                r.drawn.cards << cards.text(0);
        if (r.drawn.pool > 0)
            continue;
        // A NUL separator keeps pairs such as "A"+"B C" and "A B"+"C" apart.
        const QString key = r.deck + QChar(0) + r.arcana;
        if (!seen.contains(key)) {
            const QString major = r.arcana == QLatin1String("Major Arcana")   ? QStringLiteral(" AND f.major = 1")
                                  : r.arcana == QLatin1String("Minor Arcana") ? QStringLiteral(" AND f.major = 0")
                                                                              : QString();
            // Counts distinct cards of the deck across the whole journal, not just up to upTo.
            // That count is no larger than the deck, so m / pool comes out no smaller and flags no
            // more.
            Statement n(cn_,
                        QStringLiteral("SELECT count(DISTINCT f.card) FROM entry e JOIN position p ON p.entry_id = e.id"
                                       " JOIN face f ON f.id = p.face_id WHERE e.deck = ? AND f.card <> ''")
                            + major,
                        {r.deck});
            // With no row the pool stays 0, which chanceIn() reads as unknown.
            seen.insert(key, n.next() ? int(n.integer(0)) : 0);
        }
        r.drawn.pool = seen.value(key);
    }
    QList<Drawn> out;
    for (Row &r : rows)
        out << std::move(r.drawn);
    return out;
}

} // namespace journal
