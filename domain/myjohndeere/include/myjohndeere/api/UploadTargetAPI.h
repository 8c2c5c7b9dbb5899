#pragma once

#include "cloud/GenericStatus.h"
#include "myjohndeere/entities/Records.h"

#include <QJsonArray>
#include <QObject>
#include <QSet>

#include <functional>
#include <memory>

namespace cloud::entities {
class CloudChannel;
}
namespace cloud::interfaces {
class AuthenticationProviderInterface;
}

namespace myjohndeere::api {

// Reads what an upload can target: account name, organisations, partnerships with their
// permissions, clients, farms, fields and boundary names. Paged listings follow the platform's
// "nextPage" links (only on the configured API host) and hand over the whole list at once.
class UploadTargetAPI : public QObject {
    Q_OBJECT
public:
    template <class T>
    using ListCallback = std::function<void(cloud::GenericStatus, QList<T>)>;
    using NameCallback = std::function<void(cloud::GenericStatus, QString)>;
    using NamesCallback = std::function<void(cloud::GenericStatus, QList<QString>)>;
    using PermissionsCallback = std::function<void(cloud::GenericStatus, QMap<QString, bool>)>;

    explicit UploadTargetAPI(cloud::interfaces::AuthenticationProviderInterface* provider);
    ~UploadTargetAPI() override;

    void getAccountName(QObject* context, NameCallback callback);
    void getOrganizations(QObject* context, ListCallback<entities::Organization> callback);
    void getPartnerships(QObject* context, ListCallback<entities::Partnership> callback);
    void getPermissions(const QUuid& partnershipId, QObject* context, PermissionsCallback callback);
    void getClients(const QString& organizationId, QObject* context, ListCallback<entities::Client> callback);
    void getFarms(const QString& organizationId, const QUuid& clientId, QObject* context,
                  ListCallback<entities::Farm> callback);
    void getFields(const QString& organizationId, const QUuid& farmId, QObject* context,
                   ListCallback<entities::Field> callback);
    void getBoundaryNames(const QString& organizationId, const QUuid& fieldId, QObject* context,
                          NamesCallback callback);

private:
    using ItemsCallback = std::function<void(cloud::GenericStatus, QJsonArray)>;
    // `requested`: the pages of this listing asked for so far, so that a page linking back to one
    // of them ends the listing instead of looping for ever.
    void getItems(QObject* context, const QJsonArray& items, const QString& url, ItemsCallback callback,
                  QSet<QString> requested = {});

    cloud::interfaces::AuthenticationProviderInterface* m_provider;
    std::shared_ptr<cloud::entities::CloudChannel> m_channel;
};

} // namespace myjohndeere::api
