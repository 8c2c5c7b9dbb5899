/*
 * Packs a directory tree into a ZIP file with libarchive, and tells from a path's extension which
 * GDAL virtual file system prefix fits it. zipDirectory drives the writing: it checks source and
 * target, removes the old archive, has listTree collect relative names, then streams them one by
 * one through copyIntoZip. A trailing slash in a listed name marks an empty folder, and that
 * convention links listing, copying and entry creation. A failure after writing has begun removes
 * the partial archive and gives false.
 */
#include "utils/Archive.h"

#include "utils/FileUtils.h"
#include "utils/Log.h"
#include "utils/Strings.h"

#include "sys/file/FileSystem.h"

#include <archive.h>
#include <archive_entry.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace corv::utils {
namespace fs = std::filesystem;
namespace file = kwarel::sys::file;

namespace {

// Has to stay equal in text to what archivePrefix returns for zip, since zipDirectory compares the
// two to refuse other formats.
constexpr const char* kZipPrefix = "/vsizip/";

// A path that cannot be examined counts as no directory, so listTree lists it as a file and
// copyIntoZip decides whether it can be read.
bool isDirectory(const std::string& path)
{
    try {
        return file::isDirectory(file::toPath(path));
    } catch (const std::exception&) {
        return false;
    }
}

// An archive without entries: only the end-of-central-directory record.
bool writeEmptyZip(const std::string& archivePath)
{
    // The 18 bytes not listed are zero-initialised, which gives an entry count of zero and no
    // archive comment.
    static const char record[22] = {'P', 'K', 5, 6};
    try {
        std::ofstream out(file::toStdPath(file::toPath(archivePath)), std::ios::binary | std::ios::trunc);
        out.write(record, sizeof record);
        // Closing flushes the stream, so a late write error is already in its state when the
        // result is taken.
        out.close();
        return static_cast<bool>(out);
    } catch (const std::exception&) {
        return false;
    }
}

// One file's or empty folder's entry, its bytes read from `source`.
bool copyIntoZip(archive* writer, bool folder, const std::string& entryName, const std::string& source,
                 std::vector<char>& buffer)
{
    std::ifstream in;
    std::int64_t size = 0;
    if (!folder) {
        try {
            const auto path = file::toPath(source);
            if (!file::isRegularFile(path)) return false;
            size = static_cast<std::int64_t>(file::fileSize(path));
            in = file::openInputStream(path, std::ios::binary);
        } catch (const std::exception&) {
            return false;
        }
        if (!in) return false;
    }
    std::unique_ptr<archive_entry, void (*)(archive_entry*)> entry(
        folder ? newZipFolderEntry(entryName) : newZipFileEntry(entryName, size), archive_entry_free);
    // The header carries the size read above, so it must come before the data; even a libarchive
    // warning counts as failure here.
    if (archive_write_header(writer, entry.get()) != ARCHIVE_OK) return false;
    std::int64_t written = 0;
    while (!folder && in) {
        // The last block is usually short: 300000 bytes arrive as 262144 and then 37856, and that
        // second read sets the stream's fail state, which ends the loop after its bytes are
        // written.
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const std::streamsize read = in.gcount();
        if (read <= 0) break;
        if (archive_write_data(writer, buffer.data(), static_cast<size_t>(read)) != read) return false;
        written += read;
    }
    // Comparing with the announced size catches a file that shrank while it was being read.
    return folder || (!in.bad() && written == size);
}

} // namespace

// The caller owns the returned entry and must release it with archive_entry_free; the same holds
// for newZipFolderEntry.
archive_entry* newZipFileEntry(const std::string& pathUtf8, std::int64_t size)
{
    archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname_utf8(entry, pathUtf8.c_str());
    archive_entry_set_size(entry, size);
    archive_entry_set_filetype(entry, AE_IFREG);
    archive_entry_set_perm(entry, 0644);
    return entry;
}

archive_entry* newZipFolderEntry(const std::string& pathUtf8)
{
    archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname_utf8(entry, (pathUtf8.empty() || pathUtf8.back() == '/' ? pathUtf8 : pathUtf8 + "/").c_str());
    archive_entry_set_filetype(entry, AE_IFDIR);
    archive_entry_set_perm(entry, 0755);
    return entry;
}

std::string archivePrefix(const std::string& path)
{
    const std::string extension = extensionWithoutDot(path);
    if (iequals(extension, "zip")) return "/vsizip/";
    if (iequals(extension, "gz")) return "/vsigzip/";
    if (iequals(extension, "tar") || iequals(extension, "tgz")) return "/vsitar/";
    return {};
}

bool isArchivePath(const std::string& path)
{
    return !archivePrefix(path).empty();
}

// Recurses depth first and gives names relative to the top directory. A tree with a.txt, an empty
// folder b and c/d.txt yields "a.txt", "b/" and "c/d.txt"; c gets no name of its own because its
// content implies it.
std::vector<std::string> listTree(const std::string& dir, const std::string& relativePrefix, bool top)
{
    const std::string prefix = top ? std::string() : relativePrefix + "/";
    const auto entries = listDirectory(dir);
    // An empty subfolder yields its name with a slash, an empty top directory one empty string,
    // which zipDirectory tests for.
    if (entries.empty()) return {prefix};
    std::vector<std::string> tree;
    for (const auto& name : entries) {
        const std::string full = dir + "/" + name;
        if (!isDirectory(full)) {
            tree.push_back(prefix + name);
            continue;
        }
        auto below = listTree(full, prefix + name, false);
        tree.insert(tree.end(), below.begin(), below.end());
    }
    return tree;
}

bool zipDirectory(const std::string& sourceDir, const std::string& archivePath)
{
    bool sourceExists = false;
    try {
        sourceExists = file::exists(file::toPath(sourceDir));
    } catch (const std::exception&) {
    }
    if (!sourceExists) return false;
    const std::string prefix = archivePrefix(archivePath);
    if (prefix.empty()) return false;
    if (prefix != kZipPrefix) {
        // Only ZIP archives are written; a tar or gzip target would end up broken or half written.
        CORV_LOG(corv::log::Error) << "Error zipping: only ZIP archives can be written, not " << archivePath;
        return false;
    }
    // Comes after the checks, so a refused call leaves an existing archive alone, and before the
    // listing, so an old archive inside sourceDir is not packed into the new one.
    if (!removeFile(archivePath)) {
        CORV_LOG(corv::log::Error) << "Error zipping: Cannot remove " << archivePath;
        return false;
    }

    const auto files = listTree(sourceDir, "", true);
    if (files.size() == 1 && files.front().empty()) {
        if (writeEmptyZip(archivePath)) return true;
        CORV_LOG(corv::log::Error) << "Error zipping: Cannot write " << archivePath;
        removeFile(archivePath);
        return false;
    }
    // The entries are written with libarchive rather than copied through GDAL's /vsizip/: GDAL
    // stamps every entry with the DOS date 0, which unzip and the file managers show as the
    // impossible date 1980-00-00. The names logged are still the GDAL paths of the entries.
    std::unique_ptr<archive, int (*)(archive*)> writer(archive_write_new(), archive_write_free);
    archive_write_set_format_zip(writer.get());
    archive_write_set_options(writer.get(), "zip:hdrcharset=UTF-8");
    if (archive_write_open_filename(writer.get(), archivePath.c_str()) != ARCHIVE_OK) {
        CORV_LOG(corv::log::Error) << "Error zipping: Cannot write " << archivePath << ": "
                                   << archive_error_string(writer.get());
        removeFile(archivePath);
        return false;
    }
    std::vector<char> buffer(1 << 18);
    for (const auto& relative : files) {
        const bool folder = !relative.empty() && relative.back() == '/';
        // The slash is dropped just for the log and the source path; copyIntoZip still gets the
        // name with it.
        const std::string entry = folder ? relative.substr(0, relative.size() - 1) : relative;
        const std::string destination = prefix + "{" + archivePath + "}/" + entry;
        const std::string source = sourceDir + "/" + entry;
        CORV_LOG(corv::log::Debug) << "Zipping file " << destination << " from " << source;
        if (!copyIntoZip(writer.get(), folder, relative, source, buffer)) {
            CORV_LOG(corv::log::Error) << "Error zipping into file " << destination << " with " << source;
            // Closing first releases the file, which Windows may otherwise refuse to delete.
            archive_write_close(writer.get());
            removeFile(archivePath);
            return false;
        }
    }
    // The central directory is written on close, so a full disk may show up only here.
    if (archive_write_close(writer.get()) != ARCHIVE_OK) {
        CORV_LOG(corv::log::Error) << "Error zipping: Cannot write " << archivePath << ": "
                                   << archive_error_string(writer.get());
        removeFile(archivePath);
        return false;
    }
    return true;
}

} // namespace corv::utils
