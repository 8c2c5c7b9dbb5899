/*
 * Picks the database records that apply to an image, from its maker, model, size and metadata.
 * Camera lookups first filter the records with the matching functions and then let
 * selectByLensModel choose among the survivors. Camera and rig lookups can fall back to a generic
 * record and throw if the database has none, while the internals lookup just returns nothing. The
 * remaining functions read rig and height values through the keys that the chosen record names.
 */
#include "cameracreation/CameraLookup.h"

#include "cameracreation/HashCombine.h"
#include "ioimage/spectral/SpectralTables.h"

#include <stdexcept>

namespace kwarel::cameracreation {
namespace {

// One matching pair is enough, and an empty list matches nothing. Maker and model must match
// within the same pair, not across two pairs.
bool makerAndModelMatch(const std::vector<MakerAndModelName>& names, const CameraModelInfo& info)
{
    // Only the model loses its whitespace, so "Cam 7 X" is compared as "Cam7X" and patterns for
    // models have to be written without spaces. A missing model stays missing, which lets a
    // pattern for absent text match it.
    const std::optional<std::string> model = info.model ? std::optional(removeWhitespace(*info.model)) : std::nullopt;
    for (const auto& name : names)
        if (matches(name.maker, info.make) && matches(name.model, model)) return true;
    return false;
}

} // namespace

std::string removeWhitespace(const std::string& text) { return withoutWhitespace(text); }

// Keeps the database order. Optional fields of a record narrow the match only when they are set.
std::vector<CameraConfig> matchingCameraConfigs(const std::vector<CameraConfig>& cameras, const CameraModelInfo& info,
                                                const ioimage::ImageProperties& properties)
{
    std::vector<CameraConfig> out;
    for (const auto& camera : cameras) {
        if (!makerAndModelMatch(camera.makerAndModelNames, info)) continue;
        // The size counts only if the record gives both width and height; with just one of them
        // the record fits images of any size.
        if (camera.imageWidth && camera.imageHeight &&
            (*camera.imageWidth != properties.width || *camera.imageHeight != properties.height))
            continue;
        // A record with a focal length label rejects an image without a focal length, whereas a
        // record without a label accepts any.
        if (camera.focalLengthLabel && (!info.focalLength || *info.focalLength != *camera.focalLengthLabel)) continue;
        out.push_back(camera);
    }
    return out;
}

std::vector<CameraInternalsConfig> matchingCameraInternals(const std::vector<CameraInternalsConfig>& cameras,
                                                           const CameraModelInfo& info,
                                                           const ioimage::ImageProperties& properties)
{
    std::vector<CameraInternalsConfig> out;
    for (const auto& camera : cameras) {
        if (!makerAndModelMatch(camera.makerAndModelNames, info)) continue;
        // Unlike for camera configs, the size is not optional here: both dimensions must equal
        // those of the image.
        if (camera.imageWidth != properties.width || camera.imageHeight != properties.height) continue;
        if (camera.focalLengthLabel && (!info.focalLength || *info.focalLength != *camera.focalLengthLabel)) continue;
        // A record tied to a serial number never applies to an image that reports none.
        if (camera.serialNumber && (!info.serialNumber || *info.serialNumber != *camera.serialNumber)) continue;
        out.push_back(camera);
    }
    return out;
}

// The variants are compared with their kind, so a prefix pattern with the same text does not make
// a record generic, nor does a generic pair listed beside others.
bool isGenericCamera(const CameraConfig& camera)
{
    if (camera.makerAndModelNames.size() != 1) return false;
    const auto& pair = camera.makerAndModelNames.front();
    return pair.maker == MatchingString{EqualString{ioimage::spectral::kGenericSensorMaker}} &&
           pair.model == MatchingString{EqualString{ioimage::spectral::kGenericSensorModel}};
}

// The generic record is used only when the selection yields nothing, so a database needs one to
// serve unknown cameras.
CameraConfig findCameraConfig(const std::vector<CameraConfig>& cameras, const CameraModelInfo& info,
                              const ioimage::ImageProperties& properties)
{
    if (auto chosen = selectByLensModel(matchingCameraConfigs(cameras, info, properties), info.lensModel))
        return std::move(*chosen);
    for (const auto& camera : cameras)
        if (isGenericCamera(camera)) return camera;
    throw std::runtime_error("Unable to load generic sensor model from DB.");
}

std::optional<CameraInternalsConfig> findCameraInternals(const std::vector<CameraInternalsConfig>& cameras,
                                                         const CameraModelInfo& info,
                                                         const ioimage::ImageProperties& properties)
{
    return selectByLensModel(matchingCameraInternals(cameras, info, properties), info.lensModel);
}

// A rig name in the metadata decides alone, even if it leads to the generic rig or an exception.
// The search by camera name runs only without that name and has no generic fallback.
std::optional<RigConfig> findRigConfig(const std::vector<RigConfig>& rigs, const ioimage::metadata::ExifView& view,
                                       const CameraModelInfo& info)
{
    if (readOptionalKey<std::string>("Xmp.Camera.RigName", view)) return findRigConfig(rigs, view);
    // Files without a rig name still belong to a rig whose record names their camera, so the
    // bands of one capture are grouped rather than calibrated as separate cameras.
    for (const auto& rig : rigs)
        if (!rig.cameraNames.empty() && makerAndModelMatch(rig.cameraNames, info)) return rig;
    return std::nullopt;
}

bool isGenericRig(const RigConfig& rig) { return rig.rigName == ioimage::spectral::kGenericRigName; }

// Returns nothing only if the image has no rig name. A name that no record carries gives the
// generic rig, so the exact names must all be tried before this fallback.
std::optional<RigConfig> findRigConfig(const std::vector<RigConfig>& rigs, const ioimage::metadata::ExifView& view)
{
    const auto name = readOptionalKey<std::string>("Xmp.Camera.RigName", view);
    if (!name) return std::nullopt;
    for (const auto& rig : rigs)
        if (rig.rigName == *name) return rig;
    for (const auto& rig : rigs)
        if (isGenericRig(rig)) return rig;
    throw std::runtime_error("Unable to load generic rig model from DB.");
}

std::optional<uint64_t> rigCameraIndexOf(const RigConfig& rig, const ioimage::metadata::ExifView& view,
                                         const std::optional<uint64_t>& defaultIndex)
{
    // The test is on the presence of a value, so an index of 0 from the metadata still overrides
    // the default.
    if (const auto index = toOptionalValue<int>(rig.rigCameraIndex, view))
        return static_cast<uint64_t>(static_cast<int64_t>(*index));
    return defaultIndex;
}

// Equal texts hash to the same identifier, so files of one capture agree on it without knowing of
// each other.
std::optional<uint64_t> rigCaptureUid(const RigConfig& rig, const ioimage::metadata::ExifView& view)
{
    if (const auto text = toOptionalValue<std::string>(rig.captureUID, view)) return hashText(*text);
    return std::nullopt;
}

std::optional<double> readHeightAboveTakeOff(const CameraConfig& camera, const ioimage::metadata::ExifView& view)
{
    if (const auto height = toOptionalValue<float>(camera.heightAboveTakeOff, view)) return static_cast<double>(*height);
    return std::nullopt;
}

} // namespace kwarel::cameracreation
