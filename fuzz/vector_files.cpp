// Vector files (GeoJSON, KML, zipped shapefiles) a user imports as boundaries.

#include "FuzzSupport.h"

#include "core/VectorFiles.h"
#include "utils/Log.h"

#include <cpl_error.h>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    corv::utils::setLogLevel(0);
    CPLSetErrorHandler(CPLQuietErrorHandler);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const char* name = "field.geojson";
    if (tillora::fuzz::startsWith(data, size, "PK"))
        name = "field.zip";
    else if (text.find("<kml") != std::string_view::npos)
        name = "field.kml";
    const QString path = QString::fromStdString(tillora::fuzz::Scratch::instance().write(name, data, size).string());
    corv::geometry::GeometryGroup<> group;
    (void)fileService::readShapefile(path, group, size % 2 == 0);
    corv::geometry::GeometryGroup<> metadata;
    (void)fileService::readShapefileMetadata(path, metadata);
    return 0;
}
