#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kwarel::cameracreation {

struct EqualString {
    std::string value;
    friend bool operator==(const EqualString&, const EqualString&) = default;
};
struct StartsWithString {
    std::string value;
    friend bool operator==(const StartsWithString&, const StartsWithString&) = default;
};
struct MissingExifTag {
    friend bool operator==(const MissingExifTag&, const MissingExifTag&) = default;
};
struct Anything {
    friend bool operator==(const Anything&, const Anything&) = default;
};

// A database pattern for a metadata text (make, model, lens model).
using MatchingString = std::variant<EqualString, StartsWithString, MissingExifTag, Anything>;

struct WarningInfo {
    int kind = 0;
    std::string message;
};

bool matches(const MatchingString& pattern, const std::optional<std::string>& text);
std::string withoutWhitespace(const std::string& text);

// The candidate for an image's lens: equal lens model first, else one without a lens model.
template <typename Entry>
std::optional<Entry> selectByLensModel(const std::vector<Entry>& candidates, const std::optional<std::string>& lens)
{
    if (candidates.empty()) return std::nullopt;
    const std::optional<std::string> query = lens ? std::optional<std::string>(withoutWhitespace(*lens)) : std::nullopt;
    for (const auto& candidate : candidates) {
        if (query ? (candidate.lensModel && *candidate.lensModel == *query) : !candidate.lensModel) return candidate;
    }
    if (!query) return candidates.front();
    for (const auto& candidate : candidates)
        if (!candidate.lensModel) return candidate;
    return std::nullopt;
}

// A horizontal reference-system text the capture assembly can use; a failure becomes a warning.
bool isValidGpsCrs(std::vector<WarningInfo>& warnings, const std::string& crs);
// "ellipsoidal", or a valid reference-system text.
bool isValidVerticalGpsCrs(std::vector<WarningInfo>& warnings, const std::string& crs);
double degreesToRadians(double degrees);

} // namespace kwarel::cameracreation
