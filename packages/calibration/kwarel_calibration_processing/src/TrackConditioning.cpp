/*
 * Judges tie tracks by how well their rays fix the 3D point and by how they cover the images, then
 * either switches them off in place or erases them. The uncertainty computed from reprojection
 * Jacobians is the common base: the conditioning pass disables tracks without one, and the
 * variance/baseline pass weighs it against the spread of the camera centres. Disabling keeps a
 * track's slot, while the erasing passes compact the container and shift later indices. The cell
 * selection rewrites useInBundle for the whole container, so flags cleared by an earlier disabling
 * pass do not survive it.
 */
#include "kwarel_calibration_processing/TrackConditioning.h"

#include <omp.h>

#include <algorithm>
#include <array>
#include <memory>
#include <atomic>
#include <cmath>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <unordered_set>

#include <Eigen/LU>

#include "kwarel_calibration_processing/ImageCellGrid.h"
#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/FisheyeCamera.h"
#include "kwarel_calibration_types/PointTriangulation.h"
#include "kwarel_calibration_types/Similarity.h"

namespace kwarel::calibration {

namespace {

// The range tests must come before the element access: a negative index would turn into a huge
// unsigned value in the cast, and observations may name images outside the block.
bool countsImage(const CameraImageVector& cameras, int32_t index) {
  return index >= 0 && static_cast<std::size_t>(index) < cameras.size() && cameras[index].isCalibratedAndEnabled();
}

// Formats one summary line; 25 disabled of 200 gives "# disabled=25 (12.5 %)".
std::string disabledLine(const char* name, std::size_t count, std::size_t total) {
  std::ostringstream line;
  line << "[calibration::utils][" << name << "]\t# disabled=" << count << " ("
       << static_cast<double>(count) / static_cast<double>(total) * 100.0 << " %)";
  return line.str();
}

}  // namespace

// Stable in-place compaction: survivors move forward over the gaps and keep their order. A flag
// vector shorter than the container is allowed, and tracks beyond its end are kept. Flags {0, 1,
// 0} on tracks a, b, c leave a, c.
void eraseFlaggedTracks(const std::vector<bool>& flagged, PointTrackVector& tracks) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    if (i < flagged.size() && flagged[i]) continue;
    // Skipping the case kept == i avoids moving a track onto itself, which could empty its
    // observations.
    if (kept != i) tracks[kept] = std::move(tracks[i]);
    ++kept;
  }
  tracks.erase(tracks.begin() + static_cast<std::ptrdiff_t>(kept), tracks.end());
}

// Takes the element at index size / 2 of the sorted order, so an even count yields the upper of
// the two middle values: {4, 1, 3, 2} gives 3, not 2.5. The partial sort reorders the caller's
// vector, and an empty one throws.
double computeMedian(std::vector<double>& values) {
  if (values.empty()) throw std::logic_error("empty container");
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// Propagates the pixel residuals to the point: the covariance is variance times the inverse of the
// accumulated normal matrix, and sigma holds the square roots of its diagonal. With fewer than two
// usable observations sigma and variance stay zero; when the matrix cannot be inverted sigma falls
// back to the residual deviation on the three axes. Both cases return false, so callers must test
// the result before using sigma.
bool trackUncertainty(const CameraImageVector& cameras, const PointTrack& track, Eigen::Vector3d& sigma,
                      double& variance) {
  sigma.setZero();
  variance = 0.0;
  Eigen::Matrix3d A = Eigen::Matrix3d::Zero();
  double S = 0.0;
  int n = 0;
  const Eigen::Vector3d& X = track.position;
  for (const PointTrackObservation& o : track.observations) {
    if (!countsImage(cameras, o.imageIndex)) continue;
    const CalibCamera& camera = *cameras[o.imageIndex].camera;
    // The ray itself is not needed here. It is computed to find out whether the pixel can be
    // inverted at all, and the local result is dropped, which lets the track stay const.
    if (isZeroVector(o.ray)) {
      Eigen::Vector3d ray;
      if (!camera.pixelToRay(o.pixel, ray)) continue;
    }
    Eigen::Vector3d jx, jy;
    double rx = 0, ry = 0;
    camera.residualAndPoseJacobians(X, o.pixel.x(), o.pixel.y(), 1.0, &jx, &jy, rx, ry);
    // Adds this observation's two rows to J^T J, one for the x residual and one for the y
    // residual.
    A += jx * jx.transpose() + jy * jy.transpose();
    S += rx * rx + ry * ry;
    ++n;
  }
  if (n < 2) return false;
  // Two residuals per observation minus the three coordinates of the point give the degrees of
  // freedom: four observations leave 8 - 3 = 5. The minimum of two observations tested above
  // leaves 1, so the divisor stays positive.
  variance = S / (2.0 * n - 3.0);
  // The six values are the upper triangle row by row, so the diagonal sits at indices 0, 3 and 5,
  // which is where sigma reads the inverse below.
  std::array<double, 6> m{A(0, 0), A(0, 1), A(0, 2), A(1, 1), A(1, 2), A(2, 2)}, inverse{};
  double determinant = 0.0;
  if (!invertSymmetric3x3(m, inverse, determinant, 1e-10) || !std::isfinite(determinant)) {
    sigma = Eigen::Vector3d::Constant(std::sqrt(variance));
    return false;
  }
  sigma = Eigen::Vector3d(std::sqrt(variance * inverse[0]), std::sqrt(variance * inverse[3]),
                          std::sqrt(variance * inverse[5]));
  return true;
}

// Takes the track out of the bundle without removing it or its observations, so indices into the
// container remain valid. A zero ray reads as "not computed", so a later triangulation derives it
// again from the pixel.
void disableTrack(PointTrack& track) {
  for (PointTrackObservation& o : track.observations) {
    o.ray.setZero();
    o.reprojectionWeight = 0.0;
  }
  track.useInBundle = false;
}

// Only the verdict of the uncertainty test is used; its sigma and variance are discarded. An
// iteration writes to its own track and shares nothing but the counter, so the loop can run in
// parallel.
void disableBadConditionedTracks(const CameraImageVector& cameras, PointTrackVector& tracks,
                                 const LoggerCallbacks& logger) {
  std::atomic<std::size_t> disabled{0};
  const auto n = static_cast<int64_t>(tracks.size());
#pragma omp parallel for schedule(static)
  for (int64_t i = 0; i < n; ++i) {
    Eigen::Vector3d sigma;
    double variance = 0;
    PointTrack& track = tracks[static_cast<std::size_t>(i)];
    // TrackTriangulationContext::trackUncertainty over these cameras is this function (the
    // context is built in the library above this one and forwards to it).
    if (!trackUncertainty(cameras, track, sigma, variance)) {
      disableTrack(track);
      // Relaxed order is enough: the total is read after the parallel loop has joined its threads.
      disabled.fetch_add(1, std::memory_order_relaxed);
    }
  }
  logger.log(10, disabledLine("disableBadConditionedTracks", disabled.load(), tracks.size()));
}

// Among tracks that match, the first in container order stays and the later ones are disabled. The
// outcome depends on that order, so the loop runs sequentially.
void disableIdenticalTracks(const CameraImageVector&, PointTrackVector& tracks, const LoggerCallbacks& logger) {
  std::unordered_set<double> seen;
  std::size_t disabled = 0;
  for (PointTrack& track : tracks) {
    const double x = track.position.x();
    if (seen.count(x) != 0) {
      disableTrack(track);
      ++disabled;
    } else {
      seen.insert(x);
    }
  }
  logger.log(10, disabledLine("disableIdenticalTracks", disabled, tracks.size()));
}

// Thins the tracks so that the images stay covered: tracks compete for the grid cells their pixels
// fall in, and the winners are selected if enough usable images see them. On the gridded path
// counts is resized to the number of images and filled from zero.
void selectTracksByImageCells(std::vector<int32_t>& counts, const CameraImageVector& cameras, PointTrackVector& tracks,
                              double subdivision, const LoggerCallbacks& logger) {
  {
    std::ostringstream line;
    line << "Filter tracks: " << tracks.size() << " div: " << subdivision << " cams: " << cameras.countEnabledCalibrated();
    logger.log(10, line.str());
  }
  // No grid is built in this case and counts is left as the caller passed it, so a caller that
  // needs counts here has to fill it itself.
  if (subdivision <= 1.0) {
    std::ostringstream line;
    line << "div = " << subdivision << " set all tracks valid";
    logger.log(10, line.str());
    for (PointTrack& track : tracks) track.useInBundle = true;
    return;
  }
  std::vector<ImageCellGrid> grids(cameras.size());
  const auto imageCount = static_cast<int64_t>(cameras.size());
#pragma omp parallel for schedule(dynamic, 64)
  for (int64_t i = 0; i < imageCount; ++i) {
    if (!cameras[i].isCalibratedAndEnabled()) continue;
    const AbstractCamera& internals = cameras[i].camera->internals();
    double q = 1.0;
    if (internals.sensorModel() == SensorFisheye) {
      // A fisheye lens covers a wide angle with few pixels of focal length, so its grid gets
      // finer. An image of 4000 x 3000 with a focal length of 1000 gives q = 3, and a subdivision
      // of 20 becomes 60. The factor is held between 1 and 10.
      q = std::min(internals.width(), internals.height()) /
          static_cast<const FisheyeCamera&>(internals).focalLengthPixels();
      // A ratio that is not a number (no image size and no focal length) would make the cell
      // count undefined; it is raised to 1 like any ratio below 1.
      if (!(q >= 1.0)) q = 1.0;
      if (q > 10.0) q = 10.0;
    }
    grids[static_cast<std::size_t>(i)].reset(internals.width(), internals.height(),
                                             static_cast<int64_t>(std::ceil(q * subdivision)), 1);
  }
  const auto trackCount = static_cast<int64_t>(tracks.size());
#pragma omp parallel for schedule(dynamic, 512)
  for (int64_t i = 0; i < trackCount; ++i) {
    PointTrack& track = tracks[static_cast<std::size_t>(i)];
    // Cleared before the size test so that a selection from an earlier run does not linger on
    // tracks too short to compete.
    track.useInBundle = false;
    if (track.observations.size() <= 1) continue;
    // More observations win; among equal counts the lower index.
    const double score = static_cast<double>(track.observations.size()) +
                         static_cast<double>(static_cast<int32_t>(trackCount - i)) * 1e-9;
    // A track competes in the usable images alone, since the grids of the other images were not
    // set up above.
    for (const PointTrackObservation& o : track.observations)
      if (countsImage(cameras, o.imageIndex))
        grids[static_cast<std::size_t>(o.imageIndex)].offer(o.pixel, static_cast<uint64_t>(i), score);
  }
  counts.assign(cameras.size(), 0);
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    if (!cameras[i].isCalibratedAndEnabled()) continue;
    for (const auto& [track, score] : grids[i].cells) {
      // Competing tracks have at least two observations, so a real score is above 2 and anything
      // lower means nobody claimed the cell.
      if (score < 2.0) continue;  // an empty cell
      const auto index = static_cast<std::size_t>(track);
      // One track can win cells in several images; once selected it is not counted again.
      if (tracks[index].useInBundle) continue;
      int seen = 0;
      for (const PointTrackObservation& o : tracks[index].observations)
        if (countsImage(cameras, o.imageIndex)) {
          ++counts[static_cast<std::size_t>(o.imageIndex)];
          ++seen;
        }
      // The score counted observations in unusable images too, so a winner may still be seen by
      // fewer than two usable ones and is then left out.
      if (seen >= 2) tracks[index].useInBundle = true;
    }
  }
  logger.log(10, "Filter tracks done");
}

// Returns the requested images that keep enough observations, sorted and without duplicates
// because they pass through a set. Requested indices outside the block are dropped. As side
// effects it activates the control tracks and rewrites useInBundle of the tie tracks.
std::vector<uint64_t> imagesWithObservations(uint64_t threads, const std::vector<uint64_t>& images,
                                             int64_t subdivision, const CameraImageVector& cameras,
                                             PointTrackVector& tracks, PointTrackControlVector& controls,
                                             const LoggerCallbacks& logger) {
  std::vector<int32_t> counts(cameras.size(), -1);
  for (PointTrackControl& control : controls.points) {
    control.active = true;
    for (const PointTrackObservation& o : control.observations)
      if (countsImage(cameras, o.imageIndex)) ++counts[static_cast<std::size_t>(o.imageIndex)];
  }
  if (subdivision > 1) {
    // The setting outlives this call and governs later parallel regions started from this thread.
    // A request for 0 threads is raised to 1.
    omp_set_num_threads(static_cast<int>(std::max<uint64_t>(threads, 1)));
    selectTracksByImageCells(counts, cameras, tracks, static_cast<double>(subdivision), logger);
  } else {
    for (PointTrack& track : tracks) {
      track.useInBundle = true;
      for (const PointTrackObservation& o : track.observations)
        if (countsImage(cameras, o.imageIndex)) ++counts[static_cast<std::size_t>(o.imageIndex)];
    }
  }
  std::set<uint64_t> result;
  for (const uint64_t image : images)
    if (image < counts.size() && counts[image] > 0) result.insert(image);
  return {result.begin(), result.end()};
}

namespace {

// The squared deviation E of a track's point and the spread B of the centres of the cameras seeing
// it; false when the track has no uncertainty.
bool deviationAndSpread(const CameraImageVector& cameras, const PointTrack& track, double& E, double& B) {
  // Sigma and the camera centres share the scene's unit, so E and B are both squared lengths and
  // their ratio has no unit.
  Eigen::Vector3d sigma;
  double variance = 0;
  if (!trackUncertainty(cameras, track, sigma, variance)) return false;
  // One camera per rig capture; an image outside any rig shares a capture with nothing, not even
  // with itself, so each of its observations counts.
  std::vector<std::size_t> taken;
  for (const PointTrackObservation& o : track.observations) {
    // An observation naming no image of the block has no camera position to spread.
    if (o.imageIndex < 0 || static_cast<std::size_t>(o.imageIndex) >= cameras.size()) continue;
    const auto image = static_cast<std::size_t>(o.imageIndex);
    bool same = false;
    // Cameras of one rig capture sit close together and add little baseline, so the first of them
    // stands for the capture. The comparison is quadratic in the track length.
    for (const std::size_t t : taken) same = same || cameras.sameRigCapture(t, image);
    if (!same) taken.push_back(image);
  }
  Eigen::Vector3d mean = Eigen::Vector3d::Zero();
  for (const std::size_t t : taken) mean += cameras[t].camera->externals().position();
  mean /= static_cast<double>(std::max<std::size_t>(taken.size(), 1));
  Eigen::Vector3d var = Eigen::Vector3d::Zero();
  for (const std::size_t t : taken) var += (cameras[t].camera->externals().position() - mean).cwiseAbs2();
  var /= static_cast<double>(std::max<std::size_t>(taken.size(), 1));
  // The norm of the per-axis variances. Two centres at x = 0 and x = 2 have mean 1 and variance 1
  // along x, so B = 1.
  B = var.norm();
  E = sigma.squaredNorm();
  return true;
}

// The pass shared by both containers: judge(i, E, B) may log; the flagged entries go.
template <typename Container, typename AsTrack, typename Judged>
double removeByVarianceBaseline(const CameraImageVector& cameras, Container& items, const LoggerCallbacks& logger,
                                double ratio, double* medianBaseline, const AsTrack& asTrack, const Judged& judged) {
  // Judging finishes before anything moves, so the flags can be indexed by the original positions.
  // Items without an uncertainty are flagged too, and they count in the returned fraction.
  const std::size_t before = items.size();
  std::vector<bool> remove(before, false);
  std::vector<double> baselines;
  for (std::size_t i = 0; i < before; ++i) {
    double E = 0;
    double B = 0;
    if (!deviationAndSpread(cameras, asTrack(items[i]), E, B)) {
      remove[i] = true;
      continue;
    }
    judged(items[i], E, B);
    // With ratio 0.01, a deviation E = 0.04 against a spread B = 2 exceeds the limit 0.02 and the
    // item goes. Equality removes as well, so a track with E = 0 and B = 0 is dropped.
    if (E >= ratio * B) {
      remove[i] = true;
    } else if (medianBaseline != nullptr && std::isfinite(B / E)) {
      baselines.push_back(B / E);
    }
  }
  std::size_t next = 0;
  for (std::size_t i = 0; i < before; ++i)
    if (!remove[i]) {
      if (next != i) items[next] = std::move(items[i]);
      ++next;
    }
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(next), items.end());
  logger.log(20, "Remove tracks baseline " + std::to_string(before) + " -> " + std::to_string(items.size()));
  if (medianBaseline != nullptr) {
    if (baselines.empty()) {
      *medianBaseline = 0.0;
    } else {
      *medianBaseline = computeMedian(baselines);
      if (logger.trace) {
        std::ostringstream line;
        line << "rel baseline [";
        // The median search has already reordered the list, so these values do not follow the
        // track order.
        for (const double b : baselines) line << " " << b;
        line << " ]" << " median " << *medianBaseline;
        logger.trace(line.str());
      }
    }
  }
  // Nothing removed from an empty container: a fraction of 0, not 0 / 0.
  return before == 0 ? 0.0 : static_cast<double>(before - items.size()) / static_cast<double>(before);
}

}  // namespace

// The first callable returns a reference so that judging does not copy the track; the second logs
// nothing per track.
double removeTracksVarianceBaseline(const CameraImageVector& cameras, PointTrackVector& tracks,
                                    const LoggerCallbacks& logger, double ratio, double* medianBaseline) {
  if (tracks.empty()) return 0.0;  // nothing to judge: no line, the median output untouched
  return removeByVarianceBaseline(
      cameras, tracks, logger, ratio, medianBaseline, [](const PointTrack& track) -> const PointTrack& { return track; },
      [](const PointTrack&, double, double) {});
}

// Here an empty container still logs the summary line and sets the median to 0. Tie points are
// converted to temporary tracks for judging, and the originals are what gets compacted.
double removeTracksVarianceBaseline(const CameraImageVector& cameras, IntersectionTrackVector& itps,
                                    const LoggerCallbacks& logger, double ratio, double* medianBaseline) {
  return removeByVarianceBaseline(cameras, itps, logger, ratio, medianBaseline,
                                  [](const ImageMarkSet& itp) { return marksAsTrack(itp); },
                                  [&logger](const ImageMarkSet& itp, double E, double B) {
                                    // Tested first so that no text is formatted when nobody
                                    // listens.
                                    if (!logger.debug) return;
                                    std::ostringstream line;
                                    line << "ITP " << itp.name << " track baseline " << E / B;
                                    logger.debug(line.str());
                                  });
}

}  // namespace kwarel::calibration
