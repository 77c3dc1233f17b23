#pragma once

#include "core/journal/recurring.h"
#include "core/store/connection.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPair>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// The reading journal: every reading shown, kept in journal.vsq in the data folder so it can be found,
// reopened exactly as it was cast, annotated and counted. No widgets here; the screens call it.
namespace journal {

// How a reading's cards were chosen.
inline const QString kAutoCast = QStringLiteral("AutoCast");
inline const QString kManual = QStringLiteral("Manual");
inline const QString kRecorded = QStringLiteral("Recorded");

// What keeps the journal from being read or written, if anything.
enum class Trouble {
    None,
    Busy,     // another program (or another writer of this one) holds the file locked
    Full,     // the disk has no room for what is written
    Newer,    // written by a newer version of the program, which this one leaves as it is
    Damaged,  // not a journal, or a damaged one; set aside when it is opened
    Unusable, // anything else: no rights to the file, a read-only disk, an I/O error
};

// Busy and Full pass: what they stopped can be tried again later and will succeed.
inline bool passes(Trouble t) { return t == Trouble::Busy || t == Trouble::Full; }

struct Position {
    int number = 0;      // from 1
    QString title;       // the position's name ("Card 3" for a custom spread)
    QString meaning;
    QString card;
    QString keyword;
    QString text;        // the description shown: upright or reversed
    bool major = false;
    QString suit;        // Wands, Cups, ... for a minor card named "... of <suit>"; empty otherwise
    bool reversed = false;
    bool turned = false; // lies crosswise
    QRectF place;        // where the card lay in the card window, in logical pixels
    QByteArray picture;  // PNG of the card as it lay (turned and reversed), at most 512 pixels; may be empty
};

// What came of a reading, as the reader marks it later.
enum class Outcome { Open, CameTrue, DidNotComeTrue };
// As the journal and its backups write it ("" for Open), and back; nullopt for a word that is none.
QString outcomeKey(Outcome outcome);
std::optional<Outcome> outcomeOf(const QString &key);
// As the reader reads it.
QString outcomeText(Outcome outcome);

// A note written later about a reading ("three weeks later: it happened"), dated by the reader.
struct FollowUp {
    QDate date;
    QString text;
    bool operator==(const FollowUp &) const = default;
};

struct Entry {
    qint64 id = 0;
    QString key;         // stable across export and import
    QDateTime when;
    QString question;
    QString deck;
    QString spread;
    bool builtinSpread = true;
    QString spreadDescription;
    QString cast;        // kAutoCast, kManual or kRecorded
    QString arcana;      // "Whole deck", "Major Arcana" or "Minor Arcana"
    bool reverseAllowed = false;
    QList<Position> positions;
    QString notes;
    QList<FollowUp> followUps; // oldest first
    Outcome outcome = Outcome::Open;
    QString querent;     // whom the reading was for; empty when for the reader
    QStringList tags;
    int pool = 0;          // how many cards the reading was drawn from; 0 when unknown
    bool cardOfDay = false; // the one card of its day, drawn or recorded from the start screen
};

// One line of the journal list.
struct Summary {
    qint64 id = 0;
    QDateTime when;
    QString spread;
    QString deck;
    QString question;
    QString firstCards;
    QString cast;        // kAutoCast, kManual or kRecorded
};

struct Filter {
    QString search;      // words, each matched as a prefix (anywhere, in Chinese or Japanese), over questions,
                         // notes (follow-ups, tags and querent with them) and card names
    QString deck;
    QString spread;
    QString card;
    QDate from;          // inclusive, local dates; an invalid date leaves that side open
    QDate to;
    QString tag;
    QString querent;
};

// The order of the list: by one of its columns, readings alike in it by date, newest first.
enum class SortKey { Date, Spread, Deck, Question, FirstCards, Cast };
struct Sort {
    SortKey key = SortKey::Date;
    bool descending = true;
};

using Counts = QList<QPair<QString, int>>;

struct Statistics {
    int readings = 0;
    int cards = 0;
    int reversed = 0;
    Counts mostDrawn;    // most first, then by name
    Counts suits;
    Counts arcana;       // "Major Arcana", "Minor Arcana"
};

class Journal {
public:
    static constexpr int kSchemaVersion = 1;
    // Long enough for another writer of this program to finish keeping a reading, short enough not to
    // hold up the interface.
    static constexpr int kBusyWaitMs = 250;

    // Opens (creating when missing) the journal at `path`. A file that is not a journal, or a damaged
    // one, is renamed aside and a new one started; notice() then says so. One that is busy, on a full
    // disk, from a newer version or out of reach stays as it is and is not opened: takeTrouble() says
    // which.
    explicit Journal(const QString &path);
    ~Journal();
    Journal(const Journal &) = delete;
    Journal &operator=(const Journal &) = delete;

    bool isOpen() const { return cn_.isOpen(); }
    QString path() const { return path_; }
    // The message for the user when the file was set aside, comes from a newer version, or could not
    // be opened for another reason than a lock or a full disk (those pass, and the caller says what
    // waits for them); empty otherwise.
    QString notice() const { return notice_; }
    // While the journal is not open, what kept it from opening. Once it is open, the trouble of the
    // first read or write since the last call that did not reach the file, which the call forgets:
    // a read that failed gives an empty answer, and this tells it from an empty journal.
    Trouble takeTrouble() const;
    // Tries a journal that was busy or on a full disk again without waiting for a lock: opens it when
    // it is not open yet, and reads it once. What still stands in the way, or Trouble::None.
    Trouble retry();

    // Writes the entry in one transaction; returns its id, 0 on failure (takeTrouble() says why). A
    // missing key is made. An entry whose key is in the journal already is not written again: a
    // reading tried again is never kept twice. Its id is given.
    qint64 add(Entry entry);
    std::optional<Entry> entry(qint64 id) const;
    bool setNotes(qint64 id, const QString &notes);
    // Kept in date order, those of one day in the order given.
    bool setFollowUps(qint64 id, const QList<FollowUp> &followUps);
    bool setOutcome(qint64 id, Outcome outcome);
    bool setQuerent(qint64 id, const QString &querent);
    // Tags as tags() gives them: trimmed, blanks and repeats (in any case) left out.
    bool setTags(qint64 id, const QStringList &tags);
    // The three a reader writes in one go, as one action.
    bool setNotes(qint64 id, const QString &notes, const QString &querent, const QStringList &tags);
    bool remove(qint64 id);

    // Newest first unless `sort` says otherwise. From the end, `offset` counts back from the last
    // reading the filter finds, and the readings come in the same order.
    enum class From { Start, End };
    QList<Summary> list(const Filter &filter, int offset, int limit, Sort sort = {}, From from = From::Start) const;
    int count(const Filter &filter) const;
    // The values the filters offer.
    QStringList decks() const;
    QStringList spreads() const;
    QStringList cards() const;
    QStringList tags() const;
    QStringList querents() const;
    // How many readings the filter finds on each local day from `first` to `last`, whatever dates the
    // filter gives; days without any are left out.
    QMap<QDate, int> readingDays(const Filter &filter, const QDate &first, const QDate &last) const;

    Statistics statistics(const Filter &filter, int mostDrawn = 10) const;
    // The titles of a spread's positions, by number.
    QList<QPair<int, QString>> positionsOf(const QString &spread) const;
    // Which cards came up at a position of a spread, most first.
    Counts cardsAt(const Filter &filter, const QString &spread, int number) const;

    // The cards of the readings up to `upTo`: the last `lastReadings` and those of the
    // last `days` days, newest first, each with the number of cards it was drawn from (for readings
    // kept without it, the cards of its deck the journal has seen, which never flags more).
    QList<Drawn> draws(const QDateTime &upTo, int lastReadings, int days) const;
    // The cards of `entry` that keep coming up in it and the readings before it.
    QList<Recurrence> recurringAt(const Entry &entry, const RecurringRule &rule = {}) const;
    // The card of the day kept for `day`, if any.
    std::optional<Entry> cardOfDay(const QDate &day) const;

    // Every entry the filter finds, oldest first: what a backup holds.
    QList<qint64> ids(const Filter &filter) const;
    // A backup's import writes many entries in one transaction (backup.h).
    friend class BackupImport;

private:
    void openOrSetAside();
    // Opens the file and brings it to the current schema; what stood in the way, if anything.
    Trouble openFile();
    Trouble migrate();
    // Writes the rows of one entry inside the caller's transaction; its id, or 0.
    qint64 insert(const Entry &entry);
    bool writeFollowUps(qint64 id, const QList<FollowUp> &followUps);
    bool writeTags(qint64 id, const QStringList &tags);
    // Runs `write` on entry `id` in one transaction and brings the search text of the entry up to date.
    bool change(qint64 id, const std::function<bool()> &write);
    bool reindexNotes(qint64 id);
    // Brings the index of Chinese and Japanese words up to date with the readings whose search text
    // changed, inside the caller's transaction when there is one.
    bool catchUpSearch();
    // An entry's rows in the tables added for the insight features.
    bool insertAfterSchema(qint64 id, const Entry &entry);
    void readAfterSchema(Entry &entry) const;

    QString path_;
    QString notice_;
    store::Connection cn_;
    Trouble opening_ = Trouble::None;
    int busyWaitMs_ = kBusyWaitMs;
};

// A time as the journal keeps it (UTC, ISO 8601 with milliseconds), and read back in local time.
QString storedTime(const QDateTime &t);
QDateTime timeFrom(const QString &s);

// The journal of the data folder in use.
QString defaultPath();

// The cards of an entry as the rule of recurring cards counts them.
Drawn drawnOf(const Entry &entry);

// A key no other entry has.
QString newKey();

// How a reading's cards were chosen, as the user reads it: a short name for a list, and the words a
// report gives (the way a stored value names, or the value itself when it names none).
QString castName(const QString &cast);
QString castDescription(const QString &cast);

// The suit named in a card's name ("Two of Cups" -> "Cups"), empty when it names none.
QString suitOf(const QString &cardName);
// The suit of a deck's minor card: the one its name gives, else, in a deck of 78 cards (which keeps
// the standard order whatever language its names are in), the one its 1-based row lies in.
QString suitOf(const QString &cardName, int deckRow, int deckCards);

// Tags as the journal keeps them: each trimmed with its spaces joined, blanks and repeats (in any case)
// left out, in the order given.
QStringList cleanTags(const QStringList &tags);

// The picture a position keeps: scaled down to fit a 512-pixel box when larger, as PNG bytes.
QByteArray smallPicture(const class QImage &shown);

} // namespace journal
