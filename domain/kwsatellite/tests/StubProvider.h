#pragma once

#include "cloud/interfaces/AuthenticationProviderInterface.h"

#include <atomic>

// A token source that always has the same access token.
class StubProvider : public cloud::interfaces::AuthenticationProviderInterface {
public:
    void requestAccessToken(QObject*, TokenCallback callback) override
    {
        ++requests;
        callback(cloud::GenericStatus::SUCCESS, QStringLiteral("test-token"));
    }
    std::atomic<int> requests{0};
};
