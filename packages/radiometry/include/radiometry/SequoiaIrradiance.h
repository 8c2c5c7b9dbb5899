#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "radiometry/SensorInfo.h"

namespace kwarel::ioimage::metadata {
class ExifView;
}

namespace kwarel::radiometry::optical {

using CalibrationTable = std::unordered_map<uint32_t, std::array<uint32_t, 3>>;

std::vector<uint8_t> decodeBase64(const std::string& text);
// Groups of four unsigned numbers "key, a, b, c"; any other part count gives an empty table.
CalibrationTable parseCalibrationTable(const std::string& text);
// At most one value; throws std::out_of_range when a table lacks the needed key.
std::vector<float> goldenSensitivity(const std::string& sensitivityText, const CalibrationTable& golden,
                                     const CalibrationTable& measurement, uint32_t gainIndex);
// Sun-sensor readings of a Parrot Sequoia image (raw sensor values, not scaled).
void readSequoiaIrradianceCalibration(const ioimage::metadata::ExifView& view, SensorInfo& info);

} // namespace kwarel::radiometry::optical
