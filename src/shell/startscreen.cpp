#include "shell/startscreen.h"
#include "ui_startscreen.h"

#include "core/app/paths.h"
#include "core/app/units.h"
#include "core/journal/journal.h"
#include "core/reading/keeper.h"
#include "core/reading/report.h"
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
#include "ui/common/modal.h"
#include "ui/common/widgets.h"
#include "ui/reading/cardofday.h"
#include "ui/reading/readingsetup.h"
#include "ui/spreads/spreadlibrary.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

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
    makeCardOfDayPanel();
    showCardOfDay();
}

void StartScreen::makeCardOfDayPanel()
{
    // Beside the journal, as the sixth activity: the day's card, or the button that draws it.
    auto *cell = new QWidget(ui->centralwidget);
    cell->setObjectName(QStringLiteral("panCardOfDay"));
    auto *row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    picCardOfDay_ = widgets::named(new PictureBox(cell), "picCardOfDay", tr("Card of the day"));
    picCardOfDay_->setFit(PictureBox::Fit::Contain);
    const QSize card = twipsSize(kCardWidthTwips, kCardHeightTwips);
    const int height = ui->cmdJournal->minimumHeight();
    picCardOfDay_->setFixedSize(card.width() * height / card.height(), height);
    cmdCardOfDay_ = widgets::named(new QPushButton(tr("Card of the &Day"), cell), "cmdCardOfDay", tr("Card of the Day"));
    cmdCardOfDay_->setToolTip(tr("Draw one card for today, or record the one you drew, and keep it in the journal."));
    cmdCardOfDay_->setMinimumHeight(height);
    cmdCardOfDay_->setFont(ui->cmdJournal->font());
    lblCardOfDay_ = widgets::named(new QLabel(cell), "lblCardOfDay", tr("Card of the day"));
    lblCardOfDay_->setWordWrap(true);
    lblCardOfDay_->setTextFormat(Qt::PlainText);
    lblCardOfDay_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont bold = lblCardOfDay_->font();
    bold.setBold(true);
    lblCardOfDay_->setFont(bold);
    row->addWidget(picCardOfDay_);
    row->addWidget(cmdCardOfDay_, 1);
    row->addWidget(lblCardOfDay_, 1);
    auto *note = new QLabel(tr("One card a day, drawn here or recorded from your own deck, kept in the journal."),
                            ui->centralwidget);
    note->setObjectName(QStringLiteral("lblCardOfDayNote"));
    note->setWordWrap(true);
    // The journal's note gives up its second column to this one.
    ui->layoutActivities->removeWidget(ui->lblJournal);
    ui->layoutActivities->addWidget(ui->lblJournal, 5, 0);
    ui->layoutActivities->addWidget(cell, 4, 1);
    ui->layoutActivities->addWidget(note, 5, 1);
    ui->layoutActivities->setColumnStretch(0, 1);
    ui->layoutActivities->setColumnStretch(1, 1);
    setTabOrder(ui->cmdJournal, cmdCardOfDay_);
    setTabOrder(cmdCardOfDay_, ui->cmdExit);
    connect(cmdCardOfDay_, &QPushButton::clicked, this, &StartScreen::cmdCardOfDay_Click);
}

void StartScreen::showCardOfDay()
{
    std::optional<journal::Entry> today;
    shownDay_ = QDate::currentDate();
    // Only a journal there already is read: starting the program makes none. A reading still on its
    // way to it goes first, so that this read never makes its writer wait.
    if (QFileInfo::exists(journal::defaultPath())) {
        reading::waitForKeeping();
        journal::Journal j(journal::defaultPath());
        today = j.cardOfDay(QDate::currentDate());
    }
    const journal::Position card = today ? today->positions.value(0) : journal::Position();
    const QImage picture = QImage::fromData(card.picture, "PNG");
    picCardOfDay_->setPicture(picture);
    picCardOfDay_->setVisible(today && !picture.isNull());
    picCardOfDay_->setAccessibleName(today ? report::cardAlternative(1, card.card, card.reversed) : tr("Card of the day"));
    lblCardOfDay_->setText(today ? tr("Today's card: %1").arg(card.reversed ? tr("%1, reversed").arg(card.card) : card.card)
                                 : QString());
    // One card a day: once it is kept, the day's card is shown instead of drawing another.
    lblCardOfDay_->setVisible(bool(today));
    cmdCardOfDay_->setVisible(!today);
}

void StartScreen::cmdCardOfDay_Click()
{
    CardOfDay dialog(this);
    modal::exec(&dialog);
    showCardOfDay();
}

void StartScreen::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    // The day may have turned while the start screen was hidden.
    if (shownDay_ != QDate::currentDate())
        showCardOfDay();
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
