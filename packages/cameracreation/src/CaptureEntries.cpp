/*
 * Reads one image file and builds a capture entry for each page that can be identified, along with
 * warnings about images and captures. createCapture resolves camera, rig and database settings
 * from each page's metadata, then asks imageUid for an identifier, which tries the XMP tag, the
 * callback, a hash of metadata and at last the decoded pixels. A page without an identifier
 * produces no entry. After the last page, the entries of a multi-page file without a rig capture
 * identifier are tied together under one capture identifier computed from their image identifiers.
 */
#include "cameracreation/CaptureEntries.h"

#include "ClockAfterGeotag.h"

#include "cameracreation/CameraLookup.h"
#include "ioimage/Errors.h"
#include "ioimage/JpegStream.h"
#include "ioimage/metadata/PageMetadata.h"
#include "ioimage/readers/ImageReaderDriver.h"
#include "sys/file/FileSystem.h"
#include "sys/file/Path.h"

#include <xxhash.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <vector>

namespace kwarel::cameracreation {
namespace {

using ioimage::metadata::ExifView;

// Rounds half away from zero, then lets negative values wrap modulo 2^64: -1.5 becomes -2 and so
// 2^64 - 2. The result serves only as hash input.
uint64_t rounded64(double value) { return static_cast<uint64_t>(std::llround(value)); }

CaptureWarning pageWarning(int code, const std::string& path, uint32_t page, std::string message)
{
    return CaptureWarning{code, {WarningImage{path, static_cast<int>(page), std::nullopt}}, std::move(message)};
}

std::optional<int> fileKindOf(const ioimage::readers::MetadataReader& file)
{
    if (const auto format = file.format()) return static_cast<int>(*format);
    return std::nullopt;
}

// A user entry wins for every camera, while the legacy and mixpanel entries are consulted only for
// a generic camera, in that order. An empty text counts as not given and falls through to the next
// source.
std::string shutterText(const CameraConfig& camera, const std::optional<CameraInternalsConfig>& legacy,
                        const std::optional<CameraInternalsConfig>& user,
                        const std::optional<CameraInternalsConfig>& mixpanel)
{
    if (user && !user->shutterType.empty()) return user->shutterType;
    if (isGenericCamera(camera)) {
        if (legacy && !legacy->shutterType.empty()) return legacy->shutterType;
        if (mixpanel && !mixpanel->shutterType.empty()) return mixpanel->shutterType;
    }
    return camera.shutterType;
}

// XXH3 of the file's bytes; none when the file cannot be read.
std::optional<uint64_t> fileContentHash(const std::string& path)
{
    std::ifstream in;
    try {
        in = sys::file::openInputStream(sys::file::toPath(path), std::ios::binary);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!in.is_open()) return std::nullopt;
    const std::unique_ptr<XXH3_state_t, decltype(&XXH3_freeState)> state(XXH3_createState(), &XXH3_freeState);
    if (!state || XXH3_64bits_reset(state.get()) == XXH_ERROR) return std::nullopt;
    std::vector<char> chunk(1 << 20);
    // The last read normally comes up short and sets the fail state, yet its bytes still count, so
    // gcount decides what is hashed. A 2.5 MiB file goes in as 1 MiB, 1 MiB and 0.5 MiB.
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const auto got = in.gcount();
        if (got > 0) XXH3_64bits_update(state.get(), chunk.data(), static_cast<size_t>(got));
    }
    // End of file also ends the loop; only bad() tells a read error, after which the digest would
    // cover just part of the file.
    if (in.bad()) return std::nullopt;
    return static_cast<uint64_t>(XXH3_64bits_digest(state.get()));
}

} // namespace

// The tag is read as a list indexed by page, and a list too short for the page means no
// identifier. A text that yields no number, or one above 2^64 - 1, adds a warning, while an absent
// tag or an ExifError stays silent. In all these cases imageUid moves on to its next source.
std::optional<uint64_t> readXmpCameraUid(const std::string& path, const ExifView& fileView, uint32_t page,
                                         std::vector<CaptureWarning>& imageWarnings)
{
    std::optional<std::vector<std::string>> texts;
    try {
        if (fileView.hasKey("Xmp.Camera.UID")) texts = fileView.get<std::vector<std::string>>("Xmp.Camera.UID");
    } catch (const ioimage::ExifError&) {
        return std::nullopt;
    }
    if (!texts || page >= texts->size()) return std::nullopt;
    const std::string& text = (*texts)[page];
    // strtoull sets errno on overflow but never clears it, so an old ERANGE would otherwise reject
    // a valid number.
    errno = 0;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
    if (end == text.c_str() || errno == ERANGE) {
        imageWarnings.push_back(pageWarning(kCaptureWarningXmpUid, path, page,
                                            "Xmp.Camera.UID is not an unsigned 64bit integer: " + text));
        return std::nullopt;
    }
    return static_cast<uint64_t>(value);
}

std::optional<uint64_t> cameraUidFromCallback(const std::string& path, const ExifView& fileView, size_t pageCount,
                                              uint32_t page, const CameraUidCallback& callback,
                                              std::vector<CaptureWarning>& imageWarnings)
{
    if (!callback) return std::nullopt;
    // The page metadata is built inside the try as well, so a std::exception there or in the
    // callback becomes a warning and the next identifier source is tried.
    try {
        if (pageCount == 1) return callback(ioimage::ImagePath{path, page}, fileView);
        const ExifView pageView = ioimage::metadata::pageMetadata(fileView, page);
        return callback(ioimage::ImagePath{path, page}, pageView);
    } catch (const std::exception& error) {
        imageWarnings.push_back(pageWarning(kCaptureWarningFileFailed, path, page,
                                            std::string("Exception during camera UID callback: ") + error.what()));
        return std::nullopt;
    }
}

// Builds an identifier from metadata alone, and only when it is specific enough: a location,
// orientation or serial number, plus time, make and model, and a camera index if a rig is given.
// Other absent fields add nothing to the hash. The scale factors shape the identifier, so changing
// one can give the same image a different identifier.
std::optional<uint64_t> derivedImageUid(const ExifView& fileView, size_t pageCount, uint32_t page, const UidInput& u)
{
    const bool identified = u.location || u.orientation || u.info.serialNumber;
    if (!identified || !u.time || !u.info.make || !u.info.model || (u.rig && !u.rigCameraIndex)) return std::nullopt;
    // The band settings resolve against the page's own metadata in a multi-page file.
    const ExifView ownPage = pageCount == 1 ? ExifView() : ioimage::metadata::pageMetadata(fileView, page);
    const ExifView& pageView = pageCount == 1 ? fileView : ownPage;
    uint64_t h = 0;
    for (const auto* text : {&u.info.make, &u.info.model, &u.info.lensModel, &u.info.focalLength, &u.info.serialNumber})
        if (*text) hashCombine(h, hashText(**text));
    if (u.rigCaptureUid) hashCombine(h, *u.rigCaptureUid);
    if (u.location) {
        // The scales decide which differences survive rounding: x = 8.12345678 becomes 81234568
        // and z = 123.456 becomes 12346.
        hashCombine(h, rounded64(u.location->x * 10000000.0));
        hashCombine(h, rounded64(u.location->y * 10000000.0));
        hashCombine(h, rounded64(u.location->z * 100.0));
    }
    if (u.orientation)
        for (const double angle : u.orientation->angles) hashCombine(h, rounded64(angle * 1000.0));
    hashCombine(h, rounded64(u.time->seconds * 1000.0));
    if (const auto names = toOptionalValueOrDefault<std::vector<std::string>>(u.bandNames, pageView))
        for (const auto& name : *names) hashCombine(h, hashText(name));
    if (const auto waves = toOptionalValueOrDefault<std::vector<float>>(u.centralWaveLengths, pageView))
        for (const float wave : *waves) hashCombine(h, rounded64(static_cast<double>(wave) * 1000.0));
    if (u.rigCameraIndex) hashCombine(h, *u.rigCameraIndex);
    if (u.rig) hashCombine(h, hashText(u.rig->rigName));
    return h;
}

// Decodes the page and hashes its pixels, which makes it the costly last resort. Since only pixels
// count, two pages with equal pixels get the same identifier. A page that cannot be decoded gets a
// warning and no identifier.
std::optional<uint64_t> pixelDataUid(const std::string& path, uint32_t page, std::vector<CaptureWarning>& imageWarnings)
{
    try {
        const auto image = ioimage::readers::openImage(ioimage::readers::defaultDrivers(), ioimage::ImagePath{path, page},
                                                       ioimage::ReadOptions::None, std::nullopt);
        const auto& buffer = image->buffer();
        return static_cast<uint64_t>(XXH3_64bits(buffer.data(), static_cast<size_t>(buffer.length())));
    } catch (const std::exception& error) {
        imageWarnings.push_back(pageWarning(kCaptureWarningPixelUid, path, page, error.what()));
        return std::nullopt;
    }
}

// An identifier from the XMP tag or the callback is used as it stands; only the derived one is
// mixed with the file's content. If the file's bytes cannot be read, the metadata hash is returned
// alone.
std::optional<uint64_t> imageUid(const std::string& path, const ExifView& fileView, size_t pageCount, uint32_t page,
                                 const CameraUidCallback& callback, const UidInput& input,
                                 std::vector<CaptureWarning>& imageWarnings)
{
    if (auto uid = readXmpCameraUid(path, fileView, page, imageWarnings)) return uid;
    if (auto uid = cameraUidFromCallback(path, fileView, pageCount, page, callback, imageWarnings)) return uid;
    if (auto uid = derivedImageUid(fileView, pageCount, page, input)) {
        // Metadata may repeat from one photo to the next (a GPS fix not yet renewed): without the
        // file's content in the identifier a different photo would be dropped as a duplicate.
        if (const auto content = fileContentHash(path)) hashCombine(*uid, *content);
        return uid;
    }
    return pixelDataUid(path, page, imageWarnings);
}

FileCaptureResult createCapture(const std::string& path, const CameraDatabases& databases,
                                const MetadataCallback& metadataCallback, const CameraUidCallback& cameraUidCallback)
{
    const ioimage::readers::MetadataReader file = ioimage::openImageFile(path);
    // A photo cut short decodes with grey rows and a mere warning: mapped, those rows leave a grey
    // hole in the orthomosaic. It is refused here, before it becomes a capture, and the run names it.
    if (file.format() == ioimage::ImageFormat::Jpeg && !ioimage::jpegFileComplete(path))
        throw ioimage::FormatError("The JPEG " + path + " is cut short (Premature end of JPEG file)");
    const auto pages = file.pages();
    const size_t pageCount = pages.size();
    const ExifView fileView = ioimage::metadata::readMetadata(path);
    const std::optional<int> fileKind = fileKindOf(file);

    FileCaptureResult result;
    // Overwritten on each pass, also by a page that then gets no identifier, so after the loop it
    // tells whether the last page had a rig capture identifier.
    std::optional<uint64_t> lastRigUid;
    for (uint32_t i = 0; i < pageCount; ++i) {
        ioimage::ImageProperties props;
        static_cast<ioimage::BasicImageProperties&>(props) = pages[i];
        ExifView pageView;
        if (pageCount > 1) pageView = ioimage::metadata::pageMetadata(fileView, i);
        const ExifView& meta = pageCount == 1 ? fileView : pageView;

        const CameraModelInfo info = readCameraModelInfo(meta);
        const std::string name = cameraModelName(info, props.width, props.height);
        // A multi-page file offers the page number as default camera index. With a single page
        // that number would be 0 for every file and tell nothing, so none is offered.
        const std::optional<uint64_t> pageDefault = pageCount > 1 ? std::optional<uint64_t>(i) : std::nullopt;
        const CameraConfig camera = findCameraConfig(databases.cameraModels.cameras, info, props);

        const auto rig = findRigConfig(databases.cameraModels.rigs, meta, info);
        std::optional<uint64_t> rigIndex;
        bool useRig = false, indexMissing = false;
        // A rig whose camera index cannot be found is treated as no rig: the page goes on as a
        // single camera or a generic rig page, and a warning is added once the entry exists.
        if (rig) {
            rigIndex = rigCameraIndexOf(*rig, meta, pageDefault);
            useRig = rigIndex.has_value();
            indexMissing = !useRig;
        }

        const auto legacy = findCameraInternals(databases.legacy.cameras, info, props);
        const auto user = findCameraInternals(databases.user.cameras, info, props);
        const auto mixpanel = findCameraInternals(databases.mixpanel.cameras, info, props);
        const auto time = readCaptureTime(camera.time, meta);

        std::vector<WarningInfo> warnings;
        const auto sp = sensorParametersAndModelSource(camera, legacy, user, mixpanel,
                                                       useRig ? rig : std::optional<RigConfig>(), meta, props,
                                                       pageDefault, info, warnings);

        ImageCaptureEntry entry;
        std::optional<uint64_t> rigUid;
        if (useRig) {
            rigUid = rigCaptureUid(*rig, meta);
            // Only single-page files are warned: without the rig identifier their image falls back
            // to a capture identifier of its own, while the pages of one file can still be tied
            // together after the loop.
            if (!rigUid && pageCount == 1) warnings.push_back({2, ""});
            if (isGenericRig(*rig)) {
                entry.kind = CaptureKind::genericRig;
            } else {
                entry.kind = CaptureKind::rig;
                for (const auto& relative : rig->rigRelatives) {
                    if (relative.rigCameraIndex != *rigIndex) continue;
                    entry.rigRelativeSettings = RigRelativeSettings{
                        parseRigRelativeOptimization(relative.proposedSettings.optimization),
                        relative.proposedSettings.ignore};
                    break;
                }
                const uint64_t reference = toValue<uint64_t>(rig->rigReferenceCameraIndex, meta);
                entry.isReferenceCamera = *rigIndex == reference;
                entry.isProcessingReferenceCamera =
                    rig->rigProcessingReferenceCameraIndex && *rigIndex == *rig->rigProcessingReferenceCameraIndex;
            }
            entry.sensorSignature = {bandSignature(camera.bands, meta, static_cast<uint64_t>(props.channels)),
                                     pixelCount(props)};
        } else if (pageCount == 1) {
            // A lone page is its own reference camera. Several pages without a usable rig are
            // handled below as a generic rig, so they get a sensor signature but no reference
            // here.
            entry.kind = CaptureKind::singleCamera;
            entry.isReferenceCamera = entry.isProcessingReferenceCamera = true;
        } else {
            entry.kind = CaptureKind::genericRig;
            entry.sensorSignature = {bandSignature(camera.bands, meta, static_cast<uint64_t>(props.channels)),
                                     pixelCount(props)};
        }
        lastRigUid = rigUid;

        const ShutterType shutter = parseShutterType(shutterText(camera, legacy, user, mixpanel));
        entry.location = readOptionalLocation(camera, meta, sp.source == CameraModelSource::legacy_database, warnings);
        entry.orientation = readOptionalOrientation(camera, sp.imageSource, meta);
        entry.heightAboveTakeOff = readHeightAboveTakeOff(camera, meta);

        // Must be built after location and orientation are read, since both feed the identifier.
        // The rig is passed only together with an index, which derivedImageUid requires.
        UidInput input{info,     entry.location, entry.orientation, time, rigUid, camera.bands.names,
                       camera.bands.centralWaveLengths, rigIndex, useRig ? rig : std::nullopt};
        const auto uid = imageUid(path, fileView, pageCount, i, cameraUidCallback, input, result.imageWarnings);
        // Without an identifier the page is skipped: the warnings collected for its capture are
        // dropped and the metadata callback is not called, while image warnings pushed by imageUid
        // remain.
        if (!uid) continue;

        // Images with the same rig identifier share a capture identifier, even across files.
        // Otherwise the image's own identifier serves, until the step after the loop may replace
        // it.
        entry.captureUid = rigUid ? *rigUid : *uid;
        entry.cameraModelName = name;
        CaptureImage& image = entry.image;
        image.cameraModelName = sp.cameraModelName;
        image.cameraModelId = sp.cameraModelId;
        image.width = sp.width;
        image.height = sp.height;
        image.pixelSizeInMicrometers = sp.pixelSizeInMicrometers;
        image.parameters = sp.parameters;
        image.rigRelativePosition = sp.rigRelativePosition;
        image.rigRelativeRotation = sp.rigRelativeRotation;
        image.shutterType = shutter;
        // A camera known to roll its shutter carries its line readout, and a camera whose geotag lags
        // its clock carries that lag, so that calibration and stitching place its photos where they
        // were taken: without them such photos land metres off.
        if (shutter == ShutterType::Rolling && camera.readoutTimeInMilliseconds)
            image.readoutTime = *camera.readoutTimeInMilliseconds / 1000.0;
        if (camera.geotagLagInMilliseconds) {
            image.geotagLag = *camera.geotagLagInMilliseconds / 1000.0;
            image.clockAfterGeotag = readClockAfterGeotag(camera.time, meta);
        }
        image.description = imageDescription(path, static_cast<int>(i), camera, legacy, user, sp.pixelRanges, props,
                                             fileKind, meta);
        image.source = sp.source;
        image.modelInfo = info;
        image.rigCameraIndex = rigIndex;
        image.imageUid = *uid;
        entry.rigCameraIndex = rigIndex;
        if (camera.proposedSettings)
            entry.internalsOptimization = parseSensorInternalsOptimization(camera.proposedSettings->internalsOptimization);
        entry.time = time;

        // Taken before the move below, after which the entry's contents can no longer be relied
        // on.
        const WarningImage warningImage = warningImageOf(entry);
        result.entries.push_back(std::move(entry));
        for (const auto& warning : warnings)
            result.captureWarnings.push_back({warning.kind, {warningImage}, warning.message});
        if (indexMissing)
            result.captureWarnings.push_back(
                {kCaptureWarningMissingRigIndex, {warningImage}, "Rig camera index not found in the image metadata"});
        if (metadataCallback) metadataCallback(ioimage::ImagePath{path, i}, *uid, props, meta, file);
    }

    // The pages of one file without a rig capture identifier form one capture.
    if (!lastRigUid && result.entries.size() > 1) {
        // Starts from the first image identifier and mixes in the rest in page order, so pages
        // with identifiers A, B and C yield combine(combine(A, B), C). Skipped pages have no part
        // in it.
        uint64_t h = result.entries[0].image.imageUid;
        for (size_t k = 1; k < result.entries.size(); ++k) hashCombine(h, result.entries[k].image.imageUid);
        for (auto& entry : result.entries) entry.captureUid = h;
        // These warnings were recorded before the common identifier was known and have to follow
        // the change, or they would refer to captures that no longer exist. Images without details
        // have nothing to update.
        for (auto* list : {&result.imageWarnings, &result.captureWarnings})
            for (auto& warning : *list)
                for (auto& image : warning.images)
                    if (image.details) image.details->captureUid = h;
    }
    return result;
}

} // namespace kwarel::cameracreation
