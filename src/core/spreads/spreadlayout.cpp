/*
 * Reads and writes a spread file's position rows and works out starting places for new spreads.
 * placesInRow gives the plain one-row start. fitPlaces scales outside coordinates onto the canvas,
 * keeps each card whose place is clear, and moves the rest in whole cell steps to the nearest free
 * place inside the canvas. The read and save functions each open their own connection to the
 * file's tblSpreadCards table. Layout rows are matched by cardid, meanings by 0-based table order.
 */
#include "core/spreads/spreadlayout.h"

#include "core/app/paths.h"
#include "core/app/readinglimits.h"
#include "core/spreads/spreadcatalogue.h"
#include "core/store/recordset.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace spreads {

namespace {
bool openCards(store::Connection &cn, store::Recordset &rs, const QString &dbName)
{
    return openTable(cn, rs, paths::spreadFile(dbName), QStringLiteral("tblSpreadCards"));
}
// One card's box with the designer's gap after it: two places closer than this in both directions overlap.
constexpr double kCellWidth = kCardBoxWidthTwips + readinglimits::kCanvasGapTwips;
constexpr double kCellHeight = kCardBoxHeightTwips + readinglimits::kCanvasGapTwips;

// Rounding to whole twips may take a twip or two off the gap; that is no overlap.
bool overlaps(const PositionRow &a, const PositionRow &b)
{
    // Strict comparison with two twips of slack: places whose lefts differ by kCellWidth - 2 or
    // more never overlap, whatever their tops.
    return std::abs(a.left - b.left) < kCellWidth - 2 && std::abs(a.top - b.top) < kCellHeight - 2;
}

bool overlapsAny(const PositionRow &p, const QVector<PositionRow> &placed, const QVector<bool> &taken)
{
    // Only places already marked taken count, so in the first pass a place is never compared with
    // itself, since its own flag is still false.
    for (int i = 0; i < placed.size(); ++i)
        if (taken.at(i) && overlaps(p, placed.at(i)))
            return true;
    return false;
}
} // namespace

QVector<PositionRow> placesInRow(int positions)
{
    QVector<PositionRow> out;
    for (int n = 1; n <= positions; ++n)
        out.push_back({double((n - 1) * 600), 0, false});
    return out;
}

QVector<PositionRow> fitPlaces(const QVector<QPointF> &points)
{
    const int n = int(points.size());
    if (n == 0)
        return {};
    constexpr double kNone = std::numeric_limits<double>::infinity();
    // Brought to -1..1 first, so the spans of very large or very small coordinates stay finite.
    double largest = 0;
    for (const QPointF &p : points)
        largest = std::max({largest, std::abs(p.x()), std::abs(p.y())});
    // A coordinate magnitude that is not finite cannot be scaled, so the plain row is used
    // instead.
    if (!std::isfinite(largest))
        return placesInRow(n);
    // Points that all lie at the origin give largest 0; a unit of 1 avoids dividing by zero.
    const double unit = largest > 0 ? largest : 1;
    double minX = kNone, minY = kNone, maxX = -kNone, maxY = -kNone;
    for (const QPointF &p : points) {
        minX = std::min(minX, p.x() / unit);
        minY = std::min(minY, p.y() / unit);
        maxX = std::max(maxX, p.x() / unit);
        maxY = std::max(maxY, p.y() / unit);
    }
    // The smallest scale at which every two distinct places lie a card apart in one direction at least.
    double needed = 0;
    // Each distinct pair needs the smaller of the two scales that part it by one cell, in x or in
    // y. With normalised dx 0.5 and dy 0.1, either kCellWidth/0.5 or kCellHeight/0.1 would do.
    // `needed` is the largest such value over all pairs, and identical points are left to the
    // free-place search.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            const double dx = std::abs(points.at(i).x() - points.at(j).x()) / unit;
            const double dy = std::abs(points.at(i).y() - points.at(j).y()) / unit;
            if (dx > 0 || dy > 0)
                needed = std::max(needed, std::min(dx > 0 ? kCellWidth / dx : kNone, dy > 0 ? kCellHeight / dy : kNone));
        }
    const QSize canvas = readinglimits::canvasTwips(n);
    // The largest scale that keeps every card box inside the canvas; a direction with no spread
    // sets no limit.
    const double room = std::min(maxX > minX ? (canvas.width() - kCardBoxWidthTwips) / (maxX - minX) : kNone,
                                 maxY > minY ? (canvas.height() - kCardBoxHeightTwips) / (maxY - minY) : kNone);
    // The canvas limit wins over separation, so cards that then still overlap are moved below. An
    // infinite or NaN result becomes 0, which puts every card at the top-left corner before that
    // search.
    double scale = std::min(needed, room);
    if (!std::isfinite(scale))
        scale = 0;

    QVector<PositionRow> places;
    for (const QPointF &p : points)
        places.push_back({std::round((p.x() / unit - minX) * scale), std::round((p.y() / unit - minY) * scale), false});
    // Cards on places of their own keep them; the others then take the nearest free place.
    QVector<bool> taken(n, false);
    // Greedy in input order: of two overlapping cards the earlier keeps its place, since each card
    // is tested only against those already marked taken.
    for (int i = 0; i < n; ++i)
        taken[i] = !overlapsAny(places.at(i), places, taken);
    QVector<QPoint> steps;
    // Every offset of -n..n cells in each direction, (2n+1)² of them, sorted by distance in twips.
    // The stable sort keeps ties in generation order; for n = 2 there are 25 offsets, (0,0) first.
    for (int k = -n; k <= n; ++k)
        for (int m = -n; m <= n; ++m)
            steps.push_back({k, m});
    std::stable_sort(steps.begin(), steps.end(), [](const QPoint &a, const QPoint &b) {
        const auto distance = [](const QPoint &s) {
            return s.x() * kCellWidth * s.x() * kCellWidth + s.y() * kCellHeight * s.y() * kCellHeight;
        };
        return distance(a) < distance(b);
    });
    // The largest left and top at which a card box still lies wholly on the canvas.
    const double lastLeft = canvas.width() - kCardBoxWidthTwips, lastTop = canvas.height() - kCardBoxHeightTwips;
    for (int i = 0; i < n; ++i) {
        if (taken.at(i))
            continue;
        const PositionRow from = places.at(i);
        for (const QPoint &s : steps) {
            const PositionRow at{from.left + s.x() * kCellWidth, from.top + s.y() * kCellHeight, false};
            if (at.left >= 0 && at.top >= 0 && at.left <= lastLeft && at.top <= lastTop && !overlapsAny(at, places, taken)) {
                places[i] = at;
                taken[i] = true;
                break;
            }
        }
        // One card with no free place within n cells discards the whole fit in favour of the plain
        // row.
        if (!taken.at(i))
            return placesInRow(n);
    }
    return places;
}

std::optional<QVector<PositionRow>> readPositions(const QString &dbName)
{
    store::Connection cn;
    store::Recordset rs;
    if (!openCards(cn, rs, dbName))
        return std::nullopt;
    QVector<PositionRow> rows;
    // An empty table gives an empty vector, unlike a file that cannot be read, which gives
    // nothing.
    if (rs.RecordCount() == 0)
        return rows;
    for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext())
        rows.push_back({rs.field(QStringLiteral("Left")).toDouble(), rs.field(QStringLiteral("Top")).toDouble(),
                        rs.yes(QStringLiteral("isrotate"))});
    return rows;
}

bool saveLayout(const QString &dbName, const QVector<PositionRow> &positions)
{
    store::Connection cn;
    store::Recordset rs;
    if (!openCards(cn, rs, dbName))
        return false;
    // The transaction is started on the connection the cards table was opened on, so every row
    // written below commits together.
    store::Transaction action(cn);
    bool ok = action.isActive();
    for (int n = 1; n <= positions.size(); ++n) {
        const PositionRow &p = positions.at(n - 1);
        // A filter that cannot be set returns at once; the Transaction's destructor then rolls
        // back what was already written.
        if (!rs.setFilter(QStringLiteral("cardid = %1").arg(n)))
            return false;
        // Saving more positions than the file holds adds rows; rows whose cardid exceeds
        // positions.size() are left as they are.
        if (rs.RecordCount() == 0)
            ok = rs.AddNew() && rs.setField(QStringLiteral("cardid"), n) && ok;
        ok = rs.setField(QStringLiteral("Top"), qint64(std::lround(p.top))) && ok;
        ok = rs.setField(QStringLiteral("Left"), qint64(std::lround(p.left))) && ok;
        ok = rs.Update() && ok;
    }
    rs.setFilter(QString());
    return ok && action.commit();
}

std::optional<QString> readMeaning(const QString &dbName, int index)
{
    store::Connection cn;
    store::Recordset rs;
    if (!openCards(cn, rs, dbName) || !rs.Move(index))
        return std::nullopt;
    return rs.text(QStringLiteral("positionmeaning"));
}

bool saveMeaning(const QString &dbName, int index, const QString &meaning)
{
    store::Connection cn;
    store::Recordset rs;
    // The chain stops at the first step that fails and gives false; nothing is written when the
    // row cannot be reached.
    return openCards(cn, rs, dbName) && rs.Move(index) && rs.setField(QStringLiteral("positionmeaning"), meaning)
        && rs.Update();
}

} // namespace spreads
