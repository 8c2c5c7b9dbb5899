/*
 * Lists three label sizes for a view and words each one with its pixel height. The height comes
 * from heightFunction at every read rather than from a cache, so refreshDescriptions must be
 * called when the heights change. get bundles a row's roles into a map through the same data call.
 */
#include "export/SnapshotLabelSizeModel.h"

namespace exports {

using application::exports::SnapshotLabelSize;

SnapshotLabelSizeModel::SnapshotLabelSizeModel(QObject* parent)
    : QAbstractListModel(parent), sizes{SnapshotLabelSize::SMALL, SnapshotLabelSize::LARGE, SnapshotLabelSize::VERY_LARGE}
{
}

// The list is flat, so a valid parent has no children.
int SnapshotLabelSizeModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(sizes.size()); }

QVariant SnapshotLabelSizeModel::data(const QModelIndex& index, int role) const
{
    // Without a height function even TypeRole returns an empty value.
    if (!index.isValid() || index.row() < 0 || index.row() >= sizes.size() || !heightFunction)
        return {};
    const SnapshotLabelSize size = sizes.at(index.row());
    if (role == TypeRole)
        return static_cast<int>(size);
    if (role != DescriptionRole)
        return {};
    const int height = heightFunction(size);
    switch (size) {
    case SnapshotLabelSize::SMALL:
        return tr("Small (%1 px high)").arg(height);
    case SnapshotLabelSize::LARGE:
        return tr("Large (%1 px high)").arg(height);
    case SnapshotLabelSize::VERY_LARGE:
        return tr("Very large (%1 px high)").arg(height);
    }
    return {};
}

QHash<int, QByteArray> SnapshotLabelSizeModel::roleNames() const
{
    return {{TypeRole, "type"}, {DescriptionRole, "description"}};
}

QVariantMap SnapshotLabelSizeModel::get(int row) const
{
    QVariantMap map;
    // A row out of range gives an empty map, not one with empty values.
    if (row < 0 || row >= rowCount())
        return map;
    const auto names = roleNames();
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        map.insert(QString::fromLatin1(it.value()), data(index(row, 0), it.key()));
    return map;
}

void SnapshotLabelSizeModel::refreshDescriptions()
{
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {DescriptionRole});
}

} // namespace exports
