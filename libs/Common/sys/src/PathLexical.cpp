/*
 * Normalizes path text purely lexically, without asking the file system whether anything exists.
 * The text first gets '/' separators, then split cuts it into root name, root directory and
 * elements, and normalize folds "." and ".." over those elements and joins what remains. The parts
 * are views into the text handed to split, so that text must outlive them and stay unchanged while
 * they are in use.
 */
#include "PathLexical.h"

#include <algorithm>

namespace kwarel::sys::file::lexical {
namespace {

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

bool endsWith(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

} // namespace

bool hasDriveRootName(std::string_view text)
{
    return text.size() >= 2 && isAsciiLetter(text[0]) && text[1] == ':';
}

Parts split(std::string_view text)
{
    Parts parts;
    std::size_t pos = 0;
    // A drive without a slash has a root name but no root directory: "C:x" gives "C:" and the
    // relative part "x".
    if (hasDriveRootName(text)) {
        parts.rootName = text.substr(0, 2);
        pos = 2;
    } else if (text.size() >= 3 && text[0] == '/' && text[1] == '/' && text[2] != '/') {
        // "//server": exactly two separators followed by a name.
        const std::size_t end = std::min(text.find('/', 2), text.size());
        parts.rootName = text.substr(0, end);
        pos = end;
    }
    if (pos < text.size() && text[pos] == '/') {
        parts.rootDirectory = true;
        while (pos < text.size() && text[pos] == '/')
            ++pos;
    }
    parts.relative = text.substr(pos);
    std::size_t start = pos;
    while (start < text.size()) {
        std::size_t end = text.find('/', start);
        if (end == std::string_view::npos)
            end = text.size();
        if (end > start)
            parts.elements.push_back(text.substr(start, end - start));
        // After the last element this is one past the end of the text, which ends the loop.
        start = end + 1;
    }
    parts.trailingSeparator = !parts.relative.empty() && parts.relative.back() == '/';
    return parts;
}

std::string normalize(std::string text)
{
    if (text.empty())
        return text;
    std::replace(text.begin(), text.end(), '\\', '/');
    const bool networkShare = startsWith(text, "//");

    const Parts parts = split(text);
    std::vector<std::string_view> kept;
    kept.reserve(parts.elements.size());
    for (const std::string_view element : parts.elements) {
        if (element == ".")
            continue;
        // A ".." cancels the nearest kept name but not another "..": "a/../../b" becomes "../b",
        // while "/../b" becomes "/b".
        if (element == "..") {
            if (!kept.empty() && kept.back() != "..")
                kept.pop_back();
            else if (!parts.rootDirectory)
                kept.push_back(element); // unresolvable at the front of a relative path
            // right after a root, ".." has nowhere to go and is dropped
            continue;
        }
        kept.push_back(element);
    }

    std::string result(parts.rootName);
    if (parts.rootDirectory)
        result += '/';
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (i > 0)
            result += '/';
        result += kept[i];
    }
    // When everything cancels out, as in "a/..", the current directory stands for the result.
    if (result.empty())
        result.assign(1, '.');

    // Text of just "//" has no root name and is rebuilt as "/", so the second slash is put back
    // here.
    if (networkShare && !startsWith(result, "//"))
        result = '/' + result;
    if (startsWith(result, "./"))
        result.erase(0, 2);
    if (result.size() >= 2 && endsWith(result, "/.") && result != "/.")
        result.resize(result.size() - 2);
    if (endsWith(result, "/") && result != "/" && result != "//")
        result.pop_back();
    return result;
}

} // namespace kwarel::sys::file::lexical
