#include "core/app/language.h"
#include "core/app/memory.h"
#include "core/app/paths.h"
#include "core/app/programicon.h"
#include "core/app/translations.h"
#include "core/app/version.h"
#include "shell/commandline.h"
#include "shell/navigation.h"
#include "shell/startscreen.h"
#include "ui/common/forms.h"
#include "ui/common/instancelock.h"
#include "ui/common/focusmark.h"
#include "ui/common/palettewatch.h"
#include "ui/common/screenfit.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QEvent>
#include <QImageReader>
#include <QThreadPool>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// Without a display Qt aborts with a terse platform error; say what to do instead.
bool displayAvailable()
{
    const auto set = [](const char *name) { return std::getenv(name) && *std::getenv(name); };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

// Ends the program once a window has painted itself for the first time.
class QuitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !done_) {
            done_ = true;
            QTimer::singleShot(0, [] { UnloadAllForms(0); });
        }
        return false;
    }

private:
    bool done_ = false;
};

struct Options {
    QCommandLineOption dataDir, language, quitWhenShown;
};

// Written where the translator is in place, so that --help speaks the chosen language.
Options addOptions(QCommandLineParser &parser)
{
    Options o{QCommandLineOption(QStringLiteral("data-dir"),
                                 QCoreApplication::translate("main", "Use DIR as the data folder (created from the installed data when missing)."),
                                 QStringLiteral("DIR")),
              QCommandLineOption(QStringLiteral("language"),
                                 QCoreApplication::translate("main", "Speak LANG (%1) instead of the language chosen in the program or the desktop's.")
                                     .arg(language::codes()),
                                 QStringLiteral("LANG")),
              QCommandLineOption(QStringLiteral("quit-when-shown"),
                                 QCoreApplication::translate("main", "Quit as soon as the start screen has been shown (start-up timing)."))};
    parser.setApplicationDescription(QCoreApplication::translate("main", "Tarot readings, deck and spread design."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(o.dataDir);
    parser.addOption(o.language);
    parser.addOption(o.quitWhenShown);
    return o;
}

} // namespace

int main(int argc, char **argv)
{
    app::keepLargeBlocks();
    if (const int status = deckfolder::runCommandLine(argc, argv); status >= 0)
        return status;
    if (!displayAvailable()) {
        // No application yet, so no translator: this one message stays English.
        std::fputs("vesperine: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                   "Run it inside a desktop session, or on a machine without one: xvfb-run ./run\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vesperine"));
    QApplication::setApplicationVersion(app::version());
    app::installTranslations();
    QGuiApplication::setDesktopFileName(app::appId());
    QApplication::setWindowIcon(app::programIcon());
    // The style draws the start screen's frames from pictures, whose readers Qt finds by looking
    // through its image plugins; that look happens on the other core while the screen is built.
    QThreadPool::globalInstance()->start([] { QImageReader::supportedImageFormats(); });
    readability::watchApplicationPalette();
    focusmark::install();
    screenfit::watchWindows();
    // Screens hide and show each other; only UnloadAllForms ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    // The language is known before anything is said: a first look at the arguments finds the data
    // folder (whose settings may name one) and --language; the full reading follows in that language.
    QCommandLineParser first;
    const Options early = addOptions(first);
    first.parse(QApplication::arguments());
    const QString folder = first.isSet(early.dataDir) ? first.value(early.dataDir) : paths::defaultDataFolder();
    const language::Choice spoken = language::choose(first.value(early.language), folder);
    language::apply(spoken.code);

    QCommandLineParser parser;
    const Options options = addOptions(parser);
    parser.process(app);
    if (!spoken.unknown.isEmpty())
        std::fprintf(stderr, "%s\n",
                     qPrintable(QCoreApplication::translate("main", "vesperine: there is no language \"%1\"; "
                                                                    "the program speaks English. Languages: %2.")
                                    .arg(spoken.unknown, language::codes())));

    // A new data folder is made in the language spoken; one that exists keeps its own.
    if (const paths::FolderResult made = paths::ensureDataFolder(folder, spoken.code); !made) {
        std::fprintf(stderr, "vesperine: %s\n", qPrintable(made.error));
        return 1;
    }
    paths::setProgramFolder(folder);
    app::DataFolderLock lock;
    if (!lock.claim(folder))
        return 1;

    shell::installRoutes();
    auto *begin = forms::get<StartScreen>();
    if (forms::ended())
        return forms::exitStatus();
    if (parser.isSet(options.quitWhenShown))
        begin->installEventFilter(new QuitAfterFirstPaint(begin));
    begin->show();
    return app.exec();
}
