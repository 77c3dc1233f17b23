/*
 * Collects picture files for the open deck's cards that have no picture, then stores them
 * together. openDeck must come first: it fetches the free cards, and freeSlots_ starts at their
 * number. It falls by one per added file and rises by one per removed one, and Add refuses at
 * zero. Row order in the list decides placement, with row i going to the i-th free card. Save
 * hands the files to decks::placePictures, whose callback emits pictureStored per placed card,
 * then emits storingEnded once; saving_ keeps the window open meanwhile.
 */
#include "ui/decks/pictureloader.h"
#include "ui_pictureloader.h"

#include "core/app/units.h"
#include "core/app/version.h"
#include "core/decks/cardpictures.h"
#include "core/decks/deckfiles.h"
#include "core/store/picturestore.h"
#include "ui/common/modal.h"
#include "ui/common/msgbox.h"
#include "ui/common/widgets.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QCoreApplication>

PictureLoader::PictureLoader(QWidget *parent) : QDialog(parent), ui(new Ui::PictureLoader)
{
    ui->setupUi(this);
    setWindowTitle(app::caption());
    widgets::setupReportList(ui->lstSelectedPictures, QCoreApplication::translate("PictureLoader", "Card No"));
    // Beside each file, the card it goes to, so the placement is seen before Save.
    ui->lstSelectedPictures->setColumnCount(2);
    ui->lstSelectedPictures->setHeaderLabels({QCoreApplication::translate("PictureLoader", "Card No"), QCoreApplication::translate("PictureLoader", "Goes To")});
    ui->lstSelectedPictures->header()->setStretchLastSection(false);
    ui->lstSelectedPictures->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    ui->lstSelectedPictures->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    ui->lstSelectedPictures->setTextElideMode(Qt::ElideLeft);
    // The picture frame has a fixed size given in twips, and pictures are scaled to fit inside it.
    ui->pBox->setFixedSize(twipsSize(2265, 3615));
    ui->pBox->setFit(PictureBox::Fit::Contain);
    ui->pBox->setBorder(true);

    connect(ui->cmdAddPictures, &QPushButton::clicked, this, &PictureLoader::cmdAddPictures_Click);
    connect(ui->cmdDeletePictures, &QPushButton::clicked, this, &PictureLoader::cmdDeletePictures_Click);
    connect(ui->cmdSavePictures, &QPushButton::clicked, this, &PictureLoader::cmdSavePictures_Click);
    // The preview shows the chosen entry however it became chosen: a click, the keys, an Add or a Delete.
    connect(ui->lstSelectedPictures, &QTreeWidget::currentItemChanged, this, [this] {
        // During a batch Add every new entry becomes current; adding_ holds the preview back until
        // the batch ends.
        if (!adding_)
            showPreview();
    });
}

PictureLoader::~PictureLoader() { delete ui; }

void PictureLoader::openDeck(const QString &dbName)
{
    // Choosers start in the home folder, then in the folder of the last added file.
    folder_ = QDir::homePath();
    dbName_ = dbName;
    freeCards_ = decks::freeCards(dbName_);
    freeSlots_ = int(freeCards_.size());
    // initialSlots_ keeps the starting number for the label and for the full-loader message.
    initialSlots_ = freeSlots_;
    showSlots();
}

void PictureLoader::showSlots()
{
    ui->lblSlots->setText(QCoreApplication::translate("PictureLoader", "Cards without a picture: %1    Pictures that can still be added: %2")
                              .arg(initialSlots_)
                              .arg(freeSlots_));
}

void PictureLoader::showPlacement()
{
    // Row i shows the place of the i-th free card. With free cards 3, 7 and 9 and two files, the
    // rows show cards 3 and 7; deleting the first row moves the other file to card 3.
    for (int i = 0; i < ui->lstSelectedPictures->topLevelItemCount(); ++i)
        ui->lstSelectedPictures->topLevelItem(i)->setText(
            1, i < freeCards_.size() ? decks::placeLabel(freeCards_.at(i)) : QString());
}

void PictureLoader::showPreview()
{
    const QTreeWidgetItem *item = ui->lstSelectedPictures->currentItem();
    // With no current entry the frame is cleared.
    ui->pBox->setPicture(item ? decks::readFittedPicture(item->text(0)) : QImage());
}

void PictureLoader::cmdAddPictures_Click()
{
    // A deck file moved or deleted meanwhile takes no pictures, and is not mistaken for a full deck.
    if (!decks::deckFileExists(dbName_)) {
        cannotUseFile(FileKind::Deck, FileUse::Open);
        return;
    }
    // Checked before the chooser opens, so a full loader never asks for files.
    if (freeSlots_ == 0) {
        // An empty path reaches the full-loader message in addPicture without opening the chooser.
        addPicture(QString());
        return;
    }
    // Files are put in decks::naturalOrder first, since that order decides which free card each
    // one takes.
    const QStringList files = decks::naturalOrder(
        modal::chooseFiles(this, QCoreApplication::translate("PictureLoader", "Insert Pictures"), folder_, pictures::fileFilter(), true));
    // A batch is previewed once, at its last picture, not file by file.
    adding_ = true;
    // The batch stops at the first file refused for lack of slots, and later files are dropped.
    for (const QString &file : files)
        if (!addPicture(file))
            break;
    adding_ = false;
    showPreview();
}

bool PictureLoader::addPicture(const QString &path)
{
    if (freeSlots_ == 0) {
        MsgBox(msgLines({QString::number(initialSlots_) + QCoreApplication::translate("PictureLoader", " Pictures already added"),
                         QCoreApplication::translate("PictureLoader", "You cannot add any more pictures")}),
               MsgButtons::OK, MsgIcon::Critical);
        return false;
    }
    // The absolute path is both the entry text and what duplicates are compared against.
    const QString full = QFileInfo(path).absoluteFilePath();
    folder_ = QFileInfo(full).absolutePath();
    for (int i = 0; i < ui->lstSelectedPictures->topLevelItemCount(); ++i) {
        if (ui->lstSelectedPictures->topLevelItem(i)->text(0) == full) {
            MsgBox(msgLines({QCoreApplication::translate("PictureLoader", "This Picture has already added."), QCoreApplication::translate("PictureLoader", "Please select another picture")}),
                   MsgButtons::OK, MsgIcon::Exclamation);
            // A duplicate returns true, so a batch goes on with its next file.
            return true;
        }
    }
    QTreeWidgetItem *item = widgets::addEntry(ui->lstSelectedPictures, full);
    item->setToolTip(0, full);
    ui->lstSelectedPictures->setCurrentItem(item);
    --freeSlots_;
    showSlots();
    showPlacement();
    return true;
}

void PictureLoader::cmdDeletePictures_Click()
{
    if (ui->lstSelectedPictures->topLevelItemCount() == 0) {
        MsgBox(QCoreApplication::translate("PictureLoader", "Picture has been deleted. Please add another picture"));
        return;
    }
    const QList<QTreeWidgetItem *> items = ui->lstSelectedPictures->selectedItems();
    // Only the first selected entry is removed, giving back one slot.
    if (items.isEmpty())
        return;
    delete items.first();
    ++freeSlots_;
    showSlots();
    showPlacement();
}

void PictureLoader::setBusy(bool busy)
{
    // saving_ is the flag that reject and closeEvent test.
    saving_ = busy;
    for (QWidget *w : {static_cast<QWidget *>(ui->cmdAddPictures), static_cast<QWidget *>(ui->cmdDeletePictures),
                       static_cast<QWidget *>(ui->cmdSavePictures), static_cast<QWidget *>(ui->lstSelectedPictures)})
        w->setEnabled(!busy);
    ui->prgSave->setVisible(busy);
}

void PictureLoader::cmdSavePictures_Click()
{
    if (ui->lstSelectedPictures->topLevelItemCount() == 0) {
        MsgBox(QCoreApplication::translate("PictureLoader", "Please Select Picture(s)"));
        return;
    }
    // The collection stays, so nothing is lost once the file is back in its place.
    if (!decks::deckFileExists(dbName_)) {
        cannotUseFile(FileKind::Deck, FileUse::Save);
        return;
    }
    QStringList files;
    // Files are passed in list order, the same order that showPlacement labels.
    for (int i = 0; i < ui->lstSelectedPictures->topLevelItemCount(); ++i)
        files << ui->lstSelectedPictures->topLevelItem(i)->text(0);

    setBusy(true);
    ui->prgSave->setRange(0, int(files.size()));
    ui->prgSave->setValue(0);
    QVector<int> marked;
    const decks::PlaceReport report =
        decks::placePictures(dbName_, files, [this, &marked](int done, int card, const QImage &fitted) {
            ui->prgSave->setValue(done);
            ui->pBox->setPicture(fitted);
            if (card > 0) {
                emit pictureStored(card, fitted);
                marked << card;
            }
        });
    // stored_ counts the positive card numbers in the report, so storedCount answers for this Save
    // only.
    stored_ = int(std::count_if(report.cards.begin(), report.cards.end(), [](int c) { return c > 0; }));
    // The list is emptied after every Save that reaches placePictures, whether or not it
    // succeeded.
    ui->lstSelectedPictures->clear();
    setBusy(false);
    // Nothing was kept when the deck could not be written: the cards marked on the way are unmarked.
    emit storingEnded(report.error.isEmpty() ? QVector<int>() : marked);
    if (!report.error.isEmpty()) {
        MsgBox(msgLines({QCoreApplication::translate("PictureLoader", "The Pictures could not be saved."), report.error}), MsgButtons::OK,
               MsgIcon::Exclamation);
    } else if (!report.unusable.isEmpty())
        MsgBox(msgLines(QStringList{QCoreApplication::translate("PictureLoader", "These Pictures could not be used and were not saved:")} + report.unusable),
               MsgButtons::OK, MsgIcon::Exclamation);
    // The dialog closes as accepted whether or not storing succeeded.
    accept();
}

// The window cannot be closed while pictures are being stored.
void PictureLoader::reject()
{
    if (!saving_)
        QDialog::reject();
}

void PictureLoader::closeEvent(QCloseEvent *e)
{
    // Both Escape, through reject, and the frame's close button are ignored while saving_ is set.
    if (saving_)
        e->ignore();
    else
        QDialog::closeEvent(e);
}
