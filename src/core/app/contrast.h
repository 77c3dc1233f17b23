#pragma once

#include <QColor>

class QPalette;

// Colours that stay readable whatever palette the desktop brings, light or dark.
namespace readability {

// The contrast of two colours as the accessibility guidelines measure it, 1 to 21.
double contrast(const QColor &a, const QColor &b);
// What normal-sized text needs against its background.
inline constexpr double kTextContrast = 4.5;

// `wanted`, made lighter or darker (keeping its hue) no more than it takes to reach kTextContrast
// on `background`.
QColor readableOn(const QColor &wanted, const QColor &background);
// The report's blue, and that of addresses in text boxes, on the given background.
QColor blueOn(const QColor &background);

// The link colours of `palette` made readable on its window and base colours.
QPalette withReadableLinks(const QPalette &palette);

} // namespace readability
