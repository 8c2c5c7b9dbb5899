/*
 * Builds per-pixel validity masks from the alpha mask, where a NaN in one band of a float image
 * also clears the pixel.
 */
#include "imageio/GridStatisticsRun.h"

#include "image/ValidityMasks.h"

namespace corv::utils {

image::MaskMatrix floatValidityMask(const image::Image<float>& image)
{
    image::MaskMatrix mask = image::alphaMask(image, 127.5);
    for (const auto& band : image.bands()) {
        // An empty mask stays empty, since the loop stops at the shorter size.
        for (Eigen::Index i = 0; i < band.pixels.size() && i < mask.size(); ++i)
            if (std::isnan(band.pixels.data()[i])) mask.data()[i] = 0;
    }
    return mask;
}

image::MaskMatrix validityMask(const image::ImageBase& image)
{
    if (image.pixelType() == image::pixelTypeOf<float>())
        return floatValidityMask(image::imageCast<float>(image));
    return image::alphaMask(image);
}

} // namespace corv::utils
