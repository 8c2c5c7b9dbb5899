#pragma once

#include "cloud/GenericStatus.h"

#include <QObject>
#include <QSslConfiguration>
#include <QString>

#include <functional>

namespace cloud::interfaces {

// Source of access tokens and of the TLS configuration of the channels that send with a token.
// An implementation calls the callback exactly once, at once or later on the context's thread,
// and never after the context is destroyed.
class AuthenticationProviderInterface : public QObject {
    Q_OBJECT
public:
    using TokenCallback = std::function<void(cloud::GenericStatus, QString)>;

    explicit AuthenticationProviderInterface(QObject* parent = nullptr) : QObject(parent) {}

    virtual QSslConfiguration sslConfiguration() { return QSslConfiguration::defaultConfiguration(); }
    virtual void requestAccessToken(QObject* /*context*/, TokenCallback /*callback*/) {}
    virtual void refreshAccessToken(QObject* context, TokenCallback callback)
    {
        requestAccessToken(context, std::move(callback));
    }
};

} // namespace cloud::interfaces
