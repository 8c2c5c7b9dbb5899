#pragma once

#include "common/helpers/SettingsBase.h"

namespace tops::common {

// The grid cell size last used to create an operation layer, kept per signed-in user under
// "UserSettings/<user id>/CellSize" of the main settings store; 0 when nothing was stored.
class TOpsSettings : public ::common::helpers::SettingsBase {
public:
    static TOpsSettings* instance();

    double cellSize() const;
    void setCellSize(double cellSize);
};

} // namespace tops::common
