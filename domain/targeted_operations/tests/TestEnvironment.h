/*
 * Remembers the process-wide default measurement system on construction, sets another, and puts
 * the remembered one back on destruction, so nested scopes must end in the reverse order of their
 * creation.
 */
#pragma once

#include "localization/LocalizationSettings.h"

namespace tops_test {

// Sets the measurement system for one scope.
class MeasurementSystemScope {
public:
    explicit MeasurementSystemScope(application::MeasurementSystem system)
        : previous_(localization::common::LocalizationSettings::instance()->defaultMeasurementSystem())
    {
        localization::common::LocalizationSettings::instance()->setDefaultMeasurementSystem(system);
    }
    ~MeasurementSystemScope()
    {
        localization::common::LocalizationSettings::instance()->setDefaultMeasurementSystem(previous_);
    }

private:
    application::MeasurementSystem previous_;
};

} // namespace tops_test
