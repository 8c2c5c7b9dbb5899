#include "cloud/entities/UserInfo.h"

#include "cloud/common/CloudSettings.h"
#include "common/utils/EncryptionUtils.h"
#include "utils/Log.h"

#include <QJsonDocument>

namespace cloud::entities {
namespace {
QString firstCharacter(const QString& text) { return text.isEmpty() ? QString() : text.left(1); }
} // namespace

QString UserInfo::uuid() const { return m_json.value(QStringLiteral("uuid")).toString(); }
QString UserInfo::email() const { return m_json.value(QStringLiteral("email")).toString(); }
QString UserInfo::country() const { return m_json.value(QStringLiteral("country")).toString(); }
QString UserInfo::preferredLanguage() const { return m_json.value(QStringLiteral("preferred_language")).toString(); }
bool UserInfo::isConfirmed() const { return m_json.value(QStringLiteral("is_confirmed")).toBool(false); }
bool UserInfo::isEumEnabled() const { return m_json.value(QStringLiteral("is_eum_enabled")).toBool(false); }

QString UserInfo::initials() const
{
    return firstCharacter(m_json.value(QStringLiteral("first_name")).toString()) +
           firstCharacter(m_json.value(QStringLiteral("last_name")).toString());
}

QUuid UserInfo::defaultOrganization() const
{
    return QUuid::fromString(m_json.value(QStringLiteral("default_organization")).toString());
}

bool UserInfo::isValid() const { return !m_json.isEmpty() && m_json.contains(QStringLiteral("uuid")); }

void UserInfo::saveToSettings() const
{
    common::CloudSettings::instance()->setUserInfo(
        EncryptionUtils::encrypt(QJsonDocument(m_json).toJson(QJsonDocument::Compact)));
}

UserInfo UserInfo::fromSettings()
{
    const QByteArray stored = common::CloudSettings::instance()->userInfo();
    if (stored.isEmpty())
        return {};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(EncryptionUtils::decrypt(stored), &error);
    if (error.error != QJsonParseError::NoError) {
        CORV_LOG(1) << "UserInfo: Failed to parse JSON when loading from settings.";
        return {};
    }
    return UserInfo(document.object());
}

void UserInfo::storeUserId(int userId)
{
    common::CloudSettings::instance()->setUserId(EncryptionUtils::encrypt(QByteArray::number(userId)));
}

int UserInfo::storedUserId()
{
    const QByteArray stored = common::CloudSettings::instance()->userId();
    if (stored.isEmpty())
        return 0;
    bool ok = false;
    const int id = EncryptionUtils::decrypt(stored).toInt(&ok, 10);
    return ok ? id : 0;
}

} // namespace cloud::entities
