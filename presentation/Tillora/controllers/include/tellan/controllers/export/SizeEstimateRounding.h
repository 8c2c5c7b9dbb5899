#pragma once

#include <QtGlobal>

#include <cmath>

namespace tellan::controllers {

// The shown estimate of a byte sum: at least 1 MiB, whole 10 MiB below 100 MiB, else whole
// 100 MiB (single-precision arithmetic). The layer export and the share page round alike.
inline qint64 roundedSizeEstimate(qint64 sum)
{
    const qint64 mebibytes = sum >> 20;
    if (mebibytes < 1)
        return 1048576;
    if (mebibytes < 100)
        return static_cast<qint64>(std::ceil(static_cast<float>(sum) / 10485760.0f) * 10485760.0f);
    return static_cast<qint64>(std::ceil(static_cast<float>(sum) / 104857600.0f) * 104857600.0f);
}

} // namespace tellan::controllers
