/*
 * Sets up and tears down GDAL, wraps its string lists and configuration, and opens raster
 * datasets. initializeGdal has to run before a dataset is opened, since it registers the drivers.
 * StringList owns a GDAL string list and frees it, whereas lists returned by GDALGetMetadata stay
 * GDAL's and are only copied from.
 */
#include "ioimage/gdal/GdalSetup.h"
#include "ioimage/gdal/ImageDrivers.h"

#include "sys/file/Path.h"
#include "utils/CountedInitializer.h"
#include "utils/Strings.h"

#include <cpl_conv.h>
#include <cpl_multiproc.h>
#include <cpl_string.h>
#include <ogr_api.h>
#include <ogr_srs_api.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace kwarel::ioimage::gdal {
namespace {

void setUpGdal()
{
    // With this option GDAL does not list the folder of an image when opening it.
    CPLSetConfigOption("GDAL_DISABLE_READDIR_ON_OPEN", "TRUE");
    GDALAllRegister();
}

void tearDownGdal()
{
    // Open datasets are reported first, while the driver manager still exists.
    GDALDumpOpenDatasets(stderr);
    OGRCleanupAll();
    CPLDumpSharedList(nullptr);
    CPLCleanupTLS();
    GDALDestroyDriverManager();
}

corv::utils::CountedInitializer gdalInitializer(setUpGdal, tearDownGdal);

std::vector<std::string> splitItem(const char* item)
{
    return corv::utils::splitAtAny(item, "=");
}

} // namespace

void initializeGdal() { gdalInitializer.acquire(); }
void deinitializeGdal() { gdalInitializer.release(); }

void setDataDirectory(const std::string& path) { CPLSetConfigOption("GDAL_DATA", path.c_str()); }

std::optional<std::string> dataDirectory()
{
    // The null default tells an unset option from one set to an empty text.
    const char* value = CPLGetConfigOption("GDAL_DATA", nullptr);
    if (!value) return std::nullopt;
    return std::string(value);
}

void setProjSearchPaths(const std::vector<std::string>& paths)
{
    std::vector<const char*> list;
    for (const auto& path : paths) list.push_back(path.c_str());
    // GDAL finds the end of the array by this null. The other entries point into paths, which
    // outlives the call.
    list.push_back(nullptr);
    OSRSetPROJSearchPaths(list.data());
}

void setCacheMax(int64_t bytes) { GDALSetCacheMax64(bytes); }
int64_t cacheMax() { return GDALGetCacheMax64(); }

StringList::~StringList()
{
    if (list_) CSLDestroy(list_);
}

StringList& StringList::operator=(StringList&& other) noexcept
{
    // Without this check a self-assignment would free the list and then keep it.
    if (this != &other) {
        if (list_) CSLDestroy(list_);
        list_ = other.list_;
        other.list_ = nullptr;
    }
    return *this;
}

// Adding may reallocate the list, so the returned pointer has to replace the old one; a null list
// is a valid start.
void StringList::add(const std::string& text) { list_ = CSLAddString(list_, text.c_str()); }

// The value comes first and the name second, the reverse of CSLSetNameValue. Both are strings, so
// the compiler does not notice a swap. An entry with the same name is replaced.
void StringList::setNameValue(const std::string& value, const std::string& name)
{
    list_ = CSLSetNameValue(list_, name.c_str(), value.c_str());
}

StringList toStringList(const CreationOptions& options)
{
    StringList list;
    for (const auto& [name, value] : options) list.setNameValue(value, name);
    return list;
}

DatasetHandle openDataset(const std::string& path, OpenMode mode)
{
    const std::string native = kwarel::sys::file::toNativeString(kwarel::sys::file::toPath(path));
    unsigned int flags = GDAL_OF_RASTER;
    if (mode == Update) flags |= GDAL_OF_UPDATE;
    // Picture drivers only: a virtual raster named like a photo would make GDAL read other files or URLs.
    return DatasetHandle(GDALOpenEx(native.c_str(), flags, allowedImageDrivers().data(), nullptr, nullptr));
}

std::vector<std::string> subdatasetNames(GDALDatasetH dataset)
{
    std::vector<std::string> names;
    char** items = GDALGetMetadata(dataset, "SUBDATASETS");
    if (!items) return names;
    for (int i = 0; items[i]; ++i) {
        // GDAL lists each subdataset as a NAME item followed by a DESC item, so the even positions
        // hold the names: of items 0 to 3, 0 and 2 are taken. Index 0 of the result is thus the
        // first page.
        if (i % 2 != 0) continue;
        const auto parts = splitItem(items[i]);
        if (parts.size() == 2) names.push_back(parts[1]);
    }
    return names;
}

std::unordered_map<std::string, std::string> metadataItems(GDALMajorObjectH object, const std::string& domain)
{
    std::unordered_map<std::string, std::string> result;
    char** items = GDALGetMetadata(object, domain.c_str());
    if (!items) return result;
    for (int i = 0; items[i]; ++i) {
        const auto parts = splitItem(items[i]);
        // emplace keeps the first value if a name occurs twice.
        if (parts.size() == 2) result.emplace(parts[0], parts[1]);
    }
    return result;
}

} // namespace kwarel::ioimage::gdal
