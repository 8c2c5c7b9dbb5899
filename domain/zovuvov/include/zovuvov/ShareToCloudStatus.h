#pragma once

#include "cloud/GenericStatus.h"

#include <QMetaType>
#include <QString>

namespace cloud {

// The status enumeration itself is registered with the cloud client's statuses (GenericStatus.h).

ShareToCloudStatus toShareToCloudStatus(GenericStatus status);
// The status of a request that failed, from the HTTP status its reply recorded (0 for none).
ShareToCloudStatus shareToCloudStatusFromHttpCode(int httpCode);
// "Processed", "Failed", "Canceled", "No longer in organization", "Insufficient permissions".
QString shareToCloudStatusText(ShareToCloudStatus status);
// The inverse of the text form. A text that is not one of the forms (an empty one among them)
// is FAILED: it is only ever read from the errors of a failed share.
ShareToCloudStatus shareToCloudStatusFromText(const QString& text);
// "SUCCESS", "FAILED", "CANCELED", "NO_LONGER_IN_ORGANIZATION", "INSUFFICIENT_PERMISSIONS".
QString shareToCloudStatusKey(ShareToCloudStatus status);

} // namespace cloud
