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
#include "kwarel_calibration_types/CalibrationRecords.h"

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
inline std::vector<Capture> capturesOf(const std::vector<Photo>& photos) {
  std::vector<Capture> captures;
  for (std::size_t i = 0; i < photos.size(); ++i) {
    CaptureImage image;
    image.sensor.name = "FC6310";
    image.sensor.id = 7;
    image.sensor.width = 4000;
    image.sensor.height = 2250;
    image.sensor.pixelSize = 1.0;
    image.sensor.sensorParameters = camera::PerspectiveParameters{0, 2344.0, 2000.0, 1125.0};
    image.path = photos[i].path;
    image.bands = {{"R", 1.0 / 3.0}, {"G", 1.0 / 3.0}, {"B", 1.0 / 3.0}};
    image.id = 1000 + i;
    Capture capture;
    capture.images.push_back(image);
    capture.position = PositionPrior{photos[i].gps, Eigen::Vector3d(5.0, 5.0, 10.0)};
    capture.time = static_cast<double>(i);
    captures.push_back(std::move(capture));
  }
  return captures;
}

// The recorded orientation of every photo, as the pipeline reads it from the gimbal angles with
// the 5 degree accuracy the camera database gives them (the trusted-location calibration places
// each photo at it).
inline bool addRecordedOrientations(std::vector<Capture>& captures, const std::vector<Photo>& photos) {
  for (std::size_t i = 0; i < captures.size(); ++i) {
    const auto angles = recordedAnglesOfGimbal(photos[i].path);
    if (!angles) return false;
    captures[i].orientation = OrientationPrior{*angles, Eigen::Vector3d::Constant(5.0 * M_PI / 180.0)};
  }
  return true;
}

// The pipeline's settings of an accurate calibration.
inline CalibrationSettings pipelineSettings(int32_t calibType) {
  CalibrationSettings s;
  s.numberKeypointsToSelect = 10000;
  s.featuresImageScale = 1.0;
  s.matchingAlgo = 1;
  s.doMatchesCrossCheck = true;
  s.matchWithGPSTriangulation = true;
  s.maxPairsCountForMTPMatching = 50;
  s.maxImagesCountForSimilarityMatching = 2;
  s.maxSequentialImagesCountForTimeMatching = 2;
  s.minOverlapForRematch = 0.3f;
  s.maxDistanceForMatching = MatchingDistance{std::in_place_index<1>, 1.5};
  s.useRigMatching = true;
  s.minimalRequiredMatchesCount = 20;
  s.calibType = calibType;
  s.internalsOptimType = 3;
  s.internalsOptimStrategy = 2;
  s.externalsOptimType = 2;
  s.rigOptimizationType = 2;
  s.rematchType = 1;
  return s;
}

}  // namespace kwarel::calibration::testphotos
