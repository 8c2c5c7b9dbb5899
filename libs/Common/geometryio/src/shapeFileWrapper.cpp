/*
 * Reads vector files through GDAL/OGR into groups of latitude/longitude geometries with
 * attributes, and writes such groups as shapefile, GeoJSON or KML. The reader opens the dataset in
 * its constructor, then walks the layers feature by feature, bringing a flat copy of each geometry
 * to WGS 84 on request and copying the fields. The writer settles one field list for the group,
 * creates layers on first use, then builds and stores one OGR geometry per item. Layers belong to
 * the dataset, so their pointers are dropped when it closes, and closing is what completes the
 * files. Constructors throw on failure; write functions return false.
 */
#include "geometryio/ShapeFileWrapper.h"

#include "sys/file/Path.h"
#include "sys/file/UniqueTemporaryDir.h"
#include "utils/Archive.h"
#include "utils/Log.h"
#include "utils/Strings.h"

#include <gdal_priv.h>
#include <ogr_api.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace corv::geometryio {

namespace {

// Called first by both constructors, because driver lookup and opening find nothing in an empty
// GDAL driver list. The once flag makes concurrent first calls wait for a single registration.
void ensureDriversRegistered()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Drivers the process registered earlier are left as they are; the full registration runs
        // just for an empty list.
        if (GetGDALDriverManager()->GetDriverCount() == 0)
            GDALAllRegister();
    });
}

// The smart pointer holds the dataset as an untyped pointer, so this cast is the way back to the
// GDAL type. An empty pointer gives null, which createLayer relies on after close().
GDALDataset* asDataset(const OgrDatasetPtr& dataset) { return static_cast<GDALDataset*>(dataset.get()); }

// Features are allocated inside GDAL and must be returned through its own destroy call rather than
// a plain delete, which could use a different heap.
struct FeatureDeleter {
    void operator()(OGRFeature* feature) const { OGRFeature::DestroyFeature(feature); }
};
using FeaturePtr = std::unique_ptr<OGRFeature, FeatureDeleter>;

// WGS 84 with longitude first, as every OGR vector driver exchanges coordinates.
OGRSpatialReference wgs84()
{
    OGRSpatialReference reference;
    reference.SetWellKnownGeogCS("WGS84");
    // GDAL 3 otherwise follows the axis order of the authority, latitude first for this system,
    // and x and y would change places in transformations built from this reference.
    reference.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    return reference;
}

// Used for error messages, so it does not fail: a null reference or a failed export gives an empty
// string.
std::string wktOf(const OGRSpatialReference* reference)
{
    if (!reference)
        return {};
    char* text = nullptr;
    std::string result;
    if (reference->exportToWkt(&text) == OGRERR_NONE && text)
        result = text;
    // exportToWkt allocates the text with GDAL's allocator and leaves the caller to free it, also
    // after an error; CPLFree accepts null.
    CPLFree(text);
    return result;
}

// Paths that name remote resources or GDAL virtual file systems are not user files: the reader
// adds the archive prefix itself. A plain in-memory file holds only what this process put there.
bool isIndirection(const std::string& path)
{
    // Searching from position 1 skips the leading "/vsi" of the path itself, so
    // "/vsimem/a.geojson" passes while "/vsimem/a/vsizip/b" counts as an indirection. A ".." is
    // refused as well, since it could lead out of the in-memory folder.
    if (path.rfind("/vsimem/", 0) == 0)
        return path.find("/vsi", 1) != std::string::npos || path.find("..") != std::string::npos;
    if (path.rfind("/vsi", 0) == 0)
        return true;
    const auto scheme = path.find("://");
    if (scheme != std::string::npos && scheme > 0) {
        const bool schemeChars = std::all_of(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(scheme),
                                             [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '.' || c == '-'; });
        if (schemeChars && std::isalpha(static_cast<unsigned char>(path[0])))
            return true;
    }
    return false;
}

// OGR keeps longitude in x and latitude in y, while LatLng takes latitude first, hence Y before X.
// Points are added after those already in the output, and a ring's closing vertex is kept as
// stored.
void appendRing(const OGRLineString& ring, std::vector<coordinates::LatLng>& out)
{
    const int count = ring.getNumPoints();
    out.reserve(out.size() + static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        out.push_back({ring.getY(i), ring.getX(i)});
}

// Adds exactly one part per polygon. An empty polygon has no exterior ring and still gives a part,
// with an empty outer ring, so the number of parts matches the number of polygons read.
void appendPolygon(const OGRPolygon& polygon, LatLngGeometry& geometry)
{
    geometry::GeometryPart<coordinates::LatLng> part;
    if (const OGRLinearRing* exterior = polygon.getExteriorRing())
        appendRing(*exterior, part.outer);
    const int holes = polygon.getNumInteriorRings();
    part.holes.resize(static_cast<std::size_t>(holes));
    for (int i = 0; i < holes; ++i)
        appendRing(*polygon.getInteriorRing(i), part.holes[static_cast<std::size_t>(i)]);
    geometry.parts.push_back(std::move(part));
}

// Default stream formatting keeps six significant digits, so 1234567 becomes "1.23457e+06". That
// suits the error messages it serves, not stored data.
std::string numberText(double value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

// Transforms every vertex of the flattened geometry in place, one ring at a time; on failure
// throws with the first vertex that could not be transformed.
void transformVertices(OGRGeometry& geometry, OGRCoordinateTransformation& transformation);

// Vertices are replaced one by one, so a failure at vertex 5 leaves 0 to 4 already converted. The
// reader passes a clone, which is discarded when the exception leaves, so the feature keeps its
// original coordinates.
void transformLineString(OGRSimpleCurve& curve, OGRCoordinateTransformation& transformation)
{
    const int count = curve.getNumPoints();
    for (int i = 0; i < count; ++i) {
        double x = curve.getX(i);
        double y = curve.getY(i);
        int ok = FALSE;
        // Both results are checked: the return value speaks for the call and the flag for this one
        // point. The message can still read the original coordinates from the curve, because x and
        // y are stored back only after success.
        if (!transformation.Transform(1, &x, &y, nullptr, &ok) || !ok)
            throw std::runtime_error("Wrong transformation XY " + numberText(curve.getX(i)) + ", " +
                                     numberText(curve.getY(i)) + " from " + wktOf(transformation.GetSourceCS()));
        curve.setPoint(i, x, y);
    }
}

void transformVertices(OGRGeometry& geometry, OGRCoordinateTransformation& transformation)
{
    // wkbFlatten removes the Z and M marks from the type code, so one case covers all dimensional
    // variants of a shape.
    switch (wkbFlatten(geometry.getGeometryType())) {
    case wkbPoint: {
        auto& point = *geometry.toPoint();
        double x = point.getX();
        double y = point.getY();
        int ok = FALSE;
        if (!transformation.Transform(1, &x, &y, nullptr, &ok) || !ok)
            throw std::runtime_error("Wrong transformation XY " + numberText(point.getX()) + ", " +
                                     numberText(point.getY()) + " from " + wktOf(transformation.GetSourceCS()));
        point.setX(x);
        point.setY(y);
        break;
    }
    case wkbLineString:
        transformLineString(*geometry.toLineString(), transformation);
        break;
    case wkbPolygon: {
        auto& polygon = *geometry.toPolygon();
        if (polygon.getExteriorRing())
            transformLineString(*polygon.getExteriorRing(), transformation);
        for (int i = 0; i < polygon.getNumInteriorRings(); ++i)
            transformLineString(*polygon.getInteriorRing(i), transformation);
        break;
    }
    case wkbMultiPoint:
    case wkbMultiLineString:
    case wkbMultiPolygon: {
        // The three multi types share the collection interface, and each member comes back through
        // this function as a plain point, line or polygon, so the recursion is one level deep.
        auto& collection = *geometry.toGeometryCollection();
        for (int i = 0; i < collection.getNumGeometries(); ++i)
            transformVertices(*collection.getGeometryRef(i), transformation);
        break;
    }
    // Other types keep their source coordinates. This does no harm in the reader, which then logs
    // them as not supported and takes no vertices from them.
    default:
        break;
    }
}

// Turns the fields of one feature into attributes, choosing the value type from the field
// definition. A field without a value still gets an entry: 0 for numeric types, empty text for the
// default case, an empty list for string lists.
void readAttributesInto(const OGRFeature& feature, const OGRFeatureDefn& definition, geometry::AttributeMap& attributes)
{
    const int count = definition.GetFieldCount();
    for (int i = 0; i < count; ++i) {
        const OGRFieldDefn* field = definition.GetFieldDefn(i);
        const std::string name = field->GetNameRef();
        if (attributes.count(name))
            continue;  // the first value of a repeated name stays
        switch (field->GetType()) {
        case OFTStringList: {
            std::vector<std::string> values;
            // The list belongs to the feature and ends with a null entry; a null list means there
            // are no values. The strings are copied because the feature is destroyed before the
            // result is returned.
            if (char** list = feature.GetFieldAsStringList(i))
                for (char** item = list; *item; ++item)
                    values.emplace_back(*item);
            attributes.emplace(name, geometry::AttributeValue(std::move(values)));
            break;
        }
        case OFTReal:
            attributes.emplace(name, geometry::AttributeValue(feature.GetFieldAsDouble(i)));
            break;
        case OFTInteger:
            // Integers are widened to double, which holds every 32-bit value exactly, so integer
            // and real fields reach the caller through the same kind of value.
            attributes.emplace(name, geometry::AttributeValue(static_cast<double>(feature.GetFieldAsInteger(i))));
            break;
        default:
            // Everything else, including 64-bit integers and dates, is kept as the text OGR
            // formats. For 64-bit integers this preserves digits that a double would lose above
            // 2^53.
            attributes.emplace(name, geometry::AttributeValue(std::string(feature.GetFieldAsString(i))));
            break;
        }
    }
}

// The name a shapefile stores for a field: at most ten bytes (cut at a character's start), told
// apart from the names taken before it without regard to case as GDAL would ("creation_1"), so
// that the driver neither renames it on its own nor loses its values.
std::string shapefileFieldName(const std::string& name, std::set<std::string>& taken)
{
    constexpr std::size_t kMaxBytes = 10;
    const auto lowered = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    };
    // Cuts to a number of bytes without splitting a UTF-8 character. Bytes of the form 10xxxxxx
    // continue a character, so the end moves back while the first byte left out is one of them. If
    // a two-byte character fills bytes 9 and 10, counted from 0, a cut at 10 moves back to 9.
    const auto cut = [&name](std::size_t bytes) {
        std::size_t end = std::min(bytes, name.size());
        while (end > 0 && end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
            --end;
        return name.substr(0, end);
    };
    std::string candidate = cut(kMaxBytes);
    // The suffix replaces the end of the name, so the limit of ten bytes still holds. With
    // "creation_date" stored as "creation_d", a following "creation_day" is first cut to the same
    // text, then to eight bytes plus "_1", giving "creation_1".
    for (int n = 1; taken.count(lowered(candidate)) && n < 100; ++n) {
        const std::string suffix = "_" + std::to_string(n);
        candidate = cut(kMaxBytes - suffix.size()) + suffix;
    }
    // The set holds lower-case forms, matching the lookup above. One set must serve a whole layer,
    // and the order of the calls decides which field keeps its name without a suffix.
    taken.insert(lowered(candidate));
    return candidate;
}

// "ESRI Shapefile", "GeoJSON", "KML"; empty for any other value.
std::string driverName(VectorFormat format)
{
    switch (format) {
    case ESRI_SHAPEFILE:
        return "ESRI Shapefile";
    case GEOJSON:
        return "GeoJSON";
    case KML:
        return "KML";
    }
    // The writer's constructor takes the empty name as "no driver" and throws.
    return {};
}

// The vector drivers a user file may be opened with. Indirections (VRT, remote services) are
// not among them: with any driver allowed, a file could make the reader open other files of the
// machine or addresses on the network on its behalf.
const char* const* allowedReadDrivers()
{
    // GDAL reads this list up to the null pointer, which must stay last. The names have to match
    // GDAL's driver names, or the driver is simply not considered.
    static const char* const drivers[] = {
        "ESRI Shapefile", "GeoJSON", "GeoJSONSeq", "ESRIJSON", "TopoJSON", "KML", "LIBKML", "GPKG",
        "GML", "GPX", "FlatGeobuf", "MapInfo File", "OpenFileGDB", "CSV", "DXF", nullptr,
    };
    return drivers;
}

// Guards trustedFolder, which may be set on one thread while another opens a file. Both users hold
// it just long enough to copy the path.
std::mutex trustedFolderMutex;
// Empty means that no folder is set, and then no ".vrt" file is accepted.
std::filesystem::path trustedFolder;

const char* const* allowedReadDriversWithVrt()
{
    // Built once from the basic list, so a driver added there is also allowed here. The static
    // vector does not change afterwards, which keeps the returned pointer valid until the program
    // ends.
    static const std::vector<const char*> drivers = [] {
        std::vector<const char*> list;
        for (const char* const* name = allowedReadDrivers(); *name; ++name)
            list.push_back(*name);
        list.push_back("OGR_VRT");
        list.push_back(nullptr);
        return list;
    }();
    return drivers.data();
}

} // namespace

// An empty argument withdraws the permission. The folder is resolved to an absolute path without
// links or "..", the same form isTrustedVirtualFile gives to the file, since the two are compared
// by component. It need not exist yet, because weakly_canonical accepts missing trailing
// components.
void setTrustedVirtualFileFolder(const std::string& folder)
{
    std::error_code error;
    std::filesystem::path resolved;
    if (!folder.empty()) {
        resolved = std::filesystem::weakly_canonical(std::filesystem::absolute(folder, error), error);
        // A folder that cannot be resolved is treated like an empty one, so a failure refuses
        // ".vrt" files instead of leaving the previous folder in force.
        if (error)
            resolved.clear();
    }
    std::lock_guard<std::mutex> lock(trustedFolderMutex);
    trustedFolder = resolved;
}

namespace {

// Whether path is a ".vrt" file inside the trusted folder (after resolving links and "..").
bool isTrustedVirtualFile(const std::string& path)
{
    std::filesystem::path folder;
    {
        // Works on a copy, so the slower file system calls below run without the lock.
        std::lock_guard<std::mutex> lock(trustedFolderMutex);
        folder = trustedFolder;
    }
    if (folder.empty() || path.empty() || isIndirection(path))
        return false;
    std::error_code error;
    // Unlike weakly_canonical, this needs an existing file and reports an error otherwise.
    // Following links first means that a link inside the folder pointing elsewhere is judged by
    // its destination.
    const std::filesystem::path file = std::filesystem::canonical(path, error);
    if (error || !std::filesystem::is_regular_file(file, error))
        return false;
    // The extension is taken from the resolved file, so a link named "a.vrt" that leads to another
    // type is refused, while "A.VRT" is accepted.
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension != ".vrt")
        return false;
    // Inside means below the folder, component by component (so "/tmp/app2" is not inside "/tmp/app").
    auto fileIt = file.begin();
    // Walks both paths together until the folder is used up. For folder "/data/app" and file
    // "/data/app/maps/a.vrt" the components "/", "data" and "app" agree, and the file iterator
    // stops at "maps".
    for (auto folderIt = folder.begin(); folderIt != folder.end(); ++folderIt, ++fileIt) {
        if (folderIt->empty())
            continue; // trailing separator
        if (fileIt == file.end() || *fileIt != *folderIt)
            return false;
    }
    // Something must remain after the folder's own components; a file path equal to the folder
    // path is not inside it.
    return fileIt != file.end();
}

} // namespace

// Closing also flushes what the drivers still hold in memory, so for a written dataset this is the
// step that completes the files.
void OgrDatasetCloser::operator()(void* dataset) const
{
    if (dataset)
        GDALClose(static_cast<GDALDatasetH>(dataset));
}

void OgrTransformationDeleter::operator()(OGRCoordinateTransformation* transformation) const
{
    OGRCoordinateTransformation::DestroyCT(transformation);
}

// ---------------------------------------------------------------------------------------------
// Reading

ShapeFileReader::ShapeFileReader(const std::string& path)
{
    ensureDriversRegistered();
    // Only the listed drivers, and no remote or VRT path from outside: an imported file could
    // otherwise make the program read other files of the machine or fetch network addresses.
    if (isTrustedVirtualFile(path)) {
        // The one branch where the OGR_VRT driver is allowed. A ".vrt" file elsewhere falls to the
        // next branch, whose driver list lacks it, and so ends in the error below.
        dataset_.reset(GDALOpenEx(path.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY, allowedReadDriversWithVrt(),
                                  nullptr, nullptr));
    } else if (!isIndirection(path)) {
        // The path is tried first with the archive prefix. If that fails and the prefix was not
        // empty, the bare path gets a second attempt, so a file that merely looks like an archive
        // can still open.
        const std::string prefix = utils::archivePrefix(path);
        const unsigned flags = GDAL_OF_VECTOR | GDAL_OF_READONLY;
        dataset_.reset(GDALOpenEx((prefix + path).c_str(), flags, allowedReadDrivers(), nullptr, nullptr));
        if (!dataset_ && !prefix.empty())
            dataset_.reset(GDALOpenEx(path.c_str(), flags, allowedReadDrivers(), nullptr, nullptr));
    }
    // A refused path arrives here with no dataset as well, and reports the same error as a missing
    // or unreadable file. A constructed reader therefore has an open dataset.
    if (!dataset_) {
        CORV_LOG(corv::log::Error) << "Cannot open file(s) " << path;
        throw std::runtime_error("Cannot open file(s) " + path);
    }
}

// Fills kind and point or parts from the feature's first geometry and leaves the attributes to the
// caller. A feature without geometry, or with an unsupported type, is logged and keeps its default
// geometry. A missing reference system or a failed transformation throws, which ends the whole
// read.
void ShapeFileReader::readFeatureGeometry(OGRFeature& feature, OGRLayer& layer, bool transformToWgs84,
                                          TransformCache& cache, LatLngGeometry& geometry)
{
    // This is logged but not fatal: reading goes on with geometry field 0.
    if (layer.GetLayerDefn()->GetGeomFieldCount() > 1)
        CORV_LOG(corv::log::Error) << "Too many geometries in shape feature!";
    OGRGeometry* source = feature.GetGeomFieldCount() > 0 ? feature.GetGeomFieldRef(0) : nullptr;
    if (!source) {
        CORV_LOG(corv::log::Error) << "No geometry in shape feature!";
        return;
    }

    // The feature owns its geometry, so flattening and transforming are done on a clone. The
    // reference system is read below from the untouched source.
    std::unique_ptr<OGRGeometry> flat(source->clone());
    flat->flattenTo2D();

    if (transformToWgs84) {
        // The geometry's own reference system takes precedence over that of the layer.
        const OGRSpatialReference* reference = source->getSpatialReference();
        if (!reference)
            reference = cache.layerSource;
        if (!reference)
            throw std::runtime_error("Cannot get Spatial Reference System to make transformation");
        bool reuse = false;
        if (cache.transformation) {
            // Fast path for the usual case. If the transformation was made for the layer's
            // reference, comparing pointers is enough, and the costlier IsSame is avoided for each
            // feature. After a layer change, or after a feature with its own system, the pointers
            // differ and IsSame decides whether the transformation still fits.
            if (cache.lastSource == cache.layerSource && cache.lastSource != nullptr) {
                reuse = reference == cache.lastSource;
            } else {
                const OGRSpatialReference* made = cache.transformation->GetSourceCS();
                reuse = made && made->IsSame(reference);
            }
        }
        if (!reuse) {
            // Longitude (easting) first on both sides: a latitude-first source would otherwise
            // come out with latitude and longitude swapped.
            OGRSpatialReference sourceCopy(*reference);
            sourceCopy.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
            const OGRSpatialReference target = wgs84();
            cache.transformation.reset(OGRCreateCoordinateTransformation(&sourceCopy, &target));
            if (!cache.transformation) {
                const std::string text = "Cannot create transformation from SRS \n" + wktOf(reference) + "\nto WGS84";
                CORV_LOG(corv::log::Error) << text;
                throw std::runtime_error(text);
            }
        }
        // Recorded on reuse too. When a new layer has an equal system under another pointer, its
        // first feature goes through IsSame and the following ones take the fast path.
        cache.lastSource = reference;
        transformVertices(*flat, *cache.transformation);
    }

    switch (wkbFlatten(flat->getGeometryType())) {
    case wkbPoint: {
        const auto& point = *flat->toPoint();
        geometry.kind = geometry::POINT;
        // Y is latitude and X longitude, as in appendRing. A single point goes into the point
        // member and leaves parts empty.
        geometry.point = {point.getY(), point.getX()};
        break;
    }
    case wkbLineString: {
        geometry.kind = geometry::LINE;
        geometry::GeometryPart<coordinates::LatLng> part;
        appendRing(*flat->toLineString(), part.outer);
        geometry.parts.push_back(std::move(part));
        break;
    }
    case wkbPolygon:
        geometry.kind = geometry::POLYGON;
        appendPolygon(*flat->toPolygon(), geometry);
        break;
    case wkbMultiPoint: {
        geometry.kind = geometry::MULTIPOINT;
        const auto& points = *flat->toMultiPoint();
        for (int i = 0; i < points.getNumGeometries(); ++i) {
            const auto* point = points.getGeometryRef(i);
            // Each point becomes a part of its own, with one outer vertex and no holes.
            // buildGeometry expects this layout and takes the first outer vertex of each part.
            geometry.parts.push_back({{coordinates::LatLng{point->getY(), point->getX()}}, {}});
        }
        break;
    }
    case wkbMultiLineString: {
        geometry.kind = geometry::MULTILINE;
        const auto& lines = *flat->toMultiLineString();
        for (int i = 0; i < lines.getNumGeometries(); ++i) {
            geometry::GeometryPart<coordinates::LatLng> part;
            appendRing(*lines.getGeometryRef(i), part.outer);
            geometry.parts.push_back(std::move(part));
        }
        break;
    }
    case wkbMultiPolygon: {
        geometry.kind = geometry::MULTIPOLYGON;
        const auto& polygons = *flat->toMultiPolygon();
        for (int i = 0; i < polygons.getNumGeometries(); ++i)
            appendPolygon(*polygons.getGeometryRef(i), geometry);
        break;
    }
    default:
        CORV_LOG(corv::log::Warning) << "Geometry " << flat->getGeometryName() << " not supported.";
        break;
    }
}

// Returns one entry per feature over all layers, including features without a usable geometry, so
// entries keep the same positions as in readAttributes. An exception from a transformation
// discards what was read so far.
LatLngGroup ShapeFileReader::readGeometries(bool transformToWgs84)
{
    LatLngGroup result;
    GDALDataset* dataset = asDataset(dataset_);
    // Shared by all layers, so layers in the same reference system can use one transformation.
    TransformCache cache;
    for (int index = 0; index < dataset->GetLayerCount(); ++index) {
        OGRLayer* layer = dataset->GetLayer(index);
        if (!layer)
            continue;
        cache.layerSource = layer->GetSpatialRef();
        // Starts at the first feature again, which lets the same reader be read more than once.
        layer->ResetReading();
        const OGRFeatureDefn& definition = *layer->GetLayerDefn();
        // Each feature is destroyed at the end of its iteration, so nothing placed in the result
        // may point into it. GetNextFeature returns null after the last one.
        while (FeaturePtr feature{layer->GetNextFeature()}) {
            LatLngGeometry geometry;
            readFeatureGeometry(*feature, *layer, transformToWgs84, cache, geometry);
            readAttributesInto(*feature, definition, geometry.attributes);
            result.push_back(std::move(geometry));
        }
    }
    return result;
}

// The same walk as readGeometries without touching geometry, so it needs no reference system and
// cannot fail on a transformation. Entries carry attributes and a default geometry.
LatLngGroup ShapeFileReader::readAttributes()
{
    LatLngGroup result;
    GDALDataset* dataset = asDataset(dataset_);
    for (int index = 0; index < dataset->GetLayerCount(); ++index) {
        OGRLayer* layer = dataset->GetLayer(index);
        if (!layer)
            continue;
        layer->ResetReading();
        const OGRFeatureDefn& definition = *layer->GetLayerDefn();
        while (FeaturePtr feature{layer->GetNextFeature()}) {
            LatLngGeometry geometry;
            readAttributesInto(*feature, definition, geometry.attributes);
            result.push_back(std::move(geometry));
        }
    }
    return result;
}

LatLngGroup readShapeFile(const std::string& path, bool transformToWgs84)
{
    ShapeFileReader reader(path);
    return reader.readGeometries(transformToWgs84);
}

LatLngGroup readShapeFileAttributes(const std::string& path)
{
    ShapeFileReader reader(path);
    return reader.readAttributes();
}

// ---------------------------------------------------------------------------------------------
// Writing

ShapeFileWriter::ShapeFileWriter(const std::string& path, VectorFormat format, const std::string& targetWkt)
    : format(format)
{
    ensureDriversRegistered();
    const std::string name = driverName(format);
    GDALDriver* driver = name.empty() ? nullptr : GetGDALDriverManager()->GetDriverByName(name.c_str());
    if (!driver) {
        CORV_LOG(corv::log::Error) << "Cannot load driver " << name;
        throw std::runtime_error("Cannot load driver " + name);
    }
    // The transformation is prepared before the dataset is created, so an unusable target system
    // throws without leaving new files behind. With no target given, coordinates are written as
    // WGS 84.
    if (!targetWkt.empty()) {
        OGRSpatialReference target;
        if (target.SetFromUserInput(targetWkt.c_str()) != OGRERR_NONE)
            throw std::runtime_error("Cannot make Spatial Reference System to make transformation");
        // Keeps x as easting or longitude on the target side too, matching how toTarget fills x
        // and y.
        target.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
        const OGRSpatialReference source = wgs84();
        transformation.reset(OGRCreateCoordinateTransformation(&source, &target));
        if (!transformation)
            throw std::runtime_error("Cannot create Spatial Reference System transformation");
    }
    // Zero size, zero bands and an unknown pixel type are how GDAL is asked for a vector dataset.
    // Layers are added later, when the first geometry needs them.
    dataset_.reset(driver->Create(path.c_str(), 0, 0, 0, GDT_Unknown, nullptr));
    if (!dataset_) {
        CORV_LOG(corv::log::Error) << "Cannot create file(s) " << path << " for driver " << name;
        throw std::runtime_error("Cannot create file(s) " + path);
    }
    // Layers are not all deleted here: that erased the user's other shapefiles in the chosen
    // folder; createLayer replaces only a layer of the same name.
}

ShapeFileWriter::~ShapeFileWriter() { close(); }

// May be called repeatedly, and the destructor calls it again. A later write returns false as soon
// as it needs a layer, because createLayer finds no dataset.
void ShapeFileWriter::close()
{
    // The layers belong to the dataset and die with it, so the pointers must not outlive the reset
    // on the next line.
    pointLayer_ = multiPointLayer_ = lineLayer_ = polygonLayer_ = nullptr;
    dataset_.reset();
}

// Gives x as longitude and y as latitude, or their projected values. On false, x and y must not be
// used; the callers turn this into a failed write.
bool ShapeFileWriter::toTarget(const coordinates::LatLng& position, double& x, double& y) const
{
    x = position.longitude;
    y = position.latitude;
    if (!transformation)
        return true;
    int ok = FALSE;
    return transformation->Transform(1, &x, &y, nullptr, &ok) && ok;
}

// Creates a layer with one field per schema entry and records where each attribute went. Null
// means failure and makes write return false; the message is logged here unless the dataset is
// already closed.
OGRLayer* ShapeFileWriter::createLayer(const Schema& schema, const std::string& name)
{
    GDALDataset* dataset = asDataset(dataset_);
    if (!dataset)
        return nullptr;
    if (format == ESRI_SHAPEFILE) {
        // Replace an earlier layer of the same name, and only that one.
        for (int i = dataset->GetLayerCount() - 1; i >= 0; --i) {
            OGRLayer* existing = dataset->GetLayer(i);
            if (existing && utils::iequals(existing->GetName(), name))
                dataset->DeleteLayer(i);
        }
    }
    OGRSpatialReference reference = wgs84();
    if (transformation) {
        // The layer must declare the system its coordinates are converted to, otherwise other
        // programs would place the shapes wrongly.
        reference = *transformation->GetTargetCS();
        reference.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    }
    char** options = nullptr;
    if (format == ESRI_SHAPEFILE)
        options = CSLSetNameValue(options, "ENCODING", "UTF-8");
    // The geometry type is left open. A shapefile takes its type from the first feature written,
    // which is why layerFor separates the kinds for that format.
    OGRLayer* layer = dataset->CreateLayer(name.c_str(), &reference, wkbUnknown, options);
    CSLDestroy(options);
    if (!layer) {
        CORV_LOG(corv::log::Error) << "Cannot create layer " << name;
        return nullptr;
    }
    // Maps the attribute's original name to its field index, since a shapefile may store a
    // shortened name and a lookup by that would miss. The map is cleared in case an earlier layer
    // had the same address.
    std::map<std::string, int>& indexes = fieldIndexes_[layer];
    indexes.clear();
    std::set<std::string> taken;
    for (const auto& [fieldName, type] : schema) {
        OGRFieldType fieldType = OFTString;
        switch (type) {
        case geometry::NUMBER:
            fieldType = OFTReal;
            break;
        case geometry::INTEGER:
            fieldType = OFTInteger;
            break;
        case geometry::TEXT_LIST:
            fieldType = OFTStringList;
            break;
        default:
            fieldType = OFTString;
            break;
        }
        if (fieldType == OFTStringList && format == ESRI_SHAPEFILE) {
            CORV_LOG(corv::log::Warning) << "StringList not valid on shapefile";
            // A skipped field gets no index, and writeFeature passes over attributes without one,
            // so the other attributes are still written.
            continue;
        }
        const std::string stored = format == ESRI_SHAPEFILE ? shapefileFieldName(fieldName, taken) : fieldName;
        OGRFieldDefn field(stored.c_str(), fieldType);
        // TRUE lets the driver approximate a field it cannot store exactly instead of refusing it.
        if (layer->CreateField(&field, TRUE) != OGRERR_NONE) {
            CORV_LOG(corv::log::Error) << "Cannot create field [" << fieldName << "]";
            return nullptr;
        }
        // New fields are appended, so the one just created is the last. Counting in the layer
        // stays right even when list fields were skipped or the driver started with fields of its
        // own.
        indexes[fieldName] = layer->GetLayerDefn()->GetFieldCount() - 1;
    }
    return layer;
}

// Returns the layer for a geometry kind and creates it on first use, so kinds that do not occur
// produce no layer. schema_ must be set before the call. A layer that exists keeps the fields of
// its first write; attributes new in a later group are then left out.
OGRLayer* ShapeFileWriter::layerFor(std::int32_t kind)
{
    const Schema& schema = schema_;
    // Other formats can mix kinds in one layer, so all of them share the point slot.
    if (format != ESRI_SHAPEFILE) {
        if (!pointLayer_)
            pointLayer_ = createLayer(schema, "layer");
        return pointLayer_;
    }
    OGRLayer** slot = nullptr;
    const std::string* name = nullptr;
    switch (kind) {
    case geometry::POINT:
        slot = &pointLayer_;
        name = &pointLayerName_;
        break;
    case geometry::MULTIPOINT:
        slot = &multiPointLayer_;
        name = &multiPointLayerName_;
        break;
    case geometry::LINE:
    // A shapefile stores single and multiple lines under one shape type, and polygons likewise, so
    // each pair shares a layer. Points and multipoints are different shape types and need two.
    case geometry::MULTILINE:
        slot = &lineLayer_;
        name = &lineLayerName_;
        break;
    case geometry::POLYGON:
    case geometry::MULTIPOLYGON:
        slot = &polygonLayer_;
        name = &polygonLayerName_;
        break;
    default:
        return nullptr;
    }
    if (!*slot)
        *slot = createLayer(schema, *name);
    return *slot;
}

namespace {

// `close` repeats the first vertex at the end of a ring that does not end with it.
bool fillRing(const std::vector<coordinates::LatLng>& vertices, OGRSimpleCurve& curve,
              const std::function<bool(const coordinates::LatLng&, double&, double&)>& convert, bool close = false)
{
    // For an open ring A, B, C this makes room for four points, the last a copy of A. A ring A, B,
    // C, A is already closed and keeps its four. An empty list gives an empty curve and counts as
    // success.
    const bool addClosing = close && !vertices.empty() && !(vertices.front() == vertices.back());
    // FALSE leaves the new points unset, as the loop fills each of them. After a failed conversion
    // the curve is incomplete and must be discarded.
    curve.setNumPoints(static_cast<int>(vertices.size() + (addClosing ? 1 : 0)), FALSE);
    int index = 0;
    double firstX = 0;
    double firstY = 0;
    for (const auto& vertex : vertices) {
        double x = 0;
        double y = 0;
        if (!convert(vertex, x, y))
            return false;
        if (index == 0) {
            firstX = x;
            firstY = y;
        }
        curve.setPoint(index++, x, y);
    }
    if (addClosing)
        curve.setPoint(index, firstX, firstY);
    return true;
}

bool buildPolygon(const geometry::GeometryPart<coordinates::LatLng>& part, OGRPolygon& polygon,
                  const std::function<bool(const coordinates::LatLng&, double&, double&)>& convert)
{
    // The ring stays in a unique_ptr until it is filled, so an early return frees it.
    // addRingDirectly then takes ownership without copying. The exterior must be added first,
    // because OGR treats the first ring as the outer one.
    auto exterior = std::make_unique<OGRLinearRing>();
    if (!fillRing(part.outer, *exterior, convert, true))
        return false;
    polygon.addRingDirectly(exterior.release());
    for (const auto& hole : part.holes) {
        auto ring = std::make_unique<OGRLinearRing>();
        if (!fillRing(hole, *ring, convert, true))
            return false;
        polygon.addRingDirectly(ring.release());
    }
    polygon.closeRings();
    return true;
}

} // namespace

// The result has to be read together with the flag. With transformed false the conversion failed
// and any geometry returned is unusable; a null result with transformed true means there was
// nothing to build.
std::unique_ptr<OGRGeometry> ShapeFileWriter::buildGeometry(const LatLngGeometry& geometry, bool& transformed) const
{
    transformed = true;
    const auto convert = [this](const coordinates::LatLng& p, double& x, double& y) { return toTarget(p, x, y); };
    switch (geometry.kind) {
    case geometry::POINT: {
        double x = 0;
        double y = 0;
        transformed = toTarget(geometry.point, x, y);
        return std::make_unique<OGRPoint>(x, y);
    }
    case geometry::MULTIPOINT: {
        auto points = std::make_unique<OGRMultiPoint>();
        for (const auto& part : geometry.parts) {
            // A part without vertices has no front element to read, so it is left out rather than
            // failing the whole multipoint.
            if (part.outer.empty())
                continue;
            double x = 0;
            double y = 0;
            if (!toTarget(part.outer.front(), x, y)) {
                transformed = false;
                return nullptr;
            }
            points->addGeometryDirectly(new OGRPoint(x, y));
        }
        return points;
    }
    case geometry::LINE: {
        if (geometry.parts.empty())
            return nullptr;
        auto line = std::make_unique<OGRLineString>();
        // A single line is built from the first part alone; several parts are written in full
        // under the MULTILINE kind.
        transformed = fillRing(geometry.parts.front().outer, *line, convert);
        return line;
    }
    case geometry::MULTILINE: {
        auto lines = std::make_unique<OGRMultiLineString>();
        for (const auto& part : geometry.parts) {
            auto line = std::make_unique<OGRLineString>();
            if (!fillRing(part.outer, *line, convert)) {
                transformed = false;
                return nullptr;
            }
            // The collection takes ownership, so the line is released just as it is handed over.
            lines->addGeometryDirectly(line.release());
        }
        return lines;
    }
    case geometry::POLYGON: {
        if (geometry.parts.empty())
            return nullptr;
        auto polygon = std::make_unique<OGRPolygon>();
        transformed = buildPolygon(geometry.parts.front(), *polygon, convert);
        return polygon;
    }
    case geometry::MULTIPOLYGON: {
        auto polygons = std::make_unique<OGRMultiPolygon>();
        for (const auto& part : geometry.parts) {
            auto polygon = std::make_unique<OGRPolygon>();
            if (!buildPolygon(part, *polygon, convert)) {
                transformed = false;
                return nullptr;
            }
            polygons->addGeometryDirectly(polygon.release());
        }
        return polygons;
    }
    default:
        return nullptr;
    }
}

// Stores one feature with its attributes and geometry. Attributes without a field in this layer
// are skipped, and fields for which the geometry has no attribute stay unset.
bool ShapeFileWriter::writeFeature(const LatLngGeometry& geometry, OGRLayer* layer, OGRGeometry* ogrGeometry)
{
    if (!layer || !ogrGeometry)
        return false;
    FeaturePtr feature{OGRFeature::CreateFeature(layer->GetLayerDefn())};
    const auto indexes = fieldIndexes_.find(layer);
    for (const auto& [name, value] : geometry.attributes) {
        // If the layer has no index map, the placeholder iterator is never compared, because the
        // condition below tests the map first and stops there.
        const auto found = indexes == fieldIndexes_.end() ? std::map<std::string, int>::const_iterator{}
                                                          : indexes->second.find(name);
        if (indexes == fieldIndexes_.end() || found == indexes->second.end())
            continue;
        const int index = found->second;
        // The setter follows the type of the value, not that of the field. Where the two differ,
        // OGR converts, so the number 5 in a text field is stored as text.
        switch (value.type) {
        case geometry::NUMBER:
            feature->SetField(index, value.number);
            break;
        case geometry::INTEGER:
            feature->SetField(index, static_cast<int>(value.integer));
            break;
        case geometry::TEXT_LIST: {
            CPLStringList list;
            for (const auto& item : value.list)
                list.AddString(item.c_str());
            feature->SetField(index, list.List());
            break;
        }
        default:
            feature->SetField(index, value.text.c_str());
            break;
        }
    }
    // SetGeometry stores a copy, so the caller remains the owner of its geometry.
    feature->SetGeometry(ogrGeometry);
    if (layer->CreateFeature(feature.get()) != OGRERR_NONE) {
        CORV_LOG(corv::log::Error) << "Cannot create " << ogrGeometry->getGeometryName() << " for driver "
                                   << driverName(format);
        return false;
    }
    return true;
}

// Works in two passes: the first collects the names and types of the whole group, since a layer's
// fields are created before its first feature; the second writes. It stops at the first failure,
// with earlier features already handed to the dataset. An empty group returns true and creates no
// layer.
bool ShapeFileWriter::write(const LatLngGroup& group)
{
    std::map<std::string, geometry::AttributeType> types;
    for (const auto& geometry : group)
        for (const auto& [name, value] : geometry.attributes) {
            const auto type = value.type >= geometry::TEXT && value.type <= geometry::TEXT_LIST ? value.type
                                                                                               : geometry::TEXT;
            // If a name occurs with different types, the last one seen decides the field: a number
            // in the first geometry and text in a later one give a text field. Types outside the
            // known range count as text.
            types[name] = type;
        }
    Schema schema;
    // Names from the requested order come first, the rest follow alphabetically from the map. With
    // order "b", "x" and attributes a, b, c the fields become b, a, c. Erasing each name once used
    // also keeps a repeated one from creating a second field.
    for (const std::string& name : fieldOrder_) {
        const auto found = types.find(name);
        if (found == types.end())
            continue;
        schema.emplace_back(*found);
        types.erase(found);
    }
    schema.insert(schema.end(), types.begin(), types.end());
    schema_ = std::move(schema);

    for (const auto& geometry : group) {
        if (geometry.kind < geometry::POINT || geometry.kind > geometry::MULTIPOLYGON)
            continue;
        OGRLayer* layer = layerFor(geometry.kind);
        if (!layer)
            return false;
        // buildGeometry returns null for these, and writeFeature would report that as a failure
        // and end the write, so they are skipped here.
        if ((geometry.kind == geometry::LINE || geometry.kind == geometry::POLYGON) && geometry.parts.empty())
            continue;
        bool transformed = true;
        std::unique_ptr<OGRGeometry> ogrGeometry = buildGeometry(geometry, transformed);
        if (!transformed) {
            // Untransformed coordinates must never be written as if they were in the target system.
            CORV_LOG(corv::log::Error) << "Cannot transform coordinates to the target system for driver "
                                       << driverName(format);
            return false;
        }
        if (!writeFeature(geometry, layer, ogrGeometry.get()))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Front functions

bool writeGeoJson(const std::string& path, const LatLngGroup& group, const std::string& targetWkt)
{
    // The file is completed when the writer is destroyed on return, after the result of write has
    // been taken.
    ShapeFileWriter writer(path, GEOJSON, targetWkt);
    return writer.write(group);
}

// No target system is passed, so coordinates stay in WGS 84, the system KML is defined in.
bool writeKml(const std::string& path, const LatLngGroup& group)
{
    ShapeFileWriter writer(path, KML, {});
    return writer.write(group);
}

bool writeShapeFile(const std::string& path, const LatLngGroup& group, const std::string& polygonLayerName,
                    const std::string& pointLayerName, const std::vector<std::string>& fieldOrder)
{
    // A shapefile is a set of files, so for an archive path they are first written to a temporary
    // folder and then packed. That folder object lives to the end of the function, since
    // zipDirectory still reads from it.
    const bool archive = utils::isArchivePath(path);
    std::unique_ptr<kwarel::sys::file::UniqueTemporaryDir> temporary;
    std::string target = path;
    if (archive) {
        temporary = std::make_unique<kwarel::sys::file::UniqueTemporaryDir>();
        target = kwarel::sys::file::toUtf8String(temporary->path());
    }
    bool written = false;
    {
        ShapeFileWriter writer(target, ESRI_SHAPEFILE, {});
        // A requested name that equals another layer's name is ignored and the default stays,
        // because createLayer would delete the earlier layer of that name. The point name is
        // checked after the polygon name is set: with "Zones" for polygons, "zones" for points is
        // refused.
        if (!polygonLayerName.empty() && !utils::iequals(polygonLayerName, writer.pointLayerName_) &&
            !utils::iequals(polygonLayerName, writer.lineLayerName_))
            writer.polygonLayerName_ = polygonLayerName;
        if (!pointLayerName.empty() && !utils::iequals(pointLayerName, writer.polygonLayerName_) &&
            !utils::iequals(pointLayerName, writer.lineLayerName_))
            writer.pointLayerName_ = pointLayerName;
        // Must come before write, which reads the order while building its field list.
        writer.setFieldOrder(fieldOrder);
        // The enclosing block ends right after this, which closes the writer and completes the
        // files. Packing them while the dataset was still open could miss data not yet flushed.
        written = writer.write(group);
    }
    if (!written)
        return false;
    if (archive)
        return utils::zipDirectory(target, path);
    return true;
}

// Chooses the format from the ending of the path without regard to case, so "Map.GeoJSON" becomes
// GeoJSON. Any other path, archives included, goes to the shapefile writer. The layer name applies
// there alone, and to the polygon layer.
bool writeGeometryGroup(const std::string& path, const LatLngGroup& group, const std::string& layerName)
{
    std::string lower = path;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto endsWith = [&lower](const std::string& suffix) {
        // The length is checked first because the subtraction is unsigned: for a path shorter than
        // the suffix it would wrap to a huge position and compare would throw.
        return lower.size() >= suffix.size() && lower.compare(lower.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    if (endsWith(".json") || endsWith(".geojson"))
        return writeGeoJson(path, group);
    if (endsWith(".kml"))
        return writeKml(path, group);
    return writeShapeFile(path, group, layerName);
}

} // namespace corv::geometryio
