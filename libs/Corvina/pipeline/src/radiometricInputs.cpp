/*
 * Prepares the inputs of the radiometric processing and runs the reflectance target detection.
 * linearTransformation and radiometryImageInfo convert camera and capture data into the values
 * that processing expects. detectReflectanceTargets lets the detection work on the results in
 * place, then downgrades successes with incomplete reflectance factors and finally logs each
 * record. The caller's single progress function both receives the progress and decides on
 * cancellation.
 */
#include "pipeline/RadiometricInputs.h"

#include "checkedLookup.h"

#include "geocamera/CaptureHelpers.h"
#include "ioimage/converters/PixelRangeAndWeights.h"
#include "utils/Log.h"

#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <variant>

namespace corv::pipeline {

namespace optical = kwarel::radiometry::optical;

// Returns scale and offset such that value * scale + offset takes the minimum to 0 and the maximum
// to 1. A range of 100 to 300 gives scale 0.005 and offset -0.5, so 300 becomes 1.5 - 0.5 = 1.
std::pair<double, double> linearTransformation(const kwarel::ioimage::BasicImageProperties& properties,
                                               const kwarel::cameracreation::RangeConfig& pixelRange)
{
    // Checked before the range is looked at, so Float32 is refused even with a fixed range.
    if (properties.pixelType == kwarel::ioimage::PixelType::Float32)
        throw std::runtime_error(
            "Error while obtaining linear transformation. Float32 datasets are not supported currently.");
    float minimum = 0.0f, maximum = 0.0f;
    if (const auto* fixed = std::get_if<kwarel::cameracreation::PixelRangeConfig>(&pixelRange)) {
        minimum = fixed->min;
        maximum = fixed->max;
    } else if (std::holds_alternative<kwarel::cameracreation::DynamicRangeConfig>(pixelRange)) {
        const auto defaults = kwarel::ioimage::converters::defaultPixelRangeAndWeights(properties);
        const auto* range = std::get_if<kwarel::ioimage::PixelRange>(&defaults.range);
        // The estimate of a pixel type is a fixed range; were it dynamic again there would be
        // no bounds to map from, so it is refused like any other unsupported kind.
        if (!range)
            throw std::runtime_error("unsupported pixel range type");
        CORV_LOG(log::Warning) << "dynamic pixel range not supported, using estimated parameters";
        minimum = range->min;
        maximum = range->max;
    } else {
        throw std::runtime_error("unsupported pixel range type");
    }
    const float difference = maximum - minimum;
    // An empty range would divide by zero; with scale and offset both 0, each pixel maps to 0
    // instead. The absolute value lets a reversed range through, which gives a negative scale.
    if (std::abs(difference) < std::numeric_limits<float>::epsilon())
        return {0.0, 0.0};
    const double scale = 1.0 / static_cast<double>(difference);
    return {scale, -static_cast<double>(minimum) * scale};
}

std::pair<std::optional<kwarel::radiometry::Location>, kwarel::radiometry::ImageInfo>
radiometryImageInfo(const kwarel::cameracreation::Capture& capture, std::uint64_t cameraIndex)
{
    constexpr double kRadiansPerDegree = 0.017453292519943295;
    std::optional<kwarel::radiometry::Location> location;
    // A projected location is refused and counts as none.
    const auto geographic = geocamera::captureLocation(capture.location);
    // The position is converted from degrees to radians, so 180 becomes about 3.14159. For the
    // other alternatives of the variant the location stays empty.
    if (const auto* value = std::get_if<geocamera::LocationValue>(&geographic))
        location = kwarel::radiometry::Location{value->position.x() * kRadiansPerDegree,
                                                value->position.y() * kRadiansPerDegree};
    const auto& image = capture.images.at(cameraIndex);
    kwarel::radiometry::ImageInfo info;
    info.pixelType = image.description.pixelType;
    info.width = image.width;
    info.height = image.height;
    info.bands = toRadiometryBands(image.description.bands);
    // Must follow the assignment of bands. invalidateIncompleteTargetResults later compares its
    // number of factors with this count.
    info.bandCount = info.bands.size();
    // Without a capture time the three time fields keep their defaults, so hasCaptureTime has to
    // be tested before the others are used.
    if (capture.time) {
        info.hasCaptureTime = true;
        info.captureTime = capture.time->seconds;
        info.timeZoneState = static_cast<std::int32_t>(capture.time->timezone);
    }
    return {location, info};
}

// Names the set bits in table order, separated by commas: mask 5 is 1 + 4 and gives "sky sensor
// value, DLS2 direct/scattered irradiance". Bits outside the table are ignored, and 0 gives an
// empty text.
std::string missingInformationText(std::uint32_t mask)
{
    static const std::pair<std::uint32_t, const char*> names[] = {{1, "sky sensor value"},
                                                                  {2, "sky sensor orientation"},
                                                                  {4, "DLS2 direct/scattered irradiance"},
                                                                  {8, "time in UTC"}};
    std::string text;
    for (const auto& [bit, name] : names)
        if (mask & bit)
            text += (text.empty() ? "" : ", ") + std::string(name);
    return text;
}

void logReflectanceTargets(const TargetResults& results, const CameraTable& cameras)
{
    CORV_LOG(log::Notice) << "Reflectance targets:";
    for (const auto& group : results)
        for (const auto& record : group) {
            const auto& camera = checkedAt(cameras, record.cameraUid);
            std::ostringstream text;
            text << "Rig " << camera.rigId << "," << camera.cameraIndex << " " << record.imagePath;
            if (const auto* failure = std::get_if<optical::TargetFailure>(&record.targetResult)) {
                if (failure->reason == optical::ReflectanceTargetFailureReason::NoTargetDetected)
                    text << ": no target detected";
                else
                    text << " failed: " << optical::toString(failure->reason);
            } else if (const auto* found = std::get_if<optical::TargetSuccess>(&record.targetResult)) {
                text << " detected target of type " << optical::toString(found->observation.type);
            } else {
                text << " skipped";
            }
            // Evaluated for failed and skipped records too, so missing sensor data is reported
            // whatever the detection found.
            const auto missing = optical::missingDataFor(record.sensorInfo, record.imageInfo, record.correctionType);
            if (missing != 0)
                text << "\n - is missing the following information in order to be compatible with the correction type "
                     << optical::toString(record.correctionType) << ": " << missingInformationText(missing);
            CORV_LOG(log::Notice) << text.str();
        }
}

namespace {

// The detection reports progress and asks separately whether to stop; one progress function
// answers both: its last answer is the cancellation.
struct CallbackAdapter {
    // Not owned: the function has to outlive the adapter. With a null pointer or an empty
    // function, cancelled stays false and the detection runs to its end.
    const std::function<bool(float)>* progress = nullptr;
    bool cancelled = false;

    void onProgress(float value)
    {
        // The function returns true to continue, hence the negation. Each call overwrites the
        // flag, so a later true withdraws an earlier request to stop.
        if (progress && *progress)
            cancelled = !(*progress)(value);
    }
    bool isCancelled() const { return cancelled; }
};

} // namespace

void detectReflectanceTargets(TargetResults& results, const CameraTable& cameras,
                              const std::function<bool(float)>& progress)
{
    // Both lambdas below refer to this one local object, which is how an answer given to the
    // progress call reaches the cancellation query. They must not be kept beyond this function.
    CallbackAdapter adapter{&progress};
    optical::examineTargetImages(
        results, [&adapter](float fraction) { adapter.onProgress(fraction); },
        [&adapter] { return adapter.isCancelled(); });
    // Has to come before the logging, so that a target with unknown factors is logged as failed
    // and not as detected. Both steps also follow a cancelled detection that returns normally, and
    // then work on whatever results it left.
    invalidateIncompleteTargetResults(results);
    logReflectanceTargets(results, cameras);
}

} // namespace corv::pipeline
