#pragma once

#include "kwproject/models/AnnotationModel.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tellan::controllers {

// The operation layer's own boundaries and obstacles as two lists over the selected layer's
// annotations; both are rebuilt when the annotation model changes.
class TOpsAnnotationListController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The two views are VisualTypeFilterModel<AnnotationModel> objects; a class template has no
    // meta-object of its own, so QML sees them through their model base.
    Q_PROPERTY(QAbstractItemModel* boundariesModel READ boundariesModel NOTIFY boundariesModelChanged)
    Q_PROPERTY(QAbstractItemModel* obstaclesModel READ obstaclesModel NOTIFY obstaclesModelChanged)
public:
    explicit TOpsAnnotationListController(QObject* parent = nullptr);
    ~TOpsAnnotationListController() override;

    VisualTypeFilterModel<AnnotationModel>* boundariesModel() const;
    VisualTypeFilterModel<AnnotationModel>* obstaclesModel() const;

signals:
    void boundariesModelChanged();
    void obstaclesModelChanged();
    void projectChanged();

private:
    void rebuild();

    std::unique_ptr<VisualTypeFilterModel<AnnotationModel>> m_boundariesModel;
    std::unique_ptr<VisualTypeFilterModel<AnnotationModel>> m_obstaclesModel;
};

} // namespace tellan::controllers
