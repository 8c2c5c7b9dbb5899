#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kwarel::ioimage::tiff {

struct PicsVersion {
    uint32_t major = 0;
    uint32_t minor = 0;
    friend bool operator==(const PicsVersion&, const PicsVersion&) = default;
};

// Teaches libtiff the private tag, once per process; earlier extenders keep working.
void registerTagExtender();
// Writes the tag into the first directory of an existing TIFF; throws std::runtime_error.
void writePicsVersionTag(const std::string& path, const std::string& text);
// The tag's text, or "" when the file cannot be opened or has no such tag.
std::string readPicsVersionTag(const std::string& path);

// The version wrapped in a one-item observation document.
std::string picsVersionToXml(const PicsVersion& version);
std::optional<PicsVersion> picsVersionFromXml(const std::string& text);

} // namespace kwarel::ioimage::tiff
