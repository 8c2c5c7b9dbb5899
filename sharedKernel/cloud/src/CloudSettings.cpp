#include "cloud/common/CloudSettings.h"

namespace cloud::common {
namespace {
const QString kLoginInfo = QStringLiteral("LoginInfo");
const QString kOrganizationInfo = QStringLiteral("OrganizationInfo");
const QString kAccessToken = QStringLiteral("h");
const QString kRefreshToken = QStringLiteral("n");
const QString kExpiry = QStringLiteral("s");
const QString kUserId = QStringLiteral("UserId");
const QString kUserInfo = QStringLiteral("UserInfo");
const QString kOrganization = QStringLiteral("Organization");
} // namespace

CloudSettings* CloudSettings::instance()
{
    static CloudSettings* settings = new CloudSettings();
    return settings;
}

QByteArray CloudSettings::accessToken() const { return value(kLoginInfo, kAccessToken).toByteArray(); }
void CloudSettings::setAccessToken(const QByteArray& v) { setValue(kLoginInfo, kAccessToken, v); }
QByteArray CloudSettings::refreshToken() const { return value(kLoginInfo, kRefreshToken).toByteArray(); }
void CloudSettings::setRefreshToken(const QByteArray& v) { setValue(kLoginInfo, kRefreshToken, v); }
qint64 CloudSettings::tokenExpiry() const { return value(kLoginInfo, kExpiry, 0).toLongLong(); }
void CloudSettings::setTokenExpiry(qint64 seconds) { setValue(kLoginInfo, kExpiry, seconds); }
QByteArray CloudSettings::userId() const { return value(kLoginInfo, kUserId).toByteArray(); }
void CloudSettings::setUserId(const QByteArray& v) { setValue(kLoginInfo, kUserId, v); }
QByteArray CloudSettings::userInfo() const { return value(kLoginInfo, kUserInfo).toByteArray(); }
void CloudSettings::setUserInfo(const QByteArray& v) { setValue(kLoginInfo, kUserInfo, v); }
QByteArray CloudSettings::organization() const { return value(kOrganizationInfo, kOrganization).toByteArray(); }
void CloudSettings::setOrganization(const QByteArray& v) { setValue(kOrganizationInfo, kOrganization, v); }

void CloudSettings::clearToken()
{
    remove(kLoginInfo, kExpiry);
    remove(kLoginInfo, kRefreshToken);
    remove(kLoginInfo, kAccessToken);
}

void CloudSettings::clearOrganization() { remove(kOrganizationInfo); }

} // namespace cloud::common
