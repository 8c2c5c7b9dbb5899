#pragma once

#include "kwarel_calibration_features/DescMat.h"
#include "kwarel_calibration_features/Factories.h"
#include "kwarel_calibration_features/FeatureTypes.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace kwarel::calibration {

// Detection, selection, keypoint mapping and description of one image region, on the GPU when asked
// and available, falling back to the CPU when a GPU step fails (and staying there).
class FeaturesController {
public:
    FeaturesController(KeypointDetectorType detectorType, DescriptorExtractorType extractorType,
                       KeypointSelectorAlgo selectorAlgo, FeaturesTransformationType transformType, bool useGpu,
                       const FeatureLogger& logger);
    ~FeaturesController();

    static std::unique_ptr<FeaturesController> create(KeypointDetectorType detectorType,
                                                      DescriptorExtractorType extractorType,
                                                      KeypointSelectorAlgo selectorAlgo,
                                                      FeaturesTransformationType transformType, bool useGpu,
                                                      const FeatureLogger& logger);

    void setParameters(double imageScale, std::int32_t imageWidth, std::int32_t imageHeight,
                       std::int32_t targetFeatures, std::uint8_t imageScaleType);
    // keypoints: in the image's own coordinates; descriptors: one row per keypoint.
    void run(const FloatImage& image, KeypointList& keypoints, DescMat& descriptors);

private:
    // The tests read whether the GPU components are in use.
    friend class FeaturesControllerTestAccess;
    bool usesGpu() const { return useGpu_; }
    void configure();
    void setUpExtractor();
    void switchToCpu();

    std::unique_ptr<IKeypointDetector> detector_;
    std::unique_ptr<IKeypointSelector> selector_;
    std::unique_ptr<IDescriptorExtractor> extractor_;
    std::unique_ptr<ITransform> transform_;
    IDescriptorExtractor* combined_ = nullptr;
    KeypointDetectorType detectorType_;
    KeypointSelectorAlgo selectorAlgo_;
    DescriptorExtractorType extractorType_;
    FeaturesTransformationType transformType_;
    double imageScale_ = 0.0;
    std::int32_t imageWidth_ = 0;
    std::int32_t imageHeight_ = 0;
    std::int32_t processedHeight_ = 0;
    std::int32_t processedWidth_ = 0;
    std::int32_t targetFeatures_ = 0;
    bool useGpu_ = false;
    std::uint8_t imageScaleType_ = 0;
    FeatureLogger logger_;
};

} // namespace kwarel::calibration
