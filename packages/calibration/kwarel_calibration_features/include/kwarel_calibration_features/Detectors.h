#pragma once

#include "kwarel_calibration_features/DescMat.h"
#include "kwarel_calibration_features/Keypoint.h"
#include "kwarel_calibration_features/SiftDescriptor.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace kwarel::calibration {

namespace cuda {
// A GPU step failed; the caller retries on the CPU.
class CudaException : public std::runtime_error {
public:
    explicit CudaException(const std::string& message) : std::runtime_error(message) {}
};
// No GPU resources for the step (memory, or GPUs disabled); the caller retries on the CPU.
class CudaNoResourcesException : public std::runtime_error {
public:
    explicit CudaNoResourcesException(const std::string& message) : std::runtime_error(message) {}
};
} // namespace cuda

class IKeypointDetector {
public:
    virtual ~IKeypointDetector() = default;
    virtual std::unique_ptr<IKeypointDetector> clone() const = 0;
    // The detector's three fixed capability answers, in this order; both detectors of the
    // calibration answer true, false, true.
    virtual bool firstCapability() const = 0;
    virtual bool secondCapability() const = 0;
    virtual bool thirdCapability() const = 0;
    virtual void detect(const FloatImage& image, KeypointList& keypoints) = 0;
    virtual void detect(const ByteImage& image, KeypointList& keypoints) = 0;
};

class IDescriptorExtractor {
public:
    virtual ~IDescriptorExtractor() = default;
    virtual std::unique_ptr<IDescriptorExtractor> clone() const = 0;
    virtual void compute(const FloatImage& image, const KeypointList& keypoints, DescMat& descriptors) = 0;
    virtual void compute(const ByteImage& image, const KeypointList& keypoints, DescMat& descriptors) = 0;
};

namespace detail {
// One class cannot override two inherited clone() of equal signature, so a class that is both
// detector and extractor overrides each through its own side.
class DetectorCloneSide : public IKeypointDetector {
public:
    std::unique_ptr<IKeypointDetector> clone() const final { return cloneDetector(); }

protected:
    virtual std::unique_ptr<IKeypointDetector> cloneDetector() const = 0;
};
class ExtractorCloneSide : public IDescriptorExtractor {
public:
    std::unique_ptr<IDescriptorExtractor> clone() const final { return cloneExtractor(); }

protected:
    virtual std::unique_ptr<IDescriptorExtractor> cloneExtractor() const = 0;
};
} // namespace detail

class SiftLdahBaseParams {
public:
    virtual ~SiftLdahBaseParams() = default;
    // imageScale: processed size / full-resolution size; positions and sizes are divided by it.
    virtual void setParameters(float imageScale, std::uint8_t imageScaleType)
    {
        this->imageScale = imageScale;
        this->imageScaleType = imageScaleType;
    }

    float imageScale = 0.0f;
    std::uint8_t descriptorType = 0; // 0 LDAH, 1 SIFT; fixed at creation
    std::uint8_t imageScaleType = 0; // non-zero: RootSIFT normalisation
};

// CPU difference-of-Gaussians detector (3 octaves, 3 levels) that also describes its keypoints
// from the Gaussian pyramid it keeps after detect.
class Features2dSiftLdah : public detail::DetectorCloneSide,
                           public detail::ExtractorCloneSide,
                           public SiftLdahBaseParams {
public:
    explicit Features2dSiftLdah(std::uint8_t type = 0) { descriptorType = type; }

    bool firstCapability() const override { return true; }
    bool secondCapability() const override { return false; }
    bool thirdCapability() const override { return true; }
    void detect(const FloatImage& image, KeypointList& keypoints) override;
    void detect(const ByteImage& image, KeypointList& keypoints) override;
    void compute(const FloatImage& image, const KeypointList& keypoints, DescMat& descriptors) override;
    void compute(const ByteImage& image, const KeypointList& keypoints, DescMat& descriptors) override;


protected:
    // A new detector in its creation state (parameters are not copied).
    std::unique_ptr<IKeypointDetector> cloneDetector() const override;
    // Refuses: descriptors need the pyramid of the detecting instance.
    std::unique_ptr<IDescriptorExtractor> cloneExtractor() const override;

private:
    void buildPyramid(const FloatImage& image);
    void octaveStep(int octave, float scale, KeypointList& keypoints);

public:
    // Gaussian levels 1 to 5 of every octave, kept from the last detect for compute (level 0 of
    // every octave is freed during detection).
    std::vector<std::vector<FloatImage>> pyramid;
    std::vector<std::uint8_t> occupancy;   // during detect only
    std::vector<FloatImage> differences;   // during detect only
    // Levels 1 to 3 of every octave, from detect until the end of compute. The gradients of all
    // octaves are kept (not one magnitude and one orientation image reused level by level) so that
    // compute describes keypoints of every octave from one prepared pyramid; the values are the same.
    GradientPyramid gradients;
    std::uint8_t currentOctave = 0;
    bool pyramidBuilt = false;
    bool gradientsBuilt = false;
};

// Describes keypoints of another detector with gradients computed by the GPU library.
class SiftLdahDescriptor : public IDescriptorExtractor, public SiftLdahBaseParams {
public:
    explicit SiftLdahDescriptor(std::uint8_t type = 0) { descriptorType = type; }

    std::unique_ptr<IDescriptorExtractor> clone() const override;
    void compute(const FloatImage& image, const KeypointList& keypoints, DescMat& descriptors) override;
    void compute(const ByteImage& image, const KeypointList& keypoints, DescMat& descriptors) override;
};

// LDAH keypoints detected by the GPU library, scaled back to full resolution.
class FeatureDetectorLDAHCuda : public IKeypointDetector, public SiftLdahBaseParams {
public:
    std::unique_ptr<IKeypointDetector> clone() const override;
    bool firstCapability() const override { return true; }
    bool secondCapability() const override { return false; }
    bool thirdCapability() const override { return true; }
    void detect(const FloatImage& image, KeypointList& keypoints) override;
    void detect(const ByteImage& image, KeypointList& keypoints) override;
};

} // namespace kwarel::calibration
