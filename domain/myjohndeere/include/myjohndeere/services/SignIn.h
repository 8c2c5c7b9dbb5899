#pragma once

#include "cloud/services/O2AuthenticationProvider.h"

#include <QList>

#include <memory>

namespace myjohndeere::services {

// The registered redirect ports of the browser sign-in.
inline constexpr quint16 kRedirectPort = 8000;
inline constexpr quint16 kBackupRedirectPort = 7997;

// The OAuth 2 set-up of the John Deere sign-in from the deployment settings, listening on the
// redirect ports (the registered ones unless replaced: tests use free ones).
cloud::services::OAuth2Settings signInSettings();
cloud::services::OAuth2Settings signInSettings(quint16 localPort, QList<quint16> backupPorts);
void setRedirectPorts(quint16 localPort, QList<quint16> backupPorts);

// The sign-in provider over the stored token (loaded at once).
std::shared_ptr<cloud::services::O2AuthenticationProvider> createAuthProvider(const cloud::services::OAuth2Settings& settings);

} // namespace myjohndeere::services
