#pragma once

// Synthetic blocks with known truth on the 18 camera positions of the brighton_beach flight
// (UTM 15N, relative to 576700 E, 5188170 N, ground at 158.5 m): 3 lines of 6 photos, about 40 m
// above rolling ground, f = 2344 px.

#include <Eigen/Core>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "kwarel_calibration_bundle/BundleTypes.h"
#include "kwarel_calibration_types/PerspectiveCamera.h"

namespace kwarel::calibration::bundle::testing {

inline const std::vector<Eigen::Vector3d>& brightonPositions() {
  static const std::vector<Eigen::Vector3d> positions = [] {
    const double raw[18][3] = {
        {576663.098, 5188164.556, 198.309}, {576673.090, 5188173.974, 198.609}, {576682.718, 5188183.757, 198.609},
        {576691.953, 5188193.606, 198.609}, {576701.354, 5188203.334, 198.509}, {576711.042, 5188213.069, 198.509},
        {576728.550, 5188194.016, 198.409}, {576718.822, 5188183.806, 198.509}, {576709.148, 5188174.389, 198.609},
        {576699.479, 5188164.834, 198.509}, {576689.928, 5188155.360, 198.609}, {576680.614, 5188145.535, 198.609},
        {576699.834, 5188128.853, 198.609}, {576709.665, 5188138.967, 198.709}, {576719.015, 5188148.752, 198.609},
        {576728.548, 5188158.300, 198.609}, {576737.882, 5188167.981, 198.509}, {576747.164, 5188177.800, 198.509}};
    std::vector<Eigen::Vector3d> out;
    for (const auto& p : raw) out.emplace_back(p[0] - 576700.0, p[1] - 5188170.0, p[2] - 158.5);
    return out;
  }();
  return positions;
}

inline double groundHeight(double x, double y) { return 1.5 * std::sin(x / 15.0) * std::cos(y / 20.0); }

struct Scene {
  CameraMap truthCameras;
  TrackMap truthTracks;
  CameraMap cameras;  // perturbed start
  TrackMap tracks;    // perturbed start, noisy observations
  std::vector<std::uint64_t> outlierObservations;
};

struct SceneOptions {
  int pointsPerSide = 20;
  double pixelNoise = 0.5;
  double outlierShare = 0.05;
  double positionError = 2.0;            // metres, along a random direction
  double angleError = 2.0 * M_PI / 180;  // radians, each angle
  double pointError = 0.5;               // metres, each coordinate
  unsigned seed = 5;
  std::uint64_t sensorId = 7;
};

inline std::shared_ptr<PerspectiveCamera3> brightonSensor(std::uint64_t id) {
  auto sensor = std::make_shared<PerspectiveCamera3>(2344.0, 2000.0, 1500.0, 0.0, 0.0, 0.0, 4000, 3000);
  sensor->setId(id);
  return sensor;
}

inline CalibCamera makeCamera(const AbstractCamera& sensor, std::uint64_t id, const Eigen::Vector3d& centre,
                              const Eigen::Vector3d& angles) {
  CalibCamera camera(sensor, id, ShutterModel::GlobalShutter);
  const double pose[6] = {angles[0], angles[1], angles[2], centre[0], centre[1], centre[2]};
  camera.externals().setParameters(pose, OptimExtType::PositionAndOrientation, true);
  return camera;
}

inline Scene makeBrightonScene(const SceneOptions& options = {}) {
  Scene scene;
  std::mt19937 random(options.seed);
  std::normal_distribution<double> normal(0.0, 1.0);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  const auto sensor = brightonSensor(options.sensorId);
  const auto& positions = brightonPositions();
  for (std::uint64_t i = 0; i < positions.size(); ++i) {
    const double kappa = (i / 6) % 2 == 0 ? 0.78 : 0.78 + M_PI;
    const Eigen::Vector3d angles(M_PI, 0.0, kappa);
    scene.truthCameras.emplace(i, makeCamera(*sensor, i, positions[i], angles));
    Eigen::Vector3d direction(normal(random), normal(random), normal(random));
    direction.normalize();
    const Eigen::Vector3d angleOffset(options.angleError * (uniform(random) < 0.5 ? -1 : 1),
                                      options.angleError * (uniform(random) < 0.5 ? -1 : 1),
                                      options.angleError * (uniform(random) < 0.5 ? -1 : 1));
    scene.cameras.emplace(
        i, makeCamera(*sensor, i, positions[i] + options.positionError * direction, angles + angleOffset));
  }
  const int n = options.pointsPerSide;
  std::uint64_t trackId = 100;
  for (int a = 0; a < n; ++a) {
    for (int b = 0; b < n; ++b) {
      const double x = -50.0 + 110.0 * (a + 0.5) / n + 0.3 * normal(random);
      const double y = -55.0 + 110.0 * (b + 0.5) / n + 0.3 * normal(random);
      BundleTrack truth;
      truth.point = Eigen::Vector3d(x, y, groundHeight(x, y));
      BundleTrack noisy;
      for (const auto& [id, camera] : scene.truthCameras) {
        Eigen::Vector2d pixel;
        if (!projectIfVisible(camera, truth.point, pixel)) continue;
        if (pixel.x() < 0 || pixel.y() < 0 || pixel.x() > 3999 || pixel.y() > 2999) continue;
        BundleObservation o;
        o.x = pixel.x();
        o.y = pixel.y();
        truth.observations[id] = o;
        o.x += options.pixelNoise * normal(random);
        o.y += options.pixelNoise * normal(random);
        if (uniform(random) < options.outlierShare) {
          o.x += (uniform(random) < 0.5 ? -1 : 1) * (15.0 + 30.0 * uniform(random));
          o.y += (uniform(random) < 0.5 ? -1 : 1) * (15.0 + 30.0 * uniform(random));
          scene.outlierObservations.push_back(trackId * 1000 + id);
        }
        noisy.observations[id] = o;
      }
      if (truth.observations.size() < 2) continue;
      noisy.point = truth.point + options.pointError * Eigen::Vector3d(normal(random), normal(random), normal(random));
      scene.truthTracks.emplace(trackId, truth);
      scene.tracks.emplace(trackId, noisy);
      ++trackId;
    }
  }
  return scene;
}

// A larger block of the same flight: lines of 6 photos 13.6 m apart, lines 25 m apart, points
// spread over the covered ground, 0.5 px noise, no outliers; poses 0.5 m and 0.5° off.
inline Scene makeGridScene(int cameraCount, int pointCount, unsigned seed = 7) {
  Scene scene;
  std::mt19937 random(seed);
  std::normal_distribution<double> normal(0.0, 1.0);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  const auto sensor = brightonSensor(7);
  const int perLine = 6 * std::max(1, static_cast<int>(std::sqrt(cameraCount / 36.0)));
  const int lines = (cameraCount + perLine - 1) / perLine;
  for (int i = 0; i < cameraCount; ++i) {
    const int line = i / perLine, k = i % perLine;
    const Eigen::Vector3d centre(13.6 * k, 25.0 * line, 40.0);
    const Eigen::Vector3d angles(M_PI, 0.0, line % 2 == 0 ? 0.0 : M_PI);
    const auto id = static_cast<std::uint64_t>(i);
    scene.truthCameras.emplace(id, makeCamera(*sensor, id, centre, angles));
    const Eigen::Vector3d offset = 0.5 * Eigen::Vector3d(normal(random), normal(random), normal(random)).normalized();
    const Eigen::Vector3d turn = (0.5 * M_PI / 180) * Eigen::Vector3d(normal(random), normal(random), normal(random)).normalized();
    scene.cameras.emplace(id, makeCamera(*sensor, id, centre + offset, angles + turn));
  }
  const double width = 13.6 * (perLine - 1), depth = 25.0 * (lines - 1);
  std::uint64_t trackId = 0;
  for (int p = 0; p < pointCount; ++p) {
    const double x = -10.0 + (width + 20.0) * uniform(random);
    const double y = -10.0 + (depth + 20.0) * uniform(random);
    BundleTrack truth, noisy;
    truth.point = Eigen::Vector3d(x, y, groundHeight(x, y));
    const int firstLine = std::max(0, static_cast<int>(std::floor((y - 40.0) / 25.0)));
    const int lastLine = std::min(lines - 1, static_cast<int>(std::ceil((y + 40.0) / 25.0)));
    for (int line = firstLine; line <= lastLine; ++line)
      for (int k = 0; k < perLine; ++k) {
        const auto id = static_cast<std::uint64_t>(line * perLine + k);
        if (id >= static_cast<std::uint64_t>(cameraCount)) continue;
        Eigen::Vector2d pixel;
        if (!projectIfVisible(scene.truthCameras.at(id), truth.point, pixel)) continue;
        BundleObservation o;
        o.x = pixel.x() + 0.5 * normal(random);
        o.y = pixel.y() + 0.5 * normal(random);
        noisy.observations[id] = o;
        truth.observations[id] = o;
      }
    if (noisy.observations.size() < 2) continue;
    noisy.point = truth.point + 0.3 * Eigen::Vector3d(normal(random), normal(random), normal(random));
    scene.truthTracks.emplace(trackId, truth);
    scene.tracks.emplace(trackId, noisy);
    ++trackId;
  }
  return scene;
}

}  // namespace kwarel::calibration::bundle::testing
