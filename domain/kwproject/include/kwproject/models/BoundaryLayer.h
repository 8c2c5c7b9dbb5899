#pragma once

#include "kwproject/models/LayerItem.h"

#include <QList>
#include <QObject>
#include <QUuid>

#include <functional>

class VisualGeometryTypeSettings;

// Imports a layer's items from vector files; the layer's owner provides it.
class LayerItemsImporter {
public:
    using ItemCallback = std::function<void(LayerItem*)>;
    using FinishedCallback = std::function<void(int ioErrorFlags)>;
    virtual ~LayerItemsImporter() = default;
    // Both callbacks run on the importer's thread (the GUI thread).
    virtual void importItems(const QUrl& fileUrl, geometry::VisualGeometryType visualType, ItemCallback perItem,
                             FinishedCallback finished) = 0;
};

// The project's boundary layer: its boundaries and obstacles, the selection and their storage.
class BoundaryLayer : public QObject {
    Q_OBJECT
    Q_PROPERTY(int numBoundaries READ numBoundaries NOTIFY numBoundariesChanged)
public:
    using Saver = std::function<bool(const QList<LayerItem*>& items)>;

    explicit BoundaryLayer(QObject* parent = nullptr);

    int numBoundaries() const { return static_cast<int>(items.size()); }
    const QList<LayerItem*>& boundaryItems() const { return items; }
    // Null (logged) when the id is unknown.
    LayerItem* findBoundaryItem(const QUuid& id) const;
    // The null id clears the selection.
    void selectBoundaryItem(const QUuid& id);
    LayerItem* selectedBoundaryItem() const;
    // Takes ownership, saves and announces the new count.
    void addBoundaryItem(LayerItem* item);
    void removeBoundaryItem(const QUuid& id);
    // False when the items could not be stored.
    bool saveItems();
    void setSaver(Saver value) { saver = std::move(value); }

    LayerItemsImporter* itemsImporter() const { return importer; }
    void setItemsImporter(LayerItemsImporter* value) { importer = value; }

signals:
    void numBoundariesChanged();
    void selectedBoundaryChanged();

private:
    QList<LayerItem*> items;
    QUuid selectedId;
    Saver saver;
    LayerItemsImporter* importer = nullptr;
};

// A name made unique among the names of the layer's items of that visual role.
QString uniqueItemNameForVisualType(const BoundaryLayer& layer, const QString& baseName,
                                    geometry::VisualGeometryType visualType);
