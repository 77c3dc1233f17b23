/*
 * Runs the card editor for one deck file. formLoad() takes the deck's name and card count from
 * shared state and its file from the library window, and fillCardList() lists the cards, coloured
 * as saved or unsaved. Clicking a card reads it from the file into the boxes. While the "auto
 * save" box is checked, each edit is written to the card's field as it is typed. Save writes all
 * texts together, but only once the card has a picture and every box holds text. Loading a card
 * raises quiet_ so that filling the boxes is not written back. Back, or closing the window,
 * returns to the library.
 */
#include "decks/frmDeckDesign.h"
#include "deckfolder/libraryactions.h"
#include "ui_frmDeckDesign.h"

#include "app/appstate.h"
#include "app/forms.h"
#include "app/modal.h"
#include "app/msgbox.h"
#include "app/programicon.h"
#include "app/units.h"
#include "app/version.h"
#include "app/widgets.h"
#include "decks/cards.h"
#include "decks/deckfiles.h"
#include "decks/frmLoadPictures.h"
#include "decks/keyboardpick.h"
#include "decks/frmMain.h"
#include "help/helpmenu.h"
#include "help/modHelp.h"

#include <QCloseEvent>
#include <QPointer>

frmDeckDesign::frmDeckDesign(QWidget *parent) : QMainWindow(parent), ui(new Ui::frmDeckDesign)
{
    ui->setupUi(this);
    setWindowTitle(app::caption());
    setWindowIcon(app::programIcon());
    // The preview has a fixed size, given in twips, and shows the whole picture inside its frame.
    ui->picCard->setFixedSize(twipsSize(2265, 3615));
    ui->picCard->setFit(PictureBox::Fit::Contain);
    ui->picCard->setBorder(true);
    ui->picCard->setToolTip(QStringLiteral("Preview / Display of inserted pictures"));
    helpmenu::addHelpMenu(ui->menubar, this, helpmenu::AboutMode::Modeless);

    connect(ui->lstPictures, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { lstPictures_Click(item); });
    decks::pickWithKeys(ui->lstPictures, [this](QTreeWidgetItem *item) { lstPictures_Click(item); });
    connect(ui->txtCard, &QLineEdit::textChanged, this,
            [this] { autoSave(QStringLiteral("card"), ui->txtCard->text().trimmed()); });
    // Because of the filter, the card name is also saved when its box loses focus, and not only on
    // each change.
    ui->txtCard->installEventFilter(this);
    connect(ui->txtKeyword, &QLineEdit::textChanged, this,
            [this] { autoSave(QStringLiteral("keyword"), ui->txtKeyword->text().trimmed()); });
    connect(ui->txtNormalMeaning, &QPlainTextEdit::textChanged, this,
            [this] { autoSave(QStringLiteral("normaldesc"), ui->txtNormalMeaning->toPlainText().trimmed()); });
    connect(ui->txtReverseMeaning, &QPlainTextEdit::textChanged, this,
            [this] { autoSave(QStringLiteral("reversedesc"), ui->txtReverseMeaning->toPlainText().trimmed()); });
    connect(ui->optMajorArcana, &QRadioButton::clicked, this, [this] { autoSave(QStringLiteral("ismajorarcana"), true); });
    connect(ui->optMinorArcana, &QRadioButton::clicked, this, [this] { autoSave(QStringLiteral("ismajorarcana"), false); });

    connect(ui->Label14, &QLabel::linkActivated, this, [] { modHelp::OpenSharingPage(); });
    connect(ui->cmdDeckSave, &QPushButton::clicked, this, &frmDeckDesign::cmdDeckSave_Click);
    connect(ui->cmdDelete, &QPushButton::clicked, this, &frmDeckDesign::cmdDelete_Click);
    connect(ui->cmdBrowsePictures, &QPushButton::clicked, this, &frmDeckDesign::cmdBrowsePictures_Click);
    connect(ui->cmdBack, &QPushButton::clicked, this, &frmDeckDesign::cmdBack_Click);
    connect(ui->cmdExit, &QPushButton::clicked, this, &frmDeckDesign::cmdExit_Click);
    // Each menu entry clicks its button, so both paths run the same slot.
    connect(ui->mnuBack, &QAction::triggered, ui->cmdBack, &QPushButton::click);
    connect(ui->mnuSave, &QAction::triggered, ui->cmdDeckSave, &QPushButton::click);
    connect(ui->mnuDelete, &QAction::triggered, ui->cmdDelete, &QPushButton::click);
    connect(ui->mnuExit, &QAction::triggered, ui->cmdExit, &QPushButton::click);
    // This runs after setupUi, since it looks for the layoutPicture column and cmdBrowsePictures
    // by name.
    deckfolder::addEditorBackButton(this);
}

frmDeckDesign::~frmDeckDesign() { delete ui; }

void frmDeckDesign::formLoad()
{
    widgets::setupReportList(ui->lstPictures, QStringLiteral("No. of Cards"));
    // A long name is cut short in the label and shown whole in its tip.
    ui->lblDeckName->setText(strLastDeckName);
    ui->lblDeckName->setToolTip(strLastDeckName);
    ui->lblCards->setText(QString::number(intNoOfCards));
    // If the library is not loaded, dbName_ keeps the file of the previous load.
    if (auto *library = forms::loaded<frmMain>())
        dbName_ = library->dbName();
}

void frmDeckDesign::fillCardList(const QVector<bool> &saved)
{
    ui->lstPictures->clear();
    // Each entry holds its 0-based row as its data, while its label counts from 1. Row 0 reads
    // "Card 1".
    for (int i = 0; i < saved.size(); ++i)
        widgets::addEntry(ui->lstPictures, QStringLiteral("Card %1").arg(i + 1), i,
                          saved[i] ? widgets::kSaved : widgets::kUnsaved);
}

void frmDeckDesign::markCard(int index, bool saved)
{
    // index counts from 1, as selectedIndex() does. An index past the list gives a null item and
    // changes nothing.
    if (QTreeWidgetItem *item = ui->lstPictures->topLevelItem(index - 1))
        item->setForeground(0, widgets::entryColour(ui->lstPictures, saved ? widgets::kSaved : widgets::kUnsaved));
}

void frmDeckDesign::showPreview(const QImage &picture) { ui->picCard->setPicture(picture); }

int frmDeckDesign::selectedIndex() const
{
    const QList<QTreeWidgetItem *> items = ui->lstPictures->selectedItems();
    // Returns 0 when nothing is selected, otherwise the 1-based card number. The third row gives
    // 3.
    return items.isEmpty() ? 0 : ui->lstPictures->indexOfTopLevelItem(items.first()) + 1;
}

void frmDeckDesign::autoSave(const QString &field, const QVariant &value)
{
    // quiet_ is raised while the boxes are filled from the file, so loaded values are not written
    // back as edits.
    if (quiet_ || !ui->chkAutoSave->isChecked())
        return;
    const int index = selectedIndex();
    if (index < 1)
        return;
    // Texts are passed through storedText(), so a cleared box is stored as "" rather than NULL.
    // The arcana flag goes in as a bool.
    const bool written = decks::writeCardField(dbName_, index, field,
                                               value.typeId() == QMetaType::QString ? decks::storedText(value.toString()) : value);
    // Said once, not at every keystroke, until a write succeeds again.
    if (!written && !decks::deckFileExists(dbName_) && !missingReported_)
        cannotUseFile(QStringLiteral("Deck"), QStringLiteral("saved"));
    // The flag stays true through repeated failures and falls back to false at the first write
    // that succeeds. So failing, failing and then succeeding reports the missing file once, then
    // never again until it fails anew.
    missingReported_ = !written;
}

bool frmDeckDesign::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->txtCard && event->type() == QEvent::FocusOut)
        autoSave(QStringLiteral("card"), ui->txtCard->text().trimmed());
    // The event is passed on, so the text box still handles the focus change itself.
    return QMainWindow::eventFilter(watched, event);
}

void frmDeckDesign::lstPictures_Click(QTreeWidgetItem *item)
{
    if (!item || ui->lstPictures->topLevelItemCount() == 0)
        return;
    // The clicked row is made current here, so both the mouse path and the keyboard-pick path
    // leave the list showing the chosen card.
    const int index = ui->lstPictures->indexOfTopLevelItem(item) + 1;
    decks::rememberCardIndex(index);
    ui->lstPictures->setCurrentItem(item);

    decks::Card card;
    decks::readCard(dbName_, index, card);
    // Setting the texts fires textChanged. With quiet_ raised, autoSave ignores those signals.
    // setChecked does not emit clicked, so the arcana buttons do not save either.
    quiet_ = true;
    ui->txtCard->setText(card.name);
    ui->txtKeyword->setText(card.keyword);
    ui->txtNormalMeaning->setPlainText(card.normal);
    ui->txtReverseMeaning->setPlainText(card.reverse);
    (card.major ? ui->optMajorArcana : ui->optMinorArcana)->setChecked(true);
    ui->picCard->setPicture(card.picture);
    if (card.pictureUnreadable)
        ui->picCard->setNotice(QStringLiteral("The picture of this card could not be shown."));
    quiet_ = false;
}

void frmDeckDesign::cmdDeckSave_Click()
{
    // The card number is stored even when the save stops early.
    currentCard_ = selectedIndex();
    // A card's texts are kept only once it has its picture.
    if (!ui->picCard->hasPicture()) {
        ui->cmdBrowsePictures->setFocus();
        return;
    }
    const QList<QPair<QWidget *, QString>> boxes{{ui->txtCard, ui->txtCard->text()},
                                                 {ui->txtKeyword, ui->txtKeyword->text()},
                                                 {ui->txtNormalMeaning, ui->txtNormalMeaning->toPlainText()},
                                                 {ui->txtReverseMeaning, ui->txtReverseMeaning->toPlainText()}};
    // Focus goes to the first empty box, in the order of the list above. Nothing is saved until
    // all four hold text.
    for (const auto &[box, text] : boxes) {
        if (text.trimmed().isEmpty()) {
            box->setFocus();
            return;
        }
    }
    decks::Card card;
    card.name = ui->txtCard->text();
    card.keyword = ui->txtKeyword->text();
    card.normal = ui->txtNormalMeaning->toPlainText();
    card.reverse = ui->txtReverseMeaning->toPlainText();
    card.major = ui->optMajorArcana->isChecked();
    // The file is checked after the form, so a missing deck is reported only for a complete card.
    if (!decks::deckFileExists(dbName_)) {
        cannotUseFile(QStringLiteral("Deck"), QStringLiteral("saved"));
        return;
    }
    switch (decks::saveCardTexts(dbName_, currentCard_, card)) {
    case decks::SaveOutcome::DuplicateName:
        MsgBox(QStringLiteral("You have already selected this card"));
        // Clearing the duplicate name under quiet_ keeps auto-save from writing an empty name to
        // the card.
        quiet_ = true;
        ui->txtCard->clear();
        quiet_ = false;
        ui->txtCard->setFocus();
        break;
    case decks::SaveOutcome::Saved:
        MsgBox(QStringLiteral("Card Saved Successfully"));
        break;
    // NoCard shows nothing.
    case decks::SaveOutcome::NoCard:
        break;
    }
}

void frmDeckDesign::cmdDelete_Click()
{
    const int index = selectedIndex();
    if (index < 1)
        return;
    if (!decks::deckFileExists(dbName_)) {
        cannotUseFile(QStringLiteral("Deck"), QStringLiteral("opened"));
        return;
    }
    if (MsgBox(QStringLiteral("Are you sure you want to Delete this Card?"), MsgButtons::YesNo, MsgIcon::Information)
        != MsgAnswer::Yes)
        return;
    // The row turns to the unsaved colour only when the card was really cleared.
    if (decks::clearCard(dbName_, index))
        markCard(index, false);
}

void frmDeckDesign::cmdBrowsePictures_Click()
{
    // A QPointer is used because the loader may be deleted while its modal loop runs. The check
    // then reads storedCount() only from a loader that still exists, before it is unloaded.
    QPointer<frmLoadPictures> loader = forms::get<frmLoadPictures>();
    // Opens over the editor and stays in front of it.
    loader->setParent(this, loader->windowFlags() | Qt::Dialog);
    modal::exec(loader);
    const bool stored = loader && loader->storedCount() > 0;
    forms::unload<frmLoadPictures>();
    if (stored) {
        // The editor comes back to the front with focus on the meaning box only when at least one
        // picture was stored.
        activateWindow();
        ui->txtNormalMeaning->setFocus();
    }
}

void frmDeckDesign::cmdBack_Click()
{
    // The editor is unloaded before the library is shown.
    forms::unload(this);
    forms::get<frmMain>()->show();
}

void frmDeckDesign::cmdExit_Click() { UnloadAllForms(); }

// Closing the window by its frame returns to the deck library, as Back does.
void frmDeckDesign::closeEvent(QCloseEvent *e)
{
    // The frame's close is refused. cmdBack_Click() then unloads the editor itself.
    e->ignore();
    cmdBack_Click();
}
