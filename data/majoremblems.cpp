// The emblems of the 22 major arcana, each a small geometric picture of the card's traditional
// symbol, designed in a 100 x 120 box.

#include "cardfaces.h"

#include <QPainter>
#include <QtMath>

#include <functional>

namespace cardfaces {

using namespace cardstyle;

namespace {

// The standard ink outline width in design units of the 100 x 120 box. Smaller details use
// fractions of it, such as ol * 0.7.
constexpr qreal ol = 1.4;
// The major arcana's own colour. kMainLight lies 55% of the way from it toward cream.
const QColor kMain = suitColour(Suit::None);
const QColor kMainLight = mix(kMain, kCream, 0.55);
const QColor kStone = QColor(0xB9, 0xB4, 0xC4);

// A rod drawn as an inked outline around a coloured core.
void rod(QPainter &p, QPointF a, QPointF b, const QColor &colour, qreal width)
{
    stroke(p, line(a, b), kInk, width + 2 * ol);
    stroke(p, line(a, b), colour, width);
}

// Rays alternate in length, 1.7r on even steps and 1.45r on odd ones. Each ray is a triangle whose
// base sits on a 0.9r circle and spans 0.55 of half the angle between rays. The disc is drawn last
// so it covers the ray bases. For r 10 with 12 rays, the rays are 30 degrees apart, each base
// spans 8.25 degrees either side, and the tips reach 17 and 14.5.
void sun(QPainter &p, QPointF c, qreal r, int rays)
{
    for (int i = 0; i < rays; ++i) {
        const qreal a = i * 2 * M_PI / rays;
        const qreal len = i % 2 ? r * 1.45 : r * 1.7;
        const qreal half = M_PI / rays * 0.55;
        fillOutlined(p,
                     polygon({c + QPointF(r * 0.9 * std::cos(a - half), r * 0.9 * std::sin(a - half)),
                              c + QPointF(len * std::cos(a), len * std::sin(a)),
                              c + QPointF(r * 0.9 * std::cos(a + half), r * 0.9 * std::sin(a + half))}),
                     kGold, ol * 0.7);
    }
    fillOutlined(p, ellipse(c, r, r), kGoldLight, ol);
}

// Rows sit 6 units apart. Each row is seven cubic humps 12 wide, running from x 8 to 92 (starts at
// 8, 20, ..., 80). Even rows are darkened 30% toward ink, and odd rows use the plain water colour.
void waves(QPainter &p, qreal y, int rows)
{
    for (int row = 0; row < rows; ++row) {
        QPainterPath wave;
        const qreal yy = y + row * 6;
        wave.moveTo(8, yy);
        for (qreal x = 8; x < 92; x += 12)
            wave.cubicTo(x + 3, yy - 4, x + 9, yy + 4, x + 12, yy);
        stroke(p, wave, row % 2 ? kWater : mix(kWater, kInk, 0.3), 2.2);
    }
}

// Later shapes cover earlier ones. The staff goes down before the bundle that hides its end, and
// the legs go down before the body triangle that hides their tops.
void fool(QPainter &p)
{
    sun(p, {78, 20}, 10, 12);
    fillOutlined(p, polygon({{2, 118}, {2, 88}, {60, 88}, {66, 95}, {62, 103}, {70, 118}}), kMain, ol);
    fillOutlined(p, ellipse({12, 80}, 5, 5), kCream, ol); // a white rose
    fillOutlined(p, ellipse({12, 80}, 2, 2), kGold, 0);
    // The traveller strides toward the edge, his bundle on a staff over his shoulder.
    rod(p, {50, 64}, {18, 34}, QColor(0x8A, 0x6A, 0x45), 2.6);
    fillOutlined(p, ellipse({17, 32}, 9, 8), kMainLight, ol);
    fillOutlined(p, polygon({{13, 26}, {21, 26}, {17, 31}}), kGold, ol * 0.7);
    rod(p, {40, 76}, {32, 88}, kMain, 4);
    rod(p, {44, 76}, {54, 87}, kMain, 4);
    fillOutlined(p, polygon({{42, 52}, {30, 80}, {56, 80}}), kMain, ol);
    fillOutlined(p, polygon({{36, 66}, {42, 52}, {48, 66}}), kGold, ol * 0.7);
    fillOutlined(p, ellipse({43, 45}, 6.5, 6.5), kSkin, ol);
    fillOutlined(p, leaf({42, 39}, {30, 32}, 0.25), kGold, ol * 0.7);
}

void magician(QPainter &p)
{
    // The figure eight is stroked ink first and gold second, the same layering rod uses for
    // straight lines.
    stroke(p, lemniscate({50, 14}, 44, 14), kInk, 6 + 2 * ol);
    stroke(p, lemniscate({50, 14}, 44, 14), kGold, 6);
    rod(p, {50, 30}, {50, 88}, kCream, 4);
    fillOutlined(p, ellipse({50, 29}, 4.5, 4.5), kGold, ol);
    // A table top at y 94 with two legs. The four suit symbols, 13 to 17 units tall, stand on it.
    fillOutlined(p, rect(10, 94, 80, 8, 2), kMain, ol);
    fillOutlined(p, rect(16, 102, 6, 16), kMain, ol);
    fillOutlined(p, rect(78, 102, 6, 16), kMain, ol);
    drawSuitSymbol(p, Suit::Cups, {20, 86}, 15, 0.9);
    drawSuitSymbol(p, Suit::Pentacles, {33, 87}, 13, 0.9);
    drawSuitSymbol(p, Suit::Swords, {67, 85}, 17, 0.9);
    drawSuitSymbol(p, Suit::Wands, {80, 85}, 17, 0.9);
}

void priestess(QPainter &p)
{
    // One pass per pillar: the dark one at x 8 and the cream one at x 74. Each takes its letter in
    // the opposite colour, in the same font family fillDefaultDeck requires to be installed.
    for (const bool dark : {true, false}) {
        const qreal x = dark ? 8 : 74;
        const QColor fill = dark ? kInk : kCream;
        fillOutlined(p, rect(x, 22, 18, 92), fill, ol);
        fillOutlined(p, rect(x - 3, 14, 24, 8, 2), kGold, ol);
        fillOutlined(p, rect(x - 3, 112, 24, 6, 2), kGold, ol);
        QFont f(QStringLiteral("DejaVu Serif"));
        f.setBold(true);
        f.setPixelSize(12);
        p.setFont(f);
        p.setPen(dark ? kCream : kInk);
        p.drawText(QRectF(x, 30, 18, 16), Qt::AlignCenter, dark ? QStringLiteral("B") : QStringLiteral("J"));
    }
    QPainterPath veil;
    veil.moveTo(26, 30);
    veil.quadTo(50, 44, 74, 30);
    stroke(p, veil, kMainLight, 3);
    // A disc of radius 18 with the same disc, shifted 9 to the right, cut away.
    fillOutlined(p, crescent({50, 66}, 18, 9), kGold, ol);
    fillOutlined(p, rect(40, 92, 20, 14, 2), kCream, ol); // the scroll
    stroke(p, line({44, 97}, {56, 97}), kMain, 1.4);
    stroke(p, line({44, 101}, {56, 101}), kMain, 1.4);
}

void empress(QPainter &p)
{
    // Twelve stars on the upper half of an ellipse. The angle runs from pi to 2 pi in steps of
    // pi/11, and with y pointing down, the sine is negative there. The first star sits at (8, 50)
    // and the last at (92, 50).
    for (int i = 0; i < 12; ++i) {
        const qreal a = M_PI + i * M_PI / 11;
        fillOutlined(p, star({50 + 42 * std::cos(a), 50 + 40 * std::sin(a)}, 4.5, 1.9, 5), kGold, ol * 0.5);
    }
    stroke(p, ellipse({50, 52}, 20, 20), kInk, 8 + 2 * ol);
    stroke(p, ellipse({50, 52}, 20, 20), kMain, 8);
    rod(p, {50, 74}, {50, 112}, kMain, 8);
    rod(p, {36, 96}, {64, 96}, kMain, 8);
    // A plain stroke over the vertical arm where the crossbar's ink outline crossed it, so the two
    // arms read as one shape.
    stroke(p, line({50, 90}, {50, 102}), kMain, 8);
    fillOutlined(p, heart({50, 53}, 17), kGold, ol);
    // Four grains per side at y 84, 91, 98 and 105, then the stalk drawn over their bases.
    for (int side : {-1, 1}) { // wheat
        for (int i = 0; i < 4; ++i) {
            const qreal y = 84 + i * 7;
            fillOutlined(p, leaf({50 + side * 20.0, y + 6}, {50 + side * 26.0, y}, 0.3), kGold, ol * 0.6);
        }
        stroke(p, line({50 + side * 20.0, 118}, {50 + side * 22.0, 88}), kGold, 1.6);
    }
}

void emperor(QPainter &p)
{
    // Each horn is three cubics, mirrored by side. For side 1 it rises from (50, 48) to (72, 12),
    // swings out and down to (74, 30), then curls back in to end at (72, 21).
    for (int side : {-1, 1}) { // the ram's horns
        QPainterPath horn;
        horn.moveTo(50, 48);
        horn.cubicTo(50 + side * 2, 30, 50 + side * 8, 12, 50 + side * 22, 12);
        horn.cubicTo(50 + side * 34, 12, 50 + side * 34, 30, 50 + side * 24, 30);
        horn.cubicTo(50 + side * 17, 30, 50 + side * 17, 22, 50 + side * 22, 21);
        stroke(p, horn, kInk, 7 + 2 * ol);
        stroke(p, horn, kGold, 7);
    }
    fillOutlined(p, rect(28, 54, 44, 34, 3), kMain, ol); // the throne's back
    fillOutlined(p, rect(20, 84, 60, 12, 2), kMain, ol);
    fillOutlined(p, rect(24, 96, 10, 20), kMain, ol);
    fillOutlined(p, rect(66, 96, 10, 20), kMain, ol);
    fillOutlined(p, rect(34, 60, 32, 22, 2), kMainLight, ol);
    fillOutlined(p, star({50, 71}, 8, 3.2, 4), kGold, ol * 0.6);
    fillOutlined(p, ellipse({24, 84}, 5, 5), kGold, ol);
    fillOutlined(p, ellipse({76, 84}, 5, 5), kGold, ol);
}

void hierophant(QPainter &p)
{
    // Two crossed keys, gold and silver, behind a triple cross.
    for (int side : {-1, 1}) {
        const QColor metal = side < 0 ? kGold : kSteel;
        // The keys cross: the left bow (20, 66) runs to a tip at (76, 110), and the right bow runs
        // to (24, 110).
        const QPointF bow(50 + side * 30.0, 66), tip(50 - side * 26.0, 110);
        rod(p, bow, tip, metal, 3.5);
        fillOutlined(p, ellipse(bow, 7, 7), metal, ol);
        fillOutlined(p, ellipse(bow, 3, 3), kCream, ol * 0.7);
        fillOutlined(p, polygon({tip, tip + QPointF(side * 7.0, -4), tip + QPointF(side * 4.0, -9), tip + QPointF(0, -7)}),
                     metal, ol * 0.8);
    }
    // The triple cross is drawn last, over the keys. Its three bars widen downward: 24, 36 and 48
    // units.
    fillOutlined(p, rect(46, 6, 8, 104, 2), kGold, ol);
    fillOutlined(p, rect(38, 18, 24, 7, 2), kGold, ol);
    fillOutlined(p, rect(32, 32, 36, 7, 2), kGold, ol);
    fillOutlined(p, rect(26, 46, 48, 7, 2), kGold, ol);
}

void lovers(QPainter &p)
{
    sun(p, {50, 20}, 9, 14);
    // The two 48-wide hearts overlap, and the right one is painted over the left.
    fillOutlined(p, heart({37, 74}, 48), kMain, ol);
    QPainterPath right = heart({63, 74}, 48);
    fillOutlined(p, right, kGold, ol);
    // The left heart's outline is redrawn clipped to the right heart, so its edge shows inside the
    // overlap and the hearts look linked. save/restore removes the clip again.
    p.save();
    p.setClipPath(right);
    stroke(p, heart({37, 74}, 48), kInk, ol);
    p.restore();
}

void chariot(QPainter &p)
{
    rod(p, {22, 28}, {22, 62}, kGold, 2.5);
    rod(p, {78, 28}, {78, 62}, kGold, 2.5);
    QPainterPath canopy;
    canopy.moveTo(14, 30);
    canopy.quadTo(50, 6, 86, 30);
    // The line back to the start closes the arc's chord, giving the canopy a flat underside.
    canopy.lineTo(14, 30);
    fillOutlined(p, canopy, kMain, ol);
    for (const QPointF &c : {QPointF(34, 23), QPointF(50, 19), QPointF(66, 23)})
        fillOutlined(p, star(c, 4, 1.7, 5), kGold, 0);
    fillOutlined(p, polygon({{16, 60}, {84, 60}, {76, 92}, {24, 92}}), kMain, ol);
    fillOutlined(p, rect(22, 66, 56, 6), kGold, ol * 0.7);
    fillOutlined(p, star({50, 82}, 7, 2.8, 8), kGold, ol * 0.6);
    for (qreal x : {28.0, 72.0}) {
        fillOutlined(p, ellipse({x, 102}, 13, 13), kGoldLight, ol);
        // Four diameters at 0, 45, 90 and 135 degrees make eight spokes reaching radius 12 inside
        // the 13-radius wheel.
        for (int i = 0; i < 4; ++i) {
            const qreal a = i * M_PI / 4;
            stroke(p, line({x - 12 * std::cos(a), 102 - 12 * std::sin(a)}, {x + 12 * std::cos(a), 102 + 12 * std::sin(a)}),
                   kInk, 1.3);
        }
        fillOutlined(p, ellipse({x, 102}, 3.5, 3.5), kMain, ol * 0.7);
    }
}

void strength(QPainter &p)
{
    stroke(p, lemniscate({50, 12}, 34, 11), kInk, 4 + 2 * ol);
    stroke(p, lemniscate({50, 12}, 34, 11), kGold, 4);
    const QPointF c(50, 70);
    const QColor mane(0xB8, 0x86, 0x2B);
    QPainterPath ring;
    // The mane is fourteen circles of radius 11 on a ring of radius 30, united with a 32 disc.
    // simplified() merges them so the ink outlines only the scalloped outer edge, not every
    // circle.
    for (int i = 0; i < 14; ++i) {
        const qreal a = i * 2 * M_PI / 14;
        ring.addEllipse(c + QPointF(30 * std::cos(a), 30 * std::sin(a)), 11, 11);
    }
    ring.addEllipse(c, 32, 32);
    fillOutlined(p, ring.simplified(), mane, ol);
    fillOutlined(p, ellipse({36, 48}, 6, 6), kGoldLight, ol);
    fillOutlined(p, ellipse({64, 48}, 6, 6), kGoldLight, ol);
    fillOutlined(p, ellipse(c, 24, 25), kGoldLight, ol);
    fillOutlined(p, ellipse({50, 82}, 11, 8), kCream, ol * 0.7);
    for (qreal x : {41.0, 59.0})
        fillOutlined(p, leaf({x - 4, 65}, {x + 4, 65}, 0.35), kInk, 0);
    fillOutlined(p, polygon({{44, 74}, {56, 74}, {50, 81}}), kMain, ol * 0.7);
    QPainterPath mouth;
    mouth.moveTo(50, 81);
    mouth.quadTo(47, 87, 42, 85);
    // The second moveTo starts a separate subpath, so the two halves of the mouth both begin at
    // the nose tip without a joining line.
    mouth.moveTo(50, 81);
    mouth.quadTo(53, 87, 58, 85);
    stroke(p, mouth, kInk, 1.5);
}

void hermit(QPainter &p)
{
    rod(p, {20, 8}, {20, 118}, QColor(0x8A, 0x6A, 0x45), 4);
    stroke(p, line({20, 10}, {50, 10}), kInk, 2);
    stroke(p, line({50, 10}, {50, 22}), kInk, 1.6);
    // A glow fading from alpha 220 to fully transparent over radius 40. It is drawn with no pen
    // behind the lantern, and it sets the painter's pen and brush directly rather than going
    // through fillOutlined.
    QRadialGradient glow(QPointF(50, 56), 40);
    glow.setColorAt(0, QColor(0xFF, 0xE9, 0xA8, 220));
    glow.setColorAt(1, QColor(0xFF, 0xE9, 0xA8, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(50, 56), 40, 40);
    fillOutlined(p, polygon({{36, 34}, {64, 34}, {56, 24}, {44, 24}}), kMain, ol);
    fillOutlined(p, ellipse({50, 22}, 3, 3), kGold, ol * 0.7);
    fillOutlined(p, rect(36, 34, 28, 42, 2), kGoldLight, ol);
    stroke(p, line({36, 34}, {36, 76}), kMain, 3);
    stroke(p, line({64, 34}, {64, 76}), kMain, 3);
    fillOutlined(p, star({50, 55}, 11, 5.5, 6), QColor(0xFF, 0xFB, 0xEA), ol * 0.7);
    fillOutlined(p, polygon({{34, 76}, {66, 76}, {60, 84}, {40, 84}}), kMain, ol);
    fillOutlined(p, polygon({{28, 118}, {52, 94}, {78, 118}}), kStone, ol); // the peak he stands on
    // A cap on the peak, whose top vertex matches the peak's apex at (52, 94).
    fillOutlined(p, polygon({{46, 100}, {52, 94}, {58, 100}, {54, 99}, {52, 102}, {49, 99}}), kCream, ol * 0.5);
}

void wheel(QPainter &p)
{
    const QPointF c(50, 62);
    fillOutlined(p, ellipse(c, 44, 44), kMain, ol);
    fillOutlined(p, ellipse(c, 36, 36), kCream, ol);
    // Eight spokes 45 degrees apart, with a dot at radius 40 halfway between each pair. Those dots
    // sit in the band between the 36 cream disc and the 44 rim.
    for (int i = 0; i < 8; ++i) {
        const qreal a = i * M_PI / 4;
        rod(p, c, c + QPointF(36 * std::cos(a), 36 * std::sin(a)), kGold, 3);
        fillOutlined(p, ellipse(c + QPointF(40 * std::cos(a + M_PI / 8), 40 * std::sin(a + M_PI / 8)), 2.6, 2.6), kGold, 0);
    }
    stroke(p, ellipse(c, 22, 22), kMainLight, 3);
    fillOutlined(p, ellipse(c, 9, 9), kGold, ol);
    fillOutlined(p, ellipse(c, 3.5, 3.5), kMain, 0);
}

void justice(QPainter &p)
{
    // Scales hanging from an upright sword.
    for (int side : {-1, 1}) {
        const qreal x = 50 + side * 34;
        stroke(p, line({x, 34}, {x - 10, 72}), kInk, 1.3);
        stroke(p, line({x, 34}, {x + 10, 72}), kInk, 1.3);
        QPainterPath pan;
        pan.moveTo(x - 14, 72);
        pan.quadTo(x, 88, x + 14, 72);
        pan.closeSubpath();
        fillOutlined(p, pan, kGold, ol);
    }
    // The beam is drawn after the chains so it covers their tops. The sword and its pivot dot then
    // go over the beam.
    fillOutlined(p, rect(14, 31, 72, 5, 2.5), kGold, ol);
    fillOutlined(p, polygon({{50, 4}, {55, 12}, {55, 88}, {45, 88}, {45, 12}}), kSteel, ol);
    fillOutlined(p, ellipse({50, 33.5}, 4, 4), kGold, ol);
    fillOutlined(p, rect(34, 88, 32, 6, 3), kGold, ol);
    fillOutlined(p, rect(46, 94, 8, 14, 2), kMain, ol);
    fillOutlined(p, ellipse({50, 112}, 5, 5), kGold, ol);
}

void hangedMan(QPainter &p)
{
    const QColor wood(0x8A, 0x6A, 0x45);
    fillOutlined(p, rect(10, 6, 80, 9, 2), wood, ol);
    fillOutlined(p, rect(10, 15, 9, 103), wood, ol);
    fillOutlined(p, rect(81, 15, 9, 103), wood, ol);
    for (qreal x : {14.5, 85.5})
        fillOutlined(p, leaf({x, 40}, {x + (x < 50 ? 8 : -8), 32}, 0.3), kLeaf, ol * 0.6);
    stroke(p, line({50, 15}, {50, 24}), kInk, 2);
    // Hanging by one foot; the other leg crossed behind, making a four.
    rod(p, {50, 24}, {50, 60}, kMainLight, 5);
    rod(p, {50, 40}, {62, 50}, kMainLight, 5);
    rod(p, {62, 50}, {52, 58}, kMainLight, 5);
    fillOutlined(p, polygon({{42, 58}, {58, 58}, {62, 88}, {38, 88}}), kMain, ol);
    // The halo, radius 15, is drawn before the head, radius 8, which sits 2 units higher inside
    // it.
    fillOutlined(p, ellipse({50, 99}, 15, 15), kGoldLight, ol);
    fillOutlined(p, ellipse({50, 97}, 8, 8), kSkin, ol);
}

void death(QPainter &p)
{
    const QPointF sunC(72, 96);
    p.save();
    // The clip keeps everything below y 96. The sun's centre lies on that line, so only its upper
    // half shows above the horizon.
    p.setClipRect(QRectF(0, 0, 100, 96));
    sun(p, sunC, 12, 12);
    p.restore();
    fillOutlined(p, rect(50, 96, 44, 22), kStone, ol); // the horizon between two towers
    fillOutlined(p, rect(54, 80, 8, 16), kStone, ol);
    fillOutlined(p, rect(82, 80, 8, 16), kStone, ol);
    rod(p, {22, 116}, {58, 8}, QColor(0x6B, 0x4E, 0x37), 4);
    // The blade is two cubics from the top of the handle out to (4, 30) and back, closed into one
    // filled shape.
    QPainterPath blade;
    blade.moveTo(58, 10);
    blade.cubicTo(40, 0, 16, 6, 4, 30);
    blade.cubicTo(20, 18, 40, 16, 56, 20);
    blade.closeSubpath();
    fillOutlined(p, blade, kSteel, ol);
    // The rose is a disc, a 5-point star drawn over it for the petals, and a gold centre.
    fillOutlined(p, ellipse({30, 62}, 9, 9), kCream, ol); // a white rose
    fillOutlined(p, star({30, 62}, 7, 4, 5), kCream, ol * 0.6);
    fillOutlined(p, ellipse({30, 62}, 2.5, 2.5), kGold, 0);
}

void temperance(QPainter &p)
{
    fillOutlined(p, rect(38, 4, 24, 24), kCream, ol); // a triangle within a square
    fillOutlined(p, polygon({{50, 8}, {59, 24}, {41, 24}}), kGold, ol * 0.7);
    QPainterPath flow;
    flow.moveTo(36, 48);
    flow.cubicTo(56, 44, 70, 62, 68, 82);
    // The stream is stroked twice, a wider darker line under a narrower light one, which gives it
    // a rim.
    stroke(p, flow, mix(kWater, kInk, 0.2), 6);
    stroke(p, flow, kWater, 3.5);
    p.save();
    // Translating to the cup's centre and then rotating turns the cup about its own middle. That
    // is why it is drawn at the origin.
    p.translate(28, 52);
    p.rotate(-55);
    drawSuitSymbol(p, Suit::Cups, {0, 0}, 34, ol);
    p.restore();
    drawSuitSymbol(p, Suit::Cups, {68, 96}, 36, ol);
    fillOutlined(p, ellipse({18, 112}, 5, 5), kGold, ol * 0.6); // irises at the water's edge
    fillOutlined(p, ellipse({28, 114}, 4, 4), kGold, ol * 0.6);
}

void devil(QPainter &p)
{
    const QPointF c(50, 60);
    for (int side : {-1, 1}) {
        QPainterPath horn;
        horn.moveTo(50 + side * 14.0, 34);
        horn.cubicTo(50 + side * 20.0, 22, 50 + side * 30.0, 16, 50 + side * 40.0, 4);
        horn.cubicTo(50 + side * 36.0, 22, 50 + side * 34.0, 30, 50 + side * 30.0, 40);
        horn.closeSubpath();
        fillOutlined(p, horn, QColor(0x7A, 0x2E, 0x2E), ol);
    }
    fillOutlined(p, ellipse(c, 32, 32), kInk, ol);
    stroke(p, ellipse(c, 28, 28), kGold, 2);
    QPainterPath pentagram;
    // Five points on radius 27, each 144 degrees (4 pi / 5) after the last. The start angle pi/2
    // points straight down with y pointing down, and the sixth point, i = 5, returns to the first
    // to close the star.
    for (int i = 0; i <= 5; ++i) {
        const qreal a = M_PI / 2 + i * 4 * M_PI / 5;
        const QPointF pt = c + QPointF(27 * std::cos(a), 27 * std::sin(a));
        if (i == 0)
            pentagram.moveTo(pt);
        else
            pentagram.lineTo(pt);
    }
    stroke(p, pentagram, kGold, 2.4);
    // The links alternate ry 5 and 1.5 to show open and edge-on links. Each is stroked ink 4.6
    // wide, then stone 2.2 over it.
    for (int i = 0; i < 5; ++i) { // a chain, every other link seen edge-on
        const QPointF at(26 + i * 12.0, 106);
        const qreal ry = i % 2 ? 1.5 : 5;
        stroke(p, ellipse(at, 8, ry), kInk, 4.6);
        stroke(p, ellipse(at, 8, ry), kStone, 2.2);
    }
}

void tower(QPainter &p)
{
    fillOutlined(p, polygon({{34, 50}, {66, 50}, {70, 118}, {30, 118}}), kStone, ol);
    QPainterPath top;
    top.moveTo(30, 50);
    // For x = 30, 40, 50 and 60, the path goes up to 40, across 5, down to 46 and across 10. That
    // gives merlons 5 wide with 5-wide gaps, and the line to (70, 40) closes the last merlon.
    for (int i = 0; i < 4; ++i) {
        const qreal x = 30 + i * 10;
        top.lineTo(x, 40);
        top.lineTo(x + 5, 40);
        top.lineTo(x + 5, 46);
        top.lineTo(x + 10, 46);
    }
    top.lineTo(70, 40);
    top.lineTo(70, 50);
    top.closeSubpath();
    fillOutlined(p, top, kStone, ol);
    for (const QPointF &w : {QPointF(50, 62), QPointF(42, 84), QPointF(58, 84)}) {
        fillOutlined(p, rect(w.x() - 3.5, w.y() - 6, 7, 12, 3.5), kInk, 0);
        fillOutlined(p, leaf({w.x(), w.y() + 4}, {w.x() + 1, w.y() - 6}, 0.35), QColor(0xF2, 0x8C, 0x28), 0);
    }
    fillOutlined(p, rect(44, 104, 12, 14, 6), kInk, 0);
    fillOutlined(p, polygon({{92, 2}, {70, 22}, {80, 24}, {58, 44}, {84, 22}, {74, 20}, {98, 2}}), kGoldLight, ol);
    // The falling crown is drawn about its own centre: translate to (22, 30), tilt by -30 degrees,
    // then restore.
    p.save();
    p.translate(22, 30);
    p.rotate(-30);
    fillOutlined(p, polygon({{-10, 6}, {-10, -4}, {-5, 1}, {0, -7}, {5, 1}, {10, -4}, {10, 6}}), kGold, ol);
    p.restore();
    for (const QPointF &d : {QPointF(14, 54), QPointF(84, 60), QPointF(18, 80), QPointF(86, 88)})
        fillOutlined(p, leaf(d, d + QPointF(0, 7), 0.3), kGold, ol * 0.5);
}

void starCard(QPainter &p)
{
    fillOutlined(p, star({50, 44}, 28, 11, 8), kGold, ol);
    fillOutlined(p, star({50, 44}, 14, 6, 8), kGoldLight, ol * 0.7);
    // Seven stars spaced 2 pi / 7 apart around the full ellipse, offset by half a step. The first
    // lies at pi + pi/7, so none sits exactly at the left.
    for (int i = 0; i < 7; ++i) {
        const qreal a = M_PI + (i + 0.5) * 2 * M_PI / 7;
        fillOutlined(p, star({50 + 42 * std::cos(a), 44 + 38 * std::sin(a)}, 6.5, 2.5, 8), kCream, ol * 0.6);
    }
    waves(p, 100, 3);
}

void moon(QPainter &p)
{
    fillOutlined(p, ellipse({50, 38}, 28, 28), kMainLight, ol);
    // A crescent of the same radius 28, offset 14, is drawn over the light disc, so the moon shows
    // its lit and dark parts.
    fillOutlined(p, crescent({50, 38}, 28, 14), kGold, ol);
    for (const QPointF &d : {QPointF(30, 72), QPointF(44, 78), QPointF(58, 74), QPointF(70, 80)}) {
        QPainterPath drop;
        drop.moveTo(d.x(), d.y() - 5);
        // Each teardrop is two quadratics from the point at y - 5 down around the round end at y +
        // 3 and back.
        drop.quadTo(d.x() + 4, d.y() + 1, d.x(), d.y() + 3);
        drop.quadTo(d.x() - 4, d.y() + 1, d.x(), d.y() - 5);
        fillOutlined(p, drop, kGold, ol * 0.5);
    }
    for (qreal x : {6.0, 78.0}) {
        fillOutlined(p, rect(x, 80, 16, 26), kStone, ol);
        fillOutlined(p, polygon({{x - 2, 80}, {x + 8, 68}, {x + 18, 80}}), kMain, ol);
        fillOutlined(p, rect(x + 5.5, 88, 5, 8, 2.5), kInk, 0);
    }
    // Two rows of waves, at y 108 and 114.
    waves(p, 108, 2);
}

void sunCard(QPainter &p)
{
    const QPointF c(50, 56);
    sun(p, c, 26, 16);
    for (qreal x : {42.0, 58.0})
        fillOutlined(p, ellipse({x, 52}, 2.5, 2.5), kInk, 0);
    QPainterPath smile;
    smile.moveTo(40, 62);
    smile.quadTo(50, 71, 60, 62);
    stroke(p, smile, kInk, 2);
    // Each sunflower is a stalk, a 10-point star for the petals and a dark centre.
    for (qreal x : {20.0, 80.0}) { // sunflowers
        stroke(p, line({x, 118}, {x, 104}), kLeaf, 2.5);
        fillOutlined(p, star({x, 102}, 7, 4, 10), kGold, ol * 0.5);
        fillOutlined(p, ellipse({x, 102}, 3, 3), QColor(0x6B, 0x4E, 0x37), 0);
    }
}

void judgement(QPainter &p)
{
    for (int i = 0; i < 9; ++i) { // rays from the trumpet's bell
        // Nine rays from (74, 46). Adding 0.45 gives angles from 0.1 to 1.06 radians in steps of
        // 0.12, fanning down and to the right. They are drawn before the trumpet so its bell
        // covers their roots.
        const qreal a = -0.35 + i * 0.12;
        stroke(p, line({74, 46}, {74 + 30 * std::cos(a + 0.45), 46 + 30 * std::sin(a + 0.45)}), kGoldLight, 1.6);
    }
    QPainterPath trumpet;
    trumpet.moveTo(14, 12);
    trumpet.lineTo(62, 40);
    trumpet.quadTo(70, 38, 80, 34);
    trumpet.lineTo(70, 56);
    trumpet.quadTo(66, 48, 58, 44);
    trumpet.lineTo(12, 16);
    trumpet.closeSubpath();
    fillOutlined(p, trumpet, kGold, ol);
    fillOutlined(p, rect(34, 30, 18, 16), kCream, ol); // the banner with its cross
    fillOutlined(p, rect(41.5, 30, 3, 16), QColor(0xB0, 0x2A, 0x2A), 0);
    fillOutlined(p, rect(34, 36.5, 18, 3), QColor(0xB0, 0x2A, 0x2A), 0);
    fillOutlined(p, rect(10, 100, 80, 18, 2), kMain, ol); // the open tomb
    // Three figures rising from the tomb, each a body rod, two raised arms and a head.
    for (qreal x : {28.0, 50.0, 72.0}) {
        rod(p, {x, 100}, {x, 84}, kSkin, 5);
        rod(p, {x, 88}, {x - 8, 74}, kSkin, 3);
        rod(p, {x, 88}, {x + 8, 74}, kSkin, 3);
        fillOutlined(p, ellipse({x, 78}, 5, 5), kSkin, ol);
    }
}

void world(QPainter &p)
{
    const QPointF c(50, 62);
    const qreal rx = 34, ry = 48;
    // Twenty-eight leaves around an ellipse of 34 x 48. The tangent is the derivative of the
    // ellipse's parametric form, normalised to unit length. Each leaf spans 5 units either way
    // along it, with its tip pushed 3 units outward along (dir.y, -dir.x). At i = 0 the leaf runs
    // from (84, 57) to (87, 67).
    for (int i = 0; i < 28; ++i) {
        const qreal a = i * 2 * M_PI / 28;
        const QPointF at(c.x() + rx * std::cos(a), c.y() + ry * std::sin(a));
        const QPointF tangent(-rx * std::sin(a), ry * std::cos(a));
        const QPointF dir = tangent / std::hypot(tangent.x(), tangent.y());
        fillOutlined(p, leaf(at - dir * 5, at + dir * 5 + QPointF(dir.y(), -dir.x()) * 3, 0.35), kLeaf, ol * 0.6);
    }
    const QColor ribbon(0xB0, 0x2A, 0x2A);
    // Ribbons at the top and bottom of the wreath, y 14 and 110.
    for (qreal y : {c.y() - ry, c.y() + ry}) {
        fillOutlined(p, lemniscate({50, y}, 18, 7), ribbon, ol * 0.7);
    }
    fillOutlined(p, ellipse(c, 22, 22), kMainLight, ol);
    for (qreal w : {8.0, 16.0})
        stroke(p, ellipse(c, w, 22), kMain, 1.4);
    for (qreal dy : {-11.0, 0.0, 11.0}) {
        // Each parallel ends on the globe's circle. The half chord is the square root of 22
        // squared minus dy squared: about 19.05 for dy of 11, and 22 for the equator.
        const qreal half = std::sqrt(22 * 22 - dy * dy);
        stroke(p, line({50 - half, c.y() + dy}, {50 + half, c.y() + dy}), kMain, 1.4);
    }
    // The outline is stroked last so it covers the ends of the grid lines.
    stroke(p, ellipse(c, 22, 22), kInk, ol);
}

} // namespace

void drawMajorEmblem(QPainter &p, int index, const QRectF &box)
{
    // The table is in card order, so index 0 is the Fool and index 21 the World. It is built once,
    // on first call.
    static const std::function<void(QPainter &)> emblems[] = {
        fool,    magician, priestess, empress, emperor,   hierophant, lovers,   chariot, strength, hermit, wheel,
        justice, hangedMan, death,    temperance, devil, tower,      starCard, moon,    sunCard,  judgement, world,
    };
    // An index outside 0 to 21 draws nothing.
    if (index < 0 || index >= int(std::size(emblems)))
        return;
    // save/restore brackets the mapping and whatever pen, brush or font the emblem leaves set.
    // mapUnits fits the 100 x 120 design into box before the emblem draws.
    p.save();
    mapUnits(p, box, 100, 120);
    emblems[index](p);
    p.restore();
}

} // namespace cardfaces
