#include <algorithm>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "kwarel_calibration_impl/CalibrationUtilities.h"
#include "kwarel_calibration_impl/FeatureExtraction.h"
#include "kwarel_calibration_impl/FeatureMatching.h"
#include "kwarel_calibration_impl/GuidedMatching.h"
#include "kwarel_calibration_impl/MatchProcessing.h"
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
  if (pairTable_ == nullptr) throw std::logic_error("Rematch processing without its pair table and lists");
  loggers_.log(20, std::string("Rematch ") + (reoptimize ? "reoptimize" : ""));
  // Without a set of its own the manager takes the file's settings (keypoint scale and kind).
  FeatureManager manager{FeatureLogger(loggers_)};
  if (!manager.readKwb(settings_.featuresPath, cameras_.pathImageIdPairs(), true) || !manager.featureSet)
    throw std::runtime_error("Could not read features for rematch processing.");
  const std::function<void(int)> parent = [this](int p) {
    if (loggers_.progress) loggers_.progress(p);
  };
  progress_ = subProgress(parent, 0, 10);
  progress_(0);
  if (!rematchCameraPositions(*manager.featureSet)) {
    loggers_.log(10, "Rematch based on camera positions failed.");
    throw std::runtime_error(kFailed);
  }
  progress_ = subProgress(parent, 10, 60);
  progress_(0);
  if (!rematchCalibratedCameras(*manager.featureSet)) {
    loggers_.log(10, "Rematch calibrated cameras failed.");
    throw std::runtime_error(kFailed);
  }
  progress_ = subProgress(parent, 60, 100);
  progress_(0);
  if (!optimize(reoptimize ? OptimiseType::Reoptimise : OptimiseType::Rematch)) {
    loggers_.log(10, "Rematch optimisation failed.");
    throw std::runtime_error(kFailed);
  }
  loggers_.log(15, "Filter automatic tie points");
  const PointTrackControlVector noControls;
  filterCameraTracksWithControls(cameras_, tracks_, 20, allRigsStandard(settings_.rigOptimization), noControls, 4,
                                 loggers_);
}

bool ReMatchProcessing::rematchCameraPositions(const FeatureSet& features) {
  if (pairTable_ == nullptr) throw std::logic_error("Rematch processing without its pair table and lists");
  const auto check = [this] {
    if (cancel_()) throw AbortProcessing();
  };
  loggers_.log(20, "Rematch camera positions");
  const std::string& path = settings_.matchesPath;
  std::optional<MatchSet> read =
      readMatchSet(path, cameras_.imagePaths(), cameras_.imageIds(), FeatureLogger(loggers_));
  MatchSet matches = read ? std::move(*read) : MatchSet();
  loggers_.log(20, "Number of existing pairs: " + std::to_string(matches.pairs.size()));
  check();
  PairGenerator generator(settings_.pairGeneratorSettings, *pairTable_, cameras_, tracks_,
                          *controlPoints_, cancel_, &loggers_);
  generator.setExistingPairs(matches.pairs);
  generator.logPairs();
  check();
  generator.generateRematchPairs();
  matches.setPairs(generator.pairs(), cameras_.imageIds());
  const std::string count = std::to_string(generator.pairs().size());
  if (matches.hasUnmatchedPairs()) {
    loggers_.log(20, "Need to rematch based on camera positions: " + count + " nr pairs");
    MatchProcessing matching(resources_, settings_.doMatchesCrossCheck, features, matches, imagePathOf(cameras_),
                             loggers_);
    matching.setCancelCallback(cancel_);
    if (!matching.runStep("Computing rematches", std::max<uint64_t>(resources_.maxCPUs, 1), progress_)) {
      check();  // a stopped matching is a cancel, not a failure
      return false;
    }
    // A write that fails is said: the later steps would otherwise go on from the old file without
    // the new pairs and nobody would know why.
    if (!writeMatchSet(path, matches)) loggers_.log(30, "Could not write the matches file " + path);
  } else {
    loggers_.log(20, "No need to rematch based on camera positions: " + count + " nr pairs");
  }
  check();
  addTracksWithError(cameras_, matches.pairs, matches.matches, features.keypoints(), features.depths(),
                     settings_.robustRematch ? 20.0 : 2.5, tracks_, loggers_);
  return true;
}

int32_t rematchSubdivision(std::size_t images) {
  return std::clamp<int32_t>(static_cast<int32_t>(4000 / (images + 1)), 10, 40);
}

bool ReMatchProcessing::optimize(OptimiseType type) {
  if (pairTable_ == nullptr) throw std::logic_error("Rematch processing without its pair table and lists");
  const auto check = [this] {
    if (cancel_()) throw AbortProcessing();
  };
  const std::size_t n = cameras_.size();
  const int32_t subdivision = rematchSubdivision(n);
  check();
  cameras_.computeNoiseDistribution(0, loggers_);  // only its bias estimate matters here
  cameras_.gpsOutlierProbability = 0.0;
  cameras_.setGpsCauchyLossScale(settings_.cauchyLossScaleForGPS);
  cameras_.imuOutlierProbability = 0.0;
  cameras_.setImuCauchyLossScale(2.5);
  const auto scaleText = [](const std::optional<double>& scale) { return text(scale ? *scale : -1.0); };
  loggers_.log(20, "GPS outlier probability: " + text(cameras_.gpsOutlierProbability) +
                       ", CL scale: " + scaleText(cameras_.gpsCauchyLossScale()));
  loggers_.log(20, "IMU outlier probability: " + text(cameras_.imuOutlierProbability) +
                       ", CL scale: " + scaleText(cameras_.imuCauchyLossScale()));
  const bool noInternals = std::all_of(settings_.internalsOptimType.begin(), settings_.internalsOptimType.end(),
                                       [](const auto& entry) { return entry.second == OptimIntType::None; });
  if (!(noInternals && settings_.externalsOptimType == 0)) {
    std::vector<uint64_t> all(n);
    for (std::size_t i = 0; i < n; ++i) all[i] = i;
    PointTrackControlVector noControls;
    ICalibrationBundle::BundleImages selection;
    selection.images =
        imagesWithObservations(resources_.maxCPUs, all, subdivision, cameras_, tracks_, noControls, loggers_);
    OrientationConstraintVector noOrientations;
    ScaleConstraintVector noScales;
    auto bundle = createGeoBundle(resources_.maxCPUs, sensors_, geoCorrections_, settings_.bundleType,
                                  &cameras_, &tracks_, thirdList_, adjustmentData_, &noControls,
                                  &noOrientations, &noScales);
    bundle->setGeoWeight({geoWeightScale, geoWeightScale, 0.0});
    bundle->setSolverOptions(adjustmentParameters(1e-10, 0.05, 0.1, 0.0));
    bundle->setCallbacks(
        [this](uint64_t iteration) {
          progress_(static_cast<int>(iteration));
          return cancel_();
        },
        loggers_);
    ICalibrationBundle::AdjustmentControl control;
    control.internalsOptimization = settings_.internalsOptimType;
    control.externalsOptimization = settings_.externalsOptimType;
    control.biasCentreMode = 1;  // the block's rotation bias against the IMU angles is estimated too
    ICalibrationBundle::RigSettings rigs;
    rigs.rigProcessing = settings_.rigOptimization;
    rigs.rigsPresent = !cameras_.rigs.empty();
    bundle->run(selection, control, rigs);  // a failed run is logged there; the clean-up follows
  }
  check();
  removeTracksByWeight(tracks_, loggers_, 0.5);
  removeProjectionsByError(cameras_, tracks_, loggers_);
  for (PointTrack& track : tracks_) cameras_.computeTrackError(track);
  removeTracksByError(tracks_, 2.5, loggers_);
  removeTracksBySize(tracks_, 1, loggers_);
  tracks_.computeConsistentTracks(cameras_, 2.5, loggers_);
  if (!cameras_.rigs.empty()) tracks_.removeRigTracks(cameras_, loggers_);
  check();
  if (cameras_.countGeolocated() <= 2 && type == OptimiseType::Rematch) {
    loggers_.log(20, "less that 3 geotagged images ");
    alignToLocalFrame(cameras_, {}, tracks_, loggers_, 10.0, -1.0, true, settings_.isObliqueScene);
  }
  return true;
}

}  // namespace kwarel::calibration
