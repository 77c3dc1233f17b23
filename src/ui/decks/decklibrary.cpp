/*
 * Lists the catalogue's decks, shows the chosen deck's header in four boxes, and enables Next,
 * Edit and Delete depending on whether that deck is password protected. dbName_ holds the file of
 * the deck being worked on. A list click, a creation or Next sets it from the catalogue by entry
 * name and row, and the editor, the exchange dialog and the folder export read it. A PasswordCheck
 * child compares typed passwords, and its matched signal unlocks the buttons. Create works in two
 * presses: the first clears the boxes and switches the caption to kCreate, and the second creates
 * the deck.
 */
#include "ui/decks/decklibrary.h"
#include "ui_decklibrary.h"

#include "core/app/programicon.h"
#include "core/app/version.h"
#include "core/deckfolder/standardcards.h"
#include "core/decks/deckfiles.h"
#include "core/store/catalogue.h"
#include "core/store/passwordcheck.h"
#include "core/store/passwords.h"
#include "ui/common/forms.h"
#include "ui/common/helpmenu.h"
#include "ui/common/keyboardpick.h"
#include "ui/common/msgbox.h"
#include "ui/common/nav.h"
#include "ui/common/widgets.h"
#include "ui/deckfolder/deckfolderactions.h"
#include "ui/decks/appstate.h"
#include "ui/decks/cardeditor.h"

#include <QCloseEvent>
#include <QCoreApplication>

#include <algorithm>
#include <cstdint>

namespace {
// The access key stays with the button whichever of its captions it shows.
const QString kCreate = QStringLiteral("&Create");
// The Create button's text is compared with kCreate to tell whether a new deck is being named, so
// the two captions must differ.
const QString kCreateNewDeck = QCoreApplication::translate("DeckLibrary", "&Create New Deck");
} // namespace

// The password checker is a child of the window, so it is deleted with it; its matched signal is
// what calls unlock().
DeckLibrary::DeckLibrary(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::DeckLibrary), passwordCheck_(new PasswordCheck(this))
{
    ui->setupUi(this);
    passwordCheck_->setObjectName(QStringLiteral("passwordCheck"));
    connect(passwordCheck_, &PasswordCheck::matched, this, &DeckLibrary::unlock);
    setWindowTitle(app::caption());
    setWindowIcon(app::programIcon());
    widgets::acceptDigitsOnly(ui->txtCards);
    helpmenu::addHelpMenu(ui->menubar, this, helpmenu::AboutMode::Modeless);

    // A mouse click and a keyboard pick both go through lstDeckNames_Click, so the two ways of
    // choosing a deck behave alike.
    connect(ui->lstDeckNames, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { lstDeckNames_Click(item); });
    listkeys::pickWithKeys(ui->lstDeckNames, [this](QTreeWidgetItem *item) { lstDeckNames_Click(item); });
    connect(ui->txtPassword, &QLineEdit::textChanged, this, &DeckLibrary::txtPassword_Change);
    connect(ui->cmdCreateDeck, &QPushButton::clicked, this, &DeckLibrary::cmdCreateDeck_Click);
    connect(ui->cmdEditDeck, &QPushButton::clicked, this, &DeckLibrary::cmdEditDeck_Click);
    connect(ui->cmdDelete, &QPushButton::clicked, this, &DeckLibrary::cmdDelete_Click);
    connect(ui->cmdNext, &QPushButton::clicked, this, &DeckLibrary::cmdNext_Click);
    connect(ui->cmdExport, &QPushButton::clicked, this, &DeckLibrary::cmdExport_Click);
    connect(ui->cmdImport, &QPushButton::clicked, this, &DeckLibrary::cmdImport_Click);
    connect(ui->cmdImportDeckFolder, &QPushButton::clicked, this, &DeckLibrary::cmdImportDeckFolder_Click);
    connect(ui->cmdExportDeckFolder, &QPushButton::clicked, this, &DeckLibrary::cmdExportDeckFolder_Click);
    connect(ui->cmdBack, &QPushButton::clicked, this, &DeckLibrary::cmdBack_Click);
    connect(ui->cmdExit, &QPushButton::clicked, this, &DeckLibrary::cmdExit_Click);

    // Menu entries press their buttons, so a disabled button (a locked deck's Next) stays shut.
    const QList<QPair<QAction *, QPushButton *>> menu{{ui->mnuNext, ui->cmdNext},     {ui->mnuEdit, ui->cmdEditDeck},
                                                      {ui->mnuCreate, ui->cmdCreateDeck}, {ui->mnuExport, ui->cmdExport},
                                                      {ui->mnuMain, ui->cmdBack},     {ui->mnuExit, ui->cmdExit}};
    for (const auto &[action, button] : menu)
        connect(action, &QAction::triggered, button, &QPushButton::click);
    // The File menu re-reads the button states each time it opens, so a greyed button shows as a
    // greyed entry; the list of pairs is copied into the lambda and outlives the constructor.
    connect(ui->mnuFile, &QMenu::aboutToShow, this, [menu] {
        for (const auto &[action, button] : menu)
            action->setEnabled(button->isEnabled());
    });
}

// Only the generated form is deleted here; passwordCheck_ goes with its parent window.
DeckLibrary::~DeckLibrary() { delete ui; }

// The first selected entry, or null when nothing is selected.
QTreeWidgetItem *DeckLibrary::selectedEntry() const
{
    const QList<QTreeWidgetItem *> items = ui->lstDeckNames->selectedItems();
    return items.isEmpty() ? nullptr : items.first();
}

// Button and menu entry always carry the same caption, and the button's text is what
// cmdCreateDeck_Click and txtPassword_Change test against kCreate.
void DeckLibrary::setCreateCaption(const QString &caption)
{
    ui->cmdCreateDeck->setText(caption);
    ui->mnuCreate->setText(caption);
}

void DeckLibrary::setBoxesEnabled(bool on)
{
    for (QLineEdit *box : {ui->txtDeckName, ui->txtCards, ui->txtDesigner, ui->txtPassword})
        box->setEnabled(on);
}

void DeckLibrary::clearBoxes()
{
    // The name goes first, so the password check that clearing sets off finds no deck.
    for (QLineEdit *box : {ui->txtDeckName, ui->txtCards, ui->txtDesigner, ui->txtPassword})
        box->clear();
}

// The library goes while the editor works on its deck; Back in the editor loads it afresh.
void DeckLibrary::openEditor(const QVector<bool> &saved)
{
    auto *editor = forms::get<CardEditor>();
    // The editor is filled with the deck file and one saved flag per card before it is shown.
    editor->openDeck(dbName_, saved);
    // Earlier connections are dropped first, so however often the editor is opened, Back runs a
    // single handler.
    disconnect(editor, &CardEditor::backToLibrary, nullptr, nullptr);
    // The handler looks the library up again when Back is pressed instead of capturing this,
    // because callers unload this window right after; the editor is the context object, so the
    // connection lasts as long as it does.
    connect(editor, &CardEditor::backToLibrary, editor, [] { forms::get<DeckLibrary>()->show(); });
    editor->show();
}

void DeckLibrary::leaveToStart()
{
    forms::unload(this);
    nav::home();
}

void DeckLibrary::formLoad()
{
    widgets::setupReportList(ui->lstDeckNames, QCoreApplication::translate("DeckLibrary", "Decks"));
    // Next, Edit and Delete start disabled; only a click on a deck or a matched password enables
    // them again.
    ui->cmdEditDeck->setEnabled(false);
    ui->cmdDelete->setEnabled(false);
    ui->cmdNext->setEnabled(false);

    const QVector<decks::ListedDeck> listed = decks::catalogue().listed();
    const store::Catalogue::Selection last = decks::catalogue().lastSelection().value_or(store::Catalogue::Selection());
    QTreeWidgetItem *preselect = nullptr;
    bool sameFile = false;
    // Worked case: the list holds deck A in file a1 and again in file a2, and the remembered
    // selection is A in a2. The first A is taken with sameFile false. The second replaces it
    // because its file matches and sets sameFile, after which no later A can win. With no file
    // match, the first A stays.
    for (const decks::ListedDeck &d : listed) {
        QTreeWidgetItem *item = widgets::addEntry(ui->lstDeckNames, d.name, d.row);
        // Of several decks with the remembered name, the one with the remembered file wins.
        if (d.name.trimmed() == last.name.trimmed() && !sameFile && (!preselect || d.dbName == last.dbName)) {
            preselect = item;
            sameFile = d.dbName == last.dbName;
        }
    }
    // With no decks there is nothing to select, and dbName_ keeps its earlier value.
    if (listed.isEmpty())
        return;
    if (preselect)
        ui->lstDeckNames->setCurrentItem(preselect);
    // dbName_ takes the remembered file even when no entry matched it.
    dbName_ = last.dbName;

    const decks::Header h = decks::readHeader(dbName_);
    // Without a header the boxes are left untouched.
    if (!h.found)
        return;
    ui->txtDeckName->setText(h.name);
    ui->txtCards->setText(QString::number(h.cards));
    ui->txtDesigner->setText(h.designer);
    // A protected deck sends the focus to the password box; an unprotected one gets the box
    // emptied.
    if (!passwords::isProtected(h.password))
        ui->txtPassword->clear();
    else
        ui->txtPassword->setFocus();
}

void DeckLibrary::lstDeckNames_Click(QTreeWidgetItem *item)
{
    // Nothing happens for a null item or an empty list.
    if (!item || ui->lstDeckNames->topLevelItemCount() == 0)
        return;
    // The entry's text is trimmed in place, so the name looked up here agrees with the name other
    // handlers take from item->text(0).
    item->setText(0, item->text(0).trimmed());
    const QString name = item->text(0);
    const int row = widgets::entryRow(item);
    // Name and row together pick the catalogue entry, since several decks can share a name.
    dbName_ = decks::catalogue().fileOf(name, row);

    // A listed deck whose file is gone locks all three buttons and offers to drop the entry from
    // the list and the catalogue.
    if (!decks::deckFileExists(dbName_)) {
        ui->cmdNext->setEnabled(false);
        ui->cmdEditDeck->setEnabled(false);
        ui->cmdDelete->setEnabled(false);
        const MsgAnswer a = MsgBox(msgLines({QCoreApplication::translate("DeckLibrary", "This Deck does not exsist any more."),
                                             QCoreApplication::translate("DeckLibrary", "Do you want to delete it from deck list?")}),
                                   MsgButtons::YesNo, MsgIcon::Exclamation);
        if (a == MsgAnswer::Yes) {
            // The rows after it move up one place in the catalogue, and so do their entries.
            if (decks::catalogue().removeRow(name, row)) {
                // For example, removing row 2 turns entries holding rows 3 and 4 into 2 and 3, so
                // later name-and-row lookups still find their files.
                for (int i = 0; i < ui->lstDeckNames->topLevelItemCount(); ++i) {
                    QTreeWidgetItem *other = ui->lstDeckNames->topLevelItem(i);
                    if (widgets::entryRow(other) > row)
                        other->setData(0, Qt::UserRole, widgets::entryRow(other) - 1);
                }
            }
            // On Yes the entry leaves the list even if the catalogue did not remove the row.
            delete item;
        }
        // dbName_ is cleared so Export and the folder export see no deck.
        dbName_.clear();
        return;
    }

    const decks::Header h = decks::readHeader(dbName_);
    // A default deck never gets Delete here and its boxes keep their enabled state; Edit and Next
    // still follow the password below.
    if (decks::isDefaultDeck(dbName_)) {
        ui->cmdDelete->setEnabled(false);
    } else {
        setBoxesEnabled(true);
        ui->cmdEditDeck->setEnabled(true);
        // A protected deck is deleted, like opened or changed, only once its password is typed.
        ui->cmdDelete->setEnabled(!passwords::isProtected(h.password));
    }
    ui->txtDeckName->setText(h.name);
    // Without a header the card count is left blank rather than showing a number.
    ui->txtCards->setText(h.found ? QString::number(h.cards) : QString());
    ui->txtDesigner->setText(h.designer);

    ui->lstDeckNames->setCurrentItem(item);
    if (!passwords::isProtected(h.password)) {
        ui->cmdNext->setEnabled(true);
        ui->cmdEditDeck->setEnabled(true);
        ui->txtPassword->clear();
    } else {
        MsgBox(QCoreApplication::translate("DeckLibrary", "Please Enter The Password"));
        ui->cmdNext->setEnabled(false);
        ui->cmdEditDeck->setEnabled(false);
        ui->txtPassword->setEnabled(true);
        ui->txtPassword->setFocus();
        // Called directly because the box may already hold text, which fires no textChanged, yet
        // must be checked against the newly chosen deck.
        txtPassword_Change();
    }
    // Choosing a deck leaves create mode.
    setCreateCaption(kCreateNewDeck);
    // Remembered so the next formLoad preselects this entry and file.
    decks::catalogue().rememberSelection(name, dbName_);
}

void DeckLibrary::txtPassword_Change()
{
    // Whatever was being checked no longer stands for what the boxes say.
    passwordCheck_->cancel();
    // While a new deck is being named the boxes describe no listed deck.
    if (ui->cmdCreateDeck->text() == kCreate)
        return;
    QTreeWidgetItem *item = selectedEntry();
    if (!item)
        return;
    // The file is found from the name typed in the name box together with the selected entry's
    // row, so a changed name finds no file and nothing is checked.
    const QString file = decks::catalogue().fileOf(ui->txtDeckName->text().trimmed(), widgets::entryRow(item));
    if (file.isEmpty())
        return;
    // The trimmed typed password is checked against the one in the deck header; a match emits
    // matched, which calls unlock.
    passwordCheck_->check(decks::readHeader(file).password, ui->txtPassword->text().trimmed());
}

void DeckLibrary::unlock()
{
    ui->cmdNext->setEnabled(true);
    ui->cmdEditDeck->setEnabled(true);
    // Delete comes back only for decks that are not default.
    ui->cmdDelete->setEnabled(!decks::isDefaultDeck(dbName_));
    ui->cmdNext->setFocus();
}

bool DeckLibrary::ValidateDeckNames()
{
    // Checks run in order: name, empty count, zero, then above decks::kMaxCreatedCards; the first
    // failure shows its message and returns false.
    if (ui->txtDeckName->text().trimmed().isEmpty()) {
        MsgBox(QCoreApplication::translate("DeckLibrary", "Please Specify The Deck Name"));
        ui->txtDeckName->setFocus();
        return false;
    }
    // Every refused count empties the cards box and puts the focus there.
    auto refuseCount = [this](const QString &message) {
        MsgBox(message);
        ui->txtCards->clear();
        ui->txtCards->setFocus();
        return false;
    };
    const qint64 cards = store::leadingNumber(ui->txtCards->text());
    // An empty box is reported as missing before its number is judged.
    if (ui->txtCards->text().trimmed().isEmpty())
        return refuseCount(QCoreApplication::translate("DeckLibrary", "Please Mention The Number of Cards In Your Deck"));
    if (cards == 0)
        return refuseCount(QCoreApplication::translate("DeckLibrary", "A Deck must contain at least 1 Card"));
    if (cards > decks::kMaxCreatedCards)
        return refuseCount(QCoreApplication::translate("DeckLibrary", "A Deck can contain at most %1 Cards").arg(decks::kMaxCreatedCards));
    return true;
}

void DeckLibrary::cmdCreateDeck_Click()
{
    // First press: any caption but kCreate means the boxes describe an existing deck, so they are
    // cleared and enabled for a new one and the caption changes.
    if (ui->cmdCreateDeck->text() != kCreate) {
        clearBoxes();
        setBoxesEnabled(true);
        ui->cmdEditDeck->setEnabled(false);
        ui->cmdNext->setEnabled(false);
        ui->cmdDelete->setEnabled(false);
        setCreateCaption(kCreate);
        ui->txtDeckName->setFocus();
        return;
    }
    if (!ValidateDeckNames())
        return;
    // Second press: the box texts go to createDeck unchanged; its result carries the file, the
    // listed name and the catalogue row.
    const decks::CreateResult made = decks::createDeck(
        {ui->txtDeckName->text(), ui->txtCards->text(), ui->txtDesigner->text(), ui->txtPassword->text()});
    if (!made.ok()) {
        MsgBox(msgLines({QCoreApplication::translate("DeckLibrary", "The Deck could not be created."), made.error}), MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    dbName_ = made.dbName;
    // The new entry is listed under the returned row, so name-and-row lookups find its file.
    ui->lstDeckNames->setCurrentItem(widgets::addEntry(ui->lstDeckNames, made.name, made.row));
    MsgBox(QCoreApplication::translate("DeckLibrary", "Deck Created Successfully"));
    strLastDeckName = made.name;
    intNoOfCards = qint32(store::leadingNumber(ui->txtCards->text()));
    decks::catalogue().rememberSelection(made.name, dbName_);

    // The editor opens with every card marked as having no picture, one flag per card; the count
    // has passed ValidateDeckNames, so it lies between 1 and kMaxCreatedCards.
    openEditor(QVector<bool>(intNoOfCards, false));
    setCreateCaption(kCreateNewDeck);
    forms::unload(this);
}

void DeckLibrary::cmdEditDeck_Click()
{
    // An empty name box means no deck is described, so the boxes are cleared for a fresh start.
    if (ui->txtDeckName->text().trimmed().isEmpty()) {
        MsgBox(QCoreApplication::translate("DeckLibrary", "Please Select a Deck"));
        clearBoxes();
        ui->cmdCreateDeck->setEnabled(true);
        ui->txtDeckName->setFocus();
        return;
    }
    QTreeWidgetItem *item = selectedEntry();
    if (!item)
        return;
    const qint64 wanted = store::leadingNumber(ui->txtCards->text());
    // cutTo reports what shrinking the deck's file to the wanted count would remove: a number of
    // cards and a number of stored pictures.
    const decks::Cut cut = decks::cutTo(decks::catalogue().fileOf(item->text(0).trimmed(), widgets::entryRow(item)), wanted);
    // Only a shrink to at least one card asks, and the default answer is No. For example, wanting
    // 70 with a cut of 8 cards and 3 pictures asks "Modifying the Deck to 70 Cards removes its
    // last 8 Cards with their texts and 3 stored Pictures." Any answer but Yes returns to the
    // cards box.
    if (cut.cards > 0 && wanted >= 1
        && MsgBox(msgLines({QCoreApplication::translate("DeckLibrary", "Modifying the Deck to %1 Cards removes its last %2 Cards with their texts "
                                           "and %3 stored Pictures.")
                                .arg(wanted)
                                .arg(cut.cards)
                                .arg(cut.pictures),
                            QCoreApplication::translate("DeckLibrary", "Do you want to modify the Deck?")}),
                  MsgButtons::YesNo, MsgIcon::Exclamation, MsgAnswer::No)
            != MsgAnswer::Yes) {
        ui->txtCards->setFocus();
        return;
    }
    // The deck is found by its listed name and row, while the four boxes carry the values to
    // write.
    const decks::ModifyResult modified =
        decks::modifyDeck(item->text(0).trimmed(), widgets::entryRow(item),
                          {ui->txtDeckName->text(), ui->txtCards->text(), ui->txtDesigner->text(), ui->txtPassword->text()});
    switch (modified.outcome) {
    // NotFound returns silently; a count outside 1 to kMaxModifiedCards is refused and the deck
    // left unchanged.
    case decks::ModifyOutcome::NotFound:
        return;
    case decks::ModifyOutcome::CountOutOfRange:
        MsgBox(msgLines({QCoreApplication::translate("DeckLibrary", "A Deck can be modified to hold 1 to %1 Cards").arg(decks::kMaxModifiedCards),
                         QCoreApplication::translate("DeckLibrary", "The Deck has not been modified")}));
        ui->txtCards->setFocus();
        return;
    case decks::ModifyOutcome::Failed:
        MsgBox(msgLines({QCoreApplication::translate("DeckLibrary", "The Deck could not be modified"), modified.error}), MsgButtons::OK,
               MsgIcon::Exclamation);
        return;
    case decks::ModifyOutcome::Modified:
        break;
    }
    MsgBox(QCoreApplication::translate("DeckLibrary", "Deck Information Modified Successfully"));
    // After a successful change the library is left, so the next visit lists the deck with its new
    // values.
    clearBoxes();
    leaveToStart();
}

void DeckLibrary::cmdDelete_Click()
{
    QTreeWidgetItem *item = selectedEntry();
    // Both an empty name box and an empty list count as no selection.
    if (ui->txtDeckName->text().trimmed().isEmpty() || ui->lstDeckNames->topLevelItemCount() == 0) {
        MsgBox(QCoreApplication::translate("DeckLibrary", "Please Select a Deck"));
        return;
    }
    if (!item)
        return;
    const QString name = item->text(0).trimmed();
    // savedCards gives one flag per card, so its size is the card count shown in the question.
    const int cards = int(decks::savedCards(decks::catalogue().fileOf(name, widgets::entryRow(item))).size());
    // English says "1 Card" and "2 Cards" without a translation of its own, so each has its text; a
    // translation gives both its plural forms.
    const QString question =
        cards == 1 ? QCoreApplication::translate("DeckLibrary", "Do you want to delete the Deck \"%1\" with its %n Card?", nullptr, int(cards))
                   : QCoreApplication::translate("DeckLibrary", "Do you want to delete the Deck \"%1\" with its %n Cards?", nullptr, int(cards));
    // A refusal here, or a failed deleteDeck below, leaves the list and the boxes as they are.
    if (!confirmDeletion(question.arg(name)))
        return;
    if (!decks::deleteDeck(name, widgets::entryRow(item)))
        return;
    delete item;
    clearBoxes();
    MsgBox(QCoreApplication::translate("DeckLibrary", "Deck Deleted Successfully"));
    leaveToStart();
}

void DeckLibrary::cmdNext_Click()
{
    // An empty list asks for a new deck instead of opening the editor.
    if (ui->lstDeckNames->topLevelItemCount() == 0) {
        MsgBox(msgLines({QCoreApplication::translate("DeckLibrary", "There is no existing deck available"), QCoreApplication::translate("DeckLibrary", "Please Create a New Deck")}));
        ui->txtDeckName->setFocus();
        return;
    }
    QTreeWidgetItem *item = selectedEntry();
    // strLastDeckName and intNoOfCards are set even when the checks below refuse.
    strLastDeckName = item ? item->text(0) : QString();
    // The count is clamped before narrowing: a box holding 99999999999 gives 2147483647 rather
    // than a wrapped value.
    intNoOfCards = qint32(std::min<qint64>(store::leadingNumber(ui->txtCards->text()), INT32_MAX));
    dbName_ = item ? decks::catalogue().fileOf(item->text(0).trimmed(), widgets::entryRow(item)) : QString();
    // Both a file for the selected entry and a non-empty name box are required.
    if (dbName_.isEmpty() || ui->txtDeckName->text().trimmed().isEmpty()) {
        MsgBox(QCoreApplication::translate("DeckLibrary", "Please select a Deck"));
        return;
    }
    // The editor gets the deck's saved flags, so cards that already have a picture show green.
    openEditor(decks::savedCards(dbName_));
    forms::unload(this);
}

void DeckLibrary::cmdExport_Click()
{
    // dbName_ is passed as the file to preselect; it is empty when no deck has been chosen.
    nav::openExchange(nav::Opener::DeckLibrary, nav::ExchangeMode::Export, dbName_);
}

void DeckLibrary::cmdImport_Click()
{
    nav::openExchange(nav::Opener::DeckLibrary, nav::ExchangeMode::Import);
}

void DeckLibrary::cmdImportDeckFolder_Click()
{
    const deckfolder::ImportResult r = deckfolder::importFolder(this);
    // An empty file name means nothing was imported, so nothing changes.
    if (r.deck.dbName.isEmpty())
        return;
    // The imported deck is remembered first, so formLoad preselects it and shows its header.
    decks::catalogue().rememberSelection(r.deck.name, r.deck.dbName);
    formLoad();
    MsgBox(msgLines({QCoreApplication::translate("DeckLibrary", "Deck Created Successfully"), QCoreApplication::translate("DeckLibrary", "%1: %2 of %3 cards have a picture.")
                                                                      .arg(r.deck.name)
                                                                      .arg(r.pictures)
                                                                      .arg(deckfolder::kStandardCards)}));
}

void DeckLibrary::cmdExportDeckFolder_Click()
{
    // Both a current entry and an existing file are required, because dbName_ may be empty or may
    // name a file that is gone.
    if (!ui->lstDeckNames->currentItem() || !decks::deckFileExists(dbName_)) {
        MsgBox(QCoreApplication::translate("DeckLibrary", "Please select the deck to export."));
        return;
    }
    deckfolder::exportFolder(this, dbName_);
}

void DeckLibrary::cmdBack_Click() { leaveToStart(); }

void DeckLibrary::cmdExit_Click() { UnloadAllForms(); }

// Closing the window by its frame goes back to the start screen, as Back does.
void DeckLibrary::closeEvent(QCloseEvent *e)
{
    // The close is ignored so the window is not closed here; cmdBack_Click unloads it and shows
    // the start screen.
    e->ignore();
    cmdBack_Click();
}
