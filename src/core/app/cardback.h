#pragma once

#include <QImage>

namespace cardback {
// The face-down card back, 35 x 62 logical pixels, drawn at the given device pixel ratio.
QImage image(qreal devicePixelRatio = 2.0);
// The same design at any logical size (the manual screen's backs, snapshots).
QImage image(int logicalWidth, int logicalHeight, qreal devicePixelRatio = 2.0);
} // namespace cardback
