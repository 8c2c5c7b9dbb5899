#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "kwarel_densify/CameraSets.h"

namespace kwarel::densify {

// A grid of precomputed camera-frame viewing rays over one sensor's image. Cell (r, c) is entry
// c + r * cols; invalid cells (no ray, or outside a fisheye's field of view) fail lookups.
struct CameraLut {
  std::vector<uint8_t> invalid;
  std::vector<float> rays;  // 3 floats per cell, not normalised
  int32_t rows = 0;
  int32_t cols = 0;
  float scaleY = 0.0f;
  float scaleX = 0.0f;
  bool hasInvalid = false;

  // Bilinear ray at a full-resolution pixel; outside the image it extrapolates from the border
  // cells. False when one of the four surrounding cells is invalid.
  bool lookup(float x, float y, float* ray) const;

  // The pixel's ray in world coordinates (direction not normalised) for camera i of a set; the
  // table must be the one of that camera's sensor.
  bool rayThroughPixel(const PerspectiveCameraSet& set, std::size_t i, float x, float y, Vec3f& origin,
                       Vec3f& direction) const;
  bool rayThroughPixel(const CalibCameraSet& set, std::size_t i, float x, float y, Vec3f& origin,
                       Vec3f& direction) const;
};

// The kernels' name for the same per-sensor ray grid.
using SensorRayGrid = CameraLut;
// Tables of a cluster by sensor id; cameras sharing internals share one table.
using CameraLuts = std::map<uint64_t, CameraLut>;


CameraLut buildCameraLut(int threads, const CalibCamera& camera, int maxWidth);
CameraLuts computeLuts(int threads, const std::vector<CalibCamera>& cameras);

}  // namespace kwarel::densify
