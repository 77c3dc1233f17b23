/*
 * Builds a bordered panel with a title, three fanned card backs and a message, and keeps it hidden
 * until showAndWait centres it over its parent and runs a local event loop for the pause. While
 * the panel is visible it watches its parent's resizes and centres itself again. The pause length
 * is one process-wide value held in a function-local static, so setPauseMs changes it for every
 * panel at once.
 */
#include "ui/reading/waitpanel.h"

#include "core/app/cardback.h"

#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QCoreApplication>

namespace {
const QColor kPanel(0xf7, 0xf3, 0xe8);
const QColor kInk(0x2b, 0x1e, 0x4a);
constexpr int kBorder = 2;

int &pauseLength()
{
    // Defaults to three seconds and lives in a function so that every panel and both static
    // accessors share one value.
    static int ms = 3000;
    return ms;
}

// Draws three card backs, turned -12, 0 and +12 degrees about their own centres and set half a
// card apart, on a transparent pixmap at twice the pixel ratio so it stays sharp; for a 60x100
// back the pixmap is 128x108 logical and the centres fall at x 34, 64 and 94.
QPixmap fannedBacks()
{
    const QImage back = cardback::image(2.0);
    const QSize s = back.deviceIndependentSize().toSize();
    QPixmap fan(QSize(s.width() * 2 + 8, s.height() + 8) * 2);
    fan.setDevicePixelRatio(2.0);
    fan.fill(Qt::transparent);
    QPainter p(&fan);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(s.width() / 2.0 + 4 + i * s.width() / 2.0, s.height() / 2.0 + 4);
        p.rotate((i - 1) * 12);
        p.drawImage(QPointF(-s.width() / 2.0, -s.height() / 2.0), back);
        p.restore();
    }
    return fan;
}
} // namespace

WaitPanel::WaitPanel(QWidget *parent) : QFrame(parent)
{
    // Painted by the panel itself and opaque, so showing it repaints only the panel and not the
    // screen behind it. Its own colours reach its labels through the palette, in any theme.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kPanel);
    pal.setColor(QPalette::WindowText, kInk);
    setPalette(pal);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 18, 28, 18);
    layout->setSpacing(8);
    auto *label6 = new QLabel(QCoreApplication::translate("WaitPanel", "Please Wait ..."), this);
    label6->setObjectName(QStringLiteral("Label6"));
    QFont title = label6->font();
    title.setPointSize(16);
    title.setBold(true);
    label6->setFont(title);
    auto *label4 = new QLabel(this);
    label4->setObjectName(QStringLiteral("Label4"));
    label4->setPixmap(fannedBacks());
    auto *label7 = new QLabel(QCoreApplication::translate("WaitPanel", "Vesperine is generating the Tarot result...."), this);
    label7->setObjectName(QStringLiteral("Label7"));
    for (QLabel *l : {label6, label4, label7}) {
        l->setAlignment(Qt::AlignCenter);
        layout->addWidget(l);
    }
    hide();
    // Watching the parent is what lets eventFilter centre the panel again when the parent is
    // resized.
    if (parent)
        parent->installEventFilter(this);
}

void WaitPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The whole panel is filled in ink first and then the part inset by kBorder in the panel
    // colour, which leaves a two-pixel frame.
    p.fillRect(rect(), kInk);
    p.fillRect(rect().adjusted(kBorder, kBorder, -kBorder, -kBorder), kPanel);
}

int WaitPanel::pauseMs() { return pauseLength(); }
void WaitPanel::setPauseMs(int ms) { pauseLength() = ms; }

void WaitPanel::centre()
{
    // The size hint is applied first so that the centring uses the panel's real size; a parent
    // smaller than the panel gives negative offsets.
    adjustSize();
    if (QWidget *p = parentWidget())
        move((p->width() - width()) / 2, (p->height() - height()) / 2);
}

bool WaitPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Only the parent's resizes while the panel is shown are acted on; the event itself still goes
    // on unfiltered.
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible())
        centre();
    return QFrame::eventFilter(watched, event);
}

void WaitPanel::showAndWait()
{
    centre();
    show();
    raise();
    // Only the panel needs painting now; the rest of the window is as it was.
    repaint();
    // The local loop keeps painting and timers running but holds user input back until the
    // single-shot timer, tied to the loop as its context, quits it.
    QEventLoop loop;
    QTimer::singleShot(pauseLength(), &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}
