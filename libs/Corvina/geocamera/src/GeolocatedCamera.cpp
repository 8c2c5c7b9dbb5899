/*
 * Keeps one geolocated capture with its images, placed cameras and pose, and converts between the
 * fused frame, the single cameras and kwarel records. A fused-frame pixel becomes a ray through
 * center_ and focalLength_, a homography turns that ray towards one camera, and the lens model
 * gives the pixel there. A camera's translation is minus its centre in the reference frame, so the
 * sign flips wherever a position goes in or out. cameraDescription writes a camera's sensor and
 * pose out, while assignFromSensorDescription and setRelativesFromPoses bring values back into the
 * placed cameras.
 */
#include "geocamera/GeolocatedCamera.h"

#include "bundle/CameraProjection.h"
#include "cameralens/conversion.h"
#include "kwarel_calibration_types/Rotation.h"
#include "utils/TimeText.h"

#include <Eigen/LU>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace corv::rig {

bool sameBandKey(const image::BandInfo& a, const image::BandInfo& b)
{
    return a.type == b.type && a.centralWavelength == b.centralWavelength && a.wavelengthFwhm == b.wavelengthFwhm;
}

} // namespace corv::rig

namespace corv::geocamera {

Eigen::Matrix3d homographyOf(const Eigen::Matrix3d& rotation)
{
    // A viewing axis turned by about 90 degrees makes this element nearly 0, and dividing by it
    // would blow the matrix up.
    if (std::abs(rotation(2, 2)) <= 1e-5) return Eigen::Matrix3d::Identity();
    return rotation / rotation(2, 2);
}

GeolocatedCamera::GeolocatedCamera(std::vector<std::unique_ptr<image::ImageBase>> images,
                                   std::vector<PlacedRigCamera> cameras, double focalLength, int64_t rows, int64_t cols,
                                   const Eigen::Vector3d& location, const Eigen::Quaterniond& initialOrientation,
                                   std::vector<std::string> fileNames, std::vector<image::BandInfo> bands,
                                   int32_t pixelType, uint64_t rigId, uint64_t captureId,
                                   uint64_t referenceCameraIndex, int64_t captureTimestamp, std::string captureTimeText,
                                   std::string cameraName)
    : images_(std::move(images)), cameras_(std::move(cameras)), focalLength_(focalLength), rows_(rows), cols_(cols),
      location_(location), initialOrientation_(initialOrientation), fileNames_(std::move(fileNames)), rigId_(rigId),
      captureId_(captureId), bands_(std::move(bands)), referenceCameraIndex_(referenceCameraIndex),
      pixelType_(pixelType), captureTimestamp_(captureTimestamp), captureTimeText_(std::move(captureTimeText)),
      cameraName_(std::move(cameraName))
{
    // Images may be absent altogether, for a capture created without loading them, but otherwise
    // there is one per camera; file names are needed in both cases.
    if (!images_.empty() && images_.size() != cameras_.size())
        throw std::runtime_error("Invalid number of images for geocamera");
    if (fileNames_.size() != cameras_.size()) throw std::runtime_error("Invalid number of filenames for geocamera");
    for (const auto& image : images_) memoryKiB_ += image ? image->memoryKiB() : 0;
    center_ = {cols_ * 0.5, rows_ * 0.5};
    bands_.erase(std::remove_if(bands_.begin(), bands_.end(),
                                [](const image::BandInfo& b) { return b.type == image::BandType::Garbage; }),
                 bands_.end());
}

void GeolocatedCamera::setPose(bool flag, const Eigen::Vector3d& position, const Eigen::Quaterniond& orientation)
{
    hasPose_ = flag;
    position_ = position;
    orientation_ = orientation;
}

// focalLength_ stays as constructed, which fits Rig::setRelatives: on an aligned rig it changes
// the frame size but not the focal length. The centre has to follow the new size, or
// projectToCamera would shift its rays.
void GeolocatedCamera::setCameras(const std::vector<PlacedRigCamera>& cameras, int64_t rows, int64_t cols)
{
    cameras_ = cameras;
    rows_ = rows;
    cols_ = cols;
    center_ = {cols_ * 0.5, rows_ * 0.5};
}

void GeolocatedCamera::setThumbnail(Thumbnail thumbnail)
{
    thumbnail_ = std::move(thumbnail.image);
    thumbnailRows_ = thumbnail.rows;
    thumbnailCols_ = thumbnail.cols;
    thumbnailScale_ = thumbnail.scale;
}

bool GeolocatedCamera::projectToCamera(const Eigen::Vector2d& point, size_t index, Eigen::Vector2d& out) const
{
    if (index >= cameras_.size()) return false;
    return projectToCamera(point, index, cameras_[index].homography, out);
}

// Takes the matrix from the caller, so another transform can be tried without changing the stored
// homography. True only says that the index was valid; the resulting pixel is not checked against
// the image bounds.
bool GeolocatedCamera::projectToCamera(const Eigen::Vector2d& point, size_t index, const Eigen::Matrix3d& transform,
                                       Eigen::Vector2d& out) const
{
    if (index >= cameras_.size()) return false;
    // With the centre at (500, 400) and a focal length of 1000, point (600, 400) gives u = (0.1,
    // 0) and the ray (0.1, 0, 1).
    const Eigen::Vector2d u = (point - center_) / focalLength_;
    const Eigen::Vector3d d = transform * Eigen::Vector3d(u.x(), u.y(), 1.0);
    out = projectCameraPoint(cameras_[index].kind, cameras_[index].internals, d);
    return true;
}

// Each row holds a normal n and -n.dot(position) for the plane through the camera position and two
// neighbouring corners. With a positive focal length and size, the corner order makes the normals
// point inwards, so a world point inside the view gives four non-negative distances.
Eigen::Matrix4d GeolocatedCamera::frustumPlanes() const
{
    const Eigen::Vector2d corners[4] = {{0, 0},
                                        {static_cast<double>(cols_), 0},
                                        {static_cast<double>(cols_), static_cast<double>(rows_)},
                                        {0, static_cast<double>(rows_)}};
    Eigen::Vector3d directions[4];
    for (int k = 0; k < 4; ++k) {
        Eigen::Vector3d d((corners[k] - center_).x(), (corners[k] - center_).y(), focalLength_);
        if (d.norm() > 0) d.normalize();
        directions[k] = orientation_ * d;
    }
    Eigen::Matrix4d planes;
    for (int i = 0; i < 4; ++i) {
        Eigen::Vector3d n = directions[i].cross(directions[(i + 1) % 4]);
        if (n.norm() > 0) n.normalize();
        planes.row(i) << n.x(), n.y(), n.z(), -n.dot(position_);
    }
    return planes;
}

std::optional<CaptureTimeValue> GeolocatedCamera::captureTime() const
{
    // A timestamp of 0 means that none is known. The flag tells the caller which source was used:
    // true for the timestamp, false for the text, whose parsed value is raised to 0 if negative.
    if (captureTimestamp_ != 0) return CaptureTimeValue{static_cast<double>(captureTimestamp_), true};
    if (captureTimeText_.empty()) return std::nullopt;
    const int64_t parsed = utils::parseTime(captureTimeText_, "%Y:%m:%d %T", false);
    return CaptureTimeValue{static_cast<double>(std::max<int64_t>(parsed, 0)), false};
}

Eigen::Matrix3d rigRelativeRotationMatrix(double omega, double phi, double kappa)
{
    return kwarel::Rotation::worldToCameraMatrix(omega, phi, kappa).transpose();
}

Eigen::Vector3d omegaPhiKappaFromOrientation(const Eigen::Quaterniond& orientation)
{
    // The half turn about X reverses the camera's Y and Z axes before the angles are taken, so an
    // orientation that is itself a half turn about X becomes the identity up to rounding.
    const Eigen::Quaterniond flipped = orientation * Eigen::Quaterniond(Eigen::AngleAxisd(-M_PI, Eigen::Vector3d::UnitX()));
    return flipped.toRotationMatrix().eulerAngles(0, 1, 2);
}

kwarel::SensorDescription sensorDescription(const PlacedRigCamera& camera, bool withRigRelatives)
{
    kwarel::SensorDescription d;
    d.id = camera.hash;
    d.width = static_cast<int32_t>(camera.cols);
    d.height = static_cast<int32_t>(camera.rows);
    d.pixelSize = 1.0;
    d.sensorParameters = cameralens::internalsToSensorParameters(camera.kind, camera.internals);
    if (withRigRelatives) {
        // The angles whose rigRelativeRotationMatrix is the camera's rotation.
        const Eigen::Vector3d angles = kwarel::Rotation::anglesFromMatrix(camera.rotation);
        d.rigRelativeOrientation = kwarel::ValueWithAccuracy{angles, camera.rotationTolerance};
        d.rigRelativePosition = kwarel::ValueWithAccuracy{-camera.translation, camera.positionTolerance};
    }
    return d;
}

CameraPose cameraPose(const GeolocatedCamera& geocamera, const PlacedRigCamera& camera)
{
    const Eigen::Quaterniond& q = geocamera.orientation();
    CameraPose pose;
    // q turns the offset into world axes, and subtracting it adds the camera centre. With no
    // rotation, position (10, 0, 0) and translation (-0.5, 0, 0) give (10.5, 0, 0).
    pose.position = geocamera.position() - q * camera.translation;
    Eigen::Quaterniond r(camera.rotation);
    const double norm2 = r.squaredNorm();
    // Dividing the conjugate by the squared norm also inverts a quaternion that is not of unit
    // length; one of zero norm yields zeros instead of a division by zero.
    const Eigen::Quaterniond inverse = norm2 > 0 ? Eigen::Quaterniond(r.conjugate().coeffs() / norm2)
                                                 : Eigen::Quaterniond(0, 0, 0, 0);
    pose.omegaPhiKappa = omegaPhiKappaFromOrientation(q * inverse);
    return pose;
}

kwarel::camera::CameraParameter cameraDescription(const GeolocatedCamera& geocamera, size_t index)
{
    if (index >= geocamera.cameraCount()) throw std::out_of_range("camera index out of range");
    const auto& camera = geocamera.cameras()[index];
    kwarel::camera::CameraParameter record;
    record.sensor = sensorDescription(camera);
    record.imageId = geocamera.captureId();
    // From the pose members whether set or not: before setPose they hold the origin and no rotation.
    const CameraPose pose = cameraPose(geocamera, camera);
    record.position = pose.position;
    record.orientation = pose.omegaPhiKappa;
    return record;
}

// Expects posed in the same order as cameras and at least as long, as at() throws
// std::out_of_range otherwise. The reference camera is left as it is. A reference with zero angles
// at (10, 0, 0) and a camera at (10.5, 0, 0) give the translation (-0.5, 0, 0).
void setRelativesFromPoses(std::vector<PlacedRigCamera>& cameras,
                           const std::vector<kwarel::camera::CameraParameter>& posed, size_t referenceIndex)
{
    // Rx(omega) Ry(phi) Rz(kappa).
    const auto matrixOf = [](const Eigen::Vector3d& a) { return kwarel::Rotation::worldToCameraMatrix(a.x(), a.y(), a.z()); };
    const Eigen::Matrix3d rRef = matrixOf(posed.at(referenceIndex).orientation);
    const Eigen::Vector3d cRef = posed.at(referenceIndex).position;
    for (size_t j = 0; j < cameras.size(); ++j) {
        if (j == referenceIndex) continue;
        const Eigen::Matrix3d rj = matrixOf(posed.at(j).orientation);
        cameras[j].rotation = (rRef.transpose() * rj).inverse();
        cameras[j].translation = -(rRef.transpose() * (posed.at(j).position - cRef));
    }
}

void assignFromSensorDescription(PlacedRigCamera& camera, const kwarel::SensorDescription& description)
{
    const auto [kind, internals] = cameralens::sensorParametersToInternals(description.sensorParameters);
    camera.kind = kind;
    camera.internals = internals;
    camera.rows = description.height;
    camera.cols = description.width;
    // Position and orientation are taken only as a pair. When either is missing, rotation,
    // translation and homography stay as they were; otherwise the homography is rebuilt so that it
    // agrees with the new rotation.
    if (description.rigRelativePosition && description.rigRelativeOrientation) {
        camera.translation = -description.rigRelativePosition->first;
        const Eigen::Vector3d& a = description.rigRelativeOrientation->first;
        camera.rotation = rigRelativeRotationMatrix(a.x(), a.y(), a.z());
        camera.homography = homographyOf(camera.rotation);
    }
}

} // namespace corv::geocamera
