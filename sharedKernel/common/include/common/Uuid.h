#pragma once

#include <QUuid>

namespace application {
// The program's identifier type: text form without braces, the null identifier as empty text
// (data::storage::uuidToString).
using Uuid = QUuid;
} // namespace application
