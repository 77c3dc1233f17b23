/*
 * Builds the list of built-in spreads for one language by pairing each kTexts entry, by index,
 * with a table from store::builtinSpreadTables(). Names and descriptions come from a language's
 * spreadnames file, then from the program's translation, then from English. spreads() keeps one
 * list per language in a static map and builds it on first use, so the pointers byName returns
 * stay valid. readShownTexts parses that file, accepting only known tables, each at most once, and
 * keeps nothing when any record is wrong.
 */
#include "core/spreads/builtinspreads.h"

#include "core/app/language.h"
#include "core/app/paths.h"
#include "core/app/recordfile.h"
#include "core/store/schema.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <map>

namespace builtin {

namespace {

// The English name and snapshot are fixed. The setup and report texts are only marked for
// translation here and are translated when the list is built. A null report reuses the setup text.
struct Text {
    const char *name;
    const char *snapshot;
    const char *setup;
    const char *report; // nullptr: as on the setup screen
};

// The report's Celtic Cross wording ("mot common") is the one readers have always seen there.
const Text kTexts[] = {
    {"Celtic Cross", "c0.jpg",
     QT_TRANSLATE_NOOP("BuiltinSpreads", "This is one of the most common spreads. This is also known as the Grand Cross spread. This spread provides "
     "a very detailed reading of the past and present situation and the external influences. There are four cards "
     "in a row along the side with a cross in the centre. This is a somewhat complex spread and needs expertise."),
     QT_TRANSLATE_NOOP("BuiltinSpreads", "This is one of the mot common spreads. This is also known as the Grand Cross spread. This spread provides "
     "a very detailed reading of the past and present situation and the external influences. There are four cards "
     "in a row along the side with a cross in the centre. This is a somewhat complex spread and needs expertise.")},
    {"One Card", "c1.jpg",
     QT_TRANSLATE_NOOP("BuiltinSpreads", "This is the simplest spread of all. This is generally used for daily and quick readings. This spread is "
     "concise and good for a single issue. This can be highly exact depending on the situation."),
     nullptr},
    {"Two Cards", "c2.jpg",
     QT_TRANSLATE_NOOP("BuiltinSpreads", "This spread needs certain knowledge before a reading is done. This may be used at times for a yes/no reading "
     "or to know which of the two solutions is better. In a yes/no reading the 'yes' card and the 'no' card are "
     "chosen in advance."),
     nullptr},
    {"Three Cards", "c3.jpg",
     QT_TRANSLATE_NOOP("BuiltinSpreads", "This spread is good for someone who wants know how his/her life will be in general. If a specific question "
     "has been asked, then the cards will be interpreted with respect to the question."),
     nullptr},
    // The wheel and the line spread show each other's snapshot numbers.
    {"Eliphas Levy Wheel Spread (Guiley)", "c5.jpg",
     QT_TRANSLATE_NOOP("BuiltinSpreads", "This layout is based on the Eliphas Levy Wheel. He did not invent this spread but this is based on his tarot "
     "wheel."),
     nullptr},
    {"The Line Spread", "c4.jpg",
     QT_TRANSLATE_NOOP("BuiltinSpreads", "All cards in this layout are in a straight horizontal line in a descending order. This spread represents the "
     "past, present and future and used for quick readings. This is a very simple and accurate spread which gives a "
     "very clear idea about the situation."),
     nullptr},
    {"Seven Card Chakra Layout", "c6.jpg",
     QT_TRANSLATE_NOOP("BuiltinSpreads", "This is a more meditative spread. This gives a clear idea of what is flowing smoothly in the querent's body "
     "and which chakras are blocked or which need more attention. The layout is vertical representing the seven "
     "chakras in our body. It is read from bottom to top.  This spread is very useful for readings in which one "
     "wants to know more about oneself. Each card is associated with a chakra colour."),
     nullptr},
    {"Four Seasons Spread (Cortese/Reed)", "c7.jpg",
     QT_TRANSLATE_NOOP("BuiltinSpreads", "This spread can be used to look into the near future or coming year season by season. It gives a detailed "
     "description about what can be expected to happen in the four seasons of the year. A person gets an in depth "
     "knowledge of his plans from the conception to the execution stage. This is a spiritual spread."),
     nullptr},
};

std::vector<Spread> spreadsIn(const QString &language)
{
    // A language's own file gives its names and descriptions; the program's translation gives the
    // descriptions of any spread the file leaves out, and English the rest.
    const QString file = shownTextsFile(language);
    // English never reads a file, and a missing file leaves `own` empty. A file that fails to read
    // also gives an empty map, because readShownTexts clears it on error, so every spread falls
    // back to the translation.
    const QHash<QString, ShownText> own =
        language != QLatin1String("en") && QFileInfo::exists(file) ? readShownTexts(file).byTable : QHash<QString, ShownText>();
    std::vector<Spread> out;
    const auto &tables = store::builtinSpreadTables();
    // Entry i of kTexts goes with table i, and the list stops at the shorter of the two. Entries
    // are numbered from 1.
    for (size_t i = 0; i < tables.size() && i < std::size(kTexts); ++i) {
        const Text &t = kTexts[i];
        const QString table = QString::fromLatin1(tables[i].table);
        const QString name = QString::fromUtf8(t.name);
        QString setup = QCoreApplication::translate("BuiltinSpreads", t.setup);
        QString report = t.report ? QCoreApplication::translate("BuiltinSpreads", t.report) : setup;
        const auto shown = own.constFind(table);
        if (shown != own.cend())
            setup = report = shown->description;
        out.push_back({int(i) + 1, name, shown != own.cend() ? shown->name : name, table, tables[i].cards,
                       QString::fromLatin1(t.snapshot), setup, report});
    }
    return out;
}

} // namespace

const std::vector<Spread> &spreads()
{
    // Asked for on the screens' thread only.
    static std::map<QString, std::vector<Spread>> byLanguage;
    // std::map never moves its existing elements when a language is added, so a reference returned
    // for one language stays good after another is built.
    const QString language = language::current();
    auto it = byLanguage.find(language);
    if (it == byLanguage.end())
        it = byLanguage.emplace(language, spreadsIn(language)).first;
    return it->second;
}

const Spread *byName(const QString &spreadName)
{
    const QString name = spreadName.trimmed();
    // Only the English name is compared. The Spread found carries the texts of the current
    // language, and looking it up may build that language's list.
    for (const Spread &s : spreads())
        if (s.name == name)
            return &s;
    return nullptr;
}

QString shownName(const QString &spreadName, bool builtinSpread)
{
    // When builtinSpread is false, no lookup is made, so a user's spread with a built-in spread's
    // name keeps its own name.
    const Spread *spread = builtinSpread ? byName(spreadName) : nullptr;
    return spread ? spread->shownName : spreadName;
}

ShownTextsResult readShownTexts(const QString &path)
{
    const QString table = QStringLiteral("table"), name = QStringLiteral("name"), description = QStringLiteral("description");
    QList<records::Record> list;
    ShownTextsResult out;
    // When the file cannot be read, the result comes back with the error set and an empty map.
    if (!records::readRecords(path, {table, name, description}, &list, &out.error))
        return out;
    QStringList tables;
    for (const store::BuiltinTable &b : store::builtinSpreadTables())
        tables << QString::fromLatin1(b.table);
    for (const records::Record &r : list) {
        QString code;
        // Each record's table must be one of the built-in tables. The first record that breaks
        // this stops the loop with its error.
        if (!r.oneOf(table, tables, &code, &out.error))
            break;
        if (out.byTable.contains(code)) {
            out.error = r.fault(QStringLiteral("the table %1 is named twice").arg(code));
            break;
        }
        out.byTable.insert(code, {r.value(name), r.value(description)});
    }
    // A single bad record clears all the rows read before it, so a faulty file contributes
    // nothing.
    if (!out.ok())
        out.byTable.clear();
    return out;
}

// A path in Qt's resource system: for "de" it is ":/l10n/de/spreadnames.txt".
QString shownTextsFile(const QString &language) { return QStringLiteral(":/l10n/%1/spreadnames.txt").arg(language); }

QString snapshotPath(const Spread &spread) { return paths::programPath(QStringLiteral("pics"), spread.snapshot); }

} // namespace builtin
