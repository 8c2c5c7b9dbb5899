#pragma once

#include "common/storage/Boundary.h"
#include "kwproject/models/AbstractLayer.h"

#include <QList>
#include <QObject>
#include <QUuid>

class VisualGeometryTypeSettings;

// The project's boundary layer: its boundaries and obstacles in the items model of its controller,
// written through to the boundary items file on every change.
class BoundaryLayer : public AbstractLayer {
    Q_OBJECT
public:
    // A layer of a stored record; its items are read afterwards (LayerItemsController::loadItems).
    explicit BoundaryLayer(const data::storage::Boundary& record, QObject* parent = nullptr);
    // A new layer with an empty model; nothing is written until the first save.
    explicit BoundaryLayer(const QUuid& id, QObject* parent = nullptr);

    // Writes the items under a new file name and points fileName at it; the replaced file goes once
    // the boundary record naming the new one is stored (BoundaryService::saveBoundaryLayer).
    bool saveItems() override;

public slots:
    virtual LayerItem* selectedBoundaryItem() const;
    virtual LayerItem* selectedItem() const { return selectedBoundaryItem(); }

public:
    // Takes ownership, selects it, saves and announces the new count; without a model the item
    // is not added and stays the caller's.
    void addBoundaryItem(EditableLayerItem* item);
    void removeBoundaryItem(const QUuid& id);
    // Null when the id is unknown (logged only when there is no model).
    LayerItem* findBoundaryItem(const QUuid& id) const;
    // The null or an unknown id clears the selection.
    void selectBoundaryItem(const QUuid& id);
    void unselectBoundaryItem();
    QList<LayerItem*> boundaryItems() const;
    int numBoundaries() const;
    double fieldSize() const { return m_fieldSize; }
    void setFieldSize(double value);

signals:
    void fieldSizeChanged();
    void numBoundariesChanged();
    void modelChanged();

private:
    LayerItemsModel* visibleModel() const;

    double m_fieldSize = 0.0;
};

// A name made unique among the names of the layer's items of that visual role.
QString uniqueItemNameForVisualType(const BoundaryLayer& layer, const QString& baseName,
                                    geometry::VisualGeometryType visualType);
