/*
 * Keeps the hosts, client id, contribution definition id and client secret of a deployment in one
 * settings group, reached through a single shared instance. The plain values pass through a common
 * pair of helpers that trim on reading; the secret takes its own path and is stored encrypted.
 */
#include "myjohndeere/common/MyJohnDeereDeploymentSettings.h"

#include "common/utils/EncryptionUtils.h"

namespace myjohndeere::common {

namespace {
const QString kDeploymentGroup = QStringLiteral("Deployment");
} // namespace

MyJohnDeereDeploymentSettings* MyJohnDeereDeploymentSettings::instance()
{
    // Created on first use and never deleted, so the pointer stays valid until the process ends,
    // even during static destruction.
    static MyJohnDeereDeploymentSettings* settings = new MyJohnDeereDeploymentSettings();
    return settings;
}

// A value that was never set comes back as an empty string. Trimming happens here and not in the
// setter, so " abc " is stored as typed but read as "abc", which also covers values put into the
// settings by other means.
QString MyJohnDeereDeploymentSettings::deployment(const char* key) const
{
    return value(kDeploymentGroup, QLatin1String(key), QString()).toString().trimmed();
}

void MyJohnDeereDeploymentSettings::setDeployment(const char* key, const QString& v)
{
    setValue(kDeploymentGroup, QLatin1String(key), v);
}

// Each key string appears again in the matching setter below; the two must stay identical, or a
// saved value won't be found.
QString MyJohnDeereDeploymentSettings::signInHost() const { return deployment("MyJohnDeereSignInHost"); }
QString MyJohnDeereDeploymentSettings::apiHost() const { return deployment("MyJohnDeereApiHost"); }
QString MyJohnDeereDeploymentSettings::sandboxApiHost() const { return deployment("MyJohnDeereSandboxApiHost"); }
QString MyJohnDeereDeploymentSettings::connectionsHost() const { return deployment("MyJohnDeereConnectionsHost"); }
QString MyJohnDeereDeploymentSettings::clientId() const { return deployment("MyJohnDeereClientId"); }
QString MyJohnDeereDeploymentSettings::contributionDefinitionId() const { return deployment("MyJohnDeereContributionDefinitionId"); }

QString MyJohnDeereDeploymentSettings::clientSecret() const
{
    // An absent or empty entry is answered without calling decrypt. The secret is returned exactly
    // as decrypted, without the trimming the other values get.
    const QByteArray stored = value(kDeploymentGroup, QStringLiteral("MyJohnDeereClientSecret")).toByteArray();
    return stored.isEmpty() ? QString() : QString::fromUtf8(EncryptionUtils::decrypt(stored));
}

void MyJohnDeereDeploymentSettings::setSignInHost(const QString& v) { setDeployment("MyJohnDeereSignInHost", v); }
void MyJohnDeereDeploymentSettings::setApiHost(const QString& v) { setDeployment("MyJohnDeereApiHost", v); }
void MyJohnDeereDeploymentSettings::setSandboxApiHost(const QString& v) { setDeployment("MyJohnDeereSandboxApiHost", v); }
void MyJohnDeereDeploymentSettings::setConnectionsHost(const QString& v) { setDeployment("MyJohnDeereConnectionsHost", v); }
void MyJohnDeereDeploymentSettings::setClientId(const QString& v) { setDeployment("MyJohnDeereClientId", v); }
void MyJohnDeereDeploymentSettings::setContributionDefinitionId(const QString& v)
{
    setDeployment("MyJohnDeereContributionDefinitionId", v);
}

void MyJohnDeereDeploymentSettings::setClientSecret(const QString& v)
{
    // An empty secret is stored as empty bytes, not as an encrypted empty string, because the
    // getter recognises "not set" by the stored bytes being empty.
    setValue(kDeploymentGroup, QStringLiteral("MyJohnDeereClientSecret"),
             v.isEmpty() ? QByteArray() : EncryptionUtils::encrypt(v.toUtf8()));
}

} // namespace myjohndeere::common
