#pragma once

#include "common/enums/ApplicationEnums.h"
#include "common/helpers/SettingsBase.h"
#include "localization/Language.h"

namespace localization::common {

// The signed-in user's language, country and measurement system (group "UserSettings", subgroup
// the stored user id, "0" when none) and the global measurement system ("Settings").
class LocalizationSettings : public ::common::helpers::SettingsBase {
public:
    static LocalizationSettings* instance();

    Language language() const;
    void setLanguage(Language language);
    QString country() const;
    void setCountry(const QString& code);
    QString userMeasurementSystemText() const;
    // The global value when the user's text is empty or no key; never -1 (the global value's
    // own fallback applies, see defaultMeasurementSystem).
    application::MeasurementSystem userMeasurementSystem() const;
    void setUserMeasurementSystem(application::MeasurementSystem system);
    // -1 when the stored global text is no key.
    int defaultMeasurementSystemValue() const;
    // The global value; an unreadable global text reads as the system's measurement system.
    application::MeasurementSystem defaultMeasurementSystem() const;
    void setDefaultMeasurementSystem(application::MeasurementSystem system);
    static application::MeasurementSystem systemMeasurementSystem();

private:
    LocalizationSettings() = default;
    static QString userKey();
    QString userText(const QString& subKey) const;
    void setUserText(const QString& subKey, const QString& value);
};

} // namespace localization::common
