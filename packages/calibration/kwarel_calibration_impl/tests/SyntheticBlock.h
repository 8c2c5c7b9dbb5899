#pragma once

// A synthetic photo block in brighton_beach's geometry: a 2344 px pinhole of 4000 x 2250 px,
// nadir photos (omega = pi) from 40 m, 13.6 m apart along two lines, over ground points within 2 m of the
// ground plane. Observations carry pixels with a little noise, scale 1 and no rays yet.

#include <Eigen/Core>

#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/PerspectiveCamera.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration::synthetic {

inline constexpr double kFocal = 2344.0;
inline constexpr int kWidth = 4000;
inline constexpr int kHeight = 2250;

struct Block {
  CameraImageVector cameras;             // uncalibrated, enabled, at the origin
  std::vector<Eigen::Vector3d> centres;  // true camera centres
  std::vector<std::array<double, 6>> poses;  // true (omega, phi, kappa, x, y, z)
  std::vector<Eigen::Vector3d> points;   // true ground points, one per track
  PointTrackStructVector tracks;
};

inline CameraImage makeImage(std::size_t i, ShutterModel shutter = ShutterModel::GlobalShutter) {
  PerspectiveCamera3 lens(kFocal, kWidth / 2.0, kHeight / 2.0, 0.0, 0.0, 0.0, kWidth, kHeight);
  lens.setId(1);
  CameraImage image("/synthetic/IMG_" + std::to_string(100 + i) + ".JPG", CalibCamera(lens, 500 + i, shutter), 3.0,
                    6.0, OpkPrior(), 0.0, true);
  image.status = Enabled;
  return image;
}

// pointCount ground points over the area (x from, x to, y from, y to), each a track of the images
// (at their true poses) that see it.
inline void addGroundTracks(Block& block, const std::vector<CameraImage>& truth, std::size_t pointCount, double noise,
                            const std::array<double, 4>& area, std::mt19937& random) {
  std::uniform_real_distribution<double> x(area[0], area[1]), y(area[2], area[3]), z(-2.0, 2.0);
  std::normal_distribution<double> pixelNoise(0.0, noise);
  for (std::size_t p = 0; p < pointCount; ++p) {
    const Eigen::Vector3d X(x(random), y(random), z(random));
    PointTrackStruct track;
    track.filter = 1;
    track.weight = 1.0;
    for (std::size_t i = 0; i < truth.size(); ++i) {
      Eigen::Vector2d pixel;
      if (!projectIfVisible(*truth[i].camera, X, pixel)) continue;
      if (pixel.x() < 1 || pixel.y() < 1 || pixel.x() > kWidth - 2 || pixel.y() > kHeight - 2) continue;
      PointTrackObservationBase o;
      o.pixel = pixel + Eigen::Vector2d(pixelNoise(random), pixelNoise(random));
      o.imageIndex = static_cast<int32_t>(i);
      o.featureId = static_cast<int32_t>(p);
      o.scale = 1.0;
      track.observations.push_back(o);
    }
    if (track.observations.size() < 2) continue;
    block.points.push_back(X);
    block.tracks.push_back(std::move(track));
  }
}

// perLine photos on each of `lines` flight lines (26 m apart), `pointCount` ground points.
inline Block makeBlock(std::size_t perLine, std::size_t lines, std::size_t pointCount, double noise = 0.3,
                       unsigned seed = 7, ShutterModel shutter = ShutterModel::GlobalShutter) {
  Block block;
  std::mt19937 random(seed);
  for (std::size_t l = 0; l < lines; ++l)
    for (std::size_t k = 0; k < perLine; ++k) {
      const std::size_t i = block.cameras.size();
      block.cameras.images.push_back(makeImage(i, shutter));
      block.centres.emplace_back(13.6 * static_cast<double>(k), 26.0 * static_cast<double>(l), 40.0);
    }
  // The truth poses on copies, for projecting the points.
  std::vector<CameraImage> truth(block.cameras.images.begin(), block.cameras.images.end());
  for (std::size_t i = 0; i < truth.size(); ++i) {
    block.poses.push_back({M_PI, 0.0, 0.02 * static_cast<double>(i % 3), block.centres[i].x(), block.centres[i].y(),
                           block.centres[i].z()});
    truth[i].camera->externals().setParameters(block.poses[i].data(), OptimExtType::PositionAndOrientation, true);
  }
  const double xMax = 13.6 * static_cast<double>(perLine - 1), yMax = 26.0 * static_cast<double>(lines - 1);
  addGroundTracks(block, truth, pointCount, noise, {-20.0, xMax + 20.0, -14.0, yMax + 14.0}, random);
  return block;
}

// `captures` captures of a three-camera rig (reference sensor 1, members 2 and 3 turned by
// -+0.1 rad about y, 0.1 m to either side), 10 m apart; the references calibrated at their poses.
inline CameraImageVector rigCaptures(std::size_t captures) {
  CameraImageVector cameras;
  CameraRig rig;
  rig.name = "triple";
  rig.referenceSensorId = 1;
  rig.relatives.push_back(RigRelative(2, Rotation(0.0, 0.1, 0.0), Eigen::Vector3d(0.1, 0, 0),
                                      Eigen::Vector3d::Constant(0.02), Eigen::Vector3d::Constant(0.01)));
  rig.relatives.push_back(RigRelative(3, Rotation(0.0, -0.1, 0.0), Eigen::Vector3d(-0.1, 0, 0),
                                      Eigen::Vector3d::Constant(0.02), Eigen::Vector3d::Constant(0.01)));
  cameras.rigs.push_back(rig);
  for (std::size_t c = 0; c < captures; ++c)
    for (int k = 0; k < 3; ++k) {
      CameraImage image = makeImage(3 * c + static_cast<std::size_t>(k));
      if (k > 0) image.setSensorId(static_cast<uint64_t>(k + 1));
      image.rigIndex = 0;
      image.rigCameraIndex = k - 1;
      image.rigReferenceImage = static_cast<int64_t>(3 * c);
      if (k == 0) {
        image.camera->externals().setRotation(Rotation(M_PI, 0.0, 0.3 * static_cast<double>(c)), false);
        image.camera->externals().setPosition(Eigen::Vector3d(10.0 * static_cast<double>(c), 0, 40), true);
        image.calibrated = true;
      }
      cameras.images.push_back(std::move(image));
    }
  return cameras;
}

// The block of makeBlock flown with a three-camera rig: each photo position holds the reference
// (sensor 1) followed by two members (sensors 2 and 3) turned by -+0.15 rad about y and 0.2 m to
// either side; every image uncalibrated and geotagged 1000 m east and 2000 m north of its centre.
inline Block makeRigBlock(std::size_t perLine, std::size_t lines, std::size_t pointCount, double noise = 0.3,
                          unsigned seed = 7) {
  Block block;
  std::mt19937 random(seed);
  CameraRig rig;
  rig.name = "triple";
  rig.referenceSensorId = 1;
  for (const double side : {1.0, -1.0})
    rig.relatives.push_back(RigRelative(side > 0 ? 2 : 3, Rotation(0.0, 0.15 * side, 0.0),
                                        Eigen::Vector3d(0.2 * side, 0, 0), Eigen::Vector3d::Constant(0.02),
                                        Eigen::Vector3d::Constant(0.01)));
  block.cameras.rigs.push_back(rig);
  for (std::size_t l = 0; l < lines; ++l)
    for (std::size_t k = 0; k < perLine; ++k) {
      const std::size_t reference = block.cameras.size();
      const Eigen::Vector3d centre(13.6 * static_cast<double>(k), 26.0 * static_cast<double>(l), 40.0);
      const Rotation rotation(M_PI, 0.0, 0.02 * static_cast<double>(reference % 3));
      for (int member = -1; member < 2; ++member) {
        CameraImage image = makeImage(block.cameras.size());
        if (member >= 0) image.setSensorId(static_cast<uint64_t>(member + 2));
        image.rigIndex = 0;
        image.rigCameraIndex = member;
        image.rigReferenceImage = static_cast<int64_t>(reference);
        const RigPose pose = member < 0 ? RigPose{rotation, centre}
                                        : CameraRig::memberPose(rig.relatives[static_cast<std::size_t>(member)],
                                                                rotation, centre);
        const Eigen::Vector3d angles = pose.rotation.angles();
        block.poses.push_back({angles.x(), angles.y(), angles.z(), pose.position.x(), pose.position.y(),
                               pose.position.z()});
        block.centres.push_back(pose.position);
        image.setGeolocation(pose.position.x() + 1000.0, pose.position.y() + 2000.0, pose.position.z());
        block.cameras.images.push_back(std::move(image));
      }
    }
  std::vector<CameraImage> truth(block.cameras.images.begin(), block.cameras.images.end());
  for (std::size_t i = 0; i < truth.size(); ++i)
    truth[i].camera->externals().setParameters(block.poses[i].data(), OptimExtType::PositionAndOrientation, true);
  const double xMax = 13.6 * static_cast<double>(perLine - 1), yMax = 26.0 * static_cast<double>(lines - 1);
  addGroundTracks(block, truth, pointCount, noise, {-20.0, xMax + 20.0, -14.0, yMax + 14.0}, random);
  return block;
}

// Every camera calibrated at its true pose.
inline void placeAtTruth(Block& block) {
  for (std::size_t i = 0; i < block.cameras.size(); ++i) {
    block.cameras[i].camera->externals().setParameters(block.poses[i].data(), OptimExtType::PositionAndOrientation, true);
    block.cameras[i].calibrated = true;
  }
}

// A calibrated track of the true point seen in the given images; the pixels are off by
// +-offset alternately in x and y, so that the point has a residual.
inline PointTrack trackOf(const Block& block, const Eigen::Vector3d& X, const std::vector<int32_t>& images,
                          double offset = 0.5) {
  PointTrack track;
  track.position = X;
  double sign = 1.0;
  for (const int32_t i : images) {
    PointTrackObservation o;
    o.imageIndex = i;
    projectIfVisible(*block.cameras[static_cast<std::size_t>(i)].camera, X, o.pixel);
    o.pixel += Eigen::Vector2d(sign * offset, -sign * offset);
    sign = -sign;
    track.observations.push_back(o);
  }
  return track;
}

}  // namespace kwarel::calibration::synthetic
