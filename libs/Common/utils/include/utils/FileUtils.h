#pragma once

#include "sys/file/Path.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corv::utils {

struct CameraDatabasePaths {
    std::string cameraModelsDatabase;
    std::string legacyInternalsDatabase;
    std::string userDatabase;
};

// The "share" folder beside the folder of the running program (<prefix>/bin/app -> <prefix>/share).
std::string shareDirectory();
std::string gdalDataDirectory();
std::string projDataDirectory();
CameraDatabasePaths cameraDatabasePaths(const kwarel::sys::file::Path& userDatabase);

// Names of the entries of `dir` (not recursive, without "." and ".."); empty with an INFO line when
// the folder cannot be listed.
std::vector<std::string> listDirectory(const std::string& dir);
// Size in bytes of a file; -1 for a folder or a file that cannot be opened.
std::int64_t fileSize(const std::string& path);
// Bytes free for the calling user on the volume holding `path`; -1 on failure.
std::int64_t freeDiskSpace(const std::string& path);
// True when no file is left at `path` (also when there was none); folders are not removed.
bool removeFile(const std::string& path);
// Renames or moves a file; never replaces an existing target (false then, both files kept).
bool renameFile(const std::string& from, const std::string& to);
std::string joinPaths(const std::string& a, const std::string& b);
// "a/b.TIF" -> "TIF"; ".hidden" and "x." -> "".
std::string extensionWithoutDot(const std::string& path);
std::string removeExtension(const std::string& path);

} // namespace corv::utils
