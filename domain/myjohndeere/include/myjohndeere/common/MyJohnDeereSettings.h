#pragma once

#include "common/helpers/SettingsBase.h"

#include <QByteArray>
#include <QString>

namespace myjohndeere::common {

// The John Deere sign-in kept between runs (group "MyJohnDeereTokenInfo": "h" access token and
// "r" refresh token, both enciphered by the token object before they get here; "s" expiry in
// seconds since the epoch), and the deployment's John Deere registration (group "Deployment",
// empty by default: without it nothing is sent).
class MyJohnDeereSettings : public ::common::helpers::SettingsBase {
public:
    static MyJohnDeereSettings* instance();

    QByteArray accessToken() const;
    QByteArray refreshToken() const;
    qint64 expiration() const;
    void setAccessToken(const QByteArray& value);
    void setRefreshToken(const QByteArray& value);
    void setExpiration(qint64 secondsSinceEpoch);

    // Deployment: scheme and host (and port) of each server, e.g. "https://signin.example".
    QString signInHost() const;
    QString apiHost() const;
    QString sandboxApiHost() const;
    QString connectionsHost() const;
    QString clientId() const;
    // Kept enciphered as every sensitive setting is; empty when none or an unreadable one is stored.
    QString clientSecret() const;
    QString contributionDefinitionId() const;

    void setSignInHost(const QString& value);
    void setApiHost(const QString& value);
    void setSandboxApiHost(const QString& value);
    void setConnectionsHost(const QString& value);
    void setClientId(const QString& value);
    void setClientSecret(const QString& value);
    void setContributionDefinitionId(const QString& value);

private:
    MyJohnDeereSettings() = default;
    QString deployment(const char* key) const;
    void setDeployment(const char* key, const QString& value);
};

} // namespace myjohndeere::common
