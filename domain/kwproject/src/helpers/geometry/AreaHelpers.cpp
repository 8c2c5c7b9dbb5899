/*
 * Measures the ground area that orthomosaic rasters cover, for one file or for the union of many.
 * A raster's alpha band is turned into polygons, or its extent into one rectangle when no band is
 * chosen, and the vertices are moved into a UTM zone so that areas come out in square metres. The
 * zone travels with the polygons as a signed number, negative in the south, and 0 stands for no
 * zone. The union groups polygons by zone, unites within each zone, then joins neighbouring zones
 * where their shapes meet. Rasters are polygonized under a read lock that is tried, not waited
 * for.
 */
#include "kwproject/helpers/geometry/AreaHelpers.h"

#include "OrthomosaicPolygonizeDetail.h"
#include "kwimage/FileAccessLocks.h"
#include "kwimage/GeoTiffImage.h"
#include "kwproject/models/ImageLayer.h"
#include "utils/Log.h"

// Boost.Geometry's robustness policy leaves its scale factor unset for an empty geometry, where
// nothing reads it; gcc reports the copy of it as maybe uninitialized.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/geometry.hpp>
#pragma GCC diagnostic pop

#include <QDir>
#include <QString>

#include <cmath>
#include <map>

namespace bg = boost::geometry;
using core::helpers::BoostMultiPolygon;
using core::helpers::BoostPoint;
using core::helpers::BoostPolygon;
using namespace helpers::orthomosaic::detail;

namespace helpers::area {

namespace {
const char* const kPrefix = "AreaHelpers: ";

// The transformation into the UTM zone of a reference point given in the dataset's system.
TransformationPtr generateCoordinateTransformation(GDALDataset& dataset, const BoostPoint& referencePoint)
{
    double x = referencePoint.x(), y = referencePoint.y();
    const OGRSpatialReference* source = dataset.GetSpatialRef();
    if (!source || source->IsEmpty()) {
        CORV_LOG(corv::log::Error) << kPrefix << "input dataset spatial reference is null";
        return nullptr;
    }
    OGRSpatialReference wgs84;
    wgs84.SetWellKnownGeogCS("WGS84"); // latitude first
    {
        TransformationPtr toWgs84(OGRCreateCoordinateTransformation(source, &wgs84));
        if (!toWgs84) {
            CORV_LOG(corv::log::Error) << kPrefix << "could not create coordinate transformation to WGS84";
            return nullptr;
        }
        if (!toWgs84->Transform(1, &x, &y))
            return nullptr;
    }
    // The WGS 84 system above puts latitude first, so after the transformation x holds the
    // latitude.
    const double latitude = x, longitude = y;
    OGRSpatialReference utm = wgs84;
    // Zones are 6° wide and counted from 180° west: longitude 8.5 gives 188.5 / 6 = 31.4, cut to
    // 31, so zone 32. Longitudes from -180 to just below 180 give zones 1 to 60.
    utm.SetUTM(1 + static_cast<int>((longitude + 180.0) / 6.0), latitude >= 0 ? TRUE : FALSE);
    return TransformationPtr(OGRCreateCoordinateTransformation(source, &utm));
}

// The zone number, negative in the southern hemisphere.
int utmZoneOf(OGRCoordinateTransformation* transformation)
{
    const OGRSpatialReference* target = transformation ? transformation->GetTargetCS() : nullptr;
    // 0 is not a valid zone number, so callers can use it as "no UTM target".
    if (!target)
        return 0;
    int north = TRUE;
    const int zone = target->GetUTMZone(&north);
    return north ? zone : -zone;
}

} // namespace

UtmPolygons utmBoundingBoxPolygon(const std::string& path, GDALDataset& dataset)
{
    GeoTiffImage image;
    image.open(QString::fromStdString(path));
    const auto [corner, farCorner] = image.projectedExtent();
    const double x0 = corner.x(), y0 = corner.y(), x1 = farCorner.x(), y1 = farCorner.y();
    const TransformationPtr transformation = generateCoordinateTransformation(dataset, BoostPoint(x0, y0));
    const int zone = utmZoneOf(transformation.get());
    if (!transformation || zone == 0)
        return {};
    // The corners go round the rectangle in order; listed crosswise, they would form a
    // self-crossing shape. They are transformed one by one because the rectangle need not stay a
    // rectangle in the UTM zone.
    double xs[] = {x0, x0, x1, x1}, ys[] = {y0, y1, y1, y0};
    int ok[4] = {0, 0, 0, 0};
    if (!transformation->Transform(4, xs, ys, nullptr, ok) || !(ok[0] && ok[1] && ok[2] && ok[3]))
        return {};
    BoostPolygon polygon;
    for (int i = 0; i < 4; ++i)
        polygon.outer().push_back(BoostPoint(xs[i], ys[i]));
    // Closes the ring and gives it the orientation Boost expects; with the wrong orientation the
    // area would be negative.
    bg::correct(polygon);
    return {zone, BoostMultiPolygon{polygon}};
}

namespace {

bool isOrthomosaic(const std::string& path)
{
    const auto type = ImageLayer::imageLayerTypeFromFile(QString::fromStdString(path));
    // A file whose type cannot be determined counts as not an orthomosaic.
    return type && *type == application::ImageLayerType::ORTHOMOSAIC;
}

double areaOf(const BoostMultiPolygon& polygons) { return bg::area(polygons); }

// Into another zone: every vertex through WGS 84 into the target zone's metres.
bool reproject(BoostMultiPolygon& polygons, int fromZone, int toZone, bool north)
{
    OGRSpatialReference from, to;
    from.SetWellKnownGeogCS("WGS84");
    to.SetWellKnownGeogCS("WGS84");
    // The sign of the zone numbers is dropped and north is applied to both systems, so the two
    // zones must lie in the same hemisphere.
    from.SetUTM(std::abs(fromZone), north);
    to.SetUTM(std::abs(toZone), north);
    from.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    to.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    TransformationPtr transformation(OGRCreateCoordinateTransformation(&from, &to));
    if (!transformation)
        return false;
    bool ok = true;
    auto move = [&](BoostPolygon::ring_type& ring) {
        for (BoostPoint& p : ring) {
            double x = p.x(), y = p.y();
            // Transform stands first so that it still runs after an earlier failure. On false some
            // vertices may not have been moved properly, so the caller hands in a copy.
            ok = transformation->Transform(1, &x, &y) && ok;
            p = BoostPoint(x, y);
        }
    };
    for (BoostPolygon& polygon : polygons) {
        move(polygon.outer());
        for (auto& inner : polygon.inners())
            move(inner);
    }
    return ok;
}
} // namespace

UtmPolygons polygonizeInUtm(const std::string& path, double maxMegapixels)
{
    DatasetPtr dataset = openRaster(path, kPrefix);
    if (!dataset)
        return {};
    GDALRasterBand* band = chooseAlphaBand(*dataset, path, maxMegapixels, kPrefix);
    if (!band)
        return utmBoundingBoxPolygon(path, *dataset);
    // The order of these declarations matters: the layer belongs to vectors, and vectors is
    // destroyed before the folder, so the dataset is let go before its directory is deleted.
    std::unique_ptr<QTemporaryDir> folder;
    DatasetPtr vectors;
    OGRLayer* layer =
        polygonizeToShapefile(*dataset, *band, "-area-XXXXXX", folder, vectors, kPrefix, "going to run polygonize ");
    if (!layer || layer->GetFeatureCount(TRUE) == 0)
        return {};
    std::unique_ptr<OGRFeature> first(layer->GetFeature(0));
    if (!first) {
        CORV_LOG(corv::log::Warning) << kPrefix << "polygonize produced no retrievable feature.";
        return {};
    }
    const OGRGeometry* firstGeometry = first->GetGeometryRef();
    // wkbFlatten removes the Z and M variants, so a polygon with heights is accepted as well.
    if (!firstGeometry || wkbFlatten(firstGeometry->getGeometryType()) != wkbPolygon
        || !firstGeometry->toPolygon()->getExteriorRing() || firstGeometry->toPolygon()->getExteriorRing()->IsEmpty())
        return {};
    const OGRLinearRing* firstRing = firstGeometry->toPolygon()->getExteriorRing();
    // The first vertex of the first feature picks the zone for the whole file; a raster that
    // reaches into the next zone is still measured in this one.
    TransformationPtr transformation = generateCoordinateTransformation(*dataset, BoostPoint(firstRing->getX(0), firstRing->getY(0)));
    const int zone = utmZoneOf(transformation.get());
    if (!transformation || zone == 0) {
        CORV_LOG(corv::log::Error) << kPrefix << "could not generate coordinate transformation!";
        return {};
    }
    const double minimum = minimumPolygonArea(*layer);
    UtmPolygons result{zone, {}};
    // Starts again at the first feature, wherever the reads above left the layer.
    layer->ResetReading();
    while (std::unique_ptr<OGRFeature> feature{layer->GetNextFeature()}) {
        const OGRGeometry* geometry = feature->GetGeometryRef();
        // The area is compared before the transformation, so both it and the minimum are in the
        // dataset's own units.
        if (feature->GetFieldAsInteger(0) <= 0 || !geometry || wkbFlatten(geometry->getGeometryType()) != wkbPolygon
            || geometry->toPolygon()->get_Area() < minimum)
            continue;
        const OGRLinearRing* ring = geometry->toPolygon()->getExteriorRing();
        if (!ring)
            continue;
        // Only the outer ring is copied; holes in the feature count as covered area.
        BoostPolygon polygon;
        bool failed = false;
        for (int i = 0; i < ring->getNumPoints() && !failed; ++i) {
            double x = ring->getX(i), y = ring->getY(i);
            // A vertex that does not transform drops the whole feature: kept at (0, 0) it
            // would be a spike of kilometres.
            failed = !transformation->Transform(1, &x, &y);
            polygon.outer().push_back(BoostPoint(x, y));
        }
        if (failed)
            continue;
        // Has to come before the validity check, which would otherwise report an open or wrongly
        // oriented ring instead of a spike.
        bg::correct(polygon);
        bg::validity_failure_type failure;
        if (!bg::is_valid(polygon, failure) && failure == bg::failure_spikes)
            bg::remove_spikes(polygon);
        result.polygons.push_back(std::move(polygon));
    }
    return result;
}

// No value means that the file is locked at the moment and the area is unknown. 0.0 stands for a
// file that is no orthomosaic, one that gave no polygons, or an exception.
std::optional<double> calculateArea(const std::string& path, double maxMegapixels)
{
    try {
        if (!isOrthomosaic(path))
            return 0.0;
        // Held until the function returns, so it covers the whole time the raster is open here.
        const auto lock = fileaccess::tryLockForReading(QDir::cleanPath(QString::fromStdString(path)));
        if (!lock.owns_lock()) {
            CORV_LOG(corv::log::Info) << kPrefix << "overviews are being generated for " << path
                                      << ", skipping area calculation to avoid concurrent GDAL access.";
            return std::nullopt;
        }
        const UtmPolygons polygons = polygonizeInUtm(path, maxMegapixels);
        return polygons.polygons.empty() ? 0.0 : areaOf(polygons.polygons);
    } catch (const std::exception& error) {
        CORV_LOG(corv::log::Error) << kPrefix << " exception while calculating area: " << error.what();
        return 0.0;
    }
}

// Ground covered by several files is counted once where their shapes are united. Files that are
// locked or are not orthomosaics are left out without an error.
double calculateUnionArea(const std::vector<std::string>& paths, const std::function<bool(double)>& progress,
                          double maxMegapixels)
{
    if (paths.empty())
        return 0.0;
    double total = 0.0;
    try {
        // Reading the files takes up the first 0.9 of the progress: three files report 0.3, 0.6
        // and 0.9. Skipped files report too.
        const double step = 0.9 / static_cast<double>(paths.size());
        // Zones as signed numbers, south negative: north and south share zone numbers but not
        // northings, so their shapes united in one zone would give a wrong area.
        std::map<int, std::vector<BoostMultiPolygon>> zones;
        for (std::size_t i = 0; i < paths.size(); ++i) {
            const std::string& path = paths[i];
            if (isOrthomosaic(path)) {
                const auto lock = fileaccess::tryLockForReading(QDir::cleanPath(QString::fromStdString(path)));
                if (lock.owns_lock()) {
                    UtmPolygons polygons = polygonizeInUtm(path, maxMegapixels);
                    // Zone 0: the file gave no shape, and there is no zone to unite it in.
                    if (polygons.utmZone != 0)
                        zones[polygons.utmZone].push_back(std::move(polygons.polygons));
                } else {
                    CORV_LOG(corv::log::Info) << kPrefix << "overviews are being generated for " << path
                                              << ", skipping it in union area calculation.";
                }
            }
            // A callback that returns false cancels the calculation, and the result is then 0.0,
            // not a partial sum.
            if (progress && !progress(static_cast<double>(i + 1) * step))
                return 0.0;
        }
        // Each zone's polygons are united in that zone. A zone that follows the previous one is
        // moved into the accumulator's zone before it is tested and united: uniting shapes whose
        // metres belong to two different zones gives a wrong area.
        BoostMultiPolygon accumulator;
        int accumulatorZone = 0;
        std::optional<int> previousZone;
        // The map runs through the signed zones in ascending order, which the test for a following
        // zone relies on. Zones -1 and 1 differ by two, so a southern zone is not joined to a
        // northern one.
        for (auto& [zone, sets] : zones) {
            BoostMultiPolygon merged;
            for (const BoostMultiPolygon& set : sets) {
                BoostMultiPolygon united;
                bg::union_(merged, set, united);
                // An empty union leaves the shapes gathered so far in place.
                if (!united.empty())
                    merged = std::move(united);
            }
            const bool follows = previousZone && zone == *previousZone + 1;
            previousZone = zone;
            if (follows && !accumulator.empty()) {
                BoostMultiPolygon moved = merged;
                // intersects, not overlaps: a shape lying inside the other would be counted twice.
                if (reproject(moved, zone, accumulatorZone, zone > 0) && bg::intersects(accumulator, moved)) {
                    BoostMultiPolygon united;
                    bg::union_(accumulator, moved, united);
                    if (!united.empty())
                        accumulator = std::move(united);
                    // The accumulator keeps its own zone here. With 31 and 32 united, zone 33 is
                    // also moved into 31.
                    continue;
                }
            }
            // Nothing more can join the accumulator, so its area is booked and the current zone
            // starts a new one. If zones 31 and 32 unite to 15 square metres and zone 33 lies
            // apart with 5, 15 is added here and 5 after the loop. In the first round the
            // accumulator is empty and adds 0.
            total += areaOf(accumulator);
            accumulator = std::move(merged);
            accumulatorZone = zone;
        }
        // The first zone's shapes are not united with the last ones' again: their area is in the
        // total already, so that union would count the first zone twice.
        total += areaOf(accumulator);
    } catch (const std::exception& error) {
        CORV_LOG(corv::log::Error) << kPrefix << " exception while calculating area: " << error.what();
    }
    // After an exception this is the sum booked up to that point, which is 0 if it came while the
    // files were being read.
    return total;
}

} // namespace helpers::area
