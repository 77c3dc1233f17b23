/*
 * Reads spreads from JSON text and adds them to the spread library. readSpreadJson first bounds
 * the byte size, then has nlohmann's SAX parser build the document through BoundedBuilder, which
 * caps the nesting depth. It then picks one of three shapes: a bare list of spreads, a share file
 * tagged kind "spreads" and version "1.0", or a single spread object with positions. The readers
 * throw a Refusal at the first fault, with a Place naming where it lies, and readSpreadJson
 * catches it as its one error. importSpreadJson creates one spread per draft and, when a creation
 * fails, deletes those already made.
 */
#include "core/exchange/spreadjson.h"

#include "core/store/safecopy.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointF>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace exchange {

namespace {

using Json = nlohmann::json;


// The length is passed explicitly, so an embedded NUL byte is kept, and text() can then refuse it.
QString qtext(const std::string &s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// Builds the document as nlohmann's own builder does, refusing to go deeper than the limit.
class BoundedBuilder {
public:
    // The false argument turns off the DOM parser's exceptions, so parse errors come back as false
    // results.
    explicit BoundedBuilder(Json &root) : dom_(root, false) {}

    bool null() { return dom_.null(); }
    bool boolean(bool v) { return dom_.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return dom_.number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return dom_.number_unsigned(v); }
    bool number_float(Json::number_float_t v, const Json::string_t &s) { return dom_.number_float(v, s); }
    bool string(Json::string_t &v) { return dom_.string(v); }
    bool binary(Json::binary_t &v) { return dom_.binary(v); }
    bool key(Json::string_t &v) { return dom_.key(v); }
    // The depth is counted before the DOM parser sees the container; returning false stops the
    // whole parse.
    bool start_object(std::size_t n) { return deeper() && dom_.start_object(n); }
    bool start_array(std::size_t n) { return deeper() && dom_.start_array(n); }
    bool end_object()
    {
        --depth_;
        return dom_.end_object();
    }
    bool end_array()
    {
        --depth_;
        return dom_.end_array();
    }
    // Records the byte offset of the fault and returns false, so sax_parse ends and reports
    // failure instead of throwing.
    bool parse_error(std::size_t at, const std::string &, const nlohmann::detail::exception &)
    {
        faultAt_ = at;
        return false;
    }

    bool tooDeep() const { return tooDeep_; }
    std::size_t faultAt() const { return faultAt_; }

private:
    bool deeper()
    {
        // Depths up to kMaxSpreadJsonDepth pass; the opening bracket that goes one level beyond
        // sets tooDeep_ and stops the parse.
        tooDeep_ = ++depth_ > kMaxSpreadJsonDepth;
        return !tooDeep_;
    }

    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    int depth_ = 0;
    bool tooDeep_ = false;
    std::size_t faultAt_ = 0;
};

// Where in the file a fault lies, as the user reads it: "Spread 2 (“Celtic”), position 3".
struct Place {
    int spread = 0; // 1-based; 0 for the file itself
    QString name;
    int position = 0; // 1-based; 0 for the spread itself

    // Spread 2 named "Celtic" at position 3 reads "Spread 2 (“Celtic”), position 3", and a spread
    // without a name reads "Spread 2". Spread 0 at position 3 reads "Position 3", and both zero
    // give an empty text.
    QString text() const
    {
        QString where;
        if (spread > 0)
            where = name.isEmpty() ? QCoreApplication::translate("SpreadJson", "Spread %1").arg(spread) : QCoreApplication::translate("SpreadJson", "Spread %1 (\u201c%2\u201d)").arg(spread).arg(name);
        if (position > 0)
            where = where.isEmpty() ? QCoreApplication::translate("SpreadJson", "Position %1").arg(position) : QCoreApplication::translate("SpreadJson", "%1, position %2").arg(where).arg(position);
        return where;
    }
    QString fault(const char *member, const QString &reason) const
    {
        const QString where = text();
        const QString what = QStringLiteral("\u201c%1\u201d").arg(QLatin1String(member));
        // At file level there is no place, so the fault reads like "“kind”: must be the text
        // “spreads”".
        return where.isEmpty() ? QCoreApplication::translate("SpreadJson", "%1: %2").arg(what, reason) : QCoreApplication::translate("SpreadJson", "%1, %2: %3").arg(where, what, reason);
    }
};

// Thrown inside the reader only, for the first fault found; readSpreadJson turns it into its error.
struct Refusal {
    QString why;
};

// Only readSpreadJson catches this, so every reader below ends at the first fault.
[[noreturn]] void refuse(const QString &why) { throw Refusal{why}; }

// An optional text member: absent and null read as empty.
QString text(const Json &object, const char *member, const Place &at)
{
    const auto it = object.find(member);
    if (it == object.end() || it->is_null())
        return {};
    if (!it->is_string())
        refuse(at.fault(member, QCoreApplication::translate("SpreadJson", "must be a text")));
    const QString value = qtext(it->get_ref<const std::string &>());
    // The length is counted in QString units, as the limit on stored texts is.
    if (value.size() > store::kMaxForeignText)
        refuse(at.fault(member, QCoreApplication::translate("SpreadJson", "is longer than %1 characters").arg(store::kMaxForeignText)));
    if (value.contains(QChar(0)))
        refuse(at.fault(member, QCoreApplication::translate("SpreadJson", "holds a NUL character")));
    return value;
}

// An optional number member; a number it must be when present.
std::optional<double> number(const Json &object, const char *member, const Place &at)
{
    const auto it = object.find(member);
    if (it == object.end() || it->is_null())
        return std::nullopt;
    // Integers also count as numbers here, since they are read as doubles.
    if (!it->is_number() || !std::isfinite(it->get<double>()))
        refuse(at.fault(member, QCoreApplication::translate("SpreadJson", "must be a number")));
    return it->get<double>();
}

// Which members a shape gives a position its title and meaning by, and whether it places it.
struct Shape {
    const char *title;
    const char *meaning;
    bool placed;
};
// Spreads in a list or share file use name and significance and may carry a number and x and y. A
// single spread uses label and description, and readPosition returns before reading any number or
// coordinates.
constexpr Shape kListed{"name", "significance", true};
constexpr Shape kSingle{"label", "description", false};

struct ReadPosition {
    std::optional<qint64> number;
    std::optional<QPointF> point;
    QString meaning;
};

ReadPosition readPosition(const Json &p, const Shape &shape, const Place &at)
{
    if (!p.is_object())
        refuse(QCoreApplication::translate("SpreadJson", "%1: must be an object with the position\u2019s members").arg(at.text()));
    ReadPosition out;
    const QString title = text(p, shape.title, at).trimmed();
    const QString meaning = text(p, shape.meaning, at).trimmed();
    // Both texts are kept, the title on a line of its own above what the position means.
    out.meaning = title.isEmpty() || meaning.isEmpty() ? title + meaning : title + QLatin1Char('\n') + meaning;
    // The combined text is checked again, because each part alone already passed the limit.
    if (out.meaning.size() > store::kMaxForeignText)
        refuse(QCoreApplication::translate("SpreadJson", "%1: the title and the meaning together are longer than %2 characters")
                   .arg(at.text())
                   .arg(store::kMaxForeignText));
    if (!shape.placed)
        return out;
    if (const auto n = number(p, "number", at)) {
        // Only whole numbers from 1 to 1e9 pass: 2.5, 0 and -3 are refused.
        if (*n != std::floor(*n) || *n < 1 || *n > 1e9)
            refuse(at.fault("number", QCoreApplication::translate("SpreadJson", "must be a whole number from 1")));
        out.number = qint64(*n);
    }
    const auto x = number(p, "x", at), y = number(p, "y", at);
    // A point is kept only when both x and y are present.
    if (x && y)
        out.point = QPointF(*x, *y);
    return out;
}

SpreadDraft readSpread(const Json &s, const Shape &shape, Place at)
{
    if (!s.is_object())
        refuse(QCoreApplication::translate("SpreadJson", "%1: must be an object with the spread\u2019s members").arg(at.text()));
    SpreadDraft draft;
    // The name comes first so every later fault can name the spread.
    draft.name = text(s, "name", at).trimmed();
    if (draft.name.isEmpty())
        refuse(at.fault("name", QCoreApplication::translate("SpreadJson", "is missing or empty; every spread needs a name")));
    at.name = draft.name;
    // The spread is named in this fault too, since at.name was set just before.
    if (spreads::isBuiltinName(draft.name))
        refuse(at.fault("name", QCoreApplication::translate("SpreadJson", "is the name of a built-in spread; please rename it in the file")));
    draft.description = text(s, "description", at).trimmed();

    const auto list = s.find("positions");
    if (list == s.end() || !list->is_array())
        refuse(at.fault("positions", QCoreApplication::translate("SpreadJson", "must be a list of positions")));
    if (list->empty())
        refuse(at.fault("positions", QCoreApplication::translate("SpreadJson", "is empty; a spread needs at least one position")));
    // The count is checked before any position is read, so an overlong list is refused quickly.
    if (list->size() > std::size_t(spreads::kMaxPositions))
        refuse(at.fault("positions", QCoreApplication::translate("SpreadJson", "holds %1 positions; a Spread can contain at most %2 Cards")
                                         .arg(list->size())
                                         .arg(spreads::kMaxPositions)));
    QVector<ReadPosition> read;
    for (std::size_t i = 0; i < list->size(); ++i) {
        Place here = at;
        here.position = int(i) + 1;
        read.push_back(readPosition((*list)[i], shape, here));
    }
    // Numbered positions go by their numbers, which must then be told apart; otherwise by the list.
    if (std::all_of(read.cbegin(), read.cend(), [](const ReadPosition &p) { return p.number.has_value(); })) {
        std::map<qint64, int> seen;
        for (int i = 0; i < read.size(); ++i) {
            if (const auto [it, fresh] = seen.emplace(*read.at(i).number, i + 1); !fresh) {
                Place here = at;
                here.position = i + 1;
                refuse(here.fault("number", QCoreApplication::translate("SpreadJson", "%1 is also the number of position %2").arg(*read.at(i).number).arg(it->second)));
            }
        }
        std::stable_sort(read.begin(), read.end(), [](const ReadPosition &a, const ReadPosition &b) { return *a.number < *b.number; });
    }
    // Places count only when every position has one.
    QVector<QPointF> points;
    // The points are gathered after sorting, so each point follows its position into the numbered
    // order.
    for (const ReadPosition &p : read)
        if (p.point)
            points.push_back(*p.point);
    const QVector<spreads::PositionRow> places =
        points.size() == read.size() ? spreads::fitPlaces(points) : spreads::placesInRow(int(read.size()));
    for (int i = 0; i < read.size(); ++i)
        draft.positions.push_back({places.at(i), read.at(i).meaning});
    return draft;
}

QVector<SpreadDraft> readSpreads(const Json &list)
{
    // Serves both a root array and a share file's spreads member.
    if (list.empty())
        refuse(QCoreApplication::translate("SpreadJson", "The file holds no spreads."));
    if (list.size() > std::size_t(kMaxSpreadsInFile))
        refuse(QCoreApplication::translate("SpreadJson", "The file holds %1 spreads; at most %2 can be imported at once.").arg(list.size()).arg(kMaxSpreadsInFile));
    QVector<SpreadDraft> out;
    for (std::size_t i = 0; i < list.size(); ++i)
        out.push_back(readSpread(list[i], kListed, Place{int(i) + 1, {}, 0}));
    return out;
}

// A tag of the share file: a text that must read `expected`; `otherwise` says what a different one means.
void requireTag(const Json &root, const char *member, const char *expected, const char *otherwise)
{
    const Place file;
    const auto it = root.find(member);
    if (it == root.end() || !it->is_string())
        refuse(file.fault(member, QCoreApplication::translate("SpreadJson", "must be the text \u201c%1\u201d").arg(QLatin1String(expected))));
    // Only the first 80 characters of a wrong tag are shown. The otherwise text is marked for
    // translation at the call site and translated only here.
    if (*it != expected)
        refuse(file.fault(member, QCoreApplication::translate("SpreadJson", "is \u201c%1\u201d; %2").arg(qtext(it->get_ref<const std::string &>()).left(80), QCoreApplication::translate("SpreadJson", otherwise))));
}

QVector<SpreadDraft> readShareFile(const Json &root)
{
    const Place file;
    // The kind is checked before the version, so a file of another kind is reported as such
    // whatever its version.
    requireTag(root, "kind", "spreads", QT_TRANSLATE_NOOP("SpreadJson", "only shared spreads can be imported here"));
    requireTag(root, "version", "1.0", QT_TRANSLATE_NOOP("SpreadJson", "Vesperine reads version 1.0 of shared spreads"));
    const auto list = root.find("spreads");
    if (list == root.end() || !list->is_array())
        refuse(file.fault("spreads", QCoreApplication::translate("SpreadJson", "must be a list of spreads")));
    return readSpreads(*list);
}

QString notSpreads()
{
    return QCoreApplication::translate("SpreadJson", "This JSON file holds no spreads Vesperine knows: a list of spreads, a share file of kind "
              "\u201cspreads\u201d, or one spread with its \u201cpositions\u201d.");
}

} // namespace

SpreadJsonRead readSpreadJson(const QByteArray &text)
{
    SpreadJsonRead r;
    // The size is checked before parsing, so an oversized text is never parsed.
    if (text.size() > kMaxSpreadJsonBytes) {
        r.error = QCoreApplication::translate("SpreadJson", "This file is larger than a spread file can be (%1 MB).").arg(kMaxSpreadJsonBytes >> 20);
        return r;
    }
    Json root;
    BoundedBuilder builder(root);
    bool parsed = false;
    try {
        // Any exception from the parser also counts as a failed parse.
        parsed = Json::sax_parse(text.cbegin(), text.cend(), &builder);
    } catch (const std::exception &) {
        parsed = false;
    }
    // This is checked before parsed, because a depth refusal also leaves parsed false and would
    // otherwise be reported as invalid JSON.
    if (builder.tooDeep()) {
        r.error = QCoreApplication::translate("SpreadJson", "This file nests its values more than %1 levels deep, which no spread needs.").arg(kMaxSpreadJsonDepth);
        return r;
    }
    if (!parsed) {
        r.error = QCoreApplication::translate("SpreadJson", "This file is not valid JSON (the fault lies at byte %1).").arg(qulonglong(builder.faultAt()));
        return r;
    }
    try {
        // Any of kind, spreads or version makes an object a share file, even when it also has
        // positions.
        if (root.is_array())
            r.spreads = readSpreads(root);
        else if (root.is_object() && (root.contains("kind") || root.contains("spreads") || root.contains("version")))
            r.spreads = readShareFile(root);
        else if (root.is_object() && root.contains("positions"))
            r.spreads = {readSpread(root, kSingle, Place{})};
        else
            r.error = notSpreads();
    } catch (const Refusal &refusal) {
        // Drafts read before the fault are dropped, so a refused file yields an error and no
        // spreads.
        r.spreads.clear();
        r.error = refusal.why;
    }
    return r;
}

bool isJsonFile(const QString &path)
{
    // The extension alone settles it. Other files are judged by their first 4096 bytes, after
    // whitespace and any UTF-8 byte-order mark, starting with { or [.
    if (path.endsWith(QLatin1String(".json"), Qt::CaseInsensitive))
        return true;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray start = f.read(4096).trimmed();
    const QByteArray bom("\xEF\xBB\xBF");
    const QByteArray body = start.startsWith(bom) ? start.mid(bom.size()).trimmed() : start;
    return body.startsWith('{') || body.startsWith('[');
}

SpreadJsonImport importSpreadJson(const QString &path)
{
    SpreadJsonImport r;
    const QString fileName = QFileInfo(path).fileName();
    QFile f(path);
    // Folders and other entries that are not files are refused before any read.
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly)) {
        r.error = QCoreApplication::translate("SpreadJson", "%1 could not be read: %2").arg(fileName, f.errorString());
        return r;
    }
    // One byte beyond the limit tells a file that is too large, however it grows while read.
    const SpreadJsonRead read = readSpreadJson(f.read(kMaxSpreadJsonBytes + 1));
    if (!read.ok()) {
        r.error = read.error;
        return r;
    }
    QVector<spreads::Created> made;
    for (const SpreadDraft &d : read.spreads) {
        const spreads::Created c = spreads::createSpread({d.name, QString(), QString(), d.description}, d.positions);
        if (c.dbName.isEmpty()) {
            // Taken back newest first, so each removal finds its row where it was made.
            for (qsizetype i = made.size() - 1; i >= 0; --i)
                spreads::deleteSpread(read.spreads.at(i).name, made.at(i).row);
            r.names.clear();
            r.fileNames.clear();
            r.error = QCoreApplication::translate("SpreadJson", "The spread \u201c%1\u201d could not be added: please check that the spreads folder and the "
                         "catalogue can be written to.")
                          .arg(d.name);
            return r;
        }
        made.push_back(c);
        r.names << d.name;
        r.fileNames << c.dbName;
    }
    return r;
}

Notice spreadJsonMessage(const SpreadJsonImport &result)
{
    if (!result.ok())
        return Notice{msgLines({result.error, QCoreApplication::translate("SpreadJson", "Nothing has been imported.")}), MsgIcon::Critical};
    // One spread gets the same text as a deck or spread file import; more than one get the count
    // and their names joined by commas.
    const QString first = result.names.size() == 1
                              ? QCoreApplication::translate("Exchange", "%1 Imported Successfully").arg(QCoreApplication::translate("Exchange", "Spread"))
                              : QCoreApplication::translate("SpreadJson", "%1 Spreads Imported Successfully: %2").arg(result.names.size()).arg(result.names.join(QCoreApplication::translate("SpreadJson", ", ")));
    return Notice{msgLines({first, QCoreApplication::translate("Exchange", "Please Restart Vesperine Now")}), MsgIcon::Information};
}

} // namespace exchange
