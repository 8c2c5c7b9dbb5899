/*
 * Prepares and runs the whole calibration: captures are checked and ordered, settings are
 * translated into one InitialProcessingSettings, the captures are converted into the tables the
 * processing reads, and the result is converted back. The sensor sets and the unreliable GPS flag
 * come first, because the settings depend on them, and the camera vector in turn needs the rig
 * choices held in the settings. Failures inside the run are reported in the output's result and
 * not thrown to the caller.
 */
#include "kwarel_calibration_impl/CalibrationEntry.h"

#include <filesystem>
#include <map>
#include <stdexcept>

#include "kwarel_calibration_impl/CallbackStream.h"
#include "kwarel_calibration_impl/InputConversion.h"
#include "kwarel_calibration_impl/InputValidation.h"
#include "kwarel_calibration_impl/OutputConversion.h"
#include "kwarel_calibration_impl/PhaseCallbacks.h"
#include "kwarel_calibration_impl/TiePointStep.h"
#include "kwarel_calibration_types/CalibrationTables.h"
#include "sys/file/FileSystem.h"

namespace kwarel::calibration {

namespace {

// The cast-free switch makes an unknown number an error instead of an enum value without a name;
// inside calibrate that exception ends up as the Error result.
RigSecondaryProcType rigType(int32_t value) {
  switch (value) {
    case 0: return RigSecondaryProcType::none;
    case 1: return RigSecondaryProcType::optRotRel;
    case 2: return RigSecondaryProcType::optRotRelWithSubset;
    case 3: return RigSecondaryProcType::optIndepend;
    default: throw std::runtime_error("Unknown rig optimization type");
  }
}

// 0 and 1 as given, 2 (automatic) by the geolocation, anything else 0.
int32_t automaticChoice(int value, bool unreliableGps) {
  if (value == 0 || value == 1) return value;
  if (value == 2) return unreliableGps ? 1 : 0;
  return 0;
}

// The separator comes from the path operator, so the folder may be given with or without a
// trailing one.
std::string joined(const std::filesystem::path& folder, const char* name) { return (folder / name).string(); }

// A round trip through path and nothing more: dots and symbolic links are not resolved, and the
// disk is not consulted.
std::string normalised(const std::string& path) { return std::filesystem::path(path).string(); }

}  // namespace

// Looks for runLength positioned captures in a row, all of one reference sensor, whose largest
// uncertainty exceeds the threshold. The result depends on the order of the captures, so they must
// be ordered before the call.
bool detectUnreliableGps(const std::vector<Capture>& captures, double threshold, std::size_t runLength) {
  std::size_t run = 0;
  std::optional<uint64_t> previousSensor;
  for (const Capture& capture : captures) {
    // A capture without a position neither extends nor breaks the run, and it leaves the previous
    // sensor as it was.
    if (!capture.position) continue;
    const uint64_t sensor = capture.images.at(capture.referenceImageIndex).sensor.id;
    if (capture.position->uncertainties.maxCoeff() > threshold) {
      // A change of sensor starts a new run at 1, as this capture is itself a bad one. With
      // runLength 3, bad captures of sensors 5, 5, 8, 8, 8 give 1, 2, 1, 2, 3 and the answer is
      // true at the last.
      run = previousSensor && *previousSensor == sensor ? run + 1 : 1;
      if (run >= runLength) return true;
    } else {
      run = 0;
    }
    // Set for good captures too; the run is then 0, so a following bad capture of the same sensor
    // counts as 1.
    previousSensor = sensor;
  }
  return false;
}

std::optional<DepthInputs> makeDepthInputs(const std::optional<ApiDepthInputs>& depth) {
  if (!depth) return std::nullopt;
  return DepthInputs{depth->depthMap, depth->confidenceMap, 1.5};
}

// Fills the maps in two passes, first the general choice for all sensors in use, then the sensor's
// own settings over it. With sensors 1 and 2, of which 2 is in a rig, both get an internals entry
// but just 2 gets a rig entry.
void makeSensorOptimisationMaps(const std::map<uint64_t, SensorSpecificSettings>& sensorSettings,
                                int internalsOptimType, int rigOptimizationType, const std::unordered_set<uint64_t>& sensorIds,
                                const std::unordered_set<uint64_t>& rigSensorIds, InitialProcessingSettings& out) {
  const auto internals = static_cast<OptimIntType>(translate(fourValuedIdentityTable(2), internalsOptimType));
  // Translated before the loop, so an unknown general rig type throws even when no sensor belongs
  // to a rig.
  const RigSecondaryProcType rig = rigType(rigOptimizationType);
  for (const uint64_t id : sensorIds) {
    out.internalsOptimType[id] = internals;
    if (rigSensorIds.count(id)) out.rigOptimization[id] = rig;
  }
  for (const auto& [id, entry] : sensorSettings) {
    // Settings for a sensor that no capture uses must not add a map entry.
    if (!sensorIds.count(id)) continue;
    out.internalsOptimType[id] =
        static_cast<OptimIntType>(translate(fourValuedIdentityTable(2), entry.internalsOptimType));
    // With ignoreRig set, the sensor's rig type is not looked at, so an unknown number there does
    // not throw.
    if (rigSensorIds.count(id))
      out.rigOptimization[id] = entry.ignoreRig ? RigSecondaryProcType::ignore : rigType(entry.rigOptimizationType);
  }
}

// Features, matches and original matches can be placed elsewhere by the resources, and such a path
// is used as given, not joined to the folder. The other work files go into the results folder. The
// paths are just composed here; calibrate creates the folder.
void setWorkFilePaths(const std::string& resultsFolder, const Resources& resources, InitialProcessingSettings& out) {
  const std::filesystem::path folder = std::filesystem::path(resultsFolder);
  out.resultsDir = folder.string();
  out.imageRelationPath = joined(folder, "image_relations.kwb");
  out.featuresPath = resources.featuresPath ? *resources.featuresPath : joined(folder, "features.bin");
  out.matchesPath = resources.matchesPath ? *resources.matchesPath : joined(folder, "matches.bin");
  out.originalMatchesPath =
      resources.originalMatchesPath ? *resources.originalMatchesPath : joined(folder, "originalMatches.bin");
  out.initTracksPath = joined(folder, "tracks_initial.kwb");
  out.calibratedTracksPath = joined(folder, "tracks_calibrated.kwb");
  out.initCameraImageVectorPath = joined(folder, "cameras_initial.kwb");
  out.calibratedCameraImageVectorPath = joined(folder, "cameras_calibrated.kwb");
  out.gcpsPath = joined(folder, "gcps.kwb");
  out.scaleConstraintsPath = joined(folder, "scale_constraints.kwb");
  out.orientationConstraintsPath = joined(folder, "orientation_constraints.kwb");
  out.clustersResultsBasePath = joined(folder, "clusters.kwb");
}

// An absent path stays absent, so later code can still tell "no previous result" from a path.
void applyIntermediateResults(const IntermediateResults& intermediate, InitialProcessingSettings& out) {
  const auto take = [](const std::optional<std::string>& path) -> std::optional<std::string> {
    if (!path) return std::nullopt;
    return normalised(*path);
  };
  out.previousFeaturesPath = take(intermediate.previousFeaturesPath);
  out.previousMatchesPath = take(intermediate.previousMatchesPath);
  out.previousOriginalMatchesPath = take(intermediate.previousOriginalMatchesPath);
}

// Translates the API settings into those of the run and resolves the automatic choices with
// unreliableGps. It touches no files, but it throws on a rig type or variant it cannot represent,
// so calibrate calls it inside its try block.
InitialProcessingSettings makeInitialProcessingSettings(const CalibrationSettings& in, const Resources& resources,
                                                        const IntermediateResults& intermediate,
                                                        const std::unordered_set<uint64_t>& sensorIds,
                                                        const std::unordered_set<uint64_t>& rigSensorIds, bool unreliableGps) {
  InitialProcessingSettings out;
  out.featuresTransformType = 0;
  out.extraFeatureFlag1 = false;
  out.extraFeatureFlag2 = false;
  // The number decides first: without one the type is 0 even if keypointsByDoGLevels is set; with
  // one it is 2 by levels and 1 otherwise.
  out.keypointSelectorType = !in.numberKeypointsToSelect ? 0 : in.keypointsByDoGLevels ? 2 : 1;
  if (in.numberKeypointsToSelect) out.numberKeypointsToSelect = *in.numberKeypointsToSelect;
  out.featuresImageScale = in.featuresImageScale;
  out.alternativeDescriptorsNorm = in.alternativeDescriptorsNorm;
  out.matchAll = in.matchAll;
  out.matchWithGPSTriangulation = in.matchWithGPSTriangulation;
  out.matchWithOrientation = in.matchWithOrientation;
  out.factorForConversionToMeters = in.factorForConversionToMeters;
  out.useIdealGroundPlaneOverlap = in.useIdealGroundPlaneOverlap;
  out.idealGroundPlaneMaxDistance = in.idealGroundPlaneMaxDistance;
  out.idealGroundPlaneHeight = in.idealGroundPlaneHeight;
  out.idealGroundPlaneOverlapThreshold = in.idealGroundPlaneOverlapThreshold;
  out.useOnlySequentialPairsForITPs = in.useOnlySequentialPairsForITPs;
  out.preProcessImagePairs = in.preProcessImagePairs;
  // Read as 32-bit signed values and widened.
  out.sliceTreeCentralBucketMinSize = static_cast<uint64_t>(static_cast<int32_t>(in.sliceTreeCentralBucketMinSize));
  out.sliceTreeCentralBucketMatches = static_cast<uint64_t>(static_cast<int32_t>(in.sliceTreeCentralBucketMatches));
  out.sliceTreeSideBucketMatches = static_cast<uint64_t>(static_cast<int32_t>(in.sliceTreeSideBucketMatches));
  out.maxPairsCountForMTPMatching = static_cast<int32_t>(in.maxPairsCountForMTPMatching);
  out.maxNeighbourImagesCountForInterSensorMatching =
      static_cast<int32_t>(in.maxNeighbourImagesCountForInterSensorMatching);
  out.maxImagesCountForSimilarityMatching = static_cast<int32_t>(in.maxImagesCountForSimilarityMatching);
  out.maxSequentialImagesCountForTimeMatching = static_cast<int32_t>(in.maxSequentialImagesCountForTimeMatching);
  out.minOverlapForRematch = in.minOverlapForRematch;
  // Alternative 0 absolute, alternative 1 relative (stored negated); a valueless variant throws.
  out.maxDistanceForMatching = in.maxDistanceForMatching.index() == 0 ? std::get<0>(in.maxDistanceForMatching)
                                                                      : -std::get<1>(in.maxDistanceForMatching);
  out.matchingAlgo = automaticChoice(in.matchingAlgo, unreliableGps);
  out.minimalRequiredMatchesCount = in.minimalRequiredMatchesCount;
  out.useRigMatching = in.useRigMatching;
  out.doMatchesCrossCheck = in.doMatchesCrossCheck;
  out.inliersThreshold = 10.0;
  out.minimalDistanceBetweenImages = in.minimalDistanceBetweenImages;
  out.maxCPUs = resources.maxCPUs;
  out.maxRamMB = resources.maxRamMB;
  out.useGpu = resources.useGpu;
  out.optimizerType = OptimizerType::Ceres;
  out.externalsOptimType = static_cast<OptimExtType>(translate(externalParameterModeTable(), in.externalsOptimType));
  out.leverarmOptimType = static_cast<LeverArmType>(translate(fourValuedIdentityTable(0), in.leverarmOptimType));
  out.calibType = translate(fourValuedIdentityTable(1), in.calibType);
  out.internalsOptimStrategy = translate(threeValuedIdentityTable(), in.internalsOptimStrategy);
  // A valueless variant has variant_npos as its index, which the cast below would turn into a kind
  // that matches no alternative, so it is refused first.
  if (in.trustedLocationMode.valueless_by_exception()) throw std::bad_variant_access();
  out.trustedLocationModeKind = static_cast<int32_t>(in.trustedLocationMode.index());
  // Kind 0 carries no value, so trustedLocationModeValue then keeps its default.
  if (out.trustedLocationModeKind == 1) out.trustedLocationModeValue = std::get<1>(in.trustedLocationMode);
  if (out.trustedLocationModeKind == 2) out.trustedLocationModeValue = std::get<2>(in.trustedLocationMode);
  out.pipelineStrategy = automaticChoice(in.pipelineStrategy, unreliableGps);
  out.isObliqueScene = in.isObliqueScene;
  // Here the automatic value is 3, not 2 as in automaticChoice, because 2 is a choice of its own.
  // So 3 becomes 2 with unreliable GPS and 0 otherwise, and a number such as 7 becomes 0.
  out.rematchType = in.rematchType >= 0 && in.rematchType <= 2 ? in.rematchType
                    : in.rematchType == 3                      ? (unreliableGps ? 2 : 0)
                                                               : 0;
  out.doUncertainties = in.doUncertainties;
  out.relativeUncertaintyLimit = 0;
  out.scalableStrategyFlag = in.scalableStrategyFlag;
  out.geolocationBiasIsTranslation = in.geolocationBiasIsTranslation;
  out.extendItps = in.extendItps;
  out.cauchyLossScaleForGPS = in.gpsLossScale == 1 ? 10.0 : 2.5;
  out.useDepthInAccurateCameraExternalMeasurementsBundle = in.useDepthInAccurateCameraExternalMeasurementsBundle;

  makeSensorOptimisationMaps(in.sensorSpecificSettings, in.internalsOptimType, in.rigOptimizationType, sensorIds,
                             rigSensorIds, out);
  // A workspace of "/work" gives "/work/calibration", and by default
  // "/work/calibration/features.bin" for the features.
  setWorkFilePaths((std::filesystem::path(resources.workspace) / "calibration").string(), resources, out);
  applyIntermediateResults(intermediate, out);
  return out;
}

// Same run without tie point reporting: an empty callback is passed on.
CalibrationOutput calibrate(std::vector<Capture> captures, const ControlPointConstraints& controlPoints,
                            const CalibrationSettings& settings, const Resources& resources,
                            const IntermediateResults& intermediate, const std::optional<ApiDepthInputs>& depth,
                            const ProgressCallback& progress, std::function<bool()> cancel) {
  return experimental::calibrate(std::move(captures), controlPoints, settings, resources, intermediate, depth,
                                 TiePointCallback(), progress, std::move(cancel));
}

CalibrationOutput experimental::calibrate(std::vector<Capture> captures, const ControlPointConstraints& controlPoints,
                                          const CalibrationSettings& settings, const Resources& resources,
                                          const IntermediateResults& intermediate,
                                          const std::optional<ApiDepthInputs>& depth,
                                          const TiePointCallback& tiePoints, const ProgressCallback& progress,
                                          std::function<bool()> cancel) {
  const TiePointCallback adapter = makeTiePointAdapter(tiePoints);
  // Declared outside the try block, so the work file paths set during the run are still returned
  // when a later step fails or is cancelled.
  CalibrationOutput output;
  try {
    // Ordering reads every capture's reference image: a capture without images, or one whose
    // reference index lies past its images, is refused here instead of being read out of range.
    validateCaptureShapes(captures);
    // Must come before everything that depends on position in the list: the GPS run detection, the
    // image indices and the tables made from the captures below.
    captures = orderCaptures(std::move(captures));
    const std::unordered_set<uint64_t> sensorIds = collectSensorIds(captures);
    const std::unordered_set<uint64_t> rigSensorIds = collectRigSensorIds(captures);
    validateResources(resources);
    validateCaptures(captures);
    // Built from the ordered captures, because the control points are both checked and converted
    // with these indices. Reordering the captures after this would detach them from their images.
    const std::map<uint64_t, uint64_t> imageIndices = mapImageIdsToIndices(captures);
    validateControlPointConstraints(controlPoints, imageIndices);
    validateSensorSpecificSettings(sensorIds, settings.sensorSpecificSettings);
    InitialProcessingCallbacks callbacks = makeInitialProcessingCallbacks(progress, cancel, static_cast<bool>(adapter));
    // With a run length of 100, a set with fewer than 100 positioned captures is not reported as
    // unreliable, however large its uncertainties are.
    const bool unreliable = detectUnreliableGps(captures, 0.0275, 100);
    if (unreliable) callbacks.loggers[static_cast<std::size_t>(CalibrateStep::Calibrate)]->log(20, "Unreliable GPS detected.");
    const InitialProcessingSettings run =
        makeInitialProcessingSettings(settings, resources, intermediate, sensorIds, rigSensorIds, unreliable);
    // Copied before the processing starts, so the caller learns the paths even if the run ends in
    // an error.
    output.featuresPath = run.featuresPath;
    output.matchesPath = run.matchesPath;
    output.originalMatchesPath = run.originalMatchesPath;
    // The results folder "calibration" is made in the workspace here: without it every work
    // file of the run (features, matches, tracks, cameras) would fail to be written.
    sys::file::createDirectories(sys::file::toPath(run.resultsDir));

    const PixelRangeMap ranges = makePixelRangesAndWeights(captures);
    const BandNameMap bandNames = makeBandNames(captures);
    const GeoCorrectionMap corrections = makeGeoCorrections(captures);
    const std::vector<FeatureExtractionImageInfo> infos = makeFeatureExtractionImageInfos(captures);
    const HeightMap heights = makeImageHeights(captures);
    // Takes the rig choices from run and not from the API settings, so that the sensor-specific
    // overrides apply to the cameras too.
    const CameraImageVector cameras = makeCameraImageVector(captures, run.rigOptimization);
    const ControlPointRecords controls = makeControlPointConstraints(controlPoints, imageIndices);
    const std::optional<DepthInputs> depthInputs = makeDepthInputs(depth);
    InitialProcessingResult result = runInitialProcessing(
        run, ranges, bandNames, corrections, infos, heights, callbacks, cameras, controls.controlPoints,
        controls.scaleConstraints, controls.orientationConstraints, depthInputs, adapter);
    output.result = convertOutput(std::move(result), *callbacks.loggers[static_cast<std::size_t>(CalibrateStep::Calibrate)]);
  } catch (const AbortProcessing&) {
    // This handler stands ahead of the one for std::exception, as handlers are tried in order and
    // a cancellation must not be reported as an error.
    output.result = Cancelled{};
  } catch (const std::exception& error) {
    output.result = Error{error.what()};
  } catch (...) {
    // Catches thrown values that do not derive from std::exception, which have no text to report.
    output.result = Error{"Unknown error"};
  }
  return output;
}

}  // namespace kwarel::calibration
