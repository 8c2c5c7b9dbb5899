/*
 * Holds the steps that index layers share: the starting colours, loading a finished raster into a
 * layer, and taking back layers that will not be kept. A layer whose load fails still belongs to
 * the caller, while discarding deletes the layers together with their images and files.
 */
#include "kwproject/services/indexes/IndexFiles.h"

#include "core/FileService.h"
#include "imageio/TiffWriter.h"
#include "kwimage/ImageManager.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/services/project/LayerService.h"
#include "utils/Log.h"

#include <QFile>
#include <QThread>

namespace indexes {

bool isSafeLayerFileName(const QString& fileName)
{
    return fileService::isSingleSafeComponent(fileName);
}

void removeRasterFiles(const QString& path)
{
    // A path that is not on disk is no error here: the results of the removals are ignored.
    QFile::remove(path);
    for (const std::string& side : corv::imageio::sideFilePaths(path.toStdString()))
        QFile::remove(QString::fromStdString(side));
}

ColorMapSettings newIndexLayerColors(application::ColorMode mode)
{
    ColorMapSettings colors;
    colors.mode = mode;
    colors.equalizationMode = application::ColorMapEqualizationMode::DISABLED;
    colors.outOfBoundsMode = application::ColorMapOutOfBoundsMode::TRANSPARENT;
    return colors;
}

bool loadIndexLayerImage(ImageLayer* layer, const QString& path, const std::shared_ptr<ImageManager>& images,
                         QThread* target, const char* logStart)
{
    const auto code = LayerService::instance().loadLayerImage(layer, path, images);
    if (code == application::LayerServiceErrorCode::NONE) {
        // Qt lets an object be pushed to another thread only from the thread it lives in, so the
        // worker that made the layer hands it over, once the image is in. A null target leaves it
        // where it is.
        if (target)
            layer->moveToThread(target);
        return true;
    }
    if (code == application::LayerServiceErrorCode::CANNOT_LOAD_PIPELINE_GEO_IMAGE)
        CORV_LOG(corv::log::Error) << logStart << layer->displayName().toStdString() << ". Cannot load GeoTiffImage.";
    else if (code == application::LayerServiceErrorCode::CANNOT_COMPUTE_HOMOGRAPHY)
        CORV_LOG(corv::log::Error) << logStart << layer->displayName().toStdString()
                                   << ". Cannot compute homography to plot image on the map.";
    // A half-loaded image stays in the image manager under the id of a layer that is about to be
    // deleted: dropped, so that it neither holds its memory nor keeps the file open.
    if (images)
        images->removeGeoTiffImage(layer->id());
    return false;
}

void discardLayers(QList<ImageLayer*>& layers, const std::shared_ptr<ImageManager>& images, const QString& folder)
{
    for (ImageLayer* layer : std::as_const(layers)) {
        // The image goes before the file, since Windows does not delete a file that is held open.
        if (images)
            images->removeGeoTiffImage(layer->id());
        // Folder and name are joined as they stand, so the folder must end with a slash. An unsafe
        // name leaves its file alone, but the layer is still deleted.
        if (isSafeLayerFileName(layer->fileName()))
            removeRasterFiles(folder + layer->fileName());
        delete layer;
    }
    layers.clear();
}

} // namespace indexes
