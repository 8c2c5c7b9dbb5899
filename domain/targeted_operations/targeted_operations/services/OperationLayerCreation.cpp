/*
 * Builds targeted-operation layers over the image of an existing layer, fills them with boundaries
 * and obstacles, and disposes of those that are not wanted after all. The items are first copied
 * into plain values, then the layer is created from a record borrowed from a temporary template
 * layer, and finally the copies become items of the new layer and are saved. The image manager
 * passed at creation is needed again when a layer is discarded, because the layer's image is
 * registered there under its id.
 */
#include "targeted_operations/services/OperationLayerCreation.h"

#include "common/storage/Layer.h"
#include "core/ApplicationPaths.h"
#include "core/FileService.h"
#include "kwimage/ImageManager.h"
#include "kwimage/ColorMapData.h"
#include "kwproject/helpers/VisualGeometryTypeHelper.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayerItem.h"
#include "kwproject/models/LayerItemsModel.h"
#include "kwproject/models/VisualGeometryFactory.h"
#include "kwproject/services/LayerItemsController.h"
#include "kwproject/services/project/LayerService.h"

namespace tops::services {

// The order of the input is kept, but entries that are null, not layer items or without a geometry
// are skipped, so positions in the result need not match those in the input.
QList<OperationItemCopy> operationItemCopies(const QList<QObject*>& items)
{
    QList<OperationItemCopy> copies;
    for (QObject* object : items)
        if (auto* item = qobject_cast<LayerItem*>(object); item && item->geometry())
            copies.append(OperationItemCopy{item->geometry()->toGeometry(true, true),
                                            geometry::toTopsVisualGeometryType(item->geometry()->visualType()),
                                            item->displayName()});
    return copies;
}

AbstractLayer* createOperationLayerOver(const ImageLayer& base, const QString& name,
                                        const std::shared_ptr<ImageManager>& images,
                                        const std::function<bool()>& canceled,
                                        const std::function<void(data::storage::Layer&)>& adjust)
{
    const ColorMapData* colors = base.colorMapData();
    // Stays at its defaults when the base has no colour map. The range copied below is the one set
    // by the user.
    ColorMapSettings colorSettings;
    if (colors) {
        colorSettings.mode = colors->mode();
        colorSettings.equalizationMode = colors->equalizationMode();
        colorSettings.outOfBoundsMode = colors->outOfBoundsMode();
        colorSettings.minimum = colors->userSetMinValue();
        colorSettings.maximum = colors->userSetMaxValue();
    }
    auto& layers = LayerService::instance();
    // The template serves only to let the layer service fill in a record suited to the image kind.
    // It is owned here and must be deleted on each path after its creation.
    ImageLayer* templateLayer = nullptr;
    switch (base.imageLayerType()) {
    case application::ImageLayerType::ORTHOMOSAIC:
        templateLayer = layers.createOrthomosaicLayer(name, images, base.processingOptions(), base.id());
        break;
    case application::ImageLayerType::INDEX:
        templateLayer = layers.createIndexLayer(name, images, base.imageIndexName(), base.imageIndexFormula(),
                                                colorSettings, base.processingOptions(), base.id());
        break;
    case application::ImageLayerType::DSM:
        // The base's equalization mode is deliberately overridden for surface models; the other
        // colour settings are passed on unchanged.
        colorSettings.equalizationMode = application::ColorMapEqualizationMode::INVALID;
        templateLayer = layers.createDsmLayer(name, images, colorSettings, base.processingOptions(), base.id());
        break;
    default:
        // No template for an empty or invalid image: nothing can be built over it.
        return nullptr;
    }
    if (!templateLayer)
        return nullptr;
    // An empty callback means the creation cannot be cancelled; calling it unchecked would throw.
    // This is the only point where it is asked, so a later cancellation is handled by discarding
    // the finished layer.
    if (canceled && canceled()) {
        delete templateLayer;
        return nullptr;
    }
    data::storage::Layer record;
    // The record has to be copied before the template is deleted, since it belongs to the
    // template.
    record.copyFrom(templateLayer->record());
    delete templateLayer;
    // A fresh id separates the new layer from the template, whose id came along with the copied
    // record.
    record.setUuid(QUuid::createUuid());
    record.setFileName(base.fileName());
    record.setLayerType(static_cast<int>(application::LayerType::TARGETED_OPERATION));
    record.setColorCompositeType(static_cast<int>(base.colorCompositeType()));
    record.setAnnotationDisplayState(static_cast<int>(application::AnnotationDisplayState::VISIBLE));
    // Runs after all fields are set, so the callback sees the final values and its changes win
    // over them.
    if (adjust)
        adjust(record);
    return layers.createLayer(ApplicationPaths::projectsDataPath(), record, images).layer;
}

// The image and the items file are found through the layer's id and its controller, so both are
// cleaned up before the layer is deleted. The pointer is invalid afterwards.
void discardOperationLayer(AbstractLayer* layer, const std::shared_ptr<ImageManager>& images)
{
    if (!layer)
        return;
    if (images)
        images->removeGeoTiffImage(layer->id());
    // The items file is deleted only if the layer owns its items; otherwise the file may serve
    // another layer. An empty name means there is no file to remove.
    if (LayerItemsController* controller = layer->layerItemsController(); controller && LayerService::ownsItems(layer))
        if (const QString items = controller->itemsFileName(); !items.isEmpty())
            fileService::deleteProjectDataFile(items);
    delete layer;
}

// Copies for which the factory makes no item are skipped, so the result can be shorter than the
// input. A layer without an items controller gets nothing and nothing is saved.
QList<LayerItem*> addOperationItems(AbstractLayer& layer, const QList<OperationItemCopy>& items)
{
    QList<LayerItem*> made;
    LayerItemsController* controller = layer.layerItemsController();
    if (!controller)
        return made;
    // A new layer may not have a model yet; an existing one is kept along with its items.
    if (!controller->itemsModel())
        controller->createEmptyModel();
    for (const OperationItemCopy& copy : items) {
        LayerItem* item = VisualGeometryFactory::createLayerItem(copy.geometry, &layer, copy.visualType, copy.name);
        if (!item)
            continue;
        if (LayerItemsModel* model = controller->itemsModel())
            model->addItem(item);
        made.append(item);
    }
    // The controller logs a failed save itself.
    controller->saveItems();
    return made;
}

} // namespace tops::services
