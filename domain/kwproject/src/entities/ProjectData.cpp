/*
 * Keeps a project's layers in memory in step with the stored project record. Adding, removing or
 * renaming a layer updates the id table and the per-type sets of display names together, and
 * adding and removing also change the record. The name queries read those sets, so they are only
 * right while every change of a name goes through these methods. Signals are emitted after the
 * tables have been updated, so a slot that queries this object sees the new contents.
 */
#include "kwproject/entities/ProjectData.h"

#include "kwproject/helpers/ProjectGroups.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/models/ImageLayer.h"

// The record object is a child of this one and is deleted with it. Later changes go to this
// object, not to the record passed in.
ProjectData::ProjectData(const data::storage::Project& record, QObject* parent)
    : QObject(parent), stored(new data::storage::Project(this))
{
    stored->copyFrom(record);
}

bool ProjectData::addLayer(AbstractLayer* layer)
{
    if (layer == nullptr) {
        return false;
    }
    // Ownership is taken before the id check, so even a refused layer has this object as parent
    // until its deferred deletion.
    layer->setParent(this);
    const QUuid id = layer->id();
    // A second layer under a held id is refused and disposed of; the held layer itself handed in
    // again is kept, as deleting it would leave the table pointing at a deleted layer.
    if (layersById.contains(id)) {
        if (layersById.value(id) != layer) {
            layer->deleteLater();
        }
        return false;
    }
    namesByType[layer->layerType()].insert(layer->displayName());
    layersById.insert(id, layer);
    // The boundary has its own place in the record. Other layers are listed by id, and an id
    // already listed is not added twice: with A and B stored, adding A leaves two entries, adding
    // C makes three.
    if (layer->layerType() == application::LayerType::BOUNDARY) {
        stored->setBoundary(id);
    } else if (!stored->layers().contains(id)) {
        stored->addLayer(id);
    }
    layer->touchModificationDate();
    emit layerAdded(id, layer);
    // Connected last, so metadata signals raised during registration are not passed on as
    // dataChanged.
    connect(layer, &AbstractLayer::metaDataChanged, this, &ProjectData::dataChanged);
    return true;
}

void ProjectData::removeLayer(const QUuid& id)
{
    // Taking the entry out first means an unknown id ends here with nothing changed.
    AbstractLayer* layer = layersById.take(id);
    if (layer == nullptr) {
        return;
    }
    const application::LayerType type = layer->layerType();
    namesByType[type].remove(layer->displayName());
    if (type == application::LayerType::BOUNDARY) {
        stored->removeBoundary(id);
    } else {
        stored->removeLayer(id);
    }
    // Deletion is deferred, so without this the layer could still raise dataChanged after its
    // removal.
    disconnect(layer, nullptr, this, nullptr);
    layer->deleteLater();
    emit layerRemoved(id, type);
}

bool ProjectData::renameLayer(const QUuid& id, const QString& name)
{
    AbstractLayer* layer = layersById.value(id);
    if (layer == nullptr) {
        return false;
    }
    QSet<QString>& names = namesByType[layer->layerType()];
    // The old name must be taken out before setDisplayName() replaces it. Removing before
    // inserting also keeps the entry when the new name equals the old one.
    names.remove(layer->displayName());
    names.insert(name);
    layer->setDisplayName(name);
    emit layerChanged(id, layer->layerType());
    return true;
}

QString ProjectData::farmName() const
{
    return helpers::projectGroups::projectAssignmentName(*stored, application::ProjectGroupType::FARM);
}

QString ProjectData::clientName() const
{
    return helpers::projectGroups::projectAssignmentName(*stored, application::ProjectGroupType::CLIENT);
}

QString ProjectData::cropTypeName() const
{
    return helpers::projectGroups::projectAssignmentName(*stored, application::ProjectGroupType::CROP_TYPE);
}

QString ProjectData::cropVarietyName() const
{
    return helpers::projectGroups::projectAssignmentName(*stored, application::ProjectGroupType::CROP_VARIETY);
}

QSet<QString> ProjectData::layerNames(const QSet<application::LayerType>& types) const
{
    QSet<QString> names;
    // A type without layers contributes an empty set, and a name used under two types appears
    // once.
    for (application::LayerType type : types)
        names.unite(namesByType.value(type));
    return names;
}

QSet<QString> ProjectData::imageAndOperationLayerNames() const
{
    return layerNames({application::LayerType::IMAGE, application::LayerType::TARGETED_OPERATION});
}

QSet<QString> ProjectData::boundaryLayerNames() const
{
    return layerNames({application::LayerType::BOUNDARY});
}

std::vector<AbstractLayer*> ProjectData::layersOfType(int layerType) const
{
    std::vector<AbstractLayer*> result;
    for (AbstractLayer* layer : layersById) {
        // Compared as plain integers, so a number that matches no layer's type gives an empty
        // result.
        if (static_cast<int>(layer->layerType()) == layerType) {
            result.push_back(layer);
        }
    }
    return result;
}

QVariantList ProjectData::imageLayerTypes() const
{
    QVariantList types;
    for (AbstractLayer* layer : layersById) {
        const auto* image = layer->layerType() == application::LayerType::IMAGE ? qobject_cast<ImageLayer*>(layer) : nullptr;
        if (image != nullptr) {
            const QVariant type = QVariant::fromValue(image->imageLayerType());
            // Lists each kind once: two DSM layers give one entry.
            if (!types.contains(type)) {
                types.append(type);
            }
        }
    }
    return types;
}
