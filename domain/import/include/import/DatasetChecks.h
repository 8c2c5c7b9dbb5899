#pragma once

#include "import/ProcessingPipeline.h"

#include <QString>
#include <QStringList>

// Checks of a scan's report and the estimates of the coming processing run. Stateless.
namespace import::checks {

using DatasetReport = corv::pipeline::DatasetReport;

// The capture events that the pipeline supports.
int validCaptureCount(const DatasetReport& report);
// An image of an import warning that a DJI drone took with "dewarping" on, as its metadata says.
bool isDewarpedDji(const corv::pipeline::ImportFile& image);
// The first image of the first undistorted-image warning that a DJI drone took with "dewarping"
// on, or null.
const corv::pipeline::ImportFile* firstDewarpedDjiImage(const DatasetReport& report);
// The images of a capture event, as the import screen and the file lists take them.
QStringList imagePaths(const DatasetReport::CaptureData& capture);
// Every image of the report's capture events, in their order.
QStringList processedFiles(const DatasetReport& report);

// Valid captures that have a GPS position (finite latitude and longitude).
int positionedCaptureCount(const DatasetReport& report);
// The largest distance in metres between two positioned valid captures, as the diagonal of the
// box of their latitudes and longitudes on the WGS 84 sphere; 0 with fewer than two.
double captureSpreadMeters(const DatasetReport& report);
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
std::vector<StrayCapture> strayCaptures(const DatasetReport& report);
// The reason a stray's images are left out: "its GPS position lies 10,159 km from the other 17 photos".
QString strayReason(const StrayCapture& stray, const DatasetReport::CaptureData& capture);

struct OutputSizeEstimateInput {
    double imageCount = 0.0;
    double storageMiB = 0.0; // bytes / 1048576, whole MiB
    double orthoMinGsd = 0.0;
    bool enableOrthoMinGsd = false;
    bool accurate = false;
};

// The run's time depends on how many pixels it reads and how many it writes.
struct ProcessingTimeEstimateInput : OutputSizeEstimateInput {
    int notTif = 0;
    double inputMegapixels = 0.0;          // all photos' pixels; 0: 12 per photo
    double photoWidth = 0.0;               // pixels of one photo, 0 when unknown
    double photoHeight = 0.0;
    double spanEastMeters = 0.0;           // the box of the capture positions
    double spanNorthMeters = 0.0;
    double maxSizeMegapixels = 0.0;        // the orthomosaic's size limit, 0 for none
};

struct MachineFacts {
    double totalMemoryBytes = 0.0;
    int processorPackageCount = 1;
    int logicalProcessorCount = 1;         // the processors the run may use
    static MachineFacts current();
};

// Seconds of the run's stages on the machine: reading and matching the photos, the bundle
// adjustment (or accurate calibration), the surface model and stitching, and the overviews and
// layers after it. Calibrated on runs of this program (brighton_beach on 4 threads); a machine
// with more processors shares the parallel stages among them.
struct StageSeconds {
    double import = 0.0;
    double bundle = 0.0;
    double stitch = 0.0;
    double finish = 0.0;
    double total() const { return import + bundle + stitch + finish; }
};
// The orthomosaic's megapixels the run will write: the photos' full resolution (about 0.56 of
// the pixels read, for a flight with the usual overlap), coarser by the square of the ratio for
// a minimum ground sampling distance, and no more than the size limit.
double estimatedOrthoMegapixels(const ProcessingTimeEstimateInput& input);
// The photos' own ground sampling distance in metres, from their box and their pixels; 0 when
// their size or positions are not known.
double estimatedPhotoGsd(const ProcessingTimeEstimateInput& input);
// The photos' pixels, one photo's size and the box of the positions, from the scan's report.
void addFlightFacts(const DatasetReport& report, ProcessingTimeEstimateInput& input);
StageSeconds estimatedStageSeconds(const ProcessingTimeEstimateInput& input, const MachineFacts& machine = MachineFacts::current());

// Bytes of the orthomosaic and surface model the run will write.
double estimatedOutputSize(const OutputSizeEstimateInput& input);
// Seconds the run will take on the machine: its stages' sum, at least one.
double estimatedProcessingTime(const ProcessingTimeEstimateInput& input, const MachineFacts& machine = MachineFacts::current());
// "less than %1 GiB" with the size in GiB (base 1024, as the unit says) rounded up to one decimal.
QString sizeEstimateText(double bytes);

} // namespace import::checks
