#pragma once

#include "common/helpers/SettingsBase.h"

#include <QString>

namespace myjohndeere::common {

// Where this installation reaches John Deere: the servers and the registered client, kept in the
// "Deployment" group of the application's settings (empty until a deployment sets them).
class MyJohnDeereDeploymentSettings : public ::common::helpers::SettingsBase {
public:
    static MyJohnDeereDeploymentSettings* instance();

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
    MyJohnDeereDeploymentSettings() = default;
    QString deployment(const char* key) const;
    void setDeployment(const char* key, const QString& value);
};

} // namespace myjohndeere::common
