/*
 * Places and refines the secondary cameras of multi-camera rigs, and moves the reference role
 * within a rig when another camera clearly stands out. The normal path derives secondary poses
 * from their reference images, matches the rig images again, runs a rig bundle for the optimised
 * types and ends in a full bundle with track clean-up. The other path first estimates the
 * relatives from poses the images already have, and enters the same full bundle only if there was
 * something to estimate. Both paths change the cameras and tracks in place, and the rig type set
 * for a sensor decides how its images are treated.
 */
#include "kwarel_calibration_impl/RigProcessing.h"
#include "kwarel_calibration_impl/CallbackStream.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "kwarel_calibration_impl/GuidedMatching.h"
#include "kwarel_calibration_impl/RigRelatives.h"
#include "kwarel_calibration_impl/TrackExtension.h"
#include "kwarel_calibration_impl/TrackFilters.h"
#include "kwarel_calibration_processing/CalibrationBundle.h"
#include "kwarel_calibration_processing/SceneOperations.h"
#include "kwarel_calibration_processing/TrackConditioning.h"
#include "kwarel_calibration_processing/TrackOperations.h"

namespace kwarel::calibration {

namespace {

const RigSecondaryProcType& typeOf(const std::map<uint64_t, RigSecondaryProcType>& rigTypes, uint64_t id) {
  // A sensor without an entry in the rig settings ends the processing with out_of_range instead of
  // falling back to a default type.
  const auto found = rigTypes.find(id);
  if (found == rigTypes.end()) throw std::out_of_range("invalid map<K, T> key");
  return found->second;
}

// The types calibrate and calibrateRotation are not in this list because their relatives come from
// estimateRigRelatives().
bool isOptimisedType(RigSecondaryProcType type) {
  return type == RigSecondaryProcType::optRotRelWithSubset || type == RigSecondaryProcType::optRotRel ||
         type == RigSecondaryProcType::optAllRel || type == RigSecondaryProcType::optIndepend;
}

}  // namespace

void printRigCamera(std::ostream& stream, const CameraImageVector& cameras, const CameraInfoMap& cameraInfo,
                    uint64_t id) {
  stream << "ID " << id << " (";
  // A negative index means that no image uses this sensor; the name is then left out and the ID
  // alone identifies the camera.
  const int32_t first = cameras.firstImageOfSensor(id);
  if (first >= 0) stream << cameras[static_cast<std::size_t>(first)].sensorName() << " ";
  stream << id;
  if (const auto found = cameraInfo.find(id); found != cameraInfo.end()) {
    stream << ", [";
    for (const std::string& name : found->second) stream << " " << name;
    stream << " ]";
  }
}

namespace {

// A rig camera reference inside a log line.
struct RigCameraText {
  // Only references are held, so the object has to be streamed while the camera list and the info
  // map are alive; the uses here build it inside the log call.
  const CameraImageVector& cameras;
  const CameraInfoMap& cameraInfo;
  uint64_t id;
};

std::ostream& operator<<(std::ostream& stream, const RigCameraText& text) {
  printRigCamera(stream, text.cameras, text.cameraInfo, text.id);
  return stream;
}

}  // namespace

CameraRigProcessing::CameraRigProcessing(const SensorModels& sensors, const GeoCorrectionMap& corrections,
                                         CameraInfoMap cameraInfo, Settings settings, Resources resources,
                                         CameraImageVector& cameras, PointTrackVector& tracks,
                                         PointTrackControlVector& controls, ScaleConstraintVector& scales,
                                         OrientationConstraintVector& orientations, std::function<bool()> cancel,
                                         const LoggerCallbacks& logger)
    : sensors_(sensors), corrections_(corrections), cameraInfo_(std::move(cameraInfo)),
      settings_(std::move(settings)), resources_(resources), cameras_(cameras), tracks_(tracks), controls_(controls),
      scales_(scales), orientations_(orientations), cancel_(std::move(cancel)), logger_(logger) {}

int32_t CameraRigProcessing::subdivision() const {
  const auto n = static_cast<int64_t>(cameras_.countCalibrated());
  // With no calibrated image 4000 / 1 is held at 60; 99 images give 40; 199 give 20, which is
  // raised to 30. Adding 1 rules out a division by zero.
  return static_cast<int32_t>(std::clamp<int64_t>(4000 / (n + 1), 30, 60));
}

// Gives uncalibrated secondary images the pose that follows from their reference image and the rig
// relatives. It returns how many were placed and how many were calibrated already, which
// runNormal() compares to decide whether to go on.
std::pair<int32_t, int32_t> CameraRigProcessing::calibrateSecondaryCameras() {
  logger_.log(15, "Calibrate rig cameras");
  int32_t placed = 0, already = 0;
  for (std::size_t i = 0; i < cameras_.size(); ++i) {
    CameraImage& image = cameras_[i];
    // The index checks come before the settings lookup: sensors outside a rig may have no entry
    // there, and typeOf() would throw for them.
    if (image.status != Enabled || image.rigIndex == -1 || image.rigCameraIndex == -1) continue;
    const RigSecondaryProcType type = typeOf(settings_.rigOptimization, image.sensorId());
    // These two types get their relatives from the images' own poses, so placing the images from
    // the old relatives would feed the estimate its own input.
    if (type == RigSecondaryProcType::calibrate || type == RigSecondaryProcType::calibrateRotation) continue;
    if (image.calibrated) {
      logger_.log(10, "Secondary camera " + image.fileName() + " already calibrated");
      ++already;
      continue;
    }
    // An image whose capture has no reference image (-1) or a reference index outside the images
    // is not placed: reading that reference would be out of bounds.
    const int64_t reference = image.rigReferenceImage;
    if (reference < 0 || static_cast<std::size_t>(reference) >= cameras_.size() ||
        !cameras_[static_cast<std::size_t>(reference)].calibrated)
      continue;
    const RigPose pose = cameras_.rigSecondaryPose(i);
    image.camera->externals().setRotationParameters(pose.rotation, true);
    image.camera->externals().setPositionParameters(pose.position, true);
    image.calibrated = true;
    logger_.log(10, "Calibrated secondary camera " + image.fileName());
    ++placed;
  }
  if (placed > 0) logger_.log(20, logLine("Calibrated ", placed, " secondary rig cameras"));
  return {placed, already};
}

void CameraRigProcessing::logRigSummary() {
  for (std::size_t i = 0; i < cameras_.rigs.size(); ++i) {
    const CameraRig& rig = cameras_.rigs[i];
    logger_.log(20, logLine("Rig ", i, " <", rig.name, ">\n ref cam <",
                         RigCameraText{cameras_, cameraInfo_, rig.referenceSensorId}, " processing ",
                         toString(typeOf(settings_.rigOptimization, rig.referenceSensorId))));
    for (std::size_t j = 0; j < rig.relatives.size(); ++j) {
      const RigRelative& relative = rig.relatives[j];
      const Eigen::Vector3d degrees = relative.rotation.anglesInDegrees();
      logger_.log(20, logLine(" cam ", j, " <", RigCameraText{cameras_, cameraInfo_, relative.sensorId}, "> ID ",
                           relative.sensorId, " processing ", toString(typeOf(settings_.rigOptimization,
                                                                               relative.sensorId)),
                           " R [°] ", degrees.x(), " ", degrees.y(), " ", degrees.z(), " t ",
                           relative.translation.x(), " ", relative.translation.y(), " ", relative.translation.z()));
    }
  }
}

void CameraRigProcessing::runNormal() {
  if (cameras_.rigs.empty()) return;
  std::size_t secondaries = 0;
  for (const CameraImage& image : cameras_.images)
    secondaries += image.status == Enabled && image.rigIndex != -1 && image.rigCameraIndex != -1;
  if (secondaries == 0) {
    logger_.log(20, "No secondary rig cameras");
    return;
  }
  logger_.log(20, std::string(32, '*'));
  logger_.log(20, "******** rig processing ********");
  logger_.log(20, std::string(32, '*'));
  logRigSummary();
  const auto [placed, already] = calibrateSecondaryCameras();
  bool anyProcessed = false, anyOptimised = false;
  // The flags cover the whole settings map, so a single optimised sensor switches on the estimated
  // geometry and the rig bundle for the run.
  for (const auto& [id, type] : settings_.rigOptimization) {
    anyProcessed = anyProcessed || type != RigSecondaryProcType::none;
    anyOptimised = anyOptimised || isOptimisedType(type);
  }
  // Work goes on only if more images were placed now than were calibrated before: 10 placed and 4
  // already goes on, 5 and 5 stops, and so does 0 and 0.
  if (!anyProcessed || already >= placed) return;
  ReMatchProcessing::rematchRigFromFiles(
      {resources_.maxCPUs, resources_.useGpu}, settings_.pairGeneratorSettings, settings_.matchProcessingGeomSettings,
      anyOptimised ? ReMatchProcessing::GeometryEstimate::Estimate : ReMatchProcessing::GeometryEstimate::Known,
      ReMatchProcessing::SkipRigRematch::Never, settings_.matchingAlgorithm, settings_.featuresPath,
      settings_.matchesPath, cameras_, tracks_, cancel_, logger_);
  if (anyOptimised) {
    // The callback holds its own copy of the cancel function, and testing it first lets an empty
    // function mean that nothing cancels.
    const std::function<bool()> cancel = cancel_;
    // Internals and externals are both None here; they are left to the full bundle in optimise(),
    // which follows with the configured settings.
    runRigBundle(resources_.maxCPUs, settings_.bundleType, OptimIntType::None, OptimExtType::None,
                 settings_.rigOptimization, subdivision(), &sensors_, cameras_, tracks_, logger_,
                 [cancel](uint64_t) { return cancel && cancel(); });
  }
  optimise(false);
}

void CameraRigProcessing::estimateAndOptimise() {
  // The estimate returns false when no rig camera has an estimating type; the poses are unchanged
  // then and no bundle is run.
  if (estimateRigRelatives(cameras_, tracks_, settings_.rigOptimization, logger_)) optimise(true);
}

void CameraRigProcessing::optimise(bool relativesEstimated) {
  const bool nothing =
      settings_.externalsOptimType == OptimExtType::None &&
      std::all_of(settings_.internalsOptimType.begin(), settings_.internalsOptimType.end(),
                  [](const auto& entry) { return entry.second == OptimIntType::None; });
  // Returning here also skips the track clean-up, unlike ReMatchProcessing::optimize(), which
  // cleans up without a bundle too.
  if (nothing) return;
  std::vector<uint64_t> all(cameras_.size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
  ICalibrationBundle::BundleImages selection;
  selection.images =
      imagesWithObservations(resources_.maxCPUs, all, subdivision(), cameras_, tracks_, controls_, logger_);
  PointTrackStructVector noRecords;
  IntersectionTrackVector noIntersections;
  auto bundle = createGeoBundle(resources_.maxCPUs, &sensors_, &corrections_, settings_.bundleType, &cameras_, &tracks_,
                                &noRecords, &noIntersections, &controls_, &orientations_, &scales_);
  bundle->setGeoWeight({1000.0, 1000.0, 1.0});
  bundle->setSolverOptions(adjustmentParameters(1e-6, 0.05, 0.4, 0.0));
  const std::function<bool()> cancel = cancel_;
  bundle->setCallbacks([cancel](uint64_t) { return cancel && cancel(); }, logger_);
  ICalibrationBundle::AdjustmentControl control;
  control.internalsOptimization = settings_.internalsOptimType;
  control.externalsOptimization = static_cast<int32_t>(settings_.externalsOptimType);
  control.biasCentreMode = 1;  // the block's rotation bias against the IMU angles is estimated too
  ICalibrationBundle::RigSettings rigs;
  rigs.rigProcessing = settings_.rigOptimization;
  rigs.rigOverride = relativesEstimated ? 2 : 0;
  rigs.rigsPresent = true;
  bundle->run(selection, control, rigs);  // a failed run is logged there; the clean-up follows

  removeTracksByWeight(tracks_, logger_, 0.5);
  removeProjectionsByError(cameras_, tracks_, logger_);
  // The order matters: errors are computed anew after projections were dropped, and only then
  // compared with 10.0, a wider limit than the 2.5 used after a rematch.
  for (PointTrack& track : tracks_) cameras_.computeTrackError(track);
  removeTracksByError(tracks_, 10.0, logger_);
  tracks_.removeTracksRig(cameras_, logger_);
  tracks_.computeConsistentTracks(cameras_, 2.5, logger_);
  logTrackReprojectionStatistics(cameras_, tracks_, "After removing measurments weight", logger_.info);
}

// Hands the reference role of a rig to the secondary camera whose median observation count is
// clearly the highest. A rig is considered only if all its cameras share one type, and that type
// is among the four tested below. The medians are taken once, before any rig is changed, so a
// change to one rig does not shift the figures used for the next.
void changeRigReferenceCameras(CameraImageVector& cameras, const PointTrackStructVector& tracks,
                               const std::map<uint64_t, RigSecondaryProcType>& rigTypes,
                               const CameraInfoMap& cameraInfo, const LoggerCallbacks& logger) {
  const std::map<uint64_t, SensorObservationStatistics> statistics = perSensorObservationStatistics(cameras, tracks);
  const auto medianOf = [&statistics](uint64_t id) {
    const auto found = statistics.find(id);
    if (found == statistics.end()) throw std::out_of_range("invalid map<K, T> key");
    return found->second.median;
  };
  for (std::size_t b = 0; b < cameras.rigs.size(); ++b) {
    const CameraRig& rig = cameras.rigs[b];
    const RigSecondaryProcType t = typeOf(rigTypes, rig.referenceSensorId);
    if (t != RigSecondaryProcType::matchOnly && t != RigSecondaryProcType::optRotRel &&
        t != RigSecondaryProcType::optAllRel && t != RigSecondaryProcType::optIndepend)
      continue;
    if (std::any_of(rig.relatives.begin(), rig.relatives.end(),
                    [&](const RigRelative& r) { return typeOf(rigTypes, r.sensorId) != t; }))
      continue;
    const double u = medianOf(rig.referenceSensorId);
    logger.log(20, logLine("rig ", b, " <", rig.name, "> ref cam ",
                           RigCameraText{cameras, cameraInfo, rig.referenceSensorId}, " med matches ", u));
    std::vector<double> ratios;
    for (std::size_t i = 0; i < rig.relatives.size(); ++i) {
      const double m = medianOf(rig.relatives[i].sensorId);
      logger.log(20, logLine("rig ", b, " cam ", i, " ", RigCameraText{cameras, cameraInfo, rig.relatives[i].sensorId},
                          " med matches ", m));
      ratios.push_back(m / u);
    }
    // A rig without secondary cameras has no camera to become the reference (and no largest ratio).
    if (ratios.empty()) continue;
    const auto k = static_cast<std::size_t>(std::max_element(ratios.begin(), ratios.end()) - ratios.begin());
    // The best ratio must beat the reference by more than 20 % and every other secondary camera by
    // more than 10 %. With medians of 100 for the reference and 150 and 130 for the others, 1.5
    // exceeds both 1.2 and 1.43, so the reference changes; with 150 and 140 the bar is 1.54 and it
    // stays.
    bool clear = ratios[k] > 1.2;
    for (std::size_t i = 0; i < ratios.size() && clear; ++i)
      if (i != k) clear = ratios[k] > 1.1 * ratios[i];
    if (!clear) continue;
    // The line keeps its fixed "to ID " ahead of the camera reference, which starts with "ID " itself.
    logger.log(20, logLine("Rig <", rig.name, ">: changing reference camera to ID ",
                           RigCameraText{cameras, cameraInfo, rig.relatives[k].sensorId}));
    // The change is made on a copy, because rig refers into the camera list and its relatives
    // still supply the new sensor ID; assignRig() then hands over the finished rig as a whole.
    CameraRig changed = rig;
    changed.changeReference(rig.relatives[k].sensorId);
    cameras.assignRig(b, changed);
  }
}

}  // namespace kwarel::calibration
