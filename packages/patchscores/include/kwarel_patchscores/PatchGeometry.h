#pragma once

// Patch frames and parameters, and the geometry that places a patch's corners in the cameras.
// Written over the scalar type so that the exact derivatives run the same steps on dual numbers.
#include <cmath>
#include <cstdint>
#include <vector>

#include <ceres/jet.h>

#include "kwarel_densify/CameraLut.h"
#include "kwarel_densify/CameraSets.h"
#include "kwarel_densify/Settings.h"

namespace kwarel::densify {

using ScoreSettings = ScoreParameters;
// Forward-mode number with the derivatives with respect to depth, theta and phi.
using Dual = ceres::Jet<float, 3>;

// Parameters of a patch, three floats: depth along the reference ray, theta = atan2((R n).x,
// (R n).z) and phi = asin((R n).y).
struct PatchParameters {
  float depth = 0.0f;
  float theta = 0.0f;
  float phi = 0.0f;
};

// Made once per patch: the reference ray and the four fixed corner rays along which the corners
// slide when the parameters change.
struct PatchFrame {
  float origin[3] = {};
  float rotation[9] = {};  // world to camera, row-major
  float ray[3] = {};
  float cornerOrigins[4][3] = {};
  float cornerDirections[4][3] = {};
  uint8_t levelId = 0;
  float levelScale = 0.0f;
};

// Image side after L halvings of (size + 1) / 2.
inline int levelSize(int size, int level) {
  for (int l = 0; l < level; ++l) size = (size + 1) / 2;
  return size;
}

inline bool insideMarginBand(float x, float y, int margin, int levelWidth, int levelHeight) {
  const float lo = static_cast<float>(margin + 2);
  return x >= lo && x < static_cast<float>(levelWidth - margin - 2) && y >= lo &&
         y < static_cast<float>(levelHeight - margin - 2);
}

template <typename T>
inline T dot3(const T* a, const T* b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Centre point and unit normal of a patch from its frame and parameters (depth, theta, phi).
template <typename T>
void patchPlane(const PatchFrame& F, const T* params, T* P, T* n) {
  using std::cos;
  using std::sin;
  using std::sqrt;
  for (int k = 0; k < 3; ++k) P[k] = T(F.origin[k]) + params[0] * T(F.ray[k]);
  const T cp = cos(params[2]);
  const T local[3] = {sin(params[1]) * cp, sin(params[2]), cos(params[1]) * cp};
  const float* R = F.rotation;
  for (int k = 0; k < 3; ++k) n[k] = T(R[k]) * local[0] + T(R[3 + k]) * local[1] + T(R[6 + k]) * local[2];
  const T len2 = dot3(n, n);
  if (len2 > T(0.0f)) {
    const T len = sqrt(len2);
    for (int k = 0; k < 3; ++k) n[k] = n[k] / len;
  }
}

// The four corners where the corner rays meet the plane; false when a ray is parallel to it.
template <typename T>
bool intersectCornerRays(const T* P, const T* n, const PatchFrame& F, T (*corners)[3]) {
  for (int k = 0; k < 4; ++k) {
    const T d[3] = {T(F.cornerDirections[k][0]), T(F.cornerDirections[k][1]), T(F.cornerDirections[k][2])};
    const T den = dot3(n, d);
    if (den == T(0.0f)) return false;
    const T diff[3] = {P[0] - T(F.cornerOrigins[k][0]), P[1] - T(F.cornerOrigins[k][1]),
                       P[2] - T(F.cornerOrigins[k][2])};
    const T t = dot3(n, diff) / den;
    for (int a = 0; a < 3; ++a) corners[k][a] = T(F.cornerOrigins[k][a]) + t * d[a];
  }
  return true;
}

inline float levelScaleOf(int level) { return 1.0f / static_cast<float>(1u << level); }

// Quad of four 3-D corners in camera j at level L; on failure eight values 1.0 and false.
template <typename CameraSet>
bool projectPatchCorners(int margin, int level, const float (*corners)[3], const CameraSet& cameras, std::size_t j,
                         float* quad) {
  const int W = levelSize(cameras.width(j), level), H = levelSize(cameras.height(j), level);
  const float s = levelScaleOf(level);
  for (int k = 0; k < 4; ++k) {
    Vec2f pixel;
    if (!cameras.projectUnbounded(j, Vec3f(corners[k][0], corners[k][1], corners[k][2]), pixel) ||
        !insideMarginBand(pixel.x() * s, pixel.y() * s, margin, W, H)) {
      std::fill(quad, quad + 8, 1.0f);
      return false;
    }
    quad[2 * k] = pixel.x() * s;
    quad[2 * k + 1] = pixel.y() * s;
  }
  return true;
}

// The same on dual corners: values into quad, d(quad coordinate)/d(parameter) into jac (3 per
// coordinate); an invalid quad gets values 1.0 and zero derivatives.
template <typename CameraSet>
bool projectPatchCorners(int margin, int level, const Dual (*corners)[3], const CameraSet& cameras, std::size_t j,
                         float* quad, float* jac) {
  const int W = levelSize(cameras.width(j), level), H = levelSize(cameras.height(j), level);
  const float s = levelScaleOf(level);
  for (int k = 0; k < 4; ++k) {
    Vec2f pixel;
    PixelJacobian J;
    const Vec3f X(corners[k][0].a, corners[k][1].a, corners[k][2].a);
    if (!cameras.projectWithJacobian(j, X, pixel, J) || !insideMarginBand(pixel.x() * s, pixel.y() * s, margin, W, H)) {
      std::fill(quad, quad + 8, 1.0f);
      std::fill(jac, jac + 24, 0.0f);
      return false;
    }
    quad[2 * k] = pixel.x() * s;
    quad[2 * k + 1] = pixel.y() * s;
    for (int p = 0; p < 3; ++p) {
      const Vec3f dX(corners[k][0].v[p], corners[k][1].v[p], corners[k][2].v[p]);
      jac[(2 * k) * 3 + p] = J.row(0).dot(dX) * s;
      jac[(2 * k + 1) * 3 + p] = J.row(1).dot(dX) * s;
    }
  }
  return true;
}

// All entries of one patch: camera ids and level ids in, validity and quads out (and, on dual
// parameters, the quad derivatives).
template <typename CameraSet, typename T>
void projectPatch(int margin, uint8_t imageLevel, const PatchFrame& frame, const T* params, const CameraSet& cameras,
                  int count, const uint16_t* camIds, const uint8_t* levelIds, uint8_t* valid, float* quads,
                  float* quadJac = nullptr) {
  T P[3], n[3], corners[4][3];
  patchPlane(frame, params, P, n);
  const T ray[3] = {T(frame.ray[0]), T(frame.ray[1]), T(frame.ray[2])};
  const bool facing = !(dot3(n, ray) > T(0.0f)) && intersectCornerRays(P, n, frame, corners);
  for (int e = 0; e < count; ++e) {
    float* quad = quads + 8 * e;
    bool ok = false;
    if (facing) {
      const std::size_t j = camIds[e];
      const Vec3f& C = cameras.center(j);
      const T toCamera[3] = {P[0] - T(C.x()), P[1] - T(C.y()), P[2] - T(C.z())};
      if (dot3(toCamera, n) < T(0.0f)) {
        const int level = static_cast<uint8_t>(imageLevel + levelIds[e]);
        if constexpr (std::is_same_v<T, Dual>) {
          ok = projectPatchCorners(margin, level, corners, cameras, j, quad, quadJac + 24 * e);
        } else {
          ok = projectPatchCorners(margin, level, corners, cameras, j, quad);
        }
      }
    }
    if (!ok) {
      std::fill(quad, quad + 8, 1.0f);
      if constexpr (std::is_same_v<T, Dual>) std::fill(quadJac + 24 * e, quadJac + 24 * e + 24, 0.0f);
    }
    valid[e] = ok ? 1 : 0;
  }
}

// Frame, parameters and reference quad of a patch from a point and a normal seen by reference
// camera c at level id l; false when the point does not reproject with the margins or a corner
// ray is masked.
template <typename CameraSet>
bool initializePatchFromPoint(const ScoreSettings& settings, uint8_t l, const CameraSet& cameras, std::size_t c,
                              const SensorRayGrid& rayGrid, const float* X, const float* normal, PatchFrame& frame,
                              float* params, float* quad) {
  const int L = static_cast<uint8_t>(settings.imageLevel + l);
  const int W = levelSize(cameras.width(c), L), H = levelSize(cameras.height(c), L);
  const float s = levelScaleOf(L);
  const float h = static_cast<float>(settings.gridSize) * 0.5f;
  Vec2f pixel;
  if (!cameras.project(c, Vec3f(X[0], X[1], X[2]), pixel)) return false;
  const float u = pixel.x() * s, v = pixel.y() * s;
  const float offsets[4][2] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
  for (int k = 0; k < 4; ++k) {
    quad[2 * k] = u + offsets[k][0];
    quad[2 * k + 1] = v + offsets[k][1];
    if (!insideMarginBand(quad[2 * k], quad[2 * k + 1], settings.marginPixels, W, H)) return false;
  }
  const float scale = static_cast<float>(1u << L);
  for (int k = 0; k < 4; ++k) {
    Vec3f origin, direction;
    if (!rayGrid.rayThroughPixel(cameras, c, pixel.x() + scale * offsets[k][0], pixel.y() + scale * offsets[k][1], origin,
                             direction)) {
      return false;
    }
    for (int a = 0; a < 3; ++a) {
      frame.cornerOrigins[k][a] = origin[a];
      frame.cornerDirections[k][a] = direction[a];
    }
  }
  const Vec3f origin = cameras.centerAtPixel(c, pixel);
  const Mat3f& R = cameras.rotation(c);
  for (int a = 0; a < 3; ++a) {
    frame.origin[a] = origin[a];
    for (int b = 0; b < 3; ++b) frame.rotation[3 * a + b] = R(a, b);
  }
  Vec3f ray(X[0] - origin.x(), X[1] - origin.y(), X[2] - origin.z());
  const float depth = ray.norm();
  if (ray.squaredNorm() > 0.0f) ray /= depth;
  for (int a = 0; a < 3; ++a) frame.ray[a] = ray[a];
  frame.levelId = l;
  frame.levelScale = s;
  const Vec3f Rn = R * Vec3f(normal[0], normal[1], normal[2]);
  params[0] = depth;
  params[1] = std::atan2(Rn.x(), Rn.z());
  params[2] = std::asin(Rn.y());
  return true;
}

}  // namespace kwarel::densify
