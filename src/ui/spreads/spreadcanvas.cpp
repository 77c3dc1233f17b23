/*
 * Shows a spread's positions as draggable card-back pictures on a scrolled surface drawn kZoom
 * times larger, while each place is stored in twips of the unzoomed canvas. A hidden template
 * picture and label from the form give each new position its picture, size, font and starting
 * place; addPosition copies them, and placeWidget turns the stored twips into zoomed pixel
 * geometry and grows the surface to match. An event filter on each picture handles focus,
 * arrow-key nudges and mouse drags, clamps every move to the canvas, and emits positionClicked on
 * a drop or on Enter, Return or Space. layout returns the places in position order for saving, and
 * a close is handed to a closeRequested listener when one is connected.
 */
#include "ui/spreads/spreadcanvas.h"
#include "ui_spreadcanvas.h"

#include "core/app/cardback.h"
#include "core/app/readinglimits.h"
#include "core/app/units.h"
#include "ui/common/forms.h"
#include "ui/common/picturebox.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTransform>
#include <QVBoxLayout>
#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {
// The stored label offset inside an opened layout's picture.
const QPoint kTemplateLabelOffset = twipsPoint(30, -60);
// Far beyond any canvas, but kept where a pixel position cannot overflow.
constexpr double kFarTwips = 1e6;

QPoint zoomed(QPoint p) { return p * SpreadCanvas::kZoom; }
QSize zoomed(QSize s) { return s * SpreadCanvas::kZoom; }

// The canvas proper in the base colour; a stored place beyond it shows on the window colour around.
class Surface : public QWidget {
public:
    using QWidget::QWidget;
    // The canvas rectangle in surface pixels, set by growSurface; the rest of the surface shows
    // the window colour.
    QRect canvas;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Window));
        p.fillRect(canvas, palette().color(QPalette::Base));
        p.setPen(palette().color(QPalette::Mid));
        // The outline is drawn one pixel in so it stays inside the canvas rectangle.
        p.drawRect(canvas.adjusted(0, 0, -1, -1));
    }
};
} // namespace

SpreadCanvas::SpreadCanvas(QWidget *parent) : QWidget(parent), ui(new Ui::SpreadCanvas)
{
    ui->setupUi(this);
    // The back is drawn for the zoomed size, so it stays sharp; its logical size is the canvas's own.
    ui->picCard0->setPicture(cardback::image(2.0 * kZoom));
    ui->picCard0->setBorder(true);
    // The template sits at 90,60 twips with the standard card box size, and each new position
    // starts there.
    ui->picCard0->setGeometry(twipsRect(90, 60, kCardBoxWidthTwips, kCardBoxHeightTwips));
    QFont f(QStringLiteral("Arial Black"));
    // Falls back to the widget's own font in bold when Arial Black is not installed.
    if (!QFontDatabase::hasFamily(f.family())) {
        f = font();
        f.setBold(true);
    }
    f.setPointSizeF(14.25);
    ui->lblPosition0->setFont(f);
    ui->lblPosition0->setGeometry(QRect(kTemplateLabelOffset, twipsSize(375, 405)));

    auto *surface = new Surface;
    surface->setObjectName(QStringLiteral("picCanvas"));
    surface_ = surface;
    // The surface scrolls, so places larger than the window stay reachable.
    view_ = new QScrollArea(this);
    view_->setObjectName(QStringLiteral("scrCanvas"));
    view_->setFrameShape(QFrame::NoFrame);
    view_->setWidget(surface_);
    view_->setFocusPolicy(Qt::NoFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
}

SpreadCanvas::~SpreadCanvas() { delete ui; }

void SpreadCanvas::formUnload()
{
    // The child window that hosts the canvas goes with it.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget())) {
        sub->hide();
        sub->deleteLater();
    }
    emit unloading();
}

void SpreadCanvas::closeEvent(QCloseEvent *e)
{
    // The close is always refused here; the listener, when there is one, or forms::unload decides
    // what goes.
    e->ignore();
    if (isSignalConnected(QMetaMethod::fromSignal(&SpreadCanvas::closeRequested)))
        emit closeRequested();
    else
        forms::unload(this);
}

void SpreadCanvas::clearPositions()
{
    // Deleting a picture also deletes its label, which is its child.
    for (const Position &p : std::as_const(positions_))
        delete p.pic;
    positions_.clear();
    // The drag is cleared so that no later event refers to a position that is gone.
    dragging_ = 0;
}

int SpreadCanvas::addPosition(LabelPlace place)
{
    Position p;
    // Positions are numbered from 1 in the order they are added; the number is both the object
    // name and the "position" property that positionOf checks.
    const int n = count() + 1;
    p.pic = new PictureBox(surface_);
    p.pic->setObjectName(QStringLiteral("picCard%1").arg(n));
    p.pic->setPicture(ui->picCard0->picture());
    p.pic->setBorder(true);
    p.pic->setFit(PictureBox::Fit::Stretch);
    p.pic->setFocusPolicy(Qt::StrongFocus);
    p.pic->setCursor(Qt::OpenHandCursor);
    p.pic->setAccessibleName(QCoreApplication::translate("SpreadCanvas", "Card %1").arg(n));
    p.pic->setProperty("position", n);
    p.pic->installEventFilter(this);
    // The stored size is the template's logical size; it is zoomed only when the picture is
    // placed.
    p.size = ui->picCard0->size();
    // A Corner label sits at the picture's top-left, a Template label at the stored offset.
    p.labelAt = place == LabelPlace::Corner ? QPoint(0, 0) : kTemplateLabelOffset;
    p.label = new QLabel(QString::number(n), p.pic);
    p.label->setObjectName(QStringLiteral("lblPosition%1").arg(n));
    QFont f = ui->lblPosition0->font();
    // The label lives inside the zoomed picture, so its font and geometry are scaled by kZoom too.
    f.setPointSizeF(f.pointSizeF() * kZoom);
    p.label->setFont(f);
    p.label->setGeometry(QRect(zoomed(p.labelAt), zoomed(ui->lblPosition0->size())));
    p.label->setStyleSheet(QStringLiteral("color: #f3e3b5; background: transparent;"));
    p.label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A new position starts at the template's place, converted to twips.
    p.left = pxToTwips(ui->picCard0->x());
    p.top = pxToTwips(ui->picCard0->y());
    positions_.push_back(p);
    // Placing after push_back lets growSurface count the new picture.
    placeWidget(p);
    p.label->show();
    p.pic->show();
    return n;
}

void SpreadCanvas::placeWidget(const Position &p)
{
    // Clamping each coordinate to ±kFarTwips keeps the pixel conversion and the zoom within int
    // range for extreme stored values.
    const QPoint at = twipsPoint(std::clamp(p.left, -kFarTwips, kFarTwips), std::clamp(p.top, -kFarTwips, kFarTwips));
    p.pic->setGeometry(QRect(zoomed(at), zoomed(p.size)));
    growSurface();
}

void SpreadCanvas::growSurface()
{
    // The canvas, and every stored place beyond it, so that no position is out of reach.
    QRect all(QPoint(0, 0), zoomed(twipsSize(canvasTwips_.width(), canvasTwips_.height())));
    static_cast<Surface *>(surface_)->canvas = all;
    for (const Position &p : std::as_const(positions_))
        all |= p.pic->geometry();
    const QSize size(all.right() + 1, all.bottom() + 1);
    if (surface_->size() != size)
        surface_->resize(size);
    surface_->update();
}

void SpreadCanvas::setPlace(int n, double leftTwips, double topTwips)
{
    // A number outside 1..count is ignored.
    if (n < 1 || n > count())
        return;
    Position &p = positions_[n - 1];
    p.left = leftTwips;
    p.top = topTwips;
    placeWidget(p);
}

void SpreadCanvas::turnPosition(int n)
{
    if (n < 1 || n > count())
        return;
    Position &p = positions_[n - 1];
    // The border is dropped and the box sized to the picture itself before turning; p.size is then
    // transposed so later placing uses the turned width and height.
    p.pic->setBorder(false);
    p.size = PictureBox::logicalSize(p.pic->picture());
    p.pic->resize(zoomed(p.size));
    RotateCardPicture(p.pic);
    p.size.transpose();
    placeWidget(p);
}

void SpreadCanvas::RotateCardPicture(PictureBox *pic)
{
    const QImage src = pic->picture();
    if (src.isNull())
        return;
    const QSize box = pic->size();
    // (x, y) -> (h - y, x): the upper-left, upper-right and lower-left corners land on (h, 0), (h, w), (0, 0).
    const QTransform quarter(0, 1, -1, 0, src.height(), 0);
    QImage turned = src.transformed(quarter);
    // The pixel ratio is carried over so that the turned picture keeps its logical size.
    turned.setDevicePixelRatio(src.devicePixelRatio());
    pic->setPicture(turned);
    // The box takes the old height as its width and the old width as its height.
    pic->resize(box.height(), box.width());
    pic->update();
}

void SpreadCanvas::sizeFor(int positions)
{
    // The canvas size depends on the number of positions, and growSurface then repaints at that
    // size.
    canvasTwips_ = readinglimits::canvasTwips(positions);
    growSurface();
}

void SpreadCanvas::arrangeInRow()
{
    for (int i = 0; i < count(); ++i) {
        Position &p = positions_[i];
        if (i == 0) {
            p.left = 0;
        } else {
            const Position &prev = positions_.at(i - 1);
            // Each position starts where the previous one ends, plus the gap; with 1200-twip cards
            // and a gap G, the third position sits at 2×(1200+G).
            p.left = prev.left + pxToTwips(prev.size.width()) + readinglimits::kCanvasGapTwips;
        }
        placeWidget(p);
    }
}

QPointF SpreadCanvas::place(int n) const
{
    if (n < 1 || n > count())
        return QPointF();
    return QPointF(positions_.at(n - 1).left, positions_.at(n - 1).top);
}

QVector<spreads::PositionRow> SpreadCanvas::layout() const
{
    QVector<spreads::PositionRow> out;
    for (const Position &p : positions_)
        out.push_back({p.left, p.top, false});
    return out;
}

PictureBox *SpreadCanvas::picCard(int n) const
{
    // 0 gives the hidden template; any other number outside 1..count gives nullptr.
    if (n == 0)
        return ui->picCard0;
    return n >= 1 && n <= count() ? positions_.at(n - 1).pic : nullptr;
}

QLabel *SpreadCanvas::lblPosition(int n) const
{
    if (n == 0)
        return ui->lblPosition0;
    return n >= 1 && n <= count() ? positions_.at(n - 1).label : nullptr;
}

int SpreadCanvas::positionOf(QObject *o) const
{
    // Both the property and the picture itself must match, so a widget carrying a stale or foreign
    // number gives 0.
    const int n = o->property("position").toInt();
    return n >= 1 && n <= count() && positions_.at(n - 1).pic == o ? n : 0;
}

void SpreadCanvas::moveInside(Position &p, QPointF twips)
{
    // Drops are kept on the canvas the places are measured in, whatever the window's size, so every
    // stored place lies where a reading shows it.
    const QSizeF room = QSizeF(canvasTwips_) - QSizeF(p.size * kTwipsPerPixel);
    p.left = std::clamp(twips.x(), 0.0, std::max(0.0, room.width()));
    p.top = std::clamp(twips.y(), 0.0, std::max(0.0, room.height()));
    placeWidget(p);
    view_->ensureWidgetVisible(p.pic, 0, 0);
}

bool SpreadCanvas::eventFilter(QObject *watched, QEvent *e)
{
    const int n = positionOf(watched);
    // Events of widgets that are not positions pass on untouched.
    if (!n)
        return QWidget::eventFilter(watched, e);
    Position &p = positions_[n - 1];
    switch (e->type()) {
    case QEvent::FocusIn:
        p.pic->raise();
        // A focused position is raised above the others and scrolled into view.
        p.pic->setRaised(true);
        view_->ensureWidgetVisible(p.pic, 0, 0);
        return false;
    case QEvent::FocusOut:
        p.pic->setRaised(false);
        return false;
    case QEvent::KeyPress: {
        auto *ke = static_cast<QKeyEvent *>(e);
        const int step = ke->modifiers() & Qt::ShiftModifier ? kShiftStep : kStep;
        QPoint by;
        switch (ke->key()) {
        case Qt::Key_Left: by = QPoint(-step, 0); break;
        case Qt::Key_Right: by = QPoint(step, 0); break;
        case Qt::Key_Up: by = QPoint(0, -step); break;
        case Qt::Key_Down: by = QPoint(0, step); break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // The keyboard's drop: the same question a mouse drop asks.
            emit positionClicked(n);
            return true;
        // Any other key goes on to the picture.
        default: return false;
        }
        // The arrow step is in canvas pixels, converted to twips and clamped like a drag.
        moveInside(p, QPointF(p.left, p.top) + QPointF(by * kTwipsPerPixel));
        return true;
    }
    case QEvent::MouseButtonPress: {
        auto *me = static_cast<QMouseEvent *>(e);
        // Other buttons are swallowed, so they do nothing.
        if (me->button() != Qt::LeftButton)
            return true;
        p.pic->raise();
        p.pic->setFocus(Qt::MouseFocusReason);
        dragging_ = n;
        // The press records the pointer's global place and the picture's zoomed position, and each
        // move is measured from these two.
        pressGlobal_ = me->globalPosition().toPoint();
        pressPos_ = p.pic->pos();
        return true;
    }
    case QEvent::MouseMove: {
        auto *me = static_cast<QMouseEvent *>(e);
        // Without a left-button drag on this picture, only the raised look follows focus.
        if (dragging_ != n || me->buttons() != Qt::LeftButton) {
            p.pic->setRaised(p.pic->hasFocus());
            return true;
        }
        p.pic->setRaised(true);
        // The pointer moves in zoomed pixels; the place follows in whole pixels of the canvas's own.
        const QPointF to = QPointF(pressPos_ + (me->globalPosition().toPoint() - pressGlobal_)) / kZoom;
        // With a zoom of 2, a picture pressed at zoomed x 200 and dragged 30 pixels right lands at
        // 115 canvas pixels, which is then converted to twips and clamped.
        moveInside(p, QPointF(pxToTwips(int(std::lround(to.x()))), pxToTwips(int(std::lround(to.y())))));
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *me = static_cast<QMouseEvent *>(e);
        // Only the release that ends this picture's left-button drag counts.
        if (me->button() != Qt::LeftButton || dragging_ != n)
            return true;
        dragging_ = 0;
        p.pic->setRaised(p.pic->hasFocus());
        // Each drop, even one without a move, asks the same question as Enter.
        emit positionClicked(n);
        return true;
    }
    default:
        return QWidget::eventFilter(watched, e);
    }
}
