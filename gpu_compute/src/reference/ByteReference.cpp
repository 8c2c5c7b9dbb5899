/*
 * Computes halving, rank filtering and a chain of filtered levels on the host, applying the shared
 * element functions pixel by pixel. Images are dense, with a pitch equal to the width, and
 * ClampSampler repeats the edge pixels for reads outside. Halving works in vectors of its own,
 * while the rank filters write directly to the caller's memory. The public functions refuse an
 * empty image with KWC_CUDA_ERROR before reading it.
 */
#include "reference/HostReference.h"

#include "kernels/ByteElements.h"

#include <algorithm>

namespace processing::reference {

namespace {

using element::ClampSampler;

// Rounds up, so 5 becomes 3 and 1 stays 1: repeated halving never reaches an empty image.
int halfUp(int n) { return (n + 1) >> 1; }

// One halving: horizontal pass into a rows x ceil(cols/2) temporary, vertical pass into the output.
template <typename T, typename H, typename V>
std::vector<T> halve(const std::vector<T>& src, int rows, int cols, H horizontal, V vertical)
{
    const int outCols = halfUp(cols), outRows = halfUp(rows);
    // The temporary keeps every source row, because the vertical pass still needs them at full
    // resolution. Each pass truncates, so swapping the passes could change low bits.
    std::vector<T> temp(static_cast<std::size_t>(rows) * outCols);
    const ClampSampler<T> s{src.data(), rows, cols, static_cast<std::size_t>(cols)};
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < outCols; ++x) temp[static_cast<std::size_t>(y) * outCols + x] = horizontal(s, x, y);
    std::vector<T> out(static_cast<std::size_t>(outRows) * outCols);
    const ClampSampler<T> t{temp.data(), rows, outCols, static_cast<std::size_t>(outCols)};
    for (int y = 0; y < outRows; ++y)
        for (int x = 0; x < outCols; ++x) out[static_cast<std::size_t>(y) * outCols + x] = vertical(t, x, y);
    return out;
}

std::vector<std::uint8_t> halveGrey(const std::vector<std::uint8_t>& src, int rows, int cols)
{
    return halve(src, rows, cols, element::downscaleHorizontalGreyAt<ClampSampler<std::uint8_t>>,
                 element::downscaleVerticalGreyAt<ClampSampler<std::uint8_t>>);
}

template <bool Soft>
void rankInto(std::uint8_t* output, const std::uint8_t* image, int rows, int cols, int rank)
{
    // rank is the side of the window: 9 gives r = 4, and so does 10.
    const int r = (rank - 1) / 2;
    // Pixels whose window leaves the image are skipped below and keep this zero; if the window
    // fits nowhere, the whole output is zero. Since the fill comes before any read, output and
    // image must not overlap.
    std::fill(output, output + static_cast<std::size_t>(rows) * cols, std::uint8_t{0});
    const ClampSampler<std::uint8_t> s{image, rows, cols, static_cast<std::size_t>(cols)};
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            if (!element::rankWindowInside(x, y, rows, cols, r)) continue;
            output[static_cast<std::size_t>(y) * cols + x] = Soft ? element::softRankAt(s, x, y, r) : element::rankAt(s, x, y, r);
        }
}

} // namespace

KWC_STATUS pyrDownImage(std::uint8_t* output, const std::uint8_t* image, std::size_t height, std::size_t width)
{
    if (height == 0 || width == 0) return KWC_CUDA_ERROR;
    // The input is copied before anything is written, so the output may share memory with it.
    const std::vector<std::uint8_t> src(image, image + height * width);
    const auto out = halveGrey(src, static_cast<int>(height), static_cast<int>(width));
    std::copy(out.begin(), out.end(), output);
    return KWC_SUCCESS;
}

KWC_STATUS pyrDownImageRGB(std::uint32_t* output, const std::uint32_t* image, std::size_t height, std::size_t width)
{
    if (height == 0 || width == 0) return KWC_CUDA_ERROR;
    const std::vector<std::uint32_t> src(image, image + height * width);
    const auto out = halve(src, static_cast<int>(height), static_cast<int>(width),
                           element::downscaleHorizontalColourAt<ClampSampler<std::uint32_t>>,
                           element::downscaleVerticalColourAt<ClampSampler<std::uint32_t>>);
    std::copy(out.begin(), out.end(), output);
    return KWC_SUCCESS;
}

KWC_STATUS rankFilter(std::uint8_t* output, const std::uint8_t* image, std::size_t height, std::size_t width, int rank)
{
    if (height == 0 || width == 0) return KWC_CUDA_ERROR;
    rankInto<false>(output, image, static_cast<int>(height), static_cast<int>(width), rank);
    return KWC_SUCCESS;
}

KWC_STATUS softRankFilter(std::uint8_t* output, const std::uint8_t* image, std::size_t height, std::size_t width,
                          int rank)
{
    if (height == 0 || width == 0) return KWC_CUDA_ERROR;
    rankInto<true>(output, image, static_cast<int>(height), static_cast<int>(width), rank);
    return KWC_SUCCESS;
}

KWC_STATUS initPhoto(std::uint8_t* const* levels, const std::uint8_t* image, std::size_t height, std::size_t width,
                     int firstLevel, int lastLevel, int rank)
{
    if (height == 0 || width == 0 || firstLevel < 0) return KWC_CUDA_ERROR;
    int rows = static_cast<int>(height), cols = static_cast<int>(width);
    std::vector<std::uint8_t> a(image, image + height * width);
    // Levels below firstLevel are only steps on the way down and are not written out.
    for (int i = 0; i < firstLevel; ++i) {
        a = halveGrey(a, rows, cols);
        rows = halfUp(rows);
        cols = halfUp(cols);
    }
    // levels is indexed by the absolute level number, so entries before firstLevel are not read.
    // If firstLevel exceeds lastLevel, nothing is written and the call still succeeds.
    for (int i = firstLevel; i <= lastLevel; ++i) {
        // The filtered result goes only to the caller; the next level is halved from the
        // unfiltered image in a. A 100 x 60 image with levels 1 to 2 yields 50 x 30 and 25 x 15.
        rankInto<true>(levels[i], a.data(), rows, cols, rank);
        if (i < lastLevel) {
            a = halveGrey(a, rows, cols);
            rows = halfUp(rows);
            cols = halfUp(cols);
        }
    }
    return KWC_SUCCESS;
}

} // namespace processing::reference
