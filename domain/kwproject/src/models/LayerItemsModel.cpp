#include "kwproject/models/LayerItemsModel.h"

#include "utils/Log.h"

#include <QCoreApplication>
#include <QGeoPolygon>
#include <QSet>
#include <QThread>

#include <algorithm>

LayerItemsModel::LayerItemsModel(QObject* parent) : AbstractListModel(parent) {}

LayerItemsModel::~LayerItemsModel()
{
    qDeleteAll(items);
}

int LayerItemsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(items.size());
}

QVariant LayerItemsModel::data(const QModelIndex& index, int role) const
{
    LayerItem* item = itemAt(index.row());
    if (!index.isValid() || !item)
        return {};
    GeometryItem* shape = item->geometry();
    const application::GeometryType type = shape ? shape->type() : application::GeometryType::INVALID;
    switch (role) {
    case Qt::DisplayRole:
        return QVariant::fromValue(item);
    case Id:
        return item->id();
    case Color:
        return item->color();
    case DisplayName:
        return item->displayName();
    case Filled:
        return item->filled();
    case Geometry:
        return QVariant::fromValue(shape);
    case GeoPoints:
        if (!shape || type == application::GeometryType::MULTIPOLYGON || type == application::GeometryType::MULTIPOINT)
            return QVariant::fromValue(QList<QGeoCoordinate>());
        return QVariant::fromValue(shape->geoPoints());
    case IsChecked:
        return checkedIds.contains(item->id());
    case Polygons:
        if (shape && (type == application::GeometryType::POLYGON || type == application::GeometryType::MULTIPOLYGON ||
                      type == application::GeometryType::MULTIPOINT))
            return QVariant::fromValue(shape->geoPolygons());
        return QVariant::fromValue(QList<QGeoPolygon>());
    case Type:
        return QVariant::fromValue(type);
    case VisualType:
        return QVariant::fromValue(shape ? shape->visualType() : geometry::VisualGeometryType::ANNOTATION);
    default:
        return {};
    }
}

QHash<int, QByteArray> LayerItemsModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(Id, "id");
    names.insert(Color, "color");
    names.insert(DisplayName, "displayName");
    names.insert(Filled, "isFilled");
    names.insert(Geometry, "geometry");
    names.insert(GeoPoints, "geoPoints");
    names.insert(IsChecked, "isChecked");
    names.insert(Polygons, "polygons");
    names.insert(Type, "type");
    names.insert(VisualType, "visualType");
    return names;
}

void LayerItemsModel::adopt(LayerItem* item)
{
    if (item->thread() != thread()) {
        item->setParent(nullptr);
        item->moveToThread(thread());
    }
    item->setParent(this);
    const QUuid id = item->id();
    connect(item, &LayerItem::geometryChanged, this, [this, item, id] {
        if (GeometryItem* shape = item->geometry())
            connect(shape, &GeometryItem::visualTypeChanged, this, [this, id] { notifyItemChanged(id); },
                    Qt::UniqueConnection);
        notifyItemChanged(id);
    });
}

void LayerItemsModel::release(LayerItem* item)
{
    disconnect(item, nullptr, this, nullptr);
    if (GeometryItem* shape = item->geometry())
        disconnect(shape, nullptr, this, nullptr);
}

void LayerItemsModel::addItem(LayerItem* item)
{
    // A null item (a failed read or copy) would be a row whose every role dereferences null.
    if (!item)
        return;
    const int row = static_cast<int>(items.size());
    beginInsertRows(QModelIndex(), row, row);
    adopt(item);
    items.append(item);
    endInsertRows();
    setSelectedIndex(row);
    emit rowCountChanged();
}

void LayerItemsModel::addItems(const QList<LayerItem*>& newItems)
{
    // Null entries are dropped for the same reason as in addItem: each would be a row that crashes
    // the first view reading it.
    QList<LayerItem*> valid;
    for (LayerItem* item : newItems)
        if (item)
            valid.append(item);
    if (valid.isEmpty())
        return;
    const int first = static_cast<int>(items.size());
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(valid.size()) - 1);
    for (LayerItem* item : valid) {
        adopt(item);
        items.append(item);
    }
    endInsertRows();
    setSelectedIndex(static_cast<int>(items.size()) - 1);
    emit rowCountChanged();
}

LayerItem* LayerItemsModel::itemAt(int row) const
{
    return row >= 0 && row < items.size() ? items.at(row) : nullptr;
}

int LayerItemsModel::indexOfId(const QUuid& id) const
{
    for (int row = 0; row < items.size(); ++row)
        if (items.at(row)->id() == id)
            return row;
    return -1;
}

LayerItem* LayerItemsModel::itemById(const QUuid& id) const
{
    return itemAt(indexOfId(id));
}

void LayerItemsModel::selectItemById(const QUuid& id)
{
    setSelectedIndex(indexOfId(id));
}

LayerItem* LayerItemsModel::selectedItem() const
{
    return itemAt(selectedIndex());
}

QUuid LayerItemsModel::selectedId() const
{
    LayerItem* item = selectedItem();
    return item ? item->id() : QUuid();
}

QVariant LayerItemsModel::dataById(const QUuid& id, int role) const
{
    const int row = indexOfId(id);
    return row < 0 ? QVariant() : data(index(row), role);
}

void LayerItemsModel::updateSelectionAfterRemoval(int firstRemovedRow)
{
    const int selected = selectedIndex();
    if (selected < firstRemovedRow)
        return;
    if (selected == 0 && !items.isEmpty()) {
        emit selectedIndexChanged();
        return;
    }
    setSelectedIndex(selected - 1);
}

void LayerItemsModel::removeItemAt(int row)
{
    if (row < 0 || row >= items.size()) {
        CORV_LOG(corv::log::Error) << "LayerItemsModel: Invalid layerItem index " << row;
        return;
    }
    beginRemoveRows(QModelIndex(), row, row);
    LayerItem* item = items.takeAt(row);
    endRemoveRows();
    release(item);
    item->deleteLater();
    updateSelectionAfterRemoval(row);
    emit rowCountChanged();
}

void LayerItemsModel::removeItem(const QUuid& id)
{
    removeItemAt(indexOfId(id));
}

LayerItem* LayerItemsModel::takeItem(const QUuid& id)
{
    const int row = indexOfId(id);
    if (row < 0) {
        CORV_LOG(corv::log::Error) << "LayerItemsModel: Invalid layerItem id " << id.toString().toStdString();
        return nullptr;
    }
    beginRemoveRows(QModelIndex(), row, row);
    LayerItem* item = items.takeAt(row);
    endRemoveRows();
    release(item);
    item->setParent(nullptr);
    updateSelectionAfterRemoval(row);
    emit rowCountChanged();
    return item;
}

void LayerItemsModel::removeItems(const QList<QUuid>& ids)
{
    if (ids.isEmpty())
        return;
    const QSet<QUuid> wanted(ids.begin(), ids.end());
    QList<int> rows;
    for (int row = 0; row < items.size(); ++row)
        if (wanted.contains(items.at(row)->id()))
            rows.append(row);
    if (rows.isEmpty())
        return;
    QList<std::pair<int, int>> ranges;
    for (int row : rows) {
        if (!ranges.isEmpty() && ranges.last().second + 1 == row)
            ranges.last().second = row;
        else
            ranges.append({row, row});
    }
    for (auto range = ranges.rbegin(); range != ranges.rend(); ++range) {
        beginRemoveRows(QModelIndex(), range->first, range->second);
        for (int row = range->second; row >= range->first; --row) {
            LayerItem* item = items.takeAt(row);
            release(item);
            item->deleteLater();
        }
        endRemoveRows();
    }
    updateSelectionAfterRemoval(ranges.first().first);
    emit rowCountChanged();
}

bool LayerItemsModel::replaceItem(const QUuid& id, LayerItem* item)
{
    const int row = indexOfId(id);
    if (!item || row < 0)
        return false;
    LayerItem* old = items.at(row);
    release(old);
    old->deleteLater();
    if (item->thread() != thread()) {
        item->setParent(nullptr);
        item->moveToThread(thread());
    }
    item->setParent(this);
    items[row] = item;
    emit selectedIndexChanged();
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed);
    return true;
}

void LayerItemsModel::clear()
{
    beginResetModel();
    for (LayerItem* item : std::as_const(items)) {
        release(item);
        item->deleteLater();
    }
    items.clear();
    endResetModel();
    emit rowCountChanged();
}

void LayerItemsModel::setItemChecked(const QUuid& id, bool checked)
{
    if (checked)
        checkedIds.append(id);
    else
        checkedIds.removeOne(id);
    notifyItemChanged(id);
}

void LayerItemsModel::clearCheckedItems()
{
    const QList<QUuid> previous = std::exchange(checkedIds, {});
    for (const QUuid& id : previous)
        notifyItemChanged(id);
}

void LayerItemsModel::notifyItemChanged(const QUuid& id)
{
    const int row = indexOfId(id);
    if (row < 0)
        return;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed);
}

corv::geometry::GeometryGroup<> LayerItemsModel::toFeatures(bool withPointAttributes) const
{
    corv::geometry::GeometryGroup<> features;
    features.reserve(items.size());
    for (LayerItem* item : items)
        features.push_back(item->toFeature(withPointAttributes));
    return features;
}

corv::geometry::GeometryGroup<> LayerItemsModel::toFeatures(const QList<QUuid>& ids, bool withPointAttributes) const
{
    const QSet<QUuid> wanted(ids.begin(), ids.end());
    corv::geometry::GeometryGroup<> features;
    for (LayerItem* item : items)
        if (wanted.contains(item->id()))
            features.push_back(item->toFeature(withPointAttributes));
    return features;
}
