#pragma once

// GPS position of a photo read with exiftool, in UTM 15N metres (x, y) and metres of altitude.

#include <Eigen/Core>

#include <optional>
#include <sstream>
#include <string>

#include "testing/Command.h"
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

}  // namespace kwarel::calibration::testphotos
