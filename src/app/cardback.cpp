/*
 * Draws a card back at w by h logical pixels, scaled by dpr, onto a transparent image: a rounded,
 * outlined rectangle with a smaller inset frame. The one-argument form uses the default back size.
 */
#include "app/cardback.h"

#include "app/units.h"

#include <QPainter>

namespace cardback {

QImage image(qreal dpr) { return image(kCardBackWidthPx, kCardBackHeightPx, dpr); }

QImage image(int w, int h, qreal dpr)
{
    QImage img(int(w * dpr + 0.5), int(h * dpr + 0.5), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the 1-pixel pen wholly inside the image.
    const QRectF r(0.5, 0.5, w - 1.0, h - 1.0);
    p.setPen(QPen(QColor(0xC9, 0xA2, 0x4D), 1.0));
    p.setBrush(QColor(0x2B, 0x1E, 0x4A));
    p.drawRoundedRect(r, w * 0.08, w * 0.08);
    p.drawRect(r.adjusted(w * 0.12, w * 0.12, -w * 0.12, -w * 0.12));
    return img;
}

} // namespace cardback
