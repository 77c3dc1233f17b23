#include "core/journal/journal.h"

#include "core/app/paths.h"
#include "core/store/statement.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QUuid>
#include <QVariant>

namespace journal {

using store::Statement;

namespace {

// "VSQJ": tells our journal apart from any other SQLite file put in its place.
constexpr int kApplicationId = 0x56535149;
// The small picture a position keeps, in pixels (a card fits upright, a turned one crosswise).
constexpr int kPictureBox = 128;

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

// Each word matches as a prefix, so the list narrows while the user types; quoting keeps FTS5's
// query syntax out of the user's hands.
QString matchQuery(const QString &search)
{
    static const QRegularExpression wordBreak(QStringLiteral("[^\\p{L}\\p{N}]+"));
    QStringList terms;
    for (const QString &w : search.split(wordBreak, Qt::SkipEmptyParts))
        terms << QLatin1Char('"') + w + QStringLiteral("\"*");
    return terms.join(QLatin1Char(' '));
}

// The WHERE clause and its values for a filter over `entry e`.
struct Where {
    QString sql;
    QVariantList values;
};

Where whereOf(const Filter &f)
{
    QStringList parts;
    Where w;
    const QString match = matchQuery(f.search);
    if (!match.isEmpty()) {
        parts << QStringLiteral("e.id IN (SELECT rowid FROM entry_text WHERE entry_text MATCH ?)");
        w.values << match;
    }
    if (!f.deck.isEmpty()) {
        parts << QStringLiteral("e.deck = ?");
        w.values << f.deck;
    }
    if (!f.spread.isEmpty()) {
        parts << QStringLiteral("e.spread = ?");
        w.values << f.spread;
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

QString suitOf(const QString &cardName)
{
    static const QRegularExpression re(QStringLiteral("\\bof\\s+(\\S.*)$"), QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(cardName.trimmed());
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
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
    // A light compression: the picture is small, and keeping a reading must stay quick.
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
            notice_ = QStringLiteral("The reading journal could not be read. It was set aside as \"%1\" and a new "
                                     "journal was started.")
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
        notice_ = QStringLiteral("The reading journal \"%1\" could not be opened, so this reading is not kept.")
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
    if (!addTablesAfterSchema())
        return failedWith(cn_.takeFault());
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
    return id && action.commit() ? id : 0;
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
    Statement text(cn_, QStringLiteral("INSERT INTO entry_text(rowid, question, notes, cards) VALUES(?,?,?,?)"),
                   {id, e.question, e.notes, cardNames(e.positions)});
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
    readAfterSchema(e);
    return e;
}

bool Journal::setNotes(qint64 id, const QString &notes)
{
    store::Transaction action(cn_);
    if (!action.isActive())
        return false;
    Statement entry(cn_, QStringLiteral("UPDATE entry SET notes = ? WHERE id = ?"), {notes, id});
    if (!entry.run() || cn_.changes() != 1)
        return false;
    Statement text(cn_, QStringLiteral("UPDATE entry_text SET notes = ? WHERE rowid = ?"), {notes, id});
    return text.run() && action.commit();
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
    return text.run() && faces.run() && action.commit();
}

QList<Summary> Journal::list(const Filter &filter, int offset, int limit) const
{
    const Where w = whereOf(filter);
    QList<Summary> out;
    Statement st(cn_,
                 QStringLiteral("SELECT e.id, e.cast_at, e.spread, e.deck, e.question, e.first_cards"
                                " FROM entry e WHERE ")
                     + w.sql + QStringLiteral(" ORDER BY e.cast_at DESC, e.id DESC LIMIT ? OFFSET ?"),
                 w.values + QVariantList{limit, offset});
    while (st.next())
        out << Summary{st.integer(0), timeFrom(st.text(1)), st.text(2), st.text(3), st.text(4), st.text(5)};
    return out;
}

int Journal::count(const Filter &filter) const
{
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

Statistics Journal::statistics(const Filter &filter, int mostDrawn) const
{
    Statistics s;
    const Where w = whereOf(filter);
    const QString positions = QStringLiteral(" FROM position p JOIN face f ON f.id = p.face_id"
                                             " WHERE p.entry_id IN (SELECT e.id FROM entry e WHERE ")
                              + w.sql + QStringLiteral(")");
    s.readings = count(filter);
    Statement totals(cn_, QStringLiteral("SELECT count(*), coalesce(sum(p.reversed), 0)") + positions, w.values);
    if (totals.next()) {
        s.cards = int(totals.integer(0));
        s.reversed = int(totals.integer(1));
    }
    Statement most(cn_, QStringLiteral("SELECT f.card, count(*)") + positions
                            + QStringLiteral(" AND f.card <> '' GROUP BY f.card ORDER BY 2 DESC, 1 LIMIT ?"),
                   w.values + QVariantList{mostDrawn});
    s.mostDrawn = counted(most);
    Statement suits(cn_, QStringLiteral("SELECT f.suit, count(*)") + positions
                             + QStringLiteral(" AND f.major = 0 AND f.suit <> '' GROUP BY f.suit ORDER BY 2 DESC, 1"),
                    w.values);
    s.suits = counted(suits);
    Statement arcana(cn_,
                     QStringLiteral("SELECT CASE f.major WHEN 1 THEN 'Major Arcana' ELSE 'Minor Arcana' END, count(*)")
                         + positions + QStringLiteral(" AND f.card <> '' GROUP BY 1 ORDER BY 1"),
                     w.values);
    s.arcana = counted(arcana);
    return s;
}

QList<QPair<int, QString>> Journal::positionsOf(const QString &spread) const
{
    QList<QPair<int, QString>> out;
    Statement st(cn_,
                 QStringLiteral("SELECT p.number, max(p.title) FROM position p JOIN entry e ON e.id = p.entry_id"
                                " WHERE e.spread = ? GROUP BY p.number ORDER BY p.number"),
                 {spread});
    while (st.next())
        out << qMakePair(int(st.integer(0)), st.text(1));
    return out;
}

Counts Journal::cardsAt(const Filter &filter, const QString &spread, int number) const
{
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
