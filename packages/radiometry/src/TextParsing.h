#pragma once

#include <string>

namespace kwarel::radiometry::detail {

// Leading-number parses with the standard rules (leading blanks skipped, trailing text
// ignored); failures throw std::invalid_argument "invalid sto<x> argument" or
// std::out_of_range "sto<x> argument out of range".
int parseInt(const std::string& text);
long parseLong(const std::string& text);
uint32_t parseUnsigned32(const std::string& text);
float parseFloat(const std::string& text);

} // namespace kwarel::radiometry::detail
