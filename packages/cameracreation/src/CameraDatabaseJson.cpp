/*
 * Turns JSON camera databases into record structs, from text or from a file. The walk goes top
 * down: cameraModelsFrom and internalsDatabaseFrom convert the root, and each converter calls
 * those of its nested parts. Required fields are read with at(), which throws when they are
 * missing, while optional ones leave the struct's default in place. Nothing is caught on the way,
 * so one bad entry rejects the whole database. The parse functions let that exception out
 * unchanged; the load functions wrap it in a DatabaseError that carries the path.
 */
#include "cameracreation/CameraDatabaseJson.h"

#include "CameraDatabaseJsonText.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <type_traits>

namespace kwarel::cameracreation {
namespace {

using nlohmann::json;

// Present and not null.
const json* optionalField(const json& object, const char* key)
{
    // A parent that is not an object counts as having no such field; rejecting it is left to the
    // at() calls for the required fields.
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return nullptr;
    // Points into the parent value, so it is valid only while that JSON value lives unchanged.
    return &*it;
}

// The order of the array is kept because it is the lookup priority. An empty array is accepted and
// means that no metadata key supplies the parameter.
ExifKey exifKeyFrom(const json& j) { return ExifKey{j.at("exifKey").get<std::vector<std::string>>()}; }

// A number of the file as the field's type. A value the type cannot hold (a version of 1e117, a
// negative index) is an error of the file rather than a wrapped or undefined conversion; whole
// numbers written with a fraction keep being read as before, the fraction dropped.
template <typename T>
T numberFrom(const json& j)
{
    // bool is kept out because valueFrom passes it to get<bool>(), which takes JSON true and false
    // but no numbers.
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
    // An int or float field also takes a boolean (true is 1); double and 64-bit fields do not.
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>)
        if (j.is_boolean()) return j.get<bool>() ? T(1) : T(0);
    // Text such as "12" is refused, not converted, and so is null; for double and 64-bit fields a
    // boolean also ends here.
    if (!j.is_number()) throw json::type_error::create(302, std::string("type must be number, but is ") + j.type_name(), &j);
    if constexpr (std::is_floating_point_v<T>) {
        const double value = j.get<double>();
        // Guards the narrowing to float: 1e39 is a valid double but exceeds the float maximum of
        // about 3.4e38, and casting it would be undefined. For a double field the comparison
        // cannot be true.
        if (std::isfinite(value) && std::fabs(value) > static_cast<double>(std::numeric_limits<T>::max()))
            throw json::out_of_range::create(406, "number " + j.dump() + " does not fit the field", &j);
        return static_cast<T>(value);
    } else {
        // Compares negatives in the source's signed type and the rest as uint64_t, so signed and
        // unsigned values are never mixed. For int, -5 passes the lower bound and 3000000000 fails
        // the upper one, 2147483647; for uint64_t, -1 fails because the target is unsigned.
        const auto fits = [&](auto value) {
            using V = decltype(value);
            if constexpr (std::is_signed_v<V>)
                if (value < 0) return std::is_signed_v<T> && value >= static_cast<V>(std::numeric_limits<T>::min());
            return static_cast<uint64_t>(value) <= static_cast<uint64_t>(std::numeric_limits<T>::max());
        };
        bool inRange = false;
        T out{};
        // The unsigned test must come first, since is_number_integer() is true for unsigned values
        // too; a number of 2^63 or more would otherwise be read as a negative int64_t.
        if (j.is_number_unsigned()) {
            const uint64_t value = j.get<uint64_t>();
            inRange = fits(value);
            out = static_cast<T>(value);
        } else if (j.is_number_integer()) {
            const int64_t value = j.get<int64_t>();
            inRange = fits(value);
            out = static_cast<T>(value);
        } else {
            // Dropping the fraction before the range test lets 2147483647.9 into an int as
            // 2147483647, and turns -3.9 into -3.
            const double value = std::trunc(j.get<double>());
            // The upper bound is an exclusive power of two, 2^31 for int and 2^64 for uint64_t.
            // The maximum of uint64_t has no exact double and rounds up to 2^64, so a "not above
            // the maximum" test would let 2^64 through.
            inRange = value >= static_cast<double>(std::numeric_limits<T>::min()) &&
                      value < std::ldexp(1.0, std::numeric_limits<T>::digits);
            // Here the cast must wait for the test, because converting an out-of-range double to
            // an integer is undefined. The integer branches may cast first, as the throw below
            // discards a bad result.
            if (inRange) out = static_cast<T>(value);
        }
        if (!inRange) throw json::out_of_range::create(406, "number " + j.dump() + " does not fit the field", &j);
        return out;
    }
}

// Returns a reference into j, which must outlive it. The check matters because the library also
// iterates objects and single values, so without it a lone object or number would pass as a list.
const json::array_t& arrayOf(const json& j)
{
    if (!j.is_array()) throw json::type_error::create(302, std::string("type must be array, but is ") + j.type_name(), &j);
    return j.get_ref<const json::array_t&>();
}

template <size_t N>
std::array<double, N> fixedArrayFrom(const json& j)
{
    if (!j.is_array()) throw json::type_error::create(302, std::string("type must be array, but is ") + j.type_name(), &j);
    std::array<double, N> out{};
    // at() throws for a short array, while elements past N are ignored: with N = 3, [1, 2, 3, 4]
    // gives 1, 2, 3.
    for (size_t i = 0; i < N; ++i) out[i] = numberFrom<double>(j.at(i));
    return out;
}

// All five coefficients are required, and the order of this list must follow the member order of
// PerspectiveDistortionConfig because the struct is filled by position.
PerspectiveDistortionConfig distortionFrom(const json& j)
{
    return {numberFrom<double>(j.at("radialK1")), numberFrom<double>(j.at("radialK2")),
            numberFrom<double>(j.at("radialK3")), numberFrom<double>(j.at("tangentialT1")),
            numberFrom<double>(j.at("tangentialT2"))};
}

// Picks the conversion by field type. Numbers and number lists go through numberFrom for its range
// checks; what remains, such as bool, text and lists of text, uses the library's own conversion.
template <typename T>
T valueFrom(const json& j)
{
    if constexpr (std::is_same_v<T, Double2>) return fixedArrayFrom<2>(j);
    else if constexpr (std::is_same_v<T, Double3>) return fixedArrayFrom<3>(j);
    else if constexpr (std::is_same_v<T, Double4>) return fixedArrayFrom<4>(j);
    else if constexpr (std::is_same_v<T, PerspectiveDistortionConfig>) return distortionFrom(j);
    else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) return numberFrom<T>(j);
    else if constexpr (std::is_same_v<T, std::vector<float>> || std::is_same_v<T, std::vector<double>>) {
        T out;
        // Converting element by element applies the float range check to each entry, which a get
        // of the whole vector would skip.
        for (const json& entry : arrayOf(j)) out.push_back(numberFrom<typename T::value_type>(entry));
        return out;
    } else return j.get<T>();
}

// Reads a parameter that metadata, a fixed value or both can supply. The exifKey list is required
// even when it is empty; a missing or null value or limit leaves that part unset.
template <typename T>
ExifKeyAndOrValue<T> keyAndValueFrom(const json& j)
{
    ExifKeyAndOrValue<T> out;
    out.exifKey = exifKeyFrom(j);
    if (const json* value = optionalField(j, "value")) out.value = valueFrom<T>(*value);
    // A limit needs both halves, or at() throws. For lists their lengths are not compared here;
    // detail::applyLimit does that against the metadata value and throws on a mismatch.
    if (const json* limit = optionalField(j, "exifValueLimit"))
        out.exifValueLimit =
            ExifValueLimit<T>{valueFrom<T>(limit->at("minAcceptableValue")), valueFrom<T>(limit->at("replacementValue"))};
    return out;
}

// Tags are compared exactly, including case, and each caller throws for a tag it does not know, so
// a new kind needs a branch there before a file can use it.
std::string typeTag(const json& j) { return j.at("type").get<std::string>(); }

// Only the two comparing kinds read "value"; MissingExifTag and Anything need no more than the
// tag.
MatchingString matchingStringFrom(const json& j)
{
    const std::string tag = typeTag(j);
    if (tag == "EqualString") return EqualString{j.at("value").get<std::string>()};
    if (tag == "StartsWithString") return StartsWithString{j.at("value").get<std::string>()};
    if (tag == "MissingExifTag") return MissingExifTag{};
    if (tag == "Anything") return Anything{};
    throw std::runtime_error("MatchingString type " + tag + " not recognized.");
}

std::vector<MakerAndModelName> makerAndModelNamesFrom(const json& j)
{
    std::vector<MakerAndModelName> out;
    for (const auto& entry : arrayOf(j))
        out.push_back({matchingStringFrom(entry.at("maker")), matchingStringFrom(entry.at("model"))});
    return out;
}

// Names, wavelengths and widths may each come from metadata or the file, but the weights are plain
// numbers of the file and must be present.
BandsConfig bandsFrom(const json& j)
{
    BandsConfig out;
    out.names = keyAndValueFrom<std::vector<std::string>>(j.at("names"));
    out.centralWaveLengths = keyAndValueFrom<std::vector<float>>(j.at("centralWaveLengths"));
    out.widths = keyAndValueFrom<std::vector<float>>(j.at("widths"));
    out.weights = valueFrom<std::vector<double>>(j.at("weights"));
    return out;
}

PerspectiveSensorConfig perspectiveFrom(const json& v)
{
    PerspectiveSensorConfig out;
    out.focalLengthInMillimeters = keyAndValueFrom<double>(v.at("focalLengthInMillimeters"));
    out.principalPointInMillimeters = keyAndValueFrom<Double2>(v.at("principalPointInMillimeters"));
    out.distortion = keyAndValueFrom<PerspectiveDistortionConfig>(v.at("distortion"));
    // Without the field the struct's default distortion type stays. An explicit null does not
    // count as absent here: it reaches get<std::string>() and throws.
    if (v.is_object() && v.contains("distortionType"))
        out.distortionType = parseDistortionType(v.at("distortionType").get<std::string>());
    return out;
}

// Every field is required. A fixed affine value needs at least four numbers, whereas the
// polynomial list may have any length.
FisheyeSensorConfig fisheyeFrom(const json& v)
{
    FisheyeSensorConfig out;
    out.p0isAlwaysZero = v.at("p0isAlwaysZero").get<bool>();
    out.isSymmetricallyAffine = keyAndValueFrom<bool>(v.at("isSymmetricallyAffine"));
    out.principalPointInMillimeters = keyAndValueFrom<Double2>(v.at("principalPointInMillimeters"));
    out.affineTransformation = keyAndValueFrom<Double4>(v.at("affineTransformation"));
    out.polynomialCoefficients = keyAndValueFrom<std::vector<double>>(v.at("polynomialCoefficients"));
    return out;
}

SensorConfig sensorFrom(const json& j)
{
    const std::string tag = typeTag(j);
    if (tag == "Perspective") return perspectiveFrom(j.at("value"));
    if (tag == "DJI-Perspective") {
        const json& v = j.at("value");
        DjiPerspectiveSensorConfig out;
        // Assigns just the inherited perspective part through a base reference, so both sensor
        // kinds share one reader; the fields special to this kind are filled afterwards.
        static_cast<PerspectiveSensorConfig&>(out) = perspectiveFrom(v);
        out.minimumRequiredMajorFirmwareVersion = numberFrom<int>(v.at("minimumRequiredMajorFirmwareVersion"));
        out.dewarpFlag = exifKeyFrom(v.at("dewarpFlag"));
        out.dewarpData = exifKeyFrom(v.at("dewarpData"));
        out.calibratedFocalLength = exifKeyFrom(v.at("calibratedFocalLength"));
        out.calibratedPrincipalPointX = exifKeyFrom(v.at("calibratedPrincipalPointX"));
        out.calibratedPrincipalPointY = exifKeyFrom(v.at("calibratedPrincipalPointY"));
        if (v.contains("imageSource")) out.imageSource = exifKeyFrom(v.at("imageSource"));
        return out;
    }
    if (tag == "Fisheye") return fisheyeFrom(j.at("value"));
    // The contents of "value" are not used, but at() still demands that the field exists, as for
    // the other sensor kinds.
    if (tag == "Spherical") {
        (void)j.at("value");
        return SphericalSensorConfig{};
    }
    if (tag == "Generic") {
        const json& v = j.at("value");
        // A generic camera must describe both models, since the file does not say which one an
        // image will need; leaving either out is an error.
        return GenericSensorConfig{perspectiveFrom(v.at("perspectiveConfig")), fisheyeFrom(v.at("fisheyeConfig"))};
    }
    throw std::runtime_error("Sensor type " + tag + " not recognized.");
}

TimeConfig timeFrom(const json& j)
{
    const std::string tag = typeTag(j);
    if (tag == "GpsTime") {
        const json& v = j.at("value");
        return GpsTimeConfig{exifKeyFrom(v.at("date")), exifKeyFrom(v.at("clockTime"))};
    }
    if (tag == "CameraTime") {
        const json& v = j.at("value");
        // The time zone starts as unknown and changes only if the file names one, so older entries
        // without the field still load.
        CameraTimeConfig out{exifKeyFrom(v.at("dateTime")), exifKeyFrom(v.at("subSecPrecision")), Timezone::unknown};
        if (v.contains("timezone")) out.timezone = parseTimezone(v.at("timezone").get<std::string>());
        return out;
    }
    throw std::runtime_error("Time type " + tag + " not recognized.");
}

RangeConfig rangeFrom(const json& j)
{
    const std::string tag = typeTag(j);
    if (tag == "DynamicRange") return DynamicRangeConfig{numberFrom<float>(j.at("value").at("percentileToIgnore"))};
    if (tag == "PixelRange") {
        const json& v = j.at("value");
        return PixelRangeConfig{numberFrom<float>(v.at("min")), numberFrom<float>(v.at("max"))};
    }
    throw std::runtime_error("Range type " + tag + " not recognized.");
}

// The object check is needed because items() also walks arrays, using the indices as keys: a list
// would otherwise load as ranges named "0", "1" and so on. An empty object gives no ranges.
PixelRanges pixelRangesFrom(const json& j)
{
    if (!j.is_object())
        throw json::type_error::create(302, std::string("type must be object, but is ") + j.type_name(), &j);
    PixelRanges out;
    for (const auto& [name, range] : j.items()) out.emplace(name, rangeFrom(range));
    return out;
}

// Unlike sensors and times, the fields here sit beside "type" and not under "value". Both forms
// name their metadata keys, and the accuracies may fall back to fixed values.
GeolocationConfig geolocationFrom(const json& j)
{
    const std::string tag = typeTag(j);
    if (tag == "geographic") {
        GeographicGeolocationConfig out;
        out.gpsLatitude = exifKeyFrom(j.at("gpsLatitude"));
        out.gpsLongitude = exifKeyFrom(j.at("gpsLongitude"));
        out.gpsAltitude = exifKeyFrom(j.at("gpsAltitude"));
        out.gpsLatitudeAccuracy = keyAndValueFrom<float>(j.at("gpsLatitudeAccuracy"));
        out.gpsLongitudeAccuracy = keyAndValueFrom<float>(j.at("gpsLongitudeAccuracy"));
        out.gpsAltitudeAccuracy = keyAndValueFrom<float>(j.at("gpsAltitudeAccuracy"));
        out.gpsLatitudeRef = exifKeyFrom(j.at("gpsLatitudeRef"));
        out.gpsLongitudeRef = exifKeyFrom(j.at("gpsLongitudeRef"));
        out.gpsAltitudeRef = exifKeyFrom(j.at("gpsAltitudeRef"));
        out.horizontalCrsId = keyAndValueFrom<std::string>(j.at("horizontalCrsId"));
        out.verticalCrsId = keyAndValueFrom<std::string>(j.at("verticalCrsId"));
        return out;
    }
    if (tag == "projected")
        return ProjectedGeolocationConfig{exifKeyFrom(j.at("coordinates")), keyAndValueFrom<Double3>(j.at("accuracies")),
                                          exifKeyFrom(j.at("crs"))};
    throw std::runtime_error("GPS type " + tag + " not recognized.");
}

OrientationConfig orientationFrom(const json& j)
{
    const std::string tag = typeTag(j);
    if (tag == "YawPitchRoll") {
        YawPitchRollConfig out;
        out.yaw = exifKeyFrom(j.at("yaw"));
        out.pitch = exifKeyFrom(j.at("pitch"));
        out.roll = exifKeyFrom(j.at("roll"));
        out.yawAccuracy = keyAndValueFrom<float>(j.at("yawAccuracy"));
        out.pitchAccuracy = keyAndValueFrom<float>(j.at("pitchAccuracy"));
        out.rollAccuracy = keyAndValueFrom<float>(j.at("rollAccuracy"));
        if (const json* offset = optionalField(j, "pitchOffset")) out.pitchOffset = numberFrom<float>(*offset);
        // A missing table leaves no roll offsets, but a null one fails the object check below,
        // unlike a null pitchOffset, which counts as absent.
        if (j.contains("imageSourceToRollOffset")) {
            const json& table = j.at("imageSourceToRollOffset");
            if (!table.is_object())
                throw json::type_error::create(302, std::string("type must be object, but is ") + table.type_name(),
                                               &table);
            for (const auto& [source, offset] : table.items()) out.imageSourceToRollOffset[source] = numberFrom<float>(offset);
        }
        return out;
    }
    if (tag == "OmegaPhiKappa")
        return OmegaPhiKappaConfig{exifKeyFrom(j.at("angles")), keyAndValueFrom<Double3>(j.at("accuracies")),
                                   exifKeyFrom(j.at("crs"))};
    throw std::runtime_error("IMU type " + tag + " not recognized.");
}

// Converts the entries in file order and keeps that order in the result. The first entry that
// throws ends the whole list; an empty array gives an empty vector.
template <typename T, typename F>
std::vector<T> listFrom(const json& j, F convert)
{
    std::vector<T> out;
    for (const auto& entry : arrayOf(j)) out.push_back(convert(entry));
    return out;
}

// Reads one camera record. The fields up to pixelRanges must be present, though lists such as gps
// or imu may be empty; the later ones may be missing or null.
CameraConfig cameraFrom(const json& j)
{
    CameraConfig out;
    out.makerAndModelNames = makerAndModelNamesFrom(j.at("makerAndModelNames"));
    out.bands = bandsFrom(j.at("bands"));
    out.shutterType = j.at("shutterType").get<std::string>();
    out.sensor = sensorFrom(j.at("sensor"));
    out.time = listFrom<TimeConfig>(j.at("time"), timeFrom);
    out.heightAboveTakeOff = exifKeyFrom(j.at("heightAboveTakeOff"));
    out.gps = listFrom<GeolocationConfig>(j.at("gps"), geolocationFrom);
    out.imu = listFrom<OrientationConfig>(j.at("imu"), orientationFrom);
    out.pixelRanges = pixelRangesFrom(j.at("pixelRanges"));
    if (const json* v = optionalField(j, "imageWidth")) out.imageWidth = numberFrom<int>(*v);
    if (const json* v = optionalField(j, "imageHeight")) out.imageHeight = numberFrom<int>(*v);
    if (const json* v = optionalField(j, "pixelSizeInMicrometers")) out.pixelSizeInMicrometers = numberFrom<double>(*v);
    if (const json* v = optionalField(j, "lensModel")) out.lensModel = v->get<std::string>();
    if (const json* v = optionalField(j, "focalLengthLabel")) out.focalLengthLabel = v->get<std::string>();
    if (const json* v = optionalField(j, "digitalZoomRatio")) out.digitalZoomRatio = exifKeyFrom(*v);
    // A rolling-shutter camera's line readout, first row to last: without it the camera
    // is calibrated and stitched as if every row were taken at once, and its photos of a moving
    // drone land metres off the ground they show.
    if (const json* v = optionalField(j, "readoutTimeInMilliseconds")) {
        // Read with get<double>() because the check below is stricter than a range test. Zero is
        // refused too, so leaving the field out is the way to give no readout time.
        const double readout = v->get<double>();
        if (!std::isfinite(readout) || readout <= 0.0)
            throw std::runtime_error("readoutTimeInMilliseconds must be a positive number of milliseconds");
        out.readoutTimeInMilliseconds = readout;
    }
    // Kept with the rolling-shutter readout: without the lag the Sequoia's RGB photos
    // are placed where the drone was 69 ms earlier, 1 m back along a 15 m/s line, and the map shifts.
    if (const json* v = optionalField(j, "geotagLagInMilliseconds")) {
        // Unlike the readout time, a lag may be zero or negative: 69 and -69 pass, while 1000 and
        // -1000 are both refused.
        const double lag = v->get<double>();
        // A second or more is not a camera firing late but a clock set wrong.
        if (!std::isfinite(lag) || std::abs(lag) >= 1000.0)
            throw std::runtime_error("geotagLagInMilliseconds must be a number of milliseconds below one second");
        out.geotagLagInMilliseconds = lag;
    }
    // Once the object is present its internalsOptimization text is required; it is stored as
    // written, with no check of its wording here.
    if (const json* v = optionalField(j, "proposedSettings"))
        out.proposedSettings = CameraProposedSettings{v->at("internalsOptimization").get<std::string>()};
    return out;
}

// Reads one calibrated camera. Image size and pixel size are required here, although cameraFrom
// treats them as optional.
CameraInternalsConfig internalsFrom(const json& j)
{
    CameraInternalsConfig out;
    out.imageWidth = numberFrom<int>(j.at("imageWidth"));
    out.imageHeight = numberFrom<int>(j.at("imageHeight"));
    out.pixelSizeInMicrometers = numberFrom<double>(j.at("pixelSizeInMicrometers"));
    // The pair list wins if both forms are present. In the older form every model name is joined
    // to the one maker: makerName "A" with modelNames ["X", "Y"] gives the pairs A/X and A/Y.
    if (j.contains("makerAndModelNames")) {
        out.makerAndModelNames = makerAndModelNamesFrom(j.at("makerAndModelNames"));
    } else {
        const auto models = j.at("modelNames").get<std::vector<std::string>>();
        // Without a makerName the maker stays unrestricted, so such an entry is told apart by its
        // model name alone.
        MatchingString maker = Anything{};
        if (const json* v = optionalField(j, "makerName")) maker = EqualString{v->get<std::string>()};
        for (const auto& model : models) out.makerAndModelNames.push_back({maker, EqualString{model}});
    }
    if (const json* v = optionalField(j, "lensModel")) out.lensModel = v->get<std::string>();
    if (const json* v = optionalField(j, "focalLengthLabel")) out.focalLengthLabel = v->get<std::string>();
    // Bands and shutter type may be left out, but they are tested with contains(), so a null value
    // throws instead of counting as absent.
    if (j.contains("bands")) out.bands = bandsFrom(j.at("bands"));
    if (j.contains("shutterType")) out.shutterType = j.at("shutterType").get<std::string>();
    if (const json* v = optionalField(j, "serialNumber")) out.serialNumber = v->get<std::string>();
    out.sensor = sensorFrom(j.at("sensor"));
    out.pixelRanges = pixelRangesFrom(j.at("pixelRanges"));
    if (const json* v = optionalField(j, "description")) out.description = v->get<std::string>();
    return out;
}

RigRelativeConfig rigRelativeFrom(const json& j)
{
    RigRelativeConfig out;
    // Read as uint64_t, so an index of -1 is refused and does not wrap to a huge number.
    out.rigCameraIndex = numberFrom<uint64_t>(j.at("rigCameraIndex"));
    out.rigRelativePosition = fixedArrayFrom<3>(j.at("rigRelativePosition"));
    // The rotation may come from metadata or a fixed value; the position and both tolerances are
    // fixed numbers of the file.
    out.rigRelativeRotation = keyAndValueFrom<Double3>(j.at("rigRelativeRotation"));
    out.rigRelativePositionTolerance = fixedArrayFrom<3>(j.at("rigRelativePositionTolerance"));
    out.rigRelativeRotationTolerance = fixedArrayFrom<3>(j.at("rigRelativeRotationTolerance"));
    const json& settings = j.at("proposedSettings");
    out.proposedSettings = {settings.at("optimization").get<std::string>(), settings.at("ignore").get<bool>()};
    return out;
}

RigConfig rigFrom(const json& j)
{
    RigConfig out;
    out.rigName = j.at("rigName").get<std::string>();
    out.rigCameraIndex = exifKeyFrom(j.at("rigCameraIndex"));
    // The reference index may come from metadata or a fixed value, while the optional processing
    // reference below it can only be a number in the file.
    out.rigReferenceCameraIndex = keyAndValueFrom<uint64_t>(j.at("rigReferenceCameraIndex"));
    if (const json* v = optionalField(j, "rigProcessingReferenceCameraIndex"))
        out.rigProcessingReferenceCameraIndex = numberFrom<uint64_t>(*v);
    out.rigRelatives = listFrom<RigRelativeConfig>(j.at("rigRelatives"), rigRelativeFrom);
    out.captureUID = exifKeyFrom(j.at("captureUID"));
    out.flightUID = exifKeyFrom(j.at("flightUID"));
    // Rig cameras whose files carry no rig name (the shipped multispectral rig's older firmware)
    // are found by their maker and model instead; without these names each band of one capture
    // would be processed as an unrelated single camera.
    if (const json* v = optionalField(j, "makerAndModelNames")) out.cameraNames = makerAndModelNamesFrom(*v);
    return out;
}

// One JSON value from the stream; whatever follows it is not examined.
json parseFirstValue(std::istream& in)
{
    // Empty or malformed input makes the extraction throw a parse error, so a value that is
    // returned was read completely.
    json value;
    in >> value;
    return value;
}

CameraModelsDatabase cameraModelsFrom(const json& j)
{
    CameraModelsDatabase out;
    // The version is stored for the caller and not compared with anything, so a different number
    // alone does not stop the load.
    out.version = numberFrom<uint64_t>(j.at("version"));
    out.cameras = listFrom<CameraConfig>(j.at("cameras"), cameraFrom);
    out.rigs = listFrom<RigConfig>(j.at("rigs"), rigFrom);
    return out;
}

InternalsDatabase internalsDatabaseFrom(const json& j)
{
    InternalsDatabase out;
    out.version = numberFrom<uint64_t>(j.at("version"));
    out.cameras = listFrom<CameraInternalsConfig>(j.at("cameras"), internalsFrom);
    return out;
}

template <typename Database, typename Convert>
Database loadFile(const std::string& path, const char* prefix, Convert convert)
{
    // Opening, parsing and converting all lie inside the try, so each std::exception leaves as a
    // DatabaseError. The message is prefix, cause, " in " and path, for example "Unable to load
    // camera database: Database file cannot be opened in cameras.json".
    try {
        // The path is taken as UTF-8 on every platform; a plain narrow string would be read in the
        // local code page on Windows and miss files with non-ASCII names.
        std::ifstream in(std::filesystem::u8path(path), std::ios::binary);
        if (!in) throw std::runtime_error("Database file cannot be opened");
        // The parsed document is a temporary that ends with this statement. That works because the
        // converters copy what they need, so the records must not keep pointers or references into
        // the JSON.
        return convert(parseFirstValue(in));
    } catch (const std::exception& error) {
        throw DatabaseError(std::string(prefix) + error.what(), path);
    }
}

} // namespace

// Library exceptions and the converters' std::runtime_error reach the caller unwrapped, as there
// is no path to report.
CameraModelsDatabase parseCameraModelsDatabase(const std::string& text)
{
    std::istringstream in(text);
    return cameraModelsFrom(parseFirstValue(in));
}

InternalsDatabase parseInternalsDatabase(const std::string& text)
{
    std::istringstream in(text);
    return internalsDatabaseFrom(parseFirstValue(in));
}

CameraModelsDatabase loadCameraDatabase(const std::string& path)
{
    return loadFile<CameraModelsDatabase>(path, "Unable to load camera database: ", cameraModelsFrom);
}

// Reads the JSON form of the internals records; loadUserConfigDatabase fills the same
// InternalsDatabase type from XML and reports its errors differently.
InternalsDatabase loadUserCameraDatabase(const std::string& path)
{
    return loadFile<InternalsDatabase>(path, "Unable to load legacy internals database: ", internalsDatabaseFrom);
}

} // namespace kwarel::cameracreation
