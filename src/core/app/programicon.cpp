/*
 * Builds the program's emblem once as a list of coloured painter paths on a square and renders
 * that same list three ways, so every form of the icon matches. programEmblem paints the shapes
 * into a transparent image, and programEmblemSvg writes them as SVG path data. programIcon hands
 * out an icon engine that paints the emblem only when a size is asked for. The engine keeps each
 * painted size in one table shared by the whole process, guarded by a mutex.
 */
#include "core/app/programicon.h"

#include "core/app/starpath.h"

#include <QHash>
#include <QIconEngine>
#include <QMutex>
#include <QPainter>
#include <QPixmap>

namespace app {

QVector<EmblemShape> emblemShapes(qreal size)
{
    QVector<EmblemShape> shapes;
    // The card spans 64% of the width and 88% of the height, centred both ways; at size 32 it is
    // the rectangle (5.76, 1.92, 20.48, 28.16), leaving 5.76 on each side and 1.92 above and
    // below.
    const QRectF card(size * 0.18, size * 0.06, size * 0.64, size * 0.88);
    QPainterPath cardPath;
    cardPath.addRoundedRect(card, size * 0.06, size * 0.06);
    // The outline grows with the emblem: 1 unit wide at size 32, 8 at size 256; shapes are painted
    // in list order, so the card must come first to lie under the star and moon.
    shapes.push_back({cardPath, QColor(0x2B, 0x1E, 0x4A), QColor(0xC9, 0xA2, 0x4D), size / 32.0});
    // A crescent over an eight-pointed star: the evening motif of the program.
    const QPointF c = card.center();
    const qreal r = size * 0.2;
    const QColor gold(0xF3, 0xD9, 0x8B);
    shapes.push_back({starPath(QPointF(c.x(), c.y() + size * 0.08), r, r * 0.42, 8), gold, QColor(), 0});
    QPainterPath moon;
    moon.addEllipse(QPointF(c.x(), card.top() + size * 0.2), size * 0.1, size * 0.1);
    QPainterPath bite;
    bite.addEllipse(QPointF(c.x() + size * 0.05, card.top() + size * 0.18), size * 0.09, size * 0.09);
    // The crescent is the moon disc minus a slightly smaller disc shifted right and up, so only a
    // sliver along its lower left rim remains.
    shapes.push_back({moon.subtracted(bite), gold, QColor(), 0});
    return shapes;
}

QImage programEmblem(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    // The corners outside the rounded card stay transparent.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (const EmblemShape &s : emblemShapes(size)) {
        // Only the card has a valid stroke colour, so it is the one shape painted with an outline.
        p.setPen(s.stroke.isValid() ? QPen(s.stroke, s.strokeWidth) : QPen(Qt::NoPen));
        p.setBrush(s.fill);
        p.drawPath(s.path);
    }
    return img;
}

namespace {
// Two decimals keep the SVG short and still write emblem coordinates such as 46.08 (0.18 of 256)
// exactly.
QString number(qreal v) { return QString::number(v, 'f', 2); }

QString svgPathData(const QPainterPath &path)
{
    QStringList parts;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QString xy = number(e.x) + QLatin1Char(' ') + number(e.y);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            // Every figure is closed, as the painter closes it when filling.
            parts << (i ? QStringLiteral("Z M") : QStringLiteral("M")) + xy;
            break;
        case QPainterPath::LineToElement:
            parts << QStringLiteral("L") + xy;
            break;
        case QPainterPath::CurveToElement:
            parts << QStringLiteral("C") + xy;
            break;
        // Qt stores a cubic curve as a CurveTo holding the first control point, then two
        // CurveToData elements with the second control point and the end point, which SVG takes
        // without a letter of their own.
        case QPainterPath::CurveToDataElement:
            parts << xy;
            break;
        }
    }
    // The last figure is closed here, because the loop only closes a figure when the next MoveTo
    // begins.
    return parts.join(QLatin1Char(' ')) + QStringLiteral(" Z");
}
} // namespace

QString programEmblemSvg(int size)
{
    QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">\n")
                      .arg(size);
    for (const EmblemShape &s : emblemShapes(size)) {
        QString style = QStringLiteral("fill=\"%1\"").arg(s.fill.name());
        if (s.stroke.isValid())
            style += QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\"").arg(s.stroke.name(), number(s.strokeWidth));
        // Qt's winding fill corresponds to SVG's nonzero rule and its odd-even fill to evenodd.
        const QString rule = s.path.fillRule() == Qt::WindingFill ? QStringLiteral("nonzero") : QStringLiteral("evenodd");
        svg += QStringLiteral("  <path %1 fill-rule=\"%2\" d=\"%3\"/>\n").arg(style, rule, svgPathData(s.path));
    }
    return svg + QStringLiteral("</svg>\n");
}

namespace {
// The emblem drawn at whatever size is asked for, the first time it is asked for. Windows offer the
// window system the small sizes; a larger one (a task switcher's) is drawn only if someone wants it.
class EmblemEngine : public QIconEngine {
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        // The image is drawn at the larger side and scaled into rect, so a rect that is not square
        // stretches it.
        painter->drawImage(rect, image(std::max(rect.width(), rect.height())));
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode, QIcon::State, qreal scale) override
    {
        // A 16x16 request at scale 2 paints a 32-pixel image, and the pixel ratio set below keeps
        // it laid out as 16 logical pixels; the floor of 1 guards against an empty size.
        const int side = std::max(1, int(std::max(size.width(), size.height()) * scale));
        QPixmap pixmap = QPixmap::fromImage(image(side));
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        // The emblem is square, so the actual size is the largest square that fits: a 48x32
        // request gives 32x32.
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
    }
    // A clone carries no state of its own; the painted sizes live in the static table, so clones
    // share them.
    QIconEngine *clone() const override { return new EmblemEngine; }
    QString key() const override { return QStringLiteral("vesperine-emblem"); }

private:
    // Drawn once a size for the whole program: every window that opens asks for the same few.
    static QImage image(int side)
    {
        // The table is never emptied, so each distinct side stays painted for the life of the
        // program.
        static QMutex mutex;
        static QHash<int, QImage> drawn;
        const QMutexLocker lock(&mutex);
        auto it = drawn.find(side);
        if (it == drawn.end())
            it = drawn.insert(side, programEmblem(side));
        return *it;
    }
};
} // namespace

QIcon programIcon() { return QIcon(new EmblemEngine); }

} // namespace app
