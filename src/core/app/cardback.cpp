#include "core/app/cardback.h"

#include "core/app/starpath.h"
#include "core/app/units.h"

#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <deque>

namespace cardback {

namespace {

// The palette of the default deck's faces: deep purple, gold and cream.
const QColor kField{0x2E, 0x1F, 0x52};
const QColor kLattice{0x43, 0x30, 0x72};
const QColor kGold{0xC9, 0xA2, 0x4D};
const QColor kGoldLight{0xEC, 0xD0, 0x86};

} // namespace

QImage image(qreal dpr) { return image(kCardBackWidthPx, kCardBackHeightPx, dpr); }

namespace {
// The design is the same turned half round, so a back never tells which way up its card lies.
QImage drawn(int w, int h, qreal dpr)
{
    QImage img(std::max(1, int(w * dpr + 0.5)), std::max(1, int(h * dpr + 0.5)), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::transparent);
    if (w <= 0 || h <= 0)
        return img;
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal u = std::min<qreal>(w, h * 0.6); // one measure for every stroke, so narrow backs keep their look
    const qreal line = std::max(0.6, u * 0.035);
    const QRectF outer(line / 2, line / 2, w - line, h - line);
    p.setPen(QPen(kGold, line));
    p.setBrush(kField);
    p.drawRoundedRect(outer, u * 0.1, u * 0.1);

    const QRectF inner = outer.adjusted(u * 0.12, u * 0.12, -u * 0.12, -u * 0.12);
    p.save();
    p.setClipRect(inner);
    p.setPen(QPen(kLattice, std::max(0.5, u * 0.025)));
    const qreal step = u * 0.2;
    for (qreal d = -h; d < w + h; d += step) {
        p.drawLine(QPointF(inner.left() + d, inner.top()), QPointF(inner.left() + d + inner.height(), inner.bottom()));
        p.drawLine(QPointF(inner.right() - d, inner.top()), QPointF(inner.right() - d - inner.height(), inner.bottom()));
    }
    p.restore();
    p.setPen(QPen(kGold, std::max(0.5, line * 0.6)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(inner);

    const QPointF c = inner.center();
    const qreal r = u * 0.3;
    p.setPen(QPen(kGold, std::max(0.5, line * 0.7)));
    p.setBrush(kField);
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawPath(app::starPath(c, r * 0.82, r * 0.34, 8));
    p.setBrush(kGoldLight);
    p.drawEllipse(c, r * 0.16, r * 0.16);
    for (int side : {-1, 1}) {
        const QPointF at(c.x(), c.y() + side * (inner.height() / 2 - (inner.height() / 2 - r) / 2));
        p.drawPath(app::starPath(at, u * 0.1, u * 0.035, 4));
    }
    return img;
}
} // namespace

// Every reading, pause and manual cast asks for the same few sizes again; drawing one takes longer
// than a card's whole layout.
QImage image(int w, int h, qreal dpr)
{
    struct Drawn {
        int w, h;
        qreal dpr;
        QImage image;
    };
    static QMutex mutex;
    static std::deque<Drawn> recent;
    constexpr std::size_t kKept = 8;
    {
        const QMutexLocker lock(&mutex);
        for (const Drawn &d : recent)
            if (d.w == w && d.h == h && d.dpr == dpr)
                return d.image;
    }
    QImage img = drawn(w, h, dpr);
    const QMutexLocker lock(&mutex);
    recent.push_front({w, h, dpr, img});
    if (recent.size() > kKept)
        recent.pop_back();
    return img;
}

} // namespace cardback
