#pragma once

#include "core/reading/casting.h"
#include "core/reading/report.h"

#include <QDateTime>
#include <QList>
#include <QPointF>
#include <QString>

namespace builtin {
struct Spread;
}
namespace journal {
struct Entry;
}
namespace store {
class Recordset;
}

// One reading as a plain value: what was chosen, and every position with the card that lies on it.
// The setup builds it once the cards are drawn; the card window, the report and the journal take it.
namespace reading {

// A position and the card on it.
struct Place {
    int number = 0;       // from 1
    QString title;        // a built-in position's title; "Card n" on the user's own spread
    QString meaning;      // what the position stands for; empty when the spread has no row for it
    bool hasRow = false;  // the spread's file has a row for the position
    QPointF twips;        // where the card's top-left corner lies at full size
    int quarterTurns = 0; // the card lies turned a quarter this many times
    bool found = false;   // the deck has the card drawn for it (a broken file may not)
    int deckRow = 0;      // the card's 1-based row in the deck's tblCards
    bool major = false;
    QString suit;         // Wands, Cups, ... for a minor card (journal::suitOf); empty otherwise
    report::Card card;    // empty fields when not found
    bool reversed = false;
    // The card's text as the reading gives it: upright or reversed.
    QString text() const { return reversed ? card.reversedesc : card.normaldesc; }
};

struct Reading {
    QDateTime when;
    QString spread;
    bool builtinSpread = true;
    QString description;  // the spread's, as the report gives it
    QString deck;
    QString question;     // trimmed; may be empty
    QString cast;         // how the cards were chosen: journal::kAutoCast, kManual or kRecorded
    casting::Arcana arcana = casting::Arcana::Whole;
    bool reverseAllowed = false;
    int pool = 0;         // how many cards the draw chose from; 0 when unknown
    QList<Place> places;
};

// What the screens that take the cards by hand are given: the spread and the deck chosen.
struct Choice {
    const builtin::Spread *builtin = nullptr; // nullptr: the user's own spread
    QString spreadFile;                        // the user's own spread's file in the spreads folder
    int positions = 0;
    QString deckFile;                          // the deck's file in the decks folder
    casting::Arcana arcana = casting::Arcana::Whole; // the cards a reading may take
};

// The positions of the chosen spread, read from its file.
QList<Place> placesOf(const Choice &choice);

// The first `count` positions of a spread, from its open positions table (the built-in spreads file's
// table, or a spread file's tblSpreadCards), in table order. A position without its row keeps to the
// template's top and takes the next place in a row.
QList<Place> placesOf(store::Recordset &positions, int count, const builtin::Spread *builtin);

// Lays the drawn cards (1-based deck rows; 0 or a row the deck lacks stays empty) on the places.
void layCards(QList<Place> &places, store::Recordset &cards, const QList<int> &rows, const QList<bool> &reversed);

// The reading as the journal keeps it (pictures and places on screen are added as they are known).
journal::Entry entryOf(const Reading &reading);

// The written report of a reading, and of one kept in the journal, by the same blocks.
QVector<report::Run> reportOf(const Reading &reading, const QString &forumAddress);
QVector<report::Run> reportOf(const journal::Entry &entry, const QString &forumAddress);

} // namespace reading
