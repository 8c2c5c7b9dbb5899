#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kwarel::radiometry::detail {

// Leading-number parses with the standard rules (leading blanks skipped, trailing text
// ignored); failures throw std::invalid_argument "invalid sto<x> argument" or
// std::out_of_range "sto<x> argument out of range".
int parseInt(const std::string& text);
long parseLong(const std::string& text);
uint32_t parseUnsigned32(const std::string& text);
float parseFloat(const std::string& text);

} // namespace kwarel::radiometry::detail

namespace kwarel::radiometry::optical {

// A complete decimal or scientific number with an optional leading '+', finite.
std::optional<double> strictNumber(const std::string& text);
// Parts between the separators, empty parts included.
std::vector<std::string> splitAt(const std::string& text, char separator);

} // namespace kwarel::radiometry::optical
