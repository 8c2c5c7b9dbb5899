#pragma once

#include <QDateTime>

namespace helpers::datetime {

// Less than two minutes left, or already past; false for an invalid expiration.
inline bool isAboutToExpire(const QDateTime& expiration, const QDateTime& now)
{
    return expiration.isValid() && now.secsTo(expiration) < 120;
}

} // namespace helpers::datetime
