/*
 * Starts the program: command-line work that needs no window runs first, then a display check,
 * then the Qt application with its name, version, icon and palette watch. After the options are
 * parsed, the data folder is created if needed, recorded and locked before any screen exists. The
 * start screen is then shown and the event loop runs until UnloadAllForms ends it. Each failure on
 * the way returns 1, except the command-line and forms checks, which return their own status.
 */
#include "app/forms.h"
#include "app/frmBegin.h"
#include "app/instancelock.h"
#include "app/memory.h"
#include "app/paths.h"
#include "app/programicon.h"
#include "app/readability.h"
#include "app/version.h"
#include "deckfolder/commandline.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// Without a display Qt aborts with a terse platform error; say what to do instead.
bool displayAvailable()
{
    // A variable counts only when it is set and not empty, so DISPLAY= with no value does not
    // count.
    const auto set = [](const char *name) { return std::getenv(name) && *std::getenv(name); };
    // QT_QPA_PLATFORM also counts, so a chosen platform plugin such as offscreen starts without
    // any display.
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

// Ends the program once a window has painted itself for the first time.
class QuitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;
    // Returns false so the paint still reaches the window. The zero-delay timer runs
    // UnloadAllForms after the current event is handled, not inside the paint.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !done_) {
            done_ = true;
            QTimer::singleShot(0, [] { UnloadAllForms(0); });
        }
        return false;
    }

private:
    // Guards against later paints scheduling a second shutdown.
    bool done_ = false;
};

} // namespace

int main(int argc, char **argv)
{
    app::keepLargeBlocks();
    // A status of 0 or more means the command line was handled without the interface and is the
    // exit status. A negative status goes on to the interface.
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
    QApplication::setApplicationVersion(QStringLiteral("1.85"));
    QGuiApplication::setDesktopFileName(app::appId());
    QApplication::setWindowIcon(app::programIcon());
    readability::watchApplicationPalette();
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
    // process() also handles --help and --version itself, printing and leaving the program.
    parser.process(app);

    const QString folder = parser.isSet(dataDir) ? parser.value(dataDir) : paths::defaultDataFolder();
    QString error;
    if (!paths::ensureDataFolder(folder, &error)) {
        std::fprintf(stderr, "vesperine: %s\n", qPrintable(error));
        return 1;
    }
    paths::setProgramFolder(folder);
    // The lock lives until main returns, so it is held for the whole event loop. A failed claim
    // exits with 1 without a message here.
    app::DataFolderLock lock;
    if (!lock.claim(folder))
        return 1;

    auto *begin = forms::get<frmBegin>();
    // Obtaining the start screen may already have ended the program; its status is then returned
    // without entering the event loop.
    if (forms::ended())
        return forms::exitStatus();
    if (parser.isSet(quitWhenShown))
        begin->installEventFilter(new QuitAfterFirstPaint(begin));
    begin->show();
    return app.exec();
}
