/*
 * Turns a COLMAP reconstruction on disk into densification inputs and measures how close a point
 * cloud comes to given points. ColmapScene::read loads the model, translating COLMAP's image ids
 * into positions in its own vectors. splitEveryOtherTrack then divides the points into seeds and
 * check points, readPhoto loads the pictures by path, and PointGrid answers the distance queries.
 */
#pragma once

// A COLMAP text model (pinhole cameras, poses, tracks) as densification inputs: camera records,
// seeds with the cameras that see them, and the photos by camera.
#include <Eigen/Geometry>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <opencv2/imgcodecs.hpp>

#include "kwarel_calibration_types/CalibCamera.h"
#include "kwarel_calibration_types/PerspectiveCamera.h"
#include "kwarel_densify/Inputs.h"

namespace kwarel::densify::testing {

// cameras and photos run in parallel, as do points and tracks, and the numbers in a track are
// positions in cameras. read appends to these vectors and may leave them partly filled when it
// returns false, so use a fresh object for each model.
struct ColmapScene {
  std::vector<camera::CameraParameter> cameras;
  std::vector<std::filesystem::path> photos;
  std::vector<Eigen::Vector3f> points;
  std::vector<std::vector<uint64_t>> tracks;
  // In pixels, from the last lens in cameras.txt; with several lenses it describes that one only.
  double focal = 0.0;

  // Reads cameras.txt, images.txt and points3D.txt of `text`; photos lie in `images`.
  bool read(const std::filesystem::path& text, const std::filesystem::path& images) {
    std::ifstream cams(text / "cameras.txt"), imgs(text / "images.txt"), pts(text / "points3D.txt");
    if (!cams || !imgs || !pts) return false;
    std::map<int, std::shared_ptr<PerspectiveCamera0>> lenses;
    std::string line;
    while (std::getline(cams, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream in(line);
      int id = 0, w = 0, h = 0;
      std::string model;
      double fx = 0, fy = 0, cx = 0, cy = 0;
      in >> id >> model >> w >> h >> fx >> fy >> cx >> cy;
      // The fields read above fit only a model with two focal lengths and a principal point.
      // Another model would put its parameters in the wrong variables.
      if (model != "PINHOLE") return false;
      // The lens type takes a single focal length, so the two are averaged: 3000 and 3010 become
      // 3005.
      focal = 0.5 * (fx + fy);
      lenses[id] = std::make_shared<PerspectiveCamera0>(focal, cx, cy, w, h);
    }
    std::map<int, uint64_t> cameraOfImage;
    while (std::getline(imgs, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream in(line);
      int imageId = 0, cameraId = 0;
      double qw, qx, qy, qz, tx, ty, tz;
      std::string name;
      in >> imageId >> qw >> qx >> qy >> qz >> tx >> ty >> tz >> cameraId >> name;
      // Read without looking at it, because each pose line is followed by such a line, empty for
      // an image without points. Left in the stream, a filled one would be parsed as the next
      // pose.
      std::getline(imgs, line);  // the image's 2-D points
      // Both COLMAP and this Eigen constructor put w first. Normalising removes the rounding of
      // the text, so that R is a true rotation.
      const Eigen::Matrix3d R = Eigen::Quaterniond(qw, qx, qy, qz).normalized().toRotationMatrix();
      CalibCamera camera(*lenses.at(cameraId), static_cast<uint64_t>(cameraId), ShutterModel::GlobalShutter);
      // COLMAP stores world to camera, x = R * X + t, while the externals take the inverse
      // rotation and the camera centre -R^T * t. With R the identity and t = (0, 0, 5), the centre
      // is (0, 0, -5).
      camera.externals().setRotation(Rotation(Eigen::Matrix3d(R.transpose())), true);
      camera.externals().setPosition(-R.transpose() * Eigen::Vector3d(tx, ty, tz), true);
      // Must come before the push_back, while the size is still the index the new camera will get.
      cameraOfImage[imageId] = cameras.size();
      cameras.push_back(camera.toCameraParameter());
      photos.push_back(images / name);
    }
    while (std::getline(pts, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream in(line);
      long id;
      double x, y, z, error;
      int r, g, b;
      in >> id >> x >> y >> z >> r >> g >> b >> error;
      std::vector<uint64_t> track;
      int image = 0, index = 0;
      // The rest of the line is pairs of image id and 2-D point index; the index is read only to
      // step over it.
      while (in >> image >> index) {
        const uint64_t c = cameraOfImage.at(image);
        // An image can appear twice in a track through two of its features, but a seed should name
        // each camera once.
        if (std::find(track.begin(), track.end(), c) == track.end()) track.push_back(c);
      }
      points.emplace_back(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
      tracks.push_back(std::move(track));
    }
    return !cameras.empty() && !points.empty();
  }
};

// A photo as the grey and colour images of the providers; false when it cannot be read.
inline bool readPhoto(const std::filesystem::path& path, GrayImage& image) {
  const cv::Mat m = cv::imread(path.string(), cv::IMREAD_GRAYSCALE);
  if (m.empty()) return false;
  image.resize(m.rows, m.cols);
  // Copied row by row because an OpenCV row may be followed by padding. Writing a row as one run
  // needs GrayImage to store its rows contiguously.
  for (int r = 0; r < m.rows; ++r) std::copy(m.ptr<uint8_t>(r), m.ptr<uint8_t>(r) + m.cols, image.row(r).data());
  return true;
}
inline bool readPhoto(const std::filesystem::path& path, ColorImage& image) {
  const cv::Mat m = cv::imread(path.string(), cv::IMREAD_COLOR);
  if (m.empty()) return false;
  image.resize(m.rows, m.cols);
  for (int r = 0; r < m.rows; ++r)
    for (int x = 0; x < m.cols; ++x) {
      const cv::Vec3b p = m.at<cv::Vec3b>(r, x);
      // OpenCV orders the channels blue, green, red, and the packed value is 0xRRGGBB: the bytes
      // (1, 2, 3) become 0x030201.
      image(r, x) = (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0];
    }
  return true;
}

// Nearest-point distances in a hash grid of cells of side `cell`; farther than `reach` cells
// counts as the search limit.
class PointGrid {
 public:
  PointGrid(const std::vector<std::array<float, 3>>& points, double cell) : points_(points), cell_(cell) {
    for (std::size_t i = 0; i < points.size(); ++i) cells_[key(points[i][0], points[i][1], points[i][2])].push_back(i);
  }
  double nearest(const Eigen::Vector3f& X, int reach = 4) const {
    const auto [cx, cy, cz] = coords(X.x(), X.y(), X.z());
    // Also the answer when nothing is found: 0.5 for cells of 0.1 and a reach of 4. Distances up
    // to reach * cell are exact; between that and the limit the nearest point may lie in an
    // unvisited cell, so the result can be too large.
    double best = (reach + 1) * cell_;
    for (int dz = -reach; dz <= reach; ++dz)
      for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
          const auto it = cells_.find(pack(cx + dx, cy + dy, cz + dz));
          if (it == cells_.end()) continue;
          for (std::size_t i : it->second) {
            const auto& p = points_[i];
            best = std::min(best, static_cast<double>((Eigen::Vector3f(p[0], p[1], p[2]) - X).norm()));
          }
        }
    return best;
  }

 private:
  std::tuple<int64_t, int64_t, int64_t> coords(double x, double y, double z) const {
    // floor rather than a plain cast, which would round towards zero and merge the cells on both
    // sides of it: with a side of 0.1, -0.05 belongs to cell -1 and 0.05 to cell 0.
    return {static_cast<int64_t>(std::floor(x / cell_)), static_cast<int64_t>(std::floor(y / cell_)),
            static_cast<int64_t>(std::floor(z / cell_))};
  }
  static int64_t pack(int64_t x, int64_t y, int64_t z) {
    // Each coordinate keeps its low 21 bits, so negative cells wrap round. Cells 2^21 apart share
    // a key, which only adds candidates to a search, since nearest measures the real distance to
    // each one.
    return ((x & 0x1FFFFF) << 42) | ((y & 0x1FFFFF) << 21) | (z & 0x1FFFFF);
  }
  int64_t key(double x, double y, double z) const {
    const auto [a, b, c] = coords(x, y, z);
    return pack(a, b, c);
  }
  // A reference, not a copy: the caller's vector must outlive the grid and stay unchanged while it
  // is in use.
  const std::vector<std::array<float, 3>>& points_;
  double cell_;
  std::unordered_map<int64_t, std::vector<std::size_t>> cells_;
};

// Every other track of the model as a densification seed with the cameras that see it; the rest,
// seen by three photos or more, held out for checking the result.
struct SeedSplit {
  std::vector<Eigen::Vector3f> seeds, heldOut;
  std::vector<std::vector<uint64_t>> tracks;
};

// seeds and tracks stay parallel. For track lengths 2, 4, 2, 2, 3 the seeds are points 0, 2 and 4,
// point 1 is held out, and point 3 is dropped because two photos are too few for a check.
inline SeedSplit splitEveryOtherTrack(const ColmapScene& scene) {
  SeedSplit split;
  for (std::size_t i = 0; i < scene.points.size(); ++i) {
    if (i % 2 == 0) {
      split.seeds.push_back(scene.points[i]);
      split.tracks.push_back(scene.tracks[i]);
    } else if (scene.tracks[i].size() >= 3) {
      split.heldOut.push_back(scene.points[i]);
    }
  }
  return split;
}

}  // namespace kwarel::densify::testing
