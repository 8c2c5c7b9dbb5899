/*
 * Ties a reconstructed scene, or a set of block files, to control points, and otherwise to camera
 * geolocations when reoptimising, then refines it by bundle adjustment. Both entry routes meet in
 * transformGeoReference: run passes the object's own scene, while transformGeoReferenceClusters
 * loads blocks on a thread pool and writes them back. There, points are triangulated first, a
 * rigid transform is estimated and applied, noise and bias are recomputed in the new frame, and
 * runGeoBundle adjusts and filters the result. ITPs may then be extended and merged, with further
 * bundle runs over the same containers. Progress and cancellation travel through one callback that
 * the bundle runs of a task share.
 */
#include "kwarel_calibration_impl/GCPProcessing.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <optional>
#include <set>
#include <stdexcept>

#include "BlockTasks.h"
#include "GeoBundleSteps.h"
#include "OutlierModels.h"
#include "kwarel_calibration_impl/BlockGeoreference.h"
#include "kwarel_calibration_impl/CalibrationUtilities.h"
#include "kwarel_calibration_impl/CallbackStream.h"
#include "kwarel_calibration_impl/ClusterRecords.h"
#include "kwarel_calibration_impl/StrategyOptions.h"
#include "kwarel_calibration_impl/TiePointMerging.h"
#include "kwarel_calibration_impl/TrackExtension.h"
#include "kwarel_calibration_impl/TrackFilters.h"
#include "kwarel_calibration_impl/TrackTriangulation.h"
#include "kwarel_calibration_ioutils/ResourceProbes.h"
#include "kwarel_calibration_ioutils/Timing.h"
#include "kwarel_calibration_processing/CalibrateProcessingCommon.h"
#include "kwarel_calibration_processing/Georeference.h"
#include "kwarel_calibration_processing/TrackConditioning.h"
#include "kwarel_calibration_processing/TrackOperations.h"
#include "kwarel_calibration_types/CalibrationTables.h"
#include "kwarel_calibration_types/SceneTransform.h"

namespace kwarel::calibration {

namespace {

// Has two uses: it decides whether strategy 2 may keep optimising the internals, and it picks
// between the "GCP" and "MTP" tag in the log. Both look at the type alone, so a point that could
// not be triangulated still counts.
bool isGroundOrCheckPoint(const PointTrackControl& control) {
  return control.type == GCP3D || control.type == GCP2D || control.type == CheckPoint;
}

std::size_t enabledCalibratedCount(const CameraImageVector& cameras) { return cameras.countCalibratedEnabled(); }

// The name a control-point run is timed under, by processing type.
const char* processingTypeLabel(int32_t type) {
  // The order must match the numeric values of GCPProcessing::ProcType, because
  // processControlPoints casts the same integer to that enum. There is no range check here; the
  // caller has to reject anything outside 0 to 3 first.
  static const char* const labels[] = {"pipeline_block", "pipeline", "reoptimise", "reoptimise_rematch"};
  return labels[type];
}

}  // namespace

// A control point passes two stages, a robust linear solution and then a refinement that starts
// from it, and a failure in either is logged and skips to the next point without stopping the
// rest.
void GCPProcessing::triangulateControlTracks(const CameraImageVector& cameras, PointTrackControlVector& controls,
                                             const LoggerCallbacks& logger) {
  // Besides saving work, this return protects the points.front() call in the next statement, which
  // is undefined on an empty vector. That message names the type of the first point for the whole
  // set; the messages in the loop use the type of the point at hand.
  if (controls.size() == 0) return;
  logger.log(20, logLine("Triangulate ", controls.size(), " ", toString(controls.points.front().type), "s"));
  TrackTriangulationContext context(&cameras, &logger);
  for (PointTrackControl& control : controls.points) {
    // Robust triangulation, then the structure-only EM refinement of the point (noise
    // determinant at least 625).
    const std::string label = toString(control.type);
    // Cleared before the attempts so that a flag from an earlier pass does not carry over to a
    // point that can no longer be triangulated.
    control.active = false;
    if (!control.compute3DPointLinearRobust(cameras, logger)) {
      logger.log(20, label + " <" + control.label + "> not visible");
      continue;
    }
    if (!context.refineControlTrack(control, 625.0, false)) {
      logger.log(20, label + " <" + control.label + "> no valid p3");
      continue;
    }
    // The stored error is a squared quantity, so its root goes to the log: a stored 6.25 is
    // printed as 2.5.
    logger.log(20, logLine(label, " <", control.label, "> err reproj ", std::sqrt(control.error)));
    logger.log(10, logLine(label, " <", control.label, "> 3d ", control.position));
  }
  logger.log(20, "Triangulate done.");
}

// Follows the same two stages as triangulateControlTracks, but the refinement needs a PointTrack,
// so it runs on a converted copy of the marks.
void GCPProcessing::triangulateItps(const CameraImageVector& cameras, IntersectionTrackVector& itps,
                                    const LoggerCallbacks& logger) {
  if (itps.empty()) return;
  logger.log(20, logLine("Triangulate ", itps.size(), " ITPs"));
  TrackTriangulationContext context(&cameras, &logger);
  for (ImageMarkSet& itp : itps) {
    // Validity is withdrawn first and given back after both stages have succeeded, so a continue
    // in between skips the line that would mark the ITP valid.
    itp.setValid(0);
    if (!itp.compute3DPointLinearRobust(cameras, logger)) {
      logger.log(20, "ITP <" + itp.name + "> not visible");
      continue;
    }
    // The refinement works on the marks as a track; its point and weights come back.
    PointTrack track = marksAsTrack(itp);
    if (!context.bundleStrEM(track, 625.0, false)) {
      logger.log(20, "ITP <" + itp.name + "> no valid p3");
      continue;
    }
    // Reached after a successful refinement only, so a rejected track does not hand its point or
    // weights back to the ITP.
    takePointAndWeights(itp, track);
    itp.score = track.error;
    itp.setValid(1);
    logger.log(20, logLine("ITP <", itp.name, "> err reproj ", std::sqrt(track.error)));
    logger.log(10, logLine("ITP <", itp.name, "> 3d ", itp.position));
  }
  logger.log(20, "Triangulate done.");
}

namespace {

// The distance filter: observations at 100 times their sensor's median distance or beyond.
void removeByDistanceMedians(const CameraImageVector& cameras, PointTrackVector& tracks,
                             const LoggerCallbacks& logger) {
  auto medians = computeTrackDistanceMedians(tracks, cameras, logger);
  // Turns medians into limits in place, one per map entry: a median distance of 30 becomes a limit
  // of 3000.
  for (auto& entry : medians) entry.second *= 100.0;
  removeTracksDist(tracks, cameras, medians, logger);
}

}  // namespace

// Thins tracks and ITPs after a bundle, from single observations up to whole tracks. ITPs pass
// through the same filters as ordinary tracks but with wider error limits, 5.0 against 2.5 per
// track. The order matters, since later filters work on what the earlier ones left.
void filterGeoBundleTracks(const CameraImageVector& cameras, PointTrackVector& tracks, IntersectionTrackVector& itps,
                           bool rigs, const LoggerCallbacks& logger) {
  filterItpsAsTracks(itps, [&](PointTrackVector& marks) {
    removeTracksByWeight(tracks, logger, 0.5);
    removeTracksByWeight(marks, logger, 0.5);
    removeProjectionsByError(cameras, tracks, logger, std::nullopt);
    removeProjectionsByError(cameras, marks, logger, 10.0);
    // Dropping projections changes the observations that a track's error is made from, so errors
    // are recomputed before the filters by track error run.
    for (PointTrack& track : tracks) cameras.computeTrackError(track);
    for (PointTrack& track : marks) cameras.computeTrackError(track);
    removeTracksByError(tracks, 2.5, logger);
    removeTracksByError(marks, 5.0, logger);
    removeTracksBySize(tracks, 1, logger);
    removeTracksBySize(marks, 1, logger);
    // Medians are taken last, after the weight, error and size filters, so observations already
    // rejected do not shift them. Tracks and marks are handled in separate calls and get their own
    // medians.
    removeByDistanceMedians(cameras, tracks, logger);
    removeByDistanceMedians(cameras, marks, logger);
  });
  tracks.computeConsistentTracks(cameras, 2.5, logger);
  itps.computeConsistentTracks(cameras, 5.0, logger);
  if (rigs) tracks.removeTracksRig(cameras, logger);
  // The consistency and rig steps ran after the first size filter, so track sizes are checked once
  // more for both sets.
  filterItpsAsTracks(itps, [&](PointTrackVector& marks) {
    removeTracksBySize(tracks, 1, logger);
    removeTracksBySize(marks, 1, logger);
  });
}

// The common starting point for both solver runs in runGeoBundle: the lever arm run takes a fresh
// copy and changes nothing but the initial damping.
ICalibrationBundle::AdjustmentParameters geoBundleSolverOptions() {
  return adjustmentParameters(1e-10, 0.01, 0.1, 0.0);
}

// The divisor falls as the number of images grows, within 10 and 40. Up to 99 images it is 40
// (4000 / 100), at 199 it is 20, and from 363 on it stays at 10. The added 1 keeps the division
// defined when no image is enabled, where 4000 is clamped to 40. The division is integral: 150
// images give 4000 / 151, that is 26.
int64_t geoBundleTrackDivisor(std::size_t enabledCalibratedImages) {
  return std::clamp<int64_t>(4000 / (static_cast<int64_t>(enabledCalibratedImages) + 1), 10, 40);
}

// Copies the settings unchanged. internalsOptimStrategy is not consulted here; that happens in
// makeGcpProcessingOptions, which builds on this result and may freeze the internals.
GCPProcessing::Options makeClusterGcpOptions(const InitialProcessingSettings& settings) {
  GCPProcessing::Options options;
  options.internalsOptimType = settings.internalsOptimType;
  options.externalsOptimType = settings.externalsOptimType;
  options.leverarmOptimType = settings.leverarmOptimType;
  options.optimizerType = settings.optimizerType;
  options.rigOptimization = settings.rigOptimization;
  options.extendItps = settings.extendItps;
  options.cauchyLossScaleForGPS = settings.cauchyLossScaleForGPS;
  return options;
}

GCPProcessing::Options makeGcpProcessingOptions(const InitialProcessingSettings& settings,
                                                const PointTrackControlVector& controls) {
  GCPProcessing::Options options = makeClusterGcpOptions(settings);
  const bool groundPoints = std::any_of(controls.points.begin(), controls.points.end(), isGroundOrCheckPoint);
  // Strategy 1 freezes the internals whatever the points are. Strategy 2 freezes them when there
  // is no GCP3D, GCP2D or CheckPoint, so a single check point is enough to keep them free. Any
  // other strategy leaves the copied settings alone.
  if (settings.internalsOptimStrategy == 1 || (settings.internalsOptimStrategy == 2 && !groundPoints))
    setAllEntries(options.internalsOptimType, OptimIntType::None);
  return options;
}

GCPProcessing::GCPProcessing(uint64_t threads, uint64_t memoryLimitMiB, const SensorModels& sensors,
                             const GeoCorrectionMap& corrections, const ImageSegmentGraphs& segmentGraphs,
                             Options options, int32_t biasTypeSelector, CameraImageVector& cameras,
                             PointTrackVector& tracks, IntersectionTrackVector& itps, PointTrackControlVector& controls,
                             ScaleConstraintVector& scales, OrientationConstraintVector& orientations,
                             SensorPixelRanges pixelRanges, std::function<bool()> cancel, const LoggerCallbacks& logger)
    // A thread count of 0 would leave OpenMP and the block pool without a thread: one at least.
    : threads_(std::max<uint64_t>(threads, 1)), memoryLimitMiB_(memoryLimitMiB), sensors_(sensors),
      corrections_(corrections), segmentGraphs_(segmentGraphs), options_(std::move(options)),
      biasTypeSelector_(biasTypeSelector), cameras_(cameras), tracks_(tracks), itps_(itps), controls_(controls),
      scales_(scales), orientations_(orientations), pixelRanges_(std::move(pixelRanges)),
      cancel_(std::move(cancel)), logger_(logger) {
  logger_.log(20, "*******************************");
  logger_.log(20, "******* GCPProcessing *********");
  logger_.log(20, "*******************************");
  for (const types::ScaleConstraint& scale : scales_)
    logger_.log(10, logLine("Scale object\n", "\tgcpId[0] = ", scale.firstPoint, "\tgcpId[1] = ", scale.secondPoint,
                            "\tlength = ", scale.distance));
  for (const types::OrientationConstraint& orientation : orientations_)
    logger_.log(10, logLine("Orientation object\n", "\tgcpId[0] = ", orientation.firstPoint,
                            "\tgcpId[1] = ", orientation.secondPoint, "\taxis = ", orientation.axis));
}

// Handles the whole scene in one piece with the full thread count. It draws from the member
// generator without reseeding it, so a second run on the same object continues the random sequence
// and may sample differently.
void GCPProcessing::run(ProcType type) {
  const OmpThreadCountScope openmp(static_cast<int>(threads_));
  progress_.reset();
  transformGeoReference(cameras_, tracks_, itps_, controls_, scales_, orientations_, type, generator_);
}

// Counts the constraints that control points put on a block and asks for at least 6. Three GCP3D
// points give 6 and suffice. Two give 5 and need one orientation constraint. One gives 3 and needs
// two orientations plus a scale. With none, the caps allow 0 + 2 + 1 = 3, so the block is not
// fixed.
bool controlPointsFixBlock(const CameraImageVector& cameras, const PointTrackControlVector& controls,
                           const ScaleConstraintVector& scales, const OrientationConstraintVector& orientations) {
  std::set<uint64_t> seen;  // control-point numbers seen in two or more calibrated images
  int64_t groundPoints = 0;
  for (const PointTrackControl& control : controls.points) {
    // A point in fewer than two calibrated images is left out altogether: it adds nothing itself,
    // and constraints that name it do not count either. Points of other types than GCP3D still
    // enter the set, so they can carry an orientation or scale constraint.
    if (control.countCalibratedObservations(cameras) < 2) continue;
    seen.insert(control.number);
    if (control.type == GCP3D) ++groundPoints;
  }
  const auto both = [&seen](uint64_t a, uint64_t b) { return seen.count(a) != 0 && seen.count(b) != 0; };
  // Two points get 5 instead of 3 * 2 = 6, because the scene can still turn about the line through
  // them. Three or more are capped at 6.
  const int64_t g = groundPoints == 2 ? 5 : std::min<int64_t>(3 * groundPoints, 6);
  int64_t o = 0, sc = 0;
  for (const types::OrientationConstraint& orientation : orientations)
    if (both(orientation.firstPoint, orientation.secondPoint)) ++o;
  // Two known points already settle the scale through their distance, so a scale constraint would
  // add nothing new from g = 5 upward. Two points with a scale but no orientation therefore stay
  // at 5 and do not fix the block.
  if (g < 5)
    for (const types::ScaleConstraint& scale : scales)
      if (both(scale.firstPoint, scale.secondPoint)) ++sc;
  return g + std::min<int64_t>(o, 2) + std::min<int64_t>(sc, 1) >= 6;
}

bool GCPProcessing::transformGeoReferenceClusters(const std::vector<std::string>& files) {
  progress_.reset();
  // A single file goes through the block route only if there are rigs and allRigsStandard accepts
  // them; in the other cases the function returns false and leaves the file untouched.
  if (files.size() == 1 && !(!cameras_.rigs.empty() && allRigsStandard(options_.rigOptimization))) return false;
  // Must be set before the tasks start: georeferenceBlock reads its path from this list by index
  // and uses the list's length to share out the threads.
  blockFiles_ = files;
  // False also when a block task threw (the pool drops the blocks still queued): those blocks were
  // not moved onto the control points, and the caller would otherwise merge them and report the
  // map as georeferenced on them.
  return runBlockTasks(threads_, blockFiles_.size(), [this](std::size_t i) { georeferenceBlock(i); }, logger_);
}

// Runs as a pool task for one file: load, georeference, judge, write back to the same path. It
// works on local containers, so blocks do not share scene data with one another.
void GCPProcessing::georeferenceBlock(std::size_t index) {
  // Splits the threads between the blocks running side by side: 16 threads over 5 blocks give 3
  // each, while 4 over 10 give 0, which is raised to 1. The inner maximum keeps the divisor from
  // being 0.
  const OmpThreadCountScope openmp(
      static_cast<int>(std::max<uint64_t>(threads_ / std::max<std::size_t>(blockFiles_.size(), 1), 1)));
  const std::string& path = blockFiles_[index];
  ClusterSummary header;
  CameraImageVector cameras;
  PointTrackVector tracks;
  PointTrackControlVector controls;
  if (!readCameraTracks(path, cameras, tracks, controls, header, logger_)) {
    // A failed read may leave containers partly filled. Emptying them sends the block down the
    // same path as one with too few tracks, so it is logged with 0 tracks and its file is not
    // rewritten.
    cameras = CameraImageVector();
    tracks.clear();
    controls = PointTrackControlVector();
  }
  if (tracks.size() < 20) {
    logger_.log(20, logLine("Block ", path, " has: ", tracks.size(), " tracks."));
    return;
  }
  // transformGeoReference writes estimated weights into the orientations, so tasks running at once
  // need their own copies; the shared members are only read here.
  ScaleConstraintVector scales = scales_;
  OrientationConstraintVector orientations = orientations_;
  // Blocks carry no ITPs. The empty vector makes the ITP triangulation return at once and skips
  // the extension and merging stage.
  IntersectionTrackVector noItps;
  // Blocks run at once on the pool threads: drawing from the object's one generator there would
  // be a data race, its state torn between threads and the samples undefined. Each block draws
  // from its own generator with the same default seed, so a block's result does not depend on
  // which blocks ran beside it.
  std::mt19937 generator(5489u);
  transformGeoReference(cameras, tracks, noItps, controls, scales, orientations, ProcType::PipelineBlock, generator);
  // Judged after the adjustment, so that the count of observations rests on the images still
  // calibrated then. The flag is stored in the block file with the scene.
  const bool fixed = controlPointsFixBlock(cameras, controls, scales, orientations);
  writeCameraTracks(path, cameras, tracks, controls, fixed, logger_);
}

// Builds the callback for a bundle run. It records the percentage under the given task, reports
// the overall progress, and returns true when cancellation is requested; with no cancel function
// set it returns false. It captures this, so it must not outlive the object.
std::function<bool(uint64_t)> GCPProcessing::bundleProgress(uint64_t task) {
  return [this, task](uint64_t percent) {
    // The accumulator refuses a percentage above 100, which would end the bundle with an error.
    progress_.setProgress(task, std::min<uint64_t>(percent, 100));
    const int32_t overall = progress_.update();
    if (logger_.progress) logger_.progress(overall);
    return cancel_ && cancel_();
  };
}

void GCPProcessing::logCameraPositions(const CameraImageVector& cameras) const {
  // Checked up front so that nothing is looped over or formatted when there is no debug sink.
  if (!logger_.debug) return;
  for (const CameraImage& image : cameras.images) {
    if (!image.hasGeolocation()) continue;
    CallbackStream line(logger_.debug);
    line << std::setprecision(15) << "Camera <" << image.fileName() << "> position prior " << image.geolocation;
    // The prior is logged for an image with a geolocation even if it was not calibrated; position,
    // error and weight need an enabled image with a camera.
    if (image.status == Enabled && image.camera)
      line << " " << " current position " << image.cameraPosition() << " 3D error "
           << (image.geolocation - image.cameraPosition()) << " inlier probability " << image.positionWeight;
  }
}

void GCPProcessing::logSensors(const CameraImageVector& cameras) const {
  if (!logger_.info) return;
  std::set<uint64_t> seen;
  for (const CameraImage& image : cameras.images) {
    // Images can share a sensor, so its internals are printed for the first image that carries it.
    // The camera test comes first: an image without a camera must not mark the sensor as seen, or
    // a later image that has one would be skipped.
    if (!image.camera || !seen.insert(image.sensorId()).second) continue;
    CallbackStream line(logger_.info);
    line << "Sensor " << image.sensorId() << " internals: ";
    image.camera->internalsHandle()->print(line);
  }
}

// Points that are neither active nor measured are skipped. The error is reference minus estimate,
// logged for GCP3D and CheckPoint alone. Observations are listed on request, as after the bundle.
void GCPProcessing::logControlPoints(const PointTrackControlVector& controls, const CameraImageVector& cameras,
                                     bool withObservations) const {
  for (const PointTrackControl& control : controls.points) {
    if (!control.active && !control.measured) continue;
    if (logger_.debug) {
      CallbackStream line(logger_.debug);
      line << (isGroundOrCheckPoint(control) ? "GCP" : "MTP") << " <" << control.label << "> type "
           << toString(control.type) << " opt pos " << control.position << " xyz " << control.referencePosition;
    }
    if ((control.type == GCP3D || control.type == CheckPoint) && logger_.info) {
      CallbackStream line(logger_.info);
      line << "GCP <" << control.label << "> 3D error " << (control.referencePosition - control.position);
    }
    if (!withObservations || !logger_.debug) continue;
    for (const auto& observation : control.observations) {
      // The index is signed, so a negative value must be ruled out before the cast, which would
      // turn it into a huge number.
      if (observation.imageIndex < 0 || static_cast<std::size_t>(observation.imageIndex) >= cameras.size()) continue;
      const CameraImage& image = cameras[static_cast<std::size_t>(observation.imageIndex)];
      CallbackStream line(logger_.debug);
      line << " clicked in cam " << observation.imageIndex << " p3 " << image.cameraPosition() << " rot "
           << image.camera->externals().rotation().angles();
    }
  }
}

// Returns true if a transform was found and the bundle runs succeeded. Without a transform the
// scene stays in its frame but is still adjusted, and the result is false. A failed bundle returns
// false as well, after the containers may already have been moved.
bool GCPProcessing::transformGeoReference(CameraImageVector& cameras, PointTrackVector& tracks,
                                          IntersectionTrackVector& itps, PointTrackControlVector& controls,
                                          ScaleConstraintVector& scales, OrientationConstraintVector& orientations,
                                          ProcType type, std::mt19937& generator) {
  const auto task = static_cast<uint64_t>(progress_.addTask(1.0));
  const LoggerCallbacks quiet = withDebugSink(logger_);
  triangulateControlTracks(cameras, controls, quiet);
  triangulateItps(cameras, itps, quiet);
  if (logger_.debug) {
    CallbackStream line(logger_.debug);
    line << std::setprecision(15) << "GPS bias before bundle " << cameras.bias
         << "\nCamera position before apply rigid transform";
  }
  logCameraPositions(cameras);
  if (type == ProcType::Reoptimise) {
    int32_t kind = cameras.bias.type;
    // Takes the lowest bit off the odd types, so 3 becomes 2. It is the bit that runGeoBundle sets
    // when it adds a lever arm, so the bias is computed here with the matching type without one.
    if (kind == 1 || kind == 3 || kind == 5) kind -= 1;
    cameras.computeBiasTransform(kind, quiet);
  }

  RigidTransform transform;
  std::vector<double> weights;
  bool result = false;
  bool fromControlPoints = false;
  // Control points take precedence. Camera geolocations are tried only if these give no transform
  // and the type is Reoptimise. Weights are taken over by index, hence the test that there is one
  // per orientation constraint.
  if (computeGeoreferenceTransform(cameras, controls, scales, orientations, generator,
                                   transform, weights, quiet)) {
    if (!weights.empty() && weights.size() == orientations.size())
      for (std::size_t i = 0; i < weights.size(); ++i) orientations[i].weight = weights[i];
    result = true;
    fromControlPoints = true;
    logControlPoints(controls, cameras, false);
  } else if (type == ProcType::Reoptimise && cameras.calculateGeoRigidTransform(generator, transform, quiet)) {
    result = true;
  }
  // Tracks, controls, cameras and ITPs have to move by the same transform, otherwise the bundle
  // would start with them in different frames.
  if (result) {
    cameras.georeferenceStatus = 1;
    tracks.applyRigidTransform(controls, cameras, transform, quiet);
    itps.applyRigidTransform(transform);
  }
  controls.computeNoiseDistribution(1e-10, quiet);
  // The bias is computed again because the transform has moved the cameras relative to their
  // geolocations. The type depends on whether control points supplied the transform, and the same
  // value goes on to runGeoBundle, where the lever arm step builds on it.
  const int32_t biasKind = biasTypeForSetting(fromControlPoints, biasTypeSelector_);
  cameras.computeBiasTransform(biasKind, quiet);
  setGeoreferenceOutlierModels(cameras, options_.cauchyLossScaleForGPS, logger_);
  if (logger_.debug) {
    CallbackStream line(logger_.debug);
    line << std::setprecision(15) << "GPS bias before bundle " << cameras.bias
         << "\nCamera position after applying rigid transform, before bundle";
  }
  logCameraPositions(cameras);
  logSensors(cameras);
  // Captures by reference, so a repeated call sees the containers as the steps in between left
  // them. The runs all report into the one task.
  const auto bundleRun = [&] {
    return runGeoBundle(cameras, tracks, itps, controls, scales, orientations, type, biasKind, bundleProgress(task));
  };
  if (!bundleRun()) return false;

  // ITPs are pruned before the search for more observations, so that poorly determined points are
  // not extended. The new observations then need a bundle of their own.
  if (options_.extendItps && !itps.empty()) {
    removeTracksErrorEllipse(itps, cameras, 10.0, logger_);
    removeTracksVarianceBaseline(cameras, itps, quiet, 1.0, nullptr);
    extendItpTracks(cameras, cameras.enabledIndices(), segmentGraphs_, itps, memoryLimitMiB_, threads_, pixelRanges_,
                    logger_);
    if (!bundleRun()) return false;
    // Tested again because the filters at the end of the bundle can remove the last ITP.
    if (!itps.empty()) {
      const std::size_t before = itps.size();
      itps = mergeItps(itps, cameras, logger_, 1);
      // A third run is needed only if merging changed the count: 12 ITPs merged into 11 trigger
      // it, 12 that stay 12 do not.
      if (itps.size() != before && !bundleRun()) return false;
    }
  }
  logControlPoints(controls, cameras, true);
  detectCameraBlocks(tracks, controls, cameras, quiet);
  // Set explicitly because runGeoBundle can return true without starting a solver when nothing is
  // to be optimised, and then no callback would have reported progress.
  progress_.setProgress(task, 100);
  const int32_t overall = progress_.update();
  if (logger_.progress) logger_.progress(overall);
  return result;
}

// Adjusts the scene, once or twice, then filters and logs it. It returns false without tracks,
// without enabled cameras or when the solver fails. If neither internals nor externals are to be
// optimised, it returns true early, with no filtering either.
bool GCPProcessing::runGeoBundle(CameraImageVector& cameras, PointTrackVector& tracks, IntersectionTrackVector& itps,
                                 PointTrackControlVector& controls, ScaleConstraintVector& scales,
                                 OrientationConstraintVector& orientations, ProcType type, int32_t biasKind,
                                 const std::function<bool(uint64_t)>& progress) {
  if (tracks.empty()) {
    logger_.log(30, "No tracks.");
    return false;
  }
  if (cameras.countEnabled() == 0) {
    logger_.log(30, "No calibrated cameras.");
    return false;
  }
  logger_.log(10, "Running GCP processing bundle ...");
  if (isRigProcessingAllNone(options_.internalsOptimType) && options_.externalsOptimType == OptimExtType::None)
    return true;
  logger_.log(15, "Optimizing with geoinformation");
  const LoggerCallbacks quiet = withDebugSink(logger_);

  std::vector<uint64_t> all(cameras.size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
  ICalibrationBundle::BundleImages selection;
  selection.images = imagesWithObservations(threads_, all, geoBundleTrackDivisor(enabledCalibratedCount(cameras)),
                                             cameras, tracks, controls, quiet);
  selection.adjustStructure = true;
  // The bundle receives the addresses of this and the other containers, so it is declared before
  // the bundle and outlives it.
  PointTrackStructVector noRecords;
  auto bundle = createGeoBundle(threads_, &sensors_, &corrections_, static_cast<int32_t>(options_.optimizerType),
                                &cameras, &tracks, &noRecords, &itps, &controls, &orientations, &scales);
  bundle->setGeoWeight({1.0, 1.0, 1.0});
  bundle->setSolverOptions(geoBundleSolverOptions());
  bundle->setCallbacks(progress, logger_);
  ICalibrationBundle::AdjustmentControl control;
  control.internalsOptimization = options_.internalsOptimType;
  // Blocks adjust both position and orientation regardless of the configured type; the other
  // processing types follow the options.
  control.externalsOptimization =
      static_cast<int32_t>(type == ProcType::PipelineBlock ? OptimExtType::PositionAndOrientation
                                                           : options_.externalsOptimType);
  control.biasMode = 0;
  control.biasCentreMode = 1;
  control.useDepth = true;  // depth terms of the images that have depths
  ICalibrationBundle::RigSettings rigs;
  rigs.rigProcessing = options_.rigOptimization;
  rigs.rigOverride = type == ProcType::Reoptimise || type == ProcType::ReoptimiseRematch ? 2 : 0;
  rigs.unleashRig = type != ProcType::PipelineBlock;
  rigs.rigsPresent = true;
  bool succeeded = bundle->run(selection, control, rigs);

  // With a lever arm to estimate, a second run takes the correction's lever arm into the bias.
  const GeoCorrection correction = geoCorrectionOfFirstCalibratedImage(corrections_, cameras);
  // The second run continues on the same bundle, which holds a pointer to the cameras and so works
  // with the bias set here. The new type is biasKind with its lowest bit set: 0 becomes 1, 2
  // becomes 3, and an odd type stays as it is.
  if (options_.leverarmOptimType != LeverArmType::None && correction.kind == 1) {
    GeolocationBias bias = cameras.bias;
    const int32_t kind = biasKind | 1;
    bias.setType(kind);
    bias.setLeverArm(correction.offset());
    cameras.setBias(bias);
    // Internals are frozen for the second run unless the option is Leading or the bias type is 1.
    // With AllPrior and biasKind 0 the type is 1, so they are restored, but entries of All are cut
    // to Leading. With AllPrior and biasKind 2 the type is 3 and they stay None. With Leading they
    // come back unchanged.
    setAllEntries(control.internalsOptimization, OptimIntType::None);
    if (options_.leverarmOptimType == LeverArmType::Leading || kind == 1) {
      control.internalsOptimization = options_.internalsOptimType;
      if (options_.leverarmOptimType == LeverArmType::AllPrior)
        for (auto& entry : control.internalsOptimization)
          if (entry.second == OptimIntType::All) entry.second = OptimIntType::Leading;
    }
    ICalibrationBundle::AdjustmentParameters rerun = geoBundleSolverOptions();
    rerun.initialDamping = 1.0;  // the lever arm starts from the adjusted scene
    bundle->setSolverOptions(rerun);
    succeeded = bundle->run(selection, control, rigs);
  }
  if (!succeeded) {
    logger_.log(20, "bundle failed");
    return false;
  }

  logger_.log(15, "Analyzing geoinformation");
  // Tracks are filtered first, then cameras against the tracks that remain, then ITPs against the
  // cameras. The statistics follow, so they describe the scene after filtering.
  filterGeoBundleTracks(cameras, tracks, itps, !cameras.rigs.empty(), quiet);
  filterCameraTracks(cameras, tracks, 20, allRigsStandard(options_.rigOptimization),
                                 controls, 4, quiet);
  filterUncalibratedCameraITPs(itps, cameras, 3, quiet);
  logTrackReprojectionStatistics(cameras, tracks, "Tracks", quiet.info);
  logTrackReprojectionStatistics(cameras, controls, "MTPs/GCPs", quiet.info);
  logTrackReprojectionStatistics(cameras, itps, "ITPs", quiet.info);
  if (logger_.info) {
    CallbackStream line(logger_.info);
    line << std::setprecision(15) << "GPS bias after bundle: " << cameras.bias;
  }
  logger_.log(10, "Camera position after bundle:");
  logCameraPositions(cameras);
  logSensors(cameras);
  return true;
}

void processControlPoints(const InitialProcessingSettings& settings, int32_t type, SensorModels sensors,
                          const GeoCorrectionMap& corrections, const LoggerCallbacks& logger,
                          const InitialProcessingCallbacks& callbacks, const ImageSegmentGraphs& segmentGraphs,
                          CameraImageVector& cameras, PointTrackVector& tracks, IntersectionTrackVector& itps,
                          PointTrackControlVector& controls, ScaleConstraintVector& scales,
                          OrientationConstraintVector& orientations, const SensorPixelRanges& pixelRanges) {
  // Has to come before the scope below, where the number indexes the label array and is cast to
  // ProcType without another check.
  if (type < 0 || type > 3) throw std::runtime_error("Undefined processing type for GCPProcessing");
  {
    // Lives until the end of the inner scope, so the measured time covers building the options and
    // the object as well as the run.
    const auto timing = Stopwatch::create(processingTypeLabel(type), 2);
    GCPProcessing processing(settings.maxCPUs, settings.maxRamMB, sensors, corrections, segmentGraphs,
                             makeGcpProcessingOptions(settings, controls),
                             geolocationBiasNotTranslation(settings) ? 1 : 0,
                             cameras, tracks, itps, controls, scales, orientations, pixelRanges, callbacks.cancel,
                             logger);
    processing.run(static_cast<GCPProcessing::ProcType>(type));
  }
  // sensors is a by-value parameter, so this empties the function's own container. It stands after
  // the inner scope because the processing object was constructed with it and must be gone first.
  sensors.clear();
}

}  // namespace kwarel::calibration
