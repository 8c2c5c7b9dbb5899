/*
 * Decides which correction type suits a set of images. checkInputs() records bad metadata as bit
 * flags, isUsableFor() tells whether those flags matter for a given type, and missingDataFor()
 * reports what the type still lacks. estimateCorrectionType() runs these for each image and tries
 * the types in a fixed order of preference, returning the first that enough images allow. If no
 * type gets that far, or all images are thermal, the result is None.
 */
#include "radiometry/CorrectionTypeEstimation.h"

#include "radiometry/Errors.h"
#include "radiometry/SunPosition.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <locale>
#include <sstream>

namespace kwarel::radiometry::optical {
namespace {

bool equalsIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return false;
    const std::locale locale;
    // The lengths are equal at this point, so one index serves both strings.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(a[i], locale) != std::toupper(b[i], locale)) return false;
    return true;
}

// An empty list counts as not provided and passes; a list that is there must have one entry per
// band.
template <typename List>
bool lengthFits(const List& list, uint64_t bandCount)
{
    return list.empty() || list.size() == bandCount;
}

// True for an empty list, so absent values are not reported as bad ones.
bool allPositive(const std::vector<float>& values)
{
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v) && v > 0; });
}

// Correction types a member's problem blocks: 1-5 (camera), 2-5 (sky sensor), one type, none.
bool blocks(uint32_t bit, CorrectionType type)
{
    const auto t = static_cast<int32_t>(type);
    switch (bit) {
    case member::Bands:
    // Problems with these members are recorded but rule out no correction type.
    case member::BadPixels:
        return false;
    case member::SunSensorIrradiance:
    case member::SunSensorSensitivity:
    case member::SunSensorExposureTime:
        return t >= 2 && t <= 5;
    case member::RelativeRotation:
        return t == 3;
    case member::ProvidedIrradiance:
        return t == 5;
    // Members not named above concern the camera itself, and the types from 1 to 5 all build on
    // it.
    default:
        return t >= 1 && t <= 5;
    }
}

} // namespace

// Applies to single-band images only. Either the band name or a central wavelength above 5000 nm
// is enough.
bool isThermal(const std::vector<BandInfo>& bands)
{
    if (bands.size() != 1) return false;
    const auto& band = bands.front();
    if (band.name && (equalsIgnoringCase(*band.name, "Thermal IR") || equalsIgnoringCase(*band.name, "LWIR")))
        return true;
    return band.centralWavelength && *band.centralWavelength > 5000;
}

InputCheck checkInputs(const SensorInfo& s, const ImageInfo& image, const std::optional<Location>& location)
{
    InputCheck check;
    const uint64_t n = image.bandCount;
    // Kinds are bits that add up: 1 for a wrong length, 2 for a bad value, 4 for missing version
    // data. A wrong dark current length together with an iso of 0 gives problems = 3, and members
    // then names both.
    const auto problem = [&check](uint32_t kind, uint32_t bit) {
        check.problems |= kind;
        check.members |= bit;
    };
    // Lengths.
    if (!lengthFits(image.bands, n)) problem(1, member::Bands);
    if (!lengthFits(s.darkCurrent, n)) problem(1, member::DarkCurrent);
    if (!lengthFits(s.bandSensitivity, n)) problem(1, member::BandSensitivity);
    if (!lengthFits(s.badPixels, n)) problem(1, member::BadPixels);
    // The transform may be absent; otherwise it must be square with one row and one column per
    // band.
    if (!(s.colorTransform.size() == 0 || (static_cast<uint64_t>(s.colorTransform.rows()) == n &&
                                           static_cast<uint64_t>(s.colorTransform.cols()) == n)))
        problem(1, member::ColorTransform);
    if (!lengthFits(s.sunSensorIrradiance, n)) problem(1, member::SunSensorIrradiance);
    if (!lengthFits(s.sunSensorSensitivity, n)) problem(1, member::SunSensorSensitivity);
    if (!lengthFits(s.directIrradiance, n) || !lengthFits(s.scatteredIrradiance, n))
        problem(1, member::ProvidedIrradiance);
    // Values.
    if (!(std::isfinite(s.exposureTime) && s.exposureTime > 0)) problem(2, member::ExposureTime);
    if (!(std::isfinite(s.fNumber) && s.fNumber > 0)) problem(2, member::FNumber);
    if (!(s.iso > 0)) problem(2, member::Iso);
    if (!allPositive(s.bandSensitivity)) problem(2, member::BandSensitivity);
    for (const auto& list : s.badPixels)
        for (const auto& p : list)
            if (p.x < 0 || p.x >= image.width || p.y < 0 || p.y >= image.height) problem(2, member::BadPixels);
    if (!allPositive(s.sunSensorIrradiance)) problem(2, member::SunSensorIrradiance);
    if (!allPositive(s.sunSensorSensitivity)) problem(2, member::SunSensorSensitivity);
    // Unlike the camera's exposure time, this one may be 0.
    if (!(std::isfinite(s.sunSensorExposureTime) && s.sunSensorExposureTime >= 0)) problem(2, member::SunSensorExposureTime);
    if (s.sunSensorRelativeRotation &&
        !std::all_of(s.sunSensorRelativeRotation->begin(), s.sunSensorRelativeRotation->end(),
                     [](float v) { return std::isfinite(v) && v >= -360 && v <= 360; }))
        problem(2, member::RelativeRotation);
    if (!allPositive(s.directIrradiance) || !allPositive(s.scatteredIrradiance)) problem(2, member::ProvidedIrradiance);
    if (const auto* m = std::get_if<MicaSenseCalibration>(&s.cameraCalibration)) {
        if (!std::isfinite(m->coefficient2) || !std::isfinite(m->coefficient3)) problem(2, member::MicaSenseCalibration);
    }
    if (const auto* q = std::get_if<SequoiaCalibration>(&s.cameraCalibration)) {
        if (!(std::isfinite(q->sensorModelC) && q->sensorModelC >= 0)) problem(2, member::SequoiaModel);
        if (q->version == 2 && !q->sensorTemperature) problem(4, member::SequoiaVersion);
    }
    // The sun's altitude needs a capture time, a time zone state of 1 and a location. The result
    // is kept apart from the problem bits, so isUsableFor() does not look at it.
    if (image.hasCaptureTime && image.timeZoneState == 1 && location) {
        if (sunPosition(captureSeconds(image), *location).altitude < 0) check.sunBelowHorizon = 1;
    }
    return check;
}

bool isUsableFor(const InputCheck& check, CorrectionType type)
{
    if (check.problems == 0 || type == CorrectionType::None) return true;
    // Walks the member bits one at a time. SequoiaVersion must stay the highest bit, or members
    // above it would not be looked at.
    for (uint32_t bit = 1; bit <= member::SequoiaVersion; bit <<= 1)
        if ((check.members & bit) && blocks(bit, type)) return false;
    return true;
}

// Returns a sum of bits, 0 meaning complete: 1 sun sensor irradiance, 2 sensor rotation or
// orientation, 4 provided irradiance, 8 capture time. A type with pose from the camera that lacks
// both rotation and time gives 2 + 8 = 10. An empty irradiance list counts as missing here,
// although checkInputs() accepts it.
uint32_t missingDataFor(const SensorInfo& s, const ImageInfo& image, CorrectionType type)
{
    const uint32_t sensorCount = s.sunSensorIrradiance.size() != image.bandCount ? 1 : 0;
    const uint32_t time = (!image.hasCaptureTime || image.timeZoneState != 1 || !(image.captureTime > 0)) ? 8 : 0;
    switch (type) {
    case CorrectionType::SkySensorWithoutAngle:
        return sensorCount;
    case CorrectionType::SkySensorWithAnglePoseFromCamera:
        return sensorCount | (s.sunSensorRelativeRotation ? 0 : 2) | time;
    case CorrectionType::SkySensorWithAnglePoseFromIMU:
        return sensorCount | (s.sunSensorOrientation ? 0 : 2) | time;
    case CorrectionType::SkySensorWithProvidedIlluminationModel:
        return ((s.directIrradiance.size() != image.bandCount || s.scatteredIrradiance.size() != image.bandCount) ? 4 : 0) |
               time;
    default:
        return 0;
    }
}

CorrectionType estimateCorrectionType(const std::vector<EstimationItem>& items, int32_t weatherCondition,
                                      const MessageCallback& messages)
{
    // Has to come first: all_of is true for an empty list, which would then pass for a thermal
    // camera.
    if (items.empty()) throw InvalidData("Empty input to estimateCorrectionType");
    if (std::all_of(items.begin(), items.end(), [](const auto& item) { return isThermal(std::get<1>(item).bands); })) {
        report(messages, "is a thermal camera, no optical radiometric correction.");
        return CorrectionType::None;
    }
    using T = CorrectionType;
    // Listed from most to least preferred, as the first type with enough images wins. Weather
    // condition 2 leaves out the two types that take the sensor's pose from camera or IMU.
    const std::vector<T> candidates =
        weatherCondition == 2 ? std::vector<T>{T::SkySensorWithProvidedIlluminationModel, T::SkySensorWithoutAngle, T::Camera}
                              : std::vector<T>{T::SkySensorWithProvidedIlluminationModel, T::SkySensorWithAnglePoseFromCamera,
                                               T::SkySensorWithAnglePoseFromIMU, T::SkySensorWithoutAngle, T::Camera};
    // The checks do not depend on the type, so they are done once per image and reused for all
    // candidates.
    std::vector<InputCheck> checks;
    for (const auto& [sensor, image, location] : items) checks.push_back(checkInputs(sensor, image, location));
    const size_t total = items.size();
    for (const T t : candidates) {
        size_t allowing = 0;
        size_t belowHorizon = 0;
        for (size_t i = 0; i < total; ++i) {
            const auto& [sensor, image, location] = items[i];
            const bool night = usesSunAngle(t) && checks[i].sunBelowHorizon;
            if (night) ++belowHorizon;
            // Whatever the type, an image also needs a band sensitivity or a color transform and
            // must not be marked as normalized. Night rules it out just for types that use the sun
            // angle.
            const bool allows = missingDataFor(sensor, image, t) == 0 && isUsableFor(checks[i], t) &&
                                (!sensor.bandSensitivity.empty() || sensor.colorTransform.size() > 0) &&
                                sensor.isNormalized != 1 && !night;
            if (allows) ++allowing;
        }
        // Sent even if the type then falls short of the threshold, so several messages can precede
        // the result.
        if (allowing > 0 && messages) {
            std::ostringstream text;
            text << allowing << " / " << total << " images allow correction type " << toString(t);
            if (belowHorizon > 0)
                text << "\nWarning: For " << belowHorizon
                     << " images, the sun is below the horizon according to the time and location of the acquisition.";
            messages(text.str());
        }
        // Strictly more than 80 percent must allow the type: 4 of 5 images are not enough, 9 of 10
        // are.
        if (static_cast<float>(allowing) > static_cast<float>(total) * 0.8f) return t;
    }
    return CorrectionType::None;
}

} // namespace kwarel::radiometry::optical
