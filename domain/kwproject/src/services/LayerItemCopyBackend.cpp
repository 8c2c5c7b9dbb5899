#include "kwproject/services/LayerItemCopyBackend.h"

#include "kwproject/helpers/ProjectHelpers.h"
#include "kwproject/helpers/VisualGeometryTypeHelper.h"

#include "core/DisplayTexts.h"
#include "core/NotificationService.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/LayerItemsModel.h"
#include "kwproject/models/VisualGeometryFactory.h"
#include "kwproject/models/VisualGeometryTypeSettings.h"
#include "kwproject/services/BoundaryBackend.h"
#include "kwproject/services/LayerItemsController.h"
#include "kwproject/services/project/ProjectService.h"
#include "utils/Log.h"

#include <QMetaEnum>

using geometry::VisualGeometryType;

namespace {

constexpr const char* kLog = "LayerItemCopyBackend: ";

std::string key(VisualGeometryType type)
{
    const char* name = QMetaEnum::fromType<VisualGeometryType>().valueToKey(static_cast<int>(type));
    return name != nullptr ? name : "";
}

std::string braced(const QUuid& id)
{
    return id.toString().toStdString();
}

LayerItemsModel* modelOf(AbstractLayer* layer, bool load)
{
    LayerItemsController* controller = layer != nullptr ? layer->layerItemsController() : nullptr;
    if (controller == nullptr)
        return nullptr;
    return load ? controller->loadItemsModel() : controller->itemsModel();
}

} // namespace

bool LayerItemCopyBackend::isProjectAvailable()
{
    if (ProjectService::instance()->currentProject())
        return true;
    CORV_LOG(corv::log::Error) << kLog << "Couldn't access Project! Cannot continue copy.";
    return false;
}

AbstractLayer* LayerItemCopyBackend::targetLayer(VisualGeometryType type)
{
    if (!isProjectAvailable())
        return nullptr;
    const auto project = ProjectService::instance()->currentProject();
    if (geometry::isBoundaryOrObstacle(type))
        return project->boundaryLayer();
    return project->selectedLayer();
}

void LayerItemCopyBackend::notifyAbout(int flags)
{
    if (flags & (HOLES_KEPT | NOT_CREATED))
        NotificationService::instance()->notify(notification::Type::ERROR,
                                                notification::Code::IMPORT_ANNOTATION_PARTIALLY_IMPORTED);
    if (flags & HOLES_REMOVED)
        NotificationService::instance()->notify(notification::Type::WARNING, notification::Code::OBSTACLES_HOLES_NOT_SUPPORTED);
}

void LayerItemCopyBackend::copyItemsTo(const QList<LayerItem*>& items, VisualGeometryType type)
{
    if (!isProjectAvailable()) {
        CORV_LOG(corv::log::Error) << kLog << "Couldn't access Project! Cannot continue, copy items to" << key(type);
        return;
    }
    if (items.isEmpty()) {
        CORV_LOG(corv::log::Error) << kLog << "No items available for copying.";
        return;
    }
    const auto project = ProjectService::instance()->currentProject();
    const bool hadBackend = project->boundaryBackend() != nullptr;
    if (geometry::isBoundaryOrObstacle(type) && !hadBackend) {
        project->createBoundaryBackend();
        if (project->boundaryBackend() == nullptr) {
            CORV_LOG(corv::log::Error) << kLog << "Something went wrong! Cannot continue to copy to boundary.";
            return;
        }
    }
    AbstractLayer* layer = targetLayer(type);
    if (layer == nullptr) {
        CORV_LOG(corv::log::Error) << kLog << "Couldn't retrieve target layer for " << key(type) << "! Cannot continue copy.";
        return;
    }
    int flags = HANDLED;
    for (LayerItem* item : items) {
        if (item == nullptr)
            continue;
        const auto geometryType = item->geometry() != nullptr ? item->geometry()->type() : application::GeometryType::INVALID;
        if (type == VisualGeometryType::ANNOTATION || geometryType == application::GeometryType::POLYGON ||
            geometryType == application::GeometryType::MULTIPOLYGON)
            flags |= copyItem(item, layer, type);
    }
    if (!layer->saveItems())
        CORV_LOG(corv::log::Warning) << kLog << "Couldn't saved copied item.";
    if (!hadBackend && project->boundaryBackend() != nullptr)
        project->setBoundaryBackend(nullptr);
    if (type == VisualGeometryType::ANNOTATION)
        notifyAbout(flags & ~HOLES_REMOVED);
    if (flags & HOLES_REMOVED)
        notifyAbout(HOLES_REMOVED);
}

LayerItemCopyBackend::CopyResult LayerItemCopyBackend::createItemCopy(LayerItem* item, AbstractLayer* layer,
                                                                      VisualGeometryType type)
{
    GeometryItem* geometryItem = item->geometry();
    if (geometryItem == nullptr) {
        CORV_LOG(corv::log::Error) << kLog << "Couldn't access geoemtry from" << braced(item->id());
        return {};
    }
    const VisualGeometryType sourceType = geometryItem->visualType();
    if (type == VisualGeometryType::ANNOTATION && sourceType == VisualGeometryType::ANNOTATION) {
        if (auto* annotation = qobject_cast<AnnotationItem*>(item))
            return {HANDLED, EditableAnnotationItem::copyWithAttachmentFiles(annotation, layer)};
    }
    VisualGeometryTypeSettings settings(type);
    const bool dropHoles = !settings.holesAllowed && VisualGeometryTypeSettings(sourceType).holesAllowed;
    auto record = geometryItem->toGeometry(true, true);
    int flag = HANDLED;
    if (dropHoles) {
        for (auto& part : record.parts) {
            if (!part.holes.empty()) {
                part.holes.clear();
                flag = HOLES_REMOVED;
            }
        }
    }
    settings.colorFixed = true;
    settings.fillFixed = true;
    const QString name =
        helpers::project::uniqueLayerItemNameInLayer(layer, item->displayName(), static_cast<int>(type));
    LayerItem* created = VisualGeometryFactory::createLayerItem(record, layer, settings, name, QUuid());
    if (created == nullptr) {
        CORV_LOG(corv::log::Error) << kLog << "Couldn't create new item from" << braced(item->id());
        NotificationService::instance()->notify(notification::Type::ERROR,
                                                type == VisualGeometryType::OBSTACLE ? notification::Code::FAILED_CREATE_OBSTACLE
                                                                                     : notification::Code::FAILED_CREATE_BOUNDARY);
        return {NOT_CREATED, nullptr};
    }
    if (dropHoles && created->geometry() != nullptr) {
        bool holes = false;
        for (const QGeoPolygon& polygon : created->geometry()->geoPolygons())
            holes = holes || polygon.holesCount() > 0;
        if (holes) {
            CORV_LOG(corv::log::Warning) << kLog << "Obstacles are not supported holes but the created GeometryItem has holes! "
                                         << "Copied obstacle from annotation " << braced(item->id()) << "might be wrong.";
            flag = HOLES_KEPT;
        }
    }
    return {flag, created};
}

int LayerItemCopyBackend::copyItem(LayerItem* item, AbstractLayer* layer, VisualGeometryType type)
{
    const CopyResult result = createItemCopy(item, layer, type);
    if (result.item != nullptr) {
        if (LayerItemsModel* model = modelOf(layer, true))
            model->addItem(result.item);
        else
            delete result.item;
    }
    if (result.item != nullptr && geometry::isBoundaryOrObstacle(type) && isProjectAvailable()) {
        const auto project = ProjectService::instance()->currentProject();
        const bool hadBackend = project->boundaryBackend() != nullptr;
        if (!hadBackend)
            project->createBoundaryBackend();
        if (BoundaryBackend* backend = project->boundaryBackend()) {
            emit backend->boundaryCreated(1);
            backend->centerOnBoundary(result.item->id());
        }
        if (!hadBackend)
            project->setBoundaryBackend(nullptr);
    }
    return result.flags;
}

LayerItem* LayerItemCopyBackend::findItem(const QUuid& id, VisualGeometryType type) const
{
    AbstractLayer* layer = targetLayer(type);
    if (layer == nullptr) {
        CORV_LOG(corv::log::Error) << kLog << "Couldn't retrieve target layer for " << key(type)
                                   << "! Cannot get item with id" << braced(id) << ".";
        return nullptr;
    }
    LayerItemsModel* model = modelOf(layer, false);
    if (model == nullptr) {
        CORV_LOG(corv::log::Error) << kLog << "Selected layer for visual type " << key(type) << " has no items."
                                   << "! Cannot get item with id" << braced(id) << ".";
        return nullptr;
    }
    LayerItem* item = model->itemById(id);
    if (item == nullptr)
        CORV_LOG(corv::log::Error) << kLog << "Cannot find item with id" << braced(id);
    return item;
}

void LayerItemCopyBackend::copyItemTo(const QUuid& id, VisualGeometryType sourceType, VisualGeometryType targetType)
{
    LayerItem* item = findItem(id, sourceType);
    if (item == nullptr) {
        CORV_LOG(corv::log::Error) << kLog << "Cannot find annotation " << braced(id) << "! Cannot continue doCopyToBoundary.";
        return;
    }
    copyItemsTo({item}, targetType);
}

void LayerItemCopyBackend::copyAllItemsTo(VisualGeometryType sourceType, VisualGeometryType targetType)
{
    const QList<LayerItem*> items = extractItems(sourceType);
    if (items.isEmpty()) {
        CORV_LOG(corv::log::Error) << kLog << "No items available for copying.";
        return;
    }
    copyItemsTo(items, targetType);
}

void LayerItemCopyBackend::duplicateItem(const QUuid& id, VisualGeometryType type)
{
    copyItemTo(id, type, type);
}

void LayerItemCopyBackend::duplicateAllItems(VisualGeometryType type)
{
    const QList<LayerItem*> items = extractItems(type);
    if (items.isEmpty()) {
        CORV_LOG(corv::log::Warning) << kLog << "No items available for copying.";
        return;
    }
    copyItemsTo(items, type);
}

void LayerItemCopyBackend::copyItemsToLayers(const QList<LayerItem*>& items, const QList<AbstractLayer*>& layers)
{
    int flags = HANDLED;
    for (AbstractLayer* layer : layers) {
        if (layer == nullptr) {
            CORV_LOG(corv::log::Warning) << kLog << "Couldn't access checked layer. Cannot continue to copy annotations.";
            continue;
        }
        for (LayerItem* item : items)
            if (item != nullptr)
                flags |= copyItemToLayer(item, layer, VisualGeometryType::ANNOTATION);
        if (!layer->saveItems())
            CORV_LOG(corv::log::Warning) << kLog << "Couldn't saved copied items.";
    }
    notifyAbout(flags);
}

void LayerItemCopyBackend::copyItemToLayers(const QUuid& id, VisualGeometryType sourceType, const QList<AbstractLayer*>& layers)
{
    LayerItem* item = findItem(id, sourceType);
    if (item == nullptr) {
        CORV_LOG(corv::log::Error) << kLog << "Cannot continue copyToAnnotations.";
        return;
    }
    copyItemsToLayers({item}, layers);
}

void LayerItemCopyBackend::copyAllItemsToLayers(VisualGeometryType sourceType, const QList<AbstractLayer*>& layers)
{
    const QList<LayerItem*> items = extractItems(sourceType);
    if (items.isEmpty()) {
        CORV_LOG(corv::log::Warning) << kLog << "No items available for copying.";
        return;
    }
    copyItemsToLayers(items, layers);
}

QList<LayerItem*> LayerItemCopyBackend::extractItems(VisualGeometryType type) const
{
    AbstractLayer* layer = targetLayer(type);
    if (layer == nullptr) {
        CORV_LOG(corv::log::Error) << kLog << "Couldn't retrieve layer for " << key(type) << "! Cannot continue to extract items.";
        return {};
    }
    QList<LayerItem*> items;
    if (LayerItemsModel* model = modelOf(layer, false))
        for (LayerItem* item : model->layerItems())
            if (item->geometry() != nullptr && item->geometry()->visualType() == type)
                items.append(item);
    return items;
}

void LayerItemCopyBackend::removeAllItems(VisualGeometryType type)
{
    AbstractLayer* layer = targetLayer(type);
    if (layer == nullptr) {
        CORV_LOG(corv::log::Error) << kLog << "Couldn't retrieve target layer for " << key(type)
                                   << "! Cannot continue to remove the items.";
        return;
    }
    removeItemsFromLayer(extractItems(type), layer);
}

void LayerItemCopyBackend::removeItemsFromLayer(const QList<LayerItem*>& items, AbstractLayer* layer)
{
    CORV_LOG(corv::log::Info) << kLog << "start removing all items.";
    QList<QUuid> ids;
    for (LayerItem* item : items)
        ids.append(item->id());
    if (LayerItemsModel* model = modelOf(layer, false))
        model->removeItems(ids);
    if (!layer->saveItems())
        CORV_LOG(corv::log::Warning) << kLog << "Couldn't saved removed items.";
}
