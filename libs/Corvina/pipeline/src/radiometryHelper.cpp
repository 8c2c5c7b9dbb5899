/*
 * Chooses a radiometric correction type for each rig camera and condenses these types and the
 * target detection results into a summary. buildCorrectionTypeMap takes the list of thermal
 * cameras, as findThermalCameras produces it, and its map is the basis for the later checks.
 * invalidateIncompleteTargetResults should run before the functions that count successes, because
 * it turns some of them into failures. summarizeRadiometry combines the compatibility check, the
 * detection state, the target types and the search for calibration files, and logs the
 * compatibility result.
 */
#include "pipeline/RadiometryHelper.h"

#include "checkedLookup.h"

#include "image/BandNaming.h"
#include "radiometry/SequoiaPlusParameters.h"
#include "reflectancetarget/Reflectance.h"
#include "sys/file/FileSystem.h"
#include "utils/Log.h"
#include "utils/Strings.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>
#include <unordered_set>
#include <variant>

namespace corv::pipeline {

namespace optical = kwarel::radiometry::optical;
using geocamera::RigCameraId;
using optical::CorrectionType;

namespace {

// The thermal calibration file a camera of this kind needs beside its images.
constexpr const char* kThermalCalibrationFileName = "sequoia_therm.dat";

// Null for failed and skipped records. The pointer leads into the record itself, so it is no
// longer valid once targetResult is assigned another alternative.
const optical::TargetSuccess* success(const optical::TargetImageCandidate& record)
{
    return std::get_if<optical::TargetSuccess>(&record.targetResult);
}

// A missing name is classified as an empty one, which leaves the wavelength as the remaining clue.
bool isThermalBand(const std::optional<std::string>& name, double centralWavelength)
{
    return image::bandTypeFromName(name.value_or(""), centralWavelength) == image::BandType::ThermalIr;
}

// Uncorrected thermal and uncorrected RGB cameras never make a dataset inconsistent.
bool ignoredForCompatibility(CorrectionType type, const std::vector<image::BandInfo>& bands)
{
    if (type != CorrectionType::None)
        return false;
    using image::BandType;
    if (bands.size() == 1)
        return bands[0].type == BandType::ThermalIr;
    // The order matters: an uncorrected camera with blue, green, red, or with a fourth band, is
    // not ignored.
    return bands.size() == 3 && bands[0].type == BandType::Red && bands[1].type == BandType::Green &&
           bands[2].type == BandType::Blue;
}

// Camera indices per correction type of one rig, and whether every camera of it has a usable target.
struct RigCorrections {
    std::map<CorrectionType, std::vector<std::uint64_t>> groups;
    // Starts as true and is cleared by the first camera without a success, so a single such camera
    // decides for the whole rig.
    bool usingReflectanceTarget = true;
};

// Works in two passes: first the cameras are grouped by type, then their unique ids are compared
// with the successful records. A rig gets an entry only when a camera is added to it, so each
// entry has at least one group, and compareRigOutputTypes relies on that. Cameras of unknown rigs
// and ignored cameras are left out and do not affect the target flag either.
std::map<std::uint64_t, RigCorrections> groupCorrectionTypesByRig(const CorrectionTypes& correctionTypes,
                                                                  const TargetResults& results, const RigMap& rigs)
{
    std::map<std::uint64_t, RigCorrections> grouped;
    std::map<RigCameraId, std::uint64_t> uids;
    for (const auto& [id, type] : correctionTypes) {
        const auto rig = rigs.find(id.rigId);
        if (rig == rigs.end())
            continue;
        const auto& camera = rig->second.cameras().at(id.cameraIndex);
        if (ignoredForCompatibility(type, camera.bands))
            continue;
        grouped[id.rigId].groups[type].push_back(id.cameraIndex);
        uids[id] = camera.hash;
    }
    // One successful image is enough for a camera, however many of its other images failed.
    std::unordered_set<std::uint64_t> uidsWithSuccess;
    for (const auto& group : results)
        for (const auto& record : group)
            if (success(record))
                uidsWithSuccess.insert(record.cameraUid);
    for (auto& [rigId, rig] : grouped)
        for (const auto& [type, cameras] : rig.groups)
            for (const auto index : cameras) {
                // Example: if cameras 0 to 3 of a rig have a success and camera 4 has none, the
                // flag becomes false for all five.
                const auto uid = uids.find({rigId, index});
                if (uid == uids.end() || !uidsWithSuccess.count(uid->second))
                    rig.usingReflectanceTarget = false;
            }
    return grouped;
}

// Appends the rig's cameras to the entry with the same type and target flag, or creates that
// entry. Rigs that agree in both therefore share one entry, while the same type with and without a
// target gives two.
void addCompatibilityEntries(std::vector<CorrectionTypeCompatibility>& entries, std::uint64_t rigId,
                             const RigCorrections& rig)
{
    for (const auto& [type, cameras] : rig.groups) {
        const std::string text = optical::toString(type);
        auto it = std::find_if(entries.begin(), entries.end(), [&](const CorrectionTypeCompatibility& e) {
            return e.correctionType == text && e.usingReflectanceTarget == rig.usingReflectanceTarget;
        });
        if (it == entries.end()) {
            entries.push_back({text, rig.usingReflectanceTarget, {}});
            // push_back may reallocate the vector and invalidate it, so the iterator is taken
            // anew.
            it = entries.end() - 1;
        }
        for (const auto index : cameras)
            it->cameras.push_back({rigId, index});
    }
}

// Between rigs: each rig has one correction type here; they must all give one output type, or
// every rig is listed.
void compareRigOutputTypes(std::vector<CorrectionTypeCompatibility>& entries,
                           const std::map<std::uint64_t, RigCorrections>& grouped)
{
    std::set<optical::OutputType> outputs;
    // Taking the first group is enough because checkCorrectionTypeCompatibility returns earlier
    // when a rig has more than one. Different correction types are accepted here as long as they
    // lead to the same output type.
    for (const auto& [rigId, rig] : grouped)
        outputs.insert(optical::outputTypeOf(rig.groups.begin()->first, rig.usingReflectanceTarget));
    if (outputs.size() > 1)
        for (const auto& [rigId, rig] : grouped)
            addCompatibilityEntries(entries, rigId, rig);
}

} // namespace

// Judges a camera by the bands of its first image alone. A camera without images is skipped, and
// one with several bands does not count as thermal even if one of them is.
std::vector<RigCameraId> findThermalCameras(const RadiometryInputs& inputs)
{
    std::vector<RigCameraId> thermal;
    for (const auto& [id, items] : inputs) {
        if (items.empty())
            continue;
        const auto& bands = std::get<1>(items.front()).bands;
        if (bands.size() == 1 && isThermalBand(bands[0].name, bands[0].centralWavelength.value_or(0)))
            thermal.push_back(id);
    }
    return thermal;
}

CorrectionTypes buildCorrectionTypeMap(const RadiometryInputs& inputs, const std::vector<RigCameraId>& thermalCameras,
                                       stitching::WeatherCondition weather)
{
    CorrectionTypes types;
    for (const auto& [id, items] : inputs) {
        CORV_LOG(log::Notice) << "Rig camera " << id.rigId << "," << id.cameraIndex << ":";
        CorrectionType type = CorrectionType::None;
        if (std::find(thermalCameras.begin(), thermalCameras.end(), id) != thermalCameras.end()) {
            CORV_LOG(log::Notice) << "is a thermal camera, no radiometric correction applied.";
        } else {
            const auto value = static_cast<std::int32_t>(weather);
            // Checked before the number is handed to the estimation, which receives it as a plain
            // integer. Thermal cameras do not get here, so a purely thermal dataset passes with an
            // unknown weather value.
            if (value < 0 || value > 2)
                throw std::runtime_error("Unknown weather condition value " + std::to_string(value));
            type = optical::estimateCorrectionType(items, value,
                                                   [](const std::string& text) { CORV_LOG(log::Notice) << text; });
        }
        // Thermal cameras are stored as well, with type None, so the map has an entry for each
        // input. reflectanceTargetDetectionType looks up the cameras of its table there.
        types.emplace(id, type);
    }
    return types;
}

std::optional<std::string> findThermalCalibrationFile(const std::string& folder)
{
    std::string path = folder + "/" + kThermalCalibrationFileName;
    if (kwarel::sys::file::exists(kwarel::sys::file::toPath(path)))
        return path;
    return std::nullopt;
}

// Maps the serial number read from each calibration file to its path. If two folders hold a file
// with the same serial number, the one examined later wins.
std::unordered_map<std::string, std::string> findThermalCalibrationFiles(const std::vector<std::string>& imagePaths)
{
    std::unordered_map<std::string, std::string> files;
    std::set<std::string> examined;
    for (const auto& imagePath : imagePaths) {
        const std::string folder = utils::substringBeforeLast(imagePath, '/');
        // Many images share a folder; the set limits the file system access to one look per
        // folder.
        if (!examined.insert(folder).second)
            continue;
        if (const auto file = findThermalCalibrationFile(folder))
            files[optical::readBodySerialNumber(*file)] = *file;
    }
    return files;
}

std::vector<kwarel::radiometry::BandInfo> toRadiometryBands(const std::vector<kwarel::cameracreation::BandDescription>& bands)
{
    // An absent value stays absent and does not become 0, which would read as a real wavelength or
    // width.
    const auto nanometres = [](const std::optional<int>& v) -> std::optional<std::uint32_t> {
        if (!v)
            return std::nullopt;
        return static_cast<std::uint32_t>(*v);
    };
    std::vector<kwarel::radiometry::BandInfo> out;
    out.reserve(bands.size());
    for (const auto& b : bands)
        out.push_back({b.name, nanometres(b.centralWaveLength), nanometres(b.width)});
    return out;
}

// Turns a success into a failure when a reflecting area of the target lacks a factor for one of
// the image's bands. With five bands and four known factors, the fifth becomes 0 and the record
// changes to UnknownReflectanceFactors. reflectanceTargetDetectionType can then report the missing
// reflectance, as a success would hide it.
void invalidateIncompleteTargetResults(TargetResults& results)
{
    for (auto& group : results)
        for (auto& record : group) {
            const auto* found = success(record);
            if (!found)
                continue;
            const auto& bands = record.imageInfo.bands;
            bool incomplete = false;
            for (const auto& area : found->observation.reflectAreas) {
                std::vector<float> factors;
                for (const auto& band : bands)
                    factors.push_back(kwarel::reflectancetarget::reflectanceFor(area.reflectance,
                                                                                kwarel::radiometry::bandKey(band))
                                          .value_or(0.0f));
                // A NaN factor is not "unknown": only an exact 0 is.
                incomplete = incomplete || factors.size() != record.imageInfo.bandCount ||
                             std::any_of(factors.begin(), factors.end(), [](float f) { return f == 0.0f; });
            }
            // The assignment destroys the success that found points to, so it has to wait until
            // the loop over the areas is done.
            if (incomplete)
                record.targetResult =
                    optical::TargetFailure{optical::ReflectanceTargetFailureReason::UnknownReflectanceFactors, ""};
        }
}

// Lists each type name once, in the order of first appearance. Failed records contribute nothing,
// even if a target was seen in them.
std::vector<std::string> detectedReflectanceTargetTypes(const TargetResults& results)
{
    std::vector<std::string> types;
    for (const auto& group : results)
        for (const auto& record : group)
            if (const auto* found = success(record)) {
                const std::string name = kwarel::radiometry::reflectanceTargetTypeName(found->observation.type);
                if (std::find(types.begin(), types.end(), name) == types.end())
                    types.push_back(name);
            }
    return types;
}

// Reduces the results to one state for the whole dataset. Cameras without correction are skipped,
// since they need no target; each other camera counts once as with or without a target, over all
// of its images.
ReflectanceTargetDetectionType reflectanceTargetDetectionType(const CameraTable& cameras,
                                                              const CorrectionTypes& correctionTypes,
                                                              const TargetResults& results)
{
    using Reason = optical::ReflectanceTargetFailureReason;
    std::size_t withTarget = 0, withoutTarget = 0;
    bool incompatible = false, missingReflectance = false, badExposure = false;
    for (const auto& [uid, id] : cameras) {
        if (checkedAt(correctionTypes, id) == CorrectionType::None)
            continue;
        bool found = false, usable = false, cameraIncompatible = false, cameraMissing = false, cameraBad = false;
        for (const auto& group : results)
            for (const auto& record : group) {
                if (record.cameraUid != uid)
                    continue;
                if (success(record)) {
                    // A success outweighs the camera's failures in other images: the failure flags
                    // are still set, but they are passed on further down only if usable is false.
                    found = usable = true;
                } else if (const auto* failure = std::get_if<optical::TargetFailure>(&record.targetResult)) {
                    switch (failure->reason) {
                    // These four reasons mean that a target was seen but could not be used, so the
                    // camera still counts as having one.
                    case Reason::ImageIncompatible: cameraIncompatible = found = true; break;
                    case Reason::UnknownReflectanceFactors: cameraMissing = found = true; break;
                    case Reason::BadlyExposed: cameraBad = found = true; break;
                    case Reason::RadiometricCorrectionFailed: found = true; break;
                    // Other reasons, such as NoTargetDetected, leave found as it is. A camera with
                    // nothing else counts as without target.
                    default: break;
                    }
                }
            }
        ++(found ? withTarget : withoutTarget);
        if (!usable) {
            incompatible = incompatible || cameraIncompatible;
            missingReflectance = missingReflectance || cameraMissing;
            badExposure = badExposure || cameraBad;
        }
    }
    using T = ReflectanceTargetDetectionType;
    // The order of these tests sets the priority. If one of five cameras has no target and another
    // lacks reflectance factors, the result is SOME_BUT_NOT_ALL_CAMERAS. NONE also results when no
    // camera needs a correction.
    if (withTarget == 0)
        return T::NONE;
    if (withoutTarget > 0)
        return T::SOME_BUT_NOT_ALL_CAMERAS;
    if (missingReflectance)
        return T::ALL_CAMERAS_BUT_MISSING_REFLECTANCE;
    if (incompatible)
        return T::ALL_CAMERAS_BUT_SOME_INCOMPATIBLE;
    if (badExposure)
        return T::ALL_CAMERAS_BUT_SOME_BAD_EXPOSURE;
    return T::ALL_CAMERAS;
}

// An empty result means that the types are consistent. Mixed types within a rig are looked for
// first, and then just the rigs concerned are listed. Only if there are none are the rigs compared
// with each other.
std::vector<CorrectionTypeCompatibility> checkCorrectionTypeCompatibility(const CorrectionTypes& correctionTypes,
                                                                          const TargetResults& results,
                                                                          const RigMap& rigs)
{
    const auto grouped = groupCorrectionTypesByRig(correctionTypes, results, rigs);
    std::vector<CorrectionTypeCompatibility> entries;
    for (const auto& [rigId, rig] : grouped)
        if (rig.groups.size() > 1)
            addCompatibilityEntries(entries, rigId, rig);
    if (!entries.empty())
        return entries;
    compareRigOutputTypes(entries, grouped);
    return entries;
}

void logCorrectionTypeCompatibility(const std::vector<CorrectionTypeCompatibility>& entries, const RigMap& rigs)
{
    if (entries.empty()) {
        CORV_LOG(log::Notice) << "Detected radiometric correction types are consistent.";
        return;
    }
    std::ostringstream text;
    text << "Inconsistent radiometric correction type compatibility found:\n";
    for (const auto& e : entries) {
        text << " - Compatible with correction type \"" << e.correctionType << "\"";
        if (e.usingReflectanceTarget)
            text << " and using reflectance target";
        // The entry holds the type as text, so it is converted back here. This works as long as
        // correctionTypeFromString reverses toString.
        text << ", resulting in "
             << optical::toString(
                    optical::outputTypeOf(optical::correctionTypeFromString(e.correctionType), e.usingReflectanceTarget))
             << ":\n";
        for (const auto& id : e.cameras) {
            text << "    * Camera " << id.rigId << "," << id.cameraIndex << " (";
            // at() throws for an unknown rig, so rigs must be the map the entries were built from;
            // grouping has already dropped cameras of rigs it did not find there.
            const auto& bands = rigs.at(id.rigId).cameras().at(id.cameraIndex).bands;
            for (std::size_t k = 0; k < bands.size(); ++k)
                text << (k ? ", " : "") << image::bandTypeName(bands[k].type);
            text << ")\n";
        }
    }
    CORV_LOG(log::Warning) << text.str();
}

RadiometrySummary summarizeRadiometry(const CorrectionTypes& correctionTypes, const TargetResults& results,
                                      const std::vector<std::string>& serialsNeedingCalibration, const RigMap& rigs,
                                      const CameraTable& cameras, const std::vector<std::string>& imagePaths)
{
    RadiometrySummary summary;
    for (const auto& [id, type] : correctionTypes) {
        // One camera with a type other than None is enough to make the correction available. The
        // weather flag is gathered in the same way from types that use the sun angle.
        summary.radiometricCorrectionAvailable = summary.radiometricCorrectionAvailable || type != CorrectionType::None;
        summary.weatherConditionRelevant = summary.weatherConditionRelevant || optical::usesSunAngle(type);
    }
    summary.correctionTypeCompatibility = checkCorrectionTypeCompatibility(correctionTypes, results, rigs);
    summary.reflectanceTargetDetection = reflectanceTargetDetectionType(cameras, correctionTypes, results);
    summary.reflectanceTargetTypes = detectedReflectanceTargetTypes(results);
    // Without serial numbers to look for, the folders are not searched at all. Otherwise the
    // serials without a file are reported in the order given.
    if (!serialsNeedingCalibration.empty()) {
        const auto files = findThermalCalibrationFiles(imagePaths);
        for (const auto& serial : serialsNeedingCalibration)
            if (!files.count(serial))
                summary.missingThermalCalibrationSerials.push_back(serial);
    }
    logCorrectionTypeCompatibility(summary.correctionTypeCompatibility, rigs);
    return summary;
}

} // namespace corv::pipeline
