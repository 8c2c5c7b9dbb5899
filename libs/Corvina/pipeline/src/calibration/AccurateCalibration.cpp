#include "pipeline/AccurateCalibration.h"

#include "../checkedLookup.h"

#include "image/BandType.h"
#include "image/PixelType.h"
#include "pipeline/WorkerThreads.h"
#include "sys/file/FileSystem.h"
#include "utils/Log.h"
#include "utils/Memory.h"
#include "utils/parallelFor.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <cmath>
#include <numbers>
#include <set>
#include <sstream>
#include <stdexcept>

namespace corv::pipeline {

void describePixels(const stitching::ImageInfo& loading, CalibrationImageInfo& info)
{
    using kwarel::ioimage::PixelType;
    switch (loading.pixelType)
    {
    case image::UInt8: info.pixelType = PixelType::UInt8; break;
    case image::UInt16: info.pixelType = PixelType::UInt16; break;
    default: info.pixelType = PixelType::Float32; break;
    }
    // A dynamic range carries no bounds of its own: the loading transformation holds the estimated
    // ones, which the package must read the images with to see what the stitching sees.
    float minimum = loading.rangeMinimum, maximum = loading.rangeMaximum;
    if (loading.rangeKind != 1 && loading.normalization != 0.0) {
        minimum = static_cast<float>(-loading.offset / loading.normalization);
        maximum = static_cast<float>((1.0 - loading.offset) / loading.normalization);
    }
    const float width = maximum - minimum;
    if (std::isfinite(width) && width >= 1.0f)
        info.pixelRange = kwarel::ioimage::PixelRange{minimum, maximum};
    else
        info.pixelRange.reset();
}

namespace calibration {

ProgressWrapper::ProgressWrapper(std::function<bool(float)> callback) : progress(std::move(callback))
{
    if (!progress) throw std::invalid_argument("progress must not be null");
    base.log = [](int32_t level, const std::string& text) {
        switch (level)
        {
        case 15:
        case 20: CORV_LOG(log::Notice) << text; break;
        case 30: CORV_LOG(log::Warning) << text; break;
        case 40: CORV_LOG(log::Error) << text; break;
        case 50: CORV_LOG(log::Critical) << text; break;
        default: CORV_LOG(log::Debug) << text; break;
        }
    };
    base.progress = progressCallback();
}

std::function<void(int32_t)> ProgressWrapper::progressCallback()
{
    return [this](int32_t percent) { cancelled = !progress(static_cast<float>(percent / 100.0)); };
}

calibpkg::ProgressCallback ProgressWrapper::createFeedbackCallback()
{
    return [this](calibpkg::CalibrateStep, double weight) {
        const double start = totalWeight;
        totalWeight += weight;
        calibpkg::Feedback f = base;
        f.progress = [this, start, weight](int32_t percent) {
            cancelled = !progress(static_cast<float>((start + percent * weight / 100.0) / totalWeight));
        };
        return f;
    };
}

std::function<bool()> ProgressWrapper::cancelCallback() const
{
    return [this] { return cancelled; };
}

uint64_t fnv1a64(const std::string& bytes)
{
    uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : bytes)
    {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

std::vector<std::pair<std::optional<std::string>, double>> bandWeights(
    const std::vector<std::pair<std::optional<std::string>, double>>& bands)
{
    auto out = bands;
    double sum = 0.0;
    for (auto& [name, weight] : out)
    {
        if (name && *name == "garbage") weight = 0.0;
        sum += weight;
    }
    for (auto& entry : out)
        entry.second = (std::isnan(sum) || sum == 0.0) ? 1.0 / static_cast<double>(out.size()) : entry.second / sum;
    return out;
}

double featuresImageScale(bool allAtMost2Mpx, bool allAtLeast40Mpx)
{
    return allAtMost2Mpx ? 2.0 : allAtLeast40Mpx ? 0.5 : 1.0;
}

Eigen::Quaterniond orientationFromOmegaPhiKappa(double omega, double phi, double kappa)
{
    using Eigen::AngleAxisd;
    using Eigen::Vector3d;
    return Eigen::Quaterniond(AngleAxisd(omega, Vector3d::UnitX())) * Eigen::Quaterniond(AngleAxisd(phi, Vector3d::UnitY())) *
           Eigen::Quaterniond(AngleAxisd(kappa, Vector3d::UnitZ())) *
           Eigen::Quaterniond(AngleAxisd(std::numbers::pi, Vector3d::UnitX()));
}

calibpkg::CalibrationSettings baseSettings(double imageScale)
{
    calibpkg::CalibrationSettings s;
    s.numberKeypointsToSelect = 10000;
    s.featuresImageScale = imageScale;
    s.matchingAlgo = 1;
    s.matchAll = false;
    // Descriptor matches kept only when each is the other's best: without it the low-texture
    // planar scene step finds too few consistent matches and calibrates no camera.
    s.doMatchesCrossCheck = true;
    s.matchWithGPSTriangulation = true;
    s.maxPairsCountForMTPMatching = 50;
    s.maxNeighbourImagesCountForInterSensorMatching = 0;
    s.maxImagesCountForSimilarityMatching = 2;
    s.maxSequentialImagesCountForTimeMatching = 2;
    s.minOverlapForRematch = 0.3f;
    s.maxDistanceForMatching = calibpkg::MatchingDistance{std::in_place_index<1>, 1.5};
    s.useRigMatching = true;
    s.minimalRequiredMatchesCount = 20;
    s.minimalDistanceBetweenImages = 0.0;
    s.calibType = 2;
    // The per-sensor entries made from the choices start from 2; all become 3 once the choices are applied.
    s.internalsOptimType = 2;
    s.internalsOptimStrategy = 2;
    s.externalsOptimType = 2;
    s.rigOptimizationType = 2;
    s.leverarmOptimType = 0;
    s.isObliqueScene = false;
    s.rematchType = 1;
    return s;
}

void applyChoices(calibpkg::CalibrationSettings& settings, const geocamera::PipelineRigManager& rigManager,
                  const std::map<uint64_t, rig::Rig>& rigs)
{
    const auto entry = [&settings](uint64_t key) -> calibpkg::SensorSpecificSettings& {
        return settings.sensorSpecificSettings
            .try_emplace(key, calibpkg::SensorSpecificSettings{settings.internalsOptimType,
                                                               settings.rigOptimizationType, false})
            .first->second;
    };
    // The database says "None", "Leading", "AllPrior", "All"; the package counts none, leading,
    // all, all with prior.
    static constexpr int32_t kInternals[] = {0, 1, 3, 2};
    for (const auto& [sensor, choice] : rigManager.internalsOptimizationBySensor)
    {
        if (choice < 0 || choice > 3) throw std::logic_error("sensor internals optimization type not supported");
        entry(sensor).internalsOptimType = kInternals[choice];
    }
    for (const auto& [rig, choice] : rigManager.rigRelativesByRig)
    {
        if (choice.optimization < 0 || choice.optimization > 3)
            throw std::logic_error("rig relatives optimization type not supported");
        calibpkg::SensorSpecificSettings& e = entry(rig);
        e.rigOptimizationType = choice.optimization;
        e.ignoreRig = choice.ignore;
    }
    for (const auto& [id, rig] : rigs)
        for (const rig::RigCamera& camera : rig.cameras())
            if (std::any_of(camera.bands.begin(), camera.bands.end(),
                            [](const image::BandInfo& b) { return b.type == image::BandType::ThermalIr; }))
                entry(camera.hash) = {0, 0, false};
    settings.internalsOptimType = 3;
    for (auto& [key, e] : settings.sensorSpecificSettings) e.internalsOptimType = 3;
}

void keepSensorsOfCaptures(calibpkg::CalibrationSettings& settings, const std::vector<calibpkg::Capture>& captures)
{
    std::set<uint64_t> sensors;
    for (const auto& capture : captures)
        for (const auto& image : capture.images) sensors.insert(image.sensor.id);
    std::erase_if(settings.sensorSpecificSettings, [&sensors](const auto& entry) { return !sensors.count(entry.first); });
}

// The package refuses a workspace that is not an empty folder, and a results folder that earlier
// runs filled would end every later calibration at once: the package then works in a new, empty
// sub-folder of it, and the previous results stay untouched.
std::string calibrationWorkspace(const std::string& resultsFolder)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(resultsFolder);
    const auto usable = [](const fs::path& path) {
        const kwarel::sys::file::Path folder = kwarel::sys::file::toPath(path);
        if (!kwarel::sys::file::exists(folder)) return kwarel::sys::file::createDirectories(folder);
        try {
            return kwarel::sys::file::isEmptyDirectory(folder);
        } catch (const fs::filesystem_error&) {
            return false; // a folder that cannot be read is not used
        }
    };
    if (usable(folder)) return folder.string();
    for (int n = 1;; ++n) {
        const fs::path candidate = folder / (n == 1 ? std::string("accurate_calibration")
                                                    : "accurate_calibration_" + std::to_string(n));
        if (usable(candidate)) return candidate.string();
    }
}

std::optional<Eigen::Vector3d> rollingShutterMotion(const kwarel::camera::CameraParameter& image)
{
    const auto* rolling = std::get_if<kwarel::camera::RollingShutterLinearParameters>(&image.shutter);
    if (!rolling || rolling->halfDisplacement.isZero(0.0)) return std::nullopt;
    return rolling->halfDisplacement;
}

int calibrationShutterType(const rig::RigCamera& camera, bool inRig)
{
    // The package models a rolling shutter for single cameras only and refuses it inside a rig;
    // a rig's cameras keep the global model they were calibrated with before. Without its readout
    // the motion during the readout is not known, and left free the package's bundle lets it take
    // up whatever else is wrong (metres where the drone flies centimetres): such a camera stays
    // global too.
    return camera.rollingShutter && camera.readoutTime && !inRig ? 1 : 0;
}

std::optional<Eigen::Vector3d> flightVelocity(const std::vector<TimedPosition>& track, std::size_t index)
{
    // Neighbours further apart than this are not the same stretch of the flight.
    constexpr double kLongestGap = 30.0;
    if (index >= track.size()) return std::nullopt;
    const auto between = [&track](std::size_t a, std::size_t b) -> std::optional<std::pair<double, Eigen::Vector3d>> {
        const double dt = track[b].time - track[a].time;
        if (!(dt > 0.0) || dt > kLongestGap) return std::nullopt;
        return std::make_pair(dt, Eigen::Vector3d((track[b].position - track[a].position) / dt));
    };
    const auto before = index > 0 ? between(index - 1, index) : std::nullopt;
    const auto after = index + 1 < track.size() ? between(index, index + 1) : std::nullopt;
    if (before && after)
    {
        const Eigen::Vector3d& a = before->second;
        const Eigen::Vector3d& b = after->second;
        // On one straight line the two agree and their mean is the better estimate; at a turn the
        // nearer neighbour in time tells the direction the photo was taken in.
        if (a.dot(b) > 0.7 * a.norm() * b.norm()) return Eigen::Vector3d((a + b) / 2.0);
        return before->first <= after->first ? a : b;
    }
    if (before) return before->second;
    if (after) return after->second;
    return std::nullopt;
}

Eigen::Vector3d positionAtCapture(const Eigen::Vector3d& geotag, const std::optional<Eigen::Vector3d>& velocity,
                                  double lag)
{
    if (!velocity || !std::isfinite(lag)) return geotag;
    return geotag + *velocity * lag;
}

std::vector<double> photoGeotagLags(double cameraLag, const std::vector<std::optional<double>>& clockAfterGeotag)
{
    std::vector<double> known;
    for (const auto& c : clockAfterGeotag)
        if (c && std::isfinite(*c)) known.push_back(*c);
    std::vector<double> out(clockAfterGeotag.size(), cameraLag);
    if (known.empty() || !std::isfinite(cameraLag)) return out;
    const auto middle = known.begin() + static_cast<std::ptrdiff_t>(known.size() / 2);
    std::nth_element(known.begin(), middle, known.end());
    double median = *middle;
    if (known.size() % 2 == 0) median = (median + *std::max_element(known.begin(), middle)) / 2.0;
    constexpr double kClockJump = 0.5;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto& c = clockAfterGeotag[i];
        if (c && std::isfinite(*c) && std::abs(*c - median) <= kClockJump) out[i] = cameraLag + (*c - median);
    }
    return out;
}

// The user's "max_mem_mb" bounds every step of a run, this one too: it keeps the package within
// the user's limit, and is the only way the package is told less than 2048 MiB.
uint64_t packageMemoryMiB(uint64_t available, uint64_t limit)
{
    uint64_t budget = available;
    if (available < 2048) {
        CORV_LOG(log::Warning) << "Only " << available << " MB of available memory detected.";
        budget = 2048;
    }
    return limit != 0 ? std::min(budget, limit) : budget;
}

void convertTrackIndices(TrackList& tracks, const std::vector<kwarel::camera::CameraParameter>& cameras,
                         const std::unordered_map<uint64_t, std::pair<uint64_t, uint64_t>>& nodeOfImage)
{
    for (auto& track : tracks)
        for (auto& observation : track.observations)
        {
            const auto it = nodeOfImage.find(cameras.at(observation.cameraIndex).imageId);
            if (it == nodeOfImage.end())
                throw std::runtime_error(
                    "convertTrackIndices: camera index not within set of calibrated cameras. This shouldn't happen.");
            observation.cameraIndex = it->second.first;
        }
}

namespace {

using ImageKey = std::pair<uint64_t, uint64_t>;  // node index, image index in the capture
using NodeOfImage = std::unordered_map<uint64_t, ImageKey>;

struct Captures {
    std::vector<calibpkg::Capture> captures;
    std::vector<std::optional<double>> readouts;  // per capture: its reference camera's, rolling shutters only
    std::vector<double> geotagLags;               // per capture: its photo's own, seconds (0: none known)
    std::vector<std::size_t> timed;               // the captures with a time taken
    bool knownMotion = false;                     // some image's motion during its readout is known
    NodeOfImage nodeOfImage;
    bool allAtMost2Mpx = true;
    bool allAtLeast40Mpx = true;
};

void noteRollingShutter(const geocamera::GeolocatedCamera& camera, const rig::RigCamera& sensor, bool inRig,
                        std::set<uint64_t>& noted)
{
    if (!sensor.rollingShutter || !noted.insert(sensor.hash).second) return;
    std::ostringstream line;
    line << "Camera " << camera.cameraName() << " reads its rows one after another (rolling shutter";
    if (sensor.readoutTime) line << ", " << *sensor.readoutTime * 1000.0 << " ms from the first row to the last";
    line << ")";
    if (inRig) line << "; inside a rig it is calibrated as a global shutter";
    else if (!sensor.readoutTime) line << "; without the readout time it is calibrated as a global shutter";
    else line << "; its photos are calibrated and stitched with the rolling-shutter model";
    CORV_LOG(log::Notice) << line.str();
}

void noteGeotagLag(const geocamera::GeolocatedCamera& camera, const rig::RigCamera& sensor, std::set<uint64_t>& noted)
{
    if (!sensor.geotagLag || *sensor.geotagLag == 0.0 || !noted.insert(sensor.hash).second) return;
    CORV_LOG(log::Notice) << "Camera " << camera.cameraName() << " takes its photos " << *sensor.geotagLag * 1000.0
                          << " ms after the moment of their geotag; each geotag is moved along the flight by that time";
}

// A rolling shutter's camera moves on while the rows are read: over half the readout, half the
// readout time times the flight's velocity at the capture, from the positions and times of the
// captures taken before and after it.
// A camera that takes its photo later than the moment its geotag belongs to (the Sequoia's RGB
// camera fires some 70 ms after the band cameras whose capture the geotag is for, and both carry
// the same one) has flown on meanwhile by the lag times the same velocity: 0.6 to 1.4 m along the
// track at 9 to 18 m/s, one way on one strip and the other way on the next, which the bundles
// cannot tell from a bend of the block. Its geotag is moved there before the calibration takes it
// as the capture's position; the velocities are found from the geotags as they were fixed.
void setRollingShutterMotions(Captures& out)
{
    std::sort(out.timed.begin(), out.timed.end(),
              [&out](std::size_t a, std::size_t b) { return out.captures[a].time < out.captures[b].time; });
    std::vector<TimedPosition> track;
    for (const std::size_t c : out.timed)
        track.push_back({out.captures[c].time, out.captures[c].position->coordinates});
    for (std::size_t k = 0; k < out.timed.size(); ++k)
    {
        calibpkg::Capture& capture = out.captures[out.timed[k]];
        const auto& readout = out.readouts[out.timed[k]];
        const auto velocity = flightVelocity(track, k);
        const double lag = out.geotagLags[out.timed[k]];
        if (lag != 0.0 && capture.position)
            capture.position->coordinates = positionAtCapture(capture.position->coordinates, velocity, lag);
        if (!readout) continue;
        for (auto& image : capture.images)
            if (image.shutterType == 1 && velocity) image.rollingShutterMotion = *velocity * (*readout / 2.0);
    }
    for (const auto& capture : out.captures)
        for (const auto& image : capture.images)
            out.knownMotion = out.knownMotion || image.rollingShutterMotion.has_value();
}

Captures buildCaptures(const CameraMap& cameras, const CalibrationImageInformation& information)
{
    Captures out;
    std::set<uint64_t> noted, notedLags;
    struct LatePhotos {
        double lag = 0.0;
        std::vector<std::size_t> captures;
        std::vector<std::optional<double>> clocks;
    };
    std::map<uint64_t, LatePhotos> lateCameras;  // per camera taking its photos after their geotag
    for (const auto& [node, camera] : cameras)
    {
        if (!camera || !camera->isEnabled()) continue;
        calibpkg::Capture capture;
        const bool isRig = camera->cameraCount() > 1;
        for (uint64_t i = 0; i < camera->cameraCount(); ++i)
        {
            const CalibrationImageInfo& info = checkedAt(information, geocamera::RigCameraId{camera->rigId(), i});
            calibpkg::CaptureImage image;
            image.sensor = geocamera::sensorDescription(camera->cameras()[i], isRig);
            image.path = camera->fileNames()[i];
            image.multiPage = info.multiPage;
            image.pixelType = info.pixelType;
            image.pixelRange = info.pixelRange;
            for (const auto& [name, weight] : bandWeights(info.bands)) image.bands.push_back({name, weight});
            image.id = fnv1a64(image.path);
            image.shutterType = calibrationShutterType(camera->cameras()[i], isRig);
            noteRollingShutter(*camera, camera->cameras()[i], isRig, noted);
            const double pixels = static_cast<double>(image.sensor.width) * static_cast<double>(image.sensor.height);
            out.allAtMost2Mpx = out.allAtMost2Mpx && pixels <= 2000000.0;
            out.allAtLeast40Mpx = out.allAtLeast40Mpx && pixels >= 40000000.0;
            out.nodeOfImage[image.id] = {node, i};
            capture.images.push_back(std::move(image));
        }
        capture.referenceImageIndex = camera->referenceCameraIndex();
        capture.position = calibpkg::PositionPrior{camera->position(),
                                                   camera->gpsAccuracy().value_or(Eigen::Vector3d(5.0, 5.0, 10.0))};
        // The capture's time: the rolling-shutter motion is found from the flight between the
        // captures taken before and after (setRollingShutterMotions), and the package's time
        // matching pairs each photo with its neighbours in time; without it those pairs would be
        // taken in file order. One without a time is placed by its identifier.
        const auto taken = camera->captureTime();
        capture.time = taken ? taken->seconds : static_cast<double>(camera->captureId());
        if (taken) out.timed.push_back(out.captures.size());
        out.captures.push_back(std::move(capture));
        out.readouts.push_back(camera->cameras().empty() ? std::nullopt : camera->referenceCamera().readoutTime);
        out.geotagLags.push_back(0.0);
        if (!camera->cameras().empty() && camera->referenceCamera().geotagLag) {
            const rig::RigCamera& sensor = camera->referenceCamera();
            auto& photos = lateCameras[sensor.hash];
            photos.lag = *sensor.geotagLag;
            photos.captures.push_back(out.captures.size() - 1);
            photos.clocks.push_back(camera->clockAfterGeotag());
            noteGeotagLag(*camera, sensor, notedLags);
        }
    }
    // Each photo's own lag: the Sequoia's RGB camera fires 52 to 90 ms after the band cameras
    // (once, on one photo of garfield's flight, at the same moment), 0.3 m either side of the
    // typical lag at its speeds and 1 m on that one photo. Its photos' clock times stand after
    // their geotags' GPS time by the camera clock's offset (one over the flight) plus that photo's
    // lag, so how a photo's stands against the flight's median tells its lag against the typical one.
    for (const auto& [hash, photos] : lateCameras) {
        const std::vector<double> lags = photoGeotagLags(photos.lag, photos.clocks);
        for (std::size_t k = 0; k < photos.captures.size(); ++k) out.geotagLags[photos.captures[k]] = lags[k];
        const auto [least, most] = std::minmax_element(lags.begin(), lags.end());
        const auto own = std::count_if(photos.clocks.begin(), photos.clocks.end(),
                                       [](const std::optional<double>& c) { return c.has_value(); });
        CORV_LOG(log::Notice) << "Photos' own lags behind their geotags from their clock times (" << own << " of "
                              << lags.size() << " photos): " << *least * 1000.0 << " to " << *most * 1000.0 << " ms";
    }
    setRollingShutterMotions(out);
    return out;
}

int32_t rigRelativesOf(const calibpkg::CalibrationSettings& settings, uint64_t sensor)
{
    const auto it = settings.sensorSpecificSettings.find(sensor);
    return it == settings.sensorSpecificSettings.end() ? settings.rigOptimizationType : it->second.rigOptimizationType;
}

void takeRigSensors(rig::Rig& rig, const std::vector<geocamera::PlacedRigCamera>& sensors)
{
    std::vector<Eigen::Matrix3d> rotations;
    std::vector<Eigen::Vector3d> translations;
    std::vector<geocamera::CameraInternals> internals;
    for (const auto& s : sensors)
    {
        rotations.push_back(s.rotation);
        translations.push_back(s.translation);
        internals.push_back(s.internals);
    }
    rig.setCameraParameters(rotations, translations, internals);
}

void setSensors(geocamera::GeolocatedCamera& camera, const std::vector<geocamera::PlacedRigCamera>& sensors,
                const rig::Rig& rig)
{
    const auto [width, height] = rig.virtualImageSize();
    camera.setBands(sensors, static_cast<int64_t>(height), static_cast<int64_t>(width));
}

void applyImages(std::map<uint64_t, rig::Rig>& rigs, CameraMap& cameras,
                 const std::vector<kwarel::camera::CameraParameter>& images, const NodeOfImage& nodeOfImage,
                 const calibpkg::CalibrationSettings& settings)
{
    std::map<ImageKey, const kwarel::camera::CameraParameter*> byKey;
    for (const auto& image : images)
    {
        const auto it = nodeOfImage.find(image.imageId);
        if (it == nodeOfImage.end()) throw std::out_of_range("invalid map<K, T> key");
        byKey[it->second] = &image;
    }
    std::vector<std::pair<uint64_t, std::vector<geocamera::PlacedRigCamera>>> independent;
    std::set<uint64_t> rigsSet;
    for (auto& [node, camera] : cameras)
    {
        if (!camera) continue;
        const uint64_t reference = camera->referenceCameraIndex();
        const auto ref = byKey.find({node, reference});
        if (ref == byKey.end())
        {
            if (camera->isEnabled())
            {
                camera->disable();
                CORV_LOG(log::Notice) << "Disabling camera " << node;
            }
            continue;
        }
        camera->setPose(true, ref->second->position,
                        orientationFromOmegaPhiKappa(ref->second->orientation.x(), ref->second->orientation.y(),
                                                    ref->second->orientation.z()));
        camera->setRollingShutterMotion(rollingShutterMotion(*ref->second));
        if (const auto motion = camera->rollingShutterMotion())
            CORV_LOG(log::Debug) << "Camera " << node << " moved " << 2.0 * motion->norm()
                                 << " m while its rolling shutter read its rows (" << motion->transpose() * 2.0 << ")";
        std::vector<geocamera::PlacedRigCamera> sensors = camera->cameras();
        std::vector<const kwarel::camera::CameraParameter*> collected;
        bool isIndependent = false;
        for (uint64_t i = 0; i < sensors.size(); ++i)
        {
            const auto it = byKey.find({node, i});
            collected.push_back(it == byKey.end() ? nullptr : it->second);
            if (rigRelativesOf(settings, sensors[i].hash) == 3) isIndependent = true;
        }
        if (collected.size() != sensors.size()) throw std::logic_error("Inconsistent results");
        // An image the package left out keeps its sensor as it was: an empty record's zero internals
        // would leave that band's camera projecting nowhere.
        std::vector<kwarel::camera::CameraParameter> posed(sensors.size());
        for (uint64_t i = 0; i < sensors.size(); ++i)
        {
            if (!collected[i]) continue;
            geocamera::applyCalibratedInternals(sensors[i], *collected[i]);
            sensors[i].calibrated = true;
            posed[i].sensor = collected[i]->sensor;
            posed[i].position = collected[i]->position;
            posed[i].orientation = collected[i]->orientation;
        }
        std::vector<geocamera::PlacedRigCamera> relatives = sensors;
        geocamera::setRelativePoses(relatives, posed, reference);
        for (uint64_t i = 0; i < sensors.size(); ++i)
            if (collected[i] && i != reference)
            {
                sensors[i].rotation = relatives[i].rotation;
                sensors[i].translation = relatives[i].translation;
            }
        if (isIndependent)
        {
            independent.emplace_back(node, std::move(sensors));
            continue;
        }
        rig::Rig& rig = checkedAt(rigs, camera->rigId());
        if (rigsSet.insert(camera->rigId()).second) takeRigSensors(rig, sensors);
        setSensors(*camera, sensors, rig);
    }
    if (independent.empty()) return;
    // The processors this program may run on (OMP_NUM_THREADS when the user set it).
    const unsigned threads = workerThreads();
    utils::parallelForEach({}, threads, independent.begin(), independent.end(), [&](auto& entry) {
        geocamera::GeolocatedCamera& camera = *cameras.at(entry.first);
        rig::Rig copy = rigs.at(camera.rigId());
        takeRigSensors(copy, entry.second);
        setSensors(camera, entry.second, copy);
    });
}

} // namespace
} // namespace calibration

std::optional<GpsFromPhotos> gpsFromPhotos(const calibpkg::GeotagsAgainstPhotos& found, double sentRms)
{
    const double carried = std::sqrt(0.5 * found.claimed.head<2>().squaredNorm());
    // The package raises an accuracy only by a clear margin.
    if (!(carried > 1.01 * sentRms)) return std::nullopt;
    GpsFromPhotos out;
    out.cameras = found.images;
    out.horizontalRms = std::sqrt(0.5 * found.accuracy.head<2>().squaredNorm());
    out.claimedRms = sentRms;
    out.shape = found.shape;
    out.verticalRms = found.accuracy.z();
    out.scale = found.scale;
    return out;
}

bool runAccurateCalibration(std::map<uint64_t, rig::Rig>& rigs, CameraMap& cameras, TrackList& tracks,
                            const CalibrationImageInformation& imageInformation, const std::string& resultsFolder,
                            const geocamera::PipelineRigManager& rigManager,
                            const std::function<bool(float)>& progress, uint64_t memoryLimitMb,
                            const calibpkg::CalibrateFunction& calibrate, std::optional<GpsFromPhotos>* fromPhotos)
{
    if (fromPhotos) fromPhotos->reset();
    using namespace calibration;
    Captures captures = buildCaptures(cameras, imageInformation);
    std::vector<double> sent;
    for (const auto& capture : captures.captures)
        if (capture.position) sent.push_back(std::sqrt(0.5 * capture.position->uncertainties.head<2>().squaredNorm()));
    std::nth_element(sent.begin(), sent.begin() + static_cast<std::ptrdiff_t>(sent.size() / 2), sent.end());
    const double sentRms = sent.empty() ? 0.0 : sent[sent.size() / 2];
    ProgressWrapper wrapper(progress);
    calibpkg::CalibrationSettings settings =
        baseSettings(featuresImageScale(captures.allAtMost2Mpx, captures.allAtLeast40Mpx));
    applyChoices(settings, rigManager, rigs);
    // The package refuses settings for a sensor none of its captures carries (a reflectance
    // panel's or a left-out camera's) and would end the calibration with an error.
    keepSensorsOfCaptures(settings, captures.captures);
    // The motion during a rolling shutter's readout follows from the readout and the flight: the
    // bundles adjust where the cameras stand and how they are turned, and leave it as it is.
    if (captures.knownMotion) settings.externalsOptimType = kPositionAndOrientation;
    utils::releaseFreeMemory();
    calibpkg::Resources resources;
    // The package gets the processors this program may run on (a CPU set or container limit
    // counts) and no more memory than the run's "max_mem_mb".
    resources.maxCPUs = workerThreads();
    resources.maxRamMB = packageMemoryMiB(utils::availableMemory(), memoryLimitMb);
    resources.useGpu = true;
    try
    {
        if (!calibrate) throw std::runtime_error("no calibration package");
        resources.workspace = calibrationWorkspace(resultsFolder);
        calibpkg::CalibrationOutput package =
            calibrate(std::move(captures.captures), calibpkg::ControlPointConstraints{}, settings, resources,
                      calibpkg::IntermediateResults{}, std::nullopt, wrapper.createFeedbackCallback(),
                      wrapper.cancelCallback());
        auto& result = package.result;
        if (auto* error = std::get_if<calibpkg::Error>(&result))
        {
            CORV_LOG(log::Notice) << "Calibration failed with: '" << error->message << "'";
            return false;
        }
        auto* output = std::get_if<calibpkg::ReconstructedScene>(&result);
        if (!output) return false;  // cancelled: nothing changes
        // Converted before they replace the list: a failed conversion leaves no half-rewritten tracks.
        TrackList converted = std::move(output->tracks);
        convertTrackIndices(converted, output->cameras, captures.nodeOfImage);
        tracks = std::move(converted);
        applyImages(rigs, cameras, output->cameras, captures.nodeOfImage, settings);
        if (fromPhotos && output->geotagsAgainstPhotos)
            *fromPhotos = gpsFromPhotos(*output->geotagsAgainstPhotos, sentRms);
        return true;
    }
    catch (const std::exception& e)
    {
        CORV_LOG(log::Notice) << "Calibration failed with: '" << e.what() << "'";
        return false;
    }
}

} // namespace corv::pipeline
