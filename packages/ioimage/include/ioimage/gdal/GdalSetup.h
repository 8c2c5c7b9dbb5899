#pragma once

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

using CreationOptions = std::unordered_map<std::string, std::string>;
StringList toStringList(const CreationOptions& options);

// Opens a raster read-only (or for update); an empty handle when GDAL cannot open it.
DatasetHandle openDataset(const std::string& path, OpenMode mode);
std::vector<std::string> subdatasetNames(GDALDatasetH dataset);
std::unordered_map<std::string, std::string> metadataItems(GDALMajorObjectH object, const std::string& domain);

} // namespace kwarel::ioimage::gdal
