#pragma once

#include "targeted_operations/helpers/ZoneAreaCalculator.h"

namespace tops::helpers {

// The calculator's test hooks: a shorter wait before a count, and the cells counted per value.
struct ZoneAreaCalculatorTestAccess {
    static void setDefaultCoalescingInterval(int milliseconds)
    {
        ZoneAreaCalculator::setDefaultCoalescingInterval(milliseconds);
    }
    static QMap<int, int> occurrences(const ZoneAreaCalculator& calculator)
    {
        return calculator.occurrences();
    }
    static std::vector<double> areas(const ZoneAreaCalculator& calculator) { return calculator.m_areas; }
};

} // namespace tops::helpers
