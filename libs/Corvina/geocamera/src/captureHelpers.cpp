/*
 * Turns what a capture says about its images, position and attitude into the types the rig and
 * geocamera code works with. Band lists are derived first and passed to rigCamerasFromCapture,
 * whose cameras and initial rotations form the input for a rig. Locations are brought into one
 * axis order, with projected systems refused, and missing orientations fall back to zero angles.
 * The last two functions build the camera database, from a file or empty.
 */
#include "geocamera/CaptureHelpers.h"

#include "bundle/CameraProjection.h"
#include "cameralens/conversion.h"
#include "cameracreation/CameraDatabaseJson.h"
#include "cameracreation/UserCameraXml.h"
#include "coordinates/Coordinates.h"
#include "geocamera/GeolocatedCamera.h"
#include "image/BandNaming.h"
#include "image/Rotations.h"
#include "utils/Log.h"

#include <cmath>
#include <limits>

namespace corv::geocamera {

using namespace kwarel::cameracreation;

std::vector<image::BandInfo> bandsOfCameraImage(const CaptureImage& captureImage)
{
    std::vector<image::BandInfo> out;
    bool anySet = false;
    for (const auto& band : captureImage.description.bands) {
        // One field set on any band is enough to switch off the red, green, blue default below.
        anySet = anySet || band.name || band.centralWaveLength || band.width;
        const int32_t wavelength = band.centralWaveLength.value_or(0);
        const int32_t width = band.width.value_or(0);
        const std::string name = band.name.value_or("");
        out.emplace_back(image::bandTypeFromNameAndWidth(name, wavelength, width), wavelength, width, name);
    }
    // Three bands without any description are taken as a plain colour photo. Four such bands keep
    // the type derived from empty values.
    if (out.size() == 3 && !anySet) {
        out[0].type = image::BandType::Red;
        out[1].type = image::BandType::Green;
        out[2].type = image::BandType::Blue;
    }
    return out;
}

std::vector<std::vector<image::BandInfo>> bandsOfCameraImages(const std::vector<CaptureImage>& images)
{
    std::vector<std::vector<image::BandInfo>> out;
    for (const auto& image : images) out.push_back(bandsOfCameraImage(image));
    return out;
}

RigInputs rigCamerasFromCapture(const std::vector<CaptureImage>& images, std::vector<std::vector<image::BandInfo>> bands)
{
    RigInputs inputs;
    for (size_t i = 0; i < images.size(); ++i) {
        const auto& image = images[i];
        rig::RigCamera camera;
        kwarel::SensorParameters parameters;
        // The parameters must hold one of these two models; for another alternative std::get
        // throws.
        if (const auto* p = std::get_if<kwarel::camera::PerspectiveParameters>(&image.parameters)) parameters = *p;
        else parameters = std::get<kwarel::camera::FisheyeParameters>(image.parameters);
        std::tie(camera.kind, camera.internals) = cameralens::sensorParametersToInternals(parameters);
        camera.hash = image.cameraModelId;
        camera.rows = image.height;
        camera.cols = image.width;
        // A camera without an entry in the list keeps an empty band list.
        if (i < bands.size()) camera.bands = std::move(bands[i]);
        // Rolling-shutter cameras are calibrated and stitched with their readout and geotag lag
        //; without these the rig camera is taken as instantaneous and on time, and the
        // photos of a moving drone land metres off the ground they show.
        camera.rollingShutter = image.shutterType == ShutterType::Rolling;
        camera.readoutTime = image.readoutTime;
        camera.geotagLag = image.geotagLag;
        inputs.cameras.push_back(std::move(camera));
        if (image.rigRelativeRotation) {
            const auto& a = image.rigRelativeRotation->value;
            inputs.initialRelatives.push_back(rigRelativeRotationMatrix(a[0], a[1], a[2]));
        } else {
            // The identity keeps this list as long as the camera list; RigManager::alignRig fails
            // when the two lengths differ.
            inputs.initialRelatives.push_back(Eigen::Matrix3d::Identity());
        }
    }
    return inputs;
}

// The result has three outcomes: nothing for no location, a message for a projected system, or the
// converted value.
CaptureLocationResult captureLocation(const std::optional<Location>& location)
{
    if (!location) return std::monostate{};
    const coordinates::Coordinates system(location->crs);
    if (system.isProjected()) return std::string("Projected coordinates are not supported");
    LocationValue value;
    value.position = {location->x, location->y, location->z};
    Eigen::Vector3d accuracy(location->accuracies[0], location->accuracies[1], location->accuracies[2]);
    // The result is ordered latitude, longitude. OGC:CRS84 gives 7.5, 46.5 and is swapped to 46.5,
    // 7.5; its accuracies 1, 2, 3 become 2, 1, 3 so that they stay with their axes.
    if (!system.swapsAxes()) {
        std::swap(value.position.x(), value.position.y());
        std::swap(accuracy.x(), accuracy.y());
    }
    value.accuracy = accuracy;
    return value;
}

LocationValue optionalCaptureLocation(const std::optional<Location>& location)
{
    const auto result = captureLocation(location);
    if (const auto* value = std::get_if<LocationValue>(&result)) return *value;
    // Callers recognise a missing or refused location by the NaN in x and y; the height is 0 and
    // no accuracy is given.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return {std::nullopt, Eigen::Vector3d(nan, nan, 0.0)};
}

Eigen::Quaterniond orientationFromCapture(const std::optional<Orientation>& orientation)
{
    // Zero angles are the default and stand for a camera looking straight down. Given angles are
    // passed in reverse order, so 1, 2, 3 becomes 3, 2, 1.
    Eigen::Vector3d t = Eigen::Vector3d::Zero();
    if (orientation) {
        if (orientation->kind.index() == 0)
            t = {orientation->angles[2], orientation->angles[1], orientation->angles[0]};
        else
            CORV_LOG(corv::log::Warning) << "Orientation in Omega, Phi, Kappa convention not supported, ignored.";
    }
    return corv::orientationQuaternionFromAngles(t.x(), t.y(), t.z());
}

std::unique_ptr<InternalsDatabase> makeInternalsDatabase(const std::string& path, bool fromUserXml)
{
    return std::make_unique<InternalsDatabase>(fromUserXml ? loadUserConfigDatabase(path) : loadUserCameraDatabase(path));
}

std::unique_ptr<InternalsDatabase> makeEmptyInternalsDatabase() { return std::make_unique<InternalsDatabase>(); }

} // namespace corv::geocamera
