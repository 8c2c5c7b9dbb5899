/*
 * Keeps one process-wide pipeline factory guarded by a mutex: the setter moves one in, the getter
 * hands out a copy.
 */
#include "import/ProcessingPipeline.h"

#include <mutex>

namespace import {

namespace {
std::mutex g_factoryMutex;
PipelineFactory g_factory;
} // namespace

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
