/*
 * Computes a reference rotation of an image about its centre by exact area coverage. The four
 * corners are turned, then shifted so the turned box starts at the origin, and that box gives the
 * output size. A lattice of turned grid points is built by intersecting lines drawn between
 * matching points on opposite edges. Each source pixel's quadrilateral cell adds its colour,
 * weighted by overlap area, to every output pixel it touches. The sums are then resolved into
 * colours, and partly covered pixels are blended with the background.
 */
#pragma once

// The turning algorithm done the slow, literal way: a lattice of line intersections, every source
// pixel's quadrilateral clipped against every output pixel in its bounding range. The engine must
// agree with it; the benchmark times it.

#include "core/imaging/rotation.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace oracle {

// Intersects the infinite lines p1p2 and p3p4 with the determinant formula. It returns false,
// leaving `at` untouched, when the lines are parallel to within 1e-9.
inline bool intersect(QPointF p1, QPointF p2, QPointF p3, QPointF p4, QPointF &at)
{
    const double det = (p1.x() - p2.x()) * (p3.y() - p4.y()) - (p1.y() - p2.y()) * (p3.x() - p4.x());
    if (std::fabs(det) < 1e-9)
        return false;
    const double a = p1.x() * p2.y() - p1.y() * p2.x(), b = p3.x() * p4.y() - p3.y() * p4.x();
    at = QPointF((a * (p3.x() - p4.x()) - (p1.x() - p2.x()) * b) / det,
                 (a * (p3.y() - p4.y()) - (p1.y() - p2.y()) * b) / det);
    return true;
}

// The fourth byte is written as 0xff, like the engine's.
inline QImage rotate(const QImage &source, double angle, QRgb background, const rotation::Progress &progress = {})
{
    using namespace rotation;
    if (source.isNull())
        return QImage();
    // Converting to RGB32 fixes the layout that pixel() reads, so the input's fourth byte never
    // reaches the colour channels.
    const QImage src = source.convertToFormat(QImage::Format_RGB32);
    const int w = src.width(), h = src.height();

    // CosDeg(angle + 90) is minus the sine, so with y pointing down the picture turns
    // counter-clockwise on screen. At 90 the top-right corner (hw, -hh) maps to (-hh, -hw), the
    // top-left of the turned box.
    const double c = CosDeg(angle), s = CosDeg(angle + 90);
    const double hw = w / 2.0, hh = h / 2.0;
    // Corners run top-left, top-right, bottom-right, bottom-left, and edge k goes from corner k to
    // corner next[k].
    const double x0[4] = {-hw, hw, hw, -hw}, y0[4] = {-hh, -hh, hh, hh};
    double X[4], Y[4];
    for (int k = 0; k < 4; ++k) {
        X[k] = x0[k] * c - y0[k] * s;
        Y[k] = x0[k] * s + y0[k] * c;
    }
    const double minX = *std::min_element(X, X + 4), minY = *std::min_element(Y, Y + 4);
    // After the shift the smallest corner coordinate is 0, so the largest snapped coordinate is
    // the size. A 10 x 10 picture at 45 reaches about 14.14 and becomes 15 x 15, while snapping
    // keeps a right angle's tiny float excess from adding a row.
    double wOut = 0, hOut = 0;
    for (int k = 0; k < 4; ++k) {
        X[k] -= minX;
        Y[k] -= minY;
        wOut = std::max(wOut, CeilSnap(X[k]));
        hOut = std::max(hOut, CeilSnap(Y[k]));
    }
    QImage out(int(wOut), int(hOut), QImage::Format_RGB32);
    out.fill(background | 0xff000000u);

    const int next[4] = {1, 2, 3, 0};
    double len[4], dx[4], dy[4];
    for (int k = 0; k < 4; ++k) {
        const int n = next[k];
        len[k] = std::sqrt((Y[k] - Y[n]) * (Y[k] - Y[n]) + (X[k] - X[n]) * (X[k] - X[n]));
        dx[k] = (X[n] - X[k]) / len[k];
        dy[k] = (Y[n] - Y[k]) / len[k];
    }
    const auto along = [&](int k, double d) { return QPointF(X[k] + d * dx[k], Y[k] + d * dy[k]); };
    // One point per source grid corner, stored row by row, with (w + 1) points per row.
    std::vector<QPointF> lattice(size_t(w + 1) * size_t(h + 1));
    for (int i = 0; i <= w; ++i) {
        const double t = double(i) / w;
        // Edges 2 and 3 run backwards relative to 0 and 1, so 1 - t and 1 - u pick the points
        // opposite top and right.
        const QPointF top = along(0, t * len[0]), bottom = along(2, (1 - t) * len[2]);
        for (int j = 0; j <= h; ++j) {
            const double u = double(j) / h;
            const QPointF right = along(1, u * len[1]), left = along(3, (1 - u) * len[3]);
            // All four corners on one line give parallel lines here, and the picture is left as
            // plain background.
            if (!intersect(top, bottom, left, right, lattice[size_t(w + 1) * j + i]))
                return out;
        }
    }
    const auto point = [&](int i, int j) { return lattice[size_t(w + 1) * j + i]; };

    const int ax0 = int(FloorSnap(*std::min_element(X, X + 4))), ax1 = int(CeilSnap(*std::max_element(X, X + 4))) - 1;
    const int ay0 = int(FloorSnap(*std::min_element(Y, Y + 4))), ay1 = int(CeilSnap(*std::max_element(Y, Y + 4))) - 1;
    const int across = ax1 - ax0 + 1;
    // One accumulator per output pixel: three colour sums weighted by area, plus the total covered
    // area in slot 3.
    std::vector<std::array<double, 4>> acc(size_t(across) * size_t(ay1 - ay0 + 1), {0, 0, 0, 0});
    for (int i = 0; i < w; ++i) {
        for (int j = 0; j < h; ++j) {
            const std::array<QPointF, 4> quad = {point(i, j), point(i + 1, j), point(i + 1, j + 1), point(i, j + 1)};
            double qx0 = quad[0].x(), qx1 = qx0, qy0 = quad[0].y(), qy1 = qy0;
            for (const QPointF &p : quad) {
                qx0 = std::min(qx0, p.x());
                qx1 = std::max(qx1, p.x());
                qy0 = std::min(qy0, p.y());
                qy1 = std::max(qy1, p.y());
            }
            const QRgb px = src.pixel(i, j);
            // For every output pixel in the cell's snapped bounding box, the quad is shifted so
            // that pixel becomes the unit square. OverlapArea then gives the covered part.
            for (int y = int(FloorSnap(qy0)); y <= int(CeilSnap(qy1)) - 1; ++y) {
                for (int x = int(FloorSnap(qx0)); x <= int(CeilSnap(qx1)) - 1; ++x) {
                    std::array<QPointF, 4> moved = quad;
                    for (QPointF &p : moved)
                        p -= QPointF(x, y);
                    const double area = OverlapArea(moved);
                    if (area <= 0 || x < ax0 || x > ax1 || y < ay0 || y > ay1)
                        continue;
                    auto &a = acc[size_t(y - ay0) * across + (x - ax0)];
                    a[0] += qRed(px) * area;
                    a[1] += qGreen(px) * area;
                    a[2] += qBlue(px) * area;
                    a[3] += area;
                }
            }
        }
        // Progress is reported after each source column. Returning true cancels before any pixel
        // is written, so only the background remains.
        if (progress && progress(double(i + 1) / w))
            return out;
    }

    const double bg[3] = {double(qRed(background)), double(qGreen(background)), double(qBlue(background))};
    for (int y = ay0; y <= ay1; ++y) {
        for (int x = ax0; x <= ax1; ++x) {
            const auto &a = acc[size_t(y - ay0) * across + (x - ax0)];
            // Pixels no cell reached keep the background fill.
            if (x < 0 || y < 0 || x >= out.width() || y >= out.height() || a[3] == 0)
                continue;
            int ch[3];
            for (int k = 0; k < 3; ++k)
                ch[k] = a[3] < 1 ? ClampByte(a[k] + (1 - a[3]) * bg[k]) : ClampByte(a[k] / a[3]);
            out.setPixel(x, y, qRgb(ch[0], ch[1], ch[2]));
        }
    }
    return out;
}

} // namespace oracle
