/*
 * Swaps or removes the image under an operation layer and feeds the selector from which it is
 * chosen. getBaseLayerList builds the models and has to run before changeBaseLayer, which turns a
 * row into a removal, a switch or nothing. A switch has three legs: record changes on the GUI
 * thread, image registration and overviews in a Workflow task, then finishSwitch or a rollback
 * once the workflow reports its end. Images are compared by source path, because two layers can
 * register the same file under different ids.
 */
#include "targeted_operations/entities/BaseLayerHandler.h"

#include "targeted_operations/entities/OperationLayer.h"

#include "imageio/TiffIo.h"
#include "kwimage/ColorMapData.h"
#include "kwimage/GeoTiffImage.h"
#include "kwimage/ImageManager.h"
#include "kwmap/MapImageData.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/models/ListModels.h"
#include "kwproject/services/LayerItemsController.h"
#include "kwproject/services/project/LayerService.h"
#include "kwproject/services/project/ProjectService.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"

#include "utils/Log.h"

#include <QTimer>

namespace {
constexpr auto logPrefix = "BaseLayerHandler: ";

QString imagePathOf(const std::shared_ptr<ImageManager>& images, const QUuid& id)
{
    const auto image = images ? images->geoTiffImage(id) : nullptr;
    return image ? image->sourcePath() : QString();
}

// The values of a layer record that say which image it shows and how (those a switch changes).
void copyImageValues(data::storage::Layer& to, const data::storage::Layer& from)
{
    // Serves the rollback of a failed switch. The targeted operations settings are left out, so a
    // georeference stored during the attempt stays in the record. A further image value that
    // switchToBaseLayer starts to change has to be added here too, or a failed switch would leave
    // it behind.
    to.setFileName(from.fileName());
    to.setImageType(from.imageType());
    to.setColorCompositeType(from.colorCompositeType());
    to.setColorMap(from.colorMap());
    to.setColorMapEqualizationMode(from.colorMapEqualizationMode());
    const auto [minimum, maximum] = from.colorMapRange();
    to.setColorMapRange(minimum, maximum);
    to.setColorMapOutOfBoundsMode(from.colorMapOutOfBoundsMode());
    to.setProcessingOptions(from.processingOptions());
    to.satelliteOptions().copyFrom(from.satelliteOptions());
    to.setAnnotationDisplayState(from.annotationDisplayState());
    to.setAnnotationFileName(from.annotationFileName());
}
} // namespace

// The fixed rows come first and the source rows follow, shifted by fixedRows(). With the current
// row shown and 5 source rows there are 7 rows, and row 2 is source row 0.
BaseLayerListModel::BaseLayerListModel(QAbstractItemModel* source, QObject* parent)
    : QAbstractListModel(parent), m_source(source)
{
    if (!source)
        return;
    // These source changes all become a full reset, which spares translating source row numbers
    // into shifted ones; attached views reload their rows.
    const auto reset = [this] {
        beginResetModel();
        endResetModel();
    };
    connect(source, &QAbstractItemModel::rowsInserted, this, reset);
    connect(source, &QAbstractItemModel::rowsRemoved, this, reset);
    connect(source, &QAbstractItemModel::modelReset, this, reset);
    connect(source, &QAbstractItemModel::dataChanged, this, reset);
}

int BaseLayerListModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return (m_source ? m_source->rowCount() : 0) + fixedRows();
}

QVariant BaseLayerListModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    if (row == 0 || (row == 1 && m_currentRowVisible)) {
        // The role a view reads by the name "displayName" is the source model's, whatever its
        // number, so the fixed rows answer that one too.
        if (role != Qt::DisplayRole && role != displayNameRole && roleNames().value(role) != QByteArrayLiteral("displayName"))
            return {};
        return row == 0 ? tr("No base layer") : tr("Current base layer");
    }
    if (!m_source)
        return {};
    return m_source->data(m_source->index(row - fixedRows(), 0), role);
}

QHash<int, QByteArray> BaseLayerListModel::roleNames() const
{
    if (!m_source)
        return {{displayNameRole, "displayName"}};
    // The source's names are passed on unchanged, so delegates written for it work here too;
    // data() looks in the same table to answer for the fixed rows.
    return m_source->roleNames();
}

void BaseLayerListModel::setSelectedIndex(int value)
{
    if (m_selectedIndex == value)
        return;
    m_selectedIndex = value;
    emit selectedIndexChanged();
}

ImageLayer* BaseLayerListModel::layerAt(int row) const
{
    if (row < fixedRows() || row >= rowCount())
        return nullptr;
    auto* filter = qobject_cast<AbstractListFilterModel*>(m_source.data());
    return filter ? filter->imageLayerAt(row - fixedRows()) : nullptr;
}

void BaseLayerListModel::setCurrentBaseLayerRowVisible(bool visible)
{
    if (m_currentRowVisible == visible)
        return;
    beginResetModel();
    m_currentRowVisible = visible;
    endResetModel();
}

BaseLayerHandler::BaseLayerHandler(OperationLayer* layer, QObject* parent) : QObject(parent), m_layer(layer) {}

BaseLayerHandler::~BaseLayerHandler()
{
    // A switch still running when the handler goes is cancelled before the unique_ptr destroys its
    // workflow.
    if (m_workflow)
        m_workflow->cancel();
}

bool BaseLayerHandler::hasBaseLayer() const
{
    return m_layer && m_layer->hasImage();
}

void BaseLayerHandler::setBaseLayerNotInProject(bool value)
{
    if (m_baseLayerNotInProject == value)
        return;
    m_baseLayerNotInProject = value;
    emit baseLayerNotInProjectChanged();
}

// Builds fresh models on each successful call, so a pointer from an earlier call must not be kept.
// Without a project or its layers model it returns null and leaves the earlier models in place. As
// a side effect it updates baseLayerNotInProject.
BaseLayerListModel* BaseLayerHandler::getBaseLayerList()
{
    const auto project = ProjectService::instance()->currentProject();
    if (!project || !project->layersModel())
        return nullptr;
    if (m_listModel) {
        // Disconnecting first keeps the old models from signalling views while they wait for their
        // deferred deletion.
        m_listModel->disconnect();
        m_listModel->deleteLater();
    }
    if (m_filterModel) {
        m_filterModel->disconnect();
        m_filterModel->deleteLater();
    }
    m_filterModel = new LayersListFilterModel(project->layersModel(), nullptr, LayersListFilterModel::IMAGE_LAYERS, this);
    m_listModel = new BaseLayerListModel(m_filterModel, this);
    m_listModel->setSelectedIndex(0);

    const auto images = project->imageManager();
    const QString ownPath = imagePathOf(images, m_layer->id());
    // Searches for a project layer that shows the same file; the first match wins. The new list
    // has one fixed row at this point, so a match in filter row 2 selects list row 3. Without an
    // image of its own the layer keeps row 0.
    if (!ownPath.isEmpty()) {
        int found = -1;
        for (int row = 0; row < m_filterModel->rowCount(); ++row) {
            ImageLayer* candidate = m_filterModel->imageLayerAt(row);
            if (candidate && imagePathOf(images, candidate->id()) == ownPath) {
                found = row;
                break;
            }
        }
        setBaseLayerNotInProject(found < 0);
        if (found >= 0) {
            m_listModel->setSelectedIndex(found + 1);
        } else {
            // The image belongs to no project layer, so row 1 is shown to stand for it. It has to
            // be visible before index 1 is selected, since index 1 would otherwise mean the first
            // project layer.
            m_listModel->setCurrentBaseLayerRowVisible(true);
            m_listModel->setSelectedIndex(hasBaseLayer() ? 1 : 0);
        }
    } else {
        setBaseLayerNotInProject(false);
    }
    return m_listModel;
}

bool BaseLayerHandler::isSwitchBaseLayerNeeded(int index) const
{
    // Row 0 is a removal, not a switch, and the current-base row changes nothing. While that row
    // is hidden, index 1 is the first project layer and goes on to the path comparison.
    if (!m_listModel || index < 1 || (index == 1 && m_listModel->currentBaseLayerRowVisible()))
        return false;
    ImageLayer* layer = m_listModel->layerAt(index);
    if (!layer)
        return true;
    const auto project = ProjectService::instance()->currentProject();
    const auto images = project ? project->imageManager() : nullptr;
    const QString own = imagePathOf(images, m_layer->id());
    const QString other = imagePathOf(images, layer->id());
    // Unknown paths count as different: two layers without a registered image would otherwise
    // compare equal and the switch would be skipped.
    return own.isEmpty() || other.isEmpty() || own != other;
}

void BaseLayerHandler::changeBaseLayer(int index)
{
    if (!m_listModel) {
        CORV_LOG(corv::log::Error) << logPrefix << "Base layer list model is null";
        return;
    }
    if (index < 0)
        return;
    if (index == 0) {
        removeBaseLayer();
        return;
    }
    if (isSwitchBaseLayerNeeded(index))
        switchToBaseLayer(index);
}

void BaseLayerHandler::storeGeoTransformIfMissing()
{
    // A georeference already stored is not overwritten: after switches from image A to B and then
    // to C, the grid still lies by the transform stored before A went.
    if (!m_layer->record().targetedOperationsSettings().geoImageInfo().wkt().isEmpty())
        return;
    if (const auto image = m_layer->geoTiffImage())
        m_layer->setGeoImageInfo(image->geoImageTransform());
}

void BaseLayerHandler::sendEvent(bool hasBase)
{
    using application::mixpanel::MixpanelEventType;
    using application::mixpanel::MixpanelProperty;
    MixpanelEventsHelper::startEvent(MixpanelEventType::TOPS_BASE_LAYER_CHANGED,
                                     {{MixpanelProperty::TOPS_HAS_BASE_LAYER, hasBase}});
    MixpanelEventsHelper::finishEvent(MixpanelEventType::TOPS_BASE_LAYER_CHANGED);
}

void BaseLayerHandler::removeBaseLayer()
{
    const auto project = ProjectService::instance()->currentProject();
    if (!project) {
        CORV_LOG(corv::log::Error) << logPrefix << "Cannot access project";
        return;
    }
    // Read before the type becomes EMPTY, because hasBaseLayer() turns false with that assignment.
    // It keeps the removal of a base that was not there from sending an event.
    const bool hadBase = hasBaseLayer();
    m_layer->record().setImageType(static_cast<int>(application::ImageLayerType::EMPTY));
    // The grid keeps its place: its georeference is taken while the image is still registered.
    storeGeoTransformIfMissing();
    // Saved once type and georeference are both set, since OperationLayerFactory refuses an EMPTY
    // layer whose record has no georeference.
    LayerService::instance().saveLayer(m_layer);
    emit project->setSelectedLayersFinished();
    if (project->imageManager())
        project->imageManager()->removeGeoTiffImage(m_layer->id());
    m_layer->mapImageData()->setVisible(false);
    setBaseLayerNotInProject(false);
    if (m_listModel)
        m_listModel->setCurrentBaseLayerRowVisible(false);
    emit hasBaseLayerChanged();
    if (hadBase)
        sendEvent(false);
}

void BaseLayerHandler::switchToBaseLayer(int index)
{
    // A QPointer, because the chosen layer may be deleted while the pool thread works; it then
    // turns null and the finish handler rolls back.
    QPointer<ImageLayer> base = m_listModel ? m_listModel->layerAt(index) : nullptr;
    if (!base) {
        CORV_LOG(corv::log::Error) << logPrefix << "Invalid layer index: " << index;
        return;
    }
    const auto project = ProjectService::instance()->currentProject();
    if (!project) {
        CORV_LOG(corv::log::Error) << logPrefix << "Cannot access project";
        return;
    }
    const auto images = project->imageManager();
    // Both paths are read up front: the new one is all the pool thread needs of the base layer,
    // and the old one lets the rollback register the former image again.
    const QString newPath = imagePathOf(images, base->id());
    const QString oldPath = imagePathOf(images, m_layer->id());

    WorkflowSettings settings;
    settings.progressMessage = tr("Changing Base Layer…");
    settings.cancelable = false;
    settings.busyState = 2;
    settings.progressMode = 0;
    settings.weight = 1.0f;
    m_workflow = std::make_unique<Workflow>(settings);

    // Hidden during the switch, while record and image do not match. The rollback shows the layer
    // at once, finishSwitch after a short delay.
    m_layer->mapImageData()->setVisible(false);
    LayerItemsController* baseItems = base->layerItemsController();
    const auto rememberedState =
        baseItems ? baseItems->annotationDisplayState() : application::AnnotationDisplayState::INVISIBLE;

    // The record as it was, to put back when the switch fails.
    auto previous = std::make_shared<data::storage::Layer>();
    previous->copyFrom(m_layer->record());
    const QString previousFileName = m_layer->fileName();

    const QUuid layerId = m_layer->id();
    // Connected before start(), so the end of the workflow cannot be missed, and with this as
    // context, so the connection ends with the handler.
    connect(m_workflow.get(), &Workflow::uiProcessFinished, this,
            [this, base, rememberedState, images, oldPath, layerId, previous, previousFileName] {
                const bool succeeded = m_workflow && m_workflow->report().result() == application::Result::SUCCESS;
                if (!succeeded || !base) {
                    // A failed switch leaves the layer as it was: its record values, its old image,
                    // its visibility and the other layer's annotations.
                    copyImageValues(m_layer->record(), *previous);
                    m_layer->setFileName(previousFileName);
                    // The pool step may already have put the new image under this layer's id. If
                    // it did not get that far, the paths still agree and the old image is left
                    // alone.
                    if (images && !oldPath.isEmpty() && imagePathOf(images, layerId) != oldPath)
                        images->addGeoTiffImage(layerId, oldPath);
                    if (base && base->layerItemsController())
                        base->layerItemsController()->setAnnotationDisplayState(rememberedState);
                    m_layer->mapImageData()->setVisible(true);
                    return;
                }
                finishSwitch(base, rememberedState);
            });

    // The switch task. Its first steps change project and layer objects, so they run here on the
    // GUI thread, in their order, before the pool thread registers the new image and builds its
    // overviews.
    bool prepared = true;
    // A failed preparation does not return early: the task still starts and answers false, so the
    // rollback above handles this case as well.
    if (!ProjectService::instance()->currentProject()) {
        CORV_LOG(corv::log::Error) << logPrefix << "Couldn't access project.";
        prepared = false;
    } else {
        if (baseItems)
            baseItems->setAnnotationDisplayState(application::AnnotationDisplayState::INVISIBLE);
        project->selectAndCenterLayer(base->id());
        auto& record = m_layer->record();
        const data::storage::Layer& from = base->record();
        const ColorMapData* colors = base->colorMapData();
        record.setFileName(base->fileName());
        record.setImageType(from.imageType());
        record.setColorCompositeType(static_cast<int>(base->colorCompositeType()));
        record.setColorMap(static_cast<int>(colors->mode()));
        record.setColorMapEqualizationMode(static_cast<int>(colors->equalizationMode()));
        record.setColorMapRange(colors->userSetMinValue(), colors->userSetMaxValue());
        record.setColorMapOutOfBoundsMode(static_cast<int>(colors->outOfBoundsMode()));
        record.setProcessingOptions(from.processingOptions());
        record.satelliteOptions().copyFrom(from.satelliteOptions());
        record.setAnnotationDisplayState(static_cast<int>(application::AnnotationDisplayState::VISIBLE));
        // The operation layer keeps its own annotation file; the base's annotation file name is
        // not taken over.
        if (auto* own = m_layer->layerItemsController(); own && !own->itemsFileName().isEmpty())
            record.setAnnotationFileName(own->itemsFileName());
        m_layer->setFileName(record.fileName());
        // The grid keeps its place: its georeference is stored while the old image is still there.
        storeGeoTransformIfMissing();
    }

    // The pool part touches no project or layer object: it registers the image and builds overviews.
    m_workflow->addTask(WorkflowTaskOptions{1.0f, false, false}, [prepared, images, newPath, layerId](WorkflowTask& task) {
        if (!prepared)
            return false;
        if (!images || newPath.isEmpty() || !images->addGeoTiffImage(layerId, newPath)) {
            CORV_LOG(corv::log::Error) << logPrefix << "Failed to add GeoTiff image for base layer change";
            return false;
        }
        if (!images->geoTiffImage(layerId)) {
            CORV_LOG(corv::log::Error) << logPrefix << "Failed to get GeoTiff image after adding";
            return false;
        }
        std::string error;
        const bool ok = corv::imageio::buildOverviews(newPath.toStdString(), task.progressCallback(),
                                                      corv::imageio::OverviewsMode::ExternalOverviews, false, 0, error);
        if (!ok)
            CORV_LOG(corv::log::Warning) << logPrefix << "Failed to add overviews for base layer";
        // Failed overviews fail the task although the new image is registered by now, which is why
        // the rollback compares paths instead of assuming the old image is still there.
        return ok;
    });
    m_workflow->start();
}

// Last leg of a successful switch; the caller has checked that base still exists. Failures to
// populate or save are logged and the remaining steps still run, so the layer is shown again.
void BaseLayerHandler::finishSwitch(ImageLayer* base, application::AnnotationDisplayState rememberedState)
{
    const ColorMapData* colors = base->colorMapData();
    m_layer->resetColorMapData(colors->mode(), colors->equalizationMode(), colors->outOfBoundsMode());
    const auto project = ProjectService::instance()->currentProject();
    const auto images = project ? project->imageManager() : nullptr;
    const auto image = images ? images->geoTiffImage(m_layer->id()) : nullptr;
    // Adds the base's user-set range to the three modes given to the reset, so that the new image
    // starts from the colours chosen on the base layer.
    const ColorMapDefaults defaults{colors->mode(), colors->equalizationMode(), colors->outOfBoundsMode(),
                                    colors->userSetMinValue(), colors->userSetMaxValue()};
    if (!image || !m_layer->initializeFromImage(*image, defaults))
        CORV_LOG(corv::log::Error) << logPrefix << "Failed to populate image layer after base layer change";
    if (LayerService::instance().saveLayer(m_layer) != application::SaveResult::SUCCEEDED)
        CORV_LOG(corv::log::Error) << logPrefix << "Failed to save layer after base layer change";
    if (auto* items = base->layerItemsController())
        items->setAnnotationDisplayState(rememberedState);
    if (project)
        project->selectAndCenterLayer(m_layer->id());
    // With this as context the call is dropped if the handler is destroyed within the 300 ms.
    QTimer::singleShot(300, this, [this] { m_layer->mapImageData()->setVisible(true); });
    setBaseLayerNotInProject(false);
    if (m_listModel)
        m_listModel->setCurrentBaseLayerRowVisible(false);
    emit hasBaseLayerChanged();
    sendEvent(true);
}
