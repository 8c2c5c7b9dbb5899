#include "plant_counting/PlantCountingSettings.h"

#include "cloud/entities/UserInfo.h"
#include "login/SessionValidationService.h"

namespace plant_counting {

namespace {
const QString kGroup = QStringLiteral("DuzuzUvoClientInfo");
QString userKey() { return QString::number(cloud::entities::UserInfo::storedUserId()); }
} // namespace

PlantCountingSettings* PlantCountingSettings::instance()
{
    // Function-local statics are made once even when two threads ask first.
    static PlantCountingSettings* settings = new PlantCountingSettings;
    return settings;
}

QVariant PlantCountingSettings::userValue(const QString& name, const QVariant& fallback) const
{
    return value(kGroup, userKey(), fallback, name);
}

void PlantCountingSettings::setUserValue(const QString& name, const QVariant& value)
{
    setValue(kGroup, userKey(), value, name);
}

bool PlantCountingSettings::duzuzUvoAvailable() const { return login::isDataSharingAllowed(); }

bool PlantCountingSettings::duzuzUvoEnabled() const
{
    return duzuzUvoAvailable() && userValue(QStringLiteral("DuzuzUvoEnabled"), false).toBool();
}

QString PlantCountingSettings::optInAppLanguage() const
{
    return userValue(QStringLiteral("DuzuzUvoOptInAppLanguage"), QString()).toString();
}

QString PlantCountingSettings::optInAppVersion() const
{
    return userValue(QStringLiteral("DuzuzUvoOptInAppVersion"), QString()).toString();
}

void PlantCountingSettings::setDuzuzUvoEnabled(bool enabled) { setUserValue(QStringLiteral("DuzuzUvoEnabled"), enabled); }

void PlantCountingSettings::setOptInAppLanguage(const QString& language)
{
    setUserValue(QStringLiteral("DuzuzUvoOptInAppLanguage"), language);
}

void PlantCountingSettings::setOptInAppVersion(const QString& version)
{
    setUserValue(QStringLiteral("DuzuzUvoOptInAppVersion"), version);
}

} // namespace plant_counting
