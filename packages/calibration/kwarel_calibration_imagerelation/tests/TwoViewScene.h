#pragma once

// A synthetic image pair in the geometry of a survey flight: a camera 40 m above uneven ground
// looking down (f = 2344 px, 5472 × 3648), the second 13.6 m along the strip and slightly
// turned; half-pixel noise and a share of planted outliers, whose positions are listed.

#include <Eigen/Geometry>

#include <memory>
#include <random>
#include <vector>

#include "kwarel_calibration_imagerelation/MatchedImagePair.h"
#include "kwarel_calibration_optimization/PointPairs.h"
#include "kwarel_calibration_types/PerspectiveCamera.h"

namespace kwarel::calibration::testing {

struct TwoViewScene {
  Eigen::Matrix3d rotation;     // X2 = R·X1 + t
  Eigen::Vector3d translation;  // unit length
  PointPairSet pairs;
  std::vector<Eigen::Vector2d> first, second;  // normalised image points
  std::vector<bool> outlier;
  std::shared_ptr<const AbstractCamera> camera;
};

constexpr double kSceneFocal = 2344.0;
constexpr int kSceneWidth = 5472;
constexpr int kSceneHeight = 3648;

inline TwoViewScene makeTwoViewScene(std::size_t count, double outlierShare, unsigned seed = 11,
                                     double reliefMetres = 6.0, double noisePixels = 0.5) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  std::normal_distribution<double> noise(0.0, noisePixels / kSceneFocal);
  TwoViewScene s;
  s.camera = std::make_shared<PerspectiveCamera3>(kSceneFocal, kSceneWidth / 2.0, kSceneHeight / 2.0, 0, 0, 0,
                                                  kSceneWidth, kSceneHeight);
  // World-to-camera of a nadir camera, and the second one turned by a few degrees.
  const Eigen::Matrix3d down = Eigen::Vector3d(1, -1, -1).asDiagonal();
  const Eigen::Matrix3d turn = (Eigen::AngleAxisd(0.03, Eigen::Vector3d::UnitX()) *
                                Eigen::AngleAxisd(-0.02, Eigen::Vector3d::UnitY()) *
                                Eigen::AngleAxisd(0.05, Eigen::Vector3d::UnitZ()))
                                   .toRotationMatrix();
  const Eigen::Matrix3d r1 = down, r2 = turn * down;
  const Eigen::Vector3d c1(0, 0, 40), c2(13.6, 0.8, 40.5);
  s.rotation = r2 * r1.transpose();
  const Eigen::Vector3d t = r2 * (c1 - c2);
  s.translation = t.normalized();
  const double halfW = kSceneWidth / 2.0 / kSceneFocal, halfH = kSceneHeight / 2.0 / kSceneFocal;
  while (s.pairs.size() < count) {
    const Eigen::Vector2d n1(halfW * u(rng), halfH * u(rng));
    const Eigen::Vector3d ray = r1.transpose() * n1.homogeneous();
    const double ground = reliefMetres * u(rng);
    const Eigen::Vector3d X = c1 + ray * ((ground - c1.z()) / ray.z());
    const Eigen::Vector3d x2 = r2 * (X - c2);
    Eigen::Vector2d n2 = x2.hnormalized();
    if (std::abs(n2.x()) > halfW || std::abs(n2.y()) > halfH) continue;
    const bool bad = u(rng) * 0.5 + 0.5 < outlierShare;
    if (bad) n2 = Eigen::Vector2d(halfW * u(rng), halfH * u(rng));
    const Eigen::Vector2d m1 = n1 + Eigen::Vector2d(noise(rng), noise(rng));
    const Eigen::Vector2d m2 = n2 + Eigen::Vector2d(noise(rng), noise(rng));
    s.first.push_back(m1);
    s.second.push_back(m2);
    s.outlier.push_back(bad);
    s.pairs.add({m1.homogeneous().normalized(), m2.homogeneous().normalized(), 1.0});
  }
  return s;
}

// The scene as the matching record of images firstId and secondId: one keypoint per point (its
// pixel), its bearing, the scene's camera, and match i between keypoints i with score scores[i]
// (by default 0.5 and a little more, varying with i).
inline MatchedImagePair matchedPairOf(const TwoViewScene& scene, std::int32_t firstId, std::int32_t secondId,
                                      const std::vector<float>& scores = {}) {
  MatchedImagePair pair;
  pair.images[0].imageId = firstId;
  pair.images[1].imageId = secondId;
  for (int side = 0; side < 2; ++side) {
    MatchedImage& image = pair.images[side];
    image.camera = scene.camera;
    for (const Eigen::Vector2d& n : side == 0 ? scene.first : scene.second) {
      const Eigen::Vector2d pixel = n * kSceneFocal + Eigen::Vector2d(kSceneWidth / 2.0, kSceneHeight / 2.0);
      image.keypoints.insert(image.keypoints.end(), {float(pixel.x()), float(pixel.y()), 1.0f});
      const Eigen::Vector3d b = n.homogeneous().normalized();
      image.bearings.insert(image.bearings.end(), {b.x(), b.y(), b.z()});
    }
  }
  for (std::uint32_t i = 0; i < scene.first.size(); ++i)
    pair.matches.push_back({i, i, i < scores.size() ? scores[i] : 0.5f + 0.0005f * float(i % 7)});
  return pair;
}

inline double rotationAngleDegrees(const Eigen::Matrix3d& a, const Eigen::Matrix3d& b) {
  return Eigen::AngleAxisd(a * b.transpose()).angle() * 180.0 / 3.141592653589793;
}

inline double directionAngleDegrees(const Eigen::Vector3d& a, const Eigen::Vector3d& b) {
  return std::acos(std::clamp(a.normalized().dot(b.normalized()), -1.0, 1.0)) * 180.0 / 3.141592653589793;
}

}  // namespace kwarel::calibration::testing
