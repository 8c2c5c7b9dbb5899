#pragma once

#include "common/helpers/SettingsBase.h"

#include <QByteArray>
#include <QString>

namespace myjohndeere::common {

// The John Deere sign-in kept between runs (group "MyJohnDeereTokenInfo": "h" access token and
// "r" refresh token, both enciphered by the token object before they get here; "s" expiry in
// seconds since the epoch).
class MyJohnDeereSettings : public ::common::helpers::SettingsBase {
public:
    static MyJohnDeereSettings* instance();

    QByteArray accessToken() const;
    QByteArray refreshToken() const;
    qint64 expiration() const;
    void setAccessToken(const QByteArray& value);
    void setRefreshToken(const QByteArray& value);
    void setExpiration(qint64 secondsSinceEpoch);

private:
    MyJohnDeereSettings() = default;
};

} // namespace myjohndeere::common
