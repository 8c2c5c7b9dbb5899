/*
 * Holds the text matching and the checks of reference system texts that the camera lookup and
 * configuration rely on. Failed checks are reported through a warning list and a false result.
 */
#include "cameracreation/CameraMatching.h"

#include "srs/Error.h"
#include "srs/SpatialReference.h"
#include "srs/WktExport.h"

namespace kwarel::cameracreation {

constexpr int kInvalidCrsWarning = 3;

// Branches on the position in the variant: equal text, prefix, absent text, and anything else
// matches all. Reordering the alternatives would change the meaning of patterns.
bool matches(const MatchingString& pattern, const std::optional<std::string>& text)
{
    switch (pattern.index()) {
    case 0: return text && *text == std::get<EqualString>(pattern).value;
    case 1: {
        if (!text) return false;
        const std::string& prefix = std::get<StartsWithString>(pattern).value;
        // A text shorter than the prefix fails: "AB" against the prefix "ABC" compares unequal.
        return text->compare(0, prefix.size(), prefix) == 0;
    }
    case 2: return !text;
    default: return true;
    }
}

std::string withoutWhitespace(const std::string& text)
{
    std::string out;
    for (const char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\v' && c != '\f' && c != '\r') out += c;
    return out;
}

// The conversion to WKT serves only as a test and its result is dropped. Empty text is invalid
// without a warning.
bool isValidGpsCrs(std::vector<WarningInfo>& warnings, const std::string& crs)
{
    if (crs.empty()) return false;
    try {
        srs::wktFromUserInput(crs, srs::WktConvention::Wkt2_2019, srs::kWktMultiLine);
        return true;
    } catch (const srs::Error& error) {
        warnings.push_back({kInvalidCrsWarning, std::string("Invalid GPS CRS: ") + error.what()});
        return false;
    }
}

bool isValidVerticalGpsCrs(std::vector<WarningInfo>& warnings, const std::string& crs)
{
    // The keyword is tested first, because it would otherwise go to the parser as a reference
    // system.
    return crs == "ellipsoidal" || isValidGpsCrs(warnings, crs);
}

double degreesToRadians(double degrees) { return degrees / 180.0 * 3.141592653589793; }

} // namespace kwarel::cameracreation
