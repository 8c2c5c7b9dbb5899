/*
 * Works out which sensor an image came from and gathers everything the rest of the package needs
 * to know about it: a readable name, a 64-bit identifier, the model parameters and the pose within
 * a rig. sensorParametersAndModelSource drives the work; the other functions read tags, build the
 * name or hash the parts. Model selection has to run before the identifier is computed, because it
 * supplies the zoom ratio and image source and may append the dewarping warning that the
 * identifier depends on. The identifier is hashed from the bare name, so the source prefix added
 * to the published name does not influence it.
 */
#include "cameracreation/SensorIdentity.h"

#include "cameracreation/CameraLookup.h"
#include "cameracreation/HashCombine.h"
#include "utils/Numbers.h"

#include <cmath>
#include <stdexcept>

namespace kwarel::cameracreation {
namespace {

constexpr double kDegreesToRadians = 0.017453292519943295;
constexpr double kEpsilon = 2.220446049250313e-16;

using ioimage::metadata::ExifView;

// Nearest integer, halves away from zero, as a signed 32-bit value sign-extended to 64 bits.
uint64_t rounded32(double value)
{
    // Negative inputs set the upper half too: -0.5 rounds to -1 and comes out as
    // 0xFFFFFFFFFFFFFFFF.
    return static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(std::llround(value))));
}

// Drops spaces, dashes, underscores and non-ASCII bytes, so "AB-12 c" becomes "AB12c" and an
// underscore in the finished name can only be a separator. The explicit ranges keep the result
// independent of the locale, unlike std::isalnum.
std::string sanitised(const std::string& text)
{
    std::string out;
    for (const char c : text)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '+')
            out += c;
    return out;
}

bool allFinite(const Double3& v) { return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]); }

// Value and tolerance share the same factor, so a tolerance keeps its proportion to the angle: 90
// with a tolerance of 1 becomes about 1.5708 with 0.01745.
ValueAndTolerance toRadians(const Double3& angles, const Double3& tolerance)
{
    ValueAndTolerance out;
    for (int i = 0; i < 3; ++i) {
        out.value[i] = angles[i] * kDegreesToRadians;
        out.tolerance[i] = tolerance[i] * kDegreesToRadians;
    }
    return out;
}

} // namespace

CameraModelInfo readCameraModelInfo(const ExifView& view)
{
    CameraModelInfo info;
    info.make = readOptionalKey<std::string>("Exif.Image.Make", view);
    info.model = readOptionalKey<std::string>("Exif.Image.Model", view);
    info.lensModel = readOptionalKey<std::string>("Exif.Photo.LensModel", view);
    if (const auto focal = exifFocalLength(view)) {
        // With "." whatever the user's locale: printf follows the C locale, which a Qt program sets to
        // the user's, and "4,5" under German matched no camera whose focal-length label is "4.5" and
        // named the sensor otherwise than the same photos read under English.
        info.focalLength = corv::utils::classicFixed(*focal, 1);
    }
    info.serialNumber = readSerialNumber(view);
    info.software = readOptionalKey<std::string>("Exif.Image.Software", view);
    return info;
}

// The second key is read only when the first yields no value. The test is on the optional, not on
// whether its text is empty.
std::optional<std::string> readSerialNumber(const ExifView& view)
{
    if (auto serial = readOptionalKey<std::string>("Exif.Photo.BodySerialNumber", view)) return serial;
    return readOptionalKey<std::string>("Exif.Image.CameraSerialNumber", view);
}

// A missing make or model becomes "none", while a missing lens or focal length is left out
// altogether. Model "X 1" without a make, at focal length "4.5" and 4000x3000 pixels, gives
// "none_X1_4.5_4000x3000".
std::string cameraModelName(const CameraModelInfo& info, int64_t width, int64_t height)
{
    std::string name = sanitised(info.make.value_or("none")) + "_" + sanitised(info.model.value_or("none"));
    if (info.lensModel && !info.lensModel->empty()) name += "_" + sanitised(*info.lensModel);
    if (info.focalLength) name += "_" + *info.focalLength;
    return name + "_" + std::to_string(width) + "x" + std::to_string(height);
}

std::string cameraModelNameFromExif(const ExifView& view, int64_t width, int64_t height)
{
    return cameraModelName(readCameraModelInfo(view), width, height);
}

// Sources backed by an exact database entry keep the bare name. The switch has no default, so a
// value outside the listed cases reaches the throw below it.
std::string sourcePrefixedName(const std::string& name, CameraModelSource source)
{
    switch (source) {
    case CameraModelSource::database_fuzzy: return "Fuzzy_" + name;
    case CameraModelSource::generic_from_exif: return "GenericFromExif_" + name;
    case CameraModelSource::generic: return "Generic_" + name;
    case CameraModelSource::generic_guess: return "GenericGuess_" + name;
    case CameraModelSource::database:
    case CameraModelSource::user_database:
    case CameraModelSource::legacy_database:
    case CameraModelSource::mixpanel_database: return name;
    }
    throw std::runtime_error("Unrecognised camera model source");
}

// Absent parts add nothing to the seed. Lengths are hashed as scaled integers so that tiny
// floating-point differences do not split one camera into two: focal lengths 4.499 and 4.501 both
// become 450. Changing a scale factor here changes the identifiers of cameras already known by the
// old ones.
uint64_t cameraModelIdentifier(const std::string& name, const std::optional<std::string>& serialNumber,
                               const std::optional<double>& focal, const std::optional<Double2>& principalPoint,
                               const std::optional<uint64_t>& rigCameraIndex, const std::optional<double>& zoomRatio,
                               const std::optional<std::string>& imageSource, bool dewarping)
{
    uint64_t seed = 0;
    hashCombine(seed, hashText(name));
    if (serialNumber) hashCombine(seed, hashText(*serialNumber));
    if (focal) hashCombine(seed, rounded32(*focal * 100.0));
    // Both coordinates are combined into a seed of their own first, so the point enters the main
    // seed as one value.
    if (principalPoint) {
        uint64_t pair = 0;
        hashCombine(pair, rounded32((*principalPoint)[0] * 1000.0));
        hashCombine(pair, rounded32((*principalPoint)[1] * 1000.0));
        hashCombine(seed, pair);
    }
    if (rigCameraIndex) hashCombine(seed, *rigCameraIndex);
    // A ratio of 1 is skipped, which gives an image tagged with no zoom the same identifier as an
    // image without the tag. A ratio of 2 enters as 2000.
    if (zoomRatio && std::abs(*zoomRatio - 1.0) > kEpsilon) hashCombine(seed, rounded32(*zoomRatio * 1000.0));
    if (imageSource && !imageSource->empty()) hashCombine(seed, hashText(*imageSource));
    if (dewarping) hashCombine(seed, 1);
    return seed;
}

// Only the metadata keys are consulted, so a focal length fixed in the configuration does not
// reach the identifier. get_if matches the exact alternative: DJI and fisheye sensors yield
// nothing here.
std::optional<double> configuredFocalLength(const CameraConfig& camera, const ExifView& view)
{
    if (const auto* p = std::get_if<PerspectiveSensorConfig>(&camera.sensor))
        return toOptionalValue<double>(p->focalLengthInMillimeters.exifKey, view);
    if (const auto* g = std::get_if<GenericSensorConfig>(&camera.sensor))
        return toOptionalValue<double>(g->perspectiveConfig.focalLengthInMillimeters.exifKey, view);
    return std::nullopt;
}

std::optional<Double2> configuredPrincipalPoint(const CameraConfig& camera, const ExifView& view)
{
    ExifKey keys;
    if (const auto* p = std::get_if<PerspectiveSensorConfig>(&camera.sensor)) {
        keys = p->principalPointInMillimeters.exifKey;
    } else if (const auto* f = std::get_if<FisheyeSensorConfig>(&camera.sensor)) {
        keys = f->principalPointInMillimeters.exifKey;
    } else if (const auto* g = std::get_if<GenericSensorConfig>(&camera.sensor)) {
        // A generic sensor may turn out to be either kind, so the keys of both are gathered. They
        // are appended to a copy, which leaves the configuration untouched.
        keys = g->perspectiveConfig.principalPointInMillimeters.exifKey;
        const auto& more = g->fisheyeConfig.principalPointInMillimeters.exifKey.keys;
        keys.keys.insert(keys.keys.end(), more.begin(), more.end());
    } else {
        return std::nullopt;
    }
    return toOptionalValue<Double2>(keys, view);
}

// Matching is exact and case-sensitive; unknown text throws instead of falling back to 0.
int parseRigRelativeOptimization(const std::string& text)
{
    if (text == "None") return 0;
    if (text == "RotationUsingAllCaptures") return 1;
    if (text == "RotationUsingSubsetOfCaptures") return 2;
    if (text == "RotationUsingAllCapturesAndNoneInFinalBundle") return 3;
    throw std::runtime_error("Unknown rig relative optimization " + text);
}

int parseSensorInternalsOptimization(const std::string& text)
{
    if (text == "None") return 0;
    if (text == "Leading") return 1;
    if (text == "AllPrior") return 2;
    if (text == "All") return 3;
    throw std::runtime_error("Unknown sensor internals optimization " + text);
}

SensorParametersAndModelSource sensorParametersAndModelSource(
    const CameraConfig& camera, const std::optional<CameraInternalsConfig>& legacy,
    const std::optional<CameraInternalsConfig>& user, const std::optional<CameraInternalsConfig>& mixpanel,
    const std::optional<RigConfig>& rig, const ExifView& view, const ioimage::ImageProperties& properties,
    const std::optional<uint64_t>& defaultRigCameraIndex, const CameraModelInfo& info,
    std::vector<WarningInfo>& warnings)
{
    // User internals come first. They yield no model when their sensor is neither perspective nor
    // fisheye; sensorModel then returns one or throws, so model holds a value from here on.
    std::optional<SensorModel> model;
    if (user)
        model = sensorModelFromInternals(*user, CameraModelSource::user_database, view, properties,
                                         digitalZoomRatio(camera, view, properties.width));
    if (!model) model = sensorModel(camera, legacy, mixpanel, view, properties, info, warnings);

    SensorParametersAndModelSource out;
    std::optional<uint64_t> rigIndex;
    if (rig) {
        // The image's own tag wins over the caller's default. A rig image with neither cannot be
        // placed, hence the exception.
        if (const auto index = toOptionalValue<int>(rig->rigCameraIndex, view))
            rigIndex = static_cast<uint64_t>(static_cast<int64_t>(*index));
        else if (defaultRigCameraIndex)
            rigIndex = defaultRigCameraIndex;
        else
            throw ioimage::ExifError("Rig camera index not found in the image metadata.");
        const Validator<Double3> finite = [](const Double3& v) { return allFinite(v); };
        if (!isGenericRig(*rig)) {
            // The first entry with this index is used. If none matches, the relative position and
            // rotation stay unset.
            for (const auto& relative : rig->rigRelatives) {
                if (relative.rigCameraIndex != *rigIndex) continue;
                out.rigRelativePosition =
                    ValueAndTolerance{relative.rigRelativePosition, relative.rigRelativePositionTolerance};
                const Double3 rotation = toValue<Double3>(relative.rigRelativeRotation, view, finite);
                out.rigRelativeRotation = toRadians(rotation, relative.rigRelativeRotationTolerance);
                break;
            }
        } else if (!rig->rigRelatives.empty()) {
            // A generic rig takes its first entry whatever the index, and only a rotation is
            // filled in, if there is one.
            const auto& relative = rig->rigRelatives.front();
            if (const auto rotation = toOptionalValueOrDefault<Double3>(relative.rigRelativeRotation, view, finite))
                out.rigRelativeRotation = toRadians(*rotation, relative.rigRelativeRotationTolerance);
        }
    }

    // The dewarping state travels only through the warning list, which is searched in full,
    // including entries present before this call.
    bool dewarping = false;
    for (const auto& warning : warnings)
        if (warning.kind == kWarningDewarpingOn) dewarping = true;
    const std::string name = cameraModelNameFromExif(view, properties.width, properties.height);
    out.cameraModelId = cameraModelIdentifier(name, readSerialNumber(view), configuredFocalLength(camera, view),
                                              configuredPrincipalPoint(camera, view), rigIndex,
                                              model->digitalZoomRatio, model->imageSource, dewarping);
    out.cameraModelName = sourcePrefixedName(name, model->source);
    out.source = model->source;
    // A configured size replaces the real one in the output, while the name and identifier above
    // keep the size from the image properties.
    out.width = camera.imageWidth ? *camera.imageWidth : static_cast<int>(properties.width);
    out.height = camera.imageHeight ? *camera.imageHeight : static_cast<int>(properties.height);
    out.pixelSizeInMicrometers = model->pixelSizeInMicrometers;
    out.parameters = std::move(model->parameters);
    out.pixelRanges = std::move(model->pixelRanges);
    // Moved out only now, since the identifier above still needed to read it.
    out.imageSource = std::move(model->imageSource);
    return out;
}

} // namespace kwarel::cameracreation
