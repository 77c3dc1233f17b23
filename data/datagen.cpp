// Makes the installed data folder from the text sources in data/: the folder tree, the empty
// templates, the catalogue, the built-in spreads file, the default deck, help pages and settings.

#include "content.h"

#include "core/app/paths.h"
#include "core/spreads/builtinspreads.h"
#include "core/store/recordset.h"
#include "core/store/schema.h"

#include <QCommandLineParser>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

namespace {

// Prints the message on standard error with the tool's prefix and always returns false, so callers
// can end with "return fail(...)" or "ok || fail(...)".
bool fail(const QString &message)
{
    std::fprintf(stderr, "vesperine-datagen: %s\n", qPrintable(message));
    return false;
}

// Creates an empty database with the given layout. The result tests true on success and carries
// the error text otherwise.
bool create(const QString &path, const store::Layout &layout)
{
    const store::Result made = store::createDatabase(path, layout);
    return made ? true : fail(made.error);
}

// Opens its own connection on the file and appends the one tblType row that marks it as a deck or
// spread file. The templates get isDefault false and the default deck gets true.
bool addTypeRow(const QString &path, const char *type, bool isDefault)
{
    store::Connection cn;
    store::OpenConnection(cn, path);
    store::Recordset rs;
    if (!store::OpenRecordset(rs, cn, QStringLiteral("Select * from tblType")))
        return fail(QStringLiteral("%1: no tblType").arg(path));
    rs.AddNew();
    rs.setField(QStringLiteral("isdefault"), isDefault);
    rs.setField(QStringLiteral("Type"), QString::fromLatin1(type));
    rs.setField(QStringLiteral("software"), QString::fromLatin1(store::kSoftware));
    return rs.Update() || fail(rs.lastError());
}

// Appends one row, setting the named fields in the given order. An unknown field returns before
// Update is called.
bool addRow(store::Connection &cn, const QString &table, const QVector<QPair<QString, QVariant>> &values)
{
    store::Recordset rs;
    if (!store::OpenRecordset(rs, cn, QStringLiteral("Select * from ") + table))
        return fail(QStringLiteral("no table %1").arg(table));
    rs.AddNew();
    for (const auto &v : values)
        if (!rs.setField(v.first, v.second))
            return fail(QStringLiteral("no field %1.%2").arg(table, v.first));
    return rs.Update() || fail(rs.lastError());
}

// A missing source folder counts as success, so a source tree without help pages still generates.
bool copyFolder(const QString &from, const QString &to)
{
    if (!QDir(from).exists())
        return true;
    return paths::copyTree(from, to) || fail(QStringLiteral("could not copy %1").arg(from));
}

// The steps run in a fixed order. The folder tree comes first because every later file lands in
// it, then the templates, the default deck, the built-in spreads and their snapshots, the
// catalogue, and last the help pages and settings. The first failure stops the run and leaves what
// was already written for the caller to delete.
bool generate(const QString &src, const QString &out)
{
    const QDir o(out);
    for (const char *folder : {"decks", "spreads", "pics", "help"})
        if (!o.mkpath(QString::fromLatin1(folder)))
            return fail(QStringLiteral("cannot make %1").arg(o.filePath(QString::fromLatin1(folder))));

    const QString deckTemplate = o.filePath(QStringLiteral("deck.vsq"));
    const QString spreadTemplate = o.filePath(QStringLiteral("spread.vsq"));
    if (!create(deckTemplate, store::deckLayout()) || !addTypeRow(deckTemplate, store::kTypeDeck, false))
        return false;
    if (!create(spreadTemplate, store::spreadLayout()) || !addTypeRow(spreadTemplate, store::kTypeSpread, false))
        return false;

    // The default deck starts as a copy of the template, like every deck the user makes.
    const QString deck1 = o.filePath(QStringLiteral("decks/Deck1.vsq"));
    // The same name goes into the deck's header and into the catalogue rows below.
    const QString deckName = QStringLiteral("Vesperine Classic");
    if (!create(deck1, store::deckLayout()) || !addTypeRow(deck1, store::kTypeDeck, true))
        return false;
    {
        store::Connection cn;
        store::OpenConnection(cn, deck1);
        // The header row must exist before fillDefaultDeck runs. That function needs exactly one
        // tblDeckNames row and requires cards.txt to hold maxcard records, here 78.
        if (!addRow(cn, QStringLiteral("tblDeckNames"),
                    {{QStringLiteral("deckname"), deckName},
                     {QStringLiteral("maxcard"), 78},
                     {QStringLiteral("designedby"), QStringLiteral("The Vesperine team")},
                     {QStringLiteral("password"), QString()},
                     {QStringLiteral("Status"), QStringLiteral("Create")}}))
            return false;
        QString error;
        if (!content::fillDefaultDeck(cn, src, &error))
            return fail(error);
    }

    const QString builtin = o.filePath(QStringLiteral("spreads/oldspreads.vsq"));
    // The built-in spreads file gets no tblType row, unlike the templates and the deck.
    if (!create(builtin, store::builtinSpreadsLayout()))
        return false;
    {
        store::Connection cn;
        store::OpenConnection(cn, builtin);
        QString error;
        if (!content::fillBuiltinSpreads(cn, src, &error))
            return fail(error);
    }
    {
        QString error;
        // Reads the spreads file by path, so it must run after fillBuiltinSpreads has written the
        // position rows.
        if (!content::writeSnapshots(builtin, o.filePath(QStringLiteral("pics")), &error))
            return fail(error);
    }

    const QString catalogue = o.filePath(QStringLiteral("update.vsq"));
    if (!create(catalogue, store::catalogueLayout()))
        return false;
    {
        store::Connection cn;
        store::OpenConnection(cn, catalogue);
        // The catalogue names the default deck by its file name inside decks/ and pairs one spread
        // with it under the same deck name.
        if (!addRow(cn, QStringLiteral("tblStoreDeck"),
                    {{QStringLiteral("deckname"), deckName},
                     {QStringLiteral("dbName"), QStringLiteral("Deck1.vsq")},
                     {QStringLiteral("iscomplete"), true}}))
            return false;
        if (!addRow(cn, QStringLiteral("tblUpdateDisplay"),
                    {{QStringLiteral("spreadname"), QStringLiteral("Celtic Cross")},
                     {QStringLiteral("deckname"), deckName}}))
            return false;
    }

    if (!copyFolder(QDir(src).filePath(QStringLiteral("help")), o.filePath(QStringLiteral("help"))))
        return false;
    const QString ini = QDir(src).filePath(QStringLiteral("vesperine.ini"));
    // Unlike the help folder, the settings file is required. QFile::copy fails when the source is
    // missing or the target already exists.
    if (!QFile::copy(ini, o.filePath(QStringLiteral("vesperine.ini"))))
        return fail(QStringLiteral("cannot copy %1").arg(ini));
    return true;
}

// A language's sources: its own files from l10n/<lang>/ where it has them, the English ones where
// it does not (file by file, help pages included).
bool gatherLanguage(const QString &src, const QString &lang, const QString &to)
{
    // The English sources are src itself, and the translation lives in src/l10n/<lang>.
    const QDir english(src), translated(QDir(src).filePath(QStringLiteral("l10n/") + lang));
    QString error;
    // Both checks run before anything is copied, so a translation whose records disagree with the
    // English ones stops that language at once.
    if (!content::checkTranslatedCards(src, translated.path(), &error)
        || !content::checkTranslatedSpreads(src, translated.path(), &error))
        return fail(error);
    // The spreads' shown names are built into the program, not into the data; a broken file stops here.
    const QString spreadNames = translated.filePath(QStringLiteral("spreadnames.txt"));
    // The names file is only validated here and is not copied into the gathered tree.
    if (QFileInfo::exists(spreadNames))
        if (const builtin::ShownTextsResult names = builtin::readShownTexts(spreadNames); !names.ok())
            return fail(names.error);
    // The English help is copied in full first, so any page the language lacks stays in English.
    // The language's own pages overwrite them below.
    if (!QDir().mkpath(to) || !copyFolder(english.filePath(QStringLiteral("help")), QDir(to).filePath(QStringLiteral("help"))))
        return false;
    for (const char *name : {"cards.txt", "spreads.txt", "vesperine.ini"}) {
        const QString file = QString::fromLatin1(name);
        const QString own = translated.filePath(file);
        // File by file, the language's own copy wins and the English one fills the gap.
        if (!QFile::copy(QFileInfo::exists(own) ? own : english.filePath(file), QDir(to).filePath(file)))
            return fail(QStringLiteral("cannot copy %1").arg(file));
    }
    QDirIterator it(translated.filePath(QStringLiteral("help")), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString page = it.next();
        // The path is taken relative to the language folder, so it keeps its help/ prefix:
        // l10n/<lang>/help/a/b.html lands at <to>/help/a/b.html.
        const QString target = QDir(to).filePath(translated.relativeFilePath(page));
        // QFile::copy does not overwrite, so the English page copied earlier is removed first.
        // mkpath covers subfolders the English help lacks.
        QFile::remove(target);
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(page, target))
            return fail(QStringLiteral("cannot copy %1").arg(page));
    }
    return true;
}

// The English data at `out`, and a whole data tree for each language data/l10n/ has, in out/l10n/<lang>.
bool generateAll(const QString &src, const QString &out)
{
    // English is generated at out itself, and each language then gets a full tree beneath it in
    // l10n/<lang>.
    if (!generate(src, out))
        return false;
    const QStringList languages =
        QDir(QDir(src).filePath(QStringLiteral("l10n"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &lang : languages) {
        // A scratch sibling, out.src-<lang>, holds the merged sources. It is cleared before use
        // and removed whether or not generation succeeded.
        const QString gathered = out + QStringLiteral(".src-") + lang;
        QDir(gathered).removeRecursively();
        const bool made = gatherLanguage(src, lang, gathered)
                          && generate(gathered, QDir(out).filePath(QStringLiteral("l10n/") + lang));
        QDir(gathered).removeRecursively();
        if (!made)
            return fail(QStringLiteral("the %1 data could not be made").arg(lang));
    }
    return true;
}

} // namespace

// Exit codes: 2 when either option is missing, 1 when generation or the final move fails, 0 on
// success.
int main(int argc, char **argv)
{
    // Pictures are drawn with fonts, which needs a GUI application (the offscreen platform will do).
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    QCommandLineOption srcOpt(QStringLiteral("src"), QStringLiteral("Folder of the text sources."), QStringLiteral("DIR"));
    QCommandLineOption outOpt(QStringLiteral("out"), QStringLiteral("Folder to create."), QStringLiteral("DIR"));
    parser.addOption(srcOpt);
    parser.addOption(outOpt);
    parser.process(app);
    if (!parser.isSet(srcOpt) || !parser.isSet(outOpt)) {
        fail(QStringLiteral("usage: vesperine-datagen --src DIR --out DIR"));
        return 2;
    }
    // The path is made absolute so the .new and .src-<lang> siblings sit next to the target even
    // when --out is relative.
    const QString out = QDir(parser.value(outOpt)).absolutePath();
    // Build beside the target and swap it in, so a failed run never leaves a half folder in use.
    const QString work = out + QStringLiteral(".new");
    QDir(work).removeRecursively();
    if (!generateAll(parser.value(srcOpt), work)) {
        QDir(work).removeRecursively();
        return 1;
    }
    // The old folder is removed only after the new one is complete. If the rename then fails, the
    // new tree stays at the work path.
    QDir(out).removeRecursively();
    if (!QDir().rename(work, out)) {
        fail(QStringLiteral("cannot move %1 into place").arg(work));
        return 1;
    }
    return 0;
}
