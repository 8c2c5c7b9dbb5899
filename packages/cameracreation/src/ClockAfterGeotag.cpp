/*
 * Measures the camera clock against GPS time by walking the time configurations once and keeping
 * the first usable time of each kind. The two searches are independent, so a failure in one entry
 * neither ends the walk nor discards a time already found.
 */
#include "ClockAfterGeotag.h"

#include "cameracreation/CaptureTime.h"

#include <cmath>
#include <exception>

namespace kwarel::cameracreation {

std::optional<double> readClockAfterGeotag(const std::vector<TimeConfig>& configs,
                                           const ioimage::metadata::ExifView& view)
{
    std::optional<double> gpsTime, cameraTime;
    for (const auto& config : configs) {
        try {
            if (const auto* gps = std::get_if<GpsTimeConfig>(&config)) {
                if (gpsTime) continue;
                const auto date = toOptionalValue<std::string>(gps->date, view);
                const auto clock = toOptionalValue<std::vector<double>>(gps->clockTime, view);
                // All three clock parts are required here, while readCaptureTime fills missing
                // ones with zero.
                if (!date || !clock || clock->size() != 3) continue;
                const double seconds = parseExifDate(*date) + (*clock)[0] * 3600.0 + (*clock)[1] * 60.0 + (*clock)[2];
                if (std::isfinite(seconds)) gpsTime = seconds;
                continue;
            }
            if (cameraTime) continue;
            const auto& camera = std::get<CameraTimeConfig>(config);
            const auto text = toOptionalValue<std::string>(camera.dateTime, view);
            const auto sub = toOptionalValue<std::string>(camera.subSecPrecision, view);
            // A camera time without sub-second digits is passed over, so a later entry may still
            // supply one.
            if (!text || !sub) continue;
            const auto fraction = subSecondFraction(*sub);
            if (!fraction) continue;
            cameraTime = parseExifDateTime(*text) + *fraction;
        } catch (const std::exception&) {
            continue;  // a time the photo spells wrongly tells nothing
        }
    }
    if (!gpsTime || !cameraTime) return std::nullopt;
    // Positive when the camera clock is ahead: camera 12:00:01.25 against GPS 12:00:00 on the same
    // day gives 1.25.
    return *cameraTime - *gpsTime;
}

} // namespace kwarel::cameracreation
