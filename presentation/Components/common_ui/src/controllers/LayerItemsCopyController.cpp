#include "LayerItemsCopyController.h"

#include "OpenProject.h"

#include "kwproject/entities/Project.h"
#include "kwproject/entities/ProjectStatistics.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/models/ListModels.h"

#include "utils/Log.h"

#include <QMetaEnum>
#include <QtQml/qqml.h>

namespace commonUI::controllers {

namespace {

QString kindName(geometry::VisualGeometryType kind)
{
    const char* key = QMetaEnum::fromType<geometry::VisualGeometryType>().valueToKey(int(kind));
    return key ? QString::fromLatin1(key) : QString::number(int(kind));
}

const char* const kLogPrefix = "LayerItemsCopyController: ";

} // namespace

LayerItemsCopyController::LayerItemsCopyController(QObject* parent)
    : QObject(parent), m_backend(std::make_unique<LayerItemCopyBackend>())
{
    // The layer list that the extension hands to QML.
    qRegisterMetaType<CheckableItemModel*>();
    emit backendChanged();
    // Outside a project's workspace there is nothing to offer; the copy stays closed quietly.
    Project* project = openProject();
    if (!project || !project->layersModel())
        return;
    // Asked once, at construction.
    updateCopyOptions();
}

void LayerItemsCopyController::updateCopyOptions()
{
    Project* project = openProject();
    if (!project) {
        CORV_LOG(corv::log::Error) << kLogPrefix << "project is not exist! cannot continue to update copy options.";
        return;
    }
    const bool enabled = project->statistics() && project->statistics()->numAvailableImageLayers() > 0;
    if (enabled == m_copyToAnnotationsEnabled)
        return;
    m_copyToAnnotationsEnabled = enabled;
    emit copyToAnnotationsEnabledChanged();
}

void LayerItemsCopyController::setLayerSelector(commonUI::utils::LayerSelector* selector)
{
    m_selector = selector;
    if (!m_selector)
        return;
    m_selector->setLayerFilter(
        [](const AbstractLayer* layer) { return layer && layer->layerType() == application::LayerType::IMAGE; });
    m_selector->connectToProject();
}

LayerItemsCopyController::~LayerItemsCopyController() = default;

void LayerItemsCopyController::classBegin()
{
    setLayerSelector(qobject_cast<commonUI::utils::LayerSelector*>(qmlExtendedObject(this)));
}

void LayerItemsCopyController::copyItem(const QUuid& id, Kind kind)
{
    convertItem(id, kind, kind);
}

void LayerItemsCopyController::convertItem(const QUuid& id, Kind from, Kind to)
{
    if (!m_backend) {
        CORV_LOG(corv::log::Error) << kLogPrefix << QString(" Cannot convert selected " + kindName(from) + id.toString() + " to " + kindName(to) + ".").toStdString();
        return;
    }
    if (from == to)
        m_backend->duplicateItem(id, from);
    else
        m_backend->copyItemTo(id, from, to);
}

void LayerItemsCopyController::convertAllItems(Kind from, Kind to)
{
    if (!m_backend) {
        CORV_LOG(corv::log::Error) << kLogPrefix << QString("Couldn't access BoundaryCopyBackend! Cannot continue to convert items of type" + kindName(from)
                                    + "to " + kindName(to) + ".").toStdString();
        return;
    }
    m_backend->copyAllItemsTo(from, to);
}

void LayerItemsCopyController::copyItemToCheckedLayers(const QUuid& id, Kind kind)
{
    if (!m_backend || !m_selector) {
        CORV_LOG(corv::log::Error) << kLogPrefix << QString("LayerItemCopyBackend doesn't exist! cannot continue to copy item of type " + kindName(kind)
                                    + " to checked layers").toStdString();
        return;
    }
    const QList<AbstractLayer*> layers = m_selector->checkedLayers(false);
    if (layers.isEmpty()) {
        CORV_LOG(corv::log::Warning) << kLogPrefix << "No layers available for copying.";
        return;
    }
    m_backend->copyItemToLayers(id, kind, layers);
}

void LayerItemsCopyController::copyAllItemsToCheckedLayers(Kind kind)
{
    if (!m_backend || !m_selector) {
        CORV_LOG(corv::log::Error) << kLogPrefix << "project or backend is not exist! cannot continue to copy annotations.";
        return;
    }
    const QList<AbstractLayer*> layers = m_selector->checkedLayers(false);
    if (layers.isEmpty()) {
        CORV_LOG(corv::log::Warning) << kLogPrefix << "No layers available for copying.";
        return;
    }
    m_backend->copyAllItemsToLayers(kind, layers);
}

} // namespace commonUI::controllers
