#include "kwarel_calibration_impl/InputConversion.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numeric>

#include "kwarel_calibration_types/AbstractCamera.h"
#include "kwarel_calibration_types/Rotation.h"

namespace kwarel::calibration {

namespace {

uint64_t smallestSensorId(const api::Capture& capture) {
  uint64_t smallest = ~uint64_t{0};
  for (const api::ImageRecord& image : capture.images) smallest = std::min(smallest, image.sensor.id);
  return smallest;
}

std::string normalisedPath(const std::string& path) { return std::filesystem::path(path).string(); }

double wrapAngle(double radians) {
  if (radians > M_PI) return radians - 2.0 * M_PI;
  if (radians < -M_PI) return radians + 2.0 * M_PI;
  return radians;
}

}  // namespace

std::vector<api::Capture> orderCaptures(std::vector<api::Capture> captures) {
  for (api::Capture& capture : captures) {
    std::vector<std::size_t> order(capture.images.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&capture](std::size_t a, std::size_t b) {
      return capture.images[a].sensor.id < capture.images[b].sensor.id;
    });
    std::vector<api::ImageRecord> sorted;
    uint64_t reference = capture.images.size();
    for (std::size_t k = 0; k < order.size(); ++k) {
      if (order[k] == capture.referenceImageIndex) reference = k;
      sorted.push_back(std::move(capture.images[order[k]]));
    }
    capture.images = std::move(sorted);
    capture.referenceImageIndex = reference;
  }
  std::stable_sort(captures.begin(), captures.end(), [](const api::Capture& a, const api::Capture& b) {
    const uint64_t ka = smallestSensorId(a), kb = smallestSensorId(b);
    if (ka != kb) return ka < kb;
    return a.captureValue < b.captureValue;
  });
  return captures;
}

const api::ImageRecord& referenceImage(const api::Capture& capture) {
  return capture.images.at(capture.referenceImageIndex);
}

std::set<uint64_t> collectSensorIds(const std::vector<api::Capture>& captures) {
  std::set<uint64_t> ids;
  for (const api::Capture& capture : captures) ids.insert(referenceImage(capture).sensor.id);
  return ids;
}

PixelRangeMap makePixelRangesAndWeights(const std::vector<api::Capture>& captures) {
  PixelRangeMap ranges;
  for (const api::Capture& capture : captures) {
    const api::ImageRecord& image = referenceImage(capture);
    ioimage::converters::PixelRangeAndWeights& entry = ranges[image.sensor.id];
    entry.range = ioimage::PixelRange{0, 255};
    entry.weightsToObtainLuminance.resize(static_cast<Eigen::Index>(image.bandWeights.size()));
    for (std::size_t b = 0; b < image.bandWeights.size(); ++b)
      entry.weightsToObtainLuminance[static_cast<Eigen::Index>(b)] = static_cast<float>(image.bandWeights[b].second);
  }
  return ranges;
}

BandNameMap makeBandNames(const std::vector<api::Capture>& captures) {
  BandNameMap names;
  for (const api::Capture& capture : captures) {
    const api::ImageRecord& image = referenceImage(capture);
    if (names.count(image.sensor.id)) continue;
    std::vector<std::string> list;
    for (const auto& band : image.bandWeights) list.push_back(band.first.value_or("unknown"));
    names.emplace(image.sensor.id, std::move(list));
  }
  return names;
}

GeoCorrectionMap makeGeoCorrections(const std::vector<api::Capture>& captures) {
  GeoCorrectionMap corrections;
  for (const uint64_t id : collectSensorIds(captures)) corrections[id] = GeoCorrection{};
  return corrections;
}

std::vector<FeatureExtractionImageInfo> makeFeatureExtractionImageInfos(const std::vector<api::Capture>& captures) {
  std::vector<FeatureExtractionImageInfo> infos;
  for (const api::Capture& capture : captures) {
    const api::ImageRecord& image = referenceImage(capture);
    infos.push_back({normalisedPath(image.path), image.sensor.id, 0});
  }
  return infos;
}

HeightMap makeImageHeights(const std::vector<api::Capture>& captures) {
  HeightMap heights;
  for (std::size_t i = 0; i < captures.size(); ++i) heights[i] = 0.0;
  return heights;
}

CameraImageVector makeCameraImageVector(const std::vector<api::Capture>& captures) {
  CameraImageVector cameras;
  std::map<uint64_t, std::shared_ptr<AbstractCamera>> models;
  for (const api::Capture& capture : captures) {
    const api::ImageRecord& image = referenceImage(capture);
    auto& model = models[image.sensor.id];
    if (!model) {
      model = cameraFromSensorDescription(image.sensor);
      if (!model) throw std::runtime_error("No known model specific parameter set type.");
    }
    OrientationPrior prior;
    if (capture.orientation)
      prior = OrientationPrior(wrapAngle(capture.orientation->x()), wrapAngle(capture.orientation->y()),
                               wrapAngle(capture.orientation->z()), Radians, true);
    double horizontal = 5.0, vertical = 5.0;
    if (capture.geolocation) {
      const Eigen::Vector3d& accuracy = capture.geolocation->accuracy;
      horizontal = std::max(accuracy.x(), accuracy.y());
      vertical = accuracy.z();
    }
    CameraImage camera(normalisedPath(image.path), CalibCamera(*model, image.imageId, ShutterModel::GlobalShutter),
                       horizontal, vertical, prior, static_cast<double>(capture.captureValue), true);
    camera.status = Enabled;
    if (capture.geolocation) {
      const Eigen::Vector3d& p = capture.geolocation->position;
      camera.setGeolocation(p.x(), p.y(), p.z());
    }
    cameras.images.push_back(std::move(camera));
  }
  return cameras;
}

}  // namespace kwarel::calibration
