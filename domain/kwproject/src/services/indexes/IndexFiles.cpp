#include "kwproject/services/indexes/IndexFiles.h"

#include "core/FileService.h"
#include "imageio/TiffWriter.h"
#include "kwimage/ImageManager.h"
#include "kwproject/models/ImageLayer.h"

#include <QFile>

namespace indexes {

bool isSafeLayerFileName(const QString& fileName)
{
    return fileService::isSingleSafeComponent(fileName);
}

void removeRasterFiles(const QString& path)
{
    QFile::remove(path);
    for (const std::string& side : corv::imageio::sideFilePaths(path.toStdString()))
        QFile::remove(QString::fromStdString(side));
}

void discardLayers(QList<ImageLayer*>& layers, const std::shared_ptr<ImageManager>& images, const QString& folder)
{
    for (ImageLayer* layer : std::as_const(layers)) {
        if (images)
            images->removeGeoTiffImage(layer->id());
        if (isSafeLayerFileName(layer->fileName()))
            removeRasterFiles(folder + layer->fileName());
        delete layer;
    }
    layers.clear();
}

} // namespace indexes
