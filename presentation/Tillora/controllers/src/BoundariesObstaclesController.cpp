#include "tellan/controllers/BoundariesObstaclesController.h"

#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/LayerItem.h"
#include "kwproject/models/LayerItemsModel.h"
#include "kwproject/models/VisualGeometryTypes.h"
#include "utils/Log.h"

namespace tellan::controllers {

BoundariesObstaclesController::BoundariesObstaclesController(LayerItemsModel* sourceModel, MapService* map, QObject*,
                                                             BoundaryFilter boundaryFilter, QObject* parent)
    : QObject(parent), source(sourceModel), mapService(map), boundaries(new CheckableItemModel(this)),
      obstacles(new CheckableItemModel(this))
{
    QList<CheckableItem> boundaryEntries, obstacleEntries;
    if (sourceModel)
        for (LayerItem* item : sourceModel->layerItems()) {
            if (!item || !item->geometry())
                continue;
            const auto type = item->geometry()->visualType();
            CheckableItem entry(item->displayName(), false, QVariant::fromValue(QPointer<LayerItem>(item)), true);
            if (type == geometry::VisualGeometryType::BOUNDARY && (!boundaryFilter || boundaryFilter(item)))
                boundaryEntries << entry;
            else if (type == geometry::VisualGeometryType::OBSTACLE)
                obstacleEntries << entry;
        }
    if (boundaryEntries.size() == 1)
        boundaryEntries.first().checked = true;
    boundaries->setItems(boundaryEntries);
    obstacles->setItems(obstacleEntries);
}

QList<LayerItem*> BoundariesObstaclesController::selectedItems(const QString& logPrefix) const
{
    QList<LayerItem*> result;
    for (const CheckableItemModel* model : {boundaries, obstacles})
        for (const QVariant& reference : model->checkedItemReferences()) {
            LayerItem* item = reference.value<QPointer<LayerItem>>().data();
            if (!item) {
                CORV_LOG(corv::log::Error) << (logPrefix + ": Boundary or obstacle has no data.").toStdString();
                continue;
            }
            if (!item->geometry()) {
                CORV_LOG(corv::log::Error) << (logPrefix + ": Boundary or obstacle has no geometry.").toStdString();
                continue;
            }
            result << item;
        }
    return result;
}

void BoundariesObstaclesController::clearSelection()
{
    if (source)
        source->selectItemById(QUuid());
}

} // namespace tellan::controllers
