#pragma once

#include "reflectancetarget/Markers.h"
#include "reflectancetarget/Reflectance.h"
#include "reflectancetarget/TargetPose.h"

#include <optional>
#include <string>
#include <vector>

namespace kwarel::reflectancetarget {

struct OrvelaneMarkerCode {
    std::string text;
    int32_t rotation = 0;  // quarter turns relative to the reference marker
};

struct OrvelanePayload {
    std::string serial;
    BandReflectanceTable bands;
};

// MicaSense: the QR text before its first underscore.
std::string panelIdentifier(const std::string& qrText);
// Panels whose middle number is below 1533000 are not supported.
bool isLegacyPanel(const std::string& identifier);
// The straight line through the two calibration points of a 14-digit suffix.
std::optional<ReflectancePolynomial> panelReflectanceFromText(const std::string& qrText);

std::optional<ReflectancePolynomial> senteraReflectance(const std::string& markerText);

// Orvelane: orientations and assignment of the six markers, then the payload they carry.
std::vector<int32_t> markerRotations(const std::vector<MarkerObservation>& observations, size_t reference);
void alignCorners(const std::vector<int32_t>& rotations, std::vector<MarkerObservation>& observations);
std::vector<std::vector<Eigen::Vector2d>> projectPatternMarkers(const SensorDescription& sensor,
                                                                const ShutterModel& shutter, const TargetPose& pose,
                                                                const std::vector<MarkerSpec>& specs);
std::vector<std::optional<double>> scoreObservation(const MarkerObservation& observation,
                                                    const std::vector<MarkerSpec>& specs,
                                                    const std::vector<std::vector<Eigen::Vector2d>>& projections);
std::optional<size_t> pickUnambiguous(const std::vector<std::optional<double>>& scores);
std::vector<uint64_t> assignMarkers(const SensorDescription& sensor, const ShutterModel& shutter, const TargetPose& pose,
                                    const std::vector<MarkerSpec>& specs,
                                    const std::vector<MarkerObservation>& observations);
std::vector<OrvelaneMarkerCode> orderedMarkerCodes(const std::vector<MarkerObservation>& observations,
                                                   const std::vector<int32_t>& rotations,
                                                   const std::vector<uint64_t>& assignment);
// Throws std::runtime_error for a forbidden id or a failed check.
OrvelanePayload decodeOrvelanePayload(const std::vector<OrvelaneMarkerCode>& codes);

} // namespace kwarel::reflectancetarget
