/*
 * Declares asynchronous organization queries that answer through callbacks, with the status first.
 * The list is gathered across pages by a private step that carries the results so far, while the
 * other queries answer with a single result.
 */
#pragma once

#include "cloud/entities/CloudChannel.h"
#include "cloud/entities/Organization.h"

#include <QJsonArray>

#include <functional>
#include <memory>

namespace cloud::api {

// The user's organizations, page by page, and membership and permissions in the selected one.
class OrganizationsAPI : public QObject {
    Q_OBJECT
public:
    using ListCallback = std::function<void(GenericStatus, QList<cloud::entities::Organization>)>;

    explicit OrganizationsAPI(cloud::interfaces::AuthenticationProviderInterface* provider);

    void retrieveOrganizations(QObject* context, ListCallback callback);
    // The flag is separate from the status, so a successful call can still answer no.
    void userIsPartOfOrganization(QObject* context, std::function<void(GenericStatus, int, bool)> callback);
    void getUserPermissions(QObject* context, std::function<void(GenericStatus, QStringList)> callback);

private:
    // The array and the callback travel as arguments from page to page, so overlapping retrievals
    // need no shared list in the object.
    void retrieveNextOrganizationPage(QObject* context, QJsonArray gathered, const QUrl& page, ListCallback callback);
    std::shared_ptr<cloud::entities::CloudRequest> get(const QUrl& url, QObject* context,
                                                       cloud::entities::CloudRequest::Callback callback);

    cloud::interfaces::AuthenticationProviderInterface* m_authenticationProvider;
    std::shared_ptr<cloud::entities::CloudChannel> m_channel;
};

} // namespace cloud::api
