/*
 * Resolves an area name through the PROJ database into a PROJ area handle holding a bounding box
 * and, if there is one, a description. An exact match is tried first, an approximate one after it.
 * The handle stays empty for an empty name or an extent that is not a single bounding box, while
 * an unknown or ambiguous name throws std::runtime_error.
 */
#include "srs/AreaOfUse.h"

#include "srs/ProjEnvironment.h"

#include <proj/metadata.hpp>

#include <stdexcept>

namespace kwarel::srs {

using namespace osgeo::proj;

AreaHandle areaOfUseFromName(const std::string& name) {
    if (name.empty())
        return {};
    const auto database = threadDatabaseContext();
    const auto factory = io::AuthorityFactory::create(database, std::string());

    auto matches = factory->listAreaOfUseFromName(name, false);
    // Several exact hits also lead here, and the approximate search then decides alone.
    if (matches.size() != 1) {
        matches = factory->listAreaOfUseFromName(name, true);
        if (matches.size() > 1)
            throw std::runtime_error("Several candidates area of use");
        if (matches.empty())
            throw std::runtime_error("No area of use matching provided name");
    }
    const auto& [authority, code] = matches.front();
    const auto extent = io::AuthorityFactory::create(database, authority)->createExtent(code);

    const auto& elements = extent->geographicElements();
    if (elements.size() != 1)
        return {};
    const auto* box = dynamic_cast<const metadata::GeographicBoundingBox*>(elements.front().get());
    if (!box)
        return {};
    AreaHandle area(proj_area_create());
    proj_area_set_bbox(area.get(), box->westBoundLongitude(), box->southBoundLatitude(), box->eastBoundLongitude(),
                       box->northBoundLatitude());
    if (const auto& description = extent->description(); description.has_value())
        proj_area_set_name(area.get(), description->c_str());
    return area;
}

} // namespace kwarel::srs
