/*
 * Builds views whose true geometry is known exactly, so tests can tell a right patch plane from a
 * wrong one. The Scene constructor poses all cameras first, then renders each by casting one ray
 * per pixel onto the plane and sampling groundTexture. imageSet then hands those images to
 * loadImages through one provider per camera.
 */
#pragma once

// A textured ground plane z = 0 seen by a few pinhole cameras, rendered into 8-bit images.
#include <cmath>
#include <vector>

#include "kwarel_calibration_types/PerspectiveCamera.h"
#include "kwarel_densify/CameraLut.h"
#include "kwarel_densify/CameraSets.h"
#include "kwarel_patchscores/Types.h"

namespace kwarel::patchscores::testing {

inline float groundTexture(double x, double y) {
  // The amplitudes add up to 0.47, so values stay between 0.03 and 0.97 and the clamp never
  // flattens the texture.
  const double v = 0.5 + 0.22 * std::sin(1.7 * x + 0.3 * y) * std::cos(1.3 * y - 0.2 * x) + 0.15 * std::sin(4.1 * x) +
                   0.1 * std::cos(3.3 * y + 1.1 * x);
  return static_cast<float>(std::clamp(v, 0.0, 1.0));
}

struct Scene {
  static constexpr int kWidth = 320, kHeight = 240;
  std::vector<CalibCamera> cameras;
  std::vector<std::vector<uint8_t>> images;  // one full-resolution image per camera

  Scene() {
    const PerspectiveCamera0 lens(300, 160, 120, kWidth, kHeight);
    // omega = pi looks down the -z axis; small tilts and offsets give overlapping views.
    const std::vector<std::vector<double>> poses{{3.14159265, 0.0, 0.0, 0, 0, 20},
                                                 {3.10, 0.05, 0.1, 1.5, -0.5, 20},
                                                 {3.18, -0.04, -0.05, -1.2, 1.0, 21},
                                                 {3.12, 0.02, 0.3, 0.5, 1.5, 19}};
    for (const auto& pose : poses) {
      CalibCamera camera(lens, 5, ShutterModel::GlobalShutter);
      camera.externals().setParameters(pose.data(), OptimExtType::All, true);
      cameras.push_back(camera);
    }
    for (const CalibCamera& camera : cameras) images.push_back(render(camera));
  }

  static std::vector<uint8_t> render(const CalibCamera& camera) {
    std::vector<uint8_t> image(kWidth * kHeight);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        Eigen::Vector3d direction, origin;
        camera.pixelToWorldRay(Eigen::Vector2d(x, y), direction, origin);
        // Solves origin.z + t * direction.z = 0. From height 20 straight down, t = 20. A ray
        // parallel to the plane would divide by zero, but these cameras all look almost straight
        // down.
        const double t = -origin.z() / direction.z();
        const Eigen::Vector3d X = origin + t * direction;
        image[y * kWidth + x] = static_cast<uint8_t>(std::lround(255.0 * groundTexture(X.x(), X.y())));
      }
    }
    return image;
  }

  CpuImageSet imageSet() const {
    CpuImageSet set;
    std::vector<CameraImageProvider> providers;
    for (const auto& image : images) {
      // The image is captured by copy, so a provider does not depend on the scene's vector. It
      // supplies one level, the full resolution.
      providers.push_back([image](ImageList& levels, std::vector<int>& widths, std::vector<int>& heights) {
        levels.push_back(image);
        widths.push_back(kWidth);
        heights.push_back(kHeight);
      });
    }
    loadImages(set, providers);
    return set;
  }
};

}  // namespace kwarel::patchscores::testing
