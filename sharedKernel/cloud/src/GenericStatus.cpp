#include "cloud/GenericStatus.h"

#include <QByteArray>
#include <QList>
#include <QSslError>

namespace cloud {

void registerCloudMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<GenericStatus>("cloud::GenericStatus");
        qRegisterMetaType<AuthenticationStatus>("cloud::AuthenticationStatus");
        qRegisterMetaType<QList<QSslError>>("QList<QSslError>");
        qRegisterMetaType<QByteArray>("QByteArray");
        return true;
    }();
    (void)registered;
}

const char* toString(GenericStatus status)
{
    switch (status) {
    case GenericStatus::SUCCESS: return "SUCCESS";
    case GenericStatus::AUTHENTICATION_ERROR: return "AUTHENTICATION_ERROR";
    case GenericStatus::AUTHORIZATION_ERROR: return "AUTHORIZATION_ERROR";
    case GenericStatus::NETWORK_ERROR: return "NETWORK_ERROR";
    case GenericStatus::SSL_ERROR: return "SSL_ERROR";
    case GenericStatus::JSON_ERROR: return "JSON_ERROR";
    case GenericStatus::CANCELED: return "CANCELED";
    case GenericStatus::OTHER_ERROR: return "OTHER_ERROR";
    }
    return "UNKNOWN";
}

} // namespace cloud
