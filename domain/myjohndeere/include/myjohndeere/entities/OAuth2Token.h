#pragma once

#include "cloud/services/O2AuthenticationProvider.h"

namespace myjohndeere::entities {

// The John Deere token pair with its expiry, kept enciphered in the John Deere settings.
class OAuth2Token : public cloud::entities::OAuth2TokenBase {
public:
    void load() override;
    void save() override;
};

} // namespace myjohndeere::entities
