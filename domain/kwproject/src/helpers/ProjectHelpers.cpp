/*
 * Small helpers for layer items: finding a free name, sorting, collecting geometries and testing
 * file kinds. They keep no state and take null layers and items.
 */
#include "kwproject/helpers/ProjectHelpers.h"

#include "core/DisplayTexts.h"
#include "kwproject/helpers/NaturalSort.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/models/LayerItemsModel.h"
#include "kwproject/services/LayerItemsController.h"

#include <QSet>

#include <algorithm>

namespace helpers::project {

// Only items of the same visual type compete for a name, so a point and a polygon may share one. A
// null or foreign model leaves the set empty.
QString uniqueLayerItemName(QObject* itemsModel, const QString& baseName, int visualType)
{
    QSet<QString> names;
    if (auto* model = qobject_cast<LayerItemsModel*>(itemsModel)) {
        for (LayerItem* item : model->layerItems()) {
            // Items without a shape have no role: they take no name away.
            if (item->geometry() && static_cast<int>(item->geometry()->visualType()) == visualType)
                names.insert(item->displayName());
        }
    }
    return helpers::uniqueName(names, baseName, false);
}

QString uniqueLayerItemNameInLayer(AbstractLayer* layer, const QString& baseName, int visualType)
{
    LayerItemsController* controller = layer ? layer->layerItemsController() : nullptr;
    return uniqueLayerItemName(controller ? controller->loadItemsModel() : nullptr, baseName, visualType);
}

bool isMultiLineWithSeveralLines(const corv::geometry::Geometry<>& geometry)
{
    return geometry.kind == corv::geometry::MULTILINE && geometry.parts.size() > 1;
}

// Null objects and those without a display name compare as an empty string and come first. The
// order of equal names is not fixed.
QList<QObject*> sortedByDisplayName(const QList<QObject*>& items)
{
    QList<QObject*> sorted = items;
    std::sort(sorted.begin(), sorted.end(), [](QObject* a, QObject* b) {
        const auto* left = qobject_cast<NamedItemBase*>(a);
        const auto* right = qobject_cast<NamedItemBase*>(b);
        return helpers::naturalLessThan(left ? left->displayName() : QString(),
                                        right ? right->displayName() : QString());
    });
    return sorted;
}

QList<QObject*> itemGeometries(const QList<LayerItem*>& items)
{
    QList<QObject*> geometries;
    geometries.reserve(items.size());
    // A null item adds a null entry, so index i here still matches items[i].
    for (LayerItem* item : items)
        geometries.append(item ? item->geometry() : nullptr);
    return geometries;
}

bool fileKindSelected(int flags, int requestedKinds, int kind)
{
    const bool only = flags & 2;
    const bool except = flags & 4;
    // With neither bit set, or both, there is no filter.
    if (only == except)
        return true;
    // All bits of kind must be requested: with requestedKinds 5, kind 4 matches but kind 6 does
    // not, as 5 & 6 is 4. Kind 0 matches only a request of 0.
    const bool holds = (kind != 0 && (requestedKinds & kind) == kind) || (kind == 0 && requestedKinds == 0);
    return only ? holds : !holds;
}

} // namespace helpers::project
