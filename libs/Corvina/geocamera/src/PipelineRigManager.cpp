/*
 * Builds one GeolocatedCamera from a capture and the rig it belongs to, logging and returning null
 * when a location, image, alignment or thumbnail step fails. Location and, if asked for, images
 * are read first; then the capture's camera offsets align the rig, which supplies the camera
 * models, rotations, translations and fused frame. A thumbnail is warped from the images before
 * they move into the result. Tolerances and the clock offset come from the capture itself, as the
 * rig is shared between captures.
 */
#include "geocamera/PipelineRigManager.h"

#include "geocamera/CaptureHelpers.h"
#include "imageio/Io.h"
#include "imageio/TiffReader.h"
#include "utils/Log.h"
#include "utils/TimeText.h"

#include <cmath>
#include <limits>

namespace corv::geocamera {

using namespace kwarel::cameracreation;

// Each half falls back on its own placeholder, so a known model still shows when the make is
// missing.
std::string makerAndModelName(const CameraModelInfo& info)
{
    return info.make.value_or("<unknown maker>") + " - " + info.model.value_or("<unknown model>");
}

std::unique_ptr<GeolocatedCamera> createGeolocatedCamera(RigManager& rigManager, const Capture& capture,
                                                         const std::vector<image::BandInfo>& bands, int32_t pixelType,
                                                         uint64_t rigId, const LoadOptions& options)
{
    std::vector<std::string> fileNames;
    for (const auto& image : capture.images) fileNames.push_back(image.description.path);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    Eigen::Vector3d location(nan, nan, 0.0);
    std::optional<Eigen::Vector3d> accuracy;
    const auto where = captureLocation(capture.location);
    // This check and the next have to precede the std::get of the location, which throws
    // std::bad_variant_access when the result holds an error text or nothing.
    if (const auto* error = std::get_if<std::string>(&where)) {
        CORV_LOG(corv::log::Error) << *error;
        return nullptr;
    }
    if (std::holds_alternative<std::monostate>(where)) {
        CORV_LOG(corv::log::Error) << "No GPS data for image " << (fileNames.empty() ? std::string() : fileNames[0]);
        return nullptr;
    }
    location = std::get<LocationValue>(where).position;
    accuracy = std::get<LocationValue>(where).accuracy;
    const Eigen::Quaterniond orientation = orientationFromCapture(capture.orientation);

    std::vector<std::unique_ptr<image::ImageBase>> images;
    if (options.loadImages) {
        for (const auto& name : fileNames) {
            auto image = imageio::readImage(name);
            // One unreadable image gives up the whole capture, since GeolocatedCamera requires as
            // many images as cameras.
            if (!image) {
                CORV_LOG(corv::log::Error) << "Could not load image at " << name;
                return nullptr;
            }
            imageio::setBandInfos(*image, bands);
            images.push_back(std::move(image));
        }
        if (images.empty()) {
            CORV_LOG(corv::log::Error) << "Could not load rig images";
            return nullptr;
        }
    }

    std::vector<Eigen::Vector3d> translations, positionTolerances, rotationTolerances;
    for (const auto& image : capture.images) {
        const auto vec = [](const Double3& v) { return Eigen::Vector3d(v[0], v[1], v[2]); };
        // The capture gives the camera's position in the rig, while the rig stores minus the
        // centre: a position of (0.1, 0, 0) becomes (-0.1, 0, 0). A camera without a position gets
        // zero, which keeps this list as long as the image list.
        translations.push_back(image.rigRelativePosition ? Eigen::Vector3d(-vec(image.rigRelativePosition->value))
                                                         : Eigen::Vector3d::Zero());
        positionTolerances.push_back(image.rigRelativePosition ? vec(image.rigRelativePosition->tolerance)
                                                               : Eigen::Vector3d::Zero());
        rotationTolerances.push_back(image.rigRelativeRotation ? vec(image.rigRelativeRotation->tolerance)
                                                               : Eigen::Vector3d::Zero());
    }
    // A rig has homographies and a fused size only after alignment, so this call comes before the
    // reads below. The placed cameras take their translations from the rig, not from this list.
    if (!rigManager.alignRig(rigId, translations)) {
        CORV_LOG(corv::log::Error) << "Could not update aligned rigs";
        return nullptr;
    }
    rig::Rig& rig = rigManager.getRig(rigId);

    int64_t timestamp = 0;
    std::string timeText;
    if (capture.time) timestamp = std::llround(capture.time->seconds);
    // A time of unknown zone is kept as local wall-clock text; a missing time gives an empty text
    // rather than the text of second 0, which would show and export the photo as taken on
    // 1 January 1970.
    if (capture.time && capture.time->timezone == Timezone::unknown) {
        // The pattern matches the one GeolocatedCamera::captureTime parses, and the zeroed
        // timestamp is what makes that method turn to the text.
        timeText = utils::formatTime(timestamp, "%Y:%m:%d %T", false);
        timestamp = 0;
    }
    const std::string cameraName =
        capture.images.empty() ? makerAndModelName({}) : makerAndModelName(capture.images[0].modelInfo);

    const auto relatives = rig.relativeRotations();
    const auto rigTranslations = rig.relativeTranslations();
    const auto homographies = rig.homographies();
    std::vector<PlacedRigCamera> cameras;
    for (size_t i = 0; i < rig.cameras().size(); ++i) {
        PlacedRigCamera placed;
        // Only the RigCamera part is assigned; homography, rotation and translation keep their
        // identity or zero defaults when the rig has no entry for this index.
        static_cast<rig::RigCamera&>(placed) = rig.cameras()[i];
        if (i < homographies.size()) placed.homography = homographies[i];
        if (i < relatives.size()) placed.rotation = relatives[i];
        if (i < rigTranslations.size()) placed.translation = rigTranslations[i];
        // One size check covers both lists, which were filled in the same loop.
        if (i < positionTolerances.size()) {
            placed.positionTolerance = positionTolerances[i];
            placed.rotationTolerance = rotationTolerances[i];
        }
        cameras.push_back(std::move(placed));
    }
    int64_t rows = 0, cols = 0;
    double focalLength = 0.0;
    if (!rig.fusedGeometry(rows, cols, focalLength)) rows = cols = 0, focalLength = 0.0;

    Thumbnail thumbnail;
    if (options.makeThumbnail) {
        if (!rig.warpImages(images, kThumbnailWidth, thumbnail.image)) {
            CORV_LOG(corv::log::Error) << "Could not fuse rig images thumbnail.";
            return nullptr;
        }
        thumbnail.rows = thumbnail.image->rows();
        thumbnail.cols = thumbnail.image->cols();
        // The mean of the two axis ratios, which can differ slightly through rounding to whole
        // pixels: 200 of 4000 columns and 150 of 3000 rows both give 0.05.
        thumbnail.scale = (double(thumbnail.cols) / double(cols) + double(thumbnail.rows) / double(rows)) * 0.5;
    }

    auto geocamera = std::make_unique<GeolocatedCamera>(
        std::move(images), std::move(cameras), focalLength, rows, cols, location, orientation, std::move(fileNames), bands,
        pixelType, rigId, capture.captureUid, rig.referenceCameraIndex(), timestamp, timeText, cameraName);
    if (options.makeThumbnail) geocamera->setThumbnail(std::move(thumbnail));
    // Kept with the geotag lag: per photo, not per camera, since the rig's sensors are
    // shared by every capture; without it a late-firing camera's photo is placed behind its spot.
    const uint64_t reference = rig.referenceCameraIndex();
    if (reference < capture.images.size()) geocamera->setClockAfterGeotag(capture.images[reference].clockAfterGeotag);
    if (accuracy) {
        geocamera->setGpsAccuracyGiven(1);
        geocamera->setGpsAccuracy(accuracy);
    }
    return geocamera;
}

} // namespace corv::geocamera
