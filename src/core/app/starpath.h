#pragma once

#include <QPainterPath>
#include <QPointF>

namespace app {
// A star polygon with the given number of points, the first pointing straight up; the motif of the
// program's emblem, its card back and the default deck.
QPainterPath starPath(QPointF centre, qreal outer, qreal inner, int points);
} // namespace app
