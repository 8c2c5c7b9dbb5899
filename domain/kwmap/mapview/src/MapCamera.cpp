/*
 * Converts between coordinates and item pixels by way of normalised Mercator points.
 * fromCoordinate() projects, takes the offset from the centre, scales it to the world size,
 * rotates it and adds the middle of the item; toCoordinate() takes the same steps backwards.
 * Nothing is stored between calls, so a changed field counts from the next call on.
 */
#include "kwmapview/MapCamera.h"

#include <cmath>
#include <numbers>

QPointF MapCamera::mercator(const QGeoCoordinate& c)
{
    // The square Mercator world ends at this latitude. Without the limit a pole would make s 1 or
    // -1 and the logarithm infinite.
    const double lat = std::clamp(c.latitude(), -85.05112878, 85.05112878);
    const double s = std::sin(lat * std::numbers::pi / 180.0);
    return {(c.longitude() + 180.0) / 360.0, 0.5 - std::log((1.0 + s) / (1.0 - s)) / (4.0 * std::numbers::pi)};
}

QGeoCoordinate MapCamera::fromMercator(const QPointF& p)
{
    // Wraps x into one world: 1.25 becomes 0.25, longitude -90. y is not wrapped, so callers check
    // its range.
    double x = p.x() - std::floor(p.x());
    const double lon = x * 360.0 - 180.0;
    const double n = std::numbers::pi * (1.0 - 2.0 * p.y());
    const double lat = std::atan(std::sinh(n)) * 180.0 / std::numbers::pi;
    return {lat, lon};
}

double MapCamera::worldSize() const
{
    return std::exp2(zoomLevel + 8.0);
}

QPointF MapCamera::rotate(const QPointF& d) const
{
    const double b = bearing * std::numbers::pi / 180.0;
    const double c = std::cos(b), s = std::sin(b);
    // With bearing 90 an offset of (10, 0), due east, becomes (0, -10), straight up.
    return {d.x() * c + d.y() * s, -d.x() * s + d.y() * c};
}

QPointF MapCamera::unrotate(const QPointF& itemPoint) const
{
    const QPointF d = itemPoint - QPointF(viewSize.width() / 2.0, viewSize.height() / 2.0);
    const double b = bearing * std::numbers::pi / 180.0;
    const double c = std::cos(b), s = std::sin(b);
    return {d.x() * c - d.y() * s, d.x() * s + d.y() * c};
}

QPointF MapCamera::fromCoordinate(const QGeoCoordinate& coordinate) const
{
    const QPointF m = mercator(coordinate), o = mercator(center);
    double dx = m.x() - o.x();
    // From centre longitude 170 to -170, dx is about -0.944; adding 1 gives 0.056, the 20 degrees
    // eastwards.
    if (dx > 0.5)
        dx -= 1.0;
    else if (dx < -0.5)
        dx += 1.0;
    const double s = worldSize();
    return QPointF(viewSize.width() / 2.0, viewSize.height() / 2.0) + rotate({dx * s, (m.y() - o.y()) * s});
}

QGeoCoordinate MapCamera::toCoordinate(const QPointF& point) const
{
    const QPointF d = unrotate(point);
    const double s = worldSize();
    const QPointF o = mercator(center);
    const QPointF m(o.x() + d.x() / s, o.y() + d.y() / s);
    // Above or below the world there is no coordinate; x may leave 0 to 1, as fromMercator() wraps
    // it.
    if (m.y() < 0.0 || m.y() > 1.0)
        return {};
    return fromMercator(m);
}
