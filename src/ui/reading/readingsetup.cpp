#include "ui/reading/readingsetup.h"
#include "ui_readingsetup.h"

#include "core/app/paths.h"
#include "core/app/programicon.h"
#include "core/app/readinglimits.h"
#include "core/app/units.h"
#include "core/app/version.h"
#include "core/decks/deckfiles.h"
#include "core/imaging/rotation.h"
#include "core/journal/journal.h"
#include "core/links/pages.h"
#include "core/reading/keeper.h"
#include "core/spreads/spreadcatalogue.h"
#include "core/store/picturestore.h"
#include "core/store/recordset.h"
#include "ui/common/forms.h"
#include "ui/common/helpmenu.h"
#include "ui/common/keyboardpick.h"
#include "ui/common/msgbox.h"
#include "ui/common/nav.h"
#include "ui/common/picturebox.h"
#include "ui/common/widgets.h"
#include "ui/frame/framewindow.h"
#include "ui/reading/cardrecorder.h"
#include "ui/reading/cardwindow.h"
#include "ui/reading/manualcast.h"
#include "ui/reading/waitpanel.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFuture>
#include <QHeaderView>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {

// A reading's part when the user leaves its frame: its screens go, and the setup stays loaded and
// hidden with its choice, ready for the next reading, unless the frame was closed.
class LeavingReading : public QObject {
public:
    explicit LeavingReading(FrameWindow *frame) : QObject(frame)
    {
        setObjectName(name());
        connect(frame, &FrameWindow::leaving, this, &LeavingReading::leave);
    }

    static QString name() { return QStringLiteral("leavingReading"); }

private:
    static void leave(FrameWindow::Leave how)
    {
        if (how == FrameWindow::Leave::Exit)
            return;
        forms::unload<ManualCast>();
        forms::unload<CardWindow>();
        ReadingSetup *setup = forms::loaded<ReadingSetup>();
        if (!setup)
            return;
        if (how == FrameWindow::Leave::Closed) {
            forms::unload(setup);
            return;
        }
        setup->refreshLists();
        setup->hidePleaseWait();
        // Start Again begins a new reading: the question asked belongs to the one left.
        setup->clearQuestion();
    }
};

QString countText(std::optional<int> count) { return count ? QString::number(*count) : QString(); }

} // namespace

ReadingSetup::ReadingSetup(QWidget *parent) : QMainWindow(parent), ui(new Ui::ReadingSetup)
{
    ui->setupUi(this);
    setWindowTitle(app::caption());
    setWindowIcon(app::programIcon());
    helpmenu::addHelpMenu(ui->menubar, this, helpmenu::AboutMode::Modal, {QStringLiteral("mnuAboutSoftware")});

    widgets::setupReportList(ui->lstSpreads, QCoreApplication::translate("ReadingSetup", "Spreads"));
    ui->lstSpreads->header()->hide();
    ui->picSpread->setFit(PictureBox::Fit::Contain);
    ui->txtSpreadDescription->setTabChangesFocus(true);
    // The journal and its backups hold a question to the same length.
    ui->txtQuestion->setMaxLength(readinglimits::kMaxQuestion);
    for (QLabel *l : {ui->lblSpreadName, ui->lblCardsInSpread, ui->lblDeckName, ui->lblCardsInDeck})
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The choice is shown once a deck has been chosen.
    for (QLabel *l : {ui->lblSpreadCaption, ui->lblSpreadName, ui->lblSpreadNoCaption, ui->lblCardsInSpread,
                      ui->lblDeckCaption, ui->lblDeckName, ui->lblDeckNoCaption, ui->lblCardsInDeck})
        l->hide();

    connect(ui->lstSpreads, &QTreeWidget::itemClicked, this, &ReadingSetup::lstSpreads_Click);
    listkeys::pickWithKeys(ui->lstSpreads, [this](QTreeWidgetItem *) { lstSpreads_Click(); });
    connect(ui->cboSelectSpread, &QComboBox::activated, this, &ReadingSetup::cboSelectSpread_Click);
    connect(ui->cboSelectDeck, &QComboBox::activated, this, &ReadingSetup::cboSelectDeck_Click);
    connect(ui->chkMajorArcana, &QCheckBox::toggled, this, &ReadingSetup::chkMajorArcana_Click);
    connect(ui->chkMinorArcana, &QCheckBox::toggled, this, &ReadingSetup::chkMinorArcana_Click);
    connect(ui->cmdAutoCast, &QPushButton::clicked, this, &ReadingSetup::cmdAutoCast_Click);
    connect(ui->cmdManual, &QPushButton::clicked, this, &ReadingSetup::cmdManual_Click);
    connect(ui->cmdRecord, &QPushButton::clicked, this, &ReadingSetup::cmdRecord_Click);
    connect(ui->cmdBack, &QPushButton::clicked, this, &ReadingSetup::cmdBack_Click);
    connect(ui->cmdExit, &QPushButton::clicked, this, &ReadingSetup::cmdExit_Click);
    connect(ui->mnuBack1, &QAction::triggered, this, &ReadingSetup::cmdBack_Click);
    connect(ui->mnuBack, &QAction::triggered, this, &ReadingSetup::cmdBack_Click);
    connect(ui->mnuExit, &QAction::triggered, this, &ReadingSetup::cmdExit_Click);
}

ReadingSetup::~ReadingSetup() { delete ui; }

void ReadingSetup::formLoad()
{
    ui->picSpread->show();
    ui->lblCustomSpread->hide();

    {
        const QSignalBlocker block(ui->lstSpreads);
        for (const builtin::Spread &s : builtin::spreads())
            widgets::addEntry(ui->lstSpreads, s.shownName, s.entry - 1);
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
        setDeckName(last.text(QStringLiteral("deckname")).trimmed());
    }
    // The entry shown highlighted is the spread a reading is cast with: the last display's built-in
    // spread, else the first one.
    const builtin::Spread *start = builtin::byName(lastSpread);
    chooseBuiltin(start ? *start : builtin::spreads().front());
}

void ReadingSetup::refreshLists()
{
    // Rows removed meanwhile move the others up: the entry shown is found again by its name.
    const auto refill = [](QComboBox *box, const QStringList &names) {
        const int index = box->currentIndex();
        const QString shown = box->currentText();
        box->clear();
        box->addItems(names);
        box->setCurrentIndex(index < 0 ? -1 : box->itemText(index) == shown ? index : box->findText(shown));
    };
    refill(ui->cboSelectSpread, spreads::catalogue().names());
    refill(ui->cboSelectDeck, decks::catalogue().names());
}

void ReadingSetup::setSpreadName(const QString &name)
{
    spreadName_ = name.trimmed();
    ui->lblSpreadName->setText(spreadName_);
}

void ReadingSetup::setSpreadCards(std::optional<int> cards)
{
    spreadCards_ = cards;
    widgets::showValue(ui->lblCardsInSpread, countText(cards));
}

void ReadingSetup::setDeckName(const QString &name)
{
    deckName_ = name.trimmed();
    ui->lblDeckName->setText(deckName_);
}

void ReadingSetup::setDeckCards(std::optional<int> cards)
{
    deckCards_ = cards;
    widgets::showValue(ui->lblCardsInDeck, countText(cards));
}

void ReadingSetup::showSnapshot(const builtin::Spread &spread)
{
    // A missing picture leaves the box empty.
    ui->picSpread->setPicture(pictures::readFile(builtin::snapshotPath(spread)).image);
}

void ReadingSetup::lstSpreads_Click()
{
    QTreeWidgetItem *item = ui->lstSpreads->currentItem();
    const int entry = item ? ui->lstSpreads->indexOfTopLevelItem(item) : -1;
    if (entry >= 0 && entry < int(builtin::spreads().size()))
        chooseBuiltin(builtin::spreads()[entry]);
}

void ReadingSetup::chooseBuiltin(const builtin::Spread &spread)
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
    setSpreadName(spread.name);
    ui->lblSpreadName->setText(spread.shownName);
    setSpreadCards(spread.cards);
    showSnapshot(spread);
    ui->txtSpreadDescription->setPlainText(spread.setupDescription);
}

void ReadingSetup::cboSelectSpread_Click()
{
    // Chosen from the custom list, a spread is read as the user's own, whatever its name.
    customChosen_ = true;
    chosenBuiltin_ = nullptr;
    // A built-in entry left highlighted would look chosen beside the custom spread.
    ui->lstSpreads->clearSelection();
    // The catalogue list is shown unfiltered, so list index i is table row i.
    customFile_ = spreads::catalogue().fileAtRow(ui->cboSelectSpread->currentIndex());
    if (!readChosenSpread())
        return;
    ui->picSpread->clear();
    ui->lblCustomSpread->show();
    ui->picSpread->show();
    setSpreadName(ui->cboSelectSpread->currentText());
}

bool ReadingSetup::readChosenSpread()
{
    const auto header = QFileInfo(paths::spreadFile(customFile_)).isFile() ? spreads::readHeader(customFile_)
                                                                            : std::nullopt;
    // A file without its header has no positions to lay cards on.
    if (!header || header->pictureCount < 1) {
        MsgBox(QCoreApplication::translate("ReadingSetup", "Spread is not avialble for reading"), MsgButtons::OK, MsgIcon::Information);
        customDescription_.clear();
        customCount_ = 0;
        setSpreadName(QString());
        setSpreadCards(std::nullopt);
        return false;
    }
    customDescription_ = header->description;
    customCount_ = int(qMin<qint64>(header->pictureCount, INT_MAX));
    ui->txtSpreadDescription->setPlainText(customDescription_);
    setSpreadCards(customCount_);
    return true;
}

void ReadingSetup::cboSelectDeck_Click()
{
    deckFile_ = decks::catalogue().fileAtRow(ui->cboSelectDeck->currentIndex());
    if (!readChosenDeck())
        return;
    setDeckName(ui->cboSelectDeck->currentText());
    for (QLabel *l : {ui->lblSpreadCaption, ui->lblSpreadName, ui->lblSpreadNoCaption, ui->lblCardsInSpread,
                      ui->lblDeckCaption, ui->lblDeckName, ui->lblDeckNoCaption, ui->lblCardsInDeck})
        l->show();
}

bool ReadingSetup::readChosenDeck()
{
    deck_ = casting::DeckComposition();
    const QString path = paths::deckFile(deckFile_);
    if (!QFileInfo(path).isFile()) {
        MsgBox(QCoreApplication::translate("ReadingSetup", "Deck is not available for reading"), MsgButtons::OK, MsgIcon::Information);
        setDeckName(QString());
        setDeckCards(std::nullopt);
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
    setDeckCards(casting::poolSize(deck_, casting::Arcana::Whole));
    return true;
}

void ReadingSetup::chkMajorArcana_Click()
{
    if (ui->chkMajorArcana->isChecked())
        ui->chkMinorArcana->setChecked(false);
}

void ReadingSetup::chkMinorArcana_Click()
{
    if (ui->chkMinorArcana->isChecked())
        ui->chkMajorArcana->setChecked(false);
}

// The files may have been deleted or changed since they were chosen (the libraries can be visited
// between two readings), so a reading is cast only from what they hold now.
bool ReadingSetup::choiceStillThere()
{
    if (deckCards_ && !readChosenDeck())
        return false;
    return !customChosen_ || !spreadCards_ || readChosenSpread();
}

bool ReadingSetup::choiceFits(bool manual)
{
    if (!choiceStillThere())
        return false;
    QString problem;
    if (!spreadCards_ || !deckCards_) {
        problem = QCoreApplication::translate("ReadingSetup", "Please select Spread and/or Deck properly");
    } else if (*spreadCards_ > *deckCards_) {
        problem = msgLines({manual ? QCoreApplication::translate("ReadingSetup", "Number of Cards In Spread Must At Least Equal To ")
                                   : QCoreApplication::translate("ReadingSetup", "Number of Cards In Spread Must At Least Be Equal To "),
                            QCoreApplication::translate("ReadingSetup", "Number of Cards In The Selected Deck")});
    } else if (ui->chkMajorArcana->isChecked() && deck_.major.size() < *spreadCards_) {
        problem = QCoreApplication::translate("ReadingSetup", "Cards with Major Arcana not available");
    } else if (ui->chkMinorArcana->isChecked() && deck_.minor.size() < *spreadCards_) {
        problem = QCoreApplication::translate("ReadingSetup", "Cards with Minor Arcana not available");
    }
    if (problem.isEmpty())
        return true;
    MsgBox(problem, MsgButtons::OK, MsgIcon::Information);
    return false;
}

void ReadingSetup::cmdAutoCast_Click()
{
    if (waiting_ || !choiceFits(false))
        return;
    const QScopedValueRollback<bool> busy(waiting_, true);
    const forms::Hold hold;
    // The pictures decode while the frame is made and the pause shows.
    beginCast();
    if (castLeft())
        return;
    readyFrame();
    ui->picMessage->showAndWait();
    if (castLeft())
        return;
    castWay_ = journal::kAutoCast;
    TarotDisplay();
}

void ReadingSetup::castAgain(QWidget *over)
{
    // Again the way the reading was made: cards taken or recorded by hand are so again.
    if (castWay_ == journal::kManual)
        return cmdManual_Click();
    if (castWay_ == journal::kRecorded)
        return cmdRecord_Click();
    if (waiting_ || !choiceFits(false))
        return;
    const QScopedValueRollback<bool> busy(waiting_, true);
    const forms::Hold hold;
    beginCast();
    if (castLeft({over}))
        return;
    {
        WaitPanel pause(over);
        pause.showAndWait();
    }
    if (castLeft({over}))
        return;
    TarotDisplay();
}

bool ReadingSetup::castLeft(std::initializer_list<const QWidget *> windows)
{
    const bool left = forms::ended() || forms::isUnloaded(this)
        || std::any_of(windows.begin(), windows.end(), [](const QWidget *w) { return forms::isUnloaded(w); });
    if (left)
        cast_.reset();
    return left;
}

reading::Choice ReadingSetup::spreadChoice() const
{
    reading::Choice c;
    c.builtin = readingBuiltin();
    c.spreadFile = customFile_;
    c.positions = c.builtin ? c.builtin->cards : customCount_;
    c.deckFile = deckFile_;
    c.arcana = arcana();
    return c;
}

void ReadingSetup::cmdManual_Click()
{
    if (waiting_ || !choiceFits(true))
        return;
    // The cards are chosen later, from the deck as it is then.
    checkedDeck_.reset();
    readyFrame();
    castWay_ = journal::kManual;
    ManualCast *manual = forms::get<ManualCast>();
    manual->start(spreadChoice());
    // The click after the last position draws the cards, which decode during the manual screen's
    // pause; then the reading is laid out.
    connect(manual, &ManualCast::cardsTaken, this, &ReadingSetup::beginCast, Qt::UniqueConnection);
    connect(manual, &ManualCast::pauseOver, this, &ReadingSetup::TarotDisplay, Qt::UniqueConnection);
    connect(manual, &ManualCast::backToSetup, this, &QWidget::show, Qt::UniqueConnection);
    manual->show();
    hide();
}

void ReadingSetup::cmdRecord_Click()
{
    if (waiting_ || !choiceFits(true))
        return;
    // The cards are chosen later, from the deck as it is then.
    checkedDeck_.reset();
    readyFrame();
    CardRecorder *recorder = forms::get<CardRecorder>();
    recorder->start(spreadChoice());
    connect(recorder, &CardRecorder::recorded, this, &ReadingSetup::castRecorded, Qt::UniqueConnection);
    connect(recorder, &CardRecorder::backToSetup, this, &QWidget::show, Qt::UniqueConnection);
    recorder->show();
    hide();
}

void ReadingSetup::castRecorded(const QList<int> &rows, const QList<bool> &reversed)
{
    castWay_ = journal::kRecorded;
    recorded_ = qMakePair(rows, reversed);
    TarotDisplay();
    recorded_.reset();
}

QString ReadingSetup::question() const { return ui->txtQuestion->text().trimmed(); }

void ReadingSetup::clearQuestion() { ui->txtQuestion->clear(); }

FrameWindow *ReadingSetup::readingFrame()
{
    FrameWindow *frame = forms::get<FrameWindow>();
    if (!frame->findChild<QObject *>(LeavingReading::name(), Qt::FindDirectChildrenOnly))
        new LeavingReading(frame);
    return frame;
}

// The reading will show in the frame, without the designer's tool panel.
void ReadingSetup::readyFrame() { readingFrame()->picTop()->hide(); }

void ReadingSetup::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    QTimer::singleShot(0, this, &ReadingSetup::prepareReadingWindow);
}

// While the user chooses, the frame and an empty card window in it are made, hidden, so that a cast
// only lays its reading out. A frame in use for anything else, or a cast under way (its draw hands
// events on), is left alone.
void ReadingSetup::prepareReadingWindow()
{
    if (waiting_ || cast_ || !isVisible() || forms::ended() || forms::loaded<CardWindow>())
        return;
    FrameWindow *frame = readingFrame();
    if (frame->isVisible())
        return;
    CardWindow *display = newCardWindow();
    frame->showReading(display, display->menus());
    if (const builtin::Spread *spread = readingBuiltin())
        builtinPositions(*spread);
}

void ReadingSetup::drawCards(int n)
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

void ReadingSetup::hidePleaseWait() { ui->picMessage->hide(); }

casting::Arcana ReadingSetup::arcana() const
{
    if (ui->chkMajorArcana->isChecked())
        return casting::Arcana::Major;
    if (ui->chkMinorArcana->isChecked())
        return casting::Arcana::Minor;
    return casting::Arcana::Whole;
}

bool ReadingSetup::reverseAllowed() const { return ui->chkReverse->isChecked(); }

void ReadingSetup::cmdBack_Click()
{
    if (waiting_)
        return;
    forms::unload(this);
    // A frame loaded for a reading that never started would keep its tool panel hidden for the designer.
    if (FrameWindow *frame = forms::loaded<FrameWindow>(); frame && !frame->isVisible())
        forms::unload(frame);
    nav::home();
}

void ReadingSetup::cmdExit_Click() { UnloadAllForms(); }

// Closing the window goes back to the start screen, as Back does; not while a reading is starting.
void ReadingSetup::closeEvent(QCloseEvent *e)
{
    e->ignore();
    cmdBack_Click();
}

// ---- The reading itself: the drawn cards laid out in the card window, the report in the frame.

void ReadingSetup::RotateImage(double angle)
{
    cancelRotation_ = false;
    workPicture_ = rotation::RotatePicture(
        workPicture_, angle,
        [this](double) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            return cancelRotation_;
        },
        qRgb(0, 0, 0));
    ui->Img->setPicture(workPicture_);
}

void ReadingSetup::turnCard(PictureBox *box)
{
    workPicture_ = box->picture();
    ui->Img->setPicture(workPicture_);
    RotateImage(QStringLiteral("90").toDouble());
    box->setPicture(ui->Img->picture());
}

void ReadingSetup::beginCast()
{
    const QScopedValueRollback<bool> busy(waiting_, true);
    const QString path = paths::deckFile(deckFile_);
    cast_ = std::move(checkedDeck_);
    if (!cast_ || cast_->deckCn.path() != path) {
        cast_ = std::make_unique<Cast>();
        store::OpenConnection(cast_->deckCn, path);
        store::OpenRecordset(cast_->cards, cast_->deckCn, QStringLiteral("Select * from tblCards"));
    }
    const builtin::Spread *spread = readingBuiltin();
    const int n = spread ? spread->cards : customCount_;
    drawCards(n);
    if (castLeft())
        return;
    for (int i = 0; i < n; ++i) {
        // A value the deck has no row for (a broken file, or a draw that could not be made) shows
        // an empty box and empty fields.
        const int row = drawn_.value(i);
        const bool found = row >= 1 && cast_->cards.Move(row - 1);
        const bool reversed =
            recorded_ ? recorded_->second.value(i) : casting::castReversed(reverseAllowed(), random_);
        const QByteArray bytes = found ? cast_->cards.bytes(QStringLiteral("Picture")) : QByteArray();
        cast_->found << found;
        cast_->reversed << reversed;
        // The face as drawn: upright, or upside down (a point reflection) when reversed.
        cast_->pictures << QtConcurrent::run(
            pictures::workers(),
            [reversed](const QByteArray &bytes) {
                pictures::giveWay();
                const QImage picture = CardWindow::shownForm(pictures::decode(bytes));
                return reversed ? picture.mirrored(true, true) : picture;
            },
            bytes);
    }
}

store::Recordset &ReadingSetup::builtinPositions(const builtin::Spread &spread)
{
    const QString path = paths::builtinSpreadsFile();
    const QByteArray identity = store::fileIdentity(path);
    if (!builtinPositions_ || builtinPositions_->table != spread.table || builtinPositions_->identity != identity
        || identity.isEmpty()) {
        builtinPositions_ = std::make_unique<SpreadPositions>();
        builtinPositions_->table = spread.table;
        builtinPositions_->identity = identity;
        store::OpenConnection(builtinPositions_->cn, path);
        store::OpenRecordset(builtinPositions_->rs, builtinPositions_->cn, QStringLiteral("Select * from ") + spread.table);
    }
    return builtinPositions_->rs;
}

// A reading never mixes with one still shown. A card window made ahead in this frame holds none.
CardWindow *ReadingSetup::emptyCardWindow(FrameWindow *frame, bool *madeAhead)
{
    CardWindow *display = forms::loaded<CardWindow>();
    *madeAhead = display && display->isFresh() && display->window() == frame;
    if (display && !*madeAhead) {
        forms::unload(display);
        frame->RTB()->clear();
    }
    return *madeAhead ? display : newCardWindow();
}

CardWindow *ReadingSetup::newCardWindow()
{
    CardWindow *display = forms::get<CardWindow>();
    connect(display, &CardWindow::castAgainAsked, this, [this, display] { castAgain(display); });
    return display;
}

// What the reading is: the choice, the spread's positions and the cards drawn for them.
reading::Reading ReadingSetup::layOutReading(Cast &cast)
{
    reading::Reading r;
    r.when = QDateTime::currentDateTime();
    const builtin::Spread *spread = readingBuiltin();
    r.builtinSpread = spread != nullptr;
    r.spread = spread ? spread->name : spreadName_;
    r.description = spread ? spread->reportDescription : customDescription_;
    r.deck = deckName_;
    r.question = question();
    r.cast = castWay_;
    r.arcana = arcana();
    r.reverseAllowed = reverseAllowed();
    r.pool = casting::poolSize(deck_, arcana());
    const int n = spread ? spread->cards : customCount_;
    if (spread) {
        r.places = reading::placesOf(builtinPositions(*spread), n, spread);
    } else {
        store::Connection cn;
        store::Recordset positions;
        store::OpenConnection(cn, paths::spreadFile(customFile_));
        store::OpenRecordset(positions, cn, QStringLiteral("Select * from tblSpreadCards"));
        r.places = reading::placesOf(positions, n, nullptr);
    }
    QList<int> rows;
    for (int i = 0; i < n; ++i)
        rows << (cast.found.value(i) ? drawn_.value(i) : 0);
    reading::layCards(r.places, cast.cards, rows, cast.reversed);
    return r;
}

// The picture of position `i` into its box, turned as the position lies, and to the keeper.
void ReadingSetup::showPicture(CardWindow *display, int i, Cast &cast, const reading::Place &place,
                               reading::Keeper &keeper)
{
    PictureBox *box = display->picCard(i);
    box->setPicture(cast.pictures.value(i).result());
    if (!box->hasPicture()) {
        // Stored bytes that cannot be decoded are said so on the card, not left as an empty box.
        if (place.found && cast.cards.Move(place.deckRow - 1) && !cast.cards.bytes(QStringLiteral("Picture")).isEmpty())
            box->setNotice(QCoreApplication::translate("ReadingSetup", "The picture of this card could not be shown."));
    }
    display->setFace(i, box->picture());
    // A reversed face is already turned by half, so a card turned a quarter now shows at three quarters.
    for (int t = 0; t < place.quarterTurns; ++t)
        turnCard(box);
    keeper.setPicture(i, box->picture());
}

// The card window fills the room beside the report, and the spread is fitted to it.
void ReadingSetup::showInFrame(FrameWindow *frame, CardWindow *display, const QString &readingName, bool madeAhead)
{
    display->setReadingName(readingName);
    display->setWindowTitle(readingName);
    if (!madeAhead)
        frame->showReading(display, display->menus());
    frame->show();
    // The card window holds the focus until its first card shows: the report would repaint as it
    // loses the focus.
    display->setFocus(Qt::OtherFocusReason);
    // Hidden now, so that the paints it still has pending are dropped rather than made.
    hide();
}

// The report is written once the frame shows, so that it is laid out once, at the width it shows
// at; it is read from its beginning.
void ReadingSetup::writeReport(FrameWindow *frame, const reading::Reading &reading)
{
    QTextCursor cursor(frame->RTB()->document());
    cursor.movePosition(QTextCursor::End);
    report::render(reading::reportOf(reading, links::address(links::Page::Forum)), cursor,
                   frame->RTB()->palette().color(QPalette::Base));
    frame->RTB()->moveCursor(QTextCursor::Start);
}

// The deck stays open for the next check, without the pictures this reading read.
void ReadingSetup::keepDeckOpen(std::unique_ptr<Cast> cast)
{
    cast->cards.releaseLongValues();
    cast->found.clear();
    cast->reversed.clear();
    cast->pictures.clear();
    checkedDeck_ = std::move(cast);
}

void ReadingSetup::TarotDisplay()
{
    const QScopedValueRollback<bool> busy(waiting_, true);
    const forms::Hold hold;
    // Left while the pause or the screen of backs was shown: no frame is made again for it.
    if (castLeft())
        return;
    FrameWindow *frame = readingFrame();
    frame->preparePanels(FrameWindow::Use::Reading);
    bool madeAhead = false;
    CardWindow *display = emptyCardWindow(frame, &madeAhead);
    if (!cast_)
        beginCast();
    if (castLeft())
        return;
    std::unique_ptr<Cast> cast = std::move(cast_);
    // Turning a card hands events on, and a way out of the frame may be taken meanwhile.
    const auto left = [&] { return castLeft({frame, display}); };

    // Everything but the pictures is laid out first, while they finish decoding.
    const reading::Reading reading = layOutReading(*cast);
    reversed_.clear();
    for (const reading::Place &p : reading.places)
        reversed_ << p.reversed;
    display->layOut(reading.places);
    reading::Keeper keeper(reading);
    const int n = int(reading.places.size());

    // Decoded already, as after the pause, the pictures go into their boxes before the frame shows,
    // so that it paints once, with its cards.
    const bool decoding = std::any_of(cast->pictures.cbegin(), cast->pictures.cend(),
                                      [](const QFuture<QImage> &f) { return !f.isFinished(); });
    if (!decoding)
        for (int i = 0; i < n; ++i) {
            showPicture(display, i, *cast, reading.places[i], keeper);
            if (left())
                return;
        }

    display->setReadingDetails(reading.when, reading.deck);
    showInFrame(frame, display, builtin::shownName(reading.spread, reading.builtinSpread), madeAhead);
    writeReport(frame, reading);
    if (decoding) {
        // The frame paints while the last pictures decode; input waits until the reading is shown.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (left())
            return;
        // The turned card first, as its turn takes longest. The rest are waited for from the last
        // back, so that this thread decodes those no worker has begun.
        for (int i = 0; i < n; ++i)
            if (reading.places[i].quarterTurns != 0) {
                showPicture(display, i, *cast, reading.places[i], keeper);
                if (left())
                    return;
            }
        for (int i = n - 1; i >= 0; --i)
            cast->pictures.value(i).waitForFinished();
        for (int i = 0; i < n; ++i)
            if (reading.places[i].quarterTurns == 0)
                showPicture(display, i, *cast, reading.places[i], keeper);
    }

    // Shown only now, so that nothing paints a card before the spread is laid out.
    display->reveal();
    for (int i = 0; i < n; ++i)
        keeper.setPlace(i, display->cardPlace(i));
    // Which of its cards keep coming up is known once the journal has it, and shown if it still shows.
    const QPointer<CardWindow> shown(display);
    const int number = display->readingNumber();
    keeper.keep(
        display->picCard(0), [](const QString &message) { MsgBox(message, MsgButtons::OK, MsgIcon::Exclamation); },
        [shown, number](const QList<journal::Recurrence> &cards) {
            if (!shown || shown->readingNumber() != number)
                return;
            QStringList lines;
            for (const journal::Recurrence &r : cards)
                lines << journal::describe(r);
            shown->setRecurring(lines);
        });
    keepDeckOpen(std::move(cast));
}
