#pragma once

#include "kwproject/models/ListModels.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

class AbstractLayer;

namespace commonUI::utils {

// A checkable list of the open project's layers for a screen, kept up to date while the project's
// layers and selection change, and the layers the user checked for its controller. Asks the project
// service for the current project on every call; holds no project.
class LayerSelector : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool completed READ completed WRITE setCompleted NOTIFY completedChanged)
public:
    using LayerFilter = std::function<bool(const AbstractLayer*)>;
    using InitialSelectionTest = std::function<bool(const AbstractLayer* selected, const AbstractLayer* candidate)>;
    using ListedLayerCallback = std::function<void(AbstractLayer*)>;

    explicit LayerSelector(QObject* parent = nullptr);

    bool completed() const { return isCompleted; }
    void setCompleted(bool value);

    Q_INVOKABLE void refresh();
    Q_INVOKABLE CheckableItemModel* layersCheckableModel() const { return model; }
    Q_INVOKABLE int initialSelectedLayerIndex() const { return initialIndex; }
    Q_INVOKABLE void setSelectedLayerIndex(int index);

    void setLayerFilter(LayerFilter value) { filter = std::move(value); }
    void setListedLayerCallback(ListedLayerCallback value) { listed = std::move(value); }
    // The name the export controllers use: the same operation.
    void setLayerCallback(ListedLayerCallback value) { setListedLayerCallback(std::move(value)); }
    void connectToProject();
    // The checked layers that still have data, in row order or by name (natural, ignoring case).
    QList<AbstractLayer*> checkedLayers(bool sorted) const;
    // The one checked layer when exactly one is checked, else null.
    AbstractLayer* checkedLayer() const;

signals:
    void completedChanged();

private:
    CheckableItemModel* model;
    int initialIndex = 0;
    LayerFilter filter;
    InitialSelectionTest initialSelection;
    ListedLayerCallback listed;
    bool isCompleted = false;
};

} // namespace commonUI::utils
