// The calibration entry on the 18 brighton_beach photos with the settings the pipeline passes:
// every photo calibrated, the reprojection error recomputed with OpenCV's projection from the
// returned camera records, the centres on the GPS positions (UTM 15N through PROJ), the work files
// in the workspace's "calibration" folder and the progress of every phase; then with the standard
// strategy; a cancel during matching and a workspace that is not empty.
#include <gtest/gtest.h>

#include <Eigen/Geometry>
#include <opencv2/calib3d.hpp>
#include <opencv2/core.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>

#include <unistd.h>

#include "BrightonCaptures.h"
#include "kwarel_calibration_impl/CalibrationEntry.h"
#include "kwarel_calibration_ioutils/BinStreamer.h"
#include "testing/SharedData.h"

using namespace kwarel;
using namespace kwarel::calibration;
namespace fs = std::filesystem;
using testphotos::brightonPhotos;
using testphotos::capturesOf;
using testphotos::Photo;
using testphotos::pipelineSettings;

namespace {

struct Workspace {
  fs::path path;
  explicit Workspace(const std::string& name)
      : path(fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
    fs::remove_all(path);
    fs::create_directories(path);
  }
};

// Four threads and 8 GB over the workspace.
Resources resourcesFor(const Workspace& workspace) {
  Resources resources;
  resources.maxCPUs = 4;
  resources.maxRamMB = 8000;
  resources.workspace = workspace.path.string();
  return resources;
}

// Thread-safe record of what the phases report.
struct Progress {
  std::mutex mutex;
  std::vector<int32_t> asked;
  std::map<int32_t, int> highest;
  std::vector<std::string> log;
  std::function<bool()> cancelOnMatching;
  bool matchingStarted = false;

  ProgressCallback callback() {
    return [this](CalibrateStep phase, double) {
      const auto step = static_cast<int32_t>(phase);
      std::lock_guard lock(mutex);
      asked.push_back(step);
      Feedback feedback;
      feedback.progress = [this, step](int32_t percent) {
        std::lock_guard lock(mutex);
        highest[step] = std::max(highest.count(step) ? highest[step] : -1, percent);
        if (step == 4) matchingStarted = true;
      };
      feedback.log = [this, step](int32_t level, const std::string& text) {
        std::lock_guard lock(mutex);
        log.push_back(std::to_string(step) + " " + std::to_string(level) + " " + text);
      };
      return feedback;
    };
  }
  bool matching() {
    std::lock_guard lock(mutex);
    return matchingStarted;
  }
  void dump(const fs::path& path) {
    std::lock_guard lock(mutex);
    std::ofstream out(path);
    for (const auto& line : log) out << line << "\n";
  }
};

struct Figures {
  double meanResidual = 0.0;  // mean over tracks of each track's mean residual, pixels
  double gpsRms = 0.0;        // centres against the GPS positions, metres
  double inlandGpsRms = 0.0;  // the same without the first flight line's shore photos
  double largestGpsOffset = 0.0;
  std::size_t tracks = 0;
  double meanTrackLength = 0.0;
};

// Residuals from the camera records with OpenCV's projection (k1, k2, p1, p2, k3): photogrammetric
// omega-phi-kappa turn the camera (x right, y up, looking along -z) into the world.
Figures measure(const api::CalibrationOutput& out, const std::vector<Photo>& photos) {
  Figures figures;
  std::map<uint64_t, std::size_t> photoOf;
  for (std::size_t i = 0; i < photos.size(); ++i) photoOf[1000 + i] = i;
  std::vector<cv::Mat> rvecs, tvecs, matrices, distortions;
  double squared = 0.0, inland = 0.0;
  std::size_t inlandCount = 0;
  for (const api::CalibratedImage& image : out.images) {
    const Eigen::Matrix3d cameraToWorld = (Eigen::AngleAxisd(image.omega, Eigen::Vector3d::UnitX()) *
                                           Eigen::AngleAxisd(image.phi, Eigen::Vector3d::UnitY()) *
                                           Eigen::AngleAxisd(image.kappa, Eigen::Vector3d::UnitZ()))
                                              .toRotationMatrix();
    const Eigen::Matrix3d worldToOpenCv = Eigen::Vector3d(1, -1, -1).asDiagonal() * cameraToWorld.transpose();
    const Eigen::Vector3d t = -worldToOpenCv * image.position;
    cv::Mat r(3, 3, CV_64F), rvec, tvec(3, 1, CV_64F);
    for (int a = 0; a < 3; ++a) {
      tvec.at<double>(a) = t[a];
      for (int b = 0; b < 3; ++b) r.at<double>(a, b) = worldToOpenCv(a, b);
    }
    cv::Rodrigues(r, rvec);
    rvecs.push_back(rvec);
    tvecs.push_back(tvec);
    const auto& p = std::get<camera::PerspectiveParameters>(image.sensor.sensorParameters);
    matrices.push_back((cv::Mat_<double>(3, 3) << p.focal, 0, p.cx, 0, p.focal, p.cy, 0, 0, 1));
    distortions.push_back((cv::Mat_<double>(1, 5) << p.k1, p.k2, p.t1, p.t2, p.k3));
    const std::size_t photo = photoOf.at(image.imageId);
    const double offset = (image.position - photos.at(photo).gps).squaredNorm();
    squared += offset;
    figures.largestGpsOffset = std::max(figures.largestGpsOffset, std::sqrt(offset));
    if (photo >= 4) {  // DJI_0022 on
      inland += offset;
      ++inlandCount;
    }
  }
  figures.gpsRms = out.images.empty() ? -1.0 : std::sqrt(squared / static_cast<double>(out.images.size()));
  figures.inlandGpsRms = inlandCount ? std::sqrt(inland / static_cast<double>(inlandCount)) : -1.0;
  double sum = 0.0, observations = 0.0;
  for (const auto& track : out.tracks) {
    double trackSum = 0.0;
    for (const auto& o : track.observations) {
      std::vector<cv::Point3d> point{{track.position.x(), track.position.y(), track.position.z()}};
      std::vector<cv::Point2d> projected;
      cv::projectPoints(point, rvecs[o.imageIndex], tvecs[o.imageIndex], matrices[o.imageIndex],
                        distortions[o.imageIndex], projected);
      trackSum += std::hypot(projected[0].x - o.pixel.x(), projected[0].y - o.pixel.y());
    }
    sum += trackSum / static_cast<double>(track.observations.size());
    observations += static_cast<double>(track.observations.size());
  }
  figures.tracks = out.tracks.size();
  figures.meanResidual = out.tracks.empty() ? -1.0 : sum / static_cast<double>(out.tracks.size());
  figures.meanTrackLength = out.tracks.empty() ? 0.0 : observations / static_cast<double>(out.tracks.size());
  return figures;
}

// The planar strategy places the first flight line's shore photos (DJI_0018-0021: land on about
// a quarter of the width) from few homography inliers: from run to run one to four of them stay
// out or several metres off their GPS positions (14 to 18 photos and 0.6 to 7.7 m RMS in the runs
// seen, one photo once 17 m off) and pull the others with them (0.6 to 2.3 m RMS from DJI_0022
// on), so for it the marks only catch a block gone wrong; the standard strategy meets 18/18 and
// 1 m.
void runAndCheck(int32_t calibType, const std::string& name, std::size_t minCameras, double allGpsRmsLimit,
                 double inlandGpsRmsLimit) {
  TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
  if (!tillora::testing::hasCommand("exiftool")) GTEST_SKIP() << "exiftool not installed";
  const std::vector<Photo> photos = brightonPhotos(folder);
  ASSERT_EQ(photos.size(), 18u) << "a photo without GPS position";
  Workspace workspace(name);
  const Resources resources = resourcesFor(workspace);
  Progress progress;
  const auto start = std::chrono::steady_clock::now();
  const CalibrationOutput out = calibrate(capturesOf(photos), {}, pipelineSettings(calibType), resources, {},
                                          std::nullopt, progress.callback(), [] { return false; });
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  progress.dump(workspace.path / "run.log");
  if (const auto* error = std::get_if<api::CalibrationError>(&out.result))
    FAIL() << error->message << " (log " << (workspace.path / "run.log") << ")";
  const auto* output = std::get_if<api::CalibrationOutput>(&out.result);
  ASSERT_NE(output, nullptr) << "cancelled";

  EXPECT_GE(output->images.size(), minCameras);
  EXPECT_LE(output->images.size(), 18u);
  const Figures figures = measure(*output, photos);
  EXPECT_LE(figures.meanResidual, 1.0);
  EXPECT_LT(figures.gpsRms, allGpsRmsLimit);
  EXPECT_LT(figures.inlandGpsRms, inlandGpsRmsLimit);
  std::cout << "Tillora calibrate, type " << calibType << ": " << output->images.size() << "/18 cameras, "
            << figures.tracks << " tracks, mean track length " << figures.meanTrackLength << ", mean residual "
            << figures.meanResidual << " px, centres " << figures.gpsRms << " m RMS from GPS (largest "
            << figures.largestGpsOffset << " m; from DJI_0022 on " << figures.inlandGpsRms << " m), " << seconds
            << " s\n";

  // The reported paths and the work files.
  const fs::path results = workspace.path / "calibration";
  ASSERT_TRUE(out.featuresPath && out.matchesPath && out.originalMatchesPath);
  EXPECT_EQ(*out.featuresPath, (results / "features.bin").string());
  EXPECT_EQ(*out.matchesPath, (results / "matches.bin").string());
  EXPECT_EQ(*out.originalMatchesPath, (results / "originalMatches.bin").string());
  for (const char* file : {"features.bin", "matches.bin", "originalMatches.bin", "tracks_initial.kwb",
                           "cameras_calibrated.kwb", "tracks_calibrated.kwb"})
    EXPECT_TRUE(fs::exists(results / file)) << file;
  // The calibrated work files read back: the cameras and tracks of the result.
  {
    BinReader camerasFile, tracksFile;
    ASSERT_TRUE(camerasFile.loadFile((results / "cameras_calibrated.kwb").string()));
    ASSERT_TRUE(tracksFile.loadFile((results / "tracks_calibrated.kwb").string()));
    CameraImageVector cameras;
    PointTrackVector tracks;
    EXPECT_NO_THROW(cameras.read(camerasFile));
    EXPECT_NO_THROW(tracks.read(tracksFile));
    EXPECT_EQ(cameras.size(), 18u);
    EXPECT_GT(tracks.size(), output->tracks.size() / 2);
  }

  // Six phases asked for, each reaching 100.
  EXPECT_EQ(progress.asked, (std::vector<int32_t>{0, 1, 2, 4, 5, 6}));
  for (const int32_t step : {0, 1, 2, 4, 5, 6}) EXPECT_EQ(progress.highest[step], 100) << "phase " << step;
  if (!::testing::Test::HasFailure() && !std::getenv("TILLORA_KEEP_TEST_WORK")) fs::remove_all(workspace.path);
}

}  // namespace

TEST(CalibrationEndToEnd, BrightonBeachLowTexturePlanar) { runAndCheck(2, "calibrate_planar", 14, 25.0, 5.0); }

TEST(CalibrationEndToEnd, BrightonBeachStandard) { runAndCheck(0, "calibrate_standard", 18, 1.0, 1.0); }

TEST(CalibrationEndToEnd, TiePointCallbackErrorAndCancellation) {
  TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
  if (!tillora::testing::hasCommand("exiftool")) GTEST_SKIP() << "exiftool not installed";
  const std::vector<Photo> photos = brightonPhotos(folder);
  ASSERT_EQ(photos.size(), 18u);
  Workspace workspace("calibrate_tiepoints");
  const Resources resources = resourcesFor(workspace);
  CalibrationSettings settings = pipelineSettings(0);
  settings.featuresImageScale = 0.5;
  // A tie-point callback asked after the pairs: its error is the run's error, its cancellation the
  // run's; the progress callback is asked for the tie-point phase too.
  struct Case { TiePointAnswer answer; bool cancelled; };
  for (const Case& c : {Case{Error{"no segment graphs"}, false}, Case{Cancelled{}, true}}) {
    fs::remove_all(workspace.path);
    fs::create_directories(workspace.path);
    Progress phases;
    std::size_t pairs = 0;
    const TiePointCallback tiePoints = [&](const auto& asked, const Feedback&) {
      pairs = asked.size();
      return c.answer;
    };
    const CalibrationOutput out = experimental::calibrate(capturesOf(photos), {}, settings, resources, {},
                                                          std::nullopt, tiePoints, phases.callback(),
                                                          [] { return false; });
    EXPECT_GT(pairs, 17u);
    EXPECT_EQ(phases.asked, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6}));
    if (c.cancelled) {
      EXPECT_TRUE(std::holds_alternative<api::CalibrationCanceled>(out.result));
    } else {
      const auto* failed = std::get_if<api::CalibrationError>(&out.result);
      ASSERT_NE(failed, nullptr);
      EXPECT_EQ(failed->message, "no segment graphs");
    }
  }
  fs::remove_all(workspace.path);
}

TEST(CalibrationEndToEnd, CancelDuringMatchingAndAWorkspaceThatIsNotEmpty) {
  TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
  if (!tillora::testing::hasCommand("exiftool")) GTEST_SKIP() << "exiftool not installed";
  const std::vector<Photo> photos = brightonPhotos(folder);
  ASSERT_EQ(photos.size(), 18u);
  Workspace workspace("calibrate_cancel");
  const Resources resources = resourcesFor(workspace);
  CalibrationSettings settings = pipelineSettings(0);
  settings.featuresImageScale = 0.5;
  Progress progress;
  const CalibrationOutput cancelled = calibrate(capturesOf(photos), {}, settings, resources, {}, std::nullopt,
                                                progress.callback(), [&progress] { return progress.matching(); });
  EXPECT_TRUE(std::holds_alternative<api::CalibrationCanceled>(cancelled.result));
  EXPECT_TRUE(cancelled.featuresPath);  // set before the run, kept on cancellation
  EXPECT_TRUE(progress.matching());
  EXPECT_FALSE(progress.highest.count(5)) << "the tracks phase ran";

  // The same workspace again: it now holds the first run's work files.
  const CalibrationOutput refused = calibrate(capturesOf(photos), {}, settings, resources, {}, std::nullopt,
                                              progress.callback(), [] { return false; });
  const auto* error = std::get_if<api::CalibrationError>(&refused.result);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->message, "Workspace " + workspace.path.string() + " is not empty.");
  EXPECT_FALSE(refused.featuresPath);

  fs::remove_all(workspace.path);
}

#include "ioimage/Library.h"
#include "testing/Command.h"

// The two five-band captures of the multispectral camera (16-bit TIFFs, one file per band) as
// rig captures: every band image takes part and is read with its own pixel type, so each gets
// keypoints from its 16-bit values; the rig is logged with its five sensors. Two shots cannot
// make a calibrated block, so the run then ends in a calibration error, not in a reading one.
TEST(CalibrationEndToEnd, MultispectralRigCapturesAreReadWithTheirPixelType) {
  TILLORA_REQUIRE_SHARED_DATA(folder, "micasense_rededge");
  if (!tillora::testing::hasCommand("exiftool")) GTEST_SKIP() << "exiftool not installed";
  ioimage::initialize();  // the TIFF readers, as the program sets them up at start
  std::vector<Capture> captures;
  for (const char* shot : {"IMG_0000", "IMG_0001"}) {
    Capture capture;
    for (int band = 1; band <= 5; ++band) {
      const std::string path = (folder / (std::string(shot) + "_" + std::to_string(band) + ".tif")).string();
      std::istringstream exif(tillora::testing::runCommand(
          "exiftool -n -s3 -BandName -ImageWidth -ImageHeight -PerspectiveFocalLength '" + path + "'"));
      std::string name, line;
      std::getline(exif, name);
      CaptureImage image;
      std::getline(exif, line);
      image.sensor.width = std::stoi(line);
      std::getline(exif, line);
      image.sensor.height = std::stoi(line);
      std::getline(exif, line);
      const double focal = std::stod(line);
      image.sensor.name = "RedEdge " + name;
      image.sensor.id = 500 + static_cast<uint64_t>(band);
      image.sensor.pixelSize = 3.75;
      image.sensor.sensorParameters =
          camera::PerspectiveParameters{0, focal, image.sensor.width / 2.0, image.sensor.height / 2.0};
      if (band != 1) {
        image.sensor.rigRelativeOrientation = ValueWithAccuracy{Eigen::Vector3d::Zero(), Eigen::Vector3d::Constant(0.01)};
        image.sensor.rigRelativePosition = ValueWithAccuracy{Eigen::Vector3d::Zero(), Eigen::Vector3d::Constant(0.01)};
      }
      image.path = path;
      image.pixelType = ioimage::PixelType::UInt16;
      image.bands = {{name, 1.0}};
      image.id = 10 * captures.size() + static_cast<uint64_t>(band);
      capture.images.push_back(image);
    }
    capture.time = static_cast<double>(captures.size());
    captures.push_back(std::move(capture));
  }
  Workspace workspace("calibrate_multispectral");
  const Resources resources = resourcesFor(workspace);
  Progress progress;
  const CalibrationOutput out = calibrate(captures, {}, pipelineSettings(2), resources, {}, std::nullopt,
                                          progress.callback(), [] { return false; });
  progress.dump(workspace.path / "run.log");
  ASSERT_TRUE(out.featuresPath);
  EXPECT_TRUE(fs::exists(*out.featuresPath));
  std::size_t read = 0;
  for (const std::string& line : progress.log) {
    const auto at = line.find(".tif (");
    if (line.rfind("1 20 ", 0) != 0 || at == std::string::npos) continue;
    EXPECT_NE(line.find("type: uint16 min: 0 max: 65535 keypoints: "), std::string::npos) << line;
    const auto count = std::stoul(line.substr(line.rfind(' ') + 1));
    EXPECT_GT(count, 500u) << line;
    ++read;
  }
  EXPECT_EQ(read, 10u) << "log " << (workspace.path / "run.log");
  EXPECT_NE(std::find(progress.log.begin(), progress.log.end(), "0 20 Rigs:"), progress.log.end());
  const auto* error = std::get_if<api::CalibrationError>(&out.result);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->message.rfind("Failed to calibrate cameras: ", 0), 0u) << error->message;
  std::cout << "Multispectral rig captures: " << read << " band images read, run ended with: " << error->message
            << "\n";
  if (!::testing::Test::HasFailure() && !std::getenv("TILLORA_KEEP_TEST_WORK")) fs::remove_all(workspace.path);
}

// The caller's control points reach the run: the input summary lists them with their kinds and
// marks (the run is cancelled as soon as the keypoints start).
TEST(CalibrationEndToEnd, ControlPointsReachTheRun) {
  TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
  if (!tillora::testing::hasCommand("exiftool")) GTEST_SKIP() << "exiftool not installed";
  const std::vector<Photo> photos = brightonPhotos(folder);
  ASSERT_EQ(photos.size(), 18u);
  Workspace workspace("calibrate_controls");
  ControlPointConstraints controls;
  GroundControlPoint gcp;
  gcp.marks = {{1000, Mark{1200, 800, 1}}, {1001, Mark{1250, 1400, 1}}};
  gcp.position = photos[0].gps - Eigen::Vector3d(0, 0, 40);
  gcp.uncertainties = Eigen::Vector3d(0.02, 0.02, 0.05);
  controls.controlPoints["G1"] = gcp;
  controls.controlPoints["T1"] = TiePoint{{{1002, Mark{100, 100, 1}}, {1003, Mark{120, 90, 1}}, {1004, Mark{1, 2, 1}}}};
  controls.scaleConstraints["S"] = ScaleConstraint{"G1", "T1", 10.0, 0.1};
  Progress progress;
  std::atomic<bool> keypoints{false};
  const ProgressCallback phases = [&](CalibrateStep step, double weight) {
    Feedback feedback = progress.callback()(step, weight);
    if (step == CalibrateStep::Keypoints) feedback.progress = [&keypoints](int) { keypoints = true; };
    return feedback;
  };
  const CalibrationOutput out = calibrate(capturesOf(photos), controls, pipelineSettings(0), resourcesFor(workspace),
                                          {}, std::nullopt, phases, [&keypoints] { return keypoints.load(); });
  EXPECT_TRUE(std::holds_alternative<api::CalibrationCanceled>(out.result));
  const auto logged = [&progress](const std::string& line) {
    return std::find(progress.log.begin(), progress.log.end(), line) != progress.log.end();
  };
  EXPECT_TRUE(logged("0 20 2 control points:"));
  EXPECT_TRUE(logged("0 20  label \"G1\" type 3DGCP 2 clicks"));
  EXPECT_TRUE(logged("0 20  label \"T1\" type MTP 3 clicks"));
  fs::remove_all(workspace.path);
}
