#pragma once

#include <proj.h>

#include <memory>
#include <string>

namespace kwarel::srs {

struct AreaDeleter {
    void operator()(PJ_AREA* area) const noexcept { proj_area_destroy(area); }
};
// Empty means no restriction by area.
using AreaHandle = std::unique_ptr<PJ_AREA, AreaDeleter>;

// Area of use named in the PROJ database (a country or region). An exact name match wins;
// otherwise exactly one approximate match is needed (std::runtime_error "Several candidates area
// of use" / "No area of use matching provided name"). An empty name gives an empty handle.
AreaHandle areaOfUseFromName(const std::string& name);

} // namespace kwarel::srs
