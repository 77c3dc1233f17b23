#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// Cards that keep coming up: a card flagged only when chance alone would rarely bring it up as often,
// given how many cards each reading drew and from how many.
namespace journal {

// The cards of one kept reading.
struct Drawn {
    QDateTime when;
    QStringList cards; // each card once
    int pool = 0;      // how many cards the reading was drawn from; 0 or less: unknown
};

struct Recurrence {
    QString card;
    int times = 0;      // readings of the window the card came up in
    int readings = 0;   // readings in the window
    int days = 0;       // the window: readings of the last `days` days; 0: the last readings
    double chance = 1;  // the chance of a given card coming up at least `times` times there
};

struct RecurringRule {
    int lastReadings = 5;
    int days = 30;
    int leastTimes = 3;     // fewer is never "keeps coming up", however small the deck
    double below = 0.01;    // flagged only when chance explains it this rarely
};

// The chance of at least `k` successes in independent trials with the chances `p`.
double chanceOfAtLeast(const QList<double> &p, int k);

// Every card that keeps coming up in the readings up to `now` (newer ones are left out), the least
// likely first.
QList<Recurrence> recurringCards(const QList<Drawn> &readings, const QDateTime &now, const RecurringRule &rule = {});

// The cards of `reading` that keep coming up in it and the readings before it.
QList<Recurrence> recurringIn(const Drawn &reading, const QList<Drawn> &earlier, const RecurringRule &rule = {});

// "The Tower: in 3 of the last 5 readings (by chance 1 in 1,900)".
QString describe(const Recurrence &r);

} // namespace journal
