/*
 * Turns one grey image into a measured reflectance target, or into a failure reason at the first
 * step that does not work out. Marker observations select a pattern, the pattern's first marker
 * gives a pose, and the pattern's vendor decides how the reflectance is read. The pose then places
 * the reflective area in the image. The correspondences and bearings are shared by the pose and
 * scale steps and have to be replaced together.
 */
#include "reflectancetarget/Detection.h"

#include "reflectancetarget/PanelCatalogue.h"

#include <stdexcept>

namespace kwarel::reflectancetarget {
namespace {

using Reason = ReflectanceTargetFailureReason;

} // namespace

TargetDetectionResult detectTarget(const SensorDescription& sensor, const ShutterModel& shutter, const GreyImage& image)
{
    auto observations = findMarkers(image);
    if (observations.empty()) return Reason::InvalidInput;
    TargetPattern pattern;
    try {
        pattern = findTargetPattern(observations);
    } catch (const std::runtime_error&) {
        return Reason::NoTargetDetected;
    }
    // The index is kept because the Orvelane branch measures the other markers' rotations against
    // this same observation.
    const auto ref = findMatchingObservation(pattern.markers.front(), observations);
    if (!ref) return Reason::ImageIncompatible;
    // One marker is enough for a first pose: its four corners give four image-to-target pairs.
    auto correspondences = makeCorrespondences(pairMarkers({pattern.markers.front()}, {observations[*ref]}));
    auto bearings = computeBearings(correspondences.imagePoints, sensor, shutter);
    // Bearings and target points are matched by position, so a shorter bearing list can't be used
    // for the pose.
    if (bearings.size() < correspondences.imagePoints.size()) return Reason::UnknownReflectanceFactors;
    TargetPose pose;
    try {
        pose = estimatePose(bearings, correspondences.targetPoints);
        pose = refinePose(correspondences.imagePoints, correspondences.targetPoints, sensor, shutter, pose);
    } catch (const std::exception&) {
        return Reason::BadlyExposed;
    }

    TargetObservation observation;
    observation.reflectAreas.emplace_back();
    auto& area = observation.reflectAreas.front();
    if (pattern.vendor == "micasense") {
        observation.type = ReflectanceTargetType::MicaSense;
        const std::string& text = observations.front().text;
        observation.identifier = panelIdentifier(text);
        if (isLegacyPanel(observation.identifier)) return Reason::IoError;
        // Values printed in the code win over the catalogue. If neither has the panel, the
        // reflectance keeps its default and detection still succeeds.
        if (auto fromText = panelReflectanceFromText(text)) {
            area.reflectance = *fromText;
        } else if (auto fromCatalogue = findPanelReflectance(text)) {
            area.reflectance = *fromCatalogue;
        }
    } else if (pattern.vendor == "orvelane") {
        observation.type = ReflectanceTargetType::Orvelane;
        const auto rotations = markerRotations(observations, *ref);
        if (rotations.size() != observations.size()) return Reason::ImageIncompatible;
        // Has to run before assignMarkers, which compares corner j of an observation with corner j
        // of a projected spec.
        alignCorners(rotations, observations);
        const auto assignment = assignMarkers(sensor, shutter, pose, pattern.markers, observations);
        if (assignment.empty()) return Reason::ImageIncompatible;
        try {
            auto payload = decodeOrvelanePayload(orderedMarkerCodes(observations, rotations, assignment));
            observation.identifier = payload.serial;
            area.reflectance = std::move(payload.bands);
        } catch (const std::runtime_error&) {
            return Reason::ImageIncompatible;
        }
        // All six markers now replace the single reference marker, giving 24 point pairs instead
        // of 4. The earlier pose serves as the starting value for the second refinement.
        correspondences = makeCorrespondences(pairAssigned(pattern.markers, observations, assignment));
        bearings = computeBearings(correspondences.imagePoints, sensor, shutter);
        if (bearings.size() < correspondences.imagePoints.size()) return Reason::UnknownReflectanceFactors;
        try {
            pose = refinePose(correspondences.imagePoints, correspondences.targetPoints, sensor, shutter, pose);
        } catch (const std::exception&) {
            return Reason::BadlyExposed;
        }
    } else if (pattern.vendor == "sentera") {
        observation.type = ReflectanceTargetType::Sentera;
        if (auto curve = senteraReflectance(observations.front().text)) area.reflectance = *curve;
    }
    area.pixelPolygon = projectReflectArea(sensor, shutter, pattern.reflectArea, pose);
    observation.orientation = pose.angles;
    observation.position = pose.position.cast<float>();
    const auto points = bearingsToPixels(bearings, sensor, shutter);
    // Uses whichever correspondences produced the current bearings: one marker for MicaSense and
    // Sentera, six for Orvelane.
    const auto scale = metersPerPixel(points, correspondences.targetPoints);
    if (!scale) return Reason::RadiometricCorrectionFailed;
    observation.metersPerPixel = *scale;
    return observation;
}

} // namespace kwarel::reflectancetarget
