#include "targeted_operations/entities/VisualGeometryModel.h"

#include "kwproject/models/AnnotationModel.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/VisualGeometryTypes.h"

#include <QMetaEnum>
#include <QRegularExpression>

namespace tops::entities {

VisualGeometryModel::VisualGeometryModel(AnnotationModel* annotations, QObject* parent)
    : AbstractListFilterModel(parent), m_annotations(annotations)
{
}

void VisualGeometryModel::setVisualGeometryType(int type)
{
    m_type = type;
    setFilterRole(LayerItemsModel::VisualType);
    const char* key = QMetaEnum::fromType<geometry::VisualGeometryType>().valueToKey(type);
    setFilterRegularExpression(QRegularExpression(QStringLiteral("^") + QString::fromLatin1(key ? key : "")));
}

QList<GeometryItem*> VisualGeometryModel::geometries(const QSet<QUuid>& excluded) const
{
    return geometriesOfType(m_annotations.data(), m_type, excluded);
}

bool VisualGeometryModel::isEmpty() const
{
    return !hasGeometryOfType(m_annotations.data(), m_type);
}

QList<GeometryItem*> VisualGeometryModel::geometriesOfType(const AnnotationModel* annotations, int type,
                                                           const QSet<QUuid>& excluded)
{
    QList<GeometryItem*> result;
    if (!annotations)
        return result;
    for (int row = 0; row < annotations->rowCount(); ++row) {
        const LayerItem* item = annotations->LayerItemsModel::itemAt(row);
        GeometryItem* shape = item ? item->geometry() : nullptr;
        if (!shape || static_cast<int>(shape->visualType()) != type || excluded.contains(item->id()))
            continue;
        result.append(shape);
    }
    return result;
}

bool VisualGeometryModel::hasGeometryOfType(const AnnotationModel* annotations, int type)
{
    if (!annotations)
        return false;
    for (int row = 0; row < annotations->rowCount(); ++row) {
        const LayerItem* item = annotations->LayerItemsModel::itemAt(row);
        const GeometryItem* shape = item ? item->geometry() : nullptr;
        if (shape && static_cast<int>(shape->visualType()) == type)
            return true;
    }
    return false;
}

} // namespace tops::entities
