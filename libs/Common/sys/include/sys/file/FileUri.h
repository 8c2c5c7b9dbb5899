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
    UnsupportedScheme = 0,      // "scheme://" with a scheme other than "file" (case-sensitive)
    InvalidFragment = 1,        // a non-empty fragment without "page=<digits>"
    InvalidPercentEncoding = 2, // a '%' escape without two hexadecimal digits, or decoded bytes that are not UTF-8
    InvalidPageNumber = 3,      // a page number above 4294967295
};

// Reading the value of an error result raises
// boost::outcome_v2::bad_result_access_with<UriParseError> carrying the error.
using FileUriResult = boost::outcome_v2::result<FileUri, UriParseError,
                                                boost::outcome_v2::policy::throw_bad_result_access<UriParseError, void>>;

// A '%' followed by two characters that are not both hexadecimal digits.
class InvalidPercentEscape : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// "file:///C:/a%20b.tif#page=3" for 'C:/a b.tif' and page 3; "file://server/share/x" for a
// network share; an existing leading part of a rooted Linux path is spelled as on disk
// ("file:///home/..."). A relative path becomes a percent-encoded relative reference.
// Raises std::filesystem::filesystem_error when the canonical form cannot be taken.
std::string toFileUri(const Path& path, std::optional<std::uint32_t> page = std::nullopt);

// Accepts "file://" URIs (with an empty host, "localhost" or a share host) and bare paths
// without a scheme; never raises for malformed input: a bad escape or a page number out of range
// is an error value, since an escaping exception from a URI read out of a file or a link would
// end the caller's whole operation instead of rejecting that one URI.
FileUriResult parseFileUri(std::string text);

// The path of a page-less URI; empty for an error or a URI that names a page.
std::optional<Path> pathFromFileUri(std::string text);

// Letters, digits and "-._~/:" stay; every other byte becomes "%XX" (upper-case hex).
std::string percentEncode(const std::string& text);
// "%XX" becomes the byte, '+' a space; a '%' with fewer than two characters after it is kept.
// A '%' followed by two characters that are not both hex digits raises InvalidPercentEscape.
std::string percentDecode(const std::string& text);

} // namespace kwarel::sys::file
