#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corv::utils {

// Text without the leading and trailing characters that belong to `characters`.
std::string trim(std::string_view text, std::string_view characters);
// Case-insensitive equality (classic-locale lower case), each side read up to its first NUL.
bool iequals(std::string_view a, std::string_view b);
// False when either pointer is null.
bool iequals(const char* a, const char* b);
// The part before the last `separator`; empty when it does not occur.
std::string substringBeforeLast(const std::string& text, char separator);
// Replaces every occurrence of `pattern`; throws std::runtime_error when `replacement` contains it.
std::string replaceAll(std::string text, const std::string& pattern, const std::string& replacement);
// Cuts at every delimiter character; empty parts stay, the result has at least one part.
std::vector<std::string> splitAtAny(std::string_view text, std::string_view delimiters);

} // namespace corv::utils
