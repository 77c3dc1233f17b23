/*
 * Drives the modal exchange screen. Each opening unloads any old instance, builds a fresh one,
 * sets its captions, kind and front frame from the opener and mode, then runs it modally. The
 * buttons hand the chosen file and folder to the exchange functions and show the resulting
 * message. A successful export also refreshes the destination's file list and shows the
 * confirmation box.
 */
#include "exchange/frmImportExportDeck.h"
#include "ui_frmImportExportDeck.h"

#include "app/forms.h"
#include "app/modal.h"
#include "app/programicon.h"
#include "exchange/frmExportMessage.h"

#include <QDir>

namespace {
void showMessage(const ShownMessage &m) { MsgBox(m.text, m.buttons, m.icon, m.title); }
} // namespace

int frmImportExportDeck::open(Opener opener, Mode mode, const QString &chosenFile)
{
    // Unloading first makes the constructor run again, so the folders start at home and no earlier
    // caption remains.
    forms::unload<frmImportExportDeck>();
    auto *screen = forms::get<frmImportExportDeck>();
    screen->prepare(opener, mode, chosenFile);
    return modal::exec(screen);
}

frmImportExportDeck::frmImportExportDeck(QWidget *parent) : QDialog(parent), ui(new Ui::frmImportExportDeck)
{
    ui->setupUi(this);
    setWindowIcon(app::programIcon());
    QFont f = font();
    f.setFamilies({QStringLiteral("Verdana"), f.family()});
    setFont(f);

    // Where a choice would start at the first drive, it starts at the user's home folder.
    const QString home = QDir::homePath();
    // Drive1 and Dir1 serve import, Drive3 and Dir3 export. A drive change moves its folder list
    // to that drive.
    for (auto [drive, dir] : {std::pair{ui->Drive1, ui->Dir1}, std::pair{ui->Drive3, ui->Dir3}}) {
        drive->showDriveOf(home);
        connect(drive, &DriveList::driveChanged, dir, &FolderList::setPath);
    }
    connect(ui->Dir1, &FolderList::pathChanged, ui->File1, &FileList::setPath);
    connect(ui->Dir3, &FolderList::pathChanged, ui->File3, &FileList::setPath);
    // The paths are set after the connections, so home also reaches the file lists through
    // pathChanged.
    ui->Dir1->setPath(home);
    ui->Dir3->setPath(home);

    connect(ui->cmdExport, &QPushButton::clicked, this, &frmImportExportDeck::cmdExport_Click);
    connect(ui->cmdImportDeck, &QPushButton::clicked, this, &frmImportExportDeck::cmdImportDeck_Click);
}

frmImportExportDeck::~frmImportExportDeck() { delete ui; }

void frmImportExportDeck::prepare(Opener opener, Mode mode, const QString &chosenFile)
{
    // Only the deck library exports decks; import reads the kind from the file whoever opened it.
    kind_ = opener == Opener::DeckLibrary ? exchange::Kind::Deck : exchange::Kind::Spread;
    if (mode == Mode::Export) {
        if (opener == Opener::DeckLibrary) {
            setWindowTitle(QStringLiteral("Export Deck"));
        } else {
            const QString caption = QStringLiteral("Export Spread");
            setWindowTitle(caption);
            ui->fraExport->setTitle(caption);
            ui->cmdExport->setText(caption);
        }
        // The export source list always shows the library folder of the kind; the destination
        // comes from Dir3.
        ui->File4->setPath(exchange::libraryFolder(kind_));
        if (!chosenFile.isEmpty())
            ui->File4->selectFile(chosenFile);
        ui->stackFrames->setCurrentWidget(ui->fraExport);
    } else {
        if (opener == Opener::DeckLibrary) {
            setWindowTitle(QStringLiteral("Import Deck"));
        } else {
            // From the start screen the caption names no kind, since the file decides it.
            const QString caption =
                opener == Opener::StartScreen ? QStringLiteral("Import") : QStringLiteral("Import Spread");
            setWindowTitle(caption);
            ui->fraImport->setTitle(caption);
            ui->cmdImportDeck->setText(caption);
        }
        ui->stackFrames->setCurrentWidget(ui->fraImport);
    }
}

void frmImportExportDeck::cmdExport_Click()
{
    const QString name = ui->File4->fileName();
    const exchange::ExportResult r = exchange::exportFile(kind_, name, ui->Dir3->path());
    if (r.status != exchange::ExportStatus::Exported) {
        showMessage(exchange::exportMessage(kind_, r.status));
        return;
    }
    // The destination's file list is reloaded so the new file shows.
    ui->File3->refresh();
    frmExportMessage::showConfirmation(exchange::exportConfirmation(kind_, name, r.destination));
}

void frmImportExportDeck::cmdImportDeck_Click()
{
    const QString name = ui->File1->fileName();
    // With no file chosen an empty path goes to importFile, not the bare folder.
    const QString source = name.isEmpty() ? QString() : QDir(ui->Dir1->path()).filePath(name);
    showMessage(exchange::importMessage(exchange::importFile(source)));
}

// Every opening loads the screen afresh.
void frmImportExportDeck::done(int r)
{
    QDialog::done(r);
    forms::unload(this);
}
