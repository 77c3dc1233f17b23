#include "core/journal/backup.h"

#include "core/app/readinglimits.h"
#include "core/store/statement.h"

#include <QBuffer>
#include <QCache>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QCoreApplication>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <nlohmann/json.hpp>
#include <zip.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <vector>

namespace journal {

using store::Statement;

namespace {

// What a backup says it is, and the layout version it carries.
const QString kExportTag = QStringLiteral("vesperineJournal");
constexpr int kExportVersion = 1;

// What one reading of a backup may take while it is read: the bytes of the texts of the largest
// reading within the bounds (six texts a position, six more, the question and the notes), at three
// bytes a character; values far beyond what it has (a dozen a position) and nesting deeper.
constexpr qint64 kMaxEntryBytes =
    3 * (qint64(readinglimits::kMaxPositions + 1) * 6 * kMaxText + readinglimits::kMaxQuestion + kMaxNotes);
constexpr int kMaxEntryValues = 20000;
constexpr int kMaxEntryDepth = 8;
// One text in the file, in bytes, before it is looked at: the longest text within the bounds written
// with every character escaped is 600 KB.
constexpr qint64 kMaxValueBytes = 4 << 20;
// Nesting no backup has, which would only make the parser keep a long stack.
constexpr int kMaxDepth = 512;


// Keeps a picture for a backup with pictures and gives the name it goes by there.
using PictureKeeper = std::function<QString(const QByteArray &png)>;
// The picture a backup with pictures holds under a name; empty, with why, when it cannot be had.
using PictureSource = std::function<QByteArray(const QString &name, QString *why)>;

QJsonObject toJson(const Entry &e, const PictureKeeper &keepPicture)
{
    QJsonArray positions;
    for (const Position &p : e.positions) {
        QJsonObject position{{"number", p.number}, {"title", p.title}, {"meaning", p.meaning},
                             {"card", p.card}, {"keyword", p.keyword}, {"text", p.text},
                             {"major", p.major}, {"suit", p.suit}, {"reversed", p.reversed},
                             {"turned", p.turned},
                             {"place", QJsonArray{p.place.x(), p.place.y(), p.place.width(), p.place.height()}}};
        if (keepPicture && !p.picture.isEmpty())
            position.insert("picture", keepPicture(p.picture));
        positions << position;
    }
    QJsonObject o{{"key", e.key}, {"when", storedTime(e.when)}, {"question", e.question}, {"deck", e.deck},
                  {"spread", e.spread}, {"builtinSpread", e.builtinSpread},
                  {"spreadDescription", e.spreadDescription}, {"cast", e.cast}, {"arcana", e.arcana},
                  {"reverseAllowed", e.reverseAllowed}, {"notes", e.notes}, {"positions", positions}};
    // Written only when set: a reading without them keeps the layout older versions wrote.
    if (!e.followUps.isEmpty()) {
        QJsonArray followUps;
        for (const FollowUp &f : e.followUps)
            followUps << QJsonObject{{"date", f.date.toString(Qt::ISODate)}, {"text", f.text}};
        o.insert("followUps", followUps);
    }
    if (e.outcome != Outcome::Open)
        o.insert("outcome", outcomeKey(e.outcome));
    if (!e.querent.isEmpty())
        o.insert("querent", e.querent);
    if (!e.tags.isEmpty())
        o.insert("tags", QJsonArray::fromStringList(e.tags));
    return o;
}

// A reading of a backup as an entry, or the field that keeps it out and why.
struct EntryResult {
    Entry entry;
    QString field;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

EntryResult refused(const QString &field, const QString &why) { return EntryResult{{}, field, why}; }

QString positionField(int index, const char *name)
{
    return QCoreApplication::translate("JournalBackup", "position %1 %2").arg(index + 1).arg(QLatin1String(name));
}

// The keys added to the layout since its first version: each may be missing, as in older backups, but
// one that is there is taken only as the program writes it. The field that is not, and why; empty when
// all are.
QPair<QString, QString> readAnnotations(const QJsonObject &o, Entry &e)
{
    const QString longer = QCoreApplication::translate("JournalBackup", "it is longer than %1 characters");
    if (const QJsonValue v = o.value("outcome"); !v.isUndefined()) {
        const auto outcome = v.isString() ? outcomeOf(v.toString() == QLatin1String("open") ? QString() : v.toString())
                                          : std::nullopt;
        if (!outcome)
            return {QStringLiteral("outcome"), QCoreApplication::translate("JournalBackup", "it is not \"open\", \"cameTrue\" or \"didNotComeTrue\"")};
        e.outcome = *outcome;
    }
    if (const QJsonValue v = o.value("querent"); !v.isUndefined()) {
        if (!v.isString())
            return {QStringLiteral("querent"), QCoreApplication::translate("JournalBackup", "it is not a text")};
        if (v.toString().size() > kMaxText)
            return {QStringLiteral("querent"), longer.arg(kMaxText)};
        e.querent = v.toString();
    }
    if (const QJsonValue v = o.value("tags"); !v.isUndefined()) {
        if (!v.isArray())
            return {QStringLiteral("tags"), QCoreApplication::translate("JournalBackup", "they are not a list of texts")};
        const QJsonArray tags = v.toArray();
        for (qsizetype i = 0; i < tags.size(); ++i) {
            const QString field = QCoreApplication::translate("JournalBackup", "tag %1").arg(i + 1);
            if (!tags[i].isString())
                return {field, QCoreApplication::translate("JournalBackup", "it is not a text")};
            if (tags[i].toString().size() > kMaxText)
                return {field, longer.arg(kMaxText)};
            e.tags << tags[i].toString();
        }
    }
    if (const QJsonValue v = o.value("followUps"); !v.isUndefined()) {
        if (!v.isArray())
            return {QStringLiteral("followUps"), QCoreApplication::translate("JournalBackup", "they are not a list of notes")};
        const QJsonArray followUps = v.toArray();
        for (qsizetype i = 0; i < followUps.size(); ++i) {
            if (!followUps[i].isObject())
                return {QCoreApplication::translate("JournalBackup", "follow-up %1").arg(i + 1), QCoreApplication::translate("JournalBackup", "it is not a note")};
            const QJsonObject f = followUps[i].toObject();
            const QString date = f.value("date").toString();
            const QDate day = QDate::fromString(date, Qt::ISODate);
            if (!day.isValid() || date.size() != 10)
                return {QCoreApplication::translate("JournalBackup", "follow-up %1 date").arg(i + 1), QCoreApplication::translate("JournalBackup", "it is not a date (yyyy-mm-dd)")};
            const QJsonValue text = f.value("text");
            if (!text.isString() || text.toString().size() > kMaxNotes)
                return {QCoreApplication::translate("JournalBackup", "follow-up %1 text").arg(i + 1),
                        text.isString() ? longer.arg(kMaxNotes) : QCoreApplication::translate("JournalBackup", "it is not a text")};
            e.followUps << FollowUp{day, text.toString()};
        }
    }
    return {};
}


// The members of one object of a reading, each read as the type the program writes; the first that is
// of another type is remembered with its field's name and why. A member left out takes the value a new
// reading has, except where a reading cannot be without it.
class Fields {
public:
    Fields(QJsonObject o, std::function<QString(const char *)> fieldName)
        : o_(std::move(o)), fieldName_(std::move(fieldName))
    {
    }

    bool ok() const { return error_.isEmpty(); }
    EntryResult refusal() const { return refused(field_, error_); }

    QString text(const char *name, bool required = false)
    {
        const QJsonValue v = o_.value(QLatin1String(name));
        if (v.isUndefined() && !required)
            return {};
        if (!v.isString())
            return wrong(name, v.isUndefined() ? QCoreApplication::translate("JournalBackup", "it is missing") : QCoreApplication::translate("JournalBackup", "it is not a text")), QString();
        if (required && v.toString().isEmpty())
            return wrong(name, QCoreApplication::translate("JournalBackup", "it is empty")), QString();
        return v.toString();
    }
    bool flag(const char *name, bool absent)
    {
        const QJsonValue v = o_.value(QLatin1String(name));
        if (v.isUndefined())
            return absent;
        if (!v.isBool())
            return wrong(name, QCoreApplication::translate("JournalBackup", "it is neither true nor false")), absent;
        return v.toBool();
    }
    // A whole number from `low` to `high`.
    int number(const char *name, int low, int high)
    {
        const QJsonValue v = o_.value(QLatin1String(name));
        const double d = v.toDouble(qQNaN());
        if (!v.isDouble() || d != std::floor(d))
            return wrong(name, v.isUndefined() ? QCoreApplication::translate("JournalBackup", "it is missing") : QCoreApplication::translate("JournalBackup", "it is not a whole number")), 0;
        if (d < low)
            return wrong(name, QCoreApplication::translate("JournalBackup", "it is not a number from %1 on").arg(low)), 0;
        if (d > high)
            return wrong(name, QCoreApplication::translate("JournalBackup", "it is larger than %1").arg(high)), 0;
        return int(d);
    }
    // Four numbers: left, top, width, height.
    QRectF place(const char *name)
    {
        const QJsonValue v = o_.value(QLatin1String(name));
        if (v.isUndefined())
            return {};
        const QJsonArray a = v.toArray();
        const bool numbers = v.isArray() && a.size() == 4
                             && std::all_of(a.begin(), a.end(), [](const QJsonValue &n) { return n.isDouble(); });
        if (!numbers)
            return wrong(name, QCoreApplication::translate("JournalBackup", "it is not four numbers")), QRectF();
        return QRectF(a[0].toDouble(), a[1].toDouble(), a[2].toDouble(), a[3].toDouble());
    }

private:
    void wrong(const char *name, const QString &why)
    {
        if (!ok())
            return;
        field_ = fieldName_(name);
        error_ = why;
    }

    const QJsonObject o_;
    std::function<QString(const char *)> fieldName_;
    QString field_;
    QString error_;
};

EntryResult fromJson(const QJsonValue &v, const PictureSource &pictures)
{
    if (!v.isObject())
        return refused({}, QCoreApplication::translate("JournalBackup", "it is not a reading"));
    const QJsonObject o = v.toObject();
    EntryResult r;
    Entry &e = r.entry;
    Fields f(o, [](const char *name) { return QString::fromLatin1(name); });
    e.key = f.text("key", true);
    const QString when = f.text("when", true);
    if (!f.ok())
        return f.refusal();
    e.when = timeFrom(when);
    if (!e.when.isValid())
        return refused(QStringLiteral("when"), QCoreApplication::translate("JournalBackup", "it is not a date and time"));
    if (!o.value("positions").isArray())
        return refused(QStringLiteral("positions"),
                       o.contains("positions") ? QCoreApplication::translate("JournalBackup", "they are not a list of positions") : QCoreApplication::translate("JournalBackup", "they are missing"));
    e.question = f.text("question");
    e.deck = f.text("deck");
    e.spread = f.text("spread");
    e.builtinSpread = f.flag("builtinSpread", true);
    e.spreadDescription = f.text("spreadDescription");
    e.cast = f.text("cast");
    e.arcana = f.text("arcana");
    e.reverseAllowed = f.flag("reverseAllowed", false);
    e.notes = f.text("notes");
    if (!f.ok())
        return f.refusal();
    const QJsonArray positions = o.value("positions").toArray();
    for (int i = 0; i < positions.size(); ++i) {
        if (!positions[i].isObject())
            return refused(QCoreApplication::translate("JournalBackup", "position %1").arg(i + 1), QCoreApplication::translate("JournalBackup", "it is not a position"));
        Fields pf(positions[i].toObject(), [i](const char *name) { return positionField(i, name); });
        Position p;
        // The upper bound is checked with the others, so that its reason names the spread's limit.
        p.number = pf.number("number", 1, std::numeric_limits<int>::max());
        p.title = pf.text("title");
        p.meaning = pf.text("meaning");
        p.card = pf.text("card", true);
        p.keyword = pf.text("keyword");
        p.text = pf.text("text");
        p.major = pf.flag("major", false);
        p.suit = pf.text("suit");
        p.reversed = pf.flag("reversed", false);
        p.turned = pf.flag("turned", false);
        p.place = pf.place("place");
        const QString picture = pf.text("picture");
        if (!pf.ok())
            return pf.refusal();
        if (!picture.isEmpty()) {
            // Only a backup with pictures has them; in a plain one the name is passed over.
            QString why;
            p.picture = pictures ? pictures(picture, &why) : QByteArray();
            if (pictures && p.picture.isEmpty())
                return refused(positionField(i, "picture"), why);
        }
        e.positions << p;
    }
    if (const auto [field, why] = readAnnotations(o, e); !why.isEmpty())
        return refused(field, why);
    return r;
}

// Whether an entry is one the program could have made; the field that is not, and why, otherwise.
EntryResult checked(EntryResult r)
{
    const Entry &e = r.entry;
    const auto tooLong = [](const QString &text, int limit) { return text.size() > limit; };
    const QString longer = QCoreApplication::translate("JournalBackup", "it is longer than %1 characters");
    if (tooLong(e.question, readinglimits::kMaxQuestion))
        return refused(QStringLiteral("question"),
                       QCoreApplication::translate("JournalBackup", "it is longer than the %1 characters the question box takes").arg(readinglimits::kMaxQuestion));
    if (tooLong(e.notes, kMaxNotes))
        return refused(QStringLiteral("notes"), longer.arg(kMaxNotes));
    const QList<QPair<const char *, const QString *>> texts{
        {"key", &e.key},   {"deck", &e.deck}, {"spread", &e.spread}, {"spreadDescription", &e.spreadDescription},
        {"cast", &e.cast}, {"arcana", &e.arcana}};
    for (const auto &[name, text] : texts)
        if (tooLong(*text, kMaxText))
            return refused(QLatin1String(name), longer.arg(kMaxText));
    if (e.positions.size() > readinglimits::kMaxPositions)
        return refused(QStringLiteral("positions"), QCoreApplication::translate("JournalBackup", "there are %1 of them, and a spread has at most %2")
                                                        .arg(e.positions.size())
                                                        .arg(readinglimits::kMaxPositions));
    const QRectF area = readinglimits::readingArea();
    QSet<int> numbers;
    for (int i = 0; i < e.positions.size(); ++i) {
        const Position &p = e.positions[i];
        if (p.number > readinglimits::kMaxPositions)
            return refused(positionField(i, "number"),
                           QCoreApplication::translate("JournalBackup", "it is larger than the %1 positions a spread has at most").arg(readinglimits::kMaxPositions));
        if (numbers.contains(p.number))
            return refused(positionField(i, "number"), QCoreApplication::translate("JournalBackup", "another position has number %1 too").arg(p.number));
        numbers << p.number;
        const QList<QPair<const char *, const QString *>> positionTexts{
            {"title", &p.title}, {"meaning", &p.meaning}, {"card", &p.card},
            {"keyword", &p.keyword}, {"text", &p.text},   {"suit", &p.suit}};
        for (const auto &[name, text] : positionTexts)
            if (tooLong(*text, kMaxText))
                return refused(positionField(i, name), longer.arg(kMaxText));
        // Written this way round so that a NaN is outside too.
        const QRectF &r = p.place;
        const bool inside = r.x() >= area.left() && r.y() >= area.top() && r.width() >= 0 && r.height() >= 0
                            && r.x() + r.width() <= area.right() && r.y() + r.height() <= area.bottom();
        if (!inside)
            return refused(positionField(i, "place"),
                           QCoreApplication::translate("JournalBackup", "the card lies outside the %1 x %2 pixels the largest spread covers")
                               .arg(area.width())
                               .arg(area.height()));
    }
    return r;
}

// The bytes of a backup as the JSON parser asks for them, read a block at a time. It counts the
// bytes since the parser last gave a value, so that one endless text ends the reading instead of
// taking the memory.
class Source {
public:
    explicit Source(QIODevice &in) : in_(in) {}

    bool atEnd()
    {
        if (pos_ < block_.size())
            return false;
        return overlong_ || tooLarge_ || !refill();
    }
    char current() const { return block_[pos_]; }
    void advance()
    {
        ++pos_;
        if (++sinceMark_ > kMaxValueBytes && !overlong_) {
            overlong_ = true;
            pos_ = block_.size();
        }
    }
    // The parser has given a value: what follows is counted anew.
    void mark() { sinceMark_ = 0; }
    qint64 consumed() const { return done_ + pos_; }
    bool overlong() const { return overlong_; }
    bool tooLarge() const { return tooLarge_; }
    bool failed() const { return failed_; }

    // What nlohmann's parser reads through: the range from a source to its end.
    struct Iterator {
        using iterator_category = std::input_iterator_tag;
        using value_type = char;
        using difference_type = std::ptrdiff_t;
        using pointer = const char *;
        using reference = const char &;
        Source *source = nullptr; // nullptr: the end
        bool operator==(const Iterator &o) const
        {
            return (source ? source->atEnd() : true) == (o.source ? o.source->atEnd() : true);
        }
        bool operator!=(const Iterator &o) const { return !(*this == o); }
        char operator*() const { return source->current(); }
        Iterator &operator++()
        {
            source->advance();
            return *this;
        }
    };

private:
    bool refill()
    {
        done_ += block_.size();
        pos_ = 0;
        block_.resize(64 * 1024);
        const qint64 n = in_.read(block_.data(), block_.size());
        if (n < 0)
            failed_ = true;
        block_.resize(std::max<qint64>(n, 0));
        // A file that grows while it is read is held to the same size.
        if (done_ + block_.size() > kMaxBackupBytes) {
            tooLarge_ = true;
            block_.clear();
        }
        return !block_.isEmpty();
    }

    QIODevice &in_;
    QByteArray block_;
    qsizetype pos_ = 0;
    qint64 done_ = 0;
    qint64 sinceMark_ = 0;
    bool overlong_ = false;
    bool tooLarge_ = false;
    bool failed_ = false;
};

using Json = nlohmann::json;

QString notWritten() { return QCoreApplication::translate("JournalBackup", "The reading journal could not be written, so nothing was imported."); }

QString qtext(const std::string &s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

} // namespace

QString Refusal::text() const
{
    QStringList about;
    // A question that is itself what is wrong names its reading poorly.
    for (const QString &s : {when, field == QLatin1String("question") ? QString() : question})
        if (!s.isEmpty())
            about << s;
    const QString which = about.isEmpty() ? QCoreApplication::translate("JournalBackup", "Reading %1").arg(reading)
                                          : QCoreApplication::translate("JournalBackup", "Reading %1 (%2)").arg(reading).arg(about.join(QStringLiteral(", ")));
    return field.isEmpty() ? QCoreApplication::translate("JournalBackup", "%1: %2").arg(which, reason) : QCoreApplication::translate("JournalBackup", "%1, %2: %3").arg(which, field, reason);
}

// Reads a backup as the parser goes through it: the root object's version tag, and each reading of its
// "entries" built as a JSON value of its own, checked and written, then let go. Other members of the
// root are passed over.
class BackupImport : public nlohmann::json_sax<Json> {
public:
    BackupImport(Journal &journal, Source &source, qint64 total, const BackupProgress &progress,
                 PictureSource pictures = {})
        : journal_(journal), source_(source), total_(total), progress_(progress), pictures_(std::move(pictures))
    {
    }

    ImportResult run();

    bool null() override { return scalar(QJsonValue(QJsonValue::Null)); }
    bool boolean(bool val) override { return scalar(val); }
    bool number_integer(number_integer_t val) override { return scalar(qint64(val)); }
    bool number_unsigned(number_unsigned_t val) override
    {
        return scalar(val <= number_unsigned_t(INT64_MAX) ? QJsonValue(qint64(val)) : QJsonValue(double(val)));
    }
    bool number_float(number_float_t val, const string_t &) override { return scalar(double(val)); }
    bool string(string_t &val) override
    {
        bytes_ += qint64(val.size());
        return scalar(building() ? QJsonValue(qtext(val)) : QJsonValue());
    }
    bool binary(binary_t &) override { return scalar(QJsonValue()); }
    bool key(string_t &val) override
    {
        source_.mark();
        bytes_ += qint64(val.size());
        if (depth_ == 1)
            rootKey_ = qtext(val);
        else if (building())
            stack_.back().key = qtext(val);
        return true;
    }
    bool start_object(std::size_t) override { return open(false); }
    bool start_array(std::size_t) override { return open(true); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &) override
    {
        if (source_.tooLarge())
            return stop(tooLargeFile());
        if (source_.overlong())
            return stop(QCoreApplication::translate("JournalBackup", "This reading journal export holds a text longer than any reading has, so nothing was "
                           "imported."));
        return stop(damaged());
    }

private:
    // A container of the reading being built.
    struct Frame {
        bool array = false;
        QString key; // of the value being read, in an object
        QJsonArray items;
        QJsonObject members;
        QJsonValue value() const { return array ? QJsonValue(items) : QJsonValue(members); }
        void add(const QJsonValue &v)
        {
            if (array)
                items << v;
            else
                members.insert(key, v);
        }
    };

    // depth_ counts the containers open: 1 in the root object, entriesDepth_ (2) in its entries, more in
    // one reading.
    bool inReading() const { return entriesDepth_ > 0 && depth_ > entriesDepth_; }
    bool building() const { return inReading() && !tooLarge_; }

    QString damaged() const
    {
        return tagSeen_ || readings_ > 0 ? QCoreApplication::translate("JournalBackup", "This reading journal export is damaged, so nothing was imported.")
                                         : notAnExport();
    }
    static QString notAnExport()
    {
        return QCoreApplication::translate("JournalBackup", "This file is not a reading journal export, so nothing was imported.");
    }
    static QString tooLargeFile()
    {
        return QCoreApplication::translate("JournalBackup", "This file is larger than a reading journal export can be (%1 MB), so nothing was imported.")
            .arg(kMaxBackupBytes >> 20);
    }
    bool stop(const QString &why)
    {
        if (error_.isEmpty())
            error_ = why;
        return false;
    }

    bool open(bool array)
    {
        source_.mark();
        if (depth_ == 0 && array)
            return stop(notAnExport());
        if (++depth_ > kMaxDepth)
            return stop(damaged());
        if (depth_ == 2 && rootKey_ == QLatin1String("entries")) {
            if (!array)
                return stop(notAnExport());
            entriesDepth_ = depth_;
            entriesSeen_ = true;
            return true;
        }
        if (!inReading())
            return true;
        if (depth_ == entriesDepth_ + 1) {
            stack_.clear();
            tooLarge_ = false;
            bytes_ = 0;
            values_ = 0;
        }
        if (depth_ - entriesDepth_ > kMaxEntryDepth)
            setTooLarge();
        if (!tooLarge_)
            stack_.push_back(Frame{array, {}, {}, {}});
        count();
        return true;
    }

    bool close()
    {
        source_.mark();
        const int closing = depth_--;
        if (entriesDepth_ == 0)
            return true;
        if (closing == entriesDepth_) {
            entriesDepth_ = 0;
            return true;
        }
        if (tooLarge_)
            return closing == entriesDepth_ + 1 ? reading({}, true) : true;
        const QJsonValue v = stack_.back().value();
        stack_.pop_back();
        if (!stack_.empty()) {
            stack_.back().add(v);
            return true;
        }
        return reading(v, false);
    }

    bool scalar(const QJsonValue &v)
    {
        source_.mark();
        if (depth_ == 0)
            return stop(notAnExport());
        if (depth_ == 1) {
            if (rootKey_ == kExportTag) {
                tagSeen_ = true;
                if (!v.isDouble())
                    return stop(notAnExport());
                // Read before the readings, a newer layout stops the reading at once.
                if (v.toInt() > kExportVersion)
                    return stop(QCoreApplication::translate("JournalBackup", "This journal export was made by a newer version of Vesperine, so "
                                               "nothing was imported."));
                tagOk_ = true;
            } else if (rootKey_ == QLatin1String("entries")) {
                return stop(notAnExport());
            }
            return true;
        }
        if (entriesDepth_ == 0)
            return true;
        if (depth_ == entriesDepth_)
            return reading(v, false);
        count();
        if (!tooLarge_)
            stack_.back().add(v);
        return true;
    }

    // Counts a value of the reading being read; one that takes more than any reading could is passed
    // over to its end, and refused then.
    void count()
    {
        if (++values_ > kMaxEntryValues || bytes_ > kMaxEntryBytes)
            setTooLarge();
    }
    void setTooLarge()
    {
        tooLarge_ = true;
        stack_.clear();
    }

    // One reading of the file is complete: `v`, or one too large to be kept.
    bool reading(const QJsonValue &v, bool tooLarge);

    Journal &journal_;
    Source &source_;
    qint64 total_;
    const BackupProgress &progress_;
    PictureSource pictures_;

    int depth_ = 0;
    int entriesDepth_ = 0;
    bool entriesSeen_ = false;
    QString rootKey_;
    bool tagSeen_ = false;
    bool tagOk_ = false;
    std::vector<Frame> stack_;
    bool tooLarge_ = false;
    qint64 bytes_ = 0;
    int values_ = 0;

    int readings_ = 0;
    bool cancelled_ = false;
    QString error_;
    ImportResult result_;
};

bool BackupImport::reading(const QJsonValue &v, bool tooLarge)
{
    stack_.clear();
    tooLarge_ = false;
    if (++readings_ > kMaxBackupEntries)
        return stop(QCoreApplication::translate("JournalBackup", "This reading journal export holds more than %1 readings, so nothing was imported.")
                        .arg(kMaxBackupEntries));
    const EntryResult r = tooLarge ? refused({}, QCoreApplication::translate("JournalBackup", "it is larger than any reading can be")) : checked(fromJson(v, pictures_));
    if (!r.ok()) {
        if (result_.refused.size() < ImportResult::kKeptRefusals)
            result_.refused << Refusal{readings_, v.toObject().value("when").toString().left(40),
                                       v.toObject().value("question").toString().left(40), r.field, r.error};
        ++result_.refusedCount;
    } else {
        Statement present(journal_.cn_, QStringLiteral("SELECT 1 FROM entry WHERE key = ?"), {r.entry.key});
        if (present.next())
            ++result_.skipped;
        else if (journal_.insert(r.entry))
            ++result_.added;
        else
            return stop(notWritten());
    }
    if (progress_ && !progress_(source_.consumed(), total_)) {
        cancelled_ = true;
        return false;
    }
    return true;
}

ImportResult BackupImport::run()
{
    ImportResult r;
    if (total_ > kMaxBackupBytes) {
        r.error = tooLargeFile();
        return r;
    }
    store::Transaction action(journal_.cn_);
    if (!action.isActive()) {
        r.error = notWritten();
        return r;
    }
    bool parsed = false;
    try {
        parsed = Json::sax_parse(Source::Iterator{&source_}, Source::Iterator{}, this);
    } catch (...) {
        // The parser reports through parse_error(); anything thrown past it is a file it could not take.
        stop(damaged());
    }
    if (source_.failed())
        error_ = QCoreApplication::translate("JournalBackup", "The file could not be read, so nothing was imported.");
    if (cancelled_) {
        r.cancelled = true;
        return r;
    }
    if (error_.isEmpty() && (!parsed || !tagOk_ || !entriesSeen_))
        error_ = notAnExport();
    if (error_.isEmpty() && (!journal_.catchUpSearch() || !action.commit()))
        error_ = notWritten();
    if (!error_.isEmpty()) {
        r.error = error_;
        return r;
    }
    return result_;
}

namespace {
ExportResult writeJson(const Journal &journal, const Filter &filter, QIODevice &out, const BackupProgress &progress,
                       const PictureKeeper &keepPicture)
{
    ExportResult r;
    const QList<qint64> ids = journal.ids(filter);
    // The layout QJsonDocument gives a whole journal, written a reading at a time; the version comes
    // first, so that a reader knows it before the readings.
    const auto write = [&out](const QByteArray &bytes) { return out.write(bytes) == bytes.size(); };
    bool ok = write("{\n    \"" + kExportTag.toUtf8() + "\": " + QByteArray::number(kExportVersion)
                    + ",\n    \"entries\": [");
    for (qsizetype i = 0; ok && i < ids.size(); ++i) {
        if (progress && !progress(i, ids.size())) {
            r.cancelled = true;
            return r;
        }
        const auto e = journal.entry(ids[i]);
        if (!e)
            continue; // deleted meanwhile
        QByteArray text = QJsonDocument(toJson(*e, keepPicture)).toJson(QJsonDocument::Indented).trimmed();
        text.replace('\n', "\n        ");
        ok = write((r.written ? ",\n        " : "\n        ") + text);
        ++r.written;
    }
    ok = ok && write("\n    ]\n}\n");
    if (!ok)
        r.error = out.errorString();
    return r;
}
} // namespace

ExportResult writeBackup(const Journal &journal, const Filter &filter, QIODevice &out, const BackupProgress &progress)
{
    return writeJson(journal, filter, out, progress, {});
}

ImportResult importBackup(Journal &journal, QIODevice &in, const BackupProgress &progress)
{
    Source source(in);
    return BackupImport(journal, source, in.isSequential() ? 0 : in.size(), progress).run();
}

ImportResult importBackup(Journal &journal, const QByteArray &json)
{
    QBuffer buffer;
    buffer.setData(json);
    buffer.open(QIODevice::ReadOnly);
    return importBackup(journal, buffer);
}

} // namespace journal

namespace journal {

namespace {

// One entry of a ZIP file read as a stream, never more than its size says.
class ZipEntry : public QIODevice {
public:
    ZipEntry(zip_t *archive, zip_uint64_t index) : file_(zip_fopen_index(archive, index, 0))
    {
        zip_stat_t st;
        if (zip_stat_index(archive, index, 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE))
            size_ = qint64(st.size);
        if (file_)
            open(QIODevice::ReadOnly);
    }
    ~ZipEntry() override
    {
        if (file_)
            zip_fclose(file_);
    }
    bool isSequential() const override { return true; }
    qint64 size() const override { return size_; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = zip_fread(file_, data, zip_uint64_t(maxSize));
        return n < 0 ? -1 : n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    zip_file_t *file_ = nullptr;
    qint64 size_ = 0;
};

struct ZipCloser {
    void operator()(zip_t *z) const { zip_discard(z); }
};
using Zip = std::unique_ptr<zip_t, ZipCloser>;

bool isZip(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.read(4) == QByteArray("PK\x03\x04", 4);
}

// A name a picture of a backup may have: under pictures/, nothing that climbs out or starts at a root.
bool pictureName(const QString &name)
{
    return name.startsWith(QLatin1String("pictures/")) && !name.contains(QLatin1String(".."))
           && !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char(':')) && name.size() < 200;
}

QString notAnArchive()
{
    return QCoreApplication::translate("JournalBackup", "This file is not a reading journal export with pictures, so nothing was imported.");
}

ImportResult importArchive(Journal &journal, const QString &path, const BackupProgress &progress)
{
    ImportResult r;
    int code = 0;
    Zip zip(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!zip) {
        r.error = notAnArchive();
        return r;
    }
    const zip_int64_t entries = zip_get_num_entries(zip.get(), 0);
    if (entries < 1 || entries > kMaxArchiveEntries + 1) {
        r.error = entries > 0 ? QCoreApplication::translate("JournalBackup", "This export holds more than %1 pictures, so nothing was imported.")
                                    .arg(kMaxArchiveEntries)
                              : notAnArchive();
        return r;
    }
    // Every entry is looked at before anything is read: its name, and the sizes it says it has.
    zip_int64_t json = -1;
    qint64 pictureBytes = 0;
    for (zip_int64_t i = 0; i < entries; ++i) {
        zip_stat_t st;
        if (zip_stat_index(zip.get(), zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)
            || !(st.valid & ZIP_STAT_SIZE)) {
            r.error = notAnArchive();
            return r;
        }
        const QString name = QString::fromUtf8(st.name);
        if (name == kArchiveJson) {
            json = i;
            if (qint64(st.size) > kMaxBackupBytes) {
                r.error = QCoreApplication::translate("JournalBackup", "This file is larger than a reading journal export can be (%1 MB), so nothing was "
                             "imported.")
                              .arg(kMaxBackupBytes >> 20);
                return r;
            }
        } else if (name.endsWith(QLatin1Char('/')) && pictureName(name)) {
            continue; // the folder itself
        } else if (!pictureName(name) || qint64(st.size) > kMaxPictureBytes
                   || (pictureBytes += qint64(st.size)) > kMaxArchivePictureBytes) {
            r.error = QCoreApplication::translate("JournalBackup", "This export holds \"%1\", which no reading journal export has, so nothing was imported.")
                          .arg(name.left(80));
            return r;
        }
    }
    if (json < 0) {
        r.error = notAnArchive();
        return r;
    }
    // A picture is read when a reading names it; the last few are kept, since readings share cards.
    QCache<QString, QByteArray> recent(8 << 20);
    const PictureSource pictures = [&zip, &recent](const QString &name, QString *why) -> QByteArray {
        if (const QByteArray *kept = recent.object(name))
            return *kept;
        const zip_int64_t index = pictureName(name) ? zip_name_locate(zip.get(), name.toUtf8().constData(), 0) : -1;
        if (index < 0) {
            *why = QCoreApplication::translate("JournalBackup", "the picture \"%1\" is not in the export").arg(name.left(80));
            return {};
        }
        ZipEntry entry(zip.get(), zip_uint64_t(index));
        QByteArray png = entry.read(kMaxPictureBytes + 1);
        QImage image;
        if (png.size() > kMaxPictureBytes || !image.loadFromData(png, "PNG")) {
            *why = QCoreApplication::translate("JournalBackup", "the picture \"%1\" is not a PNG picture").arg(name.left(80));
            return {};
        }
        recent.insert(name, new QByteArray(png), int(png.size()));
        return png;
    };
    ZipEntry in(zip.get(), zip_uint64_t(json));
    if (!in.isOpen()) {
        r.error = notAnArchive();
        return r;
    }
    Source source(in);
    return BackupImport(journal, source, in.size(), progress, pictures).run();
}

ExportResult writeArchive(const Journal &journal, const Filter &filter, const QString &path,
                          const BackupProgress &progress)
{
    ExportResult r;
    QTemporaryFile json;
    if (!json.open()) {
        r.error = json.errorString();
        return r;
    }
    // Each picture once, however many readings show it, named by what it holds.
    QMap<QString, QByteArray> pictures;
    r = writeJson(journal, filter, json, progress, [&pictures](const QByteArray &png) {
        const QString name = QStringLiteral("pictures/%1.png")
                                 .arg(QString::fromLatin1(QCryptographicHash::hash(png, QCryptographicHash::Sha1).toHex()));
        pictures.insert(name, png);
        return name;
    });
    if (!r.ok() || !json.flush())
        return r.ok() ? ExportResult{r.written, false, json.errorString()} : r;
    // libzip writes beside the target and renames it into place when it closes.
    int code = 0;
    Zip zip(zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    const auto failed = [&r, &zip](const QString &fallback) {
        r.error = zip ? QString::fromUtf8(zip_error_strerror(zip_get_error(zip.get()))) : fallback;
        return r;
    };
    if (!zip)
        return failed(QCoreApplication::translate("JournalBackup", "The file could not be written."));
    zip_source_t *jsonSource = zip_source_file(zip.get(), QFile::encodeName(json.fileName()).constData(), 0, -1);
    if (!jsonSource || zip_file_add(zip.get(), kArchiveJson.toUtf8().constData(), jsonSource, ZIP_FL_ENC_UTF_8) < 0) {
        if (jsonSource)
            zip_source_free(jsonSource);
        return failed({});
    }
    for (auto it = pictures.cbegin(); it != pictures.cend(); ++it) {
        zip_source_t *png = zip_source_buffer(zip.get(), it.value().constData(), zip_uint64_t(it.value().size()), 0);
        const zip_int64_t index = png ? zip_file_add(zip.get(), it.key().toUtf8().constData(), png, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (png)
                zip_source_free(png);
            return failed({});
        }
        // PNG is compressed already.
        zip_set_file_compression(zip.get(), zip_uint64_t(index), ZIP_CM_STORE, 0);
    }
    if (zip_close(zip.get()) != 0)
        return failed({});
    zip.release();
    return r;
}

} // namespace

ExportResult writeBackupFile(const Journal &journal, const Filter &filter, const QString &path,
                             const BackupProgress &progress)
{
    if (path.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive))
        return writeArchive(journal, filter, path, progress);
    QSaveFile file(path);
    ExportResult r;
    if (!file.open(QIODevice::WriteOnly)) {
        r.error = file.errorString();
        return r;
    }
    r = writeBackup(journal, filter, file, progress);
    if (r.ok() && !file.commit())
        r.error = file.errorString();
    return r;
}

ImportResult importBackupFile(Journal &journal, const QString &path, const BackupProgress &progress)
{
    // Only a regular file: a pipe or a device could keep the import waiting for ever.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        ImportResult r;
        r.error = QCoreApplication::translate("JournalBackup", "This file is not a reading journal export, so nothing was imported.");
        return r;
    }
    if (isZip(path))
        return importArchive(journal, path, progress);
    return importBackup(journal, file, progress);
}

} // namespace journal
