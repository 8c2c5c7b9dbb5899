#pragma once

#include "image/Image.h"

#include <Eigen/Core>

#include <cstddef>
#include <vector>

namespace corv::stitching {

// Where a ground point falls in one band image of a capture, with the kernel radius there.
struct BandImageSample {
    Eigen::Vector2d position; // (x, y) in the band image's pixels
    float radius = 1.0f;      // below 1 counts as 1
};

// Reads every band of every band image of a capture around its projected position with a
// normalised radial kernel, in band-image then band order, into bands 0, 1, ... of
// layers[target] at (row, col): the kernel-weighted sum of the window. Integer bands truncate
// toward zero to 32 bits and keep their low bits; a float band's NaN pixel makes its sample NaN.
template <class T>
void sampleCaptureBands(const std::vector<const image::Image<T>*>& bandImages,
                        const std::vector<BandImageSample>& samples, std::vector<image::Image<T>>& layers,
                        std::size_t target, std::int64_t row, std::int64_t col);
// The CPU tile sampler's layer-image form. It differs from sampleCaptureBands for float bands
// only: their NaN pixels carry no weight and the others are renormalised by their weights (NaN
// when those sum to less than 1e-8).
template <class T>
void samplePixel(const std::vector<const image::Image<T>*>& bandImages, const std::vector<BandImageSample>& samples,
                 std::vector<image::Image<T>>& layers, std::size_t target, std::int64_t row, std::int64_t col);
// The same into consecutive entries of values (sized by the caller).
template <class T>
void sampleCaptureBands(const std::vector<const image::Image<T>*>& bandImages,
                        const std::vector<BandImageSample>& samples, std::vector<float>& values);

// What the sampler works in: the weight kernel's buffer and, for float bands, the window's block
// and its mask. The forms above keep one of each per thread.
struct KernelScratch {
    std::vector<float>& kernel;
    image::Matrix<float>& block;
    image::MaskMatrix& mask;
};
// The same into values with the caller's scratch; writes no more than values.size() values.
template <class T>
void sampleCaptureBands(const std::vector<const image::Image<T>*>& bandImages,
                        const std::vector<BandImageSample>& samples, std::vector<float>& values,
                        const KernelScratch& scratch);

} // namespace corv::stitching

namespace corv::colorbalance {

// The values of one colour-balance observation, in the scratch form's order and limit; float
// bands take the NaN-free renormalised mean of samplePixel.
template <class T>
void sampleObservation(const std::vector<const image::Image<T>*>& bandImages,
                       const std::vector<stitching::BandImageSample>& samples, std::vector<float>& values,
                       const stitching::KernelScratch& scratch);

} // namespace corv::colorbalance
