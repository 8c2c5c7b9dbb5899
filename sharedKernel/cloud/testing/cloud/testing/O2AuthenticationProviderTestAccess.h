#pragma once

// What the tests of the OAuth 2 provider's users need of it: the browser hand-off, the redirect
// address and the token.
#include "cloud/services/O2AuthenticationProvider.h"

#include <functional>
#include <utility>

namespace cloud::services {
struct O2AuthenticationProviderTestAccess {
    static void setBrowserOpener(O2AuthenticationProvider& provider, std::function<void(const QUrl&)> opener)
    {
        provider.m_openBrowser = std::move(opener);
    }
    static QString callbackUrl(const O2AuthenticationProvider& provider) { return provider.callbackUrl(); }
    static cloud::entities::OAuth2TokenBase& token(const O2AuthenticationProvider& provider) { return *provider.m_token; }
};
} // namespace cloud::services
