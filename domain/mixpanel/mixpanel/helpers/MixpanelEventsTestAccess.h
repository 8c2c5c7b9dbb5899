#pragma once

#include "mixpanel/MixpanelKeys.h"

// For tests only: whether an event of the type is still open in the pending-events table.
namespace MixpanelEventsTestAccess {

bool isPending(application::mixpanel::MixpanelEventType type);

} // namespace MixpanelEventsTestAccess
