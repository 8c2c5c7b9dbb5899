#pragma once

#include <QList>
#include <QString>

#include <memory>

class ImageLayer;
class ImageManager;

// The rasters of index layers in a data folder.
namespace indexes {

// A stored layer file name that may be joined to a data folder: one plain path component.
bool isSafeLayerFileName(const QString& fileName);

// Removes a raster and its side files (overviews, auxiliary metadata).
void removeRasterFiles(const QString& path);

// Deletes layers that do not join the project, with their rasters in `folder` and their images
// in the image manager; empties the list.
void discardLayers(QList<ImageLayer*>& layers, const std::shared_ptr<ImageManager>& images, const QString& folder);

} // namespace indexes
