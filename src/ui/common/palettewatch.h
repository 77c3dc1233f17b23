#pragma once

class QColor;
class QLabel;

// Keeps colours readable when the desktop changes its palette, light or dark.
namespace readability {

// Gives the label's text the colour `wanted` as far as it reads on the label's background, now and
// whenever the palette changes.
void keepColour(QLabel *label, const QColor &wanted);

// Keeps the application palette's link colours readable on its windows and text boxes, now and
// whenever the desktop changes the palette.
void watchApplicationPalette();

} // namespace readability
