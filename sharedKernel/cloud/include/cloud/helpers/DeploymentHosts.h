#pragma once

#include <QString>

namespace cloud::helpers {

// The web services' origins are deployment settings (group "Deployment", empty by default).

// The value of a deployment setting, or empty.
QString deploymentSetting(const QString& key);
// An origin from the settings: "https", or "http" on a loopback address only; else empty, and
// the log names the setting that is missing or refused.
QString hostSetting(const QString& key);
// Whether hostSetting would give an origin for the key; logs nothing, for callers that ask often.
bool hostConfigured(const QString& key);
// The same for the account cloud's host (its development host while staging servers are set).
bool cloudHostConfigured();
// An account host is set (production or development); without one the program works locally.
bool cloudConfigured();
// The origin for the key without logging; empty when hostConfigured is false.
QString configuredHost(const QString& key);

} // namespace cloud::helpers
