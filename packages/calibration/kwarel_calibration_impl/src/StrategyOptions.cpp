/*
 * Turns the one InitialProcessingSettings object into the narrower option structures that the
 * separate processing steps take. Each builder fills a fresh structure, returns it by value and
 * cannot change the settings it reads through a const reference. Enum values cross between types
 * by static_cast, that is by number. The internals map travels two ways: the rig and re-match
 * options take it through lockedInternals, while the other builders that carry it copy it as
 * given. Small predicates beside the builders answer yes-or-no questions about strategies and
 * per-sensor maps.
 */
#include "kwarel_calibration_impl/StrategyOptions.h"

#include <algorithm>
#include <filesystem>

#include "kwarel_calibration_impl/PairGenerator.h"
#include "kwarel_calibration_processing/CalibrateProcessingCommon.h"

namespace kwarel::calibration {

FeatureSettings makeFeatureSetSettings(const InitialProcessingSettings& settings) {
  FeatureSettings out;
  out.transformationType = settings.featuresTransformType;
  out.selectionType = settings.keypointSelectorType;
  out.targetNumberOfKeypoints = settings.numberKeypointsToSelect;
  out.detectorType = settings.extraFeatureFlag1 ? 1 : 0;
  out.extractorType = settings.extraFeatureFlag2 ? 1 : 0;
  out.imageScale = settings.featuresImageScale;
  out.imageScaleType = settings.alternativeDescriptorsNorm ? 1 : 0;
  return out;
}

bool geolocationBiasNotTranslation(const InitialProcessingSettings& settings) {
  return !settings.geolocationBiasIsTranslation;
}

// Strategies 1 and 2 lock; any other number, such as 0, 3 or a negative one, leaves the internals
// free. lockedInternals relies on this answer, so a new locking strategy has to be added here to
// reach the rig and re-match options.
bool locksInternalsAfterSceneBuildup(int32_t internalsOptimStrategy) {
  return internalsOptimStrategy == 1 || internalsOptimStrategy == 2;
}

// An empty map counts as all none, because std::all_of is true for an empty range. One entry with
// another value is enough to make the answer false.
bool isRigProcessingAllNone(const std::map<uint64_t, RigSecondaryProcType>& rigOptimization) {
  return std::all_of(rigOptimization.begin(), rigOptimization.end(),
                     [](const auto& entry) { return entry.second == RigSecondaryProcType::none; });
}

// Same rule for maps of OptimIntType, the empty map included; the compiler picks the overload from
// the map's value type.
bool isRigProcessingAllNone(const std::map<uint64_t, OptimIntType>& rigOptimization) {
  return std::all_of(rigOptimization.begin(), rigOptimization.end(),
                     [](const auto& entry) { return entry.second == OptimIntType::None; });
}

// Images that share a sensor collapse into one entry, and images without a camera add none: sensor
// ids 7, 7 and 9 give two entries, both holding value.
std::map<uint64_t, OptimIntType> makeInternalsMapForAllSensors(const CameraImageVector& images, OptimIntType value) {
  std::map<uint64_t, OptimIntType> out;
  for (std::size_t i = 0; i < images.size(); ++i)
    if (images[i].camera) out[images[i].sensorId()] = value;
  return out;
}

namespace {

std::map<uint64_t, OptimIntType> lockedInternals(const InitialProcessingSettings& settings) {
  // Works on a copy because settings is const and other builders still need the map with its
  // original values.
  std::map<uint64_t, OptimIntType> internals = settings.internalsOptimType;
  if (locksInternalsAfterSceneBuildup(settings.internalsOptimStrategy)) setAllEntries(internals, OptimIntType::None);
  return internals;
}

}  // namespace

CalibrateProcessingEssMatrix::Settings makeStandardOptions(const InitialProcessingSettings& settings) {
  CalibrateProcessingEssMatrix::Settings out;
  // Pairs come from the same makePairGeneratorSettings call that the planar, rig and re-match
  // builders use, so a change to that function reaches all four.
  out.pairGeneratorSettings = makePairGeneratorSettings(settings);
  out.optimizerType = static_cast<int32_t>(settings.optimizerType);
  out.internalsOptimType = settings.internalsOptimType;
  out.rigOptimization = settings.rigOptimization;
  out.minimalRequiredMatchesCount = settings.minimalRequiredMatchesCount;
  out.clustersResultsBasePath = settings.clustersResultsBasePath;
  // Not one of the builder's members: the rig step's re-matching of the standard strategy reads it,
  // so it gets the processing setting of the same name rather than an undefined value.
  out.doMatchesCrossCheck = settings.doMatchesCrossCheck;
  return out;
}

CalibrateProcessingSequential::Settings makeScalableOptions(const InitialProcessingSettings& settings) {
  CalibrateProcessingSequential::Settings out;
  out.useGeolocationInSequence = settings.scalableStrategyFlag;
  out.periodicAugmentation = false;
  out.postProcessFailedCameras = true;
  // At least one thread is requested: maxCPUs of 0 gives 1, while 8 stays 8. Naming uint64_t
  // spares std::max from deducing one common type from maxCPUs and the int literal.
  out.threads = std::max<uint64_t>(settings.maxCPUs, 1);
  out.useGPU = settings.useGpu;
  // From here to neighbourhoodFraction the values are fixed and no setting overrides them. In
  // particular minMatches stays 20 whatever minimalRequiredMatchesCount says, unlike in the
  // standard and planar options.
  out.initialPairCandidates = 10;
  out.minMatches = 20;
  out.augmentationPeriod = 100;
  out.maxTrialsPerCamera = 5;
  out.postProcessingAttempts = 5;
  out.maxUnprojectedTrackFraction = 0.2;
  out.maxVarianceTrackFraction = 0.5;
  out.augmentationThreshold = 16.0;
  out.maxCameraCovariance = 64.0;
  out.neighbourhoodFraction = 0.3;
  out.internalsOptimType = settings.internalsOptimType;
  out.clustersBasePath = std::filesystem::path(settings.clustersResultsBasePath);
  return out;
}

CalibrateProcessingGeoTag::Settings makeTrustedLocationOptions(const InitialProcessingSettings& settings) {
  CalibrateProcessingGeoTag::Settings out;
  out.optimizerType = static_cast<int32_t>(settings.optimizerType);
  out.internalsOptimType = settings.internalsOptimType;
  out.externalsOptimType = static_cast<OptimExtType>(settings.externalsOptimType);
  out.rigOptimization = settings.rigOptimization;
  out.useDepthInAccurateCameraExternalMeasurementsBundle = settings.useDepthInAccurateCameraExternalMeasurementsBundle;
  out.geotagAccuracyFilter = settings.trustedLocationModeKind;
  // Narrowed to float, so the limit keeps about seven significant digits of the setting.
  out.geotagAccuracyLimit = static_cast<float>(settings.trustedLocationModeValue);
  // The cast maps by number, so the setting and PipelineStrategy must keep the same numbering;
  // reordering the enumerators would silently select another strategy.
  out.pipelineStrategy = static_cast<CalibrateProcessingGeoTag::PipelineStrategy>(settings.pipelineStrategy);
  return out;
}

CalibrateProcessingHomography::Settings makePlanarOptions(const InitialProcessingSettings& settings,
                                                          const std::vector<std::string>& blockFiles) {
  CalibrateProcessingHomography::Settings out;
  out.optimizerType = static_cast<int32_t>(settings.optimizerType);
  out.internalsOptimType = settings.internalsOptimType;
  out.externalsOptimType = static_cast<OptimExtType>(settings.externalsOptimType);
  out.rigOptimization = settings.rigOptimization;
  out.matchingAlgo = settings.matchingAlgo;
  out.inliersThreshold = settings.inliersThreshold;
  out.minimalDistanceBetweenImages = settings.minimalDistanceBetweenImages;
  out.minimalRequiredMatchesCount = settings.minimalRequiredMatchesCount;
  out.cauchyLossScaleForGPS = settings.cauchyLossScaleForGPS;
  out.pairGeneratorSettings = makePairGeneratorSettings(settings);
  out.matchProcessingGeomSettings = makeMatchProcessingGeomSettings(settings, false);
  // The block files come from the caller rather than from the settings, so the same settings can
  // serve different sets of blocks.
  out.clusterFiles = blockFiles;
  out.imageRelationPath = settings.imageRelationPath;
  out.matchesPath = settings.matchesPath;
  return out;
}

CameraRigProcessing::Settings makeRigProcessingOptions(const InitialProcessingSettings& settings) {
  CameraRigProcessing::Settings out;
  out.matchingAlgorithm = static_cast<MatchingAlgorithm>(settings.matchingAlgo);
  out.bundleType = static_cast<int32_t>(settings.optimizerType);
  // With strategy 1 or 2 the map goes through setAllEntries with None first; with other strategies
  // it arrives exactly as in settings.
  out.internalsOptimType = lockedInternals(settings);
  out.externalsOptimType = static_cast<OptimExtType>(settings.externalsOptimType);
  out.rigOptimization = settings.rigOptimization;
  out.pairGeneratorSettings = makePairGeneratorSettings(settings);
  out.matchProcessingGeomSettings = makeMatchProcessingGeomSettings(settings, false);
  out.featuresPath = settings.featuresPath;
  out.matchesPath = settings.matchesPath;
  return out;
}

ReMatchProcessing::Settings makeRematchOptions(const InitialProcessingSettings& settings) {
  ReMatchProcessing::Settings out;
  out.isObliqueScene = settings.isObliqueScene;
  out.bundleType = static_cast<int32_t>(settings.optimizerType);
  out.internalsOptimType = lockedInternals(settings);
  // Passed as a plain int32_t here, whereas the geotag, planar and rig options receive
  // OptimExtType; the numbers of that enum therefore matter to the re-match step as well.
  out.externalsOptimType = static_cast<int32_t>(settings.externalsOptimType);
  out.rigOptimization = settings.rigOptimization;
  out.cauchyLossScaleForGPS = settings.cauchyLossScaleForGPS;
  out.pairGeneratorSettings = makePairGeneratorSettings(settings);
  out.doMatchesCrossCheck = settings.doMatchesCrossCheck;
  // Only rematchType 2 switches this on; 1 or 3, for example, both give false.
  out.robustRematch = settings.rematchType == 2;
  out.featuresPath = settings.featuresPath;
  out.matchesPath = settings.matchesPath;
  return out;
}

GeoreferenceProcessing::Settings makeGeoreferenceSettings(const InitialProcessingSettings& settings,
                                                          const std::vector<std::string>& blockFiles) {
  GeoreferenceProcessing::Settings out;
  out.isObliqueScene = settings.isObliqueScene ? 1 : 0;
  // Assigned without the int32_t cast that the other builders apply to optimizerType.
  out.bundleType = settings.optimizerType;
  // Copied as given, without lockedInternals, so strategies 1 and 2 have no influence on the
  // internals handed over here.
  out.internalsOptimType = settings.internalsOptimType;
  out.rigOptimization = settings.rigOptimization;
  out.clusterFiles = blockFiles;
  out.cauchyLossScaleForGPS = settings.cauchyLossScaleForGPS;
  return out;
}

}  // namespace kwarel::calibration
