#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <initializer_list>

class QPainter;

// The look shared by the faces of the default deck and the spread snapshots: one palette, ink
// outlines, gold accents, and the four suit symbols drawn with paths.
namespace cardstyle {

enum class Suit { None, Wands, Cups, Swords, Pentacles };

inline const QColor kInk{0x2A, 0x20, 0x38};
inline const QColor kGold{0xC9, 0xA2, 0x4D};
inline const QColor kGoldLight{0xEC, 0xD0, 0x86};
inline const QColor kCream{0xFB, 0xF4, 0xE4};
inline const QColor kParchment{0xF1, 0xE4, 0xC8};
inline const QColor kSteel{0xE4, 0xE7, 0xEE};
inline const QColor kLeaf{0x5E, 0x8C, 0x3A};
inline const QColor kWater{0x7F, 0xB2, 0xE0};
inline const QColor kSkin{0xF0, 0xD9, 0xBC};

// False, with the reason, when the font family is not installed: a fallback font would quietly
// change every picture.
bool fontInstalled(const QString &family, QString *error);

// The colour that marks a suit (the major arcana have theirs too).
QColor suitColour(Suit suit);
// A colour part way from a to b.
QColor mix(const QColor &a, const QColor &b, qreal towardB);

// A star polygon with the given number of points, first point straight up.
QPainterPath star(QPointF centre, qreal outer, qreal inner, int points);
// A heart whose bounding box is about size wide, centred on centre.
QPainterPath heart(QPointF centre, qreal size);
// A crescent: the disc of radius r minus the same disc shifted right by offset.
QPainterPath crescent(QPointF centre, qreal r, qreal offset);
// A figure eight lying down, width w and height h.
QPainterPath lemniscate(QPointF centre, qreal w, qreal h);

QPainterPath line(QPointF a, QPointF b);
// A closed polygon through the points.
QPainterPath polygon(std::initializer_list<QPointF> points);
QPainterPath rect(qreal x, qreal y, qreal w, qreal h, qreal radius = 0);
QPainterPath ellipse(QPointF centre, qreal rx, qreal ry);
// A leaf-shaped almond from one point to another; width is its bulge relative to its length.
QPainterPath leaf(QPointF from, QPointF to, qreal width);

// Fills the path and outlines it in ink with the given width (0 for no outline).
void fillOutlined(QPainter &p, const QPainterPath &path, const QColor &fill, qreal outline);
// A stroked line or curve with round ends.
void stroke(QPainter &p, const QPainterPath &path, const QColor &colour, qreal width);

// Draws a suit symbol standing upright, centred on centre, height tall (its width follows from its
// shape). outline is the ink width at that size.
void drawSuitSymbol(QPainter &p, Suit suit, QPointF centre, qreal height, qreal outline);

// Scales the painter so that a design drawn in a unitW x unitH box fills box, centred.
void mapUnits(QPainter &p, const QRectF &box, qreal unitW, qreal unitH);

} // namespace cardstyle
