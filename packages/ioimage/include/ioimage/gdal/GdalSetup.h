#pragma once

#include <cpl_error.h>
#include <gdal.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace kwarel::ioimage::gdal {

// Counted: the first acquisition registers GDAL's drivers, the last release tears GDAL down.
// Not thread-safe: called at start-up and shut-down on one thread.
void initializeGdal();
void deinitializeGdal();
int32_t gdalUsageCount();

void setDataDirectory(const std::string& path);
std::optional<std::string> dataDirectory();
void setProjSearchPaths(const std::vector<std::string>& paths);
void setCacheMax(int64_t bytes);
int64_t cacheMax();

enum OpenMode : int32_t { ReadOnly = 0, Update = 1 };

// Exclusive owner of one GDAL dataset; closes it on destruction.
class DatasetHandle {
public:
    DatasetHandle() = default;
    explicit DatasetHandle(GDALDatasetH dataset) : dataset_(dataset) {}
    ~DatasetHandle() { reset(); }
    DatasetHandle(DatasetHandle&& other) noexcept : dataset_(other.dataset_) { other.dataset_ = nullptr; }
    DatasetHandle& operator=(DatasetHandle&& other) noexcept
    {
        if (this != &other) {
            reset();
            dataset_ = other.dataset_;
            other.dataset_ = nullptr;
        }
        return *this;
    }
    DatasetHandle(const DatasetHandle&) = delete;
    DatasetHandle& operator=(const DatasetHandle&) = delete;

    GDALDatasetH get() const { return dataset_; }
    explicit operator bool() const { return dataset_ != nullptr; }
    void reset()
    {
        if (dataset_) GDALClose(dataset_);
        dataset_ = nullptr;
    }

private:
    GDALDatasetH dataset_ = nullptr;
};

// Exclusive owner of a GDAL string list (possibly null).
class StringList {
public:
    StringList() = default;
    ~StringList();
    StringList(StringList&& other) noexcept : list_(other.list_) { other.list_ = nullptr; }
    StringList& operator=(StringList&& other) noexcept;
    StringList(const StringList&) = delete;
    StringList& operator=(const StringList&) = delete;

    char** get() const { return list_; }
    void add(const std::string& text);
    void setNameValue(const std::string& value, const std::string& name);

private:
    char** list_ = nullptr;
};

// Sets a GDAL configuration option for the calling thread only and puts the previous value back
// on destruction. Options that GDAL reads when a dataset is opened (such as "GDAL_NUM_THREADS")
// must be set before the open.
class ScopedConfigOption {
public:
    ScopedConfigOption(const std::string& name, const std::string& value);
    ~ScopedConfigOption();
    ScopedConfigOption(const ScopedConfigOption&) = delete;
    ScopedConfigOption& operator=(const ScopedConfigOption&) = delete;

private:
    std::string name_;
    std::optional<std::string> previous_;
};

// Keeps the first error GDAL reports on this thread while it lives, and keeps GDAL's messages off
// stderr: the first is the one that says why (libtiff's "Read error at scanline ...; got 3698
// bytes, expected 7680"), the later ones only repeat it. A stop asked through a progress callback
// is told apart from a failure.
class FirstGdalError {
public:
    FirstGdalError()
    {
        CPLPushErrorHandlerEx(&FirstGdalError::handle, this);
        CPLErrorReset();
    }
    ~FirstGdalError() { CPLPopErrorHandler(); }
    FirstGdalError(const FirstGdalError&) = delete;
    FirstGdalError& operator=(const FirstGdalError&) = delete;
    // The first failure's message ("" when none; a stop that was asked for is none).
    const std::string& message() const { return first_; }
    bool interrupted() const { return interrupted_; }

private:
    static void CPL_STDCALL handle(CPLErr level, CPLErrorNum number, const char* message)
    {
        auto* self = static_cast<FirstGdalError*>(CPLGetErrorHandlerUserData());
        if (!self || level < CE_Failure)
            return;
        if (number == CPLE_UserInterrupt)
            self->interrupted_ = true;
        else if (self->first_.empty() && message)
            self->first_ = message;
    }
    std::string first_;
    bool interrupted_ = false;
};

using CreationOptions = std::unordered_map<std::string, std::string>;
StringList toStringList(const CreationOptions& options);

// The image formats a user-supplied file may be opened as. Keeps a file from making GDAL open
// other files or URLs (virtual rasters, remote paths) on its behalf.
const std::vector<const char*>& allowedImageDrivers();

// Opens a raster read-only (or for update); an empty handle when GDAL cannot open it.
DatasetHandle openDataset(const std::string& path, OpenMode mode);
std::vector<std::string> subdatasetNames(GDALDatasetH dataset);
std::unordered_map<std::string, std::string> metadataItems(GDALMajorObjectH object, const std::string& domain);

} // namespace kwarel::ioimage::gdal
