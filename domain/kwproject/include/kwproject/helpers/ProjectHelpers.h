#pragma once

#include "kwproject/models/VisualGeometryTypes.h"

#include "geometryio/Geometry.h"

#include <QList>
#include <QObject>
#include <QString>

class AbstractLayer;
class LayerItem;

namespace helpers::project {

// A name for a new item of that visual role that no item of the same role in the model bears.
QString uniqueLayerItemName(QObject* itemsModel, const QString& baseName, int visualType);
// The same over the items of a layer (its items model is loaded when needed).
QString uniqueLayerItemNameInLayer(AbstractLayer* layer, const QString& baseName, int visualType);

// A multi-line geometry of two or more lines.
bool isMultiLineWithSeveralLines(const corv::geometry::Geometry<>& geometry);

// A sorted copy (natural, case-insensitive display-name order) of named objects. The annotations
// export screen, meant to list a layer's items through it, keeps them in model order as its own
// screen's rule says, so nothing calls it today.
QList<QObject*> sortedByDisplayName(const QList<QObject*>& items);
// The geometry of each item, null where an item has none.
QList<QObject*> itemGeometries(const QList<LayerItem*>& items);

// Whether the listing options select a file kind: flag 2 lists only the requested kinds, flag 4
// all but the requested ones, neither or both list everything.
bool fileKindSelected(int flags, int requestedKinds, int kind);

} // namespace helpers::project
