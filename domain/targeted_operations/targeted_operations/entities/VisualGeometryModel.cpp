/*
 * Finds the annotation shapes whose visual type equals one stored role. Setting the role also
 * prepares the proxy's text filter, but both lookups walk the annotation model row by row and
 * compare the type as a number, so they do not depend on that filter. Set the role first, as it
 * starts as 1.
 */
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
    // A type without a key leaves the bare pattern "^", which matches any text.
    setFilterRegularExpression(QRegularExpression(QStringLiteral("^") + QString::fromLatin1(key ? key : "")));
}

QList<GeometryItem*> VisualGeometryModel::geometries(const QSet<QUuid>& excluded) const
{
    QList<GeometryItem*> result;
    // The guarded pointer turns null once the annotation model is destroyed, so the result is then
    // an empty list.
    if (!m_annotations)
        return result;
    for (int row = 0; row < m_annotations->rowCount(); ++row) {
        const LayerItem* item = m_annotations->LayerItemsModel::itemAt(row);
        GeometryItem* shape = item ? item->geometry() : nullptr;
        if (!shape || static_cast<int>(shape->visualType()) != m_type || excluded.contains(item->id()))
            continue;
        result.append(shape);
    }
    return result;
}

bool VisualGeometryModel::isEmpty() const
{
    if (!m_annotations)
        return true;
    for (int row = 0; row < m_annotations->rowCount(); ++row) {
        const LayerItem* item = m_annotations->LayerItemsModel::itemAt(row);
        const GeometryItem* shape = item ? item->geometry() : nullptr;
        if (shape && static_cast<int>(shape->visualType()) == m_type)
            return false;
    }
    return true;
}

} // namespace tops::entities
