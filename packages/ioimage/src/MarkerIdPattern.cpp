/*
 * Tests a marker ID against a small subset of regular expressions. Parser expands the groups of a
 * pattern into flat sequences of elements, each a set of accepted bytes with a repeat count, and
 * matches() walks the text along one sequence. The text matches if one sequence covers it from
 * start to end. A form that the parser refuses throws std::invalid_argument, so a bad pattern is
 * not mistaken for a mismatch. The pattern is parsed anew on each call.
 */
#include "ioimage/spectral/MarkerIdPattern.h"

#include <bitset>
#include <stdexcept>
#include <string>
#include <vector>

namespace kwarel::ioimage::spectral {
namespace {

// The largest size_t: a count of characters in a text does not reach it, so it works as no upper
// limit.
constexpr std::size_t kUnbounded = static_cast<std::size_t>(-1);

struct Element {
    std::bitset<256> accepts;
    std::size_t min = 1;
    std::size_t max = 1;
};
using Sequence = std::vector<Element>;

[[noreturn]] void unsupported(std::string_view pattern, const char* why)
{
    throw std::invalid_argument("Marker pattern \"" + std::string(pattern) + "\": " + why);
}

// char may be signed. Without this step a byte above 127 would turn into a huge bitset index.
unsigned char byte(char c) { return static_cast<unsigned char>(c); }

std::bitset<256> single(char c)
{
    std::bitset<256> set;
    set.set(byte(c));
    return set;
}

std::bitset<256> range(char first, char last)
{
    std::bitset<256> set;
    // Counting in int lets the loop end when last is 255; an unsigned char would wrap to 0 and go
    // on.
    for (int c = byte(first); c <= byte(last); ++c) set.set(static_cast<std::size_t>(c));
    return set;
}

std::bitset<256> escaped(char c)
{
    switch (c) {
    case 'd': return range('0', '9');
    case 'w': return range('a', 'z') | range('A', 'Z') | range('0', '9') | single('_');
    case 's':
        return single(' ') | single('\t') | single('\n') | single('\v') | single('\f') | single('\r');
    default: return single(c);
    }
}

bool isSpecial(char c)
{
    const std::string_view specials = "\\^$.|?*+()[]{}";
    return specials.find(c) != std::string_view::npos;
}

class Parser {
public:
    // pattern_ keeps the full text for error messages while rest_ shrinks from the front. The
    // outer anchors can go because matches() covers the whole text anyway. A final $ behind a
    // backslash stays, as a literal dollar.
    explicit Parser(std::string_view pattern) : pattern_(pattern), rest_(pattern)
    {
        if (!rest_.empty() && rest_.front() == '^') rest_.remove_prefix(1);
        if (!rest_.empty() && rest_.back() == '$' && !(rest_.size() >= 2 && rest_[rest_.size() - 2] == '\\'))
            rest_.remove_suffix(1);
    }

    // Every sequence the pattern stands for: one per choice of each group's alternatives.
    std::vector<Sequence> sequences()
    {
        // Begins with one empty sequence, so there is something to extend and an empty pattern
        // matches empty text. "(a|bc)\d" ends as two sequences: a, digit and b, c, digit. Groups
        // multiply: "(a|b)(c|d)" makes four.
        std::vector<Sequence> result(1);
        while (!rest_.empty()) {
            if (rest_.front() == '(') {
                const auto alternatives = group();
                std::vector<Sequence> extended;
                for (const auto& sequence : result)
                    for (const auto& alternative : alternatives) {
                        Sequence s = sequence;
                        for (const char c : alternative) s.push_back({single(c), 1, 1});
                        extended.push_back(std::move(s));
                    }
                result = std::move(extended);
                continue;
            }
            Element element{atom(), 1, 1};
            repeat(element);
            for (auto& sequence : result) sequence.push_back(element);
        }
        return result;
    }

private:
    char take()
    {
        // Throwing at the end of the pattern is also what stops the loops in bracket() and group()
        // when the closing sign is missing.
        if (rest_.empty()) unsupported(pattern_, "it ends too early");
        const char c = rest_.front();
        rest_.remove_prefix(1);
        return c;
    }

    std::bitset<256> atom()
    {
        const char c = take();
        if (c == '\\') return escaped(take());
        if (c == '.') return ~(single('\n') | single('\r'));
        if (c == '[') return bracket();
        // Catches operators with nothing to act on, and also alternatives outside a group: "a|b"
        // is refused, "(a|b)" is accepted.
        if (isSpecial(c)) unsupported(pattern_, "it uses a form the marker tables do not know");
        return single(c);
    }

    std::bitset<256> bracket()
    {
        std::bitset<256> set;
        if (!rest_.empty() && rest_.front() == '^') unsupported(pattern_, "negated classes are not known");
        for (char c = take(); c != ']'; c = take()) {
            if (c == '\\') {
                set |= escaped(take());
            } else if (rest_.size() >= 2 && rest_.front() == '-' && rest_[1] != ']') {
                // A hyphen right before the closing bracket is a literal, so "[a-]" accepts a and
                // the hyphen, while "[a-c]" accepts a, b and c.
                rest_.remove_prefix(1);
                const char last = take();
                if (byte(last) < byte(c)) unsupported(pattern_, "a range runs backwards");
                set |= range(c, last);
            } else {
                set.set(byte(c));
            }
        }
        return set;
    }

    std::vector<std::string> group()
    {
        take();  // '('
        if (!rest_.empty() && rest_.front() == '?') {
            rest_.remove_prefix(1);
            if (take() != ':') unsupported(pattern_, "only plain groups are known");
        }
        // One empty alternative to start with, and another after each bar, so "(a|)" stands for a
        // or nothing.
        std::vector<std::string> alternatives(1);
        for (char c = take(); c != ')'; c = take()) {
            if (c == '|')
                alternatives.emplace_back();
            else if (c == '\\')
                alternatives.back() += take();
            else if (isSpecial(c))
                unsupported(pattern_, "a group holds only literal alternatives");
            else
                alternatives.back() += c;
        }
        // Each alternative is flattened into single-character elements, and a count belongs to one
        // element, so a repeated group has no form here.
        if (!rest_.empty() && (rest_.front() == '?' || rest_.front() == '*' || rest_.front() == '+' ||
                               rest_.front() == '{'))
            unsupported(pattern_, "a group cannot repeat");
        return alternatives;
    }

    std::size_t number()
    {
        std::size_t value = 0;
        std::size_t digits = 0;
        while (!rest_.empty() && rest_.front() >= '0' && rest_.front() <= '9') {
            value = value * 10 + static_cast<std::size_t>(rest_.front() - '0');
            // The seventh digit throws, which keeps the value far from overflow; 999999 is the
            // largest count accepted.
            if (++digits > 6) unsupported(pattern_, "a count is too large");
            rest_.remove_prefix(1);
        }
        if (digits == 0) unsupported(pattern_, "a count has no digits");
        return value;
    }

    // Reads at most one repeat sign. In "a+?" the question mark is left for the next atom(), which
    // refuses it.
    void repeat(Element& element)
    {
        if (rest_.empty()) return;
        switch (rest_.front()) {
        case '?': element.min = 0; element.max = 1; break;
        case '*': element.min = 0; element.max = kUnbounded; break;
        case '+': element.min = 1; element.max = kUnbounded; break;
        case '{': {
            rest_.remove_prefix(1);
            element.min = element.max = number();
            if (!rest_.empty() && rest_.front() == ',') {
                rest_.remove_prefix(1);
                // "{3}" sets both limits to 3, "{2,}" leaves the upper one open and "{2,4}" reads
                // it. "{,3}" throws, because number() needs a digit.
                element.max = !rest_.empty() && rest_.front() == '}' ? kUnbounded : number();
            }
            if (rest_.empty() || rest_.front() != '}' || element.max < element.min)
                unsupported(pattern_, "a count is not closed");
            break;
        }
        default: return;
        }
        rest_.remove_prefix(1);
    }

    std::string_view pattern_;
    std::string_view rest_;
};

bool matches(const Sequence& sequence, std::string_view text)
{
    std::size_t at = 0;
    for (const auto& element : sequence) {
        std::size_t count = 0;
        // Each element takes as many characters as it can and gives none back to later ones. For
        // "[A-Z]{2}\d+" and "AB12" the first takes AB, the second 12.
        while (count < element.max && at < text.size() && element.accepts.test(byte(text[at]))) {
            ++count;
            ++at;
        }
        if (count < element.min) return false;
    }
    // Text left over is a mismatch, so "AB12x" fails the same pattern.
    return at == text.size();
}

} // namespace

bool markerIdMatches(std::string_view pattern, std::string_view text)
{
    // The Parser is gone before the loop body runs, but the sequences own their elements and
    // outlive it.
    for (const auto& sequence : Parser(pattern).sequences())
        if (matches(sequence, text)) return true;
    return false;
}

} // namespace kwarel::ioimage::spectral
