#pragma once

#include "pipeline/CameraModelSource.h"
#include "pipeline/CorrectionTypeCompatibility.h"
#include "pipeline/ReflectanceTargetDetectionType.h"

#include "image/BandType.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace corv::pipeline {

enum class ImportFailureKind : std::int32_t {
    FileAccessError = 0,
    FileCorrupted = 1,
    InvalidExif = 2,
    NoCameraModel = 3,
    DuplicateImage = 4,
    UnspecificError = 5,
};

enum class ImportWarningKind : std::int32_t {
    RigInconsistentCapture = 0,
    MissingRigCameraIndex = 1,
    MissingCaptureId = 2,
    InvalidExif = 3,
    InvalidSoftwareVersion = 4,
    UndistortedImage = 5,
};

struct ImportFile {
    struct CaptureIdentification {
        std::string text;
        std::uint64_t cameraUid = 0;
        std::uint64_t captureUid = 0;
    };
    // What the import screen reads of an image's own metadata, when it was read: the EXIF make and
    // whether the drone's "dewarping" was on at capture.
    struct Metadata {
        std::string make;
        bool dewarped = false;
    };
    std::string path;
    std::optional<CaptureIdentification> capture;
    std::optional<Metadata> metadata;
};

struct ImportFailure {
    ImportFailureKind kind = ImportFailureKind::UnspecificError;
    std::vector<ImportFile> files;
    std::string details;
};

struct ImportWarning {
    ImportWarningKind kind = ImportWarningKind::InvalidExif;
    std::vector<ImportFile> files;
    std::string details;
};

// What the image import produced, summarised before processing starts.
struct DatasetReport {
    // A band as the image library describes it (type, central wavelength, FWHM, name).
    using Band = image::BandInfo;
    // The camera of one image (the same texts and number a CameraData entry carries).
    struct CameraDescription {
        std::string name;
        std::string maker;
        std::string model;
        std::string lensModel;
        std::string focalLength;
        std::string imageSize;  // width "x" height
        std::string serialNumber;
        std::string cameraKind;  // "perspective", "fisheye", "spherical" or "unknown"
        std::string softwareVersion;
        std::uint64_t cameraUid = 0;
    };
    struct CaptureData {
        double latitude = std::numeric_limits<double>::quiet_NaN();  // NaN without a location
        double longitude = std::numeric_limits<double>::quiet_NaN();
        double altitude = std::numeric_limits<double>::quiet_NaN();
        std::string time;  // "%Y-%m-%d %H:%M:%S" or "<unknown time>"
        std::vector<std::string> files;
        std::vector<CameraDescription> imageCameras;
        std::vector<Band> bands;
        bool supported = true;
        // The report text's names: the time in the EXIF form "yyyy:MM:dd hh:mm:ss", the images, one
        // camera record (with its serial number) per image, and whether the event is supported.
        std::string captureTime() const;
        const std::vector<std::string>& imagePaths() const { return files; }
        const std::vector<CameraDescription>& imageRecords() const { return imageCameras; }
        bool valid() const { return supported; }
    };
    struct BandConfiguration {
        std::vector<image::BandInfo> bands;
        std::vector<std::uint64_t> captures;
        // The report text's name of the captures.
        const std::vector<std::uint64_t>& captureIndices() const { return captures; }
    };
    // One per (camera-model source, camera name).
    struct CameraData {
        bool fromDatabase = false;
        bool supported = true;
        CameraDescription description;
        CameraModelSource source = CameraModelSource::database;
        std::vector<std::uint64_t> captures;
        // The report text's names: an exact match is a supported source; the captures by index.
        bool exactMatch() const { return supported; }
        const std::vector<std::uint64_t>& captureIndices() const { return captures; }
        const std::string& cameraId() const { return description.name; }
        const std::string& makerName() const { return description.maker; }
        const std::string& modelName() const { return description.model; }
        const std::string& lensModel() const { return description.lensModel; }
        const std::string& focalLength() const { return description.focalLength; }
        const std::string& imageSize() const { return description.imageSize; }
        const std::string& firmware() const { return description.softwareVersion; }
    };

    std::vector<BandConfiguration> bandConfigurations;
    std::vector<CameraData> cameras;
    std::vector<std::uint64_t> capturesWithoutGps;
    std::vector<CaptureData> captures;
    std::vector<ImportFailure> importFailures;
    std::vector<ImportWarning> importWarnings;
    bool hasMultiImageCaptures = false;
    bool hasRigImages = false;
    std::optional<bool> multiImageCaptures;
    bool radiometricCorrectionAvailable = false;
    std::vector<CorrectionTypeCompatibility> correctionTypeCompatibility;
    ReflectanceTargetDetectionType reflectanceTargetDetection = ReflectanceTargetDetectionType::NONE;
    std::vector<std::string> reflectanceTargetTypes;
    bool weatherConditionRelevant = false;
    std::vector<std::string> missingThermalCalibrationSerials;
    bool panchromaticSharpeningPossible = false;
    bool independentRigAlignmentNeeded = false;
    std::uint64_t processedFiles = 0;
    // The GPU is offered for every dataset; the run falls back to the processors when it fails.
    bool gpuAllowed = true;

    // The report text's names of the same members.
    bool radiometricCorrectionPossible() const { return radiometricCorrectionAvailable; }
    std::uint32_t reflectanceTargetStatus() const { return static_cast<std::uint32_t>(reflectanceTargetDetection); }
    bool panSharpeningPossible() const { return panchromaticSharpeningPossible; }
    std::uint64_t processedFileCount() const { return processedFiles; }
    bool radiometryPossible() const { return radiometricCorrectionAvailable; }
    bool rigRelativesAvailable() const { return hasRigImages; }
    // Several images per capture event, or images that name their rig camera: a camera rig.
    bool isRig() const { return hasRigImages || hasMultiImageCaptures; }
    bool weatherSelectable() const { return weatherConditionRelevant; }
    // Not empty when the radiometric correction types of the dataset disagree.
    const std::vector<CorrectionTypeCompatibility>& correctionTypeInconsistencies() const
    {
        return correctionTypeCompatibility;
    }
    const std::vector<std::string>& sequoiaSerialsMissingThermalFile() const { return missingThermalCalibrationSerials; }

    // Whether a firmware text ("v5.1.13-rc2", "7.4.9") names a version older than the minimum.
    static bool isFirmwareOlderThan(const std::string& firmware, const std::string& minimum);
    // A camera whose firmware is older than the minimum known to work for its model.
    static bool hasOutdatedCameraFirmware(const DatasetReport& report);
    // A camera with positioned images that is known only through a generic camera model.
    static bool hasUnsupportedCameras(const DatasetReport& report);
    // Both checks in one call: (outdated firmware, unsupported cameras).
    static std::pair<bool, bool> cameraChecks(const DatasetReport& report);
};

std::string toString(ImportFailureKind kind);
std::string toString(ImportWarningKind kind);
// The report as the log and the import screen show it; listCaptures adds one line per capture.
std::string toString(const DatasetReport& report, bool listCaptures);
void printImportFailures(std::ostream& out, const std::vector<ImportFailure>& failures);
void printImportWarnings(std::ostream& out, const std::vector<ImportWarning>& warnings);

} // namespace corv::pipeline
