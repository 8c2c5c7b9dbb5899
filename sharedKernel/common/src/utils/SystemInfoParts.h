#pragma once

#include "common/utils/SystemInfo.h"

namespace common::utils::SystemInfo {

// The first acquisition behind graphicsCardInfo (not cached here).
GraphicsCardInfo acquireGraphicsCardInfo();
// The rule of operatingSystemName on given platform answers.
QString operatingSystemNameFor(const QString& productType, const QString& productName, int buildNumber);

} // namespace common::utils::SystemInfo
