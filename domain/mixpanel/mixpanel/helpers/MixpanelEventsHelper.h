#pragma once

#include "mixpanel/MixpanelKeys.h"

#include <QVariant>

#include <initializer_list>
#include <utility>

// Usage events that span a piece of work: started with every property they will report,
// updated while the work runs, finished once (which hands them to the analytics service).
// Process-wide tables under one mutex; any thread may call.
namespace MixpanelEventsHelper {

using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;
using PropertyList = std::initializer_list<std::pair<MixpanelProperty, QVariant>>;

enum class PropertyUpdateMode : int { Replace = 0, Add = 1, AppendUnique = 2, Append = 3 };

void startEvent(MixpanelEventType type, PropertyList properties);
void setEventProperty(MixpanelEventType type, MixpanelProperty property, const QVariant& value,
                      PropertyUpdateMode mode = PropertyUpdateMode::Replace);
void setEventFlag(MixpanelEventType type, MixpanelProperty property);
void setPropertyForEvents(std::initializer_list<MixpanelEventType> types, PropertyList properties);
void updateEventProperties(MixpanelEventType type, PropertyList properties);
// Drops one property of a pending event.
void removePropertyFromEvent(MixpanelEventType type, MixpanelProperty property);
void finishEvent(MixpanelEventType type);
void setCommonEventProperty(MixpanelEventType type, const std::pair<MixpanelProperty, QVariant>& property);
void removeCommonEventProperty(MixpanelEventType type, MixpanelProperty property);
void logUnfinishedEvents();

} // namespace MixpanelEventsHelper
