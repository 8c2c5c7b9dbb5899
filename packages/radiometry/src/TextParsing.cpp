/*
 * Converts text to numbers under two policies and splits lists. The lenient parsers run a standard
 * conversion inside guarded, which swaps the library's error text for a fixed message, so callers
 * see the same wording whichever standard library is used. strictNumber reports failure through an
 * empty optional instead of an exception, and refuses blanks and trailing text. No state is kept
 * between calls.
 */
#include "TextParsing.h"

#include "radiometry/SequoiaIrradiance.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace kwarel::radiometry {
namespace detail {
namespace {

// An out_of_range thrown by the callback itself, as in parseLong, is caught here too and gets the
// same wording.
template <typename Parse>
auto guarded(const char* name, Parse parse)
{
    try {
        return parse();
    } catch (const std::invalid_argument&) {
        throw std::invalid_argument(std::string("invalid ") + name + " argument");
    } catch (const std::out_of_range&) {
        throw std::out_of_range(std::string(name) + " argument out of range");
    }
}

} // namespace

int parseInt(const std::string& text)
{
    return guarded("stoi", [&] { return std::stoi(text); });
}

long parseLong(const std::string& text)
{
    return guarded("stol", [&] {
        const long long value = std::stoll(text);
        // long can be wider than 32 bits, so the range is held by hand: 2147483648 is refused even
        // where long could store it.
        if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
            throw std::out_of_range("stol");
        return static_cast<long>(value);
    });
}

uint32_t parseUnsigned32(const std::string& text)
{
    return guarded("stoul", [&] {
        const unsigned long long value = std::stoull(text);
        // A leading minus wraps as the standard parse does; only the magnitude is checked. A value
        // beyond 32 bits is refused as out of range instead of being cut to a wrong calibration value.
        const bool negative = text.find_first_not_of(" \t\n\v\f\r") != std::string::npos &&
                              text[text.find_first_not_of(" \t\n\v\f\r")] == '-';
        if (!negative && value > std::numeric_limits<uint32_t>::max()) throw std::out_of_range("stoul");
        // For "-1" the parse yields 2^64 - 1, and the cast keeps the low 32 bits, 4294967295.
        return static_cast<uint32_t>(value);
    });
}

float parseFloat(const std::string& text)
{
    return guarded("stof", [&] { return std::stof(text); });
}

} // namespace detail

namespace optical {

std::optional<double> strictNumber(const std::string& text)
{
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // from_chars accepts no leading '+', so it is skipped here. Without the second-sign check,
    // "+-5" would pass as -5.
    if (first != last && *first == '+') {
        ++first;
        if (first != last && (*first == '-' || *first == '+')) return std::nullopt;
    }
    if (first == last) return std::nullopt;
    double value = 0.0;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    // from_chars stops at the first character it cannot use, so "12nm" ends early and is refused.
    // "inf" and "nan" do parse, and isfinite rejects them.
    if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::vector<std::string> splitAt(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            // The rest after the last separator is a part even when empty: "a," gives "a" and "",
            // and an empty text gives one empty part.
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

} // namespace optical
} // namespace kwarel::radiometry
