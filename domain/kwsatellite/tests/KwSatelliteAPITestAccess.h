#pragma once

#include "kwsatellite/api/KwSatelliteAPI.h"

namespace kwsatellite::api {
// Where the client writes previews and order files, which tests point at a folder of their own.
struct KwSatelliteAPITestAccess {
    static void setTemporaryFolder(KwSatelliteAPI& api, const QString& folder) { api.setTemporaryFolder(folder); }
};
} // namespace kwsatellite::api
