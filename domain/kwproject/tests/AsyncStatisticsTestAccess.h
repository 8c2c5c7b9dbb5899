#pragma once

#include "kwproject/models/AsyncStatistics.h"

// Whether a statistics object has a computation under way, and which values it counts.
struct AsyncStatisticsTestAccess {
    static bool pending(const AbstractAsyncStatistics* statistics) { return statistics->pending(); }
    static int kind(const AbstractAsyncStatistics* statistics) { return statistics->kind(); }
};
