/*
 * Takes the hull first and measures what comes out, so the area test and the buffer both work on
 * the hull when there is one.
 */
#include "ProcessedGeometry.h"

#include "kwsatellite/helpers/MinimumAreaBuffer.h"

#include "kwproject/helpers/geometry/GeometryHelpers.h"
#include "kwproject/helpers/geometry/GeometryItemHelpers.h"
#include "utils/Log.h"

namespace tellan::controllers {

ProcessedGeometry processGeometry(const corv::geometry::Geometry<>& geometry,
                                  const std::shared_ptr<const kwsatellite::helpers::SatelliteGeometryValidator>& validator,
                                  bool needsHull)
{
    ProcessedGeometry result;
    corv::geometry::Geometry<> working = geometry;
    if (needsHull) {
        corv::geometry::Geometry<> hull = helpers::geometry::convexHull(working);
        // An empty hull is not stored; the original outline goes on to the area test.
        if (hull.parts.empty()) {
            CORV_LOG(corv::log::Warning) << "SatelliteController: Convex hull computation returned empty geometry";
        } else {
            result.convexHull = hull;
            working = hull;
        }
    }
    // Two parts of 10 whose hull measures 40, against a minimum of 25, count as 40 and get no
    // buffer.
    const double area = helpers::geometry::geometryArea(working);
    if (validator && validator->isAreaTooSmall(area)) {
        kwsatellite::helpers::MinimumAreaBuffer buffer(working, validator);
        buffer.compute();
        result.bufferedGeometry = buffer.bufferedBoundary();
        result.bufferedArea = buffer.bufferedArea();
        result.area = buffer.initialArea();
    } else {
        // Without a buffer both areas are equal.
        result.bufferedArea = area;
        result.area = area;
    }
    return result;
}

} // namespace tellan::controllers
