#pragma once

#include "kwproject/models/VisualGeometryTypes.h"

#include <QList>
#include <QUuid>

class AbstractLayer;
class LayerItem;

// Turns map items of the open project into items of another kind or copies them to other layers:
// annotations into boundaries or obstacles and back, duplicates, copies to several layers, and
// removal of all items of a kind. Finds the project through the project service on every call.
class LayerItemCopyBackend {
public:
    enum Flag { HANDLED = 0x01, NOT_CREATED = 0x02, HOLES_REMOVED = 0x10, HOLES_KEPT = 0x20 };
    struct CopyResult {
        int flags = HANDLED;
        LayerItem* item = nullptr;
    };

    virtual ~LayerItemCopyBackend() = default;

    void copyItemsTo(const QList<LayerItem*>& items, geometry::VisualGeometryType type);
    void copyItemTo(const QUuid& id, geometry::VisualGeometryType sourceType, geometry::VisualGeometryType targetType);
    void copyAllItemsTo(geometry::VisualGeometryType sourceType, geometry::VisualGeometryType targetType);
    void duplicateItem(const QUuid& id, geometry::VisualGeometryType type);
    void duplicateAllItems(geometry::VisualGeometryType type);
    // The copy controllers' name for it.
    void duplicateAll(geometry::VisualGeometryType type) { duplicateAllItems(type); }
    void copyItemsToLayers(const QList<LayerItem*>& items, const QList<AbstractLayer*>& layers);
    void copyItemToLayers(const QUuid& id, geometry::VisualGeometryType sourceType, const QList<AbstractLayer*>& layers);
    void copyAllItemsToLayers(geometry::VisualGeometryType sourceType, const QList<AbstractLayer*>& layers);
    QList<LayerItem*> extractItems(geometry::VisualGeometryType type) const;
    void removeAllItems(geometry::VisualGeometryType type);

private:
    // The tests look at the flags of one copy.
    friend struct LayerItemCopyBackendTestAccess;
    // The layer that holds items of the kind: the boundary layer for boundaries and obstacles,
    // else the selected layer.
    static AbstractLayer* targetLayer(geometry::VisualGeometryType type);
    // Copies one item to the layer's item model as the kind; a boundary or obstacle is then
    // announced and centred on by the project's boundary back end. Returns the copy's flags.
    int copyItem(LayerItem* item, AbstractLayer* targetLayer, geometry::VisualGeometryType visualType);
    // The same step under the name the export code gives it: one item into one other layer.
    int copyItemToLayer(LayerItem* item, AbstractLayer* targetLayer, geometry::VisualGeometryType visualType)
    {
        return copyItem(item, targetLayer, visualType);
    }
    static CopyResult createItemCopy(LayerItem* item, AbstractLayer* layer, geometry::VisualGeometryType type);
    LayerItem* findItem(const QUuid& id, geometry::VisualGeometryType type) const;
    static void removeItemsFromLayer(const QList<LayerItem*>& items, AbstractLayer* layer);
    static bool isProjectAvailable();
    static void notifyAbout(int flags);
};
