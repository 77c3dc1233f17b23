#include "core/journal/backup.h"

#include "core/store/statement.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

namespace journal {

using store::Statement;

// Writes through the journal's own rows, all of a file in one transaction.
class BackupImport {
public:
    static ImportResult run(Journal &journal, const QByteArray &json);
};

namespace {

// What an export file says it is, and the layout version it carries.
const QString kExportTag = QStringLiteral("vesperineJournal");
constexpr int kExportVersion = 1;

QJsonObject toJson(const Entry &e)
{
    QJsonArray positions;
    for (const Position &p : e.positions)
        positions << QJsonObject{{"number", p.number}, {"title", p.title}, {"meaning", p.meaning},
                                 {"card", p.card}, {"keyword", p.keyword}, {"text", p.text},
                                 {"major", p.major}, {"suit", p.suit}, {"reversed", p.reversed},
                                 {"turned", p.turned},
                                 {"place", QJsonArray{p.place.x(), p.place.y(), p.place.width(), p.place.height()}}};
    return QJsonObject{{"key", e.key}, {"when", storedTime(e.when)}, {"question", e.question}, {"deck", e.deck},
                       {"spread", e.spread}, {"builtinSpread", e.builtinSpread},
                       {"spreadDescription", e.spreadDescription}, {"cast", e.cast}, {"arcana", e.arcana},
                       {"reverseAllowed", e.reverseAllowed}, {"notes", e.notes}, {"positions", positions}};
}

std::optional<Entry> fromJson(const QJsonValue &v)
{
    if (!v.isObject())
        return std::nullopt;
    const QJsonObject o = v.toObject();
    Entry e;
    e.key = o.value("key").toString();
    e.when = timeFrom(o.value("when").toString());
    if (e.key.isEmpty() || !e.when.isValid() || !o.value("positions").isArray())
        return std::nullopt;
    e.question = o.value("question").toString();
    e.deck = o.value("deck").toString();
    e.spread = o.value("spread").toString();
    e.builtinSpread = o.value("builtinSpread").toBool(true);
    e.spreadDescription = o.value("spreadDescription").toString();
    e.cast = o.value("cast").toString();
    e.arcana = o.value("arcana").toString();
    e.reverseAllowed = o.value("reverseAllowed").toBool();
    e.notes = o.value("notes").toString();
    for (const QJsonValue &pv : o.value("positions").toArray()) {
        if (!pv.isObject())
            return std::nullopt;
        const QJsonObject po = pv.toObject();
        Position p;
        p.number = po.value("number").toInt();
        p.title = po.value("title").toString();
        p.meaning = po.value("meaning").toString();
        p.card = po.value("card").toString();
        p.keyword = po.value("keyword").toString();
        p.text = po.value("text").toString();
        p.major = po.value("major").toBool();
        p.suit = po.value("suit").toString();
        p.reversed = po.value("reversed").toBool();
        p.turned = po.value("turned").toBool();
        const QJsonArray place = po.value("place").toArray();
        if (place.size() == 4)
            p.place = QRectF(place[0].toDouble(), place[1].toDouble(), place[2].toDouble(), place[3].toDouble());
        if (p.number < 1)
            return std::nullopt;
        e.positions << p;
    }
    return e;
}

} // namespace

QByteArray exportJson(const Journal &journal, const Filter &filter)
{
    QJsonArray entries;
    for (qint64 id : journal.ids(filter))
        if (const auto e = journal.entry(id))
            entries << toJson(*e);
    return QJsonDocument(QJsonObject{{kExportTag, kExportVersion}, {"entries", entries}}).toJson();
}

ImportResult BackupImport::run(Journal &journal, const QByteArray &json)
{
    ImportResult r;
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    const QJsonObject root = doc.object();
    if (parseError.error != QJsonParseError::NoError || !doc.isObject() || !root.value(kExportTag).isDouble()
        || !root.value("entries").isArray()) {
        r.error = QStringLiteral("This file is not a reading journal export, so nothing was imported.");
        return r;
    }
    if (root.value(kExportTag).toInt() > kExportVersion) {
        r.error = QStringLiteral("This journal export was made by a newer version of Vesperine, so nothing was imported.");
        return r;
    }
    // Every entry is checked before any is added: a file is taken whole or not at all.
    QList<Entry> entries;
    for (const QJsonValue &v : root.value("entries").toArray()) {
        const auto e = fromJson(v);
        if (!e) {
            r.error = QStringLiteral("This reading journal export is damaged, so nothing was imported.");
            return r;
        }
        entries << *e;
    }
    store::Transaction action(journal.cn_);
    bool ok = action.isActive();
    for (int i = 0; ok && i < entries.size(); ++i) {
        Statement present(journal.cn_, QStringLiteral("SELECT 1 FROM entry WHERE key = ?"), {entries[i].key});
        if (present.next())
            ++r.skipped;
        else if ((ok = journal.insert(entries[i]) != 0))
            ++r.added;
    }
    if (!ok || !action.commit()) {
        r = ImportResult();
        r.error = QStringLiteral("The reading journal could not be written, so nothing was imported.");
        return r;
    }
    r.ok = true;
    return r;
}

ImportResult importJson(Journal &journal, const QByteArray &json) { return BackupImport::run(journal, json); }

} // namespace journal
