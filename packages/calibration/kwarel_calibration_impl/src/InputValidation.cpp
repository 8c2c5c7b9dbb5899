#include "kwarel_calibration_impl/InputValidation.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace kwarel::calibration {

void validatePixelRange(ioimage::PixelType type, const std::optional<ioimage::PixelRange>& range,
                        const std::string& path) {
  if (!range) return;
  const ioimage::PixelRange limits = ioimage::pixelRange(type);
  const float minimumWidth = type == ioimage::PixelType::Float32 ? 1.1920929e-7f : 1.0f;
  const float width = range->max - range->min;
  // Written so that a NaN bound fails every test instead of passing them all.
  const bool valid = std::isfinite(width) && width >= minimumWidth && range->min >= limits.min &&
                     range->max <= limits.max;
  if (!valid) throw std::runtime_error("Invalid pixel range for image " + path);
}

void validateCaptures(const std::vector<api::Capture>& captures) {
  for (std::size_t i = 0; i < captures.size(); ++i) {
    if (captures[i].images.empty()) throw std::invalid_argument("Capture " + std::to_string(i) + " has no images");
    if (captures[i].referenceImageIndex >= captures[i].images.size())
      throw std::invalid_argument("Capture " + std::to_string(i) + " names no reference image");
  }
}

}  // namespace kwarel::calibration
