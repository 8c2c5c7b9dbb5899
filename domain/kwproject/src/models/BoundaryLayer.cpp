#include "kwproject/models/BoundaryLayer.h"

#include "core/DisplayTexts.h"
#include "utils/Log.h"

#include <QSet>

BoundaryLayer::BoundaryLayer(QObject* parent) : QObject(parent) {}

LayerItem* BoundaryLayer::findBoundaryItem(const QUuid& id) const
{
    for (LayerItem* item : items)
        if (item->id() == id)
            return item;
    CORV_LOG(corv::log::Warning) << "BoundaryLayer: no boundary item " << id.toString().toStdString();
    return nullptr;
}

void BoundaryLayer::selectBoundaryItem(const QUuid& id)
{
    if (selectedId == id)
        return;
    selectedId = id;
    emit selectedBoundaryChanged();
}

LayerItem* BoundaryLayer::selectedBoundaryItem() const
{
    if (selectedId.isNull())
        return nullptr;
    for (LayerItem* item : items)
        if (item->id() == selectedId)
            return item;
    return nullptr;
}

void BoundaryLayer::addBoundaryItem(LayerItem* item)
{
    if (!item)
        return;
    item->setParent(this);
    items.append(item);
    saveItems();
    emit numBoundariesChanged();
}

void BoundaryLayer::removeBoundaryItem(const QUuid& id)
{
    LayerItem* item = findBoundaryItem(id);
    if (!item)
        return;
    items.removeOne(item);
    if (selectedId == id)
        selectBoundaryItem({});
    item->deleteLater();
    saveItems();
    emit numBoundariesChanged();
}

bool BoundaryLayer::saveItems() { return saver ? saver(items) : true; }

QString uniqueItemNameForVisualType(const BoundaryLayer& layer, const QString& baseName,
                                    geometry::VisualGeometryType visualType)
{
    QSet<QString> names;
    for (const LayerItem* item : layer.boundaryItems())
        if (item->geometry() && item->geometry()->visualType() == visualType)
            names.insert(item->displayName());
    return helpers::uniqueName(names, baseName, false);
}
