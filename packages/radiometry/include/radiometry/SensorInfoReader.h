#pragma once

#include "radiometry/SensorInfo.h"
#include "radiometry/Types.h"

#include <string>
#include <vector>

namespace kwarel::ioimage::metadata {
class ExifView;
}

namespace kwarel::radiometry::optical {

// Reads one image's radiometric metadata; reports unusable single keys through the callback.
// Image-library errors that escape become Error; parse errors of malformed texts propagate.
SensorInfo readSensorInfo(const ioimage::metadata::ExifView& view, const ImageInfo& info,
                          const MessageCallback& messages);

// Make equal to `make` and, unless the list is empty, model equal to one of `models`.
bool isCamera(const ioimage::metadata::ExifView& view, const std::string& make,
              const std::vector<std::string>& models);

} // namespace kwarel::radiometry::optical
