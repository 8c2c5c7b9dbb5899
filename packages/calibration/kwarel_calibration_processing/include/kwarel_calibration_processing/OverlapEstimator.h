#pragma once

// Overlap of calibrated cameras measured on a surface made from the block's own tie points: for
// every reference camera a triangle surface from the tracks it sees, and for every other camera
// the share of that surface it sees.

#include <Eigen/Core>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration {

class CameraImageVector;

class OverlapEstimator {
 public:
  using Triangles = std::vector<std::array<int32_t, 3>>;

  OverlapEstimator(const CameraImageVector* cameras, const PointTrackVector* tracks, std::function<bool()> cancel,
                   const LoggerCallbacks* logger, int32_t gridSize, double maxAngleDegrees);

  // Fills the matrix column by column (one reference camera per column); pairs the predicate
  // refuses, pairs of one rig capture and pairs measured before are left as they are.
  void compute(const std::function<bool(uint64_t, uint64_t)>& skip, bool announce);
  void buildReferenceSurface(std::size_t camera, const std::vector<std::size_t>& trackIndices,
                             std::vector<Eigen::Vector3d>& points, Triangles& triangles) const;
  float coverage(std::size_t camera, const std::vector<Eigen::Vector3d>& points, const Triangles& triangles) const;

  // Entry (row i, column c): camera c's own coverage on the diagonal, else the coverage of
  // camera c's surface in image i relative to it; -1 when not computed.
  float overlap(std::size_t i, std::size_t c) const { return matrix_[i + imageCount() * c]; }

 private:
  std::size_t imageCount() const;

  const CameraImageVector* cameras_;
  const PointTrackVector* tracks_;
  std::vector<float> matrix_;
  int32_t gridSize_;
  double cosineThreshold_;
  std::function<bool()> cancel_;
  const LoggerCallbacks* logger_;
};

}  // namespace kwarel::calibration
