#include "export/layers/LayerFiles.h"

#include "export/utils/ExportHelpers.h"
#include "imageio/RgbConverter.h"
#include "imageio/TiffIo.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <exception>

namespace exportLayers {

LayerFilePaths layerFilePaths(const QString& folder, const QString& displayName, const QString& dataSuffix)
{
    using exportHelpers::buildExportFilePath;
    using Ext = FileExtensionHelper::Extension;
    return {buildExportFilePath(folder, displayName, Ext::TIF, dataSuffix),
            buildExportFilePath(folder, displayName, Ext::TIF, QStringLiteral(".rgb")),
            buildExportFilePath(folder, displayName, Ext::PNG, QStringLiteral(".legend"))};
}

QStringList outputFilePaths(const QString& folder, const QStringList& displayNames, const QString& dataSuffix)
{
    QStringList paths;
    for (const QString& name : displayNames) {
        const LayerFilePaths files = layerFilePaths(folder, name, dataSuffix);
        paths << files.data << files.rgb;
    }
    return paths;
}

namespace {

corv::imageio::OverviewsMode overviewsMode(application::exports::OverviewsType overviews)
{
    return overviews == application::exports::OverviewsType::NONE ? corv::imageio::OverviewsMode::NoOverviews
                                                                  : corv::imageio::OverviewsMode::InternalOverviews;
}

} // namespace

bool exportRawFile(const QString& source, const QString& destination, const std::function<bool(float)>& progress,
                   application::exports::ImageScale scale, application::exports::OverviewsType overviews)
{
    const auto mode = overviewsMode(overviews);
    try {
        return corv::imageio::copyImageTiff(destination.toStdString(), source.toStdString(), progress,
                                            application::exports::scaleDivisor(scale), mode);
    } catch (const std::exception& e) {
        qCritical().noquote() << "Export: Failed to convert and save raw file " + source + " to location " +
                                     destination + " : " + QString::fromLocal8Bit(e.what());
        return false;
    }
}

bool exportOrthomosaicRgb(const QString& source, const QString& destination, double minimum, double maximum,
                          const std::function<bool(float)>& progress, application::exports::ImageScale scale,
                          application::exports::OverviewsType overviews)
{
    try {
        corv::imageio::GeoTiffReader reader(source.toStdString());
        const corv::falseColorComposite::FalseColorCompositeData composite;
        return corv::imageio::convertToRGBAU8(destination.toStdString(), reader, {minimum, maximum}, composite,
                                              progress, true, application::exports::scaleDivisor(scale),
                                              overviewsMode(overviews));
    } catch (const std::exception& e) {
        qCritical().noquote() << "Export: Failed to convert and save RGB-version of GeoTIFF file " + source +
                                     " to location " + destination + " : " + QString::fromLocal8Bit(e.what());
        return false;
    }
}

void removeExportedFiles(const QStringList& paths)
{
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (info.exists() && info.isFile() && !info.isSymLink())
            QFile::remove(path);
    }
}

} // namespace exportLayers
