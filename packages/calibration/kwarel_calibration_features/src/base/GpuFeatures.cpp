#include "kwarel_calibration_features/Detectors.h"
#include "kwarel_calibration_features/GpuApi.h"

#include "kwarcuda/kwarcuda.h"

namespace kwarel::calibration {

// ---- descriptors from GPU gradients ----

std::unique_ptr<IDescriptorExtractor> SiftLdahDescriptor::clone() const
{
    return std::make_unique<SiftLdahDescriptor>(*this);
}

void SiftLdahDescriptor::compute(const FloatImage& image, const KeypointList& keypoints, DescMat& descriptors)
{
    descriptors.clear();
    descriptors.resize(static_cast<std::int64_t>(keypoints.size()), descriptorType);
    if (image.rows() <= 12 || image.cols() <= 12)
        return;
    GradientPyramid pyramid(3, std::vector<GradientLevel>(4));
    float* magnitudes[12] = {};
    float* orientations[12] = {};
    for (int o = 0; o < 3; ++o) {
        for (int l = 1; l <= 3; ++l) {
            auto& g = pyramid[static_cast<std::size_t>(o)][static_cast<std::size_t>(l)];
            g.gradientMagnitude.resize(image.rows() >> o, image.cols() >> o);
            g.gradientOrientation.resize(image.rows() >> o, image.cols() >> o);
            magnitudes[o * 4 + l] = g.gradientMagnitude.data();
            orientations[o * 4 + l] = g.gradientOrientation.data();
        }
    }
    const int status = gpuApi().gradientPyramid(image.data(), static_cast<std::size_t>(image.rows()),
                                                static_cast<std::size_t>(image.cols()), magnitudes, orientations, 2,
                                                4, 1.6f);
    if (status == 2)
        throw cuda::CudaNoResourcesException("Not enough resources for the detector.");
    if (status != 0)
        throw cuda::CudaException("Cuda processing error.");
    computeSiftLdahDescriptors(descriptors, keypoints, pyramid, imageScale, descriptorType == 1, imageScaleType != 0);
}

void SiftLdahDescriptor::compute(const ByteImage&, const KeypointList&, DescMat&)
{
    throw std::runtime_error("ui8 image compute has not been implemented yet");
}

// ---- GPU keypoints ----

std::unique_ptr<IKeypointDetector> FeatureDetectorLDAHCuda::clone() const
{
    return std::make_unique<FeatureDetectorLDAHCuda>(*this);
}

void FeatureDetectorLDAHCuda::detect(const FloatImage& image, KeypointList& keypoints)
{
    if (!(imageScale > 0.0f))
        throw std::runtime_error("Invalid image scale, should be > 0.0");
    const auto rows = static_cast<std::size_t>(image.rows());
    const auto cols = static_cast<std::size_t>(image.cols());
    // Images below 5 x 5 have no room for the detector's border: no keypoints.
    const std::size_t capacity = (rows < 5 || cols < 5) ? 0 : gpuApi().maximumKeypointsLdah(rows, cols);
    keypoints.resize(capacity);
    std::size_t count = 0;
    const int status = gpuApi().detectLdah(image.data(), rows, cols,
                                           reinterpret_cast<KwcKeypoint*>(keypoints.data()), &count);
    if (status != 0) {
        keypoints.clear();
        keypoints.shrink_to_fit();
        if (status == 1 || status == 2)
            throw cuda::CudaNoResourcesException("Not enough resources for the detector.");
        throw cuda::CudaException("Cuda processing error.");
    }
    // A count beyond the capacity would take records the library was never given.
    keypoints.resize(std::min(count, capacity));
    const auto n = static_cast<std::int64_t>(keypoints.size());
    const float s = imageScale;
#pragma omp parallel for schedule(static)
    for (std::int64_t i = 0; i < n; ++i) {
        auto& k = keypoints[static_cast<std::size_t>(i)];
        k.x /= s;
        k.y /= s;
        k.size /= s;
    }
}

void FeatureDetectorLDAHCuda::detect(const ByteImage&, KeypointList&)
{
    throw std::runtime_error("ui8 image version of detect not implemented");
}

static_assert(sizeof(KwcKeypoint) == sizeof(DetectedKeypoint), "GPU keypoints are written into DetectedKeypoint");

} // namespace kwarel::calibration
