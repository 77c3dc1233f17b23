/*
 * One dialog imports or exports decks and spreads. open() discards any earlier instance, takes a
 * fresh one, sets its titles, kind and visible frame through prepare, and runs it modally; done()
 * unloads it again. Export takes the file picked in File4, which lists the library folder of the
 * kind, and writes it into the folder chosen in Dir3. Import reads the file picked in File1 from
 * the folder chosen in Dir1.
 */
#include "ui/exchange/exchangedialog.h"
#include "ui_exchangedialog.h"

#include "core/exchange/spreadjson.h"
#include "ui/common/forms.h"
#include "ui/common/modal.h"
#include "ui/common/msgbox.h"
#include "ui/exchange/exportconfirmation.h"

#include <QDir>
#include <QCoreApplication>

int ExchangeDialog::open(Opener opener, Mode mode, const QString &chosenFile)
{
    forms::unload<ExchangeDialog>();
    auto *screen = forms::get<ExchangeDialog>();
    screen->prepare(opener, mode, chosenFile);
    // Returns the result of the modal run.
    return modal::exec(screen);
}

ExchangeDialog::ExchangeDialog(QWidget *parent) : QDialog(parent), ui(new Ui::ExchangeDialog)
{
    ui->setupUi(this);
    dressExchangeWindow(this);

    // Where a choice would start at the first drive, it starts at the user's home folder.
    const QString home = QDir::homePath();
    // Each drive list starts on the home folder's drive and drives its folder list.
    for (auto [drive, dir] : {std::pair{ui->Drive1, ui->Dir1}, std::pair{ui->Drive3, ui->Dir3}}) {
        drive->showDriveOf(home);
        connect(drive, &DriveList::driveChanged, dir, &FolderList::setPath);
    }
    connect(ui->Dir1, &FolderList::pathChanged, ui->File1, &FileList::setPath);
    connect(ui->Dir3, &FolderList::pathChanged, ui->File3, &FileList::setPath);
    // Set after the connections so the file lists follow to the home folder.
    ui->Dir1->setPath(home);
    ui->Dir3->setPath(home);

    connect(ui->cmdExport, &QPushButton::clicked, this, &ExchangeDialog::cmdExport_Click);
    connect(ui->cmdImportDeck, &QPushButton::clicked, this, &ExchangeDialog::cmdImportDeck_Click);
}

ExchangeDialog::~ExchangeDialog() { delete ui; }

void ExchangeDialog::prepare(Opener opener, Mode mode, const QString &chosenFile)
{
    // Only the deck library exports decks; import reads the kind from the file whoever opened it.
    kind_ = opener == Opener::DeckLibrary ? exchange::Kind::Deck : exchange::Kind::Spread;
    if (mode == Mode::Export) {
        if (opener == Opener::DeckLibrary) {
            setWindowTitle(QCoreApplication::translate("ExchangeDialog", "Export Deck"));
        } else {
            const QString caption = QCoreApplication::translate("ExchangeDialog", "Export Spread");
            setWindowTitle(caption);
            ui->fraExport->setTitle(caption);
            ui->cmdExport->setText(caption);
        }
        // The export list shows the kind's library folder, with the file the opener passed already
        // selected.
        ui->File4->setPath(exchange::libraryFolder(kind_));
        if (!chosenFile.isEmpty())
            ui->File4->selectFile(chosenFile);
        ui->stackFrames->setCurrentWidget(ui->fraExport);
    } else {
        if (opener == Opener::DeckLibrary) {
            setWindowTitle(QCoreApplication::translate("ExchangeDialog", "Import Deck"));
        } else {
            // The start screen's import gets a plain title, since importFile takes no kind.
            const QString caption =
                opener == Opener::StartScreen ? QCoreApplication::translate("ExchangeDialog", "Import") : QCoreApplication::translate("ExchangeDialog", "Import Spread");
            setWindowTitle(caption);
            ui->fraImport->setTitle(caption);
            ui->cmdImportDeck->setText(caption);
        }
        ui->stackFrames->setCurrentWidget(ui->fraImport);
    }
}

void ExchangeDialog::cmdExport_Click()
{
    const QString name = ui->File4->fileName();
    // The kind decides which library the file comes from; any status but Exported is shown as a
    // message and ends the export.
    const exchange::ExportResult r = exchange::exportFile(kind_, name, ui->Dir3->path());
    if (r.status != exchange::ExportStatus::Exported) {
        MsgBox(exchange::exportMessage(kind_, r.status));
        return;
    }
    // File3 is refreshed so the written file appears in the destination folder.
    ui->File3->refresh();
    ExportConfirmation::showConfirmation(exchange::exportConfirmation(kind_, name, r.destination));
}

void ExchangeDialog::cmdImportDeck_Click()
{
    const QString name = ui->File1->fileName();
    // An empty name gives an empty source, which still goes to importFile and its message.
    const QString source = name.isEmpty() ? QString() : QDir(ui->Dir1->path()).filePath(name);
    // Spreads shared by other programs come as JSON; everything else is one of the program's own files.
    if (!source.isEmpty() && exchange::isJsonFile(source))
        MsgBox(exchange::spreadJsonMessage(exchange::importSpreadJson(source)));
    else
        MsgBox(exchange::importMessage(exchange::importFile(source)));
}

// Every opening loads the screen afresh.
void ExchangeDialog::done(int r)
{
    // The base class ends the dialog with the result first, and only then is the screen unloaded.
    QDialog::done(r);
    forms::unload(this);
}
