#include "localization/LocalizationSettings.h"

#include "cloud/entities/UserInfo.h"

namespace localization::common {
namespace {
const QString kUserSettings = QStringLiteral("UserSettings");
const QString kLanguage = QStringLiteral("Language");
const QString kCountry = QStringLiteral("Country");
const QString kMeasurementSystem = QStringLiteral("MeasurementSystem");
const QString kSettings = QStringLiteral("Settings");
} // namespace

LocalizationSettings* LocalizationSettings::instance()
{
    static LocalizationSettings* settings = new LocalizationSettings();
    return settings;
}

QString LocalizationSettings::userKey() { return QString::number(cloud::entities::UserInfo::storedUserId()); }

QString LocalizationSettings::userText(const QString& subKey) const
{
    return value(kUserSettings, userKey(), QString(), subKey).toString();
}

void LocalizationSettings::setUserText(const QString& subKey, const QString& text)
{
    setValue(kUserSettings, userKey(), text, subKey);
}

Language LocalizationSettings::language() const { return languageFromCode(userText(kLanguage)); }
void LocalizationSettings::setLanguage(Language language) { setUserText(kLanguage, languageCode(language)); }
QString LocalizationSettings::country() const { return userText(kCountry); }
void LocalizationSettings::setCountry(const QString& code) { setUserText(kCountry, code); }
QString LocalizationSettings::userMeasurementSystemText() const { return userText(kMeasurementSystem); }

application::MeasurementSystem LocalizationSettings::userMeasurementSystem() const
{
    const int value = measurementSystemFromKey(userMeasurementSystemText());
    return value < 0 ? defaultMeasurementSystem() : static_cast<application::MeasurementSystem>(value);
}

void LocalizationSettings::setUserMeasurementSystem(application::MeasurementSystem system)
{
    setUserText(kMeasurementSystem, measurementSystemKey(system));
}

int LocalizationSettings::defaultMeasurementSystemValue() const
{
    return measurementSystemFromKey(
        value(kSettings, kMeasurementSystem, measurementSystemKey(systemMeasurementSystem())).toString());
}

application::MeasurementSystem LocalizationSettings::defaultMeasurementSystem() const
{
    // An unreadable stored text stays stored but reads as the system's value, so callers never
    // see a value outside the enumeration: -1 taken as a measurement system would reach the area
    // and rate conversions, which know only metric and imperial, and be saved as the user's choice
    // as an empty key. The raw -1 is still there for those who must tell (defaultMeasurementSystemValue).
    const int value = defaultMeasurementSystemValue();
    return value < 0 ? systemMeasurementSystem() : static_cast<application::MeasurementSystem>(value);
}

void LocalizationSettings::setDefaultMeasurementSystem(application::MeasurementSystem system)
{
    setValue(kSettings, kMeasurementSystem, measurementSystemKey(system));
}

application::MeasurementSystem LocalizationSettings::systemMeasurementSystem()
{
    return QLocale::system().measurementSystem() == QLocale::MetricSystem ? application::MeasurementSystem::METRIC
                                                                         : application::MeasurementSystem::IMPERIAL;
}

} // namespace localization::common
