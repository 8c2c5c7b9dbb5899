/*
 * Maps enum values to concrete detectors, descriptor extractors, selectors and transforms, and
 * passes tuning values to objects already made. The create functions hand the caller sole
 * ownership through a unique_ptr to an interface, and throw for values they cannot map. The set
 * functions take such an interface by reference and use dynamic_cast to find the class that holds
 * the parameters, so they work only on matching concrete types. The usual order is therefore to
 * create an object, set its parameters, then use it.
 */
#include "kwarel_calibration_features/Factories.h"

#include <stdexcept>

namespace kwarel::calibration {

std::unique_ptr<IKeypointDetector> createKeypointDetector(KeypointDetectorType type, bool gpu)
{
    // The GPU choice comes first and does not look at type, so LDAH and SIFT both give the same
    // detector class here.
    if (gpu)
        return std::make_unique<FeatureDetectorLDAHCuda>();
    switch (type) {
    // One class serves both types on the CPU; the argument tells them apart, 0 for LDAH and 1 for
    // SIFT, the same numbering createDescriptorExtractor passes on.
    case KeypointDetectorType::LDAH: return std::make_unique<Features2dSiftLdah>(0);
    case KeypointDetectorType::SIFT: return std::make_unique<Features2dSiftLdah>(1);
    }
    // Reached only when type holds a number that matches no enumerator, for example after a cast
    // from stored data.
    throw std::logic_error("Invalid KeypointDetectorType.");
}

std::unique_ptr<IDescriptorExtractor> createDescriptorExtractor(DescriptorExtractorType type, bool gpu)
{
    // As unsigned, a negative value would turn into a very large one, so the single test against 1
    // rejects both ends of the range.
    const auto value = static_cast<unsigned>(type);
    if (gpu) {
        if (value > 1)
            throw std::runtime_error("Cuda flag not set - Gpu processing disabled.");
        return std::make_unique<SiftLdahDescriptor>(static_cast<std::uint8_t>(value));
    }
    // The range test must come before the narrowing below: 257 cast to uint8_t would become 1 and
    // pass as a valid type.
    if (value > 1)
        throw std::range_error("Invalid DescriptorExtractorType: " + std::to_string(value));
    return std::make_unique<Features2dSiftLdah>(static_cast<std::uint8_t>(value));
}

std::unique_ptr<IKeypointSelector> createKeypointSelector(KeypointSelectorAlgo algo)
{
    switch (algo) {
    case KeypointSelectorAlgo::Default: return std::make_unique<KeypointSelectorDefault>();
    case KeypointSelectorAlgo::SDC: return std::make_unique<KeypointSelectorSdc>();
    case KeypointSelectorAlgo::SDCOri: return std::make_unique<KeypointSelectorSdcOrientations>();
    case KeypointSelectorAlgo::ANMS: return std::make_unique<KeypointSelectorANMS>();
    case KeypointSelectorAlgo::ANMSBound: return std::make_unique<KeypointSelectorAnmsBound>();
    case KeypointSelectorAlgo::ANMSOri: return std::make_unique<KeypointSelectorAnmsOri>();
    case KeypointSelectorAlgo::ANMSOrig: return std::make_unique<KeypointSelectorAnmsOriginal>();
    case KeypointSelectorAlgo::TOP: return std::make_unique<KeypointSelectorTop>();
    case KeypointSelectorAlgo::DoGLevels: return std::make_unique<KeypointSelectorDoGLevels>();
    // None is a real enumerator with no selector behind it, so it gets its own message instead of
    // the one for unknown numbers.
    case KeypointSelectorAlgo::None:
        throw std::logic_error("KeypointSelectorAlgo 'None' cannot be used to create a selector.");
    }
    throw std::logic_error("Invalid KeypointSelectorAlgo");
}

std::unique_ptr<ITransform> createFeaturesTransform(FeaturesTransformationType type)
{
    switch (type) {
    case FeaturesTransformationType::Default: return std::make_unique<DefaultTransform>();
    case FeaturesTransformationType::Spherical: return std::make_unique<SphericalTransform>();
    }
    throw std::logic_error("Invalid FeaturesTransformType");
}

void setExtractorScale(IDescriptorExtractor& extractor, float imageScale, std::uint8_t imageScaleType)
{
    // The pointer form of dynamic_cast gives null on a mismatch, where the reference form would
    // throw std::bad_cast; this lets the function raise its own message. The extractor is left
    // unchanged in that case.
    auto* p = dynamic_cast<SiftLdahBaseParams*>(&extractor);
    if (!p)
        throw std::runtime_error("This operation is only implemented for LDAH feature descriptors");
    p->setParameters(imageScale, imageScaleType);
}

void setDetectorScale(IKeypointDetector& detector, float imageScale, std::uint8_t imageScaleType)
{
    // Same cast as in setExtractorScale, starting from the detector interface. A
    // Features2dSiftLdah is handed out through both interfaces, by separate create calls.
    auto* p = dynamic_cast<SiftLdahBaseParams*>(&detector);
    if (!p)
        throw std::runtime_error("This operation is only implemented for LDAH feature detectors");
    p->setParameters(imageScale, imageScaleType);
}

void setAnmsParameter(IKeypointSelector& selector, float value)
{
    // The cast targets a shared base, so one setter covers each selector derived from it.
    auto* p = dynamic_cast<KeypointSelectorAnmsBase*>(&selector);
    if (!p)
        throw std::runtime_error("This operation is only implemented by ANMS Keypoint Selectors");
    p->setRobustness(value);
}

void setSdcParameters(IKeypointSelector& selector, std::int32_t width, std::int32_t height, float cellFraction,
                      float tolerance)
{
    auto* p = dynamic_cast<KeypointSelectorSdcBase*>(&selector);
    if (!p)
        throw std::runtime_error("This operation is only implemented for the SDC Keypoint Selectors");
    p->setParameters(width, height, cellFraction, tolerance);
}

void setDefaultSelectorParameters(IKeypointSelector& selector, std::int32_t width, std::int32_t height)
{
    // Unlike the ANMS and SDC setters this one asks for the concrete class, the one
    // createKeypointSelector makes for KeypointSelectorAlgo::Default.
    auto* p = dynamic_cast<KeypointSelectorDefault*>(&selector);
    if (!p)
        throw std::runtime_error("This operation is only implemented by The Default Keypoint Selector");
    p->setParameters(width, height);
}

} // namespace kwarel::calibration
