/*
 * Builds a dataset report from two lists of captures, those pending for processing and the
 * unsupported ones, plus import messages and radiometry inputs. makeDatasetReport drives the work:
 * addCapturesToReport runs once per list and fills both the report and shared working tables,
 * which are then turned into camera entries and ranked band configurations. A capture is
 * identified throughout by its position in report.captures. The pending list must go in first,
 * because its report indices are later used directly as indices into that list.
 */
#include "pipeline/DatasetReportBuilder.h"
#include "pipeline/GraphBuilderImpl.h"

#include "pipeline/CameraModelSource.h"

#include "geocamera/CaptureHelpers.h"
#include "utils/TimeText.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <tuple>

namespace corv::pipeline {

// The report's helpers; named (not anonymous) because the report's working tables hold their types.
namespace report_detail {

using Band = image::BandInfo;

// Equal sets of bands compare equal whatever their order.
std::vector<Band> canonicalBands(const std::vector<image::BandInfo>& bands)
{
    // Sorting works on a copy, so the caller's list keeps its order. Type decides first, then
    // central wavelength, width and name; lists holding the same bands as {red, green} and {green,
    // red} come out identical.
    std::vector<Band> out(bands);
    std::sort(out.begin(), out.end(), [](const Band& a, const Band& b) {
        return std::tie(a.type, a.centralWavelength, a.wavelengthFwhm, a.name) <
               std::tie(b.type, b.centralWavelength, b.wavelengthFwhm, b.name);
    });
    return out;
}

// Expects bands already put in order by canonicalBands: both the comparison and the hash depend on
// element order, so an unsorted list would open a second entry for the same set.
struct BandsKey {
    std::vector<Band> bands;
    bool operator==(const BandsKey& o) const { return bands == o.bands; }
};
struct BandsKeyHash {
    std::size_t operator()(const BandsKey& k) const
    {
        // Starting from the band count and multiplying before each mix makes the result depend on
        // position as well as content. Type is shifted by 40 bits and central wavelength by 20, so
        // that small values of the fields land in different parts of the word.
        std::size_t h = k.bands.size();
        for (const auto& b : k.bands)
            h = h * 1000003u ^ (std::size_t(b.type) << 40 ^ std::size_t(b.centralWavelength) << 20 ^
                                std::size_t(b.wavelengthFwhm) ^ std::hash<std::string>()(b.name));
        return h;
    }
};

using BandCollector = std::unordered_map<BandsKey, std::vector<std::uint64_t>, BandsKeyHash>;

// Configurations with more captures first, then those with more bands.
std::vector<DatasetReport::BandConfiguration> bandConfigurations(const BandCollector& collector)
{
    std::vector<DatasetReport::BandConfiguration> out;
    for (const auto& [key, captures] : collector)
        out.push_back({key.bands, captures});
    // The collector is a hash map with no useful order, hence the sort. 10 captures with 1 band
    // rank before 4 captures with 5 bands; at 10 captures each, the one with 5 bands leads.
    // makeDatasetReport takes the front element as the main configuration.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        if (a.captures.size() != b.captures.size())
            return a.captures.size() > b.captures.size();
        return a.bands.size() > b.bands.size();
    });
    return out;
}

// The names are tied to the order of the alternatives in CameraParameters; reordering or inserting
// one there requires the same change here.
std::string cameraKindName(const kwarel::cameracreation::CameraParameters& parameters)
{
    switch (parameters.index()) {
    case 0: return "perspective";
    case 1: return "fisheye";
    case 2: return "spherical";
    default: return "unknown";
    }
}

// Serves failures and warnings alike. The code is cast to a failure kind without a check, so for a
// warning the caller must ignore kind and cast the code itself.
ImportFailure importRecord(const kwarel::cameracreation::CaptureWarning& warning)
{
    ImportFailure record;
    record.kind = static_cast<ImportFailureKind>(warning.code);
    record.details = warning.message;
    for (const auto& image : warning.images) {
        // The capture identification stays empty for an image without details; its path is still
        // reported.
        ImportFile file{image.path, std::nullopt, std::nullopt};
        if (image.details)
            file.capture = ImportFile::CaptureIdentification{image.details->cameraModelName, image.details->imageUid,
                                                             image.details->captureUid};
        record.files.push_back(std::move(file));
    }
    return record;
}

} // namespace report_detail

using namespace report_detail;

// The working tables of one report: camera usage by (source, camera name), the last description
// of every camera name and the band configuration collector.
struct DatasetReportTables {
    // The ordered key makes report.cameras come out by source number, then by name.
    std::map<std::pair<std::int32_t, std::string>, std::vector<std::uint64_t>> cameraUsage;
    std::map<std::string, DatasetReport::CameraDescription> descriptions;
    // Keeps growing over both addCapturesToReport calls, so a ranking taken after the second
    // covers pending and unsupported captures together.
    BandCollector bands{8};
};

void GraphBuilderImpl::addCapturesToReport(const std::vector<ReportCapture>& captures, bool supported,
                                           DatasetReportTables& tables, DatasetReport& report)
{
    // Numbering continues where the report stands: after 3 pending captures, 2 unsupported ones
    // get indices 3 and 4.
    const std::uint64_t first = report.captures.size();
    for (std::size_t k = 0; k < captures.size(); ++k) {
        const std::uint64_t index = first + k;
        const auto& capture = *captures[k].capture;
        std::vector<DatasetReport::CameraDescription> cameras;
        bool rigImage = false;
        for (const auto& image : capture.images) {
            auto description = makeCameraDescription(image);
            auto& usage = tables.cameraUsage[{static_cast<std::int32_t>(image.source), description.name}];
            // Indices only rise, so comparing with the last entry is enough to list a capture once
            // per camera, even when several of its images share that camera.
            if (usage.empty() || usage.back() != index)
                usage.push_back(index);
            // Stored as a copy before the move below empties the description. A later image with
            // the same camera name overwrites it.
            tables.descriptions[description.name] = description;
            cameras.push_back(std::move(description));
            rigImage = rigImage || image.rigCameraIndex.has_value();
        }
        report.captures.push_back(makeCaptureData(captures[k], std::move(cameras), supported));
        report.processedFiles += capture.images.size();
        const auto& data = report.captures.back();
        // A position of exactly 0, 0 counts as missing, while latitude 0 with longitude 10 is
        // accepted. A capture without a usable position still appears in the captures, file count
        // and camera usage, but joins no band configuration and leaves the multi-image and rig
        // flags alone.
        if (std::isfinite(data.latitude) && std::isfinite(data.longitude) &&
            !(data.latitude == 0.0 && data.longitude == 0.0)) {
            tables.bands[{canonicalBands(*captures[k].bands)}].push_back(index);
            report.hasMultiImageCaptures = report.hasMultiImageCaptures || capture.images.size() > 1;
            report.hasRigImages = report.hasRigImages || rigImage;
        } else {
            report.capturesWithoutGps.push_back(index);
        }
    }
}


// A missing maker or model gets a visible placeholder, whereas the other optional texts become
// empty strings. The name doubles as the key of the working tables.
DatasetReport::CameraDescription makeCameraDescription(const kwarel::cameracreation::CaptureImage& image)
{
    const auto& info = image.modelInfo;
    DatasetReport::CameraDescription d;
    d.name = image.cameraModelName;
    d.maker = info.make.value_or("<unknown maker>");
    d.model = info.model.value_or("<unknown model>");
    d.lensModel = info.lensModel.value_or("");
    d.focalLength = info.focalLength.value_or("");
    d.imageSize = std::to_string(image.width) + "x" + std::to_string(image.height);
    d.serialNumber = info.serialNumber.value_or("");
    d.cameraKind = cameraKindName(image.parameters);
    d.softwareVersion = info.software.value_or("");
    d.cameraUid = image.cameraModelId;
    return d;
}

DatasetReport::CaptureData makeCaptureData(const ReportCapture& capture,
                                           std::vector<DatasetReport::CameraDescription> cameras, bool supported)
{
    const auto& c = *capture.capture;
    DatasetReport::CaptureData data;
    const auto location = geocamera::optionalCaptureLocation(c.location);
    // The position holds latitude in x and longitude in y.
    data.latitude = location.position.x();
    data.longitude = location.position.y();
    data.altitude = location.position.z();
    if (c.time)
        data.time = utils::formatTime(static_cast<std::int64_t>(c.time->seconds), "%Y-%m-%d %H:%M:%S",
                                      c.time->timezone == kwarel::cameracreation::Timezone::UTC);
    else
        data.time = "<unknown time>";
    for (const auto& image : c.images)
        data.files.push_back(image.description.path);
    // The caller builds the cameras in image order, so files[i] and imageCameras[i] describe the
    // same image.
    data.imageCameras = std::move(cameras);
    // Keeps the bands in the capture's own order; the sorted form is used just for grouping. The
    // pointer must not be null.
    data.bands = *capture.bands;
    data.supported = supported;
    return data;
}

// Maps camera model ids to a rig and a place in it: the images of a capture with rig id 5 get {5,
// 0}, {5, 1} and so on. The indices must refer to the pending list, and one beyond its end throws.
CameraTable rigCamerasByUid(const std::vector<ReportCapture>& pending, const std::vector<std::uint64_t>& indices)
{
    CameraTable table;
    for (const auto index : indices) {
        if (index >= pending.size())
            throw std::logic_error("Inconsistent input");
        const auto& capture = pending[index];
        for (std::uint64_t i = 0; i < capture.capture->images.size(); ++i)
            table.emplace(capture.capture->images[i].cameraModelId, geocamera::RigCameraId{capture.rigId, i});
    }
    return table;
}

std::vector<std::string> allImagePaths(const std::vector<ReportCapture>& pending,
                                       const std::vector<ReportCapture>& unsupported)
{
    std::vector<std::string> paths;
    for (const auto* group : {&pending, &unsupported})
        for (const auto& c : *group)
            for (const auto& image : c.capture->images)
                paths.push_back(image.description.path);
    return paths;
}

DatasetReport makeDatasetReport(const std::vector<ReportCapture>& pending, const std::vector<ReportCapture>& unsupported,
                                const DatasetReportSources& sources)
{
    DatasetReport report;
    DatasetReportTables tables;
    tables.bands.max_load_factor(1.0f);
    GraphBuilderImpl::addCapturesToReport(pending, true, tables, report);
    // Ranked before the unsupported captures are added, so these indices stay below pending.size()
    // and fit rigCamerasByUid. The ranking for the report follows once both lists are in.
    const auto pendingConfigurations = bandConfigurations(tables.bands);
    GraphBuilderImpl::addCapturesToReport(unsupported, false, tables, report);
    report.bandConfigurations = bandConfigurations(tables.bands);

    for (const auto& [key, captures] : tables.cameraUsage) {
        const auto source = static_cast<CameraModelSource>(key.first);
        DatasetReport::CameraData camera;
        camera.fromDatabase = isFromCameraDatabase(source); // throws for a source above 7
        camera.supported = isSupported(source);
        // Usage is split by source and name but descriptions by name alone, so one name seen under
        // two sources yields two entries sharing the last description.
        const auto description = tables.descriptions.find(key.second);
        if (description != tables.descriptions.end())
            camera.description = description->second;
        camera.source = source;
        camera.captures = captures;
        report.cameras.push_back(std::move(camera));
    }

    for (const auto& w : sources.importFailures)
        report.importFailures.push_back(importRecord(w));
    for (const auto& w : sources.importWarnings) {
        const auto record = importRecord(w);
        // Takes the files and text from the record but casts the original code to the warning
        // enum, since record.kind is of the failure type.
        report.importWarnings.push_back({static_cast<ImportWarningKind>(w.code), record.files, record.details});
    }
    report.multiImageCaptures = report.hasMultiImageCaptures;

    const auto paths = allImagePaths(pending, unsupported);
    // Without a pending capture that has a usable position there is no configuration to take rigs
    // from, and the radiometry summary gets an empty table.
    const CameraTable cameras =
        pendingConfigurations.empty() ? CameraTable{}
                                      : rigCamerasByUid(pending, pendingConfigurations.front().captures);
    const std::vector<std::string> serials(sources.sensorSerialNumbers.begin(), sources.sensorSerialNumbers.end());
    const auto summary =
        summarizeRadiometry(sources.correctionTypes, sources.targetResults, serials, sources.rigs, cameras, paths);
    report.radiometricCorrectionAvailable = summary.radiometricCorrectionAvailable;
    report.correctionTypeCompatibility = summary.correctionTypeCompatibility;
    report.reflectanceTargetDetection = summary.reflectanceTargetDetection;
    report.reflectanceTargetTypes = summary.reflectanceTargetTypes;
    report.weatherConditionRelevant = summary.weatherConditionRelevant;
    report.missingThermalCalibrationSerials = summary.missingThermalCalibrationSerials;

    if (!report.bandConfigurations.empty()) {
        // This main configuration may contain unsupported captures, so its indices must be looked
        // up in report.captures, not in pending.
        const auto& main = report.bandConfigurations.front();
        report.panchromaticSharpeningPossible = std::any_of(main.bands.begin(), main.bands.end(), [](const Band& b) {
            return b.type == image::BandType::Panchromatic;
        });
        std::unordered_set<std::string> models;
        for (const auto index : main.captures) {
            const auto& capture = report.captures[index];
            // One multi-image capture per model of the first camera is examined. The size test
            // comes first so that a single-image capture does not mark its model as seen and hide
            // a later rig capture.
            if (capture.imageCameras.size() <= 1 || !models.insert(capture.imageCameras.front().model).second)
                continue;
            for (const auto& camera : capture.imageCameras) {
                // Cameras without rig relative settings are passed over; a single match in any
                // examined capture sets the flag.
                const auto settings = sources.rigRelativeSettings.find(camera.cameraUid);
                if (settings != sources.rigRelativeSettings.end() && settings->second.optimization == 3)
                    report.independentRigAlignmentNeeded = true;
            }
        }
    }
    return report;
}

} // namespace corv::pipeline
