#pragma once

#include "kwproject/models/LayerItemsModel.h"

#include <QAbstractListModel>
#include <QQmlEngine>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QVariant>

#include <functional>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

class AbstractLayer;
class ImageLayer;

// A proxy that carries the selection of the list model underneath through any number of proxies:
// the selected row lives in the source and is mapped on every read.
class AbstractListFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int selectedProxyIndex READ selectedProxyIndex WRITE setSelectedProxyIndex NOTIFY
                   selectedProxyIndexChanged)
public:
    explicit AbstractListFilterModel(QObject* parent = nullptr);

    void setSourceModel(QAbstractItemModel* model) override;
    Q_INVOKABLE virtual int selectedSourceIndex() const;
    virtual void setSelectedProxyIndex(int proxyIndex);
    int selectedProxyIndex() const;
    Q_INVOKABLE int mapFromSourceIndex(int index) const;
    Q_INVOKABLE int mapToSourceIndex(int proxyIndex) const;
    // The image layer of a proxy row of a layer list; null otherwise.
    ImageLayer* imageLayerAt(int proxyIndex) const;

signals:
    void selectedProxyIndexChanged();
};

// The layers of a layer list whose data is available, with a selected row of its own.
class AbstractLayerFilterModel : public AbstractListFilterModel {
    Q_OBJECT
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
public:
    using AbstractListFilterModel::AbstractListFilterModel;

    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    void setSourceModel(QAbstractItemModel* model) override;
    AbstractLayer* selectedLayer() const;
    ImageLayer* selectedImageLayer() const;
    void selectLayer(AbstractLayer* layer);

signals:
    void selectedIndexChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    AbstractLayer* sourceLayer(int sourceRow) const;

private:
    int m_selectedIndex = -1;
};

// The layers of one kind.
class LayersListFilterModel : public AbstractLayerFilterModel {
    Q_OBJECT
public:
    enum FilterType {
        ALL_LAYERS = 0,
        IMAGE_LAYERS = 1,
        MULTI_BAND_LAYERS = 2,
        INDEX_LAYERS = 3,
        INDEX_OR_DSM_LAYERS = 4,
        DSM_LAYERS = 5,
        OPERATION_LAYERS = 6,
    };
    Q_ENUM(FilterType)

    LayersListFilterModel(QAbstractItemModel* source, AbstractLayer* layerToSelect, int filterType,
                          QObject* parent = nullptr);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    int m_filterType;
};

// The QObject face of the geometry-type filter of item models.
class QGeometryTypeFilterModel : public AbstractListFilterModel {
    Q_OBJECT
    QML_UNCREATABLE("Only creatable in c++")
    Q_PROPERTY(LayerItem* selectedItem READ selectedItem NOTIFY selectedProxyIndexChanged)
public:
    using AbstractListFilterModel::AbstractListFilterModel;
    virtual LayerItem* selectedItem() const = 0;
};

// Layer items whose geometry type is accepted and which pass the added predicates.
template <typename Model>
class GeometryTypeFilterModel : public QGeometryTypeFilterModel {
public:
    // The source's item type: AnnotationItem for an annotation model.
    using Item = decltype(std::declval<const Model&>().itemAt(0));
    using Predicate = std::function<bool(LayerItem*)>;

    explicit GeometryTypeFilterModel(Model* source) : typedSource(source)
    {
        accepted.max_load_factor(1.0f);
        accepted.rehash(8);
        setSourceModel(source);
    }

    void addGeometryType(application::GeometryType type)
    {
        accepted.insert(type);
        invalidateFilter();
    }
    void addFilter(Predicate predicate)
    {
        predicates.push_back(std::move(predicate));
        invalidateFilter();
    }
    LayerItem* selectedItem() const override { return typedSource ? typedSource->selectedItem() : nullptr; }
    // The items behind the accepted rows, in row order, as the source gives them (annotations of
    // an annotation model); rows without an item are left out.
    QList<Item> items() const
    {
        QList<Item> result;
        for (int row = 0; typedSource && row < rowCount(); ++row)
            if (Item item = typedSource->itemAt(mapToSourceIndex(row)))
                result.append(item);
        return result;
    }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex&) const override
    {
        Item item = typedSource ? typedSource->itemAt(sourceRow) : nullptr;
        if (!item || !item->geometry() || !accepted.count(item->geometry()->type()))
            return false;
        for (const Predicate& predicate : predicates)
            if (!predicate(item))
                return false;
        return true;
    }

private:
    Model* typedSource;
    std::unordered_set<application::GeometryType> accepted;
    std::vector<Predicate> predicates;
};

// Layer items whose geometry's visual role is accepted and which pass the added predicates.
class BoundaryFilterModel : public AbstractListFilterModel, public SortableDisplayNamesInterface {
    Q_OBJECT
    Q_INTERFACES(SortableDisplayNamesInterface)
public:
    using Predicate = std::function<bool(LayerItem*)>;

    explicit BoundaryFilterModel(LayerItemsModel* source, QObject* parent = nullptr);

    void addVisualGeometryType(geometry::VisualGeometryType type);
    void addFilter(Predicate predicate);
    QList<LayerItem*> items() const;
    void selectItemById(const QUuid& id);
    LayerItem* selectedItem() const;
    void ensureSelection();

    int displayNameRole() const override;
    QAbstractItemModel* displayNamesModel() override { return this; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    LayerItemsModel* typedSource;
    QSet<geometry::VisualGeometryType> accepted;
    QList<Predicate> predicates;
};

// A sortable model shown in natural, case-insensitive display-name order, selection kept.
class SortedDisplayNamesModel : public AbstractListFilterModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only creatable in c++")
public:
    explicit SortedDisplayNamesModel(SortableDisplayNamesInterface* sortable, QObject* parent = nullptr);

    void setSourceModel(QAbstractItemModel* model) override;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

public:
    Q_INVOKABLE int selectedSourceIndex() const override;
    void setSelectedProxyIndex(int proxyIndex) override;

private:
    SortableDisplayNamesInterface* interface;
};

// Orderings of plain lists of named items.
bool lessByDisplayName(const NamedItemBase* left, const NamedItemBase* right);

// One entry of a check-box list.
class CheckableItem {
public:
    CheckableItem(const QString& name, bool checked, const QVariant& itemReference, bool enabled)
        : name(name), checked(checked), enabled(enabled), itemReference(itemReference)
    {
    }
    bool setName(const QString& value)
    {
        if (name == value)
            return false;
        name = value;
        return true;
    }
    bool setChecked(bool value)
    {
        if (checked == value)
            return false;
        checked = value;
        return true;
    }

    QString name;
    bool checked = false;
    bool enabled = true;
    QVariant itemReference;
};

// Check-box lists: entries with a name, a tick, an enabled flag and the object they stand for.
class CheckableItemModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    QML_UNCREATABLE("Only creatable in c++")
    Q_PROPERTY(int numberOfCheckedItems READ numberOfCheckedItems NOTIFY numberOfCheckedItemsChanged)
public:
    enum ModelRole { Name = Qt::UserRole + 1, Checked, ItemReference, Enabled };
    Q_ENUM(ModelRole)

    explicit CheckableItemModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    int numberOfCheckedItems() const { return m_numberOfCheckedItems; }
    Q_INVOKABLE void checkAll();
    Q_INVOKABLE void uncheckAll();
    Q_INVOKABLE void setItemChecked(int index, bool checked);
    Q_INVOKABLE void setItemExclusivelyChecked(int index);
    Q_INVOKABLE int indexOfFirstCheckedItem() const;

    void setItems(const QList<CheckableItem>& items);
    void addItem(const CheckableItem& item);
    // The boundary lists' name for it.
    void appendItem(const CheckableItem& item) { addItem(item); }
    void clear();
    QList<CheckableItem> items() const { return entries; }
    QVariantList itemReferences() const;
    // The projects import and export controller's name for it.
    QVariantList allItemReferences() const { return itemReferences(); }
    QVariantList checkedItemReferences() const;
    QVariant firstCheckedItemReference() const;
    QObject* itemObjectAt(int row) const;

signals:
    void allItemsChanged();
    void numberOfCheckedItemsChanged();
    void itemCheckedChanged(QVariant sourceObject, bool checked);

protected:
    // The entries shown, for subclasses that read them or reorder them within a layout change
    // (the checked count stays as it is).
    const QList<CheckableItem>& shownEntries() const { return entries; }
    QList<CheckableItem>& shownEntries() { return entries; }

private:
    void setAll(bool checked);

    QList<CheckableItem> entries;
    int m_numberOfCheckedItems = 0;
};
