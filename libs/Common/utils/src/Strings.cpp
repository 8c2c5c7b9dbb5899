/*
 * Text helpers for trimming, comparing, cutting, replacing and splitting. Case is folded with the
 * classic locale, so the outcome of iequals does not change with the user's language settings.
 */
#include "utils/Strings.h"

#include <locale>
#include <stdexcept>

namespace corv::utils {
namespace {

char lowerClassic(char c)
{
    return std::tolower(c, std::locale::classic());
}

// Makes string views compare as C strings do: "ab\0c" ends after "ab".
std::string_view upToNul(std::string_view text)
{
    const auto nul = text.find('\0');
    return nul == std::string_view::npos ? text : text.substr(0, nul);
}

} // namespace

std::string trim(std::string_view text, std::string_view characters)
{
    const auto first = text.find_first_not_of(characters);
    // Empty text, or text made only of the given characters, ends here; past this point the search
    // from the back must find something.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(characters);
    return std::string(text.substr(first, last - first + 1));
}

bool iequals(std::string_view a, std::string_view b)
{
    a = upToNul(a);
    b = upToNul(b);
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowerClassic(a[i]) != lowerClassic(b[i])) return false;
    }
    return true;
}

bool iequals(const char* a, const char* b)
{
    // A null pointer equals nothing, not even another null.
    if (a == nullptr || b == nullptr) return false;
    return iequals(std::string_view(a), std::string_view(b));
}

std::string substringBeforeLast(const std::string& text, char separator)
{
    const auto position = text.rfind(separator);
    // "a/b/c" gives "a/b"; without a separator the result is empty, not the whole text.
    return position == std::string::npos ? std::string() : text.substr(0, position);
}

std::string replaceAll(std::string text, const std::string& pattern, const std::string& replacement)
{
    // Each search below restarts at the beginning, so a replacement containing the pattern would
    // loop forever. An empty pattern is found in any text and therefore throws too. The restart
    // also catches matches that a replacement creates: "aa" to "a" turns "aaaa" into "a".
    if (replacement.find(pattern) != std::string::npos) {
        throw std::runtime_error("cannot replace [" + replacement + "] on pattern [" + pattern + "]");
    }
    for (auto position = text.find(pattern); position != std::string::npos; position = text.find(pattern)) {
        text.replace(position, pattern.size(), replacement);
    }
    return text;
}

std::vector<std::string> splitAtAny(std::string_view text, std::string_view delimiters)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    if (!delimiters.empty()) {
        for (auto cut = text.find_first_of(delimiters); cut != std::string_view::npos;
             cut = text.find_first_of(delimiters, start)) {
            parts.emplace_back(text.substr(start, cut - start));
            start = cut + 1;
        }
    }
    // The piece after the last delimiter is added even when empty, so "a,,b" gives three parts and
    // empty text gives one.
    parts.emplace_back(text.substr(start));
    return parts;
}

} // namespace corv::utils
