#pragma once

#include "common/enums/ApplicationEnums.h"
#include "mixpanel/MixpanelKeys.h"

class ImageLayer;
class Project;

// The usage record of an open project: opened when the project is made, filled by its tools while
// it is open, completed and sent when it closes.
namespace projectAnalytics {

// Opens the pending project-closed record with every property at its empty value; replaces the
// record of an earlier project.
void startProjectEvent();
// A colour setting of an image layer changed (kind 0 colour mode, 1 equalization, 2 out-of-bounds
// mode, 3 minimum and maximum): flags it for index and surface-model layers.
void flagColorMapChange(const ImageLayer& layer, int kind);
// Sets the index flag for index layers, the surface-model flag for surface models.
void flagForImageLayerType(application::ImageLayerType layerType, application::mixpanel::MixpanelProperty dsmFlag,
                           application::mixpanel::MixpanelProperty indexFlag);
// Completes the record from the closing project (annotations, lifetime, data units, language) and
// sends it, then sends the pending annotation-mode record with the project's id.
void finishProjectEvent(const Project& project);

} // namespace projectAnalytics
