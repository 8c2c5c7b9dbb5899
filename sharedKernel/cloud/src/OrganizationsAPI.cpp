#include "cloud/api/OrganizationsAPI.h"

#include "cloud/helpers/CloudEndpoints.h"
#include "cloud/helpers/RequestHelper.h"
#include "utils/Log.h"

#include <QJsonObject>

namespace cloud::api {

using cloud::entities::CloudRequest;
using cloud::entities::Organization;

OrganizationsAPI::OrganizationsAPI(cloud::interfaces::AuthenticationProviderInterface* provider)
    : m_authenticationProvider(provider)
    , m_channel(std::make_shared<cloud::entities::CloudChannel>(provider, true, true))
{
}

std::shared_ptr<CloudRequest> OrganizationsAPI::get(const QUrl& url, QObject* context, CloudRequest::Callback callback)
{
    auto request = std::make_shared<CloudRequest>(std::move(callback), context);
    request->method = CloudRequest::Method::GET;
    request->url = url;
    m_channel->send(request);
    return request;
}

void OrganizationsAPI::retrieveOrganizations(QObject* context, ListCallback callback)
{
    retrieveNextOrganizationPage(context, {}, QUrl(helpers::organizationsUrl()), std::move(callback));
}

void OrganizationsAPI::retrieveNextOrganizationPage(QObject* context, QJsonArray gathered, const QUrl& page,
                                                    ListCallback callback)
{
    const QUrl listing(helpers::organizationsUrl());
    QPointer<OrganizationsAPI> self(this);
    QPointer<QObject> guardedContext(context);
    get(page, context,
        [self, guardedContext, gathered, listing, callback](const CloudRequest&, GenericStatus status,
                                                           const QByteArray& body) mutable {
            if (status != GenericStatus::SUCCESS) {
                callback(status, {});
                return;
            }
            const auto reply = helpers::RequestHelper::parseJsonReply("OrganizationsAPI: ", body);
            const QJsonObject object = reply.value.toObject();
            if (reply.error != QJsonParseError::NoError || !object.contains(QStringLiteral("results"))) {
                callback(GenericStatus::JSON_ERROR, {});
                return;
            }
            for (const QJsonValue& value : object.value(QStringLiteral("results")).toArray())
                gathered.append(value);
            const QString next = object.value(QStringLiteral("next")).toString();
            if (next.isEmpty()) {
                CORV_LOG(5) << "OrganizationsAPI: " << "Listing organizations finished.";
                QList<Organization> organizations;
                for (const QJsonValue& value : gathered)
                    organizations.append(Organization(value.toObject()));
                callback(GenericStatus::SUCCESS, organizations);
                return;
            }
            // The bearer token goes only to the listing's own origin: a "next" address on another
            // host (a tampered or misconfigured answer) would hand the user's token to it.
            const QUrl nextUrl(next);
            if (!helpers::RequestHelper::sameOrigin(nextUrl, listing)) {
                CORV_LOG(1) << "OrganizationsAPI: " << "next page on another origin refused: "
                            << helpers::RequestHelper::loggableUrl(nextUrl).toStdString();
                callback(GenericStatus::OTHER_ERROR, {});
                return;
            }
            CORV_LOG(5) << "OrganizationsAPI: " << "Listing organizations has next page, continuing...";
            if (!self || !guardedContext)
                return;
            self->retrieveNextOrganizationPage(guardedContext, gathered, nextUrl, callback);
        });
}

void OrganizationsAPI::userIsPartOfOrganization(QObject* context, std::function<void(GenericStatus, int, bool)> callback)
{
    get(QUrl(helpers::organizationsUrl() + Organization::selectedOrganizationId()), context,
        [callback = std::move(callback)](const CloudRequest& request, GenericStatus status, const QByteArray& body) {
            const int code = request.replyHandle->statusCode();
            if (status != GenericStatus::SUCCESS) {
                callback(status, code, false);
                return;
            }
            const auto reply = helpers::RequestHelper::parseJsonReply("OrganizationsAPI: ", body);
            if (reply.error != QJsonParseError::NoError) {
                callback(GenericStatus::JSON_ERROR, code, false);
                return;
            }
            const QUuid uuid = QUuid::fromString(reply.value.toObject().value(QStringLiteral("uuid")).toString());
            if (uuid.isNull() || uuid != Organization::fromSettings().uuid()) {
                callback(GenericStatus::OTHER_ERROR, code, false);
                return;
            }
            callback(GenericStatus::SUCCESS, code, true);
        });
}

void OrganizationsAPI::getUserPermissions(QObject* context, std::function<void(GenericStatus, QStringList)> callback)
{
    get(QUrl(helpers::organizationPermissionsUrl(Organization::selectedOrganizationId())), context,
        [callback = std::move(callback)](const CloudRequest&, GenericStatus status, const QByteArray& body) {
            if (status != GenericStatus::SUCCESS) {
                callback(status, {});
                return;
            }
            const auto reply = helpers::RequestHelper::parseJsonReply("OrganizationsAPI: ", body);
            if (reply.error != QJsonParseError::NoError) {
                callback(GenericStatus::JSON_ERROR, {});
                return;
            }
            const QJsonObject actions = reply.value.toObject().value(QStringLiteral("actions")).toObject();
            if (actions.isEmpty()) {
                callback(GenericStatus::OTHER_ERROR, {});
                return;
            }
            callback(GenericStatus::SUCCESS, actions.keys());
        });
}

} // namespace cloud::api
