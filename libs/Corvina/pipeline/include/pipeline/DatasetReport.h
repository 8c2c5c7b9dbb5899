#pragma once

#include "pipeline/CameraModelSource.h"
#include "pipeline/CorrectionTypeCompatibility.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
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
    std::string path;
    std::optional<CaptureIdentification> capture;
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
    struct Band {
        std::uint32_t type = 0;  // corv::image::BandType
        std::int32_t centralWavelength = 0;
        std::int32_t wavelengthFwhm = 0;
        std::string name;
    };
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
        double latitude = 0.0;  // NaN without a location
        double longitude = 0.0;
        double altitude = 0.0;
        std::string time;  // "%Y-%m-%d %H:%M:%S" or "<unknown time>"
        std::vector<std::string> files;
        std::vector<CameraDescription> imageCameras;
        std::vector<Band> bands;
        bool supported = true;
    };
    struct BandConfiguration {
        std::vector<Band> bands;
        std::vector<std::uint64_t> captureIndices;
    };
    // One per (camera-model source, camera name): the texts and the number of its camera, as in
    // CameraDescription.
    struct CameraData {
        bool fromDatabase = false;
        bool exactMatch = true;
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
        CameraModelSource source = CameraModelSource::database;
        std::vector<std::uint64_t> captureIndices;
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
    bool radiometricCorrectionPossible = false;
    std::vector<CorrectionTypeCompatibility> correctionTypeCompatibility;
    // 0 none found; 1 found and used; 2 found, not for all cameras; 3 reflectance factors missing.
    std::uint32_t reflectanceTargetStatus = 0;
    std::vector<std::string> reflectanceTargetTypes;
    bool weatherConditionRelevant = false;
    std::vector<std::string> missingThermalCalibrationSerials;
    bool panSharpeningPossible = false;
    bool independentRigAlignmentNeeded = false;
    std::uint64_t processedFileCount = 0;
};

std::string toString(ImportFailureKind kind);
std::string toString(ImportWarningKind kind);
// The report as the log and the import screen show it; listCaptures adds one line per capture.
std::string toString(const DatasetReport& report, bool listCaptures);
void printImportFailures(std::ostream& out, const std::vector<ImportFailure>& failures);
void printImportWarnings(std::ostream& out, const std::vector<ImportWarning>& warnings);

} // namespace corv::pipeline
