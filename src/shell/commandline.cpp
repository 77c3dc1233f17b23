/*
 * Runs a deck-folder import, a deck-folder export or a spread import without a window and returns
 * its exit status, or -1 so that main starts the program as usual. A raw scan of argv decides this
 * before any Qt application exists. An offscreen-capable QGuiApplication is then made. A lenient
 * first parse picks the message language, and a full second parse checks that exactly one action
 * was asked for, with the right positional arguments. The data folder is prepared, imports claim
 * the folder lock, and one worker prints results to stdout and problems to stderr.
 */
#include "shell/commandline.h"

#include "core/app/language.h"
#include "core/app/paths.h"
#include "core/deckfolder/deckimport.h"
#include "core/exchange/spreadjson.h"
#include "ui/common/instancelock.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace deckfolder {

namespace {

const char *const kImport = "import-deck-folder";
const char *const kExport = "export-deck-folder";
const char *const kImportSpread = "import-spread";

// Matches only the two-dash long form, alone or followed by '='. For example,
// --import-deck-folder=X counts but --import-deck-folders does not.
bool asked(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        for (const char *option : {kImport, kExport, kImportSpread}) {
            const size_t n = std::strlen(option);
            const char *a = argv[i];
            // The && order keeps every read inside the argument: a[1] is read only after a[0] is a
            // dash, and a[2 + n] only after n characters matched, so it is at worst the
            // terminator.
            if (a[0] == '-' && a[1] == '-' && std::strncmp(a + 2, option, n) == 0 && (a[2 + n] == 0 || a[2 + n] == '='))
                return true;
        }
    return false;
}

void say(FILE *to, const QString &text) { std::fprintf(to, "%s\n", qPrintable(text)); }

// Warnings print whatever happens, and an error stops before importDeck runs. An empty dbName is
// how a failed import shows. Left-out files are listed only after success, followed by the deck
// name, its file, the picture count out of kStandardCards and, when one was used, the back.
int importFolder(const QString &folder, const QString &name)
{
    const FolderMatch match = recognise(folder);
    for (const QString &w : match.warnings)
        say(stderr, QCoreApplication::translate("CommandLine", "warning: ") + w);
    if (!match.error.isEmpty()) {
        say(stderr, QStringLiteral("vesperine: ") + match.error);
        return 1;
    }
    const ImportResult r = importDeck(match, name);
    if (r.deck.dbName.isEmpty()) {
        say(stderr, QCoreApplication::translate("CommandLine", "vesperine: the deck could not be made: ") + r.error);
        return 1;
    }
    for (const Unmatched &u : match.unmatched)
        say(stderr, QCoreApplication::translate("CommandLine", "left out: %1 (%2)").arg(QDir::toNativeSeparators(u.file), u.reason));
    say(stdout, QCoreApplication::translate("CommandLine", "Deck: ") + r.deck.name);
    say(stdout, QCoreApplication::translate("CommandLine", "File: ") + QDir::toNativeSeparators(paths::deckFile(r.deck.dbName)));
    say(stdout, QCoreApplication::translate("CommandLine", "Cards with a picture: %1 of %2").arg(r.pictures).arg(kStandardCards));
    if (r.back)
        say(stdout, QCoreApplication::translate("CommandLine", "Back: ") + QDir::toNativeSeparators(match.back));
    return 0;
}

// The deck is looked up by its shown name, and an empty dbName means none has it. The folder is
// printed as an absolute path, so a relative argument shows where it landed.
int exportFolder(const QString &name, const QString &folder)
{
    const QString dbName = deckFileByName(name);
    if (dbName.isEmpty()) {
        say(stderr, QCoreApplication::translate("CommandLine", "vesperine: there is no deck named %1.").arg(name));
        return 1;
    }
    const ExportResult r = exportDeck(dbName, folder);
    if (!r.ok) {
        say(stderr, QStringLiteral("vesperine: ") + r.error);
        return 1;
    }
    say(stdout, QCoreApplication::translate("CommandLine", "Deck: ") + name);
    say(stdout, QCoreApplication::translate("CommandLine", "Folder: ") + QDir::toNativeSeparators(QDir(folder).absolutePath()));
    say(stdout, QCoreApplication::translate("CommandLine", "Pictures: %1").arg(r.pictures));
    return 0;
}

int importSpreads(const QString &file)
{
    const exchange::SpreadJsonImport r = exchange::importSpreadJson(file);
    if (!r.ok()) {
        say(stderr, QStringLiteral("vesperine: ") + r.error);
        say(stderr, QCoreApplication::translate("CommandLine", "vesperine: nothing has been imported."));
        return 1;
    }
    // names and fileNames are read by the same index, so each spread's name is printed with its
    // own file's path.
    for (int i = 0; i < r.names.size(); ++i)
        say(stdout, QCoreApplication::translate("CommandLine", "Spread: %1 (%2)")
                        .arg(r.names.at(i), QDir::toNativeSeparators(paths::spreadFile(r.fileNames.at(i)))));
    return 0;
}

} // namespace

int runCommandLine(int argc, char **argv)
{
    // No command option was given, so nothing has been created and main can build its own
    // QApplication.
    if (!asked(argc, argv))
        return -1;
    // Pictures are fitted with QPainter, which wants a GUI application; none is shown.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Made only after the platform choice above, since the platform is read when the application
    // starts.
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Vesperine"));

    // The messages in the language the program would speak on this data folder (or --language's).
    const QCommandLineOption languageOption(QStringLiteral("language"), QString(), QStringLiteral("LANG"));
    const QCommandLineOption dataDirOption(QStringLiteral("data-dir"), QString(), QStringLiteral("DIR"));
    // Uses parse, not process, and knows just two options, so other options cause no error or exit
    // here. It only finds the language before anything is translated.
    QCommandLineParser first;
    first.addOptions({languageOption, dataDirOption});
    // Options after a positional argument are still read, as in --export-deck-folder NAME FOLDER
    // --language fr.
    first.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    first.parse(QCoreApplication::arguments());
    const language::Choice spoken = language::choose(
        first.value(languageOption), first.isSet(dataDirOption) ? first.value(dataDirOption) : paths::defaultDataFolder());
    language::apply(spoken.code);
    if (!spoken.unknown.isEmpty())
        say(stderr, QCoreApplication::translate("main", "vesperine: there is no language \"%1\"; "
                                                        "the program speaks English. Languages: %2.")
                        .arg(spoken.unknown, language::codes()));

    // Built after language::apply so that descriptions and --help come out translated. It declares
    // --language too, so process accepts it.
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption dataDir(QStringLiteral("data-dir"), QCoreApplication::translate("CommandLine", "Use DIR as the data folder."),
                                     QStringLiteral("DIR"));
    const QCommandLineOption import(QString::fromLatin1(kImport),
                                    QCoreApplication::translate("CommandLine", "Make a deck from the pictures in FOLDER."), QStringLiteral("FOLDER"));
    const QCommandLineOption name(QStringLiteral("name"), QCoreApplication::translate("CommandLine", "Name of the imported deck."),
                                  QStringLiteral("NAME"));
    const QCommandLineOption exportOption(QString::fromLatin1(kExport),
                                          QCoreApplication::translate("CommandLine", "Write the deck NAME as a deck folder (FOLDER follows)."),
                                          QStringLiteral("NAME"));
    const QCommandLineOption importSpread(QString::fromLatin1(kImportSpread),
                                          QCoreApplication::translate("CommandLine", "Add the spreads of a JSON FILE shared by another program."),
                                          QStringLiteral("FILE"));
    const QCommandLineOption languageChoice(QStringLiteral("language"), QCoreApplication::translate("CommandLine", "Speak LANG."), QStringLiteral("LANG"));
    parser.addOptions({dataDir, import, name, exportOption, importSpread, languageChoice});
    parser.addPositionalArgument(QStringLiteral("FOLDER"), QCoreApplication::translate("CommandLine", "Where --export-deck-folder writes."));
    // process prints help and exits on --help, and reports an unknown option and exits.
    parser.process(app);

    const bool spreads = parser.isSet(importSpread);
    // --import-spread stands alone: no other action, no --name and no positional argument.
    if (spreads && (parser.isSet(import) || parser.isSet(exportOption) || parser.isSet(name)
                    || !parser.positionalArguments().isEmpty())) {
        say(stderr, QCoreApplication::translate("CommandLine", "vesperine: use --import-spread FILE on its own."));
        return 1;
    }
    const bool importing = parser.isSet(import) || spreads, exporting = parser.isSet(exportOption);
    // importing equal to exporting means both or neither was asked for. An export needs exactly
    // one FOLDER and an import none, so --import-deck-folder A B is refused for the stray B.
    if (importing == exporting || (exporting && parser.positionalArguments().size() != 1)
        || (importing && !parser.positionalArguments().isEmpty())) {
        say(stderr, QCoreApplication::translate("CommandLine", "vesperine: use either --import-deck-folder FOLDER [--name NAME] or "
                       "--export-deck-folder NAME FOLDER."));
        return 1;
    }
    const QString folder = parser.isSet(dataDir) ? parser.value(dataDir) : paths::defaultDataFolder();
    // A failure here ends the run before the folder is made the program folder.
    if (const paths::FolderResult made = paths::ensureDataFolder(folder, spoken.code); !made) {
        say(stderr, QStringLiteral("vesperine: ") + made.error);
        return 1;
    }
    paths::setProgramFolder(folder);
    // An import writes the catalogue and the decks folder, which a program open on the same folder
    // would write over.
    app::DataFolderLock lock;
    QString why;
    // Only imports claim the lock; an export goes ahead without it. The reason is folded onto one
    // line for the terminal. The lock object lives until return, covering the whole import.
    if (importing && !lock.tryClaim(folder, &why)) {
        say(stderr, QStringLiteral("vesperine: ") + why.replace(QLatin1Char('\n'), QLatin1Char(' ')));
        return 1;
    }
    // Handled first because it has been checked to stand alone, and importing is also true for it.
    if (spreads)
        return importSpreads(parser.value(importSpread));
    return importing ? importFolder(parser.value(import), parser.value(name))
                     : exportFolder(parser.value(exportOption), parser.positionalArguments().constFirst());
}

} // namespace deckfolder
