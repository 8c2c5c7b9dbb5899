#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace kwarel::radiometry::optical {

using CalibrationTable = std::unordered_map<uint32_t, std::array<uint32_t, 3>>;

std::vector<uint8_t> decodeBase64(const std::string& text);
// Groups of four unsigned numbers "key, a, b, c"; any other part count gives an empty table.
CalibrationTable parseCalibrationTable(const std::string& text);
// At most one value; throws std::out_of_range when a table lacks the needed key.
std::vector<float> goldenSensitivity(const std::string& sensitivityText, const CalibrationTable& golden,
                                     const CalibrationTable& measurement, uint32_t gainIndex);
// A complete decimal or scientific number with an optional leading '+', finite.
std::optional<double> strictNumber(const std::string& text);
// Parts between the separators, empty parts included.
std::vector<std::string> splitAt(const std::string& text, char separator);

} // namespace kwarel::radiometry::optical
