#pragma once

#include "kwproject/models/ListModels.h"

#include <QList>
#include <QPointer>
#include <QSet>
#include <QUuid>

class AnnotationModel;
class GeometryItem;

namespace tops::entities {

// Picks the geometries of one visual role (boundary, obstacle, spray area) out of an operation
// layer's annotations. The annotation model is read directly; the proxy itself shows no rows.
class VisualGeometryModel : public AbstractListFilterModel {
public:
    explicit VisualGeometryModel(AnnotationModel* annotations, QObject* parent = nullptr);

    void setVisualGeometryType(int type);
    // The geometry items of the stored role, in model order, leaving out the items in `excluded`.
    QList<GeometryItem*> geometries(const QSet<QUuid>& excluded = {}) const;
    bool isEmpty() const;


private:
    QPointer<AnnotationModel> m_annotations;
    int m_type = 1;
};

} // namespace tops::entities
