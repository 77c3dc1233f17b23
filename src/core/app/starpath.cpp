/*
 * Builds a star from 2×points vertices that alternate between outer and inner radius, π/points
 * apart from straight up; eight points give 22.5° steps.
 */
#include "core/app/starpath.h"

#include <QtMath>

namespace app {

QPainterPath starPath(QPointF c, qreal outer, qreal inner, int points)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const qreal r = i % 2 ? inner : outer;
        const qreal a = -M_PI / 2 + i * M_PI / points;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

} // namespace app
