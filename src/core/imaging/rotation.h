#pragma once

#include <QImage>
#include <QPointF>
#include <QSize>

#include <array>
#include <functional>

// Turns a picture by any angle with area-weighted sampling: every source pixel is a small square
// carried to its rotated place and spread over the output pixels it overlaps, in proportion to the
// overlapped area. Right angles give an exact, lossless turn.
namespace rotation {

// Called with the fraction of the work done, in (0, 1]; answering true cancels the rotation.
using Progress = std::function<bool(double fractionDone)>;

// Cosine of an angle in degrees; the multiples of 30 from 0 to 360 come from a fixed table so that
// right angles are exact, anything else uses the short value of pi older pictures were made with.
double CosDeg(double angle);
// Floor and ceiling that treat a value within 1e-9 of an integer as that integer.
double FloorSnap(double v);
double CeilSnap(double v);
// Rounded half to even and clamped to 0..255.
int ClampByte(double v);
// Area of the overlap of a convex quadrilateral with the unit square.
double OverlapArea(const std::array<QPointF, 4> &quad);

// Where the corners of a turned picture land (top-left, top-right, bottom-right, bottom-left),
// moved so that the smallest x and y are 0.
struct Corners {
    std::array<double, 4> X{};
    std::array<double, 4> Y{};
};
Corners RotatedCorners(QSize source, double angle);
// The smallest image holding the corners.
QSize OutputSize(const Corners &corners);

// Spreads the source over the parallelogram given by its corners in an image of the given size,
// filled first with the background. A flat parallelogram or a cancel leaves only the background.
// The result is Format_RGB32 with the source's device pixel ratio.
QImage RotateToCorners(const QImage &source, const Corners &corners, QSize outputSize,
                       const Progress &progress, QRgb background);

// Turns the picture counter-clockwise (as seen on screen) by the angle in degrees; uncovered parts
// show the background. A null source gives a null image.
QImage RotatePicture(const QImage &source, double angle, const Progress &progress, QRgb background);

} // namespace rotation
