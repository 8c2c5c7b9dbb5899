#pragma once

#include "kwproject/models/ColorMapSettings.h"

#include <QList>
#include <QString>

#include <memory>

class ImageLayer;
class ImageManager;
class QThread;

// The rasters of index layers in a data folder.
namespace indexes {

// A stored layer file name that may be joined to a data folder: one plain path component.
bool isSafeLayerFileName(const QString& fileName);

// Removes a raster and its side files (overviews, auxiliary metadata).
void removeRasterFiles(const QString& path);

// The colour map a new index layer starts with: the given ramp, no equalisation, values out of
// range transparent, no user range.
ColorMapSettings newIndexLayerColors(application::ColorMode mode);

// Loads a new index layer's raster into the image manager and moves the layer to `target`; false
// (logged with `logStart` before the layer's name) when the image cannot be loaded or placed, its
// image then dropped again.
bool loadIndexLayerImage(ImageLayer* layer, const QString& path, const std::shared_ptr<ImageManager>& images,
                         QThread* target, const char* logStart);

// Deletes layers that do not join the project, with their rasters in `folder` and their images
// in the image manager; empties the list.
void discardLayers(QList<ImageLayer*>& layers, const std::shared_ptr<ImageManager>& images, const QString& folder);

} // namespace indexes
