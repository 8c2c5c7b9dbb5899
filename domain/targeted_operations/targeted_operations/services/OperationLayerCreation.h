#pragma once

#include "kwproject/models/VisualGeometryTypes.h"

#include "geometryio/Geometry.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class AbstractLayer;
class ImageLayer;
class ImageManager;
class LayerItem;
namespace data::storage {
class Layer;
}

namespace tops::services {

// One boundary or obstacle to copy into a new operation layer, read on the GUI thread.
struct OperationItemCopy {
    corv::geometry::Geometry<> geometry;
    geometry::VisualGeometryType visualType;
    QString name;
};

// Copies of the boundary and obstacle items (layer items with a geometry; others are left out):
// boundaries become operation boundaries, obstacles operation obstacles.
QList<OperationItemCopy> operationItemCopies(const QList<QObject*>& items);

// A new targeted-operation layer over the image of `base`, named `name`: its record copies the
// record the layer service makes for a layer of the base's kind (orthomosaic, index or surface
// model, with the base's colour map and processing options), with a new id, the base's image
// file and colour composite and visible annotations; `adjust` may change the record before the
// layer is made. Null when the base has no such kind, the layer service makes nothing or
// `canceled` answers true after the template was made. The caller owns the layer.
AbstractLayer* createOperationLayerOver(const ImageLayer& base, const QString& name,
                                        const std::shared_ptr<ImageManager>& images,
                                        const std::function<bool()>& canceled,
                                        const std::function<void(data::storage::Layer&)>& adjust = {});

// Throws away a layer made by createOperationLayerOver that never joined the project (its creation
// was cancelled or failed): the image registered under its id and the items file it saved go with
// it; the image file is the base layer's and stays. Null does nothing.
void discardOperationLayer(AbstractLayer* layer, const std::shared_ptr<ImageManager>& images);

// Adds the copies as items of the layer, in order, and saves its items (also when there are none);
// the items made.
QList<LayerItem*> addOperationItems(AbstractLayer& layer, const QList<OperationItemCopy>& items);

} // namespace tops::services
