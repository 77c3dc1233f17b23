/*
 * Tallies the cards of one reading and writes the tally into a report. balanceOf counts the
 * positions that hold a card as majors or minors, reversed or not, and by suit. balanceBlock
 * prints that Balance through report::Writer, with percentages from share.
 */
#include "core/reading/balance.h"

#include "core/reading/report.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace reading {

namespace {
// These are marked for translation but kept in English: balanceOf matches deck suits against them,
// and balanceBlock translates them only when printing.
const char *const kSuitNames[] = {QT_TRANSLATE_NOOP("Balance", "Wands"), QT_TRANSLATE_NOOP("Balance", "Cups"),
                                  QT_TRANSLATE_NOOP("Balance", "Swords"), QT_TRANSLATE_NOOP("Balance", "Pentacles")};
const QStringList kSuits{QLatin1String(kSuitNames[0]), QLatin1String(kSuitNames[1]), QLatin1String(kSuitNames[2]),
                         QLatin1String(kSuitNames[3])};

QString share(int part, int whole)
{
    // Rounds half away from zero, and an empty whole gives 0%: 1 of 3 gives 33%, and 1 of 8 gives
    // 13%.
    return QStringLiteral("%1%").arg(whole ? std::lround(100.0 * part / whole) : 0);
}
} // namespace

Balance balanceOf(const QList<journal::Position> &positions)
{
    Balance b;
    QList<QPair<QString, int>> others;
    QList<int> usual(kSuits.size(), 0);
    bool suited = false;
    for (const journal::Position &p : positions) {
        // An empty position counts toward nothing, not even the card total.
        if (p.card.isEmpty())
            continue;
        ++b.cards;
        p.major ? ++b.majors : ++b.minors;
        b.reversed += p.reversed ? 1 : 0;
        // A minor without a suit still counts as a minor but joins no suit.
        if (p.major || p.suit.isEmpty())
            continue;
        suited = true;
        const qsizetype at = kSuits.indexOf(p.suit);
        if (at >= 0) {
            ++usual[at];
            continue;
        }
        auto it = std::find_if(others.begin(), others.end(), [&p](const auto &s) { return s.first == p.suit; });
        if (it == others.end())
            others << qMakePair(p.suit, 1);
        else
            ++it->second;
    }
    // If no minor names a suit, suits stays empty and the Suits line is left out. Otherwise all
    // four usual suits are listed, even at zero, followed by the other suits sorted by name.
    if (suited) {
        for (qsizetype i = 0; i < kSuits.size(); ++i)
            b.suits << qMakePair(kSuits[i], usual[i]);
        std::sort(others.begin(), others.end());
        b.suits += others;
    }
    return b;
}

void balanceBlock(report::Writer &w, const Balance &b)
{
    if (b.cards == 0)
        return;
    w.align(report::Align::Left);
    w.bold(true);
    w.insert(report::kLineBreak + QCoreApplication::translate("Balance", "Balance of the Reading"));
    w.bold(false);
    w.insert(report::kLineBreak
             + QCoreApplication::translate("Balance", "Major Arcana: %1 (%2), Minor Arcana: %3 (%4)")
                   .arg(b.majors)
                   .arg(share(b.majors, b.cards))
                   .arg(b.minors)
                   .arg(share(b.minors, b.cards)));
    if (!b.suits.isEmpty()) {
        QStringList suits;
        for (const auto &[suit, n] : b.suits)
            suits << QStringLiteral("%1 %2")
                         .arg(kSuits.contains(suit) ? QCoreApplication::translate("Balance", suit.toLatin1().constData()) : suit)
                         .arg(n);
        w.insert(report::kLineBreak + QCoreApplication::translate("Balance", "Suits: %1").arg(suits.join(QStringLiteral(", "))));
    }
    w.insert(report::kLineBreak
             + QCoreApplication::translate("Balance", "Reversed: %1 of %2 (%3)").arg(b.reversed).arg(b.cards).arg(share(b.reversed, b.cards)));
    w.insert(report::kLineBreak);
    w.insert(report::kSeparator);
    w.insert(report::kLineBreak);
}

} // namespace reading
