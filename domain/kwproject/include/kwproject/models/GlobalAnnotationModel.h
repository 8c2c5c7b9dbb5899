#pragma once

#include "kwproject/models/AnnotationModel.h"

// Annotations with only their id, name, shape and geometry type, for plain lists of shapes.
class GlobalAnnotationModel : public AnnotationModel {
    Q_OBJECT
public:
    enum ModelRole {
        Id = Qt::UserRole + 1,
        DisplayName,
        Geometry,
        Type,
    };
    Q_ENUM(ModelRole)

    // Registered with the meta-type system, which creates it by type name.
    Q_INVOKABLE GlobalAnnotationModel() = default;

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

// The annotations of several layers as one list: the rows of each source in source order. The
// sources are not owned; a destroyed source leaves the list at once (announced as a reset).
class AnnotationCombinedModel : public AnnotationModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only creatable in c++")
public:
    explicit AnnotationCombinedModel(QObject* parent = nullptr);

    void addModel(AnnotationModel* model);
    // The exports' name for it.
    void addSourceModel(AnnotationModel* model) { addModel(model); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    void selectItemById(const QUuid& id) override;
    AnnotationItem* selectedItem() const override;
    AnnotationItem* itemAt(int row) const override;

private slots:
    void onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles = {});
    void onRowsAboutToBeInserted(const QModelIndex& parent, int first, int last);
    void onRowsInserted(const QModelIndex& parent, int first, int last);
    void onRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void onRowsRemoved(const QModelIndex& parent, int first, int last);
    void onModelAboutToBeReset();
    void onModelReset();

private:
    // The number of rows before the source; -1 for a model that is not a source.
    int offsetOf(const QObject* source) const;
    // The source holding the combined row and the row inside it.
    std::pair<AnnotationModel*, int> locate(int row) const;
    void onSourceDestroyed(QObject* source);

    QList<AnnotationModel*> sources;
    bool resetInProgress = false;
};
