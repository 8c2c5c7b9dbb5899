#pragma once

#include <QString>

namespace common::helpers {

// Application part of a settings store's name: the product name, "-" and the suffix when set.
QString settingsApplicationName(const QString& nameSuffix);

} // namespace common::helpers
