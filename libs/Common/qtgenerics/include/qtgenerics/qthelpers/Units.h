#pragma once

#include <QMargins>
#include <QSize>

namespace corv::qthelpers {

// Report and snapshot layout is given in typographic points (1/72 inch) and converted with the
// output's dots per inch, rounding half away from zero. A dpi of 0 or less passes values unchanged.
int pointsToPixels(int points, int dpi);
QSize pointsToPixels(const QSize& points, int dpi);
QMargins pointsToPixels(const QMargins& points, int dpi);

int pixelsToPoints(int pixels, int dpi);
QSize pixelsToPoints(const QSize& pixels, int dpi);

} // namespace corv::qthelpers
