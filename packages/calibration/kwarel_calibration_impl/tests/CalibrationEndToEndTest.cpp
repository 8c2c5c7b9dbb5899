// The calibration entry on the 18 brighton_beach photos with the settings the pipeline passes:
// every photo calibrated, the reprojection error recomputed with OpenCV's projection from the
// returned camera records, the centres on the GPS positions (UTM 15N through PROJ), control points
// projected as OpenCV projects them, the global bias, the uncertainties of the calibrated scene,
// the work files in the workspace's "calibration" folder and the progress of every phase; then
// with the standard strategy; a cancel during matching and a workspace that is not empty.
#include <gtest/gtest.h>

#include <Eigen/Cholesky>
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
#include <numeric>
#include <sstream>

#include <unistd.h>

#include "BrightonCaptures.h"
#include "kwarel_calibration_impl/CalibrationEntry.h"
#include "kwarel_calibration_impl/InputConversion.h"
#include "kwarel_calibration_impl/OutputConversion.h"
#include "kwarel_calibration_impl/PhaseDriver.h"
#include "kwarel_calibration_impl/Uncertainties.h"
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

// Whether the run left the uncertainties record as it was made: nothing computed.
bool noUncertainties(const kwarel::calibration::Uncertainties& u) {
  return u.sensors.empty() && u.controlPoints.empty() && u.points.empty() && u.cameraPositions.empty() &&
         u.cameraOrientations.empty();
}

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

// OpenCV's form of the returned cameras.
struct OpenCvCameras {
  std::vector<cv::Mat> rvecs, tvecs, matrices, distortions;

  cv::Point2d project(std::size_t camera, const Eigen::Vector3d& X) const {
    std::vector<cv::Point3d> point{{X.x(), X.y(), X.z()}};
    std::vector<cv::Point2d> projected;
    cv::projectPoints(point, rvecs[camera], tvecs[camera], matrices[camera], distortions[camera], projected);
    return projected[0];
  }
};

// Photogrammetric omega-phi-kappa turn the camera (x right, y up, looking along -z) into the
// world; OpenCV's camera looks along +z with y down. Distortion k1, k2, p1, p2, k3.
OpenCvCameras openCvCameras(const std::vector<camera::CameraParameter>& cameras) {
  OpenCvCameras out;
  for (const camera::CameraParameter& camera : cameras) {
    const Eigen::Matrix3d cameraToWorld = (Eigen::AngleAxisd(camera.orientation.x(), Eigen::Vector3d::UnitX()) *
                                           Eigen::AngleAxisd(camera.orientation.y(), Eigen::Vector3d::UnitY()) *
                                           Eigen::AngleAxisd(camera.orientation.z(), Eigen::Vector3d::UnitZ()))
                                              .toRotationMatrix();
    const Eigen::Matrix3d worldToOpenCv = Eigen::Vector3d(1, -1, -1).asDiagonal() * cameraToWorld.transpose();
    const Eigen::Vector3d t = -worldToOpenCv * camera.position;
    cv::Mat r(3, 3, CV_64F), rvec, tvec(3, 1, CV_64F);
    for (int a = 0; a < 3; ++a) {
      tvec.at<double>(a) = t[a];
      for (int b = 0; b < 3; ++b) r.at<double>(a, b) = worldToOpenCv(a, b);
    }
    cv::Rodrigues(r, rvec);
    out.rvecs.push_back(rvec);
    out.tvecs.push_back(tvec);
    const auto& p = std::get<camera::PerspectiveParameters>(camera.sensor.sensorParameters);
    out.matrices.push_back((cv::Mat_<double>(3, 3) << p.focal, 0, p.cx, 0, p.focal, p.cy, 0, 0, 1));
    out.distortions.push_back((cv::Mat_<double>(1, 5) << p.k1, p.k2, p.t1, p.t2, p.k3));
  }
  return out;
}

struct Figures {
  double meanResidual = 0.0;  // mean over tracks of each track's mean residual, pixels
  double gpsRms = 0.0;        // centres against the GPS positions, metres
  double inlandGpsRms = 0.0;  // the same without the first flight line's shore photos
  double largestGpsOffset = 0.0;
  std::size_t tracks = 0;
  double meanTrackLength = 0.0;
};

// Residuals from the camera records with OpenCV's projection.
Figures measure(const ReconstructedScene& out, const std::vector<Photo>& photos) {
  Figures figures;
  std::map<uint64_t, std::size_t> photoOf;
  for (std::size_t i = 0; i < photos.size(); ++i) photoOf[1000 + i] = i;
  const OpenCvCameras cameras = openCvCameras(out.cameras);
  double squared = 0.0, inland = 0.0;
  std::size_t inlandCount = 0;
  for (const camera::CameraParameter& image : out.cameras) {
    const std::size_t photo = photoOf.at(image.imageId);
    const double offset = (image.position - photos.at(photo).gps).squaredNorm();
    squared += offset;
    figures.largestGpsOffset = std::max(figures.largestGpsOffset, std::sqrt(offset));
    if (photo >= 4) {  // DJI_0022 on
      inland += offset;
      ++inlandCount;
    }
  }
  figures.gpsRms = out.cameras.empty() ? -1.0 : std::sqrt(squared / static_cast<double>(out.cameras.size()));
  figures.inlandGpsRms = inlandCount ? std::sqrt(inland / static_cast<double>(inlandCount)) : -1.0;
  double sum = 0.0, observations = 0.0;
  for (const auto& track : out.tracks) {
    if (track.observations.empty()) continue;
    double trackSum = 0.0;
    for (const auto& o : track.observations) {
      const cv::Point2d projected = cameras.project(o.cameraIndex, track.position);
      trackSum += std::hypot(projected.x - o.pixel.x(), projected.y - o.pixel.y());
    }
    sum += trackSum / static_cast<double>(track.observations.size());
    observations += static_cast<double>(track.observations.size());
  }
  figures.tracks = out.tracks.size();
  figures.meanResidual = out.tracks.empty() ? -1.0 : sum / static_cast<double>(out.tracks.size());
  figures.meanTrackLength = out.tracks.empty() ? 0.0 : observations / static_cast<double>(out.tracks.size());
  return figures;
}

// Control points at the positions of the 30 longest tracks, marked where the tracks were seen:
// each projection is OpenCV's projection through the returned camera it is keyed by, and nearly
// every observing camera sees its point.
void checkControlPointProjections(const ReconstructedScene& scene) {
  std::vector<std::size_t> order(scene.tracks.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  const std::size_t count = std::min<std::size_t>(30, order.size());
  std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(count), order.end(),
                    [&scene](std::size_t a, std::size_t b) {
                      return scene.tracks[a].observations.size() > scene.tracks[b].observations.size();
                    });
  PointTrackControlVector controls;
  std::size_t marks = 0;
  for (std::size_t k = 0; k < count; ++k) {
    PointTrackControl& control = controls.points.emplace_back();
    control.label = "cp " + std::to_string(k);
    control.position = scene.tracks[order[k]].position;
    for (const auto& o : scene.tracks[order[k]].observations) {
      PointTrackObservation& mark = control.observations.emplace_back();
      mark.imageIndex = static_cast<int32_t>(o.cameraIndex);
      mark.pixel = o.pixel;
      ++marks;
    }
  }
  OutputCameraIndex sameIndex(scene.cameras.size());
  std::iota(sameIndex.begin(), sameIndex.end(), int64_t{0});
  const auto projected = makeOptimizedControlPoints(controls, scene.cameras, sameIndex);
  ASSERT_EQ(projected.size(), count);
  const OpenCvCameras cameras = openCvCameras(scene.cameras);
  std::map<uint64_t, std::size_t> cameraOf;
  for (std::size_t i = 0; i < scene.cameras.size(); ++i) cameraOf[scene.cameras[i].imageId] = i;
  std::size_t projections = 0;
  double largestApart = 0.0, meanResidual = 0.0;
  for (const PointTrackControl& control : controls.points) {
    const ReconstructedScene::ControlPoint& point = projected.at(control.label);
    EXPECT_EQ(point.position, control.position);
    for (const auto& [id, pixel] : point.projections) {
      const std::size_t camera = cameraOf.at(id);
      const auto observed = std::find_if(control.observations.begin(), control.observations.end(),
                                         [camera](const auto& o) { return o.imageIndex == static_cast<int32_t>(camera); });
      ASSERT_NE(observed, control.observations.end()) << "projected into a camera that does not observe it";
      const cv::Point2d opencv = cameras.project(camera, control.position);
      largestApart = std::max(largestApart, std::hypot(opencv.x - pixel.x(), opencv.y - pixel.y()));
      meanResidual += (pixel - observed->pixel).norm();
      ++projections;
    }
  }
  meanResidual /= static_cast<double>(std::max<std::size_t>(projections, 1));
  EXPECT_GE(static_cast<double>(projections), 0.9 * static_cast<double>(marks));
  EXPECT_LT(largestApart, 1e-4);  // rounding at UTM coordinates
  EXPECT_LT(meanResidual, 2.0);
  std::cout << "Control points: " << projections << " projections of " << marks << " marks, largest "
            << largestApart << " px from cv::projectPoints, mean " << meanResidual << " px from the marks\n";
}

bool positiveDefinite(const Eigen::MatrixXd& m) {
  return m.isApprox(m.transpose(), 1e-9) && Eigen::LLT<Eigen::MatrixXd>(m).info() == Eigen::Success;
}

struct UncertaintyFigures {
  Eigen::Vector3d largestPosition = Eigen::Vector3d::Zero();  // metres
  double focal = -1.0;                                        // pixels
};

// A global uncertainty record of `cameras` output cameras: a positive-definite covariance for
// each camera's position and orientation, position deviations inside the GPS accuracies handed
// in (5, 5, 10 m), and the sensor's internals with the focal length.
UncertaintyFigures checkUncertaintyRecord(const Uncertainties& uncertainties, std::size_t cameras) {
  UncertaintyFigures figures;
  EXPECT_EQ(uncertainties.cameraPositions.size(), cameras);
  for (std::size_t i = 0; i < uncertainties.cameraPositions.size(); ++i) {
    if (!uncertainties.cameraPositions[i] || !uncertainties.cameraOrientations[i]) {
      ADD_FAILURE() << "camera " << i << " without a covariance";
      continue;
    }
    EXPECT_TRUE(positiveDefinite(*uncertainties.cameraPositions[i])) << "camera " << i;
    EXPECT_TRUE(positiveDefinite(*uncertainties.cameraOrientations[i])) << "camera " << i;
    figures.largestPosition = figures.largestPosition.cwiseMax(uncertainties.cameraPositions[i]->diagonal().cwiseSqrt());
  }
  EXPECT_LT(figures.largestPosition.x(), 5.0);
  EXPECT_LT(figures.largestPosition.y(), 5.0);
  EXPECT_LT(figures.largestPosition.z(), 10.0);
  EXPECT_EQ(uncertainties.sensors.size(), 1u);
  if (uncertainties.sensors.empty()) return figures;
  const Uncertainties::SensorCovariance& sensor = uncertainties.sensors.begin()->second;
  EXPECT_EQ(sensor.covariance.rows(), static_cast<Eigen::Index>(sensor.parameters.size()));
  EXPECT_TRUE(positiveDefinite(sensor.covariance));
  const auto focal = std::find(sensor.parameters.begin(), sensor.parameters.end(),
                               Uncertainties::SensorCovariance::Parameter::FocalLength);
  EXPECT_NE(focal, sensor.parameters.end());
  if (focal != sensor.parameters.end()) {
    const auto row = static_cast<Eigen::Index>(focal - sensor.parameters.begin());
    figures.focal = std::sqrt(sensor.covariance(row, row));
  }
  EXPECT_FALSE(uncertainties.points.empty());
  return figures;
}

// The uncertainties of the calibrated scene of the work files, computed as a run of these
// captures and settings asking for them computes them: the step's options from the run's
// settings, the run's geolocation corrections and sensors. The work files hold the scene as the
// scene calibration and rematching left it; the camera addition and control-point passes may
// still refine it before the run's own uncertainties.
UncertaintyFigures checkUncertainties(const fs::path& results, const std::vector<Capture>& captures,
                                      const CalibrationSettings& settings, const Resources& resources) {
  BinReader camerasFile, tracksFile;
  EXPECT_TRUE(camerasFile.loadFile((results / "cameras_calibrated.kwb").string()));
  EXPECT_TRUE(tracksFile.loadFile((results / "tracks_calibrated.kwb").string()));
  CameraImageVector cameras;
  PointTrackVector tracks;
  cameras.read(camerasFile);
  tracks.read(tracksFile);
  const std::vector<Capture> ordered = orderCaptures(captures);
  const InitialProcessingSettings run =
      makeInitialProcessingSettings(settings, resources, {}, collectSensorIds(ordered), collectRigSensorIds(ordered),
                                    detectUnreliableGps(ordered));
  PointTrackControlVector controls;
  IntersectionTrackVector itps;
  LoggerCallbacks logger;
  const auto start = std::chrono::steady_clock::now();
  const CovarianceDataContainer computed =
      filterTracksAndComputeUncertainties(std::max<uint64_t>(run.maxCPUs, 1), run.relativeUncertaintyLimit,
                                          run.optimizerType, run.internalsOptimType, run.externalsOptimType,
                                          run.leverarmOptimType, run.rigOptimization, makeGeoCorrections(ordered),
                                          collectSensorModels(cameras), cameras, controls, {}, {}, tracks, itps, logger);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!computed.absoluteUncertainties()) {
    ADD_FAILURE() << "no absolute uncertainties";
    return {};
  }
  OutputCameraIndex index(cameras.size(), -1);
  int64_t outputs = 0;
  for (std::size_t i = 0; i < cameras.size(); ++i)
    if (cameras[i].isCalibratedAndEnabled()) index[i] = outputs++;
  const Uncertainties uncertainties = makeUncertainties(*computed.absoluteUncertainties(), cameras, controls, index);
  const UncertaintyFigures figures = checkUncertaintyRecord(uncertainties, static_cast<std::size_t>(outputs));
  std::cout << "Uncertainties: " << outputs << " cameras, largest position deviations "
            << figures.largestPosition.transpose() << " m, focal length deviation " << figures.focal << " px, "
            << uncertainties.points.size() << " points, " << seconds << " s\n";
  return figures;
}

// Both calibration types the pipeline can ask for place all 18 photos within 1 m RMS of GPS. The
// planar one depends on the matching step's homography verification and the neighbour pairs
// across the flight lines: without them the first line's shore photos (DJI_0018-0021, land on a
// quarter of the width) hung on a few homographies and ended 10 to 18 m off.
struct RunOptions {
  bool recordedOrientations = false;  // the captures carry the gimbal angles
  bool askUncertainties = false;      // the run computes its global uncertainties
};

void runAndCheck(int32_t calibType, const std::string& name, std::size_t minCameras, double allGpsRmsLimit,
                 double inlandGpsRmsLimit, RunOptions options = {}) {
  TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
  if (!tillora::testing::hasCommand("exiftool")) GTEST_SKIP() << "exiftool not installed";
  const std::vector<Photo> photos = brightonPhotos(folder);
  ASSERT_EQ(photos.size(), 18u) << "a photo without GPS position";
  std::vector<Capture> captures = capturesOf(photos);
  if (options.recordedOrientations) { ASSERT_TRUE(addRecordedOrientations(captures, photos)) << "a photo without gimbal angles"; }
  Workspace workspace(name);
  const Resources resources = resourcesFor(workspace);
  Progress progress;
  const auto start = std::chrono::steady_clock::now();
  CalibrationSettings settings = pipelineSettings(calibType);
  settings.doUncertainties = options.askUncertainties;
  const CalibrationOutput out = calibrate(captures, {}, settings, resources, {},
                                          std::nullopt, progress.callback(), [] { return false; });
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  progress.dump(workspace.path / "run.log");
  if (const auto* error = std::get_if<Error>(&out.result))
    FAIL() << error->message << " (log " << (workspace.path / "run.log") << ")";
  const auto* output = std::get_if<ReconstructedScene>(&out.result);
  ASSERT_NE(output, nullptr) << "cancelled";

  EXPECT_GE(output->cameras.size(), minCameras);
  EXPECT_LE(output->cameras.size(), 18u);
  const Figures figures = measure(*output, photos);
  EXPECT_LE(figures.meanResidual, 1.0);
  EXPECT_LT(figures.gpsRms, allGpsRmsLimit);
  EXPECT_LT(figures.inlandGpsRms, inlandGpsRmsLimit);
  std::cout << "Tillora calibrate, type " << calibType << ": " << output->cameras.size() << "/18 cameras, "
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

  // No tie-point callback and no control points: none come back, and with the cameras fitted to
  // the GPS positions no bias remains.
  EXPECT_TRUE(output->itps.empty());
  EXPECT_TRUE(output->controlPoints.empty());
  EXPECT_EQ(output->globalBias, kIdentityGlobalBias);
  checkControlPointProjections(*output);
  const UncertaintyFigures recomputed = checkUncertainties(results, captures, settings, resources);
  // Uncertainties come back only when asked for; the run's own agree with those of its work files.
  if (!options.askUncertainties) {
    EXPECT_TRUE(noUncertainties(output->uncertainties));
  } else {
    EXPECT_FALSE(noUncertainties(output->uncertainties));
    const UncertaintyFigures returned = checkUncertaintyRecord(output->uncertainties, output->cameras.size());
    for (int a = 0; a < 3; ++a)
      EXPECT_NEAR(returned.largestPosition[a], recomputed.largestPosition[a], 0.2 * recomputed.largestPosition[a]) << a;
    EXPECT_NEAR(returned.focal, recomputed.focal, 0.2 * recomputed.focal);
    std::cout << "Returned uncertainties: largest position deviations " << returned.largestPosition.transpose()
              << " m, focal length deviation " << returned.focal << " px\n";
  }

  // Six phases asked for, each reaching 100.
  EXPECT_EQ(progress.asked, (std::vector<int32_t>{0, 1, 2, 4, 5, 6}));
  for (const int32_t step : {0, 1, 2, 4, 5, 6}) EXPECT_EQ(progress.highest[step], 100) << "phase " << step;
  if (!::testing::Test::HasFailure() && !std::getenv("TILLORA_KEEP_TEST_WORK")) fs::remove_all(workspace.path);
}

}  // namespace

TEST(CalibrationEndToEnd, BrightonBeachLowTexturePlanar) { runAndCheck(2, "calibrate_planar", 18, 1.0, 1.0); }

TEST(CalibrationEndToEnd, BrightonBeachStandard) { runAndCheck(0, "calibrate_standard", 18, 1.0, 1.0); }

// The trusted-location calibration places every photo at its GPS position and gimbal angles, so it
// needs the recorded orientations (without them it refuses with "No orientation for image ..."
// for each photo). Its final camera filter takes the middle flight line (DJI_0024-0029, 4 to 18
// tracks each after the final bundle) out of the calibration, and without a geotag accuracy
// filter the photos it took out are not added again: 12 of 18 remain. This run also asks for
// its uncertainties: the recorded orientations enter them as priors.
TEST(CalibrationEndToEnd, BrightonBeachTrustedLocation) {
  runAndCheck(3, "calibrate_trusted", 12, 1.0, 1.0, {.recordedOrientations = true, .askUncertainties = true});
}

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
      EXPECT_TRUE(std::holds_alternative<Cancelled>(out.result));
    } else {
      const auto* failed = std::get_if<Error>(&out.result);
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
  EXPECT_TRUE(std::holds_alternative<Cancelled>(cancelled.result));
  EXPECT_TRUE(cancelled.featuresPath);  // set before the run, kept on cancellation
  EXPECT_TRUE(progress.matching());
  EXPECT_FALSE(progress.highest.count(5)) << "the tracks phase ran";

  // The same workspace again: it now holds the first run's work files.
  const CalibrationOutput refused = calibrate(capturesOf(photos), {}, settings, resources, {}, std::nullopt,
                                              progress.callback(), [] { return false; });
  const auto* error = std::get_if<Error>(&refused.result);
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
  const auto* error = std::get_if<Error>(&out.result);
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
  EXPECT_TRUE(std::holds_alternative<Cancelled>(out.result));
  const auto logged = [&progress](const std::string& line) {
    return std::find(progress.log.begin(), progress.log.end(), line) != progress.log.end();
  };
  EXPECT_TRUE(logged("0 20 2 control points:"));
  EXPECT_TRUE(logged("0 20  label \"G1\" type 3DGCP 2 clicks"));
  EXPECT_TRUE(logged("0 20  label \"T1\" type MTP 3 clicks"));
  fs::remove_all(workspace.path);
}
