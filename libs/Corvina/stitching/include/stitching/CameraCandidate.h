#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace corv::stitching {

// One camera of a camera finder's answer: its id and its distance as the finder measures it
// (squared plane distance for the 2-D tree, axis distance for the axial finder).
using CameraCandidate = std::pair<std::uint64_t, double>;
// A finder's answer, nearest first.
using CameraCandidates = std::vector<CameraCandidate>;

} // namespace corv::stitching
