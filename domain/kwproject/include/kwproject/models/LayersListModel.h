#pragma once

#include "kwproject/models/AbstractLayer.h"
#include "qtgenerics/AbstractListModel.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QQmlEngine>
#include <QUuid>

#include <functional>

// A flat list of layers (not owned) with an id index, sorted by creation date.
class AbstractLayerModel : public AbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum SortType { NONE = 0, CREATION_DATE_DESC = 1, CREATION_DATE_ASC = 2 };
    Q_ENUM(SortType)
    enum ModelRole { FIRST = Qt::UserRole + 1, Id, DisplayName, LayerType, DataItemAvailable, LAST };
    Q_ENUM(ModelRole)
    using Comparator = std::function<bool(const AbstractLayer*, const AbstractLayer*)>;

    explicit AbstractLayerModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    virtual void setSortType(SortType type);
    virtual void removeLayer(const QUuid& id);
    virtual void addLayer(AbstractLayer* layer);

    Q_INVOKABLE QUuid nextLayerWithAvailableDataItem(int startIndex) const;
    Q_INVOKABLE QUuid previousLayerWithAvailableDataItem(int startIndex) const;
    int indexOf(const QUuid& id) const;
    AbstractLayer* layerById(const QUuid& id) const { return layersById.value(id); }
    AbstractLayer* itemAt(int row) const { return row >= 0 && row < rows.size() ? rows.at(row) : nullptr; }
    int layerCount() const { return rowCount(); }
    QList<AbstractLayer*> availableLayers() const;
    int availableLayerCount() const { return static_cast<int>(availableLayers().size()); }
    void refreshLayer(const QUuid& id);

protected:
    static Comparator generateComparator(SortType type);

    QList<AbstractLayer*> rows;
    QHash<QUuid, AbstractLayer*> layersById;
    SortType sortType = CREATION_DATE_DESC;
};

namespace kwproject {

// The layers as a flattened tree: every layer derived from another one of the model is shown
// under its topmost ancestor.
class ImageLayerTreeModel : public AbstractLayerModel {
    Q_OBJECT
public:
    explicit ImageLayerTreeModel(QObject* parent = nullptr);

    void setSortType(SortType type) override;
    void removeLayer(const QUuid& id) override;
    void addLayer(AbstractLayer* layer) override;

    Q_INVOKABLE bool isChild(int index) const;
    // The topmost ancestor in the model. Source ids that come back to a layer already visited
    // (a layer naming itself, or layers naming each other) end the walk there; without that a
    // damaged record with such ids would hang the window in an endless walk.
    AbstractLayer* rootLayer(AbstractLayer* layer) const;
    void rebuild();

protected:
    QMap<AbstractLayer*, QList<AbstractLayer*>> rootChildren;
};

} // namespace kwproject

// The project's image and targeted-operation layers with their display roles and the layers
// selected for the main and the right-hand map.
class LayersListModel : public kwproject::ImageLayerTreeModel {
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum ModelRole {
        IsProcessing = AbstractLayerModel::LAST + 1,
        MapImageData,
        ImageLayerType,
        LayerType,
        ColorMapData,
        Bounds,
        SourceLayerMapImageData,
        AnnotationModel,
        AnnotationsVisible,
        HasShaderEffect,
        HasVadudOravurov,
    };
    Q_ENUM(ModelRole)

    explicit LayersListModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;
    void removeLayer(const QUuid& id) override;
    void addLayer(AbstractLayer* layer) override;

    Q_INVOKABLE QUuid firstLayerWithAvailableDataItem(application::ImageLayerType layerType) const;
    Q_INVOKABLE QVariant layerMapImageData(const QUuid& layerId) const;
    Q_INVOKABLE QString layerDisplayName(const QUuid& layerId) const;
    Q_INVOKABLE bool contains(application::LayerType type) const;
    Q_INVOKABLE bool containsImageLayerType(application::ImageLayerType type) const;

    AbstractLayer* selectedLayer() const { return selected.data(); }
    AbstractLayer* rightMapSelectedLayer() const { return rightSelected.data(); }
    void setSelectedLayer(AbstractLayer* layer);
    void setRightMapSelectedLayer(AbstractLayer* layer);
    AbstractLayer* firstAvailableLayer() const;
    int countLayerItems() const;
    void updateSharedLayerItemsController();

signals:
    void selectedLayerAboutToBeChanged(AbstractLayer* oldLayer, AbstractLayer* newLayer);
    void selectedLayerChanged(AbstractLayer* layer);
    void rightMapSelectedLayerAboutToBeChanged(AbstractLayer* oldLayer, AbstractLayer* newLayer);
    void rightMapSelectedLayerChanged(AbstractLayer* layer);

private:
    QPointer<AbstractLayer> selected;
    QPointer<AbstractLayer> rightSelected;
};
