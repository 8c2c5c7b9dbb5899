#pragma once

#include <QString>
#include <QUrl>
#include <QUuid>

// Addresses of the satellite-data service and of the account pages. The hosts are deployment
// settings with empty defaults ("Deployment"/"SatelliteDataHost" and "AccountWebHost", each with
// a "...Staging" twin used while "Development"/"StagingServers" is set, read at every call). An
// unset host gives an empty address, and the client then sends nothing.
namespace kwsatellite::api::endpoints {

QString satelliteDataBase();
QString accountWebBase();

// The selected organisation's id as a path segment: a UUID without braces, or empty when the
// stored text is no UUID.
QString organizationSegment();

QString balance();
QString creditBalancePage();
QString estimate();
QString orderItemDownloaded(const QUuid& itemId);
QString orders();
QString previews();
QString settings();

// Whether a link handed out by the service may be fetched at all: https, or http on a loopback
// host only.
bool isFetchable(const QUrl& url);
// Whether the access token may travel with a download link: https and a host that is the maker's
// domain or one of its subdomains. An empty domain matches nothing.
bool sendsToken(const QUrl& url, const QString& makerDomain);
// The maker's own domain ("Deployment"/"OrganizationDomain").
QString makerDomain();

} // namespace kwsatellite::api::endpoints
