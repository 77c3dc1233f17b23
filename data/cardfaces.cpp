/*
 * Draws each face of the default deck into an image from a Face record, after readNumeral has
 * turned the card's numeral into a major index or a minor rank. paint lays down the shared parts
 * in a fixed order (frame, top numeral, picture panel, name plate) and then fills the panel with
 * one of four contents: a major emblem, an ace's radiant symbol, a pip layout, or a court bust
 * above a suit medallion. All measures are stored pixels, and every shape comes from the cardstyle
 * helpers, which set pen and brush afresh on each call.
 */
#include "cardfaces.h"

#include "core/app/units.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

namespace cardfaces {

using namespace cardstyle;

namespace {

// Indexed by major number, so indexOf turns "XXI" into 21 and "0" into 0; the match is exact, so a
// lowercase numeral gives -1.
const QStringList kRomans{QStringLiteral("0"),    QStringLiteral("I"),    QStringLiteral("II"),  QStringLiteral("III"),
                          QStringLiteral("IV"),   QStringLiteral("V"),    QStringLiteral("VI"),  QStringLiteral("VII"),
                          QStringLiteral("VIII"), QStringLiteral("IX"),   QStringLiteral("X"),   QStringLiteral("XI"),
                          QStringLiteral("XII"),  QStringLiteral("XIII"), QStringLiteral("XIV"), QStringLiteral("XV"),
                          QStringLiteral("XVI"),  QStringLiteral("XVII"), QStringLiteral("XVIII"), QStringLiteral("XIX"),
                          QStringLiteral("XX"),   QStringLiteral("XXI")};
// The order gives the court ranks: index plus 11, so Page is 11 and King is 14.
const QStringList kCourts{QStringLiteral("Page"), QStringLiteral("Knight"), QStringLiteral("Queen"), QStringLiteral("King")};

// The face is drawn in stored pixels; every measure below is in those.
constexpr qreal kW = kStoredCardWidthPx;
constexpr qreal kH = kStoredCardHeightPx;
// The panel starts 64 pixels down, under the numeral band, and ends at 394; the plate starts 10
// pixels below that.
const QRectF kPanel(22, 64, kW - 44, 330);
const QRectF kPlate(22, 404, kW - 44, 56);
constexpr qreal kOutline = 3.0;

// maxPx, or the largest smaller size at which text fits width. Every name of the default deck
// ("Knight of Pentacles" is the longest) fits the plate at one size.
QFont fitted(const QString &text, int maxPx, qreal width)
{
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setBold(true);
    // Sizes are tried from maxPx down to 9, stopping at the first that fits; when none fits, the
    // font keeps 9 pixels and the text may run wider than width.
    for (int px = maxPx; px > 8; --px) {
        f.setPixelSize(px);
        if (QFontMetricsF(f).horizontalAdvance(text) <= width)
            break;
    }
    return f;
}

void drawFrame(QPainter &p, const QColor &main)
{
    p.fillRect(QRectF(0, 0, kW, kH), main);
    const QRectF field(7, 7, kW - 14, kH - 14);
    QLinearGradient g(field.topLeft(), field.bottomLeft());
    g.setColorAt(0, kCream);
    g.setColorAt(1, kParchment);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(field, 10, 10);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGold, 2));
    p.drawRoundedRect(field.adjusted(5, 5, -5, -5), 7, 7);
}

void drawNumeral(QPainter &p, const QString &numeral, const QColor &main)
{
    const QString text = numeral.toUpper();
    // kW - 120 leaves room at each side for the gold rules and stars drawn after the text.
    const QFont f = fitted(text, 28, kW - 120);
    p.setFont(f);
    p.setPen(main);
    const QRectF band(22, 16, kW - 44, 44);
    p.drawText(band, Qt::AlignCenter, text);
    // Gold rules either side of the numeral, ending in small stars.
    const qreal half = QFontMetricsF(f).horizontalAdvance(text) / 2 + 14;
    const qreal y = band.center().y();
    // Each rule runs from 14 pixels past the text's edge out to 34 pixels from the card's edge,
    // and its star sits 6 pixels further out; side -1 draws the left rule, 1 the right.
    for (int side : {-1, 1}) {
        const qreal inner = kW / 2 + side * half;
        const qreal outer = kW / 2 + side * (kW / 2 - 34);
        stroke(p, line({inner, y}, {outer, y}), kGold, 2);
        fillOutlined(p, star({outer + side * 6, y}, 7, 2.6, 4), kGold, 0);
    }
}

void drawPanel(QPainter &p, const QColor &main)
{
    // The panel is tinted only 10% toward the suit colour, so it stays mostly cream.
    p.setBrush(mix(kCream, main, 0.10));
    p.setPen(QPen(kGold, 2));
    p.drawRoundedRect(kPanel, 10, 10);
}

void drawNamePlate(QPainter &p, const QString &name, const QColor &main)
{
    p.setBrush(main);
    p.setPen(QPen(kGold, 2));
    p.drawRoundedRect(kPlate, 10, 10);
    // Taking 18 pixels off the plate's width leaves 9 pixels of margin at each end; names use at
    // most 21 pixels.
    p.setFont(fitted(name, 21, kPlate.width() - 18));
    p.setPen(kCream);
    p.drawText(kPlate, Qt::AlignCenter, name);
}

// Rays behind a single large symbol.
void drawRadiance(QPainter &p, QPointF c, qreal r1, qreal r2, const QColor &main)
{
    // The glow fades to fully transparent at r2; the rays are drawn after it so they sit on top.
    QRadialGradient glow(c, r2);
    glow.setColorAt(0, mix(kGoldLight, kCream, 0.3));
    glow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, r2, r2);
    // 24 rays at 15-degree steps (pi / 12): even rays are gold and reach r2, odd ones are paler
    // and stop at 0.8 of r2, and all start at r1 so the centre stays clear for the symbol.
    for (int i = 0; i < 24; ++i) {
        const qreal a = i * M_PI / 12;
        const qreal len = i % 2 ? r2 * 0.8 : r2;
        const QPointF dir(std::cos(a), std::sin(a));
        stroke(p, line(c + dir * r1, c + dir * len), i % 2 ? mix(main, kCream, 0.5) : kGold, 2);
    }
}

// Pip centres in the unit square (0 = first row or column, 1 = last), as on playing cards.
QList<QPointF> pipPlaces(int n)
{
    // x picks the left, centre or right column; y runs from the top row (0) to the bottom row (1).
    const qreal L = 0, C = 0.5, R = 1;
    switch (n) {
    case 2: return {{C, 0}, {C, 1}};
    case 3: return {{C, 0}, {C, 0.5}, {C, 1}};
    case 4: return {{L, 0}, {R, 0}, {L, 1}, {R, 1}};
    case 5: return {{L, 0}, {R, 0}, {C, 0.5}, {L, 1}, {R, 1}};
    case 6: return {{L, 0}, {R, 0}, {L, 0.5}, {R, 0.5}, {L, 1}, {R, 1}};
    case 7: return {{L, 0}, {R, 0}, {C, 0.25}, {L, 0.5}, {R, 0.5}, {L, 1}, {R, 1}};
    case 8: return {{L, 0}, {R, 0}, {C, 0.25}, {L, 0.5}, {R, 0.5}, {C, 0.75}, {L, 1}, {R, 1}};
    // Nine and ten share four rows at thirds; nine adds one centre pip, ten adds two centre pips
    // at 1/6 and 5/6, between the outer row pairs.
    case 9: {
        QList<QPointF> pts;
        for (qreal y : {0.0, 1.0 / 3, 2.0 / 3, 1.0})
            pts << QPointF(L, y) << QPointF(R, y);
        pts << QPointF(C, 0.5);
        return pts;
    }
    case 10: {
        QList<QPointF> pts;
        for (qreal y : {0.0, 1.0 / 3, 2.0 / 3, 1.0})
            pts << QPointF(L, y) << QPointF(R, y);
        pts << QPointF(C, 1.0 / 6) << QPointF(C, 5.0 / 6);
        return pts;
    }
    }
    // Any count outside 2..10 yields no pips; aces never come here because paint draws them
    // separately, and a face whose rank stayed 0 gets an empty panel.
    return {};
}

void drawPips(QPainter &p, Suit suit, int n, const QRectF &box)
{
    // Wands and swords are narrow: they stand taller and their columns closer together.
    const bool narrow = suit == Suit::Wands || suit == Suit::Swords;
    // Pip height shrinks as the count grows so rows keep apart; nine cups, for example, get h =
    // 62.
    const qreal h = narrow ? (n <= 6 ? 92 : n <= 8 ? 84 : 70) : (n <= 3 ? 84 : n <= 8 ? 72 : 62);
    // A pentacle's ring is 88 units across in its 100-unit box, wider than the other symbols, so
    // it is drawn at 0.86 of h.
    const qreal size = suit == Suit::Pentacles ? h * 0.86 : h;
    const qreal colW = narrow ? h * 1.1 : h;
    // Centres are inset by half a pip so every pip stays within box: in the 294-pixel-tall box
    // starting at 82, h = 62 leaves 232 pixels of travel, so a pip at row 1/3 centres at 82 + 31 +
    // 77.3 = 190.3.
    for (const QPointF &f : pipPlaces(n)) {
        const QPointF c(box.left() + colW / 2 + f.x() * (box.width() - colW),
                        box.top() + h / 2 + f.y() * (box.height() - h));
        drawSuitSymbol(p, suit, c, size, kOutline);
    }
}

// A bust wearing the headgear of its rank; designed in a 100 x 100 box.
void drawCourtFigure(QPainter &p, int rank, const QColor &main)
{
    // Outline width in the figure's 100-unit space; mapUnits' scale in drawCourt multiplies it on
    // the card.
    const qreal ol = 1.4;
    const QColor dark = mix(main, kInk, 0.45);
    const QColor hair = QColor(0x6B, 0x4E, 0x37);
    QPainterPath shoulders;
    shoulders.moveTo(12, 100);
    shoulders.cubicTo(12, 76, 30, 68, 50, 68);
    shoulders.cubicTo(70, 68, 88, 76, 88, 100);
    shoulders.closeSubpath();

    // The hair is drawn before the shoulders and head so it shows only around them.
    if (rank == 13) { // Queen: long hair behind the head
        QPainterPath veil;
        veil.moveTo(33, 74);
        veil.cubicTo(28, 44, 36, 28, 50, 28);
        veil.cubicTo(64, 28, 72, 44, 67, 74);
        veil.closeSubpath();
        fillOutlined(p, veil, hair, ol);
    }
    fillOutlined(p, shoulders, main, ol);
    fillOutlined(p, rect(45, 56, 10, 14), kSkin, ol);
    QPainterPath collar;
    collar.moveTo(38, 70);
    collar.lineTo(50, 82);
    collar.lineTo(62, 70);
    stroke(p, collar, kGold, 3);
    fillOutlined(p, ellipse({50, 92}, 4, 4), kGold, ol * 0.7);

    // The plume leaves go first so the helm covers their roots; the function returns here because
    // the closed helm takes the place of the face, eyes and headgear drawn below.
    if (rank == 12) { // Knight: a closed helm with a plume
        fillOutlined(p, leaf({50, 24}, {86, 34}, 0.28), main, ol);
        fillOutlined(p, leaf({50, 24}, {80, 16}, 0.22), kGold, ol);
        QPainterPath helm;
        helm.moveTo(35, 64);
        helm.lineTo(35, 44);
        helm.cubicTo(35, 27, 43, 22, 50, 22);
        helm.cubicTo(57, 22, 65, 27, 65, 44);
        helm.lineTo(65, 64);
        helm.closeSubpath();
        fillOutlined(p, helm, kSteel, ol);
        fillOutlined(p, rect(37, 41, 26, 4.5, 2), kInk, 0);
        for (qreal x : {44.0, 50.0, 56.0})
            stroke(p, line({x, 51}, {x, 59}), kInk, 2);
        stroke(p, line({50, 23}, {50, 40}), kGold, 2.5);
        return;
    }

    fillOutlined(p, ellipse({50, 46}, 13, 15), kSkin, ol);
    for (qreal x : {45.0, 55.0})
        fillOutlined(p, ellipse({x, 45}, 1.6, 1.6), kInk, 0);
    if (rank == 14) { // King: a beard
        QPainterPath beard;
        beard.moveTo(37.5, 48);
        beard.cubicTo(38, 66, 46, 72, 50, 72);
        beard.cubicTo(54, 72, 62, 66, 62.5, 48);
        beard.cubicTo(58, 56, 42, 56, 37.5, 48);
        fillOutlined(p, beard, hair, ol);
    } else {
        QPainterPath mouth;
        mouth.moveTo(46.5, 53);
        mouth.quadTo(50, 55.5, 53.5, 53);
        stroke(p, mouth, kInk, 1.2);
    }

    // Only ranks 11, 13 and 14 reach this switch, since the Knight returned above.
    switch (rank) {
    case 11: { // Page: a soft cap with a feather
        fillOutlined(p, leaf({58, 32}, {82, 8}, 0.2), kGold, ol);
        p.save();
        p.translate(48, 34);
        p.rotate(-8);
        fillOutlined(p, ellipse({0, 0}, 18, 7), main, ol);
        fillOutlined(p, rect(-13, 2, 26, 4, 2), dark, ol * 0.7);
        p.restore();
        break;
    }
    case 13: { // Queen: a circlet of pearls
        QPainterPath crown;
        crown.moveTo(36, 33);
        // Peak tips, smallest y highest, so the middle peak stands tallest; peaks centre at x =
        // 38, 44, 50, 56, 62, each 4 units wide on the band at y 28, and a pearl sits 1.5 units
        // above each tip.
        const qreal peaks[] = {21, 17, 14, 17, 21};
        for (int i = 0; i < 5; ++i) {
            const qreal x = 38 + i * 6;
            crown.lineTo(x - 2, 28);
            crown.lineTo(x, peaks[i]);
            crown.lineTo(x + 2, 28);
        }
        crown.lineTo(64, 33);
        crown.closeSubpath();
        fillOutlined(p, crown, kGold, ol);
        for (int i = 0; i < 5; ++i)
            fillOutlined(p, ellipse({38 + i * 6.0, peaks[i] - 1.5}, 2, 2), kCream, ol * 0.6);
        break;
    }
    case 14: { // King: a tall crown with crosses
        fillOutlined(p, polygon({{34, 34}, {34, 18}, {42, 25}, {50, 13}, {58, 25}, {66, 18}, {66, 34}}), kGold, ol);
        fillOutlined(p, rect(33, 29, 34, 6, 1.5), mix(kGold, kInk, 0.25), ol);
        for (qreal x : {41.0, 50.0, 59.0})
            fillOutlined(p, ellipse({x, 32}, 1.8, 1.8), main, 0);
        // Each of the three crown points gets a small ink cross: a 7-unit upright and a 6-unit bar
        // 4.5 units above the point.
        for (const QPointF &top : {QPointF(34, 18), QPointF(50, 13), QPointF(66, 18)}) {
            stroke(p, line(top, top - QPointF(0, 7)), kInk, 1.6);
            stroke(p, line(top + QPointF(-3, -4.5), top + QPointF(3, -4.5)), kInk, 1.6);
        }
        break;
    }
    }
}

void drawCourt(QPainter &p, Suit suit, int rank, const QRectF &box, const QColor &main)
{
    // The bust takes the top 60% of the box; save and restore keep mapUnits' transform from
    // reaching the medallion drawn next in pixels.
    const QRectF figure(box.left(), box.top(), box.width(), box.height() * 0.6);
    p.save();
    mapUnits(p, figure, 100, 100);
    drawCourtFigure(p, rank, main);
    p.restore();

    // The medallion centres at 80% of the box height with radius 0.18 of it: in a 294-pixel box r
    // is about 52.9 and the disc spans 182.3 to 288.1, just below the bust, which ends at 176.4,
    // and inside the box.
    const QPointF c(box.center().x(), box.top() + box.height() * 0.8);
    const qreal r = box.height() * 0.18;
    fillOutlined(p, ellipse(c, r, r), kCream, kOutline);
    // A gold ring 5 pixels inside the disc's edge, then the suit symbol at 1.45 r tall.
    stroke(p, ellipse(c, r - 5, r - 5), kGold, 4);
    drawSuitSymbol(p, suit, c, r * 1.45, kOutline * 0.8);
}

} // namespace

bool readNumeral(Face &face)
{
    // Both fields are reset first, so a Face reused for another card keeps no stale major or rank.
    face.major = -1;
    face.rank = 0;
    // A card without a suit is a major arcanum, and only an exact numeral from kRomans is
    // accepted.
    if (face.suit == Suit::None) {
        face.major = int(kRomans.indexOf(face.numeral));
        return face.major >= 0;
    }
    if (face.numeral == QLatin1String("Ace")) {
        face.rank = 1;
        return true;
    }
    if (const int court = int(kCourts.indexOf(face.numeral)); court >= 0) {
        face.rank = 11 + court;
        return true;
    }
    // The round trip through QString::number rejects spellings toInt accepts: "07" parses as 7 but
    // is not "7", so rank stays 0 and the function returns false.
    bool ok = false;
    const int n = face.numeral.toInt(&ok);
    if (ok && n >= 2 && n <= 10 && face.numeral == QString::number(n))
        face.rank = n;
    return face.rank != 0;
}

QImage paint(const Face &face)
{
    // Painted at full stored size; the device pixel ratio is set only after painting, so Qt treats
    // the finished image as half that size in logical units.
    QImage img(kStoredCardWidthPx, kStoredCardHeightPx, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const QColor main = suitColour(face.suit);
    drawFrame(p, main);
    // rankWord replaces the numeral only in the top band; readNumeral matched on numeral.
    drawNumeral(p, face.rankWord.isEmpty() ? face.numeral : face.rankWord, main);
    drawPanel(p, main);
    drawNamePlate(p, face.name, main);

    // The content box is the panel inset 16 pixels at the sides and 18 at top and bottom, so it is
    // 294 pixels tall and starts at 82.
    const QRectF box = kPanel.adjusted(16, 18, -16, -18);
    // Tests run major first, then ace, then 2..10; anything left, ranks 11 to 14, is a court card.
    if (face.major >= 0) {
        drawMajorEmblem(p, face.major, box);
    } else if (face.rank == 1) {
        // Rays start 40 pixels from the centre and reach half the box width; the ace's symbol is
        // 0.78 of the box height with an outline 1.3 times the usual.
        drawRadiance(p, box.center(), 40, box.width() / 2, main);
        drawSuitSymbol(p, face.suit, box.center(), box.height() * 0.78, kOutline * 1.3);
    } else if (face.rank <= 10) {
        drawPips(p, face.suit, face.rank, box);
    } else {
        drawCourt(p, face.suit, face.rank, box, main);
    }
    p.end();
    img.setDevicePixelRatio(2.0);
    return img;
}

} // namespace cardfaces
