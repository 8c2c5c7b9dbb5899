#pragma once

#include <string>
#include <vector>

namespace corv::utils {

// GDAL virtual file-system prefix for an archive path, by its last extension (any case):
// zip -> "/vsizip/", gz -> "/vsigzip/", tar and tgz -> "/vsitar/", anything else -> "".
std::string archivePrefix(const std::string& path);
bool isArchivePath(const std::string& path);

// Paths below `dir` of its files and empty folders, relative and with '/', in listing order;
// {prefix} for an empty `dir`. `top` marks the call for the root itself.
std::vector<std::string> listTree(const std::string& dir, const std::string& relativePrefix, bool top);

// Packs the tree below `sourceDir` (files and empty folders, under their relative paths) into a fresh
// ZIP archive. Only ZIP can be written; any other target answers false with an ERROR line. A
// failure leaves no partial archive behind.
bool zipDirectory(const std::string& sourceDir, const std::string& archivePath);

} // namespace corv::utils
