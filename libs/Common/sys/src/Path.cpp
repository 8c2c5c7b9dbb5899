/*
 * Builds normalised Path values and takes them apart again. The toPath overloads all lead to the
 * one for UTF-8 strings, which checks the text, normalises it and wraps it through
 * makeNormalizedPath. The other functions work on the UTF-8 text: they split it into root and
 * elements with the lexical helpers, and those that return a new path pass the edited text through
 * toPath again. This keeps the normalised form without each function having to restore it. Only
 * relativePath asks the system for anything, namely the current directory.
 */
#include "sys/file/Path.h"

#include "PathLexical.h"
#include "sys/Utf8.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <system_error>

namespace kwarel::sys::file {

namespace detail {
// Wraps the text without checking it, so the caller must have validated and normalised it already.
Path makeNormalizedPath(std::string normalizedUtf8) { return Path(std::filesystem::path(std::move(normalizedUtf8))); }
} // namespace detail

namespace {

// Mirrors the limits of the strict UTF-8 <-> UTF-16 conversion of the wide-character platforms,
// so that a text accepted here is accepted everywhere.
void checkConvertible(const std::string& utf8)
{
    if (utf8.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::system_error(std::make_error_code(std::errc::value_too_large), "toPath: text too long");
    if (!isValidUtf8(utf8))
        throw std::system_error(std::make_error_code(std::errc::illegal_byte_sequence),
                                "toPath: text is not valid UTF-8");
}

std::string fromU8(const std::u8string& text) { return std::string(text.begin(), text.end()); }

} // namespace

Path toPath(const std::string& utf8)
{
    // The check comes first, so normalize only sees valid UTF-8 of limited length.
    checkConvertible(utf8);
    return detail::makeNormalizedPath(lexical::normalize(utf8));
}

// A null pointer counts as an empty text, since building a std::string from null is undefined.
Path toPath(const char* utf8) { return toPath(std::string(utf8 ? utf8 : "")); }

Path toPath(const std::u8string& utf8) { return toPath(fromU8(utf8)); }

Path toPath(const char8_t* utf8) { return toPath(utf8 ? std::u8string(utf8) : std::u8string()); }

// On Linux a file name may hold any bytes, so a path read from disk raises std::system_error here
// when its name is not UTF-8.
Path toPath(std::filesystem::path path) { return toPath(fromU8(path.generic_u8string())); }

std::filesystem::path toStdPath(const Path& path) { return path.path_; }

std::string toUtf8String(const Path& path) { return fromU8(path.path_.u8string()); }

std::string toNativeString(const Path& path) { return toUtf8String(path); }

Path joinPath(const Path& base, const Path& rel)
{
    if (toStdPath(base).empty())
        return rel;
    const std::string baseText = toUtf8String(base);
    std::string relText = toUtf8String(rel);
    const lexical::Parts relParts = lexical::split(relText);
    if (baseText == "/" && (!relParts.rootName.empty() || relParts.rootDirectory))
        return rel;

    // A rel of slashes only becomes empty here, so that joining it leaves base as it was. A share
    // such as "//server/x" also loses its slashes and lands below base as "server/x".
    relText.erase(0, relText.find_first_not_of('/') == std::string::npos ? relText.size()
                                                                        : relText.find_first_not_of('/'));
    const lexical::Parts tail = lexical::split(relText);
    const lexical::Parts head = lexical::split(baseText);

    // The append rule of the Windows path grammar: a tail with its own (different) root name
    // or a full root replaces the base.
    const bool tailAbsolute = !tail.rootName.empty() && tail.rootDirectory;
    // With base "data", the rel "C:/x" replaces it. A drive-relative "C:x" replaces a base on
    // another drive, but on a base with the same root name only its "x" is appended.
    if (tailAbsolute || (!tail.rootName.empty() && tail.rootName != head.rootName))
        return toPath(relText);

    std::string joined = baseText;
    const bool baseHasFilename = !head.relative.empty();
    const bool baseIsShareRoot = head.relative.empty() && !head.rootDirectory && head.rootName.size() > 2
                                 && head.rootName[0] == '/';
    // "data" and "//server" need a separator before the tail. The base "/" already ends in one, so
    // "/" and "a" give "/a".
    if (baseHasFilename || baseIsShareRoot)
        joined += '/';
    joined += tail.relative;
    return toPath(joined);
}

Path parentPath(const Path& path)
{
    if (toStdPath(path).empty())
        return Path();
    const std::string text = toUtf8String(path);
    const lexical::Parts parts = lexical::split(text);
    if (parts.relative.empty())
        return path;
    std::string prefix = text.substr(0, text.size() - parts.relative.size());
    const std::size_t rootLength = prefix.size();
    if (!parts.elements.empty() && !parts.trailingSeparator) {
        // For "data/images/a.tif" this leaves "data/images/", and the loop then drops the slash.
        // The loop stops at the root length, so the parent of "/a" stays "/" instead of becoming
        // empty.
        prefix = text.substr(0, text.size() - parts.elements.back().size());
        while (prefix.size() > rootLength && prefix.back() == '/')
            prefix.pop_back();
    }
    if (prefix.empty())
        return toPath(".");
    return toPath(prefix);
}

std::string filename(const Path& path)
{
    const std::string text = toUtf8String(path);
    const lexical::Parts parts = lexical::split(text);
    if (parts.elements.empty() || parts.trailingSeparator)
        return std::string();
    return std::string(parts.elements.back());
}

namespace {

// The file name up to an alternate-data-stream ':' and the position of its extension's dot.
std::pair<std::string, std::size_t> nameAndDot(const Path& path)
{
    std::string name = filename(path);
    // The stream part is cut before the dot is searched, so that "a.tif:b.txt" has the extension
    // ".tif" and not ".txt".
    name = name.substr(0, name.find(':'));
    if (name == "." || name == "..")
        return {name, std::string::npos};
    const std::size_t dot = name.rfind('.');
    // A dot in front belongs to the name: ".profile" is all stem. Otherwise the last dot counts,
    // so "a.tar.gz" splits into "a.tar" and ".gz".
    if (dot == std::string::npos || dot == 0)
        return {name, std::string::npos};
    return {name, dot};
}

} // namespace

std::string stem(const Path& path)
{
    const auto [name, dot] = nameAndDot(path);
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string extension(const Path& path)
{
    const auto [name, dot] = nameAndDot(path);
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

Path withoutExtension(const Path& path)
{
    // The last element is replaced by its stem in place. Rebuilding through parentPath would turn
    // 'C:/a.tif' into the drive-relative 'C:a', because the parent of 'C:/a' normalises to 'C:'.
    const std::string text = toUtf8String(path);
    // The full name is cut off, including a stream part, while stem leaves that part out:
    // "data/a.tif:b" becomes "data/a".
    const std::string name = filename(path);
    return toPath(text.substr(0, text.size() - name.size()) + stem(path));
}

std::string relativePath(const Path& from, const Path& to)
{
    const std::string fromText = toUtf8String(from);
    const std::string toText = toUtf8String(to);
    // The form with both end iterators stops at the shorter text, so the two may differ in length.
    const auto mismatch = std::mismatch(fromText.begin(), fromText.end(), toText.begin(), toText.end());
    const std::string common(fromText.begin(), mismatch.first);
    if (common.empty() || common == "/")
        return toText;

    // Both sides are made absolute against the current directory, so that a relative and a rooted
    // path can be compared element by element.
    const std::string fromAbsolute = lexical::normalize(std::filesystem::absolute(toStdPath(from)).string());
    const std::string toAbsolute = lexical::normalize(std::filesystem::absolute(toStdPath(to)).string());
    const lexical::Parts a = lexical::split(fromAbsolute);
    const lexical::Parts b = lexical::split(toAbsolute);

    // The views own no text, so the split parts and the strings behind them must outlive both
    // lists.
    std::vector<std::string_view> fromElements;
    std::vector<std::string_view> toElements;
    auto collect = [](const lexical::Parts& parts, std::vector<std::string_view>& out) {
        if (!parts.rootName.empty())
            out.push_back(parts.rootName);
        if (parts.rootDirectory)
            out.push_back("/");
        out.insert(out.end(), parts.elements.begin(), parts.elements.end());
    };
    collect(a, fromElements);
    collect(b, toElements);

    std::size_t same = 0;
    // From "/data/a/b" to "/data/c/x.tif" the elements "/" and "data" match, so same is 2. The
    // remaining "a" and "b" each give a "..", and the result is "../../c/x.tif".
    while (same < fromElements.size() && same < toElements.size() && fromElements[same] == toElements[same])
        ++same;
    std::string result;
    auto append = [&result](std::string_view element) {
        // No separator goes before the first element, as a leading slash would make the result a
        // rooted path.
        if (!result.empty())
            result += '/';
        result += element;
    };
    for (std::size_t i = same; i < fromElements.size(); ++i) {
        if (fromElements[i] != ".")
            append("..");
    }
    for (std::size_t i = same; i < toElements.size(); ++i)
        append(toElements[i]);
    return toUtf8String(toPath(result));
}

bool operator==(const Path& a, const Path& b) { return toUtf8String(a) == toUtf8String(b); }

bool operator==(const Path& a, const std::wstring& b)
{
    // The wide text is split as written, without being normalised first, and a trailing separator
    // counts as a difference.
    std::string other = wideToUtf8(b);
    std::replace(other.begin(), other.end(), '\\', '/');
    const std::string mine = toUtf8String(a);
    const lexical::Parts x = lexical::split(mine);
    const lexical::Parts y = lexical::split(other);
    return x.rootName == y.rootName && x.rootDirectory == y.rootDirectory && x.elements == y.elements
           && x.trailingSeparator == y.trailingSeparator;
}

} // namespace kwarel::sys::file
