// The graph builder's radiometric bookkeeping of pending captures: the stitching's image information
// per rig camera, the reflectance-target scan and the dataset report.
#include "pipeline/GraphBuilderImpl.h"

#include "checkedLookup.h"

#include "geocamera/CaptureHelpers.h"
#include "image/PixelType.h"
#include "pipeline/DatasetReportBuilder.h"
#include "pipeline/IndexDomain.h"
#include "pipeline/RadiometricInputs.h"
#include "utils/Log.h"

#include <algorithm>
#include <set>

namespace corv::pipeline {
namespace {

namespace optical = kwarel::radiometry::optical;

// The image library's code of a capture image's pixel type (12-bit images load as 16-bit).
std::int32_t loadedPixelType(int capturePixelType)
{
    // The switch works on a plain int, so a code outside the three named cases also ends up as
    // Float32 instead of being rejected.
    switch (static_cast<kwarel::ioimage::PixelType>(capturePixelType)) {
    case kwarel::ioimage::PixelType::UInt8: return image::UInt8;
    case kwarel::ioimage::PixelType::UInt12:
    case kwarel::ioimage::PixelType::UInt16: return image::UInt16;
    default: return image::Float32;
    }
}

// Copies a capture image's camera model into a sensor description; the visit assigns whichever
// parameter alternative the image holds, so a new alternative must be assignable to
// sensorParameters too.
kwarel::SensorDescription sensorOf(const kwarel::cameracreation::CaptureImage& image)
{
    kwarel::SensorDescription sensor;
    sensor.name = image.cameraModelName;
    sensor.id = image.cameraModelId;
    sensor.width = image.width;
    sensor.height = image.height;
    sensor.pixelSize = image.pixelSizeInMicrometers;
    std::visit([&](const auto& parameters) { sensor.sensorParameters = parameters; }, image.parameters);
    return sensor;
}

// Only codes 2 and 3 count as a picture of a calibration panel; with any other code the image
// takes part in the positional scan alone.
bool isCalibrationPicture(const optical::SensorInfo& info) { return info.calibrationPicture == 2 || info.calibrationPicture == 3; }

// Joins two sources: path, image information and position come from the scanned record, while
// type, orientation and reflecting areas come from the successful detection.
stitching::ReflectanceTargetObservation targetObservationOf(const optical::TargetImageCandidate& record,
                                                            const optical::TargetSuccess& found)
{
    stitching::ReflectanceTargetObservation observation;
    observation.imagePath = record.imagePath;
    observation.target.type = found.observation.type;
    observation.target.orientation = found.observation.orientation;
    observation.target.reflectAreas = found.observation.reflectAreas;
    observation.imageInfo = record.imageInfo;
    observation.position = record.location;
    return observation;
}

// Taking records out leaves empty lists behind. They must go before anyone reads the first record
// of a list, as the walk over earlier results does.
void dropEmptyLists(TargetResults& results)
{
    std::erase_if(results, [](const optical::CandidateCapture& list) { return list.empty(); });
}

} // namespace

// Builds one entry per rig camera from the first pending capture of each rig. With captures of
// rigs 7, 7 and 9, the first and third are read and the second is skipped, so the scale and offset
// of that first capture stand for the whole rig. The key is the rig identifier plus the image's
// index in the capture, the same key prepareTargetDetection uses for its lookups.
stitching::ImageInfos buildImageInfoMap(const CaptureQueue& pending,
                                        const std::unordered_map<std::uint64_t, ImageMetadataEntry>& metadata)
{
    stitching::ImageInfos infos;
    std::set<std::uint64_t> handled;
    for (const auto& capture : pending) {
        if (handled.count(capture.rigId)) continue;
        const auto& images = capture.images();
        const auto bands = geocamera::bandsOfCameraImages(images);
        for (std::uint64_t c = 0; c < images.size(); ++c) {
            const auto& image = images[c];
            const ImageMetadataEntry& entry = checkedAt(metadata, image.imageUid);
            const auto [scale, offset] = linearTransformation(entry.properties, image.description.pixelRange);
            stitching::ImageInfo info;
            info.normalization = scale;
            info.offset = offset;
            info.pixelType = loadedPixelType(image.description.pixelType);
            info.serialNumber = image.modelInfo.serialNumber;
            // The image's own range: a dynamic one carries no bounds (its estimate lives in the
            // transformation only).
            if (const auto* fixed = std::get_if<kwarel::cameracreation::PixelRangeConfig>(&image.description.pixelRange)) {
                info.rangeMinimum = fixed->min;
                info.rangeMaximum = fixed->max;
                // Set only together with both bounds; without a fixed range all three fields keep
                // their defaults.
                info.rangeKind = 1;
            }
            // The band list may be shorter than the image list; an image past its end keeps its
            // default bands.
            if (c < bands.size()) info.bands = bands[c];
            infos.emplace(geocamera::RigCameraId{capture.rigId, c}, std::move(info));
        }
        handled.insert(capture.rigId);
    }
    return infos;
}

// Hands over the record of one image path and removes it from the list, so that a record can be
// taken only once. Without a match the list is unchanged and the result is empty; a match may
// leave the list empty.
std::optional<optical::TargetImageCandidate> takeTargetResult(optical::CandidateCapture& list, const std::string& path)
{
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& record) { return record.imagePath == path; });
    if (found == list.end()) return std::nullopt;
    // Moved out before the erase, which destroys the element and invalidates the iterator.
    optical::TargetImageCandidate record = std::move(*found);
    list.erase(found);
    return record;
}

// Picks the first three and last three captures: 8 captures give 0, 1, 2, 5, 6, 7. The shortcut
// starts at 6, where n - 3 is 3, so no position appears twice and the unsigned subtraction cannot
// wrap; 4 captures give 0 to 3, and none give an empty list.
std::vector<std::size_t> targetScanPositions(std::size_t n)
{
    std::vector<std::size_t> positions;
    if (n > 5)
        positions = {0, 1, 2, n - 3, n - 2, n - 1};
    else
        for (std::size_t i = 0; i < n; ++i) positions.push_back(i);
    return positions;
}

// Rebuilds targetResults and cameraTable for the captures now pending while carrying over records
// from the previous scan. Panel captures come first, then the positional sample, then captures
// that still own an earlier record.
void GraphBuilderImpl::prepareTargetDetection(const std::deque<Capture>& pending, const MetadataTable& metadata)
{
    TargetResults earlier = std::move(targetResults);
    // A moved-from container has no guaranteed content, so it is cleared before new lists are
    // added.
    targetResults.clear();
    cameraTable.clear();
    const auto takeEarlier = [&earlier](const std::string& path) -> std::optional<optical::TargetImageCandidate> {
        for (auto& list : earlier)
            if (auto record = takeTargetResult(list, path)) return record;
        return std::nullopt;
    };
    // Adds one list per capture, with one record for each camera that has a correction type; the
    // list is added even if it stays empty.
    const auto prepare = [&](const Capture& capture) {
        optical::CandidateCapture list;
        const auto& images = capture.images();
        for (std::uint64_t c = 0; c < images.size(); ++c) {
            const geocamera::RigCameraId id{capture.rigId, c};
            const auto type = checkedAt(graph.correctionTypes, id);
            if (type == optical::CorrectionType::None) continue;
            const auto& image = images[c];
            const ImageMetadataEntry& entry = checkedAt(metadata, image.imageUid);
            const stitching::ImageInfo& loading = checkedAt(graph.imageInfos, id);
            // Entered before the reuse check below, so that a carried-over record also has its
            // camera in the table. Images sharing a model identifier overwrite one another, and
            // the last one prepared stays.
            cameraTable[image.cameraModelId] = id;
            const std::string& path = image.description.path;
            // An earlier record is moved in whole, including its targetResult; none of its fields
            // are refreshed from the current metadata.
            if (auto record = takeEarlier(path)) {
                list.push_back(std::move(*record));
                continue;
            }
            optical::TargetImageCandidate record;
            record.imagePath = path;
            record.number = image.description.page;
            record.camera = sensorOf(image);
            record.shutter = kwarel::camera::GlobalShutterParameters{};
            record.cameraUid = image.cameraModelId;
            record.sensorInfo = entry.sensorInfo;
            std::tie(record.location, record.imageInfo) = radiometryImageInfo(capture.capture, c);
            // Scale and offset come from the rig camera's shared entry, not from this image's own
            // metadata.
            record.loadingTransformation = {loading.normalization, loading.offset};
            record.correctionType = type;
            list.push_back(std::move(record));
        }
        targetResults.push_back(std::move(list));
    };

    // Captures showing a calibration panel first; their rigs need no further scan.
    std::set<std::uint64_t> calibratedRigs;
    for (const auto& capture : pending) {
        // One panel picture from any camera of the capture is enough to select the whole capture.
        const bool panel = std::any_of(capture.images().begin(), capture.images().end(), [&](const auto& image) {
            return isCalibrationPicture(checkedAt(metadata, image.imageUid).sensorInfo);
        });
        if (!panel) continue;
        prepare(capture);
        calibratedRigs.insert(capture.rigId);
    }
    // Positions count over all pending captures, not per rig. Of 10 captures, 0, 1, 2, 7, 8 and 9
    // are considered, and one belonging to a calibrated rig is skipped without a substitute.
    for (const std::size_t position : targetScanPositions(pending.size()))
        if (!calibratedRigs.count(pending[position].rigId)) prepare(pending[position]);

    // Images examined before stay examined while they belong to a pending capture.
    dropEmptyLists(earlier);
    while (!earlier.empty()) {
        // Copied rather than referenced, because prepare may move this very record out of the
        // list.
        const std::string path = earlier.front().front().imagePath;
        const auto owner = std::find_if(pending.begin(), pending.end(), [&](const Capture& capture) {
            const auto paths = capture.imagePaths();
            return std::find(paths.begin(), paths.end(), path) != paths.end();
        });
        if (owner != pending.end()) prepare(*owner);
        // A record the capture did not take over (its camera is not corrected any more) goes, so
        // the walk always moves on.
        auto& front = earlier.front();
        // prepare only takes records out of the lists and never removes a list, so the front list
        // is still the same one here. This also discards records whose image is no longer pending.
        if (!front.empty() && front.front().imagePath == path) front.erase(front.begin());
        dropEmptyLists(earlier);
    }
}

void GraphBuilderImpl::detectReflectanceTargets(const std::deque<Capture>& pending, const MetadataTable& metadata,
                                                const ProgressFunction& progress)
{
    prepareTargetDetection(pending, metadata);
    // The qualification is needed: inside the class the plain name finds this member function and
    // hides the free one.
    pipeline::detectReflectanceTargets(targetResults, cameraTable, progress);
}

// Turns the scan's results into the graph's targets. It relies on the targetResults and
// cameraTable of the same scan, so detection has to run first.
void GraphBuilderImpl::collectReflectanceTargets()
{
    const auto chosen = optical::chooseReflectanceTargets(
        targetResults, [](const std::string& message) { CORV_LOG(corv::log::Info) << message; });
    // Re-keys the chosen targets from camera UID to rig camera through cameraTable.
    auto byRigCamera = changeDomain<geocamera::RigCameraIdHash>(chosen, cameraTable);
    graph.targetObservations.clear();
    for (auto& [camera, target] : byRigCamera) {
        // The record to copy is the chosen target's own image among the successful detections:
        // the first record of the camera UID may be a failed detection, holding no target data, or
        // another shot than the one chosen, and copying it would calibrate with the wrong panel.
        bool found = false;
        for (const auto& list : targetResults)
            for (const auto& record : list)
                if (!found && record.imagePath == target.imagePath &&
                    std::holds_alternative<optical::TargetSuccess>(record.targetResult)) {
                    // target refers to the map entry, so this detection also reaches
                    // graph.reflectanceTargets when the map is moved there at the end.
                    target.target = std::get<optical::TargetSuccess>(record.targetResult);
                    graph.targetObservations.emplace(camera, targetObservationOf(record, target.target));
                    found = true;
                }
        if (!found) {
            // Reverse lookup for the message only; it stays 0 if no table entry names this camera.
            std::uint64_t uid = 0;
            for (const auto& [cameraUid, id] : cameraTable)
                if (id == camera) uid = cameraUid;
            throw std::runtime_error("Cannot find target with camera UID " + std::to_string(uid));
        }
    }
    // Assigned only once every chosen camera has found its record; a throw above leaves the
    // previous targets in place.
    graph.reflectanceTargets = std::move(byRigCamera);
}

// Takes the mutex for the whole gathering, since makeDatasetReport reads the shared state without
// locking.
DatasetReport GraphBuilderImpl::datasetReport()
{
    std::lock_guard lock(mutex);
    return makeDatasetReport();
}

DatasetReport GraphBuilderImpl::makeDatasetReport()
{
    DatasetReportSources sources;
    sources.importFailures = importFailures;
    sources.importWarnings = importWarnings;
    sources.rigRelativeSettings = captureStatistics.rigRelativeSettings;
    sources.sensorSerialNumbers = sensorSerialNumbers;
    sources.correctionTypes = graph.correctionTypes;
    sources.targetResults = targetResults;
    sources.rigs = graph.rigManager.rigs();
    return pipeline::makeDatasetReport(reportCaptures(pendingCaptures), reportCaptures(unsupportedCaptures), sources);
}

} // namespace corv::pipeline
