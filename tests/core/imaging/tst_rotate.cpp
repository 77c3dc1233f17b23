/*
 * Checks the rotation engine in pieces and as a whole. The pieces are the exact cosine table, the
 * snapping and byte-clamping helpers, and OverlapArea's clipping to the unit square. RotatePicture
 * and RotateToCorners are then checked for pixel placement, edge blending, null input,
 * cancellation, progress, input format and opacity. Wherever possible the result is compared with
 * oracle::rotate: at right angles it must match exactly, and elsewhere each channel may differ by
 * at most 1. The helpers build opaque random images from fixed seeds and compare raw 32-bit words,
 * so the fourth byte counts too.
 */
#include "common/testmain.h"

#include "core/imaging/rotateoracle.h"
#include "core/imaging/rotation.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

#include <bit>
#include <cmath>

using namespace rotation;

namespace {

// Pi to 15 digits. The "by formula" rows expect the exact bits of cos(angle * kShortPi / 180), so
// CosDeg must compute with this same value off its table.
const double kShortPi = 3.14159265358979;

QImage randomImage(QRandomGenerator &rng, int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, rng.generate() | 0xff000000u);
    return img;
}

// Raw words, fourth byte included (QImage::pixel() hides it for RGB32).
quint32 word(const QImage &img, int x, int y)
{
    // Reads the stored word straight from the scanline, so a fourth byte other than 0xff shows up
    // in comparisons.
    return reinterpret_cast<const quint32 *>(img.constScanLine(y))[x];
}

// The largest difference of any channel, or -1 when the sizes differ.
int maxChannelDifference(const QImage &a, const QImage &b)
{
    // A size mismatch returns -1, which fails the callers' diff >= 0 and == 0 checks.
    if (a.size() != b.size())
        return -1;
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const quint32 p = word(a, x, y), q = word(b, x, y);
            // All four bytes are compared, the fourth included.
            for (int shift = 0; shift < 32; shift += 8)
                worst = std::max(worst, std::abs(int((p >> shift) & 0xff) - int((q >> shift) & 0xff)));
        }
    return worst;
}

} // namespace

class TestRotate : public QObject {
    Q_OBJECT

private slots:
    void cosDeg_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<double>("expected");
        QTest::newRow("0") << 0.0 << 1.0;
        QTest::newRow("30") << 30.0 << 0.866025403784439;
        // An angle within 1e-9 of a table entry must still return the table's value.
        QTest::newRow("30 within 1e-9") << 30.0 + 1e-10 << 0.866025403784439;
        // bit_cast tells -0.0 from 0.0, so the 90 and 270 rows demand positive zero.
        QTest::newRow("90") << 90.0 << 0.0;
        QTest::newRow("150") << 150.0 << -0.866025403784439;
        QTest::newRow("180") << 180.0 << -1.0;
        QTest::newRow("240") << 240.0 << -0.5;
        QTest::newRow("270") << 270.0 << 0.0;
        QTest::newRow("330") << 330.0 << 0.866025403784439;
        QTest::newRow("360") << 360.0 << 1.0;
        QTest::newRow("390 by formula") << 390.0 << std::cos(390 * kShortPi / 180);
        QTest::newRow("-30 by formula") << -30.0 << std::cos(-30 * kShortPi / 180);
        QTest::newRow("45") << 45.0 << std::cos(45 * kShortPi / 180);
    }

    void cosDeg()
    {
        QFETCH(double, angle);
        QFETCH(double, expected);
        // Comparing the bit patterns makes even a one-ulp difference fail.
        QCOMPARE(std::bit_cast<qint64>(CosDeg(angle)), std::bit_cast<qint64>(expected));
    }

    void cosDegOutsideTheTableIsNotTheTable()
    {
        // Equal in the table's 15 digits yet not the table's value: the formula ran.
        QVERIFY(CosDeg(390) != 0.866025403784439);
        QVERIFY(std::fabs(CosDeg(390) - 0.866025403784439) < 1e-12);
    }

    void snapAndClamp()
    {
        const struct {
            double v, floor, ceil;
        } snaps[] = {{2.9999999999, 3, 3}, {3.0000000001, 3, 3}, {2.99, 2, 3}, {3.01, 3, 4},
                     {-0.5, -1, 0}, {3 + 2e-9, 3, 4}, {-1e-12, 0, 0}};
        for (const auto &c : snaps) {
            QCOMPARE(FloorSnap(c.v), c.floor);
            QCOMPARE(CeilSnap(c.v), c.ceil);
        }
        const struct {
            double v;
            int byte;
        } clamps[] = {{2.5, 2}, {3.5, 4}, {127.49, 127}, {-0.4, 0}, {-7, 0}, {254.5, 254}, {255.5, 255}, {300, 255}};
        for (const auto &c : clamps)
            QCOMPARE(ClampByte(c.v), c.byte);
    }

    void overlapArea_data()
    {
        QTest::addColumn<QPolygonF>("quad");
        QTest::addColumn<double>("area");
        // Each row is a quad and its expected area inside the unit square, in either winding. A
        // repeated corner makes a triangle, and touching along an edge counts as zero.
        QTest::newRow("the unit square") << QPolygonF({{0, 0}, {1, 0}, {1, 1}, {0, 1}}) << 1.0;
        QTest::newRow("moved by half") << QPolygonF({{0.5, 0.5}, {1.5, 0.5}, {1.5, 1.5}, {0.5, 1.5}}) << 0.25;
        QTest::newRow("moved by half, turning the other way")
            << QPolygonF({{0.5, 0.5}, {0.5, 1.5}, {1.5, 1.5}, {1.5, 0.5}}) << 0.25;
        QTest::newRow("inscribed diamond") << QPolygonF({{0.5, 0}, {1, 0.5}, {0.5, 1}, {0, 0.5}}) << 0.5;
        QTest::newRow("diamond touching the corners") << QPolygonF({{0.5, -0.5}, {1.5, 0.5}, {0.5, 1.5}, {-0.5, 0.5}}) << 1.0;
        QTest::newRow("band across") << QPolygonF({{-1, 0.25}, {2, 0.25}, {2, 0.75}, {-1, 0.75}}) << 0.5;
        QTest::newRow("triangle with a repeated corner") << QPolygonF({{0, 0}, {1, 0}, {0, 1}, {0, 1}}) << 0.5;
        QTest::newRow("sharing an edge only") << QPolygonF({{1, 0}, {2, 0}, {2, 1}, {1, 1}}) << 0.0;
        QTest::newRow("apart") << QPolygonF({{2, 2}, {3, 2}, {3, 3}, {2, 3}}) << 0.0;
        // A unit square turned by 30 degrees about the square's centre.
        const double c = std::cos(kShortPi / 6), s = std::sin(kShortPi / 6);
        QPolygonF turned;
        for (QPointF p : {QPointF(-0.5, -0.5), QPointF(0.5, -0.5), QPointF(0.5, 0.5), QPointF(-0.5, 0.5)})
            turned << QPointF(0.5 + p.x() * c - p.y() * s, 0.5 + p.x() * s + p.y() * c);
        // Each corner of the square loses a right triangle with these legs.
        const double a = 0.5 - (0.5 - 0.5 * c) / s, b = 0.5 - (0.5 - 0.5 * s) / c;
        // Four corner triangles of area a * b / 2 each are cut off. At 30 degrees a ≈ 0.366 and b
        // ≈ 0.211, so the expected area is about 0.845.
        QTest::newRow("turned by 30 degrees") << turned << 1 - 2 * a * b;
    }

    void overlapArea()
    {
        QFETCH(QPolygonF, quad);
        QFETCH(double, area);
        // Areas must match to within 1e-12.
        QVERIFY(std::fabs(OverlapArea({quad[0], quad[1], quad[2], quad[3]}) - area) < 1e-12);
    }

    void rightAngles_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<int>("quarters"); // counter-clockwise quarter turns
        QTest::addColumn<QSize>("size");
        QTest::newRow("3 x 2 at 90") << 90.0 << 1 << QSize(3, 2);
        QTest::newRow("3 x 2 at 0") << 0.0 << 0 << QSize(3, 2);
        QTest::newRow("3 x 2 at 180") << 180.0 << 2 << QSize(3, 2);
        QTest::newRow("5 x 4 at 270") << 270.0 << 3 << QSize(5, 4);
        QTest::newRow("5 x 4 at -90 by formula") << -90.0 << 3 << QSize(5, 4);
        QTest::newRow("4 x 7 at 450 by formula") << 450.0 << 1 << QSize(4, 7);
        QTest::newRow("1 x 1 at 90") << 90.0 << 1 << QSize(1, 1);
    }

    void rightAngles()
    {
        QFETCH(double, angle);
        QFETCH(int, quarters);
        QFETCH(QSize, size);
        QRandomGenerator rng(7);
        QImage src = randomImage(rng, size.width(), size.height());
        // The device pixel ratio must carry over to the result.
        src.setDevicePixelRatio(2.0);
        const int w = size.width(), h = size.height();
        const QImage out = RotatePicture(src, angle, {}, qRgb(1, 2, 3));
        // An odd number of quarter turns swaps width and height.
        QCOMPARE(out.size(), quarters % 2 ? size.transposed() : size);
        QCOMPARE(out.devicePixelRatio(), 2.0);
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                // Where source pixel (i, j) lands after 0 to 3 counter-clockwise quarter turns.
                // For one turn of 3 x 2, (0, 0) goes to (0, 2), the bottom-left.
                const QPoint to[4] = {{i, j}, {j, w - 1 - i}, {w - 1 - i, h - 1 - j}, {h - 1 - j, i}};
                QCOMPARE(word(out, to[quarters].x(), to[quarters].y()), word(src, i, j));
            }
        // The oracle must agree exactly at right angles as well.
        QCOMPARE(maxChannelDifference(out, oracle::rotate(src, angle, qRgb(1, 2, 3))), 0);
    }

    void quarterTurnPlacesTheCorners()
    {
        // Counter-clockwise: the top-left corner goes to the bottom-left, the top-right to the top-left.
        QImage src(3, 2, QImage::Format_RGB32);
        src.fill(Qt::gray);
        src.setPixel(0, 0, qRgb(255, 0, 0));
        src.setPixel(2, 0, qRgb(0, 255, 0));
        const QImage out = RotatePicture(src, 90, {}, 0);
        QCOMPARE(out.size(), QSize(2, 3));
        QCOMPARE(out.pixel(0, 2), qRgb(255, 0, 0));
        QCOMPARE(out.pixel(0, 0), qRgb(0, 255, 0));
    }

    void cornersPlaceThePicture()
    {
        // A quarter turn placed away from the output's corner: the rest stays background.
        QImage src(2, 1, QImage::Format_RGB32);
        src.setPixel(0, 0, qRgb(255, 0, 0));
        src.setPixel(1, 0, qRgb(0, 255, 0));
        Corners placed;
        // Corner k of the source goes to (X[k], Y[k]). The 2 x 1 picture becomes a column at x =
        // 1, rows 1 and 2, with its left pixel at the bottom.
        placed.X = {1, 1, 2, 2};
        placed.Y = {3, 1, 1, 3};
        const QImage out = RotateToCorners(src, placed, QSize(4, 4), {}, qRgb(0, 0, 255));
        QImage expected(4, 4, QImage::Format_RGB32);
        expected.fill(qRgb(0, 0, 255));
        expected.setPixel(1, 2, qRgb(255, 0, 0));
        expected.setPixel(1, 1, qRgb(0, 255, 0));
        QCOMPARE(out, expected);
    }

    void fortyFiveDegreesBlendsTheEdges()
    {
        const QRgb colour = qRgb(200, 120, 40), background = qRgb(0, 0, 255);
        QImage src(10, 10, QImage::Format_RGB32);
        src.fill(colour);
        const QImage out = RotatePicture(src, 45, {}, background);
        // 10 * sqrt(2) ≈ 14.14, snapped up to 15.
        QCOMPARE(out.size(), QSize(15, 15));
        for (QPoint p : {QPoint(0, 0), QPoint(14, 0), QPoint(0, 14), QPoint(14, 14)})
            QCOMPARE(out.pixel(p), background);
        QCOMPARE(out.pixel(7, 7), colour);
        // A pixel covered by a fraction f shows f of the colour and 1 - f of the background: read f
        // from red and from blue and they must agree.
        int blended = 0;
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 15; ++x) {
                const QRgb p = out.pixel(x, y);
                if (p == colour || p == background)
                    continue;
                ++blended;
                // The blue channel goes from 40 in the colour to 255 in the background, so a
                // fraction f gives 255 - 215f, and f = (255 - blue) / 215.
                const double fromRed = qRed(p) / 200.0, fromBlue = (255 - qBlue(p)) / 215.0;
                QVERIFY2(std::fabs(fromRed - fromBlue) < 0.01, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
        // The four slanted edges must yield at least 40 blended pixels.
        QVERIFY(blended >= 4 * 10);
    }

    void nullPictureGivesNoPicture()
    {
        QVERIFY(RotatePicture(QImage(), 30, {}, 0).isNull());
    }

    void flatLatticeLeavesTheBackground()
    {
        // No angle flattens a picture, so give the corners directly: all four on one line.
        Corners flat;
        flat.X = {0, 2, 3, 1};
        flat.Y = {0, 2, 3, 1};
        QImage src(4, 4, QImage::Format_RGB32);
        src.fill(Qt::white);
        int calls = 0;
        // The result must keep the requested size, be plain background and never call progress.
        const QImage out = RotateToCorners(src, flat, QSize(3, 3), [&](double) { return ++calls, false; }, qRgb(9, 8, 7));
        QCOMPARE(out.size(), QSize(3, 3));
        QImage expected(3, 3, QImage::Format_RGB32);
        expected.fill(qRgb(9, 8, 7));
        QCOMPARE(out, expected);
        QCOMPARE(calls, 0);
    }

    void cancelLeavesTheBackground_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<bool>("atTheEnd");
        QTest::addColumn<QSize>("size");
        QTest::newRow("30, first call") << 30.0 << false << QSize(40, 70);
        QTest::newRow("30, last call") << 30.0 << true << QSize(40, 70);
        QTest::newRow("90, last call") << 90.0 << true << QSize(40, 70);
        QTest::newRow("30, first call, large enough for two threads") << 30.0 << false << QSize(300, 400);
    }

    void cancelLeavesTheBackground()
    {
        QFETCH(double, angle);
        QFETCH(bool, atTheEnd);
        QFETCH(QSize, size);
        QRandomGenerator rng(3);
        const QImage src = randomImage(rng, size.width(), size.height());
        // The expected size comes from an uncancelled run.
        const QSize turned = RotatePicture(src, angle, {}, 0).size();
        // Without atTheEnd the first call cancels. With it only the call reporting exactly 1.0
        // does, and either way nothing but background may remain.
        const QImage out = RotatePicture(src, angle, [&](double f) { return !atTheEnd || f == 1.0; }, qRgb(9, 8, 7));
        QImage expected(turned, QImage::Format_RGB32);
        expected.fill(qRgb(9, 8, 7));
        QCOMPARE(out, expected);
    }

    void progressRisesToOne()
    {
        QRandomGenerator rng(4);
        const QImage src = randomImage(rng, 50, 90);
        QList<double> seen;
        RotatePicture(src, 30, [&](double f) { return seen << f, false; }, 0);
        QVERIFY(!seen.isEmpty());
        // The last report must be exactly 1.0, and every report must exceed the one before,
        // starting above 0.
        QCOMPARE(seen.last(), 1.0);
        for (int k = 0; k < seen.size(); ++k)
            QVERIFY(seen[k] > (k ? seen[k - 1] : 0.0));
    }

    void otherFormatsTurnByTheirColours()
    {
        QRandomGenerator rng(5);
        const QImage rgb = randomImage(rng, 6, 5);
        QImage clear = rgb.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 6; ++x)
                clear.setPixel(x, y, clear.pixel(x, y) & 0x00ffffff); // fourth byte ignored
        QCOMPARE(RotatePicture(clear, 90, {}, 0), RotatePicture(rgb, 90, {}, 0));
        QCOMPARE(RotatePicture(clear, 33, {}, 0), RotatePicture(rgb, 33, {}, 0));
    }

    void turnedPicturesStayOpaque()
    {
        // The unused byte must read as opaque wherever Qt draws the result.
        QRandomGenerator rng(6);
        const QImage src = randomImage(rng, 8, 6);
        for (double angle : {90.0, 20.0}) {
            const QImage out = RotatePicture(src, angle, {}, qRgb(10, 20, 30));
            QImage canvas(out.size(), QImage::Format_ARGB32_Premultiplied);
            canvas.fill(Qt::transparent);
            // Painting the result over a transparent canvas and converting back must give the same
            // words, which requires every pixel to read as fully opaque.
            QPainter(&canvas).drawImage(0, 0, out);
            QCOMPARE(canvas.convertToFormat(QImage::Format_RGB32), out);
        }
    }

    void largePicturesMatchTheSlowAlgorithm()
    {
        // Big enough to be shared between threads, in strips whose borders the picture crosses.
        QRandomGenerator rng(77);
        const QImage src = randomImage(rng, 190, 150);
        const QImage fast = RotatePicture(src, 27.3, {}, qRgb(20, 40, 60));
        QVERIFY(fast.height() > 4 * 32);
        // Away from right angles the fast result may differ from the oracle by one level per
        // channel.
        QVERIFY(maxChannelDifference(fast, oracle::rotate(src, 27.3, qRgb(20, 40, 60))) <= 1);
    }

    void matchesTheSlowAlgorithm()
    {
        QRandomGenerator rng(20240611);
        for (int n = 0; n < 150; ++n) {
            // 150 random cases with sides from 1 to 12. The background is fully random, so its
            // fourth byte is too.
            const int w = 1 + int(rng.bounded(12)), h = 1 + int(rng.bounded(12));
            const QImage src = randomImage(rng, w, h);
            const QRgb background = rng.generate();
            double angle;
            switch (n % 5) {
            // Angle classes: multiples of 90 in [-360, 360], multiples of 30 in [-360, 360], and
            // multiples of 90 in [-180, 180] nudged by up to 5e-7 degrees. The remaining two of
            // five are spread uniformly over [-720, 720).
            case 0: angle = 90.0 * (int(rng.bounded(9)) - 4); break;
            case 1: angle = 30.0 * (int(rng.bounded(25)) - 12); break;
            case 2: angle = 90.0 * (int(rng.bounded(5)) - 2) + (rng.generateDouble() - 0.5) * 1e-6; break;
            default: angle = (rng.generateDouble() - 0.5) * 1440; break;
            }
            // Only an angle within 1e-12 of a multiple of 90 counts as a right angle and must
            // match exactly.
            const bool rightAngle = std::fabs(angle / 90 - std::nearbyint(angle / 90)) < 1e-12;
            const QImage fast = RotatePicture(src, angle, {}, background), slow = oracle::rotate(src, angle, background);
            const int diff = maxChannelDifference(fast, slow);
            QVERIFY2(diff >= 0 && diff <= (rightAngle ? 0 : 1),
                     qPrintable(QStringLiteral("%1 x %2 at %3: difference %4").arg(w).arg(h).arg(angle, 0, 'g', 17).arg(diff)));
        }
    }
};

VESPERINE_TEST(TestRotate)
#include "tst_rotate.moc"
