/*
 * Adds further matches and tracks to a scene and then adjusts its cameras again. The run reads the
 * features once, matches pairs chosen from camera positions, rematches the calibrated cameras,
 * adjusts the block and finally filters the tracks; the order matters because the stages share the
 * cameras and tracks. A stage reports failure by returning false, which run() logs and turns into
 * an exception, while cancellation leaves through AbortProcessing. The progress member is replaced
 * before each stage, so that the stage reports into its own part of the total.
 */
#include <omp.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "kwarel_calibration_impl/CalibrationUtilities.h"
#include "kwarel_calibration_impl/FeatureExtraction.h"
#include "kwarel_calibration_impl/FeatureMatching.h"
#include "kwarel_calibration_impl/GuidedMatching.h"
#include "kwarel_calibration_impl/MatchProcessing.h"
#include "kwarel_calibration_impl/PhaseCallbacks.h"
#include "kwarel_calibration_impl/TrackExtension.h"
#include "kwarel_calibration_impl/TrackFilters.h"
#include "kwarel_calibration_processing/CalibrationBundle.h"
#include "kwarel_calibration_processing/SceneFrame.h"
#include "kwarel_calibration_processing/TrackConditioning.h"
#include "kwarel_calibration_processing/TrackOperations.h"

namespace kwarel::calibration {

namespace {

constexpr char kFailed[] = "Rematch processing failed.";

std::string text(double value) {
  std::ostringstream line;
  line << value;
  return line.str();
}

}  // namespace

void ReMatchProcessing::run(bool reoptimize) {
  loggers.log(20, std::string("Rematch ") + (reoptimize ? "reoptimize" : ""));
  // Without a set of its own the manager takes the file's settings (keypoint scale and kind).
  FeatureManager manager{FeatureLogger(loggers)};
  // A successful read is not enough: featureSet is dereferenced for the stages below, so a manager
  // left without one is rejected here too.
  if (!manager.readKwb(settings.featuresPath, cameras.pathImageIdPairs(), true) || !manager.featureSet)
    throw std::runtime_error("Could not read features for rematch processing.");
  const std::function<void(int)> parent = [this](int p) {
    if (loggers.progress) loggers.progress(p);
  };
  // The three stages take 0 to 10, 10 to 60 and 60 to 100 of the total, so the middle one is given
  // half of the bar.
  progress = createSubProgress(0, 10, parent);
  progress(0);
  if (!rematchCameraPositions(*manager.featureSet)) {
    loggers.log(10, "Rematch based on camera positions failed.");
    throw std::runtime_error(kFailed);
  }
  progress = createSubProgress(10, 60, parent);
  progress(0);
  if (!rematchCalibratedCameras(*manager.featureSet)) {
    loggers.log(10, "Rematch calibrated cameras failed.");
    throw std::runtime_error(kFailed);
  }
  progress = createSubProgress(60, 100, parent);
  progress(0);
  // The flag only changes the type passed on, which in optimize() decides whether an alignment to
  // a local frame may follow.
  if (!optimize(reoptimize ? OptimiseType::Reoptimise : OptimiseType::Rematch)) {
    loggers.log(10, "Rematch optimisation failed.");
    throw std::runtime_error(kFailed);
  }
  loggers.log(15, "Filter automatic tie points");
  const PointTrackControlVector noControls;
  filterCameraTracksWithControls(cameras, tracks, 20, allRigsStandard(settings.rigOptimization), noControls, 4,
                                 loggers);
}

bool ReMatchProcessing::rematchCameraPositions(const FeatureSet& features) {
  // Cancellation throws rather than returning false, so run() does not log it as a failed stage.
  const auto check = [this] {
    if (cancel()) throw AbortProcessing();
  };
  loggers.log(20, "Rematch camera positions");
  const std::string& path = settings.matchesPath;
  // A file that is there but cannot be read is not replaced by the new pairs alone.
  bool keepFile = false;
  MatchSet matches = readRematchMatches(path, cameras, loggers, keepFile);
  loggers.log(20, "Number of existing pairs: " + std::to_string(matches.pairs.size()));
  check();
  PairGenerator generator(settings.pairGeneratorSettings, pairTable, cameras, tracks,
                          controlPoints, cancel, &loggers);
  generator.setExistingPairs(matches.pairs);
  generator.logPairs();
  check();
  generator.generateRematchPairs();
  matches.setPairs(generator.pairs(), cameras.imageIds());
  const std::string count = std::to_string(generator.pairs().size());
  // Matching runs only if some pair is still unmatched; the tracks below are built either way, so
  // matches read from the file are used as well.
  if (matches.hasUnmatchedPairs()) {
    loggers.log(20, "Need to rematch based on camera positions: " + count + " nr pairs");
    MatchProcessing matching(resources, settings.doMatchesCrossCheck, features, matches, imagePathOf(cameras),
                             loggers);
    matching.setCancelCallback(cancel);
    if (!matching.runStep("Computing rematches", std::max<uint64_t>(resources.maxCPUs, 1), progress)) return false;
    if (!keepFile) writeMatchSet(path, matches);
  } else {
    loggers.log(20, "No need to rematch based on camera positions: " + count + " nr pairs");
  }
  check();
  // With robustRematch the limit passed for the new tracks is 20 instead of 2.5, eight times as
  // wide.
  addTracksWithError(cameras, matches.pairs, matches.matches, features.keypoints(), features.depths(),
                     settings.robustRematch ? 20.0 : 2.5, tracks, loggers);
  return true;
}

int32_t rematchSubdivision(std::size_t images) {
  // 99 images give 4000 / 100 = 40, 199 give 20, and 999 would give 4 but are held at 10. Adding 1
  // keeps an empty scene from dividing by zero; it gets 40.
  return std::clamp<int32_t>(static_cast<int32_t>(4000 / (images + 1)), 10, 40);
}

bool ReMatchProcessing::optimize(OptimiseType type) {
  const auto check = [this] {
    if (cancel()) throw AbortProcessing();
  };
  const std::size_t n = cameras.size();
  const int32_t subdivision = rematchSubdivision(n);
  check();
  cameras.computeNoiseDistribution(0, loggers);  // only its bias estimate matters here
  cameras.gpsOutlierProbability = 0.0;
  cameras.setGpsCauchyLossScale(settings.cauchyLossScaleForGPS);
  cameras.imuOutlierProbability = 0.0;
  cameras.setImuCauchyLossScale(2.5);
  // A logged -1 stands for a scale that is not set.
  const auto scaleText = [](const std::optional<double>& scale) { return text(scale ? *scale : -1.0); };
  loggers.log(20, "GPS outlier probability: " + text(cameras.gpsOutlierProbability) +
                       ", CL scale: " + scaleText(cameras.gpsCauchyLossScale()));
  loggers.log(20, "IMU outlier probability: " + text(cameras.imuOutlierProbability) +
                       ", CL scale: " + scaleText(cameras.imuCauchyLossScale()));
  const bool noInternals = std::all_of(settings.internalsOptimType.begin(), settings.internalsOptimType.end(),
                                       [](const auto& entry) { return entry.second == OptimIntType::None; });
  // The bundle is skipped when neither internals nor externals are to be optimised; the track
  // clean-up below still runs. An empty internals map counts as none, since all_of is true on an
  // empty range.
  if (!(noInternals && settings.externalsOptimType == 0)) {
    // 0 is no valid OpenMP thread count: one thread at least.
    omp_set_num_threads(static_cast<int>(std::max<uint64_t>(resources.maxCPUs, 1)));
    std::vector<uint64_t> all(n);
    for (std::size_t i = 0; i < n; ++i) all[i] = i;
    // The control, orientation and scale vectors stay empty but must outlive bundle->run(),
    // because the bundle is given their addresses.
    PointTrackControlVector noControls;
    ICalibrationBundle::BundleImages selection;
    selection.images =
        imagesWithObservations(resources.maxCPUs, all, subdivision, cameras, tracks, noControls, loggers);
    OrientationConstraintVector noOrientations;
    ScaleConstraintVector noScales;
    auto bundle = createGeoBundle(resources.maxCPUs, &sensors, &geoCorrections, settings.bundleType,
                                  &cameras, &tracks, &thirdList, &adjustmentData, &noControls,
                                  &noOrientations, &noScales);
    bundle->setGeoWeight({geoWeightScale, geoWeightScale, 0.0});
    bundle->setSolverOptions(adjustmentParameters(1e-10, 0.05, 0.1, 0.0));
    bundle->setCallbacks(
        [this](uint64_t iteration) {
          progress(static_cast<int>(iteration));
          return cancel();
        },
        loggers);
    ICalibrationBundle::AdjustmentControl control;
    control.internalsOptimization = settings.internalsOptimType;
    control.externalsOptimization = settings.externalsOptimType;
    control.biasCentreMode = 1;  // the block's rotation bias against the IMU angles is estimated too
    ICalibrationBundle::RigSettings rigs;
    rigs.rigProcessing = settings.rigOptimization;
    rigs.rigsPresent = !cameras.rigs.empty();
    bundle->run(selection, control, rigs);  // a failed run is logged there; the clean-up follows
  }
  check();
  removeTracksByWeight(tracks, loggers, 0.5);
  removeProjectionsByError(cameras, tracks, loggers);
  // Errors are computed anew because projections have just been removed, and removeTracksByError()
  // below judges the tracks by error.
  for (PointTrack& track : tracks) cameras.computeTrackError(track);
  removeTracksByError(tracks, 2.5, loggers);
  removeTracksBySize(tracks, 1, loggers);
  tracks.computeConsistentTracks(cameras, 2.5, loggers);
  if (!cameras.rigs.empty()) tracks.removeRigTracks(cameras, loggers);
  check();
  // Fewer than three positions cannot fix the scale, rotation and place of a scene, so a Rematch
  // run is aligned to a local frame; a Reoptimise run is left as it is.
  if (cameras.countGeolocated() <= 2 && type == OptimiseType::Rematch) {
    loggers.log(20, "less that 3 geotagged images ");
    alignToLocalFrame(cameras, {}, tracks, loggers, 10.0, -1.0, true, settings.isObliqueScene);
  }
  return true;
}

}  // namespace kwarel::calibration
