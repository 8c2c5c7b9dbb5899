#include "LayerItemsCopyController.h"

#include "kwproject/entities/Project.h"
#include "kwproject/entities/ProjectStatistics.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/services/LayerItemCopyBackend.h"
#include "kwproject/services/project/ProjectService.h"
#include "utils/Log.h"

#include <QMetaEnum>
#include <QtQml/qqml.h>

namespace commonUI::controllers {

namespace {

constexpr const char* kLog = "LayerItemsCopyController: ";

std::string key(geometry::VisualGeometryType type)
{
    const char* text = QMetaEnum::fromType<geometry::VisualGeometryType>().valueToKey(static_cast<int>(type));
    return text ? text : std::to_string(static_cast<int>(type));
}

std::string braced(const QUuid& id) { return id.toString(QUuid::WithBraces).toStdString(); }

} // namespace

LayerItemsCopyController::LayerItemsCopyController(QObject* parent)
    : QObject(parent), copyBackend(std::make_unique<LayerItemCopyBackend>())
{
    emit backendChanged();
    const auto project = ProjectService::instance()->currentProject();
    if (project && project->layersModel())
        updateCopyOptions();
}

LayerItemsCopyController::~LayerItemsCopyController() = default;

void LayerItemsCopyController::classBegin()
{
    setLayerSelector(qobject_cast<commonUI::utils::LayerSelector*>(qmlExtendedObject(this)));
}

void LayerItemsCopyController::setLayerSelector(commonUI::utils::LayerSelector* value)
{
    selector = value;
    if (!selector)
        return;
    // Only image layers receive copies as annotations.
    selector->setLayerFilter([](const AbstractLayer* layer) {
        return layer && layer->layerType() == application::LayerType::IMAGE;
    });
    selector->connectToProject();
}

void LayerItemsCopyController::updateCopyOptions()
{
    const auto project = ProjectService::instance()->currentProject();
    if (!project) {
        CORV_LOG(corv::log::Error) << kLog << "project is not exist! cannot continue to update copy options.";
        return;
    }
    const bool enabled = project->statistics() && project->statistics()->numAvailableImageLayers() > 0;
    if (enabled == copyEnabled)
        return;
    copyEnabled = enabled;
    emit copyToAnnotationsEnabledChanged();
}

void LayerItemsCopyController::convertItem(const QUuid& id, geometry::VisualGeometryType sourceType,
                                           geometry::VisualGeometryType targetType)
{
    if (!copyBackend) {
        CORV_LOG(corv::log::Error) << kLog << " Cannot convert selected " << key(sourceType) << braced(id) << " to "
                                   << key(targetType) << ".";
        return;
    }
    copyBackend->copyItemTo(id, sourceType, targetType);
}

void LayerItemsCopyController::copyItem(const QUuid& id, geometry::VisualGeometryType type)
{
    if (!copyBackend) {
        CORV_LOG(corv::log::Error) << kLog << " Cannot convert selected " << key(type) << braced(id) << " to " << key(type)
                                   << ".";
        return;
    }
    copyBackend->copyItemTo(id, type, type);
}

void LayerItemsCopyController::convertAllItems(geometry::VisualGeometryType sourceType, geometry::VisualGeometryType targetType)
{
    if (!copyBackend) {
        CORV_LOG(corv::log::Error) << kLog << "Couldn't access BoundaryCopyBackend! Cannot continue to convert items of type"
                                   << key(sourceType) << "to " << key(targetType) << ".";
        return;
    }
    copyBackend->copyAllItemsTo(sourceType, targetType);
}

void LayerItemsCopyController::copyItemToCheckedLayers(const QUuid& id, geometry::VisualGeometryType type)
{
    if (!copyBackend || !selector) {
        CORV_LOG(corv::log::Error) << kLog << "LayerItemCopyBackend doesn't exist! cannot continue to copy item of type "
                                   << key(type) << " to checked layers";
        return;
    }
    const QList<AbstractLayer*> layers = selector->checkedLayers(false);
    if (layers.isEmpty()) {
        CORV_LOG(corv::log::Warning) << kLog << "No layers available for copying.";
        return;
    }
    copyBackend->copyItemToLayers(id, type, layers);
}

void LayerItemsCopyController::copyAllItemsToCheckedLayers(geometry::VisualGeometryType type)
{
    if (!copyBackend || !selector) {
        CORV_LOG(corv::log::Error) << kLog << "project or backend is not exist! cannot continue to copy annotations.";
        return;
    }
    const QList<AbstractLayer*> layers = selector->checkedLayers(false);
    if (layers.isEmpty()) {
        CORV_LOG(corv::log::Warning) << kLog << "No layers available for copying.";
        return;
    }
    copyBackend->copyAllItemsToLayers(type, layers);
}

} // namespace commonUI::controllers
