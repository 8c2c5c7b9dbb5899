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
    // The global value when the user's text is empty or no key.
    application::MeasurementSystem userMeasurementSystem() const;
    void setUserMeasurementSystem(application::MeasurementSystem system);
    // The global value, read with the system's measurement system as default; -1 when the stored
    // text is no key.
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
