/*
 * Declares asynchronous account calls whose outcome reaches the caller through a callback, with
 * the status first and any payload after it. The calls share one authentication provider and one
 * channel, and each takes a context object beside its callback. Release information stays in its
 * JSON form inside a small value class that reads fields on demand.
 */
#pragma once

#include "cloud/entities/CloudChannel.h"
#include "cloud/entities/UserInfo.h"

#include <QJsonArray>
#include <QJsonObject>

#include <functional>
#include <memory>

namespace cloud::entities {

// The latest release of the product as the account cloud answers it.
class LatestVersionInfo {
public:
    // Holds an empty object, so isValid() is false.
    LatestVersionInfo() = default;
    explicit LatestVersionInfo(QJsonObject json) : m_json(std::move(json)) {}
    // Only the presence of the key is checked. With {"version": null} this is true, yet version()
    // gives an empty string.
    bool isValid() const { return !m_json.isEmpty() && m_json.contains(QStringLiteral("version")); }
    // A missing or non-string value gives an empty string, not an error.
    QString version() const { return m_json.value(QStringLiteral("version")).toString(); }

private:
    QJsonObject m_json;
};

} // namespace cloud::entities

namespace cloud::api {

// Account calls outside organizations: user records, confirmation e-mail, latest release and
// the analytics bulk upload. Every call carries a bearer token.
class CommonAPI : public QObject {
    Q_OBJECT
public:
    explicit CommonAPI(cloud::interfaces::AuthenticationProviderInterface* provider);

    void retrieveUserInfo(QObject* context, std::function<void(GenericStatus, cloud::entities::UserInfo)> callback);
    void retrieveUserId(const QString& uuid, QObject* context, std::function<void(GenericStatus, int)> callback);
    void retrieveLatestVersionInfo(QObject* context,
                                   std::function<void(GenericStatus, cloud::entities::LatestVersionInfo)> callback);
    void resendConfirmationEmail(const QString& email, QObject* context, std::function<void(GenericStatus)> callback);
    // The only public call here that returns a handle to its request, and the only one a subclass
    // can override.
    virtual std::shared_ptr<cloud::entities::CloudReplyHandle>
    sendMixpanelEvents(const QJsonArray& events, QObject* context, std::function<void(GenericStatus)> callback);

private:
    // The body defaults to an empty query, so calls without parameters can leave it out.
    std::shared_ptr<cloud::entities::CloudRequest> send(const QString& url, cloud::entities::CloudRequest::Method method,
                                                        QObject* context, cloud::entities::CloudRequest::Callback callback,
                                                        cloud::entities::CloudRequest::Body body = QUrlQuery());
    void retrieveObject(const QString& url, QObject* context, std::function<void(GenericStatus, QJsonObject)> callback);

    // A plain pointer, unlike the shared channel below: holding it does not keep the provider
    // alive.
    cloud::interfaces::AuthenticationProviderInterface* m_authenticationProvider;
    std::shared_ptr<cloud::entities::CloudChannel> m_channel;
};

} // namespace cloud::api
