#include "import/DatasetChecks.h"

#include "common/utils/SystemInfo.h"
#include "pipeline/Pipeline.h"

#include <QLocale>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace import::checks {

namespace {

QList<int> versionParts(const QString& text)
{
    QList<int> parts;
    for (const QString& part : text.split(QLatin1Char('.'), Qt::KeepEmptyParts))
        parts.append(part.toInt());
    return parts;
}

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The first "digits.digits.digits" anywhere in the text (the version of "v5.1.13-rc2" is "5.1.13"),
// or empty. The firmware text comes from the photos, so it is scanned by hand: each start fails
// or matches within the three digit runs after it, and a start inside a run that failed fails too.
QString firmwareVersion(const QString& text)
{
    const qsizetype n = text.size();
    const auto digitsFrom = [&](qsizetype at) {
        qsizetype end = at;
        while (end < n && isAsciiDigit(text[end]))
            ++end;
        return end;
    };
    qsizetype start = 0;
    while (start < n) {
        if (!isAsciiDigit(text[start])) {
            ++start;
            continue;
        }
        const qsizetype firstEnd = digitsFrom(start);
        qsizetype at = firstEnd;
        bool matched = true;
        for (int run = 0; run < 2 && matched; ++run) {
            if (at >= n || text[at] != QLatin1Char('.')) {
                matched = false;
                break;
            }
            const qsizetype end = digitsFrom(at + 1);
            matched = end > at + 1;
            at = end;
        }
        if (matched)
            return text.mid(start, at - start);
        start = firstEnd;
    }
    return {};
}

double clampToDouble(double value, double lowest)
{
    return std::clamp(value, lowest, std::numeric_limits<double>::max());
}

} // namespace

bool isFirmwareOlderThan(const QString& firmware, const QString& minimum)
{
    const QList<int> version = versionParts(firmwareVersion(firmware));
    const QList<int> least = versionParts(minimum);
    for (qsizetype i = 0; i < std::min(version.size(), least.size()); ++i)
        if (version[i] != least[i])
            return version[i] < least[i];
    return false;
}

bool hasOutdatedCameraFirmware(const ScanReport& report)
{
    struct Minimum {
        bool byModel;
        const char* name;
        const char* firmware;
    };
    static const Minimum minimums[] = {{true, "RedEdge-M", "7.5.0"}, {true, "RedEdge", "5.1.13"}, {false, "Sentera", "2.0.0"}};
    for (const auto& camera : report.cameras)
        for (const Minimum& minimum : minimums)
            if ((minimum.byModel ? camera.modelName : camera.makerName) == QLatin1String(minimum.name) &&
                isFirmwareOlderThan(camera.firmware, QLatin1String(minimum.firmware)))
                return true;
    return false;
}

bool hasUnsupportedCameras(const ScanReport& report)
{
    const QSet<int> withoutGps(report.capturesWithoutGps.begin(), report.capturesWithoutGps.end());
    for (const auto& camera : report.cameras) {
        const bool positioned = std::any_of(camera.captureIndices.begin(), camera.captureIndices.end(),
                                            [&](int index) { return !withoutGps.contains(index); });
        if (positioned && camera.source >= 2 && camera.source <= 4)
            return true;
    }
    return false;
}

namespace {

bool positioned(const ScanReport::Capture& capture)
{
    return capture.valid && std::isfinite(capture.latitude) && std::isfinite(capture.longitude);
}

} // namespace

int positionedCaptureCount(const ScanReport& report)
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

double distanceMeters(const ScanReport::Capture& a, const ScanReport::Capture& b)
{
    return distanceMeters(a.latitude, a.longitude, b.latitude, b.longitude);
}

} // namespace

std::vector<StrayCapture> strayCaptures(const ScanReport& report)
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
            flightImages += int(report.captures[size_t(indices[i])].imagePaths.size());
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

QString strayReason(const StrayCapture& stray, const ScanReport::Capture& capture)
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
CaptureBox captureBox(const ScanReport& report)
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

double captureSpreadMeters(const ScanReport& report)
{
    const CaptureBox box = captureBox(report);
    if (box.count < 2)
        return 0.0;
    return distanceMeters(box.south, box.west, box.north, box.east);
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

double estimatedProcessingTime(const ProcessingTimeEstimateInput& input)
{
    const double memoryGiB = double(common::utils::SystemInfo::totalPhysicalMemory()) * 9.313225746154785e-10;
    const float packages = float(common::utils::SystemInfo::processorPackageCount()) * -45.22573471069336f;
    const float logical = float(common::utils::SystemInfo::logicalProcessorCount()) * -46.986209869384766f;
    double t = 837.8038940429688 + input.imageCount * 0.06751421093940735 + input.storageMiB * 0.11531716585159302 -
               input.orthoMinGsd * 880.5458984375 + memoryGiB * -0.2235037386417389 + double(packages) +
               double(logical) + 120.13359069824219;
    t += input.notTif == 0 ? -507.52557373046875 : 317.06640625;
    if (input.accurate)
        t *= 10.0;
    t *= 0.5;
    return clampToDouble(t, 1.0);
}

QString sizeEstimateText(double bytes)
{
    // Counted in units of 2^30 bytes and named GiB: "GB" would tell the user a base of 1000,
    // a size about 7 % smaller than the disk space the map will take.
    const double g = std::ceil(bytes * 10.0 * 9.313225746154785e-10) / 10.0;
    return QObject::tr("less than %1 GiB").arg(QLocale().toString(g, 'f', 1));
}

} // namespace import::checks
