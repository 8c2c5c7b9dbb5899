#pragma once

#include "cloud/helpers/CloudEndpoints.h"

#include <QDateTime>

namespace helpers::datetime {

// The uploads' name for the presigned-request expiry test.
inline bool isAboutToExpire(const QDateTime& expiration, const QDateTime& now)
{
    return cloud::helpers::isPresignedRequestExpiring(expiration, now);
}

} // namespace helpers::datetime
