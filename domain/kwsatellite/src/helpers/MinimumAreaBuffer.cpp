/*
 * Widens a polygon until its area reaches the validator's minimum with margin, while staying close
 * to that minimum. The search in compute first enlarges the offset until the area suffices, then
 * halves the interval between the last offset that failed and the one that worked. Results are
 * stored in members that are reset at the start; no buffered boundary remains if the polygon was
 * large enough already or no offset worked.
 */
#include "kwsatellite/helpers/MinimumAreaBuffer.h"

#include "kwproject/helpers/geometry/GeometryHelpers.h"
#include "kwproject/helpers/geometry/PolygonHelpers.h"
#include "utils/Log.h"

#include <cmath>
#include <limits>

namespace kwsatellite::helpers {

namespace {

constexpr int kMaxGrowthSteps = 50;
constexpr int kMaxRefinementSteps = 50;
constexpr double kOffsetTolerance = 0.000001;
constexpr double kAreaTolerance = 1.0;
constexpr double kMinimumStartOffset = 0.001;

// Radius of a circle with the given area. A negative area gives 0, which keeps the square root
// from producing NaN.
double discRadius(double area)
{
    return area < 0.0 ? 0.0 : std::sqrt(area / M_PI);
}

} // namespace

std::optional<MinimumAreaBuffer::Polygon> MinimumAreaBuffer::bufferRing(const core::helpers::WebMercatorRing& ring,
                                                                      double offset)
{
    const auto rings = core::helpers::bufferRing(ring, offset);
    if (rings.empty()) {
        CORV_LOG(corv::log::Error) << "MinimumAreaBuffer: " << " Empty Perimeter." << offset;
        return std::nullopt;
    }
    return core::helpers::webMercatorRingToGeometry(rings.front());
}

MinimumAreaBuffer::MinimumAreaBuffer(const Polygon& polygon, std::shared_ptr<const SatelliteGeometryValidator> validator)
    : m_validator(std::move(validator)), m_polygon(polygon)
{
}

void MinimumAreaBuffer::compute()
{
    m_bufferOperations = 0;
    m_bufferedBoundary.reset();
    m_bufferedArea = 0.0;
    m_initialArea = ::helpers::geometry::geometryArea(m_polygon);
    if (!m_validator->isAreaTooSmall(m_initialArea)) {
        CORV_LOG(corv::log::Notice) << "MinimumAreaBuffer: " << "Initial area matches the minimum size: "
                                    << m_initialArea << " sqm.";
        return;
    }
    const double target = m_validator->minimumAreaWithMargin();
    // Treats both areas as circles and adds 30 percent to the difference of their radii. For a
    // target of 10000 and an area of 2500 the radii are 56.42 and 28.21, so the first offset is
    // about 36.67.
    double start = 1.3 * std::abs(discRadius(target) - discRadius(m_initialArea));
    // Growth multiplies the offset, so a start at or near zero would hardly move.
    if (start < kMinimumStartOffset)
        start = kMinimumStartOffset;

    const core::helpers::WebMercatorRing ring = core::helpers::outerRingToWebMercator(m_polygon);
    m_bufferedArea = std::numeric_limits<double>::max();

    const auto attempt = [&](double offset, double& area) -> std::optional<Polygon> {
        ++m_bufferOperations;
        auto polygon = bufferRing(ring, offset);
        // The offset is applied in Web Mercator units, which stretch with latitude, so the result
        // is judged by its geodesic area. A failed buffer counts as area 0.
        area = polygon ? ::helpers::geometry::geodesicArea(*polygon) : 0.0;
        return polygon;
    };

    // lower is the largest offset known to be insufficient, upper the smallest one known to work
    // or to fail in buffering.
    double lower = 0.0;
    double upper = 0.0;
    double offset = start;
    bool found = false;
    for (int step = 0; step < kMaxGrowthSteps; ++step) {
        double area = 0.0;
        auto polygon = attempt(offset, area);
        if (polygon && !m_validator->isAreaTooSmall(area)) {
            m_bufferedBoundary = std::move(polygon);
            m_bufferedArea = area;
            upper = offset;
            found = true;
            break;
        }
        lower = offset;
        offset *= 1.5;
    }
    if (!found) {
        CORV_LOG(corv::log::Error) << "MinimumAreaBuffer: "
                                   << "Could not find an offset that produces a valid polygon of minimum area.";
        m_bufferedArea = 0.0;
        return;
    }

    for (int step = 0; step < kMaxRefinementSteps; ++step) {
        // Stops at an area at most 1.0 above the target or at a bracket below 0.000001. From a
        // bracket of 0 to 36.67, 26 halvings reach the latter.
        if (upper - lower < kOffsetTolerance || m_bufferedArea - target <= kAreaTolerance)
            break;
        const double middle = lower + (upper - lower) / 2.0;
        double area = 0.0;
        auto polygon = attempt(middle, area);
        if (!polygon) {
            upper = middle;
        } else if (m_validator->isAreaTooSmall(area)) {
            lower = middle;
        } else {
            // Only polygons that are large enough are stored, so the result meets the minimum at
            // whatever step the loop ends.
            m_bufferedBoundary = std::move(polygon);
            m_bufferedArea = area;
            upper = middle;
        }
    }
}

} // namespace kwsatellite::helpers
