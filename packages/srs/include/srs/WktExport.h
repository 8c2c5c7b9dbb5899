#pragma once

#include <proj/crs.hpp>

#include <memory>
#include <string>

namespace kwarel::srs {

enum class WktConvention { Wkt1Gdal = 0, Wkt2_2019 = 1, Wkt1Esri = 2 };

// Export flags: bit 0 = multi-line (indented) output. No other bit is defined.
inline constexpr unsigned kWktMultiLine = 1u;

// Strict export; any PROJ failure becomes Error WktExportFailed with no detail.
std::string exportWkt(std::shared_ptr<const osgeo::proj::crs::CRS> crs, WktConvention convention,
                      unsigned flags);
std::string exportProjJson(std::shared_ptr<const osgeo::proj::crs::CRS> crs, bool multiLine);

} // namespace kwarel::srs
