#pragma once

#include "targeted_operations/helpers/ZonesStatisticsCalculator.h"

// How a statistics run ended, the calculator's state and service, and a shorter settling interval for the tests' edits.
struct ZonesStatisticsTestAccess {
    using Outcome = StatisticsService::Outcome;
    static Outcome lastOutcome(const StatisticsService& service) { return service.lastOutcome(); }
    static bool active(const tops::helpers::ZonesStatisticsCalculator& calculator) { return calculator.active(); }
    static bool needsUpdate(const tops::helpers::ZonesStatisticsCalculator& calculator) { return calculator.needsUpdate(); }
    static StatisticsService* service(const tops::helpers::ZonesStatisticsCalculator& calculator)
    {
        return calculator.service();
    }
    static void setDefaultSettlingInterval(int milliseconds)
    {
        tops::helpers::ZonesStatisticsCalculator::setDefaultSettlingInterval(milliseconds);
    }
};
