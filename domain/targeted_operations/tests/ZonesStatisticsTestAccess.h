#pragma once

#include "targeted_operations/helpers/ZonesStatisticsCalculator.h"

// How a statistics run ended, and a shorter settling interval for the tests' edits.
struct ZonesStatisticsTestAccess {
    static StatisticsService::Outcome lastOutcome(const StatisticsService& service) { return service.lastOutcome(); }
    static void setDefaultSettlingInterval(int milliseconds)
    {
        tops::helpers::ZonesStatisticsCalculator::setDefaultSettlingInterval(milliseconds);
    }
};
