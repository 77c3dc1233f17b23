#include "app/programicon.h"

#include "app/starpath.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace app {

QImage programEmblem(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card(size * 0.18, size * 0.06, size * 0.64, size * 0.88);
    p.setPen(QPen(QColor(0xC9, 0xA2, 0x4D), size / 32.0));
    p.setBrush(QColor(0x2B, 0x1E, 0x4A));
    p.drawRoundedRect(card, size * 0.06, size * 0.06);
    // A crescent over an eight-pointed star: the evening motif of the program.
    const QPointF c = card.center();
    const double r = size * 0.2;
    const QPainterPath star = starPath(QPointF(c.x(), c.y() + size * 0.08), r, r * 0.42, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF3, 0xD9, 0x8B));
    p.drawPath(star);
    QPainterPath moon;
    moon.addEllipse(QPointF(c.x(), card.top() + size * 0.2), size * 0.1, size * 0.1);
    QPainterPath bite;
    bite.addEllipse(QPointF(c.x() + size * 0.05, card.top() + size * 0.18), size * 0.09, size * 0.09);
    p.drawPath(moon.subtracted(bite));
    return img;
}

QIcon programIcon()
{
    QIcon icon;
    for (int s : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(programEmblem(s)));
    return icon;
}

} // namespace app
