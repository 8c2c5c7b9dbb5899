#pragma once

#include <QAbstractItemModel>
#include <QObject>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <memory>

class CheckableItemModel;
class LayerItem;
namespace core::services {
class TrimLayersService;
}

namespace tellan::controllers {

// Tells whether a boundary overlaps any image layer before the trim sidebar opens.
class TrimChecker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("kwproject/models/LayerItem.h")
public:
    using QObject::QObject;

    Q_INVOKABLE bool isTrimPossible(LayerItem* boundary) const;
    Q_INVOKABLE void openTrimLayersSidebar() const;
    Q_INVOKABLE void notifyTrimIsNotPossible() const;
};

// The "Trim layers" sidebar: the boundary chooser, the layers to trim and the trim itself.
class TrimLayersController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("kwproject/models/ListModels.h")
    Q_PROPERTY(CheckableItemModel* layersToTrimModel READ layersToTrimModel NOTIFY layersToTrimModelChanged)
    Q_PROPERTY(QAbstractItemModel* sortedBoundaryModel READ sortedBoundaryModel NOTIFY sortedBoundaryModelChanged)
public:
    explicit TrimLayersController(QObject* parent = nullptr);
    ~TrimLayersController() override;

    CheckableItemModel* layersToTrimModel() const;
    QAbstractItemModel* sortedBoundaryModel() const;

    // The selected boundary's id; the sidebar selects the chosen row first, so the index is unused.
    Q_INVOKABLE QUuid boundaryId(int trimBoundaryIndex) const;
    Q_INVOKABLE QUuid layerId(int trimLayersIndex) const;
    Q_INVOKABLE void doTrim();

signals:
    void sortedBoundaryModelChanged();
    void layersToTrimModelChanged();

private:
    std::unique_ptr<core::services::TrimLayersService> m_service;
};

} // namespace tellan::controllers
