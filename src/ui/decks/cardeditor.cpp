/*
 * Edits the cards of one deck file in a main window: a list of card slots, the texts and arcana of
 * the chosen card, and its picture. Choosing a slot reads that card from dbName_ and fills the
 * fields with quiet_ set, so filling them writes nothing. After that, each edit is written field
 * by field while auto-save is ticked. Save writes all the texts at once, but only when the card
 * has a picture and no box is blank. Pictures are added through a separate PictureLoader form
 * whose signals mark cards and show previews here. Cards are numbered from 1 throughout, while
 * list rows start at 0.
 */
#include "ui/decks/cardeditor.h"
#include "ui_cardeditor.h"

#include "core/app/programicon.h"
#include "core/app/units.h"
#include "core/app/version.h"
#include "core/decks/cards.h"
#include "core/decks/deckback.h"
#include "core/decks/deckfiles.h"
#include "core/links/pages.h"
#include "core/store/picturestore.h"
#include "ui/common/forms.h"
#include "ui/common/linklabel.h"
#include "ui/common/helpmenu.h"
#include "ui/common/keyboardpick.h"
#include "ui/common/modal.h"
#include "ui/common/msgbox.h"
#include "ui/common/widgets.h"
#include "ui/decks/appstate.h"
#include "ui/decks/pictureloader.h"

#include <QCloseEvent>
#include <QDir>
#include <QPointer>
#include <QCoreApplication>

CardEditor::CardEditor(QWidget *parent) : QMainWindow(parent), ui(new Ui::CardEditor)
{
    ui->setupUi(this);
    setWindowTitle(app::caption());
    setWindowIcon(app::programIcon());
    ui->picCard->setFixedSize(twipsSize(2265, 3615));
    ui->picCard->setFit(PictureBox::Fit::Contain);
    ui->picCard->setBorder(true);
    ui->picCard->setToolTip(QCoreApplication::translate("CardEditor", "Preview / Display of inserted pictures"));
    helpmenu::addHelpMenu(ui->menubar, this, helpmenu::AboutMode::Modeless);

    connect(ui->lstPictures, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { lstPictures_Click(item); });
    // Picking a card with the keyboard goes to the same handler as a click.
    listkeys::pickWithKeys(ui->lstPictures, [this](QTreeWidgetItem *item) { lstPictures_Click(item); });
    connect(ui->txtCard, &QLineEdit::textChanged, this,
            [this] { autoSave(QStringLiteral("card"), ui->txtCard->text().trimmed()); });
    // Watched so that leaving the name box saves the name again; see eventFilter.
    ui->txtCard->installEventFilter(this);
    connect(ui->txtKeyword, &QLineEdit::textChanged, this,
            [this] { autoSave(QStringLiteral("keyword"), ui->txtKeyword->text().trimmed()); });
    connect(ui->txtNormalMeaning, &QPlainTextEdit::textChanged, this,
            [this] { autoSave(QStringLiteral("normaldesc"), ui->txtNormalMeaning->toPlainText().trimmed()); });
    connect(ui->txtReverseMeaning, &QPlainTextEdit::textChanged, this,
            [this] { autoSave(QStringLiteral("reversedesc"), ui->txtReverseMeaning->toPlainText().trimmed()); });
    // Arcana is saved only on clicked, which setChecked does not send, so loading a card does not
    // write it back.
    connect(ui->optMajorArcana, &QRadioButton::clicked, this, [this] { autoSave(QStringLiteral("ismajorarcana"), true); });
    connect(ui->optMinorArcana, &QRadioButton::clicked, this, [this] { autoSave(QStringLiteral("ismajorarcana"), false); });

    linklabel::make(ui->Label14, [] { links::OpenSharingPage(); });
    connect(ui->cmdDeckSave, &QPushButton::clicked, this, &CardEditor::cmdDeckSave_Click);
    connect(ui->cmdDelete, &QPushButton::clicked, this, &CardEditor::cmdDelete_Click);
    connect(ui->cmdBrowsePictures, &QPushButton::clicked, this, &CardEditor::cmdBrowsePictures_Click);
    connect(ui->cmdDeckBack, &QPushButton::clicked, this, &CardEditor::cmdDeckBack_Click);
    connect(ui->cmdBack, &QPushButton::clicked, this, &CardEditor::cmdBack_Click);
    connect(ui->cmdExit, &QPushButton::clicked, this, &CardEditor::cmdExit_Click);
    connect(ui->mnuBack, &QAction::triggered, ui->cmdBack, &QPushButton::click);
    connect(ui->mnuSave, &QAction::triggered, ui->cmdDeckSave, &QPushButton::click);
    connect(ui->mnuDelete, &QAction::triggered, ui->cmdDelete, &QPushButton::click);
    connect(ui->mnuExit, &QAction::triggered, ui->cmdExit, &QPushButton::click);
}

CardEditor::~CardEditor() { delete ui; }

void CardEditor::formLoad()
{
    widgets::setupReportList(ui->lstPictures, QCoreApplication::translate("CardEditor", "No. of Cards"));
    // A long name is cut short in the label and shown whole in its tip.
    ui->lblDeckName->setText(strLastDeckName);
    ui->lblDeckName->setToolTip(strLastDeckName);
    ui->lblCards->setText(QString::number(intNoOfCards));
}

void CardEditor::openDeck(const QString &dbName, const QVector<bool> &saved)
{
    dbName_ = dbName;
    ui->lstPictures->clear();
    // There is one entry per flag in saved, labelled from "Card 1" and coloured saved or unsaved.
    for (int i = 0; i < saved.size(); ++i)
        widgets::addEntry(ui->lstPictures, QCoreApplication::translate("CardEditor", "Card %1").arg(i + 1), i,
                          saved[i] ? widgets::kSaved : widgets::kUnsaved);
}

void CardEditor::markCard(int index, bool saved)
{
    // index starts at 1, so card 1 is row 0. An index outside the list gives no item and changes
    // nothing.
    if (QTreeWidgetItem *item = ui->lstPictures->topLevelItem(index - 1))
        item->setForeground(0, widgets::entryColour(ui->lstPictures, saved ? widgets::kSaved : widgets::kUnsaved));
}

void CardEditor::showPreview(const QImage &picture) { ui->picCard->setPicture(picture); }

int CardEditor::selectedIndex() const
{
    const QList<QTreeWidgetItem *> items = ui->lstPictures->selectedItems();
    // Gives 0 when nothing is selected, or else the row plus one; the third row gives 3.
    return items.isEmpty() ? 0 : ui->lstPictures->indexOfTopLevelItem(items.first()) + 1;
}

void CardEditor::autoSave(const QString &field, const QVariant &value)
{
    // Nothing is written while fields are being filled (quiet_), while auto-save is off, or with
    // no card chosen.
    if (quiet_ || !ui->chkAutoSave->isChecked())
        return;
    const int index = selectedIndex();
    if (index < 1)
        return;
    const bool written = decks::writeCardField(dbName_, index, field,
                                               value.typeId() == QMetaType::QString ? decks::storedText(value.toString()) : value);
    // Said once, not at every keystroke, until a write succeeds again.
    if (!written && !decks::deckFileExists(dbName_) && !missingReported_)
        cannotUseFile(FileKind::Deck, FileUse::Save);
    // The flag is cleared after a good write, so a later failure is reported again.
    missingReported_ = !written;
}

bool CardEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->txtCard && event->type() == QEvent::FocusOut)
        autoSave(QStringLiteral("card"), ui->txtCard->text().trimmed());
    return QMainWindow::eventFilter(watched, event);
}

void CardEditor::lstPictures_Click(QTreeWidgetItem *item)
{
    if (!item || ui->lstPictures->topLevelItemCount() == 0)
        return;
    const int index = ui->lstPictures->indexOfTopLevelItem(item) + 1;
    // The chosen index is remembered before the card is read.
    decks::rememberCardIndex(index);
    ui->lstPictures->setCurrentItem(item);

    decks::Card card;
    decks::readCard(dbName_, index, card);
    // quiet_ holds off autoSave while setText and setPlainText send their change signals. It must
    // be cleared again afterwards, or editing would stop saving.
    quiet_ = true;
    ui->txtCard->setText(card.name);
    ui->txtKeyword->setText(card.keyword);
    ui->txtNormalMeaning->setPlainText(card.normal);
    ui->txtReverseMeaning->setPlainText(card.reverse);
    (card.major ? ui->optMajorArcana : ui->optMinorArcana)->setChecked(true);
    ui->picCard->setPicture(card.picture);
    // When the stored picture could not be read, a notice is shown in the preview.
    if (card.pictureUnreadable)
        ui->picCard->setNotice(QCoreApplication::translate("CardEditor", "The picture of this card could not be shown."));
    quiet_ = false;
}

void CardEditor::cmdDeckSave_Click()
{
    // Kept in currentCard_ for the saveCardTexts call below.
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
    // The first blank box, in the order name, keyword, normal meaning, reverse meaning, gets the
    // focus, and nothing is saved.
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
    // A deck file that is gone is reported instead of written.
    if (!decks::deckFileExists(dbName_)) {
        cannotUseFile(FileKind::Deck, FileUse::Save);
        return;
    }
    switch (decks::saveCardTexts(dbName_, currentCard_, card)) {
    case decks::SaveOutcome::DuplicateName:
        MsgBox(QCoreApplication::translate("CardEditor", "You have already selected this card"));
        // The name box is cleared with quiet_ set, so the empty name is not auto-saved.
        quiet_ = true;
        ui->txtCard->clear();
        quiet_ = false;
        ui->txtCard->setFocus();
        break;
    case decks::SaveOutcome::Saved:
        MsgBox(QCoreApplication::translate("CardEditor", "Card Saved Successfully"));
        break;
    case decks::SaveOutcome::NoCard:
        break;
    }
}

void CardEditor::cmdDelete_Click()
{
    const int index = selectedIndex();
    if (index < 1)
        return;
    if (!decks::deckFileExists(dbName_)) {
        cannotUseFile(FileKind::Deck, FileUse::Open);
        return;
    }
    if (MsgBox(QCoreApplication::translate("CardEditor", "Are you sure you want to Delete this Card?"), MsgButtons::YesNo, MsgIcon::Information)
        != MsgAnswer::Yes)
        return;
    // The card turns red only when clearing it succeeded.
    if (decks::clearCard(dbName_, index))
        markCard(index, false);
}

void CardEditor::cmdBrowsePictures_Click()
{
    // The QPointer becomes null if the loader is destroyed while it is open, so storedCount is
    // read only from a form that still exists.
    QPointer<PictureLoader> loader = forms::get<PictureLoader>();
    // Opens over the editor and stays in front of it.
    loader->setParent(this, loader->windowFlags() | Qt::Dialog);
    loader->openDeck(dbName_);
    // While the pictures are stored, each shows here and its card turns green; if none could be kept,
    // the cards are red again.
    connect(loader, &PictureLoader::pictureStored, this, [this](int card, const QImage &fitted) {
        showPreview(fitted);
        markCard(card, true);
    });
    connect(loader, &PictureLoader::storingEnded, this, [this](const QVector<int> &unkept) {
        showPreview(QImage());
        for (int card : unkept)
            markCard(card, false);
    });
    modal::exec(loader);
    // The count is read before the form is unloaded.
    const bool stored = loader && loader->storedCount() > 0;
    forms::unload<PictureLoader>();
    // Once a picture was stored, the window comes forward with the focus on the normal meaning,
    // ready for the texts.
    if (stored) {
        activateWindow();
        ui->txtNormalMeaning->setFocus();
    }
}

void CardEditor::cmdDeckBack_Click()
{
    // Without the deck file, the button does nothing and says nothing.
    if (!decks::deckFileExists(dbName_))
        return;
    const QStringList files =
        modal::chooseFiles(this, QCoreApplication::translate("CardEditor", "Deck Back"), QDir::homePath(), pictures::fileFilter(), false);
    if (files.isEmpty())
        return;
    // Only the first chosen file is used.
    const pictures::ReadResult picture = pictures::readFile(files.first());
    if (!picture.ok()) {
        MsgBox(msgLines({QCoreApplication::translate("CardEditor", "The picture could not be read."), picture.error}), MsgButtons::OK,
               MsgIcon::Exclamation);
        return;
    }
    if (decks::setDeckBack(dbName_, picture.image))
        MsgBox(QCoreApplication::translate("CardEditor", "The deck's back has been set."));
    else
        MsgBox(QCoreApplication::translate("CardEditor", "The deck's back could not be stored."), MsgButtons::OK, MsgIcon::Exclamation);
}

void CardEditor::cmdBack_Click()
{
    // The editor is unloaded first, then the library is told to show itself.
    forms::unload(this);
    emit backToLibrary();
}

void CardEditor::cmdExit_Click() { UnloadAllForms(); }

// Closing the window by its frame returns to the deck library, as Back does.
void CardEditor::closeEvent(QCloseEvent *e)
{
    // The close itself is ignored, because cmdBack_Click does the unloading.
    e->ignore();
    cmdBack_Click();
}
