/*
 * Traces the valid area of an orthomosaic, as marked by its alpha band, into WGS84 polygons.
 * polygonize opens the raster, picks the alpha band or a smaller overview, copies it into memory
 * with a matching geotransform, lets GDAL trace it into a temporary shapefile, then filters,
 * reprojects and repairs the polygons. Without a usable band it falls back to the transformed
 * bounding box. Other failures are mostly logged and give an empty result. Tracing and the area
 * filter work in the source's reference system; only the polygons that are kept are transformed.
 */
#include "kwproject/helpers/geometry/OrthomosaicPolygonizeHelpers.h"

#include "OrthomosaicPolygonizeDetail.h"

#include "core/ApplicationPaths.h"
#include "core/FileService.h"
#include "imageio/Metadata.h"
#include "kwimage/GeoTiffImage.h"
#include "utils/Log.h"

#include <QUuid>

#include <boost/geometry.hpp>
#include <gdal_alg.h>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <sstream>

namespace bg = boost::geometry;
using core::helpers::BoostMultiPolygon;
using core::helpers::BoostPoint;
using core::helpers::BoostPolygon;

namespace helpers::orthomosaic {

namespace detail {

DatasetPtr createDatasetUniquePtr(GDALDataset* dataset) { return DatasetPtr(dataset); }


// Relative comparison with a tolerance of one part in 1e12. 50 and 50.000001 differ by 1e-6, which
// scales to 1e6 and exceeds 50, so they are not equal. Zero equals only zero.
bool approximatelyEqual(double a, double b) { return std::min(std::abs(a), std::abs(b)) >= std::abs(a - b) * 1e12; }

// Asks the colour interpretation first and falls back to the band names in the XMP packet. The
// returned band belongs to the dataset and is valid only while that is open; null means that
// neither source names an alpha band.
GDALRasterBand* findAlphaBand(GDALDataset& dataset, const char* logPrefix)
{
    for (int i = 1; i <= dataset.GetRasterCount(); ++i)
        if (dataset.GetRasterBand(i)->GetColorInterpretation() == GCI_AlphaBand) {
            CORV_LOG(corv::log::Debug) << logPrefix << " alpha band found by using color interpretation.";
            return dataset.GetRasterBand(i);
        }
    // Files written by the processing name their bands in the XMP packet instead.
    char** xmp = dataset.GetMetadata("xml:XMP");
    if (xmp == nullptr || xmp[0] == nullptr)
        return nullptr;
    corv::imageio::ImageMetadata metadata;
    // After a failed parse the names may be half filled, so they are dropped and the search below
    // finds nothing.
    if (!corv::imageio::readXmpMetadata(xmp[0], metadata))
        metadata.bandNames.clear();
    // The packet may list more names than the file has bands; the smaller count keeps
    // GetRasterBand in range.
    const int count = std::min(static_cast<int>(metadata.bandNames.size()), dataset.GetRasterCount());
    for (int i = 0; i < count; ++i)
        if (metadata.bandNames[static_cast<std::size_t>(i)] == "Alpha") {
            CORV_LOG(corv::log::Debug) << logPrefix << " alpha band index found from xml metadata.";
            // Names are counted from 0 and GDAL bands from 1, so name 3 belongs to band 4.
            return dataset.GetRasterBand(i + 1);
        }
    return nullptr;
}

double megapixels(int columns, int rows) { return double(columns) * double(rows) / 1e6; }

// Returns the largest overview within the limit, or null if none fits. For a 10000 x 10000 band
// with overviews of 25, 6.25 and 1.5625 megapixels and a limit of 10, it is the one with 6.25.
GDALRasterBand* findOverviewBand(GDALRasterBand& band, double maxMegapixels)
{
    GDALRasterBand* best = nullptr;
    // Below any real size, so the first overview that fits is always taken.
    double bestSize = -1.0;
    for (int i = 0; i < band.GetOverviewCount(); ++i) {
        GDALRasterBand* overview = band.GetOverview(i);
        if (!overview)
            continue;
        const double size = megapixels(overview->GetXSize(), overview->GetYSize());
        const bool fits = maxMegapixels > size || std::abs(maxMegapixels - size) <= std::numeric_limits<double>::min();
        if (fits && size > bestSize) {
            best = overview;
            bestSize = size;
        }
    }
    return best;
}

// Builds the transformation from the dataset's reference system to WGS84, or returns null with a
// logged error if the dataset has no usable reference.
TransformationPtr generateCoordinateTransformationSourceToWgs84(GDALDataset& dataset)
{
    const OGRSpatialReference* source = dataset.GetSpatialRef();
    if (!source || source->IsEmpty()) {
        CORV_LOG(corv::log::Error) << kPrefix << "input dataset spatial reference is null";
        return nullptr;
    }
    char* wkt = nullptr;
    source->exportToWkt(&wkt);
    if (!wkt || !*wkt) {
        CPLFree(wkt);
        CORV_LOG(corv::log::Error) << kPrefix << "could not export source spatial reference";
        return nullptr;
    }
    // Works on a copy made through WKT because the dataset's own reference is const and the axis
    // strategy has to be changed.
    OGRSpatialReference copy;
    const OGRErr imported = copy.importFromWkt(wkt);
    CPLFree(wkt);
    if (imported != OGRERR_NONE) {
        CORV_LOG(corv::log::Error) << kPrefix << "could not import source spatial reference";
        return nullptr;
    }
    OGRSpatialReference wgs84;
    wgs84.SetWellKnownGeogCS("WGS84");
    // Both sides use x for longitude or easting and y for latitude or northing, whatever order the
    // authority defines. The callers build their points as (x, y) from geotransform coordinates,
    // so without this a latitude-first system would swap the two.
    copy.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    return TransformationPtr(OGRCreateCoordinateTransformation(&copy, &wgs84));
}

// Fallback outline: the four corners of the projected extent, transformed to WGS84. The result is
// empty if there is no transformation or if one corner fails to transform.
BoostMultiPolygon boundingBoxPolygon(const std::string& path, GDALDataset& dataset)
{
    GeoTiffImage image;
    image.open(QString::fromStdString(path));
    const auto [corner, farCorner] = image.projectedExtent();
    const TransformationPtr transformation = generateCoordinateTransformationSourceToWgs84(dataset);
    if (!transformation)
        return {};
    const double x0 = corner.x(), y0 = corner.y(), x1 = farCorner.x(), y1 = farCorner.y();
    // The corners are listed in the order they are met when walking round the box; pairing them
    // differently would make the ring cross itself.
    double xs[] = {x0, x0, x1, x1}, ys[] = {y0, y1, y1, y0};
    int ok[4] = {0, 0, 0, 0};
    if (!transformation->Transform(4, xs, ys, nullptr, ok) || !(ok[0] && ok[1] && ok[2] && ok[3]))
        return {};
    BoostPolygon polygon;
    for (int i = 0; i < 4; ++i)
        polygon.outer().push_back(BoostPoint(xs[i], ys[i]));
    // Repeats the first corner to close the ring.
    polygon.outer().push_back(polygon.outer().front());
    // A negative area means that the ring runs against the direction the polygon type expects,
    // which depends on which corners the extent reports; reversing it makes the area positive.
    if (bg::area(polygon) < 0)
        std::reverse(polygon.outer().begin(), polygon.outer().end());
    return BoostMultiPolygon{polygon};
}

namespace {

// Converts a whole ring or nothing: if one vertex fails, the output is emptied, since a ring with
// a vertex left out would have another shape. Rings of two points or fewer enclose no area and are
// refused.
bool ringToWgs84(const OGRLinearRing* ring, OGRCoordinateTransformation* transformation,
                 BoostPolygon::ring_type& output)
{
    output.clear();
    if (!ring || !transformation || ring->getNumPoints() <= 2)
        return false;
    for (int i = 0; i < ring->getNumPoints(); ++i) {
        double x = ring->getX(i), y = ring->getY(i);
        if (!transformation->Transform(1, &x, &y)) {
            output.clear();
            return false;
        }
        output.push_back(BoostPoint(x, y));
    }
    return true;
}

} // namespace

bool exteriorRingToWgs84(const OGRLinearRing* ring, OGRCoordinateTransformation* transformation, BoostPolygon& output)
{
    return ringToWgs84(ring, transformation, output.outer());
}

// A hole that cannot be converted is skipped and the polygon is kept without it, whereas a failed
// exterior ring makes polygonize drop the polygon.
void addInteriorRingsToWgs84(const OGRPolygon& polygon, OGRCoordinateTransformation* transformation,
                             BoostPolygon& output)
{
    for (int i = 0; i < polygon.getNumInteriorRings(); ++i) {
        BoostPolygon::ring_type inner;
        if (ringToWgs84(polygon.getInteriorRing(i), transformation, inner))
            output.inners().push_back(std::move(inner));
    }
}

// Without a geotransform on the dataset nothing is set, and polygon coordinates then stay in
// pixels.
void applyGeoTransformToBand(GDALDataset& dataset, GDALRasterBand& band, const char* logPrefix)
{
    double t[6];
    if (dataset.GetGeoTransform(t) != CE_None)
        return;
    // A smaller band covers the same ground with larger pixels. If the raster is 10000 columns
    // wide with pixels of 0.05 and the band has 2500 columns, the factor is 4 and the pixel width
    // becomes 0.2.
    t[1] *= double(dataset.GetRasterXSize()) / band.GetXSize();
    t[5] *= double(dataset.GetRasterYSize()) / band.GetYSize();
    GDALDataset* owner = band.GetDataset();
    if (owner == nullptr || owner->SetGeoTransform(t) != CE_None)
        CORV_LOG(corv::log::Warning) << logPrefix << "could not apply input dataset geoTransform to the alpha band dataset";
}

OGRLayer* createPolygonLayer(GDALDataset& vectors, GDALDataset& source)
{
    OGRSpatialReference* layerSrs = source.GetSpatialRef() ? source.GetSpatialRef()->Clone() : nullptr;
    OGRLayer* layer = vectors.CreateLayer(QUuid::createUuid().toString().toStdString().c_str(), layerSrs, wkbPolygon,
                                          nullptr);
    // Gives up this function's reference to the clone; the layer keeps its own hold on the
    // reference system.
    if (layerSrs)
        layerSrs->Release();
    if (layer) {
        // The first field created gets index 0, the index that GDALPolygonize is told to write to
        // and that polygonize reads the pixel value from.
        OGRFieldDefn field("PolygonVal", OFTReal);
        layer->CreateField(&field, TRUE);
    }
    return layer;
}

// The chosen band, or its overview, copied into an in-memory dataset with a geotransform scaled
// to its size. The source is open read-only: set on its own dataset, the scaled geotransform
// would go into an ".aux.xml" (or ".ovr.aux.xml") side file beside the layer's file, and GDAL
// then takes that side file's geotransform over the file's own, so this program and every GIS
// program would place the orthomosaic at the overview's scale. On the copy nothing is written
// beside the source.
DatasetPtr bandAsMemoryDataset(GDALDataset& source, GDALRasterBand& band, const char* logPrefix)
{
    GDALDriver* memory = GetGDALDriverManager()->GetDriverByName("MEM");
    if (!memory)
        return nullptr;
    const int columns = band.GetXSize(), rows = band.GetYSize();
    DatasetPtr copy(memory->Create("", columns, rows, 1, GDT_Byte, nullptr));
    if (!copy)
        return nullptr;
    std::vector<GByte> pixels(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    // Reads and writes the band at full size, so no resampling takes place. Other pixel types are
    // converted to bytes on reading, which is why one byte per pixel is enough.
    if (band.RasterIO(GF_Read, 0, 0, columns, rows, pixels.data(), columns, rows, GDT_Byte, 0, 0) != CE_None
        || copy->GetRasterBand(1)->RasterIO(GF_Write, 0, 0, columns, rows, pixels.data(), columns, rows, GDT_Byte, 0,
                                            0) != CE_None)
        return nullptr;
    // Must come after the copy exists, because the scale is taken from the size of the copied band
    // and set on the dataset owning it.
    applyGeoTransformToBand(source, *copy->GetRasterBand(1), logPrefix);
    if (const OGRSpatialReference* srs = source.GetSpatialRef())
        copy->SetSpatialRef(srs);
    return copy;
}

// Returns the full band only when the raster is clearly below the limit. A raster of 10000 x 5000
// pixels with a limit of 50 counts as equal to it and goes on to the overview search. The result
// belongs to the dataset.
GDALRasterBand* chooseAlphaBand(GDALDataset& dataset, const std::string& path, double maxMegapixels,
                                const char* logPrefix)
{
    GDALRasterBand* alpha = findAlphaBand(dataset, logPrefix);
    if (!alpha) {
        CORV_LOG(corv::log::Warning) << logPrefix << "could not find alpha band for tiff " << path
                                     << ", going to use bbox.";
        return nullptr;
    }
    const double size = megapixels(dataset.GetRasterXSize(), dataset.GetRasterYSize());
    if (size <= maxMegapixels && !approximatelyEqual(size, maxMegapixels))
        return alpha;
    GDALRasterBand* overview = findOverviewBand(*alpha, maxMegapixels);
    if (!overview) {
        std::ostringstream limit;
        limit << maxMegapixels;
        CORV_LOG(corv::log::Warning) << logPrefix << "could not find overview with max " << limit.str()
                                     << " mpx for tiff " << path << ", going to use bbox.";
    }
    return overview;
}

// On success the returned layer belongs to vectors and dies with it. On failure folder and vectors
// may already be set; the caller's own objects clean them up.
OGRLayer* polygonizeToShapefile(GDALDataset& source, GDALRasterBand& band, const char* folderSuffix,
                                std::unique_ptr<QTemporaryDir>& folder, DatasetPtr& vectors, const char* logPrefix,
                                const char* runMessage)
{
    DatasetPtr raster = bandAsMemoryDataset(source, band, logPrefix);
    if (!raster) {
        CORV_LOG(corv::log::Error) << logPrefix << "could not generate dataset in memory";
        return nullptr;
    }
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("ESRI Shapefile");
    if (!driver) {
        CORV_LOG(corv::log::Error) << logPrefix << "ESRI driver not found!";
        return nullptr;
    }
    // QTemporaryDir replaces the XXXXXX at the end of the suffix with random characters, so
    // parallel runs get separate folders.
    folder = std::make_unique<QTemporaryDir>(ApplicationPaths::systemTempPath() + QLatin1String(folderSuffix));
    if (!folder->isValid()) {
        CORV_LOG(corv::log::Error) << logPrefix << "could not create temporary folder, error "
                                   << folder->errorString().toStdString();
        return nullptr;
    }
    const QString shapefile =
        ::helpers::withTrailingSlash(folder->path()) + QStringLiteral("%1.shp").arg(QUuid::createUuid().toString());
    GDALRasterBand* pixels = raster->GetRasterBand(1);
    vectors.reset(driver->Create(shapefile.toStdString().c_str(), pixels->GetXSize(), pixels->GetYSize(), 1, GDT_Byte,
                                 nullptr));
    if (!vectors) {
        CORV_LOG(corv::log::Error) << logPrefix << "could not generate dataset " << shapefile.toStdString();
        return nullptr;
    }
    OGRLayer* layer = createPolygonLayer(*vectors, source);
    if (!layer) {
        CORV_LOG(corv::log::Error) << logPrefix << "could not create layer!";
        return nullptr;
    }
    CORV_LOG(corv::log::Debug) << logPrefix << runMessage << pixels->GetXSize() << " "
                               << pixels->GetYSize();
    // The band serves as its own mask, so pixels of value 0 produce no polygon. Neighbouring
    // pixels of equal value become one polygon, which means that partly transparent edges with
    // differing alpha values are traced separately.
    if (GDALPolygonize(pixels, pixels, layer, 0, nullptr, nullptr, nullptr) != CE_None) {
        CORV_LOG(corv::log::Error) << logPrefix << "polygonize operation failed!";
        return nullptr;
    }
    return layer;
}

// With a largest polygon of 5000 square units the limit is 50. An empty layer gives 0, which
// filters out nothing.
double minimumPolygonArea(OGRLayer& layer)
{
    double largest = 0.0;
    const GIntBig count = layer.GetFeatureCount(TRUE);
    // Reads by feature id, which a newly written shapefile numbers from 0 without gaps.
    for (GIntBig i = 0; i < count; ++i) {
        const std::unique_ptr<OGRFeature> feature{layer.GetFeature(i)};
        if (!feature)
            continue;
        if (const OGRGeometry* geometry = feature->GetGeometryRef();
            geometry && wkbFlatten(geometry->getGeometryType()) == wkbPolygon)
            largest = std::max(largest, geometry->toPolygon()->get_Area());
    }
    return largest * 0.01;
}

// Registers the GDAL drivers first, since GDALOpen finds no format without them; repeating the
// registration does no harm.
DatasetPtr openRaster(const std::string& path, const char* logPrefix)
{
    GDALAllRegister();
    DatasetPtr dataset = createDatasetUniquePtr(static_cast<GDALDataset*>(GDALOpen(path.c_str(), GA_ReadOnly)));
    if (!dataset) {
        CORV_LOG(corv::log::Error) << logPrefix << "could not open dataset " << path;
        return nullptr;
    }
    if (dataset->GetRasterCount() == 0) {
        CORV_LOG(corv::log::Warning) << logPrefix << "no raster bands found!";
        return nullptr;
    }
    return dataset;
}

} // namespace detail

// Returns the valid area as WGS84 polygons with x as longitude. A missing alpha band or fitting
// overview leads to the bounding box; a raster that cannot be opened or traced leads to an empty
// result.
BoostMultiPolygon polygonize(const std::string& path, double maxMegapixels)
{
    using namespace detail;
    DatasetPtr dataset = openRaster(path, kPrefix);
    if (!dataset)
        return {};
    GDALRasterBand* band = chooseAlphaBand(*dataset, path, maxMegapixels, kPrefix);
    if (!band)
        return boundingBoxPolygon(path, *dataset);
    // Declared before vectors because locals are destroyed in reverse order: the shapefile is
    // closed first and its folder deleted afterwards.
    std::unique_ptr<QTemporaryDir> folder;
    DatasetPtr vectors;
    OGRLayer* layer = polygonizeToShapefile(*dataset, *band, "-orthomosaic-poly-XXXXXX", folder, vectors, kPrefix,
                                            "going to run polygonize (WGS84) ");
    if (!layer)
        return {};
    const GIntBig features = layer->GetFeatureCount(TRUE);
    CORV_LOG(corv::log::Debug) << kPrefix << "feature count after polygonize: " << features;
    if (features == 0)
        return {};
    const TransformationPtr transformation = generateCoordinateTransformationSourceToWgs84(*dataset);
    if (!transformation) {
        CORV_LOG(corv::log::Error) << kPrefix << "could not generate WGS84 coordinate transformation!";
        return {};
    }
    // Measured in source units before any transformation, so that it can be compared with get_Area
    // in the loop, which also works on the untransformed polygon.
    const double minimum = minimumPolygonArea(*layer);

    BoostMultiPolygon result;
    // Puts the reading position back to the first feature before the sequential pass.
    layer->ResetReading();
    while (std::unique_ptr<OGRFeature> feature{layer->GetNextFeature()}) {
        const OGRGeometry* geometry = feature->GetGeometryRef();
        if (feature->GetFieldAsInteger(0) <= 0 || !geometry || wkbFlatten(geometry->getGeometryType()) != wkbPolygon)
            continue;
        const OGRPolygon* polygon = geometry->toPolygon();
        if (polygon->get_Area() < minimum)
            continue;
        BoostPolygon converted;
        if (!exteriorRingToWgs84(polygon->getExteriorRing(), transformation.get(), converted))
            continue;
        // Closes the ring and gives it the expected direction, so that the validity check does not
        // reject a polygon for its winding alone.
        bg::correct(converted);
        bg::validity_failure_type failure;
        if (!bg::is_valid(converted, failure)) {
            // Spikes can be cut off without changing the covered area, so such a polygon is
            // repaired; one that is invalid for another reason is dropped.
            if (failure != bg::failure_spikes)
                continue;
            bg::remove_spikes(converted);
        }
        // Holes are added only after the outer ring has passed its check, so a bad hole cannot
        // cause the whole polygon to be dropped.
        addInteriorRingsToWgs84(*polygon, transformation.get(), converted);
        // Needed a second time because the new holes come in with GDAL's winding, and they may
        // bring spikes of their own.
        bg::correct(converted);
        if (!bg::is_valid(converted, failure) && failure == bg::failure_spikes)
            bg::remove_spikes(converted);
        result.push_back(std::move(converted));
    }
    return result;
}

} // namespace helpers::orthomosaic
