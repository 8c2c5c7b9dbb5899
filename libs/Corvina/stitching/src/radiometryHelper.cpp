/*
 * Gathers the calculations that surround radiometric correction: the clear-sky share of direct
 * sunlight, a text naming absent inputs, a test for whether a set of rigs is corrected, the
 * conversion of positions and camera poses into the radiometry library's structures, and the
 * scaling of finished bands. The functions do not call each other and keep no state that changes
 * between calls. Units change at this border: the projection code is given and returns degrees,
 * while the radiometry structures hold radians.
 */
#include "stitching/radiometryHelper.h"

#include "coordinates/Coordinates.h"
#include "coordinates/GeoImageTransform.h"
#include "radiometry/SkyModel.h"
#include "stitching/helper.h"
#include "utils/Log.h"

#include <Eigen/Geometry>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <variant>

namespace corv::stitching {

namespace optical = kwarel::radiometry::optical;

// Averages the positions of all images but only the capture times marked as UTC, then asks the sky
// model once for that mean place and moment. Throws when no image has a UTC time, which includes
// an empty list.
double clearSkyDirectSunlightFraction(const std::vector<RadiometryImageTriple>& images)
{
    double latitude = 0.0;
    double longitude = 0.0;
    double meanTime = 0.0;
    double first = std::numeric_limits<double>::max();
    double last = std::numeric_limits<double>::lowest();
    std::uint64_t seen = 0;
    std::uint64_t timed = 0;
    for (const auto& [sensor, image, photo] : images) {
        ++seen;
        // Running mean: each value moves the mean by its distance from it divided by the count so
        // far. 10, 20 and 30 give 10, then 15, then 20. The times below use their own count, since
        // images without UTC time add a position but no time.
        latitude += (photo.location.latitude - latitude) / static_cast<double>(seen);
        longitude += (photo.location.longitude - longitude) / static_cast<double>(seen);
        if (image.hasCaptureTime && image.timeZoneState == 1) {
            ++timed;
            first = std::min(first, image.captureTime);
            last = std::max(last, image.captureTime);
            meanTime += (image.captureTime - meanTime) / static_cast<double>(timed);
        }
    }
    if (timed == 0)
        throw std::runtime_error("Clear sky direct sunlight fraction could not be computed, since there is no capture "
                                 "with capture time in UTC");
    const auto duration = static_cast<std::int64_t>(last - first);
    CORV_LOG(log::Debug) << "Acquisition duration relevant to clear sky sun angle correction is "
                         << static_cast<std::int64_t>(std::nearbyint(static_cast<double>(duration) / 60.0))
                         << " minutes.";
    // The times are in seconds, so the limit is three hours. The hours shown come from an integer
    // division: 12600 seconds is reported as 3. The fraction is still computed after the warning.
    if (duration > 10800)
        CORV_LOG(log::Warning) << "The image acquisition extends over a period of more than " << duration / 3600
                               << " hours. Clear sky sun angle correction will likely be unreliable.";
    return optical::clearSkyDirectFractionAt(static_cast<std::int64_t>(meanTime), {latitude, longitude});
}

// Each name brings its own leading space, so the result can be appended directly to a sentence. A
// mask of 9 (1 + 8) yields the Sky Sensor value and the UTC time; 0 yields an empty text, and bits
// outside the table are ignored.
std::string missingInformationText(std::uint32_t missing)
{
    static const std::pair<std::uint32_t, const char*> names[] = {
        {1, "Sky Sensor value"}, {2, "Sky Sensor pose"}, {4, "Sky Sensor model output"}, {8, "UTC time"}};
    std::string text;
    for (const auto& [bit, name] : names)
        if ((missing & bit) != 0)
            text += std::string(" ") + name;
    return text;
}

// An entry counts only if its rig is among rigIds, so corrections set up for other rigs do not
// matter. An empty table or an empty set gives false.
bool hasRadiometricCorrection(const CorrectionTypeTable& types, const std::set<std::uint64_t>& rigIds)
{
    return std::any_of(types.begin(), types.end(), [&](const auto& entry) {
        return entry.second != optical::CorrectionType::None && rigIds.count(entry.first.rigId) > 0;
    });
}

kwarel::radiometry::CoordinateSystemInfo locationOf(const kwarel::radiometry::Location& position,
                                                   const coordinates::ProjectedCoordinates& coordinates)
{
    const coordinates::LatLng degrees{position.latitude * 57.29577951308232, position.longitude * 57.29577951308232};
    const auto point = coordinates.latLngToMeters(degrees);
    // A pixel-to-map matrix with pixels of one map unit, its origin at the position and rows
    // running downwards, hence the -1. It lets northAngle, written for images, give the angle at
    // this one spot; the result is in degrees and is converted to radians.
    Eigen::Matrix3d grid;
    grid << 1, 0, point.x(), 0, -1, point.y(), 0, 0, 1;
    const double gamma = geoimage::northAngle(grid, coordinates) * 0.017453292519943295;
    kwarel::radiometry::CoordinateSystemInfo system;
    // the columns of the rotation by gamma about the vertical: east, north, up
    system.east[0] = std::cos(gamma);
    // With gamma 0 the axes are the grid's own: east (1, 0, 0) and north (0, 1, 0).
    system.east[1] = std::sin(gamma);
    system.east[2] = 0.0;
    system.north[0] = -std::sin(gamma);
    system.north[1] = std::cos(gamma);
    system.north[2] = 0.0;
    return system;
}

kwarel::radiometry::PhotogrammetryInfo photogrammetryInfoOf(const geocamera::GeolocatedCamera& camera,
                                                            const coordinates::ProjectedCoordinates& coordinates)
{
    kwarel::radiometry::PhotogrammetryInfo info;
    const auto& q = camera.orientation();
    // The scalar part goes last: x, y, z, w.
    info.orientation[0] = q.x();
    info.orientation[1] = q.y();
    info.orientation[2] = q.z();
    info.orientation[3] = q.w();
    const auto position = coordinates.metersToLatLng(camera.position().head<2>());
    info.location.latitude = position.latitude * 0.017453292519943295;
    info.location.longitude = position.longitude * 0.017453292519943295;
    return info;
}

// Computes value * normalization + offset in place, written as (value + offset / normalization) *
// normalization.
void applyNormalization(double normalization, double offset, BandArrays& bands)
{
    // A factor of 0, or one within the double epsilon of it, maps every value to 0, as the band
    // conversion does: the general form's offset / factor would turn every value of the image
    // into NaN (factor 0) or into huge or infinite values (a factor such as 1e-17).
    if (std::abs(normalization) < std::numeric_limits<double>::epsilon()) {
        for (auto& band : bands)
            band.setZero();
        return;
    }
    // Factor 2 and offset 6 give a = 3, so a value of 5 becomes (5 + 3) * 2 = 16, the same as 5 *
    // 2 + 6. The division is done in double and only its result is narrowed to float.
    const auto a = static_cast<float>(offset / normalization);
    const auto c = static_cast<float>(normalization);
    for (auto& band : bands) {
        float* p = band.data();
        const Eigen::Index n = band.size();
        for (Eigen::Index i = 0; i < n; ++i)
            p[i] = (p[i] + a) * c;
    }
}

} // namespace corv::stitching
