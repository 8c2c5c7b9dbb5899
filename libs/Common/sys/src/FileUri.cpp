#include "sys/file/FileUri.h"

#include "PathLexical.h"

#include <charconv>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace kwarel::sys::file {
namespace {

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Plain range tests do not depend on the locale and accept negative char values, which
// std::isalpha does not.
bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool isAsciiAlnum(char c) { return isAsciiLetter(c) || (c >= '0' && c <= '9'); }

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// The digits of the first "page=" in the fragment that a digit follows (the longest run of
// them); empty when there is none. One pass, no recursion: the input may be arbitrarily long.
std::optional<std::string_view> findPageDigits(std::string_view fragment)
{
    static constexpr std::string_view key = "page=";
    // A "page=" without a digit after it is passed over, so "page=x&page=12" gives "12". Text
    // after the digits is ignored: "page=3abc" gives "3".
    for (std::size_t at = fragment.find(key); at != std::string_view::npos; at = fragment.find(key, at + 1)) {
        const std::size_t first = at + key.size();
        std::size_t last = first;
        while (last < fragment.size() && isAsciiDigit(fragment[last]))
            ++last;
        if (last > first)
            return fragment.substr(first, last - first);
    }
    return std::nullopt;
}

std::optional<std::uint32_t> parsePageNumber(std::string_view digits)
{
    std::uint32_t page = 0;
    // from_chars reports overflow instead of wrapping: "4294967295" is accepted, "4294967296"
    // gives no value. The caller passes digits only, so overflow is the one failure to expect.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), page, 10);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return page;
}

} // namespace

std::string percentEncode(const std::string& text)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // '%', '#' and '+' must stay out of this list. parseFileUri would otherwise read them in a
        // file name as an escape, the start of a fragment and a space.
        if (isAsciiAlnum(c) || c == '-' || c == '.' || c == '/' || c == ':' || c == '_' || c == '~') {
            out += c;
        } else {
            // Where char is signed, bytes from 0x80 up are negative and would index outside the
            // digit table. As unsigned, 0xC3 gives 12 and 3, hence "%C3".
            const auto byte = static_cast<unsigned char>(c);
            out += '%';
            out += digits[byte >> 4];
            out += digits[byte & 0x0F];
        }
    }
    return out;
}

std::string percentDecode(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The bound needs both digits inside the text: in "%41" 0 + 2 < 3 holds and the result is
        // 'A' (4 * 16 + 1 = 65), while "%4" falls through and is copied as it is.
        if (c == '%' && i + 2 < text.size()) {
            const int high = hexValue(text[i + 1]);
            const int low = hexValue(text[i + 2]);
            if (high < 0 || low < 0)
                throw InvalidPercentEscape("invalid percent escape '" + text.substr(i, 3) + "'");
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else if (c == '+') {
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

std::string toFileUri(const Path& path, std::optional<std::uint32_t> page)
{
    std::string text = toUtf8String(path);
    bool networkShare = startsWith(text, "//");
    const lexical::Parts parts = lexical::split(text);
    const bool driveAbsolute = lexical::hasDriveRootName(text) && parts.rootDirectory;
    const bool shareAbsolute = networkShare && parts.rootName.size() > 2;
    // Without drive letters here, a path rooted at '/' is absolute too; only those exist on this
    // file system, so only they are spelled as on disk.
    const bool rootedHere = !networkShare && !text.empty() && text.front() == '/';
    const bool absolute = driveAbsolute || shareAbsolute || rootedHere;
    if (rootedHere) {
        text = toUtf8String(toPath(std::filesystem::weakly_canonical(toStdPath(path))));
        networkShare = startsWith(text, "//");
    }

    std::string uri;
    if (absolute) {
        uri = "file://";
        if (!networkShare)
            uri += '/';
        uri += text.substr(std::min(text.find_first_not_of('/'), text.size()));
    } else {
        uri = text;
    }
    uri = percentEncode(uri);
    if (page)
        uri += "#page=" + std::to_string(*page);
    return uri;
}

FileUriResult parseFileUri(std::string text)
{
    std::optional<std::uint32_t> page;
    // The fragment is split off before decoding, so that an encoded "%23" in a file name is not
    // taken for the separator.
    const std::size_t hash = text.find('#');
    if (hash != std::string::npos) {
        const std::string fragment = text.substr(hash + 1);
        if (!fragment.empty()) {
            // The digits are a view into the local fragment string, so they must be parsed before
            // this block ends.
            const std::optional<std::string_view> digits = findPageDigits(fragment);
            if (!digits)
                return UriParseError::InvalidFragment;
            page = parsePageNumber(*digits);
            if (!page)
                return UriParseError::InvalidPageNumber;
        }
        text.resize(hash);
    }

    try {
        text = percentDecode(text);
    } catch (const InvalidPercentEscape&) {
        return UriParseError::InvalidPercentEncoding;
    }

    std::string remainder;
    const std::size_t schemeEnd = text.find("://");
    if (schemeEnd == std::string::npos) {
        remainder = text;
    } else {
        if (text.compare(0, schemeEnd, "file") != 0)
            return UriParseError::UnsupportedScheme;
        const std::string afterScheme = text.substr(schemeEnd + 3);
        const std::size_t hostEnd = std::min(afterScheme.find('/'), afterScheme.size());
        const std::string host = afterScheme.substr(0, hostEnd);
        bool drive = false;
        if (hostEnd < afterScheme.size()) {
            // A drive is exactly one letter and ':' between the first and second slash after the
            // host, or up to the end of the text.
            const std::size_t secondEnd = std::min(afterScheme.find('/', hostEnd + 1), afterScheme.size());
            const std::string second = afterScheme.substr(hostEnd + 1, secondEnd - hostEnd - 1);
            drive = second.size() == 2 && isAsciiLetter(second[0]) && second[1] == ':';
        }
        // Offsets from the ':' of "://": "file://localhost/C:/x" -> "C:/x", "file:///home/x" ->
        // "/home/x", "file://server/share" -> "//server/share".
        std::size_t offset = 0;
        if (host == "localhost")
            offset = drive ? 13 : 12;
        else if (!host.empty())
            offset = 1;
        else
            offset = drive ? 4 : 3;
        const std::size_t start = schemeEnd + offset;
        remainder = start < text.size() ? text.substr(start) : std::string();
    }

    try {
        return FileUri{toPath(remainder), page};
    } catch (const std::system_error&) {
        return UriParseError::InvalidPercentEncoding; // decoded bytes that are not UTF-8
    }
}

std::optional<Path> pathFromFileUri(std::string text)
{
    FileUriResult result = parseFileUri(std::move(text));
    // The error test must come first, because value() raises on an error result. "#page=0" also
    // counts as naming a page.
    if (!result || result.value().page)
        return std::nullopt;
    return result.value().path;
}

} // namespace kwarel::sys::file
