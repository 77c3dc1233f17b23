/*
 * Reads an open deck folder's deck.toml into a DeckFormat, keeps that format in two tables of a
 * deck file, and writes it back out as TOML. readDeckFormat gathers the deck header, the back
 * designs, card variants, excluded cards and this program's own card texts, and counts the texts
 * it refuses. storeDeckFormat saves artworks and header values as rows, and loadDeckFormat reads
 * those rows back. deckToml and namesToml build the exported files from a loaded format and the
 * card table's texts. Cards are named throughout by canonical ids: the layout path with dots in
 * place of slashes.
 */
#include "core/deckfolder/opendeck.h"

#include "core/app/paths.h"
#include "core/app/version.h"
#include "core/deckfolder/standardcards.h"
#include "core/store/connection.h"
#include "core/store/recordset.h"
#include "core/store/safecopy.h"
#include "core/store/schema.h"

#include <QRegularExpression>

#include <sstream>

namespace deckfolder {

namespace {

// Each row is one artwork: a card index or kBackDesign, its key, its name, whether it is the
// card's shown design, and its stored picture bytes.
const store::TableDef &artworkTable()
{
    static const store::TableDef t{QStringLiteral("tblArtwork"),
                                   {{"card", "INTEGER"}, {"artkey", "TEXT"}, {"name", "TEXT"}, {"isdefault", "INTEGER"}, {"Picture", "BLOB"}},
                                   true};
    return t;
}

// Key-value rows for the header values, the excluded cards and the kept TOML text.
const store::TableDef &formatTable()
{
    static const store::TableDef t{QStringLiteral("tblDeckFormat"), {{"formatkey", "TEXT"}, {"value", "TEXT"}}, true};
    return t;
}

// A text of deck.toml, or empty when it is not one or is longer than a text from elsewhere may be.
QString textOf(const toml::node_view<const toml::node> &node, int *refused)
{
    // A missing key or a non-string value gives an empty text without counting as refused.
    const auto s = node.value<std::string>();
    if (!s)
        return QString();
    const QString text = QString::fromStdString(*s);
    // Texts longer than store::kMaxForeignText characters or holding a NUL are dropped and
    // counted, not cut short.
    if (text.size() <= store::kMaxForeignText && !text.contains(QChar(0)))
        return text;
    ++*refused;
    return QString();
}

QString tomlText(const toml::table &t)
{
    // An empty table becomes an empty string, which storeDeckFormat then skips.
    if (t.empty())
        return QString();
    std::ostringstream out;
    out << t;
    return QString::fromStdString(out.str());
}

// The designs of [card_backs.designs] (2.0) or [card_backs.variants] (1.0).
void readBacks(const toml::table &root, DeckFormat &f)
{
    const auto backs = root["card_backs"];
    f.defaultBack = textOf(backs["default"], &f.refusedTexts);
    // The 2.0 name is tried first; a file with both tables uses only designs.
    const toml::table *designs = backs["designs"].as_table();
    if (!designs)
        designs = backs["variants"].as_table();
    if (!designs)
        return;
    for (auto &&[key, value] : *designs) {
        const QString k = QString::fromStdString(std::string(key.str()));
        // Entries that are not tables are skipped; keys are not checked here, and loadDeckFormat
        // drops malformed ones.
        if (!value.is_table())
            continue;
        const toml::node_view<const toml::node> design(value);
        Artwork a;
        a.key = k;
        a.name = textOf(design["name"], &f.refusedTexts);
        a.picture = textOf(design["image"], &f.refusedTexts);
        f.artworks << a;
    }
}

// [cards."<id>"] default_variant and [cards."<id>:<key>"] name (2.0).
void readVariants(const toml::table &root, DeckFormat &f)
{
    const toml::table *cards = root["cards"].as_table();
    if (!cards)
        return;
    for (auto &&[key, value] : *cards) {
        const QString k = QString::fromStdString(std::string(key.str()));
        const toml::node_view<const toml::node> entry(value);
        // The id is the part before the first colon; a key whose id names no standard card, or
        // whose value is not a table, is ignored.
        const int colon = int(k.indexOf(QLatin1Char(':')));
        const int card = cardOfCanonicalId(colon < 0 ? k : k.left(colon));
        if (card < 0 || !value.is_table())
            continue;
        // The card's own table only names its default variant; a malformed key yields no artwork.
        if (colon < 0) {
            const QString def = textOf(entry["default_variant"], &f.refusedTexts);
            if (isArtworkKey(def))
                f.artworks << Artwork{card, def, QString(), QString(), true};
            continue;
        }
        // Everything after the first colon is the key, so "<id>:a:b" gives "a:b", which
        // isArtworkKey refuses.
        const QString variant = k.mid(colon + 1);
        if (isArtworkKey(variant))
            f.artworks << Artwork{card, variant, textOf(entry["name"], &f.refusedTexts), textOf(entry["image"], &f.refusedTexts), false};
    }
    // A variant named as the default is the default.
    for (int i = 0; i < f.artworks.size(); ++i)
        for (int j = 0; j < f.artworks.size(); ++j)
            if (i != j && f.artworks[i].isDefault && !f.artworks[j].isDefault && f.artworks[j].card == f.artworks[i].card
                && f.artworks[j].key == f.artworks[i].key) {
                // Example: default_variant "gold" on a card, plus a "<id>:gold" table named
                // "Gilded", merge into one default artwork "gold" named "Gilded" with that table's
                // image.
                f.artworks[i].name = f.artworks[j].name;
                f.artworks[i].picture = f.artworks[j].picture;
                f.artworks.remove(j);
                // Stays on the same index after the removal, since the next artwork has moved into
                // it.
                --j;
            }
}

void readExcluded(const toml::table &root, DeckFormat &f)
{
    // The top-level table is preferred; [deck.excluded_cards] is read only when there is none.
    auto excluded = root["excluded_cards"];
    if (!excluded.is_table())
        excluded = root["deck"]["excluded_cards"];
    if (const toml::array *cards = excluded["cards"].as_array())
        for (const toml::node &n : *cards)
            if (const auto id = n.value<std::string>()) {
                const int card = cardOfCanonicalId(QString::fromStdString(*id));
                // Unknown ids, non-string entries and repeats are dropped, so each card is listed
                // once.
                if (card >= 0 && !f.excluded.contains(card))
                    f.excluded << card;
            }
    f.excludedReason = textOf(excluded["reason"], &f.refusedTexts);
}

void readApps(const toml::table &root, DeckFormat &f)
{
    toml::table kept;
    // suits and custom_cards are not interpreted; they are kept as TOML text, and deckToml writes
    // them back on export.
    for (const char *section : {"suits", "custom_cards"})
        if (const toml::table *t = root[section].as_table())
            kept.insert(section, *t);
    // Only the [app] sub-table named by app::appId() is read; the sub-tables of other programs are
    // kept untouched.
    const toml::table *apps = root["app"].as_table();
    if (!apps) {
        f.kept = tomlText(kept);
        return;
    }
    const std::string own = app::appId().toStdString();
    toml::table others;
    for (auto &&[key, value] : *apps)
        if (key.str() != own)
            others.insert(key, value);
    if (!others.empty())
        kept.insert("app", others);
    f.kept = tomlText(kept);

    const toml::table *cards = (*apps)[own]["cards"].as_table();
    if (!cards)
        return;
    for (int card = 0; card < kStandardCards; ++card) {
        const toml::node_view<const toml::node> entry = (*cards)[canonicalId(card).toStdString()];
        if (!entry.is_table())
            continue;
        // Needs f.own sized to the standard cards, which readDeckFormat does before calling this.
        OwnCardTexts &t = f.own[card];
        t.present = true;
        t.keyword = textOf(entry["keyword"], &f.refusedTexts);
        t.upright = textOf(entry["upright"], &f.refusedTexts);
        t.reversed = textOf(entry["reversed"], &f.refusedTexts);
        // major is set only when the file gives a boolean; otherwise it keeps the value it was
        // constructed with.
        if (const auto major = entry["major"].value<bool>())
            t.major = *major ? 1 : 0;
    }
}

bool openTable(store::Recordset &rs, store::Connection &cn, const store::TableDef &t)
{
    // A missing table gives false without an attempt to open it, so decks made without format
    // tables read as having none.
    return cn.tableExists(t.name) && store::OpenRecordset(rs, cn, QStringLiteral("Select * from ") + t.name);
}

} // namespace

QString canonicalId(int card) { return layoutPath(card).replace(QLatin1Char('/'), QLatin1Char('.')); }

int cardOfCanonicalId(const QString &id)
{
    // A linear search over the standard cards; an id naming none gives -1.
    for (int card = 0; card < kStandardCards; ++card)
        if (canonicalId(card) == id)
            return card;
    return -1;
}

bool isArtworkKey(const QString &key)
{
    // Keys are 1 to 64 characters of lowercase letters, digits and underscores, not starting with
    // an underscore: "gold_2" passes, "Gold" and "_x" do not.
    static const QRegularExpression shape(QStringLiteral("^[a-z0-9][a-z0-9_]{0,63}$"));
    return shape.match(key).hasMatch();
}

QString DeckFormat::defaultVariant(int card) const
{
    // The first default artwork of the card wins; none gives an empty key.
    for (const Artwork &a : artworks)
        if (a.card == card && a.isDefault)
            return a.key;
    return QString();
}

DeckFormat readDeckFormat(const toml::table &root)
{
    DeckFormat f;
    // Sized first so that readApps can fill any card's entry; entries the file does not mention
    // stay as constructed.
    f.own.resize(kStandardCards);
    const auto deck = root["deck"];
    f.schemaVersion = textOf(deck["schema_version"], &f.refusedTexts);
    f.identifier = textOf(deck["identifier"], &f.refusedTexts);
    // "identifier" is preferred, and "id" is read only when that is missing or refused.
    if (f.identifier.isEmpty())
        f.identifier = textOf(deck["id"], &f.refusedTexts);
    f.version = textOf(deck["version"], &f.refusedTexts);
    f.icon = textOf(deck["icon"], &f.refusedTexts);
    readBacks(root, f);
    readVariants(root, f);
    readExcluded(root, f);
    readApps(root, f);
    return f;
}

bool storeDeckFormat(const store::Connection &cn, const DeckFormat &format, const QVector<QByteArray> &pictures)
{
    store::Connection c = cn;
    store::Recordset art, keys;
    // Both tables are added and opened first; any failure returns false before a row is written.
    if (!store::addTable(c, artworkTable()) || !store::addTable(c, formatTable()) || !openTable(art, c, artworkTable())
        || !openTable(keys, c, formatTable()))
        return false;
    // Pictures pair with artworks by index; an artwork past the end of pictures stores empty
    // bytes, and any failing field or update returns false at once.
    for (int i = 0; i < format.artworks.size(); ++i) {
        const Artwork &a = format.artworks[i];
        // Pictures of the shown designs are the card's and the deck's back.
        const QByteArray stored = a.isDefault || i >= pictures.size() ? QByteArray() : pictures[i];
        if (!art.AddNew() || !art.setField(QStringLiteral("card"), a.card) || !art.setField(QStringLiteral("artkey"), a.key)
            || !art.setField(QStringLiteral("name"), a.name) || !art.setField(QStringLiteral("isdefault"), a.isDefault ? 1 : 0)
            || !art.setField(QStringLiteral("Picture"), stored) || !art.Update())
            return false;
    }
    // Excluded cards are stored as one space-separated list of canonical ids, which loadDeckFormat
    // splits again.
    QStringList excluded;
    for (int card : format.excluded)
        excluded << canonicalId(card);
    const QVector<QPair<QString, QString>> values{{QStringLiteral("schema_version"), format.schemaVersion},
                                                  {QStringLiteral("identifier"), format.identifier},
                                                  {QStringLiteral("version"), format.version},
                                                  {QStringLiteral("default_back"), format.defaultBack},
                                                  {QStringLiteral("excluded"), excluded.join(QLatin1Char(' '))},
                                                  {QStringLiteral("excluded_reason"), format.excludedReason},
                                                  {QStringLiteral("kept"), format.kept}};
    for (const auto &[key, value] : values) {
        // Empty values get no row, so a missing row reads back as empty.
        if (value.isEmpty())
            continue;
        if (!keys.AddNew() || !keys.setField(QStringLiteral("formatkey"), key) || !keys.setField(QStringLiteral("value"), value)
            || !keys.Update())
            return false;
    }
    return true;
}

DeckFormat loadDeckFormat(const QString &dbName, QVector<QByteArray> *pictures)
{
    DeckFormat f;
    store::Connection cn;
    store::OpenConnection(cn, paths::deckFile(dbName));
    store::Recordset art, keys;
    // The picture path is not stored, so loaded artworks have an empty picture; callers get the
    // bytes through pictures.
    if (openTable(art, cn, artworkTable()) && art.RecordCount() > 0) {
        for (art.MoveFirst(); !art.isEOF(); art.MoveNext()) {
            const int card = int(art.number(QStringLiteral("card")));
            const QString key = art.text(QStringLiteral("artkey"));
            // Rows naming neither a standard card nor kBackDesign, or carrying a malformed key,
            // are skipped and add nothing to pictures, which stays parallel to the artworks.
            if ((card != kBackDesign && (card < 0 || card >= kStandardCards)) || !isArtworkKey(key))
                continue;
            f.artworks << Artwork{card, key, art.text(QStringLiteral("name")), QString(), art.number(QStringLiteral("isdefault")) != 0};
            if (pictures)
                *pictures << (f.artworks.last().isDefault ? QByteArray() : art.bytes(QStringLiteral("Picture")));
        }
    }
    // Unknown keys are ignored; loadDeckFormat never fills f.own, so the texts come from the card
    // table.
    if (openTable(keys, cn, formatTable()) && keys.RecordCount() > 0) {
        for (keys.MoveFirst(); !keys.isEOF(); keys.MoveNext()) {
            const QString key = keys.text(QStringLiteral("formatkey"));
            const QString value = keys.text(QStringLiteral("value"));
            if (key == QLatin1String("schema_version"))
                f.schemaVersion = value;
            else if (key == QLatin1String("identifier"))
                f.identifier = value;
            else if (key == QLatin1String("version"))
                f.version = value;
            else if (key == QLatin1String("default_back"))
                f.defaultBack = value;
            else if (key == QLatin1String("excluded_reason"))
                f.excludedReason = value;
            else if (key == QLatin1String("kept"))
                f.kept = value;
            else if (key == QLatin1String("excluded"))
                for (const QString &id : value.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    if (const int card = cardOfCanonicalId(id); card >= 0)
                        f.excluded << card;
        }
    }
    return f;
}

QString deckSlug(const QString &name)
{
    static const QRegularExpression other(QStringLiteral("[^a-z0-9]+"));
    // NFKD splits an accented letter into its base letter and a mark, and the mark falls into a
    // run of other characters: "Café Noir" becomes "cafe-noir".
    QString s = name.normalized(QString::NormalizationForm_KD).toLower();
    s.replace(other, QStringLiteral("-"));
    while (s.startsWith(QLatin1Char('-')))
        s.remove(0, 1);
    while (s.endsWith(QLatin1Char('-')))
        s.chop(1);
    // A name made only of symbols becomes "deck"; the slug is cut to 64 characters after the
    // dashes are trimmed.
    return s.isEmpty() ? QStringLiteral("deck") : s.left(64);
}

toml::table deckToml(const QString &name, const QString &artist, const DeckFormat &format, const QVector<ExportedCard> &cards)
{
    const QString slug = deckSlug(name);
    // An identifier names its maker's realm: a deck that came with one keeps it; one made here is
    // named under the program's own.
    QString identifier = format.identifier.contains(QLatin1Char('/')) ? format.identifier : QString();
    // "Acme/deck/x" is kept; an identifier with no slash, such as "x", is replaced by
    // appId/deck/<slug>.
    if (identifier.isEmpty())
        identifier = app::appId() + QStringLiteral("/deck/") + slug;
    // Written as schema 2.0 whatever the source's schema_version was; a missing version becomes
    // "1.0".
    toml::table deck{{"schema_version", "2.0"},
                     {"id", slug.toStdString()},
                     {"identifier", identifier.toStdString()},
                     {"name", name.toStdString()},
                     {"version", (format.version.isEmpty() ? QStringLiteral("1.0") : format.version).toStdString()}};
    if (!artist.isEmpty())
        deck.insert("artist", artist.toStdString());

    toml::table root;
    // The kept tables first, so that the program's own [app] table joins the others'.
    if (!format.kept.isEmpty()) {
        // Kept text that cannot be parsed is dropped, and the file starts from an empty table.
        try {
            root = toml::parse(format.kept.toStdString());
        } catch (const toml::parse_error &) {
            root = toml::table{};
        }
    }
    // Replaces any [deck] table that the kept text might hold.
    root.insert_or_assign("deck", deck);

    toml::table designs;
    QString defaultBack = format.defaultBack;
    for (const Artwork &a : format.artworks)
        if (a.card == kBackDesign) {
            toml::table d;
            if (!a.name.isEmpty())
                d.insert("name", a.name.toStdString());
            designs.insert(a.key.toStdString(), d);
            // With no stored default, the lowest back design key in string order becomes the
            // default: designs "night" and "dawn" give "dawn".
            if (format.defaultBack.isEmpty() && (defaultBack.isEmpty() || a.key < defaultBack))
                defaultBack = a.key;
        }
    if (!defaultBack.isEmpty()) {
        // The default design gets an empty table even when no artwork describes it, so "default"
        // always names a listed design.
        if (!designs.contains(defaultBack.toStdString()))
            designs.insert(defaultBack.toStdString(), toml::table{});
        root.insert_or_assign("card_backs", toml::table{{"default", defaultBack.toStdString()}, {"designs", designs}});
    }

    toml::table cardTables;
    for (const Artwork &a : format.artworks) {
        if (a.card == kBackDesign)
            continue;
        const std::string id = canonicalId(a.card).toStdString();
        // A default that also has a name gets both tables, which readVariants merges back into one
        // artwork.
        if (a.isDefault)
            cardTables.insert(id, toml::table{{"default_variant", a.key.toStdString()}});
        if (!a.name.isEmpty())
            cardTables.insert(id + ":" + a.key.toStdString(), toml::table{{"name", a.name.toStdString()}});
    }
    if (!cardTables.empty())
        root.insert_or_assign("cards", cardTables);

    // Written at the top level, where readExcluded looks first.
    if (!format.excluded.isEmpty()) {
        toml::array ids;
        for (int card : format.excluded)
            ids.push_back(canonicalId(card).toStdString());
        toml::table excluded{{"cards", ids}};
        if (!format.excludedReason.isEmpty())
            excluded.insert("reason", format.excludedReason.toStdString());
        root.insert_or_assign("excluded_cards", excluded);
    }

    toml::table own;
    // Cards past the given list or the standard count are not written.
    for (int card = 0; card < int(cards.size()) && card < kStandardCards; ++card) {
        const ExportedCard &c = cards[card];
        own.insert(canonicalId(card).toStdString(), toml::table{{"keyword", c.keyword.toStdString()},
                                                                {"upright", c.upright.toStdString()},
                                                                {"reversed", c.reversed.toStdString()},
                                                                {"major", c.major}});
    }
    // A kept app value that is not a table is replaced; the kept sub-tables of other programs stay
    // beside this program's.
    if (!root.contains("app") || !root["app"].is_table())
        root.insert_or_assign("app", toml::table{});
    // This program's entry is replaced whole by the card table's texts.
    root["app"].as_table()->insert_or_assign(app::appId().toStdString(), toml::table{{"cards", own}});
    return root;
}

toml::table namesToml(const QStringList &cardNames)
{
    toml::table names;
    for (int card = 0; card < int(cardNames.size()) && card < kStandardCards; ++card) {
        // Each path segment but the last becomes a nested table, and the last is the key of the
        // name: a path "a/b/c" becomes names.a.b.c = "<name>".
        const QStringList parts = layoutPath(card).split(QLatin1Char('/'));
        toml::table *t = &names;
        for (int i = 0; i + 1 < parts.size(); ++i) {
            const std::string key = parts[i].toStdString();
            if (!t->contains(key))
                t->insert(key, toml::table{});
            t = (*t)[key].as_table();
        }
        t->insert(parts.last().toStdString(), cardNames[card].toStdString());
    }
    return names;
}

} // namespace deckfolder
