#pragma once

#include "import/ProcessingPipeline.h"

#include <QString>

// Checks of a scan's report and the estimates of the coming processing run. Stateless.
namespace import::checks {

// Whether a firmware text ("v5.1.13-rc2", "7.4.9") names a version older than the minimum.
bool isFirmwareOlderThan(const QString& firmware, const QString& minimum);
// A camera whose firmware is older than the minimum known to work for its model.
bool hasOutdatedCameraFirmware(const ScanReport& report);
// A camera with positioned images that is known only through a generic camera model.
bool hasUnsupportedCameras(const ScanReport& report);

// Valid captures that have a GPS position (finite latitude and longitude).
int positionedCaptureCount(const ScanReport& report);
// The largest distance in metres between two positioned valid captures, as the diagonal of the
// box of their latitudes and longitudes on the WGS 84 sphere; 0 with fewer than two.
double captureSpreadMeters(const ScanReport& report);
// Farther apart than this, the images are not of one area that a map can cover.
constexpr double kMaxCaptureSpreadMeters = 100000.0;

// A positioned capture that lies alone far from the flight the other captures make: a GPS that
// wrote no fix (0, 0) or a wrong one. The flight is the one group of captures (each within
// kMaxCaptureSpreadMeters of another) that can make a map; the strays are the captures of the
// smaller groups beside it. None when no group, or more than one, can make a map.
struct StrayCapture {
    int index = -1;          // in the report's captures
    double metres = 0.0;     // to the nearest capture of the flight
    int flightImages = 0;    // the images of the flight's captures
    bool alone = true;       // no other stray lies beside it
};
std::vector<StrayCapture> strayCaptures(const ScanReport& report);
// The reason a stray's images are left out: "its GPS position lies 10,159 km from the other 17 photos".
QString strayReason(const StrayCapture& stray, const ScanReport::Capture& capture);

struct OutputSizeEstimateInput {
    double imageCount = 0.0;
    double storageMiB = 0.0; // bytes / 1048576, whole MiB
    double orthoMinGsd = 0.0;
    bool enableOrthoMinGsd = false;
    bool accurate = false;
};

struct ProcessingTimeEstimateInput {
    double imageCount = 0.0;
    double storageMiB = 0.0; // bytes / 1048576, whole MiB
    double orthoMinGsd = 0.0;
    bool enableOrthoMinGsd = false;
    int notTif = 0;
    bool accurate = false;
};

// Bytes of the orthomosaic and surface model the run will write.
double estimatedOutputSize(const OutputSizeEstimateInput& input);
// Seconds the run will take on this machine, at least one.
double estimatedProcessingTime(const ProcessingTimeEstimateInput& input);
// "less than %1 GB" with the size rounded up to one decimal.
QString sizeEstimateText(double bytes);

} // namespace import::checks
