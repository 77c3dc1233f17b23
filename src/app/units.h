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
