/*
 * Builds one camera image and one extraction entry for each .JPG file of a folder, in the same
 * order, so an index means the same photo in both lists. All images use the lens id 1, which is
 * also the key of the pixel range and band weights. A folder without such files gives empty lists.
 */
#pragma once

// The 18 brighton_beach photos as camera images over one pinhole lens of 2344 px, sorted by
// file name, with their keypoint-step inputs.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "kwarel_calibration_impl/FeatureExtraction.h"
#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/PerspectiveCamera.h"

namespace kwarel::calibration::testphotos {

inline constexpr int kBrightonWidth = 4000;
inline constexpr int kBrightonHeight = 2250;

struct Photos {
  CameraImageVector cameras;
  std::vector<FeatureExtractionImageInfo> infos;
  PixelRangeMap ranges;
};

inline Photos loadPhotos(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".JPG") files.push_back(entry.path());
  // The order of a directory iterator is unspecified; sorting keeps the indices and the ids from
  // 1000 upwards the same on every machine.
  std::sort(files.begin(), files.end());
  Photos photos;
  for (std::size_t i = 0; i < files.size(); ++i) {
    PerspectiveCamera3 lens(2344, kBrightonWidth / 2.0, kBrightonHeight / 2.0, 0.0, 0.0, 0.0, kBrightonWidth,
                            kBrightonHeight);
    lens.setId(1);
    CameraImage image(files[i].string(), CalibCamera(lens, 1000 + i, ShutterModel::GlobalShutter), 3.0, 6.0,
                      OpkPrior(), 0.0, true);
    image.status = Enabled;
    photos.cameras.images.push_back(std::move(image));
    photos.infos.push_back({files[i].string(), 1, 0});
  }
  photos.ranges[1].pixelRanges[0] = ioimage::PixelRange{0, 255};
  photos.ranges[1].weights = {0.299, 0.587, 0.114};
  return photos;
}

}  // namespace kwarel::calibration::testphotos
