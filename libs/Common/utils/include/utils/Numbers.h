#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corv::utils {

// Strict decimal reading: blanks around are allowed, a leading '+' (not "+-"), the number must use the
// whole text and be finite. Quiet NaN on failure.
double parseDouble(std::string_view text);
// Every text read with parseDouble; empty when any of them fails.
std::vector<double> parseDoubles(const std::vector<std::string>& texts);
// As parseDouble but without skipping white space; nothing on failure.
std::optional<double> parseFiniteDouble(std::string_view text);
// std::stod as in the classic locale: std::stod follows the C locale, which a Qt program sets to
// the user's, and with a decimal comma it reads "1.5" as 1. Leading blanks, the longest number
// at the front, std::invalid_argument when there is none, std::out_of_range when it overflows.
double classicStod(std::string_view text);
// printf's "%.*f" as in the classic locale ("0.550000" for 0.55 with 6 decimals, whatever the C
// locale): texts stored in files must read back the same under a decimal-comma locale.
std::string classicFixed(double value, int decimals);
// Both NaN: equal; one NaN: not equal; otherwise |a - b| <= tolerance.
bool fuzzyEqual(double a, double b, double tolerance);

// "1023 B", "1.50 kB" ... "2048.00 TB"; "unknown" for a negative count.
std::string formatByteSize(std::int64_t bytes);
inline std::string formatFileSize(std::int64_t bytes) { return formatByteSize(bytes); }
// The same with the unit spelt "KB".
std::string byteSizeText(std::int64_t bytes);

} // namespace corv::utils
