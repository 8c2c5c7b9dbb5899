#include "utils/Archive.h"

#include "utils/FileUtils.h"
#include "utils/Log.h"
#include "utils/Strings.h"

#include "sys/file/FileSystem.h"

#include <cpl_conv.h>
#include <cpl_vsi.h>

#include <filesystem>
#include <fstream>

namespace corv::utils {
namespace fs = std::filesystem;
namespace file = kwarel::sys::file;

namespace {

constexpr const char* kZipPrefix = "/vsizip/";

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
    static const char record[22] = {'P', 'K', 5, 6};
    try {
        auto out = file::openOutputStream(file::toPath(archivePath), std::ios::binary | std::ios::trunc);
        out.write(record, sizeof record);
        out.close();
        return static_cast<bool>(out);
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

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

std::vector<std::string> listTree(const std::string& dir, const std::string& relativePrefix, bool top)
{
    const std::string prefix = top ? std::string() : relativePrefix + "/";
    const auto entries = listDirectory(dir);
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
        // GDAL writes ZIP archives only; a tar or gzip target would end up broken or half written.
        CORV_LOG(corv::log::Error) << "Error zipping: only ZIP archives can be written, not " << archivePath;
        return false;
    }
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
    for (const auto& relative : files) {
        const bool folder = !relative.empty() && relative.back() == '/';
        const std::string entry = folder ? relative.substr(0, relative.size() - 1) : relative;
        const std::string destination = prefix + "{" + archivePath + "}/" + entry;
        const std::string source = sourceDir + "/" + entry;
        CORV_LOG(corv::log::Debug) << "Zipping file " << destination << " from " << source;
        const int failed = folder ? VSIMkdir(destination.c_str(), 0755) : CPLCopyFile(destination.c_str(), source.c_str());
        if (failed != 0) {
            CORV_LOG(corv::log::Error) << "Error zipping into file " << destination << " with " << source;
            removeFile(archivePath);
            return false;
        }
    }
    return true;
}

} // namespace corv::utils
