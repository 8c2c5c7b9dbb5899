#include "cloud/helpers/DeploymentHosts.h"

#include "common/helpers/SettingsBase.h"
#include "utils/Log.h"

#include <QHostAddress>
#include <QUrl>

namespace cloud::helpers {

namespace {

enum class HostProblem { NONE, EMPTY, NOT_HTTPS };

// The origin of the setting without trailing slashes, empty with the reason when unusable.
QString checkedHost(const QString& key, HostProblem& problem)
{
    QString value = deploymentSetting(key);
    while (value.endsWith(QLatin1Char('/')))
        value.chop(1);
    problem = HostProblem::NONE;
    if (value.isEmpty()) {
        problem = HostProblem::EMPTY;
        return {};
    }
    // Tokens and passwords travel to these hosts: plain http is accepted on this machine only.
    const QUrl url(value);
    const bool loopback = QHostAddress(url.host()).isLoopback() || url.host() == QLatin1String("localhost");
    if (url.scheme() == QLatin1String("https") || (url.scheme() == QLatin1String("http") && loopback))
        return value;
    problem = HostProblem::NOT_HTTPS;
    return {};
}

} // namespace

QString deploymentSetting(const QString& key)
{
    return ::common::helpers::CommonSettings::instance()->value(QStringLiteral("Deployment"), key, QString()).toString();
}

QString hostSetting(const QString& key)
{
    HostProblem problem = HostProblem::NONE;
    const QString value = checkedHost(key, problem);
    if (problem == HostProblem::EMPTY)
        CORV_LOG(2) << "CloudEndpoints: " << "no host configured: setting Deployment/" << key.toStdString() << " is empty.";
    else if (problem == HostProblem::NOT_HTTPS)
        CORV_LOG(1) << "CloudEndpoints: " << "setting Deployment/" << key.toStdString()
                    << " is not an https address; ignored.";
    return value;
}

QString configuredHost(const QString& key)
{
    HostProblem problem = HostProblem::NONE;
    return checkedHost(key, problem);
}

bool hostConfigured(const QString& key) { return !configuredHost(key).isEmpty(); }

bool cloudHostConfigured()
{
    const bool staging = ::common::helpers::CommonSettings::instance()->stagingServers();
    return hostConfigured(staging ? QStringLiteral("AccountHostStaging") : QStringLiteral("AccountHost"));
}

bool cloudConfigured()
{
    return !deploymentSetting(QStringLiteral("AccountHost")).isEmpty() ||
           !deploymentSetting(QStringLiteral("AccountHostStaging")).isEmpty();
}

} // namespace cloud::helpers
