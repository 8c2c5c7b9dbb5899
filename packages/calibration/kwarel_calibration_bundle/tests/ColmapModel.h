#pragma once

// A block written as a text model of the COLMAP reconstruction tool (one pinhole camera, poses as
// world-to-camera quaternion and translation), and the poses and points read back.

#include <Eigen/Geometry>

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>

#include "kwarel_calibration_bundle/BundleTypes.h"
#include "kwarel_calibration_types/Rotation.h"

namespace kwarel::calibration::bundle::testing {

struct ColmapPose {
  Eigen::Quaterniond rotation;  // world to camera
  Eigen::Vector3d translation;  // x_cam = R X + t
};

inline void writeColmapModel(const std::filesystem::path& folder, const CameraMap& cameras, const TrackMap& tracks) {
  std::filesystem::create_directories(folder);
  const AbstractCamera& sensor = cameras.begin()->second.internals();
  std::ofstream c(folder / "cameras.txt");
  c << std::setprecision(17) << "1 PINHOLE " << sensor.width() << " " << sensor.height() << " " << sensor.focal() << " "
    << sensor.focal() << " " << sensor.principalPointX() << " " << sensor.principalPointY() << "\n";
  // Observation index of each (track, camera) in its image's list.
  std::map<std::uint64_t, std::vector<std::pair<std::uint64_t, const BundleObservation*>>> perImage;
  for (const auto& [trackId, track] : tracks)
    for (const auto& [cameraId, o] : track.observations) perImage[cameraId].emplace_back(trackId, &o);
  std::map<std::pair<std::uint64_t, std::uint64_t>, std::size_t> index;
  std::ofstream im(folder / "images.txt");
  im << std::setprecision(17);
  for (const auto& [id, camera] : cameras) {
    const Eigen::Vector3d a = camera.externals().rotation().angles();
    const Eigen::Matrix3d r = Rotation::worldToCameraMatrix(a[0], a[1], a[2]);
    const Eigen::Quaterniond q(r);
    const Eigen::Vector3d t = -r * camera.externals().position();
    im << id + 1 << " " << q.w() << " " << q.x() << " " << q.y() << " " << q.z() << " " << t.x() << " " << t.y() << " "
       << t.z() << " 1 image" << id << ".jpg\n";
    const auto& list = perImage[id];
    for (std::size_t k = 0; k < list.size(); ++k) {
      im << (k ? " " : "") << list[k].second->x << " " << list[k].second->y << " " << list[k].first;
      index[{list[k].first, id}] = k;
    }
    im << "\n";
  }
  std::ofstream p(folder / "points3D.txt");
  p << std::setprecision(17);
  for (const auto& [trackId, track] : tracks) {
    p << trackId << " " << track.point.x() << " " << track.point.y() << " " << track.point.z() << " 128 128 128 0";
    for (const auto& [cameraId, o] : track.observations) p << " " << cameraId + 1 << " " << index[{trackId, cameraId}];
    p << "\n";
  }
}

inline void readColmapModel(const std::filesystem::path& folder, std::map<std::uint64_t, ColmapPose>& poses,
                            std::map<std::uint64_t, Eigen::Vector3d>& points) {
  std::ifstream im(folder / "images.txt");
  std::string line;
  bool header = true;
  while (std::getline(im, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (header) {
      std::istringstream s(line);
      std::uint64_t id = 0;
      double qw, qx, qy, qz, tx, ty, tz;
      s >> id >> qw >> qx >> qy >> qz >> tx >> ty >> tz;
      poses[id - 1] = {Eigen::Quaterniond(qw, qx, qy, qz), Eigen::Vector3d(tx, ty, tz)};
    }
    header = !header;
  }
  std::ifstream p(folder / "points3D.txt");
  while (std::getline(p, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream s(line);
    std::uint64_t id = 0;
    Eigen::Vector3d x;
    s >> id >> x.x() >> x.y() >> x.z();
    points[id] = x;
  }
}

}  // namespace kwarel::calibration::bundle::testing
