/*
 * Creates the detection, selection, description and transform steps behind their interfaces, each
 * owned by the caller, and passes on settings those interfaces have no method for.
 */
#pragma once

#include "kwarel_calibration_features/Detectors.h"
#include "kwarel_calibration_features/FeatureTypes.h"
#include "kwarel_calibration_features/KeypointSelectors.h"
#include "kwarel_calibration_features/Transforms.h"

#include <memory>

namespace kwarel::calibration {

// GPU: the GPU LDAH detector whatever the type. CPU: Features2dSiftLdah with the type's descriptors.
std::unique_ptr<IKeypointDetector> createKeypointDetector(KeypointDetectorType type, bool gpu);
std::unique_ptr<IDescriptorExtractor> createDescriptorExtractor(DescriptorExtractorType type, bool gpu);
std::unique_ptr<IKeypointSelector> createKeypointSelector(KeypointSelectorAlgo algo);
std::unique_ptr<ITransform> createFeaturesTransform(FeaturesTransformationType type);

void setExtractorScale(IDescriptorExtractor& extractor, float imageScale, std::uint8_t imageScaleType);
// SiftLdahBaseParams starts with imageScale 0 and positions are divided by it, so set the scale
// before detecting; at 0.5, a processed x of 100 becomes 200.
void setDetectorScale(IKeypointDetector& detector, float imageScale, std::uint8_t imageScaleType);
void setAnmsParameter(IKeypointSelector& selector, float value);
void setSdcParameters(IKeypointSelector& selector, std::int32_t width, std::int32_t height, float cellFraction,
                      float tolerance);
// KeypointSelectorDefault starts with width and height 0, values its own setParameters rejects
// with std::out_of_range.
void setDefaultSelectorParameters(IKeypointSelector& selector, std::int32_t width, std::int32_t height);

} // namespace kwarel::calibration
