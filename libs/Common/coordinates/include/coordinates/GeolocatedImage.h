#pragma once

#include "coordinates/GeoImageTransform.h"
#include "image/Image.h"

#include <memory>
#include <optional>

namespace corv::geoimage {

// Inclusive bounding box of the non-zero values of a mask.
struct MaskBox {
    std::int64_t firstRow = 0;
    std::int64_t lastRow = 0;
    std::int64_t firstCol = 0;
    std::int64_t lastCol = 0;
};

// Nothing for a mask without a non-zero value.
std::optional<MaskBox> maskBoundingBox(const image::MaskMatrix& mask);

// An owned image with its georeference; used by one thread at a time.
class GeolocatedImage {
public:
    // When an image is present, the units take its rows and cols.
    GeolocatedImage(std::unique_ptr<image::ImageBase> image, const GeoImageTransformUnits& units);
    GeolocatedImage(GeolocatedImage&&) = default;
    GeolocatedImage& operator=(GeolocatedImage&&) = default;
    virtual ~GeolocatedImage() = default;

    // Null when there is no image.
    image::ImageBase* image() { return image_.get(); }
    const image::ImageBase* image() const { return image_.get(); }
    const GeoImageTransformUnits& units() const { return units_; }
    std::unique_ptr<image::ImageBase> releaseImage() { return std::move(image_); }

    // Marks pixels outside the mask as no-data (NaN for one-band float images, else zero with
    // the Alpha band lowered) and, unless keepSize, crops image and units to the mask's box.
    // False for a mask of another size, a missing image or a mask without any set value.
    bool maskAndCrop(const image::MaskMatrix& mask, bool keepSize);
    bool maskOutside(const image::MaskMatrix& mask, bool keepExtent) { return maskAndCrop(mask, keepExtent); }

private:
    std::unique_ptr<image::ImageBase> image_;
    GeoImageTransformUnits units_;
};

} // namespace corv::geoimage
