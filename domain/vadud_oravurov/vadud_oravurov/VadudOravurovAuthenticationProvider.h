#pragma once

#include "cloud/interfaces/AuthenticationProviderInterface.h"

#include <QString>

namespace vadud_oravurov {
namespace api {
class VadudOravurovAPI;
}

// The field-report service's credential: the installation's API key, handed out as the access
// token. The key is a setting (group "FieldReport", key "ApiKey") kept enciphered, empty by
// default; it is read at every request and never logged.
class VadudOravurovAuthenticationProvider : public cloud::interfaces::AuthenticationProviderInterface {
    Q_OBJECT
public:
    using AuthenticationProviderInterface::AuthenticationProviderInterface;

    void requestAccessToken(QObject* context, TokenCallback callback) override;

private:
    friend class api::VadudOravurovAPI;
    friend struct VadudOravurovAuthenticationProviderProbe;
    // The stored key, deciphered; empty when none (or an unreadable one) is stored.
    static QString apiKey();
};

} // namespace vadud_oravurov
