#pragma once

#include "sys/file/Path.h"

#include <cstdint>
#include <fstream>
#include <ios>
#include <string>
#include <vector>

namespace kwarel::sys::file {

// Type tests. They never throw: a path whose status cannot be read counts as absent.
bool exists(const Path& path);
bool isRegularFile(const Path& path);
// A regular file whose owner-read permission bit (0400) is set.
bool isReadableFile(const Path& path);
bool isDirectory(const Path& path);

// False for anything that is not a directory; raises std::filesystem::filesystem_error
// ("is_empty") when the directory cannot be read.
bool isEmptyDirectory(const Path& path);

// Size in bytes of a regular file. Anything else (a directory, a missing path) raises
// std::runtime_error("Cannot get file size of a directory: " + path); a failing size query
// raises std::filesystem::filesystem_error ("file_size").
std::uint64_t regularFileSize(const Path& path);
// The name the image library calls regularFileSize by.
std::uint64_t fileSize(const Path& path);

// Bytes of a file, or of every non-directory entry below a directory; 0 on any failure.
std::uint64_t totalSize(const Path& path);

// Creates the directory and its missing parents: true when something was created, false when it
// existed already. Raises std::filesystem::filesystem_error ("create_directories").
bool createDirectories(const Path& path);

// Removes a file or a whole tree; returns the number of entries removed (0 when nothing was
// there). Raises std::filesystem::filesystem_error on failure.
std::uint64_t removeAll(const Path& path);
// Each path in turn; the sum of the counts. The first failure raises and stops.
std::uint64_t removeAll(const std::vector<Path>& paths);
// The name the calibration steps call the list form of removeAll by.
std::uint64_t removeAllPaths(const std::vector<Path>& paths);

// The standard copy without options: a file to a new file or into an existing directory (an
// existing target file is an error), or a directory's files without its subdirectories.
// Raises std::filesystem::filesystem_error ("copy").
void copyPath(const Path& from, const Path& to);

// Files of `folder` whose extension (with its dot, compared case-sensitively) equals `extension`;
// with `recursive`, the subfolders' files follow, depth first. A missing folder gives an empty
// list; any listing or status failure raises std::filesystem::filesystem_error.
std::vector<Path> listFiles(const Path& folder, const std::string& extension, bool recursive);

// An input stream on the path, with std::ios::in added; a file that cannot be opened leaves the
// stream in the failed state.
std::ifstream openInputStream(const Path& path, std::ios::openmode mode = std::ios::in);

} // namespace kwarel::sys::file
