#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corv::imageio {

struct TiffWriterOptions;

// The acquisition part of an image's metadata: it travels from a source raster into every raster
// derived from it (copies, renderings, indices).
struct TiffMetadata {
    std::vector<std::string> radiometricCorrections;
    std::int64_t acquisitionTimeUtc = 0; // whole seconds since 1970-01-01 UTC; <= 0 means none
    float acquisitionDuration = 0.0f;
    std::string acquisitionDateTimeUnknownZone;
    std::vector<std::string> manufacturerAndModel;

    // Copies time, duration, zone-less time text and camera list into the options, the
    // radiometric corrections only when the pixel values are kept.
    void copyTo(TiffWriterOptions& options, bool keepRadiometricCorrections) const;

    friend bool operator==(const TiffMetadata&, const TiffMetadata&) = default;
};

} // namespace corv::imageio

namespace corv::image {

// Camera, position, band and acquisition information of one picture or raster.
struct Metadata {
    std::string make;
    std::string model;
    std::string lensModel;
    std::string serialNumber;
    std::string software;
    std::int32_t width = 0;
    std::int32_t height = 0;
    double focalPlaneXResolution = 0.0; // pixels per millimetre
    double focalPlaneYResolution = 0.0; // pixels per millimetre
    double focalLength = 0.0;           // mm
    double focalLength35mm = 0.0;       // mm
    double perspectiveFocalLength = 0.0;
    std::string perspectiveFocalLengthUnits;
    std::string captureDateTime;
    std::string gpsLatitudeRef;
    std::string gpsLatitude;
    std::string gpsLongitudeRef;
    std::string gpsLongitude;
    std::string gpsAltitudeRef;
    double gpsAltitude = 0.0;
    std::string gpsMapDatum;
    std::int64_t gpsTimeUtc = 0; // seconds since 1970-01-01 UTC
    double gpsLongitudeAccuracy = 0.0;
    double gpsLatitudeAccuracy = 0.0;
    double gpsAltitudeAccuracy = 0.0;
    std::string captureId;
    std::string flightId;
    std::vector<std::string> bandNames;
    std::vector<std::int32_t> centralWavelengths; // nm
    std::vector<std::int32_t> wavelengthFwhms;    // nm
    double yaw = 0.0;   // degrees
    double pitch = 0.0; // degrees
    double roll = 0.0;  // degrees
    std::int32_t accurateDownscale = 0;
    std::string rigName;
    std::int32_t rigCameraIndex = 0;
    std::vector<double> rigRelatives;
    std::vector<double> principalPoint;
    std::string modelType;
    std::vector<double> fisheyeAffineMatrix;
    std::vector<double> fisheyePolynomial;
    std::vector<double> perspectiveDistortion;
    std::string dewarpData;
    std::string dewarpFlag;
    float calibratedFocalLength = 0.0f;
    float calibratedOpticalCenterX = 0.0f;
    float calibratedOpticalCenterY = 0.0f;
    imageio::TiffMetadata tiffMetadata;
    // Why the pixels of the file cannot be read (its tags could); empty for a sound file.
    std::string damage;
};

} // namespace corv::image

namespace corv::imageio {

using ImageMetadata = image::Metadata;

// Exif of a picture file, and its XMP too when `full`; errors are logged only when `full`.
// Fills `record` in place: keys missing in the file leave their members as they were. A file whose
// tags read but whose pixels do not (a damaged photo) gives true, no size, and `damage` says why.
bool readImageMetadata(const std::string& path, image::Metadata& record, bool full);
// The XMP keys of one packet.
bool readXmpPacket(const std::string& packet, image::Metadata& record);
inline bool readXmpMetadata(const std::string& packet, image::Metadata& record) { return readXmpPacket(packet, record); }
// Writes the system's band and acquisition XMP keys into an existing picture file.
bool writeImageMetadata(const std::string& path, const image::Metadata& record);
// Adds the system's XMP keys to `packet` (in and out); the packet is unchanged on failure.
bool writeXmpPacket(const image::Metadata& record, std::string& packet);

} // namespace corv::imageio
