/*
 * Writes the settings of the first processing stage to the logger, one "name: value" line at a
 * time, grouped under section titles. Text goes through a small lambda that opens a stream on the
 * info callback for each line; one value goes to the debug callback instead. Enumerated settings
 * are turned into words by tables indexed with the numeric value. Two lookup helpers share those
 * tables and differ in strictness: one prints an unknown value as a bare number, the other throws,
 * so a bad calibration, pipeline or rematch type ends the log partway through.
 */
#include "kwarel_calibration_impl/SettingsLog.h"

#include <stdexcept>
#include <string>

#include "kwarel_calibration_features/FeatureTypes.h"
#include "kwarel_calibration_impl/CallbackStream.h"

namespace kwarel::calibration {

namespace {

// The digit comes first, so a reader of the log sees both the stored value and its meaning.
const char* flagText(bool value) { return value ? "1 - true" : "0 - false"; }

// The value and, where the table has one, its name after " - ".
template <std::size_t N>
std::string numbered(int64_t value, const char* const (&names)[N]) {
  // Both bounds are tested before the table is read, so a negative or too large value still gives
  // a usable line. With kMatching, 1 gives "1 - GeometricallyVerified" and 7 gives just "7".
  std::string text = std::to_string(value);
  if (value >= 0 && static_cast<std::size_t>(value) < N) text += std::string(" - ") + names[value];
  return text;
}

// The strict counterpart of numbered: it returns the name without its number and throws
// std::invalid_argument with the given text for a value outside the table. With kPipeline, 1 gives
// "Robust" and 2 throws.
template <std::size_t N>
const char* named(int64_t value, const char* const (&names)[N], const char* error) {
  if (value < 0 || static_cast<std::size_t>(value) >= N) throw std::invalid_argument(error);
  return names[value];
}

// In this table and the ones below, the position of a name is the numeric value of its setting. A
// new name has to go at the position of its value, because an insertion in the middle would rename
// the values after it.
constexpr const char* kMatching[] = {"Standard", "GeometricallyVerified"};
constexpr const char* kInternals[] = {"None", "Leading", "All", "AllPrior"};
constexpr const char* kExternals[] = {"None", "Rotation", "Position", "Motion", "All"};
constexpr const char* kStrategy[] = {"Default", "LockAfterSceneBuildup", "LockAfterSceneBuildupWithoutGcps"};
constexpr const char* kCalibration[] = {"Standard", "Scalable Standard", "Low texture planar",
                                        "Trusted location and orientation"};
constexpr const char* kPipeline[] = {"Default", "Robust"};
constexpr const char* kRematch[] = {"None", "Default", "Robust"};

}  // namespace

void logInitialProcessingSettings(const InitialProcessingSettings& s, const LoggerCallbacks& logger) {
  const auto& info = logger.info;
  // Each call builds its own stream and ends it on return, so the parts of one call stay together
  // and separate from the next line.
  const auto line = [&info](const auto&... parts) {
    CallbackStream out(info);
    (out << ... << parts);
  };
  line("*****************************");
  line("Initial processing settings: ");
  line("*****************************");
  line("General settings: ");
  line("resultsDir: ", s.resultsDir);
  line("maxRamMB: ", s.maxRamMB);
  line("maxCPUs: ", s.maxCPUs);
  line("isObliqueScene: ", flagText(s.isObliqueScene));
  line("Feature extraction: ");
  line("featuresPath: ", s.featuresPath);
  // An unset optional path is logged as a fixed phrase, while a path that is set but empty shows
  // as nothing after the colon.
  line("previousFeaturesPath: ", s.previousFeaturesPath.value_or("no Path provided"));
  line("featuresImageScale: ", s.featuresImageScale);
  const std::string selector = toString(static_cast<KeypointSelectorType>(s.keypointSelectorType));
  // The suffix tells the reader whether the numberKeypointsToSelect line that follows has an
  // effect: selector type 0 ignores that number.
  line("keypointSelectorType: ", selector,
       s.keypointSelectorType == 0 ? " (Disabling setting: numberKeypointsToSelect)"
                                   : " (Using setting: numberKeypointsToSelect)");
  line("numberKeypointsToSelect: ", s.numberKeypointsToSelect);
  const std::string transform = toString(static_cast<FeaturesTransformationType>(s.featuresTransformType));
  line("featuresTransformType: ", transform);
  line("alternativeDescriptorsNorm: ", flagText(s.alternativeDescriptorsNorm));
  line("Pair Generation: ");
  line("minimalDistanceBetweenImages: ", s.minimalDistanceBetweenImages);
  line("maxDistanceForMatching: ", s.maxDistanceForMatching);
  line("maxSequentialImagesCountForTimeMatching: ", s.maxSequentialImagesCountForTimeMatching);
  line("maxPairsCountForMTPMatching: ", s.maxPairsCountForMTPMatching);
  line("maxImagesCountForSimilarityMatching: ", s.maxImagesCountForSimilarityMatching);
  line("maxNeighbourImagesCountForInterSensorMatching: ", s.maxNeighbourImagesCountForInterSensorMatching);
  line("preProcessImagePairs: ", flagText(s.preProcessImagePairs));
  line("Matching: ");
  line("matchAll: ", flagText(s.matchAll));
  line("matchingAlgo: ", numbered(s.matchingAlgo, kMatching));
  line("matchWithGPSTriangulation: ", flagText(s.matchWithGPSTriangulation));
  line("matchWithOrientation: ", flagText(s.matchWithOrientation));
  line("doMatchesCrossCheck: ", flagText(s.doMatchesCrossCheck));
  line("factorForConversionToMeters: ", s.factorForConversionToMeters);
  line("useOnlySequentialPairsForITPs: ", flagText(s.useOnlySequentialPairsForITPs));
  line("minimalRequiredMatchesCount: ", s.minimalRequiredMatchesCount);
  line("useRigMatching: ", flagText(s.useRigMatching));
  line("sliceTreeCentralBucketMinSize: ", s.sliceTreeCentralBucketMinSize);
  line("sliceTreeCentralBucketMatches: ", s.sliceTreeCentralBucketMatches);
  line("sliceTreeSideBucketMatches: ", s.sliceTreeSideBucketMatches);
  line("Calibration: ");
  line("gcpsPath: ", s.gcpsPath);
  line("initCameraImageVectorPath: ", s.initCameraImageVectorPath);
  line("initTracksPath: ", s.initTracksPath);
  line("calibratedCameraImageVectorPath: ", s.calibratedCameraImageVectorPath);
  line("calibratedTracksPath: ", s.calibratedTracksPath);
  line("imageRelationPath: ", s.imageRelationPath);
  line("clustersResultsBasePath: ", s.clustersResultsBasePath);
  line("scaleConstraintsPath: ", s.scaleConstraintsPath);
  line("orientationConstraintsPath: ", s.orientationConstraintsPath);
  // The name is looked up before the line is written. An invalid value therefore throws with the
  // preceding lines already logged and this one missing, and the caller receives the exception.
  line("calibType: ", named(s.calibType, kCalibration, "Invalid CalibrationType"));
  line("pipelineStrategy: ", named(s.pipelineStrategy, kPipeline, "Invalid PipelineStrategy"));
  line("internalsOptimStrategy: ", numbered(s.internalsOptimStrategy, kStrategy));
  line("internalsOptimType: ");
  // One indented line per sensor entry; with no entries the title above stands alone.
  for (const auto& [sensor, type] : s.internalsOptimType)
    line("\tSensor ", sensor, ": ", numbered(static_cast<int64_t>(type), kInternals));
  line("externalsOptimType: ", numbered(static_cast<int32_t>(s.externalsOptimType), kExternals));
  // The lever arm setting uses the same value names as the internals, not those of the externals.
  line("leverarmOptimType: ", numbered(static_cast<int32_t>(s.leverarmOptimType), kInternals));
  // Strict lookup again, so an unknown rematch type stops the log here, after the optimisation
  // types have been written.
  line("rematchType: ", named(s.rematchType, kRematch, "Invalid ReMatchingAlgorithm"));
  line("doUncertainties: ", flagText(s.doUncertainties));
  line("minOverlapForRematch: ", s.minOverlapForRematch);
  line("geolocationBiasIsTranslation: ", s.geolocationBiasIsTranslation ? "1" : "0");
  line("extendItps: ", flagText(s.extendItps));
  line("useDepthInAccurateCameraExternalMeasurementsBundle: ",
       flagText(s.useDepthInAccurateCameraExternalMeasurementsBundle));
  {
    // This value goes to the debug callback, so it does not show in the info log. The block ends
    // the stream before the next info line is written.
    CallbackStream out(logger.debug);
    out << "cauchyLossScaleForGPS: " << s.cauchyLossScaleForGPS;
  }
  line("inliersThreshold: ", s.inliersThreshold);
  line("rigPrimaryCameraAdjustableForMatches: ", flagText(s.rigPrimaryCameraAdjustableForMatches));
  line("rig optimization: ");
  for (const auto& [sensor, type] : s.rigOptimization) {
    const std::string name = toString(type);
    line("\tSensor ", sensor, ": ", name);
  }
}

}  // namespace kwarel::calibration
