#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Windows open inside the part of the screen that windows may use (the screen less its panels),
// whatever size they were designed at or saved with.
namespace screenfit {

// The area windows may take on the screen `window` lies on, or opens on.
QRect available(const QWidget *window);
// A first size for a large window: `design` grown to `share` of a larger screen's area, and no larger
// than the area takes.
QSize firstSize(const QWidget *window, QSize design, double share);
// Grows `window` until the texts its layout wraps have the height they need: taller as far as the
// screen's area goes, then wider, as a wider window wraps them onto fewer lines.
void growToContent(QWidget *window);
// Shrinks and moves `window` so that it lies wholly inside its screen's area, its frame included; a
// window smaller than that keeps its size, and one inside it its place.
void keepOnScreen(QWidget *window);
// Keeps every window of the program on its screen as it is shown, however it was made.
void watchWindows();

} // namespace screenfit
