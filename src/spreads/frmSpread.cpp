/*
 * Holds the canvas on which a spread's layout is arranged. The constructor sets up a template
 * picture and label, and each added position copies them. Each position keeps its place in twips
 * next to its widget, and the widget is moved to match. Dragging runs through an event filter
 * installed on every position picture: a left press records where the drag starts, moves follow
 * the mouse within the canvas and update the stored twips, and the release emits positionClicked.
 * Closing is handed to the frame window when one is loaded, and formUnload removes the hosting
 * child window and tells the frame.
 */
#include "spreads/frmSpread.h"
#include "ui_frmSpread.h"

#include "app/cardback.h"
#include "app/forms.h"
#include "app/picturebox.h"
#include "app/units.h"
#include "frame/MDIForm1.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTransform>

#include <algorithm>

namespace {
// Space left between positions, used both by sizeFor and by arrangeInRow.
constexpr int kGapTwips = 50;
// The stored label offset inside an opened layout's picture.
const QPoint kTemplateLabelOffset = twipsPoint(30, -60);
// Far beyond any canvas, but kept where a pixel position cannot overflow.
constexpr double kFarTwips = 1e8;
} // namespace

frmSpread::frmSpread(QWidget *parent) : QWidget(parent), ui(new Ui::frmSpread)
{
    ui->setupUi(this);
    ui->picCard0->setPicture(cardback::image());
    ui->picCard0->setBorder(true);
    ui->picCard0->setGeometry(twipsRect(90, 60, kCardBoxWidthTwips, kCardBoxHeightTwips));
    QFont f(QStringLiteral("Arial Black"));
    // When Arial Black is not installed, the widget's own font made bold stands in, and the point
    // size below is set in both cases.
    if (!QFontDatabase::hasFamily(f.family())) {
        f = font();
        f.setBold(true);
    }
    f.setPointSizeF(14.25);
    ui->lblPosition0->setFont(f);
    ui->lblPosition0->setGeometry(QRect(kTemplateLabelOffset, twipsSize(375, 405)));
}

frmSpread::~frmSpread() { delete ui; }

void frmSpread::formUnload()
{
    // The child window that hosts the canvas goes with it.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget())) {
        sub->hide();
        sub->deleteLater();
    }
    if (auto *frame = forms::loaded<MDIForm1>())
        frame->canvasGone();
}

void frmSpread::closeEvent(QCloseEvent *e)
{
    // The close itself is refused here: with a frame loaded the frame's canvasClosing takes over,
    // otherwise the form is unloaded through forms.
    e->ignore();
    if (auto *frame = forms::loaded<MDIForm1>())
        frame->canvasClosing();
    else
        forms::unload(this);
}

void frmSpread::clearPositions()
{
    // Deleting each picture also deletes its number label, which is a Qt child of the picture;
    // dragging_ is reset so it names no position in the emptied list.
    for (const Position &p : std::as_const(positions_))
        delete p.pic;
    positions_.clear();
    dragging_ = 0;
}

int frmSpread::addPosition(LabelPlace place)
{
    Position p;
    // Positions are numbered from 1, so with 3 positions the new one is 4; the number is stored as
    // the "position" property that positionOf checks.
    const int n = count() + 1;
    p.pic = new PictureBox(this);
    p.pic->setObjectName(QStringLiteral("picCard%1").arg(n));
    p.pic->setPicture(ui->picCard0->picture());
    p.pic->setBorder(true);
    p.pic->resize(ui->picCard0->size());
    p.pic->setFocusPolicy(Qt::ClickFocus);
    p.pic->setCursor(Qt::OpenHandCursor);
    p.pic->setProperty("position", n);
    p.pic->installEventFilter(this);
    p.label = new QLabel(QString::number(n), p.pic);
    p.label->setObjectName(QStringLiteral("lblPosition%1").arg(n));
    p.label->setFont(ui->lblPosition0->font());
    // Corner puts the number at the picture's top-left; Template keeps the offset used by an
    // opened layout.
    p.label->setGeometry(QRect(place == LabelPlace::Corner ? QPoint(0, 0) : kTemplateLabelOffset,
                               ui->lblPosition0->size()));
    p.label->setStyleSheet(QStringLiteral("color: #f3e3b5; background: transparent;"));
    // The label lets mouse events through, so a press on the number reaches the picture's event
    // filter and can start a drag.
    p.label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A new position starts at the template's place until setPlace or arrangeInRow moves it.
    p.left = pxToTwips(ui->picCard0->x());
    p.top = pxToTwips(ui->picCard0->y());
    positions_.push_back(p);
    placeWidget(p);
    p.label->show();
    p.pic->show();
    return n;
}

void frmSpread::placeWidget(const Position &p)
{
    // Only the widget's move is clamped; the stored twips keep the value as set, so layout()
    // returns it unchanged.
    p.pic->move(twipsPoint(std::clamp(p.left, -kFarTwips, kFarTwips), std::clamp(p.top, -kFarTwips, kFarTwips)));
}

void frmSpread::setPlace(int n, double leftTwips, double topTwips)
{
    // A number outside 1..count() is ignored.
    if (n < 1 || n > count())
        return;
    Position &p = positions_[n - 1];
    p.left = leftTwips;
    p.top = topTwips;
    placeWidget(p);
}

void frmSpread::turnPosition(int n)
{
    if (n < 1 || n > count())
        return;
    PictureBox *pic = positions_[n - 1].pic;
    pic->setBorder(false);
    pic->setAutoSize(true);
    RotateCardPicture(pic);
}

void frmSpread::RotateCardPicture(PictureBox *pic)
{
    const QImage src = pic->picture();
    if (src.isNull())
        return;
    // The box size is read before the turn so the resize swaps its sides, e.g. a 100 by 150 pixel
    // box becomes 150 by 100.
    const QSize box = pic->size();
    // (x, y) -> (h - y, x): the upper-left, upper-right and lower-left corners land on (h, 0), (h, w), (0, 0).
    const QTransform quarter(0, 1, -1, 0, src.height(), 0);
    QImage turned = src.transformed(quarter);
    // Keeping the source's device pixel ratio makes the turned image show at the same scale as
    // before.
    turned.setDevicePixelRatio(src.devicePixelRatio());
    pic->setPicture(turned);
    pic->resize(box.height(), box.width());
    pic->update();
}

void frmSpread::sizeFor(int positions)
{
    const QSize t(pxToTwips(ui->picCard0->width()), pxToTwips(ui->picCard0->height()));
    // For example, a 1000 by 1500 twip template and 3 positions give 3 x 1050 = 3150 by 3 x 1550 =
    // 4650 twips.
    canvasTwips_ = QSize(positions * (t.width() + kGapTwips), positions * (t.height() + kGapTwips));
    const QSize px = twipsSize(canvasTwips_.width(), canvasTwips_.height());
    setMinimumSize(px);
    resize(px);
}

void frmSpread::arrangeInRow()
{
    for (int i = 0; i < count(); ++i) {
        Position &p = positions_[i];
        if (i == 0) {
            p.left = 0;
        } else {
            const Position &prev = positions_.at(i - 1);
            // Each left follows the previous picture's current width, so a turned (wider) card
            // pushes the next ones further; e.g. a 1000 twip first card at 0 puts the second at
            // 1050.
            p.left = prev.left + pxToTwips(prev.pic->width()) + kGapTwips;
        }
        placeWidget(p);
    }
}

QPointF frmSpread::place(int n) const
{
    // Out of range returns a null point at (0, 0).
    if (n < 1 || n > count())
        return QPointF();
    return QPointF(positions_.at(n - 1).left, positions_.at(n - 1).top);
}

QVector<spreads::PositionRow> frmSpread::layout() const
{
    QVector<spreads::PositionRow> out;
    for (const Position &p : positions_)
        out.push_back({p.left, p.top, false});
    return out;
}

PictureBox *frmSpread::picCard(int n) const
{
    if (n == 0)
        return ui->picCard0;
    return n >= 1 && n <= count() ? positions_.at(n - 1).pic : nullptr;
}

QLabel *frmSpread::lblPosition(int n) const
{
    if (n == 0)
        return ui->lblPosition0;
    return n >= 1 && n <= count() ? positions_.at(n - 1).label : nullptr;
}

int frmSpread::positionOf(QObject *o) const
{
    const int n = o->property("position").toInt();
    // Both the property and the picture stored in that slot must match, so any other object, even
    // one with a "position" property, gives 0.
    return n >= 1 && n <= count() && positions_.at(n - 1).pic == o ? n : 0;
}

bool frmSpread::eventFilter(QObject *watched, QEvent *e)
{
    const int n = positionOf(watched);
    // Events on anything that is not a position picture go to the default handling.
    if (!n)
        return QWidget::eventFilter(watched, e);
    Position &p = positions_[n - 1];
    switch (e->type()) {
    case QEvent::FocusIn:
        p.pic->raise();
        return false;
    case QEvent::MouseButtonPress: {
        auto *me = static_cast<QMouseEvent *>(e);
        // Presses with other buttons are consumed without starting a drag.
        if (me->button() != Qt::LeftButton)
            return true;
        p.pic->raise();
        p.pic->setFocus(Qt::MouseFocusReason);
        dragging_ = n;
        // The press is kept in global coordinates because the picture moves under the cursor
        // during the drag, which would make widget-local positions drift.
        pressGlobal_ = me->globalPosition().toPoint();
        pressPos_ = p.pic->pos();
        return true;
    }
    case QEvent::MouseMove: {
        auto *me = static_cast<QMouseEvent *>(e);
        // A move with no drag of this picture under way, or with other buttons held, only clears
        // the raised look.
        if (dragging_ != n || me->buttons() != Qt::LeftButton) {
            p.pic->setRaised(false);
            return true;
        }
        p.pic->setRaised(true);
        QPoint to = pressPos_ + (me->globalPosition().toPoint() - pressGlobal_);
        // The picture stays on the canvas.
        to.setX(std::clamp(to.x(), 0, std::max(0, width() - p.pic->width())));
        to.setY(std::clamp(to.y(), 0, std::max(0, height() - p.pic->height())));
        if (to != p.pic->pos()) {
            p.pic->move(to);
            // Stored twips change only when the picture actually moved.
            p.left = pxToTwips(to.x());
            p.top = pxToTwips(to.y());
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *me = static_cast<QMouseEvent *>(e);
        // A release that ends no drag of this picture is consumed without emitting.
        if (me->button() != Qt::LeftButton || dragging_ != n)
            return true;
        dragging_ = 0;
        p.pic->setRaised(false);
        emit positionClicked(n);
        return true;
    }
    default:
        return QWidget::eventFilter(watched, e);
    }
}
