#pragma once

// A synthetic nadir scene of a drone camera (4000 × 2250 px, f 2344 px) over gently rolling
// ground: world points, their noisy pixels (some far off) and the true pose.

#include <Eigen/Core>

#include <random>
#include <vector>

#include "kwarel_calibration_types/CalibCamera.h"
#include "kwarel_calibration_types/PerspectiveCamera.h"

namespace kwarel::calibration::testing {

struct PoseScene {
  std::vector<double> truePose;  // omega, phi, kappa, X, Y, Z
  std::vector<Eigen::Vector3d> points;
  std::vector<Eigen::Vector2d> pixels;
  std::vector<double> weights;
  std::vector<bool> outlier;
};

inline PerspectiveCamera3 droneLens() { return PerspectiveCamera3(2344, 2000, 1125, 0, 0, 0, 4000, 2250); }

inline CalibCamera makeDroneCamera(const std::vector<double>& pose) {
  CalibCamera camera(droneLens(), 19, ShutterModel::GlobalShutter);
  camera.externals().setParameters(pose.data(), OptimExtType::PositionAndOrientation, true);
  return camera;
}

inline PoseScene makePoseScene(std::size_t count, double sigma, double outlierShare, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  std::normal_distribution<double> noise(0.0, sigma);
  PoseScene scene;
  scene.truePose = {3.14159265358979 - 0.03, 0.02, 0.4, 120.0, -40.0, 80.0};
  const CalibCamera camera = makeDroneCamera(scene.truePose);
  while (scene.points.size() < count) {
    const Eigen::Vector2d pixel(4000 * u(rng), 2250 * u(rng));
    Eigen::Vector3d direction, origin;
    if (!camera.pixelToWorldRay(pixel, direction, origin)) continue;
    // Ground near height 2 ± 3 m.
    const double ground = 2.0 + 3.0 * std::sin(0.05 * pixel.x()) * std::cos(0.03 * pixel.y());
    const double lambda = (ground - origin.z()) / direction.z();
    const Eigen::Vector3d X = origin + lambda * direction;
    Eigen::Vector2d observed;
    if (!projectToImage(camera.internals(), camera.externals(), X, observed, false)) continue;
    const bool far = u(rng) < outlierShare;
    observed += far ? Eigen::Vector2d(200 * (u(rng) - 0.5) + 60, 200 * (u(rng) - 0.5) - 60)
                    : Eigen::Vector2d(noise(rng), noise(rng));
    scene.points.push_back(X);
    scene.pixels.push_back(observed);
    scene.weights.push_back(1.0);
    scene.outlier.push_back(far);
  }
  return scene;
}

// A start some pixels off the true pose: 0.01 to 0.02 rad, 1 to 2 m.
inline std::vector<double> perturbed(std::vector<double> pose) {
  pose[0] += 0.01;
  pose[1] -= 0.008;
  pose[2] += 0.02;
  pose[3] += 2.0;
  pose[4] -= 1.5;
  pose[5] += 1.0;
  return pose;
}

}  // namespace kwarel::calibration::testing
