/*
 * Lists the shared decks in a three-column tree and records what the user picked before the dialog
 * is accepted. Open, Enter or a double click on a row go through open(), which finds the deck by
 * the row's position in decks_ and keeps its folder. Other Folder accepts with only the choice
 * set, and Cancel rejects, leaving the choice None. The caller reads choice() and folder() after
 * the dialog returns Accepted.
 */
#include "ui/deckfolder/shareddeckchooser.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

SharedDeckChooser::SharedDeckChooser(const QVector<deckfolder::SharedDeck> &decks, QWidget *parent)
    : QDialog(parent), decks_(decks)
{
    setObjectName(QStringLiteral("dlgSharedDecks"));
    setWindowTitle(tr("Import Deck Folder"));
    setModal(true);

    auto *intro = new QLabel(tr("Decks other programs share on this computer. Choose one, or another folder."), this);
    intro->setObjectName(QStringLiteral("lblSharedDecks"));
    intro->setWordWrap(true);

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("lstSharedDecks"));
    list_->setAccessibleName(tr("Shared decks"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    list_->setHeaderLabels({tr("Name"), tr("Cards"), tr("Location")});
    list_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    list_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    list_->header()->setStretchLastSection(true);
    intro->setBuddy(list_);
    // Rows are added in the order of decks_ with no sorting, so a row number is also an index into
    // decks_.
    for (const deckfolder::SharedDeck &d : decks_) {
        auto *item = new QTreeWidgetItem(list_, {d.name, QString::number(d.cards), QDir::toNativeSeparators(d.folder)});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setToolTip(2, QDir::toNativeSeparators(d.folder));
    }
    // The first deck is selected so that Open works at once.
    if (list_->topLevelItemCount() > 0)
        list_->setCurrentItem(list_->topLevelItem(0));

    auto *buttons = new QDialogButtonBox(this);
    // Open is the default button, so Enter opens the selected deck.
    open_ = buttons->addButton(tr("&Open"), QDialogButtonBox::AcceptRole);
    open_->setObjectName(QStringLiteral("cmdOpenSharedDeck"));
    open_->setAccessibleName(tr("Open the chosen deck"));
    open_->setDefault(true);
    QPushButton *other = buttons->addButton(tr("Other &Folder..."), QDialogButtonBox::ActionRole);
    other->setObjectName(QStringLiteral("cmdOtherFolder"));
    other->setAccessibleName(tr("Choose another folder"));
    QPushButton *cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setText(tr("Cancel"));
    cancel->setAccessibleName(tr("Cancel"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(list_, 1);
    layout->addWidget(buttons);

    connect(open_, &QPushButton::clicked, this, &SharedDeckChooser::open);
    connect(list_, &QTreeWidget::itemActivated, this, &SharedDeckChooser::open);
    // Open is enabled only while some row is current.
    connect(list_, &QTreeWidget::currentItemChanged, this, [this] { open_->setEnabled(list_->currentItem() != nullptr); });
    connect(other, &QPushButton::clicked, this, [this] {
        choice_ = Choice::OtherFolder;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    open_->setEnabled(list_->currentItem() != nullptr);
    resize(640, 360);
    list_->setFocus();
}

void SharedDeckChooser::open()
{
    // With no current item, or a row outside decks_, the dialog stays open.
    const int row = list_->currentItem() ? list_->indexOfTopLevelItem(list_->currentItem()) : -1;
    if (row < 0 || row >= decks_.size())
        return;
    choice_ = Choice::Deck;
    folder_ = decks_[row].folder;
    accept();
}
