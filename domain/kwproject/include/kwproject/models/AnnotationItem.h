#pragma once

#include "kwproject/models/AttachmentModel.h"
#include "kwproject/models/LayerItem.h"

#include <QPointer>

class AbstractAsyncStatistics;
class AnnotationAsyncStatistics;

// One annotation of a layer: a layer item with a free description, attached files and a map
// location. The layer is the image layer whose raster lies under it, when there is one.
class AnnotationItem : public LayerItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only creatable in c++")
    Q_MOC_INCLUDE("kwproject/models/AsyncStatistics.h")
    Q_PROPERTY(QGeoCoordinate location READ location NOTIFY locationChanged)
    Q_PROPERTY(AttachmentModel* attachmentModel READ attachmentModel CONSTANT)
    Q_PROPERTY(application::GeometryType type READ type CONSTANT)
    Q_PROPERTY(AbstractAsyncStatistics* annotationAsyncStatistics READ annotationAsyncStatistics NOTIFY
                   annotationAsyncStatisticsChanged)
    Q_PROPERTY(AbstractAsyncStatistics* annotationAsyncStatisticsVisible READ annotationAsyncStatisticsVisible NOTIFY
                   annotationAsyncStatisticsVisibleChanged)
    Q_PROPERTY(bool geometryIsBeingEdited READ geometryIsBeingEdited NOTIFY geometryIsBeingEditedChanged)
    Q_PROPERTY(bool canExplode READ canExplode NOTIFY geometryChanged)

public:
    explicit AnnotationItem(QObject* layer = nullptr, QObject* parent = nullptr, QUuid id = QUuid::createUuid());
    // Deletes the two statistics objects first, while the item they read is still whole.
    ~AnnotationItem() override;

    AttachmentModel* attachmentModel() const { return m_attachmentModel; }
    // The image layer under the annotation; null for any other kind of layer.
    QObject* imageLayer() const { return m_imageLayer; }
    QString description() const { return m_description; }
    // Statistics of the raster under the shape (all values, and the values inside the colour
    // map's user range); null without an image layer. Made with the item and remade with each
    // new geometry.
    AbstractAsyncStatistics* annotationAsyncStatistics() const;
    AbstractAsyncStatistics* annotationAsyncStatisticsVisible() const;
    // The base operation, then fresh statistics for the new shape.
    void setGeometry(GeometryItem* value) override;
    void setDescription(const QString& value);
    bool geometryIsBeingEdited() const { return m_geometryIsBeingEdited; }
    void setGeometryIsBeingEdited(bool value);
    QGeoCoordinate location() const;
    bool canExplode() const;
    // The display name on one line, cut to 60 characters with an ellipsis.
    QString labelText() const;
    int numberOfAttachments() const { return m_attachmentModel ? m_attachmentModel->rowCount() : 0; }
    // The file URL of the first attachment when it can be shown, else empty.
    QString thumbnail() const;

    Q_INVOKABLE virtual bool isEligibleForStatistics() const;
    corv::geometry::Geometry<> toFeature(bool withPointAttributes) const override;
    // Description and attachments of a record.
    void setFromFeature(const corv::geometry::Geometry<>& feature);

signals:
    void descriptionChanged();
    void locationChanged();
    void annotationAsyncStatisticsChanged();
    void annotationAsyncStatisticsVisibleChanged();
    void geometryIsBeingEditedChanged();

private:
    static constexpr int kLabelLength = 60;
    static QString shortenedLabel(const QString& name);
    void rebuildStatistics();
    void rebuildVisibleStatistics();
    // Kind 0: all values; 1: those inside the colour map's user range.
    void renewStatistics(AnnotationAsyncStatistics*& slot, int kind);

    AttachmentModel* m_attachmentModel;
    QString m_description;
    // The image layer (any other layer gives none); not owned, so a layer deleted before its items
    // leaves the item without one.
    QPointer<QObject> m_imageLayer;
    AnnotationAsyncStatistics* m_annotationAsyncStatistics = nullptr;
    AnnotationAsyncStatistics* m_annotationAsyncStatisticsVisible = nullptr;
    bool m_geometryIsBeingEdited = false;
};

// An annotation whose label, colour, fill, description and geometry are edited: the working copy
// of a stored annotation, or a new one.
class EditableAnnotationItem : public AnnotationItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString labelText READ labelText WRITE setDisplayName NOTIFY displayNameChanged)
    Q_PROPERTY(bool filled READ filled WRITE setFilled NOTIFY filledChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(EditableGeometryItem* geometry READ geometry NOTIFY geometryChanged)
    Q_PROPERTY(bool isEditGeometrySupported READ isEditGeometrySupported CONSTANT)

public:
    // A copy for a layer under a new id; with copyAttachmentFiles the attached files are copied too.
    EditableAnnotationItem(const AnnotationItem* source, QObject* layer, bool copyAttachmentFiles,
                           QObject* parent = nullptr);
    // The working copy of a stored annotation: same layer, same id, same attachment files.
    explicit EditableAnnotationItem(const AnnotationItem* source, QObject* parent = nullptr);
    // Without geometry; the caller gives it one.
    explicit EditableAnnotationItem(QObject* layer, QObject* parent = nullptr);
    // A new annotation of one point.
    EditableAnnotationItem(QObject* layer, application::GeometryType type, const QGeoCoordinate& first,
                           QObject* parent = nullptr);

    static EditableAnnotationItem* copyWithAttachmentFiles(const AnnotationItem* source, QObject* layer);
    static EditableAnnotationItem* copy(const AnnotationItem* source, QObject* layer, bool copyAttachmentFiles);

    // The same object as the base's geometry, held here with its editable type.
    EditableGeometryItem* geometry() const override { return m_geometry; }
    // Takes the given geometry over: the item keeps an editable copy and disposes of the original.
    void setGeometry(GeometryItem* value) override;
    bool isEditGeometrySupported() const;
    Q_INVOKABLE bool isEligibleForStatistics() const override;
    bool hasChanges(const AnnotationItem* stored) const;

private:
    EditableAnnotationItem(const AnnotationItem* source, QObject* layer, bool copyAttachmentFiles, QObject* parent,
                           QUuid id);

    EditableGeometryItem* m_geometry = nullptr;
};
