#pragma once

#include "core/app/units.h"

#include <QRectF>
#include <QSize>

// How large a reading the program itself makes. The screens that make one keep to these bounds, and a
// reading that comes from elsewhere (a journal backup) is held to the same ones.
namespace readinglimits {

// A reading lays one distinct card per position and a full tarot deck has 78 cards (the manual screen
// offers 78 backs), so a larger spread could never be read; the canvas also grows with the square of it.
constexpr int kMaxPositions = 78;

// The characters the question box of the reading setup takes.
constexpr int kMaxQuestion = 32767;

// The layout designer's canvas for a spread of `positions`, in twips: room for every small card back
// side by side and one below another, each followed by a gap.
constexpr int kCanvasGapTwips = 50;
constexpr QSize canvasTwips(int positions)
{
    return QSize(positions * (kCardBoxWidthTwips + kCanvasGapTwips), positions * (kCardBoxHeightTwips + kCanvasGapTwips));
}

// A spread of the user's own is laid out with small card backs and read with cards this many times as
// large (a card is four backs wide).
constexpr double kCustomLayoutScale = 4;

// Where the cards of any reading lie, in the logical pixels of the card window: the canvas of the
// largest spread at the size it is read. The built-in spreads and the places a spread without its rows
// takes lie well inside.
inline QRectF readingArea()
{
    const QSize canvas = canvasTwips(kMaxPositions);
    return QRectF(0, 0, canvas.width() * kCustomLayoutScale / kTwipsPerPixel,
                  canvas.height() * kCustomLayoutScale / kTwipsPerPixel);
}

} // namespace readinglimits
