/*
 * Builds layer items from geometry records and gives colour, fill and names to items. The overload
 * taking a bare visual type settles that type, wraps it in settings and passes on to the other
 * overload, which does the construction. The result is a raw pointer that the caller has to take
 * over, or null when no item could be made.
 */
#include "kwproject/models/VisualGeometryFactory.h"

#include "common/Product.h"
#include "core/DisplayTexts.h"
#include "kwproject/helpers/GeometryAttributes.h"
#include "kwproject/models/AnnotationItem.h"
#include "utils/Log.h"

#include <QSet>

using geometry::VisualGeometryType;

namespace VisualGeometryFactory {

LayerItem* createLayerItem(GeometryRecord geometry, QObject* layer, VisualGeometryType visualType, const QString& name,
                           const QUuid& id)
{
    // UNSET asks for the type to be read from the record itself. If that also yields UNSET, the
    // switch in the other overload refuses it.
    if (visualType == VisualGeometryType::UNSET) {
        visualType = helpers::geometry::geometryVisualType(geometry);
    }
    return createLayerItem(std::move(geometry), layer, VisualGeometryTypeSettings(visualType), name, id);
}

LayerItem* createLayerItem(GeometryRecord geometry, QObject* layer, const VisualGeometryTypeSettings& settings,
                           const QString& name, const QUuid& id)
{
    std::unique_ptr<GeometryItem> shape(GeometryItem::fromGeometry(geometry));
    if (!shape) {
        CORV_LOG(corv::log::Error) << "Invalid geometry used to create layer item.";
        return nullptr;
    }
    const int type = static_cast<int>(settings.type);
    // Without this bound, a value above OBSTACLE_SAM would fall into the default branch below and
    // come out as an annotation.
    if (type > static_cast<int>(VisualGeometryType::OBSTACLE_SAM)) {
        return nullptr;
    }
    // The id is fixed at construction.
    const QUuid itemId = id.isNull() ? QUuid::createUuid() : id;
    std::unique_ptr<LayerItem> item;
    switch (settings.type) {
    case VisualGeometryType::UNSET:
        CORV_LOG(corv::log::Error) << "VisualGeometryFactory: No visual geometry type defined for creating a layerItem.";
        return nullptr;
    case VisualGeometryType::BOUNDARY:
    case VisualGeometryType::OBSTACLE:
    case VisualGeometryType::BOUNDARY_SAM:
    case VisualGeometryType::OBSTACLE_SAM:
        item = std::make_unique<LayerItem>(QString(), itemId);
        break;
    // The TOPS kinds land here too: BOUNDARY becomes a plain LayerItem, while BOUNDARY_TOPS
    // becomes an AnnotationItem.
    default: {
        auto annotation = std::make_unique<AnnotationItem>(layer, nullptr, itemId);
        if (!Product::isDornal()) {
            annotation->setFromFeature(geometry);
        }
        item = std::move(annotation);
        break;
    }
    }
    // The type has to be set before release(), which hands the shape to the item and leaves this
    // pointer null.
    shape->setVisualType(settings.type);
    item->setGeometry(shape.release());
    item->applySettings(name, geometry, settings);
    return item.release();
}

void applyVisualType(EditableAnnotationItem* item, VisualGeometryType visualType)
{
    if (item == nullptr) {
        return;
    }
    const VisualGeometryTypeSettings settings(visualType);
    item->setColor(settings.color);
    item->setFilled(settings.filled);
    // An item without geometry still gets its colour and fill.
    if (GeometryItem* g = item->geometry()) {
        g->setVisualType(visualType);
    }
}

void nameUnnamedItems(const QList<LayerItem*>& newItems, const QList<LayerItem*>& existingItems,
                      const QString& baseName)
{
    QSet<QString> taken;
    for (const LayerItem* item : existingItems) {
        if (item) {
            taken.insert(item->displayName());
        }
    }
    QList<LayerItem*> unnamed;
    for (LayerItem* item : newItems) {
        if (item && item->displayName().isEmpty()) {
            unnamed.append(item);
        }
    }
    // A single unnamed item takes the base name as it is; several are numbered against the taken
    // names and each other.
    if (unnamed.size() == 1) {
        unnamed.first()->setDisplayName(baseName);
        return;
    }
    for (LayerItem* item : unnamed) {
        const QString name = helpers::uniqueName(taken, baseName, false);
        item->setDisplayName(name);
        // Recording each name at once keeps the next uniqueName call from returning it again.
        taken.insert(name);
    }
}

} // namespace VisualGeometryFactory
