#include "ioimage/metadata/ExifView.h"

#include "ioimage/Errors.h"
#include "ioimage/Library.h"
#include "MetadataKeys.h"
#include "XmpRegistry.h"

#include <regex>

namespace kwarel::ioimage::metadata {

struct ExifView::Record {
    Exiv2::ExifData exif;
    Exiv2::XmpData xmp;
    bool tiff = false;
};

namespace {

// Opens a local file only: a URL-like path never reaches a remote reader.
// Exiv2 answers a type it does not know (BigTIFF among them) with no image rather than an error.
compat::ImagePtr openLocal(const std::string& path)
{
    Exiv2::BasicIo::AutoPtr io(new Exiv2::FileIo(path));
    auto image = Exiv2::ImageFactory::open(io);
    if (!image.get()) throw Exiv2::Error(Exiv2::kerFileContainsUnknownImageType, path);
    return image;
}

// Reads a file's metadata without letting its own XMP URIs replace ours.
void readIsolated(Exiv2::Image& image)
{
    withdrawOurNamespaces();
    try {
        image.readMetadata();
    } catch (...) {
        restoreOurNamespaces();
        throw;
    }
    restoreOurNamespaces();
}

} // namespace

ExifView::ExifView() : record_(std::make_unique<Record>()) {}
ExifView::ExifView(ExifView&&) noexcept = default;
ExifView& ExifView::operator=(ExifView&&) noexcept = default;
ExifView::~ExifView() = default;

bool ExifView::isTiff() const { return record_->tiff; }
void ExifView::setTiff(bool tiff) { record_->tiff = tiff; }
Exiv2::ExifData& ExifView::exifData() { return record_->exif; }
const Exiv2::ExifData& ExifView::exifData() const { return record_->exif; }
Exiv2::XmpData& ExifView::xmpData() { return record_->xmp; }
const Exiv2::XmpData& ExifView::xmpData() const { return record_->xmp; }

ExifView emptyMetadata() { return ExifView(); }

ExifView readMetadata(const std::string& path)
{
    ExifView view;
    XmpRegistryLock lock;
    try {
        auto image = openLocal(path);
        readIsolated(*image);
        view.record_->exif = image->exifData();
        const std::string packet = image->xmpPacket();
        if (!packet.empty()) {
            Exiv2::XmpData xmp;
            if (Exiv2::XmpParser::decode(xmp, normalizeXmpNamespaces(packet)) == 0)
                view.record_->xmp = xmp;
            else
                view.record_->xmp = image->xmpData();
        }
        view.record_->tiff = image->mimeType() == "image/tiff";
    } catch (const compat::Exiv2Error& error) {
        throw FileAccessError("Reading Exif from file \"" + path + "\" failed: " + error.what());
    }
    return view;
}

void writeMetadata(const ExifView& view, const std::string& path)
{
    XmpRegistryLock lock;
    try {
        auto image = openLocal(path);
        readIsolated(*image);
        image->setExifData(view.exifData());
        image->setXmpData(view.xmpData());
        image->writeMetadata();
    } catch (const compat::Exiv2Error& error) {
        throw ExifWritingException(error.what());
    }
}

const Exiv2::Metadatum& ExifView::findDatum(const std::string& key) const
{
    XmpRegistryLock lock;
    const bool exif = isExifKey(key);
    if (!exif && !isXmpKey(key)) throwNotAKey(key);
    try {
        if (exif) {
            auto it = record_->exif.findKey(Exiv2::ExifKey(key));
            if (it != record_->exif.end()) return *it;
        } else {
            auto it = record_->xmp.findKey(Exiv2::XmpKey(key));
            if (it != record_->xmp.end()) return *it;
        }
    } catch (const compat::Exiv2Error& error) {
        throw InvalidExifKey(std::string("Incorrect Exif key: ") + error.what());
    }
    throw InvalidExifKey("Key " + key + " not found in Exif.");
}

bool ExifView::hasKey(const std::string& key) const
{
    XmpRegistryLock lock;
    try {
        if (isExifKey(key)) return record_->exif.findKey(Exiv2::ExifKey(key)) != record_->exif.end();
        if (isXmpKey(key)) return record_->xmp.findKey(Exiv2::XmpKey(key)) != record_->xmp.end();
    } catch (const compat::Exiv2Error&) {
    }
    return false;
}

void ExifView::erase(const std::string& key)
{
    XmpRegistryLock lock;
    if (isExifKey(key)) {
        auto it = record_->exif.findKey(Exiv2::ExifKey(key));
        if (it != record_->exif.end()) record_->exif.erase(it);
    } else if (isXmpKey(key)) {
        auto it = record_->xmp.findKey(Exiv2::XmpKey(key));
        if (it != record_->xmp.end()) record_->xmp.erase(it);
    } else {
        throwNotAKey(key);
    }
}

void ExifView::mergeMissing(const ExifView& source, ExifView& target)
{
    XmpRegistryLock lock;
    for (const auto& datum : source.record_->exif) {
        if (target.record_->exif.findKey(Exiv2::ExifKey(datum.key())) == target.record_->exif.end())
            target.record_->exif.add(datum);
    }
    for (const auto& datum : source.record_->xmp) {
        if (target.record_->xmp.findKey(Exiv2::XmpKey(datum.key())) == target.record_->xmp.end())
            target.record_->xmp.add(datum);
    }
}

void ExifView::decodeXmpPacket(const std::string& packet)
{
    XmpRegistryLock lock;
    Exiv2::XmpData parsed;
    int result = 0;
    try {
        result = Exiv2::XmpParser::decode(parsed, normalizeXmpNamespaces(packet));
    } catch (const compat::Exiv2Error& error) {
        throw FormatError("Decoing Xmp from string failed: " + packet + " (" + error.what() + ")");
    }
    if (result != 0) throw FormatError("Decoing Xmp from string failed: " + packet);
    record_->xmp = parsed;
}

std::string ExifView::encodeXmpPacket() const
{
    XmpRegistryLock lock;
    std::string packet;
    int result = 0;
    try {
        result = Exiv2::XmpParser::encode(packet, record_->xmp, 0, 0);
    } catch (const compat::Exiv2Error& error) {
        throw FormatError(error.what());
    }
    if (result != 0) throw FormatError("Encoing Xmp to string failed.");
    return packet;
}

void setXmpPacket(ExifView& view, const std::string& packet)
{
    if (packet.empty()) {
        view.xmpData().clear();
        return;
    }
    view.decodeXmpPacket(packet);
}

std::string xmpPacket(const ExifView& view) { return view.encodeXmpPacket(); }

std::string normalizeXmpNamespaces(const std::string& packet)
{
    std::string text = packet;
    for (const auto& ns : xmpNamespaces()) {
        const std::regex declaration(std::string("xmlns:") + ns.prefix + "\\s*=\\s*(\"[^\"]*\"|'[^']*')");
        text = std::regex_replace(text, declaration, std::string("xmlns:") + ns.prefix + "=\"" + ns.uri + "\"");
    }
    return text;
}

} // namespace kwarel::ioimage::metadata
