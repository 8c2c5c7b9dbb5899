#pragma once

#include "cameracreation/CaptureTime.h"
#include "cameracreation/Geolocation.h"
#include "cameracreation/HashCombine.h"
#include "cameracreation/ImageBands.h"
#include "cameracreation/SensorIdentity.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kwarel::cameracreation {

constexpr uint64_t kNoIndex = std::numeric_limits<uint64_t>::max();

struct CaptureImage {
    std::string cameraModelName;
    uint64_t cameraModelId = 0;
    int width = 0;
    int height = 0;
    double pixelSizeInMicrometers = 0.0;
    CameraParameters parameters;
    std::optional<ValueAndTolerance> rigRelativePosition;
    std::optional<ValueAndTolerance> rigRelativeRotation;  // omega, phi, kappa in radians
    ShutterType shutterType = ShutterType::Global;
    // Rolling-shutter cameras are calibrated and stitched with their readout, so the
    // readout and the geotag lag travel with the image: without them a rolling-shutter or lagging
    // camera's photos are placed metres off and the map smears.
    std::optional<double> readoutTime;  // seconds from the first to the last row; rolling shutters only
    std::optional<double> geotagLag;    // seconds the photo is taken after the moment of its geotag
    // Seconds the photo's own clock time stands after its geotag's GPS time; with the camera's lag
    // it tells this photo's own lag (see readClockAfterGeotag). Only for a camera with a lag.
    std::optional<double> clockAfterGeotag;
    ImageDescription description;
    CameraModelSource source = CameraModelSource::database;
    CameraModelInfo modelInfo;
    std::optional<uint64_t> rigCameraIndex;
    uint64_t imageUid = 0;
};

enum class CaptureKind : int32_t { rig = 0, genericRig = 1, singleCamera = 3 };

struct RigRelativeSettings {
    int optimization = 0;
    bool ignore = false;
};

struct ImageCaptureEntry {
    uint64_t captureUid = 0;
    std::string cameraModelName;
    CaptureImage image;
    std::optional<Location> location;
    std::optional<Orientation> orientation;
    std::optional<double> heightAboveTakeOff;
    std::optional<uint64_t> rigCameraIndex;
    bool isReferenceCamera = false;
    bool isProcessingReferenceCamera = false;
    CaptureKind kind = CaptureKind::singleCamera;
    std::optional<int> internalsOptimization;
    std::optional<RigRelativeSettings> rigRelativeSettings;
    SensorSignature sensorSignature;
    std::optional<CaptureTime> time;
};

struct Capture {
    std::vector<CaptureImage> images;
    uint64_t referenceCameraIndex = kNoIndex;
    std::optional<Location> location;
    std::optional<Orientation> orientation;
    std::optional<double> heightAboveTakeOff;
    std::optional<CaptureTime> time;
    CaptureKind kind = CaptureKind::singleCamera;
    uint64_t captureUid = 0;
};

struct WarningImageDetails {
    int pixelType = 0;
    int width = 0;
    int height = 0;
    uint64_t bandCount = 0;
    CameraModelInfo modelInfo;
    std::string cameraModelName;
    uint64_t imageUid = 0;
    uint64_t captureUid = 0;
};

struct WarningImage {
    std::string path;
    int page = 0;
    std::optional<WarningImageDetails> details;
};

struct CaptureWarning {
    int code = 0;
    std::vector<WarningImage> images;
    std::string message;
};

struct CaptureCreationResult {
    std::vector<std::pair<uint64_t, Capture>> captures;
    std::unordered_map<uint64_t, int> internalsOptimizationBySensor;
    std::unordered_map<uint64_t, RigRelativeSettings> rigRelativeSettingsBySensor;
    std::unordered_map<uint64_t, SensorSignature> sensorSignatureBySensor;
    std::unordered_map<uint64_t, uint64_t> processingReferenceByCapture;
    std::vector<CaptureWarning> imageWarnings;
    std::vector<CaptureWarning> captureWarnings;
    bool hasMultiCameraEntries = false;
};

// The warning image of an image placed in a capture, with its details.
WarningImage warningImageOf(const CaptureImage& image, uint64_t captureUid);
WarningImage warningImageOf(const ImageCaptureEntry& entry);

} // namespace kwarel::cameracreation
