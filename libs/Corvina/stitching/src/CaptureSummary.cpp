#include "stitching/CaptureSummary.h"

#include "utils/Log.h"
#include "utils/TimeText.h"

#include <algorithm>
#include <set>

namespace corv::stitching {
namespace {

struct Range {
    std::int64_t first = 0;
    std::int64_t last = 0;
    bool any = false;
    void add(std::int64_t t)
    {
        first = any ? std::min(first, t) : t;
        last = any ? std::max(last, t) : t;
        any = true;
    }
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

std::vector<std::string> makerAndModelTexts(const CameraMap& cameras)
{
    std::set<std::string> models;
    for (const auto& [id, camera] : cameras)
        if (camera != nullptr && camera->isEnabled())
            models.insert(camera->cameraName());
    return {models.begin(), models.end()};
}

} // namespace corv::stitching
