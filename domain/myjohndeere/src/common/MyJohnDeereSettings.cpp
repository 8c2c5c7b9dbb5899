#include "myjohndeere/common/MyJohnDeereSettings.h"

#include "common/utils/EncryptionUtils.h"

namespace myjohndeere::common {

namespace {
const QString kTokenGroup = QStringLiteral("MyJohnDeereTokenInfo");
const QString kDeploymentGroup = QStringLiteral("Deployment");
} // namespace

MyJohnDeereSettings* MyJohnDeereSettings::instance()
{
    static MyJohnDeereSettings* settings = new MyJohnDeereSettings();
    return settings;
}

QByteArray MyJohnDeereSettings::accessToken() const { return value(kTokenGroup, QStringLiteral("h")).toByteArray(); }
QByteArray MyJohnDeereSettings::refreshToken() const { return value(kTokenGroup, QStringLiteral("r")).toByteArray(); }

qint64 MyJohnDeereSettings::expiration() const
{
    bool ok = false;
    const qint64 seconds = value(kTokenGroup, QStringLiteral("s")).toLongLong(&ok);
    return ok ? seconds : 0;
}

void MyJohnDeereSettings::setAccessToken(const QByteArray& v) { setValue(kTokenGroup, QStringLiteral("h"), v); }
void MyJohnDeereSettings::setRefreshToken(const QByteArray& v) { setValue(kTokenGroup, QStringLiteral("r"), v); }
void MyJohnDeereSettings::setExpiration(qint64 s) { setValue(kTokenGroup, QStringLiteral("s"), s); }

QString MyJohnDeereSettings::deployment(const char* key) const
{
    return value(kDeploymentGroup, QLatin1String(key), QString()).toString().trimmed();
}

void MyJohnDeereSettings::setDeployment(const char* key, const QString& v)
{
    setValue(kDeploymentGroup, QLatin1String(key), v);
}

QString MyJohnDeereSettings::signInHost() const { return deployment("MyJohnDeereSignInHost"); }
QString MyJohnDeereSettings::apiHost() const { return deployment("MyJohnDeereApiHost"); }
QString MyJohnDeereSettings::sandboxApiHost() const { return deployment("MyJohnDeereSandboxApiHost"); }
QString MyJohnDeereSettings::connectionsHost() const { return deployment("MyJohnDeereConnectionsHost"); }
QString MyJohnDeereSettings::clientId() const { return deployment("MyJohnDeereClientId"); }
QString MyJohnDeereSettings::contributionDefinitionId() const { return deployment("MyJohnDeereContributionDefinitionId"); }

QString MyJohnDeereSettings::clientSecret() const
{
    const QByteArray stored = value(kDeploymentGroup, QStringLiteral("MyJohnDeereClientSecret")).toByteArray();
    return stored.isEmpty() ? QString() : QString::fromUtf8(EncryptionUtils::decrypt(stored));
}

void MyJohnDeereSettings::setSignInHost(const QString& v) { setDeployment("MyJohnDeereSignInHost", v); }
void MyJohnDeereSettings::setApiHost(const QString& v) { setDeployment("MyJohnDeereApiHost", v); }
void MyJohnDeereSettings::setSandboxApiHost(const QString& v) { setDeployment("MyJohnDeereSandboxApiHost", v); }
void MyJohnDeereSettings::setConnectionsHost(const QString& v) { setDeployment("MyJohnDeereConnectionsHost", v); }
void MyJohnDeereSettings::setClientId(const QString& v) { setDeployment("MyJohnDeereClientId", v); }
void MyJohnDeereSettings::setContributionDefinitionId(const QString& v)
{
    setDeployment("MyJohnDeereContributionDefinitionId", v);
}

void MyJohnDeereSettings::setClientSecret(const QString& v)
{
    setValue(kDeploymentGroup, QStringLiteral("MyJohnDeereClientSecret"),
             v.isEmpty() ? QByteArray() : EncryptionUtils::encrypt(v.toUtf8()));
}

} // namespace myjohndeere::common
