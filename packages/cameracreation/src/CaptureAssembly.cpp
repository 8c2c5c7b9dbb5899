/*
 * Turns image paths into captures, groups of images that share a capture UID and agree on
 * location, orientation, height and time. createCaptures fetches or builds the result for each
 * path in parallel, merges these under a mutex and then passes the entries to assembleCaptures on
 * one thread. There addToCapture either joins an entry to an existing capture and updates its
 * means, or opens a new capture. The compare functions make that decision and supply the figures
 * for the warnings.
 */
#include "cameracreation/CaptureAssembly.h"
#include "CaptureComparisons.h"

#include "srs/SpatialReference.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <map>
#include <mutex>
#include <stdexcept>
#include <unordered_set>

namespace kwarel::cameracreation {
namespace {

constexpr double kAngleTolerance = 0.0174533;  // radians, about one degree
constexpr double kArbitraryTolerance = 0.1;
// Along a meridian this is about 1.1 metres, close to the one-metre limit used for projected
// systems.
constexpr double kGeographicTolerance = 1e-05;  // degrees

// Both origins of a must be strictly lower than those of b, and 3 and 4 never win. Origins 1 and 1
// beat 2 and 2, but 1 and 2 against 2 and 1 gives no preference either way.
bool preferredOrigin(const Location& a, const Location& b)
{
    const auto usable = [](int origin) { return origin != 3 && origin != 4; };
    return a.horizontalCrsOrigin < b.horizontalCrsOrigin && usable(a.horizontalCrsOrigin) &&
           a.verticalCrsOrigin < b.verticalCrsOrigin && usable(a.verticalCrsOrigin);
}

// Here n already includes the new value. A mean of 10 over two values, updated with 16 and n = 3,
// becomes 10 + 6 / 3 = 12.
void runningMean(double& mean, double value, size_t n) { mean += (value - mean) / static_cast<double>(n); }

void runningMean(Double3& mean, const Double3& value, size_t n)
{
    for (int i = 0; i < 3; ++i) runningMean(mean[i], value[i], n);
}

// The returned reference points into the vector and holds only until the next capture is added.
Capture& openCapture(const ImageCaptureEntry& entry, std::vector<std::pair<uint64_t, Capture>>& captures)
{
    Capture capture;
    capture.images.push_back(entry.image);
    capture.location = entry.location;
    capture.orientation = entry.orientation;
    capture.heightAboveTakeOff = entry.heightAboveTakeOff;
    capture.time = entry.time;
    capture.kind = entry.kind;
    capture.captureUid = entry.captureUid;
    captures.emplace_back(entry.captureUid, std::move(capture));
    return captures.back().second;
}

// Mixing the image identifier into the capture UID gives the image a capture of its own, which
// later images with the shared UID will not find. The entry is changed in place, so the caller
// sees the new UID, and the rig-relative pose goes because it has no meaning outside the rig.
void leaveRig(ImageCaptureEntry& entry)
{
    hashCombine(entry.captureUid, entry.image.imageUid);
    entry.image.rigRelativePosition.reset();
    entry.image.rigRelativeRotation.reset();
}

} // namespace

// Readers share the lock. The shared pointer keeps a result alive after the lock is released.
std::shared_ptr<const FileCaptureResult> FileCaptureCache::find(const std::string& path) const
{
    std::shared_lock lock(mutex_);
    const auto it = results_.find(path);
    return it == results_.end() ? nullptr : it->second;
}

// The first result for a path wins. If two threads built the same path at once, the later one
// drops its own result and gets the stored one, so all callers work from the same object.
std::shared_ptr<const FileCaptureResult> FileCaptureCache::insert(const std::string& path, FileCaptureResult result)
{
    std::unique_lock lock(mutex_);
    const auto [it, inserted] = results_.emplace(path, nullptr);
    if (inserted) it->second = std::make_shared<const FileCaptureResult>(std::move(result));
    return it->second;
}

// Two missing values agree, while one missing value is a conflict. The limit itself is excluded:
// with a tolerance of 1.0, a difference of exactly 1.0 is inconsistent.
ParameterComparison compareNumbers(const std::optional<double>& a, const std::optional<double>& b, double tolerance)
{
    ParameterComparison out;
    if (a && b) {
        const double d = std::abs(*a - *b);
        out.consistent = d < tolerance;
        out.differences = {d};
    } else {
        out.consistent = !a && !b;
        out.notAvailable = true;
    }
    return out;
}

ParameterComparison compareLocations(const std::optional<Location>& a, const std::optional<Location>& b)
{
    ParameterComparison out;
    if (!a || !b) {
        out.consistent = !a && !b;
        out.notAvailable = true;
        return out;
    }
    const bool sameCrs = a->crs == b->crs;
    const bool aPreferred = preferredOrigin(*a, *b);
    const bool bPreferred = preferredOrigin(*b, *a);
    // Different reference systems are tolerated only if one location clearly has the better
    // origin; the comparison then uses that location's system.
    if (!sameCrs && !aPreferred && !bPreferred) {
        out.consistent = false;
        out.text = "CRS is not compatible: " + a->crs + " vs. " + b->crs;
        return out;
    }
    const Double3 d{std::abs(a->x - b->x), std::abs(a->y - b->y), std::abs(a->z - b->z)};
    out.differences = {d[0], d[1], d[2]};
    // If neither is preferred, both texts are equal at this point, so taking b's is no arbitrary
    // choice.
    const std::string& crs = aPreferred ? a->crs : b->crs;
    if (crs == "arbitrary") {
        out.consistent = d[0] < kArbitraryTolerance && d[1] < kArbitraryTolerance && d[2] < kArbitraryTolerance;
        return out;
    }
    try {
        const auto reference = srs::promoteTo3D(srs::makeSpatialReference(crs));
        const auto axes = srs::axes3D(reference);
        // One divided by unitToSI is one metre expressed in the axis unit: for feet, 1 / 0.3048
        // gives about 3.28. Geographic systems need their own horizontal limit because those axes
        // are angles, and only their height uses this rule.
        if (reference.isGeographic())
            out.consistent = d[0] < kGeographicTolerance && d[1] < kGeographicTolerance && d[2] < 1.0 / axes[2].unitToSI;
        else
            out.consistent =
                d[0] < 1.0 / axes[0].unitToSI && d[1] < 1.0 / axes[1].unitToSI && d[2] < 1.0 / axes[2].unitToSI;
    } catch (const std::exception& error) {
        // A reference system the service rejects makes this image its own capture, with a warning,
        // not a failed run: one photo with such a text would otherwise end the whole import.
        out.consistent = false;
        // The differences were stored before the reference system was examined; without this the
        // warning would list them beside the error.
        out.differences.clear();
        out.text = std::string("CRS cannot be used: ") + error.what();
    }
    return out;
}

// Angles are compared only within the same kind and, for omega-phi-kappa, the same reference
// system, since equal numbers would otherwise describe different rotations.
ParameterComparison compareOrientations(const std::optional<Orientation>& a, const std::optional<Orientation>& b)
{
    ParameterComparison out;
    if (!a || !b) {
        out.consistent = !a && !b;
        out.notAvailable = true;
        return out;
    }
    const auto kindName = [](const Orientation& o) { return o.kind.index() == 0 ? "YawPitchRoll" : "OmegaPhiKappa"; };
    if (a->kind.index() != b->kind.index()) {
        out.consistent = false;
        out.text = std::string("Conflicting orientation type ") + kindName(*a) + " vs. " + kindName(*b);
        return out;
    }
    if (a->kind.index() == 1) {
        const auto& ca = std::get<OmegaPhiKappaKind>(a->kind).crs;
        const auto& cb = std::get<OmegaPhiKappaKind>(b->kind).crs;
        if (ca != cb) {
            out.consistent = false;
            out.text = "CRS for omega-phi-kappa is not identical: " + ca + " vs. " + cb;
            return out;
        }
    }
    out.consistent = true;
    for (int i = 0; i < 3; ++i) {
        const double d = std::abs(a->angles[i] - b->angles[i]);
        out.differences.push_back(d);
        // Written as a negated test so that a NaN difference counts as inconsistent. The loop
        // continues after a failure so that the warning can show all three differences.
        if (!(d < kAngleTolerance)) out.consistent = false;
    }
    // Serves as the unit after the numbers when describeComparison builds its text.
    out.text = " radian";
    return out;
}

std::string describeComparison(const ParameterComparison& comparison)
{
    if (comparison.notAvailable) return "value(s) not available.";
    std::string text = "value(s) differ by";
    for (const double d : comparison.differences) {
        char number[64];
        std::snprintf(number, sizeof number, " %f", d);
        text += number;
    }
    return text + comparison.text;
}

// Returns the capture that now holds the image, always as its last image. An entry that disagrees
// with its capture is not dropped: it gets a warning and a capture of its own.
Capture& addToCapture(ImageCaptureEntry& entry, std::vector<std::pair<uint64_t, Capture>>& captures,
                      std::vector<CaptureWarning>& captureWarnings)
{
    // An ignored rig camera is separated before the search, so it neither joins the rig's capture
    // nor causes a warning.
    if (entry.rigRelativeSettings && entry.rigRelativeSettings->ignore) {
        leaveRig(entry);
        return openCapture(entry, captures);
    }
    // The images of one capture normally arrive close together: search from the end.
    Capture* found = nullptr;
    for (auto it = captures.rbegin(); it != captures.rend(); ++it)
        if (it->first == entry.captureUid) {
            found = &it->second;
            break;
        }
    if (!found) return openCapture(entry, captures);

    Capture& capture = *found;
    // The capture side holds running means, not the first image's values. With times 0 and 0.8 the
    // mean is 0.4, so 1.3 is still accepted at a distance of 0.9, and the mean moves to 0.7.
    const auto location = compareLocations(entry.location, capture.location);
    const auto orientation = compareOrientations(entry.orientation, capture.orientation);
    const auto height = compareNumbers(entry.heightAboveTakeOff, capture.heightAboveTakeOff, 1.0);
    const auto time = compareNumbers(entry.time ? std::optional(entry.time->seconds) : std::nullopt,
                                     capture.time ? std::optional(capture.time->seconds) : std::nullopt, 1.0);
    if (location.consistent && orientation.consistent && height.consistent && time.consistent) {
        capture.images.push_back(entry.image);
        // The image count is the right divisor for each mean because a value present on one side
        // only is inconsistent: the images of a capture all have a given value or all lack it.
        const size_t n = capture.images.size();
        if (entry.location && capture.location) {
            Location& mean = *capture.location;
            runningMean(mean.x, entry.location->x, n);
            runningMean(mean.y, entry.location->y, n);
            runningMean(mean.z, entry.location->z, n);
            runningMean(mean.accuracies, entry.location->accuracies, n);
            const auto usable = [](int origin) { return origin != 3 && origin != 4; };
            if ((entry.location->horizontalCrsOrigin < mean.horizontalCrsOrigin ||
                 entry.location->verticalCrsOrigin < mean.verticalCrsOrigin) &&
                usable(entry.location->horizontalCrsOrigin) && usable(entry.location->verticalCrsOrigin)) {
                mean.crs = entry.location->crs;
                mean.horizontalCrsOrigin = entry.location->horizontalCrsOrigin;
                mean.verticalCrsOrigin = entry.location->verticalCrsOrigin;
            }
        }
        if (entry.orientation && capture.orientation) {
            runningMean(capture.orientation->angles, entry.orientation->angles, n);
            runningMean(capture.orientation->accuracies, entry.orientation->accuracies, n);
        }
        if (entry.heightAboveTakeOff && capture.heightAboveTakeOff)
            runningMean(*capture.heightAboveTakeOff, *entry.heightAboveTakeOff, n);
        if (entry.time && capture.time) runningMean(capture.time->seconds, entry.time->seconds, n);
        return capture;
    }

    // Built before leaveRig changes the UID, so the warning names the UID the images were meant to
    // share.
    std::string message =
        "Inconsistent capture parameters for rig cameras with capture UID " + std::to_string(entry.captureUid) + ": ";
    if (!location.consistent) message += " Location " + describeComparison(location);
    if (!orientation.consistent) message += " Orientation " + describeComparison(orientation);
    if (!height.consistent) message += " Height above take off " + describeComparison(height) + " meters.";
    if (!time.consistent) message += " Time " + describeComparison(time) + " seconds.";
    captureWarnings.push_back({0, {warningImageOf(entry)}, message});
    leaveRig(entry);
    return openCapture(entry, captures);
}

// Takes the entries by value because addToCapture may rewrite their UID and rig pose. Throws if
// two images claim the same reference role in one capture.
CaptureCreationResult assembleCaptures(std::vector<ImageCaptureEntry> entries)
{
    CaptureCreationResult result;
    std::unordered_set<uint64_t> placed;  // image identifiers already in a capture
    for (auto& entry : entries) {
        // The first entry with an image identifier stays and later ones only give a warning. The
        // check must come before addToCapture, or a repeated path would weigh twice in the means.
        if (!placed.insert(entry.image.imageUid).second) {
            result.imageWarnings.push_back({kCaptureWarningDuplicate, {warningImageOf(entry)}, ""});
            continue;
        }
        Capture& capture = addToCapture(entry, result.captures, result.captureWarnings);
        result.hasMultiCameraEntries = result.hasMultiCameraEntries || entry.kind != CaptureKind::singleCamera;
        // Valid because both ways through addToCapture append the image at the end.
        const uint64_t position = capture.images.size() - 1;
        // kNoIndex means that no image has claimed the role yet; a second claim is an error
        // instead of an override.
        if (entry.isReferenceCamera) {
            if (capture.referenceCameraIndex != kNoIndex)
                throw std::runtime_error("Conflicting definition of reference camera");
            capture.referenceCameraIndex = position;
        }
        // The capture's own UID is the key, so an image that left its rig is registered under its
        // new UID and cannot clash with the rig's reference camera.
        if (entry.isProcessingReferenceCamera &&
            !result.processingReferenceByCapture.emplace(capture.captureUid, position).second)
            throw std::runtime_error("Conflicting definition of processing reference camera");
        const uint64_t sensor = entry.image.cameraModelId;
        // The tables are keyed by sensor, so a later image of the same sensor replaces the earlier
        // settings.
        if (entry.internalsOptimization) result.internalsOptimizationBySensor[sensor] = *entry.internalsOptimization;
        if (entry.rigRelativeSettings && !entry.rigRelativeSettings->ignore)
            result.rigRelativeSettingsBySensor[sensor] = *entry.rigRelativeSettings;
        result.sensorSignatureBySensor[sensor] = entry.sensorSignature;
    }
    return result;
}

// A file that fails becomes a warning and does not stop the others, but exceptions from
// assembleCaptures reach the caller.
CaptureCreationResult createCaptures(const std::vector<std::string>& paths, const CameraDatabases& databases,
                                     FileCaptureCache& cache, const Feedback& feedback,
                                     const MetadataCallback& metadataCallback,
                                     const CameraUidCallback& cameraUidCallback)
{
    const auto n = static_cast<int64_t>(paths.size());
    const auto total = static_cast<float>(n);
    std::vector<ImageCaptureEntry> entries;
    std::vector<CaptureWarning> imageWarnings, captureWarnings;
    std::mutex mutex;
    std::map<std::string, std::exception_ptr> errors;
    int64_t completed = 0;

#pragma omp parallel for schedule(static)
    for (int64_t i = 0; i < n; ++i) {
        const std::string& path = paths[static_cast<size_t>(i)];
        try {
            // An OpenMP loop cannot be left with break, so after a cancel the remaining iterations
            // are skipped one by one. Entries gathered until then are still assembled.
            if (feedback.isCanceled()) continue;
            auto result = cache.find(path);
            // Runs outside the mutex, so files are processed in parallel. If createCapture throws,
            // nothing is inserted and a later call with this cache tries the file again.
            if (!result) result = cache.insert(path, createCapture(path, databases, metadataCallback, cameraUidCallback));
            // Guards the shared lists, the counter and the progress call. Entries are copied,
            // which leaves the cached result untouched, and they arrive in order of completion,
            // not of paths.
            std::lock_guard lock(mutex);
            entries.insert(entries.end(), result->entries.begin(), result->entries.end());
            imageWarnings.insert(imageWarnings.end(), result->imageWarnings.begin(), result->imageWarnings.end());
            captureWarnings.insert(captureWarnings.end(), result->captureWarnings.begin(),
                                   result->captureWarnings.end());
            ++completed;
            // Ends at 99 when all files succeed: the first of four reports 99 / 4, cut to 24.
            // Failed and skipped files do not count.
            feedback.progress(static_cast<int>(static_cast<float>(completed * 99) / total));
        } catch (...) {
#pragma omp critical(captureCreationErrors)
            // An exception must not leave the parallel region, so it is stored here and examined
            // after the loop. The map keeps one error for a path and sorts the warnings by path.
            errors.emplace(path, std::current_exception());
        }
    }

    std::vector<CaptureWarning> fileWarnings;
    for (const auto& [path, error] : errors) {
        if (!error) continue;
        std::string message = "Unknown error";
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            // Exceptions not derived from std::exception keep the default message.
            message = e.what();
        } catch (...) {
        }
        fileWarnings.push_back({kCaptureWarningFileFailed, {WarningImage{path, 0, std::nullopt}}, message});
    }

    CaptureCreationResult result = assembleCaptures(std::move(entries));
    // assembleCaptures has already put its duplicate warnings in this list, so the others are
    // appended after them.
    result.imageWarnings.insert(result.imageWarnings.end(), imageWarnings.begin(), imageWarnings.end());
    result.imageWarnings.insert(result.imageWarnings.end(), fileWarnings.begin(), fileWarnings.end());
    result.captureWarnings.insert(result.captureWarnings.end(), captureWarnings.begin(), captureWarnings.end());
    return result;
}

} // namespace kwarel::cameracreation
