#pragma once

#include <QColor>
#include <QPointF>

// When the map materials' uniform values count as changed, and the colour form their shaders take.
namespace mapwidgets {

// Per component: both non-zero and failing Qt's fuzzy comparison, or one zero and further apart
// than 1e-12.
bool originsDiffer(const QPointF& a, const QPointF& b);
// Either NaN, or further apart than the smallest normal float.
bool zoomFactorsDiffer(float a, float b);
// Premultiplied (r a, g a, b a, a) with a = opacity x alpha.
void premultipliedColor(const QColor& color, float opacity, float out[4]);
bool floatsDiffer(double a, double b);

} // namespace mapwidgets
