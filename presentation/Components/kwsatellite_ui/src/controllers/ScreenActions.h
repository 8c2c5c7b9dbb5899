#pragma once

#include "core/NotificationTypes.h"

#include <QMap>

#include <functional>

namespace tellan::controllers {

// The catalogue notification of the code with callbacks on some of its answers (the others only
// close it), published.
void publishNotification(notification::Type type, notification::Code code,
                         const QMap<notification::Option, std::function<void()>>& callbacks = {});

// The open project back in the default workspace with the first layer whose data is there
// selected on the main map; nothing without a project.
void returnToDefaultWorkspace();

} // namespace tellan::controllers
