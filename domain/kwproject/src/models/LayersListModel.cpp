#include "kwproject/models/LayersListModel.h"

#include "common/Product.h"
#include "kwmap/MapImageData.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayerItemsModel.h"
#include "kwproject/services/LayerItemsController.h"
#include "utils/Log.h"

#include <QSet>

#include <algorithm>

namespace {
std::string braced(const QUuid& id)
{
    return id.toString().toStdString();
}

bool available(const AbstractLayer* layer)
{
    return layer && layer->dataItemAvailable();
}
} // namespace

AbstractLayerModel::AbstractLayerModel(QObject* parent) : AbstractListModel(parent) {}

int AbstractLayerModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows.size());
}

QVariant AbstractLayerModel::data(const QModelIndex& index, int role) const
{
    const AbstractLayer* layer = index.isValid() ? itemAt(index.row()) : nullptr;
    if (!layer)
        return {};
    switch (role) {
    case Id:
        return layer->id();
    case DisplayName:
        return layer->displayName();
    case LayerType:
        return QVariant::fromValue(layer->layerType());
    case DataItemAvailable:
        return layer->dataItemAvailable();
    default:
        return {};
    }
}

QHash<int, QByteArray> AbstractLayerModel::roleNames() const
{
    return {{Id, "id"}, {DisplayName, "displayName"}, {LayerType, "layerType"}, {DataItemAvailable, "dataItemAvailable"}};
}

AbstractLayerModel::Comparator AbstractLayerModel::generateComparator(SortType type)
{
    switch (type) {
    case CREATION_DATE_DESC:
        return [](const AbstractLayer* a, const AbstractLayer* b) {
            return a->metadata().creationDate > b->metadata().creationDate;
        };
    case CREATION_DATE_ASC:
        return [](const AbstractLayer* a, const AbstractLayer* b) {
            return a->metadata().creationDate < b->metadata().creationDate;
        };
    default:
        return {};
    }
}

void AbstractLayerModel::setSortType(SortType type)
{
    if (type == sortType)
        return;
    sortType = type;
    if (type != NONE)
        std::sort(rows.begin(), rows.end(), generateComparator(type));
    if (!rows.isEmpty())
        emit dataChanged(index(0), index(static_cast<int>(rows.size()) - 1));
}

void AbstractLayerModel::addLayer(AbstractLayer* layer)
{
    // A null layer has no id to index; taking it would crash here and in every later lookup.
    if (!layer)
        return;
    const int row = static_cast<int>(rows.size());
    beginInsertRows(QModelIndex(), row, row);
    layersById.insert(layer->id(), layer);
    rows.append(layer);
    endInsertRows();
}

void AbstractLayerModel::removeLayer(const QUuid& id)
{
    const int row = indexOf(id);
    if (row < 0) {
        CORV_LOG(corv::log::Warning) << "Layer not found for removal: " << braced(id);
        return;
    }
    beginRemoveRows(QModelIndex(), row, row);
    layersById.remove(id);
    rows.removeAt(row);
    endRemoveRows();
}

int AbstractLayerModel::indexOf(const QUuid& id) const
{
    for (int row = 0; row < rows.size(); ++row)
        if (rows.at(row)->id() == id)
            return row;
    return -1;
}

QUuid AbstractLayerModel::nextLayerWithAvailableDataItem(int startIndex) const
{
    const int count = static_cast<int>(rows.size());
    if (startIndex < 0 || startIndex >= count)
        return {};
    for (int step = 1; step < count; ++step) {
        const AbstractLayer* layer = rows.at((startIndex + step) % count);
        if (available(layer))
            return layer->id();
    }
    return {};
}

QUuid AbstractLayerModel::previousLayerWithAvailableDataItem(int startIndex) const
{
    const int count = static_cast<int>(rows.size());
    if (startIndex < 0 || startIndex >= count)
        return {};
    for (int step = 1; step < count; ++step) {
        const AbstractLayer* layer = rows.at((startIndex - step + count) % count);
        if (available(layer))
            return layer->id();
    }
    return {};
}

QList<AbstractLayer*> AbstractLayerModel::availableLayers() const
{
    QList<AbstractLayer*> result;
    for (AbstractLayer* layer : rows)
        if (available(layer))
            result.append(layer);
    return result;
}

void AbstractLayerModel::refreshLayer(const QUuid& id)
{
    const int row = indexOf(id);
    if (row < 0)
        return;
    emit dataChanged(index(row), index(row));
}

namespace kwproject {

ImageLayerTreeModel::ImageLayerTreeModel(QObject* parent) : AbstractLayerModel(parent) {}

AbstractLayer* ImageLayerTreeModel::rootLayer(AbstractLayer* layer) const
{
    // A layer reached a second time ends the walk and is the root: every layer of a cycle of
    // source ids is its own root, and a layer leading into a cycle hangs under the layer where
    // its walk closed the cycle.
    QSet<const AbstractLayer*> visited;
    AbstractLayer* current = layer;
    while (current) {
        visited.insert(current);
        const auto* withImage = qobject_cast<const AbstractLayerWithImage*>(current);
        const QUuid source = withImage ? withImage->sourceLayerUuid() : QUuid();
        AbstractLayer* next = source.isNull() ? nullptr : layersById.value(source);
        if (!next)
            return current;
        if (visited.contains(next))
            return next;
        current = next;
    }
    return current;
}

bool ImageLayerTreeModel::isChild(int index) const
{
    AbstractLayer* layer = itemAt(index);
    return layer && rootLayer(layer) != layer;
}

void ImageLayerTreeModel::addLayer(AbstractLayer* layer)
{
    if (!layer || layersById.contains(layer->id())) {
        CORV_LOG(corv::log::Warning) << "ImageLayerTreeModel: Layer is null or already exists:"
                                     << braced(layer ? layer->id() : QUuid());
        return;
    }
    layersById.insert(layer->id(), layer);
    AbstractLayer* root = rootLayer(layer);
    const Comparator comp = generateComparator(sortType);
    if (root == layer) {
        int row = static_cast<int>(rows.size());
        if (sortType != NONE) {
            for (int i = 0; i < rows.size(); ++i) {
                if (rootChildren.contains(rows.at(i)) && comp(layer, rows.at(i))) {
                    row = i;
                    break;
                }
            }
        }
        rootChildren.insert(layer, {});
        beginInsertRows(QModelIndex(), row, row);
        rows.insert(row, layer);
        endInsertRows();
        for (auto it = rootChildren.cbegin(); it != rootChildren.cend(); ++it) {
            if (it.key() != layer && rootLayer(it.key()) == layer) {
                CORV_LOG(corv::log::Debug) << "ImageLayerTreeModel: New root " << braced(layer->id())
                                           << " adopted existing orphans. Forcing model rebuild.";
                rebuild();
                break;
            }
        }
        return;
    }
    int row = indexOf(root->id());
    if (row < 0) {
        CORV_LOG(corv::log::Warning) << "ImageLayerTreeModel: Root layer" << braced(root->id())
                                     << "not found in presentation list!";
        row = static_cast<int>(rows.size());
    } else {
        int end = row + 1;
        while (end < rows.size() && !rootChildren.contains(rows.at(end)))
            ++end;
        if (sortType != NONE) {
            int insert = row + 1;
            while (insert < end && comp(rows.at(insert), layer))
                ++insert;
            row = insert;
        } else {
            row = end;
        }
    }
    rootChildren[root].append(layer);
    beginInsertRows(QModelIndex(), row, row);
    rows.insert(row, layer);
    endInsertRows();
}

void ImageLayerTreeModel::removeLayer(const QUuid& id)
{
    const int row = indexOf(id);
    if (row < 0) {
        CORV_LOG(corv::log::Warning) << "ImageLayerTreeModel: Layer not found for removal:" << braced(id);
        return;
    }
    AbstractLayer* layer = rows.at(row);
    layersById.remove(id);
    if (rootChildren.contains(layer)) {
        rebuild();
        return;
    }
    AbstractLayer* root = rootLayer(layer);
    if (rootChildren.contains(root))
        rootChildren[root].removeOne(layer);
    beginRemoveRows(QModelIndex(), row, row);
    rows.removeAt(row);
    endRemoveRows();
}

void ImageLayerTreeModel::rebuild()
{
    beginResetModel();
    rootChildren.clear();
    for (AbstractLayer* layer : std::as_const(layersById)) {
        AbstractLayer* root = rootLayer(layer);
        if (root == layer) {
            if (!rootChildren.contains(layer))
                rootChildren.insert(layer, {});
        } else {
            rootChildren[root].append(layer);
        }
    }
    const Comparator comp = generateComparator(sortType);
    QList<AbstractLayer*> roots = rootChildren.keys();
    if (sortType != NONE)
        std::sort(roots.begin(), roots.end(), comp);
    rows.clear();
    for (AbstractLayer* root : roots) {
        rows.append(root);
        QList<AbstractLayer*> children = rootChildren.value(root);
        if (sortType != NONE)
            std::sort(children.begin(), children.end(), comp);
        rows.append(children);
    }
    endResetModel();
}

void ImageLayerTreeModel::setSortType(SortType type)
{
    if (type == sortType)
        return;
    sortType = type;
    rebuild();
}

} // namespace kwproject

LayersListModel::LayersListModel(QObject* parent) : kwproject::ImageLayerTreeModel(parent) {}

QVariant LayersListModel::data(const QModelIndex& index, int role) const
{
    AbstractLayer* layer = index.isValid() ? itemAt(index.row()) : nullptr;
    if (!layer)
        return {};
    auto* image = qobject_cast<ImageLayer*>(layer);
    auto* withImage = qobject_cast<AbstractLayerWithImage*>(layer);
    switch (role) {
    case IsProcessing:
        return layer->processing();
    case MapImageData:
        return QVariant::fromValue(withImage ? withImage->mapImageData() : nullptr);
    case ImageLayerType:
        return QVariant::fromValue(image ? image->imageLayerType() : application::ImageLayerType::INVALID);
    case LayerType:
        return QVariant::fromValue(layer->layerType());
    case ColorMapData:
        return QVariant::fromValue(image ? image->colorMapData() : nullptr);
    case Bounds: {
        const QGeoRectangle bounds = layer->bounds();
        return QVariantList{QVariant::fromValue(bounds.topLeft()), QVariant::fromValue(bounds.topRight()),
                            QVariant::fromValue(bounds.bottomRight()), QVariant::fromValue(bounds.bottomLeft())};
    }
    case SourceLayerMapImageData: {
        const QUuid source = withImage ? withImage->sourceLayerUuid() : QUuid();
        auto* sourceLayer = qobject_cast<AbstractLayerWithImage*>(source.isNull() ? nullptr : layerById(source));
        return QVariant::fromValue(sourceLayer ? sourceLayer->mapImageData() : nullptr);
    }
    case AnnotationModel:
        return QVariant::fromValue(qobject_cast<LayerItemsModel*>(layer->layerItemsModel()));
    case AnnotationsVisible: {
        LayerItemsController* controller = layer->layerItemsController();
        return controller && controller->annotationDisplayState() != application::AnnotationDisplayState::INVISIBLE;
    }
    case HasShaderEffect:
        return image && image->hasShaderEffect();
    case HasVadudOravurov:
        return layer->hasVadudOravurov();
    default:
        return AbstractLayerModel::data(index, role);
    }
}

bool LayersListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    AbstractLayer* layer = index.isValid() ? itemAt(index.row()) : nullptr;
    if (!layer || role != AnnotationsVisible)
        return QAbstractListModel::setData(index, value, role);
    LayerItemsController* controller = layer->layerItemsController();
    if (!controller)
        return false;
    const auto wanted =
        value.toBool() ? application::AnnotationDisplayState::VISIBLE : application::AnnotationDisplayState::INVISIBLE;
    if (controller->annotationDisplayState() == wanted)
        return false;
    controller->setAnnotationDisplayState(wanted);
    emit dataChanged(index, index, {AnnotationsVisible});
    return true;
}

QHash<int, QByteArray> LayersListModel::roleNames() const
{
    QHash<int, QByteArray> names = AbstractLayerModel::roleNames();
    names.insert({{IsProcessing, "isProcessing"},
                  {MapImageData, "mapImageData"},
                  {ImageLayerType, "imageLayerType"},
                  {LayerType, "layerType"},
                  {ColorMapData, "colorMapData"},
                  {Bounds, "bounds"},
                  {SourceLayerMapImageData, "sourceLayerMapImageData"},
                  {AnnotationModel, "annotationModel"},
                  {AnnotationsVisible, "annotationsVisible"},
                  {HasShaderEffect, "hasShaderEffect"},
                  {HasVadudOravurov, "hasVadudOravurov"}});
    return names;
}

void LayersListModel::addLayer(AbstractLayer* layer)
{
    if (!layer || !layer->isImageOrTOpsLayer())
        return;
    kwproject::ImageLayerTreeModel::addLayer(layer);
    const QUuid id = layer->id();
    connect(layer, &AbstractLayer::processingChanged, this, [this, id] { refreshLayer(id); });
    connect(layer, &AbstractLayer::annotationModelChanged, this, [this, id] { refreshLayer(id); });
}

void LayersListModel::removeLayer(const QUuid& id)
{
    if (selected && selected->id() == id)
        setSelectedLayer(nullptr);
    if (rightSelected && rightSelected->id() == id)
        setRightMapSelectedLayer(nullptr);
    kwproject::ImageLayerTreeModel::removeLayer(id);
}

void LayersListModel::setSelectedLayer(AbstractLayer* layer)
{
    AbstractLayer* current = selected.data();
    if (!layer) {
        if (!current)
            return;
        emit selectedLayerAboutToBeChanged(current, nullptr);
        selected = nullptr;
        setSelectedIndex(-1);
        emit selectedLayerChanged(nullptr);
        return;
    }
    if (current && current->id() == layer->id())
        return;
    emit selectedLayerAboutToBeChanged(current, layer);
    selected = layer;
    setSelectedIndex(indexOf(layer->id()));
    emit selectedLayerChanged(layer);
}

void LayersListModel::setRightMapSelectedLayer(AbstractLayer* layer)
{
    AbstractLayer* current = rightSelected.data();
    if (!layer) {
        if (!current)
            return;
        emit rightMapSelectedLayerAboutToBeChanged(current, nullptr);
        rightSelected = nullptr;
        emit rightMapSelectedLayerChanged(nullptr);
        return;
    }
    if (current && (current->id() == layer->id() || indexOf(layer->id()) < 0))
        return;
    emit rightMapSelectedLayerAboutToBeChanged(current, layer);
    rightSelected = layer;
    emit rightMapSelectedLayerChanged(layer);
}

QUuid LayersListModel::firstLayerWithAvailableDataItem(application::ImageLayerType layerType) const
{
    for (AbstractLayer* layer : rows) {
        auto* image = qobject_cast<ImageLayer*>(layer);
        if (image && available(layer) && image->imageLayerType() == layerType)
            return layer->id();
    }
    return {};
}

QVariant LayersListModel::layerMapImageData(const QUuid& layerId) const
{
    auto* layer = qobject_cast<AbstractLayerWithImage*>(layerId.isNull() ? nullptr : layerById(layerId));
    return QVariant::fromValue(layer ? layer->mapImageData() : nullptr);
}

QString LayersListModel::layerDisplayName(const QUuid& layerId) const
{
    AbstractLayer* layer = layerById(layerId);
    return layer ? layer->displayName() : QString();
}

bool LayersListModel::contains(application::LayerType type) const
{
    return std::any_of(rows.begin(), rows.end(),
                       [type](const AbstractLayer* layer) { return available(layer) && layer->layerType() == type; });
}

bool LayersListModel::containsImageLayerType(application::ImageLayerType type) const
{
    return std::any_of(rows.begin(), rows.end(), [type](AbstractLayer* layer) {
        auto* image = qobject_cast<ImageLayer*>(layer);
        return image && available(layer) && layer->layerType() == application::LayerType::IMAGE &&
               image->imageLayerType() == type;
    });
}

AbstractLayer* LayersListModel::firstAvailableLayer() const
{
    const auto layers = availableLayers();
    return layers.isEmpty() ? nullptr : layers.first();
}

int LayersListModel::countLayerItems() const
{
    const auto layers = availableLayers();
    if (layers.isEmpty())
        return 0;
    const auto itemCount = [](const AbstractLayer* layer) {
        auto* model = qobject_cast<LayerItemsModel*>(layer->layerItemsModel());
        return layer->hasLayerItems() && model ? model->rowCount() : 0;
    };
    if (Product::isDornal() || AbstractLayer::hasSharedLayerItemsController())
        return itemCount(layers.first());
    int total = 0;
    for (const AbstractLayer* layer : layers)
        total += itemCount(layer);
    return total;
}

void LayersListModel::updateSharedLayerItemsController()
{
    for (AbstractLayer* layer : availableLayers()) {
        auto* image = qobject_cast<ImageLayer*>(layer);
        if (image && image->imageLayerType() == application::ImageLayerType::ORTHOMOSAIC) {
            if (Product::isDornal()) {
                // The layer's own controller (its layerItemsController), not a shared one already set.
                AbstractLayer::setSharedLayerItemsController(image->ownLayerItemsControllerPointer());
                return;
            }
            break;
        }
    }
    AbstractLayer::clearSharedLayerItemsController();
}
