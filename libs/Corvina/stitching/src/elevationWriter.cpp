/*
 * Writes a height raster tile by tile, on a grid that is the tiler's grid scaled by a ratio. The
 * constructor fixes the scaled geotransform and opens the output, and each writeTile call then
 * turns a full-resolution mask or camera plane into a mask of the scaled tile size. Heights for
 * the masked pixels come from a mesh or from DSM tiles, whichever the ground source holds, and
 * other pixels stay NaN. Both writeTile overloads meet in writeMasked, which drops tiles that have
 * no output or no pixels before any resampling is done.
 */
#include "stitching/elevationWriter.h"

#include "coordinates/GeoImageTransform.h"
#include "image/BandType.h"
#include "imageio/TiffWriter.h"
#include "utils/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace corv::stitching {

// An empty path leaves writer_ null, which turns later writeTile calls into no-ops. The pixel size
// is divided by the ratio, so a ratio of 0.5 gives pixels twice as large and half as many rows and
// columns. The ground source is held as a pointer, so the mesh or DSM source must outlive this
// object.
ElevationWriter::ElevationWriter(const std::string& path, const Tiler& tiler, GroundSource groundSource, double ratio,
                                 bool tiled)
    : rows_(tiler.rows()), cols_(tiler.cols()), groundSource_(groundSource),
      geoTransform_(geoimage::offsetAndScaleTransform(tiler.geoTransform(), 0, 0, 1.0 / ratio)), ratio_(ratio)
{
    if (path.empty())
        return;
    const std::vector<image::BandInfo> bands = {image::BandInfo(image::BandType::Dsm)};
    CORV_LOG(log::Notice) << "Writing elevation at " << path;
    imageio::TiffWriterOptions options;
    options.forceBigTiff = false;
    options.compression = imageio::TiffCompression::Default;
    options.jpegQuality = 75;
    options.tiled = tiled;
    writer_ = std::make_unique<imageio::GeoTiffWriter>(path, tiler.transform.crs(), geoTransform_, elevationRows(),
                                                       elevationCols(), bands, 2, options);
}

ElevationWriter::~ElevationWriter() = default;

OrthoPlane ElevationWriter::elevationPlane() const { return OrthoPlane::fromGeoTransform(geoTransform_); }

std::int64_t ElevationWriter::elevationRows() const
{
    // Halves round away from zero: 1001 rows at ratio 0.5 give 501.
    return static_cast<std::int64_t>(std::round(static_cast<double>(rows_) * ratio_));
}

std::int64_t ElevationWriter::elevationCols() const
{
    return static_cast<std::int64_t>(std::round(static_cast<double>(cols_) * ratio_));
}

namespace {

// Nearest-neighbour lookup: target index i reads source index round(i * source size / target
// size). From 5 source rows to 3 target rows this reads rows 0, 2 and 3. A source with no rows or
// columns yields an all-zero mask.
template <class Source, class Valid>
image::MaskMatrix resampled(const Source& source, std::int64_t rows, std::int64_t cols, Valid valid)
{
    image::MaskMatrix mask = image::MaskMatrix::Zero(rows, cols);
    for (std::int64_t i = 0; i < rows; ++i) {
        const auto si = static_cast<std::int64_t>(std::round(static_cast<double>(i * source.rows()) / rows));
        // Rounding can pass the last source row when enlarging: from 2 rows to 4, i = 3 gives 1.5,
        // rounded to 2. Such a row stays 0, that is, masked out.
        if (si >= source.rows())
            continue;
        for (std::int64_t j = 0; j < cols; ++j) {
            const auto sj = static_cast<std::int64_t>(std::round(static_cast<double>(j * source.cols()) / cols));
            if (sj < source.cols())
                mask(i, j) = valid(source(si, sj)) ? 1 : 0;
        }
    }
    return mask;
}

image::Image<float> nanDsmImage(std::int64_t rows, std::int64_t cols)
{
    image::Image<float> image;
    // NaN is the fill value, so a pixel that no height is assigned to stays distinct from a real
    // height of 0.
    image.resize(1, rows, cols, true, std::numeric_limits<double>::quiet_NaN());
    image.band(0).type = image::BandType::Dsm;
    return image;
}

} // namespace

image::MaskMatrix resampleMask(const image::MaskMatrix& mask, std::int64_t rows, std::int64_t cols)
{
    return resampled(mask, rows, cols, [](std::uint8_t v) { return v != 0; });
}

image::MaskMatrix resampleValidMask(const image::Matrix<std::int32_t>& plane, std::int64_t rows, std::int64_t cols)
{
    // Index 0 is a valid entry, so the test is for non-negative values and not for non-zero ones.
    return resampled(plane, rows, cols, [](std::int32_t v) { return v >= 0; });
}

// Mask pixel (i, j) is taken at plane position (i + rowOffset, j + colOffset), so plane and tile
// must belong to the same grid. faceHint is read and updated, which lets a caller carry the last
// face found into the next search.
image::Image<float> meshElevationImage(const image::MaskMatrix& mask, const surface::Mesh& mesh,
                                       const OrthoPlane& plane, const Tiler::TileInfo& tile, std::uint64_t& faceHint)
{
    auto image = nanDsmImage(mask.rows(), mask.cols());
    auto& heights = image.band(0).pixels;
    for (std::int64_t i = 0; i < mask.rows(); ++i)
        for (std::int64_t j = 0; j < mask.cols(); ++j) {
            if (mask(i, j) == 0)
                continue;
            const Eigen::Vector3d p = GroundSample(plane, i + tile.rowOffset, j + tile.colOffset).point;
            const std::uint64_t face = mesh.locateFace(p, faceHint);
            // Face 0 means that no face was found: the pixel stays NaN and the hint keeps the last
            // face that was hit.
            if (face == 0)
                continue;
            faceHint = face;
            heights(i, j) = static_cast<float>(mesh.faceHeight(face, p.x(), p.y()));
        }
    return image;
}

ElevationWriter::ScaledTile ElevationWriter::tileSize(const Tiler::TileInfo& tile) const
{
    ScaledTile size;
    size.rowOffset = static_cast<std::int64_t>(std::round(static_cast<double>(tile.rowOffset) * ratio_));
    size.colOffset = static_cast<std::int64_t>(std::round(static_cast<double>(tile.colOffset) * ratio_));
    // Rounding the offset but taking the ceiling of the size leaves no gap between adjoining
    // tiles, and the clamp keeps the tile inside the raster. With 10 rows at ratio 0.5, a tile at
    // row 5 with 5 rows starts at 3 and gets min(5 - 3, 3) = 2 rows. The result can be 0: with 9
    // rows at 0.25, a tile at row 7 starts at 2, where the raster ends.
    size.rows = std::min(elevationRows() - size.rowOffset,
                         static_cast<std::int64_t>(std::ceil(static_cast<double>(tile.rows) * ratio_)));
    size.cols = std::min(elevationCols() - size.colOffset,
                         static_cast<std::int64_t>(std::ceil(static_cast<double>(tile.cols) * ratio_)));
    return size;
}

image::Image<float> ElevationWriter::dsmElevationTile(const Tiler::TileInfo&, const ScaledTile& size,
                                                      const image::MaskMatrix& mask) const
{
    const auto plane = elevationPlane();
    auto image = nanDsmImage(mask.rows(), mask.cols());
    const auto* const* source = std::get_if<const DsmTileSource*>(&groundSource_);
    // This also catches a null mesh, which writeScaled sends here: get_if then finds no DSM source
    // and the tile is all NaN.
    if (source == nullptr || *source == nullptr)
        return image;
    // The model is asked for the scaled window, so its cells line up with the mask without further
    // resampling.
    const DsmGroundModel model(**source, nullptr, plane, Tiler::TileInfo{size.rowOffset, size.colOffset, size.rows,
                                                                         size.cols});
    if (model.empty())
        return image;
    auto& heights = image.band(0).pixels;
    // The model may be smaller than the mask; mask pixels beyond it keep NaN.
    for (std::int64_t i = 0; i < std::min(mask.rows(), model.elevation.rows()); ++i)
        for (std::int64_t j = 0; j < std::min(mask.cols(), model.elevation.cols()); ++j)
            if (mask(i, j) != 0)
                heights(i, j) = model.elevation(i, j);
    return image;
}

image::Image<float> ElevationWriter::meshElevationTile(const Tiler::TileInfo&, const ScaledTile& size,
                                                       const image::MaskMatrix& mask) const
{
    const auto plane = elevationPlane();
    const auto* const* mesh = std::get_if<const surface::Mesh*>(&groundSource_);
    if (mesh == nullptr || *mesh == nullptr)
        return nanDsmImage(mask.rows(), mask.cols());
    // The search starts without a known face for each tile, then runs from pixel to pixel with the
    // last one found.
    std::uint64_t hint = 0;
    const Tiler::TileInfo tile{size.rowOffset, size.colOffset, size.rows, size.cols};
    return meshElevationImage(mask, **mesh, plane, tile, hint);
}

void ElevationWriter::writeTile(const Tiler::TileInfo& tile, const image::Matrix<std::int32_t>& cameraPlane)
{
    // The resampling is passed as a function because the target size is known only after tileSize
    // has run.
    writeMasked(tile, [&](std::int64_t rows, std::int64_t cols) { return resampleValidMask(cameraPlane, rows, cols); });
}

void ElevationWriter::writeTile(const Tiler::TileInfo& tile, const image::MaskMatrix& mask)
{
    writeMasked(tile, [&](std::int64_t rows, std::int64_t cols) { return resampleMask(mask, rows, cols); });
}

void ElevationWriter::writeMasked(const Tiler::TileInfo& tile,
                                  const std::function<image::MaskMatrix(std::int64_t, std::int64_t)>& maskOfSize)
{
    if (!writer_)
        return;
    const auto size = tileSize(tile);
    if (size.rows < 1 || size.cols < 1)
        return;
    writeScaled(tile, size, maskOfSize(size.rows, size.cols));
}

void ElevationWriter::writeScaled(const Tiler::TileInfo& tile, const ScaledTile& size, const image::MaskMatrix& mask)
{
    const auto* mesh = std::get_if<const surface::Mesh*>(&groundSource_);
    const image::Image<float> heights =
        mesh && *mesh ? meshElevationTile(tile, size, mask) : dsmElevationTile(tile, size, mask);
    // Last guard before the write: a block that is empty or reaches past the raster's edge is
    // dropped whole, not cropped.
    if (heights.rows() < 1 || heights.cols() < 1 || heights.rows() + size.rowOffset > elevationRows() ||
        heights.cols() + size.colOffset > elevationCols())
        return;
    writer_->write(heights, size.rowOffset, size.colOffset);
}

} // namespace corv::stitching
