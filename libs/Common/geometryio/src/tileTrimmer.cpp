#include "geometryio/TileTrimmer.h"

#include "agIndex/GeometryRaster.h"
#include "imageio/TiffReader.h"
#include "imageio/TiffWriter.h"
#include "utils/Log.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace corv::geometryio {

using coordinates::LatLng;
using LatLngGroup = geometry::GeometryGroup<LatLng>;

namespace {

bool onlyPolygons(const LatLngGroup& group)
{
    for (const auto& geometry : group)
        if (!(geometry.kind == corv::geometry::POLYGON || geometry.kind == corv::geometry::MULTIPOLYGON)) {
            CORV_LOG(corv::log::Warning) << "Geometry group must contain only polygons or multipolygons!";
            return false;
        }
    return true;
}

// The polygons' window clipped to the raster; nothing (logged) when it holds no pixel pair.
std::optional<TrimWindow> windowOf(const LatLngGroup& group, const geoimage::GeoImageTransform& transform,
                                   std::int64_t height, std::int64_t width)
{
    const agIndex::PixelBox extent = agIndex::pixelBoundingBox(agIndex::toPixelGeometry(group, transform));
    TrimWindow window;
    window.row0 = std::max<std::int64_t>(extent.minRow, 0);
    window.col0 = std::max<std::int64_t>(extent.minCol, 0);
    // The extent ends where its last vertex lies (a vertex on a pixel corner ends it before that
    // pixel); a polygon reaching past the raster keeps the raster's last row and column. The
    // window's end is exclusive: clipped to the last index instead, a field covering the whole
    // raster lost its last row and column of pixels (a 100 x 80 raster came out 99 x 79), data
    // inside the field dropped from the trimmed layer.
    window.row1 = std::min<std::int64_t>(extent.maxRow, height);
    window.col1 = std::min<std::int64_t>(extent.maxCol, width);
    // Differences in a wider type: the empty box holds the extreme values.
    if (static_cast<long double>(window.row1) - window.row0 < 1 || static_cast<long double>(window.col1) - window.col0 < 1) {
        CORV_LOG(corv::log::Warning) << "Image not trimmed because there is no intersection!";
        return std::nullopt;
    }
    return window;
}

} // namespace

TrimWindow polygonsPixelExtent(const LatLngGroup& group, const geoimage::GeoImageTransform& transform)
{
    const agIndex::PixelBox box = agIndex::pixelBoundingBox(agIndex::toPixelGeometry(group, transform));
    return TrimWindow{box.minRow, box.minCol, box.maxRow, box.maxCol};
}

TileTrimmer::TileTrimmer(LatLngGroup geometries, const TrimWindow& window, bool keepFullExtent)
    : geometries(std::move(geometries)), window(window), keepFullExtent(keepFullExtent)
{
}

image::DimensionsT TileTrimmer::outputDimensions() const
{
    if (keepFullExtent)
        return image::DimensionsT(window.row1, window.col1);
    return image::DimensionsT(window.row1 - window.row0, window.col1 - window.col0);
}

image::PixelCoordT TileTrimmer::areaOffset() const
{
    if (keepFullExtent)
        return image::PixelCoordT(0, 0);
    return image::PixelCoordT(window.row0, window.col0);
}

imageio::InfoAndImage TileTrimmer::processTile(imageio::InfoAndImage&& tile)
{
    imageio::InfoAndImage out;
    out.row = tile.row;
    out.col = tile.col;
    out.rows = tile.rows;
    out.cols = tile.cols;
    if (!tile.image || !tile.image->image())
        return out;
    if (!agIndex::validDataIntersects(*tile.image, geometries))
        return out;
    overlapFound.exchange(1);
    const geoimage::GeoImageTransform transform(tile.image->units());
    const agIndex::PixelGroup pixels = agIndex::toPixelGeometry(geometries, transform);
    const image::MaskMatrix mask =
        agIndex::rasterizeMask(image::DimensionsT(tile.image->image()->rows(), tile.image->image()->cols()), pixels);
    // Never write a tile that could not be masked: it would carry the pixels outside the field.
    if (!tile.image->maskOutside(mask, true))
        return out;
    out.image = std::move(tile.image);
    return out;
}

bool trimImage(const std::string& outputPath, const std::string& inputPath, const LatLngGroup& group,
               const TrimProgress& progress, bool keepFullExtent)
{
    imageio::GeoTiffReader reader(inputPath, false, true);
    return trimImage(outputPath, reader, group, progress, keepFullExtent);
}

bool trimImage(const std::string& outputPath, imageio::GeoTiffReader& reader, const LatLngGroup& group,
               const TrimProgress& progress, bool keepFullExtent)
{
    if (!onlyPolygons(group))
        return false;
    const geoimage::GeoImageTransform transform = reader.geoImageTransform();
    const auto window = windowOf(group, transform, reader.height(), reader.width());
    if (!window)
        return false;

    const std::int64_t rows = keepFullExtent ? reader.height() : window->row1 - window->row0;
    const std::int64_t cols = keepFullExtent ? reader.width() : window->col1 - window->col0;
    const Eigen::Matrix3d matrix =
        keepFullExtent ? transform.matrix()
                       : geoimage::offsetAndScaleTransform(transform.matrix(), window->row0, window->col0, 1.0);

    std::vector<image::BandInfo> bands = reader.bandInfos();
    const bool singleFloat = reader.pixelType() == image::Float32 && bands.size() == 1;
    const bool hasAlpha =
        std::any_of(bands.begin(), bands.end(), [](const image::BandInfo& b) { return b.type == image::BandType::Alpha; });
    if (!singleFloat && !hasAlpha)
        bands.emplace_back(image::BandType::Alpha, 0, 0, "");

    imageio::TiffWriterOptions options;
    reader.metadata().copyTo(options, true);
    options.tiled = reader.isTiled();

    // Unwritten blocks of a one-band float output must read as no-data, never as zero: the
    // writer declares the float no-data value, which GDAL uses for blocks never written.
    imageio::GeoTiffWriter writer(outputPath, transform.crs(), matrix, rows, cols, bands, reader.pixelType(), options);

    TileTrimmer trimmer(group, *window, keepFullExtent);
    const image::DimensionsT tileSize = imageio::defaultTileSize(writer, reader);
    imageio::Tiler<TileTrimmer, imageio::DefaultReadTaskerGenerator> tiler(reader, trimmer, tileSize, writer, 1.0);
    if (!tiler.runMultiThreaded(progress)) {
        CORV_LOG(corv::log::Info) << "Trimming not finished";
        return false;
    }
    if (trimmer.overlapFound.load() == 0) {
        CORV_LOG(corv::log::Info) << "No overlap with geometry";
        return false;
    }
    return true;
}

geoimage::GeoImageTransform trimmedImageTransform(const std::string& inputPath, const LatLngGroup& group)
{
    if (!onlyPolygons(group))
        return {};
    imageio::GeoTiffReader reader(inputPath, false, true);
    const geoimage::GeoImageTransform transform = reader.geoImageTransform();
    const auto window = windowOf(group, transform, reader.height(), reader.width());
    if (!window)
        return {};
    const Eigen::Matrix3d matrix = geoimage::offsetAndScaleTransform(transform.matrix(), window->row0, window->col0, 1.0);
    return geoimage::GeoImageTransform(geoimage::GeoImageTransformUnits(
        transform.crs(), matrix, window->row1 - window->row0, window->col1 - window->col0));
}

} // namespace corv::geometryio
