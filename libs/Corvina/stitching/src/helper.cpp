#include "stitching/helper.h"

#include "utils/FileUtils.h"
#include "utils/Log.h"
#include "utils/Numbers.h"

#include <algorithm>

namespace corv::stitching {

std::unique_ptr<image::ImageBase> createOrthoImage(const CameraMap& captures, bool forceFloat)
{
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
    if (bytesNeeded > 0 && free >= bytesNeeded && free > 0)
        return;
    std::string text = label + "Free disk space ";
    if (withDirectory)
        text += " at " + directory;
    CORV_LOG(log::Notice) << text << ": " << utils::byteSizeText(free);
}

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

std::ostream& operator<<(std::ostream& stream, const std::vector<float>& values) { return writeList(stream, values); }
std::ostream& operator<<(std::ostream& stream, const std::vector<double>& values) { return writeList(stream, values); }

} // namespace corv::stitching
