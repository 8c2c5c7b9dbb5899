/*
 * Converts sizes between points (72 per inch) and pixels at a given dpi; the size and margin
 * overloads convert each component on its own.
 */
#include "qtgenerics/qthelpers/Units.h"

#include <cmath>

namespace corv::qthelpers {

namespace {
constexpr double pointsPerInch = 72.0;

int scaled(int value, double factor)
{
    // std::lround rounds halves away from zero.
    return static_cast<int>(std::lround(factor * value));
}
} // namespace

int pointsToPixels(int points, int dpi)
{
    // At 96 dpi, 12 points give 12 * 96 / 72 = 16 pixels. A dpi of zero or less returns the value
    // unscaled.
    return dpi <= 0 ? points : scaled(points, dpi / pointsPerInch);
}

QSize pointsToPixels(const QSize& points, int dpi)
{
    return {pointsToPixels(points.width(), dpi), pointsToPixels(points.height(), dpi)};
}

QMargins pointsToPixels(const QMargins& points, int dpi)
{
    return {pointsToPixels(points.left(), dpi), pointsToPixels(points.top(), dpi), pointsToPixels(points.right(), dpi),
            pointsToPixels(points.bottom(), dpi)};
}

int pixelsToPoints(int pixels, int dpi)
{
    // Rounding can lose the original value: at 36 dpi, 3 points become 2 pixels, which convert
    // back to 4 points.
    return dpi <= 0 ? pixels : scaled(pixels, pointsPerInch / dpi);
}

QSize pixelsToPoints(const QSize& pixels, int dpi)
{
    return {pixelsToPoints(pixels.width(), dpi), pixelsToPoints(pixels.height(), dpi)};
}

} // namespace corv::qthelpers
