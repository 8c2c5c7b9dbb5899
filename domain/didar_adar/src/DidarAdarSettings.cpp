#include "didar_adar/DidarAdarSettings.h"

#include "cloud/entities/UserInfo.h"
#include "login/SessionValidationService.h"

namespace didar_adar {

namespace {
const QString kGroup = QStringLiteral("VadiDuraClientInfo");
QString userKey() { return QString::number(cloud::entities::UserInfo::storedUserId()); }
} // namespace

DidarAdarSettings* DidarAdarSettings::instance()
{
    static DidarAdarSettings* settings = new DidarAdarSettings;
    return settings;
}

QVariant DidarAdarSettings::userValue(const QString& name, const QVariant& fallback) const
{
    return value(kGroup, userKey(), fallback, name);
}

void DidarAdarSettings::setUserValue(const QString& name, const QVariant& value)
{
    setValue(kGroup, userKey(), value, name);
}

bool DidarAdarSettings::vadiDuraAvailable() const { return login::isDataSharingAllowed(); }

bool DidarAdarSettings::vadiDuraEnabled() const
{
    return vadiDuraAvailable() && userValue(QStringLiteral("VadiDuraEnabled"), false).toBool();
}

QString DidarAdarSettings::optInAppLanguage() const
{
    return userValue(QStringLiteral("VadiDuraOptInAppLanguage"), QString()).toString();
}

QString DidarAdarSettings::optInAppVersion() const
{
    return userValue(QStringLiteral("VadiDuraOptInAppVersion"), QString()).toString();
}

void DidarAdarSettings::setVadiDuraEnabled(bool enabled) { setUserValue(QStringLiteral("VadiDuraEnabled"), enabled); }

void DidarAdarSettings::setOptInAppLanguage(const QString& language)
{
    setUserValue(QStringLiteral("VadiDuraOptInAppLanguage"), language);
}

void DidarAdarSettings::setOptInAppVersion(const QString& version)
{
    setUserValue(QStringLiteral("VadiDuraOptInAppVersion"), version);
}

} // namespace didar_adar
