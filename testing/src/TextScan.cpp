/*
 * Picks values out of text reports with plain searches and loops instead of regular expressions,
 * so stack use does not grow with the text. The searches by key all rest on valuesAfter; the
 * gdalinfo functions work line by line on the views from lines.
 */
#include "testing/TextScan.h"

#include <charconv>

namespace tillora::testing {

std::vector<std::string> valuesAfter(std::string_view text, std::string_view key, std::string_view allowed)
{
    std::vector<std::string> values;
    // An empty key is found at every position without moving forward, so the loop below would
    // never end.
    if (key.empty()) return values;
    for (std::size_t at = text.find(key); at != std::string_view::npos; at = text.find(key, at)) {
        at += key.size();
        std::size_t end = at;
        while (end < text.size() && allowed.find(text[end]) != std::string_view::npos) ++end;
        // A key with no allowed character behind it adds no value, so no result is ever empty.
        if (end > at) values.emplace_back(text.substr(at, end - at));
        // The search goes on behind the value: \"n=12 n=7\" with digits allowed gives 12, then 7.
        at = end;
    }
    return values;
}

std::optional<std::string> valueAfter(std::string_view text, std::string_view key, std::string_view allowed)
{
    auto values = valuesAfter(text, key, allowed);
    if (values.empty()) return std::nullopt;
    return values.front();
}

std::optional<double> numberAfter(std::string_view text, std::string_view key)
{
    // Candidates are tried in turn, so a run of mere minus signs does not hide a later number.
    for (const auto& candidate : valuesAfter(text, key, kNumberCharacters)) {
        double value = 0.0;
        const char* first = candidate.data();
        // std::from_chars does not accept a leading plus. Reading the first character is fine, as
        // candidates are not empty.
        if (*first == '+') ++first;
        const auto [end, error] = std::from_chars(first, candidate.data() + candidate.size(), value);
        if (error == std::errc() && end > first) return value;
    }
    return std::nullopt;
}

// The views point into the text, which must outlive them. A final line break adds no empty line:
// \"a\\n\" gives one line, an empty text none.
std::vector<std::string_view> lines(std::string_view text)
{
    std::vector<std::string_view> result;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        result.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return result;
}

// Takes the first line that has both numbers: \"Size is 106, 98\" gives 106 and 98. A line in
// another form is passed over and the search continues.
std::optional<std::pair<long, long>> gdalinfoSize(std::string_view report)
{
    for (const auto line : lines(report)) {
        const std::size_t at = line.find("Size is ");
        if (at == std::string_view::npos) continue;
        std::string_view rest = line.substr(at + 8);
        long width = 0;
        long height = 0;
        auto [afterWidth, e1] = std::from_chars(rest.data(), rest.data() + rest.size(), width);
        if (e1 != std::errc() || std::string_view(afterWidth, 2) != ", ") continue;
        auto [afterHeight, e2] = std::from_chars(afterWidth + 2, rest.data() + rest.size(), height);
        if (e2 != std::errc()) continue;
        return std::make_pair(width, height);
    }
    return std::nullopt;
}

int gdalinfoBandsOfType(std::string_view report, std::string_view type)
{
    int count = 0;
    const std::string wanted = " Type=" + std::string(type);
    for (const auto line : lines(report)) {
        if (line.substr(0, 5) != "Band ") continue;
        std::size_t at = 5;
        while (at < line.size() && kDigits.find(line[at]) != std::string_view::npos) ++at;
        // No digit followed \"Band \", so this is not the heading of a band.
        if (at == 5) continue;
        const std::size_t typeAt = line.find(wanted, at);
        if (typeAt == std::string_view::npos) continue;
        const std::size_t end = typeAt + wanted.size();
        // The type must end here, or \"Byte\" would also count a band of type \"ByteX\".
        if (end == line.size() || line[end] == ',' || line[end] == ' ') ++count;
    }
    return count;
}

} // namespace tillora::testing
