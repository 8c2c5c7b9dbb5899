/*
 * Builds pixel-to-Mercator homographies by collecting pairs of a pixel and its ground position and
 * passing them to one shared fit. For georeferenced images the pairs come from a regular grid,
 * laid over the pixels for the whole image and over latitude and longitude for a region; for a
 * posed camera they come from corner rays cut with the ground plane. Each path first fixes a
 * reference point and subtracts it from its samples, so a caller must add that point's Mercator
 * position to get absolute coordinates.
 */
#include "flatearth/computeHomography.h"

#include "image/HomographyFit.h"
#include "utils/Log.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace corv::flatearth {
namespace {

constexpr int gridSteps = 5; // 6 x 6 samples, both ends included
constexpr double pi = 3.14159265358979323846;

// The pairs of one fit must share the same reference. Throws the range error of latLngToMercator
// for a point at a pole.
Eigen::Vector2d offset(const coordinates::LatLng& point, const MercatorPoint& reference)
{
    const auto m = latLngToMercator(point);
    return {m.x - reference.x, m.y - reference.y};
}

bool fit(const std::vector<HomographyPointPair>& pairs, Eigen::Matrix3d& homography)
{
    // A homography has eight degrees of freedom and a pair gives two equations, so four pairs are
    // the minimum. The camera footprint relies on this check to fail when a corner has no hit.
    if (pairs.size() < 4)
        return false;
    return estimateHomography(pairs, homography);
}

} // namespace

MercatorPoint latLngToMercator(const coordinates::LatLng& point)
{
    // At a pole 1 - s or 1 + s becomes zero and the logarithm below has no finite value.
    if (std::abs(point.latitude) >= 90.0)
        throw std::out_of_range("Latitude must be smaller than 90 degrees");
    const double s = std::sin(point.latitude * 0.017453292519943295);
    // Latitude 30 gives s = 0.5 and y = 0.5 - ln(3) / (4 pi) = 0.4126. Longitude is not wrapped:
    // 190 gives x = 1.028, which keeps boxes running past 180 degrees continuous.
    return {(point.longitude + 180.0) / 360.0, 0.5 - std::log((1.0 + s) / (1.0 - s)) / (4.0 * pi)};
}

bool computeHomography(const geoimage::GeoImageTransform& transform, Eigen::Matrix3d& homography,
                       coordinates::LatLng& centre)
{
    const double rows = static_cast<double>(transform.rows);
    const double cols = static_cast<double>(transform.cols);
    centre = transform.pixelToLatLng(rows / 2.0, cols / 2.0);
    const auto reference = latLngToMercator(centre);
    std::vector<HomographyPointPair> pairs;
    pairs.reserve((gridSteps + 1) * (gridSteps + 1));
    for (int i = 0; i <= gridSteps; ++i)
        for (int j = 0; j <= gridSteps; ++j) {
            // The last step lands on the far edge itself: 212 columns are sampled at 0, 42.4, up
            // to 212. The pair stores column then row, while pixelToLatLng takes row then column.
            const double x = i * cols / gridSteps;
            const double y = j * rows / gridSteps;
            pairs.push_back({{x, y}, offset(transform.pixelToLatLng(y, x), reference)});
        }
    return fit(pairs, homography);
}

VisibleBounds visibleLatLngBounds(const geoimage::GeoImageTransform& transform, const coordinates::LatLng& topLeft,
                                  const coordinates::LatLng& bottomRight)
{
    const double rows = static_cast<double>(transform.rows);
    const double cols = static_cast<double>(transform.cols);
    // All four corners are needed because in a rotated image the extremes can fall on any of them.
    const std::array<coordinates::LatLng, 4> corners = {
        transform.pixelToLatLng(0, 0), transform.pixelToLatLng(0, cols), transform.pixelToLatLng(rows, 0),
        transform.pixelToLatLng(rows, cols)};
    double minLat = corners[0].latitude, maxLat = minLat, minLng = corners[0].longitude, maxLng = minLng;
    for (const auto& c : corners) {
        minLat = std::min(minLat, c.latitude);
        maxLat = std::max(maxLat, c.latitude);
        minLng = std::min(minLng, c.longitude);
        maxLng = std::max(maxLng, c.longitude);
    }
    double left = topLeft.longitude;
    double right = bottomRight.longitude;
    // A region from 170 to -170 becomes 170 to 190. An image starting at -179.99 then moves to
    // 180.01 so that both use the same turn; one starting at 175 stays.
    if (right < left) {
        right += 360.0;
        if (minLng < 0.0) {
            minLng += 360.0;
            maxLng += 360.0;
        }
    }
    VisibleBounds b;
    b.southWest = {std::max(minLat, bottomRight.latitude), std::max(minLng, left)};
    b.northEast = {std::min(maxLat, topLeft.latitude), std::min(maxLng, right)};
    b.centre = {(b.southWest.latitude + b.northEast.latitude) / 2.0,
                (b.southWest.longitude + b.northEast.longitude) / 2.0};
    // Box and centre move together, since region samples are later compared with the centre and a
    // differing turn would shift their offsets by a whole world width. A box from 179.9 to 180.3
    // becomes -180.1 to -179.7, so its west side may lie below -180.
    if (b.centre.longitude >= 180.0) {
        b.centre.longitude -= 360.0;
        b.southWest.longitude -= 360.0;
        b.northEast.longitude -= 360.0;
    }
    return b;
}

bool computeHomography(const geoimage::GeoImageTransform& transform, const coordinates::LatLng& topLeft,
                       const coordinates::LatLng& bottomRight, Eigen::Matrix3d& homography,
                       coordinates::LatLng& centre)
{
    const auto bounds = visibleLatLngBounds(transform, topLeft, bottomRight);
    centre = bounds.centre;
    const auto reference = latLngToMercator(centre);
    const double south = bounds.southWest.latitude, north = bounds.northEast.latitude;
    const double west = bounds.southWest.longitude, east = bounds.northEast.longitude;
    std::vector<HomographyPointPair> pairs;
    pairs.reserve((gridSteps + 1) * (gridSteps + 1));
    for (int i = 0; i <= gridSteps; ++i)
        for (int j = 0; j <= gridSteps; ++j) {
            // Samples are evenly spaced in degrees, not in pixels, and are converted back to
            // pixels for the pair.
            const coordinates::LatLng sample{south + i * (north - south) / gridSteps,
                                             west + j * (east - west) / gridSteps};
            pairs.push_back({transform.latLngToPixel(sample), offset(sample, reference)});
        }
    return fit(pairs, homography);
}

bool intersectPixelRayWithPlane(const Eigen::Vector2d& pixel, double focal, const Eigen::Vector2d& principal,
                                const Eigen::Vector3d& centre, const Eigen::Quaterniond& orientation,
                                const surface::Plane& plane, Eigen::Vector3d& hit)
{
    Eigen::Vector3d ray(pixel.x() - principal.x(), pixel.y() - principal.y(), focal);
    // A zero ray, from focal length 0 at the principal point, stays zero and is refused by the
    // test below instead of turning into NaN.
    if (ray.norm() != 0.0)
        ray.normalize();
    ray = orientation * ray;
    const double along = plane.normal.dot(ray);
    if (along * along < 1e-5)
        return false;
    // With a unit ray this is the distance to the hit: a camera at height 100 looking straight
    // down on the plane z = 20 gives (20 - 100) / -1 = 80. The parameter hit is written only on
    // success.
    const double t = (plane.distance - plane.normal.dot(centre)) / along;
    if (t < 0.0)
        return false;
    hit = centre + t * ray;
    return true;
}

bool computeHomographyGraphNode(std::int64_t height, std::int64_t width, double focal, const Eigen::Vector3d& centre,
                                const Eigen::Quaterniond& orientation, const surface::Plane& plane,
                                const coordinates::ProjectedCoordinates& coordinates, Eigen::Matrix3d& homography)
{
    try {
        const auto reference = latLngToMercator(coordinates.metersToLatLng({centre.x(), centre.y()}));
        const double w = static_cast<double>(width), h = static_cast<double>(height);
        // The principal point is taken to be the image centre.
        const Eigen::Vector2d principal(w / 2.0, h / 2.0);
        std::vector<HomographyPointPair> pairs;
        for (const Eigen::Vector2d& corner : {Eigen::Vector2d(0, 0), Eigen::Vector2d(w, 0), Eigen::Vector2d(0, h),
                                             Eigen::Vector2d(w, h)}) {
            Eigen::Vector3d hit;
            // A corner without a hit is left out, so fewer than four pairs reach the fit and it
            // returns false.
            if (intersectPixelRayWithPlane(corner, focal, principal, centre, orientation, plane, hit))
                pairs.push_back({corner, offset(coordinates.metersToLatLng({hit.x(), hit.y()}), reference)});
        }
        return fit(pairs, homography);
    } catch (const std::exception& e) {
        // Logged under the graph step's fixed source name and line (not this file's), so the line
        // reads the same in every build.
        static constexpr char kSource[] = "libs/Corvina/flatearth/src/computeHomography";
        if (static_cast<int>(log::Warning) <= utils::logLevel())
            utils::LogStatement(static_cast<int>(log::Warning), kSource, sizeof(kSource), 341).stream()
                << "Exception in function computeHomographyGraphNode. " << e.what();
        return false;
    }
}

Eigen::Matrix3d scaleHomography(const Eigen::Matrix3d& homography, double s)
{
    Eigen::Matrix3d scaled = homography;
    // The third row stays as it is because it is the divisor; scaling all three rows would cancel
    // out and change nothing.
    scaled.topRows<2>() *= s;
    return scaled;
}

} // namespace corv::flatearth
