/*
 * Puts built captures into their final form: rigs get a reference camera and a fixed image order,
 * and captures that do not fit their rig are broken up into single images. groupCapturesBySensors
 * and splitRigGroups sort capture positions into consistent and inconsistent ones;
 * finalizeCaptures takes two such lists, settles the reference and image order of the consistent
 * captures, splits the others and sorts everything by time. Positions are indices into the capture
 * list, so that list must not be reordered between these steps.
 */
#include "cameracreation/CaptureFinalisation.h"

#include "kwarel_calibration_types/Rotation.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace kwarel::cameracreation {
namespace {

bool intersects(const std::set<uint64_t>& a, const std::set<uint64_t>& b)
{
    for (const uint64_t v : a)
        if (b.count(v)) return true;
    return false;
}

Eigen::Vector3d vec(const Double3& v) { return {v[0], v[1], v[2]}; }

// Rx(omega) Ry(phi) Rz(kappa) of relative angles, and back (the angle extraction takes the transpose).
Eigen::Matrix3d relativeMatrix(const Double3& a) { return Rotation::worldToCameraMatrix(a[0], a[1], a[2]); }
Double3 relativeAngles(const Eigen::Matrix3d& r)
{
    const Eigen::Vector3d a = Rotation::anglesFromMatrix(r.transpose());
    return {a.x(), a.y(), a.z()};
}
Double3 arr(const Eigen::Vector3d& v) { return {v.x(), v.y(), v.z()}; }

// Captures with a time come before those without. Equal times put the capture with more images
// first and then the smaller identifier; without times the path of the first image decides, a
// capture without images counting as an empty path.
bool timeEarlier(const Capture& x, const Capture& y)
{
    if (x.time && y.time) {
        if (x.time->seconds != y.time->seconds) return x.time->seconds < y.time->seconds;
        if (x.images.size() != y.images.size()) return x.images.size() > y.images.size();
        return x.captureUid < y.captureUid;
    }
    if (x.time || y.time) return x.time.has_value();
    const std::string px = x.images.empty() ? std::string() : x.images.front().description.path;
    const std::string py = y.images.empty() ? std::string() : y.images.front().description.path;
    return px < py;
}

} // namespace

// Joins captures that share a camera model, directly or through other captures, and within a group
// keeps one subgroup per exact set of models. Finished groups have no model in common. Captures
// {1,2}, {3,4} and {2,3} end as one group with three subgroups, as the third links the first two.
std::vector<SensorGroup> groupCapturesBySensors(const CaptureCreationResult& result)
{
    std::vector<SensorGroup> groups;
    for (size_t p = 0; p < result.captures.size(); ++p) {
        std::set<uint64_t> sensors;
        for (const auto& image : result.captures[p].second.images) sensors.insert(image.cameraModelId);
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&](const SensorGroup& g) { return intersects(g.sensors, sensors); });
        if (it == groups.end()) {
            groups.push_back({sensors, {{sensors, {p}}}});
            continue;
        }
        SensorGroup& group = *it;
        group.sensors.insert(sensors.begin(), sensors.end());
        auto sub = std::find_if(group.subgroups.begin(), group.subgroups.end(),
                                [&](const SensorSubgroup& s) { return s.sensors == sensors; });
        if (sub != group.subgroups.end()) sub->captures.push_back(p);
        else group.subgroups.push_back({sensors, {p}});
        const size_t at = static_cast<size_t>(it - groups.begin());
        // The added sensors may link this group to later ones; earlier groups need no check, since
        // find_if would have stopped at them. After an erase the next group slides into the same
        // position, so the index moves on only when nothing was merged.
        for (size_t later = at + 1; later < groups.size();) {
            if (intersects(groups[later].sensors, groups[at].sensors)) {
                groups[at].sensors.insert(groups[later].sensors.begin(), groups[later].sensors.end());
                for (auto& s : groups[later].subgroups) groups[at].subgroups.push_back(std::move(s));
                groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(later));
            } else {
                ++later;
            }
        }
    }
    return groups;
}

// In each group the subgroup with the most captures is taken as the rig; more sensors break a tie,
// and after that the earlier one wins. With 10 captures of {1,2,3} and 2 of {1,2}, the 10 are
// consistent and the 2 inconsistent.
CapturePositions splitRigGroups(const std::vector<SensorGroup>& groups)
{
    CapturePositions out;
    for (const auto& group : groups) {
        size_t best = 0;
        for (size_t s = 1; s < group.subgroups.size(); ++s) {
            const auto& c = group.subgroups[s];
            const auto& b = group.subgroups[best];
            if (c.captures.size() > b.captures.size() ||
                (c.captures.size() == b.captures.size() && c.sensors.size() > b.sensors.size()))
                best = s;
        }
        for (size_t s = 0; s < group.subgroups.size(); ++s) {
            auto& target = s == best ? out.consistent : out.inconsistent;
            target.insert(target.end(), group.subgroups[s].captures.begin(), group.subgroups[s].captures.end());
        }
    }
    return out;
}

// Picks the image with the greatest sensor signature. On equal signatures the lower rig camera
// index wins, but only if both images have one; otherwise the earlier image stays. A camera model
// missing from signatures throws.
std::optional<uint64_t> chooseReferenceCamera(const Capture& capture,
                                              const std::unordered_map<uint64_t, SensorSignature>& signatures)
{
    if (capture.images.empty()) return std::nullopt;
    SensorSignature best{-1, -1};
    std::optional<uint64_t> choice;
    for (uint64_t i = 0; i < capture.images.size(); ++i) {
        const auto it = signatures.find(capture.images[i].cameraModelId);
        if (it == signatures.end()) throw std::out_of_range("invalid unordered_map<K, T> key");
        const SensorSignature v = it->second;
        if (v > best) {
            best = v;
            choice = i;
        } else if (v == best && choice && capture.images[i].rigCameraIndex && capture.images[*choice].rigCameraIndex &&
                   *capture.images[i].rigCameraIndex < *capture.images[*choice].rigCameraIndex) {
            choice = i;
        }
    }
    return choice;
}

// Makes image a the origin of the relative poses. Once one image has a full pose all must have
// one, otherwise this throws before changing anything; if none has, only the index changes.
void changeReferenceCamera(uint64_t a, Capture& c)
{
    if (a >= c.images.size())
        throw std::runtime_error("Cannot change reference camera, new reference camera index is out of bounds.");
    if (a == c.referenceCameraIndex) return;
    const bool anyPosed = std::any_of(c.images.begin(), c.images.end(), [](const CaptureImage& image) {
        return image.rigRelativePosition && image.rigRelativeRotation;
    });
    if (anyPosed) {
        for (const auto& image : c.images)
            if (!image.rigRelativePosition || !image.rigRelativeRotation)
                throw std::runtime_error("Cannot change reference camera, capture with partially initialized relatives.");
        const Double3& anglesA = c.images[a].rigRelativeRotation->value;
        // With Ra and pa the pose of image a, positions become Ra^T (p - pa) and rotations Ra^T R.
        // For an unrotated a at (1,0,0), an old reference at (0,0,0) moves to (-1,0,0).
        const Eigen::Matrix3d m = relativeMatrix(anglesA).transpose();
        const Eigen::Vector3d pa = vec(c.images[a].rigRelativePosition->value);
        for (uint64_t i = 0; i < c.images.size(); ++i) {
            if (i == a) continue;
            auto& image = c.images[i];
            image.rigRelativePosition->value = arr(m * (vec(image.rigRelativePosition->value) - pa));
            image.rigRelativeRotation->value = relativeAngles(m * relativeMatrix(image.rigRelativeRotation->value));
        }
        c.images[a].rigRelativePosition->value = {0, 0, 0};
        c.images[a].rigRelativeRotation->value = {0, 0, 0};
        const uint64_t r = c.referenceCameraIndex;
        // An old index beyond the images (a record read from elsewhere) has no tolerances to exchange;
        // reading them would run past the list.
        if (r != kNoIndex && r < c.images.size()) {
            // Tolerances stay with the role, not the camera: the new reference takes those of the
            // old one and gives its own in return.
            std::swap(c.images[a].rigRelativePosition->tolerance, c.images[r].rigRelativePosition->tolerance);
            std::swap(c.images[a].rigRelativeRotation->tolerance, c.images[r].rigRelativeRotation->tolerance);
        }
    }
    c.referenceCameraIndex = a;
}

void sortCaptureImages(Capture& c)
{
    if (c.images.empty()) return;
    if (c.referenceCameraIndex == kNoIndex || c.referenceCameraIndex >= c.images.size())
        throw std::runtime_error("Sorting images in a capture without a valid reference camera index is not allowed.");
    std::vector<size_t> order(c.images.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Images without a rig camera index go last, and equal ones keep their order. Indices 2, none,
    // 0 with the reference at position 0 become 0, 2, none, and the reference moves to position 1.
    std::stable_sort(order.begin(), order.end(), [&](size_t x, size_t y) {
        const auto& ix = c.images[x].rigCameraIndex;
        const auto& iy = c.images[y].rigCameraIndex;
        return ix && (!iy || *ix < *iy);
    });
    std::vector<CaptureImage> sorted;
    sorted.reserve(order.size());
    uint64_t reference = 0;
    for (size_t k = 0; k < order.size(); ++k) {
        // The reference image itself, wherever it went. Looking it up by camera model would hand the
        // reference to another page of the same camera (a multi-page file) whose relative pose is not
        // zero: the capture's poses would then be taken from a camera that is not at their origin, and
        // every camera of the capture would be placed wrong.
        if (order[k] == c.referenceCameraIndex) reference = k;
        sorted.push_back(std::move(c.images[order[k]]));
    }
    c.images = std::move(sorted);
    c.referenceCameraIndex = reference;
}

void sortCaptures(std::vector<Capture>& captures) { std::stable_sort(captures.begin(), captures.end(), timeEarlier); }

std::pair<std::vector<Capture>, std::vector<CaptureWarning>> finalizeCaptures(
    const std::vector<size_t>& consistent, const std::vector<size_t>& inconsistent,
    const std::unordered_map<uint64_t, SensorSignature>& sensorSignatureBySensor,
    const std::vector<std::pair<uint64_t, Capture>>& captures,
    const std::unordered_map<uint64_t, uint64_t>& processingReferenceByCapture)
{
    std::vector<Capture> out;
    std::vector<CaptureWarning> warnings;
    for (const size_t p : consistent) {
        // A processing reference registered for the capture overrides one already set; choosing by
        // signature happens only when there is none. A capture without images and without a
        // reference ends in an exception, as no index is within its bounds.
        Capture c = captures.at(p).second;
        if (const auto it = processingReferenceByCapture.find(c.captureUid); it != processingReferenceByCapture.end())
            changeReferenceCamera(it->second, c);
        else if (c.referenceCameraIndex == kNoIndex)
            changeReferenceCamera(chooseReferenceCamera(c, sensorSignatureBySensor).value_or(kNoIndex), c);
        // Comes after the reference is settled, because sortCaptureImages throws without a valid
        // one.
        if (c.images.size() > 1) sortCaptureImages(c);
        out.push_back(std::move(c));
    }
    for (const size_t p : inconsistent) {
        const Capture& c = captures.at(p).second;
        CaptureWarning warning{0, {}, "Inconsistent rig configuration in capture " + std::to_string(c.captureUid)};
        for (const auto& source : c.images) {
            warning.images.push_back(warningImageOf(source, c.captureUid));
            Capture single;
            single.images.push_back(source);
            // Relative poses have meaning only against the rig's reference, which a single image
            // no longer has. It takes over the capture's location, orientation, height and time
            // instead.
            single.images.back().rigRelativePosition.reset();
            single.images.back().rigRelativeRotation.reset();
            single.referenceCameraIndex = 0;
            single.location = c.location;
            single.orientation = c.orientation;
            single.heightAboveTakeOff = c.heightAboveTakeOff;
            single.time = c.time;
            single.kind = CaptureKind::singleCamera;
            // Mixing in the image identifier sets the split images apart, whereas the warning
            // keeps the identifier of the whole capture.
            single.captureUid = combined(c.captureUid, source.imageUid);
            out.push_back(std::move(single));
        }
        warnings.push_back(std::move(warning));
    }
    // Sorted last so that split images take their place in time among the intact captures.
    sortCaptures(out);
    return {std::move(out), std::move(warnings)};
}

} // namespace kwarel::cameracreation
