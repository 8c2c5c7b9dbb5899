#pragma once

#include "cameracreation/CaptureRecords.h"
#include "ioimage/gdal/DatasetInspection.h"
#include "ioimage/readers/ImagePath.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kwarel::cameracreation {

// The four databases that capture creation reads; never changed while captures are created.
struct CameraDatabases {
    CameraModelsDatabase cameraModels;
    InternalsDatabase legacy;
    InternalsDatabase user;
    InternalsDatabase mixpanel;
};

// Called for every image entry made from a file (not for results served from a cache); may run on
// several threads at once.
using MetadataCallback = std::function<void(const ioimage::ImagePath&, uint64_t imageUid,
                                            const ioimage::ImageProperties&, const ioimage::metadata::ExifView&,
                                            const ioimage::readers::MetadataReader&)>;
// Supplies an image identifier when the metadata has none.
using CameraUidCallback = std::function<uint64_t(const ioimage::ImagePath&, const ioimage::metadata::ExifView&)>;

struct FileCaptureResult {
    std::vector<ImageCaptureEntry> entries;
    std::vector<CaptureWarning> imageWarnings;
    std::vector<CaptureWarning> captureWarnings;
};

// Quantities an image identifier is derived from when no other source gives one.
struct UidInput {
    CameraModelInfo info;
    std::optional<Location> location;
    std::optional<Orientation> orientation;
    std::optional<CaptureTime> time;
    std::optional<uint64_t> rigCaptureUid;
    ExifKeyAndOrValue<std::vector<std::string>> bandNames;
    ExifKeyAndOrValue<std::vector<float>> centralWaveLengths;
    std::optional<uint64_t> rigCameraIndex;
    std::optional<RigConfig> rig;
};

// Capture warning codes of one file.
constexpr int kCaptureWarningPixelUid = 0;
constexpr int kCaptureWarningMissingRigIndex = 1;
constexpr int kCaptureWarningXmpUid = 2;
constexpr int kCaptureWarningDuplicate = 4;
constexpr int kCaptureWarningFileFailed = 5;

FileCaptureResult createCapture(const std::string& path, const CameraDatabases& databases,
                                const MetadataCallback& metadataCallback, const CameraUidCallback& cameraUidCallback);

std::optional<uint64_t> imageUid(const std::string& path, const ioimage::metadata::ExifView& fileView, size_t pageCount,
                                 uint32_t page, const CameraUidCallback& callback, const UidInput& input,
                                 std::vector<CaptureWarning>& imageWarnings);
std::optional<uint64_t> readXmpCameraUid(const std::string& path, const ioimage::metadata::ExifView& fileView,
                                         uint32_t page, std::vector<CaptureWarning>& imageWarnings);
std::optional<uint64_t> cameraUidFromCallback(const std::string& path, const ioimage::metadata::ExifView& fileView,
                                              size_t pageCount, uint32_t page, const CameraUidCallback& callback,
                                              std::vector<CaptureWarning>& imageWarnings);
std::optional<uint64_t> derivedImageUid(const ioimage::metadata::ExifView& fileView, size_t pageCount, uint32_t page,
                                        const UidInput& input);
std::optional<uint64_t> pixelDataUid(const std::string& path, uint32_t page, std::vector<CaptureWarning>& imageWarnings);

} // namespace kwarel::cameracreation
