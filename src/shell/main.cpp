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

} // namespace

int main(int argc, char **argv)
{
    app::keepLargeBlocks();
    if (const int status = deckfolder::runCommandLine(argc, argv); status >= 0)
        return status;
    if (!displayAvailable()) {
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

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Tarot readings, deck and spread design."));
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption dataDir(QStringLiteral("data-dir"),
                               QStringLiteral("Use DIR as the data folder (created from the installed data when missing)."),
                               QStringLiteral("DIR"));
    QCommandLineOption quitWhenShown(QStringLiteral("quit-when-shown"),
                                     QStringLiteral("Quit as soon as the start screen has been shown (start-up timing)."));
    parser.addOption(dataDir);
    parser.addOption(quitWhenShown);
    parser.process(app);

    const QString folder = parser.isSet(dataDir) ? parser.value(dataDir) : paths::defaultDataFolder();
    if (const paths::FolderResult made = paths::ensureDataFolder(folder); !made) {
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
    if (parser.isSet(quitWhenShown))
        begin->installEventFilter(new QuitAfterFirstPaint(begin));
    begin->show();
    return app.exec();
}
