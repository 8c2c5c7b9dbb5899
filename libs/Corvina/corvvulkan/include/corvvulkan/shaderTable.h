#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace corv::vulkan {

// The SPIR-V modules compiled into the program, keyed by file name ("matching.comp.spv").
// Immutable after static initialisation; look entries up with shaderModuleBytes or `at`.
extern const std::unordered_map<std::string, std::vector<uint8_t>> shaderBinaries;

// The bytes of one module; an unknown name throws std::out_of_range
// "invalid unordered_map<K, T> key".
const std::vector<uint8_t>& shaderModuleBytes(const std::string& name);

} // namespace corv::vulkan
