/*
 * Collects the cameras of a rig and sizes the fused frame they share. Cameras and the feature
 * layer can be set only until the first successful setRelatives, which turns rotations into
 * homographies, finds the field of view common to the cameras and derives focal length and size
 * from it. Later calls keep that focal length and only adjust the size. The homographies must be
 * in place before an extent or area is computed. The reference camera, chosen by band unless a
 * feature layer is set, stays fixed after alignment.
 */
#include "geocamera/Rig.h"

#include "bundle/CameraProjection.h"
#include "cameralens/conversion.h"

#include <Eigen/LU>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace corv::rig {
namespace {

using geocamera::homographyOf;

// Unknown and garbage bands carry no identity, so several cameras may have them without being
// refused by addCamera.
bool keyed(const image::BandInfo& band)
{
    return band.type != image::BandType::Unknown && band.type != image::BandType::Garbage;
}

// The hash-combine step of rig identities (the 64-bit one of Boost).
uint64_t hashMix(uint64_t seed, uint64_t value)
{
    uint64_t x = seed + 0x9e3779b9ULL + value;
    constexpr uint64_t m = 0xe9846af9b1a615dULL;
    x ^= x >> 32;
    x *= m;
    x ^= x >> 32;
    x *= m;
    x ^= x >> 28;
    return x;
}

// Band kinds in order of preference for the feature layer when none is set.
const std::vector<image::BandType>& bandPreference()
{
    using B = image::BandType;
    static const std::vector<B> preference = {B::Panchromatic, B::Nir,         B::RedEdge,   B::Green,
                                              B::GreenNarrow,  B::Red,         B::RedNarrow, B::Blue,
                                              B::BlueNarrow,   B::Gray,        B::ThermalIr};
    return preference;
}

} // namespace

bool Rig::addCamera(RigCamera camera)
{
    for (size_t b = 0; b < camera.bands.size(); ++b) {
        const auto& band = camera.bands[b];
        if (!keyed(band)) continue;
        for (const auto& existing : bands_)
            if (sameBandKey(existing, band)) return false;
        for (size_t earlier = 0; earlier < b; ++earlier)
            if (sameBandKey(camera.bands[earlier], band)) return false;
    }
    if (aligned_) return false;
    // Nothing is changed before this point, so a refused camera leaves the rig as it was. The hash
    // folds the cameras in one after another, so adding them in another order normally gives a
    // different rig hash.
    bands_.insert(bands_.end(), camera.bands.begin(), camera.bands.end());
    hash_ = hashMix(hash_, camera.hash);
    cameras_.push_back(std::move(camera));
    return true;
}

uint64_t Rig::cameraIndexForBands(const std::vector<image::BandType>& preference) const
{
    image::BandType chosen = preference.at(0);
    size_t rank = std::numeric_limits<size_t>::max();
    for (const auto& band : bands_) {
        const auto at = std::find(preference.begin(), preference.end(), band.type);
        // A type missing from the list ranks as preference.size(), which still beats the initial
        // maximum, so the first band is chosen when nothing matches. With preference {Nir, Green}
        // and bands Green, Red, Nir the ranks are 1, 2, 0 and Nir wins.
        const auto bandRank = static_cast<size_t>(at - preference.begin());
        if (bandRank < rank) {
            chosen = band.type;
            rank = bandRank;
        }
    }
    for (size_t i = 0; i < cameras_.size(); ++i)
        for (const auto& band : cameras_[i].bands)
            if (band.type == chosen) return i;
    return 0;
}

uint64_t Rig::referenceCameraIndex() const
{
    return featureLayer_ ? *featureLayer_ : cameraIndexForBands(bandPreference());
}

void Rig::setFeatureLayer(uint64_t index)
{
    // The fused frame was sized with respect to the reference camera, so the choice is closed once
    // aligned.
    if (aligned_) throw std::runtime_error("Cannot change feature layer index for aligned rig");
    if (index >= cameras_.size())
        throw std::runtime_error("Invalid feature layer index " + std::to_string(index) + ". Number of Layers " +
                                 std::to_string(cameras_.size()));
    featureLayer_ = index;
}

void Rig::setFeatureLayer(const std::vector<image::BandType>& preference)
{
    setFeatureLayer(cameraIndexForBands(preference));
}

bool Rig::fusedGeometry(int64_t& rows, int64_t& cols, double& focalLength) const
{
    if (rows_ == 0 || cols_ == 0) return false;
    rows = rows_;
    cols = cols_;
    focalLength = focalLength_;
    return true;
}

Eigen::Vector2d Rig::cameraExtents(size_t i, double margin) const
{
    const RigCamera& camera = cameras_[i];
    // Homographies go from reference to camera, so the inverse brings a camera's ray back into the
    // reference plane.
    const Eigen::Matrix3d inverse = homographies_[i].inverse();
    Eigen::Vector2d e(1.0, 1.0);
    const auto borderPointToReference = [&](Eigen::Vector2d pixel) -> std::optional<Eigen::Vector2d> {
        const double ppx = camera.internals.principalPoint.x();
        // An unusable principal point gives no samples (and no undefined conversion of NaN).
        const auto n = std::isfinite(ppx) && ppx > 0 ? static_cast<int64_t>(std::min(ppx, 1e7)) : 0;
        // Walks from the border pixel towards the principal point until a sample is usable, as a
        // fisheye border may have no bearing. With pixel (0, 1500) and principal point (2000,
        // 1500) the step is (1, 0).
        const Eigen::Vector2d step = (camera.internals.principalPoint - pixel) / ppx;
        for (int64_t attempt = 0; attempt < n; ++attempt, pixel += step) {
            Eigen::Vector3d b;
            if (!cameralens::fisheyePixelToBearing(static_cast<int>(camera.kind), camera.internals, pixel, b)) continue;
            const double x = b.x() / b.z(), y = b.y() / b.z();
            // Keeps rays within 45 degrees on each axis; written as a negated range so that NaN is
            // skipped too.
            if (!(x > -1 && x < 1 && y > -1 && y < 1)) continue;
            const Eigen::Vector3d v = inverse * Eigen::Vector3d(x, y, 1.0);
            return Eigen::Vector2d(v.x() / v.z(), v.y() / v.z());
        }
        return std::nullopt;
    };
    const double cols = static_cast<double>(camera.cols), rows = static_cast<double>(camera.rows);
    const double right = cols - 1e-9, bottom = rows - 1e-9;
    // Top and bottom borders limit only the height, left and right only the width. The far corners
    // are sampled separately below, as steps of 8 pixels can miss them.
    for (double x = 0; x < cols; x += 8)
        for (const double y : {0.0, bottom})
            if (const auto r = borderPointToReference({x, y})) e.y() = std::min(e.y(), std::abs(r->y()));
    for (double y = 0; y < rows; y += 8)
        for (const double x : {0.0, right})
            if (const auto r = borderPointToReference({x, y})) e.x() = std::min(e.x(), std::abs(r->x()));
    for (const Eigen::Vector2d& corner : {Eigen::Vector2d(right, 0), Eigen::Vector2d(0, bottom), Eigen::Vector2d(right, bottom)})
        if (const auto r = borderPointToReference(corner)) {
            e.x() = std::min(e.x(), std::abs(r->x()));
            e.y() = std::min(e.y(), std::abs(r->y()));
        }
    if (margin != 0.0) e *= (1.0 - margin);
    return e;
}

Eigen::Vector2d Rig::extents(double margin) const
{
    Eigen::Vector2d e(1.0, 1.0);
    for (size_t i = 0; i < cameras_.size(); ++i) e = e.cwiseMin(cameraExtents(i, margin));
    return e;
}

// Sums the triangles between the principal point and neighbouring outline points, in square pixels
// of camera i. The edge midpoints let the outline follow lens distortion. Without distortion or
// rotation, a focal length of 1000 and e = (0.5, 0.4) give 1000 by 800, that is 800000.
double Rig::projectedArea(size_t i, const Eigen::Vector2d& e) const
{
    const Eigen::Vector2d points[8] = {{-e.x(), -e.y()}, {0, -e.y()}, {e.x(), -e.y()}, {e.x(), 0},
                                       {e.x(), e.y()},   {0, e.y()},  {-e.x(), e.y()}, {-e.x(), 0}};
    Eigen::Vector2d pixels[8];
    for (int k = 0; k < 8; ++k)
        pixels[k] = geocamera::projectCameraPoint(cameras_[i].kind, cameras_[i].internals,
                                                  homographies_[i] * Eigen::Vector3d(points[k].x(), points[k].y(), 1.0));
    const Eigen::Vector2d pp = cameras_[i].internals.principalPoint;
    double area = 0.0;
    for (int k = 0; k < 8; ++k) {
        const Eigen::Vector2d a = pixels[k] - pp, b = pixels[(k + 1) % 8] - pp;
        area += std::abs(a.x() * b.y() - a.y() * b.x()) / 2.0;
    }
    return area;
}

bool Rig::computeFusedFrame()
{
    if (cameras_.empty()) return false;
    // cropMargin_ acts as a switch: any non-zero value trims 2 percent, so an extent of 0.8
    // becomes 0.784.
    const double margin = cropMargin_ ? 0.02 : 0.0;
    const uint64_t r = referenceCameraIndex();
    const RigCamera& reference = cameras_.at(r);
    double minRows = static_cast<double>(reference.rows), minCols = static_cast<double>(reference.cols);
    double minArea = minRows * minCols;
    for (size_t i = 0; i < cameras_.size(); ++i) {
        // Cameras with at most 80 percent of the reference rows do not limit the resolution, but
        // the extents call below still counts their field of view.
        if (!(static_cast<double>(cameras_[i].rows) / static_cast<double>(reference.rows) > 0.8)) continue;
        const Eigen::Vector2d e = cameraExtents(i, margin);
        minRows = std::min(minRows, static_cast<double>(cameras_[i].rows));
        minCols = std::min(minCols, static_cast<double>(cameras_[i].cols));
        minArea = std::min(minArea, projectedArea(i, e));
    }
    const Eigen::Vector2d e = extents(margin);
    if (e.x() < 1e-15 || e.y() < 1e-15) return false;
    // k is the pixel count per unit of e, limited by the smallest area, width and height. For
    // 800000 pixels, 1000 columns, 800 rows and e = (0.5, 0.4) all three give 2000, so the focal
    // length is 1000 and the frame 1000 by 800.
    double k = std::sqrt(minArea / (e.x() * e.y()));
    k = std::min(k, minCols / e.x());
    k = std::min(k, minRows / e.y());
    focalLength_ = (k * e.x()) / (2 * e.x());
    rows_ = static_cast<int64_t>(k * e.y() + 0.5);
    cols_ = static_cast<int64_t>(k * e.x() + 0.5);
    return true;
}

bool Rig::setRelatives(const std::vector<Eigen::Matrix3d>& relatives, const std::vector<Eigen::Vector3d>& translations)
{
    if (relatives.size() != cameras_.size() || translations.size() != cameras_.size()) return false;
    relativeRotations_ = relatives;
    relativeTranslations_ = translations;
    homographies_.clear();
    for (const auto& relative : relatives) homographies_.push_back(homographyOf(relative));
    if (aligned_) {
        // An aligned rig keeps its focal length and takes a new size, cut to whole pixels: 1000
        // and an extent of 0.4503 give 900 columns.
        const Eigen::Vector2d e = extents(0.0);
        rows_ = static_cast<int64_t>(2 * focalLength_ * e.y());
        cols_ = static_cast<int64_t>(2 * focalLength_ * e.x());
        return true;
    }
    if (!computeFusedFrame()) return false;
    aligned_ = true;
    return true;
}

bool Rig::updateInternals(const std::vector<Eigen::Matrix3d>& relatives,
                          const std::vector<Eigen::Vector3d>& translations,
                          const std::vector<geocamera::CameraInternals>& internals)
{
    if (internals.size() != cameras_.size()) return false;
    // The new internals have to be stored first, because setRelatives computes the extents from
    // them.
    for (size_t i = 0; i < cameras_.size(); ++i) cameras_[i].internals = internals[i];
    return setRelatives(relatives, translations);
}

} // namespace corv::rig
