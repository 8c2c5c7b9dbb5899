#pragma once

// Scanners for the reports of peer tools (gdalinfo, ogrinfo, projinfo ...) and the text files the
// tests read: each reads the text once, where a regular expression's recursion would grow with it.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tillora::testing {

inline constexpr std::string_view kDigits = "0123456789";
// The characters of a decimal number in a report: digits, point, sign, exponent.
inline constexpr std::string_view kNumberCharacters = "0123456789.eE+-";

// The run of characters from `allowed` right after each occurrence of `key` (non-empty runs only).
std::vector<std::string> valuesAfter(std::string_view text, std::string_view key, std::string_view allowed);
// The first of them.
std::optional<std::string> valueAfter(std::string_view text, std::string_view key, std::string_view allowed);
// The first number after `key`, read in the classic locale; nothing when there is none.
std::optional<double> numberAfter(std::string_view text, std::string_view key);
// The lines of the text, without their line ends.
std::vector<std::string_view> lines(std::string_view text);
// gdalinfo's "Size is <width>, <height>".
std::optional<std::pair<long, long>> gdalinfoSize(std::string_view report);
// gdalinfo's band lines "Band <n> Block=<w>x<h> Type=<type>, ..." whose type is `type`.
int gdalinfoBandsOfType(std::string_view report, std::string_view type);

} // namespace tillora::testing
