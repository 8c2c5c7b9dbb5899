#pragma once

#include "geocamera/RigCamera.h"
#include "image/FuzzyMaskRows.h"
#include "image/Image.h"
#include "kwarel_calibration_types/CameraParameter.h"
#include "kwarel_calibration_types/SensorParameters.h"

#include <Eigen/Geometry>

#include <any>
#include <atomic>
#include <compare>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corv::geocamera {

struct GeolocatedCameraTestAccess;

struct Thumbnail {
    std::unique_ptr<image::ImageBase> image;
    int64_t rows = 0;
    int64_t cols = 0;
    double scale = 0.0;
};

struct CaptureTimeValue {
    double seconds = 0.0;
    bool absolute = false;  // false: a local wall-clock time of unknown zone
};

// One capture as the processing pipeline sees it: its placed rig cameras, the fused pinhole frame
// (the reference camera's frame), the geolocation and, once calibrated, the pose.
class GeolocatedCamera {
public:
    GeolocatedCamera(std::vector<std::unique_ptr<image::ImageBase>> images, std::vector<PlacedRigCamera> cameras,
                     double focalLength, int64_t rows, int64_t cols, const Eigen::Vector3d& location,
                     const Eigen::Quaterniond& initialOrientation, std::vector<std::string> fileNames,
                     std::vector<image::BandInfo> bands, int32_t pixelType, uint64_t rigId, uint64_t captureId,
                     uint64_t referenceCameraIndex, int64_t captureTimestamp, std::string captureTimeText,
                     std::string cameraName);
    GeolocatedCamera(GeolocatedCamera&&) noexcept = default;
    GeolocatedCamera& operator=(GeolocatedCamera&&) noexcept = default;

    Eigen::Vector3d& position() { return position_; }
    const Eigen::Vector3d& position() const { return position_; }
    Eigen::Quaterniond& orientation() { return orientation_; }
    const Eigen::Quaterniond& orientation() const { return orientation_; }
    bool hasPose() const { return hasPose_; }
    bool hasPosition() const { return hasPose_; } // the stitching's name for the same flag
    // Cleared when the user or a processing step takes the capture out of the run. Stitching workers
    // may clear it while others read it, hence the atomic flag.
    bool isEnabled() const { return enabled_.value.load(std::memory_order_relaxed); }
    void disable() { enabled_.value.store(false, std::memory_order_relaxed); }
    void setPose(bool flag, const Eigen::Vector3d& position, const Eigen::Quaterniond& orientation);
    void clearPose() { hasPose_ = false; }

    double focalLength() const { return focalLength_; }
    int64_t rows() const { return rows_; }
    int64_t cols() const { return cols_; }
    std::pair<float, float> imageCenter() const
    {
        return {static_cast<float>(cols_ * 0.5), static_cast<float>(rows_ * 0.5)};
    }
    size_t cameraCount() const { return cameras_.size(); }
    // One lens (band camera) per rig camera.
    size_t lensCount() const { return cameras_.size(); }
    size_t bandCount() const { return cameras_.size(); }
    const std::vector<PlacedRigCamera>& cameras() const { return cameras_; }
    const std::vector<PlacedRigCamera>& rigCameras() const { return cameras_; } // radiometry's name
    uint64_t referenceCameraIndex() const { return referenceCameraIndex_; }
    const image::ImageBase& referenceImage() const { return *images_[referenceCameraIndex_]; }
    const std::string& referenceFileName() const { return fileNames_[referenceCameraIndex_]; }
    const PlacedRigCamera& referenceCamera() const { return cameras_[referenceCameraIndex_]; }
    const std::vector<std::unique_ptr<image::ImageBase>>& images() const { return images_; }
    // Frees the pixel data under a memory limit; camera, pose and memoryKiB() stay.
    void releaseImages() { std::vector<std::unique_ptr<image::ImageBase>>().swap(images_); }
    const std::vector<std::string>& fileNames() const { return fileNames_; }
    const std::vector<std::string>& imageFileNames() const { return fileNames_; } // radiometry's name
    const std::vector<image::BandInfo>& bands() const { return bands_; }
    uint64_t captureId() const { return captureId_; }
    uint64_t rigId() const { return rigId_; }
    int32_t pixelType() const { return pixelType_; }
    Eigen::Vector3d location() const { return location_; }
    std::optional<Eigen::Vector3d> gpsAccuracy() const { return gpsAccuracy_; }
    void setGpsAccuracy(const std::optional<Eigen::Vector3d>& accuracy) { gpsAccuracy_ = accuracy; }
    // How far (seconds) the reference photo's own clock time stands after its geotag's GPS time (issue
    // 141): without it a camera that fires late is placed metres behind where it took the photo.
    std::optional<double> clockAfterGeotag() const { return clockAfterGeotag_; }
    void setClockAfterGeotag(const std::optional<double>& after) { clockAfterGeotag_ = after; }
    int32_t gpsAccuracyGiven() const { return gpsAccuracyGiven_; }
    void setGpsAccuracyGiven(int32_t given) { gpsAccuracyGiven_ = given; }
    std::optional<Eigen::Vector3d> rollingShutterMotion() const { return rollingShutterMotion_; }
    void setRollingShutterMotion(const std::optional<Eigen::Vector3d>& motion) { rollingShutterMotion_ = motion; }
    // Where the image may be used: 0 never, 255 fully, a soft edge in between; none: everywhere.
    const std::optional<PLRows>& fuzzyMask() const { return fuzzyMask_; }
    // Owned and written by colour balancing.
    std::any& colorCorrection() { return colorCorrection_; }
    std::string& cameraName() { return cameraName_; }
    const std::string& cameraName() const { return cameraName_; }
    int64_t captureTimestamp() const { return captureTimestamp_; }
    std::string& captureTimeText() { return captureTimeText_; }
    const std::string& captureTimeText() const { return captureTimeText_; }
    int64_t memoryKiB() const { return memoryKiB_; }
    const image::ImageBase* thumbnail() const { return thumbnail_.get(); }
    int64_t thumbnailRows() const { return thumbnailRows_; }
    int64_t thumbnailCols() const { return thumbnailCols_; }
    double thumbnailScale() const { return thumbnailScale_; }

    void setCameras(const std::vector<PlacedRigCamera>& cameras, int64_t rows, int64_t cols);
    void setBands(const std::vector<PlacedRigCamera>& cameras, int64_t rows, int64_t cols) { setCameras(cameras, rows, cols); }
    void setThumbnail(Thumbnail thumbnail);

    // A fused-frame pixel in camera `index`; false (out untouched) for an index out of range.
    bool projectToCamera(const Eigen::Vector2d& point, size_t index, Eigen::Vector2d& out) const;
    bool projectToCamera(const Eigen::Vector2d& point, size_t index, const Eigen::Matrix3d& transform,
                         Eigen::Vector2d& out) const;
    // Rows: the four side planes (normal, -normal . position); points inside the view are positive.
    bool projectBand(const Eigen::Vector2d& point, size_t index, const Eigen::Matrix3d& transform,
                     Eigen::Vector2d& out) const
    {
        return projectToCamera(point, index, transform, out);
    }
    Eigen::Matrix4d frustumPlanes() const;
    std::optional<CaptureTimeValue> captureTime() const;

private:
    // The tests give a camera a mask to see how the stitching weighs it.
    friend struct GeolocatedCameraTestAccess;
    void setFuzzyMask(std::optional<PLRows> mask) { fuzzyMask_ = std::move(mask); }

    std::vector<std::unique_ptr<image::ImageBase>> images_;
    std::vector<PlacedRigCamera> cameras_;
    double focalLength_ = 0.0;
    int64_t rows_ = 0;
    int64_t cols_ = 0;
    Eigen::Vector2d center_ = Eigen::Vector2d::Zero();
    Eigen::Vector3d location_ = Eigen::Vector3d::Zero();
    Eigen::Quaterniond initialOrientation_ = Eigen::Quaterniond::Identity();
    std::vector<std::string> fileNames_;
    uint64_t rigId_ = 0;
    uint64_t captureId_ = 0;
    std::unique_ptr<image::ImageBase> thumbnail_;
    int64_t thumbnailRows_ = 0;
    int64_t thumbnailCols_ = 0;
    double thumbnailScale_ = 0.0;
    std::vector<image::BandInfo> bands_;
    uint64_t referenceCameraIndex_ = 0;
    int32_t pixelType_ = 0;
    int64_t memoryKiB_ = 0;
    int64_t captureTimestamp_ = 0;
    std::string captureTimeText_;
    std::string cameraName_;
    std::optional<Eigen::Vector3d> rollingShutterMotion_;
    std::optional<Eigen::Vector3d> gpsAccuracy_;
    int32_t gpsAccuracyGiven_ = 0;
    std::optional<double> clockAfterGeotag_;
    std::any colorCorrection_;
    std::optional<PLRows> fuzzyMask_;
    // std::atomic neither copies nor moves; the camera is moved into its tables.
    struct EnabledFlag {
        std::atomic<bool> value{true};
        EnabledFlag() = default;
        EnabledFlag(EnabledFlag&& other) noexcept : value(other.value.load()) {}
        EnabledFlag& operator=(EnabledFlag&& other) noexcept
        {
            value.store(other.value.load());
            return *this;
        }
    };
    EnabledFlag enabled_;
    bool hasPose_ = false;
    Eigen::Vector3d position_ = Eigen::Vector3d::Zero();
    Eigen::Quaterniond orientation_ = Eigen::Quaterniond::Identity();
};

// One camera of one rig: the key of per-camera tables.
struct RigCameraId {
    uint64_t rigId = 0;
    uint64_t cameraIndex = 0;
    friend bool operator==(const RigCameraId&, const RigCameraId&) = default;
    friend auto operator<=>(const RigCameraId&, const RigCameraId&) = default;
};
struct RigCameraIdHash {
    size_t operator()(const RigCameraId& id) const noexcept
    {
        return std::hash<uint64_t>()(id.rigId) * 0x9e3779b97f4a7c15ULL ^ std::hash<uint64_t>()(id.cameraIndex);
    }
};

// A sensor record of a placed camera, with the rig relatives when asked.
kwarel::SensorDescription sensorDescription(const PlacedRigCamera& camera, bool withRigRelatives = false);

struct CameraPose {
    Eigen::Vector3d position;
    Eigen::Vector3d omegaPhiKappa;  // radians
};
CameraPose cameraPose(const GeolocatedCamera& geocamera, const PlacedRigCamera& camera);

// The calibration package's record of one camera of the rig: its sensor (name and
// model) and, once the capture is posed, that camera's centre and omega, phi, kappa; an unposed
// capture leaves both at zero. The image id is the capture id. std::out_of_range for an index
// that is not a camera of the rig.
kwarel::camera::CameraParameter cameraDescription(const GeolocatedCamera& geocamera, size_t index);
// Sets each non-reference camera's rig relatives from the posed records (position and
// orientation read; the reference keeps what it had).
void setRelativesFromPoses(std::vector<PlacedRigCamera>& cameras,
                           const std::vector<kwarel::camera::CameraParameter>& posed, size_t referenceIndex);
void assignFromSensorDescription(PlacedRigCamera& camera, const kwarel::SensorDescription& description);
// The names the calibration step uses: a calibrated image record's internals into its camera,
// and the rig relatives of a capture from its calibrated poses.
inline void applyCalibratedInternals(PlacedRigCamera& camera, const kwarel::camera::CameraParameter& calibrated)
{
    assignFromSensorDescription(camera, calibrated.sensor);
}
inline void setRelativePoses(std::vector<PlacedRigCamera>& cameras,
                             const std::vector<kwarel::camera::CameraParameter>& posed, size_t referenceIndex)
{
    setRelativesFromPoses(cameras, posed, referenceIndex);
}
// (Rx(omega) Ry(phi) Rz(kappa)) transposed.
Eigen::Matrix3d rigRelativeRotationMatrix(double omega, double phi, double kappa);
Eigen::Vector3d omegaPhiKappaFromOrientation(const Eigen::Quaterniond& orientation);

} // namespace corv::geocamera
