/*
 * Declares the position and attitude records of one image and the functions that read them from
 * its metadata under a camera's configuration. Two entry points take the whole camera record, and
 * the narrower readers each take one configuration: geographic, projected, yaw-pitch-roll or
 * omega-phi-kappa. The readers return an optional, so a missing position or attitude stays
 * distinct from one that is really zero.
 */
#pragma once

#include "cameracreation/CameraDatabaseRecords.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kwarel::cameracreation {

// Where a location's reference-system identifier came from.
enum CrsOrigin : int { CrsFromMetadata = 1, CrsFromCameraRecord = 2, CrsFromGenericRecord = 3, CrsMissing = 4 };

// The horizontal and vertical reference systems keep separate origins, held as plain int with
// CrsOrigin values. Both start as CrsMissing, so a default-built location at 0, 0, 0 claims no
// reference system.
struct Location {
    double x = 0.0, y = 0.0, z = 0.0;
    Double3 accuracies{};
    std::string crs;
    int horizontalCrsOrigin = CrsMissing;
    int verticalCrsOrigin = CrsMissing;
};

// Carries no data; its presence in the variant tells how the three angles are to be read.
struct YawPitchRollKind {};
struct OmegaPhiKappaKind {
    std::string crs;
};

struct Orientation {
    Double3 angles{};      // radians
    Double3 accuracies{};  // radians
    // The first alternative is the default, so an Orientation whose kind is left unset counts as
    // yaw-pitch-roll.
    std::variant<YawPitchRollKind, OmegaPhiKappaKind> kind;

    // Composes R(yaw, pitch, roll) with R(dy, dp, dr); only for yaw-pitch-roll angles.
    void applyYawPitchRollOffset(double yawOffset, double pitchOffset, double rollOffset);
};

std::optional<Location> readOptionalLocation(const CameraConfig& camera, const ioimage::metadata::ExifView& view,
                                             bool fromLegacyDatabase, std::vector<WarningInfo>& warnings);
std::optional<Location> readOptionalGeographicLocation(const GeographicGeolocationConfig& config,
                                                       const ioimage::metadata::ExifView& view, bool isGeneric,
                                                       bool fromLegacyDatabase, std::vector<WarningInfo>& warnings);
std::optional<Location> readOptionalProjectedLocation(const ProjectedGeolocationConfig& config,
                                                      const ioimage::metadata::ExifView& view);
std::optional<Orientation> readOptionalOrientation(const CameraConfig& camera,
                                                   const std::optional<std::string>& imageSource,
                                                   const ioimage::metadata::ExifView& view);
std::optional<Orientation> readYawPitchRoll(const YawPitchRollConfig& config,
                                            const std::optional<std::string>& imageSource,
                                            const ioimage::metadata::ExifView& view);
std::optional<Orientation> readOptionalOmegaPhiKappa(const OmegaPhiKappaConfig& config,
                                                     const ioimage::metadata::ExifView& view);
double gpsCoordinateToDegrees(const std::vector<double>& values, const std::string& reference);
std::string crsDefinition(const std::string& horizontal, const std::string& vertical);

} // namespace kwarel::cameracreation
