#pragma once

// The 18 brighton_beach photos as the pipeline hands them to the calibration entry: their GPS
// positions in UTM 15N (exiftool and PROJ), one pinhole sensor of 2344 px with bands R, G, B,
// GPS accuracies 5, 5, 10; and the pipeline's settings of an accurate calibration.

#include <Eigen/Core>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "PhotoPositions.h"
#include "kwarel_calibration_types/CalibrationApi.h"

namespace kwarel::calibration::testphotos {

struct Photo {
  std::string path;
  Eigen::Vector3d gps;
};

inline std::vector<Photo> brightonPhotos(const std::filesystem::path& folder) {
  std::vector<Photo> photos;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".JPG") photos.push_back({entry.path().string(), Eigen::Vector3d::Zero()});
  std::sort(photos.begin(), photos.end(), [](const Photo& a, const Photo& b) { return a.path < b.path; });
  for (Photo& photo : photos) {
    const auto position = utmPosition(photo.path);
    if (!position) return {};
    photo.gps = *position;
  }
  return photos;
}

// As the pipeline builds them: one pinhole sensor, bands R, G, B, GPS accuracies 5, 5, 10.
inline std::vector<api::Capture> capturesOf(const std::vector<Photo>& photos) {
  std::vector<api::Capture> captures;
  for (std::size_t i = 0; i < photos.size(); ++i) {
    api::ImageRecord image;
    image.sensor.name = "FC6310";
    image.sensor.id = 7;
    image.sensor.width = 4000;
    image.sensor.height = 2250;
    image.sensor.pixelSize = 1.0;
    image.sensor.sensorParameters = camera::PerspectiveParameters{0, 2344.0, 2000.0, 1125.0};
    image.path = photos[i].path;
    image.bandWeights = {{"R", 1.0 / 3.0}, {"G", 1.0 / 3.0}, {"B", 1.0 / 3.0}};
    image.imageId = 1000 + i;
    api::Capture capture;
    capture.images.push_back(image);
    capture.geolocation = api::Geolocation{photos[i].gps, Eigen::Vector3d(5.0, 5.0, 10.0)};
    capture.captureValue = i;
    captures.push_back(std::move(capture));
  }
  return captures;
}

// The pipeline's settings of an accurate calibration.
inline api::CalibrationSettings pipelineSettings(int32_t calibType) {
  api::CalibrationSettings s;
  s.numberKeypointsToSelect = 10000;
  s.featuresImageScale = 1.0;
  s.matchingAlgorithm = 1;
  s.matchWithGPSTriangulation = true;
  s.maxPairsCountForMTPMatching = 50;
  s.maxImagesCountForSimilarityMatching = 2;
  s.maxSequentialImagesCountForTimeMatching = 2;
  s.minOverlapForRematch = 0.3f;
  s.maxDistanceForMatching = api::RelativeDistance{1.5};
  s.useRigMatching = true;
  s.minimalRequiredMatchesCount = 20;
  s.calibType = calibType;
  s.internalsOptimization = 3;
  s.internalsOptimStrategy = 2;
  s.externalsOptimType = 2;
  s.rigRelativesOptimization = 2;
  s.rematchType = 1;
  return s;
}

}  // namespace kwarel::calibration::testphotos
