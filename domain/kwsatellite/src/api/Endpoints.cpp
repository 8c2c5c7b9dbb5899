#include "kwsatellite/api/Endpoints.h"
#include "common/storage/StorageObject.h"

#include "kwsatellite/api/Records.h"

#include "cloud/entities/Organization.h"
#include "cloud/helpers/CloudEndpoints.h"
#include "cloud/helpers/DeploymentHosts.h"
#include "common/Product.h"
#include "common/helpers/SettingsBase.h"

#include "utils/Log.h"

#include <QHostAddress>

namespace kwsatellite::api::endpoints {

namespace {

QString stagedHost(const QString& key)
{
    const bool staging = common::helpers::CommonSettings::instance()->stagingServers();
    return cloud::helpers::hostSetting(staging ? key + QStringLiteral("Staging") : key);
}

// The address of a request to the satellite-data service; empty (and logged: the request is not
// sent) while no service host is configured.
QString onSatelliteData(const QString& path)
{
    const QString base = satelliteDataBase();
    if (base.isEmpty()) {
        const bool staging = common::helpers::CommonSettings::instance()->stagingServers();
        CORV_LOG(corv::log::Error) << "KwSatelliteAPI: no satellite-data service configured (setting \"Deployment/"
                                   << (staging ? "SatelliteDataHostStaging" : "SatelliteDataHost")
                                   << "\" is empty): nothing is sent to " << path.toStdString();
        return {};
    }
    return base + path;
}

} // namespace

QString satelliteDataBase() { return stagedHost(QStringLiteral("SatelliteDataHost")); }
QString accountWebBase() { return stagedHost(QStringLiteral("AccountWebHost")); }

QString organizationSegment()
{
    return data::storage::uuidToString(QUuid(cloud::entities::Organization::selectedOrganizationId()));
}

QString balance() { return onSatelliteData(QStringLiteral("/api/v1/balance/%1/").arg(organizationSegment())); }

QString creditBalancePage()
{
    const QString base = accountWebBase();
    if (base.isEmpty())
        return {};
    return base + QStringLiteral("/organization/%1/credits/credit-balance?PROD_TYPE=tellan").arg(organizationSegment());
}

QString estimate() { return onSatelliteData(QStringLiteral("/api/v1/orders/estimate/")); }
QString orderItemDownloaded(const QUuid& itemId)
{
    return onSatelliteData(QStringLiteral("/api/v1/order-items/%1/downloaded/").arg(data::storage::uuidToString(itemId)));
}
QString orders() { return onSatelliteData(QStringLiteral("/api/v1/orders/")); }
QString previews() { return onSatelliteData(QStringLiteral("/api/v1/previews/")); }
QString settings() { return onSatelliteData(QStringLiteral("/api/v1/settings/")); }

bool isFetchable(const QUrl& url)
{
    if (!url.isValid())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return !url.host().isEmpty();
    if (url.scheme() == QLatin1String("http")) {
        const QString host = url.host();
        return QHostAddress(host).isLoopback() || host == QLatin1String("localhost");
    }
    return false;
}

bool sendsToken(const QUrl& url, const QString& domain)
{
    if (!url.isValid() || url.scheme() != QLatin1String("https") || domain.isEmpty())
        return false;
    const QString host = url.host(QUrl::FullyDecoded).toLower();
    const QString maker = domain.toLower();
    return host == maker || host.endsWith(QLatin1Char('.') + maker);
}

QString makerDomain() { return Product::organizationDomain(); }

} // namespace kwsatellite::api::endpoints
