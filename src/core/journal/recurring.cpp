#include "core/journal/recurring.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace journal {

double chanceOfAtLeast(const QList<double> &p, int k)
{
    if (k <= 0)
        return 1;
    if (k > p.size())
        return 0;
    // exactly[j]: the chance of j successes so far; the last cell gathers k and more.
    QList<double> exactly(k + 1, 0.0);
    exactly[0] = 1;
    for (double pi : p) {
        pi = std::clamp(pi, 0.0, 1.0);
        exactly[k] += exactly[k - 1] * pi;
        for (int j = k - 1; j > 0; --j)
            exactly[j] = exactly[j] * (1 - pi) + exactly[j - 1] * pi;
        exactly[0] *= 1 - pi;
    }
    return std::clamp(exactly[k], 0.0, 1.0);
}

namespace {

// The chance of a given card turning up in a reading: drawn without putting back, any one card is among
// the m drawn with m / pool. An unknown pool is taken as the cards drawn, which flags nothing.
double chanceIn(const Drawn &d)
{
    const int m = int(d.cards.size());
    return d.pool > 0 ? std::min(1.0, double(m) / d.pool) : 1.0;
}

void flagWindow(const QList<const Drawn *> &window, int days, const RecurringRule &rule,
                QHash<QString, Recurrence> &found)
{
    QHash<QString, int> times;
    QList<double> p;
    for (const Drawn *d : window) {
        p << chanceIn(*d);
        QStringList seen;
        for (const QString &card : d->cards)
            if (!card.isEmpty() && !seen.contains(card)) {
                seen << card;
                ++times[card];
            }
    }
    // Every card of a reading has the same chance in it, so one tail serves all cards alike.
    QHash<int, double> tail;
    for (auto it = times.cbegin(); it != times.cend(); ++it) {
        if (it.value() < rule.leastTimes)
            continue;
        if (!tail.contains(it.value()))
            tail.insert(it.value(), chanceOfAtLeast(p, it.value()));
        const double chance = tail.value(it.value());
        if (chance >= rule.below)
            continue;
        const auto known = found.constFind(it.key());
        if (known == found.cend() || chance < known->chance)
            found.insert(it.key(), Recurrence{it.key(), it.value(), int(window.size()), days, chance});
    }
}

} // namespace

QList<Recurrence> recurringCards(const QList<Drawn> &readings, const QDateTime &now, const RecurringRule &rule)
{
    QList<const Drawn *> upTo;
    for (const Drawn &d : readings)
        if (d.when <= now)
            upTo << &d;
    std::stable_sort(upTo.begin(), upTo.end(), [](const Drawn *a, const Drawn *b) { return a->when > b->when; });
    QHash<QString, Recurrence> found;
    flagWindow(upTo.mid(0, rule.lastReadings), 0, rule, found);
    const QDateTime since = now.addDays(-rule.days);
    QList<const Drawn *> month;
    for (const Drawn *d : upTo)
        if (d->when > since)
            month << d;
    // The same readings again tell nothing new.
    if (month.size() > rule.lastReadings)
        flagWindow(month, rule.days, rule, found);
    QList<Recurrence> out = found.values();
    std::sort(out.begin(), out.end(), [](const Recurrence &a, const Recurrence &b) {
        return a.chance != b.chance ? a.chance < b.chance : a.card < b.card;
    });
    return out;
}

QList<Recurrence> recurringIn(const Drawn &reading, const QList<Drawn> &earlier, const RecurringRule &rule)
{
    QList<Drawn> all{reading};
    for (const Drawn &d : earlier)
        if (d.when < reading.when)
            all << d;
    QList<Recurrence> out = recurringCards(all, reading.when, rule);
    out.removeIf([&reading](const Recurrence &r) { return !reading.cards.contains(r.card); });
    return out;
}

QString describe(const Recurrence &r)
{
    // As odds, which read more easily than a small percentage.
    const double odds = r.chance > 0 ? std::round(1 / r.chance) : 0;
    const QString chance = odds >= 1 && odds < 1e9
                               ? QCoreApplication::translate("Recurring", "by chance 1 in %1").arg(QLocale().toString(qint64(odds)))
                               : QCoreApplication::translate("Recurring", "by chance less than 1 in a billion");
    return r.days > 0 ? QCoreApplication::translate("Recurring", "%1: in %2 of the %3 readings of the last %4 days (%5)")
                            .arg(r.card)
                            .arg(r.times)
                            .arg(r.readings)
                            .arg(r.days)
                            .arg(chance)
                      : QCoreApplication::translate("Recurring", "%1: in %2 of the last %3 readings (%4)")
                            .arg(r.card)
                            .arg(r.times)
                            .arg(r.readings)
                            .arg(chance);
}

} // namespace journal
