#pragma once

#include <QString>

namespace exportHelpers {

// One plain file-name component made of a display name: separators, "." and "..", control
// characters and the characters Windows refuses become "_", trailing dots and blanks are dropped;
// an empty result becomes "_". The text otherwise stays as the user typed it.
QString safeFileComponent(const QString& displayName);

} // namespace exportHelpers
