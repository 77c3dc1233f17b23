/*
 * Describes the emblem once as shapes in proportion to a square size: a rounded card, an
 * eight-pointed star and a crescent. The same shape list is painted into an antialiased image or
 * written out as SVG paths, so both forms show the same drawing. The icon keeps images at seven
 * sizes, drawn on first use.
 */
#include "app/programicon.h"

#include "app/starpath.h"

#include <QPainter>

namespace app {

QVector<EmblemShape> emblemShapes(qreal size)
{
    QVector<EmblemShape> shapes;
    // At size 32 the card spans (5.76, 1.92) to 26.24 by 30.08.
    const QRectF card(size * 0.18, size * 0.06, size * 0.64, size * 0.88);
    QPainterPath cardPath;
    cardPath.addRoundedRect(card, size * 0.06, size * 0.06);
    // The stroke width is size/32, one pixel at 32.
    shapes.push_back({cardPath, QColor(0x2B, 0x1E, 0x4A), QColor(0xC9, 0xA2, 0x4D), size / 32.0});
    // A crescent over an eight-pointed star: the evening motif of the program.
    const QPointF c = card.center();
    const qreal r = size * 0.2;
    const QColor gold(0xF3, 0xD9, 0x8B);
    // Eight points with an inner radius of 0.42 of the outer, centred a little below the card's
    // middle.
    shapes.push_back({starPath(QPointF(c.x(), c.y() + size * 0.08), r, r * 0.42, 8), gold, QColor(), 0});
    QPainterPath moon;
    moon.addEllipse(QPointF(c.x(), card.top() + size * 0.2), size * 0.1, size * 0.1);
    QPainterPath bite;
    bite.addEllipse(QPointF(c.x() + size * 0.05, card.top() + size * 0.18), size * 0.09, size * 0.09);
    // Subtracting a slightly offset circle leaves a crescent opening to the right.
    shapes.push_back({moon.subtracted(bite), gold, QColor(), 0});
    return shapes;
}

QImage programEmblem(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (const EmblemShape &s : emblemShapes(size)) {
        // An invalid QColor marks a shape with no outline.
        p.setPen(s.stroke.isValid() ? QPen(s.stroke, s.strokeWidth) : QPen(Qt::NoPen));
        p.setBrush(s.fill);
        p.drawPath(s.path);
    }
    return img;
}

namespace {
QString number(qreal v) { return QString::number(v, 'f', 2); }

QString svgPathData(const QPainterPath &path)
{
    QStringList parts;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        // Coordinates are written with two decimals.
        const QString xy = number(e.x) + QLatin1Char(' ') + number(e.y);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            // Every figure is closed, as the painter closes it when filling.
            parts << (i ? QStringLiteral("Z M") : QStringLiteral("M")) + xy;
            break;
        case QPainterPath::LineToElement:
            parts << QStringLiteral("L") + xy;
            break;
        // A curve's first control point follows C. The next two data elements, the second control
        // point and the end point, are appended as bare pairs.
        case QPainterPath::CurveToElement:
            parts << QStringLiteral("C") + xy;
            break;
        case QPainterPath::CurveToDataElement:
            parts << xy;
            break;
        }
    }
    // The closing Z ends the last figure, which no later MoveTo closes.
    return parts.join(QLatin1Char(' ')) + QStringLiteral(" Z");
}
} // namespace

QString programEmblemSvg(int size)
{
    QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">\n")
                      .arg(size);
    for (const EmblemShape &s : emblemShapes(size)) {
        // name() writes #rrggbb, leaving out alpha.
        QString style = QStringLiteral("fill=\"%1\"").arg(s.fill.name());
        if (s.stroke.isValid())
            style += QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\"").arg(s.stroke.name(), number(s.strokeWidth));
        // Qt's winding fill maps to SVG nonzero, odd-even fill to evenodd.
        const QString rule = s.path.fillRule() == Qt::WindingFill ? QStringLiteral("nonzero") : QStringLiteral("evenodd");
        svg += QStringLiteral("  <path %1 fill-rule=\"%2\" d=\"%3\"/>\n").arg(style, rule, svgPathData(s.path));
    }
    return svg + QStringLiteral("</svg>\n");
}

QIcon programIcon()
{
    // Drawn once: every window that opens asks for it. Kept as images, which outlive the application.
    static const QVector<QImage> sizes = [] {
        QVector<QImage> images;
        for (int s : {16, 24, 32, 48, 64, 128, 256})
            images << programEmblem(s);
        return images;
    }();
    QIcon icon;
    for (const QImage &image : sizes)
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

} // namespace app
