#include "reading/frmSpreadSelection.h"
#include "ui_frmSpreadSelection.h"

#include "app/forms.h"
#include "app/frmBegin.h"
#include "app/msgbox.h"
#include "app/paths.h"
#include "app/programicon.h"
#include "app/version.h"
#include "app/widgets.h"
#include "frame/MDIForm1.h"
#include "help/helpmenu.h"
#include "journal/journal.h"
#include "reading/frmRecordCards.h"
#include "reading/frmManual.h"
#include "reading/frmTarotDisplay.h"
#include "reading/waitpanel.h"
#include "spreads/spreadcatalogue.h"
#include "store/picturestore.h"
#include "store/recordset.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTimer>

namespace {

// The catalogue lists are shown unfiltered, so list index i is table row i.
QString dbNameAtRow(const QString &table, int index)
{
    store::Connection cn;
    store::OpenConnection(cn, paths::catalogueFile());
    store::Recordset rs;
    if (index < 0 || !store::OpenRecordset(rs, cn, QStringLiteral("Select * from ") + table) || !rs.Move(index))
        return QString();
    return rs.text(QStringLiteral("dbName"));
}

QStringList columnOf(store::Connection &cn, const QString &table, const QString &field)
{
    QStringList values;
    store::Recordset rs;
    if (!store::OpenRecordset(rs, cn, QStringLiteral("Select * from ") + table) || rs.RecordCount() == 0)
        return values;
    for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext())
        values << rs.text(field);
    return values;
}

int labelNumber(const QLabel *label) { return label->text().trimmed().toInt(); }

} // namespace

frmSpreadSelection::frmSpreadSelection(QWidget *parent) : QMainWindow(parent), ui(new Ui::frmSpreadSelection)
{
    ui->setupUi(this);
    setWindowTitle(app::caption());
    setWindowIcon(app::programIcon());
    helpmenu::addHelpMenu(ui->menubar, this, helpmenu::AboutMode::Modal, {QStringLiteral("mnuAboutSoftware")});

    widgets::setupReportList(ui->lstSpreads, QStringLiteral("Spreads"));
    ui->lstSpreads->header()->hide();
    ui->picSpread->setFit(PictureBox::Fit::Contain);
    ui->txtSpreadDescription->setTabChangesFocus(true);
    for (QLabel *l : {ui->lblSpreadName, ui->lblCardsInSpread, ui->lblDeckName, ui->lblCardsInDeck})
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The choice is shown once a deck has been chosen.
    for (QLabel *l : {ui->lblSpreadCaption, ui->lblSpreadName, ui->lblSpreadNoCaption, ui->lblCardsInSpread,
                      ui->lblDeckCaption, ui->lblDeckName, ui->lblDeckNoCaption, ui->lblCardsInDeck})
        l->hide();

    connect(ui->lstSpreads, &QTreeWidget::itemClicked, this, &frmSpreadSelection::lstSpreads_Click);
    connect(ui->lstSpreads, &QTreeWidget::currentItemChanged, this, &frmSpreadSelection::lstSpreads_Click);
    // Space and Return choose the highlighted entry, as a click does.
    ui->lstSpreads->installEventFilter(this);
    connect(ui->cboSelectSpread, &QComboBox::activated, this, &frmSpreadSelection::cboSelectSpread_Click);
    connect(ui->cboSelectDeck, &QComboBox::activated, this, &frmSpreadSelection::cboSelectDeck_Click);
    connect(ui->chkMajorArcana, &QCheckBox::toggled, this, &frmSpreadSelection::chkMajorArcana_Click);
    connect(ui->chkMinorArcana, &QCheckBox::toggled, this, &frmSpreadSelection::chkMinorArcana_Click);
    connect(ui->cmdAutoCast, &QPushButton::clicked, this, &frmSpreadSelection::cmdAutoCast_Click);
    connect(ui->cmdManual, &QPushButton::clicked, this, &frmSpreadSelection::cmdManual_Click);
    connect(ui->cmdRecord, &QPushButton::clicked, this, &frmSpreadSelection::cmdRecord_Click);
    connect(ui->cmdBack, &QPushButton::clicked, this, &frmSpreadSelection::cmdBack_Click);
    connect(ui->cmdExit, &QPushButton::clicked, this, &frmSpreadSelection::cmdExit_Click);
    connect(ui->mnuBack1, &QAction::triggered, this, &frmSpreadSelection::cmdBack_Click);
    connect(ui->mnuBack, &QAction::triggered, this, &frmSpreadSelection::cmdBack_Click);
    connect(ui->mnuExit, &QAction::triggered, this, &frmSpreadSelection::cmdExit_Click);
}

frmSpreadSelection::~frmSpreadSelection() { delete ui; }

void frmSpreadSelection::formLoad()
{
    ui->picSpread->show();
    ui->lblCustomSpread->hide();

    {
        const QSignalBlocker block(ui->lstSpreads);
        for (const builtin::Spread &s : builtin::spreads())
            widgets::addEntry(ui->lstSpreads, s.name, s.entry - 1);
    }
    // The eight entries show without scrolling and without empty rows below them.
    QTreeWidget *list = ui->lstSpreads;
    list->setFixedHeight(list->sizeHintForRow(0) * list->topLevelItemCount() + 2 * list->frameWidth() + 4);

    refreshLists();

    QString lastSpread;
    store::Connection cn;
    store::OpenConnection(cn, paths::catalogueFile());
    store::Recordset last;
    if (store::OpenRecordset(last, cn, QStringLiteral("Select * from tblUpdateDisplay")) && last.RecordCount() > 0) {
        last.MoveFirst();
        lastSpread = last.text(QStringLiteral("spreadname"));
        ui->lblDeckName->setText(last.text(QStringLiteral("deckname")).trimmed());
    }
    // The entry shown highlighted is the spread a reading is cast with: the last display's built-in
    // spread, else the first one.
    const builtin::Spread *start = builtin::byName(lastSpread);
    chooseBuiltin(start ? *start : builtin::spreads().front());
}

void frmSpreadSelection::refreshLists()
{
    store::Connection cn;
    store::OpenConnection(cn, paths::catalogueFile());
    // Rows removed meanwhile move the others up: the entry shown is found again by its name.
    const auto refill = [&cn](QComboBox *box, const QString &table, const QString &field) {
        const int index = box->currentIndex();
        const QString shown = box->currentText();
        box->clear();
        box->addItems(columnOf(cn, table, field));
        box->setCurrentIndex(index < 0 ? -1 : box->itemText(index) == shown ? index : box->findText(shown));
    };
    refill(ui->cboSelectSpread, QStringLiteral("tblStoreSpread"), QStringLiteral("spreadname"));
    refill(ui->cboSelectDeck, QStringLiteral("tblStoreDeck"), QStringLiteral("deckname"));
}

void frmSpreadSelection::showSnapshot(const builtin::Spread &spread)
{
    // A missing picture leaves the box empty.
    ui->picSpread->setPicture(pictures::readFile(builtin::snapshotPath(spread)));
}

void frmSpreadSelection::lstSpreads_Click()
{
    QTreeWidgetItem *item = ui->lstSpreads->currentItem();
    const int entry = item ? ui->lstSpreads->indexOfTopLevelItem(item) : -1;
    if (entry >= 0 && entry < int(builtin::spreads().size()))
        chooseBuiltin(builtin::spreads()[entry]);
}

void frmSpreadSelection::chooseBuiltin(const builtin::Spread &spread)
{
    chosenBuiltin_ = &spread;
    customChosen_ = false;
    {
        const QSignalBlocker block(ui->lstSpreads);
        QTreeWidgetItem *item = ui->lstSpreads->topLevelItem(spread.entry - 1);
        ui->lstSpreads->setCurrentItem(item);
        item->setSelected(true);
    }
    // A custom spread left showing would look chosen beside the built-in one.
    ui->cboSelectSpread->setCurrentIndex(-1);
    ui->lblCustomSpread->hide();
    ui->picSpread->show();
    ui->lblSpreadName->setText(spread.name);
    ui->lblCardsInSpread->setText(QString::number(spread.cards));
    showSnapshot(spread);
    ui->txtSpreadDescription->setPlainText(spread.setupDescription);
}

void frmSpreadSelection::cboSelectSpread_Click()
{
    // Chosen from the custom list, a spread is read as the user's own, whatever its name.
    customChosen_ = true;
    chosenBuiltin_ = nullptr;
    // A built-in entry left highlighted would look chosen beside the custom spread.
    ui->lstSpreads->clearSelection();
    customFile_ = dbNameAtRow(QStringLiteral("tblStoreSpread"), ui->cboSelectSpread->currentIndex());
    if (!readChosenSpread())
        return;
    ui->picSpread->clear();
    ui->lblCustomSpread->show();
    ui->picSpread->show();
    ui->lblSpreadName->setText(ui->cboSelectSpread->currentText().trimmed());
}

bool frmSpreadSelection::readChosenSpread()
{
    const auto header = QFileInfo(paths::spreadFile(customFile_)).isFile() ? spreads::readHeader(customFile_)
                                                                            : std::nullopt;
    // A file without its header has no positions to lay cards on.
    if (!header || header->pictureCount < 1) {
        MsgBox(QStringLiteral("Spread is not avialble for reading"), MsgButtons::OK, MsgIcon::Information);
        customDescription_.clear();
        customCount_ = 0;
        ui->lblSpreadName->clear();
        ui->lblCardsInSpread->clear();
        return false;
    }
    customDescription_ = header->description;
    customCount_ = int(qMin<qint64>(header->pictureCount, INT_MAX));
    ui->txtSpreadDescription->setPlainText(customDescription_);
    ui->lblCardsInSpread->setText(QString::number(customCount_));
    return true;
}

void frmSpreadSelection::cboSelectDeck_Click()
{
    deckFile_ = dbNameAtRow(QStringLiteral("tblStoreDeck"), ui->cboSelectDeck->currentIndex());
    if (!readChosenDeck())
        return;
    ui->lblDeckName->setText(ui->cboSelectDeck->currentText().trimmed());
    for (QLabel *l : {ui->lblSpreadCaption, ui->lblSpreadName, ui->lblSpreadNoCaption, ui->lblCardsInSpread,
                      ui->lblDeckCaption, ui->lblDeckName, ui->lblDeckNoCaption, ui->lblCardsInDeck})
        l->show();
}

bool frmSpreadSelection::readChosenDeck()
{
    deck_ = casting::DeckComposition();
    const QString path = paths::deckFile(deckFile_);
    if (!QFileInfo(path).isFile()) {
        MsgBox(QStringLiteral("Deck is not available for reading"), MsgButtons::OK, MsgIcon::Information);
        ui->lblDeckName->clear();
        ui->lblCardsInDeck->clear();
        return false;
    }
    // Kept for a cast that follows the check, so the deck is not opened and read twice. A deck read
    // before is used again while it is the same file and nothing has been written to it since.
    std::unique_ptr<Cast> deck = std::move(checkedDeck_);
    if (!deck || deck->deckCn.path() != path || deck->identity.isEmpty()
        || deck->identity != store::fileIdentity(path) || deck->dataVersion != deck->deckCn.dataVersion()) {
        deck = std::make_unique<Cast>();
        // Taken before the read, so that a write during it shows as a change at the next check.
        deck->identity = store::fileIdentity(path);
        store::OpenConnection(deck->deckCn, path);
        deck->dataVersion = deck->deckCn.dataVersion();
        deck->composition = casting::readDeck(deck->deckCn, deck->cards);
    }
    deck_ = deck->composition;
    checkedDeck_ = std::move(deck);
    // The count the checks compare against is the pool of the whole deck, so a header that claims
    // more cards than the file holds can never let the draw wait for a card that is not there.
    ui->lblCardsInDeck->setText(QString::number(casting::poolSize(deck_, casting::Arcana::Whole)));
    return true;
}

void frmSpreadSelection::chkMajorArcana_Click()
{
    if (ui->chkMajorArcana->isChecked())
        ui->chkMinorArcana->setChecked(false);
}

void frmSpreadSelection::chkMinorArcana_Click()
{
    if (ui->chkMinorArcana->isChecked())
        ui->chkMajorArcana->setChecked(false);
}

// The files may have been deleted or changed since they were chosen (the libraries can be visited
// between two readings), so a reading is cast only from what they hold now.
bool frmSpreadSelection::choiceStillThere()
{
    if (!ui->lblCardsInDeck->text().trimmed().isEmpty() && !readChosenDeck())
        return false;
    return !customChosen_ || ui->lblCardsInSpread->text().trimmed().isEmpty() || readChosenSpread();
}

bool frmSpreadSelection::choiceFits(bool manual)
{
    if (!choiceStillThere())
        return false;
    QString problem;
    if (ui->lblCardsInSpread->text().trimmed().isEmpty() || ui->lblCardsInDeck->text().trimmed().isEmpty()) {
        problem = QStringLiteral("Please select Spread and/or Deck properly");
    } else if (labelNumber(ui->lblCardsInSpread) > labelNumber(ui->lblCardsInDeck)) {
        problem = msgLines({manual ? QStringLiteral("Number of Cards In Spread Must At Least Equal To ")
                                   : QStringLiteral("Number of Cards In Spread Must At Least Be Equal To "),
                            QStringLiteral("Number of Cards In The Selected Deck")});
    } else if (ui->chkMajorArcana->isChecked() && deck_.major.size() < labelNumber(ui->lblCardsInSpread)) {
        problem = QStringLiteral("Cards with Major Arcana not available");
    } else if (ui->chkMinorArcana->isChecked() && deck_.minor.size() < labelNumber(ui->lblCardsInSpread)) {
        problem = QStringLiteral("Cards with Minor Arcana not available");
    }
    if (problem.isEmpty())
        return true;
    MsgBox(problem, MsgButtons::OK, MsgIcon::Information);
    return false;
}

void frmSpreadSelection::cmdAutoCast_Click()
{
    if (waiting_ || !choiceFits(false))
        return;
    // The pictures decode while the frame is made and the pause shows.
    beginCast();
    readyFrame();
    waiting_ = true;
    ui->picMessage->showAndWait();
    waiting_ = false;
    castWay_ = journal::kAutoCast;
    TarotDisplay();
}

void frmSpreadSelection::castAgain(QWidget *over)
{
    if (waiting_ || !choiceFits(false))
        return;
    waiting_ = true;
    beginCast();
    WaitPanel pause(over);
    pause.showAndWait();
    waiting_ = false;
    TarotDisplay();
}

void frmSpreadSelection::cmdManual_Click()
{
    if (waiting_ || !choiceFits(true))
        return;
    // The cards are chosen later, from the deck as it is then.
    checkedDeck_.reset();
    readyFrame();
    castWay_ = journal::kManual;
    forms::get<frmManual>()->show();
    hide();
}

void frmSpreadSelection::cmdRecord_Click()
{
    if (waiting_ || !choiceFits(true))
        return;
    // The cards are chosen later, from the deck as it is then.
    checkedDeck_.reset();
    readyFrame();
    forms::get<frmRecordCards>()->show();
    hide();
}

void frmSpreadSelection::castRecorded(const QList<int> &rows, const QList<bool> &reversed)
{
    castWay_ = journal::kRecorded;
    recorded_ = qMakePair(rows, reversed);
    TarotDisplay();
    recorded_.reset();
}

QString frmSpreadSelection::question() const { return ui->txtQuestion->text().trimmed(); }

// The reading will show in the frame, without the designer's tool panel.
void frmSpreadSelection::readyFrame() { forms::get<MDIForm1>()->picTop()->hide(); }

void frmSpreadSelection::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    QTimer::singleShot(0, this, &frmSpreadSelection::prepareReadingWindow);
}

// While the user chooses, the frame and an empty card window in it are made, hidden, so that a cast
// only lays its reading out. A frame in use for anything else, or a cast under way (its draw hands
// events on), is left alone.
void frmSpreadSelection::prepareReadingWindow()
{
    if (waiting_ || cast_ || !isVisible() || forms::ended() || forms::loaded<frmTarotDisplay>())
        return;
    MDIForm1 *frame = forms::get<MDIForm1>();
    if (frame->isVisible())
        return;
    frmTarotDisplay *display = forms::get<frmTarotDisplay>();
    frame->showReading(display, display->menus());
    if (const builtin::Spread *spread = readingBuiltin())
        builtinPositions(*spread);
}

void frmSpreadSelection::drawCards(int n)
{
    random_ = casting::Random::forReading();
    if (recorded_) {
        drawn_ = recorded_->first;
        return;
    }
    // Pending window events run, but input waits until the reading is shown.
    drawn_ = casting::draw(n, deck_, arcana(), random_,
                           [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
}

void frmSpreadSelection::hidePleaseWait() { ui->picMessage->hide(); }

QString frmSpreadSelection::spreadName() const { return ui->lblSpreadName->text().trimmed(); }
int frmSpreadSelection::spreadCardCount() const { return labelNumber(ui->lblCardsInSpread); }
QString frmSpreadSelection::deckName() const { return ui->lblDeckName->text().trimmed(); }
int frmSpreadSelection::deckCardCount() const { return labelNumber(ui->lblCardsInDeck); }

const builtin::Spread *frmSpreadSelection::readingBuiltin() const { return customChosen_ ? nullptr : chosenBuiltin_; }

casting::Arcana frmSpreadSelection::arcana() const
{
    if (ui->chkMajorArcana->isChecked())
        return casting::Arcana::Major;
    if (ui->chkMinorArcana->isChecked())
        return casting::Arcana::Minor;
    return casting::Arcana::Whole;
}

bool frmSpreadSelection::reverseAllowed() const { return ui->chkReverse->isChecked(); }

void frmSpreadSelection::cmdBack_Click()
{
    if (waiting_)
        return;
    forms::unload(this);
    // A frame loaded for a reading that never started would keep its tool panel hidden for the designer.
    if (MDIForm1 *frame = forms::loaded<MDIForm1>(); frame && !frame->isVisible())
        forms::unload(frame);
    forms::get<frmBegin>()->show();
}

void frmSpreadSelection::cmdExit_Click() { UnloadAllForms(); }

bool frmSpreadSelection::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == ui->lstSpreads && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(e)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            lstSpreads_Click();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

// Closing the window goes back to the start screen, as Back does; not while a reading is starting.
void frmSpreadSelection::closeEvent(QCloseEvent *e)
{
    e->ignore();
    cmdBack_Click();
}
