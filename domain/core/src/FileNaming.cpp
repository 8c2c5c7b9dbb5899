#include "core/FileService.h"

#include "common/storage/StorageObject.h"

namespace fileService {
namespace {

QString newUuidText() { return data::storage::uuidToString(QUuid::createUuid()); }

// Overview, lock, auxiliary-metadata and upscale files that raster tools leave beside a raster.
QStringList rasterSideFilesOf(const QString& name)
{
    QStringList files;
    for (const char* suffix : {".ovr", ".ovr.lock", ".ovr1", ".aux.xml", ".aux.json"})
        files << name + QLatin1String(suffix);
    const int dot = name.indexOf(QLatin1Char('.'));
    files << (dot < 0 ? name : name.left(dot)) + QStringLiteral("_upscale.tif");
    return files;
}

} // namespace

QString layerFileName(application::LayerType layerType, const QUuid& uuid, const QString& suffix)
{
    using application::LayerType;
    switch (layerType) {
    case LayerType::IMAGE:
    case LayerType::TARGETED_OPERATION:
        return QStringLiteral("img_%1.tif").arg(data::storage::uuidToString(uuid));
    case LayerType::ZONATION:
        return QStringLiteral("%1_%2.zip").arg(QStringLiteral("zon"), data::storage::uuidToString(uuid));
    case LayerType::BOUNDARY:
        return boundaryFileName(uuid, suffix);
    default:
        return {};
    }
}

QString boundaryFileName(const QUuid& uuid, const QString& suffix)
{
    return QStringLiteral("bdr_%1.%2")
        .arg(data::storage::uuidToString(uuid), suffix.isEmpty() ? QStringLiteral("zip") : suffix);
}

QString newLayerItemsFileName(application::LayerType layerType, const QString& suffix)
{
    if (layerType == application::LayerType::BOUNDARY)
        return boundaryFileName(QUuid::createUuid(), suffix);
    return newAnnotationFileName();
}

QString newAnnotationFileName() { return QStringLiteral("ann_%1.geojson").arg(newUuidText()); }

QString annotationAttachmentFileName(const QUuid& uuid, const QString& suffix)
{
    return QStringLiteral("ann_att_%1.%2")
        .arg(data::storage::uuidToString(uuid), suffix.isEmpty() ? QStringLiteral("unknown") : suffix);
}

QString newLogoFileName(const QString& suffix) { return QStringLiteral("logo_%1.%2").arg(newUuidText(), suffix); }

QStringList layerSideFiles(const QString& fileName)
{
    QStringList files = rasterSideFilesOf(fileName);
    if (fileName.startsWith(QLatin1String("zon"))) {
        const QString raster = fileName + QStringLiteral(".tif");
        files << raster << rasterSideFilesOf(raster);
    }
    return files;
}

} // namespace fileService
