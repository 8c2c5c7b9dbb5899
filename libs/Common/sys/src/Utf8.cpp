/*
 * Converts between UTF-8, UTF-16 and wide strings strictly: malformed input raises
 * std::range_error and is never replaced or skipped. Each conversion goes through single code
 * points, with decodeUtf8 reading and appendUtf8 writing the UTF-8 side. The wide functions choose
 * at compile time between UTF-16 units and whole code points, depending on the size of wchar_t.
 */
#include "sys/Utf8.h"

#include <stdexcept>

namespace kwarel::sys {
namespace {

[[noreturn]] void badConversion() { throw std::range_error("bad conversion"); }

// Decodes one code point starting at text[i]; advances i. Returns false on malformed input.
bool decodeUtf8(const std::string& text, std::size_t& i, char32_t& cp)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b0 = byte(i);
    std::size_t length = 0;
    // The smallest code point that needs this length. It exposes overlong forms: the bytes C0 AF
    // decode to 0x2F, which is below 0x80 and therefore rejected.
    char32_t minimum = 0;
    if (b0 < 0x80) {
        cp = b0;
        ++i;
        return true;
    } else if ((b0 & 0xE0) == 0xC0) {
        length = 2;
        cp = b0 & 0x1F;
        minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3;
        cp = b0 & 0x0F;
        minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4;
        cp = b0 & 0x07;
        minimum = 0x10000;
    } else {
        return false;
    }
    // Checked before the continuation bytes are read, so a sequence cut off at the end fails
    // without reading past the text.
    if (i + length > text.size())
        return false;
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80)
            return false;
        // Each continuation byte adds six bits: E2 82 AC grows from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return false;
    // Only a complete, valid sequence moves i; after a failure it still points at the lead byte.
    i += length;
    return true;
}

// Does not check cp, so callers must have ruled out surrogates and values above 0x10FFFF.
void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

template <typename String>
String utf8ToUtf16Units(const std::string& utf8)
{
    String out;
    // Enough for the whole result, since no code point takes more UTF-16 units than UTF-8 bytes.
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = 0;
        if (!decodeUtf8(utf8, i, cp))
            badConversion();
        if (cp >= 0x10000) {
            // The remaining 20 bits are shared by two surrogates: U+1F600 leaves 0xF600, giving
            // D83D and DE00.
            cp -= 0x10000;
            out.push_back(static_cast<typename String::value_type>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<typename String::value_type>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<typename String::value_type>(cp));
        }
    }
    return out;
}

template <typename String>
std::string utf16UnitsToUtf8(const String& units)
{
    std::string out;
    // Only a starting size; a single unit can need up to three bytes.
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t cp = static_cast<char32_t>(units[i]) & 0xFFFF;
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (i + 1 >= units.size())
                badConversion();
            const char32_t low = static_cast<char32_t>(units[i + 1]) & 0xFFFF;
            if (low < 0xDC00 || low > 0xDFFF)
                badConversion();
            // Reverses the split: D83D and DE00 give 0x10000 + 0xF400 + 0x200, which is 0x1F600.
            // The extra increment then steps over the low half.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            ++i;
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            // A low surrogate is only valid directly after a high one, where the branch above
            // would have consumed it.
            badConversion();
        }
        appendUtf8(out, cp);
    }
    return out;
}

} // namespace

// Uses the same decoder as the conversions, so text accepted here does not raise a conversion
// error there. Empty text is valid.
bool isValidUtf8(const std::string& text)
{
    std::size_t i = 0;
    char32_t cp = 0;
    while (i < text.size()) {
        if (!decodeUtf8(text, i, cp))
            return false;
    }
    return true;
}

std::u16string utf8ToUtf16(const std::string& utf8) { return utf8ToUtf16Units<std::u16string>(utf8); }

std::string utf16ToUtf8(const std::u16string& utf16) { return utf16UnitsToUtf8(utf16); }

std::wstring utf8ToWide(const std::string& utf8)
{
    if constexpr (sizeof(wchar_t) == 2) {
        return utf8ToUtf16Units<std::wstring>(utf8);
    } else {
        std::wstring out;
        out.reserve(utf8.size());
        std::size_t i = 0;
        while (i < utf8.size()) {
            char32_t cp = 0;
            if (!decodeUtf8(utf8, i, cp))
                badConversion();
            out.push_back(static_cast<wchar_t>(cp));
        }
        return out;
    }
}

std::string wideToUtf8(const std::wstring& wide)
{
    if constexpr (sizeof(wchar_t) == 2) {
        return utf16UnitsToUtf8(wide);
    } else {
        std::string out;
        out.reserve(wide.size());
        for (const wchar_t w : wide) {
            // The cast to an unsigned type turns a negative wchar_t into a large number, which the
            // range check then rejects.
            const auto cp = static_cast<char32_t>(w);
            if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
                badConversion();
            appendUtf8(out, cp);
        }
        return out;
    }
}

} // namespace kwarel::sys
