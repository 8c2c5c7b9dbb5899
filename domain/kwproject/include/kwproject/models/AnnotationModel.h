#pragma once

#include "kwproject/models/AnnotationColorIndex.h"
#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/LayerItemsModel.h"
#include "kwproject/models/ListModels.h"

#include <QSet>

#include <QList>
#include <memory>
#include <QtQml/qqmlregistration.h>

class ImageLayer;

// The annotations of one layer: the layer-item list with the annotation roles and typed access.
class AnnotationModel : public LayerItemsModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only creatable in c++")
    Q_PROPERTY(AnnotationItem* selectedItem READ selectedItem NOTIFY selectedIndexChanged)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY rowCountChanged)
public:
    enum ModelRole {
        LabelText = LayerItemsModel::VisualType + 1,
        Description,
        Location,
        Thumbnail,
        NumberOfAttachments,
        GeometryIsBeingEdited,
        AnnotationAsyncStatistics,
        IsEligibleForStatistics,
        // The role "AnnotationItem": an enumerator of that name would hide the item class here.
        AnnotationItemRole,
    };
    Q_ENUM(ModelRole)

    explicit AnnotationModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Plain items (boundaries, obstacles) are kept but have no annotation roles or typed access.
    void addItem(LayerItem* item) override;
    void addItem(AnnotationItem* item);
    AnnotationItem* selectedItem() const override;
    AnnotationItem* itemAt(int row) const override;
    AnnotationItem* itemById(const QUuid& id) const override;
    virtual QList<AnnotationItem*> annotationItems() const;
    bool replaceItem(const QUuid& id, AnnotationItem* item);
    // A new filter over this model keeping the annotations of the given geometry types; the caller
    // (normally QML) owns it. No types, no rows.
    Q_INVOKABLE QAbstractItemModel* filteredAnnotationModel(const QList<application::GeometryType>& types);
    // Rebuilds the colour index from the current annotations; it is not kept up to date otherwise.
    void updateAnnotationsByColor();
    // The colour index of the last update; null before the first.
    std::shared_ptr<AnnotationColorFilter> annotationsByColor() const { return colorFilter; }

private:
    void connectItem(AnnotationItem* item);
    void notifyRowOf(const QUuid& id);

    std::shared_ptr<AnnotationColorFilter> colorFilter;
};

// The rows of an annotation model whose shape has one of the accepted visual roles (none at first).
template <typename Model>
class VisualTypeFilterModel : public AbstractListFilterModel {
public:
    explicit VisualTypeFilterModel(Model* source, QObject* parent = nullptr)
        : AbstractListFilterModel(parent), source(source)
    {
        setSourceModel(source);
    }
    void addAcceptedType(geometry::VisualGeometryType type)
    {
        accepted.insert(type);
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex&) const override
    {
        const auto* item = source ? source->itemAt(sourceRow) : nullptr;
        return item && item->geometry() && accepted.contains(item->geometry()->visualType());
    }

private:
    Model* source;
    QSet<geometry::VisualGeometryType> accepted;
};
