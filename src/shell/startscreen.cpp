#include "shell/startscreen.h"
#include "ui_startscreen.h"

#include "core/app/paths.h"
#include "core/app/programicon.h"
#include "core/app/startupcheck.h"
#include "core/app/version.h"
#include "core/links/pages.h"
#include "ui/common/forms.h"
#include "ui/common/languagechooser.h"
#include "ui/common/linklabel.h"
#include "ui/common/modal.h"
#include "ui/common/msgbox.h"
#include "ui/common/palettewatch.h"
#include "ui/decks/decklibrary.h"
#include "ui/exchange/exchangedialog.h"
#include "ui/journal/journalwindow.h"
#include "ui/reading/readingsetup.h"
#include "ui/spreads/spreadlibrary.h"

#include <QCloseEvent>

StartScreen::StartScreen(QWidget *parent) : QMainWindow(parent), ui(new Ui::StartScreen)
{
    ui->setupUi(this);
    setWindowTitle(app::caption());
    setWindowIcon(app::programIcon());
    // Drawn at the size it shows at on this screen, so that showing it scales nothing.
    const qreal density = devicePixelRatioF();
    QImage emblem = app::programEmblem(qRound(ui->picEmblem->maximumWidth() * density));
    emblem.setDevicePixelRatio(density);
    ui->picEmblem->setPicture(emblem);
    ui->picEmblem->setFit(PictureBox::Fit::Contain);
    // The emblem's purple where it reads, lighter on a dark desktop.
    readability::keepColour(ui->lblTitle, QColor(0x2b, 0x1e, 0x4a));

    connect(ui->cmdDeck, &QPushButton::clicked, this, &StartScreen::cmdDeck_Click);
    connect(ui->cmdSpread, &QPushButton::clicked, this, &StartScreen::cmdSpread_Click);
    connect(ui->cmdTarot, &QPushButton::clicked, this, &StartScreen::cmdTarot_Click);
    connect(ui->cmdImport, &QPushButton::clicked, this, &StartScreen::cmdImport_Click);
    connect(ui->cmdExit, &QPushButton::clicked, this, &StartScreen::cmdExit_Click);
    connect(ui->cmdJournal, &QPushButton::clicked, this, &StartScreen::cmdJournal_Click);
    connect(ui->cmdLanguage, &QPushButton::clicked, this, &StartScreen::cmdLanguage_Click);
    linklabel::make(ui->Label1, [] { links::OpenMoreDecksPage(); });
    linklabel::make(ui->Label61, [] { links::VisitUsOnline(); });
}

// The installed data is checked before the start screen is first shown.
void StartScreen::formLoad()
{
    startup::makeWorkFolder(paths::programFolder());
    const QStringList missing = startup::missingEntries(paths::programFolder());
    if (!missing.isEmpty()) {
        MsgBox(msgLines({tr("Required files are missing"), tr("Please Reinstall Software")}),
               MsgButtons::OK, MsgIcon::Information, app::title());
        UnloadAllForms(1);
        return;
    }
    // Nothing writes yet, so whatever half-made file lies about was left by an earlier run.
    startup::removeLeftovers(paths::programFolder());
    passed_ = true;
}

StartScreen::~StartScreen() { delete ui; }

void StartScreen::cmdDeck_Click()
{
    forms::get<DeckLibrary>()->show();
    hide();
}

void StartScreen::cmdSpread_Click()
{
    forms::get<SpreadLibrary>()->show();
    hide();
}

void StartScreen::cmdTarot_Click()
{
    forms::get<ReadingSetup>()->show();
    hide();
}

void StartScreen::cmdImport_Click()
{
    ExchangeDialog::open(ExchangeDialog::Opener::StartScreen, ExchangeDialog::Mode::Import);
}

void StartScreen::cmdJournal_Click()
{
    JournalWindow::open(JournalWindow::Opener::StartScreen);
    hide();
}

void StartScreen::cmdLanguage_Click() { modal::exec(forms::get<LanguageChooser>()); }

void StartScreen::cmdExit_Click() { UnloadAllForms(); }

// Closing the start screen's window ends the program, as Exit does.
void StartScreen::closeEvent(QCloseEvent *e)
{
    e->ignore();
    UnloadAllForms();
}
