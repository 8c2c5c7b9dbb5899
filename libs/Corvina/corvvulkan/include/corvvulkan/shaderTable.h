#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace corv::vulkan {

// The SPIR-V modules compiled into the program, keyed by file name ("matching.comp.spv").
// Immutable after static initialisation; the consumers read it with the engine's checked `at`
// (lookup of helper.h: an unknown name throws std::out_of_range "invalid unordered_map<K, T> key").
extern const std::unordered_map<std::string, std::vector<uint8_t>> shaderBinaries;

} // namespace corv::vulkan
