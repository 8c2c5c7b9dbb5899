#pragma once

#include "kwproject/models/VisualGeometryTypeSettings.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

class EditableAnnotationItem;
class LayerItem;

// Turns vector records into the layer items that show them, with the drawing settings of their
// visual role: boundaries and obstacles become plain layer items, annotation kinds annotation
// items of the given layer.
namespace VisualGeometryFactory {

using GeometryRecord = corv::geometry::Geometry<>;

// UNSET takes the role from the record's "visualType" attribute.
LayerItem* createLayerItem(GeometryRecord geometry, QObject* layer, geometry::VisualGeometryType visualType,
                           const QString& name = {}, const QUuid& id = {});
// Null (logged) for a record without shape and for an UNSET role; the caller owns the result.
LayerItem* createLayerItem(GeometryRecord geometry, QObject* layer, const VisualGeometryTypeSettings& settings,
                           const QString& name = {}, const QUuid& id = {});
void applyVisualType(EditableAnnotationItem* item, geometry::VisualGeometryType visualType);
// Names the new items that have an empty name: one alone gets the base name as it is;
// several, in order, get the base name made unique against the existing items and the names
// given before it.
void nameUnnamedItems(const QList<LayerItem*>& newItems, const QList<LayerItem*>& existingItems,
                      const QString& baseName);

} // namespace VisualGeometryFactory
