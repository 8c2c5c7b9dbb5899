#include "ioimage/metadata/ExifView.h"

#include "ioimage/Errors.h"
#include "ioimage/Library.h"
#include "ExifViewAccess.h"
#include "MetadataKeys.h"
#include "XmpRegistry.h"
#include "XmpSimpleDecoder.h"

#include <rapidxml/rapidxml.hpp>
#include <rapidxml/rapidxml_print.hpp>

#include <cctype>
#include <cstdio>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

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

std::string_view nameOf(const rapidxml::xml_base<>* item) { return {item->name(), item->name_size()}; }

bool isPropertyAttribute(std::string_view name)
{
    return !(name.starts_with("xmlns") || name.starts_with("rdf:") || name.starts_with("xml:"));
}

void dropDuplicates(rapidxml::xml_node<>* node);

// Keeps the first of the properties with one name in one scope (a resource's descriptions, one
// structure); later ones, in attribute or element form, are dropped.
void dropDuplicatesInScope(rapidxml::xml_node<>* node, std::set<std::string, std::less<>>& seen)
{
    for (auto* attribute = node->first_attribute(); attribute;) {
        auto* next = attribute->next_attribute();
        const auto name = nameOf(attribute);
        if (isPropertyAttribute(name) && !seen.emplace(name).second) node->remove_attribute(attribute);
        attribute = next;
    }
    for (auto* child = node->first_node(); child;) {
        auto* next = child->next_sibling();
        if (child->type() == rapidxml::node_element) {
            if (!seen.emplace(nameOf(child)).second)
                node->remove_node(child);
            else
                dropDuplicates(child);
        }
        child = next;
    }
}

void dropDuplicates(rapidxml::xml_node<>* node)
{
    const auto name = nameOf(node);
    std::set<std::string, std::less<>> seen;
    if (name == "rdf:RDF") {  // the descriptions of a packet describe one resource
        for (auto* child = node->first_node(); child; child = child->next_sibling()) {
            if (child->type() != rapidxml::node_element) continue;
            if (nameOf(child) == "rdf:Description")
                dropDuplicatesInScope(child, seen);
            else
                dropDuplicates(child);
        }
    } else if (name == "rdf:Seq" || name == "rdf:Bag" || name == "rdf:Alt") {  // items repeat by design
        for (auto* child = node->first_node(); child; child = child->next_sibling())
            if (child->type() == rapidxml::node_element) dropDuplicates(child);
    } else {
        dropDuplicatesInScope(node, seen);
    }
}

// The packet with repeated properties removed (the XMP toolkit refuses a packet that names a
// property twice, error 203, which some cameras write); empty when the text is no XML.
std::string withoutDuplicateProperties(const std::string& packet)
{
    std::vector<char> text(packet.begin(), packet.end());
    text.push_back('\0');
    rapidxml::xml_document<> document;
    try {
        document.parse<0>(text.data());
    } catch (const rapidxml::parse_error&) {
        return {};
    }
    for (auto* node = document.first_node(); node; node = node->next_sibling())
        if (node->type() == rapidxml::node_element) dropDuplicates(node);
    std::string out;
    rapidxml::print(std::back_inserter(out), document, rapidxml::print_no_indenting);
    return out;
}

// The XMP toolkit's parser and namespace table are not safe for use from several threads at once,
// even where Exiv2's own table is: every decode and encode of a packet holds this lock.
std::mutex& xmpToolkitMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Decodes a packet whose namespaces are already ours; a packet the toolkit refuses is tried once
// more without its repeated properties, since refusing it would drop the photo's whole packet
// (band names, wavelengths, yaw, pitch and roll) for one doubled property. False when neither
// decodes.
bool decodeTolerantly(Exiv2::XmpData& xmp, const std::string& packet)
{
    if (Exiv2::XmpParser::decode(xmp, packet) == 0) return true;
    const std::string repaired = withoutDuplicateProperties(packet);
    xmp.clear();
    return !repaired.empty() && Exiv2::XmpParser::decode(xmp, repaired) == 0;
}

// A packet whose namespaces are already ours: plain ones (every photo's) are decoded on the calling
// thread, because the toolkit's parser serves one thread at a time and made a parallel import read
// metadata at the one-thread rate; the others go to the toolkit under its lock. False when neither
// decodes it.
bool decodePacket(Exiv2::XmpData& xmp, const std::string& packet)
{
    if (decodeSimpleXmp(packet, xmp)) return true;
    std::lock_guard toolkit(xmpToolkitMutex());
    return decodeTolerantly(xmp, packet);
}

// A JPEG's segments up to its scan, where all its metadata lives, with the XMP packet taken out.
struct JpegHead {
    std::vector<Exiv2::byte> bytes;
    std::string packet;
};

// Nothing when the file is no JPEG or its segments cannot be followed: it is read the usual way.
std::optional<JpegHead> readJpegHead(const std::string& path)
{
    static const std::string xmpSignature("http://ns.adobe.com/xap/1.0/\0", 29);
    constexpr size_t kLargestHead = size_t{64} << 20;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return std::nullopt;
    JpegHead head;
    unsigned char start[2];
    if (std::fread(start, 1, 2, file.get()) != 2 || start[0] != 0xFF || start[1] != 0xD8) return std::nullopt;
    head.bytes.assign(start, start + 2);
    unsigned char marker[4];
    while (true) {
        if (std::fread(marker, 1, 4, file.get()) != 4 || marker[0] != 0xFF || marker[1] == 0xFF || marker[1] == 0xD9 ||
            marker[1] == 0x00 || (marker[1] >= 0xD0 && marker[1] <= 0xD7))
            return std::nullopt;  // no scan, fill bytes or a marker without length: left to Exiv2
        const size_t length = (size_t{marker[2]} << 8) | marker[3];
        if (length < 2) return std::nullopt;
        std::string segment(length - 2, '\0');
        if (std::fread(segment.data(), 1, segment.size(), file.get()) != segment.size()) return std::nullopt;
        if (marker[1] == 0xE1 && segment.compare(0, xmpSignature.size(), xmpSignature) == 0) {
            // The first packet counts, as for Exiv2; none is left for Exiv2 to decode on its own.
            if (head.packet.empty()) head.packet = segment.substr(xmpSignature.size());
            continue;
        }
        head.bytes.insert(head.bytes.end(), marker, marker + 4);
        head.bytes.insert(head.bytes.end(), segment.begin(), segment.end());
        if (marker[1] == 0xDA) break;  // Exiv2 stops at the scan as well
        if (head.bytes.size() > kLargestHead) return std::nullopt;
    }
    // The packet ends at its trailer; padding after it is not XML.
    const size_t trailer = head.packet.rfind("<?xpacket end");
    if (trailer != std::string::npos) {
        const size_t close = head.packet.find("?>", trailer);
        if (close != std::string::npos) head.packet.resize(close + 2);
    }
    return head;
}

} // namespace

ExifView::ExifView() : record_(std::make_unique<Record>()) { ensureOurNamespaces(); }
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
    try {
        if (auto head = readJpegHead(path)) {
            // A JPEG is not opened by Exiv2's file reader: Exiv2 would decode its XMP packet itself,
            // which changes the shared prefix table and so needs the exclusive lock below, and photo
            // import on eight threads then read metadata no faster than on one. Exiv2 reads the Exif
            // of the segments before the scan (under the shared lock, alongside other readers); the
            // XMP packet is decoded apart, bound to our namespace URIs, so the table never changes.
            XmpRegistryLock lock(XmpRegistryLock::Shared);
            auto image = Exiv2::ImageFactory::open(head->bytes.data(), static_cast<long>(head->bytes.size()));
            if (!image.get()) throw Exiv2::Error(Exiv2::kerFileContainsUnknownImageType, path);
            image->readMetadata();
            view.record_->exif = image->exifData();
            if (!head->packet.empty()) {
                Exiv2::XmpData xmp;
                if (decodePacket(xmp, normalizeXmpNamespaces(head->packet))) view.record_->xmp = xmp;
            }
            view.record_->tiff = false;
            return view;
        }
        // Other files may bind our prefixes to other URIs while Exiv2 reads them: read alone.
        XmpRegistryLock lock(XmpRegistryLock::Exclusive);
        auto image = openLocal(path);
        readIsolated(*image);
        view.record_->exif = image->exifData();
        const std::string packet = image->xmpPacket();
        if (!packet.empty()) {
            const std::string normalized = normalizeXmpNamespaces(packet);
            if (normalized == packet && !image->xmpData().empty()) {
                view.record_->xmp = image->xmpData();
            } else {
                Exiv2::XmpData xmp;
                if (decodePacket(xmp, normalized))
                    view.record_->xmp = xmp;
                else
                    view.record_->xmp = image->xmpData();
            }
        }
        view.record_->tiff = image->mimeType() == "image/tiff";
    } catch (const compat::Exiv2Error& error) {
        throw FileAccessError("Reading Exif from file \"" + path + "\" failed: " + error.what());
    }
    return view;
}

void writeMetadata(const ExifView& view, const std::string& path)
{
    XmpRegistryLock lock(XmpRegistryLock::Exclusive);
    try {
        auto image = openLocal(path);
        readIsolated(*image);
        image->setExifData(ExifViewAccess::exifData(view));
        image->setXmpData(ExifViewAccess::xmpData(view));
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
    const std::string normalized = normalizeXmpNamespaces(packet);
    XmpRegistryLock lock;
    Exiv2::XmpData parsed;
    int result = 0;
    try {
        result = decodePacket(parsed, normalized) ? 0 : 1;
    } catch (const compat::Exiv2Error& error) {
        throw FormatError("Decoing Xmp from string failed: " + packet + " (" + error.what() + ")");
    }
    if (result != 0) throw FormatError("Decoing Xmp from string failed: " + packet);
    record_->xmp = parsed;
}

std::string ExifView::encodeXmpPacket() const
{
    XmpRegistryLock lock;
    std::lock_guard toolkit(xmpToolkitMutex());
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
        ExifViewAccess::xmpData(view).clear();
        return;
    }
    view.decodeXmpPacket(packet);
}

std::string xmpPacket(const ExifView& view) { return view.encodeXmpPacket(); }

std::string normalizeXmpNamespaces(const std::string& packet)
{
    // Rewrites each declaration xmlns:<prefix> = "<uri>" (or with single quotes, spaces around the
    // equals sign) of our prefixes into xmlns:<prefix>="<our uri>".
    std::string text = packet;
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
    for (const auto& ns : xmpNamespaces()) {
        const std::string declaration = std::string("xmlns:") + ns.prefix;
        const std::string replacement = declaration + "=\"" + ns.uri + "\"";
        for (size_t at = text.find(declaration); at != std::string::npos; at = text.find(declaration, at + 1)) {
            size_t i = at + declaration.size();
            while (i < text.size() && isSpace(text[i])) ++i;
            if (i >= text.size() || text[i] != '=') continue;  // a longer prefix that begins with ours
            ++i;
            while (i < text.size() && isSpace(text[i])) ++i;
            if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) continue;
            const size_t close = text.find(text[i], i + 1);
            if (close == std::string::npos) continue;
            text.replace(at, close + 1 - at, replacement);
        }
    }
    return text;
}

} // namespace kwarel::ioimage::metadata
