#pragma once

// Hand-written scanners for the numeric texts of metadata values (EXIF ASCII, XMP text). They read
// each character once, so a value of any length costs its length and nothing more.

#include <optional>
#include <string_view>

namespace kwarel::ioimage::text {

// The classic C locale's blanks: space, \t, \n, \v, \f, \r.
bool isBlank(char c);
bool isDigit(char c);
std::string_view trimBlanks(std::string_view text);

// "-12/5", blanks allowed around: an optional sign and digits, a slash, digits.
struct RationalText {
    std::string_view numerator;    // with its sign
    std::string_view denominator;
};
std::optional<RationalText> scanRational(std::string_view text);

// The one rational pattern every thread shares, "^\s*([+-]?\d+)/(\d+)\s*$": the whole text must
// match. It is matched by the scanner above: a regular-expression engine recurses once per character and crashes
// the import with a stack overflow on a long metadata text from a file.
struct RationalMatcher {
    std::optional<RationalText> match(std::string_view text) const { return scanRational(text); }
};
inline constexpr RationalMatcher RationalPattern{};

// A decimal in full: an optional sign, digits, an optional point and digits, an optional exponent
// ('e' or 'E', a sign, at least one digit). The digit runs may be empty (".5", "3.", even ".").
struct DecimalText {
    char sign = 0;  // '+', '-' or 0
    std::string_view integerDigits;
    bool point = false;
    std::string_view fractionDigits;
    std::optional<std::string_view> exponent;  // with its sign
};
std::optional<DecimalText> scanDecimal(std::string_view text);

} // namespace kwarel::ioimage::text
