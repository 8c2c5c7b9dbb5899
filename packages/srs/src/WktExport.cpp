/*
 * Writes a CRS as WKT or PROJJSON text. Both functions create a PROJ formatter without a database,
 * set its layout and let the CRS export itself. Failures on the way are turned into one error
 * code.
 */
#include "srs/WktExport.h"

#include "srs/Error.h"

#include <proj/io.hpp>

namespace kwarel::srs {

using namespace osgeo::proj;

std::string exportWkt(std::shared_ptr<const crs::CRS> crs, WktConvention convention, unsigned flags) {
    // Checked before the try block, so an unknown flag keeps its own error code instead of
    // becoming WktExportFailed.
    if ((flags & ~kWktMultiLine) != 0)
        throw Error(ErrorCode::InvalidOption, "Invalid flag in export options");
    try {
        io::WKTFormatter::Convention protoConvention = io::WKTFormatter::Convention::WKT2_2019;
        switch (convention) {
        case WktConvention::Wkt1Gdal: protoConvention = io::WKTFormatter::Convention::WKT1_GDAL; break;
        case WktConvention::Wkt2_2019: protoConvention = io::WKTFormatter::Convention::WKT2_2019; break;
        case WktConvention::Wkt1Esri: protoConvention = io::WKTFormatter::Convention::WKT1_ESRI; break;
        }
        auto formatter = io::WKTFormatter::create(protoConvention, nullptr);
        // By default this form can leave out the axes of some systems; the rule makes their order
        // explicit in the text.
        if (convention == WktConvention::Wkt1Gdal)
            formatter->setOutputAxis(io::WKTFormatter::OutputAxisRule::YES);
        formatter->setMultiLine((flags & kWktMultiLine) != 0);
        // Strict mode makes the export fail when the CRS does not fit the chosen form, rather than
        // write nonstandard text.
        formatter->setStrict(true);
        // An empty pointer would be dereferenced: it fails like a CRS that cannot be written.
        if (!crs)
            throw std::invalid_argument("no CRS");
        return crs->exportToWKT(formatter.get());
    } catch (const std::exception&) {
        throw Error(ErrorCode::WktExportFailed, std::string());
    }
}

std::string exportProjJson(std::shared_ptr<const crs::CRS> crs, bool multiLine) {
    try {
        auto formatter = io::JSONFormatter::create(nullptr);
        formatter->setMultiLine(multiLine);
        // An empty pointer would be dereferenced: it fails like a CRS that cannot be written.
        if (!crs)
            throw std::invalid_argument("no CRS");
        return crs->exportToJSON(formatter.get());
    } catch (const std::exception&) {
        throw Error(ErrorCode::WktExportFailed, std::string());
    }
}

} // namespace kwarel::srs
