#pragma once

// A calibrated synthetic block (three photos of SyntheticBlock.h) with a feature set for guided
// matching: one keypoint per visible ground point, its binary descriptor the same in every image.

#include <array>
#include <random>
#include <vector>

#include "SyntheticBlock.h"
#include "kwarel_calibration_features/FeatureSet.h"

namespace kwarel::calibration::synthetic {

// pointCount ground points; the tracks are made of every second point.
struct Scene {
  synthetic::Block block;
  FeatureSet features;
  PointTrackVector tracks;
  // Per image, the ground point of each keypoint.
  std::vector<std::vector<std::size_t>> pointOf;
};

inline Scene makeScene(std::size_t pointCount) {
  Scene scene{makeBlock(3, 1, 0), {}, {}, {}};
  placeAtTruth(scene.block);
  const std::size_t n = scene.block.cameras.size();
  scene.features = makeFeatureSetFromHeader(FeatureSettings{}, scene.block.cameras.imageIds(), 0);
  scene.pointOf.resize(n);
  std::mt19937_64 random(5);
  std::uniform_real_distribution<double> x(0.0, 27.2), y(-12.0, 12.0);
  std::vector<std::array<uint64_t, 2>> codes;
  for (std::size_t p = 0; p < pointCount; ++p) {
    const Eigen::Vector3d X(x(random), y(random), 0.0);
    codes.push_back({random(), random()});
    PointTrack track;
    track.position = X;
    for (std::size_t i = 0; i < n; ++i) {
      Eigen::Vector2d pixel;
      if (!projectIfVisible(*scene.block.cameras[i].camera, X, pixel) || pixel.x() < 0 || pixel.y() < 0 ||
          pixel.x() >= kWidth || pixel.y() >= kHeight)
        continue;
      PointTrackObservation o;
      o.featureId = static_cast<int32_t>(scene.features.keypoints()[i].size());
      scene.features.keypoints()[i].push_back({static_cast<float>(pixel.x()), static_cast<float>(pixel.y()), 2.0f});
      scene.pointOf[i].push_back(p);
      o.imageIndex = static_cast<int32_t>(i);
      o.pixel = pixel;
      track.observations.push_back(o);
    }
    if (p % 2 == 0 && track.observations.size() >= 2) scene.tracks.push_back(track);
  }
  for (std::size_t i = 0; i < n; ++i) {
    DescMat& d = scene.features.descriptors()[i];
    d.resize(static_cast<int64_t>(scene.pointOf[i].size()), 0);
    for (std::size_t k = 0; k < scene.pointOf[i].size(); ++k) {
      d.row(static_cast<int64_t>(k))[0] = codes[scene.pointOf[i][k]][0];
      d.row(static_cast<int64_t>(k))[1] = codes[scene.pointOf[i][k]][1];
    }
  }
  return scene;
}

}  // namespace kwarel::calibration::synthetic
