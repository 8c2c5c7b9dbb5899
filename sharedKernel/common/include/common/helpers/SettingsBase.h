#pragma once

#include <QString>
#include <QVariant>

namespace common::helpers {

// Base of the per-module settings accessors. Every call opens the platform settings store of
// the organisation and product names, does one access and closes it again: nothing is cached,
// so any thread may use an accessor.
class SettingsBase {
public:
    explicit SettingsBase(QString nameSuffix = {}) : m_nameSuffix(std::move(nameSuffix)) {}
    virtual ~SettingsBase() = default;

    // group/key, or group/key/subKey when subKey is not empty; an empty group addresses the
    // top-level key and ignores subKey.
    QVariant value(const QString& group, const QString& key, const QVariant& defaultValue = {},
                   const QString& subKey = {}) const;
    void setValue(const QString& group, const QString& key, const QVariant& value, const QString& subKey = {});
    // Removes the key (and everything below it) from the group, or the top-level key.
    virtual void remove(const QString& group, const QString& key);
    virtual void remove(const QString& key);

    const QString& nameSuffix() const { return m_nameSuffix; }

private:
    // Application part of the store's name: the product name, "-" and the suffix when set.
    QString applicationName() const;

    QString m_nameSuffix;
};

// Settings of the shared kernel itself.
class CommonSettings : public SettingsBase {
public:
    static CommonSettings* instance();
    // "Development"/"StagingServers": use the development back-end hosts.
    bool stagingServers() const;

private:
    CommonSettings() = default;
};

} // namespace common::helpers
