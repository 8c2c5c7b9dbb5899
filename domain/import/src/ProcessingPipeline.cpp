#include "import/ProcessingPipeline.h"

#include <algorithm>
#include <mutex>

namespace import {

namespace {
std::mutex g_factoryMutex;
PipelineFactory g_factory;
} // namespace

int ScanReport::validCaptureCount() const
{
    int count = 0;
    for (const Capture& capture : captures)
        count += capture.valid ? 1 : 0;
    return count;
}

const ScanReport::IssueImage* ScanReport::firstDewarpedDjiImage() const
{
    const auto warning = std::find_if(importWarnings.begin(), importWarnings.end(),
                                      [](const Issue& issue) { return issue.kind == kUndistortedImageIssue; });
    if (warning == importWarnings.end())
        return nullptr;
    const auto image = std::find_if(warning->images.begin(), warning->images.end(),
                                    [](const IssueImage& candidate) { return candidate.isDewarpedDji(); });
    return image == warning->images.end() ? nullptr : &*image;
}

void setPipelineFactory(PipelineFactory factory)
{
    std::lock_guard lock(g_factoryMutex);
    g_factory = std::move(factory);
}

PipelineFactory pipelineFactory()
{
    std::lock_guard lock(g_factoryMutex);
    return g_factory;
}

} // namespace import
