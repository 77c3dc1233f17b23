/*
 * Shows a reading's cards on a cloth inside a scroll area. It adds zoom, arrow-key movement
 * between cards, a close-up dialog, and a picture of the cards for reports and sharing. Cards are
 * PictureBoxes kept in lists that run in step: the boxes, their number labels, their places in
 * full-size pixels and their ShownCard details. Slot 0 comes from the form, loadCard adds more on
 * demand, and each box carries its slot as an "index" property. layOut sets numbers, places and
 * details while the cards stay hidden; reveal shows them, and arrange sizes the places from the
 * pictures, sets the bounds and fits the view. The menus sit in a hidden menu bar that menus()
 * hands out.
 */
#include "ui/reading/cardwindow.h"
#include "ui_cardwindow.h"

#include "core/app/cardback.h"
#include "core/app/units.h"
#include "core/app/version.h"
#include "core/reading/report.h"
#include "core/reading/sharepicture.h"
#include "ui/common/forms.h"
#include "ui/common/helpmenu.h"
#include "ui/common/nav.h"
#include "ui/common/picturebox.h"
#include "ui/common/readingactions.h"
#include "ui/frame/framewindow.h"
#include "ui/reading/cardaccess.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {
// Colour of the cloth; it also fills the background of cardsPicture and the shared picture.
const QColor kCloth(0xe9, 0xe3, 0xd3);
// The cloth shown around the outermost cards, at full size.
constexpr int kMarginPx = 8;
// A position number's box at full size, and the smallest type it shrinks to and still reads.
constexpr int kNumberWidthTwips = 210;
// These twips are turned into pixels through twipsSize, after scaling.
constexpr int kNumberHeightTwips = 405;
constexpr int kNumberMarginPx = 2;
// Below this point size the number stops shrinking, even at small zooms.
constexpr double kSmallestNumberPt = 6.0;

// A font set in pixels has no point size; the desktop's usual one stands in.
double pointsOf(const QFont &font) { return font.pointSizeF() > 0 ? font.pointSizeF() : 9.0; }

// Sizes a position number for cards shown at `zoom` of their full size (`design` being its font
// there), so that it covers the same share of a small card as of a large one.
void scaleNumber(QLabel *label, const QFont &design, double zoom)
{
    const double designPt = pointsOf(design);
    // Example: a 9 pt design at zoom 0.5 would be 4.5 pt, so it is held at 6 pt and by is 0.667.
    // At zoom 1 by is 1; at zoom 2 by is 2.
    const double by = std::max(kSmallestNumberPt, designPt * zoom) / designPt;
    QFont font = design;
    font.setPointSizeF(designPt * by);
    // Skipping an unchanged font avoids resizing every label on each zoom pass.
    if (label->font() == font)
        return;
    label->setFont(font);
    // The margin scales by the same factor; at by 0.5 the 2 px margin becomes 1 px.
    label->setMargin(int(std::lround(kNumberMarginPx * by)));
    // Two-digit numbers widen the box; it never gets narrower than its design.
    label->setMinimumSize(twipsSize(kNumberWidthTwips * by, kNumberHeightTwips * by));
    label->adjustSize();
}
} // namespace

CardWindow::CardWindow(QWidget *parent) : QWidget(parent), ui(new Ui::CardWindow)
{
    ui->setupUi(this);
    setWindowTitle(app::caption());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kCloth);
    setPalette(pal);

    // The cards lie on a cloth that the view scales and scrolls; it is as large as the spread.
    cloth_ = new QWidget;
    cloth_->setObjectName(QStringLiteral("picCloth"));
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("scrCards"));
    scroll_->setFrameShape(QFrame::NoFrame);
    // When the cloth is smaller than the viewport, it sits in the middle.
    scroll_->setAlignment(Qt::AlignCenter);
    // The scroll area takes no focus, so the keyboard goes to the cards.
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidget(cloth_);
    // Screen readers hear the cloth as a list of the cards.
    cardaccess::markCards(cloth_);
    // The viewport is watched for Ctrl+wheel zooming.
    scroll_->viewport()->installEventFilter(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);
    recurring_ = new QLabel(this);
    recurring_->setObjectName(QStringLiteral("lblRecurring"));
    recurring_->setAccessibleName(tr("Cards that keep coming up"));
    recurring_->setWordWrap(true);
    recurring_->setTextFormat(Qt::PlainText);
    // Read out with the window; it takes no focus, so Tab still goes from the cards to the report.
    recurring_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    recurring_->setContentsMargins(8, 4, 8, 6);
    recurring_->setBackgroundRole(QPalette::Base);
    recurring_->setForegroundRole(QPalette::Text);
    recurring_->setAutoFillBackground(true);
    recurring_->hide();
    layout->addWidget(recurring_);
    // The form's card and label move onto the cloth, so they scroll and scale with the other
    // cards.
    ui->picCard->setParent(cloth_);
    ui->lblCardPosition->setParent(cloth_);

    // Index 0 ties the form's card to slot 0 of the lists; indexOf and cardaccess both read it.
    ui->picCard->setProperty("index", 0);
    ui->picCard->setPicture(cardback::image());
    ui->picCard->setFit(PictureBox::Fit::Stretch);
    // A first geometry only; applyZoom sets the real one once the reading is arranged.
    ui->picCard->setGeometry(twipsRect(120, 90, kCardBoxWidthTwips, kCardBoxHeightTwips));
    ui->picCard->setFocusPolicy(Qt::StrongFocus);
    ui->picCard->setCursor(Qt::PointingHandCursor);
    ui->picCard->setAccessibleName(report::cardAlternative(1, QString(), false));
    ui->lblCardPosition->setProperty("index", 0);
    ui->lblCardPosition->setGeometry(twipsRect(0, 0, kNumberWidthTwips, kNumberHeightTwips));
    // Clicks on the number pass through to the card beneath.
    ui->lblCardPosition->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Colours through the palette: a style sheet would be worked out again each time a label moves
    // into its card box.
    QPalette badge = ui->lblCardPosition->palette();
    badge.setColor(QPalette::Window, QColor(0x2b, 0x1e, 0x4a));
    badge.setColor(QPalette::WindowText, QColor(0xf3, 0xe3, 0xb5));
    ui->lblCardPosition->setPalette(badge);
    ui->lblCardPosition->setAutoFillBackground(true);
    // The template label is sized for full size; loadCard copies its font, margin and minimum
    // size.
    scaleNumber(ui->lblCardPosition, numberFont(), 1.0);
    // The four lists are always appended together, so slot i means the same card in each.
    cards_ << ui->picCard;
    labels_ << ui->lblCardPosition;
    places_ << QRect();
    shown_ << ShownCard();
    ui->picCard->installEventFilter(this);
    connect(ui->picCard, &PictureBox::clicked, this, [this] { openCard(0); });

    // The menus live in the frame's menu bar while the reading is shown; this bar only holds them.
    menubar_ = new QMenuBar(this);
    menubar_->setObjectName(QStringLiteral("menubar"));
    menubar_->hide();
    QMenu *file = menubar_->addMenu(QCoreApplication::translate("CardWindow", "&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    const auto add = [this](QMenu *menu, const char *name, const QString &text, void (CardWindow::*slot)(),
                            const QList<QKeySequence> &keys = {}) {
        // Each action is tied to a member slot of this window and named for lookup by object name.
        QAction *a = menu->addAction(text, this, slot);
        a->setObjectName(QLatin1String(name));
        a->setShortcuts(keys);
        return a;
    };
    add(file, "mnuStart", QCoreApplication::translate("CardWindow", "&Srtart Again"), &CardWindow::mnuStart_Click);
    add(file, "mnuCastAgain", QCoreApplication::translate("CardWindow", "&Cast Again"), &CardWindow::mnuCastAgain_Click,
        {QKeySequence(Qt::CTRL | Qt::Key_R)});
    file->addSeparator();
    add(file, "mnuSaveReport", QCoreApplication::translate("CardWindow", "Save Report..."), &CardWindow::mnuSaveReport_Click,
        {QKeySequence(Qt::CTRL | Qt::Key_S)});
    add(file, "mnuPrint", QCoreApplication::translate("CardWindow", "Print..."), &CardWindow::mnuPrint_Click, {QKeySequence(Qt::CTRL | Qt::Key_P)});
    add(file, "mnuExportPdf", QCoreApplication::translate("CardWindow", "Export as PDF..."), &CardWindow::mnuExportPdf_Click);
    add(file, "mnuSharePicture", QCoreApplication::translate("CardWindow", "S&hare as Picture..."), &CardWindow::mnuSharePicture_Click);
    file->addSeparator();
    // The journal entry calls a free function, so it does not go through add.
    file->addAction(QCoreApplication::translate("CardWindow", "Reading &Journal..."), this, [] { nav::openJournal(nav::Opener::Reading); })
        ->setObjectName(QStringLiteral("mnuJournal"));
    file->addSeparator();
    add(file, "mnuExit", QCoreApplication::translate("CardWindow", "Exi&t"), &CardWindow::mnuExit_Click);
    QMenu *view = menubar_->addMenu(QCoreApplication::translate("CardWindow", "&View"));
    view->setObjectName(QStringLiteral("mnuView"));
    add(view, "mnuZoomIn", QCoreApplication::translate("CardWindow", "Zoom &In"), &CardWindow::zoomIn,
        {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    add(view, "mnuZoomOut", QCoreApplication::translate("CardWindow", "Zoom &Out"), &CardWindow::zoomOut, {QKeySequence::ZoomOut});
    add(view, "mnuFit", QCoreApplication::translate("CardWindow", "&Fit"), &CardWindow::fitToWindow, {QKeySequence(Qt::CTRL | Qt::Key_0)});
    helpmenu::addHelpMenu(menubar_, this, helpmenu::AboutMode::Modal);
}

CardWindow::~CardWindow() { delete ui; }

// value() gives nullptr for a slot that does not exist.
PictureBox *CardWindow::picCard(int index) const { return cards_.value(index); }
QLabel *CardWindow::lblCardPosition(int index) const { return labels_.value(index); }
QWidget *CardWindow::cardArea() const { return scroll_->viewport(); }

int CardWindow::loadCard()
{
    // The new slot goes at the end of every list, so its index is the old count.
    const int index = count();
    auto *box = new PictureBox(cloth_);
    // It shares the form card's object name; the "index" property tells the boxes apart.
    box->setObjectName(ui->picCard->objectName());
    box->setProperty("index", index);
    // The box starts with card 0's current picture until a face is set.
    box->setPicture(ui->picCard->picture());
    box->setFit(PictureBox::Fit::Stretch);
    box->setGeometry(ui->picCard->geometry());
    box->setFocusPolicy(Qt::StrongFocus);
    box->setCursor(Qt::PointingHandCursor);
    box->installEventFilter(this);
    // index is captured by value, so each box opens its own slot.
    connect(box, &PictureBox::clicked, this, [this, index] { openCard(index); });
    // New boxes stay hidden until reveal.
    box->hide();
    // The label copies the template's text, look and sizes, so every number looks alike before
    // scaling.
    auto *label = new QLabel(ui->lblCardPosition->text(), cloth_);
    label->setObjectName(ui->lblCardPosition->objectName());
    label->setProperty("index", index);
    label->setAlignment(ui->lblCardPosition->alignment());
    label->setPalette(ui->lblCardPosition->palette());
    label->setAutoFillBackground(true);
    label->setMargin(ui->lblCardPosition->margin());
    label->setFont(ui->lblCardPosition->font());
    label->setGeometry(ui->lblCardPosition->geometry());
    label->setMinimumSize(ui->lblCardPosition->minimumSize());
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->hide();
    cards_ << box;
    labels_ << label;
    places_ << QRect();
    shown_ << ShownCard();
    return index;
}

void CardWindow::placeCard(int index, QPoint topLeft, const ShownCard &card)
{
    if (index < 0 || index >= count())
        return;
    fresh_ = false;
    // Only the top-left is known here; arrange fills in the size from the picture.
    places_[index] = QRect(topLeft, QSize());
    shown_[index] = card;
    // The accessible name is rebuilt from the card's number, name and reversal.
    cards_[index]->setAccessibleName(report::cardAlternative(card.number, card.name, card.reversed));
}

void CardWindow::layOut(const QList<reading::Place> &places)
{
    ++readingNumber_;
    // A new layout starts without the line of recurring cards.
    setRecurring({});
    const int n = int(places.size());
    // Slots are only ever added, never removed, so earlier slots are reused.
    while (count() < n)
        loadCard();
    laidOut_ = n;
    for (int i = 0; i < n; ++i) {
        const reading::Place &p = places[i];
        cards_[i]->hide();
        QLabel *label = labels_[i];
        // Each label becomes a child of its card, so it sits in the card's top-left corner and
        // moves with it.
        label->setParent(cards_[i]);
        label->move(0, 0);
        label->setText(QString::number(p.number));
        label->adjustSize();
        label->show();
        // Places are given in twips and kept in pixels.
        placeCard(i, twipsPoint(p.twips.x(), p.twips.y()),
                  ShownCard{p.number, p.title, p.meaning, p.card.card, p.card.keyword, p.text(), p.reversed, QImage()});
    }
}

void CardWindow::reveal()
{
    // Only the slots of the current layout are shown.
    for (int i = 0; i < laidOut_; ++i)
        cards_[i]->show();
    // arrange must follow show, because it skips hidden boxes when sizing the bounds.
    arrange();
    if (PictureBox *first = picCard(0))
        first->setFocus(Qt::OtherFocusReason);
}

void CardWindow::setFace(int index, const QImage &face)
{
    // An index outside the slots is ignored; only the close-up details change, not the box's
    // picture.
    if (index >= 0 && index < count())
        shown_[index].face = face;
}

QImage CardWindow::shownForm(const QImage &picture)
{
    // An opaque picture stays as it is: the painter draws it without blending, and a card is turned
    // without converting it first.
    if (picture.format() == QImage::Format_RGB32)
        return picture;
    // Any other format, one with alpha included, is converted once to premultiplied ARGB.
    return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void CardWindow::arrange()
{
    bounds_ = QRect();
    // A box with no picture takes the size of an empty card box.
    const QSize empty = twipsSize(kCardBoxWidthTwips, kCardBoxHeightTwips);
    for (int i = 0; i < count(); ++i) {
        PictureBox *box = cards_[i];
        if (!box->isVisibleTo(this))
            continue;
        if (box->hasPicture()) {
            const QImage shown = shownForm(box->picture());
            // The picture is replaced only when conversion changed its format, so arranging again
            // does not convert again.
            if (shown.format() != box->picture().format())
                box->setPicture(shown);
        }
        const QSize size = box->hasPicture() ? PictureBox::logicalSize(box->picture()) : empty;
        places_[i].setSize(size);
        // Every place counts, wherever it lies: a card stored far out still shows.
        bounds_ |= places_[i];
    }
    // The margin is added only when at least one card is visible; an invalid bounds rect stops
    // applyZoom.
    if (bounds_.isValid())
        bounds_.adjust(-kMarginPx, -kMarginPx, kMarginPx, kMarginPx);
    // The fit needs the new bounds, so it comes after them.
    fitToWindow();
    // Scaled while the rest of the window paints.
    PictureBox::scaleAhead(cards_);
}

QRect CardWindow::cardPlace(int index) const { return places_.value(index); }

double CardWindow::fittingZoom() const
{
    if (!bounds_.isValid())
        return 1.0;
    // The viewport's size with no scroll bars showing.
    const QSize room = scroll_->maximumViewportSize();
    // A hair under the exact ratio, so rounding never makes the cloth a pixel wider than its room.
    const double z = std::min(double(room.width()) / bounds_.width(), double(room.height()) / bounds_.height()) * 0.9999;
    // Fitting never enlarges a card beyond its full size.
    return std::clamp(z, kMinZoom, 1.0);
}

void CardWindow::fitToWindow() { setZoom(fittingZoom()); }

// Zooming from the menu or keys keeps the middle of the view in place.
void CardWindow::zoomIn() { zoomAround(zoom_ * kZoomStep, scroll_->viewport()->rect().center()); }

void CardWindow::zoomOut() { zoomAround(zoom_ / kZoomStep, scroll_->viewport()->rect().center()); }

void CardWindow::setZoom(double zoom)
{
    // Every zoom, from any source, is held within kMinZoom and kMaxZoom.
    zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
    applyZoom();
}

void CardWindow::zoomAround(double zoom, QPoint anchor)
{
    // spot is the full-size cloth point under the anchor; cloth_->pos() is negative once the view
    // is scrolled. Example: anchor (100,100), cloth at (-200,0), zoom 1, so spot is (300,100).
    const QPointF spot = QPointF(anchor - cloth_->pos()) / zoom_;
    setZoom(zoom);
    // After the zoom that point lies at spot * zoom_; scrolling to it minus the anchor keeps it
    // under the anchor. At zoom 2 the example scrolls to (500,100).
    const QPointF now = spot * zoom_ - QPointF(anchor);
    scroll_->horizontalScrollBar()->setValue(int(std::lround(now.x())));
    scroll_->verticalScrollBar()->setValue(int(std::lround(now.y())));
}

void CardWindow::applyZoom()
{
    // Nothing can be placed before arrange has set the bounds.
    if (!bounds_.isValid())
        return;
    const auto scaled = [this](int v) { return int(std::lround(v * zoom_)); };
    cloth_->resize(scaled(bounds_.width()), scaled(bounds_.height()));
    for (int i = 0; i < count(); ++i) {
        if (!cards_[i]->isVisibleTo(this))
            continue;
        // Places are taken relative to the bounds' corner, which includes the margin, so the
        // margin becomes the cloth's edge.
        const QRect r = places_[i].translated(-bounds_.topLeft());
        const QPoint from(scaled(r.left()), scaled(r.top()));
        const QPoint to(scaled(r.left() + r.width()), scaled(r.top() + r.height()));
        // Both edges are scaled and the size is their difference, so neighbouring cards neither
        // gap nor overlap. Example at zoom 0.5: left 11 and width 11 give from 6 and to 11, width
        // 5, meeting the next card at 11.
        cards_[i]->setGeometry(QRect(from, QSize(to.x() - from.x(), to.y() - from.y())));
        // The numbers follow the zoom, within their smallest size.
        scaleNumber(labels_[i], numberFont(), zoom_);
    }
}

QFont CardWindow::numberFont() const
{
    // The window's font in bold is the numbers' design font at full size.
    QFont bold = font();
    bold.setBold(true);
    return bold;
}

int CardWindow::indexOf(QObject *o) const
{
    // A missing property reads as 0, so the pointer check confirms the match; a label shares its
    // card's index but is not in cards_, so it gets -1.
    const int index = o->property("index").toInt();
    return index >= 0 && index < count() && cards_.at(index) == o ? index : -1;
}

void CardWindow::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // Every resize fits the view again, which replaces any zoom set by hand.
    fitToWindow();
}

bool CardWindow::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == scroll_->viewport()) {
        if (e->type() == QEvent::Wheel) {
            auto *we = static_cast<QWheelEvent *>(e);
            // With Ctrl held the wheel zooms around the pointer and is consumed even when its
            // delta is zero; without Ctrl it scrolls as usual.
            if (we->modifiers() & Qt::ControlModifier) {
                const int dy = we->angleDelta().y();
                if (dy != 0)
                    zoomAround(dy > 0 ? zoom_ * kZoomStep : zoom_ / kZoomStep, we->position().toPoint());
                return true;
            }
        }
        return QWidget::eventFilter(watched, e);
    }
    const int index = indexOf(watched);
    if (index < 0)
        return QWidget::eventFilter(watched, e);
    PictureBox *box = cards_[index];
    switch (e->type()) {
    case QEvent::FocusIn:
        // A covered card shows its mark around its visible edges; Return shows it whole.
        box->setRaised(true);
        // The scroll area scrolls just far enough to bring the card into view, with no extra
        // margin.
        scroll_->ensureWidgetVisible(box, 0, 0);
        break;
    case QEvent::FocusOut:
        box->setRaised(false);
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(e)->key();
        // Return, Enter and Space open the close-up and are consumed.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            openCard(index);
            return true;
        }
        // Right and Down step +1, Left and Up -1, in slot order rather than by where cards lie on
        // the cloth.
        const int by = key == Qt::Key_Right || key == Qt::Key_Down ? 1 : key == Qt::Key_Left || key == Qt::Key_Up ? -1 : 0;
        if (by == 0)
            break;
        // Hidden slots are skipped; at either end the focus stays put.
        for (int i = index + by; i >= 0 && i < count(); i += by)
            if (cards_[i]->isVisibleTo(this)) {
                cards_[i]->setFocus(Qt::TabFocusReason);
                break;
            }
        // An arrow key is consumed even when no card takes the focus, so it never scrolls the
        // view.
        return true;
    }
    default: break;
    }
    return QWidget::eventFilter(watched, e);
}

void CardWindow::openCard(int index)
{
    // A slot that does not exist or is hidden is ignored.
    if (index < 0 || index >= count() || !cards_[index]->isVisibleTo(this))
        return;
    // The close-up is created once and reused for every card after that.
    if (!view_) {
        view_ = new CardView(this);
        view_->setObjectName(QStringLiteral("frmCardView"));
        view_->setWindowFlag(Qt::Dialog);
        // Window-modal: it blocks this window while it is open.
        view_->setWindowModality(Qt::WindowModal);
    }
    QList<ShownCard> shown;
    // The close-up gets only the visible slots, in slot order.
    for (int i = 0; i < count(); ++i)
        if (cards_[i]->isVisibleTo(this))
            shown << shown_[i];
    view_->setCards(shown);
    view_->showCard(index);
    view_->show();
    view_->raise();
    view_->activateWindow();
}

QList<QMenu *> CardWindow::menus() const { return menubar_->findChildren<QMenu *>(Qt::FindDirectChildrenOnly); }

QImage CardWindow::cardsPicture() const
{
    if (!bounds_.isValid())
        return QImage();
    // Drawn at twice the pixel density, with bounds as the logical size, so the picture stays
    // sharp when enlarged.
    const qreal dpr = 2.0;
    QImage image(bounds_.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(kCloth);
    QPainter p(&image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Places are in cloth coordinates, so moving the origin puts the bounds' corner at the image's
    // corner.
    p.translate(-bounds_.topLeft());
    // In the order they lie on the cloth, whatever the view's zoom.
    for (QObject *child : cloth_->children()) {
        const int i = indexOf(child);
        if (i < 0 || !cards_[i]->isVisibleTo(this))
            continue;
        // A card without a picture leaves the cloth showing.
        if (cards_[i]->hasPicture())
            p.drawImage(QRectF(places_[i]), cards_[i]->picture());
        // The number as it is at full size, whatever the view's zoom made of it.
        const double by = pointsOf(labels_[i]->font()) / pointsOf(numberFont());
        p.save();
        p.translate(places_[i].topLeft());
        p.scale(1 / by, 1 / by);
        // The label is drawn at its card's top-left corner, where it sits as a child of the card.
        labels_[i]->render(&p, QPoint(), QRegion(), RenderFlag::DrawChildren);
        p.restore();
    }
    return image;
}

void CardWindow::formUnload()
{
    // The child window that hosts the card window goes with it.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget())) {
        sub->hide();
        forms::discard(sub);
    }
}

// The cards stay as long as the reading; the frame's own buttons are the reading's ways out.
void CardWindow::closeEvent(QCloseEvent *e) { e->ignore(); }

void CardWindow::mnuStart_Click()
{
    // Nothing happens when no frame window is loaded.
    if (FrameWindow *frame = forms::loaded<FrameWindow>())
        frame->restart();
}

void CardWindow::mnuCastAgain_Click()
{
    emit castAgainAsked();
}

void CardWindow::mnuExit_Click()
{
    // With no frame loaded, every form is unloaded instead.
    if (FrameWindow *frame = forms::loaded<FrameWindow>())
        frame->exitProgram();
    else
        UnloadAllForms();
}

void CardWindow::mnuSaveReport_Click()
{
    if (FrameWindow *frame = forms::loaded<FrameWindow>())
        readingactions::saveReport(frame, readingName_, *frame->RTB()->document(), cardsPicture());
}

void CardWindow::mnuPrint_Click()
{
    if (FrameWindow *frame = forms::loaded<FrameWindow>())
        readingactions::print(frame, *frame->RTB()->document(), cardsPicture());
}

void CardWindow::mnuExportPdf_Click()
{
    if (FrameWindow *frame = forms::loaded<FrameWindow>())
        readingactions::exportPdf(frame, readingName_, *frame->RTB()->document(), cardsPicture());
}

void CardWindow::setReadingDetails(const QDateTime &when, const QString &deck)
{
    readingWhen_ = when;
    readingDeck_ = deck;
}

void CardWindow::setRecurring(const QStringList &lines)
{
    // Lines are joined one per line under a heading; an empty list clears the text.
    recurring_->setText(lines.isEmpty() ? QString() : tr("Keeps coming up:") + QLatin1Char('\n') + lines.join(QLatin1Char('\n')));
    // The label shows only while there is something to say.
    recurring_->setVisible(!lines.isEmpty());
}

QImage CardWindow::sharedPicture() const
{
    reading::ShareText text;
    text.title = readingName_;
    text.subtitle = reading::shareSubtitle(readingWhen_, readingDeck_);
    // Only visible cards of the current layout, in slot order, get a line of text.
    for (int i = 0; i < laidOut_; ++i)
        if (cards_[i]->isVisibleTo(this))
            text.cards << reading::shareCardLine(shown_[i].number, shown_[i].positionTitle, shown_[i].name, shown_[i].reversed);
    // The cloth colour and the number badge's colour frame the shared picture.
    return reading::sharePicture(cardsPicture(), text, kCloth, QColor(0x2b, 0x1e, 0x4a));
}

void CardWindow::mnuSharePicture_Click()
{
    // The top-level window is the parent for the share dialog.
    readingactions::sharePicture(window(), readingName_, sharedPicture());
}
