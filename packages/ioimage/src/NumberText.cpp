/*
 * Splits the text of a number into its parts without computing a value. The helpers take a sign or
 * digits off the front of a shrinking view, and a scanner succeeds only when nothing is left over.
 */
#include "NumberText.h"

namespace kwarel::ioimage::text {
namespace {

// Moves past a run of digits; the run read.
std::string_view takeDigits(std::string_view& rest)
{
    std::size_t n = 0;
    while (n < rest.size() && isDigit(rest[n])) ++n;
    const std::string_view digits = rest.substr(0, n);
    rest.remove_prefix(n);
    return digits;
}

bool takeSign(std::string_view& rest)
{
    if (rest.empty() || (rest.front() != '+' && rest.front() != '-')) return false;
    rest.remove_prefix(1);
    return true;
}

} // namespace

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<RationalText> scanRational(std::string_view text)
{
    std::string_view rest = trimBlanks(text);
    const std::string_view start = rest;
    takeSign(rest);
    if (takeDigits(rest).empty()) return std::nullopt;
    // The length taken so far is the difference in sizes: for "-12/5" the rest is "/5", so 5 - 2 =
    // 3 characters, "-12".
    const std::string_view numerator = start.substr(0, start.size() - rest.size());
    if (rest.empty() || rest.front() != '/') return std::nullopt;
    rest.remove_prefix(1);
    // No sign is taken here, so "1/-2" is refused. A zero denominator passes.
    const std::string_view denominator = takeDigits(rest);
    if (denominator.empty() || !rest.empty()) return std::nullopt;
    return RationalText{numerator, denominator};
}

// Unlike scanRational this trims nothing, so a leading blank fails. "-1.5e+3" gives sign -,
// integer digits 1, fraction digits 5 and exponent +3.
std::optional<DecimalText> scanDecimal(std::string_view text)
{
    DecimalText d;
    std::string_view rest = text;
    if (takeSign(rest)) d.sign = text.front();
    d.integerDigits = takeDigits(rest);
    if (!rest.empty() && rest.front() == '.') {
        // Recorded apart from the digits, so "1." can be told from "1".
        d.point = true;
        rest.remove_prefix(1);
        d.fractionDigits = takeDigits(rest);
    }
    if (!rest.empty() && (rest.front() == 'e' || rest.front() == 'E')) {
        rest.remove_prefix(1);
        const std::string_view start = rest;
        takeSign(rest);
        if (takeDigits(rest).empty()) return std::nullopt;
        d.exponent = start.substr(0, start.size() - rest.size());
    }
    if (!rest.empty()) return std::nullopt;
    return d;
}

} // namespace kwarel::ioimage::text
