#pragma once

#include "radiometry/Enums.h"
#include "radiometry/SensorInfo.h"
#include "radiometry/Types.h"

#include <optional>
#include <tuple>
#include <string>
#include <vector>

namespace kwarel::radiometry::optical {

// Problems: 1 a list has the wrong length, 2 a value is out of range, 4 an unsupported form.
// Members: the bits of the checked SensorInfo members (see checkInputs).
struct InputCheck {
    uint32_t problems = 0;
    uint32_t members = 0;
    uint32_t sunBelowHorizon = 0;
};

namespace member {
constexpr uint32_t Bands = 0x1, ExposureTime = 0x2, FNumber = 0x4, Iso = 0x8, DarkCurrent = 0x10,
                   BandSensitivity = 0x20, BadPixels = 0x40, ColorTransform = 0x80, SunSensorIrradiance = 0x100,
                   SunSensorSensitivity = 0x200, SunSensorExposureTime = 0x400, RelativeRotation = 0x800,
                   ProvidedIrradiance = 0x1000, MicaSenseCalibration = 0x2000, SequoiaModel = 0x4000,
                   SequoiaVersion = 0x8000;
}

bool isThermal(const std::vector<BandInfo>& bands);
InputCheck checkInputs(const SensorInfo& sensor, const ImageInfo& image, const std::optional<Location>& location);
bool isUsableFor(const InputCheck& check, CorrectionType type);
// Bits: 1 sun-sensor count, 2 orientation, 4 provided irradiance count, 8 capture time.
uint32_t missingDataFor(const SensorInfo& sensor, const ImageInfo& image, CorrectionType type);
// The stitching's name for it.
inline uint32_t missingInformation(const SensorInfo& sensor, const ImageInfo& image, CorrectionType type)
{
    return missingDataFor(sensor, image, type);
}

using EstimationItem = std::tuple<SensorInfo, ImageInfo, std::optional<Location>>;

// weatherCondition: 0 sunny, 1 overcast, 2 unknown (validated by the caller).
CorrectionType estimateCorrectionType(const std::vector<EstimationItem>& items, int32_t weatherCondition,
                                      const MessageCallback& messages);

} // namespace kwarel::radiometry::optical
