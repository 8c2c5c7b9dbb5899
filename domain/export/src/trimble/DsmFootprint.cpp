/*
 * Turns the valid pixels of a surface raster into polygons in longitude and latitude, and tests
 * whether a boundary or a point lies inside them. Reading yields an image, the image yields a mask
 * of valid pixels, and the mask outlines become the footprint. The two tests work on such a
 * footprint and treat its holes as areas without data.
 */
#include "export/trimble/DsmFootprint.h"

#include "image/Image.h"
#include "imageio/RegionReader.h"
#include "../RasterReads.h"
#include "spatial/Vectorize.h"
#include "utils/Log.h"


#include <boost/geometry.hpp>
#include <opencv2/core.hpp>

#include <cmath>
#include <exception>

namespace exportTrimble {

namespace bg = boost::geometry;
using corv::geometryio::BoostPoint;
using corv::geometryio::BoostPolygon;

std::shared_ptr<corv::geoimage::GeolocatedImage> readDsmImage(const QString& path)
{
    CORV_LOG(corv::log::Debug) << "ExportTrimbleController: Reading dsm image";
    // Opening or reading the file may throw. Callers get a null pointer for that and for a read
    // without a result, both after a log entry.
    try {
        corv::imageio::GeoTiffRegionReader reader(path.toStdString(), 1, 0.0);
        std::shared_ptr<corv::geoimage::GeolocatedImage> read = exportRasters::readWholeReduced(reader, 1.0);
        if (!read)
            CORV_LOG(corv::log::Error) << "ExportTrimbleController: Failed to read dsm image";
        return read;
    } catch (const std::exception& e) {
        CORV_LOG(corv::log::Error) << "ExportTrimbleController: Failed to read dsm image: " << e.what();
        return nullptr;
    }
}

std::optional<Footprint> imageFootprint(const corv::geoimage::GeolocatedImage& image, float minimum, float maximum)
{
    // The cast gives null for a missing image as well as for pixels that are not float; both end
    // in nullopt.
    const auto* floats = dynamic_cast<const corv::image::Image<float>*>(image.image());
    if (!floats || floats->bandCount() == 0)
        return std::nullopt;
    const std::int64_t rows = floats->rows(), cols = floats->cols();
    if (rows == 0 || cols == 0)
        return std::nullopt;
    const bool withAlpha = floats->hasBand(corv::image::BandType::Alpha);
    const std::size_t alpha = withAlpha ? floats->bandIndex(corv::image::BandType::Alpha) : 0;
    const bool single = floats->bandCount() == 1;
    // Columns and rows are swapped on purpose. Raster row 2, column 5 is stored at mask row 5,
    // column 2, so its outline point has x 2 and y 5, the row-then-column order in which
    // maskToFootprint passes it on.
    cv::Mat mask(static_cast<int>(cols), static_cast<int>(rows), CV_8UC1, cv::Scalar(0));
    for (std::int64_t r = 0; r < rows; ++r)
        for (std::int64_t c = 0; c < cols; ++c) {
            // An alpha of 127 is out and 128 is in; without an alpha band every pixel starts as
            // valid.
            bool valid = !withAlpha || floats->band(alpha).pixels(r, c) > 127.5f;
            // One NaN in any band rules the pixel out, and the loop stops there.
            for (std::size_t b = 0; b < floats->bandCount() && valid; ++b)
                valid = !std::isnan(floats->band(b).pixels(r, c));
            // The value range, with both limits included, applies only to images with a single
            // band.
            if (valid && single) {
                const float v = floats->band(0).pixels(r, c);
                valid = minimum <= v && v <= maximum;
            }
            if (valid)
                mask.at<std::uint8_t>(static_cast<int>(c), static_cast<int>(r)) = 255;
        }
    return maskToFootprint(mask, corv::geoimage::GeoImageTransform(image.units()));
}

std::optional<Footprint> dsmFootprint(const QString& path, float minimum, float maximum)
{
    const auto image = readDsmImage(path);
    return image ? imageFootprint(*image, minimum, maximum) : std::nullopt;
}

Footprint maskToFootprint(const cv::Mat& mask, const corv::geoimage::GeoImageTransform& transform)
{
    Footprint footprint;
    if (mask.empty())
        return footprint;
    // Vertex x is the matrix column, which is the raster row (the mask is transposed).
    const auto toRing = [&](const std::vector<cv::Point>& ring, BoostPolygon::ring_type& out) {
        for (const cv::Point& p : ring) {
            const auto position = transform.pixelToLatLng(p.x, p.y);
            out.push_back(BoostPoint(position.longitude, position.latitude));
        }
    };
    for (const auto& region : helpers::maskToPolygons(mask, 2, 0)) {
        // Fewer than three points enclose no area.
        if (region.exterior.size() < 3)
            continue;
        BoostPolygon polygon;
        toRing(region.exterior, polygon.outer());
        for (const auto& hole : region.holes) {
            if (hole.size() < 3)
                continue;
            polygon.inners().emplace_back();
            toRing(hole, polygon.inners().back());
        }
        footprint.push_back(std::move(polygon));
    }
    // Closes the rings and gives them the winding order the polygon type expects; the tests below
    // depend on both.
    bg::correct(footprint);
    return footprint;
}

// Accepts a boundary that lies wholly in the footprint, and also one that surrounds whole holes. A
// boundary lying in a hole, or cutting through one, is refused.
bool boundaryInsideFootprint(const Footprint& footprint, const corv::geometryio::BoostMultiPolygon& boundary)
{
    if (boundary.empty() || footprint.empty())
        return false;
    if (bg::within(boundary, footprint))
        return true;
    for (const BoostPolygon& polygon : footprint) {
        // The outer ring alone ignores the holes, which are judged one by one below. All parts of
        // the boundary must fit into this same ring.
        BoostPolygon outer;
        outer.outer() = polygon.outer();
        if (!bg::within(boundary, outer))
            continue;
        for (const auto& ring : polygon.inners()) {
            BoostPolygon hole;
            hole.outer() = ring;
            // A hole winds the opposite way to an outer ring, so it must be corrected before it
            // can stand as a polygon.
            bg::correct(hole);
            if (bg::within(boundary, hole))
                return false;
            // Neither apart from the boundary nor wholly inside it means that the hole cuts its
            // edge.
            if (!bg::disjoint(hole, boundary) && !bg::within(hole, boundary))
                return false;
        }
        return true;
    }
    return false;
}

bool annotationInsideFootprint(const Footprint& footprint, const corv::geometryio::BoostPoint& point)
{
    // 1 inside, 0 on an edge, -1 outside.
    const auto classify = [&](const BoostPolygon::ring_type& ring) {
        BoostPolygon alone;
        alone.outer() = ring;
        bg::correct(alone);
        // within leaves out the edge and covered_by includes it, so a point passing only the
        // second test lies on the edge.
        if (bg::within(point, alone))
            return 1;
        return bg::covered_by(point, alone) ? 0 : -1;
    };
    for (const BoostPolygon& polygon : footprint) {
        int where = classify(polygon.outer());
        if (where == 1)
            for (const auto& hole : polygon.inners()) {
                // Rings are closed by now, with the first point repeated at the end, so a triangle
                // has 4 points and anything shorter has no area.
                if (hole.size() < 4)
                    continue;
                const int inHole = classify(hole);
                // A point in a hole counts as outside this polygon, and the search goes on because
                // another polygon may lie within that hole.
                if (inHole == 1) {
                    where = -1;
                    break;
                }
                if (inHole == 0) {
                    where = 0;
                    break;
                }
            }
        // The first polygon that does not leave the point outside decides. A point on an outer
        // edge or on the edge of a hole gives false.
        if (where != -1)
            return where == 1;
    }
    return false;
}

} // namespace exportTrimble
