#pragma once

#include <QString>

namespace login {

// Whether this build and the signed-in user may share examples: never with the development
// setting "StagingServers" on; always on a release build (three numeric version components, not
// "0.0.0"); otherwise only for an e-mail address of one of the mail domains listed (comma
// separated) in the setting "Development"/"DataSharingMailDomains", empty by default.
bool isDataSharingAllowed();
// The same with the inputs given: the version, the staging flag, the user's e-mail address and
// the comma-separated mail domains.
bool isDataSharingAllowed(const QString& version, bool staging, const QString& email, const QString& domains);
// Whether the stored access token's expiry is unknown or less than 24 hours away.
bool isAccessTokenExpiringSoon();

} // namespace login
