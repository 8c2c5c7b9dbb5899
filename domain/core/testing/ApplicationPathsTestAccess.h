#pragma once

#include "core/ApplicationPaths.h"

// Tests stand in for the platform's per-user data location (a sandbox, or a machine that reports none).
struct ApplicationPathsTestAccess {
    static void setPlatformDataLocationProvider(ApplicationPaths::LocationProvider provider)
    {
        ApplicationPaths::setPlatformDataLocationProvider(provider);
    }
};
