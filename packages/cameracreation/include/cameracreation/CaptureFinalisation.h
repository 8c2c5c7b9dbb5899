/*
 * Groups assembled captures by their sensors, splits the groups into two position lists and builds
 * the final captures from both. Positions index the assembled vector, so its order must not change
 * between grouping and finalizeCaptures.
 */
#pragma once

#include "cameracreation/CaptureRecords.h"

#include <cstdint>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace kwarel::cameracreation {

struct SensorSubgroup {
    std::set<uint64_t> sensors;
    // {0, 2} stands for captures[0].second and captures[2].second.
    std::vector<size_t> captures;  // positions in CaptureCreationResult::captures
};

struct SensorGroup {
    std::set<uint64_t> sensors;
    std::vector<SensorSubgroup> subgroups;
};

// Both lists have the same type, so swapping them in the call to finalizeCaptures still compiles.
struct CapturePositions {
    std::vector<size_t> consistent;
    std::vector<size_t> inconsistent;
};

std::vector<SensorGroup> groupCapturesBySensors(const CaptureCreationResult& result);
CapturePositions splitRigGroups(const std::vector<SensorGroup>& groups);
// The capture creator's names for the two grouping steps: the parts grouped by shared identifiers,
// and the groups turned into a primary and a secondary index list.
inline std::vector<SensorGroup> groupCaptureParts(const CaptureCreationResult& result)
{
    return groupCapturesBySensors(result);
}
inline CapturePositions orderCaptureGroups(const std::vector<SensorGroup>& groups) { return splitRigGroups(groups); }
std::pair<std::vector<Capture>, std::vector<CaptureWarning>> finalizeCaptures(
    const std::vector<size_t>& consistent, const std::vector<size_t>& inconsistent,
    const std::unordered_map<uint64_t, SensorSignature>& sensorSignatureBySensor,
    const std::vector<std::pair<uint64_t, Capture>>& captures,
    const std::unordered_map<uint64_t, uint64_t>& processingReferenceByCapture);
// An empty result is distinct from kNoIndex, the default of Capture::referenceCameraIndex.
std::optional<uint64_t> chooseReferenceCamera(const Capture& capture,
                                              const std::unordered_map<uint64_t, SensorSignature>& signatures);
void changeReferenceCamera(uint64_t index, Capture& capture);
void sortCaptureImages(Capture& capture);
// Reorders in place, so positions taken earlier no longer fit this vector.
void sortCaptures(std::vector<Capture>& captures);

} // namespace kwarel::cameracreation
