/*
 * Turns numbers into text and back without regard to the user's locale, through std::from_chars
 * for parsing and streams set to the classic locale for output. parseFiniteDouble is the strict
 * core; parseDouble trims around it and reports failure as NaN, which parseDoubles takes as the
 * sign to give up.
 */
#include "utils/Numbers.h"

#include <charconv>
#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <limits>

namespace corv::utils {
namespace {

bool isClassicSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The array reference fixes five units, so the division stops at index 4. 1536 bytes become 1.5 at
// unit 1 and print as "1.50" with that unit; plain bytes print without decimals.
std::string formatSize(std::int64_t bytes, const char* const (&units)[5])
{
    if (bytes < 0) return "unknown";
    double x = static_cast<double>(bytes);
    int unit = 0;
    while (x >= 1024.0 && unit < 4) {
        x /= 1024.0;
        ++unit;
    }
    // Classic locale: a Qt program switches the C locale to the user's, which may use a decimal comma.
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::fixed << std::setprecision(unit == 0 ? 0 : 2) << x << ' ' << units[unit];
    return text.str();
}

} // namespace

std::optional<double> parseFiniteDouble(std::string_view text)
{
    if (text.empty()) return std::nullopt;
    // from_chars accepts no leading plus, so one is dropped. It stays in "+-5", which would
    // otherwise pass as -5.
    if (text[0] == '+' && !(text.size() > 1 && text[1] == '-')) text.remove_prefix(1);
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
    // Text left over, as in "1.5x", is refused, and so are "inf" and "nan", which from_chars
    // itself accepts.
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Follows std::stod: leading space is skipped, text after the number is ignored ("1.5 m" gives
// 1.5), and failure throws.
double classicStod(std::string_view text)
{
    while (!text.empty() && isClassicSpace(text.front())) text.remove_prefix(1);
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (ec == std::errc::invalid_argument) throw std::invalid_argument("stod");
    if (ec == std::errc::result_out_of_range) throw std::out_of_range("stod");
    return value;
}

std::string classicFixed(double value, int decimals)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}

double parseDouble(std::string_view text)
{
    while (!text.empty() && isClassicSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isClassicSpace(text.back())) text.remove_suffix(1);
    return parseFiniteDouble(text).value_or(std::numeric_limits<double>::quiet_NaN());
}

std::vector<double> parseDoubles(const std::vector<std::string>& texts)
{
    std::vector<double> values;
    values.reserve(texts.size());
    for (const auto& text : texts) {
        const double value = parseDouble(text);
        // One unreadable text discards the whole list, so a non-empty result matches the input
        // index by index.
        if (std::isnan(value)) return {};
        values.push_back(value);
    }
    return values;
}

bool fuzzyEqual(double a, double b, double tolerance)
{
    // Two NaNs count as equal; a single NaN equals no number, whatever the tolerance.
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return std::fabs(a - b) <= tolerance;
}

std::string formatByteSize(std::int64_t bytes)
{
    static const char* const units[5] = {"B", "kB", "MB", "GB", "TB"};
    return formatSize(bytes, units);
}

std::string byteSizeText(std::int64_t bytes)
{
    static const char* const units[5] = {"B", "KB", "MB", "GB", "TB"};
    return formatSize(bytes, units);
}

} // namespace corv::utils
