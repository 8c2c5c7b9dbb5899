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

namespace kwarel::calibration {

namespace {

template <typename T>
T lookUp(const std::map<int32_t, T>& table, int32_t key) {
  const auto it = table.find(key);
  if (it == table.end()) throw std::out_of_range("invalid map<K, T> key");
  return it->second;
}

RigSecondaryProcType rigType(int32_t value) {
  switch (value) {
    case 0: return RigSecondaryProcType::none;
    case 1: return RigSecondaryProcType::optRotRel;
    case 2: return RigSecondaryProcType::optRotRelWithSubset;
    case 3: return RigSecondaryProcType::optIndepend;
    default: throw std::runtime_error("Unknown rig optimization type");
  }
}

const std::map<int32_t, int32_t> kExternals{{0, 0}, {1, 3}, {2, 4}};
const std::map<int32_t, int32_t> kIdentity3{{0, 0}, {1, 1}, {2, 2}, {3, 3}};
const std::map<int32_t, int32_t> kStrategy{{0, 0}, {1, 1}, {2, 2}};

std::string joined(const std::filesystem::path& folder, const char* name) { return (folder / name).string(); }

}  // namespace

bool detectUnreliableGps(const std::vector<api::Capture>& captures, double threshold, std::size_t runLength) {
  std::size_t run = 0;
  std::optional<uint64_t> previousSensor;
  for (const api::Capture& capture : captures) {
    if (!capture.geolocation) continue;
    const uint64_t sensor = referenceImage(capture).sensor.id;
    if (capture.geolocation->accuracy.maxCoeff() > threshold) {
      run = previousSensor && *previousSensor == sensor ? run + 1 : 1;
      if (run >= runLength) return true;
    } else {
      run = 0;
    }
    previousSensor = sensor;
  }
  return false;
}

InitialProcessingSettings makeInitialProcessingSettings(const api::CalibrationSettings& in,
                                                        const api::Resources& resources,
                                                        const api::IntermediateResults& intermediate,
                                                        const std::set<uint64_t>& sensorIds, bool unreliableGps) {
  InitialProcessingSettings out;
  out.featuresTransformType = 0;
  out.extraFeatureFlag1 = false;
  out.extraFeatureFlag2 = false;
  out.keypointSelectorType = in.numberKeypointsToSelect ? 1 : 0;
  if (in.numberKeypointsToSelect) out.numberKeypointsToSelect = *in.numberKeypointsToSelect;
  out.featuresImageScale = in.featuresImageScale;
  out.matchAll = in.matchAll;
  out.matchWithGPSTriangulation = in.matchWithGPSTriangulation;
  out.maxPairsCountForMTPMatching = static_cast<int32_t>(in.maxPairsCountForMTPMatching);
  out.maxNeighbourImagesCountForInterSensorMatching =
      static_cast<int32_t>(in.maxNeighbourImagesCountForInterSensorMatching);
  out.maxImagesCountForSimilarityMatching = static_cast<int32_t>(in.maxImagesCountForSimilarityMatching);
  out.maxSequentialImagesCountForTimeMatching = static_cast<int32_t>(in.maxSequentialImagesCountForTimeMatching);
  out.minOverlapForRematch = in.minOverlapForRematch;
  if (const auto* absolute = std::get_if<double>(&in.maxDistanceForMatching))
    out.maxDistanceForMatching = *absolute;
  else
    out.maxDistanceForMatching = -std::get<api::RelativeDistance>(in.maxDistanceForMatching).value;
  out.matchingAlgo = in.matchingAlgorithm == 1 ? 1 : in.matchingAlgorithm == 2 ? (unreliableGps ? 1 : 0) : 0;
  out.minimalRequiredMatchesCount = in.minimalRequiredMatchesCount;
  out.useRigMatching = in.useRigMatching;
  out.minimalDistanceBetweenImages = in.minimalDistanceBetweenImages;
  out.inliersThreshold = 10.0;
  out.maxCPUs = resources.maxCPUs;
  out.maxRamMB = resources.maxRamMB;
  out.useGpu = resources.useGpu;
  out.externalsOptimType = lookUp(kExternals, in.externalsOptimType);
  out.leverarmOptimType = lookUp(kIdentity3, in.leverarmOptimType);
  out.calibType = lookUp(kIdentity3, in.calibType);
  out.internalsOptimStrategy = lookUp(kStrategy, in.internalsOptimStrategy);
  out.isObliqueScene = in.isObliqueScene;
  out.rematchType = in.rematchType >= 0 && in.rematchType <= 2 ? in.rematchType
                    : in.rematchType == 3                      ? (unreliableGps ? 2 : 0)
                                                               : 0;
  out.relativeUncertaintyLimit = 0;

  // Per-sensor maps: the global values first, then the sensor's own entry.
  const auto internals = static_cast<OptimIntType>(lookUp(kIdentity3, in.internalsOptimization));
  rigType(in.rigRelativesOptimization);
  for (const uint64_t id : sensorIds) out.internalsOptimType[id] = internals;
  for (const auto& [id, entry] : in.sensorOptimization) {
    if (!sensorIds.count(id)) continue;
    out.internalsOptimType[id] = static_cast<OptimIntType>(lookUp(kIdentity3, entry.internals));
  }

  // Work files.
  const std::filesystem::path folder = std::filesystem::path(resources.resultsFolder) / "calibration";
  out.resultsDir = folder.string();
  out.imageRelationPath = joined(folder, "image_relations.kwb");
  out.featuresPath = resources.paths[0] ? *resources.paths[0] : joined(folder, "features.bin");
  out.matchesPath = resources.paths[1] ? *resources.paths[1] : joined(folder, "matches.bin");
  out.originalMatchesPath = resources.paths[2] ? *resources.paths[2] : joined(folder, "originalMatches.bin");
  out.initTracksPath = joined(folder, "tracks_initial.kwb");
  out.calibratedTracksPath = joined(folder, "tracks_calibrated.kwb");
  out.initCameraImageVectorPath = joined(folder, "cameras_initial.kwb");
  out.calibratedCameraImageVectorPath = joined(folder, "cameras_calibrated.kwb");
  out.gcpsPath = joined(folder, "gcps.kwb");
  out.scaleConstraintsPath = joined(folder, "scale_constraints.kwb");
  out.orientationConstraintsPath = joined(folder, "orientation_constraints.kwb");
  out.clustersResultsBasePath = joined(folder, "clusters.kwb");
  const auto normalised = [](const std::optional<std::string>& path) -> std::optional<std::string> {
    if (!path) return std::nullopt;
    return std::filesystem::path(*path).string();
  };
  out.previousFeaturesPath = normalised(intermediate.paths[0]);
  out.previousMatchesPath = normalised(intermediate.paths[1]);
  out.previousOriginalMatchesPath = normalised(intermediate.paths[2]);
  return out;
}

CalibrationOutput calibrate(std::vector<api::Capture> captures, const api::ControlPointConstraints& controlPoints,
                            const api::CalibrationSettings& settings, const api::Resources& resources,
                            const api::IntermediateResults& intermediate,
                            const std::optional<api::ApiDepthInputs>& depth, const api::StepFeedback& progress,
                            std::function<bool()> cancel) {
  return experimental::calibrate(std::move(captures), controlPoints, settings, resources, intermediate, depth,
                                 api::TiePointCallback(), progress, std::move(cancel));
}

CalibrationOutput experimental::calibrate(std::vector<api::Capture> captures,
                                          const api::ControlPointConstraints& /*controlPoints*/,
                                          const api::CalibrationSettings& settings, const api::Resources& resources,
                                          const api::IntermediateResults& intermediate,
                                          const std::optional<api::ApiDepthInputs>& /*depth*/,
                                          const api::TiePointCallback& tiePoints, const api::StepFeedback& progress,
                                          std::function<bool()> cancel) {
  const api::TiePointCallback adapter = makeTiePointAdapter(tiePoints);
  CalibrationOutput output;
  try {
    validateCaptures(captures);
    captures = orderCaptures(std::move(captures));
    const std::set<uint64_t> sensorIds = collectSensorIds(captures);
    validateResources(resources);
    validateCaptureImages(captures);
    InitialProcessingCallbacks callbacks = makeInitialProcessingCallbacks(progress, cancel, static_cast<bool>(adapter));
    const bool unreliable = detectUnreliableGps(captures);
    if (unreliable) callbacks.logger(CalibrateStep::Calibrate)->log(20, "Unreliable GPS detected.");
    const InitialProcessingSettings run =
        makeInitialProcessingSettings(settings, resources, intermediate, sensorIds, unreliable);
    output.featuresPath = run.featuresPath;
    output.matchesPath = run.matchesPath;
    output.originalMatchesPath = run.originalMatchesPath;
    std::filesystem::create_directories(std::filesystem::path(run.resultsDir));
    for (const api::Capture& capture : captures)
      if (capture.images.size() > 1)
        callbacks.logger(CalibrateStep::Initialization)
            ->log(30, logLine("Only the reference image of a capture of ", capture.images.size(),
                              " images takes part: ", referenceImage(capture).path));

    const PixelRangeMap ranges = makePixelRangesAndWeights(captures);
    const BandNameMap bandNames = makeBandNames(captures);
    const GeoCorrectionMap corrections = makeGeoCorrections(captures);
    const std::vector<FeatureExtractionImageInfo> infos = makeFeatureExtractionImageInfos(captures);
    const HeightMap heights = makeImageHeights(captures);
    const CameraImageVector cameras = makeCameraImageVector(captures);
    InitialProcessingResult result =
        runInitialProcessing(run, ranges, bandNames, corrections, infos, heights, callbacks, cameras, {}, {}, {}, {},
                             adapter);
    output.result = convertOutput(result, *callbacks.logger(CalibrateStep::Calibrate));
  } catch (const AbortProcessing&) {
    output.result = api::Cancelled{};
  } catch (const std::exception& error) {
    output.result = api::Error{error.what()};
  } catch (...) {
    output.result = api::Error{"Unknown error"};
  }
  return output;
}

}  // namespace kwarel::calibration
