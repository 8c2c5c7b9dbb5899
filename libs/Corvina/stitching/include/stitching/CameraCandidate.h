#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace corv::stitching {

// One camera of the axial finder's answer: its id first, then its axis distance.
using CameraCandidate = std::pair<std::uint64_t, double>;
// A finder's answer, nearest first.
using CameraCandidates = std::vector<CameraCandidate>;
// One camera of the 2-D tree finder's answer: its squared plane distance first, then its id.
using TwoDTreeCameraCandidate = std::pair<double, std::uint64_t>;
using TwoDTreeCameraCandidates = std::vector<TwoDTreeCameraCandidate>;

// The selection reads each finder's layout through these.
inline std::uint64_t candidateId(const CameraCandidate& c) { return c.first; }
inline double candidateDistance(const CameraCandidate& c) { return c.second; }
inline std::uint64_t candidateId(const TwoDTreeCameraCandidate& c) { return c.second; }
inline double candidateDistance(const TwoDTreeCameraCandidate& c) { return c.first; }

} // namespace corv::stitching
