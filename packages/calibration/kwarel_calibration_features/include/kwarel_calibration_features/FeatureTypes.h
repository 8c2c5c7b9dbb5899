#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

namespace kwarel::calibration {

enum class KeypointDetectorType : std::uint8_t { LDAH = 0, SIFT = 1 };
enum class DescriptorExtractorType : std::uint8_t { LDAH = 0, SIFT = 1 };
enum class KeypointSelectorAlgo : std::uint8_t {
    Default = 0,
    SDC = 1,
    SDCOri = 2,
    ANMS = 3,
    ANMSBound = 4,
    ANMSOri = 5,
    ANMSOrig = 6,
    TOP = 7,
    DoGLevels = 8,
    None = 9
};
enum class KeypointSelectorType : std::uint8_t { Automatic = 0, CustomNumberOfKeypoints = 1, DoGLevels = 2 };
enum class FeaturesTransformationType : std::uint8_t { Default = 0, Spherical = 1 };

// Names of the values; a value outside the table throws std::range_error "Invalid <Enum>: <value>".
std::string toString(KeypointDetectorType value);
std::string toString(DescriptorExtractorType value);
std::string toString(KeypointSelectorAlgo value);
std::string toString(KeypointSelectorType value);
std::string toString(FeaturesTransformationType value);

// "Automatic" -> "Default", "CustomNumberOfKeypoints" -> "SDCOri", "DoGLevels" -> "DoGLevels",
// anything else -> "Default".
KeypointSelectorAlgo selectorAlgoFor(std::uint8_t selectionType);

// The settings a feature set was extracted with; they decide whether stored features can be reused.
struct FeatureSetSettings {
    std::uint8_t descriptorType = 0;   // 0 LDAH, 1 SIFT
    std::int32_t descriptorSize = 0;   // 16 LDAH, 128 SIFT
    std::uint8_t selectionType = 0;    // KeypointSelectorType
    std::uint64_t targetFeatures = 0;  // meaningful only with CustomNumberOfKeypoints
    double imageScale = 1.0;
    std::uint8_t imageScaleType = 0;   // never stored in files

    // The extraction's reading of the same record. The low 32 bits of the target are the
    // selector's parameter (a signed number of keypoints); the high 32 bits and the image scale
    // are only carried along (their bits unchanged); the image scale type is the flag byte the
    // features controller hands to the detector and the extractor.
    std::int32_t selectorParameter() const
    {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(targetFeatures & 0xFFFFFFFFu));
    }
    std::uint32_t selectorParameterHigh() const { return static_cast<std::uint32_t>(targetFeatures >> 32); }
    std::uint8_t controllerFlag() const { return imageScaleType; }
    // The feature set's name of the keypoint selector type (selectionType).
    std::uint8_t keypointSelectorType() const { return selectionType; }

    // Equal image scales (NaN never equal), equal descriptor type, size and selection type, and
    // equal targets when the selection type is CustomNumberOfKeypoints.
    bool isCompatible(const FeatureSetSettings& other) const;
};

struct SettingsCompatible {
    bool operator()(const FeatureSetSettings& a, const FeatureSetSettings& b) const { return a.isCompatible(b); }
};

// Five message channels of the feature code (levels 40, 30, 20, 15 and 10). Each starts as a
// function that does nothing; a channel set empty afterwards drops its messages.
struct FeatureLogger {
    using Callback = std::function<void(const std::string&)>;
    Callback error = [](const std::string&) {};
    Callback warning = [](const std::string&) {};
    Callback info = [](const std::string&) {};
    Callback verbose = [](const std::string&) {};
    Callback debug = [](const std::string&) {};

    FeatureLogger() = default;

    // Copies the five channels of the calibration's logger callbacks. The callbacks record belongs
    // to the calibration types, which this package neither links nor includes, so any record with
    // these five channels is taken; the record is complete where the constructor is used.
    template <class Callbacks>
        requires(!std::same_as<std::remove_cvref_t<Callbacks>, FeatureLogger>) &&
                requires(const Callbacks& c) {
                    Callback(c.error);
                    Callback(c.warning);
                    Callback(c.info);
                    Callback(c.verbose);
                    Callback(c.debug);
                }
    explicit FeatureLogger(const Callbacks& logger)
        : error(logger.error), warning(logger.warning), info(logger.info), verbose(logger.verbose),
          debug(logger.debug)
    {
    }

    void logError(const std::string& m) const { if (error) error(m); }
    void logWarning(const std::string& m) const { if (warning) warning(m); }
    void logInfo(const std::string& m) const { if (info) info(m); }
    void logVerbose(const std::string& m) const { if (verbose) verbose(m); }
    void logDebug(const std::string& m) const { if (debug) debug(m); }
};

} // namespace kwarel::calibration
