#pragma once

#include "cloud/entities/CloudChannel.h"

#include <functional>

namespace cloud::helpers {

// One GET of the account cloud's web host: answer(true) when it answers in time, answer(false)
// when it fails or the time runs out (the request is then cancelled). The answer comes once,
// and never after the context is destroyed.
void probeReachability(cloud::entities::CloudChannel& channel, QObject* context, int timeoutMs,
                       std::function<void(bool)> answer);

} // namespace cloud::helpers
