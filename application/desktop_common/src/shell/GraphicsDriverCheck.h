#pragma once

#include "common/utils/SystemInfo.h"

#include <functional>

namespace shell {

// Start-up guard against graphics drivers known to misbehave: for such a driver it asks the user
// whether to go on (proceed runs) or to close the program (the application quits), and answers
// true; for any other driver proceed runs at once and the answer is false.
bool askAboutOutdatedGraphicsDriver(const common::utils::GraphicsCardInfo& card, const std::function<void()>& proceed);

} // namespace shell
