/*
 * Samples the bands of one or more images at given positions, each as a radially weighted average
 * over a small window, and stores the values in a pixel of a layer or in a flat list. All public
 * variants run through one band loop that passes each value to a callback; they differ in the
 * target, in who owns the scratch buffers and in how float NaN pixels are treated. Values follow
 * each other by image and then by band, so the target needs room for the sum of all band counts.
 */
#include "stitching/KernelSampling.h"

#include "image/RadialWeights.h"

#include <stdexcept>
#include <type_traits>

namespace corv::stitching {
namespace {

// How a float band's window is reduced: the plain weighted sum, or the weighted mean of its
// pixels that are not NaN.
enum class FloatWindow { Sum, MeanIgnoringNaN };

// Calls store(value) once per band of every band image, in order.
template <class T, class Store>
void sampleBands(const std::vector<const image::Image<T>*>& bandImages, const std::vector<BandImageSample>& samples,
                 const KernelScratch& scratch, FloatWindow floatWindow, Store store)
{
    // One position per band image: a shorter list would read past its end.
    if (samples.size() < bandImages.size())
        throw std::invalid_argument("sampleCaptureBands : one position per band image expected");
    // The scratch is const, but its members refer to buffers that are overwritten for each image.
    // Two threads must therefore not share one scratch at the same time.
    std::vector<float>& buffer = scratch.kernel;
    for (std::size_t i = 0; i < bandImages.size(); ++i) {
        const auto& image = *bandImages[i];
        // A radius below 1 is raised to 1, so 0.4 samples like 1. The comparison is written so
        // that a NaN radius also ends up as 1.
        const float r = samples[i].radius >= 1.0f ? samples[i].radius : 1.0f;
        const auto x = static_cast<float>(samples[i].position.x());
        const auto y = static_cast<float>(samples[i].position.y());
        const auto window = image::samplingWindow(image.rows(), image.cols(), x, y, r);
        auto kernel = image::radialWeightKernel(buffer, window, x, y, r);
        // A position farther than the radius outside the image leaves every weight 0, and the
        // normalisation 0 / 0 makes them NaN: a float sample would be NaN and an integer one a NaN
        // converted to int, which is undefined (a garbage pixel). The border window is averaged
        // evenly instead.
        if (!kernel.allFinite())
            kernel.setConstant(1.0f / static_cast<float>(kernel.size()));
        // The window and weights depend on the image and position alone, so they are computed once
        // and used for all bands of the image.
        for (const auto& band : image.bands()) {
            float v = 0.0f;
            if constexpr (std::is_same_v<T, float>) {
                if (floatWindow == FloatWindow::MeanIgnoringNaN) {
                    v = image::weightedMeanIgnoringNaN(band.pixels, window, scratch.block, scratch.mask, kernel);
                } else {
                    // A single NaN pixel in the window makes the whole sum NaN, even where its
                    // weight is 0.
                    for (std::int64_t wr = 0; wr < window.rows(); ++wr)
                        for (std::int64_t wc = 0; wc < window.cols(); ++wc)
                            v += band.pixels(window.y0 + wr, window.x0 + wc) * kernel(wr, wc);
                }
            } else {
                // Integer pixels cannot be NaN, so the chosen window mode makes no difference
                // here.
                for (std::int64_t wr = 0; wr < window.rows(); ++wr)
                    for (std::int64_t wc = 0; wc < window.cols(); ++wc)
                        v += static_cast<float>(band.pixels(window.y0 + wr, window.x0 + wc)) * kernel(wr, wc);
            }
            store(v);
        }
    }
}

// One kernel buffer, block and mask per thread, reused for every sample: the hot loops never allocate.
const KernelScratch& threadScratch()
{
    // The scratch binds to the three buffers declared before it, which must stay in that order.
    // The returned reference belongs to the calling thread and must not be passed to another one.
    thread_local std::vector<float> kernel;
    thread_local image::Matrix<float> block;
    thread_local image::MaskMatrix mask;
    thread_local const KernelScratch scratch{kernel, block, mask};
    return scratch;
}


template <class T>
void sampleIntoLayer(const std::vector<const image::Image<T>*>& bandImages,
                     const std::vector<BandImageSample>& samples, std::vector<image::Image<T>>& layers,
                     std::size_t target, std::int64_t row, std::int64_t col, FloatWindow floatWindow)
{
    // A bad target throws std::out_of_range, but the row, column and band count are used unchecked
    // and must fit the layer.
    auto& layer = layers.at(target);
    std::size_t band = 0;
    sampleBands(bandImages, samples, threadScratch(), floatWindow, [&](float v) {
        // The band counter runs on across the images: with images of 3 and 1 bands, the second
        // image's band goes to layer band 3.
        T& pixel = layer.band(band++).pixels(row, col);
        // Integer targets cut off the fraction and do not clamp: for 8 bits, 254.9 is stored as
        // 254 and 300.7 as 44.
        if constexpr (std::is_floating_point_v<T>)
            pixel = v;
        else
            pixel = static_cast<T>(static_cast<std::int32_t>(v)); // low bits kept, as the stored type wraps
    });
}

// Writes no more than values.size() values.
template <class T>
void sampleIntoList(const std::vector<const image::Image<T>*>& bandImages,
                    const std::vector<BandImageSample>& samples, std::vector<float>& values,
                    const KernelScratch& scratch, FloatWindow floatWindow)
{
    // The counter goes on past the end of the list, so surplus values are dropped silently. If
    // there are fewer values than entries, the remaining entries keep their old content, and the
    // caller has to know how many were written.
    std::size_t next = 0;
    sampleBands(bandImages, samples, scratch, floatWindow, [&](float v) {
        if (next < values.size())
            values[next] = v;
        ++next;
    });
}

} // namespace

template <class T>
void sampleCaptureBands(const std::vector<const image::Image<T>*>& bandImages,
                        const std::vector<BandImageSample>& samples, std::vector<image::Image<T>>& layers,
                        std::size_t target, std::int64_t row, std::int64_t col)
{
    sampleIntoLayer(bandImages, samples, layers, target, row, col, FloatWindow::Sum);
}

// Differs from sampleCaptureBands() for float images only: NaN pixels are left out of the mean
// here, where they would spoil the sum there.
template <class T>
void samplePixel(const std::vector<const image::Image<T>*>& bandImages, const std::vector<BandImageSample>& samples,
                 std::vector<image::Image<T>>& layers, std::size_t target, std::int64_t row, std::int64_t col)
{
    sampleIntoLayer(bandImages, samples, layers, target, row, col, FloatWindow::MeanIgnoringNaN);
}

// Uses the thread's own buffers and is strict about the size: a list that is too short throws
// std::out_of_range, after the values that fit have been written. The overload with a scratch
// parameter drops them instead.
template <class T>
void sampleCaptureBands(const std::vector<const image::Image<T>*>& bandImages,
                        const std::vector<BandImageSample>& samples, std::vector<float>& values)
{
    std::size_t next = 0;
    sampleBands(bandImages, samples, threadScratch(), FloatWindow::Sum, [&](float v) { values.at(next++) = v; });
}

template <class T>
void sampleCaptureBands(const std::vector<const image::Image<T>*>& bandImages,
                        const std::vector<BandImageSample>& samples, std::vector<float>& values,
                        const KernelScratch& scratch)
{
    sampleIntoList(bandImages, samples, values, scratch, FloatWindow::Sum);
}

} // namespace corv::stitching

namespace corv::colorbalance {

// The helper and the window mode sit in an unnamed namespace of stitching, so they can be reached
// from this file only. That ties this function to this file although it belongs to another
// namespace.
template <class T>
void sampleObservation(const std::vector<const image::Image<T>*>& bandImages,
                       const std::vector<stitching::BandImageSample>& samples, std::vector<float>& values,
                       const stitching::KernelScratch& scratch)
{
    stitching::sampleIntoList(bandImages, samples, values, scratch, stitching::FloatWindow::MeanIgnoringNaN);
}

} // namespace corv::colorbalance

namespace corv::stitching {

// The template bodies are visible in this file only, so a further pixel type needs its own line
// below, or its callers will not link.
#define CORV_KERNEL_SAMPLING_INSTANCE(T)                                                                               \
    template void sampleCaptureBands(const std::vector<const image::Image<T>*>&, const std::vector<BandImageSample>&, \
                                     std::vector<image::Image<T>>&, std::size_t, std::int64_t, std::int64_t);         \
    template void sampleCaptureBands(const std::vector<const image::Image<T>*>&, const std::vector<BandImageSample>&, \
                                     std::vector<float>&);                                                            \
    template void sampleCaptureBands(const std::vector<const image::Image<T>*>&, const std::vector<BandImageSample>&, \
                                     std::vector<float>&, const KernelScratch&);                                      \
    template void samplePixel(const std::vector<const image::Image<T>*>&, const std::vector<BandImageSample>&,        \
                              std::vector<image::Image<T>>&, std::size_t, std::int64_t, std::int64_t);
CORV_KERNEL_SAMPLING_INSTANCE(std::uint8_t)
CORV_KERNEL_SAMPLING_INSTANCE(std::uint16_t)
CORV_KERNEL_SAMPLING_INSTANCE(std::int32_t)
CORV_KERNEL_SAMPLING_INSTANCE(float)

} // namespace corv::stitching

namespace corv::colorbalance {

// A separate macro is needed because an explicit instantiation by unqualified name has to stand in
// the template's own namespace.
#define CORV_OBSERVATION_SAMPLING_INSTANCE(T)                                                                          \
    template void sampleObservation(const std::vector<const image::Image<T>*>&,                                       \
                                    const std::vector<stitching::BandImageSample>&, std::vector<float>&,              \
                                    const stitching::KernelScratch&);
CORV_OBSERVATION_SAMPLING_INSTANCE(std::uint8_t)
CORV_OBSERVATION_SAMPLING_INSTANCE(std::uint16_t)
CORV_OBSERVATION_SAMPLING_INSTANCE(std::int32_t)
CORV_OBSERVATION_SAMPLING_INSTANCE(float)

} // namespace corv::colorbalance
