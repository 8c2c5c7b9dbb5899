#pragma once

#include "image/Histogram.h"
#include "image/Image.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The colour ramps of index rasters and the colouring of float images through a transfer table.
// A colour is a float triple in [0, 1] in the order blue, green, red; bytes are 255 x component,
// clamped and truncated.
namespace corv::agIndex {

// Numbered like the application's colour modes; any other value colours black.
enum ColorMap : std::int32_t {
    GRAYSCALE = -1,
    RED_GREEN = 0,
    GLOW = 1,
    TURBO = 2,
    RAINBOW = 3,
};

// The render range of a coloured index raster. outOfBoundsMode 0: pixels outside [minimum,
// maximum] are transparent; any other value: they take the ramp's end colour on their side.
struct OutOfRangeProperties {
    double minimum = 0.0;
    double maximum = 0.0;
    int outOfBoundsMode = 0;
};

using RgbBytes = std::array<std::uint8_t, 3>;
// Blue, green, red in [0, 1].
using ColorBgr = std::array<float, 3>;

// The ramp's colour at t (not clamped; callers pass [0, 1]), blue first.
ColorBgr colorFromValue(float t, ColorMap map);
// (red, green, blue) bytes of every value of the transfer table, in order.
std::vector<RgbBytes> mapToColors(const image::Histogram<float>& transfer, ColorMap map);
std::vector<RgbBytes> mapToGrayScale(const image::Histogram<float>& transfer);
// The ramp's colours at 0 and 1.
std::array<RgbBytes, 2> rampEndColors(ColorMap map);

// Band 0 coloured into four 8-bit bands typed Blue, Green, Red, Alpha. NaN pixels (and, with
// out-of-bounds mode 0, pixels outside the range) are transparent black; data spanning less than
// three float steps is painted in the colour of 0.5.
image::Image<std::uint8_t> colorizeIndexImage(const image::Image<float>& image, const image::Histogram<float>& transfer,
                                              ColorMap map, const std::optional<OutOfRangeProperties>& range);

// The display conversion: a histogram of `bins` buckets, the transfer table over the render range
// (equalised on request), then colorizeIndexImage. std::invalid_argument "Number of bins must be
// greater than 1." for fewer than two bins.
image::Image<std::uint8_t> mapToUcharImage(const image::Image<float>& image, ColorMap map,
                                           const OutOfRangeProperties& range, bool equalize, std::size_t bins);

} // namespace corv::agIndex
