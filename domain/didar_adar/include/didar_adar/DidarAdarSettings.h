#pragma once

#include "common/helpers/SettingsBase.h"

#include <QString>

namespace didar_adar {

// The signed-in user's consent to contribute magic tool runs, with the version and language it was
// given with; stored per user under "VadiDuraClientInfo"/<user id>/<name>.
class DidarAdarSettings : public common::helpers::SettingsBase {
public:
    static DidarAdarSettings* instance();

    bool vadiDuraAvailable() const;
    // The stored consent; false whenever contributing is not available.
    bool vadiDuraEnabled() const;
    QString optInAppLanguage() const;
    QString optInAppVersion() const;
    void setVadiDuraEnabled(bool enabled);
    void setOptInAppLanguage(const QString& language);
    void setOptInAppVersion(const QString& version);

private:
    DidarAdarSettings() = default;
    QVariant userValue(const QString& name, const QVariant& fallback) const;
    void setUserValue(const QString& name, const QVariant& value);
};

} // namespace didar_adar
