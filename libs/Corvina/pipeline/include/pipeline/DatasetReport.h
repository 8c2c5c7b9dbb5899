#pragma once

#include "pipeline/CameraModelSource.h"
#include "pipeline/CorrectionTypeCompatibility.h"
#include "pipeline/ReflectanceTargetDetectionType.h"

#include "image/BandType.h"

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

    // The report text's names of the same members.
    bool radiometricCorrectionPossible() const { return radiometricCorrectionAvailable; }
    std::uint32_t reflectanceTargetStatus() const { return static_cast<std::uint32_t>(reflectanceTargetDetection); }
    bool panSharpeningPossible() const { return panchromaticSharpeningPossible; }
    std::uint64_t processedFileCount() const { return processedFiles; }
};

std::string toString(ImportFailureKind kind);
std::string toString(ImportWarningKind kind);
// The report as the log and the import screen show it; listCaptures adds one line per capture.
std::string toString(const DatasetReport& report, bool listCaptures);
void printImportFailures(std::ostream& out, const std::vector<ImportFailure>& failures);
void printImportWarnings(std::ostream& out, const std::vector<ImportWarning>& warnings);

} // namespace corv::pipeline
