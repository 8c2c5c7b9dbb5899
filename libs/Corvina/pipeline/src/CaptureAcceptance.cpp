// Capture creation, acceptance and commitment of the graph builder.
#include "pipeline/GraphBuilderImpl.h"

#include "checkedLookup.h"

#include "geocamera/CaptureHelpers.h"
#include "pipeline/GpsAltitudeDrift.h"
#include "pipeline/RadiometricInputs.h"
#include "image/Rotations.h"
#include "stitching/RadiometryInfo.h"
#include "sys/file/FileSystem.h"
#include "utils/Log.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <tuple>

namespace corv::pipeline {

namespace {

using kwarel::cameracreation::CaptureImage;

// UInt12 and UInt16 count as one kind.
int pixelKind(int pixelType) { return pixelType == 1 ? 2 : pixelType; }

// The separator is written before each item except the first, so an empty range gives an empty
// string and a single item stands without one.
template <class Range>
std::string joined(const Range& items, const char* separator)
{
    std::ostringstream out;
    bool first = true;
    for (const auto& item : items) {
        if (!first)
            out << separator;
        out << item;
        first = false;
    }
    return out.str();
}

// Thermal cameras of maker-note version 1 need a calibration file found by serial number.
bool needsThermalCalibration(const kwarel::radiometry::optical::SensorInfo& info)
{
    const auto* thermal = std::get_if<kwarel::radiometry::optical::SequoiaCalibration>(&info.cameraCalibration);
    return thermal && thermal->version == 2;
}

} // namespace

std::vector<std::string> GraphBuilderImpl::Capture::imagePaths() const
{
    std::vector<std::string> paths;
    for (const auto& image : capture.images)
        paths.push_back(image.description.path);
    return paths;
}

// Rebuilds the pending state from the complete path list: pending captures, image infos and
// correction types are replaced, not appended to. Whatever belongs to rigs in knownRigIds is
// carried over by hand at each of these steps; a new per-camera table needs the same treatment or
// committed rigs lose their entries.
void GraphBuilderImpl::processCaptures(std::uint64_t startIndex, const ProgressFunction& progress, float weight)
{
    // The feedback pair refers to this local flag, so it must not be called after this function
    // has returned.
    bool cancelled = false;
    const auto feedback = ProgressWrapper::makeFeedback(progress, weight, cancelled);
    if (!captureCreator)
        throw std::logic_error("empty CaptureCreator");
    std::vector<kwarel::ioimage::ImagePath> paths;
    paths.reserve(imagePaths.size());
    for (const auto& path : imagePaths)
        paths.push_back({path, 0});
    auto created = (*captureCreator)(paths, feedback, makeMetadataCallback());

    // Starting from the committed rigs keeps them through the removeRigsNotIn call after the loop,
    // although no capture of this run may use them.
    std::set<std::uint64_t> keptRigs = knownRigIds;
    pendingCaptures.clear();
    unsupportedCaptures.clear();

    for (std::size_t i = 0; i < created.captures.size(); ++i) {
        Capture capture;
        capture.capture = std::move(created.captures[i]);
        // The index follows the position in the created list, before captures are sorted into
        // pending and unsupported. With startIndex 10 and three captures of which the second is
        // unsupported, the pending ones carry 10 and 12.
        capture.index = startIndex + i;
        const auto reference = capture.capture.referenceCameraIndex;
        capture.layerIndex = reference == kwarel::cameracreation::kNoIndex ? 0 : reference;

        // Garbage bands have to go before the lists are used: the flattened capture.bands and the
        // rig built below both read the cleaned lists, which stay in image order with one list per
        // image.
        auto bandLists = attachBandVectors(geocamera::bandsOfCameraImages(capture.images()), capture.images(),
                                           imageMetadata, narrowedImages_);
        for (const auto& list : bandLists)
            capture.bands.insert(capture.bands.end(), list.begin(), list.end());
        auto rig = geocamera::rigCamerasFromCapture(capture.images(), bandLists);
        // Rig cameras and capture images are matched by position, so the rig must not hold more
        // cameras than the capture has images. The flag has to be set here because addRig takes
        // the cameras over by move.
        for (std::size_t c = 0; c < rig.cameras.size(); ++c)
            rig.cameras[c].optimizeInternals = optimizeInternals(capture.images()[c].modelInfo);

        // Serial numbers are gathered before the support check, so captures that end up
        // unsupported contribute theirs too.
        for (const auto& image : capture.images()) {
            const auto& entry = checkedAt(imageMetadata, image.imageUid);
            if (needsThermalCalibration(entry.sensorInfo) && image.modelInfo.serialNumber)
                sensorSerialNumbers.insert(*image.modelInfo.serialNumber);
        }

        const auto& images = capture.images();
        // std::all_of is true for an empty range, so the explicit empty test is what sends a
        // capture without images to the unsupported queue. One image with an unsupported source,
        // or a pixel kind unlike the first image's, rules out the whole capture.
        const bool supported = !images.empty() && std::all_of(images.begin(), images.end(), [&](const CaptureImage& image) {
            return isSupported(image.source) &&
                   pixelKind(image.description.pixelType) == pixelKind(images.front().description.pixelType);
        });
        std::optional<std::uint64_t> rigId;
        if (supported)
            rigId = graph.rigManager.addRig(std::move(rig.cameras), std::move(rig.initialRelatives), 0);
        // Having a rig id is what makes a capture pending. It is absent when the capture was not
        // supported, and also when adding the rig gave none.
        if (rigId) {
            keptRigs.insert(*rigId);
            capture.rigId = *rigId;
            pendingCaptures.push_back(std::move(capture));
        } else {
            unsupportedCaptures.push_back(std::move(capture));
        }
    }
    // Clears out rigs of an earlier run that are neither committed nor used by a capture now
    // pending; without this they would pile up each time the captures are rebuilt.
    graph.rigManager.removeRigsNotIn(keptRigs);

    captureStatistics = {std::move(created.firstCameraTable), std::move(created.secondCameraTable)};
    importFailures = std::move(created.importFailures);
    importWarnings = std::move(created.importWarnings);

    // How each rig camera loads for stitching; committed rigs keep their description.
    auto infos = buildImageInfoMap(pendingCaptures, imageMetadata);
    // emplace does not overwrite, so an entry just built for a camera wins over the stored one,
    // and stored entries of rigs that are not committed are dropped.
    for (const auto& [camera, info] : graph.imageInfos)
        if (knownRigIds.count(camera.rigId))
            infos.emplace(camera, info);
    graph.imageInfos = std::move(infos);

    // Correction types of the new rigs' cameras; those of committed rigs stay as they were.
    auto types = computeCorrectionTypes(collectRadiometryInputs(pendingCaptures, imageMetadata),
                                        stitching::WeatherCondition::Sunny);
    for (const auto& [camera, type] : graph.correctionTypes)
        if (knownRigIds.count(camera.rigId))
            types.emplace(camera, type);
    graph.correctionTypes = std::move(types);

    // Has to follow the assignment of graph.correctionTypes, as the correction type is part of the
    // configuration by which captures are compared.
    removeMismatchingCaptures(pendingCaptures, graph.rigManager, captureStatistics, graph.correctionTypes,
                              &graph.leftOutImages);

    ProgressFunction targetProgress;
    // Capture creation used up the first share of the bar, so this maps the rest onto what
    // remains: with weight 0.2, p = 0.5 reports 0.8 * 0.5 + 0.2 = 0.6.
    if (progress)
        targetProgress = [progress, weight](float p) { return progress((1.0f - weight) * p + weight); };
    // Capture creation has ended: no metadata callback writes to the table any more.
    detectReflectanceTargets(pendingCaptures, imageMetadata, targetProgress);
}

// The band lists come in by value and go back cleaned, while metadata and narrowed are changed in
// place. A count mismatch throws before anything is touched; an unknown image UID throws in
// mid-loop, when the images before it may already have been narrowed.
std::vector<std::vector<image::BandInfo>> attachBandVectors(std::vector<std::vector<image::BandInfo>> bandLists,
                                                            const std::vector<CaptureImage>& images,
                                                            std::unordered_map<std::uint64_t, ImageMetadataEntry>& metadata,
                                                            std::unordered_set<std::uint64_t>& narrowed)
{
    if (bandLists.size() != images.size())
        throw std::runtime_error("Mismatch in the number of camera images (" + std::to_string(images.size()) +
                                 ") and the number of camera band vectors (" + std::to_string(bandLists.size()) + ")");
    for (std::size_t i = 0; i < images.size(); ++i) {
        const auto found = metadata.find(images[i].imageUid);
        if (found == metadata.end())
            throw std::runtime_error("No sensor info found for camera UID " + std::to_string(images[i].imageUid));
        // An empty result means either that no band was garbage or that all were. In both cases
        // the sensor info is left as it is, and the image is not marked as narrowed.
        const auto kept = removeGarbageBands(bandLists[i]);
        // Capture creation hands the same images again whenever the paths change: narrowed a second
        // time, the already narrowed list would be picked from by the original positions and the
        // image's metadata would name the wrong bands. Each image is narrowed once.
        if (!kept.empty() && narrowed.insert(images[i].imageUid).second)
            stitching::selectBands(found->second.sensorInfo, kept);
    }
    return bandLists;
}

// Removes garbage bands in place and returns the original positions of the remaining ones, for
// picking the same entries out of parallel data. Three bands with garbage in the middle leave two
// bands and return {0, 2}; a list without garbage is unchanged and returns an empty vector, not
// {0, 1, 2}.
std::vector<std::size_t> removeGarbageBands(std::vector<image::BandInfo>& bands)
{
    std::vector<std::size_t> kept;
    std::vector<image::BandInfo> remaining;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        if (bands[i].type == image::BandType::Garbage)
            continue;
        kept.push_back(i);
        remaining.push_back(std::move(bands[i]));
    }
    // The sizes must be compared before bands is overwritten, after which they would be equal in
    // all cases.
    const bool removed = remaining.size() != bands.size();
    bands = std::move(remaining);
    if (!removed)
        kept.clear();
    return kept;
}

CorrectionTypes computeCorrectionTypes(const RadiometryInputs& inputs, stitching::WeatherCondition weather)
{
    return buildCorrectionTypeMap(inputs, findThermalCameras(inputs), weather);
}

// Recomputes the types under the lock for another weather condition; processCaptures starts out
// with Sunny. Only pending captures feed the computation.
void GraphBuilderImpl::updateCorrectionTypes(stitching::WeatherCondition weather)
{
    std::lock_guard lock(mutex);
    auto types = computeCorrectionTypes(collectRadiometryInputs(pendingCaptures, imageMetadata), weather);
    // Cameras of committed rigs have no pending capture any more: they keep their type rather than
    // losing it (and being stitched uncorrected).
    for (const auto& [camera, type] : graph.correctionTypes)
        if (knownRigIds.count(camera.rigId))
            types.emplace(camera, type);
    graph.correctionTypes = std::move(types);
}

// Gives rigs the same number when their cameras, taken in order, have equal band types,
// wavelengths, widths and correction types. Numbers count up from 0 in order of rig id: rigs 4, 7
// and 9 with configurations A, B and A get 0, 1 and 0. Camera order matters, so the same cameras
// in another order form a different configuration.
std::unordered_map<std::uint64_t, std::uint64_t> numberBandConfigurations(const std::map<std::uint64_t, rig::Rig>& rigs,
                                                                          const CorrectionTypes& correctionTypes)
{
    using BandKey = std::tuple<int, std::int32_t, std::int32_t>;
    using Configuration = std::vector<std::pair<std::vector<BandKey>, int>>;
    std::vector<Configuration> seen;
    std::unordered_map<std::uint64_t, std::uint64_t> numbers;
    for (const auto& [rigId, rig] : rigs) {
        Configuration configuration;
        for (std::size_t c = 0; c < rig.cameras().size(); ++c) {
            std::vector<BandKey> bands;
            for (const auto& band : rig.cameras()[c].bands)
                bands.emplace_back(static_cast<int>(band.type), band.centralWavelength, band.wavelengthFwhm);
            // A camera with no entry counts as 0 and therefore compares equal to one whose type
            // has the value 0.
            const auto type = correctionTypes.find({rigId, c});
            configuration.emplace_back(std::move(bands), type == correctionTypes.end() ? 0 : static_cast<int>(type->second));
        }
        const auto found = std::find(seen.begin(), seen.end(), configuration);
        // For a configuration not seen before, found is the end, so the number equals the current
        // size of seen, which is the position the push below gives it. The number must be taken
        // before that push, which may invalidate the iterator.
        numbers[rigId] = static_cast<std::uint64_t>(found - seen.begin());
        if (found == seen.end())
            seen.push_back(std::move(configuration));
    }
    return numbers;
}

namespace {

// Names a band for the user: the type name, else the band's own name, else "unnamed". The
// wavelength is appended only when positive, so a type named Red gives "Red 650 nm" with 650 and
// just "Red" with 0.
std::string bandText(const image::BandInfo& band)
{
    std::string text = image::bandTypeName(band.type);
    if (text.empty())
        text = band.name.empty() ? std::string("unnamed") : band.name;
    if (band.centralWavelength > 0)
        text += " " + std::to_string(band.centralWavelength) + " nm";
    return text;
}

// Why a capture of a rare band configuration is left out: the bands of the flight's usual capture
// event that its event (the captures taken at its instant, `event`) lacks, as when a band's file
// did not read; else that its camera or bands differ.
std::string mismatchReason(const std::vector<const rig::Rig*>& event, const rig::Rig* usual)
{
    const std::string differ = "its camera or bands differ from those of most of the flight";
    // Without an event or a usual rig there is nothing to compare against, so the general wording
    // is used.
    if (event.empty() || !usual)
        return differ;
    const auto holds = [](const rig::Rig& rig, const image::BandInfo& band) {
        for (const auto& camera : rig.cameras())
            for (const auto& own : camera.bands)
                if (rig::sameBandKey(own, band))
                    return true;
        return false;
    };
    const auto eventHolds = [&](const image::BandInfo& band) {
        return std::any_of(event.begin(), event.end(), [&](const rig::Rig* r) { return r && holds(*r, band); });
    };
    // Only a part of the usual bands lacks some: other bands are another camera.
    for (const rig::Rig* r : event) {
        // A null entry stands for a rig id the manager does not hold. Its bands are unknown, so no
        // claim about missing bands can be made.
        if (!r)
            return differ;
        for (const auto& camera : r->cameras())
            for (const auto& band : camera.bands)
                if (!holds(*usual, band))
                    return differ;
    }
    // At this point the event's bands are a subset of the usual ones. If the usual rig has Red,
    // Green and NIR and the event consists of a Red capture and a Green capture, the band named is
    // NIR alone, because the search covers the event as a whole.
    std::vector<std::string> missing;
    for (const auto& camera : usual->cameras())
        for (const auto& band : camera.bands)
            if (!eventHolds(band))
                missing.push_back(bandText(band));
    // All usual bands are there, so the difference lies elsewhere, for instance in the correction
    // type or in how the bands are spread over cameras.
    if (missing.empty())
        return differ;
    return "its capture event has no " + joined(missing, ", ") + (missing.size() == 1 ? " band" : " bands") +
           ", which the flight's other capture events have";
}

} // namespace

// Groups the pending captures by configuration number and drops the groups that are small beside
// the largest one. The queue, the statistics and the rigs are then cut down in turn. The user's
// reasons are collected before that, while the removed captures and their rigs still exist.
void removeMismatchingCaptures(CaptureQueue& captures, geocamera::RigManager& rigManager, CaptureStatistics& statistics,
                               const CorrectionTypes& correctionTypes, LeftOutImages* leftOut)
{
    // The numbers cover all rigs of the manager, but the group sizes below count pending captures
    // only.
    const auto numbers = numberBandConfigurations(rigManager.rigs(), correctionTypes);
    std::map<std::uint64_t, std::set<std::size_t>> groups;
    for (std::size_t i = 0; i < captures.size(); ++i)
        groups[checkedAt(numbers, captures[i].rigId)].insert(i);
    // With one configuration, or no captures at all, nothing can be the odd one out.
    if (groups.size() < 2)
        return;
    std::size_t largest = 0;
    std::uint64_t usualRig = 0;
    // The strict comparison means that on a tie the group with the lowest number is the usual one.
    // Its first capture lends its rig as the pattern for the reasons given to the user.
    for (const auto& [number, positions] : groups)
        if (positions.size() > largest) {
            largest = positions.size();
            usualRig = captures[*positions.begin()].rigId;
        }
    const auto rigOf = [&rigManager](std::uint64_t id) -> const rig::Rig* {
        const auto found = rigManager.rigs().find(id);
        return found == rigManager.rigs().end() ? nullptr : &found->second;
    };
    // The product is truncated: a largest group of 57 gives 5, so a group of 5 stays and one of 4
    // goes. With a largest group below 20 the limit is at most 1, and since a group has at least
    // one capture, nothing is removed from such small flights.
    const auto least = static_cast<std::size_t>(static_cast<double>(largest) * 0.1);
    std::set<std::size_t> surviving;
    std::set<std::uint64_t> survivingConfigurations;
    for (const auto& [number, positions] : groups) {
        if (positions.size() < least)
            continue;
        surviving.insert(positions.begin(), positions.end());
        survivingConfigurations.insert(number);
    }
    if (surviving.size() == captures.size())
        return;
    // These are positions in the queue as it is now. They stop matching once the queue is
    // compacted below, so the left-out reasons must be worked out first.
    std::vector<std::size_t> removed;
    for (std::size_t i = 0; i < captures.size(); ++i)
        if (!surviving.count(i))
            removed.push_back(i);
    if (leftOut)
        for (const std::size_t i : removed) {
            // A capture event whose band did not read may have come apart into captures of its
            // other bands, all taken at its instant.
            std::vector<const rig::Rig*> event;
            const auto& time = captures[i].capture.time;
            // The capture itself is always part of its event, so one without a time forms an event
            // alone. Others join only if they are being removed too and have the same seconds
            // value; surviving captures of that instant are not consulted.
            for (const std::size_t j : removed)
                if (j == i || (time && captures[j].capture.time && captures[j].capture.time->seconds == time->seconds))
                    event.push_back(rigOf(captures[j].rigId));
            leaveOut(*leftOut, captures[i].imagePaths(), mismatchReason(event, rigOf(usualRig)));
        }
    CaptureQueue kept;
    for (std::size_t i = 0; i < captures.size(); ++i)
        if (surviving.count(i))
            kept.push_back(std::move(captures[i]));
    captures = std::move(kept);
    // The logged numbers are positions in the queue before removal, not the captures' index
    // values.
    CORV_LOG(corv::log::Warning) << "Removed the following mismatching captures: [" << joined(removed, ", ") << "]";
    // Needs the shortened queue, since it keeps the entries of camera models that still occur in
    // it.
    pruneCaptureStatistics(captures, statistics);
    std::set<std::uint64_t> survivingRigs;
    // Rigs are kept by configuration, not by use: one whose number belongs to a surviving group
    // stays even if no capture in the queue refers to it.
    for (const auto& [rigId, number] : numbers)
        if (survivingConfigurations.count(number))
            survivingRigs.insert(rigId);
    rigManager.removeRigsNotIn(survivingRigs);
}

// Both tables are keyed by camera model id. An entry stays as long as one image in the queue has
// that id, so a model shared by removed and kept captures keeps its settings.
void pruneCaptureStatistics(const CaptureQueue& captures, CaptureStatistics& statistics)
{
    std::unordered_set<std::uint64_t> keys;
    for (const auto& capture : captures)
        for (const auto& image : capture.images())
            keys.insert(image.cameraModelId);
    std::erase_if(statistics.internalsOptimization, [&](const auto& entry) { return !keys.count(entry.first); });
    std::erase_if(statistics.rigRelativeSettings, [&](const auto& entry) { return !keys.count(entry.first); });
}

// Filters and places the pending captures, then records what later stages look up by image, path
// or serial. The order inside the first block matters: filters, projection, drift correction. With
// an empty queue that block is skipped, but metadata, calibration files, targets and rig ids are
// still recorded.
void GraphBuilderImpl::commitPendingCaptures(bool filterNadir)
{
    if (!pendingCaptures.empty()) {
        // Read before the filters run, so numbering goes on after the last capture even if that
        // one is discarded: a last index of 41 makes the next 42. It also relies on the queue
        // being in rising index order.
        nextCaptureIndex = pendingCaptures.back().index + 1;
        filterCapturesWithInvalidGps(pendingCaptures, &graph.leftOutImages, importWarnings);
        // A photo whose header gives a size far off its camera's would be decoded at that size
        // (gigabytes for a damaged header) or not at all: it is left out here with its reason.
        filterCapturesWithDamagedImageSize(pendingCaptures, &graph.leftOutImages);
        if (filterNadir)
            filterDjiCapturesWithLargeNadirAngle(pendingCaptures, 35.0, &graph.leftOutImages);
        // Must come after the GPS filter: when no coordinate system is set yet, the first capture
        // left in the queue decides it, and an unusable position there would decide it for the
        // whole flight.
        projectCaptures(pendingCaptures, graph.coordinateSystem, projectionKind);
        // A consumer GPS whose altitude drifts during the flight, or repeats one fix over several
        // photos, would place the cameras at wrong heights and bend the surface model; the drift
        // is fitted and taken out before the heights are used, as the README promises.
        correctAltitudeDrift(pendingCaptures);
        // Counted after the filters, so discarded captures are not part of the total.
        totalCaptures += pendingCaptures.size();
    }
    for (const auto& [image, entry] : imageMetadata) {
        graph.sensorInfoByImage.emplace(image, entry.sensorInfo);
        graph.sensorInfoByPath.emplace(entry.path.path, entry.sensorInfo);
    }
    // Calibration files of thermal cameras found beside the images; the first found for a serial stays.
    for (auto& [serial, file] : findThermalCalibrationFiles(imagePaths))
        graph.thermalCalibrationFiles.emplace(serial, std::move(file));
    collectReflectanceTargets();
    // The calibration search above still reads these paths, so they are cleared only now.
    imagePaths.clear();
    // From here on these rigs count as committed: processCaptures keeps them, and their image
    // infos and correction types are carried over.
    for (const auto& [rigId, rig] : graph.rigManager.rigs())
        knownRigIds.insert(rigId);
}

// Keeps the captures that pass the predicate, in their order. The log gets reason and the user's
// list gets userReason, falling back to reason when that is empty; a null leftOut skips the list
// but not the log. The predicate runs once for a capture, before it is moved.
void discardCaptures(CaptureQueue& captures, const std::function<bool(const GraphBuilderImpl::Capture&)>& keep,
                     const std::string& reason, LeftOutImages* leftOut, const std::string& userReason)
{
    CaptureQueue kept;
    for (auto& capture : captures) {
        if (keep(capture)) {
            kept.push_back(std::move(capture));
            continue;
        }
        CORV_LOG(corv::log::Warning) << "Discarding capture with files [" << joined(capture.imagePaths(), ", ")
                                     << "] due to " << reason;
        if (leftOut)
            leaveOut(*leftOut, capture.imagePaths(), userReason.empty() ? reason : userReason);
    }
    captures = std::move(kept);
}

void filterCapturesWithInvalidGps(CaptureQueue& captures, LeftOutImages* leftOut,
                                  const std::vector<kwarel::cameracreation::CaptureWarning>& scanWarnings)
{
    // The impossible positions the scan found, by file: the text up to its "; ".
    std::map<std::string, std::string> impossible;
    for (const auto& warning : scanWarnings) {
        // rfind with position 0 tests for the prefix without searching the rest of the message.
        if (warning.message.rfind("Impossible GPS", 0) != 0)
            continue;
        // Without a "; " find returns npos, and substr then takes the whole message. "Impossible
        // GPS x; y" becomes "Impossible GPS x".
        const std::string why = warning.message.substr(0, warning.message.find("; "));
        // A file named by several warnings keeps the text of the first one.
        for (const auto& image : warning.images)
            impossible.emplace(image.path, why);
    }
    // Shared by the reason pass and the discard below, so both judge a capture alike. Exactly 0, 0
    // counts as no fix, while latitude 0 with longitude 30 is accepted. The height is not looked
    // at.
    const auto usable = [](const GraphBuilderImpl::Capture& capture) {
        const auto where = geocamera::captureLocation(capture.capture.location);
        const auto* location = std::get_if<geocamera::LocationValue>(&where);
        if (!location)
            return false;
        const double latitude = location->position.x();
        const double longitude = location->position.y();
        return std::isfinite(latitude) && std::isfinite(longitude) && !(latitude == 0.0 && longitude == 0.0);
    };
    // Gives the specific reason to captures with a file the scan complained about. A complaint
    // alone does not discard anything: a capture whose position is usable is skipped here and kept
    // below.
    if (leftOut && !impossible.empty())
        for (const auto& capture : captures) {
            if (usable(capture))
                continue;
            const auto files = capture.imagePaths();
            for (const std::string& file : files)
                if (const auto found = impossible.find(file); found != impossible.end()) {
                    // The first file with a known reason speaks for the whole capture, hence the
                    // break: further matches would enter the same files again.
                    leaveOut(*leftOut, files, found->second);
                    break;
                }
        }
    discardCaptures(captures, usable, "missing GPS info", leftOut, "it has no usable GPS position");
}

// Works in two passes: the first counts the image sizes of each camera over the whole queue, the
// second drops captures with an image far off its camera's usual size. Since the flight itself
// supplies the yardstick, no table of camera resolutions is needed, but a camera without a clear
// usual size is not checked.
void filterCapturesWithDamagedImageSize(CaptureQueue& captures, LeftOutImages* leftOut)
{
    using Size = std::pair<int, int>;
    using CameraKey = std::tuple<std::string, std::string, std::size_t>;
    // The position within the capture is part of the key, so the cameras of a rig that share make
    // and model but differ in image size are counted apart. A missing make or model becomes an
    // empty string, and such images are grouped by position.
    const auto keyOf = [](const CaptureImage& image, std::size_t place) {
        return CameraKey{image.modelInfo.make.value_or(""), image.modelInfo.model.value_or(""), place};
    };
    std::map<CameraKey, std::map<Size, std::size_t>> sizes;
    for (const auto& capture : captures)
        for (std::size_t i = 0; i < capture.images().size(); ++i) {
            const auto& image = capture.images()[i];
            ++sizes[keyOf(image, i)][{image.width, image.height}];
        }
    // The size most images of a camera have; none for a camera of fewer than three images.
    std::map<CameraKey, Size> usual;
    for (const auto& [key, counts] : sizes) {
        std::size_t total = 0;
        for (const auto& [size, count] : counts) total += count;
        const auto most = std::max_element(counts.begin(), counts.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        // The size must also hold a strict majority: 3 of 5 images qualify (6 > 5), 2 of 4 do not
        // (4 > 4 fails).
        if (total >= 3 && 2 * most->second > total) usual.emplace(key, most->first);
    }
    // Multiplied as doubles because a damaged header can give sides whose product exceeds an int,
    // such as 50000 x 50000.
    const auto pixels = [](const Size& size) { return double(size.first) * double(size.second); };
    const auto odd = [&](const CaptureImage& image, std::size_t place) -> std::optional<Size> {
        const auto found = usual.find(keyOf(image, place));
        if (found == usual.end()) return std::nullopt;
        // Comparing pixel counts instead of sides lets a portrait photo pass: 3000 x 4000 against
        // 4000 x 3000 gives 1. Both limits are inclusive, so 2000 x 1500 against 4000 x 3000 gives
        // exactly 0.25 and stays.
        const double ratio = pixels({image.width, image.height}) / pixels(found->second);
        if (ratio >= 0.25 && ratio <= 4.0) return std::nullopt;
        return found->second;
    };
    CaptureQueue kept;
    for (auto& capture : captures) {
        std::string reason;
        // Stops at the first odd image; one is enough to discard the capture with all its files.
        for (std::size_t i = 0; i < capture.images().size() && reason.empty(); ++i) {
            const auto& image = capture.images()[i];
            if (const auto size = odd(image, i))
                reason = "the file is damaged: its header gives " + std::to_string(image.width) + " x " +
                         std::to_string(image.height) + " pixels, where the other photos of its camera have " +
                         std::to_string(size->first) + " x " + std::to_string(size->second);
        }
        if (reason.empty()) {
            kept.push_back(std::move(capture));
            continue;
        }
        CORV_LOG(corv::log::Warning) << "Discarding capture with files [" << joined(capture.imagePaths(), ", ")
                                     << "]: " << reason;
        if (leftOut) leaveOut(*leftOut, capture.imagePaths(), reason);
    }
    captures = std::move(kept);
}

// Drops tilted captures from rigs whose tilt varies. All angles are collected first, because
// whether a capture may be dropped depends on the other captures of its rig. A rig flown at a
// constant 45 degrees is kept whole, while one with captures at 2 and 50 degrees loses the latter
// at a limit of 35.
void filterDjiCapturesWithLargeNadirAngle(CaptureQueue& captures, double largestAngleDegrees, LeftOutImages* leftOut)
{
    std::unordered_map<std::uint64_t, std::set<double>> anglesByRig;
    std::unordered_map<std::uint64_t, double> angleByCapture;
    for (const auto& capture : captures) {
        const auto& images = capture.images();
        const bool allDji = !images.empty() && std::all_of(images.begin(), images.end(), [](const CaptureImage& image) {
            return image.modelInfo.make && *image.modelInfo.make == "DJI";
        });
        if (!allDji)
            continue;
        const double angle = angleFromNadir(geocamera::orientationFromCapture(capture.capture.orientation));
        // Cut to thousandths so that tiny noise does not count as a second angle: 45.00012 and
        // 45.00048 both become 45.0. The uncut angle is stored below for the comparison with the
        // limit.
        anglesByRig[capture.rigId].insert(std::trunc(angle * 1000.0) / 1000.0);
        angleByCapture[capture.capture.captureUid] = angle;
    }
    discardCaptures(
        captures,
        [&](const GraphBuilderImpl::Capture& capture) {
            const auto angles = anglesByRig.find(capture.rigId);
            // Fewer than two distinct angles means the tilt never changed, so the limit does not
            // apply.
            if (angles == anglesByRig.end() || angles->second.size() < 2)
                return true;
            // A capture that is not all-DJI in such a rig has no angle; looking it up would end the
            // whole run with an out-of-range error, so it is kept, as rigs without angles are.
            const auto angle = angleByCapture.find(capture.capture.captureUid);
            return angle == angleByCapture.end() || largestAngleDegrees >= angle->second;
        },
        "large angle with nadir", leftOut,
        "the camera looked more than " + std::to_string(int(largestAngleDegrees)) + " degrees away from straight down");
}

// Sets projectedPosition and height of the captures. The coordinate system is both input and
// output: chosen once from the first capture and reused by later calls, so that captures added
// afterwards land in the same plane. Captures without a location are passed over and keep the
// values they had.
void projectCaptures(CaptureQueue& captures, std::optional<coordinates::ProjectedCoordinates>& system,
                     std::int32_t projectionKind)
{
    if (captures.empty())
        return;
    const auto isProjected = [](const kwarel::cameracreation::Location& location) {
        return coordinates::Coordinates(location.crs).isProjected();
    };
    if (!system) {
        // Only the first capture is asked. If it has no location the function logs an error and
        // returns, leaving all captures unplaced and the system unset, so a later call tries
        // again.
        const auto& first = captures.front().capture.location;
        if (!first) {
            CORV_LOG(corv::log::Error) << "Cannot process captures, no geolocation available";
            return;
        }
        if (isProjected(*first)) {
            system.emplace(first->crs);
        } else {
            const auto where = geocamera::captureLocation(first);
            const auto* location = std::get_if<geocamera::LocationValue>(&where);
            if (!location) {
                CORV_LOG(corv::log::Error) << "Cannot process captures, no geolocation available";
                return;
            }
            system.emplace(coordinates::LatLng{location->position.x(), location->position.y()}, projectionKind == 1);
        }
    }
    for (auto& capture : captures) {
        const auto& location = capture.capture.location;
        if (!location)
            continue;
        // Projected coordinates are taken as they stand, without going through system.
        if (isProjected(*location)) {
            capture.projectedPosition = {location->x, location->y};
            capture.height = location->z;
            continue;
        }
        const auto where = geocamera::captureLocation(location);
        const auto* value = std::get_if<geocamera::LocationValue>(&where);
        if (!value)
            continue;
        const auto meters = system->latLngToMeters({value->position.x(), value->position.y()});
        capture.projectedPosition = meters;
        // The projection covers latitude and longitude only; the height is passed through
        // unchanged.
        capture.height = value->position.z();
    }
}

// Needs projectCaptures to have run, since it reads the projected positions and heights. One
// sample is pushed for each capture, without exception, so the same index means the same photo in
// samples, drift.heights and places; skipping a capture in the first loop would shift all that
// follows.
void correctAltitudeDrift(CaptureQueue& captures)
{
    std::vector<AltitudeSample> samples;
    for (const auto& capture : captures) {
        AltitudeSample sample;
        sample.position = capture.projectedPosition;
        sample.height = capture.height;
        if (capture.capture.time) sample.seconds = capture.capture.time->seconds;
        sample.aboveTakeOff = capture.capture.heightAboveTakeOff;
        if (capture.capture.location) sample.verticalAccuracy = capture.capture.location->accuracies[2];
        samples.push_back(sample);
    }
    // Marks the repeats within samples, and must precede the fit, which is to leave them out.
    if (markRepeatedFixes(samples) > 0)
        for (std::size_t i = 0; i < captures.size(); ++i)
            if (samples[i].repeatsFixOf)
                CORV_LOG(corv::log::Notice) << "The GPS repeats the fix of the photo before for ["
                                            << joined(captures[i].imagePaths(), ", ")
                                            << "]; the fits do not use it";
    const AltitudeDrift drift = fitAltitudeDrift(samples);
    if (drift.model == AltitudeDrift::Model::None) {
        if (!samples.empty()) CORV_LOG(corv::log::Info) << describe(drift);
    } else {
        CORV_LOG(corv::log::Notice) << describe(drift);
    }
    // Written back for all captures whether or not a model was found, so heights has to hold one
    // entry per sample even when the model is None.
    for (std::size_t i = 0; i < captures.size(); ++i) captures[i].height = drift.heights[i];
    // Uses the corrected heights, so a photo placed between two fixes gets a height free of drift.
    // It then replaces the height written just above.
    const auto places = placeRepeatedFixes(samples, drift.heights);
    for (std::size_t i = 0; i < captures.size(); ++i) {
        if (!places[i]) continue;
        auto& capture = captures[i];
        capture.projectedPosition = places[i]->position;
        capture.height = places[i]->height;
        if (capture.capture.location) {
            auto& accuracies = capture.capture.location->accuracies;
            // The two horizontal accuracies only ever grow: 3 with a reach of 12 becomes 12, and 3
            // with a reach of 2 stays 3. The third entry, read above as the vertical accuracy, is
            // not touched.
            for (int axis = 0; axis < 2; ++axis) accuracies[axis] = std::max(accuracies[axis], places[i]->reach);
        }
        CORV_LOG(corv::log::Notice) << "[" << joined(capture.imagePaths(), ", ") << "] placed between the fix it repeats and the next one, within "
                                    << places[i]->reach << " m";
    }
}

// Lists the images that show a reflectance target, including those where it could not be used.
// Order follows the results, and a path that occurs twice is listed twice.
std::vector<std::string> reflectanceTargetImages(const TargetResults& results)
{
    using kwarel::radiometry::optical::ReflectanceTargetFailureReason;
    using kwarel::radiometry::optical::TargetFailure;
    using kwarel::radiometry::optical::TargetSuccess;
    std::vector<std::string> images;
    for (const auto& capture : results)
        for (const auto& image : capture) {
            bool shown = std::holds_alternative<TargetSuccess>(image.targetResult);
            if (const auto* failure = std::get_if<TargetFailure>(&image.targetResult)) {
                const auto reason = failure->reason;
                // These four failures still count the image as showing a target; with another
                // reason it is left off the list.
                shown = reason == ReflectanceTargetFailureReason::ImageIncompatible ||
                        reason == ReflectanceTargetFailureReason::UnknownReflectanceFactors ||
                        reason == ReflectanceTargetFailureReason::BadlyExposed ||
                        reason == ReflectanceTargetFailureReason::RadiometricCorrectionFailed;
            }
            if (shown)
                images.push_back(image.imagePath);
        }
    return images;
}

std::vector<std::string> GraphBuilderImpl::reflectanceTargetImages() const
{
    std::lock_guard lock(mutex);
    // The namespace is needed: inside the class the plain name finds this member, which takes no
    // argument, and hides the free function. The result is a copy, so it can be used after the
    // lock is released.
    return pipeline::reflectanceTargetImages(targetResults);
}

// A user database that does not exist is not an error: its path is cleared with a warning, which
// leaves the same state as if none had been given. The other paths come back unchanged.
utils::CameraDatabasePaths checkUserDatabase(utils::CameraDatabasePaths paths)
{
    if (paths.userDatabase.empty())
        return paths;
    if (!kwarel::sys::file::exists(kwarel::sys::file::toPath(paths.userDatabase))) {
        CORV_LOG(corv::log::Warning) << "User-Xml specified but does not exist: " << paths.userDatabase;
        paths.userDatabase.clear();
    }
    return paths;
}

} // namespace corv::pipeline
