/*
 * Attaches callbacks to catalogue notifications before publishing them, and puts the open project
 * back into its default state with a layer selected, both through application-wide services.
 */
#include "ScreenActions.h"

#include "core/NotificationService.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/services/project/ProjectService.h"

namespace tellan::controllers {

void publishNotification(notification::Type type, notification::Code code,
                         const QMap<notification::Option, std::function<void()>>& callbacks)
{
    NotificationData data = NotificationService::composeNotification(type, code, 0);
    // Insertion replaces a callback the composed notification already has for the same option and
    // leaves those of other options alone.
    for (auto it = callbacks.cbegin(); it != callbacks.cend(); ++it)
        data.optionCallbacks.insert(it.key(), it.value());
    NotificationService::publish(data);
}

void returnToDefaultWorkspace()
{
    auto project = ProjectService::instance()->currentProject();
    if (!project)
        return;
    project->setProjectState(application::ProjectState::DEFAULT);
    LayersListModel* layers = project->layersModel();
    // A null layer model ends the loop at once; if no layer has its data, nothing is selected
    // here.
    for (int row = 0; layers && row < layers->rowCount(); ++row)
        if (AbstractLayer* layer = layers->itemAt(row); layer && layer->dataItemAvailable()) {
            project->setSelectedLayer(layer->id());
            return;
        }
}

} // namespace tellan::controllers
