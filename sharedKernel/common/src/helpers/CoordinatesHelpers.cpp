/*
 * Converts between geographic coordinates, Web-Mercator positions and map pixels, and answers
 * geometric questions such as ring direction, distance to a path and position against the
 * viewport. Most pixel work runs through toMercator and pixelPositions, which place points
 * relative to a reference coordinate at a given zoom. Pixel y grows downwards, so a smaller y is
 * higher on the map. The functions share no mutable state; each result depends on the arguments
 * alone.
 */
#include "common/helpers/CoordinatesHelpers.h"

#include "flatearth/computeHomography.h"

#include "utils/Log.h"

#include <QVariant>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace helpers::coordinates {
namespace {

// The smallest normal double, about 2.2e-308. As a tolerance it amounts to exact equality: two
// values that differ by 1e-12 already count as different.
constexpr double kMinNormal = std::numeric_limits<double>::min();
constexpr double kLargest = std::numeric_limits<double>::max();

bool samePoint(const QPointF& a, const QPointF& b)
{
    return std::abs(a.x() - b.x()) <= kMinNormal && std::abs(a.y() - b.y()) <= kMinNormal;
}

// Shoelace test over pixel positions, the closing edge included.
bool clockwiseFromPositions(QList<QPointF> positions)
{
    // A ring may repeat its first point at the end. That copy is dropped so the size check below
    // counts corners: A, B, A has two, not three.
    if (positions.size() >= 2 && samePoint(positions.front(), positions.back()))
        positions.removeLast();
    // Fewer than three corners enclose no area, and such a ring is reported as clockwise.
    if (positions.size() < 3)
        return true;
    double sum = 0.0;
    for (qsizetype i = 0; i < positions.size(); ++i) {
        const QPointF& a = positions[i];
        const QPointF& b = positions[(i + 1) % positions.size()];
        sum += (b.x() - a.x()) * (b.y() + a.y());
    }
    // With y pointing down, a negative sum means clockwise. The square (0,0), (1,0), (1,1), (0,1)
    // gives 0 + 0 - 2 + 0 = -2, so true. Points on one line sum to 0 and give false.
    return sum < 0.0;
}

int indexOfExtremeY(const QList<QGeoCoordinate>& coordinates, bool highest)
{
    if (coordinates.isEmpty())
        return -1;
    // The zoom scales every position by the same factor, so it has no influence on which point
    // wins. If the first coordinate is invalid, the list is empty and the result stays -1.
    const QList<QPointF> positions = pixelPositions(19.0, coordinates.front(), coordinates);
    int index = -1;
    for (qsizetype i = 0; i < positions.size(); ++i) {
        const double y = positions[i].y();
        // The strict comparisons keep the first of several points at the same height.
        if (index < 0 || (highest ? y < positions[index].y() : y > positions[index].y()))
            index = static_cast<int>(i);
    }
    return index;
}

// Pixel positions of the four edge midpoints of the shape: bottom, top, left, right.
std::array<QPointF, 4> edgeMidpoints(const QGeoRectangle& shape, const QGeoRectangle& visibleRegion, double zoom)
{
    const QGeoCoordinate centre = shape.center();
    // The width is measured along the top edge but applied at the centre's latitude, so the left
    // and right points are approximate for tall shapes.
    const QSizeF size = geoRectangleSizeInMeters(shape);
    // With the top left corner of the visible region as reference, the results are pixels counted
    // from that corner and can be compared with the viewport size.
    const QGeoCoordinate reference = visibleRegion.topLeft();
    return {pixelPosition(zoom, reference, centre.atDistanceAndAzimuth(size.height() / 2, 180)),
            pixelPosition(zoom, reference, centre.atDistanceAndAzimuth(size.height() / 2, 0)),
            pixelPosition(zoom, reference, centre.atDistanceAndAzimuth(size.width() / 2, -90)),
            pixelPosition(zoom, reference, centre.atDistanceAndAzimuth(size.width() / 2, 90))};
}

// The Web-Mercator conversion itself; std::out_of_range for |latitude| >= 90.
MercatorPoint latLngToWebMercator(const corv::coordinates::LatLng& point)
{
    const auto mercator = corv::flatearth::latLngToMercator(point);
    return {mercator.x, mercator.y};
}

} // namespace

corv::coordinates::LatLng toPoint(const QGeoCoordinate& coordinate)
{
    return {coordinate.latitude(), coordinate.longitude()};
}

QGeoCoordinate toGeoCoordinate(const corv::coordinates::LatLng& point) { return {point.latitude, point.longitude}; }

QGeoCoordinate toGeoCoordinate(const LatLngAlt& point) { return {point.latitude, point.longitude, point.altitude}; }

// All or nothing: one invalid point empties the whole result, so callers never get a ring with a
// corner silently left out.
QList<QGeoCoordinate> toGeoCoordinates(const std::vector<corv::coordinates::LatLng>& points)
{
    QList<QGeoCoordinate> result;
    result.reserve(static_cast<qsizetype>(points.size()));
    for (const auto& p : points) {
        const QGeoCoordinate c = toGeoCoordinate(p);
        if (!c.isValid())
            return {};
        result.append(c);
    }
    return result;
}

// Unlike the overload above, nothing is filtered. A value that holds no coordinate becomes a
// default, invalid one, so the result has as many entries as the input.
QList<QGeoCoordinate> toGeoCoordinates(const QVariantList& values)
{
    QList<QGeoCoordinate> result;
    result.reserve(values.size());
    for (const QVariant& v : values)
        result.append(v.value<QGeoCoordinate>());
    return result;
}

// Joins the outer rings end to end without separators. Holes are left out, and the result no
// longer tells where one polygon stops.
QList<QGeoCoordinate> allPerimeterCoordinates(const QList<QGeoPolygon>& polygons)
{
    QList<QGeoCoordinate> result;
    for (const QGeoPolygon& polygon : polygons)
        result.append(polygon.perimeter());
    return result;
}

QSizeF geoRectangleSizeInMeters(const QGeoRectangle& rectangle)
{
    return {rectangle.topLeft().distanceTo(rectangle.topRight()),
            rectangle.topLeft().distanceTo(rectangle.bottomLeft())};
}

// QGeoRectangle ignores an extension while it is invalid, so the first coordinate has to set both
// corners. That gives a rectangle of zero size which later calls can grow.
void extendBoundingRectangle(QGeoRectangle& rectangle, const QGeoCoordinate& coordinate)
{
    if (rectangle.isValid()) {
        rectangle.extendRectangle(coordinate);
    } else {
        rectangle.setTopLeft(coordinate);
        rectangle.setBottomRight(coordinate);
    }
}

// Each step reads a corner already moved by the steps before it. The distances are in metres, and
// the azimuths are 0 for north, -90 for west, 90 for east and 180 for south.
void expandGeoRectangleByMargins(QGeoRectangle& rectangle, const MetreMargins& margins)
{
    rectangle.extendRectangle(rectangle.topLeft().atDistanceAndAzimuth(margins.top, 0));
    rectangle.extendRectangle(rectangle.topLeft().atDistanceAndAzimuth(margins.left, -90));
    rectangle.extendRectangle(rectangle.bottomRight().atDistanceAndAzimuth(margins.right, 90));
    rectangle.extendRectangle(rectangle.bottomRight().atDistanceAndAzimuth(margins.bottom, 180));
}

void expandGeoRectangle(QGeoRectangle& rectangle, double metres)
{
    expandGeoRectangleByMargins(rectangle, {metres, metres, metres, metres});
}

GeoBox boundingBox(const QGeoShape& shape)
{
    const QGeoRectangle box = shape.boundingGeoRectangle();
    return {box.topLeft().latitude(), box.topLeft().longitude(), box.bottomRight().latitude(),
            box.bottomRight().longitude()};
}

// The factor applies to each side, so 0.5 doubles both dimensions. Latitudes 50 to 48 and
// longitudes 10 to 14 become 51 to 47 and 8 to 16.
GeoBox growBoundingBox(const corv::coordinates::LatLng& topLeft, const corv::coordinates::LatLng& bottomRight,
                       double factor)
{
    const double height = topLeft.latitude - bottomRight.latitude;
    const double width = bottomRight.longitude - topLeft.longitude;
    return {topLeft.latitude + factor * height, topLeft.longitude - factor * width,
            bottomRight.latitude - factor * height, bottomRight.longitude + factor * width};
}

// Pixels per Mercator unit: 256 at zoom 0, 2048 at zoom 3, doubling with each level.
double scaleForZoom(double zoom) { return std::pow(2.0, zoom + 8.0); }

MercatorPoint toMercator(const corv::coordinates::LatLng& point)
{
    try {
        return latLngToWebMercator(point);
    } catch (const std::out_of_range& e) {
        CORV_LOG(corv::log::Error) << "Failed to convert coordinate from latlng " << point.latitude << ", "
                                   << point.longitude << ": " << e.what();
        // A latitude that cannot be projected is logged and replaced by this fixed position.
        // Callers therefore need no exception handling for it, and lists keep one entry per
        // coordinate.
        return {0.5, 0.5};
    }
}

// The reference itself lands on (0, 0). With a valid reference the result has the length and order
// of the input, which the index searches rely on; with an invalid one it is empty.
QList<QPointF> pixelPositions(double zoom, const QGeoCoordinate& reference, const QList<QGeoCoordinate>& coordinates)
{
    if (!reference.isValid())
        return {};
    const MercatorPoint r = toMercator(toPoint(reference));
    const double s = scaleForZoom(zoom);
    QList<QPointF> result;
    result.reserve(coordinates.size());
    for (const QGeoCoordinate& c : coordinates) {
        const MercatorPoint m = toMercator(toPoint(c));
        result.append(QPointF(s * (m.x - r.x), s * (m.y - r.y)));
    }
    return result;
}

QPointF pixelPosition(double zoom, const QGeoCoordinate& reference, const QGeoCoordinate& coordinate)
{
    const QList<QPointF> positions = pixelPositions(zoom, reference, {coordinate});
    // An invalid reference gives (0, 0), the same value as a coordinate that lies exactly on the
    // reference.
    return positions.isEmpty() ? QPointF() : positions.front();
}

QPoint roundedPixelPosition(double zoom, const QGeoCoordinate& reference, const QGeoCoordinate& coordinate)
{
    const QPointF p = pixelPosition(zoom, reference, coordinate);
    return {static_cast<int>(std::round(p.x())), static_cast<int>(std::round(p.y()))};
}

// Takes the reference already projected and the scale already computed, so both can be reused over
// many points.
std::pair<std::int64_t, std::int64_t> pixelOffset(const MercatorPoint& reference, double scale,
                                                  const corv::coordinates::LatLng& point)
{
    const MercatorPoint m = toMercator(point);
    return {static_cast<std::int64_t>(static_cast<std::int32_t>(std::round(scale * (m.x - reference.x)))),
            static_cast<std::int64_t>(static_cast<std::int32_t>(std::round(scale * (m.y - reference.y))))};
}

void toPixelPolygon(double zoom, const QGeoCoordinate& reference, const QGeoPolygon& polygon, QPolygonF& out)
{
    const QList<QGeoCoordinate> perimeter = polygon.perimeter();
    out.resize(perimeter.size());
    const QList<QPointF> positions = pixelPositions(zoom, reference, perimeter);
    for (qsizetype i = 0; i < positions.size(); ++i)
        out[i] = positions[i];
}

// The input is a 3x3 matrix stored by columns, while QMatrix4x4 takes its values by rows, hence
// the order 0, 3, 6. Only the x and y rows are scaled; scaling the last row too would cancel out
// in the perspective divide. With m[6] = 0.25, m[8] = 1 and zoom 0, the origin maps to x = 64.
QMatrix4x4 pixelTransformMatrix(const std::array<double, 9>& m, double zoom)
{
    const double s = scaleForZoom(zoom);
    auto f = [](double v) { return static_cast<float>(v); };
    return QMatrix4x4(f(m[0] * s), f(m[3] * s), 0.0f, f(m[6] * s), //
                      f(m[1] * s), f(m[4] * s), 0.0f, f(m[7] * s), //
                      0.0f, 0.0f, 0.0f, 0.0f,                       //
                      f(m[2]), f(m[5]), 0.0f, f(m[8]));
}

double squaredPixelDistanceToPath(const QGeoCoordinate& coordinate, const QList<QGeoCoordinate>& path, double zoom,
                                  bool closed)
{
    // The coordinate serves as the reference, so it sits at the origin and the squared distance to
    // a point is that point's dot product with itself.
    const QList<QPointF> p = pixelPositions(zoom, coordinate, path);
    auto segment = [](const QPointF& a, const QPointF& b) {
        const QPointF d = b - a;
        // Projection of the origin onto the segment, not yet divided by the squared length. For a
        // = (-3,4) and b = (5,4), t is 24 and length is 64, so q = (0,4) and the result is 16, or
        // 4 pixels.
        const double t = -QPointF::dotProduct(a, d);
        // Also catches two equal points: d is then zero, t is zero, and the division below is
        // never reached.
        if (t <= 0)
            return QPointF::dotProduct(a, a);
        const double length = QPointF::dotProduct(d, d);
        if (t >= length)
            return QPointF::dotProduct(b, b);
        const QPointF q = a + (t / length) * d;
        return QPointF::dotProduct(q, q);
    };
    double best = kLargest;
    // One point makes no segment, so the largest double comes back and loses any comparison for
    // the nearest path.
    if (p.size() < 2)
        return best;
    for (qsizetype i = 0; i + 1 < p.size(); ++i)
        best = std::min(best, segment(p[i], p[i + 1]));
    // If the path already repeats its first point, this segment has no length and changes nothing.
    if (closed)
        best = std::min(best, segment(p.back(), p.front()));
    return best;
}

int indexOfGeoCoordinateWithHighestPixelPosition(const QList<QGeoCoordinate>& coordinates)
{
    return indexOfExtremeY(coordinates, true);
}

int indexOfGeoCoordinateWithLowestPixelPosition(const QList<QGeoCoordinate>& coordinates)
{
    return indexOfExtremeY(coordinates, false);
}

// Both searches fail under the same conditions, so the two results are either both found or both
// default coordinates. A single coordinate is returned as both.
std::pair<QGeoCoordinate, QGeoCoordinate> lowestAndHighestCoordinates(const QList<QGeoCoordinate>& coordinates)
{
    const int lowest = indexOfGeoCoordinateWithLowestPixelPosition(coordinates);
    const int highest = indexOfGeoCoordinateWithHighestPixelPosition(coordinates);
    return {lowest < 0 ? QGeoCoordinate() : coordinates[lowest], highest < 0 ? QGeoCoordinate() : coordinates[highest]};
}

// Zoom 3 only sets the scale, which cannot change the sign of the sum. Rings of fewer than two
// points give false here, while the vector overload gives true for them.
bool isClockwise(const QList<QGeoCoordinate>& ring)
{
    if (ring.size() < 2)
        return false;
    return clockwiseFromPositions(pixelPositions(3.0, ring.front(), ring));
}

bool isClockwise(const std::vector<corv::coordinates::LatLng>& ring)
{
    if (ring.empty())
        return true;
    const MercatorPoint r = toMercator(ring.front());
    const double s = scaleForZoom(3.0);
    QList<QPointF> positions;
    positions.reserve(static_cast<qsizetype>(ring.size()));
    for (const auto& p : ring) {
        const MercatorPoint m = toMercator(p);
        positions.append(QPointF(s * (m.x - r.x), s * (m.y - r.y)));
    }
    return clockwiseFromPositions(positions);
}

// One edge midpoint reaching the border is enough, margin included. With a viewport height of 600,
// a bottom edge at 580 and a margin of 20 meet the limit and give true.
bool isOutsideOfVisibleRegion(const QGeoRectangle& shape, const QMargins& m, const QGeoRectangle& visibleRegion,
                              const QSize& viewport, double zoom)
{
    const auto [b, t, l, r] = edgeMidpoints(shape, visibleRegion, zoom);
    return b.y() + m.bottom() >= viewport.height() || t.y() - m.top() <= 0 || r.x() + m.right() >= viewport.width() ||
           l.x() - m.left() <= 0;
}

bool cuttingVisibleRegion(const QGeoRectangle& shape, const QMargins& m, const QGeoRectangle& visibleRegion,
                          const QSize& viewport, double zoom)
{
    const auto [b, t, l, r] = edgeMidpoints(shape, visibleRegion, zoom);
    return t.y() + m.top() < viewport.height() || b.y() - m.bottom() <= 0 || l.x() + m.left() >= viewport.width() ||
           r.x() - m.right() <= 0;
}

// Compares raw degrees, so longitudes 180 and -180 count as different positions.
bool detail::samePosition(const corv::coordinates::LatLng& a, const corv::coordinates::LatLng& b)
{
    return std::abs(a.latitude - b.latitude) <= kMinNormal && std::abs(a.longitude - b.longitude) <= kMinNormal;
}

} // namespace helpers::coordinates
