#pragma once

#include "common/helpers/SettingsBase.h"

#include <QByteArray>

namespace cloud::common {

// The stored account values: token pair and expiry, user id and user record (group "LoginInfo"),
// and the selected organization (group "OrganizationInfo"). Enciphering is the caller's part.
class CloudSettings : public ::common::helpers::SettingsBase {
public:
    static CloudSettings* instance();

    QByteArray accessToken() const;
    void setAccessToken(const QByteArray& value);
    QByteArray refreshToken() const;
    void setRefreshToken(const QByteArray& value);
    // Seconds since the Unix epoch, 0 when absent.
    qint64 tokenExpiry() const;
    void setTokenExpiry(qint64 seconds);
    QByteArray userId() const;
    void setUserId(const QByteArray& value);
    QByteArray userInfo() const;
    void setUserInfo(const QByteArray& value);
    QByteArray organization() const;
    void setOrganization(const QByteArray& value);

    // Removes "s", "n" and "h" of "LoginInfo", in this order.
    void clearToken();
    // Removes the whole group "OrganizationInfo".
    void clearOrganization();

private:
    CloudSettings() = default;
};

} // namespace cloud::common
