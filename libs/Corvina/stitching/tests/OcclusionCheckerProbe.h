#pragma once

#include "stitching/OcclusionChecker.h"

#include <cstddef>
#include <cstdint>
#include <mutex>

namespace corv::stitching {

// The tests' view of a checker's cache (its number of entries and its high water mark) and of a
// tile checker's step bound.
struct OcclusionCheckerProbe {
    static std::int64_t maxSteps(const SingleTileOcclusionChecker& checker) { return checker.maxSteps; }
    static std::size_t cachedTileCount(const MultiTileOcclusionChecker& checker)
    {
        std::lock_guard lock(checker.mutex);
        return checker.cache.size();
    }
    static std::uint64_t highWaterMark(const MultiTileOcclusionChecker& checker)
    {
        std::lock_guard lock(checker.mutex);
        return checker.highWaterMark;
    }
};

} // namespace corv::stitching
