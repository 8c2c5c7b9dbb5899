#pragma once

// The accurate calibration step: the captures handed to the calibration package, its calibrated
// poses, camera internals and tie-point tracks written back into the cameras and rigs.
#include "pipeline/Densification.h"
#include "pipeline/GpsAgreement.h"

#include "cameracreation/CaptureRecords.h"
#include "geocamera/GeolocatedCamera.h"
#include "geocamera/PipelineRigManager.h"
#include "geocamera/Rig.h"
#include "stitching/RadiometryInfo.h"
#include "ioimage/PixelType.h"
#include "kwarel_calibration_impl/CalibrationEntry.h"
#include "kwarel_calibration_types/CalibrationOutput.h"
#include "kwarel_calibration_types/CalibrationRecords.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace corv::pipeline {

namespace calibpkg = kwarel::calibration;

// Per image of a rig camera: how its file is read (pages, pixel type, the value range that maps
// onto the full scale when known) and the bands with weights.
struct CalibrationImageInfo {
    int multiPage = 0;
    kwarel::ioimage::PixelType pixelType = kwarel::ioimage::PixelType::UInt8;
    std::optional<kwarel::ioimage::PixelRange> pixelRange;
    std::vector<std::pair<std::optional<std::string>, double>> bands;  // name (weight 0 for "garbage"), weight
};
// The pixel type and value range the stitching loads an image with, for the package: 8- and
// 16-bit and float images with the range that maps onto the full scale (none when it spans less
// than one grey level).
void describePixels(const stitching::ImageInfo& loading, CalibrationImageInfo& info);

using CalibrationImageInformation =
    std::unordered_map<geocamera::RigCameraId, CalibrationImageInfo, geocamera::RigCameraIdHash>;

using TrackList = std::vector<calibpkg::ReconstructedScene::Track>;

// Runs the package over the enabled cameras and applies its output. Checks before the package
// runs throw; the package's errors, a cancellation and a failure while applying are logged and
// leave the cameras as they are then. The package works in the results folder when it is empty,
// else in a new empty sub-folder of it.
// The answer tells whether an output was applied: the pipeline stops on false, so a run whose
// calibration failed does not go on to map with uncalibrated cameras and report success.
// memoryLimitMb is the user's "max_mem_mb" (0: none), which the package is kept within as the
// threads are kept within "max_threads". calibrate is the package's entry. When the photos found
// the GPS worse than it claims, fromPhotos (if given) receives what they found; otherwise it is
// reset.
bool runAccurateCalibration(std::map<uint64_t, rig::Rig>& rigs, CameraMap& cameras, TrackList& tracks,
                            const CalibrationImageInformation& imageInformation, const std::string& resultsFolder,
                            const geocamera::PipelineRigManager& rigManager,
                            const std::function<bool(float)>& progress, uint64_t memoryLimitMb = 0,
                            const calibpkg::CalibrateFunction& calibrate = &calibpkg::calibrate,
                            std::optional<GpsFromPhotos>* fromPhotos = nullptr);

// The package's comparison of the geotags with the calibrated block, in the terms of the GPS
// check (how far they lie from it beyond a similarity, their shape against it), when the
// geotags carried a worse accuracy than the median sent (per axis, sentRms): the photos found
// them worse than they claimed. Empty otherwise.
std::optional<GpsFromPhotos> gpsFromPhotos(const calibpkg::GeotagsAgainstPhotos& found, double sentRms);

namespace calibration {

// The package's progress and log feedback bridged to the pipeline's callback, whose answer
// becomes the package's cancel flag; each announced step gets its weight's share.
class ProgressWrapper {
public:
    explicit ProgressWrapper(std::function<bool(float)> progress);
    calibpkg::ProgressCallback createFeedbackCallback();
    std::function<bool()> cancelCallback() const;
    std::function<void(int32_t)> progressCallback();

private:
    std::function<bool(float)> progress;
    bool cancelled = false;
    calibpkg::Feedback base; // the package's log lines and the whole run's percentage
    double totalWeight = 0.0;
};

uint64_t fnv1a64(const std::string& bytes);
// Weights of the bands in order: 0 for "garbage", normalised to sum 1 (1/count when the sum is
// 0 or not a number).
std::vector<std::pair<std::optional<std::string>, double>> bandWeights(
    const std::vector<std::pair<std::optional<std::string>, double>>& bands);
// 2.0 when every image has at most 2 MP, else 0.5 when every image has at least 40 MP, else 1.0.
double featuresImageScale(bool allAtMost2Mpx, bool allAtLeast40Mpx);
// q_x(omega) q_y(phi) q_z(kappa) q_x(pi): camera frame (looking along +z) to world.
Eigen::Quaterniond orientationFromOmegaPhiKappa(double omega, double phi, double kappa);
// The settings of the run before the database's choices; then the choices applied; then the
// per-sensor entries of sensors no capture carries left out (the package refuses them).
calibpkg::CalibrationSettings baseSettings(double imageScale);
void applyChoices(calibpkg::CalibrationSettings& settings, const geocamera::PipelineRigManager& rigManager,
                  const std::map<uint64_t, rig::Rig>& rigs);
void keepSensorsOfCaptures(calibpkg::CalibrationSettings& settings, const std::vector<calibpkg::Capture>& captures);
// The results folder when it is empty (or missing: then made); else its first sub-folder
// "accurate_calibration", "accurate_calibration_2", ... that is missing or empty, made: the
// package refuses a folder that is not empty, and earlier results in it stay untouched.
std::string calibrationWorkspace(const std::string& resultsFolder);
// The package's memory budget: the available memory (at least 2048 MiB), within the user's limit
// "max_mem_mb" when one is given (0: none), which keeps the run within it even below 2048.
uint64_t packageMemoryMiB(uint64_t availableMiB, uint64_t limitMiB = 0);
// The shutter the package models an image with: 1 (linear rolling shutter) for a camera the
// database knows to roll its shutter, when the image is not part of a rig; 0 (global) otherwise.
int calibrationShutterType(const rig::RigCamera& camera, bool inRig);

// The package's (public) externals choice that adjusts position and orientation and leaves the
// rolling-shutter motion as it was given.
constexpr int32_t kPositionAndOrientation = 1;

// A capture's time (seconds) and the position it was taken at.
struct TimedPosition {
    double time = 0.0;
    Eigen::Vector3d position = Eigen::Vector3d::Zero();
};
// The flight's velocity at capture `index` of a track ordered by time: the mean of the velocities
// from the capture before and to the capture after when they point the same way, else the one of
// the neighbour nearer in time; none without a neighbour within 30 s.
std::optional<Eigen::Vector3d> flightVelocity(const std::vector<TimedPosition>& track, std::size_t index);
// Where a photo taken `lag` seconds after the moment of its geotag `geotag` was taken, the flight
// going on at `velocity`: the geotag moved along the flight by the lag. Without a velocity (or a
// lag) it stays.
Eigen::Vector3d positionAtCapture(const Eigen::Vector3d& geotag, const std::optional<Eigen::Vector3d>& velocity,
                                  double lag);
// The lag behind its geotag of each photo of one camera whose typical lag is `cameraLag`, from
// how far each photo's own clock stands after its geotag's GPS time (`clockAfterGeotag`, seconds):
// the camera's clock stands off GPS time by one amount over a flight, so a photo whose clock
// stands later than the flight's median one was taken that much later than the typical lag.
// A photo without its clock time, or one more than half a second from the median (a clock that
// jumped), keeps the camera's lag.
std::vector<double> photoGeotagLags(double cameraLag, const std::vector<std::optional<double>>& clockAfterGeotag);

// The displacement of a camera's centre over half its rolling-shutter readout, as the package
// calibrated it; none for a global shutter, or a rolling one it found without motion.
std::optional<Eigen::Vector3d> rollingShutterMotion(const kwarel::camera::CameraParameter& image);
// Rewrites each observation's index (into the output's images) as the node index of its image.
void convertTrackIndices(TrackList& tracks, const std::vector<kwarel::camera::CameraParameter>& cameras,
                         const std::unordered_map<uint64_t, std::pair<uint64_t, uint64_t>>& nodeOfImage);

} // namespace calibration

} // namespace corv::pipeline
