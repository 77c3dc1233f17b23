/*
 * Runs the two deck-folder commands of the library. Import asks for a folder, offering shared
 * decks first when there are any, and reads it on a worker thread through recognise. It then
 * passes the match to the preview dialog and returns that dialog's result. Export writes the deck
 * into a new folder named after the name in the deck's header and reports how that went in a
 * message box. Reading blocks the caller inside local event loops, so both commands return only
 * once the worker has finished.
 */
#include "ui/deckfolder/deckfolderactions.h"

#include "core/decks/deckfiles.h"
#include "ui/common/modal.h"
#include "ui/common/msgbox.h"
#include "ui/deckfolder/deckfolderpreview.h"
#include "ui/deckfolder/shareddeckchooser.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>

namespace deckfolder {

namespace {

// How long a reading may take before it shows how far it got: about a blink.
int &patience()
{
    // Static, so setReadingPatience changes it for every later reading; 300 ms until then.
    static int ms = 300;
    return ms;
}

// Reads the folder on a worker thread. Until the patience runs out the screen repaints but takes no
// input; a longer reading shows how many files it has looked at, with a Cancel that stops it.
FolderMatch readFolder(QWidget *parent, const QString &folder)
{
    // The worker writes these and the UI thread reads them, hence atomics. They live on this stack
    // frame, and the function does not return before the future has finished.
    std::atomic_int looked = 0;
    std::atomic_bool stop = false;
    QFuture<FolderMatch> reading = QtConcurrent::run([&] {
        return recognise(folder, [&](int files) {
            looked = files;
            // Returning false tells recognise to stop; Cancel flips this through stop.
            return !stop;
        });
    });
    QFutureWatcher<FolderMatch> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(reading);
    // The first wait ends when the worker finishes or the patience runs out, whichever comes
    // first.
    QTimer::singleShot(patience(), &loop, &QEventLoop::quit);
    // A quick reading may already be done, and then the wait is skipped.
    if (!reading.isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Still running after the patience, so a progress dialog stays up until the worker ends.
    if (!reading.isFinished()) {
        QProgressDialog progress(parent);
        progress.setObjectName(QStringLiteral("dlgReadingFolder"));
        progress.setWindowTitle(QCoreApplication::translate("DeckFolder", "Import Deck Folder"));
        progress.setWindowModality(Qt::ApplicationModal);
        // A 0..0 range gives a busy bar, since the total number of files is not known.
        progress.setRange(0, 0);
        progress.setMinimumDuration(0);
        // With auto reset and auto close off, pressing Cancel does not hide the dialog, which can
        // then show "Stopping ..." until the worker returns.
        progress.setAutoReset(false);
        progress.setAutoClose(false);
        const auto say = [&] {
            progress.setLabelText(QCoreApplication::translate("DeckFolder", "Reading %1\n%L2 files looked at")
                                      .arg(QDir::toNativeSeparators(folder))
                                      .arg(looked.load()));
        };
        say();
        QObject::connect(&progress, &QProgressDialog::canceled, [&] {
            stop = true;
            progress.setLabelText(QCoreApplication::translate("DeckFolder", "Stopping ..."));
        });
        QTimer ticking;
        // Every 100 ms the label takes the latest count; after Cancel the ticks leave "Stopping
        // ..." in place.
        QObject::connect(&ticking, &QTimer::timeout, &progress, [&] {
            if (!stop)
                say();
        });
        ticking.start(100);
        progress.show();
        // This loop takes user input so Cancel can be clicked. Looping until the future is
        // finished covers any quit that comes before the work ends.
        while (!reading.isFinished())
            loop.exec();
    }
    // The future has finished here, so result() returns at once.
    return reading.result();
}

// A folder name made from a deck name: characters no file system takes become "_".
QString folderName(const QString &deckName)
{
    // Matches backslash, slash, colon, star, question mark, double quote, angle brackets, bar, and
    // control characters 0 to 31.
    static const QRegularExpression unsafe(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    QString s = deckName.trimmed().replace(unsafe, QStringLiteral("_"));
    // For example "  a/b " becomes "a_b", "..Sun" becomes "Sun", and a name made only of dots ends
    // empty and becomes "Deck".
    while (s.startsWith(QLatin1Char('.')))
        s.remove(0, 1);
    return s.isEmpty() ? QStringLiteral("Deck") : s;
}
} // namespace

void setReadingPatience(int ms) { patience() = ms; }

namespace {

// The shared deck chosen, or the folder chosen in the folder chooser; empty when the user stopped.
QString chooseDeckFolder(QWidget *parent)
{
    // With no shared decks, the chooser is skipped and the folder dialog opens straight away.
    const QVector<SharedDeck> shared = sharedDecks();
    if (!shared.isEmpty()) {
        SharedDeckChooser chooser(shared, parent);
        if (modal::exec(&chooser) != QDialog::Accepted)
            return QString();
        // Choosing Other Folder falls through to the folder dialog below.
        if (chooser.choice() == SharedDeckChooser::Choice::Deck)
            return chooser.folder();
    }
    return modal::chooseFolder(parent, QCoreApplication::translate("DeckFolder", "Import Deck Folder"), QDir::homePath());
}

} // namespace

ImportResult importFolder(QWidget *parent)
{
    const QString folder = chooseDeckFolder(parent);
    if (folder.isEmpty())
        return {};
    const FolderMatch match = readFolder(parent, folder);
    // A stopped reading ends quietly; a failed one tells the user why.
    if (match.cancelled)
        return {};
    if (!match.error.isEmpty()) {
        MsgBox(match.error, MsgButtons::OK, MsgIcon::Exclamation);
        return {};
    }
    DeckFolderPreview preview(match, parent);
    if (modal::exec(&preview) != QDialog::Accepted)
        return {};
    return preview.importResult();
}

void exportFolder(QWidget *parent, const QString &dbName)
{
    const QString target = modal::chooseFolder(parent, QCoreApplication::translate("DeckFolder", "Export Deck Folder"), QDir::homePath());
    if (target.isEmpty())
        return;
    // The deck gets its own folder inside the one chosen. For example, choosing /out for the deck
    // "Sun: Moon" writes to /out/Sun_ Moon.
    const QString folder = QDir(target).filePath(folderName(decks::readHeader(dbName).name));
    const ExportResult r = exportDeck(dbName, folder);
    if (!r.ok) {
        MsgBox(r.error, MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    MsgBox(msgLines({QCoreApplication::translate("DeckFolder", "The deck has been exported as a folder."),
                     QCoreApplication::translate("DeckFolder", "It is located at ") + QDir::toNativeSeparators(folder)}));
}

} // namespace deckfolder
