#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kwarel::sys::file::lexical {

// A generic path text ('/' separators only) taken apart by the Windows grammar, which the
// path rules apply whatever the platform: a root name (drive "C:" or share "//server"),
// an optional root directory, and the elements of the relative part.
struct Parts {
    std::string_view rootName;
    bool rootDirectory = false;
    std::string_view relative; // text after the root, leading separators skipped
    std::vector<std::string_view> elements; // relative split at runs of '/', empty ones dropped
    bool trailingSeparator = false;
};

Parts split(std::string_view text);

// Steps 1-7 of the normalisation: backslashes to '/', lexical normal form, share prefix kept,
// leading "./", trailing "/." and trailing '/' removed.
std::string normalize(std::string text);

// Does the text start with a drive letter and ':' ("C:", "c:")?
bool hasDriveRootName(std::string_view text);

} // namespace kwarel::sys::file::lexical
