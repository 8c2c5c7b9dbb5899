/*
 * Keeps a checkable model in step with the current project's layers. connectToProject ties refresh
 * to the signals of the project and its layer model; refresh rebuilds the whole list, carries
 * checks over by layer id and works out the initial index again. checkedLayers and checkedLayer
 * turn the checks back into layers, and setSelectedLayerIndex hands a choice to the project. A
 * filter or callback has to be set before connectToProject to count in its first refresh.
 */
#include "LayerSelector.h"

#include "kwproject/entities/Project.h"
#include "kwproject/helpers/NaturalSort.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/models/ListModels.h"
#include "kwproject/services/project/ProjectService.h"
#include "utils/Log.h"

#include <QSet>

#include <algorithm>

namespace commonUI::utils {

namespace {
// Null when the reference holds no object or an object that is not an AbstractLayer.
AbstractLayer* layerOf(const QVariant& reference)
{
    return qobject_cast<AbstractLayer*>(reference.value<QObject*>());
}
} // namespace

LayerSelector::LayerSelector(QObject* parent)
    : QObject(parent), model(new CheckableItemModel(this)),
      filter([](const AbstractLayer* layer) { return layer->layerType() != application::LayerType::INVALID; }),
      initialSelection([](const AbstractLayer* selected, const AbstractLayer* candidate) {
          return selected != nullptr && selected->id() == candidate->id();
      })
{
}

void LayerSelector::setCompleted(bool value)
{
    if (value == isCompleted)
        return;
    isCompleted = value;
    emit completedChanged();
}

void LayerSelector::connectToProject()
{
    const auto project = ProjectService::instance()->currentProject();
    if (!project)
        return;
    if (LayersListModel* layers = project->layersModel()) {
        connect(project.get(), &Project::selectedLayerChanged, this, &LayerSelector::refresh);
        connect(layers, &QAbstractItemModel::rowsInserted, this, &LayerSelector::refresh);
        connect(layers, &QAbstractItemModel::rowsRemoved, this, &LayerSelector::refresh);
        connect(layers, &QAbstractItemModel::modelReset, this, &LayerSelector::refresh);
    }
    // The list is filled before completedChanged goes out, so a handler finds it ready. The signal
    // is sent even if completed was already true.
    refresh();
    isCompleted = true;
    emit completedChanged();
}

void LayerSelector::refresh()
{
    QSet<QUuid> checked;
    // Checks are collected by id before setItems replaces the entries. A layer that is not listed
    // this time loses its check.
    for (const QVariant& reference : model->checkedItemReferences()) {
        AbstractLayer* layer = layerOf(reference);
        if (layer == nullptr)
            CORV_LOG(corv::log::Error) << "LayerSelector: " << "Layer is null. Something went wrong.";
        checked.insert(layer != nullptr ? layer->id() : QUuid());
    }
    QList<CheckableItem> entries;
    int index = 0;
    const auto project = ProjectService::instance()->currentProject();
    LayersListModel* layers = project ? project->layersModel() : nullptr;
    if (layers == nullptr) {
        index = -1;
    } else {
        const AbstractLayer* selected = project->selectedLayer();
        for (int row = 0; row < layers->layerCount(); ++row) {
            AbstractLayer* layer = layers->itemAt(row);
            // An empty filter function lets no layer through, rather than all of them.
            if (layer == nullptr || !layer->dataItemAvailable() || !filter || !filter(layer))
                continue;
            // The index counts listed entries, not project rows: if row 1 is filtered out, a
            // selected layer in row 2 gives index 1. It stays 0 when no entry matches, and the
            // last match wins when several do.
            if (initialSelection && initialSelection(selected, layer))
                index = static_cast<int>(entries.size());
            if (listed)
                listed(layer);
            entries.append(CheckableItem(layer->displayName(), checked.contains(layer->id()),
                                         QVariant::fromValue(layer), true));
        }
        if (entries.isEmpty())
            index = -1;
    }
    model->setItems(entries);
    initialIndex = index;
}

void LayerSelector::setSelectedLayerIndex(int index)
{
    // The index is a place in the filtered list, so the layer is taken from the entry's reference
    // and not from the project row of the same number.
    const QList<CheckableItem> entries = model->items();
    if (index < 0 || index >= entries.size())
        return;
    AbstractLayer* layer = layerOf(entries.at(index).itemReference);
    const auto project = ProjectService::instance()->currentProject();
    if (layer == nullptr || !project)
        return;
    // The main map's (LEFT) selection; the project first lets an annotation edit in progress be
    // answered, so that switching layers loses no unsaved shape.
    project->setSelectedLayer(layer->id());
}

QList<AbstractLayer*> LayerSelector::checkedLayers(bool sorted) const
{
    QList<AbstractLayer*> layers;
    for (const QVariant& reference : model->checkedItemReferences()) {
        AbstractLayer* layer = layerOf(reference);
        if (layer == nullptr) {
            CORV_LOG(corv::log::Error) << "Export: Cannot extract ImageLayer while extracting layers to export.";
            continue;
        }
        if (!layer->dataItemAvailable()) {
            CORV_LOG(corv::log::Error) << "Export: Layer has no data. Cannot export.";
            continue;
        }
        layers.append(layer);
    }
    // Numbers by value, letters without regard to case.
    return sorted ? sortByDisplayName(layers) : layers;
}

AbstractLayer* LayerSelector::checkedLayer() const
{
    if (model->numberOfCheckedItems() != 1)
        return nullptr;
    // The size is tested again because checkedLayers leaves out a layer whose data has gone, and
    // first() must not be called on an empty list.
    const QList<AbstractLayer*> layers = checkedLayers(false);
    return layers.size() == 1 ? layers.first() : nullptr;
}

} // namespace commonUI::utils
