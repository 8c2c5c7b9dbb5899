/*
 * Provides proxy models that filter or sort a list while sharing the source's selection, plus a
 * standalone list of checkable entries. The basic proxies store no selection: a proxy row is
 * mapped one level down and written to the source, and a chain of proxies repeats this until a
 * plain list model is reached. Changes travel back up as selectedProxyIndexChanged. Layer filters
 * differ, since they keep a selected proxy row of their own that the source never sees. The
 * checkable list keeps a running count of checked entries, which has to follow each change to the
 * entries.
 */
#include "kwproject/models/ListModels.h"

#include "kwproject/helpers/NaturalSort.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayersListModel.h"
#include "qtgenerics/AbstractListModel.h"

// --- AbstractListFilterModel ---

AbstractListFilterModel::AbstractListFilterModel(QObject* parent) : QSortFilterProxyModel(parent)
{
    // Re-sorting moves rows without touching the source selection, so the proxy index derived from
    // it may differ and has to be announced.
    connect(this, &QAbstractItemModel::layoutChanged, this, &AbstractListFilterModel::selectedProxyIndexChanged);
}

// Accepts a list model or another proxy of this kind, because the selection can only be followed
// through those two types. With a different model or null, the current source stays in place.
void AbstractListFilterModel::setSourceModel(QAbstractItemModel* model)
{
    if (auto* list = qobject_cast<AbstractListModel*>(model)) {
        QSortFilterProxyModel::setSourceModel(model);
        connect(list, &AbstractListModel::selectedIndexChanged, this,
                &AbstractListFilterModel::selectedProxyIndexChanged);
    } else if (auto* filter = qobject_cast<AbstractListFilterModel*>(model)) {
        QSortFilterProxyModel::setSourceModel(model);
        connect(filter, &AbstractListFilterModel::selectedProxyIndexChanged, this,
                &AbstractListFilterModel::selectedProxyIndexChanged);
    }
}

// The result is in the row numbering of the direct source. When that source is itself a proxy, its
// own proxy index is the right value, so the lookup recurses down the chain.
int AbstractListFilterModel::selectedSourceIndex() const
{
    if (auto* list = qobject_cast<AbstractListModel*>(sourceModel()))
        return list->selectedIndex();
    if (auto* filter = qobject_cast<AbstractListFilterModel*>(sourceModel()))
        return filter->selectedProxyIndex();
    return -1;
}

// Derived on each call instead of stored. It is -1 both when nothing is selected and when the
// filter hides the selected row.
int AbstractListFilterModel::selectedProxyIndex() const
{
    return mapFromSourceIndex(selectedSourceIndex());
}

void AbstractListFilterModel::setSelectedProxyIndex(int proxyIndex)
{
    // An out-of-range proxy index becomes -1 here and is still passed to the source, not dropped.
    const int source = mapToSourceIndex(proxyIndex);
    if (auto* list = qobject_cast<AbstractListModel*>(sourceModel()))
        list->setSelectedIndex(source);
    else if (auto* filter = qobject_cast<AbstractListFilterModel*>(sourceModel()))
        filter->setSelectedProxyIndex(source);
}

// A hidden row yields an invalid index, whose row() is -1. With four source rows of which an
// unsorted filter accepts 1 and 3, source row 3 maps to 1 and source row 2 maps to -1.
int AbstractListFilterModel::mapFromSourceIndex(int index) const
{
    QAbstractItemModel* source = sourceModel();
    if (!source || index < 0 || index >= source->rowCount())
        return -1;
    return mapFromSource(source->index(index, 0)).row();
}

// Inverse of mapFromSourceIndex: in the same example, proxy row 1 gives source row 3, while proxy
// row 2 is past the end and gives -1.
int AbstractListFilterModel::mapToSourceIndex(int proxyIndex) const
{
    if (!sourceModel() || proxyIndex < 0 || proxyIndex >= rowCount())
        return -1;
    return mapToSource(index(proxyIndex, 0)).row();
}

// Works only when the direct source is a layer model; on top of another proxy the cast fails and
// the result is null. Layers that are not image layers give null too.
ImageLayer* AbstractListFilterModel::imageLayerAt(int proxyIndex) const
{
    auto* layers = qobject_cast<AbstractLayerModel*>(sourceModel());
    const int row = mapToSourceIndex(proxyIndex);
    return layers && row >= 0 ? qobject_cast<ImageLayer*>(layers->itemAt(row)) : nullptr;
}

// --- AbstractLayerFilterModel ---

void AbstractLayerFilterModel::setSelectedIndex(int index)
{
    if (m_selectedIndex == index)
        return;
    m_selectedIndex = index;
    emit selectedIndexChanged();
}

// The stored selection is a row of the old mapping and means nothing for a new source, so it is
// cleared first. Callers choose a layer again afterwards with selectLayer.
void AbstractLayerFilterModel::setSourceModel(QAbstractItemModel* model)
{
    setSelectedIndex(-1);
    AbstractListFilterModel::setSourceModel(model);
}

AbstractLayer* AbstractLayerFilterModel::sourceLayer(int sourceRow) const
{
    auto* layers = qobject_cast<AbstractLayerModel*>(sourceModel());
    return layers ? layers->itemAt(sourceRow) : nullptr;
}

// Hides rows whose layer is missing or has no data item available. LayersListFilterModel applies
// this test before its own.
bool AbstractLayerFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    AbstractLayer* layer = sourceLayer(sourceRow);
    return layer && layer->dataItemAvailable();
}

AbstractLayer* AbstractLayerFilterModel::selectedLayer() const
{
    // The stored value is a proxy row, so it has to be mapped before the source is asked. No
    // selection, or a row beyond the current count, ends as null.
    const int row = mapToSourceIndex(m_selectedIndex);
    return row >= 0 ? sourceLayer(row) : nullptr;
}

ImageLayer* AbstractLayerFilterModel::selectedImageLayer() const
{
    return qobject_cast<ImageLayer*>(selectedLayer());
}

// Selects by layer id and falls back to the first visible row. A null layer and one that the
// filter hides both end at row 0, or at -1 when no row is visible.
void AbstractLayerFilterModel::selectLayer(AbstractLayer* layer)
{
    int selection = -1;
    auto* layers = qobject_cast<AbstractLayerModel*>(sourceModel());
    if (layer && layers) {
        const int source = layers->indexOf(layer->id());
        selection = mapFromSourceIndex(source);
    }
    if (selection < 0)
        selection = rowCount() > 0 ? 0 : -1;
    setSelectedIndex(selection);
}

// --- LayersListFilterModel ---

LayersListFilterModel::LayersListFilterModel(QAbstractItemModel* source, AbstractLayer* layerToSelect, int filterType,
                                             QObject* parent)
    : AbstractLayerFilterModel(parent), m_filterType(filterType)
{
    // The order matters: the filter type is set in the initialiser list because the filter reads
    // it, and the layer can only be looked up once a source is attached.
    setSourceModel(source);
    selectLayer(layerToSelect);
}

bool LayersListFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (!AbstractLayerFilterModel::filterAcceptsRow(sourceRow, sourceParent))
        return false;
    AbstractLayer* layer = sourceLayer(sourceRow);
    auto* image = qobject_cast<ImageLayer*>(layer);
    // True only when image is non-null, which the bandCount call below relies on.
    const bool imageType = image && layer->layerType() == application::LayerType::IMAGE;
    const auto kind = image ? image->imageLayerType() : application::ImageLayerType::INVALID;
    switch (m_filterType) {
    case ALL_LAYERS:
        return true;
    case IMAGE_LAYERS:
        return imageType;
    // Needs two bands or more: a layer with one band is rejected, one with two is kept.
    case MULTI_BAND_LAYERS:
        return imageType && image->bandCount() >= 2;
    case INDEX_LAYERS:
        return imageType && kind == application::ImageLayerType::INDEX;
    case INDEX_OR_DSM_LAYERS:
        return imageType && (kind == application::ImageLayerType::INDEX || kind == application::ImageLayerType::DSM);
    // Tests the image kind alone, so the layer type does not have to be IMAGE as it does for the
    // index filters.
    case DSM_LAYERS:
        return image && kind == application::ImageLayerType::DSM;
    case OPERATION_LAYERS:
        return image && layer->layerType() == application::LayerType::TARGETED_OPERATION;
    // An unknown filter value gives an empty list instead of an unfiltered one.
    default:
        return false;
    }
}

// --- BoundaryFilterModel ---

BoundaryFilterModel::BoundaryFilterModel(LayerItemsModel* source, QObject* parent)
    : AbstractListFilterModel(parent), typedSource(source)
{
    // typedSource is already set at this point, and the row filter depends on it: with a null
    // typedSource it rejects each row.
    setSourceModel(source);
}

// The accepted set works as an allow list. While it is empty no row passes, so at least one type
// must be added before items appear.
void BoundaryFilterModel::addVisualGeometryType(geometry::VisualGeometryType type)
{
    accepted.insert(type);
    invalidateFilter();
}

// Predicates are combined with AND and run after the geometry type check, so they receive a
// non-null item that has a geometry.
void BoundaryFilterModel::addFilter(Predicate predicate)
{
    predicates.append(std::move(predicate));
    invalidateFilter();
}

bool BoundaryFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    LayerItem* item = typedSource ? typedSource->itemAt(sourceRow) : nullptr;
    if (!item || !item->geometry() || !accepted.contains(item->geometry()->visualType()))
        return false;
    for (const Predicate& predicate : predicates)
        if (!predicate(item))
            return false;
    return true;
}

// Returns the visible items in proxy order, which is why each proxy row is mapped back before the
// source is read.
QList<LayerItem*> BoundaryFilterModel::items() const
{
    QList<LayerItem*> result;
    if (!typedSource)
        return result;
    for (int row = 0; row < rowCount(); ++row)
        if (LayerItem* item = typedSource->itemAt(mapToSourceIndex(row)))
            result.append(item);
    return result;
}

// Goes straight to the source and bypasses the filter. The selected item may therefore be hidden,
// in which case selectedItem returns it while selectedProxyIndex is -1.
void BoundaryFilterModel::selectItemById(const QUuid& id)
{
    if (typedSource)
        typedSource->selectItemById(id);
}

LayerItem* BoundaryFilterModel::selectedItem() const
{
    return typedSource ? typedSource->selectedItem() : nullptr;
}

// Moves the selection to the first visible row when the selected item is hidden or absent. With no
// visible rows, -1 is written to the source.
void BoundaryFilterModel::ensureSelection()
{
    int row = selectedProxyIndex();
    if (row == -1 && rowCount() > 0)
        row = 0;
    setSelectedProxyIndex(row);
}

int BoundaryFilterModel::displayNameRole() const
{
    return typedSource ? typedSource->displayNameRole() : -1;
}

// --- SortedDisplayNamesModel ---

SortedDisplayNamesModel::SortedDisplayNamesModel(SortableDisplayNamesInterface* sortable, QObject* parent)
    : AbstractListFilterModel(parent), interface(sortable)
{
    setSortCaseSensitivity(Qt::CaseInsensitive);
    if (interface) {
        setSourceModel(interface->displayNamesModel());
        setSortRole(interface->displayNameRole());
    }
    // A proxy keeps the source order until sort names a column. Calling it last means the source
    // and the sort role are already known.
    sort(0, Qt::AscendingOrder);
}

// Unlike the base class, which ignores an unsupported model, this override drops the current
// source, so the list becomes empty.
void SortedDisplayNamesModel::setSourceModel(QAbstractItemModel* model)
{
    if (qobject_cast<AbstractListModel*>(model) || qobject_cast<AbstractListFilterModel*>(model)) {
        AbstractListFilterModel::setSourceModel(model);
        return;
    }
    // The selection connection was made outside the Qt base class. Without this call, the old
    // model would keep triggering selectedProxyIndexChanged.
    if (sourceModel())
        disconnect(sourceModel(), nullptr, this, nullptr);
    QSortFilterProxyModel::setSourceModel(nullptr);
}

namespace {
bool isSelectableSource(const QAbstractItemModel* model)
{
    return qobject_cast<const AbstractListModel*>(model) || qobject_cast<const AbstractListFilterModel*>(model);
}
} // namespace

int SortedDisplayNamesModel::selectedSourceIndex() const
{
    return isSelectableSource(sourceModel()) ? AbstractListFilterModel::selectedSourceIndex() : -1;
}

void SortedDisplayNamesModel::setSelectedProxyIndex(int proxyIndex)
{
    if (isSelectableSource(sourceModel()))
        AbstractListFilterModel::setSelectedProxyIndex(proxyIndex);
}

// Compares the text found under the sort role, so the order follows setSortRole; without an
// interface the role stays at Qt's default, the display role.
bool SortedDisplayNamesModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    return helpers::naturalLessThan(left.data(sortRole()).toString(), right.data(sortRole()).toString());
}

// Applies the comparison of SortedDisplayNamesModel to items directly. Both pointers must be
// non-null.
bool lessByDisplayName(const NamedItemBase* left, const NamedItemBase* right)
{
    return helpers::naturalLessThan(left->displayName(), right->displayName());
}

// --- CheckableItemModel ---

CheckableItemModel::CheckableItemModel(QObject* parent) : QAbstractListModel(parent) {}

int CheckableItemModel::rowCount(const QModelIndex&) const
{
    return static_cast<int>(entries.size());
}

QVariant CheckableItemModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= entries.size())
        return {};
    const CheckableItem& entry = entries.at(index.row());
    switch (role) {
    case Name:
        return entry.name;
    case Checked:
        return entry.checked;
    case ItemReference:
        return entry.itemReference;
    case Enabled:
        return entry.enabled;
    default:
        return {};
    }
}

bool CheckableItemModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= entries.size())
        return false;
    CheckableItem& entry = entries[index.row()];
    if (role == Name) {
        if (!entry.setName(value.toString()))
            return false;
    } else if (role == Checked) {
        const bool checked = value.toBool();
        // The entry decides whether it takes the value. On refusal the counter stays as it is and
        // no signal is sent.
        if (!entry.setChecked(checked))
            return false;
        const int before = m_numberOfCheckedItems;
        // Keeps the counter between 0 and the number of entries. With three entries and one
        // checked, checking another gives 2 and one signal; a step that would leave the range
        // changes nothing and stays silent.
        if (checked && m_numberOfCheckedItems + 1 <= entries.size())
            ++m_numberOfCheckedItems;
        else if (!checked && m_numberOfCheckedItems > 0)
            --m_numberOfCheckedItems;
        if (m_numberOfCheckedItems != before)
            emit numberOfCheckedItemsChanged();
        emit itemCheckedChanged(entry.itemReference, checked);
    }
    emit dataChanged(index, index);
    return true;
}

QHash<int, QByteArray> CheckableItemModel::roleNames() const
{
    return {{Name, "name"}, {Checked, "checked"}, {ItemReference, "itemReference"}, {Enabled, "enabled"}};
}

// Runs through setData for each row, so the counter and the per-item signals stay correct.
// allItemsChanged follows once, for listeners that want a single notice.
void CheckableItemModel::setAll(bool checked)
{
    for (int row = 0; row < entries.size(); ++row)
        setData(index(row), checked, Checked);
    emit allItemsChanged();
}

void CheckableItemModel::checkAll()
{
    setAll(true);
}

void CheckableItemModel::uncheckAll()
{
    setAll(false);
}

void CheckableItemModel::setItemChecked(int row, bool checked)
{
    if (row < 0 || row >= entries.size())
        return;
    setData(index(row), checked, Checked);
}

// Unchecking comes first so that the chosen row is the one left checked. An invalid row still
// unchecks the others and then checks nothing.
void CheckableItemModel::setItemExclusivelyChecked(int row)
{
    uncheckAll();
    setItemChecked(row, true);
}

int CheckableItemModel::indexOfFirstCheckedItem() const
{
    for (int row = 0; row < entries.size(); ++row)
        if (entries.at(row).checked)
            return row;
    return -1;
}

void CheckableItemModel::setItems(const QList<CheckableItem>& items)
{
    beginResetModel();
    entries = items;
    endResetModel();
    // The new entries bring their own checked flags without passing through setData, so the
    // counter is recomputed from them. itemCheckedChanged is not sent for them.
    const int count = static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                                     [](const CheckableItem& entry) { return entry.checked; }));
    if (count != m_numberOfCheckedItems) {
        m_numberOfCheckedItems = count;
        emit numberOfCheckedItemsChanged();
    }
}

void CheckableItemModel::addItem(const CheckableItem& item)
{
    const int row = static_cast<int>(entries.size());
    // Views must be told the row before the list grows; the new row number equals the old size.
    beginInsertRows(QModelIndex(), row, row);
    entries.append(item);
    endInsertRows();
    // The size already includes the new entry: with two of two checked, adding a checked third
    // tests 2 + 1 <= 3 and the counter becomes 3.
    if (item.checked && m_numberOfCheckedItems + 1 <= entries.size()) {
        ++m_numberOfCheckedItems;
        emit numberOfCheckedItemsChanged();
    }
}

void CheckableItemModel::clear()
{
    beginResetModel();
    entries.clear();
    endResetModel();
    // Signalled after the reset, so a listener that reads the model finds it already empty.
    if (m_numberOfCheckedItems != 0) {
        m_numberOfCheckedItems = 0;
        emit numberOfCheckedItemsChanged();
    }
}

QVariantList CheckableItemModel::itemReferences() const
{
    QVariantList references;
    for (const CheckableItem& entry : entries)
        references.append(entry.itemReference);
    return references;
}

QVariantList CheckableItemModel::checkedItemReferences() const
{
    QVariantList references;
    for (const CheckableItem& entry : entries)
        if (entry.checked)
            references.append(entry.itemReference);
    return references;
}

// Follows row order and returns an invalid QVariant when nothing is checked.
QVariant CheckableItemModel::firstCheckedItemReference() const
{
    for (const CheckableItem& entry : entries)
        if (entry.checked)
            return entry.itemReference;
    return {};
}

// Null for a row out of range, and also when the stored reference does not hold a QObject pointer.
QObject* CheckableItemModel::itemObjectAt(int row) const
{
    if (row < 0 || row >= entries.size())
        return nullptr;
    return entries.at(row).itemReference.value<QObject*>();
}
