#include "myjohndeere/services/SignIn.h"

#include "myjohndeere/common/MyJohnDeereDeploymentSettings.h"
#include "myjohndeere/common/MyJohnDeereSettings.h"
#include "myjohndeere/entities/OAuth2Token.h"
#include "myjohndeere/helpers/Endpoints.h"

#include <QCoreApplication>

namespace myjohndeere::services {

namespace {
struct RedirectPorts {
    quint16 local = kRedirectPort;
    QList<quint16> backups{kRedirectPort, kBackupRedirectPort};
};
RedirectPorts& redirectPorts()
{
    static RedirectPorts ports;
    return ports;
}
} // namespace

void setRedirectPorts(quint16 localPort, QList<quint16> backupPorts)
{
    redirectPorts() = {localPort, std::move(backupPorts)};
}

cloud::services::OAuth2Settings signInSettings()
{
    return signInSettings(redirectPorts().local, redirectPorts().backups);
}

cloud::services::OAuth2Settings signInSettings(quint16 localPort, QList<quint16> backupPorts)
{
    cloud::services::OAuth2Settings settings;
    settings.scope = QStringLiteral("ag1 ag2 ag3 org1 files offline_access");
    settings.localPort = localPort;
    settings.localBackupPorts = std::move(backupPorts);
    settings.clientId = helpers::urlGenerator::clientId();
    settings.clientSecret = common::MyJohnDeereDeploymentSettings::instance()->clientSecret();
    settings.requestUrl = helpers::urlGenerator::authorizationUrl().toString();
    settings.tokenUrl = helpers::urlGenerator::tokenUrl().toString();
    settings.replyContent = QString::fromLatin1(
        QCoreApplication::translate("MyJohnDeere",
                                    "Login successful. Please go back to Tillora to continue. You can close this page.")
            .toLatin1());
    return settings;
}

std::shared_ptr<cloud::services::O2AuthenticationProvider> createAuthProvider(const cloud::services::OAuth2Settings& settings)
{
    return std::make_shared<cloud::services::O2AuthenticationProvider>(std::make_unique<entities::OAuth2Token>(), settings);
}

} // namespace myjohndeere::services
