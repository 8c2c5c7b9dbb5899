#include "ioimage/metadata/ExifView.h"

#include "ioimage/Errors.h"
#include "ioimage/Library.h"
#include "MetadataKeys.h"
#include "XmpRegistry.h"

#include <rapidxml/rapidxml.hpp>
#include <rapidxml/rapidxml_print.hpp>

#include <cctype>
#include <cstdio>
#include <iterator>
#include <regex>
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

// Decodes a packet whose namespaces are already ours; a packet the toolkit refuses is tried once
// more without its repeated properties. False when neither decodes.
bool decodeTolerantly(Exiv2::XmpData& xmp, const std::string& packet)
{
    if (Exiv2::XmpParser::decode(xmp, packet) == 0) return true;
    const std::string repaired = withoutDuplicateProperties(packet);
    xmp.clear();
    return !repaired.empty() && Exiv2::XmpParser::decode(xmp, repaired) == 0;
}

// The URI in `text` just after the '=' of a namespace declaration at `at`, without a final '/'.
std::string declaredUri(const std::string& text, size_t at)
{
    at = text.find_first_not_of(" \t\r\n", at);
    if (at == std::string::npos || text[at] != '=') return {};
    at = text.find_first_not_of(" \t\r\n", at + 1);
    if (at == std::string::npos || (text[at] != '"' && text[at] != '\'')) return {};
    const size_t end = text.find(text[at], at + 1);
    if (end == std::string::npos) return {};
    std::string uri = text.substr(at + 1, end - at - 1);
    while (!uri.empty() && (uri.back() == '/' || uri.back() == '#')) uri.pop_back();
    return uri;
}

// True when the text declares one of our prefixes with another URI: decoding it would rebind the
// prefix in Exiv2's shared table.
bool rebindsOurPrefixes(const std::string& text)
{
    for (const auto& ns : xmpNamespaces()) {
        std::string ours = ns.uri;
        while (!ours.empty() && (ours.back() == '/' || ours.back() == '#')) ours.pop_back();
        const std::string declaration = std::string("xmlns:") + ns.prefix;
        for (size_t at = text.find(declaration); at != std::string::npos; at = text.find(declaration, at + 1)) {
            const size_t after = at + declaration.size();
            if (after < text.size() && text[after] != '=' && !std::isspace(static_cast<unsigned char>(text[after])))
                continue;  // a longer prefix that begins with ours
            if (declaredUri(text, after) != ours) return true;
        }
    }
    return false;
}

// Whether reading the file may rebind our prefixes. A JPEG's packets sit in APP1 segments before the
// scan and are looked at; any other file is assumed to, and is read alone.
bool mayRebindOurPrefixes(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return true;
    bool rebinds = true;
    unsigned char start[2];
    if (std::fread(start, 1, 2, file) == 2 && start[0] == 0xFF && start[1] == 0xD8) {
        rebinds = false;
        unsigned char marker[4];
        while (std::fread(marker, 1, 4, file) == 4 && marker[0] == 0xFF && marker[1] != 0xDA && marker[1] != 0xD9) {
            const long length = (marker[2] << 8) | marker[3];
            if (length < 2) {
                rebinds = true;
                break;
            }
            if (marker[1] != 0xE1) {
                if (std::fseek(file, length - 2, SEEK_CUR) != 0) break;
                continue;
            }
            std::string segment(static_cast<size_t>(length - 2), '\0');
            if (std::fread(segment.data(), 1, segment.size(), file) != segment.size()) break;
            if (segment.find("xmlns:") != std::string::npos && rebindsOurPrefixes(segment)) {
                rebinds = true;
                break;
            }
        }
    }
    std::fclose(file);
    return rebinds;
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
    try {
        // Files that would rebind our prefixes are read alone with them withdrawn; all others at
        // the same time as any other reader.
        const bool rebinds = mayRebindOurPrefixes(path);
        XmpRegistryLock lock(rebinds ? XmpRegistryLock::Exclusive : XmpRegistryLock::Shared);
        auto image = openLocal(path);
        if (rebinds)
            readIsolated(*image);
        else
            image->readMetadata();
        view.record_->exif = image->exifData();
        const std::string packet = image->xmpPacket();
        if (!packet.empty()) {
            const std::string normalized = normalizeXmpNamespaces(packet);
            if (normalized == packet && !image->xmpData().empty()) {
                view.record_->xmp = image->xmpData();
            } else {
                Exiv2::XmpData xmp;
                if (decodeTolerantly(xmp, normalized))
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
        result = decodeTolerantly(parsed, normalizeXmpNamespaces(packet)) ? 0 : 1;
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
        if (text.find(std::string("xmlns:") + ns.prefix) == std::string::npos) continue;
        const std::regex declaration(std::string("xmlns:") + ns.prefix + "\\s*=\\s*(\"[^\"]*\"|'[^']*')");
        text = std::regex_replace(text, declaration, std::string("xmlns:") + ns.prefix + "=\"" + ns.uri + "\"");
    }
    return text;
}

} // namespace kwarel::ioimage::metadata
