/*
 * Keeps a flat list of heap-allocated MapImageData objects for a view, found by capture id through
 * m_index, which maps each id to its row in items. Adding an id that is already present refreshes
 * the existing object instead of adding a row. The model owns the objects and deletes them in
 * clear() and on destruction.
 */
#include "import/ProcessImagesModel.h"

#include "kwmap/MapImageData.h"

ProcessImagesModel::ProcessImagesModel(QObject* parent) : QAbstractListModel(parent) {}

ProcessImagesModel::~ProcessImagesModel()
{
    for (MapImageData* item : items)
        delete item;
}

int ProcessImagesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(items.size());
}

QVariant ProcessImagesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != MapImageDataRole || index.row() < 0 || index.row() >= int(items.size()))
        return {};
    return QVariant::fromValue(static_cast<QObject*>(items[size_t(index.row())]));
}

QHash<int, QByteArray> ProcessImagesModel::roleNames() const { return {{MapImageDataRole, "mapImageData"}}; }

// Takes ownership of item. For a known captureId its values are copied into the existing object
// and item is deleted, so the caller must not use the pointer afterwards.
void ProcessImagesModel::addItem(MapImageData* item, quint64 captureId, const QUuid& imageId)
{
    if (const auto it = m_index.constFind(captureId); it != m_index.constEnd()) {
        MapImageData* existing = items[size_t(*it)];
        existing->setCoordinate(item->coordinate());
        existing->setTransform(item->transform());
        existing->setVisible(item->visible());
        existing->setImageId(imageId);
        delete item;
        return;
    }
    const int row = int(items.size());
    beginInsertRows({}, row, row);
    // Rows are only appended or cleared together here, so a stored row number stays right until
    // clear().
    m_index.insert(captureId, row);
    items.push_back(item);
    endInsertRows();
}

void ProcessImagesModel::updateItemGeometry(quint64 captureId, const QMatrix4x4& transform, const QGeoCoordinate& coordinate,
                                            bool visible)
{
    const auto it = m_index.constFind(captureId);
    if (it == m_index.constEnd())
        return;
    MapImageData* item = items[size_t(*it)];
    item->setCoordinate(coordinate);
    item->setTransform(transform);
    item->setVisible(visible);
}

void ProcessImagesModel::clear()
{
    beginResetModel();
    m_index.clear();
    for (MapImageData* item : items)
        delete item;
    items.clear();
    endResetModel();
}
