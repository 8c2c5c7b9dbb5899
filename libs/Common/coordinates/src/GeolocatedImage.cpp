/*
 * Finds the box of a mask's non-zero values and uses it to trim an image together with its
 * georeference. Pixels outside the mask are marked first; then, unless the size is to be kept, the
 * box is copied into a new image and the matrix origin moves to the box's corner, so that
 * remaining pixels keep their map positions.
 */
#include "coordinates/GeolocatedImage.h"

#include <limits>

namespace corv::geoimage {

std::optional<MaskBox> maskBoundingBox(const image::MaskMatrix& mask)
{
    const Eigen::Index rows = mask.rows(), cols = mask.cols();
    auto colHasValue = [&](Eigen::Index c) {
        for (Eigen::Index r = 0; r < rows; ++r)
            if (mask(r, c) != 0)
                return true;
        return false;
    };
    auto rowHasValue = [&](Eigen::Index r) {
        for (Eigen::Index c = 0; c < cols; ++c)
            if (mask(r, c) != 0)
                return true;
        return false;
    };
    MaskBox box;
    Eigen::Index c = 0;
    while (c < cols && !colHasValue(c))
        ++c;
    // A mask with no columns or no rows also ends here. Past this point a set value exists, so the
    // remaining scans need no bounds check.
    if (c == cols)
        return std::nullopt;
    box.firstCol = c;
    c = cols - 1;
    while (!colHasValue(c))
        --c;
    box.lastCol = c;
    Eigen::Index r = 0;
    while (!rowHasValue(r))
        ++r;
    box.firstRow = r;
    r = rows - 1;
    while (!rowHasValue(r))
        --r;
    box.lastRow = r;
    return box;
}

GeolocatedImage::GeolocatedImage(std::unique_ptr<image::ImageBase> image, const GeoImageTransformUnits& units)
    : image_(std::move(image)), units_(units)
{
    // The image's real size replaces whatever size the units came with.
    if (image_) {
        units_.rows = image_->rows();
        units_.cols = image_->cols();
    }
}

// The header's maskOutside is the tile trimmer's name for this.
bool GeolocatedImage::maskAndCrop(const image::MaskMatrix& mask, bool keepSize)
{
    // Without an image there is nothing to mask; going on would dereference a null image.
    if (!image_)
        return false;
    const bool masked = image_->pixelType() == image::Float32 && image_->bandCount() == 1
                            ? image_->fillOutsideMask(mask, std::numeric_limits<float>::quiet_NaN())
                            : image_->applyMask(mask, true);
    if (!masked)
        return false;
    if (keepSize)
        return true;
    const auto box = maskBoundingBox(mask);
    if (!box)
        return false;
    // Both ends are inclusive: rows 2 to 5 make a height of 4.
    const std::int64_t h = box->lastRow - box->firstRow + 1;
    const std::int64_t w = box->lastCol - box->firstCol + 1;
    auto cropped = image_->createEmpty();
    image::visitImage(*image_, [&](const auto& typed) {
        typed.copyRegionTo(image::PixelCoordT(box->firstRow, box->firstCol), image::DimensionsT(h, w), *cropped);
    });
    // Replaced only after the copy, which still reads from the old image.
    image_ = std::move(cropped);
    const Eigen::Matrix3d m = units_.matrix();
    Eigen::Matrix3d moved = m;
    // With 0.5 unit north-up pixels, firstCol 3 and firstRow 2 move the origin by (1.5, -1.0).
    moved.col(2) += static_cast<double>(box->firstCol) * m.col(0) + static_cast<double>(box->firstRow) * m.col(1);
    units_ = GeoImageTransformUnits(units_.crs(), moved, h, w);
    return true;
}

} // namespace corv::geoimage
