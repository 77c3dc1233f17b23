/*
 * Holds the program's start screen. Its buttons either show the deck, spread or reading screen and
 * hide this one, or open the import and journal windows over it. formLoad checks the installed
 * data before the screen is first shown and sets passed_ only when that check succeeds and
 * leftover files have been removed. Exit and closing the window both go through UnloadAllForms.
 */
#include "app/frmBegin.h"
#include "ui_frmBegin.h"

#include "app/forms.h"
#include "app/msgbox.h"
#include "app/paths.h"
#include "app/programicon.h"
#include "app/readability.h"
#include "app/startupcheck.h"
#include "app/version.h"
#include "decks/frmMain.h"
#include "exchange/frmImportExportDeck.h"
#include "help/modHelp.h"
#include "journal/frmJournal.h"
#include "reading/frmSpreadSelection.h"
#include "spreads/frmSpreadMain.h"

#include <QCloseEvent>

frmBegin::frmBegin(QWidget *parent) : QMainWindow(parent), ui(new Ui::frmBegin)
{
    ui->setupUi(this);
    setWindowTitle(app::caption());
    setWindowIcon(app::programIcon());
    ui->picEmblem->setPicture(app::programEmblem(192));
    ui->picEmblem->setFit(PictureBox::Fit::Contain);
    // The emblem's purple where it reads, lighter on a dark desktop.
    readability::keepColour(ui->lblTitle, QColor(0x2b, 0x1e, 0x4a));

    connect(ui->cmdDeck, &QPushButton::clicked, this, &frmBegin::cmdDeck_Click);
    connect(ui->cmdSpread, &QPushButton::clicked, this, &frmBegin::cmdSpread_Click);
    connect(ui->cmdTarot, &QPushButton::clicked, this, &frmBegin::cmdTarot_Click);
    connect(ui->cmdImport, &QPushButton::clicked, this, &frmBegin::cmdImport_Click);
    connect(ui->cmdExit, &QPushButton::clicked, this, &frmBegin::cmdExit_Click);
    connect(ui->cmdJournal, &QPushButton::clicked, this, &frmBegin::cmdJournal_Click);
    connect(ui->Label1, &QLabel::linkActivated, this, [] { modHelp::OpenMoreDecksPage(); });
    connect(ui->Label61, &QLabel::linkActivated, this, [] { modHelp::VisitUsOnline(); });
}

// The installed data is checked before the start screen is first shown.
void frmBegin::formLoad()
{
    const QStringList missing = startup::missingEntries(paths::programFolder());
    if (!missing.isEmpty()) {
        MsgBox(msgLines({QStringLiteral("Required files are missing"), QStringLiteral("Please Reinstall Software")}),
               MsgButtons::OK, MsgIcon::Information, app::title());
        // Returning here leaves passed_ unset.
        UnloadAllForms(1);
        return;
    }
    // Nothing writes yet, so whatever half-made file lies about was left by an earlier run.
    startup::removeLeftovers(paths::programFolder());
    passed_ = true;
}

frmBegin::~frmBegin() { delete ui; }

void frmBegin::cmdDeck_Click()
{
    forms::get<frmMain>()->show();
    // The start screen hides rather than closes, because closing it ends the program through
    // closeEvent.
    hide();
}

void frmBegin::cmdSpread_Click()
{
    forms::get<frmSpreadMain>()->show();
    hide();
}

void frmBegin::cmdTarot_Click()
{
    forms::get<frmSpreadSelection>()->show();
    hide();
}

void frmBegin::cmdImport_Click()
{
    // Import and the journal open without hiding the start screen.
    frmImportExportDeck::open(frmImportExportDeck::Opener::StartScreen, frmImportExportDeck::Mode::Import);
}

void frmBegin::cmdJournal_Click() { frmJournal::open(frmJournal::Opener::StartScreen); }

void frmBegin::cmdExit_Click() { UnloadAllForms(); }

// Closing the start screen's window ends the program, as Exit does.
void frmBegin::closeEvent(QCloseEvent *e)
{
    // Ignoring the event stops Qt from closing this window on its own; UnloadAllForms decides what
    // closes.
    e->ignore();
    UnloadAllForms();
}
