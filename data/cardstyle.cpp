/*
 * Supplies the shared drawing vocabulary for the card faces: suit colours and colour mixing, small
 * builders that return QPainterPath shapes, and two painters, fillOutlined and stroke, that set
 * both pen and brush on every call so no painter state carries over between shapes. mapUnits and
 * drawSuitSymbol map a 100-unit design box onto a target area with one uniform scale. The four
 * suit symbols are drawn in that box, with the outline width divided by the scale so strokes keep
 * their pixel width.
 */
#include "cardstyle.h"

#include "core/app/starpath.h"

#include <QFontInfo>
#include <QPainter>
#include <QtMath>

namespace cardstyle {

bool fontInstalled(const QString &family, QString *error)
{
    // Qt substitutes another family for a missing font, so a resolved family that differs from the
    // one asked for means it is absent; error is written only on failure.
    if (QFontInfo(QFont(family)).family() == family)
        return true;
    *error = QStringLiteral("the font \"%1\" is not installed (Debian package fonts-dejavu-core)").arg(family);
    return false;
}

QColor suitColour(Suit suit)
{
    switch (suit) {
    case Suit::Wands: return QColor(0xB0, 0x45, 0x2A);
    case Suit::Cups: return QColor(0x22, 0x64, 0xA6);
    case Suit::Swords: return QColor(0x55, 0x60, 0x7A);
    case Suit::Pentacles: return QColor(0x3D, 0x7A, 0x3A);
    // Suit::None falls through to the colour after the switch, which the major arcana get.
    case Suit::None: break;
    }
    return QColor(0x4B, 0x2E, 0x83);
}

QColor mix(const QColor &a, const QColor &b, qreal t)
{
    // A straight blend per channel: t 0 gives a, 1 gives b, 0.10 gives 90% of a; the result is
    // opaque whatever the inputs' alpha.
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QPainterPath star(QPointF c, qreal outer, qreal inner, int points) { return app::starPath(c, outer, inner, points); }

QPainterPath heart(QPointF c, qreal s)
{
    const qreal x = c.x(), y = c.y();
    QPainterPath path;
    // The bottom tip sits 0.42 s below c and the notch 0.22 s above it; two mirrored cubics meet
    // at both.
    path.moveTo(x, y + 0.42 * s);
    path.cubicTo(x - 0.62 * s, y + 0.02 * s, x - 0.5 * s, y - 0.52 * s, x, y - 0.22 * s);
    path.cubicTo(x + 0.5 * s, y - 0.52 * s, x + 0.62 * s, y + 0.02 * s, x, y + 0.42 * s);
    path.closeSubpath();
    return path;
}

QPainterPath crescent(QPointF c, qreal r, qreal offset)
{
    QPainterPath disc, bite;
    disc.addEllipse(c, r, r);
    // The bite is 0.9 r wide and shifted right by offset and up by a quarter of it, so a positive
    // offset leaves the crescent's body on the left.
    bite.addEllipse(c + QPointF(offset, -offset * 0.25), r * 0.9, r * 0.9);
    return disc.subtracted(bite);
}

QPainterPath lemniscate(QPointF c, qreal w, qreal h)
{
    // Bernoulli's lemniscate, sampled; its natural height is about 0.35 of its width.
    QPainterPath path;
    const int steps = 96;
    for (int i = 0; i <= steps; ++i) {
        const qreal t = 2 * M_PI * i / steps;
        const qreal d = 1 + std::sin(t) * std::sin(t);
        // x spans w / 2 either side of c; the y term peaks near 0.354, so dividing by 0.7 makes
        // the curve about h tall. Step 96 lands on step 0, so the path returns to its start
        // without closeSubpath.
        const QPointF pt(c.x() + w / 2 * std::cos(t) / d, c.y() + h / 0.7 * std::sin(t) * std::cos(t) / d);
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    return path;
}

void fillOutlined(QPainter &p, const QPainterPath &path, const QColor &fill, qreal outline)
{
    p.setBrush(fill);
    // An outline of zero or less gives fill only; round caps and joins keep thick outlines from
    // spiking at sharp corners.
    if (outline > 0)
        p.setPen(QPen(kInk, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        p.setPen(Qt::NoPen);
    p.drawPath(path);
}

void stroke(QPainter &p, const QPainterPath &path, const QColor &colour, qreal width)
{
    // Clearing the brush keeps a fill left by an earlier fillOutlined from filling this open path.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

QPainterPath line(QPointF a, QPointF b)
{
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(b);
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> pts)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(pts)));
    path.closeSubpath();
    return path;
}

QPainterPath rect(qreal x, qreal y, qreal w, qreal h, qreal r)
{
    QPainterPath path;
    // A radius of zero or less gives square corners.
    if (r > 0)
        path.addRoundedRect(x, y, w, h, r, r);
    else
        path.addRect(x, y, w, h);
    return path;
}

QPainterPath ellipse(QPointF c, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

QPainterPath leaf(QPointF from, QPointF to, qreal width)
{
    const QPointF d = to - from;
    // n is d turned a quarter and scaled by width, and each curve bulges half of it, so the leaf
    // is width times its length across the middle: 0.38 on a 26-unit leaf gives about 9.9 units.
    const QPointF n(-d.y() * width, d.x() * width);
    const QPointF mid = (from + to) / 2;
    QPainterPath path;
    path.moveTo(from);
    path.quadTo(mid + n, to);
    path.quadTo(mid - n, from);
    return path;
}

void mapUnits(QPainter &p, const QRectF &box, qreal unitW, qreal unitH)
{
    // Taking the smaller scale keeps the design's aspect and fits it inside box, centred; the
    // caller must save and restore the painter around it.
    const qreal s = std::min(box.width() / unitW, box.height() / unitH);
    p.translate(box.center());
    p.scale(s, s);
    p.translate(-unitW / 2, -unitH / 2);
}

namespace {

// Each symbol is designed in a 100 x 100 box, standing on its base.
void wand(QPainter &p, qreal ol)
{
    const QColor wood = suitColour(Suit::Wands);
    // The leaves come before the staff so it covers their bases.
    fillOutlined(p, leaf({44, 38}, {22, 24}, 0.38), kLeaf, ol);
    fillOutlined(p, leaf({56, 56}, {78, 42}, 0.38), kLeaf, ol);
    fillOutlined(p, leaf({44, 74}, {23, 62}, 0.38), kLeaf, ol);
    fillOutlined(p, rect(42, 10, 16, 86, 6), wood, ol);
    fillOutlined(p, ellipse({50, 9}, 8.5, 8.5), kGold, ol);
    fillOutlined(p, rect(40, 84, 20, 6, 2.5), kGold, ol);
}

void cup(QPainter &p, qreal ol)
{
    const QColor c = suitColour(Suit::Cups);
    QPainterPath foot;
    foot.moveTo(27, 96);
    foot.quadTo(50, 74, 73, 96);
    foot.closeSubpath();
    fillOutlined(p, foot, kGold, ol);
    fillOutlined(p, rect(45, 56, 10, 30), kGold, ol);
    fillOutlined(p, ellipse({50, 70}, 9, 4.5), kGold, ol);
    QPainterPath bowl;
    bowl.moveTo(16, 14);
    bowl.cubicTo(16, 50, 36, 60, 50, 60);
    bowl.cubicTo(64, 60, 84, 50, 84, 14);
    bowl.closeSubpath();
    fillOutlined(p, bowl, c, ol);
    QPainterPath band;
    band.moveTo(20, 30);
    band.cubicTo(36, 36, 64, 36, 80, 30);
    stroke(p, band, kGold, 4);
    // The rim is drawn last so it sits over the top of the bowl.
    fillOutlined(p, ellipse({50, 14}, 34, 7), mix(c, kCream, 0.55), ol);
}

void sword(QPainter &p, qreal ol)
{
    const QColor c = suitColour(Suit::Swords);
    fillOutlined(p, polygon({{50, 1}, {59, 13}, {59, 70}, {41, 70}, {41, 13}}), kSteel, ol);
    stroke(p, line({50, 14}, {50, 66}), mix(kSteel, kInk, 0.35), 2);
    fillOutlined(p, rect(24, 68, 52, 9, 4.5), kGold, ol);
    fillOutlined(p, rect(44.5, 77, 11, 13, 2), c, ol);
    fillOutlined(p, ellipse({50, 93}, 6.5, 6.5), kGold, ol);
}

void pentacle(QPainter &p, qreal ol)
{
    const QPointF c(50, 52);
    // The ring is 88 units across, centred at y 52.
    fillOutlined(p, ellipse(c, 44, 44), kGold, ol);
    fillOutlined(p, ellipse(c, 36, 36), suitColour(Suit::Pentacles), ol * 0.8);
    fillOutlined(p, star(c, 33, 13, 5), kGoldLight, ol * 0.8);
}

} // namespace

void drawSuitSymbol(QPainter &p, Suit suit, QPointF centre, qreal height, qreal outline)
{
    // Suit::None draws nothing and leaves the painter untouched.
    if (suit == Suit::None)
        return;
    p.save();
    const qreal s = height / 100;
    p.translate(centre);
    p.scale(s, s);
    p.translate(-50, -50);
    // Dividing by the scale keeps the outline at outline pixels: a 72-pixel pip has s 0.72, so an
    // outline of 3 becomes 4.17 units and paints 3 pixels.
    const qreal ol = outline / s;
    switch (suit) {
    case Suit::Wands: wand(p, ol); break;
    case Suit::Cups: cup(p, ol); break;
    case Suit::Swords: sword(p, ol); break;
    case Suit::Pentacles: pentacle(p, ol); break;
    case Suit::None: break;
    }
    p.restore();
}

} // namespace cardstyle
