#pragma once

#include "targeted_operations/helpers/ZoneAreaCalculator.h"

namespace tops::helpers {
// Reads what a calculator counted and shortens its one-second wait for the tests.
struct ZoneAreaCalculatorProbe {
    static QMap<int, int> occurrences(const ZoneAreaCalculator& calculator) { return calculator.m_occurrences; }
    static void setCoalescingInterval(int milliseconds) { ZoneAreaCalculator::coalescingMs = milliseconds; }
};
} // namespace tops::helpers
