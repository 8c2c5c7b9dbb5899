#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>

namespace kwarel::sys::file {

class Path;

namespace detail {
Path makeNormalizedPath(std::string normalizedUtf8);
}

// A file or folder location, always held in one normalised generic form: forward slashes, no "."
// steps, resolved ".." steps, no trailing separator. The lexical rules know drive letters ("C:")
// and network-share roots ("//server") on every platform, so texts written on one system
// normalise the same way on another. Build one with toPath(); nothing else touches the file system.
class Path {
public:
    Path() = default;

private:
    friend Path detail::makeNormalizedPath(std::string normalizedUtf8);
    friend std::filesystem::path toStdPath(const Path& path);
    friend std::string toUtf8String(const Path& path);
    explicit Path(std::filesystem::path path) : path_(std::move(path)) {}

    std::filesystem::path path_;
};

// Texts that are not valid UTF-8, or longer than 2^31-1 bytes, raise std::system_error.
Path toPath(const std::string& utf8);
Path toPath(const char* utf8);
Path toPath(const std::u8string& utf8);
Path toPath(const char8_t* utf8);
Path toPath(std::filesystem::path path);

std::filesystem::path toStdPath(const Path& path);
// UTF-8, forward slashes.
std::string toUtf8String(const Path& path);
// The text handed to the operating system's file functions. Native paths here are UTF-8 with '/',
// so this is the UTF-8 text unchanged.
std::string toNativeString(const Path& path);

// base / rel. Leading slashes of rel are dropped, so a rooted rel still lands below base
// ('data' + '/images/a.tif' gives 'data/images/a.tif'); a rel with another drive replaces base;
// an empty base gives rel; base "/" with a rooted rel gives rel.
Path joinPath(const Path& base, const Path& rel);
// The folder holding the last element; "." for a single name, the root itself for a root.
Path parentPath(const Path& path);
// Last element ("" for a bare root), that element without its extension, and the extension
// from the last dot (not a leading one) including the dot. Text from a ':' on inside the last
// element (an alternate data stream) belongs to neither stem nor extension.
std::string filename(const Path& path);
std::string stem(const Path& path);
std::string extension(const Path& path);
// The path with the last element's extension removed, in the same folder.
Path withoutExtension(const Path& path);
// `to` spelled relative to the folder `from` (UTF-8). Paths without a common leading part other
// than "/" come back unchanged. Raises std::filesystem::filesystem_error ("absolute") when the
// current directory cannot be read.
std::string relativePath(const Path& from, const Path& to);

// Byte-wise equality of the UTF-8 texts.
bool operator==(const Path& a, const Path& b);
// Element-wise comparison with a wide path text ('\' and '/' both separate, repeated separators
// count once). Raises std::range_error("bad conversion") for an invalid wide text.
bool operator==(const Path& a, const std::wstring& b);

} // namespace kwarel::sys::file
