#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct archive_entry;

namespace corv::utils {

// GDAL virtual file-system prefix for an archive path, by its last extension (any case):
// zip -> "/vsizip/", gz -> "/vsigzip/", tar and tgz -> "/vsitar/", anything else -> "".
std::string archivePrefix(const std::string& path);
bool isArchivePath(const std::string& path);

// Paths below `dir` of its files and empty folders, relative and with '/', in listing order;
// {prefix} for an empty `dir`. `top` marks the call for the root itself.
std::vector<std::string> listTree(const std::string& dir, const std::string& relativePrefix, bool top);

// The header of one entry of every ZIP archive the program writes (libarchive's; free it with
// archive_entry_free): its path in UTF-8, its type, permissions 0644 for a file and 0755 for a
// folder, a file's size, and no other attribute. Without a modification time libarchive writes the
// earliest DOS date, 1980-01-01 00:00; a zero DOS date would be no date at all (month and day 0).
archive_entry* newZipFileEntry(const std::string& pathUtf8, std::int64_t size);
// A folder's entry: its path ends with "/".
archive_entry* newZipFolderEntry(const std::string& pathUtf8);

// Packs the tree below `sourceDir` (files and empty folders, under their relative paths) into a
// fresh ZIP archive, deflated, with the entries above; an empty `sourceDir` gives an empty archive.
// Only ZIP can be written: a tar or gzip target answers false with an ERROR line instead of
// leaving a broken archive. A failure removes the partial archive, so no half-packed file passes
// for a whole one.
bool zipDirectory(const std::string& sourceDir, const std::string& archivePath);

} // namespace corv::utils
