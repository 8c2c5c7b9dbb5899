/*
 * Forwards static calls to a ZonationSettingsController passed in by reference and keeps no state
 * of its own, so tests can wait for updates, count them and build settings directly.
 */
#pragma once

#include "tellan/controllers/ZonationSettingsController.h"

namespace tellan::controllers {
// The controller's update queue and index range, which only tests and benchmarks look at.
struct ZonationSettingsControllerTestAccess {
    static void waitForUpdates(const ZonationSettingsController& c) { c.waitForUpdates(); }
    static int updatesRun(const ZonationSettingsController& c) { return c.m_updatesRun; }
    static double indexMinValue(const ZonationSettingsController& c) { return c.m_indexMin; }
    static double indexMaxValue(const ZonationSettingsController& c) { return c.m_indexMax; }
    // Takes a mutable controller, unlike the readers above, because building the settings can also
    // clear the manual index error.
    static ZonationSettings buildZonationSettings(ZonationSettingsController& c) { return c.buildZonationSettings(); }
    static ZonationSettingsController::ZonationParam paramFrom(const ZonationSettings& s)
    {
        return ZonationSettingsController::paramFrom(s);
    }
};
} // namespace tellan::controllers
