/*
 * A framed overlay panel that, once shown, holds its caller for a fixed pause while the window
 * keeps painting. The constructor builds it hidden, with a heading, a fan of three card backs and
 * a note, and watches the parent so that a resize while visible recentres it. showAndWait centres,
 * shows and raises the panel, paints it at once, then runs a nested event loop until a single-shot
 * timer quits it.
 */
#include "reading/waitpanel.h"

#include "app/cardback.h"

#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace {
int &pauseLength()
{
    // A function-local static, so every panel shares one pause: 3000 ms until setPauseMs changes
    // it.
    static int ms = 3000;
    return ms;
}

QPixmap fannedBacks()
{
    const QImage back = cardback::image(2.0);
    const QSize s = back.deviceIndependentSize().toSize();
    // Two card widths plus an 8-pixel margin, doubled for a device pixel ratio of 2.0. For
    // example, a 60×100 back gives (128, 108) × 2 = a 256×216 pixmap.
    QPixmap fan(QSize(s.width() * 2 + 8, s.height() + 8) * 2);
    fan.setDevicePixelRatio(2.0);
    fan.fill(Qt::transparent);
    QPainter p(&fan);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < 3; ++i) {
        p.save();
        // Centres are half a card width apart, and the backs are turned by -12, 0 and +12 degrees
        // about their own centres.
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
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("WaitPanel { background: #f7f3e8; border: 2px solid #2b1e4a; }"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 18, 28, 18);
    layout->setSpacing(8);
    auto *label6 = new QLabel(QStringLiteral("Please Wait ..."), this);
    label6->setObjectName(QStringLiteral("Label6"));
    label6->setStyleSheet(QStringLiteral("font-size: 16pt; font-weight: bold; color: #2b1e4a;"));
    auto *label4 = new QLabel(this);
    label4->setObjectName(QStringLiteral("Label4"));
    label4->setPixmap(fannedBacks());
    auto *label7 = new QLabel(QStringLiteral("Vesperine is generating the Tarot result...."), this);
    label7->setObjectName(QStringLiteral("Label7"));
    for (QLabel *l : {label6, label4, label7}) {
        l->setAlignment(Qt::AlignCenter);
        layout->addWidget(l);
    }
    hide();
    if (parent)
        parent->installEventFilter(this);
}

int WaitPanel::pauseMs() { return pauseLength(); }
void WaitPanel::setPauseMs(int ms) { pauseLength() = ms; }

void WaitPanel::centre()
{
    adjustSize();
    if (QWidget *p = parentWidget())
        move((p->width() - width()) / 2, (p->height() - height()) / 2);
}

bool WaitPanel::eventFilter(QObject *watched, QEvent *event)
{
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
    QEventLoop loop;
    QTimer::singleShot(pauseLength(), &loop, &QEventLoop::quit);
    // ExcludeUserInputEvents lets paints and timers run but holds clicks and keys back until the
    // pause ends.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}
