#pragma once

#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/LayerItemsModel.h"

#include <QList>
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

    // Makes every layer's items annotations: installs this model for annotation layers and the
    // annotation item for items read or imported from files.
    static void install();
    // The item of one stored or imported feature (an annotation for annotation roles); null when
    // its geometry cannot be read.
    static LayerItem* createItem(const corv::geometry::Geometry<>& feature, ImageLayer* layer,
                                 geometry::VisualGeometryType visualType);

private:
    void connectItem(AnnotationItem* item);
    void notifyRowOf(const QUuid& id);
};
