#pragma once

#include "kwsatellite/models/PreviewModel.h"

namespace kwsatellite::models {
// The preview models' clock, which tests fix to a moment of their own.
struct PreviewModelTestAccess {
    static void setClock(std::function<QDateTime()> clock) { PreviewModel::setClockForTesting(std::move(clock)); }
};
} // namespace kwsatellite::models
