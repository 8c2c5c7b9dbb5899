#include "import/DatasetChecks.h"

#include "common/utils/SystemInfo.h"
#include "pipeline/Pipeline.h"

#include <QLocale>
#include <QObject>
#include <QThread>
#include <QSet>
#include <QStringList>

#ifdef __linux__
#include <sched.h>
#endif

#include <algorithm>
#include <cmath>
#include <limits>

namespace import::checks {

namespace {

double clampToDouble(double value, double lowest)
{
    return std::clamp(value, lowest, std::numeric_limits<double>::max());
}

} // namespace

int validCaptureCount(const DatasetReport& report)
{
    return int(std::count_if(report.captures.begin(), report.captures.end(),
                             [](const DatasetReport::CaptureData& capture) { return capture.valid(); }));
}

bool isDewarpedDji(const corv::pipeline::ImportFile& image)
{
    return image.metadata && image.metadata->dewarped && image.metadata->make == "DJI";
}

const corv::pipeline::ImportFile* firstDewarpedDjiImage(const DatasetReport& report)
{
    const auto warning = std::find_if(report.importWarnings.begin(), report.importWarnings.end(), [](const auto& issue) {
        return issue.kind == corv::pipeline::ImportWarningKind::UndistortedImage;
    });
    if (warning == report.importWarnings.end())
        return nullptr;
    const auto image = std::find_if(warning->files.begin(), warning->files.end(), isDewarpedDji);
    return image == warning->files.end() ? nullptr : &*image;
}

QStringList imagePaths(const DatasetReport::CaptureData& capture)
{
    QStringList paths;
    paths.reserve(qsizetype(capture.imagePaths().size()));
    for (const std::string& file : capture.imagePaths())
        paths.append(QString::fromStdString(file));
    return paths;
}

QStringList processedFiles(const DatasetReport& report)
{
    QStringList files;
    for (const auto& capture : report.captures)
        files += imagePaths(capture);
    return files;
}

namespace {

bool positioned(const DatasetReport::CaptureData& capture)
{
    return capture.valid() && std::isfinite(capture.latitude) && std::isfinite(capture.longitude);
}

} // namespace

int positionedCaptureCount(const DatasetReport& report)
{
    return int(std::count_if(report.captures.begin(), report.captures.end(), positioned));
}

namespace {

constexpr double kEarthRadius = 6371008.8;
constexpr double kDegree = 3.14159265358979323846 / 180.0;

// The great-circle distance in metres between two points given in degrees.
double distanceMeters(double lat1, double lon1, double lat2, double lon2)
{
    const double dLat = (lat2 - lat1) * kDegree, dLon = (lon2 - lon1) * kDegree;
    const double h = std::sin(dLat / 2) * std::sin(dLat / 2) +
                     std::cos(lat1 * kDegree) * std::cos(lat2 * kDegree) * std::sin(dLon / 2) * std::sin(dLon / 2);
    return 2.0 * kEarthRadius * std::asin(std::min(1.0, std::sqrt(h)));
}

double distanceMeters(const DatasetReport::CaptureData& a, const DatasetReport::CaptureData& b)
{
    return distanceMeters(a.latitude, a.longitude, b.latitude, b.longitude);
}

} // namespace

std::vector<StrayCapture> strayCaptures(const DatasetReport& report)
{
    std::vector<int> indices;
    for (int i = 0; i < int(report.captures.size()); ++i)
        if (positioned(report.captures[size_t(i)]))
            indices.push_back(i);
    // Groups of captures, each linked to another of its group by less than the limit.
    std::vector<int> group(indices.size(), -1);
    int groups = 0;
    for (size_t seed = 0; seed < indices.size(); ++seed) {
        if (group[seed] >= 0)
            continue;
        group[seed] = groups;
        std::vector<size_t> open{seed};
        while (!open.empty()) {
            const size_t at = open.back();
            open.pop_back();
            for (size_t other = 0; other < indices.size(); ++other)
                if (group[other] < 0 && distanceMeters(report.captures[size_t(indices[at])],
                                                       report.captures[size_t(indices[other])]) <= kMaxCaptureSpreadMeters) {
                    group[other] = groups;
                    open.push_back(other);
                }
        }
        ++groups;
    }
    if (groups < 2)
        return {};
    std::vector<int> sizes(size_t(groups), 0);
    for (int g : group)
        ++sizes[size_t(g)];
    int flight = -1;
    for (int g = 0; g < groups; ++g)
        if (sizes[size_t(g)] >= int(corv::pipeline::kMinCapturesForMap)) {
            if (flight >= 0)
                return {}; // two flights: neither is the stray of the other
            flight = g;
        }
    if (flight < 0)
        return {};
    int flightImages = 0;
    for (size_t i = 0; i < indices.size(); ++i)
        if (group[i] == flight)
            flightImages += int(report.captures[size_t(indices[i])].imagePaths().size());
    std::vector<StrayCapture> strays;
    for (size_t i = 0; i < indices.size(); ++i) {
        if (group[i] == flight)
            continue;
        StrayCapture stray;
        stray.index = indices[i];
        stray.flightImages = flightImages;
        stray.alone = sizes[size_t(group[i])] == 1;
        stray.metres = std::numeric_limits<double>::max();
        for (size_t j = 0; j < indices.size(); ++j)
            if (group[j] == flight)
                stray.metres = std::min(stray.metres, distanceMeters(report.captures[size_t(indices[i])],
                                                                     report.captures[size_t(indices[j])]));
        strays.push_back(stray);
    }
    return strays;
}

QString strayReason(const StrayCapture& stray, const DatasetReport::CaptureData& capture)
{
    const QString kilometres = QLocale(QLocale::English).toString(qlonglong(std::llround(stray.metres / 1000.0)));
    QString reason = stray.alone ? QStringLiteral("its GPS position lies %1 km from the other %2 photos")
                                 : QStringLiteral("its GPS position lies %1 km from the %2 photos of the flight");
    reason = reason.arg(kilometres).arg(stray.flightImages);
    // Latitude and longitude 0 is what a GPS without a fix writes.
    if (capture.latitude == 0.0 && capture.longitude == 0.0)
        reason += QStringLiteral(" (latitude and longitude 0: the GPS had no fix)");
    return reason;
}

namespace {

// The box of the positioned valid captures' latitudes and longitudes, and how many there are.
struct CaptureBox {
    double south = 90.0, north = -90.0, west = 180.0, east = -180.0;
    int count = 0;
};
CaptureBox captureBox(const DatasetReport& report)
{
    CaptureBox box;
    for (const auto& capture : report.captures) {
        if (!positioned(capture))
            continue;
        ++box.count;
        box.south = std::min(box.south, capture.latitude);
        box.north = std::max(box.north, capture.latitude);
        box.west = std::min(box.west, capture.longitude);
        box.east = std::max(box.east, capture.longitude);
    }
    return box;
}

} // namespace

double captureSpreadMeters(const DatasetReport& report)
{
    const CaptureBox box = captureBox(report);
    if (box.count < 2)
        return 0.0;
    return distanceMeters(box.south, box.west, box.north, box.east);
}

void addFlightFacts(const DatasetReport& report, ProcessingTimeEstimateInput& input)
{
    double megapixels = 0.0;
    for (const auto& camera : report.cameras) {
        const QStringList size = QString::fromStdString(camera.imageSize()).split(QLatin1Char('x'));
        const double width = size.size() == 2 ? size[0].trimmed().toDouble() : 0.0;
        const double height = size.size() == 2 ? size[1].trimmed().toDouble() : 0.0;
        if (width <= 0.0 || height <= 0.0)
            continue;
        int images = 0;
        for (const std::uint64_t index : camera.captureIndices())
            if (index < report.captures.size() && report.captures[size_t(index)].valid())
                images += std::max<int>(1, int(report.captures[size_t(index)].imagePaths().size()));
        megapixels += width * height * images / 1e6;
        if (width * height > input.photoWidth * input.photoHeight) {
            input.photoWidth = width;
            input.photoHeight = height;
        }
    }
    input.inputMegapixels = megapixels;
    const CaptureBox box = captureBox(report);
    if (box.count == 0)
        return;
    const double middle = (box.south + box.north) / 2.0;
    input.spanNorthMeters = distanceMeters(box.south, box.west, box.north, box.west);
    input.spanEastMeters = distanceMeters(middle, box.west, middle, box.east);
}

double estimatedOutputSize(const OutputSizeEstimateInput& input)
{
    double a = 444960416.0 - input.imageCount * 121106.6875 + input.storageMiB * 115718.5 - input.orthoMinGsd * 981209088.0;
    if (a > std::numeric_limits<double>::max())
        a = std::numeric_limits<double>::max();
    else if (a < 10485760.0)
        a = 10485760.0;
    return clampToDouble((a * double(0.333f) + a) * 5.0, 0.0);
}

namespace {

// Measured on runs of the Fast workflow (brighton_beach, 12 and 18 photos, 4 threads): seconds of
// one thread per megapixel read or written.
constexpr double kImportPerInputMegapixel = 0.15;
constexpr double kStitchPerInputMegapixel = 0.1;
constexpr double kStitchPerOrthoMegapixel = 1.8;
// Not shared among threads: per photo, and per megapixel of the overviews.
constexpr double kBundlePerPhoto = 0.1;
constexpr double kFinishPerOrthoMegapixel = 0.03;
// The full resolution writes about this share of the pixels read.
constexpr double kOrthoShareOfInput = 0.56;
// The Accurate workflow takes about three times as long; its calibration is the extra.
constexpr double kAccurateFactor = 3.0;

double inputMegapixels(const ProcessingTimeEstimateInput& input)
{
    return input.inputMegapixels > 0.0 ? input.inputMegapixels : input.imageCount * 12.0;
}

} // namespace

double estimatedPhotoGsd(const ProcessingTimeEstimateInput& input)
{
    const double a = input.photoWidth, b = input.photoHeight;
    const double w = input.spanEastMeters, h = input.spanNorthMeters;
    const double pixels = kOrthoShareOfInput * inputMegapixels(input) * 1e6;
    if (a <= 0.0 || b <= 0.0 || w < 0.0 || h < 0.0 || pixels <= a * b)
        return 0.0;
    // The map covers the box of the positions and one photo's footprint around it:
    // (w + a g)(h + b g) = pixels g^2, the positive root in g.
    const double qa = a * b - pixels, qb = w * b + h * a, qc = w * h;
    if (qc <= 0.0)
        return qb > 0.0 ? qb / -qa : 0.0;
    const double root = (-qb - std::sqrt(qb * qb - 4.0 * qa * qc)) / (2.0 * qa);
    return std::isfinite(root) && root > 0.0 ? root : 0.0;
}

double estimatedOrthoMegapixels(const ProcessingTimeEstimateInput& input)
{
    double megapixels = kOrthoShareOfInput * inputMegapixels(input);
    const double gsd = estimatedPhotoGsd(input);
    if (input.enableOrthoMinGsd && gsd > 0.0 && input.orthoMinGsd > gsd)
        megapixels *= (gsd / input.orthoMinGsd) * (gsd / input.orthoMinGsd);
    if (input.maxSizeMegapixels > 0.0)
        megapixels = std::min(megapixels, input.maxSizeMegapixels);
    return megapixels;
}

StageSeconds estimatedStageSeconds(const ProcessingTimeEstimateInput& input, const MachineFacts& machine)
{
    const double threads = std::max(1, machine.logicalProcessorCount);
    const double read = inputMegapixels(input);
    const double written = estimatedOrthoMegapixels(input);
    StageSeconds seconds;
    seconds.import = kImportPerInputMegapixel * read / threads;
    seconds.bundle = 0.5 + kBundlePerPhoto * input.imageCount;
    seconds.stitch = (kStitchPerInputMegapixel * read + kStitchPerOrthoMegapixel * written) / threads;
    seconds.finish = 0.5 + kFinishPerOrthoMegapixel * written;
    if (input.accurate)
        seconds.bundle += (kAccurateFactor - 1.0) * (seconds.import + seconds.bundle + seconds.stitch);
    return seconds;
}

// The sum of the run's stages from the pixels it reads and writes on the processors it may use. A
// fixed formula of the photo count, storage and machine alone gave brighton_beach's one-minute run
// about four minutes on 4 processors, and fell below zero for a TIFF flight on 15 processors (its
// floor of one second): the progress bar's remaining time was wrong from the start.
double estimatedProcessingTime(const ProcessingTimeEstimateInput& input, const MachineFacts& machine)
{
    return clampToDouble(estimatedStageSeconds(input, machine).total(), 1.0);
}

QString sizeEstimateText(double bytes)
{
    // Counted in units of 2^30 bytes and named GiB: "GB" would tell the user a base of 1000,
    // a size about 7 % smaller than the disk space the map will take.
    const double g = std::ceil(bytes * 10.0 * 9.313225746154785e-10) / 10.0;
    return QObject::tr("less than %1 GiB").arg(QLocale().toString(g, 'f', 1));
}

MachineFacts MachineFacts::current()
{
    MachineFacts facts;
    facts.totalMemoryBytes = double(common::utils::SystemInfo::totalPhysicalMemory());
    facts.processorPackageCount = std::max(1, common::utils::SystemInfo::cpuCount());
    // The processors this process may run on (taskset, a container's share), as the run's
    // thread pools count them.
    int usable = QThread::idealThreadCount();
#ifdef __linux__
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof(set), &set) == 0)
        usable = CPU_COUNT(&set);
#endif
    facts.logicalProcessorCount = std::max(1, usable);
    return facts;
}

} // namespace import::checks
