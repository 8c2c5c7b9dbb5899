// Nine brighton_beach photos calibrated from their files and placed on their GPS positions
// (exiftool, UTM 15N through OGR): every photo calibrated, the cameras within a metre RMS of
// their GPS positions after the fit, looking down, and a few thousand tracks.
#include <gtest/gtest.h>

#include <Eigen/Geometry>
#include <ogr_spatialref.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>

#include "kwarel_calibration_impl/BlockCalibration.h"
#include "kwarel_calibration_types/PerspectiveCamera.h"
#include "kwarel_calibration_types/Rotation.h"
#include "PhotoPositions.h"
#include "testing/Command.h"
#include "testing/SharedData.h"

using namespace kwarel;
using namespace kwarel::calibration;

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 2250;

using testphotos::utmPosition;

}  // namespace

TEST(BlockCalibrationEndToEnd, NinePhotosLandOnTheirGpsPositions) {
  TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
  if (!tillora::testing::hasCommand("exiftool")) GTEST_SKIP() << "exiftool not installed";
  PerspectiveCamera3 lens(2344, kWidth / 2.0, kHeight / 2.0, 0.0, 0.0, 0.0, kWidth, kHeight);
  lens.setNames("FC300S", "FC300S");
  const SensorDescription sensor = toSensorDescription(lens);
  std::vector<BlockImageInput> images;
  std::optional<Eigen::Vector3d> origin;
  for (const char* name : {"DJI_0019", "DJI_0020", "DJI_0021", "DJI_0026", "DJI_0027", "DJI_0028", "DJI_0031",
                           "DJI_0032", "DJI_0033"}) {
    BlockImageInput image;
    image.path = (folder / (std::string(name) + ".JPG")).string();
    image.sensor = sensor;
    const auto position = utmPosition(image.path);
    ASSERT_TRUE(position) << image.path;
    if (!origin) origin = *position;
    image.geolocation = *position - *origin;
    images.push_back(image);
  }
  BlockCalibrationSettings settings;
  settings.threads = 4;
  std::vector<double> reported;
  const auto result = calibrateBlock(images, settings, LoggerCallbacks{}, [&](double p) { reported.push_back(p); },
                                     [] { return false; });
  ASSERT_TRUE(std::holds_alternative<BlockCalibrationOutput>(result))
      << (std::holds_alternative<BlockCalibrationError>(result) ? std::get<BlockCalibrationError>(result).message
                                                                : "cancelled");
  const auto& output = std::get<BlockCalibrationOutput>(result);
  double squared = 0;
  int calibrated = 0;
  for (std::size_t i = 0; i < images.size(); ++i) {
    if (!output.cameras[i]) continue;
    ++calibrated;
    squared += (output.cameras[i]->position - *images[i].geolocation).squaredNorm();
    // photogrammetric axes: the camera looks along its -z axis, which points up for a nadir photo
    const auto& o = output.cameras[i]->orientation;
    const Eigen::Matrix3d worldToCamera = Rotation::worldToCameraMatrix(o.x(), o.y(), o.z());
    EXPECT_GT(worldToCamera.row(2).z(), 0.99) << images[i].path;
  }
  EXPECT_GE(calibrated, 8);
  const double rms = std::sqrt(squared / calibrated);
  std::cout << "calibrated " << calibrated << " of " << images.size() << ", GPS RMS " << rms << " m, tracks "
            << output.tracks.size() << "\n";
  EXPECT_LT(rms, 1.0);
  EXPECT_GT(output.tracks.size(), 1000u);
  ASSERT_FALSE(reported.empty());
  EXPECT_EQ(reported.back(), 100.0);

  // A cancel at the first question stops before anything is calibrated.
  const auto stopped = calibrateBlock(images, settings, LoggerCallbacks{}, {}, [] { return true; });
  EXPECT_TRUE(std::holds_alternative<BlockCalibrationCanceled>(stopped));
  // Two sensors are refused.
  auto mixed = images;
  mixed[1].sensor.id = sensor.id + 1;
  EXPECT_TRUE(std::holds_alternative<BlockCalibrationError>(
      calibrateBlock(mixed, settings, LoggerCallbacks{}, {}, {})));
}
