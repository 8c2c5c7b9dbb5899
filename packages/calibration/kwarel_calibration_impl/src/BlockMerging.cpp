/*
 * Joins the block files into one scene of cameras and tracks. The block headers are read first to
 * rank the blocks, then the blocks are read one at a time, aligned to what has been merged so far
 * and added. The control point positions and the per-image calibrated flags carry the state from
 * block to block: the alignment reads them and the adding step updates them, so the two must run
 * in that order. Block coordinates are relative to a common offset, which is added back for the
 * log. The joined tracks are made consistent, filtered and written together with the cameras at
 * the end.
 */
#include "kwarel_calibration_impl/BlockMerging.h"

#include "ObservationReweighting.h"

#include <cmath>
#include <sstream>

#include "kwarel_calibration_impl/CallbackStream.h"
#include "kwarel_calibration_impl/TrackFilters.h"
#include "kwarel_calibration_ioutils/BinStreamer.h"
#include "kwarel_calibration_optimization/OptimiseRigidTransform3D.h"
#include "kwarel_calibration_processing/TrackOperations.h"
#include "kwarel_calibration_types/CalibrationTables.h"
#include "kwarel_calibration_types/SceneTransform.h"

namespace kwarel::calibration {

namespace {

std::string xyz(const Eigen::Vector3d& p) { return logLine(p.x(), " ", p.y(), " ", p.z()); }

// The sign is tested before the cast, because an index of -1, as left for an image the scene does
// not know, would turn into a huge unsigned number.
bool usableIn(const CameraImageVector& cameras, int32_t index) {
  return index >= 0 && static_cast<std::size_t>(index) < cameras.size() &&
         cameras[static_cast<std::size_t>(index)].isCalibratedAndEnabled();
}

// A control point observed in two or more enabled, calibrated images.
bool usableControl(const PointTrackControl& point, const CameraImageVector& cameras) {
  std::size_t count = 0;
  for (const PointTrackObservation& o : point.observations) count += usableIn(cameras, o.imageIndex);
  return count >= 2;
}

// A ray whose components are all below 1e-10 in size counts as not set.
bool hasRay(const PointTrackObservation& o) { return o.ray.cwiseAbs().maxCoeff() >= 1e-10; }

struct Block {
  ClusterSummary summary;
  CameraImageVector cameras;
  PointTrackVector tracks;
  PointTrackControlVector controls;
};

// The whole record into temporaries, so that a record failing half-way leaves nothing behind.
bool readBlock(const std::string& path, Block& block, const LoggerCallbacks& logger) {
  Block read;
  if (!readCameraTracks(path, read.cameras, read.tracks, read.controls, read.summary, logger)) return false;
  block = std::move(read);
  return true;
}

std::string orderText(const std::vector<std::size_t>& order) {
  std::ostringstream stream;
  writeLogList(stream, order);
  return stream.str();
}

}  // namespace

GaussNoise<double, 2> mergeDistribution() {
  GaussNoise<double, 2> noise;
  noise.variance = Eigen::Matrix2d::Identity() * 0.05;
  // Bounds the variance from below and above; normalise is called after the fields are filled in.
  noise.minVariance = 0.01;
  noise.maxVariance = 1e20;
  noise.normalise();
  return noise;
}

void reweightObservations(PointTrack& track, const CameraImageVector& cameras,
                          const GaussNoise<double, 2>& distribution) {
  for (PointTrackObservation& o : track.observations) {
    // Observations skipped here keep the weight they had.
    if (!usableIn(cameras, o.imageIndex) || !hasRay(o)) continue;
    double u = 0.0, v = 0.0;
    cameras[static_cast<std::size_t>(o.imageIndex)].camera->residual(track.position, o.pixel.x(), o.pixel.y(),
                                                                     1.0 / o.scale, u, v);
    const double density = distribution.density(Eigen::Vector2d(u, v));
    // Maps the density to a weight between 0 and 1: a density of 1e-5 gives 0.5, one far above it
    // nearly 1, and a vanishing one 0.
    o.reprojectionWeight = density / (density + 1e-5);
  }
}

bool PointTrackControl::triangulateAndReweight(const CameraImageVector& cameras,
                                               const GaussNoise<double, 2>& distribution, double tolerance,
                                               const LoggerCallbacks& logger) {
  // Without a valid position there are no meaningful residuals, so a failed triangulation returns
  // before the weights are touched.
  if (!triangulateTrackWeighted(*this, cameras, tolerance, true, false, false, logger)) return false;
  reweightObservations(*this, cameras, distribution);
  return true;
}

bool readClusterSummary(const std::string& path, ClusterSummary& summary, const LoggerCallbacks& logger) {
  BinReader reader;
  // The file loader returns false without a log line for a file it cannot open. Without this line
  // a block that cannot be opened would be dropped from the merge without a word: its photos
  // would be missing from the map and nothing in the log would say why.
  if (!reader.loadFile(path)) {
    logger.log(40, "Unable to read camera tracks: cannot open " + path);
    return false;
  }
  try {
    readCameraTracksHeader(summary, reader);
  } catch (const std::exception& e) {
    logger.log(40, std::string("Unable to read camera tracks: ") + e.what());
    // The header may have been read in part when the exception came; the reset keeps such values
    // from ranking the block.
    summary = ClusterSummary{};
    return false;
  }
  return true;
}

bool estimateBlockTransform(const OffsetCameras& scene, const OffsetCameras& block,
                            const PointTrackControlVector& blockControls,
                            const ControlPointPositions& controlPointPositions,
                            const std::vector<bool>& calibratedInScene, RigidTransform& transform,
                            const LoggerCallbacks& logger) {
  // Entry i of the two lists is the same physical point, in the scene and in the block, so every
  // push to one needs a push to the other.
  std::vector<Eigen::Vector3d> target, source;
  for (const PointTrackControl& point : blockControls.points) {
    if (!usableControl(point, block.cameras)) continue;
    const auto found = controlPointPositions.find(point.label);
    // A label seen in no merged block has no counterpart in the scene yet; addBlockToScene stores
    // its position once the block is added.
    if (found == controlPointPositions.end()) {
      logger.log(10, "GCP to add " + point.label + " " + xyz(point.position + block.offset));
      continue;
    }
    logger.log(20, "Transform " + point.label + " from: " + xyz(point.position + block.offset) +
                       " to: " + xyz(found->second + scene.offset));
    target.push_back(found->second);
    source.push_back(point.position);
  }
  logger.log(20, logLine(target.size(), " common tie points"));
  for (const CameraImage& image : block.cameras.images) {
    if (!image.isCalibratedAndEnabled()) continue;
    const int64_t index = scene.cameras.indexOfPath(image.path);
    // An image counts as common only if an earlier block supplied its calibrated pose. The scene
    // lists images before that, and their positions would not be a valid target.
    if (index < 0 || static_cast<std::size_t>(index) >= calibratedInScene.size() ||
        !calibratedInScene[static_cast<std::size_t>(index)])
      continue;
    const Eigen::Vector3d to = scene.cameras[static_cast<std::size_t>(index)].cameraPosition();
    target.push_back(to);
    source.push_back(image.cameraPosition());
    logger.log(20, "Camera transform " + image.fileName() + " from: " + xyz(image.cameraPosition() + block.offset) +
                       " to: " + xyz(to + scene.offset));
  }
  // Three pairs are the least for a rigid fit. Below that the transform comes from the bias
  // transforms of both camera sets and is still set, although the result is false; with equal
  // offsets and equal biases it is the identity. The caller uses it only for a block that is
  // georeferenced, or for the first one.
  if (target.size() < 3) {
    const RigidTransform tb(block.offset), ts(scene.offset);
    const RigidTransform xb = tb * block.cameras.bias.transform * tb.inverse();
    const RigidTransform xs = ts * scene.cameras.bias.transform * ts.inverse();
    transform = (ts * xs).inverse() * (tb * xb);
    logger.log(30, logLine("No common tie points or cameras: effective GPS bias ", transform));
    return false;
  }
  logger.log(20, logLine(target.size(), " common MTPs and cameras"));
  // One tolerance of 1 per axis for each pair, so control points and camera centres count alike.
  const std::vector<Eigen::Vector3d> tolerances(target.size(), Eigen::Vector3d::Ones());
  OptimiseRigidTransform3D fit(target, source, tolerances, &sharedRandomGenerator());
  fit.trimFraction = 0.1;
  fit.ransacSampleSize = 3;
  fit.computeInitialTransform();
  fit.optimise();
  transform = fit.resultTransform();
  logger.log(20, logLine("Use transform: ", transform));
  return true;
}

void addBlockToScene(const RigidTransform& transform, const Eigen::Vector3d& offset, CameraImageVector& scene,
                     PointTrackVector& sceneTracks, CameraImageVector& block, PointTrackVector& blockTracks,
                     PointTrackControlVector& blockControls, ControlPointPositions& controlPointPositions,
                     std::vector<bool>& calibratedInScene, const LoggerCallbacks& logger) {
  // The block is moved first, since everything copied into the scene below is expected in the
  // scene frame.
  blockTracks.applyRigidTransform(blockControls, block, transform, withDebugSink(logger));
  calibratedInScene.resize(scene.size(), false);

  // Block image -> scene image by path; the block's sensors take the ids of the scene's.
  std::vector<int32_t> table(block.size(), -1);
  // Keyed by the address of the internals, so images sharing one sensor share the entry. The ids
  // are collected in a first pass and assigned in a second, which also reaches block images that
  // are missing from the scene but share a sensor with one that is present.
  std::map<const AbstractCamera*, uint64_t> sensorIds;
  for (std::size_t i = 0; i < block.size(); ++i) {
    const int64_t index = scene.indexOfPath(block[i].path);
    table[i] = static_cast<int32_t>(index);
    if (index >= 0) sensorIds[&block[i].camera->internals()] = scene[static_cast<std::size_t>(index)].sensorId();
  }
  for (std::size_t i = 0; i < block.size(); ++i) {
    const auto found = sensorIds.find(&block[i].camera->internals());
    if (found != sensorIds.end() && block[i].sensorId() != found->second) block[i].setSensorId(found->second);
  }

  std::size_t added = 0, existing = 0;
  bool newCalibrated = false;
  for (std::size_t i = 0; i < block.size(); ++i) {
    if (table[i] < 0) continue;
    const auto s = static_cast<std::size_t>(table[i]);
    // The first block to calibrate an image decides its pose; later blocks only count it as
    // existing.
    if (calibratedInScene[s]) {
      ++existing;
      continue;
    }
    ++added;
    CameraImage& entry = scene[s];
    // The whole entry is replaced by the block's image, so the rig fields of the scene are saved
    // and put back around the copy.
    const int32_t rig = entry.rigIndex, rigCamera = entry.rigCameraIndex;
    const int64_t reference = entry.rigReferenceImage;
    entry = block[i];
    entry.rigIndex = rig;
    entry.rigCameraIndex = rigCamera;
    entry.rigReferenceImage = reference;
    // An image the block did not calibrate leaves the flag unset, so a later block can still
    // supply its pose.
    if (entry.calibrated) {
      calibratedInScene[s] = true;
      newCalibrated = true;
    }
  }
  // The scene takes over the georeferenced status only from a block that contributed at least one
  // calibrated image.
  if (block.georeferenceStatus == 1 && newCalibrated) scene.georeferenceStatus = 1;
  logger.log(20, logLine("Number of new cameras: ", added, ", number of existing cameras: ", existing));

  const GaussNoise<double, 2> distribution = mergeDistribution();
  for (PointTrack& track : blockTracks) {
    track.changeCamIndex(table, logger);
    // Existing images keep the scene's pose, which differs slightly from the block's, so the
    // points are computed again from the scene cameras. With no existing image the poses are the
    // block's own and the moved positions still hold. A track that cannot be computed again is
    // appended all the same.
    if (existing > 0 && compute3DPointLinearWithWeights(track, scene, 0.01, true, false, logger))
      reweightObservations(track, scene, distribution);
    sceneTracks.push_back(track);
  }
  for (PointTrackControl& point : blockControls.points) {
    // The check uses the block's cameras and must therefore come before the image indices are
    // changed to those of the scene.
    if (!usableControl(point, block)) continue;
    point.changeCamIndex(table, logger);
    if (!point.triangulateAndReweight(scene, distribution, 0.01, logger)) {
      logger.log(20, "GCP <" + point.label + "> not enough cameras");
      continue;
    }
    const auto found = controlPointPositions.find(point.label);
    if (found == controlPointPositions.end()) {
      logger.log(20, "Add GCP " + point.label + " " + xyz(point.position + offset));
      // The first block with a label fixes its position for all later alignments; later blocks
      // only log the difference.
      controlPointPositions[point.label] = point.position;
    } else {
      logger.log(20, "GCP after transform " + point.label + " from: " + xyz(point.position + offset) +
                         " to: " + xyz(found->second + offset));
    }
  }
}

bool mergeClusters(const std::vector<std::string>& blocks, const std::string& camerasPath,
                   const std::string& tracksPath, bool allRigsStandard, const Eigen::Vector3d& offset,
                   CameraImageVector& cameras, PointTrackVector& tracks, const LoggerCallbacks& logger) {
  logger.log(20, "*******************************");
  logger.log(20, "*******MergeProcessing*********");
  logger.log(20, "*******************************");
  if (blocks.empty()) {
    logger.log(40, "no blocks computed");
    return false;
  }
  // The blocks append their tracks, so old ones must go. The cameras stay, because their paths are
  // the list into which the block images are sorted.
  tracks.clear();
  logger.log(15, "Merging blocks");

  std::vector<std::size_t> order;
  // A single block needs no ranking, so its header is not read and the limit of 10 tracks does not
  // apply.
  if (blocks.size() == 1) {
    logger.log(20, "One block [ ]");
    order.push_back(0);
  } else {
    logger.log(20, logLine("Merge ", blocks.size(), " blocks"));
    // The category is the main rank and the key the score inside it. Category 3, with shared tie
    // points but no own reference, is placed before category 2, which is georeferenced but has
    // none.
    std::multimap<uint64_t, std::size_t> categories[5];
    uint64_t imageSum = 0;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
      ClusterSummary s;
      // The result is not needed: a header that cannot be read leaves the summary without tracks,
      // and the next test drops the block.
      readClusterSummary(blocks[b], s, logger);
      if (s.trackCount < 10) {
        logger.log(20, logLine("Block ", b, ": has less than 10 tracks, ignored"));
        continue;
      }
      // Four geolocated images are enough, three are not unless the block is constrained.
      const bool georeferenced = s.geolocatedImageCount > 3 || s.constrained;
      logger.log(20, logLine("Block ", b, " ", blocks[b], " cams: ", s.imageCount, " GCPs: ", s.gcpCount,
                          " MTPs: ", s.mtpCount, " tracks: ", s.trackCount, georeferenced ? " georeferenced" : ""));
      if (!georeferenced)
        logger.log(30, logLine("Block ", b,
                            " doesn't have enough GPS, GCP or scale/orientation to be properly referenced."));
      if (georeferenced && s.constrained && s.geolocatedImageCount > 0)
        categories[0].emplace(s.mtpCount, b);
      else if (georeferenced && s.mtpCount > 0)
        categories[1].emplace(s.mtpCount, b);
      else if (georeferenced)
        categories[2].emplace(s.imageCount, b);
      else if (s.mtpCount > 0)
        categories[3].emplace(s.mtpCount * s.imageCount, b);
      else
        categories[4].emplace(s.imageCount, b);
      // Sums the images of all blocks outside category 4, for the comparison below.
      if (georeferenced || s.mtpCount > 0) imageSum += s.imageCount;
    }
    // Descending score; among equal scores the block inserted last first.
    for (const int c : {0, 1, 3, 2})
      for (auto it = categories[c].rbegin(); it != categories[c].rend(); ++it) order.push_back(it->second);
    // Blocks with neither reference nor tie points cannot be aligned, so at most the largest is
    // used, and then alone. If the others hold 200 images, one of 250 replaces the whole order,
    // while one of 150 is left out.
    if (!categories[4].empty()) {
      const auto best = categories[4].rbegin();
      if (imageSum < best->first || order.empty()) order = {best->second};
    }
    logger.log(20, "Blocks order " + orderText(order));
  }

  std::size_t merged = 0;
  // With one block there is nothing to align: its cameras replace the list as a whole, so the
  // image indices in its tracks stay valid without a remap.
  if (order.size() == 1) {
    Block block;
    if (readBlock(blocks[order[0]], block, logger)) {
      cameras = std::move(block.cameras);
      tracks = std::move(block.tracks);
      merged = 1;
    }
  } else if (order.size() > 1) {
    ControlPointPositions controlPointPositions;
    std::vector<bool> calibratedInScene(cameras.size(), false);
    bool first = true;
    for (const std::size_t b : order) {
      Block block;
      if (!readBlock(blocks[b], block, logger)) continue;  // a damaged record stays out of the merge
      // Decided again from the cameras actually read, not from the header.
      bool georeferenced = block.cameras.countUsableGeolocated() > 3 || block.summary.constrained;
      const std::size_t calibrated = block.cameras.countCalibrated();
      if (first) {
        logger.log(20, logLine("Initialise with first block, ", calibrated, " cams, ", block.tracks.size(), " tracks"));
        // The first block finds no merged points or cameras, so its fit always reports false;
        // without this it would be skipped and the scene would stay empty.
        georeferenced = true;
      } else {
        logger.log(20, logLine("Block ", blocks[b], " with ", calibrated, " cams ", block.tracks.size(), " tracks",
                            georeferenced ? " georeferenced" : ""));
      }
      // Cleared only after a successful read, so a damaged block does not use up the starting
      // role.
      first = false;
      RigidTransform transform;
      const bool fitted = estimateBlockTransform({cameras, offset}, {block.cameras, offset}, block.controls,
                                                 controlPointPositions, calibratedInScene, transform, logger);
      // With too few common points and no reference of its own, the block has no known place in
      // the scene.
      if (!fitted && !georeferenced) continue;
      addBlockToScene(transform, offset, cameras, tracks, block.cameras, block.tracks, block.controls,
                      controlPointPositions, calibratedInScene, logger);
      logger.log(20, logLine(tracks.size(), " tracks"));
      ++merged;
    }
  }
  logger.log(20, logLine("Final merge with ", merged, " blocks ", cameras.countCalibrated(), " cal. cams ",
                      tracks.size(), " tracks"));
  // Runs once on the tracks of all blocks together, before the filter, so that cameras are judged
  // by the final set.
  tracks.computeConsistentTracks(cameras, 2.5, logger);
  logTrackReprojectionStatistics(cameras, tracks, "Final merge", logger.info);
  filterCameraTracks(cameras, tracks, 20, allRigsStandard, logger);
  logTrackReprojectionStatistics(cameras, tracks, "Final merge filtered", logger.info);
  if (const WriteResult written = cameras.write(camerasPath); !written)
    logger.log(40, written.error().what());
  if (const WriteResult written = tracks.write(tracksPath); !written) logger.log(40, written.error().what());
  return true;
}

}  // namespace kwarel::calibration
