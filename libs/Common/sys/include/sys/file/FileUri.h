#pragma once

#include "sys/file/Path.h"

#include <boost/outcome/result.hpp>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace kwarel::sys::file {

// A location inside a document: a file and, for multi-page documents, a page ("#page=N").
struct FileUri {
    Path path;
    std::optional<std::uint32_t> page;
};

enum class UriParseError : std::int32_t {
    UnsupportedScheme = 0, // "scheme://" with a scheme other than "file" (case-sensitive)
    InvalidFragment = 1,   // a non-empty fragment without "page=<digits>"
};

// Reading the value of an error result raises
// boost::outcome_v2::bad_result_access_with<UriParseError> carrying the error.
using FileUriResult = boost::outcome_v2::result<FileUri, UriParseError,
                                                boost::outcome_v2::policy::throw_bad_result_access<UriParseError, void>>;

// "file:///C:/a%20b.tif#page=3" for 'C:/a b.tif' and page 3; "file://server/share/x" for a
// network share; an existing leading part of a rooted Linux path is spelled as on disk
// ("file:///home/..."). A relative path becomes a percent-encoded relative reference.
// Raises std::filesystem::filesystem_error when the canonical form cannot be taken.
std::string toFileUri(const Path& path, std::optional<std::uint32_t> page = std::nullopt);

// Accepts "file://" URIs (with an empty host, "localhost" or a share host) and bare paths
// without a scheme. A page number above 4294967295 raises std::out_of_range, a '%' escape in
// which no hexadecimal number begins std::invalid_argument (see percentDecode).
FileUriResult parseFileUri(std::string text);

// The path of a page-less URI; empty for an error or a URI that names a page.
std::optional<Path> pathFromFileUri(std::string text);

// Letters, digits and "-._~/:" stay; every other byte becomes "%XX" (upper-case hex).
std::string percentEncode(const std::string& text);
// "%XX" becomes the byte, '+' a space; a '%' with fewer than two characters after it is kept.
// The two characters are read as std::stoi reads base 16: leading hexadecimal digits count
// ("%4G" gives 0x04), none at all raises std::invalid_argument.
std::string percentDecode(const std::string& text);

} // namespace kwarel::sys::file
