#include "core/journal/journal.h"

#include "core/app/paths.h"
#include "core/store/statement.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QUuid>
#include <QVariant>

#include <algorithm>

namespace journal {

using store::Statement;

namespace {

// "VSQJ": tells our journal apart from any other SQLite file put in its place.
constexpr int kApplicationId = 0x56535149;
// The picture a position keeps, in pixels (a card fits upright, a turned one crosswise): a card as a
// reading shows it on a double-density screen (482 pixels high) keeps every pixel. Faces are kept once
// however many readings show them, so a journal grows with the cards shown, not with the readings.
constexpr int kPictureBox = 512;

// Each step takes the file one schema version up; a step is never changed once released.
const char *const kMigrations[] = {
    // 0 -> 1
    "CREATE TABLE entry("
    " id INTEGER PRIMARY KEY,"
    " key TEXT NOT NULL UNIQUE,"
    " cast_at TEXT NOT NULL,"
    " question TEXT NOT NULL DEFAULT '',"
    " deck TEXT NOT NULL DEFAULT '',"
    " spread TEXT NOT NULL DEFAULT '',"
    " spread_builtin INTEGER NOT NULL DEFAULT 1,"
    " spread_description TEXT NOT NULL DEFAULT '',"
    " cast_way TEXT NOT NULL DEFAULT '',"
    " arcana TEXT NOT NULL DEFAULT '',"
    " reverse_allowed INTEGER NOT NULL DEFAULT 0,"
    " first_cards TEXT NOT NULL DEFAULT '',"
    " notes TEXT NOT NULL DEFAULT '');"
    "CREATE INDEX entry_when ON entry(cast_at, id);"
    // A card as it was shown is the same in many readings: kept once.
    "CREATE TABLE face("
    " id INTEGER PRIMARY KEY,"
    " digest BLOB NOT NULL UNIQUE,"
    " card TEXT NOT NULL DEFAULT '',"
    " keyword TEXT NOT NULL DEFAULT '',"
    " text TEXT NOT NULL DEFAULT '',"
    " major INTEGER NOT NULL DEFAULT 0,"
    " suit TEXT NOT NULL DEFAULT '',"
    " picture BLOB);"
    "CREATE INDEX face_card ON face(card);"
    "CREATE TABLE position("
    " entry_id INTEGER NOT NULL REFERENCES entry(id) ON DELETE CASCADE,"
    " number INTEGER NOT NULL,"
    " title TEXT NOT NULL DEFAULT '',"
    " meaning TEXT NOT NULL DEFAULT '',"
    " face_id INTEGER NOT NULL REFERENCES face(id),"
    " reversed INTEGER NOT NULL DEFAULT 0,"
    " turned INTEGER NOT NULL DEFAULT 0,"
    " x REAL, y REAL, w REAL, h REAL,"
    " PRIMARY KEY(entry_id, number)) WITHOUT ROWID;"
    "CREATE INDEX position_face ON position(face_id);"
    // Prefix indexes answer the first letters typed in the search box without scanning every term.
    "CREATE VIRTUAL TABLE entry_text USING fts5(question, notes, cards, tokenize='unicode61 remove_diacritics 2',"
    " prefix='1 2 3');",
};
static_assert(std::size(kMigrations) == Journal::kSchemaVersion);

// Tables added since, made when missing without a new schema version, so that a journal stays one an
// older program opens (and what it deletes takes these rows with it). Names and tags are matched by
// their case-folded key, so that "Anna" and "anna" are one querent.
const char *const kAddedTables =
    "CREATE TABLE IF NOT EXISTS entry_detail("
    " entry_id INTEGER PRIMARY KEY REFERENCES entry(id) ON DELETE CASCADE,"
    " outcome TEXT NOT NULL DEFAULT '',"
    " querent TEXT NOT NULL DEFAULT '',"
    " querent_key TEXT NOT NULL DEFAULT '');"
    "CREATE INDEX IF NOT EXISTS entry_detail_querent ON entry_detail(querent_key);"
    "CREATE TABLE IF NOT EXISTS followup("
    " id INTEGER PRIMARY KEY,"
    " entry_id INTEGER NOT NULL REFERENCES entry(id) ON DELETE CASCADE,"
    " written_on TEXT NOT NULL,"
    " text TEXT NOT NULL DEFAULT '');"
    "CREATE INDEX IF NOT EXISTS followup_entry ON followup(entry_id, written_on, id);"
    "CREATE TABLE IF NOT EXISTS entry_tag("
    " entry_id INTEGER NOT NULL REFERENCES entry(id) ON DELETE CASCADE,"
    " tag_key TEXT NOT NULL,"
    " name TEXT NOT NULL,"
    " place INTEGER NOT NULL,"
    " PRIMARY KEY(entry_id, tag_key)) WITHOUT ROWID;"
    "CREATE INDEX IF NOT EXISTS entry_tag_key ON entry_tag(tag_key, entry_id);"
    // How many cards a reading was drawn from, for the chance that a card keeps coming up.
    "CREATE TABLE IF NOT EXISTS entry_pool("
    " entry_id INTEGER PRIMARY KEY REFERENCES entry(id) ON DELETE CASCADE,"
    " cards INTEGER NOT NULL);"
    // One card of the day a day: the day, as the user's calendar had it.
    "CREATE TABLE IF NOT EXISTS card_of_day("
    " day TEXT PRIMARY KEY,"
    " entry_id INTEGER NOT NULL UNIQUE REFERENCES entry(id) ON DELETE CASCADE);"
    // The filters' lists and their counts read an index, not every reading.
    "CREATE INDEX IF NOT EXISTS entry_deck ON entry(deck, spread);"
    "CREATE INDEX IF NOT EXISTS entry_spread ON entry(spread);"
    // How often each card came up at each place, kept by the file itself so that statistics read a few
    // thousand rows however many readings there are, and so that any program writing readings keeps it.
    // Positions are never changed or deleted but with their reading.
    "CREATE TABLE IF NOT EXISTS drawn("
    " deck TEXT NOT NULL,"
    " spread TEXT NOT NULL,"
    " number INTEGER NOT NULL,"
    " title TEXT NOT NULL,"
    " face_id INTEGER NOT NULL,"
    " reversed INTEGER NOT NULL,"
    " n INTEGER NOT NULL,"
    " PRIMARY KEY(deck, spread, number, title, face_id, reversed)) WITHOUT ROWID;"
    "CREATE TRIGGER IF NOT EXISTS drawn_add AFTER INSERT ON position BEGIN"
    " INSERT INTO drawn(deck, spread, number, title, face_id, reversed, n)"
    " SELECT e.deck, e.spread, NEW.number, NEW.title, NEW.face_id, NEW.reversed, 1 FROM entry e WHERE e.id = NEW.entry_id"
    " ON CONFLICT DO UPDATE SET n = n + 1;"
    " END;"
    "CREATE TRIGGER IF NOT EXISTS drawn_remove BEFORE DELETE ON entry BEGIN"
    " UPDATE drawn SET n = n - 1 WHERE deck = OLD.deck AND spread = OLD.spread AND (number, title, face_id, reversed) IN"
    " (SELECT number, title, face_id, reversed FROM position WHERE entry_id = OLD.id);"
    " DELETE FROM drawn WHERE deck = OLD.deck AND spread = OLD.spread AND n <= 0;"
    " END;"
    // Chinese and Japanese text, one character a word (unspacedWords()), so that a word of them is found
    // anywhere in a run; only readings that have such text have a row.
    "CREATE VIRTUAL TABLE IF NOT EXISTS entry_unspaced USING fts5(words, tokenize='unicode61 remove_diacritics 2');"
    // Readings whose search text changed since entry_unspaced was brought up to date: marked by the file
    // itself, whichever program wrote, and searched the slow way until this program catches up.
    "CREATE TABLE IF NOT EXISTS search_stale(entry_id INTEGER PRIMARY KEY);"
    "CREATE TRIGGER IF NOT EXISTS search_stale_entry AFTER INSERT ON entry BEGIN"
    " INSERT OR IGNORE INTO search_stale VALUES(NEW.id); END;"
    "CREATE TRIGGER IF NOT EXISTS search_stale_notes AFTER UPDATE OF notes ON entry BEGIN"
    " INSERT OR IGNORE INTO search_stale VALUES(NEW.id); END;"
    "CREATE TRIGGER IF NOT EXISTS search_stale_removed AFTER DELETE ON entry BEGIN"
    " INSERT OR IGNORE INTO search_stale VALUES(OLD.id); END;"
    "CREATE TRIGGER IF NOT EXISTS search_stale_followup_in AFTER INSERT ON followup BEGIN"
    " INSERT OR IGNORE INTO search_stale VALUES(NEW.entry_id); END;"
    "CREATE TRIGGER IF NOT EXISTS search_stale_followup_out AFTER DELETE ON followup BEGIN"
    " INSERT OR IGNORE INTO search_stale VALUES(OLD.entry_id); END;"
    "CREATE TRIGGER IF NOT EXISTS search_stale_tag_in AFTER INSERT ON entry_tag BEGIN"
    " INSERT OR IGNORE INTO search_stale VALUES(NEW.entry_id); END;"
    "CREATE TRIGGER IF NOT EXISTS search_stale_tag_out AFTER DELETE ON entry_tag BEGIN"
    " INSERT OR IGNORE INTO search_stale VALUES(OLD.entry_id); END;"
    "CREATE TRIGGER IF NOT EXISTS search_stale_detail_in AFTER INSERT ON entry_detail BEGIN"
    " INSERT OR IGNORE INTO search_stale VALUES(NEW.entry_id); END;"
    "CREATE TRIGGER IF NOT EXISTS search_stale_detail AFTER UPDATE OF querent ON entry_detail BEGIN"
    " INSERT OR IGNORE INTO search_stale VALUES(NEW.entry_id); END;";
const QString kAddedTableNames = QStringLiteral(
    "'entry_detail', 'followup', 'entry_tag', 'entry_pool', 'card_of_day', 'drawn', 'entry_unspaced', 'search_stale'");
constexpr int kAddedTableCount = 8;
// Filled once, when the tables that keep them are made for a journal of an earlier version.
const char *const kFillDrawn =
    "INSERT INTO drawn(deck, spread, number, title, face_id, reversed, n)"
    " SELECT e.deck, e.spread, p.number, p.title, p.face_id, p.reversed, count(*)"
    " FROM position p JOIN entry e ON e.id = p.entry_id GROUP BY 1, 2, 3, 4, 5, 6";
const char *const kFillStale = "INSERT OR IGNORE INTO search_stale SELECT id FROM entry";

QString keyOf(const QString &name) { return name.toCaseFolded(); }

} // namespace

QString storedTime(const QDateTime &t) { return t.toUTC().toString(Qt::ISODateWithMs); }
QDateTime timeFrom(const QString &s)
{
    QDateTime t = QDateTime::fromString(s, Qt::ISODateWithMs);
    if (!t.isValid())
        t = QDateTime::fromString(s, Qt::ISODate);
    return t.toLocalTime();
}

namespace {

// Chinese and Japanese write words without spaces between them, so the search tokenizer takes a whole
// run of them for one word; a word in these scripts is looked for anywhere in the texts instead.
bool unspaced(const QString &word)
{
    static const QRegularExpression cjk(QStringLiteral("[\\p{Han}\\p{Hiragana}\\p{Katakana}]"));
    return word.contains(cjk);
}

// Text as entry_unspaced keeps it, and a word of such text as it is looked for there: every Chinese or
// Japanese character a word of its own, so that a phrase of them matches anywhere inside a run.
QString spacedOut(const QString &text)
{
    static const QRegularExpression cjk(QStringLiteral("([\\p{Han}\\p{Hiragana}\\p{Katakana}])"));
    return QString(text).replace(cjk, QStringLiteral(" \\1 "));
}

// The WHERE clause and its values for a filter over `entry e`.
struct Where {
    QString sql;
    QVariantList values;
};

QStringList searchWords(const QString &search)
{
    static const QRegularExpression wordBreak(QStringLiteral("[^\\p{L}\\p{N}]+"));
    return search.split(wordBreak, Qt::SkipEmptyParts);
}

// The words of a search as one query of entry_text: each matches as a prefix, so the list narrows while
// the user types; quoting keeps FTS5's query syntax out of the user's hands.
QString spacedQuery(const QStringList &words)
{
    QStringList terms;
    for (const QString &word : words)
        terms << QLatin1Char('"') + word + QStringLiteral("\"*");
    return terms.join(QLatin1Char(' '));
}

// Whether the filter asks for no more than words, a deck and a spread.
bool wordsDeckAndSpreadOnly(const Filter &f)
{
    return f.card.isEmpty() && !f.from.isValid() && !f.to.isValid() && f.tag.isEmpty() && f.querent.isEmpty();
}

// Whether the filter asks for no more than a deck and a spread, which the counts kept in `drawn` answer.
bool deckAndSpreadOnly(const Filter &f) { return searchWords(f.search).isEmpty() && wordsDeckAndSpreadOnly(f); }

// The conditions on `drawn d` for such a filter.
Where drawnWhere(const Filter &f)
{
    Where w{QStringLiteral("1"), {}};
    if (!f.deck.isEmpty()) {
        w.sql += QStringLiteral(" AND d.deck = ?");
        w.values << f.deck;
    }
    if (!f.spread.isEmpty()) {
        w.sql += QStringLiteral(" AND d.spread = ?");
        w.values << f.spread;
    }
    return w;
}

Where whereOf(const Filter &f)
{
    QStringList parts;
    Where w;
    QStringList spaced;
    for (const QString &word : searchWords(f.search)) {
        if (unspaced(word)) {
            // Readings whose text changed since the index was brought up to date are read as they are.
            parts << QStringLiteral(
                "e.id IN (SELECT rowid FROM entry_unspaced WHERE entry_unspaced MATCH ?"
                " AND rowid NOT IN (SELECT entry_id FROM search_stale)"
                " UNION ALL SELECT t.rowid FROM search_stale s JOIN entry_text t ON t.rowid = s.entry_id"
                " WHERE instr(t.question || char(10) || t.notes || char(10) || t.cards, ?) > 0)");
            w.values << QLatin1Char('"') + spacedOut(word).simplified() + QLatin1Char('"') << word;
        } else {
            spaced << word;
        }
    }
    if (!spaced.isEmpty()) {
        parts << QStringLiteral("e.id IN (SELECT rowid FROM entry_text WHERE entry_text MATCH ?)");
        w.values << spacedQuery(spaced);
    }
    if (!f.deck.isEmpty()) {
        parts << QStringLiteral("e.deck = ?");
        w.values << f.deck;
    }
    if (!f.spread.isEmpty()) {
        parts << QStringLiteral("e.spread = ?");
        w.values << f.spread;
    }
    if (!f.tag.isEmpty()) {
        parts << QStringLiteral("EXISTS (SELECT 1 FROM entry_tag t WHERE t.entry_id = e.id AND t.tag_key = ?)");
        w.values << keyOf(f.tag);
    }
    if (!f.querent.isEmpty()) {
        parts << QStringLiteral("EXISTS (SELECT 1 FROM entry_detail d WHERE d.entry_id = e.id AND d.querent_key = ?)");
        w.values << keyOf(f.querent);
    }
    if (!f.card.isEmpty()) {
        parts << QStringLiteral("EXISTS (SELECT 1 FROM position p JOIN face f ON f.id = p.face_id"
                                " WHERE p.entry_id = e.id AND f.card = ?)");
        w.values << f.card;
    }
    if (f.from.isValid()) {
        parts << QStringLiteral("e.cast_at >= ?");
        w.values << storedTime(f.from.startOfDay());
    }
    if (f.to.isValid()) {
        parts << QStringLiteral("e.cast_at < ?");
        w.values << storedTime(f.to.addDays(1).startOfDay());
    }
    w.sql = parts.isEmpty() ? QStringLiteral("1") : parts.join(QStringLiteral(" AND "));
    return w;
}

QByteArray faceDigest(const Position &p)
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (const QString &s : {p.card, p.keyword, p.text, p.suit}) {
        h.addData(s.toUtf8());
        h.addData(QByteArrayView("\0", 1));
    }
    h.addData(QByteArrayView(p.major ? "1" : "0"));
    h.addData(p.picture);
    return h.result();
}

QString firstCards(const QList<Position> &positions)
{
    QStringList names;
    for (const Position &p : positions) {
        if (names.size() == 3)
            break;
        names << p.card + (p.reversed ? QStringLiteral(" (R)") : QString());
    }
    return names.join(QStringLiteral(", ")) + (positions.size() > 3 ? QStringLiteral(", ...") : QString());
}

QString cardNames(const QList<Position> &positions)
{
    QStringList names;
    for (const Position &p : positions)
        names << p.card;
    return names.join(QLatin1Char(' '));
}

// What search finds besides the question and the card names: all the reader wrote about the reading.
QString ownWords(const Entry &e)
{
    QStringList words{e.notes};
    for (const FollowUp &f : e.followUps)
        words << f.text;
    words << e.querent << e.tags;
    return words.join(QLatin1Char('\n'));
}

// The follow-ups, outcome, querent and tags of `e.id`.
void readAnnotations(const store::Connection &cn, Entry &e)
{
    Statement followUps(cn,
                        QStringLiteral("SELECT written_on, text FROM followup WHERE entry_id = ? ORDER BY written_on, id"),
                        {e.id});
    while (followUps.next())
        e.followUps << FollowUp{QDate::fromString(followUps.text(0), Qt::ISODate), followUps.text(1)};
    Statement detail(cn, QStringLiteral("SELECT outcome, querent FROM entry_detail WHERE entry_id = ?"), {e.id});
    if (detail.next()) {
        e.outcome = outcomeOf(detail.text(0)).value_or(Outcome::Open);
        e.querent = detail.text(1);
    }
    Statement tags(cn, QStringLiteral("SELECT name FROM entry_tag WHERE entry_id = ? ORDER BY place"), {e.id});
    while (tags.next())
        e.tags << tags.text(0);
}

Counts counted(Statement &st)
{
    Counts out;
    while (st.next())
        out << qMakePair(st.text(0), int(st.integer(1)));
    return out;
}

// A name beside the journal that no file has yet.
QString asideName(const QString &path)
{
    const QFileInfo info(path);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 0;; ++n) {
        const QString name = info.completeBaseName() + QStringLiteral("-unreadable-") + stamp
                             + (n ? QStringLiteral("-%1").arg(n) : QString()) + QLatin1Char('.') + info.suffix();
        const QString candidate = info.dir().filePath(name);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

Trouble troubleOf(store::Fault fault)
{
    switch (fault) {
    case store::Fault::None: return Trouble::None;
    case store::Fault::Busy: return Trouble::Busy;
    case store::Fault::Full: return Trouble::Full;
    case store::Fault::Damaged: return Trouble::Damaged;
    case store::Fault::Other: break;
    }
    return Trouble::Unusable;
}

// The trouble of a step that failed: a failure that left no fault behind is no less one.
Trouble failedWith(store::Fault fault) { return fault == store::Fault::None ? Trouble::Unusable : troubleOf(fault); }

} // namespace

QString defaultPath() { return paths::programPath(QStringLiteral("journal.vsq")); }

namespace {
// Each way of casting in the user's words: a short name for a list, and what a report says.
struct CastWords {
    const QString &cast;
    const char *name;
    const char *description;
};
const CastWords *castWords(const QString &cast)
{
    static const CastWords words[] = {
        {kAutoCast, QT_TRANSLATE_NOOP("Journal", "AutoCast"), QT_TRANSLATE_NOOP("Journal", "cast at random by the program")},
        {kManual, QT_TRANSLATE_NOOP("Journal", "Manual"), QT_TRANSLATE_NOOP("Journal", "taken by hand from the backs shown")},
        {kRecorded, QT_TRANSLATE_NOOP("Journal", "Recorded"),
         QT_TRANSLATE_NOOP("Journal", "recorded from a reading done with a real deck")},
    };
    for (const CastWords &w : words)
        if (w.cast == cast)
            return &w;
    return nullptr;
}
} // namespace

QString castName(const QString &cast)
{
    const CastWords *w = castWords(cast);
    return w ? QCoreApplication::translate("Journal", w->name) : cast;
}

QString castDescription(const QString &cast)
{
    const CastWords *w = castWords(cast);
    return w ? QCoreApplication::translate("Journal", w->description) : cast;
}

QString outcomeKey(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Open: break;
    case Outcome::CameTrue: return QStringLiteral("cameTrue");
    case Outcome::DidNotComeTrue: return QStringLiteral("didNotComeTrue");
    }
    return {};
}

std::optional<Outcome> outcomeOf(const QString &key)
{
    for (const Outcome o : {Outcome::Open, Outcome::CameTrue, Outcome::DidNotComeTrue})
        if (key == outcomeKey(o))
            return o;
    return std::nullopt;
}

QString outcomeText(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Open: break;
    case Outcome::CameTrue: return QCoreApplication::translate("Journal", "Came true");
    case Outcome::DidNotComeTrue: return QCoreApplication::translate("Journal", "Did not come true");
    }
    return QCoreApplication::translate("Journal", "Open (not yet)");
}

QStringList cleanTags(const QStringList &tags)
{
    QStringList out;
    QSet<QString> keys;
    for (const QString &tag : tags) {
        const QString clean = tag.simplified();
        if (!clean.isEmpty() && !keys.contains(keyOf(clean))) {
            keys.insert(keyOf(clean));
            out << clean;
        }
    }
    return out;
}

QString suitOf(const QString &cardName)
{
    static const QRegularExpression re(QStringLiteral("\\bof\\s+(\\S.*)$"), QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(cardName.trimmed());
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

QString suitOf(const QString &cardName, int deckRow, int deckCards)
{
    constexpr int kStandardCards = 78, kMajors = 22, kRanks = 14;
    static const char *const kSuits[] = {"Wands", "Cups", "Swords", "Pentacles"};
    const QString named = suitOf(cardName);
    const int minor = deckRow - 1 - kMajors;
    if (!named.isEmpty() || deckCards != kStandardCards || minor < 0 || minor >= kStandardCards - kMajors)
        return named;
    return QString::fromLatin1(kSuits[minor / kRanks]);
}

QByteArray smallPicture(const QImage &shown)
{
    if (shown.isNull())
        return {};
    const QImage small = shown.width() > kPictureBox || shown.height() > kPictureBox
                             ? shown.scaled(kPictureBox, kPictureBox, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                             : shown;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // A light compression: keeping a reading must stay quick.
    small.save(&buffer, "PNG", 80);
    return png;
}

Journal::Journal(const QString &path) : path_(path) { openOrSetAside(); }

Journal::~Journal() = default;

QString newKey() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

void Journal::openOrSetAside()
{
    notice_.clear();
    opening_ = openFile();
    if (opening_ == Trouble::Damaged) {
        // Not ours, or damaged: kept as it is under another name. Only such a file; one that is busy,
        // on a full disk or newer is the user's journal still.
        const QString aside = asideName(path_);
        if (QFile::rename(path_, aside)) {
            for (const char *suffix : {"-wal", "-shm"})
                if (QFileInfo::exists(path_ + QLatin1String(suffix)))
                    QFile::rename(path_ + QLatin1String(suffix), aside + QLatin1String(suffix));
            notice_ = QCoreApplication::translate("Journal", "The reading journal could not be read. It was set "
                                                             "aside as \"%1\" and a new journal was started.")
                          .arg(QFileInfo(aside).fileName());
            opening_ = openFile();
        }
        if (opening_ == Trouble::Damaged)
            opening_ = Trouble::Unusable;
    }
    if (opening_ == Trouble::Newer)
        notice_ = QCoreApplication::translate("Journal",
                                              "The reading journal \"%1\" was written by a newer version of "
                                              "Vesperine. It is left as it is, and this version neither shows nor "
                                              "keeps readings in it.")
                      .arg(QDir::toNativeSeparators(path_));
    else if (opening_ == Trouble::Unusable)
        notice_ = QCoreApplication::translate("Journal",
                                              "The reading journal \"%1\" could not be opened, so this reading is "
                                              "not kept.")
                      .arg(QDir::toNativeSeparators(path_));
}

Trouble Journal::openFile()
{
    const store::Result opened = store::OpenConnection(cn_, path_, store::OpenMode::ReadWriteCreate, busyWaitMs_);
    const Trouble trouble = opened ? migrate() : failedWith(opened.fault);
    if (trouble != Trouble::None)
        cn_ = store::Connection();
    cn_.takeFault();
    return trouble;
}

// Brings the file to the current schema, or tells why it cannot be.
Trouble Journal::migrate()
{
    int appId = -1;
    int version = -1;
    int objects = -1;
    {
        Statement a(cn_, QStringLiteral("PRAGMA application_id"));
        Statement v(cn_, QStringLiteral("PRAGMA user_version"));
        Statement n(cn_, QStringLiteral("SELECT count(*) FROM sqlite_schema"));
        for (Statement *st : {&a, &v, &n})
            if (!st->next())
                return failedWith(st->fault());
        appId = int(a.integer(0));
        version = int(v.integer(0));
        objects = int(n.integer(0));
    }
    // Ours without tables is one whose making was cut short, by a full disk say.
    const bool fresh = (appId == 0 || appId == kApplicationId) && version == 0 && objects == 0;
    if (!fresh && appId == kApplicationId && version > kSchemaVersion)
        return Trouble::Newer;
    if (!fresh && (appId != kApplicationId || version < 1))
        return Trouble::Damaged;
    if (!fresh) {
        // A header that looks right over damaged pages, or without our tables, shows on the first real
        // read, before anything is written to the file.
        Statement probe(cn_, QStringLiteral("SELECT count(*) FROM entry"));
        if (!probe.next())
            return !probe.isValid() && probe.fault() == store::Fault::Other ? Trouble::Damaged
                                                                            : failedWith(probe.fault());
    }
    for (const char *pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", "PRAGMA foreign_keys=ON"})
        if (const store::Result set = cn_.exec(QString::fromLatin1(pragma)); !set)
            return failedWith(set.fault);
    if (fresh)
        if (const store::Result set = cn_.exec(QStringLiteral("PRAGMA application_id=%1").arg(kApplicationId)); !set)
            return failedWith(set.fault);
    cn_.takeFault();
    for (int v = fresh ? 0 : version; v < kSchemaVersion; ++v) {
        store::Transaction step(cn_);
        if (!step.isActive() || !cn_.exec(QString::fromUtf8(kMigrations[v]))
            || !cn_.exec(QStringLiteral("PRAGMA user_version=%1").arg(v + 1)) || !step.commit())
            return failedWith(cn_.takeFault());
    }
    // Looked for first: a journal that has them is opened without taking the write lock.
    {
        Statement added(cn_, QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name IN (")
                                 + kAddedTableNames + QStringLiteral(")"));
        if (!added.next())
            return failedWith(added.fault());
        if (added.integer(0) == kAddedTableCount) {
            catchUpSearch();
            return Trouble::None;
        }
    }
    store::Transaction step(cn_);
    if (!step.isActive())
        return failedWith(cn_.takeFault());
    const auto missing = [this](const char *table) {
        Statement st(cn_, QStringLiteral("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?"),
                     {QString::fromLatin1(table)});
        return !st.next();
    };
    const bool fillDrawn = missing("drawn");
    const bool fillStale = missing("search_stale");
    if (!cn_.exec(QString::fromUtf8(kAddedTables)) || (fillDrawn && !cn_.exec(QString::fromUtf8(kFillDrawn)))
        || (fillStale && !cn_.exec(QString::fromUtf8(kFillStale))) || !step.commit())
        return failedWith(cn_.takeFault());
    catchUpSearch();
    return Trouble::None;
}

Trouble Journal::takeTrouble() const { return isOpen() ? troubleOf(cn_.takeFault()) : opening_; }

Trouble Journal::retry()
{
    if (!isOpen()) {
        if (!passes(opening_))
            return opening_;
        busyWaitMs_ = 0;
        openOrSetAside();
        busyWaitMs_ = kBusyWaitMs;
        cn_.setBusyWait(busyWaitMs_);
        return opening_;
    }
    cn_.setBusyWait(0);
    cn_.takeFault();
    Statement probe(cn_, QStringLiteral("SELECT count(*) FROM entry"));
    probe.next();
    cn_.setBusyWait(busyWaitMs_);
    return troubleOf(cn_.takeFault());
}

qint64 Journal::add(Entry e)
{
    if (!isOpen())
        return 0;
    if (e.key.isEmpty())
        e.key = newKey();
    if (!e.when.isValid())
        e.when = QDateTime::currentDateTime();
    store::Transaction action(cn_);
    if (!action.isActive())
        return 0;
    Statement present(cn_, QStringLiteral("SELECT id FROM entry WHERE key = ?"), {e.key});
    if (present.next())
        return present.integer(0);
    const qint64 id = insert(e);
    return id && catchUpSearch() && action.commit() ? id : 0;
}

qint64 Journal::insert(const Entry &e)
{
    Statement row(cn_,
                  QStringLiteral("INSERT INTO entry(key, cast_at, question, deck, spread, spread_builtin,"
                                 " spread_description, cast_way, arcana, reverse_allowed, first_cards, notes)"
                                 " VALUES(?,?,?,?,?,?,?,?,?,?,?,?)"),
                  {e.key, storedTime(e.when), e.question, e.deck, e.spread, e.builtinSpread, e.spreadDescription,
                   e.cast, e.arcana, e.reverseAllowed, firstCards(e.positions), e.notes});
    if (!row.run())
        return 0;
    const qint64 id = cn_.lastInsertRowId();
    for (const Position &p : e.positions) {
        const QByteArray digest = faceDigest(p);
        Statement face(cn_,
                       QStringLiteral("INSERT INTO face(digest, card, keyword, text, major, suit, picture)"
                                      " VALUES(?,?,?,?,?,?,?) ON CONFLICT(digest) DO NOTHING"),
                       {digest, p.card, p.keyword, p.text, p.major, p.suit,
                        p.picture.isEmpty() ? QVariant() : QVariant(p.picture)});
        if (!face.run())
            return 0;
        Statement position(cn_,
                           QStringLiteral("INSERT INTO position(entry_id, number, title, meaning, face_id, reversed,"
                                          " turned, x, y, w, h) SELECT ?,?,?,?, id, ?,?,?,?,?,? FROM face"
                                          " WHERE digest = ?"),
                           {id, p.number, p.title, p.meaning, p.reversed, p.turned, p.place.x(), p.place.y(),
                            p.place.width(), p.place.height(), digest});
        if (!position.run() || cn_.changes() != 1)
            return 0;
    }
    if (e.outcome != Outcome::Open || !e.querent.isEmpty()) {
        const QString querent = e.querent.simplified();
        Statement detail(cn_,
                         QStringLiteral("INSERT INTO entry_detail(entry_id, outcome, querent, querent_key) VALUES(?,?,?,?)"),
                         {id, outcomeKey(e.outcome), querent, keyOf(querent)});
        if (!detail.run())
            return 0;
    }
    if ((!e.followUps.isEmpty() && !writeFollowUps(id, e.followUps)) || (!e.tags.isEmpty() && !writeTags(id, e.tags)))
        return 0;
    Statement text(cn_, QStringLiteral("INSERT INTO entry_text(rowid, question, notes, cards) VALUES(?,?,?,?)"),
                   {id, e.question, ownWords(e), cardNames(e.positions)});
    return text.run() && insertAfterSchema(id, e) ? id : 0;
}

std::optional<Entry> Journal::entry(qint64 id) const
{
    Statement st(cn_,
                 QStringLiteral("SELECT key, cast_at, question, deck, spread, spread_builtin, spread_description,"
                                " cast_way, arcana, reverse_allowed, notes FROM entry WHERE id = ?"),
                 {id});
    if (!st.next())
        return std::nullopt;
    Entry e;
    e.id = id;
    e.key = st.text(0);
    e.when = timeFrom(st.text(1));
    e.question = st.text(2);
    e.deck = st.text(3);
    e.spread = st.text(4);
    e.builtinSpread = st.integer(5) != 0;
    e.spreadDescription = st.text(6);
    e.cast = st.text(7);
    e.arcana = st.text(8);
    e.reverseAllowed = st.integer(9) != 0;
    e.notes = st.text(10);
    Statement ps(cn_,
                 QStringLiteral("SELECT p.number, p.title, p.meaning, f.card, f.keyword, f.text, f.major, f.suit,"
                                " p.reversed, p.turned, p.x, p.y, p.w, p.h, f.picture"
                                " FROM position p JOIN face f ON f.id = p.face_id WHERE p.entry_id = ?"
                                " ORDER BY p.number"),
                 {id});
    while (ps.next()) {
        Position p;
        p.number = int(ps.integer(0));
        p.title = ps.text(1);
        p.meaning = ps.text(2);
        p.card = ps.text(3);
        p.keyword = ps.text(4);
        p.text = ps.text(5);
        p.major = ps.integer(6) != 0;
        p.suit = ps.text(7);
        p.reversed = ps.integer(8) != 0;
        p.turned = ps.integer(9) != 0;
        p.place = QRectF(ps.real(10), ps.real(11), ps.real(12), ps.real(13));
        p.picture = ps.bytes(14);
        e.positions << p;
    }
    readAnnotations(cn_, e);
    readAfterSchema(e);
    return e;
}

bool Journal::setNotes(qint64 id, const QString &notes)
{
    return change(id, [&] {
        Statement entry(cn_, QStringLiteral("UPDATE entry SET notes = ? WHERE id = ?"), {notes, id});
        return entry.run();
    });
}

bool Journal::setFollowUps(qint64 id, const QList<FollowUp> &followUps)
{
    return change(id, [&] { return writeFollowUps(id, followUps); });
}

bool Journal::setOutcome(qint64 id, Outcome outcome)
{
    return change(id, [&] {
        Statement row(cn_,
                      QStringLiteral("INSERT INTO entry_detail(entry_id, outcome) VALUES(?,?)"
                                     " ON CONFLICT(entry_id) DO UPDATE SET outcome = excluded.outcome"),
                      {id, outcomeKey(outcome)});
        return row.run();
    });
}

bool Journal::setQuerent(qint64 id, const QString &querent)
{
    const QString name = querent.simplified();
    return change(id, [&] {
        Statement row(cn_,
                      QStringLiteral("INSERT INTO entry_detail(entry_id, querent, querent_key) VALUES(?,?,?)"
                                     " ON CONFLICT(entry_id) DO UPDATE SET querent = excluded.querent,"
                                     " querent_key = excluded.querent_key"),
                      {id, name, keyOf(name)});
        return row.run();
    });
}

bool Journal::setTags(qint64 id, const QStringList &tags)
{
    return change(id, [&] { return writeTags(id, tags); });
}

bool Journal::setNotes(qint64 id, const QString &notes, const QString &querent, const QStringList &tags)
{
    store::Transaction action(cn_);
    return action.isActive() && setNotes(id, notes) && setQuerent(id, querent) && setTags(id, tags) && action.commit();
}

bool Journal::change(qint64 id, const std::function<bool()> &write)
{
    store::Transaction action(cn_);
    if (!action.isActive())
        return false;
    Statement present(cn_, QStringLiteral("SELECT 1 FROM entry WHERE id = ?"), {id});
    return present.next() && write() && reindexNotes(id) && catchUpSearch() && action.commit();
}

bool Journal::writeFollowUps(qint64 id, const QList<FollowUp> &followUps)
{
    Statement clear(cn_, QStringLiteral("DELETE FROM followup WHERE entry_id = ?"), {id});
    if (!clear.run())
        return false;
    // Stable: notes of one day keep the order they were given in.
    QList<FollowUp> sorted = followUps;
    std::stable_sort(sorted.begin(), sorted.end(), [](const FollowUp &a, const FollowUp &b) { return a.date < b.date; });
    for (const FollowUp &f : std::as_const(sorted)) {
        Statement row(cn_, QStringLiteral("INSERT INTO followup(entry_id, written_on, text) VALUES(?,?,?)"),
                      {id, f.date.toString(Qt::ISODate), f.text});
        if (!row.run())
            return false;
    }
    return true;
}

bool Journal::writeTags(qint64 id, const QStringList &tags)
{
    Statement clear(cn_, QStringLiteral("DELETE FROM entry_tag WHERE entry_id = ?"), {id});
    if (!clear.run())
        return false;
    const QStringList clean = cleanTags(tags);
    for (qsizetype i = 0; i < clean.size(); ++i) {
        Statement row(cn_, QStringLiteral("INSERT INTO entry_tag(entry_id, tag_key, name, place) VALUES(?,?,?,?)"),
                      {id, keyOf(clean[i]), clean[i], i});
        if (!row.run())
            return false;
    }
    return true;
}

bool Journal::reindexNotes(qint64 id)
{
    Entry e;
    e.id = id;
    Statement notes(cn_, QStringLiteral("SELECT notes FROM entry WHERE id = ?"), {id});
    if (!notes.next())
        return false;
    e.notes = notes.text(0);
    readAnnotations(cn_, e);
    Statement text(cn_, QStringLiteral("UPDATE entry_text SET notes = ? WHERE rowid = ?"), {ownWords(e), id});
    return text.run();
}

bool Journal::catchUpSearch()
{
    {
        Statement any(cn_, QStringLiteral("SELECT 1 FROM search_stale LIMIT 1"));
        if (!any.next())
            return any.isValid() && any.errorCode() == 0;
    }
    store::Transaction step(cn_);
    if (!step.isActive())
        return false;
    Statement stale(cn_, QStringLiteral("SELECT s.entry_id, t.question || char(10) || t.notes || char(10) || t.cards"
                                        " FROM search_stale s LEFT JOIN entry_text t ON t.rowid = s.entry_id"));
    while (stale.next()) {
        const qint64 id = stale.integer(0);
        const QString text = stale.text(1);
        Statement clear(cn_, QStringLiteral("DELETE FROM entry_unspaced WHERE rowid = ?"), {id});
        if (!clear.run())
            return false;
        if (unspaced(text)) {
            Statement row(cn_, QStringLiteral("INSERT INTO entry_unspaced(rowid, words) VALUES(?,?)"),
                          {id, spacedOut(text)});
            if (!row.run())
                return false;
        }
    }
    Statement done(cn_, QStringLiteral("DELETE FROM search_stale"));
    return stale.isValid() && stale.errorCode() == 0 && done.run() && step.commit();
}

bool Journal::remove(qint64 id)
{
    store::Transaction action(cn_);
    if (!action.isActive())
        return false;
    Statement entry(cn_, QStringLiteral("DELETE FROM entry WHERE id = ?"), {id});
    if (!entry.run() || cn_.changes() != 1)
        return false;
    Statement text(cn_, QStringLiteral("DELETE FROM entry_text WHERE rowid = ?"), {id});
    // Faces no other reading shows go with it.
    Statement faces(cn_, QStringLiteral("DELETE FROM face WHERE NOT EXISTS"
                                        " (SELECT 1 FROM position p WHERE p.face_id = face.id)"));
    return text.run() && faces.run() && catchUpSearch() && action.commit();
}

QList<Summary> Journal::list(const Filter &filter, int offset, int limit, Sort sort, From end) const
{
    const Where w = whereOf(filter);
    // From the end: every part of the order turned round, and what it reads turned back.
    const bool back = end == From::End;
    const QString direction = sort.descending != back ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
    const QString ties = back ? QStringLiteral(", e.cast_at ASC, e.id ASC") : QStringLiteral(", e.cast_at DESC, e.id DESC");
    QString order;
    switch (sort.key) {
    case SortKey::Date: break;
    case SortKey::Cast: order = QStringLiteral("e.cast_way"); break;
    case SortKey::Spread: order = QStringLiteral("e.spread COLLATE NOCASE"); break;
    case SortKey::Deck: order = QStringLiteral("e.deck COLLATE NOCASE"); break;
    case SortKey::Question: order = QStringLiteral("e.question COLLATE NOCASE"); break;
    case SortKey::FirstCards: order = QStringLiteral("e.first_cards COLLATE NOCASE"); break;
    }
    // The date (and the id, for readings of the same moment) settles every tie, so pages follow each
    // other whatever the order.
    order = order.isEmpty() ? QStringLiteral("e.cast_at%1, e.id%1").arg(direction)
                            : order + direction + ties;
    // Words found in most readings would be sorted all of them by date; walking the dates, newest
    // first, and taking what the words find stops at the page, and costs little when they find few.
    const QString from = sort.key == SortKey::Date && !searchWords(filter.search).isEmpty()
                             ? QStringLiteral(" FROM entry e INDEXED BY entry_when WHERE ")
                             : QStringLiteral(" FROM entry e WHERE ");
    QList<Summary> out;
    Statement st(cn_,
                 QStringLiteral("SELECT e.id, e.cast_at, e.spread, e.deck, e.question, e.first_cards, e.cast_way")
                     + from
                     + w.sql + QStringLiteral(" ORDER BY ") + order + QStringLiteral(" LIMIT ? OFFSET ?"),
                 w.values + QVariantList{limit, offset});
    while (st.next())
        out << Summary{st.integer(0), timeFrom(st.text(1)), st.text(2), st.text(3), st.text(4), st.text(5), st.text(6)};
    if (back)
        std::reverse(out.begin(), out.end());
    return out;
}

int Journal::count(const Filter &filter) const
{
    // Words alone are counted in their index, which holds a row for every reading.
    const QStringList words = searchWords(filter.search);
    if (!words.isEmpty() && std::none_of(words.cbegin(), words.cend(), unspaced) && wordsDeckAndSpreadOnly(filter)
        && filter.deck.isEmpty() && filter.spread.isEmpty()) {
        Statement st(cn_, QStringLiteral("SELECT count(*) FROM entry_text WHERE entry_text MATCH ?"), {spacedQuery(words)});
        return st.next() ? int(st.integer(0)) : 0;
    }
    const Where w = whereOf(filter);
    Statement st(cn_, QStringLiteral("SELECT count(*) FROM entry e WHERE ") + w.sql, w.values);
    return st.next() ? int(st.integer(0)) : 0;
}

namespace {
QStringList column(const store::Connection &cn, const QString &sql)
{
    QStringList out;
    Statement st(cn, sql);
    while (st.next())
        out << st.text(0);
    return out;
}
} // namespace

QStringList Journal::decks() const { return column(cn_, QStringLiteral("SELECT DISTINCT deck FROM entry ORDER BY 1")); }
QStringList Journal::spreads() const
{
    return column(cn_, QStringLiteral("SELECT DISTINCT spread FROM entry ORDER BY 1"));
}
QStringList Journal::cards() const
{
    return column(cn_, QStringLiteral("SELECT DISTINCT f.card FROM face f WHERE f.card <> '' ORDER BY 1"));
}

QStringList Journal::tags() const
{
    return column(cn_, QStringLiteral("SELECT min(name) FROM entry_tag GROUP BY tag_key ORDER BY tag_key"));
}
QStringList Journal::querents() const
{
    return column(cn_, QStringLiteral("SELECT min(querent) FROM entry_detail WHERE querent_key <> ''"
                                      " GROUP BY querent_key ORDER BY querent_key"));
}

QMap<QDate, int> Journal::readingDays(const Filter &filter, const QDate &first, const QDate &last) const
{
    Filter f = filter;
    f.from = first;
    f.to = last;
    const Where w = whereOf(f);
    QMap<QDate, int> days;
    Statement st(cn_, QStringLiteral("SELECT e.cast_at FROM entry e WHERE ") + w.sql, w.values);
    while (st.next())
        ++days[timeFrom(st.text(0)).date()];
    return days;
}

Statistics Journal::statistics(const Filter &filter, int mostDrawn) const
{
    Statistics s;
    const Where w = whereOf(filter);
    s.readings = count(filter);
    // Counted by the card as it was shown (a few hundred of them), and summed up here: from the counts the
    // journal keeps when the filter asks for a deck or a spread at most, else in one pass over the
    // positions of the readings it finds.
    const Where kept = drawnWhere(filter);
    const bool fromKept = deckAndSpreadOnly(filter);
    const QString counts =
        fromKept ? QStringLiteral("SELECT d.face_id, sum(d.n) AS n, sum(d.n * d.reversed) AS r FROM drawn d WHERE ")
                       + kept.sql
                 : QStringLiteral("SELECT p.face_id, count(*) AS n, sum(p.reversed) AS r FROM position p"
                                  " WHERE p.entry_id IN (SELECT e.id FROM entry e WHERE ")
                       + w.sql + QStringLiteral(") GROUP BY p.face_id");
    Statement faces(cn_,
                    QStringLiteral("SELECT f.card, f.suit, f.major, g.n, g.r FROM (") + counts
                        + (fromKept ? QStringLiteral(" GROUP BY d.face_id") : QString())
                        + QStringLiteral(") g JOIN face f ON f.id = g.face_id"),
                    fromKept ? kept.values : w.values);
    QHash<QString, int> cards, suits;
    int major = 0, minor = 0;
    while (faces.next()) {
        const QString card = faces.text(0), suit = faces.text(1);
        const bool isMajor = faces.integer(2) != 0;
        const int n = int(faces.integer(3));
        s.cards += n;
        s.reversed += int(faces.integer(4));
        if (card.isEmpty())
            continue;
        cards[card] += n;
        (isMajor ? major : minor) += n;
        if (!isMajor && !suit.isEmpty())
            suits[suit] += n;
    }
    // Most first, then by name.
    const auto ranked = [](const QHash<QString, int> &counts) {
        Counts out;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            out << qMakePair(it.key(), it.value());
        std::sort(out.begin(), out.end(), [](const auto &a, const auto &b) {
            return a.second != b.second ? a.second > b.second : a.first < b.first;
        });
        return out;
    };
    s.mostDrawn = ranked(cards).mid(0, mostDrawn);
    s.suits = ranked(suits);
    if (major)
        s.arcana << qMakePair(QStringLiteral("Major Arcana"), major);
    if (minor)
        s.arcana << qMakePair(QStringLiteral("Minor Arcana"), minor);
    return s;
}

QList<QPair<int, QString>> Journal::positionsOf(const QString &spread) const
{
    QList<QPair<int, QString>> out;
    Statement st(cn_, QStringLiteral("SELECT number, max(title) FROM drawn WHERE spread = ? GROUP BY number ORDER BY number"),
                 {spread});
    while (st.next())
        out << qMakePair(int(st.integer(0)), st.text(1));
    return out;
}

Counts Journal::cardsAt(const Filter &filter, const QString &spread, int number) const
{
    if (deckAndSpreadOnly(filter)) {
        const Where kept = drawnWhere(filter);
        Statement st(cn_,
                     QStringLiteral("SELECT f.card, sum(d.n) FROM drawn d JOIN face f ON f.id = d.face_id WHERE ")
                         + kept.sql + QStringLiteral(" AND d.spread = ? AND d.number = ? GROUP BY f.card ORDER BY 2 DESC, 1"),
                     kept.values + QVariantList{spread, number});
        return counted(st);
    }
    const Where w = whereOf(filter);
    Statement st(cn_,
                 QStringLiteral("SELECT f.card, count(*) FROM position p JOIN face f ON f.id = p.face_id"
                                " JOIN entry e ON e.id = p.entry_id WHERE ")
                     + w.sql + QStringLiteral(" AND e.spread = ? AND p.number = ? GROUP BY f.card ORDER BY 2 DESC, 1"),
                 w.values + QVariantList{spread, number});
    return counted(st);
}

QList<qint64> Journal::ids(const Filter &filter) const
{
    const Where w = whereOf(filter);
    QList<qint64> out;
    Statement st(cn_, QStringLiteral("SELECT e.id FROM entry e WHERE ") + w.sql + QStringLiteral(" ORDER BY e.cast_at, e.id"),
                 w.values);
    while (st.next())
        out << st.integer(0);
    return out;
}

} // namespace journal
