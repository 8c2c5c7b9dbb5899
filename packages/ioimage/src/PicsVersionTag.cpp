/*
 * Stores a version in a private ASCII tag of a TIFF's first directory and converts it to and from
 * a small XML document. registerTagExtender has to run before a file is opened for writing,
 * because libtiff refuses to set a tag it does not know. The write and read functions move plain
 * text; the XML pair builds and parses such text, and the parser insists on the exact prefix and
 * suffix that the builder writes.
 */
#include "ioimage/tiff/PicsVersionTag.h"

#include "utils/Strings.h"

#include <tiffio.h>

#include <climits>
#include <cstdlib>
#include <stdexcept>

namespace kwarel::ioimage::tiff {
namespace {

// The private tag "PICsVersion", an ASCII text of any length.
constexpr uint32_t kPicsVersionTag = 65265;

const TIFFFieldInfo kPicsVersionField = {kPicsVersionTag, TIFF_VARIABLE, TIFF_VARIABLE, TIFF_ASCII,
                                         FIELD_CUSTOM,    1,             0,             const_cast<char*>("PICsVersion")};

// The observation document around the version (AgGateway PAIL 0.1, context item PICS-V).
constexpr const char* kPrefix =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<Observations xmlns=\"http://www.aggateway.org/PAIL/0.1\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xsi:schemaLocation=\"http://www.aggateway.org/PAIL/0.1 PAIL_Obs_020.xsd\">"
    "<ContextItem><Code>http://www.aggateway.org/ContextItem/PICS-V</Code><Value>";
constexpr const char* kSuffix = "</Value></ContextItem></Observations>";

TIFFExtendProc previousExtender = nullptr;
bool extenderInstalled = false;

void extender(TIFF* tiff)
{
    TIFFMergeFieldInfo(tiff, &kPicsVersionField, 1);
    if (previousExtender) previousExtender(tiff);
}

std::optional<uint32_t> parsePart(const std::string& text)
{
    const char* start = text.c_str();
    char* end = nullptr;
    // strtol reports overflow through errno but never resets it. The int range check below gives
    // the same result whether long has 32 or 64 bits.
    errno = 0;
    const long value = std::strtol(start, &end, 10);
    if (end == start || errno == ERANGE || value < INT_MIN || value > INT_MAX) return std::nullopt;
    return static_cast<uint32_t>(value);
}

} // namespace

void registerTagExtender()
{
    // Registering twice would make previousExtender point to extender itself, which would then
    // call itself without end.
    if (extenderInstalled) return;
    previousExtender = TIFFSetTagExtender(extender);
    extenderInstalled = true;
}

void writePicsVersionTag(const std::string& path, const std::string& text)
{
    TIFF* tiff = TIFFOpen(path.c_str(), "a");
    if (!tiff) throw std::runtime_error("Unable to open '" + path + "'");
    // Append mode loads no directory, so the first one is read here; otherwise its other tags
    // would be missing from what is rewritten.
    TIFFSetDirectory(tiff, 0);
    if (TIFFSetField(tiff, kPicsVersionTag, text.c_str()) != 1) {
        TIFFClose(tiff);
        throw std::runtime_error("Unable to write tiff tag");
    }
    TIFFRewriteDirectory(tiff);
    TIFFClose(tiff);
}

std::string readPicsVersionTag(const std::string& path)
{
    TIFF* tiff = TIFFOpen(path.c_str(), "r");
    if (!tiff) return {};
    TIFFSetDirectory(tiff, 0);
    const char* value = nullptr;
    std::string text;
    // The pointer belongs to libtiff and dies with the handle, so the text is copied before
    // TIFFClose.
    if (TIFFGetField(tiff, kPicsVersionTag, &value) == 1 && value) text = value;
    TIFFClose(tiff);
    return text;
}

std::string picsVersionToXml(const PicsVersion& version)
{
    return std::string(kPrefix) + std::to_string(version.major) + "." + std::to_string(version.minor) + kSuffix;
}

std::optional<PicsVersion> picsVersionFromXml(const std::string& text)
{
    const std::string prefix = kPrefix;
    if (text.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    const auto close = text.find('<', prefix.size());
    // Everything from the first '<' after the value must equal the suffix, so trailing text, even
    // a newline, is refused.
    if (close == std::string::npos || text.substr(close) != kSuffix) return std::nullopt;
    const auto parts = corv::utils::splitAtAny(text.substr(prefix.size(), close - prefix.size()), ".");
    if (parts.size() != 2) return std::nullopt;
    const auto major = parsePart(parts[0]);
    const auto minor = parsePart(parts[1]);
    if (!major || !minor) return std::nullopt;
    return PicsVersion{*major, *minor};
}

} // namespace kwarel::ioimage::tiff
