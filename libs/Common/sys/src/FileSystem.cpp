/*
 * Wraps std::filesystem through its error-code forms, so that a failure can become either an
 * answer or an exception. The type tests read statusOf and treat an unreadable status as an
 * ordinary "no", while the size, create, remove and listing functions hand their error code to
 * raiseOn, which throws under a fixed operation name. No state is kept between calls, so the
 * result of a type test may be outdated by the time the next operation runs.
 */
#include "sys/file/FileSystem.h"

#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace kwarel::sys::file {
namespace {

// The error code can be dropped because a failed query still shows in the returned type: not_found
// for a missing path, none for an unreadable status. Links are followed, so a link to a folder
// tests as a folder.
fs::file_status statusOf(const Path& path)
{
    std::error_code error;
    return fs::status(toStdPath(path), error);
}

// The status of a listed entry; errors other than "not there" or "unknown type" raise.
fs::file_status checkedStatus(const fs::path& path)
{
    // The error code is also set for an entry that is not there, such as a dangling link or a file
    // deleted since the listing, so the type must be checked before raising.
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error && status.type() != fs::file_type::not_found && status.type() != fs::file_type::unknown)
        throw fs::filesystem_error("status", path, error);
    return status;
}

// Raises the library's error under the operation name callers and logs know the failure by.
void raiseOn(const std::error_code& error, const char* operation, const fs::path& path)
{
    if (error)
        throw fs::filesystem_error(operation, path, error);
}

// The entries of a folder in the order the platform lists them; opening and advancing the
// iteration raise under their operation names.
std::vector<fs::path> folderEntries(const fs::path& folder)
{
    std::vector<fs::path> entries;
    std::error_code error;
    fs::directory_iterator it(folder, error);
    raiseOn(error, "directory_iterator::directory_iterator", folder);
    // raiseOn has to run between the increment and the end test: a failed increment yields the end
    // iterator, which the loop alone would take for a complete listing.
    for (; it != fs::directory_iterator(); it.increment(error), raiseOn(error, "directory_iterator::operator++", folder))
        entries.push_back(it->path());
    return entries;
}

} // namespace

bool exists(const Path& path)
{
    const fs::file_type type = statusOf(path).type();
    return type != fs::file_type::none && type != fs::file_type::not_found;
}

bool isRegularFile(const Path& path) { return statusOf(path).type() == fs::file_type::regular; }

bool isReadableFile(const Path& path)
{
    // Only the mode bit counts, not the user running the process: a regular file with mode 0400
    // passes and one with 0200 fails, whoever owns it.
    const fs::file_status status = statusOf(path);
    return status.type() == fs::file_type::regular && (status.permissions() & fs::perms::owner_read) != fs::perms::none;
}

bool isDirectory(const Path& path) { return statusOf(path).type() == fs::file_type::directory; }

bool isEmptyDirectory(const Path& path)
{
    if (!isDirectory(path))
        return false;
    std::error_code error;
    const bool empty = fs::is_empty(toStdPath(path), error);
    raiseOn(error, "is_empty", toStdPath(path));
    return empty;
}

std::uint64_t regularFileSize(const Path& path)
{
    if (!isRegularFile(path))
        throw std::runtime_error("Cannot get file size of a directory: " + toUtf8String(path));
    std::error_code error;
    const std::uint64_t size = fs::file_size(toStdPath(path), error);
    raiseOn(error, "file_size", toStdPath(path));
    return size;
}

std::uint64_t fileSize(const Path& path) { return regularFileSize(path); }

std::uint64_t totalSize(const Path& path)
{
    // The total is all or nothing. If two entries of 100 and 50 bytes are added and the third
    // fails, the result is 0, not 150, so 0 can mean an empty folder or a failed count.
    try {
        if (!isDirectory(path))
            return regularFileSize(path);
        const fs::path root = toStdPath(path);
        std::uint64_t total = 0;
        std::error_code error;
        fs::recursive_directory_iterator it(root, error);
        raiseOn(error, "recursive_directory_iterator::recursive_directory_iterator", root);
        for (; it != fs::recursive_directory_iterator();
             it.increment(error), raiseOn(error, "recursive_directory_iterator::operator++", root)) {
            if (isDirectory(toPath(it->path())))
                continue;
            const std::uintmax_t size = fs::file_size(it->path(), error);
            raiseOn(error, "file_size", it->path());
            total += size;
        }
        return total;
    } catch (...) {
        return 0;
    }
}

bool createDirectories(const Path& path)
{
    std::error_code error;
    const bool created = fs::create_directories(toStdPath(path), error);
    raiseOn(error, "create_directories", toStdPath(path));
    return created;
}

std::uint64_t removeAll(const Path& path)
{
    std::error_code error;
    const std::uintmax_t removed = fs::remove_all(toStdPath(path), error);
    // A failed remove_all returns the largest uintmax_t value instead of a count, so the error
    // must be raised before the number is used. A missing path is not a failure.
    raiseOn(error, "remove_all", toStdPath(path));
    return removed;
}

std::uint64_t removeAll(const std::vector<Path>& paths)
{
    std::uint64_t removed = 0;
    // Nothing is rolled back: paths removed before a failure stay removed. A file listed after its
    // own folder adds 0.
    for (const Path& path : paths)
        removed += removeAll(path);
    return removed;
}

std::uint64_t removeAllPaths(const std::vector<Path>& paths) { return removeAll(paths); }

void copyPath(const Path& from, const Path& to)
{
    std::error_code error;
    fs::copy(toStdPath(from), toStdPath(to), error);
    if (error)
        throw fs::filesystem_error("copy", toStdPath(from), toStdPath(to), error);
}

std::vector<Path> listFiles(const Path& folder, const std::string& extensionWanted, bool recursive)
{
    std::vector<Path> result;
    const fs::file_type folderType = statusOf(folder).type();
    if (folderType == fs::file_type::none || folderType == fs::file_type::not_found)
        return result;

    for (const fs::path& entry : folderEntries(toStdPath(folder))) {
        const Path entryPath = toPath(entry);
        const std::string entryExtension = extension(entryPath);
        // The name is compared first, so that other entries cost no status query. Files without an
        // extension never match, even when extensionWanted is empty.
        if (entryExtension.empty() || entryExtension != extensionWanted)
            continue;
        if (checkedStatus(entry).type() == fs::file_type::directory)
            continue;
        result.push_back(entryPath);
    }
    if (recursive) {
        for (const fs::path& entry : folderEntries(toStdPath(folder))) {
            if (checkedStatus(entry).type() != fs::file_type::directory)
                continue;
            std::vector<Path> inner = listFiles(toPath(entry), extensionWanted, true);
            result.insert(result.end(), std::make_move_iterator(inner.begin()), std::make_move_iterator(inner.end()));
        }
    }
    return result;
}

std::ifstream openInputStream(const Path& path, std::ios::openmode mode)
{
    return std::ifstream(toStdPath(path), mode | std::ios::in);
}

} // namespace kwarel::sys::file
