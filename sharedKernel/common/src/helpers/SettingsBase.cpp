#include "common/helpers/SettingsBase.h"

#include "common/Product.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSettings>
#include <QTemporaryFile>

#include <cstdio>

namespace common::helpers {
namespace {

QString keyPath(const QString& key, const QString& subKey)
{
    return subKey.isEmpty() ? key : key + QLatin1Char('/') + subKey;
}

} // namespace

QString SettingsBase::applicationName() const
{
    // Before a product descriptor is installed (tools, tests) the application's own name stands in.
    const Product* product = Product::instance();
    QString name = product ? product->name() : QCoreApplication::applicationName();
    if (!m_nameSuffix.isEmpty())
        name += QLatin1Char('-') + m_nameSuffix;
    return name;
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
    const QString name = group.isEmpty() ? key : group + QLatin1Char('/') + keyPath(key, subKey);
    writeAtomically([&](QSettings& settings) { settings.setValue(name, value); });
}

void SettingsBase::remove(const QString& group, const QString& key)
{
    const QString name = group.isEmpty() ? key : group + QLatin1Char('/') + key;
    writeAtomically([&](QSettings& settings) { settings.remove(name); });
}

void SettingsBase::remove(const QString& key)
{
    writeAtomically([&](QSettings& settings) { settings.remove(key); });
}

bool SettingsBase::writeAtomically(const std::function<void(QSettings&)>& change) const
{
    // The store is replaced whole by a copy that was written and read back beside it, so that a
    // crash or a full disk in the middle of a write leaves the old file, never a torn one; a write
    // that cannot be made is lost silently. One change at a time in this process: each works on a
    // copy of the whole file, so two at once would each drop the other's change.
    static QMutex writing;
    QMutexLocker locker(&writing);
    QString path;
    {
        const QSettings current(QSettings::NativeFormat, QSettings::UserScope, Product::organizationName(), applicationName());
        path = current.fileName();
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The copy is written by QSettings itself (the same format), then read back from the disk by a
    // reader of its own; only a copy that reads back whole replaces the file. A write that a full
    // disk cut short leaves the file as it was.
    QTemporaryFile copy(path + QStringLiteral(".XXXXXX"));
    QTemporaryFile check(path + QStringLiteral(".XXXXXX"));
    if (!copy.open() || !check.open())
        return false;
    copy.close();
    check.close();
    QHash<QString, QString> expected;
    {
        const QSettings current(QSettings::NativeFormat, QSettings::UserScope, Product::organizationName(), applicationName());
        QSettings next(copy.fileName(), QSettings::IniFormat);
        for (const QString& name : current.allKeys())
            next.setValue(name, current.value(name));
        change(next);
        for (const QString& name : next.allKeys())
            expected.insert(name, comparable(next.value(name)));
        next.sync();
        if (next.status() != QSettings::NoError)
            return false;
    }
    QFile written(copy.fileName());
    QFile reread(check.fileName());
    if (!written.open(QIODevice::ReadOnly) || !reread.open(QIODevice::WriteOnly) ||
        reread.write(written.readAll()) != written.size() || !reread.flush()) {
        return false;
    }
    reread.close();
    {
        const QSettings back(check.fileName(), QSettings::IniFormat);
        QHash<QString, QString> found;
        for (const QString& name : back.allKeys())
            found.insert(name, comparable(back.value(name)));
        if (back.status() != QSettings::NoError || found != expected)
            return false;
    }
    copy.setAutoRemove(false);
    if (::rename(QFile::encodeName(copy.fileName()).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(copy.fileName());
        return false;
    }
    return true;
}

QString SettingsBase::comparable(const QVariant& value)
{
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QChar(0x1f));
    if (value.typeId() == QMetaType::QByteArray)
        return QString::fromLatin1(value.toByteArray().toHex());
    return value.canConvert<QString>() ? value.toString() : QString::fromLatin1(value.typeName());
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
