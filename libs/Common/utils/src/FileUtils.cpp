/*
 * Offers file-system queries and changes on string paths, which are converted to native paths
 * before any system call. Listing, size, free space, removal and renaming report failure through
 * an empty list, -1 or false, not through exceptions. The data directories are worked out from the
 * location of the running program, so they do not depend on the working directory as long as that
 * location can be read.
 */
#include "utils/FileUtils.h"

#include "utils/Log.h"

#include "sys/file/FileSystem.h"

#include <cerrno>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace corv::utils {
namespace fs = std::filesystem;
namespace file = kwarel::sys::file;

namespace {

fs::path nativePath(const std::string& utf8)
{
    return file::toStdPath(file::toPath(utf8));
}

file::Path programDirectory()
{
    std::error_code error;
    // With an error code, a failed read gives an empty path instead of an exception, and the
    // parent of an empty path is empty as well.
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return file::toPath(program.parent_path());
}

} // namespace

// The directory beside the program's own: a program in /opt/x/bin uses /opt/x/share, reached
// through "..".
std::string shareDirectory()
{
    const auto share = file::joinPath(file::joinPath(programDirectory(), file::toPath("..")), file::toPath("share"));
    return file::toUtf8String(share);
}

std::string gdalDataDirectory()
{
    return file::toUtf8String(file::joinPath(file::toPath(shareDirectory()), file::toPath("gdal")));
}

std::string projDataDirectory()
{
    return file::toUtf8String(file::joinPath(file::toPath(shareDirectory()), file::toPath("proj")));
}

CameraDatabasePaths cameraDatabasePaths(const file::Path& userDatabase)
{
    const auto share = file::toPath(shareDirectory());
    return {file::toUtf8String(file::joinPath(share, file::toPath("kwarelCameraModelsDB.json"))),
            file::toUtf8String(file::joinPath(share, file::toPath("kwarelLegacyInternalsDB.json"))),
            file::toUtf8String(userDatabase)};
}

std::vector<std::string> listDirectory(const std::string& dir)
{
    std::vector<std::string> names;
    try {
        std::error_code error;
        fs::directory_iterator entries(nativePath(dir), error);
        if (error) throw fs::filesystem_error("listing", error);
        // Stepping to the next entry can throw although opening succeeded. The catch then drops
        // the names gathered so far, so callers get no partial list, but cannot tell a failure
        // from an empty directory.
        for (const auto& entry : entries) names.push_back(entry.path().filename().string());
    } catch (const std::exception&) {
        CORV_LOG(corv::log::Info) << "Not working getting content of " << dir;
        return {};
    }
    return names;
}

std::int64_t fileSize(const std::string& path)
{
    try {
        const auto native = nativePath(path);
        // Linux lets a directory be opened for reading, so it has to be ruled out before the
        // stream is tried.
        if (file::isDirectory(file::toPath(path))) return -1;
        // Opening at the end makes the first tellg the file size.
        std::ifstream in(native, std::ios::binary | std::ios::ate);
        if (!in) return -1;
        const auto size = static_cast<std::int64_t>(in.tellg());
        return size < 0 ? -1 : size;
    } catch (const std::exception&) {
        return -1;
    }
}

std::int64_t freeDiskSpace(const std::string& path)
{
    try {
        struct statvfs info {};
        if (::statvfs(nativePath(path).c_str(), &info) != 0) return -1;
        // f_bavail counts the blocks open to unprivileged users in units of f_frsize: 1000 blocks
        // of 4096 bytes give 4096000.
        return static_cast<std::int64_t>(info.f_bavail) * static_cast<std::int64_t>(info.f_frsize);
    } catch (const std::exception&) {
        return -1;
    }
}

bool removeFile(const std::string& path)
{
    try {
        const auto native = nativePath(path);
        if (::unlink(native.c_str()) == 0) return true;
        // A file that is not there, or whose parent is no directory, counts as removed.
        return errno == ENOENT || errno == ENOTDIR;
    } catch (const std::exception&) {
        return false;
    }
}

// Tries three ways in turn, and in each an existing target makes the call return false.
bool renameFile(const std::string& from, const std::string& to)
{
    try {
        const auto source = nativePath(from);
        const auto target = nativePath(to);
        // The kernel checks the target and renames in one step, so no other process can create the
        // target in between.
        if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return true;
        if (errno == EXDEV) {
            // Another volume: copy without replacing (nothing may stand at the target, not even a
            // folder the copy would go into), then drop the source.
            const auto sourcePath = file::toPath(from);
            const auto targetPath = file::toPath(to);
            if (!file::isRegularFile(sourcePath) || file::exists(targetPath)) return false;
            file::copyPath(sourcePath, targetPath);
            // If the source cannot be deleted, the copy is taken back, so a failed move does not
            // leave two files.
            if (::unlink(source.c_str()) != 0) {
                std::error_code error;
                fs::remove(target, error);
                return false;
            }
            return true;
        }
        // These two codes mean that the flag or the call is not supported. Others, such as EEXIST,
        // are real failures and must not reach the fallback.
        if (errno != EINVAL && errno != ENOSYS) return false;
        // A file system without exclusive rename: a hard link fails when the target exists.
        if (::link(source.c_str(), target.c_str()) != 0) return false;
        ::unlink(source.c_str());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::string joinPaths(const std::string& a, const std::string& b)
{
    return file::toNativeString(file::joinPath(file::toPath(a), file::toPath(b)));
}

std::string extensionWithoutDot(const std::string& path)
{
    try {
        const std::string extension = file::extension(file::toPath(path));
        // The extension comes with its dot. The empty case is kept apart because substr(1) on an
        // empty string throws.
        return extension.empty() ? extension : extension.substr(1);
    } catch (const std::exception&) {
        return {};
    }
}

std::string removeExtension(const std::string& path)
{
    return file::toUtf8String(file::withoutExtension(file::toPath(path)));
}

} // namespace corv::utils
