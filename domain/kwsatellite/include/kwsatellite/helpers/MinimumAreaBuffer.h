#pragma once

#include "kwsatellite/helpers/SatelliteGeometryValidator.h"

#include "geometryio/Geometry.h"
#include "kwproject/helpers/geometry/PolygonHelpers.h"

#include <memory>
#include <optional>

namespace kwsatellite::helpers {

// Grows a WGS 84 polygon outward by the smallest offset (found by search, at most 100 buffer
// operations) whose geodesic area reaches the validator's minimum area with its margin.
class MinimumAreaBuffer {
public:
    using Polygon = corv::geometry::Geometry<>;

    MinimumAreaBuffer(const Polygon& polygon, std::shared_ptr<const SatelliteGeometryValidator> validator);

    void compute();

    std::optional<Polygon> bufferedBoundary() const { return m_bufferedBoundary; }
    double bufferedArea() const { return m_bufferedArea; }
    double initialArea() const { return m_initialArea; }

private:
    // Tests and benchmarks read how many buffer operations a search cost.
    friend struct MinimumAreaBufferProbe;

    // The ring grown outward by the offset (Web Mercator units), back in WGS 84; none when the
    // buffer yields no polygon.
    static std::optional<Polygon> bufferRing(const core::helpers::WebMercatorRing& ring, double offset);

    std::shared_ptr<const SatelliteGeometryValidator> m_validator;
    Polygon m_polygon;
    std::optional<Polygon> m_bufferedBoundary;
    double m_bufferedArea = 0.0;
    double m_initialArea = 0.0;
    int m_bufferOperations = 0;
};

} // namespace kwsatellite::helpers
