#pragma once

#include <string>

namespace kwarel::sys {

// Conversions between UTF-8 and the platform's wide strings. std::wstring holds UTF-16 (with
// surrogate pairs) where wchar_t is 16 bits wide and one code point per element where it is
// 32 bits wide (Linux), so that the result is what the platform's wide APIs expect.
// Invalid input (malformed UTF-8, lone surrogates, values beyond U+10FFFF) raises
// std::range_error("bad conversion").
std::wstring utf8ToWide(const std::string& utf8);
std::string wideToUtf8(const std::wstring& wide);

// Always UTF-16, whatever the width of wchar_t; same failures as above.
std::u16string utf8ToUtf16(const std::string& utf8);
std::string utf16ToUtf8(const std::u16string& utf16);

// True when the bytes form well-formed UTF-8 (no overlong forms, no surrogates, <= U+10FFFF).
bool isValidUtf8(const std::string& text);

} // namespace kwarel::sys
