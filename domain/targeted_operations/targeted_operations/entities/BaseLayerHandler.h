#pragma once

#include "common/enums/ApplicationEnums.h"

#include <QAbstractListModel>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

class ImageLayer;
class LayersListFilterModel;
class OperationLayer;
class Workflow;

// The base-layer selector of an operation layer: "No base layer", "Current base layer" while the
// base image is no layer of the project, then the project's image layers.
class BaseLayerListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
public:
    static constexpr int displayNameRole = Qt::UserRole + 3; // 259

    BaseLayerListModel(QAbstractItemModel* source, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int value);
    ImageLayer* layerAt(int row) const;
    void setCurrentBaseLayerRowVisible(bool visible);

signals:
    void selectedIndexChanged();

private:
    // The handler maps a chosen row to a layer or to the current base.
    friend class BaseLayerHandler;
    bool currentBaseLayerRowVisible() const { return m_currentRowVisible; }
    int fixedRows() const { return m_currentRowVisible ? 2 : 1; }

    QPointer<QAbstractItemModel> m_source;
    int m_selectedIndex = 0;
    bool m_currentRowVisible = false;
};

// Replaces or removes the base image under an operation layer. The zone grid stays where it is:
// the layer keeps its own georeference, filled from the old base before it goes. A switch takes
// the new base's record values, then registers the new image and builds its overviews on the pool;
// a failed switch puts the layer's values and image back and shows it again.
class BaseLayerHandler : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only creatable in c++")
    Q_PROPERTY(bool hasBaseLayer READ hasBaseLayer NOTIFY hasBaseLayerChanged)
    Q_PROPERTY(bool baseLayerNotInProject READ baseLayerNotInProject NOTIFY baseLayerNotInProjectChanged)
public:
    BaseLayerHandler(OperationLayer* layer, QObject* parent);
    ~BaseLayerHandler() override;

    bool hasBaseLayer() const;
    bool baseLayerNotInProject() const { return m_baseLayerNotInProject; }

    Q_INVOKABLE BaseLayerListModel* getBaseLayerList();
    Q_INVOKABLE bool isSwitchBaseLayerNeeded(int index) const;
    Q_INVOKABLE void changeBaseLayer(int index);

signals:
    void hasBaseLayerChanged();
    void baseLayerNotInProjectChanged();

private:
    // The walk-through probe waits on the running or last switch.
    friend struct BaseLayerHandlerTestAccess;
    Workflow* switchWorkflow() const { return m_workflow.get(); }
    void setBaseLayerNotInProject(bool value);
    void removeBaseLayer();
    void switchToBaseLayer(int index);
    void finishSwitch(ImageLayer* base, application::AnnotationDisplayState rememberedState);
    void storeGeoTransformIfMissing();
    void sendEvent(bool hasBase);

    OperationLayer* m_layer;
    QPointer<BaseLayerListModel> m_listModel;
    QPointer<LayersListFilterModel> m_filterModel;
    bool m_baseLayerNotInProject = false;
    std::unique_ptr<Workflow> m_workflow;
};
