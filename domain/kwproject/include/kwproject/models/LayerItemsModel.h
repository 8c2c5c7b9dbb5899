#pragma once

#include "kwproject/models/LayerItem.h"
#include "qtgenerics/AbstractListModel.h"

#include <QList>
#include <QUuid>

// Implemented by models whose rows can be listed in display-name order.
class SortableDisplayNamesInterface {
public:
    virtual int displayNameRole() const = 0;
    virtual QAbstractItemModel* displayNamesModel() = 0;
};
#define SortableDisplayNamesInterface_iid "SortableDisplayNamesInterface"
Q_DECLARE_INTERFACE(SortableDisplayNamesInterface, SortableDisplayNamesInterface_iid)

// The items of one layer, as a selectable list. The model owns its items.
class LayerItemsModel : public AbstractListModel, public SortableDisplayNamesInterface {
    Q_OBJECT
    Q_INTERFACES(SortableDisplayNamesInterface)
    Q_PROPERTY(QUuid selectedId READ selectedId NOTIFY selectedIndexChanged)
    Q_PROPERTY(LayerItem* selectedItem READ selectedItem NOTIFY selectedIndexChanged)
public:
    enum ModelRole {
        Id = Qt::UserRole + 1,
        Color,
        DisplayName,
        Filled,
        Geometry,
        GeoPoints,
        IsChecked,
        Polygons,
        Type,
        VisualType,
    };
    Q_ENUM(ModelRole)

    explicit LayerItemsModel(QObject* parent = nullptr);
    ~LayerItemsModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int displayNameRole() const override { return DisplayName; }
    QAbstractItemModel* displayNamesModel() override { return this; }

    virtual void addItem(LayerItem* item);
    virtual void selectItemById(const QUuid& id);
    virtual LayerItem* selectedItem() const;
    virtual LayerItem* itemAt(int row) const;
    virtual LayerItem* itemById(const QUuid& id) const;

    void addItems(const QList<LayerItem*>& newItems);
    int indexOfId(const QUuid& id) const;
    QUuid selectedId() const;
    QVariant dataById(const QUuid& id, int role) const;
    const QList<LayerItem*>& layerItems() const { return items; }

    void removeItemAt(int row);
    void removeItem(const QUuid& id);
    // The caller owns the returned item; null (logged) for an unknown id.
    LayerItem* takeItem(const QUuid& id);
    void removeItems(const QList<QUuid>& ids);
    bool replaceItem(const QUuid& id, LayerItem* item);
    void clear();

    void setItemChecked(const QUuid& id, bool checked);
    void clearCheckedItems();
    // The boundaries controller's name for it.
    void uncheckAllItems() { clearCheckedItems(); }
    bool isItemChecked(const QUuid& id) const { return checkedIds.contains(id); }
    QUuid lastCheckedId() const { return checkedIds.isEmpty() ? QUuid() : checkedIds.last(); }
    QUuid lastCheckedItemId() const { return lastCheckedId(); }
    void notifyItemChanged(const QUuid& id);
    // The name the operation wizard's annotation selection uses for it.
    void itemDataChanged(const QUuid& id) { notifyItemChanged(id); }

    corv::geometry::GeometryGroup<> toFeatures(bool withPointAttributes) const;
    corv::geometry::GeometryGroup<> toFeatures(const QList<QUuid>& ids, bool withPointAttributes) const;
    // The features of the listed items without point attributes, in model order (the exports' name).
    corv::geometry::GeometryGroup<> featuresOfItems(const QList<QUuid>& ids) const { return toFeatures(ids, false); }

signals:
    void rowCountChanged();

private:
    void adopt(LayerItem* item);
    void release(LayerItem* item);
    void updateSelectionAfterRemoval(int firstRemovedRow);

    QList<LayerItem*> items;
    QList<QUuid> checkedIds;
};
