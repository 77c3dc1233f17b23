/*
 * Shows a recognised folder in a dialog, lets the user change which picture each card gets, and
 * runs the import. The dialog works on its own copy of the match. Each choice in the picture box
 * goes through match_.assign, and then the card table and the left-over lists are redrawn from
 * that copy. Thumbnails of every candidate and of the back are read on a private thread pool, and
 * each one is stored in thumbnails_ by path and set on the table, the box and the back label as it
 * arrives. importDeck is called directly from cmdImport_Click; Cancel and closing during it only
 * set a flag that the progress callback returns.
 */
#include "ui/deckfolder/deckfolderpreview.h"
#include "ui_deckfolderpreview.h"

#include "core/app/programicon.h"
#include "core/store/filemode.h"
#include "ui/common/msgbox.h"
#include "ui/common/widgets.h"

#include <QCoreApplication>
#include <QCloseEvent>
#include <QDir>
#include <QHeaderView>
#include <QImageReader>
#include <QPixmap>
#include <QSet>
#include <QtConcurrent/QtConcurrentMap>

namespace {

// The table's icon size. Thumbnails are made at twice this size and marked with device pixel ratio
// 2, so they stay sharp on high-density screens.
constexpr QSize kThumb(40, 66);

// A small picture read at its reduced size (JPEG decoders skip most of the work), keeping its shape.
QImage thumbnail(const QString &path)
{
    const store::OpenedFile opened = store::openRegularFile(path);
    if (!opened.ok())
        return QImage();
    QImageReader reader(opened.file.get());
    reader.setDecideFormatFromContent(true);
    // size() comes from the header without decoding. When the reader cannot tell it, the whole
    // image is decoded and scaled afterwards instead.
    const QSize full = reader.size();
    const qreal dpr = 2.0;
    if (full.isValid())
        reader.setScaledSize(full.scaled(kThumb * dpr, Qt::KeepAspectRatio));
    QImage image;
    if (!reader.read(&image))
        return QImage();
    if (!full.isValid())
        image = image.scaled(kThumb * dpr, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // With ratio 2, that 66x132 image takes 33x66 logical pixels.
    image.setDevicePixelRatio(dpr);
    return image;
}

QString cardLabel(const deckfolder::FolderMatch &m, int card)
{
    // A card with no name from the folder falls back to its English name. Numbering starts at 1,
    // so card 0 shows as "1. ...".
    const QString name = m.texts[card].name.isEmpty() ? deckfolder::englishName(card) : m.texts[card].name;
    return QStringLiteral("%1. %2").arg(card + 1).arg(name);
}

} // namespace

DeckFolderPreview::DeckFolderPreview(const deckfolder::FolderMatch &match, QWidget *parent)
    : QDialog(parent), ui(new Ui::DeckFolderPreview), match_(match)
{
    ui->setupUi(this);
    setWindowIcon(app::programIcon());
    widgets::showValue(ui->lblFolder, QDir::toNativeSeparators(match_.folder));
    ui->txtDeckName->setText(match_.name);

    ui->tblCards->setColumnCount(2);
    ui->tblCards->setHorizontalHeaderLabels({QStringLiteral("Card"), QStringLiteral("Picture")});
    // There is one row per standard card, whatever the folder held.
    ui->tblCards->setRowCount(deckfolder::kStandardCards);
    ui->tblCards->setIconSize(kThumb);
    ui->tblCards->verticalHeader()->hide();
    ui->tblCards->verticalHeader()->setDefaultSectionSize(kThumb.height() + 6);
    ui->tblCards->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    ui->tblCards->horizontalHeader()->setStretchLastSection(true);
    ui->cboPicture->setIconSize(QSize(kThumb.width() / 2, kThumb.height() / 2));
    ui->prgImport->setRange(0, 1);
    ui->prgImport->setValue(0);

    // Item 0 carries an empty path, so choosing it takes the picture off the card. The other items
    // carry the full path as data and the folder-relative path as text.
    ui->cboPicture->addItem(QCoreApplication::translate("DeckFolder", "(no picture)"), QString());
    for (const QString &c : std::as_const(match_.candidates))
        ui->cboPicture->addItem(shown(c), c);

    fillCards();
    showLeftOver();
    connect(ui->tblCards, &QTableWidget::currentCellChanged, this, [this] { showSelectedCard(); });
    connect(ui->cboPicture, &QComboBox::activated, this, &DeckFolderPreview::cboPicture_Change);
    connect(ui->cmdImport, &QPushButton::clicked, this, &DeckFolderPreview::cmdImport_Click);
    connect(ui->cmdCancel, &QPushButton::clicked, this, &DeckFolderPreview::cmdCancel_Click);
    // The handler is already connected, so selecting row 0 also sets the picture box to card 1's
    // picture.
    ui->tblCards->setCurrentCell(0, 0);

    // Thumbnails come in the background; the screen is usable before they are all there.
    thumbPaths_ = match_.candidates;
    // The back is appended last, so the indexes of the candidates are unchanged.
    if (!match_.back.isEmpty())
        thumbPaths_ << match_.back;
    connect(&thumbs_, &QFutureWatcher<QImage>::resultReadyAt, this, &DeckFolderPreview::thumbnailReady);
    // Results arrive in any order. resultReadyAt gives the index into thumbPaths_, so that list
    // must not change while the mapping runs.
    thumbs_.setFuture(QtConcurrent::mapped(&thumbPool_, thumbPaths_, thumbnail));
}

DeckFolderPreview::~DeckFolderPreview()
{
    // Cancelling skips the images not yet started, and waiting lets those under way finish before
    // the dialog's members are destroyed.
    thumbs_.cancel();
    thumbs_.waitForFinished();
    delete ui;
}

QString DeckFolderPreview::shown(const QString &path) const
{
    // For example, <folder>/cards/01.jpg is shown as cards/01.jpg, with native separators.
    return QDir::toNativeSeparators(QDir(match_.folder).relativeFilePath(path));
}

void DeckFolderPreview::fillCards()
{
    for (int card = 0; card < deckfolder::kStandardCards; ++card)
        showCard(card);
}

void DeckFolderPreview::showCard(int card)
{
    // The new items replace the row's old ones, and the table owns them.
    auto *name = new QTableWidgetItem(cardLabel(match_, card));
    const QString path = match_.pictures[card];
    auto *picture = new QTableWidgetItem(path.isEmpty() ? QCoreApplication::translate("DeckFolder", "(no picture)") : shown(path));
    // Only a thumbnail that has already arrived is used here; later ones are set by
    // thumbnailReady.
    if (const auto it = thumbnails_.constFind(path); !path.isEmpty() && it != thumbnails_.constEnd())
        picture->setIcon(QPixmap::fromImage(it.value()));
    ui->tblCards->setItem(card, 0, name);
    ui->tblCards->setItem(card, 1, picture);
}

void DeckFolderPreview::showLeftOver()
{
    ui->lstUnmatchedCards->clear();
    for (int card : match_.unmatchedCards())
        ui->lstUnmatchedCards->addItem(cardLabel(match_, card));
    ui->lstUnmatchedFiles->clear();
    // A folder may leave thousands of files over: each is looked up once.
    const QSet<QString> onCards(match_.pictures.begin(), match_.pictures.end());
    QSet<QString> listed;
    QStringList lines;
    for (const deckfolder::Unmatched &u : std::as_const(match_.unmatched)) {
        listed.insert(u.file);
        if (!onCards.contains(u.file))
            lines << QStringLiteral("%1 (%2)").arg(shown(u.file), u.reason);
    }
    // Pictures taken off a card by hand are left over too.
    for (const QString &c : std::as_const(match_.candidates))
        if (!listed.contains(c) && !onCards.contains(c))
            lines << QCoreApplication::translate("DeckFolder", "%1 (taken off its card)").arg(shown(c));
    ui->lstUnmatchedFiles->addItems(lines);
    // The summary is one line of count and back, followed by any warnings on their own lines.
    QStringList summary{QCoreApplication::translate("DeckFolder", "%1 of %2 cards have a picture").arg(match_.matchedCount()).arg(deckfolder::kStandardCards)};
    summary << (match_.back.isEmpty() ? QCoreApplication::translate("DeckFolder", "no back") : QCoreApplication::translate("DeckFolder", "a back: ") + shown(match_.back));
    widgets::showValue(ui->lblSummary, summary.join(QCoreApplication::translate("DeckFolder", "; ")) + QLatin1Char('.')
                                           + (match_.warnings.isEmpty() ? QString() : QLatin1Char('\n') + match_.warnings.join(QLatin1Char('\n'))));
    // Import needs at least one matched card and stays off while an import runs.
    ui->cmdImport->setEnabled(match_.matchedCount() > 0 && !importing_);
    if (match_.back.isEmpty())
        widgets::showValue(ui->picBack, QStringLiteral("(none)"));
}

void DeckFolderPreview::showSelectedCard()
{
    const int card = ui->tblCards->currentRow();
    if (card < 0)
        return;
    // A picture not found in the box (findData gives -1) shows item 0, "(no picture)".
    const int index = ui->cboPicture->findData(match_.pictures[card]);
    ui->cboPicture->setCurrentIndex(std::max(0, index));
}

void DeckFolderPreview::cboPicture_Change(int index)
{
    const int card = ui->tblCards->currentRow();
    // Changes are ignored during an import, so match_ stays as importDeck was given it.
    if (card < 0 || importing_)
        return;
    // Everything is redrawn from match_, since the rows, the lists and the summary may all follow
    // from the new assignment.
    match_.assign(card, ui->cboPicture->itemData(index).toString());
    fillCards();
    showLeftOver();
}

void DeckFolderPreview::thumbnailReady(int index)
{
    // value() gives an empty path for an index out of range instead of failing.
    const QString path = thumbPaths_.value(index);
    const QImage image = thumbs_.resultAt(index);
    thumbnails_.insert(path, image);
    if (path == match_.back && !image.isNull()) {
        ui->picBack->setPixmap(QPixmap::fromImage(image));
        ui->picBack->setAccessibleDescription(QString());
    }
    // item > 0 skips the "(no picture)" entry. A null image, from an unreadable file, is not set
    // as an icon in the box.
    if (const int item = ui->cboPicture->findData(path); item > 0 && !image.isNull())
        ui->cboPicture->setItemIcon(item, QPixmap::fromImage(image));
    // Several cards may share one picture, so every matching row gets the icon.
    for (int card = 0; card < deckfolder::kStandardCards; ++card)
        if (match_.pictures[card] == path)
            ui->tblCards->item(card, 1)->setIcon(QPixmap::fromImage(image));
}

void DeckFolderPreview::cmdImport_Click()
{
    if (importing_)
        return;
    // importing_ also stops a second run: another click while importDeck runs returns at once.
    importing_ = true;
    cancelRequested_ = false;
    for (QWidget *w : std::initializer_list<QWidget *>{ui->txtDeckName, ui->tblCards, ui->cboPicture, ui->cmdImport})
        w->setEnabled(false);
    ui->cmdCancel->setFocus();
    // The callback shows done of total on the bar and returns false once Cancel has been asked
    // for.
    result_ = deckfolder::importDeck(match_, ui->txtDeckName->text(), [this](int done, int total) {
        ui->prgImport->setRange(0, total);
        ui->prgImport->setValue(done);
        return !cancelRequested_;
    });
    importing_ = false;
    // A non-empty dbName means a deck was made. Otherwise a cancelled import closes quietly, and a
    // failed one turns the controls back on and shows the error.
    if (!result_.deck.dbName.isEmpty()) {
        accept();
        return;
    }
    if (result_.cancelled) {
        QDialog::reject();
        return;
    }
    for (QWidget *w : std::initializer_list<QWidget *>{ui->txtDeckName, ui->tblCards, ui->cboPicture, ui->cmdImport})
        w->setEnabled(true);
    ui->prgImport->setValue(0);
    MsgBox(msgLines({QCoreApplication::translate("DeckFolder", "The Deck could not be created."), result_.error}), MsgButtons::OK, MsgIcon::Exclamation);
}

// While importing, Cancel stops the work (which then leaves nothing behind) instead of closing at once.
void DeckFolderPreview::cmdCancel_Click()
{
    if (importing_)
        cancelRequested_ = true;
    else
        QDialog::reject();
}

// Escape comes here as well, so while importing it only asks for a stop.
void DeckFolderPreview::reject() { cmdCancel_Click(); }

void DeckFolderPreview::closeEvent(QCloseEvent *e)
{
    if (importing_) {
        cancelRequested_ = true;
        // Ignoring the event keeps the window open until importDeck returns.
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}
