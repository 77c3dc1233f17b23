#include "core/imaging/rotation.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Chosen by what the processor can do, not by its model name. AVX2 alone brings no fused
// multiply-add, which would round differently.
#if defined(__x86_64__) && defined(__GNUC__)
#define VESPERINE_WITH_AVX2 __attribute__((target_clones("avx2", "default")))
#else
#define VESPERINE_WITH_AVX2
#endif

// The wide vectors live only inside inlined code, so the note on their calling convention does
// not apply.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace rotation {

double CosDeg(double angle)
{
    const double q = angle / 30.0;
    if (std::fabs(q - std::nearbyint(q)) < 1e-9 && std::fabs(angle) <= 360.5) {
        switch (long(std::nearbyint(angle))) {
        case 0:
        case 360:
            return 1.0;
        case 30:
        case 330:
            return 0.866025403784439;
        case 60:
        case 300:
            return 0.5;
        case 90:
        case 270:
            return 0.0;
        case 120:
        case 240:
            return -0.5;
        case 150:
        case 210:
            return -0.866025403784439;
        case 180:
            return -1.0;
        default:
            break; // negative multiples of 30 take the formula
        }
    }
    // The short pi keeps turned pictures identical to those made before.
    return std::cos(angle * 3.14159265358979 / 180.0);
}

double FloorSnap(double v)
{
    const double r = std::nearbyint(v);
    return std::fabs(v - r) < 1e-9 ? r : std::floor(v);
}

double CeilSnap(double v)
{
    const double r = std::nearbyint(v);
    return std::fabs(v - r) < 1e-9 ? r : std::ceil(v);
}

int ClampByte(double v)
{
    const double r = std::nearbyint(v); // the default rounding mode rounds half to even
    return r <= 0 ? 0 : r >= 255 ? 255 : int(r);
}

double OverlapArea(const std::array<QPointF, 4> &quad)
{
    static const QPointF square[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const auto cross = [](QPointF a, QPointF b) { return a.x() * b.y() - a.y() * b.x(); };
    QPointF points[24];
    int n = 0;
    for (const QPointF &p : quad)
        if (p.x() >= 0 && p.x() <= 1 && p.y() >= 0 && p.y() <= 1)
            points[n++] = p;
    for (const QPointF &p : square) {
        bool positive = false, negative = false;
        for (int k = 0; k < 4; ++k) {
            const double c = cross(quad[k] - p, quad[(k + 1) % 4] - p);
            positive |= c > 0;
            negative |= c < 0;
        }
        if (!(positive && negative))
            points[n++] = p;
    }
    for (int k = 0; k < 4; ++k) {
        const QPointF a = quad[k], ab = quad[(k + 1) % 4] - a;
        for (int m = 0; m < 4; ++m) {
            const QPointF c = square[m], cd = square[(m + 1) % 4] - c;
            const double denom = cross(ab, cd);
            if (denom == 0) // parallel edges meet only at corners gathered above
                continue;
            const double t = cross(c - a, cd) / denom, u = cross(c - a, ab) / denom;
            if (t >= 0 && t <= 1 && u >= 0 && u <= 1)
                points[n++] = a + t * ab;
        }
    }
    if (n < 3)
        return 0;
    // Ordered by angle around their centre, which lies inside the (convex) overlap, so points on
    // one edge keep their order along it.
    QPointF centre;
    for (int k = 0; k < n; ++k)
        centre += points[k];
    centre /= n;
    std::sort(points, points + n, [&](QPointF a, QPointF b) {
        return std::atan2(a.y() - centre.y(), a.x() - centre.x()) < std::atan2(b.y() - centre.y(), b.x() - centre.x());
    });
    double twice = 0;
    for (int k = 0; k < n; ++k)
        twice += cross(points[k] - points[0], points[(k + 1) % n] - points[0]);
    return std::fabs(twice) / 2;
}

Corners RotatedCorners(QSize source, double angle)
{
    const double c = CosDeg(angle), s = CosDeg(angle + 90); // s is minus the sine
    const double hw = source.width() / 2.0, hh = source.height() / 2.0;
    const double x[4] = {-hw, hw, hw, -hw}, y[4] = {-hh, -hh, hh, hh};
    Corners k;
    for (int i = 0; i < 4; ++i) {
        k.X[i] = x[i] * c - y[i] * s;
        k.Y[i] = x[i] * s + y[i] * c;
    }
    const double minX = *std::min_element(k.X.begin(), k.X.end());
    const double minY = *std::min_element(k.Y.begin(), k.Y.end());
    for (int i = 0; i < 4; ++i) {
        k.X[i] -= minX;
        k.Y[i] -= minY;
    }
    return k;
}

QSize OutputSize(const Corners &corners)
{
    double w = 0, h = 0;
    for (int i = 0; i < 4; ++i) {
        w = std::max(w, CeilSnap(corners.X[i]));
        h = std::max(h, CeilSnap(corners.Y[i]));
    }
    return QSize(int(w), int(h));
}

namespace {

// Source corner (i, j) lands at origin + i * e + j * f.
struct Frame {
    double ox, oy, ex, ey, fx, fy;
};

bool nearInteger(double v)
{
    return std::fabs(v - std::nearbyint(v)) < 1e-9;
}

// A turn by a right angle whose corners land on whole numbers: every output pixel under the
// picture is one source pixel. Copied in tiles so that neither image is walked against its rows
// for long.
void copyTurned(const QImage &src, const Frame &fr, QImage &out, quint32 fill)
{
    const int ex = int(std::nearbyint(fr.ex)), ey = int(std::nearbyint(fr.ey));
    const int fx = int(std::nearbyint(fr.fx)), fy = int(std::nearbyint(fr.fy));
    const int ox = int(std::nearbyint(fr.ox)), oy = int(std::nearbyint(fr.oy));
    const int w = src.width(), h = src.height();
    // The picture covers the rectangle between its corners.
    const int x0 = std::max(0, ox + std::min(0, w * ex) + std::min(0, h * fx));
    const int x1 = std::min(out.width(), ox + std::max(0, w * ex) + std::max(0, h * fx));
    const int y0 = std::max(0, oy + std::min(0, w * ey) + std::min(0, h * fy));
    const int y1 = std::min(out.height(), oy + std::max(0, w * ey) + std::max(0, h * fy));
    if (x0 > 0 || y0 > 0 || x1 < out.width() || y1 < out.height())
        out.fill(fill);
    // Output pixel (x, y) has its centre at origin + (i + 1/2) e + (j + 1/2) f.
    const int i0 = ex * (x0 - ox) + ey * (y0 - oy) - (ex + ey < 0 ? 1 : 0);
    const int j0 = fx * (x0 - ox) + fy * (y0 - oy) - (fx + fy < 0 ? 1 : 0);
    const qsizetype bpl = src.bytesPerLine();
    const qsizetype stepX = 4 * qsizetype(ex) + bpl * fx, stepY = 4 * qsizetype(ey) + bpl * fy;
    const uchar *origin = src.constBits() + 4 * qsizetype(i0) + bpl * j0;
    constexpr int tile = 64;
    for (int ty = y0; ty < y1; ty += tile) {
        const int yEnd = std::min(y1, ty + tile);
        for (int tx = x0; tx < x1; tx += tile) {
            const int xEnd = std::min(x1, tx + tile);
            for (int y = ty; y < yEnd; ++y) {
                const uchar *p = origin + (y - y0) * stepY + (tx - x0) * stepX;
                auto *d = reinterpret_cast<quint32 *>(out.scanLine(y));
                for (int x = tx; x < xEnd; ++x, p += stepX)
                    d[x] = *reinterpret_cast<const quint32 *>(p) | 0xff000000u;
            }
        }
    }
}

using v4 = float __attribute__((vector_size(16)));

// Blue, green, red and the fourth byte as floats.
inline v4 unpack(quint32 p)
{
#if defined(__SSE2__)
    const __m128i z = _mm_setzero_si128();
    const __m128i b = _mm_cvtsi32_si128(int(p));
    return v4(_mm_cvtepi32_ps(_mm_unpacklo_epi16(_mm_unpacklo_epi8(b, z), z)));
#else
    return v4{float(p & 0xff), float((p >> 8) & 0xff), float((p >> 16) & 0xff), float(p >> 24)};
#endif
}

// Exact area sampling without clipping pixel against pixel: the integral of the source over an
// output pixel is gathered from the lattice's edges, each adding the signed area on its right
// within its row, weighted by the change of colour across it; a running sum along the row then
// gives every pixel's sums and coverage (the scheme font rasterisers use for coverage).
class AreaSampler {
public:
    static constexpr int kStripRows = 32;
    // Rows kept above and below a strip for pieces of edges that belong to the neighbours, and
    // cells kept left and right of a row for edges on and just outside the picture's border.
    static constexpr int kMargin = 3, kPadLeft = 4, kPadRight = 6;

    AreaSampler(const QImage &src, const Frame &fr, QImage &out, QRgb background)
        : out_(out), w_(src.width()), h_(src.height()), wOut_(out.width()), hOut_(out.height()),
          stride_(size_t(kPadLeft + wOut_ + kPadRight)), background_(background),
          fr_(fr), family_{Family(Step(fr.fx, fr.fy)), Family(Step(fr.ex, fr.ey))}
    {
        const Step down(fr.fx, fr.fy), across(fr.ex, fr.ey);
        signDown_ = v4{1, 1, 1, 1} * down.sign;
        signAcross_ = v4{1, 1, 1, 1} * across.sign;
        lines_.reserve(size_t(h_));
        for (int j = 0; j < h_; ++j)
            lines_.push_back(reinterpret_cast<const quint32 *>(src.constScanLine(j)));
        const double cx[4] = {0, double(w_), double(w_), 0}, cy[4] = {0, 0, double(h_), double(h_)};
        for (int k = 0; k < 4; ++k) {
            cornerX_[k] = fr.ox + cx[k] * fr.ex + cy[k] * fr.fx;
            cornerY_[k] = fr.oy + cx[k] * fr.ey + cy[k] * fr.fy;
        }
    }

    int strips() const { return (hOut_ + kStripRows - 1) / kStripRows; }

    // Fills the output rows of strip n. acc is the caller's scratch space, zero where it is read.
    // Processors with AVX2 get a build of their own with twice as wide vectors; fused
    // multiply-adds stay out of every build, so that all processors give the same picture.
    VESPERINE_WITH_AVX2 void strip(int n, std::vector<v4> &acc) const
    {
        const int y0 = n * kStripRows, y1 = std::min(hOut_, y0 + kStripRows);
        const size_t rows = size_t(kStripRows + 2 * kMargin);
        if (acc.size() != rows * stride_)
            acc.assign(rows * stride_, v4{0, 0, 0, 0});
        const Strip s{acc.data() + kPadLeft, y0 - kMargin, int(stride_)};
        // Each lattice point starts one edge of each family: the edge down its column to the next
        // row of the lattice, and the edge along its row to the next column. Both edges of every
        // point whose edges can reach the strip are added.
        const double reachTop = y0 - 1.0, reachBottom = y1 + 1.0;
        for (int j = 0; j <= h_; ++j) {
            const double bx = fr_.ox + j * fr_.fx, by = fr_.oy + j * fr_.fy;
            double a = 0, b = w_;
            if (fr_.ey != 0) {
                a = (reachTop - by) / fr_.ey;
                b = (reachBottom - by) / fr_.ey;
                if (a > b)
                    std::swap(a, b);
            } else if (by <= reachTop || by >= reachBottom) {
                continue;
            }
            const int first = int(std::floor(std::clamp(a, -1.0, w_ + 1.0))) + 1;
            const int last = std::min(w_, int(std::ceil(std::clamp(b, -1.0, w_ + 1.0))));
            const quint32 *line = j < h_ ? lines_[size_t(j)] : nullptr;
            const quint32 *above = j > 0 ? lines_[size_t(j - 1)] : nullptr;
            for (int i = first; i <= last; i += kBatch) {
                const int count = std::min(kBatch, last - i + 1);
                Batch batch;
                pieces(s, bx, by, i, batch);
                // Points on the picture's border see empty pixels beyond it; the others read directly.
                if (line && above && i >= 1 && i + count <= w_) {
                    // The fourth byte counts as opaque everywhere, so it never changes inside.
                    v4 left = colour(line + i - 1);
                    spread(s, batch, i, count, [&](int k, v4 &down, v4 &across) {
                        const v4 here = colour(line + k);
                        down = rgbOnly(here - left);
                        across = rgbOnly(colour(above + k) - here);
                        left = here;
                    });
                } else {
                    const auto pixel = [&](const quint32 *l, int k) {
                        return l && k >= 0 && k < w_ ? unpack(l[k] | 0xff000000u) : v4{0, 0, 0, 0};
                    };
                    spread(s, batch, i, count, [&](int k, v4 &down, v4 &across) {
                        const v4 here = pixel(line, k);
                        down = here - pixel(line, k - 1);
                        across = pixel(above, k) - here;
                    });
                }
            }
        }
        for (int y = y0; y < y1; ++y)
            compose(s, y);
        // The last strip is short: rows under the picture hold only slivers; clear them.
        for (int y = y1; y < y0 + kStripRows; ++y)
            std::fill_n(s.row(y) - kPadLeft, stride_, v4{0, 0, 0, 0});
    }

private:
    struct Strip {
        v4 *cells; // column 0 of the strip's top margin row
        int top;
        int stride;
        v4 *row(int y) const { return cells + size_t(y - top) * size_t(stride); }
    };

    // Edges of one family, each walked downwards: an edge walked the other way with the opposite
    // weight adds the same, so an upward step starts at its far end.
    struct Step {
        double startX, startY; // from the lattice point to the edge's upper end
        double downX, downY;
        double slope; // x per y
        double steep; // y per x, huge for upright edges
        float sign;
        Step(double dx, double dy)
            : startX(dy < 0 ? dx : 0), startY(dy < 0 ? dy : 0), downX(dy < 0 ? -dx : dx), downY(std::fabs(dy)),
              slope(dy != 0 ? downX / downY : 0), steep(dx != 0 ? std::min(1e30, std::fabs(dy / dx)) : 1e30),
              sign(dy < 0 ? -1.0f : 1.0f)
        {
        }
    };
    // The same in floats, for the geometry relative to a point's pixel.
    struct Family {
        float startX, startY, downX, downY, slope, steep;
        explicit Family(const Step &s)
            : startX(float(s.startX)), startY(float(s.startY)), downX(float(s.downX)), downY(float(s.downY)),
              slope(float(s.slope)), steep(float(s.steep))
        {
        }
    };

    // Blue, green, red and the fourth byte as floats, read straight from the pixel.
    __attribute__((always_inline)) static v4 colour(const quint32 *p)
    {
        using u8x4 = unsigned char __attribute__((vector_size(4)));
        u8x4 bytes;
        std::memcpy(&bytes, p, sizeof bytes);
        return __builtin_convertvector(bytes, v4);
    }
    __attribute__((always_inline)) static v4 rgbOnly(v4 v)
    {
        using v4i = int __attribute__((vector_size(16)));
        return v4(v4i(v) & v4i{-1, -1, -1, 0});
    }

    // Lattice points are taken kBatch at a time along a row of the lattice, one point per lane.
    static constexpr int kBatch = 8;
    using v8 = float __attribute__((vector_size(32)));
    using v8i = int __attribute__((vector_size(32)));
    using v4d = double __attribute__((vector_size(32)));
    using v4i = int __attribute__((vector_size(16)));

    // Every point's two edges are split at the row border they may cross, giving four pieces:
    // 0 and 2 the upper and lower piece of the edge down the column, 1 and 3 those of the edge
    // along the row. Each piece adds to three neighbouring cells of its row, from offset[piece].
    struct Batch {
        alignas(32) float c[4][3][kBatch];
        alignas(32) int offset[4][kBatch]; // in bytes from the strip's cells
    };

    __attribute__((always_inline)) static v8 vmin(v8 a, v8 b) { return a < b ? a : b; } // as minps: b when equal
    __attribute__((always_inline)) static v8 vmax(v8 a, v8 b) { return a > b ? a : b; } // as maxps: b when equal
    // Truncated (floor for values above -4), and as a float.
    __attribute__((always_inline)) static v8i trunc4(v8 v) { return __builtin_convertvector(v + 4.0f, v8i); }
    __attribute__((always_inline)) static v8 asFloat(v8i v) { return __builtin_convertvector(v, v8) - 4.0f; }

    // The geometry of the batch of points starting at (bx, by) + i e. All pieces are worked out,
    // some perhaps empty: which way a unit edge falls is as good as random, so branching would
    // mostly mispredict. It runs in floats relative to each point's pixel, good there to about
    // 1e-7 of a pixel.
    __attribute__((always_inline)) void pieces(const Strip &s, double bx, double by, int i, Batch &out) const
    {
        const v4d t0 = v4d{0, 1, 2, 3} + double(i), t1 = t0 + 4.0;
        const v4d x0 = bx + t0 * fr_.ex, x1 = bx + t1 * fr_.ex;
        const v4d y0 = by + t0 * fr_.ey, y1 = by + t1 * fr_.ey;
        // Lattice points lie above -1e-9, so truncation is the floor.
        const v4i px0 = __builtin_convertvector(x0 + 4.0, v4i) - 4, px1 = __builtin_convertvector(x1 + 4.0, v4i) - 4;
        const v4i py0 = __builtin_convertvector(y0 + 4.0, v4i) - 4, py1 = __builtin_convertvector(y1 + 4.0, v4i) - 4;
        const auto join = [](auto lo, auto hi) { return __builtin_shufflevector(lo, hi, 0, 1, 2, 3, 4, 5, 6, 7); };
        using v4f = float __attribute__((vector_size(16)));
        const v8 fx = join(__builtin_convertvector(x0 - __builtin_convertvector(px0, v4d), v4f),
                           __builtin_convertvector(x1 - __builtin_convertvector(px1, v4d), v4f));
        const v8 fy = join(__builtin_convertvector(y0 - __builtin_convertvector(py0, v4d), v4f),
                           __builtin_convertvector(y1 - __builtin_convertvector(py1, v4d), v4f));
        const v8i px = join(px0, px1), rowBase = join(py0, py1) - s.top;
        for (int e = 0; e < 2; ++e) {
            const Family &f = family_[e];
            const v8 xl = fx + f.startX, yl = fy + f.startY;
            const v8 xh = xl + f.downX, yh = yl + f.downY;
            const v8i qi = trunc4(yl);
            const v8 q = asFloat(qi);
            const v8 border = vmin(yh, q + 1.0f);
            const v8 upper = border - yl;
            const v8 xc = vmin(vmax(xl + upper * f.slope, vmin(xl, xh)), vmax(xl, xh));
            const v8i row = (qi - 4 + rowBase) * s.stride + px;
            piece(xl, xc, upper, f.steep, row, out.c[e], out.offset[e]);
            piece(xc, xh, yh - border, f.steep, row + s.stride, out.c[e + 2], out.offset[e + 2]);
        }
    }

    // Of a piece falling dy, the cell it starts in gets the part of its width right of the
    // piece, the next cells the rest of dy.
    __attribute__((always_inline)) static void piece(v8 xa, v8 xb, v8 dy, float steep, v8i row, float (*c)[kBatch],
                                                     int *offset)
    {
        const v8 lo = vmin(xa, xb), hi = vmax(xa, xb);
        const v8i ki = trunc4(lo);
        const v8 k = asFloat(ki), edge = k + 1.0f;
        const v8 mid = vmin(hi, edge), far = vmax(hi, edge);
        const v8 dyRight = vmin(dy, (far - edge) * steep), dyLeft = dy - dyRight;
        const v8 inLeft = dyLeft * (edge - 0.5f * (lo + mid));
        const v8 inRight = dyRight * (1.0f - 0.5f * (far - edge));
        *reinterpret_cast<v8 *>(c[0]) = inLeft;
        *reinterpret_cast<v8 *>(c[1]) = dyLeft - inLeft + inRight;
        *reinterpret_cast<v8 *>(c[2]) = dyRight - inRight;
        *reinterpret_cast<v8i *>(offset) = (row + ki - 4) * int(sizeof(v4));
    }

    // Adds the batch's first count points, in order, each weighted by the change of colour
    // across its edges as weights(point, down, across) gives it.
    template<typename Weights>
    __attribute__((always_inline)) void spread(const Strip &s, const Batch &b, int i, int count, const Weights &weights) const
    {
        for (int p = 0; p < count; ++p) {
            v4 down, across;
            weights(i + p, down, across);
            down *= signDown_;
            across *= signAcross_;
            add(s, b, 0, p, down);
            add(s, b, 1, p, across);
            add(s, b, 2, p, down);
            add(s, b, 3, p, across);
        }
    }

    __attribute__((always_inline)) static void add(const Strip &s, const Batch &b, int piece, int p, v4 w)
    {
        v4 *at = reinterpret_cast<v4 *>(reinterpret_cast<char *>(s.cells) + b.offset[piece][p]);
        at[0] += w * b.c[piece][0][p];
        at[1] += w * b.c[piece][1][p];
        at[2] += w * b.c[piece][2][p];
    }

    // Pixels [first, last] of output row y that the picture may reach; first > last for none.
    void span(int y, int &first, int &last) const
    {
        double lo = 1e300, hi = -1e300;
        for (int k = 0; k < 4; ++k) {
            const double xa = cornerX_[k], ya = cornerY_[k];
            const double xb = cornerX_[(k + 1) % 4], yb = cornerY_[(k + 1) % 4];
            double t0 = 0, t1 = 1;
            if (ya != yb) {
                t0 = (y - ya) / (yb - ya);
                t1 = (y + 1 - ya) / (yb - ya);
                if (t0 > t1)
                    std::swap(t0, t1);
                t0 = std::max(t0, 0.0);
                t1 = std::min(t1, 1.0);
            } else if (ya < y || ya > y + 1) {
                continue;
            }
            if (t0 > t1)
                continue;
            for (double t : {t0, t1}) {
                lo = std::min(lo, xa + t * (xb - xa));
                hi = std::max(hi, xa + t * (xb - xa));
            }
        }
        first = lo > hi ? 1 : std::max(0, int(std::floor(lo)) - 1);
        last = lo > hi ? 0 : std::min(wOut_ - 1, int(std::ceil(hi)) + 1);
    }

    // Running sums along the row give each pixel's colour sums and coverage; pixels the picture
    // does not reach get the background. The cells read are left zero.
    void compose(const Strip &s, int y) const
    {
        int first, last;
        span(y, first, last);
        quint32 *out = reinterpret_cast<quint32 *>(out_.scanLine(y));
        const quint32 fill = background_ | 0xff000000u;
        if (first > last) {
            std::fill(out, out + wOut_, fill);
            return;
        }
        std::fill(out, out + first, fill);
        std::fill(out + last + 1, out + wOut_, fill);
        v4 *row = s.row(y);
        v4 sum = {0, 0, 0, 0};
        const v4 bg = unpack(background_);
        for (int k = first; k <= last; ++k) {
            sum += row[k];
            row[k] = v4{0, 0, 0, 0};
            const float coverage = sum[3] * (1.0f / 255.0f);
            const v4 c = coverage >= 1.0f ? sum / coverage : sum + (1.0f - coverage) * bg;
#if defined(__SSE2__)
            const __m128i n = _mm_cvtps_epi32(__m128(c)); // rounds half to even
            const __m128i b = _mm_packus_epi16(_mm_packs_epi32(n, n), _mm_setzero_si128());
            out[k] = quint32(_mm_cvtsi128_si32(b)) | 0xff000000u;
#else
            out[k] = qRgb(ClampByte(c[2]), ClampByte(c[1]), ClampByte(c[0]));
#endif
        }
        row[last + 1] = row[last + 2] = v4{0, 0, 0, 0};
    }

    QImage &out_;
    int w_, h_, wOut_, hOut_;
    size_t stride_;
    QRgb background_;
    Frame fr_;
    Family family_[2]; // down the columns, along the rows
    v4 signDown_, signAcross_;
    std::vector<const quint32 *> lines_;
    double cornerX_[4], cornerY_[4];
};

// Strips are independent, so two threads share them; each output row is computed the same way
// whichever thread takes it, so results do not depend on the threads.
bool sample(const AreaSampler &sampler, const Progress &progress)
{
    const int count = sampler.strips();
    std::atomic<int> next{0}, done{0};
    std::atomic<bool> cancelled{false};
    double reported = 0; // only the calling thread reports, as the callback may run the event loop
    const auto work = [&](bool reporting) {
        std::vector<v4> acc;
        for (int n; !cancelled && (n = next++) < count;) {
            sampler.strip(n, acc);
            const int finished = ++done;
            if (reporting && progress) {
                reported = double(finished) / count;
                if (progress(reported))
                    cancelled = true;
            }
        }
    };
    // Small pictures are not worth a thread; without one the caller's thread does it all.
    std::thread helper;
    if (count > 4 && std::thread::hardware_concurrency() > 1) {
        try {
            helper = std::thread(work, false);
        } catch (const std::system_error &) {
        }
    }
    work(true);
    if (helper.joinable())
        helper.join();
    if (!cancelled && progress && reported < 1.0 && progress(1.0))
        cancelled = true;
    return !cancelled;
}

} // namespace

QImage RotateToCorners(const QImage &source, const Corners &corners, QSize outputSize,
                       const Progress &progress, QRgb background)
{
    if (source.isNull())
        return QImage();
    const QImage src = source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
    QImage out(outputSize, QImage::Format_RGB32);
    if (out.isNull())
        return out;
    out.setDevicePixelRatio(source.devicePixelRatio());
    out.setDotsPerMeterX(source.dotsPerMeterX());
    out.setDotsPerMeterY(source.dotsPerMeterY());
    // Every pixel is written once: by the turn itself, or with the background where the picture
    // does not reach, so the output is not filled beforehand.
    const quint32 fill = background | 0xff000000u;

    const double w = src.width(), h = src.height();
    const double ux = corners.X[1] - corners.X[0], uy = corners.Y[1] - corners.Y[0];
    const double vx = corners.X[3] - corners.X[0], vy = corners.Y[3] - corners.Y[0];
    // The lattice's two families of lines must cross.
    if (std::fabs(ux * vy - uy * vx) < 1e-9) {
        out.fill(fill);
        return out;
    }
    const Frame fr{corners.X[0], corners.Y[0], ux / w, uy / w, vx / h, vy / h};

    const bool rightAngle = nearInteger(fr.ox) && nearInteger(fr.oy) && nearInteger(fr.ex) && nearInteger(fr.ey)
        && nearInteger(fr.fx) && nearInteger(fr.fy)
        && std::fabs(std::nearbyint(fr.ex)) + std::fabs(std::nearbyint(fr.ey)) == 1
        && std::fabs(std::nearbyint(fr.fx)) + std::fabs(std::nearbyint(fr.fy)) == 1;
    if (rightAngle) {
        copyTurned(src, fr, out, fill);
        if (progress && progress(1.0))
            out.fill(fill);
        return out;
    }

    if (!sample(AreaSampler(src, fr, out, background), progress))
        out.fill(fill);
    return out;
}

QImage RotatePicture(const QImage &source, double angle, const Progress &progress, QRgb background)
{
    if (source.isNull())
        return QImage();
    const Corners corners = RotatedCorners(source.size(), angle);
    return RotateToCorners(source, corners, OutputSize(corners), progress, background);
}

} // namespace rotation
