#include "kwproject/models/AnnotationModel.h"

#include "kwproject/helpers/LayerItemsFiles.h"
#include "kwproject/models/AsyncStatistics.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/VisualGeometryFactory.h"
#include "kwproject/services/LayerItemsController.h"

#include <QDebug>
#include <QMetaEnum>
#include <QRegularExpression>

AnnotationModel::AnnotationModel(QObject* parent) : LayerItemsModel(parent) {}

QVariant AnnotationModel::data(const QModelIndex& index, int role) const
{
    const AnnotationItem* item = index.isValid() ? itemAt(index.row()) : nullptr;
    if (item == nullptr) {
        // Boundaries and obstacles of operation layers are plain items in this model: without the
        // layer-item roles they would vanish from the map and the lists of their layer, and an
        // obstacle no longer shown would still be left untreated by the operation.
        return role < LabelText ? LayerItemsModel::data(index, role) : QVariant();
    }
    switch (role) {
    case LabelText:
        return item->labelText();
    case Description:
        return item->description();
    case Location:
        return QVariant::fromValue(item->location());
    case Thumbnail:
        return item->thumbnail();
    case NumberOfAttachments:
        return item->numberOfAttachments();
    case GeometryIsBeingEdited:
        return item->geometryIsBeingEdited();
    case AnnotationAsyncStatistics:
        return QVariant::fromValue(item->annotationAsyncStatistics());
    case IsEligibleForStatistics:
        return item->isEligibleForStatistics();
    case AnnotationItemRole:
        return QVariant::fromValue(const_cast<AnnotationItem*>(item));
    default:
        return LayerItemsModel::data(index, role);
    }
}

QHash<int, QByteArray> AnnotationModel::roleNames() const
{
    QHash<int, QByteArray> names = LayerItemsModel::roleNames();
    names.insert(LabelText, "labelText");
    names.insert(Location, "location");
    names.insert(Thumbnail, "thumbnail");
    names.insert(NumberOfAttachments, "numberOfAttachments");
    names.insert(GeometryIsBeingEdited, "geometryIsBeingEdited");
    names.insert(AnnotationAsyncStatistics, "annotationAsyncStatistics");
    names.insert(IsEligibleForStatistics, "isEligibleForStatistics");
    names.insert(AnnotationItemRole, "AnnotationItem");
    return names;
}

void AnnotationModel::addItem(LayerItem* item)
{
    if (item == nullptr)
        return;
    // Boundaries and obstacles of operation layers are plain items: kept, without annotation roles.
    // Taken as annotations unchecked, their change connections would run on objects that are none.
    if (auto* annotation = qobject_cast<AnnotationItem*>(item))
        connectItem(annotation);
    LayerItemsModel::addItem(item);
}

void AnnotationModel::addItem(AnnotationItem* item)
{
    if (item == nullptr)
        return;
    connectItem(item);
    LayerItemsModel::addItem(item);
}

AnnotationItem* AnnotationModel::selectedItem() const
{
    return qobject_cast<AnnotationItem*>(LayerItemsModel::selectedItem());
}

AnnotationItem* AnnotationModel::itemAt(int row) const
{
    return qobject_cast<AnnotationItem*>(LayerItemsModel::itemAt(row));
}

AnnotationItem* AnnotationModel::itemById(const QUuid& id) const
{
    return qobject_cast<AnnotationItem*>(LayerItemsModel::itemById(id));
}

QList<AnnotationItem*> AnnotationModel::annotationItems() const
{
    QList<AnnotationItem*> result;
    result.reserve(layerItems().size());
    for (LayerItem* item : layerItems())
        if (auto* annotation = qobject_cast<AnnotationItem*>(item))
            result.append(annotation);
    return result;
}

bool AnnotationModel::replaceItem(const QUuid& id, AnnotationItem* item)
{
    if (item == nullptr || !LayerItemsModel::replaceItem(id, item))
        return false;
    connectItem(item);
    return true;
}

QAbstractItemModel* AnnotationModel::filteredAnnotationModel(const QList<application::GeometryType>& types)
{
    auto* filter = new AbstractListFilterModel();
    filter->setSourceModel(this);
    filter->setFilterRole(Type);
    QStringList keys;
    const QMetaEnum names = QMetaEnum::fromType<application::GeometryType>();
    for (application::GeometryType type : types)
        keys.append(QString::fromLatin1(names.valueToKey(static_cast<int>(type))));
    // Anchored at the start of the key name, so POLYGON does not keep MULTIPOLYGON rows. No types:
    // nothing matches.
    filter->setFilterRegularExpression(keys.isEmpty() ? QStringLiteral("(?!)")
                                                      : QStringLiteral("^(") + keys.join('|') + QStringLiteral(")"));
    return filter;
}

void AnnotationModel::connectItem(AnnotationItem* item)
{
    // The row is looked up when the signal arrives: rows move as items are removed.
    const QUuid id = item->id();
    connect(item, &AnnotationItem::annotationAsyncStatisticsChanged, this, [this, id] { notifyRowOf(id); });
    connect(item, &AnnotationItem::geometryIsBeingEditedChanged, this, [this, id] { notifyRowOf(id); });
}

void AnnotationModel::notifyRowOf(const QUuid& id)
{
    const int row = indexOfId(id);
    if (row < 0)
        return;
    const QModelIndex at = index(row);
    emit dataChanged(at, at, {});
}

void AnnotationModel::updateAnnotationsByColor()
{
    auto index = std::make_shared<AnnotationColorFilter>(annotationItems());
    index->rebuild();
    colorFilter = index;
}
