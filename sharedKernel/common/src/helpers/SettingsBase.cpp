#include "common/helpers/SettingsBase.h"
#include "common/helpers/SettingsApplicationName.h"

#include "common/Product.h"

#include <QCoreApplication>
#include <QSettings>

namespace common::helpers {
namespace {

QString keyPath(const QString& key, const QString& subKey)
{
    return subKey.isEmpty() ? key : key + QLatin1Char('/') + subKey;
}

} // namespace

QString settingsApplicationName(const QString& nameSuffix)
{
    // Before a product descriptor is installed (tools, tests) the application's own name stands in.
    const Product* product = Product::instance();
    QString name = product ? product->name() : QCoreApplication::applicationName();
    if (!nameSuffix.isEmpty())
        name += QLatin1Char('-') + nameSuffix;
    return name;
}

QString SettingsBase::applicationName() const
{
    return settingsApplicationName(m_nameSuffix);
}

QVariant SettingsBase::value(const QString& group, const QString& key, const QVariant& defaultValue,
                             const QString& subKey) const
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Product::organizationName(), applicationName());
    if (group.isEmpty())
        return settings.value(key, defaultValue);
    settings.beginGroup(group);
    QVariant result = settings.value(keyPath(key, subKey), defaultValue);
    settings.endGroup();
    return result;
}

void SettingsBase::setValue(const QString& group, const QString& key, const QVariant& value, const QString& subKey)
{
    // QSettings saves its file through a temporary file renamed over the old one (atomic sync is
    // its default) and takes its own lock file, so a write that cannot be made leaves the stored
    // values as they were; nothing is reported, the write is lost.
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Product::organizationName(), applicationName());
    if (group.isEmpty()) {
        settings.setValue(key, value);
        return;
    }
    settings.beginGroup(group);
    settings.setValue(keyPath(key, subKey), value);
    settings.endGroup();
}

void SettingsBase::remove(const QString& group, const QString& key)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Product::organizationName(), applicationName());
    if (group.isEmpty()) {
        settings.remove(key);
        return;
    }
    settings.beginGroup(group);
    settings.remove(key);
    settings.endGroup();
}

void SettingsBase::remove(const QString& key)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Product::organizationName(), applicationName());
    settings.remove(key);
}

CommonSettings* CommonSettings::instance()
{
    // Created on first use and never destroyed; QSettings does the locking.
    static CommonSettings* settings = new CommonSettings();
    return settings;
}

bool CommonSettings::stagingServers() const
{
    return value(QStringLiteral("Development"), QStringLiteral("StagingServers"), false).toBool();
}

} // namespace common::helpers
