/*
 * Derives facts about a whole set of captures: an output image that matches their bands, the span
 * of their capture times, their camera names and their correction texts. Both time summaries
 * gather values in a Range and report its middle and length; one reads numeric timestamps, the
 * other date texts without a zone. A small routine also logs the free disk space.
 */
#include "stitching/helper.h"

#include "utils/FileUtils.h"
#include "utils/Log.h"
#include "utils/Numbers.h"
#include "utils/TimeText.h"

#include <algorithm>
#include <set>

namespace corv::stitching {

// The image returned has its bands but zero rows and columns, so it must be sized before pixels
// are written. Null is returned for an empty map, a null capture, missing bands, band counts or
// types that differ from the first capture's, and a pixel type outside the switch. Disabled
// captures are checked too.
std::unique_ptr<image::ImageBase> createOrthoImage(const CameraMap& captures, bool forceFloat)
{
    // A map holding a null capture cannot be stitched: it would be dereferenced below.
    if (captures.empty() || captures.begin()->second == nullptr)
        return nullptr;
    const auto& reference = *captures.begin()->second;
    const auto& bands = reference.bands();
    if (bands.empty()) {
        CORV_LOG(log::Error) << "No image band information";
        return nullptr;
    }
    for (const auto& [id, capture] : captures) {
        if (capture == nullptr)
            return nullptr;
        if (capture->pixelType() != reference.pixelType())
            CORV_LOG(log::Error) << "Only images of the same type can be stitched";
        if (capture->bands().size() != bands.size()) {
            CORV_LOG(log::Error) << "Only images of the same number of layers can be stitched";
            return nullptr;
        }
        for (std::size_t b = 0; b < bands.size(); ++b) {
            if (capture->bands()[b].type != bands[b].type) {
                CORV_LOG(log::Error) << "Only images with the same layer types can be stitched";
                return nullptr;
            }
        }
    }
    std::unique_ptr<image::ImageBase> image;
    // forceFloat outranks the captures' own type: 16-bit captures then give a Float32 image.
    switch (forceFloat ? image::Float32 : reference.pixelType()) {
    case image::UInt8: image = std::make_unique<image::Image<std::uint8_t>>(); break;
    case image::UInt16: image = std::make_unique<image::Image<std::uint16_t>>(); break;
    case image::Float32: image = std::make_unique<image::Image<float>>(); break;
    case image::Int32: image = std::make_unique<image::Image<std::int32_t>>(); break;
    default: return nullptr;
    }
    image->resize(bands.size(), 0, 0, false);
    image->setBandInfos(bands);
    return image;
}

void logFreeDiskSpace(const std::string& path, bool withDirectory, std::int64_t bytesNeeded, const std::string& label)
{
    const auto slash = path.rfind('/');
    const std::string directory = slash == std::string::npos ? std::string() : path.substr(0, slash);
    const std::int64_t free = utils::freeDiskSpace(directory);
    // Silent only when a positive need is covered: a need of 100 with 200 free logs nothing, with
    // 50 free it logs. A need of 0 asks for the line regardless.
    if (bytesNeeded > 0 && free >= bytesNeeded && free > 0)
        return;
    std::string text = label + "Free disk space ";
    if (withDirectory)
        text += " at " + directory;
    CORV_LOG(log::Notice) << text << ": " << utils::byteSizeText(free);
}

namespace {

// While any is false, first and last are plain zeros and mean nothing, so callers test any before
// reading them.
struct Range {
    std::int64_t first = 0;
    std::int64_t last = 0;
    bool any = false;
    void add(std::int64_t t)
    {
        // Both lines ask whether t is the first value, so any may be set only after them.
        first = any ? std::min(first, t) : t;
        last = any ? std::max(last, t) : t;
        any = true;
    }
    // Adding half the span avoids the overflow that first + last could bring. It rounds towards
    // first: 10 and 15 give 12.
    std::int64_t middle() const { return first + (last - first) / 2; }
    std::int64_t span() const { return last - first; }
};

} // namespace

CaptureTimeSummaryUtc captureTimeSummaryUtc(const CameraMap& cameras)
{
    Range range;
    for (const auto& [id, camera] : cameras)
        if (camera != nullptr && camera->isEnabled() && camera->captureTimestamp() > 0)
            range.add(camera->captureTimestamp());
    if (!range.any)
        return {};
    CORV_LOG(log::Info) << "First valid capture at " << utils::formatTime(range.first, "%F %T UTC", true);
    CORV_LOG(log::Info) << "Last  valid capture at " << utils::formatTime(range.last, "%F %T UTC", true);
    CORV_LOG(log::Notice) << "Middle valid capture at " << utils::formatTime(range.middle(), "%F %T UTC", true);
    CORV_LOG(log::Notice) << "Acquisition duration: " << range.last - range.first << " s";
    return {range.middle(), range.span()};
}

CaptureTimeSummaryText captureTimeSummaryText(const CameraMap& cameras)
{
    Range range;
    for (const auto& [id, camera] : cameras) {
        if (camera == nullptr || !camera->isEnabled())
            continue;
        // Only years that start with 2 pass, which drops texts such as 0000:00:00 or 1999 dates
        // before they can stretch the range.
        const auto& text = camera->captureTimeText();
        if (text.empty() || text.front() != '2')
            continue;
        // Read as UTC only to compare and average: the zone stays unknown. Read as the host's
        // local time instead, texts on both sides of the host's daylight-saving change would come
        // out an hour too far apart or too close (and the middle's text an hour off), although
        // the host's zone is not the captures' zone at all; in UTC every day has 86400 s, so the
        // middle and the duration are those the texts themselves give.
        const auto t = utils::parseTime(text, "%Y:%m:%d %T", true);
        if (t > 0)
            range.add(t);
    }
    if (!range.any)
        return {};
    CORV_LOG(log::Info) << "First valid capture at " << utils::formatTime(range.first, "%F %T", true);
    CORV_LOG(log::Info) << "Last  valid capture at " << utils::formatTime(range.last, "%F %T", true);
    CORV_LOG(log::Notice) << "Middle valid capture at " << utils::formatTime(range.middle(), "%F %T", true);
    CORV_LOG(log::Notice) << "Acquisition duration: " << range.last - range.first << " s";
    // the form of the TIFF and EXIF date-time tags
    return {utils::formatTime(range.middle(), "%Y:%m:%d %T", true), static_cast<float>(range.span())};
}

// The set drops duplicates and sorts by name, so the order does not depend on the captures' ids.
std::vector<std::string> makerAndModelTexts(const CameraMap& cameras)
{
    std::set<std::string> models;
    for (const auto& [id, camera] : cameras)
        if (camera != nullptr && camera->isEnabled())
            models.insert(camera->cameraName());
    return {models.begin(), models.end()};
}

// Looks up each file of the capture by rig id and file position. Missing entries are skipped, so a
// text's index need not be its file's index. Equal texts shrink to one: A, A gives A, while A, B
// stays as it is. The result has at least one element.
std::vector<std::string> correctionTypeTexts(
    const std::unordered_map<geocamera::RigCameraId, std::string, geocamera::RigCameraIdHash>& correctionTypes,
    const geocamera::GeolocatedCamera& capture)
{
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < capture.fileNames().size(); ++i) {
        const auto found = correctionTypes.find({capture.rigId(), i});
        if (found != correctionTypes.end())
            texts.push_back(found->second);
    }
    if (texts.empty())
        return {std::string()};
    if (std::all_of(texts.begin(), texts.end(), [&](const std::string& text) { return text == texts.front(); }))
        texts.resize(1);
    return texts;
}

// Argument-dependent lookup searches std for these vectors and does not find the operators;
// ordinary lookup does so from code inside this namespace.
std::ostream& operator<<(std::ostream& stream, const std::vector<float>& values) { return writeList(stream, values); }
std::ostream& operator<<(std::ostream& stream, const std::vector<double>& values) { return writeList(stream, values); }

} // namespace corv::stitching
