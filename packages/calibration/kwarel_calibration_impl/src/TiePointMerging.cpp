/*
 * Merges tie points that share image marks and lie close together relative to their position
 * uncertainty. mergeItps first derives a deviation and a set of mark keys for each input point,
 * then walks the list and lets each surviving point absorb others. An absorbed point hands over
 * its marks and its keys, so a point can gain further partners as it grows. Once the walk is over,
 * recomputeMergedItps refines the position and mark weights of the points that absorbed something.
 */
#include "kwarel_calibration_impl/TiePointMerging.h"

#include <boost/container_hash/hash.hpp>

#include <climits>
#include <cstdint>
#include <map>
#include <unordered_map>

#include "kwarel_calibration_impl/BlockMerging.h"
#include "kwarel_calibration_impl/CallbackStream.h"
#include "kwarel_calibration_impl/TrackFilters.h"
#include "kwarel_calibration_processing/TrackConditioning.h"
#include "kwarel_calibration_processing/TrackOperations.h"

namespace kwarel::calibration {

namespace {

// Two marks get the same key when image index and both pixel coordinates are exactly equal; a
// pixel differing in the last digit hashes differently. Adding 0.0 turns -0.0 into 0.0, so
// coordinates that compare equal also feed equal bits to the hash.
uint64_t markKey(const ImageMark& mark) {
  std::size_t seed = 0;
  boost::hash_combine(seed, static_cast<int64_t>(mark.imageIndex));
  boost::hash_combine(seed, mark.pixel.x() + 0.0);
  boost::hash_combine(seed, mark.pixel.y() + 0.0);
  return static_cast<uint64_t>(seed);
}

}  // namespace

std::vector<std::set<uint64_t>> computeMarkKeys(const IntersectionTrackVector& itps) {
  // Entry i belongs to itps[i]. Being a set, it counts a mark repeated within one tie point once.
  std::vector<std::set<uint64_t>> keys(itps.size());
  for (std::size_t i = 0; i < itps.size(); ++i)
    for (const ImageMark& mark : itps[i]) keys[i].insert(markKey(mark));
  return keys;
}

std::vector<Eigen::Vector3d> computeItpStandardDeviations(const IntersectionTrackVector& itps,
                                                          const CameraImageVector& cameras,
                                                          const LoggerCallbacks& /*logger*/) {
  std::vector<Eigen::Vector3d> deviations(itps.size(), Eigen::Vector3d::Zero());
  for (std::size_t i = 0; i < itps.size(); ++i) {
    // Has no initial value, so it may be copied only after computeErrorEllipse reports success.
    Eigen::Vector3d sigma;
    double variance = 0.0;
    // Zero deviations only when the ellipse cannot be computed.
    if (computeErrorEllipse(cameras, itps[i], sigma, variance)) deviations[i] = sigma;
  }
  return deviations;
}

// The indices in merged refer to itps as passed here, which for mergeItps is its output list and
// not its input.
void recomputeMergedItps(IntersectionTrackVector& itps, const std::set<std::size_t>& merged,
                         const CameraImageVector& cameras, const LoggerCallbacks& logger) {
  const GaussNoise<double, 2> noise = mergeDistribution();
  const LoggerCallbacks quiet = withDebugSink(logger);
  for (const std::size_t i : merged) {
    ImageMarkSet& itp = itps[i];
    const Eigen::Vector3d before = itp.position;
    if (refine3DPointWithWeights(itp, cameras, 0.01, true, false, quiet)) {
      for (ImageMark& mark : itp) {
        // A mark naming no image of the block (-1, or beyond the images) is not re-weighted:
        // reading its image would be out of bounds.
        if (mark.imageIndex < 0 || static_cast<std::size_t>(mark.imageIndex) >= cameras.size()) continue;
        const CameraImage& image = cameras[static_cast<std::size_t>(mark.imageIndex)];
        // A ray whose components are all below 1e-10 in size is treated as unset, and its mark
        // keeps the weight it had.
        if (!image.isCalibratedAndEnabled() || mark.ray.cwiseAbs().maxCoeff() < 1e-10) continue;
        double u = 0.0, v = 0.0;
        // The residual is taken at the refined position, so this loop has to follow the
        // refinement.
        image.camera->residual(itp.position, mark.pixel.x(), mark.pixel.y(), 1.0 / mark.scale, u, v);
        const double density = noise.density(Eigen::Vector2d(u, v));
        // Maps the density to a weight from 0 up to nearly 1: a density of 1e-5 gives 0.5, a much
        // larger one comes close to 1, and 0 gives 0.
        mark.inlier = density / (density + 1e-5);
      }
    }
    if (logger.debug) {
      CallbackStream line(logger.debug);
      line << "ITP " << itp.name << " new p3 " << itp.position << " diff " << (itp.position - before).norm();
    }
  }
}

IntersectionTrackVector mergeItps(const IntersectionTrackVector& itps, const CameraImageVector& cameras,
                                  const LoggerCallbacks& logger, std::size_t minimumSharedMarks) {
  logger.log(20, logLine("Merging ITPs, input size: ", itps.size()));
  const std::vector<Eigen::Vector3d> deviations = computeItpStandardDeviations(itps, cameras, logger);
  std::vector<std::set<uint64_t>> keys = computeMarkKeys(itps);
  std::vector<bool> absorbed(itps.size(), false);
  IntersectionTrackVector output;
  std::set<std::size_t> absorbing;
  std::map<std::string, std::vector<std::string>> records;
  // The tie points holding each key: with at least one shared mark asked for, only those that
  // share a key with c can merge into it (the comparisons keep list order).
  std::unordered_map<uint64_t, std::vector<std::size_t>> holders;
  for (std::size_t i = 0; i < itps.size(); ++i)
    for (const uint64_t key : keys[i]) holders[key].push_back(i);
  // SIZE_MAX can never equal a tie point index, so nothing looks stamped at the start. Storing c
  // itself as the stamp makes old stamps stale in the next round without clearing the vector.
  std::vector<std::size_t> stamp(itps.size(), SIZE_MAX);
  const auto markHolders = [&](std::size_t c, const std::set<uint64_t>& added) {
    for (const uint64_t key : added)
      for (const std::size_t i : holders[key]) stamp[i] = c;
  };
  for (std::size_t c = 0; c < itps.size(); ++c) {
    if (absorbed[c]) continue;
    output.push_back(itps[c]);
    // Kept as an index because output may reallocate as it grows, and because recomputeMergedItps
    // needs it later.
    const std::size_t out = output.size() - 1;
    markHolders(c, keys[c]);
    for (std::size_t e = 0; e < itps.size(); ++e) {
      if (e == c || absorbed[e]) continue;
      // Cheap skip ahead of the set lookups. With a minimum of 0 it must not apply, since points
      // sharing no mark may then merge on distance alone.
      if (minimumSharedMarks > 0 && stamp[e] != c) continue;
      std::size_t shared = 0;
      for (const uint64_t key : keys[c]) shared += keys[e].count(key);
      if (shared < minimumSharedMarks) continue;
      const double u = (itps[c].position - itps[e].position).norm();
      // Combines both uncertainties as a root of summed squares. Deviations (3,0,0) and (0,4,0)
      // give w = 5, so the points merge up to a distance of 15. If both are zero, only identical
      // positions pass.
      const double w = std::sqrt(deviations[c].squaredNorm() + deviations[e].squaredNorm());
      const bool merge = u <= 3.0 * w;
      if (logger.debug) {
        CallbackStream line(logger.debug);
        line << "ITPs A " << itps[c].name << " B " << itps[e].name << " dist " << (itps[c].position - itps[e].position)
             << " errA " << deviations[c] << " errB " << deviations[e] << " shared marks " << shared << " |dist| " << u
             << " |distENoCorr| " << w << " merge ? " << (merge ? "yes" : "no");
      }
      if (!merge) continue;
      absorbed[e] = true;
      for (const ImageMark& mark : itps[e]) output[out].addMark(mark);
      // Growing the keys lets marks link up in a chain: with a minimum of 1, {1,2} absorbs {2,3},
      // and a later {3,4} then shares mark 3, though it still has to pass the distance test.
      keys[c].insert(keys[e].begin(), keys[e].end());
      // Stamps the holders of the newly gained keys; without this the stamp check would skip them
      // before their shared marks are counted.
      markHolders(c, keys[e]);
      absorbing.insert(out);
      records[output[out].name].push_back(itps[e].name);
    }
  }
  logger.log(20, logLine("Merged ", absorbing.size(), " ITPs"));
  for (const auto& [name, names] : records) {
    std::string line = " - Merged into " + name + " : ";
    for (const std::string& n : names) line += n + " ";
    logger.log(20, line);
  }
  // Runs after the walk, so every merged point is refined once with its full set of marks.
  recomputeMergedItps(output, absorbing, cameras, logger);
  logger.log(20, logLine("Merged ", absorbing.size(), " ITPs with recomputed 3d points."));
  logger.log(20, logLine("Merging ITPs, output size: ", output.size()));
  return output;
}

}  // namespace kwarel::calibration
