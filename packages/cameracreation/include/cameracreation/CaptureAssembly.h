/*
 * Declares how image paths become captures: per-file results are shared through a cache, and their
 * entries are merged into captures while warnings are gathered alongside.
 */
#pragma once

#include "cameracreation/CaptureEntries.h"

#include <functional>
#include <memory>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace kwarel::cameracreation {

struct Feedback {
    // Either callback may be empty, and calling an empty std::function throws
    // std::bad_function_call.
    std::function<void(int)> progress;
    std::function<bool()> isCanceled;
};

// Per-file results kept across calls: a file is read once per cache.
class FileCaptureCache {
public:
    std::shared_ptr<const FileCaptureResult> find(const std::string& path) const;
    // An entry already present wins and is returned.
    std::shared_ptr<const FileCaptureResult> insert(const std::string& path, FileCaptureResult result);

private:
    // Mutable so that the const find can lock it; it also makes the cache neither copyable nor
    // movable.
    mutable std::shared_mutex mutex_;
    // Shared ownership of const results keeps one handed out valid through a rehash.
    std::unordered_map<std::string, std::shared_ptr<const FileCaptureResult>> results_;
};

struct ParameterComparison {
    bool consistent = true;
    bool notAvailable = false;
    std::vector<double> differences;
    std::string text;
};

CaptureCreationResult createCaptures(const std::vector<std::string>& paths, const CameraDatabases& databases,
                                     FileCaptureCache& cache, const Feedback& feedback,
                                     const MetadataCallback& metadataCallback = {},
                                     const CameraUidCallback& cameraUidCallback = {});
CaptureCreationResult assembleCaptures(std::vector<ImageCaptureEntry> entries);
// A reference into `captures` dangles once the vector reallocates, so don't hold it across calls.
Capture& addToCapture(ImageCaptureEntry& entry, std::vector<std::pair<uint64_t, Capture>>& captures,
                      std::vector<CaptureWarning>& captureWarnings);

} // namespace kwarel::cameracreation
