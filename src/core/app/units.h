#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Positions and sizes in the data files are in twips; 15 twips make one logical pixel.
constexpr int kTwipsPerPixel = 15;
constexpr int twipsToPx(double twips) { return int(twips / kTwipsPerPixel + (twips >= 0 ? 0.5 : -0.5)); }
constexpr int pxToTwips(int px) { return px * kTwipsPerPixel; }
inline QSize twipsSize(double w, double h) { return QSize(twipsToPx(w), twipsToPx(h)); }
inline QPoint twipsPoint(double left, double top) { return QPoint(twipsToPx(left), twipsToPx(top)); }
inline QRect twipsRect(double left, double top, double w, double h)
{
    return QRect(twipsPoint(left, top), twipsSize(w, h));
}

// A card face fills a frame of 2225 x 3615 twips; stored pictures carry twice its pixel size.
constexpr int kCardWidthTwips = 2225;
constexpr int kCardHeightTwips = 3615;
constexpr int kStoredCardWidthPx = 297;
constexpr int kStoredCardHeightPx = 482;
// The small face-down card of the layout canvas and the manual screen: 35 x 62 pixels in a
// 555 x 960 twip box, which is also the design size of the reading's card boxes.
constexpr int kCardBoxWidthTwips = 555;
constexpr int kCardBoxHeightTwips = 960;
constexpr int kCardBackWidthPx = 35;
constexpr int kCardBackHeightPx = 62;
