#include "srs/SpatialReference.h"

#include "CrsHelpers.h"
#include "srs/Error.h"
#include "srs/ProjEnvironment.h"
#include "srs/UtmZone.h"

#include <proj/util.hpp>

#include <algorithm>
#include <string>
#include <string_view>

namespace kwarel::srs {

using namespace osgeo::proj;

namespace {

// ETRF realisations and CHTRS95 have no registered UTM systems; ETRS89 has.
bool replacedByEtrs89(const std::string& name) {
    if (name == "CHTRS95")
        return true;
    // "ETRF" followed by a two-digit year, or by "20" and a two-digit year (ETRF89, ETRF2000),
    // read by hand: a datum name comes from the user's files.
    if (name.rfind("ETRF", 0) != 0)
        return false;
    const std::string_view year = std::string_view(name).substr(4);
    const bool digits = std::all_of(year.begin(), year.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digits && (year.size() == 2 || (year.size() == 4 && year.substr(0, 2) == "20"));
}

crs::CRSNNPtr rebound(const crs::CRSNNPtr& base, const crs::BoundCRS& bound) {
    return crs::BoundCRS::create(base, bound.hubCRS(), bound.transformation());
}

} // namespace

SpatialReference SpatialReference::utmReference(std::span<const double> point) const {
    if (!isGeographic() || isEngineering())
        throw Error(ErrorCode::WrongType, std::string());
    // The point's first two coordinates are read: a shorter span would be read past its end.
    if (point.size() < 2)
        throw Error(ErrorCode::InvalidUserInput, "A point needs two coordinates");

    if (!isCompound() && replacedByEtrs89(name())) {
        const SpatialReference etrs89(wktFromUserInput("EPSG:4258", WktConvention::Wkt2_2019, kWktMultiLine));
        return etrs89.utmReference(point);
    }

    const auto list = axes();
    const bool latitudeFirst = list.size() >= 2 && isClockwise(list[0].direction, list[1].direction);

    const auto held = mutableCrs(crs());
    const auto geographic = canonicalBoundOrSelf(held)->extractGeographicCRS();
    // A geographic reference always has a geographic base; without one there is nothing to
    // project, and using it would dereference a null pointer.
    if (!geographic)
        throw Error(ErrorCode::WrongType, std::string());
    auto utm = utmCrs(NN_NO_CHECK(std::static_pointer_cast<crs::GeodeticCRS>(geographic)), latitudeFirst,
                      {point[0], point[1]});
    // An empty answer of the zone construction would be dereferenced below: refused instead.
    if (!utm)
        throw Error(ErrorCode::InternalError, "No UTM system for the point");
    crs::CRSNNPtr utmNN = NN_NO_CHECK(std::static_pointer_cast<crs::CRS>(utm));

    if (const auto compound = asCompound(held)) {
        crs::CRSPtr vertical = held->extractVerticalCRS();
        const auto& components = compound->componentReferenceSystems();
        if (!vertical && components.size() >= 2)
            vertical = components[1].as_nullable();
        if (!vertical)
            throw Error(ErrorCode::WrongType, std::string());
        crs::CRSNNPtr horizontal = utmNN;
        const auto firstBound = canonicalBoundOrSelf(components.front());
        if (const auto* bound = dynamic_cast<const crs::BoundCRS*>(firstBound.get()))
            horizontal = rebound(utmNN, *bound);
        return SpatialReference(crs::CompoundCRS::create(util::PropertyMap(), {horizontal, NN_NO_CHECK(vertical)}));
    }

    if (dimension(*held) == 3)
        utmNN = utmNN->promoteTo3D(std::string(), threadDatabaseContext().as_nullable());
    const auto heldBound = canonicalBoundOrSelf(held);
    if (const auto* bound = dynamic_cast<const crs::BoundCRS*>(heldBound.get()))
        return SpatialReference(unboundCrs(rebound(utmNN, *bound)));
    return SpatialReference(utmNN);
}

} // namespace kwarel::srs
