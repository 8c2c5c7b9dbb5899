/*
 * Builds the camera model of an image, in pixels, from configuration and metadata. sensorModel
 * tries its sources in a fixed order: the camera's own sensor description, then the legacy and
 * mixpanel internals, then a model type named in the metadata, and last a plain pinhole. Pixel
 * size ties these together, since it converts millimetres to pixels, so it is settled first from
 * configuration or tags. A builder that does not apply returns an empty optional and the next one
 * is tried, whereas contradictory or unsupported data throws. Problems that leave a usable model
 * are appended to the caller's warnings.
 */
#include "cameracreation/SensorModel.h"

#include "cameracreation/ExifKeyLookup.h"
#include "utils/Numbers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace kwarel::cameracreation {

// The model builders of this file, not part of the package's interface.
camera::PerspectiveParameters perspectiveSensor(const PerspectiveSensorConfig& config,
                                                const ioimage::metadata::ExifView& view, int width, int height,
                                                double pixelSize, const std::optional<double>& zoomRatio);
camera::FisheyeParameters fisheyeSensor(const FisheyeSensorConfig& config, const ioimage::metadata::ExifView& view,
                                        int width, int height, double pixelSize,
                                        const std::optional<double>& zoomRatio);
Double2 getPrincipalPoint(const ExifKeyAndOrValue<Double2>& principalPoint, const ioimage::metadata::ExifView& view,
                          int width, int height, double pixelSize);

namespace {

// Serves as a strict lower bound that shuts out zero and negative values in the zoom and principal
// point checks.
constexpr double kEpsilon = 2.220446049250313e-16;

using ioimage::metadata::ExifView;

// A version text "v1.2.3" or "1.2.3.4": its first number. The software tag comes from the image
// file, so the pattern ^v?(\d+).(\d+).(\d+)(?:.\d+)?$ is matched by hand here, not with a regular-expression engine
// (whose backtracking on outside bytes can exhaust the stack). The separators are single characters
// but line breaks, digits too, and the first number is the longest that leaves a version form
// ("v10a20b30" gives 10, "12345" gives 1: 1, 3 and 5 separated by 2 and 4).
std::optional<std::string_view> leadingVersionNumber(std::string_view text)
{
    if (!text.empty() && text.front() == 'v') text.remove_prefix(1);
    const size_t n = text.size();
    // The shortest form, such as "1.2.3", has three digits and two separators.
    if (n < 5) return std::nullopt;
    // Every character that is not a digit must be a separator: three at most.
    std::vector<size_t> others;
    for (size_t i = 0; i < n; ++i) {
        if (text[i] == '\n' || text[i] == '\r') return std::nullopt;
        if (std::isdigit(static_cast<unsigned char>(text[i])) == 0) others.push_back(i);
        if (others.size() > 3) return std::nullopt;
    }
    // The first number consists of digits only, so it cannot reach past the first non-digit. The n
    // - 4 bound in the loop keeps room for a separator, a digit, a separator and a digit. Text
    // that starts with a non-digit gives 0, and the loop does not run.
    const size_t firstOther = others.empty() ? n : others.front();
    // The first separator at `end`; one or two more after it, each followed by digits.
    for (size_t end = std::min(firstOther, n - 4); end >= 1; --end) {
        // Non-digits behind the candidate separator. The character at end may itself be a digit
        // acting as separator.
        std::vector<size_t> later;
        for (const size_t at : others)
            if (at > end) later.push_back(at);
        // Each later separator needs at least one digit before and after it. For "123.4" the bound
        // allows only end = 1: "2" is the first separator, the "." at 3 is at least end + 2 and
        // has a digit after it, so the result is "1".
        bool fits = false;
        if (later.empty())
            fits = true;  // digits only: any of them serves as the second separator
        else if (later.size() <= 2)
            fits = later.front() >= end + 2 && later.back() + 2 <= n &&
                   (later.size() == 1 || later[1] >= later[0] + 2);
        if (fits) return text.substr(0, end);
    }
    return std::nullopt;
}

// No zoom counts as a factor of 1, which leaves focal lengths unchanged.
double zoomOf(const std::optional<double>& zoom) { return zoom ? *zoom : 1.0; }

// An empty list passes, since there is no value to reject.
bool allFinite(const std::vector<double>& values)
{
    for (const double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

template <size_t N>
bool allFinite(const std::array<double, N>& values)
{
    for (const double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

// Whole text a finite decimal number; one leading '+' allowed unless a '-' follows. Read whatever the
// locale: the window runs in the user's, where strtod stops at the '.' of "0.5" under a decimal
// comma, and every dewarp text of a German or French desktop fell back to no lens model.
std::optional<double> parseWholeNumber(const std::string& text)
{
    return corv::utils::parseFiniteDouble(text);
}

// Empty pieces are kept, so the number of pieces is one more than the number of separators: "1,,2"
// gives three, and an empty text gives one empty piece.
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        pieces.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return pieces;
        start = at + 1;
    }
}

// The order is the camera entry, legacy internals, mixpanel internals, then tags. Because the tags
// come last, their exceptions for odd units or non-square pixels do not arise for a camera whose
// size is configured.
std::optional<double> knownPixelSize(const CameraConfig& camera,
                                              const std::optional<CameraInternalsConfig>& legacy,
                                              const std::optional<CameraInternalsConfig>& mixpanel,
                                              const ExifView& view, double width)
{
    if (camera.pixelSizeInMicrometers) return camera.pixelSizeInMicrometers;
    if (legacy) return legacy->pixelSizeInMicrometers;
    if (mixpanel) return mixpanel->pixelSizeInMicrometers;
    return pixelSizeFromExif(view, width);
}

// Ends in one of three ways: the lens data stored in the image, the database parameters as they
// are, or the database parameters adjusted for an image that was already dewarped.
SensorModel djiSensorModel(const DjiPerspectiveSensorConfig& config, const CameraConfig& camera,
                           const ExifView& view, const ioimage::ImageProperties& properties,
                           const CameraModelInfo& info, double pixelSize, const std::optional<double>& zoom,
                           std::vector<WarningInfo>& warnings)
{
    std::optional<std::string> imageSource;
    if (!config.imageSource.keys.empty()) imageSource = toOptionalValue<std::string>(config.imageSource, view);
    const auto major = firmwareMajorVersion(info.software, warnings);
    bool dewarpOn = false;
    // Without a readable version the dewarp tags are not consulted. The comparison is unsigned, so
    // a negative minimum turns into a number that no parsed version reaches.
    if (major && static_cast<uint32_t>(*major) >= static_cast<uint32_t>(config.minimumRequiredMajorFirmwareVersion)) {
        // Only an explicit 0 means that the image still has its distortion. A missing flag is
        // treated like a non-zero one. If the flag is 0 but the dewarp text cannot be used,
        // control falls through to the database model, with a warning already recorded.
        const auto flag = toOptionalValue<int>(config.dewarpFlag, view);
        if (flag && *flag == 0) {
            const auto text = toOptionalValue<std::string>(config.dewarpData, view);
            if (auto model = sensorModelFromDewarpData(text, imageSource, properties, camera.pixelRanges, pixelSize,
                                                       zoom, warnings))
                return *model;
        } else {
            warnings.push_back({kWarningDewarpingOn, ""});
            dewarpOn = true;
        }
    }
    const int width = static_cast<int>(properties.width), height = static_cast<int>(properties.height);
    SensorModel model{CameraModelSource::database,
                      perspectiveSensor(config, view, width, height, pixelSize, zoom),
                      camera.pixelRanges,
                      pixelSize,
                      zoom,
                      imageSource};
    if (dewarpOn) {
        // The calibrated focal length replaces the computed one directly, without pixel size or
        // zoom, so it is taken to be in pixels.
        auto& p = std::get<camera::PerspectiveParameters>(model.parameters);
        const Validator<double> positive = [](const double& v) { return std::isfinite(v) && v > 0.0; };
        if (auto f = toOptionalValue<double>(config.calibratedFocalLength, view, positive)) p.focal = *f;
        const auto cx = toOptionalValue<double>(config.calibratedPrincipalPointX, view, positive);
        const auto cy = toOptionalValue<double>(config.calibratedPrincipalPointY, view, positive);
        // The centre is replaced only as a pair; a single coordinate would mix two calibrations.
        if (cx && cy) {
            p.cx = *cx;
            p.cy = *cy;
        }
        // Dewarping has already removed the distortion, so applying the database coefficients
        // would correct it twice. The number of distortion parameters stays as configured.
        p.k1 = p.k2 = p.k3 = p.t1 = p.t2 = 0.0;
    }
    return model;
}

// A missing or unreadable type tag returns nothing, which lets sensorModel go on to the pinhole. A
// type that is present but unknown throws instead.
std::optional<SensorModel> genericFromExif(const GenericSensorConfig& config, const CameraConfig& camera,
                                           const ExifView& view, int width, int height, double pixelSize,
                                           const std::optional<double>& zoom)
{
    std::optional<std::string> type;
    try {
        type = view.getOptionalString("Xmp.Camera.ModelType");
    } catch (const ioimage::ExifError&) {
        return std::nullopt;
    }
    if (!type) return std::nullopt;
    std::string upper;
    // The cast to unsigned char is needed because std::toupper is undefined for negative values
    // other than EOF, which bytes above 127 can be. Case is ignored, so "Fisheye" matches.
    for (const char c : *type) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper == "PERSPECTIVE")
        return SensorModel{CameraModelSource::generic_from_exif,
                           perspectiveSensor(config.perspectiveConfig, view, width, height, pixelSize, zoom),
                           camera.pixelRanges, pixelSize, zoom, std::nullopt};
    if (upper == "FISHEYE")
        return SensorModel{CameraModelSource::generic_from_exif,
                           fisheyeSensor(config.fisheyeConfig, view, width, height, pixelSize, zoom),
                           camera.pixelRanges, pixelSize, zoom, std::nullopt};
    throw ioimage::ExifError("Unrecognized model type \"" + *type + "\" read from exif key \"Xmp.Camera.ModelType\"" +
                             ", unable to create a generic camera model.");
}

} // namespace

std::string cameraModelSourceName(CameraModelSource source)
{
    // Indexed by the enumerator's value, so the names must stay in the enumerators' order. The
    // unsigned cast below lets a single comparison reject negative values as well.
    static const char* const names[] = {"database",      "database_fuzzy", "generic_from_exif", "generic",
                                        "generic_guess", "user_database",  "legacy_database",   "mixpanel_database"};
    const auto index = static_cast<uint32_t>(source);
    if (index > 7) throw std::runtime_error("Unrecognised camera model source");
    return names[index];
}

// The camera-model code's name for isPositiveFinite.
bool isStrictlyPositive(float value) { return isPositiveFinite(value); }
bool isStrictlyPositive(double value) { return isPositiveFinite(value); }

// Counts other than 0, 3 and 5 throw. perspectiveSensor maps the types back to these same counts.
DistortionType distortionTypeFromParameterCount(unsigned count)
{
    switch (count) {
    case 0: return DistortionType::none;
    case 3: return DistortionType::radial3;
    case 5: return DistortionType::radial3_tangential2;
    default: throw std::runtime_error("Unsupported distortion parameter count " + std::to_string(count));
    }
}

std::optional<double> digitalZoomRatio(const CameraConfig& camera, const ExifView& view, int64_t imageWidth)
{
    if (!camera.digitalZoomRatio) return std::nullopt;
    // The upper bound grows with the image: at 4000 pixels wide, a ratio must be below 400. The
    // comparisons are strict, so exactly 400 does not pass, nor do zero and NaN.
    const double limit = static_cast<double>(imageWidth) / 10.0;
    return toOptionalValue<double>(*camera.digitalZoomRatio, view, [limit](const double& v) {
        return std::isfinite(v) && v > kEpsilon && v < limit;
    });
}

// Without a value the image centre is used. Otherwise millimetres are divided by the pixel size in
// millimetres: 12 mm at 4 micrometres is 12 / 0.004 = 3000 pixels. Zero does not pass the check as
// a coordinate.
Double2 getPrincipalPoint(const ExifKeyAndOrValue<Double2>& principalPoint, const ExifView& view, int width,
                          int height, double pixelSize)
{
    const auto value = toOptionalValueOrDefault<Double2>(principalPoint, view, [](const Double2& p) {
        return std::isfinite(p[0]) && std::isfinite(p[1]) && p[0] > kEpsilon && p[1] > kEpsilon;
    });
    if (!value) return {width * 0.5, height * 0.5};
    return {(*value)[0] / (pixelSize / 1000.0), (*value)[1] / (pixelSize / 1000.0)};
}

camera::PerspectiveParameters perspectiveSensor(const PerspectiveSensorConfig& config, const ExifView& view,
                                                int width, int height, double pixelSize,
                                                const std::optional<double>& zoomRatio)
{
    const double millimetres = toValue<double>(config.focalLengthInMillimeters, view,
                                               [](const double& v) { return isStrictlyPositive(v); });
    camera::PerspectiveParameters p;
    // For example, 10 mm at 2.5 micrometres with zoom 2 gives 10 / 0.0025 * 2 = 8000 pixels. The
    // zoom scales the focal length only, not the principal point.
    p.focal = millimetres / (pixelSize / 1000.0) * zoomOf(zoomRatio);
    const Double2 pp = getPrincipalPoint(config.principalPointInMillimeters, view, width, height, pixelSize);
    p.cx = pp[0];
    p.cy = pp[1];
    // All five coefficients are copied whatever the distortion type; the count set below records
    // how many belong to the model.
    const auto d = toValue<PerspectiveDistortionConfig>(config.distortion, view, [](const PerspectiveDistortionConfig& c) {
        return std::isfinite(c.radialK1) && std::isfinite(c.radialK2) && std::isfinite(c.radialK3) &&
               std::isfinite(c.tangentialT1) && std::isfinite(c.tangentialT2);
    });
    p.k1 = d.radialK1;
    p.k2 = d.radialK2;
    p.k3 = d.radialK3;
    p.t1 = d.tangentialT1;
    p.t2 = d.tangentialT2;
    switch (config.distortionType) {
    case DistortionType::none: p.numberOfDistortionParameters = 0; break;
    case DistortionType::radial3: p.numberOfDistortionParameters = 3; break;
    default: p.numberOfDistortionParameters = 5; break;
    }
    return p;
}

camera::FisheyeParameters fisheyeSensor(const FisheyeSensorConfig& config, const ExifView& view, int width,
                                        int height, double pixelSize, const std::optional<double>& zoomRatio)
{
    camera::FisheyeParameters p;
    p.isP0Fixed = config.p0isAlwaysZero;
    p.isSymmetric = toOptionalValueOrDefault<bool>(config.isSymmetricallyAffine, view).value_or(false);
    const Double2 pp = getPrincipalPoint(config.principalPointInMillimeters, view, width, height, pixelSize);
    p.cx = pp[0];
    p.cy = pp[1];
    const Double4 affine =
        toValue<Double4>(config.affineTransformation, view, [](const Double4& a) { return allFinite(a); });
    // This model has no separate focal length, so the zoom goes into all four affine terms. The
    // polynomial is left unscaled.
    const double zoom = zoomOf(zoomRatio);
    p.c = affine[0] * zoom;
    p.d = affine[1] * zoom;
    p.e = affine[2] * zoom;
    p.f = affine[3] * zoom;
    p.polynomial = toValue<std::vector<double>>(config.polynomialCoefficients, view,
                                                [](const std::vector<double>& v) { return allFinite(v); });
    return p;
}

// Returns nothing for any sensor other than perspective or fisheye, and both callers then try
// their next source. The image source stays empty, so it adds nothing to the identifier.
std::optional<SensorModel> sensorModelFromInternals(const CameraInternalsConfig& internals, CameraModelSource source,
                                                    const ExifView& view, const ioimage::ImageProperties& properties,
                                                    const std::optional<double>& zoomRatio)
{
    const int width = static_cast<int>(properties.width), height = static_cast<int>(properties.height);
    const double pixelSize = internals.pixelSizeInMicrometers;
    if (const auto* perspective = std::get_if<PerspectiveSensorConfig>(&internals.sensor))
        return SensorModel{source, perspectiveSensor(*perspective, view, width, height, pixelSize, zoomRatio),
                           internals.pixelRanges, pixelSize, zoomRatio, std::nullopt};
    if (const auto* fisheye = std::get_if<FisheyeSensorConfig>(&internals.sensor))
        return SensorModel{source, fisheyeSensor(*fisheye, view, width, height, pixelSize, zoomRatio),
                           internals.pixelRanges, pixelSize, zoomRatio, std::nullopt};
    return std::nullopt;
}

SensorModel sensorModel(const CameraConfig& camera, const std::optional<CameraInternalsConfig>& legacy,
                        const std::optional<CameraInternalsConfig>& mixpanel, const ExifView& view,
                        const ioimage::ImageProperties& properties, const CameraModelInfo& info,
                        std::vector<WarningInfo>& warnings)
{
    const auto zoom = digitalZoomRatio(camera, view, properties.width);
    const auto pixelSize =
        knownPixelSize(camera, legacy, mixpanel, view, static_cast<double>(properties.width));
    const int width = static_cast<int>(properties.width), height = static_cast<int>(properties.height);

    if (std::holds_alternative<SphericalSensorConfig>(camera.sensor))
        throw std::runtime_error("Spherical sensor model not supported.");
    // The direct descriptions give lengths in millimetres and cannot be used without a pixel size.
    // A generic sensor matches none of these branches and continues below.
    if (pixelSize) {
        if (const auto* perspective = std::get_if<PerspectiveSensorConfig>(&camera.sensor))
            return {CameraModelSource::database, perspectiveSensor(*perspective, view, width, height, *pixelSize, zoom),
                    camera.pixelRanges, *pixelSize, zoom, std::nullopt};
        if (const auto* dji = std::get_if<DjiPerspectiveSensorConfig>(&camera.sensor))
            return djiSensorModel(*dji, camera, view, properties, info, *pixelSize, zoom, warnings);
        if (const auto* fisheye = std::get_if<FisheyeSensorConfig>(&camera.sensor))
            return {CameraModelSource::database, fisheyeSensor(*fisheye, view, width, height, *pixelSize, zoom),
                    camera.pixelRanges, *pixelSize, zoom, std::nullopt};
    }
    // Legacy and mixpanel internals each supply a pixel size, so when either is present, a
    // perspective, DJI or fisheye camera has already returned above. In practice these two steps
    // serve the remaining types, such as generic ones.
    if (legacy)
        if (auto model = sensorModelFromInternals(*legacy, CameraModelSource::legacy_database, view, properties, zoom))
            return *model;
    if (mixpanel)
        if (auto model =
                sensorModelFromInternals(*mixpanel, CameraModelSource::mixpanel_database, view, properties, zoom))
            return *model;
    if (const auto* generic = std::get_if<GenericSensorConfig>(&camera.sensor); generic && pixelSize)
        if (auto model = genericFromExif(*generic, camera, view, width, height, *pixelSize, zoom)) return *model;

    // Nothing describes this camera: a plain pinhole from the focal length, or from defaults.
    const auto exifFocal = exifFocalLength(view);
    const double focal = exifFocal.value_or(20.0);
    // The default treats the sensor as 25.4 mm wide. At 5080 pixels that is 5 micrometres per
    // pixel, and with the default 20 mm the focal length becomes 20 / 0.005 = 4000 pixels.
    const double size = pixelSize.value_or(25400.0 / static_cast<double>(width));
    camera::PerspectiveParameters p;
    p.numberOfDistortionParameters = 5;
    p.focal = focal / (size / 1000.0) * zoomOf(zoom);
    p.cx = width * 0.5;
    p.cy = height * 0.5;
    // The source is generic only when both values were found; a default for either one makes it a
    // guess.
    const auto source =
        exifFocal && pixelSize ? CameraModelSource::generic : CameraModelSource::generic_guess;
    return {source, p, camera.pixelRanges, size, zoom, std::nullopt};
}

std::optional<double> exifFocalLength(const ExifView& view)
{
    const auto value = toOptionalValue<double>(ExifKey{{"Exif.Photo.FocalLength", "Exif.Image.FocalLength"}}, view);
    if (value && isStrictlyPositive(*value)) return value;
    return std::nullopt;
}

// Zero and negative values are dropped, which also protects pixelSizeFromExif, where this number
// is a divisor.
std::optional<int> exifFocalLengthIn35mmFilm(const ExifView& view)
{
    const auto value = toOptionalValue<int>(ExifKey{{"Exif.Photo.FocalLengthIn35mmFilm"}}, view);
    if (value && *value > 0) return value;
    return std::nullopt;
}

// Turns pixels per unit into micrometres per pixel, and needs both the resolution and its unit.
// With unit 2, a resolution of 5080 gives 25.4 / 5080 * 1000 = 5. A unit outside 2 to 5 throws,
// while a size that is not positive counts as absent.
std::optional<double> focalPlanePixelSize(const ExifView& view, const std::string& key)
{
    const auto resolution = toOptionalValue<double>(ExifKey{{key}}, view);
    const auto unit = toOptionalValue<int>(ExifKey{{"Exif.Photo.FocalPlaneResolutionUnit"}}, view);
    if (!resolution || !unit) return std::nullopt;
    double millimetres = 0.0;
    switch (*unit) {
    case 1: throw ioimage::ExifError("No valid unit found for focal plane resolution.");
    case 2: millimetres = 25.4; break;
    case 3: millimetres = 10.0; break;
    case 4: millimetres = 1.0; break;
    case 5: millimetres = 0.001; break;
    default: throw ioimage::ExifError("Unsupported focal length resolution unit.");
    }
    const double size = millimetres / *resolution * 1000.0;
    if (size > 0.0) return size;
    return std::nullopt;
}

std::optional<double> pixelSizeFromExif(const ExifView& view, double imageWidth)
{
    const auto px = focalPlanePixelSize(view, "Exif.Photo.FocalPlaneXResolution");
    const auto py = focalPlanePixelSize(view, "Exif.Photo.FocalPlaneYResolution");
    if (px && py) {
        // The difference is measured against the horizontal size. Sizes 5.0 and 5.4 differ by 8
        // percent and give 5.0; 5.0 and 5.6 differ by 12 percent and throw.
        if (std::abs(*px - *py) / *px > 0.1)
            throw std::runtime_error("Camera model with non-square pixels is not supported.");
        return *px;
    }
    if (px) return *px;
    if (py) return *py;
    const auto f = exifFocalLength(view);
    const auto f35 = exifFocalLengthIn35mmFilm(view);
    // The 35 mm frame is taken as 35 mm wide here.
    if (f && f35) return *f * 35000.0 / (*f35 * imageWidth);
    return std::nullopt;
}

std::optional<int> firmwareMajorVersion(const std::optional<std::string>& software, std::vector<WarningInfo>& warnings)
{
    // A missing tag is not worth a warning; only text that is present but does not fit gets one.
    if (!software) return std::nullopt;
    if (const auto major = leadingVersionNumber(*software)) {
        // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
        // otherwise be mistaken for a new one.
        errno = 0;
        char* end = nullptr;
        // strtol needs a terminating null, which a string_view into the middle of the tag does not
        // provide.
        const std::string digits(*major);
        const long value = std::strtol(digits.c_str(), &end, 10);
        // Both tests are needed: where long has 32 bits an oversized number raises ERANGE, and
        // where it has 64 bits it may parse well and only fail against the int limit. Either way
        // the warning below follows.
        if (errno != ERANGE && value <= std::numeric_limits<int>::max()) return static_cast<int>(value);
    }
    warnings.push_back({kWarningSoftwareVersion, "Unexpected software version format tagged in \"Exif.Image.Software\""});
    return std::nullopt;
}

// Every failure adds a warning and returns nothing, so djiSensorModel falls back to the database
// parameters.
std::optional<SensorModel> sensorModelFromDewarpData(const std::optional<std::string>& text,
                                                     const std::optional<std::string>& imageSource,
                                                     const ioimage::ImageProperties& properties,
                                                     const PixelRanges& pixelRanges, double pixelSize,
                                                     const std::optional<double>& zoomRatio,
                                                     std::vector<WarningInfo>& warnings)
{
    if (!text) {
        warnings.push_back({kWarningDewarpData, "Expected DJI dewarp data but was empty"});
        return std::nullopt;
    }
    // Exactly one semicolon is expected. The part before it is not used; the numbers are in the
    // part after it.
    const auto pieces = split(*text, ';');
    if (pieces.size() != 2) {
        warnings.push_back({kWarningDewarpData, "Unexpected format of DJI dewarp data"});
        return std::nullopt;
    }
    std::vector<double> numbers;
    for (const auto& piece : split(pieces[1], ',')) {
        const auto value = parseWholeNumber(piece);
        if (!value) {
            // One bad number discards them all, so the warning below then reports 0 parameters.
            numbers.clear();
            break;
        }
        numbers.push_back(*value);
    }
    if (numbers.size() != 9) {
        warnings.push_back({kWarningDewarpData, "DJI dewarp data: Found " + std::to_string(numbers.size()) +
                                                    " parameters but expected exactly 9."});
        return std::nullopt;
    }
    camera::PerspectiveParameters p;
    p.numberOfDistortionParameters = 5;
    // One focal length serves both axes, so the two values are averaged: 3700 and 3710 give 3705
    // before zoom. They are already in pixels and need no pixel size.
    p.focal = (numbers[0] + numbers[1]) * 0.5 * zoomOf(zoomRatio);
    // The third and fourth numbers are offsets from the image centre: at a width of 4000, an
    // offset of -12 puts cx at 1988.
    p.cx = static_cast<double>(properties.width) * 0.5 + numbers[2];
    p.cy = static_cast<double>(properties.height) * 0.5 + numbers[3];
    p.k1 = numbers[4];
    p.k2 = numbers[5];
    // The third radial coefficient comes last in the text, behind the two tangential ones, so the
    // indices here are not in sequence.
    p.k3 = numbers[8];
    p.t1 = numbers[6];
    p.t2 = numbers[7];
    return SensorModel{CameraModelSource::database, p, pixelRanges, pixelSize, zoomRatio, imageSource};
}

} // namespace kwarel::cameracreation
