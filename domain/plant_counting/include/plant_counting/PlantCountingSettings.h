#pragma once

#include "common/helpers/SettingsBase.h"

#include <QString>

namespace plant_counting {

// The signed-in user's consent to share plant counting examples, with the version and language
// it was given with; stored per user under "DuzuzUvoClientInfo"/<user id>/<name>.
class PlantCountingSettings : public common::helpers::SettingsBase {
public:
    static PlantCountingSettings* instance();

    // Whether this build and user may share at all.
    bool duzuzUvoAvailable() const;
    // The stored consent; false whenever sharing is not available.
    bool duzuzUvoEnabled() const;
    QString optInAppLanguage() const;
    QString optInAppVersion() const;
    void setDuzuzUvoEnabled(bool enabled);
    void setOptInAppLanguage(const QString& language);
    void setOptInAppVersion(const QString& version);

private:
    PlantCountingSettings() = default;
    QVariant userValue(const QString& name, const QVariant& fallback) const;
    void setUserValue(const QString& name, const QVariant& value);
};

} // namespace plant_counting
