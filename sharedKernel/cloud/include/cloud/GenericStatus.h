#pragma once

#include <QMetaType>
#include <QObject>

namespace cloud {
Q_NAMESPACE
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

// The outcome of every call to a web service.
enum class GenericStatus {
    SUCCESS = 0,
    AUTHENTICATION_ERROR = 1,
    AUTHORIZATION_ERROR = 2,
    NETWORK_ERROR = 3,
    SSL_ERROR = 4,
    JSON_ERROR = 5,
    CANCELED = 6,
    OTHER_ERROR = 7,
};
Q_ENUM_NS(GenericStatus)

// The outcome of a password sign-in.
enum class AuthenticationStatus {
    SUCCESS = 0,
    NO_CREDENTIALS_PROVIDED = 1,
    INVALID_JSON = 2,
    INVALID_CREDENTIALS = 3,
    NETWORK_ERROR = 4,
    SSL_ERROR = 5,
    CANCELED = 6,
    OTHER_ERROR = 7,
};
Q_ENUM_NS(AuthenticationStatus)

// The result of every share-to-cloud call. The key names go to the analytics service.
enum class ShareToCloudStatus {
    SUCCESS = 0,
    FAILED = 1,
    CANCELED = 2,
    NO_LONGER_IN_ORGANIZATION = 3,
    INSUFFICIENT_PERMISSIONS = 4,
};
Q_ENUM_NS(ShareToCloudStatus)

// Registers the metatypes used by the signals of the cloud client (idempotent).
void registerCloudMetaTypes();

const char* toString(GenericStatus status);

} // namespace cloud

Q_DECLARE_METATYPE(cloud::GenericStatus)
Q_DECLARE_METATYPE(cloud::AuthenticationStatus)
Q_DECLARE_METATYPE(cloud::ShareToCloudStatus)
