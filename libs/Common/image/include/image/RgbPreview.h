#pragma once

#include "agIndex/FalseColorComposite.h"
#include "image/Image.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace corv::image {

// An 8-bit preview with bands Red, Green, Blue (and Alpha where the source has validity
// information) of any image. min and max are used as given unless both are 0; then the range
// comes from the data with `percentile` per cent of the brightest valid pixels saturating.
// Mode 1 renders the red-yellow-green NDVI ramp, any other mode composes the colours from the
// band types. The result stays empty for an unknown pixel type and for NDVI mode without Red and
// NIR bands.
void makeRgbPreview(std::unique_ptr<Image<std::uint8_t>>& result, const ImageBase& image,
                    falseColorComposite::FalseColorCompositeData composite, float percentile, float min, float max,
                    std::int32_t mode);

// The band-type groups that take part in the value range and the validity mask.
std::vector<std::vector<BandType>> previewBandGroups(const std::vector<BandInfo>& infos);
// 1 where the grouped bands are not NaN and the first Alpha band (if any) marks the pixel valid.
MaskMatrix previewMask(const ImageBase& image);
// (min, max) in the image's pixel type.
template <class T>
std::pair<T, T> previewValueRange(const Image<T>& image, const MaskMatrix& mask, float percentile);
// (low, high): the valid minimum and the count-th largest value (invalid pixels count lowest).
template <class T>
std::pair<T, T> maskedBandRange(const Matrix<T>& band, const MaskMatrix& mask, std::uint64_t count);
// The count-th largest element (duplicates count); the maximum for count < 2, the minimum when
// count exceeds the element count.
template <class T>
T kthLargestValue(const Matrix<T>& values, std::uint64_t count);
// Fills the preview's colour bands with the NDVI ramp: low red, middle yellow, high (and
// invalid) green. A tile whose valid NDVI values are all equal is shown at the middle.
template <class T>
void ndviPreview(const Image<T>& image, Image<std::uint8_t>& preview);

} // namespace corv::image
