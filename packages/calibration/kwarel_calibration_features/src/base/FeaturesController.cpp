/*
 * Runs a keypoint pipeline over one image: transform, detect, select, map the points back,
 * describe. The constructor settles whether the GPU is used and builds the parts; setParameters
 * supplies the scale, sizes and target count that run reads, so it belongs before run. One object
 * may serve as both detector and extractor, in which case combined_ points into detector_. When a
 * CUDA exception interrupts detection or description, the affected step is repeated on the CPU,
 * and useGpu_ stays false for later runs.
 */
#include "kwarel_calibration_features/FeaturesController.h"
#include "kwarel_calibration_features/GpuApi.h"

#include <stdexcept>
#include <vector>

namespace kwarel::calibration {

FeaturesController::FeaturesController(KeypointDetectorType detectorType, DescriptorExtractorType extractorType,
                                       KeypointSelectorAlgo selectorAlgo, FeaturesTransformationType transformType,
                                       bool useGpu, const FeatureLogger& logger)
    : detectorType_(detectorType), selectorAlgo_(selectorAlgo), extractorType_(extractorType),
      transformType_(transformType), logger_(logger)
{
    const bool available = isCudaAvailable();
    if (useGpu && !available)
        logger_.logInfo("GPU not available");
    // Must be settled before configure, which passes it to the factories.
    useGpu_ = useGpu && available;
    configure();
}

FeaturesController::~FeaturesController()
{
    // Reverse of the order in configure. combined_ needs no release, since it points into
    // detector_.
    transform_.reset();
    extractor_.reset();
    selector_.reset();
    detector_.reset();
}

std::unique_ptr<FeaturesController> FeaturesController::create(KeypointDetectorType detectorType,
                                                               DescriptorExtractorType extractorType,
                                                               KeypointSelectorAlgo selectorAlgo,
                                                               FeaturesTransformationType transformType, bool useGpu,
                                                               const FeatureLogger& logger)
{
    return std::make_unique<FeaturesController>(detectorType, extractorType, selectorAlgo, transformType, useGpu,
                                                logger);
}

void FeaturesController::setUpExtractor()
{
    const auto detectorValue = static_cast<unsigned>(detectorType_);
    // Values 0 and 1 are accepted; the cast to unsigned turns a negative value into a large one,
    // so it is rejected too.
    if (detectorValue > 1)
        throw std::logic_error("Invalid KeypointDetectorType");
    // The two enums are compared by number, so equal values must mean the same algorithm in both.
    // On the CPU, detector 1 with extractor 1 tries to share one object; 0 with 1, or any pair on
    // the GPU, gets a separate extractor.
    if (detectorValue == static_cast<unsigned>(extractorType_) && !useGpu_) {
        // Null when the detector does not also implement the extractor interface; the code then
        // falls through to a separate extractor.
        combined_ = dynamic_cast<IDescriptorExtractor*>(detector_.get());
        extractor_.reset();
        if (combined_)
            return;
    }
    extractor_ = createDescriptorExtractor(extractorType_, useGpu_);
    combined_ = nullptr;
}

void FeaturesController::configure()
{
    detector_ = createKeypointDetector(detectorType_, useGpu_);
    // With None, selector_ stays null and run passes on all detected keypoints.
    if (selectorAlgo_ != KeypointSelectorAlgo::None)
        selector_ = createKeypointSelector(selectorAlgo_);
    // Needs detector_ in place, because it may be cast to the extractor.
    setUpExtractor();
    transform_ = createFeaturesTransform(transformType_);
    logger_.logDebug("Configured keypoint extraction with detector/selector/extractor/transform: " +
                     toString(detectorType_) + " / " + toString(selectorAlgo_) + " / " + toString(extractorType_) +
                     " / " + toString(transformType_) + (useGpu_ ? "using GPU" : "using CPU"));
}

// Only stores the values; they take effect at the next run. imageScale must not be zero, as run
// divides by it.
void FeaturesController::setParameters(double imageScale, std::int32_t imageWidth, std::int32_t imageHeight,
                                       std::int32_t targetFeatures, std::uint8_t imageScaleType)
{
    imageScale_ = imageScale;
    imageWidth_ = imageWidth;
    imageHeight_ = imageHeight;
    targetFeatures_ = targetFeatures;
    imageScaleType_ = imageScaleType;
}

void FeaturesController::switchToCpu()
{
    useGpu_ = false;
    detector_ = createKeypointDetector(detectorType_, false);
    // The new detector has not received the scale that run gave the old one.
    setDetectorScale(*detector_, static_cast<float>(imageScale_), imageScaleType_);
}

void FeaturesController::run(const FloatImage& input, KeypointList& keypoints, DescMat& descriptors)
{
    const FloatImage& image = transform_->transformImage(input);
    const auto scale = static_cast<float>(imageScale_);

    // Detect
    processedHeight_ = static_cast<std::int32_t>(image.rows());
    // Size after the transform, which may differ from imageWidth_ and imageHeight_.
    processedWidth_ = static_cast<std::int32_t>(image.cols());
    KeypointList candidates;
    try {
        setDetectorScale(*detector_, scale, imageScaleType_);
        // The nesting matters: an exception from the CPU retry inside a handler leaves this inner
        // try and is caught by the outer one.
        try {
            detector_->detect(image, candidates);
        } catch (const cuda::CudaException& e) {
            logger_.logWarning(std::string("CudaException catch : ") + e.what() + ". Falling back to CPU.");
            switchToCpu();
            detector_->detect(image, candidates);
        } catch (const cuda::CudaNoResourcesException&) {
            logger_.logWarning("No GPU resources. Falling back to CPU.");
            switchToCpu();
            detector_->detect(image, candidates);
        }
    } catch (const std::exception& e) {
        logger_.logWarning(std::string("Exception found trying to detect keypoints: ") + e.what());
        // Drops partial results; the run goes on with no keypoints instead of failing.
        candidates.clear();
    }

    // Select
    if (selector_) {
        // Undoes the image scale: 1000 processed columns at scale 0.5 give a width of 2000.
        // Fractions are cut off.
        const auto width = static_cast<std::int32_t>(processedWidth_ / imageScale_);
        const auto height = static_cast<std::int32_t>(processedHeight_ / imageScale_);
        KeypointList selected;
        try {
            switch (selectorAlgo_) {
            case KeypointSelectorAlgo::SDC:
            case KeypointSelectorAlgo::SDCOri: setSdcParameters(*selector_, width, height, 0.25f, 0.1f); break;
            case KeypointSelectorAlgo::ANMS:
            case KeypointSelectorAlgo::ANMSBound:
            case KeypointSelectorAlgo::ANMSOri:
            case KeypointSelectorAlgo::ANMSOrig: setAnmsParameter(*selector_, 0.8f); break;
            case KeypointSelectorAlgo::Default: setDefaultSelectorParameters(*selector_, width, height); break;
            default: break;
            }
            // A negative target wraps to a huge count: -1 becomes 2^64 - 1.
            selector_->setParameter(static_cast<std::uint64_t>(static_cast<std::int64_t>(targetFeatures_)));
            selector_->select(candidates, selected);
        } catch (const std::exception& e) {
            logger_.logError(std::string("Exception found trying to select keypoints: ") + e.what());
            selected.clear();
        }
        // After a failed selection this leaves no keypoints, not the unselected ones.
        candidates = std::move(selected);
    }

    // Map
    KeypointList toDescribe;
    // Yields two lists: toDescribe goes to the extractor along with the transformed image,
    // keypoints goes to the caller.
    transform_->transformKeypoints(candidates, toDescribe, keypoints, static_cast<unsigned>(imageWidth_),
                                   static_cast<unsigned>(imageHeight_));

    // Describe
    auto describe = [&] {
        // The branch is chosen at each call, so a retry sees the parts rebuilt by setUpExtractor.
        // The shared object already got its scale as the detector.
        if (combined_) {
            combined_->compute(image, toDescribe, descriptors);
        } else {
            setExtractorScale(*extractor_, scale, imageScaleType_);
            extractor_->compute(image, toDescribe, descriptors);
        }
    };
    try {
        try {
            describe();
        } catch (const cuda::CudaException& e) {
            logger_.logWarning(std::string("CudaException catch : ") + e.what() + ". Falling back to CPU code.");
            switchToCpu();
            // Has to follow switchToCpu: with useGpu_ false and the new detector in place, it can
            // share that detector or create a CPU extractor.
            setUpExtractor();
            describe();
        } catch (const cuda::CudaNoResourcesException&) {
            switchToCpu();
            setUpExtractor();
            describe();
        }
    } catch (const std::exception& e) {
        logger_.logWarning(std::string("Exception found trying to compute descriptors: ") + e.what());
        descriptors.clear();
    }

    // Outside the try blocks, so this reaches the caller. A failed description does not: it
    // returns keypoints with cleared descriptors.
    if (toDescribe.size() != keypoints.size())
        throw std::runtime_error("[FeaturesController:431] keypoint size missmatch. Reason: The Spherical transform "
                                 "is not compatible with the descriptor extractor");
}

} // namespace kwarel::calibration
