/*
 * Joins several annotation models into one flat list, laying their rows end to end in the order
 * the models were added. No rows are copied: reads go through locate, which turns a combined row
 * into a source and its inner row, while change signals go through offsetOf, which supplies the
 * shift in the other direction. Insertions and removals are passed on in begin/end pairs, so the
 * two handlers of a pair must apply matching guards. A separate small model exposes annotation
 * items to views through named roles.
 */
#include "kwproject/models/GlobalAnnotationModel.h"

#include "kwproject/models/GeometryItem.h"
#include "utils/Log.h"

#include <QMetaType>

namespace {
// The initializer is run for its side effect at static initialization: it makes the type known to
// the meta-type system under this name.
const int globalAnnotationModelType = qRegisterMetaType<GlobalAnnotationModel>("GlobalAnnotationModel");
} // namespace

QVariant GlobalAnnotationModel::data(const QModelIndex& index, int role) const
{
    // The cast yields null for a null item as well as for an item of another type, so both give an
    // empty variant.
    const auto* item = qobject_cast<const AnnotationItem*>(LayerItemsModel::itemAt(index.row()));
    if (!index.isValid() || !item)
        return {};
    switch (role) {
    case Id:
        return item->id();
    case DisplayName:
        return item->displayName();
    case Geometry:
        return QVariant::fromValue(item->geometry());
    case Type:
        return QVariant::fromValue(item->type());
    default:
        return {};
    }
}

QHash<int, QByteArray> GlobalAnnotationModel::roleNames() const
{
    return {{Id, "id"}, {DisplayName, "displayName"}, {Geometry, "geometry"}, {Type, "type"}};
}

AnnotationCombinedModel::AnnotationCombinedModel(QObject* parent) : AnnotationModel(parent) {}

void AnnotationCombinedModel::addModel(AnnotationModel* model)
{
    if (!model) {
        CORV_LOG(corv::log::Error) << "AnnotationCombinedModel: " << "Attempted to add a null model";
        return;
    }
    // Both counts are taken before the append, because the append changes the combined rowCount.
    // With 3 rows present and 2 arriving, rows 3 to 4 are announced. An empty source skips the
    // announcement, as its last row would come before its first, and endInsertRows must stay under
    // the same condition.
    const int count = model->rowCount();
    const int first = rowCount();
    if (count > 0)
        beginInsertRows(QModelIndex(), first, first + count - 1);
    sources.append(model);
    connect(model, &QObject::destroyed, this, &AnnotationCombinedModel::onSourceDestroyed);
    connect(model, &QAbstractItemModel::dataChanged, this, &AnnotationCombinedModel::onDataChanged);
    connect(model, &LayerItemsModel::rowCountChanged, this, &LayerItemsModel::rowCountChanged);
    connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, &AnnotationCombinedModel::onRowsAboutToBeInserted);
    connect(model, &QAbstractItemModel::rowsInserted, this, &AnnotationCombinedModel::onRowsInserted);
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, &AnnotationCombinedModel::onRowsAboutToBeRemoved);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &AnnotationCombinedModel::onRowsRemoved);
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, &AnnotationCombinedModel::onModelAboutToBeReset);
    connect(model, &QAbstractItemModel::modelReset, this, &AnnotationCombinedModel::onModelReset);
    connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, &QAbstractItemModel::layoutAboutToBeChanged);
    connect(model, &QAbstractItemModel::layoutChanged, this, &QAbstractItemModel::layoutChanged);
    if (count > 0)
        endInsertRows();
    emit rowCountChanged();
}

void AnnotationCombinedModel::onSourceDestroyed(QObject* source)
{
    // The source's rows are gone before any removal could be announced: views start over.
    beginResetModel();
    // Qt emits destroyed from the QObject destructor, when the AnnotationModel part is already
    // gone, so the pointer may be compared but not used as a model.
    sources.removeIf([source](const AnnotationModel* model) { return static_cast<const QObject*>(model) == source; });
    // A source can die between its two reset signals. A flag left set would make a later
    // onModelReset end a removal that is no longer open.
    resetInProgress = false;
    endResetModel();
    emit rowCountChanged();
}

int AnnotationCombinedModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    int total = 0;
    for (const AnnotationModel* model : sources)
        total += model->rowCount();
    return total;
}

// Walks the sources, subtracting each row count until the remainder fits. With sources of 3 and 2
// rows, row 4 becomes inner row 1 of the second source, while row 5 runs off the end and gives a
// null model with -1. Empty sources are passed over.
std::pair<AnnotationModel*, int> AnnotationCombinedModel::locate(int row) const
{
    if (row < 0)
        return {nullptr, -1};
    for (AnnotationModel* model : sources) {
        const int count = model->rowCount();
        if (row < count)
            return {model, row};
        row -= count;
    }
    return {nullptr, -1};
}

// Sums the rows of the sources ahead of the given one, so the result does not depend on that
// source's own count and holds both before and after it changes. An unknown or null source gives
// -1.
int AnnotationCombinedModel::offsetOf(const QObject* source) const
{
    int offset = 0;
    for (const AnnotationModel* model : sources) {
        if (static_cast<const QObject*>(model) == source)
            return offset;
        offset += model->rowCount();
    }
    return -1;
}

QVariant AnnotationCombinedModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const auto [model, row] = locate(index.row());
    return model ? model->data(model->index(row, 0), role) : QVariant();
}

AnnotationItem* AnnotationCombinedModel::itemAt(int row) const
{
    const auto [model, inner] = locate(row);
    return model ? model->itemAt(inner) : nullptr;
}

void AnnotationCombinedModel::selectItemById(const QUuid& id)
{
    int offset = 0;
    for (const AnnotationModel* model : sources) {
        // A null id matches nothing and leaves the selection as it was. The loop does not stop at
        // a match, so if two sources hold the id, the later one determines the final selection.
        const int row = id.isNull() ? -1 : model->indexOfId(id);
        if (row >= 0)
            setSelectedIndex(offset + row);
        offset += model->rowCount();
    }
}

AnnotationItem* AnnotationCombinedModel::selectedItem() const
{
    return itemAt(selectedIndex());
}

void AnnotationCombinedModel::onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                            const QList<int>& roles)
{
    const int offset = offsetOf(sender());
    if (offset < 0)
        return;
    emit dataChanged(index(offset + topLeft.row(), 0), index(offset + bottomRight.row(), 0), roles);
}

void AnnotationCombinedModel::onRowsAboutToBeInserted(const QModelIndex& parent, int first, int last)
{
    const int offset = offsetOf(sender());
    if (parent.isValid() || offset < 0)
        return;
    beginInsertRows(QModelIndex(), offset + first, offset + last);
}

void AnnotationCombinedModel::onRowsInserted(const QModelIndex& parent, int, int)
{
    if (parent.isValid() || offsetOf(sender()) < 0)
        return;
    endInsertRows();
    emit rowCountChanged();
}

void AnnotationCombinedModel::onRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    const int offset = offsetOf(sender());
    if (parent.isValid() || offset < 0)
        return;
    beginRemoveRows(QModelIndex(), offset + first, offset + last);
}

void AnnotationCombinedModel::onRowsRemoved(const QModelIndex& parent, int, int)
{
    if (parent.isValid() || offsetOf(sender()) < 0)
        return;
    endRemoveRows();
    emit rowCountChanged();
}

void AnnotationCombinedModel::onModelAboutToBeReset()
{
    const auto* source = qobject_cast<const AnnotationModel*>(sender());
    const int offset = offsetOf(source);
    // The offset test must come first: a failed cast leaves source null, which offsetOf answers
    // with -1.
    if (offset < 0 || source->rowCount() == 0)
        return;
    // Only this source's block is announced as removed, so views keep their state for the other
    // sources. A block of 2 rows at offset 3 is rows 3 to 4.
    beginRemoveRows(QModelIndex(), offset, offset + source->rowCount() - 1);
    resetInProgress = true;
}

void AnnotationCombinedModel::onModelReset()
{
    // A source resets only when it is cleared, so its rows were announced as removed.
    if (resetInProgress) {
        resetInProgress = false;
        endRemoveRows();
    }
    emit rowCountChanged();
}
