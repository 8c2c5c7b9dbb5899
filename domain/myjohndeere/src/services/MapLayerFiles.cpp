// The files of a map-layer upload: a copy of the layer's GeoTIFF under the size limit,
// reprojected to WGS 84, and its PNG rendering, which is the uploaded file.
#include "myjohndeere/services/ItemUploadManager.h"

#include "core/ApplicationPaths.h"
#include "export/layers/LayerFiles.h"
#include "imageio/Io.h"
#include "imageio/RgbConverter.h"
#include "imageio/TiffIo.h"
#include "imageio/TiffReader.h"
#include "kwimage/GeoTiffImage.h"
#include "kwimage/ImageConverter.h"
#include "kwproject/helpers/AnnotationHelper.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/models/ImageLayer.h"
#include "myjohndeere/api/ItemUploadAPI.h"
#include "myjohndeere/entities/UploadEntries.h"
#include "myjohndeere/helpers/JsonGenerator.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <gdal_priv.h>
#include <gdalwarper.h>
#include <ogr_spatialref.h>

#include <cmath>

namespace myjohndeere::services {

using namespace myjohndeere::entities;

namespace {

// Same prefix as in the upload steps, so the log lines of one layer upload can be filtered
// together.
const char* kLog = "JohnDeere ItemUploadManager: ";

// Null when the entry has no layer or its layer is not an image layer, so callers test the result
// before they use it.
const ImageLayer* imageLayerOf(const UploadLayer& entry) { return qobject_cast<const ImageLayer*>(entry.layer()); }

} // namespace

QString ItemUploadManager::sourceTiffPath(const UploadLayer& entry)
{
    // The file the layer records: normally the project's own "img_<id>.tif", but a layer that came
    // in with an imported project can keep another name, and the fixed name would then miss its
    // file and fail the upload.
    const auto* layer = qobject_cast<const AbstractLayer*>(entry.layer());
    // Just the file name of the recorded path is kept and then looked up in the project data
    // folder. A record of "/old/place/field.tif" leads to "field.tif" there, and a layer with id 7
    // and no record to "img_7.tif".
    const QString recorded = layer ? QFileInfo(layer->fileName()).fileName() : QString();
    return ApplicationPaths::projectsDataPath() +
           (recorded.isEmpty() ? QStringLiteral("img_%1.tif").arg(entry.layerIdString()) : recorded);
}

// Returns null, after logging, when the file cannot be opened, so callers need just one check.
std::shared_ptr<GeoTiffImage> ItemUploadManager::openGeoTiffImage(const QString& path)
{
    auto image = std::make_shared<GeoTiffImage>();
    // The image is a QObject and would belong to the thread that creates it, here often a pool
    // thread of the workflow. It is handed to the application's thread, which has a lasting event
    // loop. Qt allows this move only from the object's current thread, so it has to happen right
    // here.
    if (auto* app = QCoreApplication::instance(); app && image->thread() != app->thread())
        image->moveToThread(app->thread());
    if (!image->open(path)) {
        CORV_LOG(corv::log::Error) << kLog << "Trying to add GeoTiffImage with an invalid file " << path.toStdString();
        return {};
    }
    return image;
}

// Size of one pixel in the copy that will be written, not in the source. An orthomosaic is
// converted to 8-bit colour, so it counts 3 bytes, or 4 with alpha, whatever its source samples
// are. Other images keep their bands: three bands of pixel type 1 give 3 * 2 = 6 bytes.
int ItemUploadManager::bytesPerPixel(const GeoTiffImage& image, bool orthomosaic)
{
    const auto& bands = image.bandInfos();
    const int pixelType = image.pixelType();
    if (orthomosaic) {
        const bool alpha = std::any_of(bands.begin(), bands.end(),
                                       [](const corv::image::BandInfo& b) { return int(b.type) == 13; });
        return pixelType == 2 || alpha ? 4 : 3;
    }
    // Types other than 0 and 1 are counted with 4 bytes per sample.
    const int sample = pixelType == 0 ? 1 : pixelType == 1 ? 2 : 4;
    return int(bands.size()) * sample;
}

double ItemUploadManager::findOptimalRatio(const std::shared_ptr<GeoTiffImage>& image, bool orthomosaic, double rescaling)
{
    if (!image) {
        CORV_LOG(corv::log::Error) << kLog << "Could not find GeoTiffImage! Cannot continue to find optimal ratio.";
        // 1 means full size. A missing image is thus no reason to stop here; the step that reads
        // the source reports the failure.
        return 1;
    }
    // The product is formed in double because it can exceed an int: 50000 x 50000 pixels with 4
    // bytes are 10,000,000,000.
    return ratioForEstimate(double(image->width()) * double(image->height()) * bytesPerPixel(*image, orthomosaic), rescaling);
}

// Turns an estimated size in bytes into the factor by which the copy is reduced, where 2 means
// half the width and height. The rescaling value is 1 for the first attempt and doubles with each
// retry.
double ItemUploadManager::ratioForEstimate(double estimate, double rescaling)
{
    // An estimate up to a tenth above the limit still counts as fitting, since the copy task
    // checks the real file size afterwards.
    if (estimate / 1.1 <= double(kSizeLimit))
        // A retry at factor 1 would write the same too-large file again and fail, after five
        // identical attempts, an upload that a smaller copy would allow: from the second attempt
        // on the copy shrinks.
        return std::max(1.0, rescaling);
    // Only a quarter of the estimate is counted, and the square root turns the ratio of areas into
    // a ratio of side lengths. At 16 times the limit this is sqrt(1 / 4) = 0.5. At 3 times the
    // limit it is about 1.15, so a first attempt still runs at full size and leaves the decision
    // to the size check.
    const double scaleToApply = std::sqrt(double(kSizeLimit) / (estimate * 0.25));
    const double scaleByRescaling = std::ceil(rescaling * 100 / (scaleToApply * 100));
    const int n = int(scaleByRescaling);
    // Rounds up to the next power of two. An estimate of 25 times the limit gives a scale of 0.4,
    // then 1 / 0.4 = 2.5, rounded up to 3, and so a factor of 4.
    double result = 1;
    while (result < n)
        result *= 2;
    // Same reason: a retry never uses a factor below the attempt's rescaling value.
    result = std::max(result, rescaling);
    CORV_LOG(corv::log::Debug) << kLog << "\nCalculated new scale from scaleToApply " << scaleToApply << " and rescaling "
                               << rescaling << "\n\tscaleByRescaling:" << scaleByRescaling
                               << "\n\tvalidScaleFactor: " << result;
    return result;
}

// Percentage of the original side length at which a first attempt would write the layer: 100 for
// factor 1, 50 for factor 2, 25 for factor 4. A null entry gives 0, while a source that cannot be
// opened gives 100, because findOptimalRatio() then answers 1.
double ItemUploadManager::preScaledRatio(const std::shared_ptr<UploadLayer>& entry) const
{
    if (!entry) {
        CORV_LOG(corv::log::Warning) << kLog << "Cannot find UploadLayer to get pre-scaled ratio of selected layer.";
        return 0;
    }
    return 100.0 / findOptimalRatio(openGeoTiffImage(sourceTiffPath(*entry)), isOrthomosaicLayer(entry->layer()), 1);
}

// First step of the layer chain. It creates the temporary folder, fixes the file paths for the
// tasks that follow, and writes a copy of the source that is small enough, trying again with a
// stronger reduction while the result is too large.
void ItemUploadManager::copyTiffFileToTempFolderTask(WorkflowTask& task)
{
    auto entry = std::dynamic_pointer_cast<UploadLayer>(m_entry);
    if (!entry) {
        CORV_LOG(corv::log::Error) << kLog << "layerToUpload is not exist! Cannot continue copyTiffFileToTempFolderTask.";
        task.finish(false);
        return;
    }
    const ImageLayer* layer = imageLayerOf(*entry);
    if (!layer || layer->layerType() != application::LayerType::IMAGE) {
        CORV_LOG(corv::log::Error) << kLog << "Selected layer type is not IMAGE layer type. Cannot continue to upload layer.";
        task.finish(false);
        return;
    }
    const QString folder = createTemporaryFolder();
    if (folder.isEmpty()) {
        CORV_LOG(corv::log::Error) << kLog << "Failed to create temp folder for upload";
        task.finish(false);
        return;
    }
    // The entry holds the path of the final PNG from the start, although the file is written two
    // tasks later. The tasks derive the working GeoTIFF from it with toTifPath(), so for id 7
    // "img_7.png" and "img_7.tif" lie side by side.
    entry->setTempFilePath(folder + QStringLiteral("img_%1.png").arg(entry->layerIdString()));
    const QString source = sourceTiffPath(*entry);
    const QString destination = toTifPath(entry->tempFilePath());
    const bool orthomosaic = isOrthomosaicLayer(layer);
    const auto composite = layer->falseColorComposite();
    // An unreadable source gives the estimate 1; the writer then reports the failure.
    const std::shared_ptr<GeoTiffImage> image = openGeoTiffImage(source);
    try {
        corv::imageio::GeoTiffReader reader(source.toStdString());
        const corv::imageio::MinMaxValue range{image ? image->displayMinValue() : 0.0, image ? image->displayMaxValue() : 255.0};
        // Runs with 1, 2, 4, 8 and 16, which makes five attempts. The factor actually used comes
        // from findOptimalRatio() and may be larger than the attempt's value.
        for (double rescaling = 1; rescaling < 20; rescaling *= 2) {
            // Clears the too-large file of the previous attempt, so the size checked below belongs
            // to this attempt.
            QFile::remove(destination);
            const double factor = findOptimalRatio(image, orthomosaic, rescaling);
            CORV_LOG(corv::log::Notice) << kLog << "Attempt to generate an output file with the scale " << factor;
            // An orthomosaic is converted to 8-bit RGBA with the layer's band composite. Another
            // layer is copied with its own values, because the colour map is applied to them
            // later. Neither gets overviews, which would add to the file size.
            const bool written =
                orthomosaic ? corv::imageio::convertToRGBAU8(destination.toStdString(), reader, range, composite,
                                                             task.progressCallback(), false, factor,
                                                             corv::imageio::OverviewsMode::NoOverviews)
                            : corv::imageio::copyImageTiff(destination.toStdString(), source.toStdString(),
                                                           task.progressCallback(), factor,
                                                           corv::imageio::OverviewsMode::NoOverviews);
            if (!written) {
                CORV_LOG(corv::log::Error) << kLog << "Failed to convert and copy GeoTIFF file " << source.toStdString()
                                           << " to " << destination.toStdString();
                task.finish(false);
                return;
            }
            // The size on disk decides, since the estimate knows nothing of how well the image
            // compresses. A failed write ends the task at once, whereas a file that is too large
            // leads to the next attempt.
            if (QFileInfo(destination).size() <= kSizeLimit) {
                task.finish(true);
                return;
            }
        }
    } catch (const std::exception&) {
        // The reader is the writer's input: a source it cannot read is the writer's failure.
        CORV_LOG(corv::log::Error) << kLog << "Failed to convert and copy GeoTIFF file " << source.toStdString() << " to "
                                   << destination.toStdString();
        task.finish(false);
        return;
    }
    CORV_LOG(corv::log::Error) << kLog << "Converted layer size is over 100MB after rescaling 5 times. Cannot continue to upload "
                               << destination.toStdString();
    task.finish(false);
}

// Replaces the working GeoTIFF by a version in WGS 84 under the same name, so the later tasks need
// not know that a reprojection took place.
void ItemUploadManager::reprojectTiffFileTask(WorkflowTask& task)
{
    auto entry = std::dynamic_pointer_cast<UploadLayer>(m_entry);
    if (!entry) {
        CORV_LOG(corv::log::Error) << kLog << "layerToUpload is not exist! Cannot continue reprojectTiffFileTask.";
        task.finish(false);
        return;
    }
    const QString working = toTifPath(entry->tempFilePath());
    const QFileInfo info(working);
    const QString preWarp = info.absolutePath() + QLatin1Char('/') + info.baseName() + QStringLiteral("_temp.") + info.completeSuffix();
    // The warp writes its result to the working name and reads the old file meanwhile, so that
    // file is moved aside first, for example from "img_7.tif" to "img_7_temp.tif".
    if (!QFile::rename(working, preWarp)) {
        CORV_LOG(corv::log::Error) << kLog << "Could not find temporary GeoTIFF file: " << working.toStdString();
        task.finish(false);
        return;
    }
    // GDAL knows no formats until its drivers are registered. Calling this again for a later
    // upload does no harm.
    GDALAllRegister();
    GDALDatasetH source = GDALOpen(preWarp.toUtf8().constData(), GA_ReadOnly);
    if (!source) {
        CORV_LOG(corv::log::Error) << kLog << "Failed to open dataset for reading";
        task.finish(false);
        return;
    }
    GDALDriverH driver = GDALGetDriverByName("GTiff");
    if (!driver) {
        CORV_LOG(corv::log::Error) << kLog << "Failed to create driver";
        // From here on the dataset is open, so each way out of the method has to close it.
        GDALClose(source);
        task.finish(false);
        return;
    }
    OGRSpatialReference wgs84;
    wgs84.SetWellKnownGeogCS("WGS84");
    char* wgs84Wkt = nullptr;
    wgs84.exportToWkt(&wgs84Wkt);
    // This text belongs to the dataset and is valid until GDALClose(), so the source is closed
    // after the warp. The WGS 84 text, in contrast, was allocated for the caller and is released
    // with CPLFree().
    const char* sourceWkt = GDALGetProjectionRef(source);
    const ImageLayer* layer = imageLayerOf(*entry);
    const bool orthomosaic = isOrthomosaicLayer(layer);
    // The warped picture is usually tilted in its new frame and leaves corners without source
    // pixels. They are filled with 0 for an orthomosaic, and with the colour map's image minimum
    // for a single band, where 0 could be a real value in the middle of the range.
    const float initDest = !orthomosaic && layer && layer->colorMapData() ? float(layer->colorMapData()->imageMinValue()) : 0.0f;
    GDALWarpOptions* options = GDALCreateWarpOptions();
    // CSLSetNameValue() may return a new list, so the result must be assigned back. The list is
    // freed together with the warp options.
    options->papszWarpOptions = CSLSetNameValue(options->papszWarpOptions, "INIT_DEST", QString::asprintf("%f", initDest).toLatin1().constData());
    options->papszWarpOptions = CSLSetNameValue(options->papszWarpOptions, "NUM_THREADS", "ALL_CPUS");
    // Nearest neighbour copies source values and does not mix them, so no values or colours arise
    // that the source did not have. The error is kept and examined after the GDAL objects have
    // been released.
    const CPLErr error = GDALCreateAndReprojectImage(source, sourceWkt, working.toUtf8().constData(), wgs84Wkt, driver,
                                                     nullptr, GRA_NearestNeighbour, 0, 0, nullptr, nullptr, options);
    GDALDestroyWarpOptions(options);
    CPLFree(wgs84Wkt);
    GDALClose(source);
    // When the source has a metadata file beside it, its band information is carried over to the
    // new file. A failure here is logged as a warning and does not end the upload.
    if (orthomosaic && QFileInfo::exists(sourceTiffPath(*entry) + QStringLiteral(".aux.xml"))) {
        try {
            corv::imageio::GeoTiffReader reader(sourceTiffPath(*entry).toStdString());
            if (!corv::imageio::updateBandMetadata(working.toStdString(), reader.metadataBandInfos()))
                throw std::runtime_error("write failed");
        } catch (const std::exception&) {
            CORV_LOG(corv::log::Warning) << kLog << "Failed to overwrite metadata for " << working.toStdString()
                                         << ". The uploaded result might be wrong.";
        }
    }
    if (error != CE_None) {
        CORV_LOG(corv::log::Error) << kLog << "Reprojecting file failed with error " << int(error);
        task.finish(false);
        return;
    }
    task.finish(true);
}

// Makes the PNG that is uploaded. An orthomosaic is already in colour and is read directly, while
// another layer is first rendered through its colour map into a second GeoTIFF. A problem thrown
// on either path ends in the catch block and fails the task.
void ItemUploadManager::convertMapLayerFileResourceTask(WorkflowTask& task)
{
    auto entry = std::dynamic_pointer_cast<UploadLayer>(m_entry);
    if (!entry) {
        CORV_LOG(corv::log::Error) << kLog << "layerToUpload is not exist! Cannot continue convertMapLayerFileResourceTask.";
        task.finish(false);
        return;
    }
    const QString working = toTifPath(entry->tempFilePath());
    const std::shared_ptr<GeoTiffImage> opened = openGeoTiffImage(working);
    if (!opened) {
        CORV_LOG(corv::log::Error) << kLog << "failed to get GeoTiffImage for file " << working.toStdString();
        task.finish(false);
        return;
    }
    const ImageLayer* layer = imageLayerOf(*entry);
    const bool orthomosaic = isOrthomosaicLayer(layer);
    // Stays on the working copy for an orthomosaic and is redirected to "rendered.tif" for a
    // single band, so the reading below is the same for both.
    QString rendered = working;
    try {
        if (!orthomosaic) {
            // The single band goes through the layer's colour map, as the layer export renders it.
            corv::imageio::GeoTiffReader reader(working.toStdString());
            if (reader.pixelType() != 2) {
                CORV_LOG(corv::log::Error) << kLog << "Failed to convert TIFF file '" << working.toStdString()
                                           << "' due to wrong storage type";
                task.finish(false);
                return;
            }
            // A layer without a colour map has nothing to render through (and would be dereferenced).
            if (!layer || !layer->colorMapData())
                throw std::runtime_error("the layer has no colour map");
            rendered = QFileInfo(working).absolutePath() + QStringLiteral("/rendered.tif");
            // The histogram is that of the reprojected and possibly reduced copy, while the range
            // limits and the treatment of values outside them come from the layer's colour map.
            auto rendering = exportLayers::colorMapRendering(*layer->colorMapData(), opened->histogram());
            const ColorMapData::RenderRange range = layer->colorMapData()->renderRange(true);
            rendering.rangeMinimum = range.min;
            rendering.rangeMaximum = range.max;
            rendering.solidOutOfRange = range.solid;
            // Rendered at full scale, because the copy was already reduced to fit the size limit.
            if (!exportLayers::exportRgb(working, rendered, rendering, task.progressCallback(),
                                         application::exports::ImageScale::SCALE_100,
                                         application::exports::OverviewsType::NONE))
                throw std::runtime_error("colour rendering failed");
        }
        auto image = corv::imageio::readImage(rendered.toStdString());
        // The orthomosaic's working copy is 8-bit RGBA, whose range is 0..255. The single band's
        // colours are 8-bit too: stretched by the float band's own range (an index's -1..1, a
        // surface model's heights) the colour values would fall outside it and clip, and the PNG
        // sent to the Operations Center would be a black and white picture instead of the map.
        // They keep 0..255.
        const float minimum = orthomosaic ? opened->displayMinValue() : 0.0f;
        const float maximum = orthomosaic ? opened->displayMaxValue() : 255.0f;
        const QImage picture = image ? ImageConverter::toQImage(*image, {}, minimum, maximum, false) : QImage();
        // A file that could not be read leaves the picture null, so this check covers reading,
        // converting and saving. Qt picks the PNG format from the extension of the path.
        if (picture.isNull() || !picture.save(entry->tempFilePath())) {
            task.finish(false);
            return;
        }
    } catch (const std::exception& e) {
        CORV_LOG(corv::log::Error) << kLog
                                   << (orthomosaic ? "Failed to convert and save RGB-version of multi-band TIFF file '"
                                                   : "Failed to convert and save RGB-version of single-band TIFF file '")
                                   << working.toStdString()
                                   << "' to location '" << entry->tempFilePath().toStdString() << "': " << e.what();
        task.finish(false);
        return;
    }
    task.finish(true);
}

} // namespace myjohndeere::services
