#pragma once

#include "geocamera/RigCamera.h"
#include "image/Image.h"

#include <Eigen/Core>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corv::rig {

struct RigTestAccess;

// Cameras triggered together, their relative rotations and translations with respect to a
// reference camera, and the fused frame: a distortion-free pinhole frame on the reference camera.
class Rig {
public:
    Rig() = default;
    Rig(Rig&&) noexcept = default;
    Rig& operator=(Rig&&) noexcept = default;
    Rig(const Rig&) = default;
    Rig& operator=(const Rig&) = default;

    // Refused (rig unchanged) for a band key already present or when the rig is aligned.
    bool addCamera(RigCamera camera);
    uint64_t referenceCameraIndex() const;
    // std::out_of_range for an empty preference list.
    uint64_t cameraIndexForBands(const std::vector<image::BandType>& preference) const;
    void setFeatureLayer(const std::vector<image::BandType>& preference);
    void setFeatureLayer(uint64_t index);
    bool setRelatives(const std::vector<Eigen::Matrix3d>& relatives, const std::vector<Eigen::Vector3d>& translations);
    bool updateInternals(const std::vector<Eigen::Matrix3d>& relatives, const std::vector<Eigen::Vector3d>& translations,
                         const std::vector<geocamera::CameraInternals>& internals);
    bool setCameraParameters(const std::vector<Eigen::Matrix3d>& relatives,
                             const std::vector<Eigen::Vector3d>& translations,
                             const std::vector<geocamera::CameraInternals>& internals)
    {
        return updateInternals(relatives, translations, internals);
    }
    bool isAligned() const { return aligned_; }
    // Width and height of the fused frame.
    std::pair<uint64_t, uint64_t> virtualImageSize() const { return {uint64_t(cols_), uint64_t(rows_)}; }
    std::pair<int64_t, int64_t> fusedSize() const { return {rows_, cols_}; }
    bool fusedGeometry(int64_t& rows, int64_t& cols, double& focalLength) const;
    std::vector<Eigen::Matrix3d> initialRelatives() const { return initialRelatives_; }
    void setInitialRelatives(std::vector<Eigen::Matrix3d> relatives) { initialRelatives_ = std::move(relatives); }
    std::vector<Eigen::Matrix3d> relativeRotations() const { return relativeRotations_; }
    std::vector<Eigen::Vector3d> relativeTranslations() const { return relativeTranslations_; }
    std::vector<Eigen::Matrix3d> homographies() const { return homographies_; }
    void setCropMargin(int32_t value) { cropMargin_ = value; }
    const std::vector<RigCamera>& cameras() const { return cameras_; }
    const std::vector<image::BandInfo>& bands() const { return bands_; }
    uint64_t hash() const { return hash_; }
    const std::string& name() const { return name_; }
    std::optional<uint64_t> featureLayer() const { return featureLayer_; }

    // Rig image fusion.
    bool imagesMatch(const std::vector<std::unique_ptr<image::ImageBase>>& images) const;
    bool warpImages(const std::vector<std::unique_ptr<image::ImageBase>>& images, unsigned width,
                    std::unique_ptr<image::ImageBase>& out) const;

    friend bool operator==(const Rig& a, const Rig& b) { return a.hash_ == b.hash_; }

private:
    // The tests read the extents the fused frame was sized from.
    friend struct RigTestAccess;
    // Half-widths in the reference camera's normalised plane seen by camera i (each at most 1).
    Eigen::Vector2d cameraExtents(size_t i, double margin) const;
    Eigen::Vector2d extents(double margin) const;
    double projectedArea(size_t i, const Eigen::Vector2d& extents) const;
    bool computeFusedFrame();

    std::vector<Eigen::Matrix3d> initialRelatives_;
    std::vector<Eigen::Matrix3d> relativeRotations_;
    std::vector<Eigen::Vector3d> relativeTranslations_;
    std::vector<RigCamera> cameras_;
    std::vector<Eigen::Matrix3d> homographies_;
    std::vector<image::BandInfo> bands_;
    uint64_t hash_ = 0;
    double focalLength_ = 0.0;
    int64_t rows_ = 0;
    int64_t cols_ = 0;
    bool aligned_ = false;
    std::optional<uint64_t> featureLayer_;
    int32_t cropMargin_ = 0;
    std::string name_;
};

// One camera's image resampled into the fused frame; false when no output pixel is covered.
bool warpImage(const image::ImageBase& source, geocamera::CameraKind kind, const geocamera::CameraInternals& internals,
               const Eigen::Matrix3d& homography, double focalLength, int64_t rows, int64_t cols,
               std::unique_ptr<image::ImageBase>& out, std::vector<uint8_t>& mask);

} // namespace corv::rig
