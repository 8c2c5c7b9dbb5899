/*
 * Carries vector features between the service's own records and those of the geometry library,
 * whose reader and writers do the file work. The read functions let the library load a file and
 * convert the result; the write functions convert first and hand the library a copy, so the
 * caller's group stays as it was. Groups are converted feature by feature, and each attribute goes
 * through the matching single-value overload. The two functions in fileService give other code the
 * same conversions without any file. No state is kept between calls.
 */
#include "VectorCodec.h"

#include "core/VectorFeatures.h"

#include "geometryio/ShapeFileWrapper.h"

// The file service's vector files go through the geometry library's reader and writers (its
// allowed-driver list, refusal of /vsi paths and URLs, archive prefixes, zipped shapefiles); this
// file only converts between the two feature records.
namespace core::vectorcodec {
namespace {

using LibraryGeometry = corv::geometry::Geometry<corv::coordinates::LatLng>;
using LibraryGroup = corv::geometry::GeometryGroup<corv::coordinates::LatLng>;

geometry::AttributeValue fromLibrary(const corv::geometry::AttributeValue& value)
{
    geometry::AttributeValue result;
    // The cast carries the enumerator's number, not its name: both enums must keep the same values
    // in the same order, or a text would arrive labelled as another type. The same holds for the
    // feature kinds below and for the way back.
    result.type = static_cast<geometry::AttributeValue::Type>(value.type);
    result.text = value.text;
    result.number = value.number;
    result.integer = value.integer;
    result.textList = value.list;
    return result;
}

corv::geometry::AttributeValue toLibrary(const geometry::AttributeValue& value)
{
    corv::geometry::AttributeValue result;
    result.type = static_cast<corv::geometry::AttributeType>(value.type);
    result.text = value.text;
    result.number = value.number;
    result.integer = value.integer;
    result.list = value.textList;
    return result;
}

geometry::GeometryGroup fromLibrary(const LibraryGroup& group)
{
    geometry::GeometryGroup result;
    result.reserve(group.size());
    for (const LibraryGeometry& feature : group) {
        geometry::Geometry converted;
        converted.kind = static_cast<geometry::GeometryKind>(feature.kind);
        converted.point = feature.point;
        // Holes stay with the outer ring of their own part. Rings are copied point by point in the
        // order given, so their winding direction is not changed here.
        for (const auto& part : feature.parts)
            converted.parts.push_back({part.outer, part.holes});
        for (const auto& [name, value] : feature.attributes)
            converted.attributes.emplace(name, fromLibrary(value));
        result.push_back(std::move(converted));
    }
    return result;
}

LibraryGroup toLibrary(const geometry::GeometryGroup& group)
{
    LibraryGroup result;
    result.reserve(group.size());
    for (const geometry::Geometry& feature : group) {
        LibraryGeometry converted;
        converted.kind = static_cast<corv::geometry::GeometryKind>(feature.kind);
        converted.point = feature.point;
        for (const auto& part : feature.parts) {
            corv::geometry::GeometryPart<corv::coordinates::LatLng> copy;
            copy.outer = part.outer;
            copy.holes = part.holes;
            converted.parts.push_back(std::move(copy));
        }
        for (const auto& [name, value] : feature.attributes)
            converted.attributes.emplace(name, toLibrary(value));
        result.push_back(std::move(converted));
    }
    return result;
}

} // namespace

geometry::GeometryGroup readFeatures(const std::string& path, bool transformToWgs84)
{
    // Exceptions from the reader pass through to the caller; nothing is converted then.
    return fromLibrary(corv::geometryio::readShapeFile(path, transformToWgs84));
}

geometry::GeometryGroup readAttributes(const std::string& path)
{
    return fromLibrary(corv::geometryio::readShapeFileAttributes(path));
}

bool writeGeoJson(const std::string& path, const geometry::GeometryGroup& group, const std::string& targetWkt)
{
    return corv::geometryio::writeGeoJson(path, toLibrary(group), targetWkt);
}

bool writeKml(const std::string& path, const geometry::GeometryGroup& group)
{
    return corv::geometryio::writeKml(path, toLibrary(group));
}

bool writeShapeFile(const std::string& path, const geometry::GeometryGroup& group, const std::string& polygonLayerName,
                    const std::string& pointLayerName, const std::vector<std::string>& fieldOrder)
{
    // The names in fieldOrder go on unchanged, so they have to be spelled as the attribute names
    // in the group are.
    return corv::geometryio::writeShapeFile(path, toLibrary(group), polygonLayerName, pointLayerName, fieldOrder);
}

} // namespace core::vectorcodec

namespace fileService {

core::geometry::GeometryGroup fromLibraryFeatures(const corv::geometry::GeometryGroup<corv::coordinates::LatLng>& group)
{
    // The converters sit in an unnamed namespace, so they can be named only within this
    // translation unit; this function makes them reachable from others. The argument type picks
    // the group overload, not the one for single values.
    return core::vectorcodec::fromLibrary(group);
}

corv::geometry::GeometryGroup<corv::coordinates::LatLng> toLibraryFeatures(const core::geometry::GeometryGroup& group)
{
    return core::vectorcodec::toLibrary(group);
}

} // namespace fileService
