/*
 * Finds the UTM zone of a point and builds the matching projected system on a given geodetic base.
 * The zone number and hemisphere feed both the name and the conversion of a newly built system.
 * That system is then compared with the registered ones, and a good enough match replaces it.
 */
#include "srs/UtmZone.h"

#include "srs/Error.h"
#include "srs/ProjEnvironment.h"

#include <proj/common.hpp>
#include <proj/coordinateoperation.hpp>
#include <proj/coordinatesystem.hpp>
#include <proj/util.hpp>

#include <cmath>
#include <string>

namespace kwarel::srs {

using namespace osgeo::proj;

UtmZone utmZone(double latitude, double longitude) {
    // Brings the longitude into the range above -180 up to and including 180: 190 becomes -170,
    // and -180 becomes 180.
    double lon = std::fmod(longitude, 360.0);
    if (lon > 180.0)
        lon -= 360.0;
    else if (lon <= -180.0)
        lon += 360.0;

    UtmZone result;
    result.south = latitude < 0.0;

    double zone = 0.0;
    bool decided = false;
    // Southern Norway: at latitude 60, longitude 5 the regular grid gives 31, but zone 32 is
    // widened westwards.
    if (latitude >= 56.0 && latitude < 64.0 && lon >= 3.0 && lon < 12.0) {
        zone = 32;
        decided = true;
    } else if (latitude >= 72.0 && latitude < 84.0) {
        // Around Svalbard zones 32, 34 and 36 are not used: longitude 10 gives 33. Longitudes
        // outside 0 to 42 keep the regular grid.
        if (lon >= 0.0 && lon < 9.0) {
            zone = 31;
            decided = true;
        } else if (lon >= 9.0 && lon < 21.0) {
            zone = 33;
            decided = true;
        } else if (lon >= 21.0 && lon < 33.0) {
            zone = 35;
            decided = true;
        } else if (lon >= 33.0 && lon < 42.0) {
            zone = 37;
            decided = true;
        }
    }
    if (!decided) {
        zone = std::floor((lon + 180.0) / 6.0) + 1.0;
        // The antimeridian (normalised to +180) closes zone 60 rather than opening a 61st: a
        // point exactly on it would otherwise fail with InvalidUtmZone and take its map with it.
        if (lon == 180.0)
            zone = 60.0;
    }
    // The negated test also stops NaN, which an infinite or NaN longitude leads to, before the
    // cast to an integer.
    if (!(zone >= 1.0 && zone <= 60.0))
        throw Error(ErrorCode::InvalidUtmZone, formatDouble(latitude) + ", " + formatDouble(lon));
    result.zone = static_cast<std::int32_t>(zone);
    return result;
}

// Returns the first candidate in PROJ's order that reaches the threshold, or null.
crs::CRSPtr identify(const crs::CRS& crs, bool exactOnly) {
    const int threshold = exactOnly ? 100 : 70;
    for (const auto& [candidate, confidence] : crs.identify(threadAuthorityFactory().as_nullable())) {
        if (confidence >= threshold)
            return candidate.as_nullable();
    }
    return nullptr;
}

crs::ProjectedCRSPtr utmCrs(const crs::GeodeticCRSNNPtr& base, bool latitudeFirst,
                            const std::array<double, 2>& point) {
    const double latitude = latitudeFirst ? point[0] : point[1];
    const double longitude = latitudeFirst ? point[1] : point[0];
    const UtmZone zone = utmZone(latitude, longitude);

    const std::string name =
        base->nameStr() + " / UTM zone " + std::to_string(zone.zone) + (zone.south ? "S" : "N");
    auto conversion = operation::Conversion::createUTM(util::PropertyMap(), zone.zone, !zone.south);
    auto coordinateSystem = cs::CartesianCS::createEastingNorthing(common::UnitOfMeasure::METRE);
    crs::CRSPtr result =
        crs::ProjectedCRS::create(util::PropertyMap().set(common::IdentifiedObject::NAME_KEY, name), base,
                                  conversion, coordinateSystem)
            .as_nullable();
    if (auto registered = identify(*result, false))
        result = registered;
    // Gives null if the match is not a projected system; utmReference checks for that.
    return std::dynamic_pointer_cast<crs::ProjectedCRS>(result);
}

} // namespace kwarel::srs
