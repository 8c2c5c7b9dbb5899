#include "ExifParser.h"

#include "imageio/Metadata.h"
#include "ioimage/gdal/DatasetInspection.h"
#include "utils/Log.h"

namespace corv::imageio {

namespace md = kwarel::ioimage::metadata;

bool readImageMetadata(const std::string& path, image::Metadata& record, bool full)
{
    try {
        auto view = md::readMetadata(path);
        exif::parseExifData(view, record);
        if (full)
            exif::parseXmpData(view, record);
    } catch (const std::exception& e) {
        if (full)
            CORV_LOG(corv::log::Error) << "[" << e.what() << "]";
        return false;
    }
    // The size comes from the pixel data's header: a photo whose pixels are damaged keeps the tags
    // read above and is reported as damaged, instead of being dropped from the run without a cause.
    record.damage.clear();
    try {
        const auto pages = kwarel::ioimage::pages(path);
        if (!pages.empty()) {
            record.width = static_cast<std::int32_t>(pages.front().width);
            record.height = static_cast<std::int32_t>(pages.front().height);
        }
    } catch (const std::exception& e) {
        record.damage = e.what();
        // Only a full read speaks: the quiet read of every layer that is opened would otherwise call
        // a sound raster of a type this size reader does not take (32-bit integers) damaged.
        if (full)
            CORV_LOG(corv::log::Warning) << "Image " << path << " is damaged, only its metadata is read: " << e.what();
    }
    return true;
}

bool readXmpPacket(const std::string& packet, image::Metadata& record)
{
    try {
        auto view = md::emptyMetadata();
        md::setXmpPacket(view, packet);
        exif::parseXmpData(view, record);
        return true;
    } catch (const std::exception& e) {
        CORV_LOG(corv::log::Error) << "[" << e.what() << "]";
        return false;
    }
}

bool writeImageMetadata(const std::string& path, const image::Metadata& record)
{
    try {
        auto view = md::readMetadata(path);
        exif::writeXmpData(record, view);
        md::writeMetadata(view, path);
        return true;
    } catch (const std::exception& e) {
        CORV_LOG(corv::log::Error) << "[" << e.what() << "]";
        return false;
    }
}

bool writeXmpPacket(const image::Metadata& record, std::string& packet)
{
    try {
        auto view = md::emptyMetadata();
        md::setXmpPacket(view, packet);
        exif::writeXmpData(record, view);
        packet = md::xmpPacket(view);
        return true;
    } catch (const std::exception& e) {
        CORV_LOG(corv::log::Error) << "[" << e.what() << "]";
        return false;
    }
}

} // namespace corv::imageio
