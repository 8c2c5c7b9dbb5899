#pragma once

// GPS position of a photo read with exiftool, in UTM 15N metres (x, y) and metres of altitude,
// and the recorded orientation angles that its gimbal yaw gives a nadir photo.

#include <Eigen/Core>

#include <cmath>

#include <optional>
#include <sstream>
#include <string>

#include "testing/Command.h"
#include "kwarel_calibration_types/Rotation.h"
#include "testing/Utm15N.h"

namespace kwarel::calibration::testphotos {

inline std::optional<Eigen::Vector3d> utmPosition(const std::string& path) {
  const auto text =
      tillora::testing::runCommand("exiftool -n -s3 -GPSLatitude -GPSLongitude -GPSAltitude '" + path + "'");
  std::istringstream in(text);
  double latitude = 0, longitude = 0, altitude = 0;
  if (!(in >> latitude >> longitude >> altitude)) return std::nullopt;
  const auto [x, y] = tillora::testing::utm15NOf(latitude, longitude);
  return Eigen::Vector3d(x, y, altitude);
}

// The recorded angles of a nadir photo with the gimbal yaw (degrees clockwise from north): image
// up along the heading, the camera looking down, in the recorded (photogrammetric) convention.
inline std::optional<Eigen::Vector3d> recordedAnglesOfGimbal(const std::string& path) {
  const auto out = tillora::testing::runCommand("exiftool -n -s3 -GimbalYawDegree '" + path + "'");
  std::istringstream in(out);
  double yaw = 0.0;
  if (!(in >> yaw)) return std::nullopt;
  const double psi = yaw * M_PI / 180.0;
  Eigen::Matrix3d cameraToWorld;
  cameraToWorld.col(0) = Eigen::Vector3d(std::cos(psi), -std::sin(psi), 0.0);
  cameraToWorld.col(1) = Eigen::Vector3d(-std::sin(psi), -std::cos(psi), 0.0);
  cameraToWorld.col(2) = Eigen::Vector3d(0.0, 0.0, -1.0);
  const Eigen::Matrix3d a = cameraToWorld * Eigen::Vector3d(1.0, -1.0, -1.0).asDiagonal();
  return Rotation(Eigen::Matrix3d(a.transpose())).angles();
}

}  // namespace kwarel::calibration::testphotos
