#include "kwarel_calibration_impl/InputValidation.h"

#include <cmath>
#include <filesystem>
#include <fstream>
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

void validateCaptureImages(const std::vector<api::Capture>& captures) {
  namespace fs = std::filesystem;
  for (const api::Capture& capture : captures)
    for (const api::ImageRecord& image : capture.images) {
      const fs::path path = fs::path(image.path);
      std::error_code error;
      if (!fs::exists(path, error)) throw std::runtime_error("Image " + image.path + " does not exist.");
      if (fs::is_directory(path, error)) throw std::runtime_error("Image " + image.path + " is a directory.");
      if (!fs::is_regular_file(path, error) || !std::ifstream(path, std::ios::binary))
        throw std::runtime_error("Image " + image.path + " cannot be opened.");
      // The camera records of the work files keep only a positive pixel size.
      if (!(image.sensor.pixelSize > 0.0) || !std::isfinite(image.sensor.pixelSize))
        throw std::runtime_error("Invalid pixel size for image " + image.path);
      if (image.bandWeights.empty()) throw std::runtime_error("Empty bands in image " + image.path);
      for (const auto& band : image.bandWeights)
        if (!std::isfinite(band.second) || band.second < 0.0 || band.second > 1.0)
          throw std::runtime_error("Invalid weight in image " + image.path);
    }
}

void validateResources(const api::Resources& resources) {
  namespace fs = std::filesystem;
  if (resources.maxCPUs == 0) throw std::runtime_error("Input setting maxCPUs must be greater than zero.");
  if (resources.maxRamMB == 0) throw std::runtime_error("Input setting maxRamMB must be greater than zero.");
  const std::string& workspace = resources.resultsFolder;
  const fs::path path = fs::path(workspace);
  std::error_code error;
  if (!fs::exists(path, error)) throw std::runtime_error("Workspace " + workspace + " does not exist.");
  if (!fs::is_directory(path, error)) throw std::runtime_error("Workspace " + workspace + " is not a directory.");
  if (!fs::is_empty(path, error) || error) throw std::runtime_error("Workspace " + workspace + " is not empty.");
}

}  // namespace kwarel::calibration
