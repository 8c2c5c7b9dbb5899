#pragma once

#include "kwarcuda/kwarcuda.h"

#include <string>

namespace processing {

// The one logger slot of the library; empty until the host sets it.
void setLoggerCallback(KwcLoggerCallback callback);
KwcLoggerCallback loggerCallback();

// Hands level and text to the callback when one is set; otherwise does nothing.
void logMessage(int level, const std::string& text);

} // namespace processing
