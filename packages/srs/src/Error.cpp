/*
 * Supplies the texts for error codes, a number formatter and the out-of-line members of Error.
 */
#include "srs/Error.h"

#include <array>
#include <cstdio>

namespace kwarel::srs {

namespace {

// The position is the numeric value of the ErrorCode, so a new code needs its text at the matching
// index and a larger array size.
constexpr std::array<const char*, 21> kMessages = {
    "Error while opening spatial reference system database",
    "Computed invalid UTM zone",
    "Invalid option",
    "Invalid user input",
    "Cannot read axis from the spatial reference system",
    "Cannot initialize the spatial reference system conversion",
    "Error while converting coordinates",
    "Cannot initialize the spatial reference system",
    "Failed to produce WKT for the spatial reference frame in the requested convention",
    "Wrong spatial reference system type",
    "Unknown authority",
    "Unknown authority code",
    "Something went wrong in the spatial reference system library",
    "Unknown spatial reference type",
    "Unsupported spatial reference system conversion",
    "Error reading EPSG database",
    "Could not generate WKT string",
    "Could not extract ellipsoid",
    "Could not extract Geoid models",
    "Error parsing Trimble CAL file",
    "Error asking for undefined operation",
};

} // namespace

std::string errorMessage(ErrorCode code) {
    const auto index = static_cast<std::int32_t>(code);
    // A value outside the table, such as one cast from an integer, gets the InternalError text
    // instead of reading past the array.
    if (index < 0 || index >= static_cast<std::int32_t>(kMessages.size()))
        return kMessages[static_cast<std::size_t>(ErrorCode::InternalError)];
    return kMessages[static_cast<std::size_t>(index)];
}

// Prints six decimals, so 1.5 gives "1.500000"; a formatting error gives an empty string.
std::string formatDouble(double value) {
    // 1e308 needs 309 integer digits; a first attempt on the stack covers ordinary values.
    char small[64];
    const int needed = std::snprintf(small, sizeof small, "%f", value);
    if (needed < 0)
        return {};
    // snprintf returns the length without the terminator, so at most 63 characters fit here. The
    // larger buffer reserves one extra byte for it and drops that byte afterwards.
    if (static_cast<std::size_t>(needed) < sizeof small)
        return std::string(small, static_cast<std::size_t>(needed));
    std::string large(static_cast<std::size_t>(needed) + 1, '\0');
    std::snprintf(large.data(), large.size(), "%f", value);
    large.resize(static_cast<std::size_t>(needed));
    return large;
}

Error::Error(ErrorCode code, const std::string& detail) : ErrorBase(code, detail) {}

Error::~Error() = default;

const char* Error::what() const noexcept { return std::runtime_error::what(); }

} // namespace kwarel::srs
