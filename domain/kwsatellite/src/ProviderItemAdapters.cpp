#include "kwsatellite/ProviderItemAdapters.h"

#include "kwsatellite/helpers/AuxXml.h"
#include "import/ImportGeoTiffBackend.h"

#include "common/storage/LayerOptions.h"
#include "geometryio/TileTrimmer.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/services/indexes/IndexGeneratorBackend.h"
#include "utils/Log.h"

#include <cpl_string.h>
#include <gdal.h>

#include <QFile>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <vector>

namespace kwsatellite {

namespace {

const char* const kLog = "MaxarProviderItemAdapter: ";

std::string idInBraces(const QUuid& id) { return id.toString(QUuid::WithBraces).toStdString(); }

// The local path of the item's file of a data type, empty when there is none.
QString fileOf(const api::OrderItem& item, api::DataType type)
{
    const api::OrderFilePtr file = item.files.value(type);
    return file ? file->localPath : QString();
}

// Alpha 255 where the sample is not zero (NaN counts as not zero).
template <typename T>
void alphaOf(const unsigned char* row, int width, int stride, std::vector<unsigned char>& alpha)
{
    for (int x = 0; x < width; ++x) {
        T value;
        std::memcpy(&value, row + static_cast<size_t>(x) * stride, sizeof(T));
        alpha[x] = value != T(0) ? 255 : 0;
    }
}

bool computeAlphaRow(GDALDataType type, const unsigned char* row, int width, int stride, std::vector<unsigned char>& alpha)
{
    switch (type) {
    case GDT_Byte: alphaOf<std::uint8_t>(row, width, stride, alpha); return true;
    case GDT_UInt16: alphaOf<std::uint16_t>(row, width, stride, alpha); return true;
    case GDT_Int16: alphaOf<std::int16_t>(row, width, stride, alpha); return true;
    case GDT_UInt32: alphaOf<std::uint32_t>(row, width, stride, alpha); return true;
    case GDT_Int32: alphaOf<std::int32_t>(row, width, stride, alpha); return true;
    case GDT_Float32: alphaOf<float>(row, width, stride, alpha); return true;
    case GDT_Float64: alphaOf<double>(row, width, stride, alpha); return true;
    default: return false;
    }
}

// Downloaded files are outside input: a "GeoTIFF" that is really a virtual raster would make GDAL
// read whatever files it names, so only the GeoTIFF drivers may open them.
GDALDatasetH openPlain(const QString& path)
{
    const char* const allowed[] = {"GTiff", "COG", nullptr};
    return GDALOpenEx(path.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY, allowed, nullptr, nullptr);
}

// The alpha value of an opaque pixel in a band of the type: the whole range of an integer type,
// so the rest of the program (valid above half the range) sees the data; 255 in float bands.
double opaqueAlpha(GDALDataType type)
{
    switch (type) {
    case GDT_UInt16: return 65535.0;
    case GDT_Int16: return 32767.0;
    case GDT_UInt32: return 4294967295.0;
    case GDT_Int32: return 2147483647.0;
    default: return 255.0;
    }
}

bool copyWithAlpha(GDALDatasetH source, const QString& sourcePath, const QString& destinationPath, bool isRgb)
{
    CPLErrorReset();
    const int n = isRgb ? 3 : 4;
    if (GDALGetRasterCount(source) < n) {
        CORV_LOG(corv::log::Error) << kLog << "Source dataset has less than " << n << " bands.";
        return false;
    }
    GDALDriverH driver = GDALGetDriverByName("GTiff");
    if (!driver) {
        CORV_LOG(corv::log::Error) << kLog << "Could not get GTiff driver.";
        return false;
    }
    const int width = GDALGetRasterXSize(source);
    const int height = GDALGetRasterYSize(source);
    const GDALDataType type = GDALGetRasterDataType(GDALGetRasterBand(source, 1));
    char** options = nullptr;
    options = CSLSetNameValue(options, "TILED", "YES");
    options = CSLSetNameValue(options, "COMPRESS", "LZW");
    options = CSLSetNameValue(options, "BIGTIFF", "YES");
    GDALDatasetH destination =
        GDALCreate(driver, destinationPath.toUtf8().constData(), width, height, n + 1, type, options);
    CSLDestroy(options);
    if (!destination) {
        CORV_LOG(corv::log::Error) << kLog << "Could not create destination dataset: " << destinationPath.toStdString();
        return false;
    }
    GDALSetProjection(destination, GDALGetProjectionRef(source));
    double transform[6];
    if (GDALGetGeoTransform(source, transform) == CE_None)
        GDALSetGeoTransform(destination, transform);

    CORV_LOG(corv::log::Info) << kLog << "Processing image row by row...";
    const int sampleSize = GDALGetDataTypeSizeBytes(type);
    const int stride = n * sampleSize;
    std::vector<unsigned char> row(static_cast<size_t>(width) * stride);
    std::vector<unsigned char> alpha(static_cast<size_t>(width));
    std::vector<double> alphaValues(static_cast<size_t>(width));
    const double opaque = opaqueAlpha(type);
    std::vector<int> bands(n);
    for (int b = 0; b < n; ++b)
        bands[b] = b + 1;
    bool ok = true;
    for (int y = 0; y < height && ok; ++y) {
        if (GDALDatasetRasterIO(source, GF_Read, 0, y, width, 1, row.data(), width, 1, type, n, bands.data(), stride,
                                0, sampleSize) != CE_None) {
            CORV_LOG(corv::log::Error) << kLog << "Error reading source data at row " << y;
            ok = false;
            break;
        }
        if (GDALDatasetRasterIO(destination, GF_Write, 0, y, width, 1, row.data(), width, 1, type, n, bands.data(),
                                stride, 0, sampleSize) != CE_None) {
            CORV_LOG(corv::log::Error) << kLog << "Error writing destination data at row " << y;
            ok = false;
            break;
        }
        if (!computeAlphaRow(type, row.data(), width, stride, alpha)) {
            CORV_LOG(corv::log::Error) << kLog << "Unsupported data type for NoData check.";
            ok = false;
            break;
        }
        for (size_t x = 0; x < alpha.size(); ++x)
            alphaValues[x] = alpha[x] ? opaque : 0.0;
        if (GDALRasterIO(GDALGetRasterBand(destination, n + 1), GF_Write, 0, y, width, 1, alphaValues.data(), width, 1,
                         GDT_Float64, 0, 0) != CE_None) {
            CORV_LOG(corv::log::Error) << kLog << "Error writing alpha data at row " << y;
            ok = false;
        }
    }
    if (ok) {
        const std::vector<GDALColorInterp> rgb = {GCI_RedBand, GCI_GreenBand, GCI_BlueBand, GCI_AlphaBand};
        const std::vector<GDALColorInterp> bgrn = {GCI_BlueBand, GCI_GreenBand, GCI_RedBand,
                                                   static_cast<GDALColorInterp>(20), GCI_AlphaBand};
        const auto& interpretation = isRgb ? rgb : bgrn;
        for (int b = 0; b < n + 1; ++b)
            GDALSetRasterColorInterpretation(GDALGetRasterBand(destination, b + 1), interpretation[b]);
    }
    GDALFlushCache(destination);
    // A write error that only surfaces when the cache is flushed (a full disk) must not pass as success.
    if (CPLGetLastErrorType() == CE_Failure && ok) {
        CORV_LOG(corv::log::Error) << kLog << "Error writing destination data: " << CPLGetLastErrorMsg();
        ok = false;
    }
    GDALClose(destination);
    (void)sourcePath;
    return ok;
}

bool opensAsPlainGeoTiff(const QString& path)
{
    GDALDatasetH dataset = openPlain(path);
    if (!dataset)
        return false;
    GDALClose(dataset);
    return true;
}

// The item's fields every adapted raster carries.
AdaptedProviderItem adaptedFrom(const api::OrderItem& item)
{
    AdaptedProviderItem adapted;
    adapted.captureDate = item.acquisitionDatetime;
    adapted.orderItemId = item.id;
    adapted.orderName = item.orderName;
    adapted.satelliteOptions = data::storage::satelliteOptionsJson(
        item.satellite, item.processing, static_cast<int>(api::toProviderType(item.provider)));
    return adapted;
}

} // namespace

bool createCopyWithAlphaBand(const QString& sourcePath, const QString& destinationPath, bool isRgb)
{
    GDALDatasetH source = openPlain(sourcePath);
    if (!source) {
        CORV_LOG(corv::log::Error) << kLog << "Could not open source dataset: " << sourcePath.toStdString();
        return false;
    }
    const bool ok = copyWithAlpha(source, sourcePath, destinationPath, isRgb);
    GDALClose(source);
    if (ok) {
        CORV_LOG(corv::log::Info) << kLog << "Successfully created new file with alpha band: "
                                  << destinationPath.toStdString();
    } else if (QFile::exists(destinationPath)) {
        // A partly written copy is removed: left behind, it could be taken for a finished result
        // later, and it kept imagery-sized files on the user's disk.
        QFile::remove(destinationPath);
    }
    return ok;
}

// One rename instead of removing the target first: a failed rename then keeps the original file,
// where remove-then-rename lost the imagery (or preview) when the rename failed.
bool replaceWithProcessedFile(const QString& processedPath, const QString& targetPath)
{
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(processedPath.toStdString()),
                            std::filesystem::path(targetPath.toStdString()), error);
    if (error) {
        CORV_LOG(corv::log::Error) << kLog << "Could not rename new file to original path. The processed file is at: "
                                   << processedPath.toStdString();
        return false;
    }
    return true;
}

std::shared_ptr<OrderItemAdapterBase> createProviderItemAdapter(int provider)
{
    switch (provider) {
    case static_cast<int>(api::Provider::SENTINEL): return std::make_shared<SentinelProviderItemAdapter>();
    case static_cast<int>(api::Provider::MAXAR): return std::make_shared<MaxarProviderItemAdapter>();
    default: return nullptr;
    }
}

// --- Sentinel ---

void SentinelProviderItemAdapter::adaptOrder(const api::OrderItemPtr& item, QObject*, OrderCompletion completion)
{
    std::vector<AdaptedProviderItem> adapted;
    if (item) {
        const QString allBands = fileOf(*item, api::DataType::ALLBANDS);
        if (!allBands.isEmpty()) {
            AdaptedProviderItem imagery = adaptedFrom(*item);
            imagery.filePath = allBands;
            imagery.auxXml = helpers::sentinelAllBandsAuxXml(item->acquisitionDatetime);
            imagery.layerType = application::ImageLayerType::ORTHOMOSAIC;
            adapted.push_back(imagery);
        }
        const QString ndvi = fileOf(*item, api::DataType::NDVI);
        if (!ndvi.isEmpty()) {
            AdaptedProviderItem index = adaptedFrom(*item);
            index.filePath = ndvi;
            index.auxXml = helpers::captureDateOnlyAuxXml(item->acquisitionDatetime);
            index.layerType = application::ImageLayerType::INDEX;
            adapted.push_back(index);
        }
    }
    completion(true, adapted);
}

void SentinelProviderItemAdapter::adaptPreview(const api::SearchResultItemPtr& item, api::DataType dataType, QObject*,
                                               PreviewCompletion completion)
{
    if (item) {
        const QString preview = item->previewFiles.value(api::DataType::RGBA);
        if (!preview.isEmpty())
            ImportGeoTiffBackend::writeAuxXml(preview, helpers::sentinelRgbAuxXml(item->acquisitionDatetime));
    }
    completion(true, item, dataType);
}

// --- Maxar ---

MaxarProviderItemAdapter::MaxarProviderItemAdapter() : m_workflows(std::make_unique<WorkflowsManager>()) {}

MaxarProviderItemAdapter::~MaxarProviderItemAdapter() = default;

namespace {

QString imageryPath(const api::OrderItem& item)
{
    const QString allBands = fileOf(item, api::DataType::ALLBANDS);
    return allBands.isEmpty() ? fileOf(item, api::DataType::RGBN) : allBands;
}

} // namespace

void MaxarProviderItemAdapter::adaptOrder(const api::OrderItemPtr& item, QObject* context, OrderCompletion completion)
{
    if (!item) {
        completion(false, {});
        return;
    }
    auto workflow = m_workflows->createWorkflow(context, [item, completion](const WorkflowReport& report) {
        if (report.result() != application::Result::SUCCESS) {
            CORV_LOG(corv::log::Error) << kLog << "Failed to adapt order item: " << idInBraces(item->id);
            completion(false, {});
            return;
        }
        completion(true, report.results<AdaptedProviderItem>());
    });
    auto imagery = workflow->addTask(WorkflowTaskOptions{0.4f, true, true},
                                     [this, item](WorkflowTask& task) { return adaptImageryTask(task, item); });
    imagery->then(WorkflowTaskOptions{0.1f, true, true},
                  [this, item](WorkflowTask& task) { return trimImageryTask(task, item); })
        ->then(WorkflowTaskOptions{0.5f, true, true},
               [this, item](WorkflowTask& task) { return generateNdviTask(task, item); });
    workflow->start();
}

bool MaxarProviderItemAdapter::adaptImageryTask(WorkflowTask& task, const api::OrderItemPtr& item)
{
    const QString path = imageryPath(*item);
    if (path.isEmpty())
        return false;
    AdaptedProviderItem adapted = adaptedFrom(*item);
    adapted.filePath = path;
    adapted.layerType = application::ImageLayerType::ORTHOMOSAIC;
    if (item->pipeline == PipelineType::REFLECTANCE) {
        task.setResult(adapted);
        return true;
    }
    const QString processed = path + QStringLiteral("_with_alpha.tif");
    if (!createCopyWithAlphaBand(path, processed, false)) {
        CORV_LOG(corv::log::Error) << kLog << "Failed to create a copy with an alpha band.";
        return false;
    }
    if (!replaceWithProcessedFile(processed, path))
        return false;
    adapted.auxXml = helpers::maxarAuxXml(item->acquisitionDatetime);
    // The side file is written now, not only by the import: the NDVI step of this workflow reads
    // the band names from it before the import runs, and without them it finds no red and
    // near-infrared band, so the NDVI of the order fails and the user gets no index layer.
    ImportGeoTiffBackend::writeAuxXml(path, adapted.auxXml);
    task.setResult(adapted);
    return true;
}

bool MaxarProviderItemAdapter::trimImageryTask(WorkflowTask& task, const api::OrderItemPtr& item)
{
    const QString path = imageryPath(*item);
    if (path.isEmpty() || item->originalAoi.empty() || item->isBuffered)
        return true;
    const QString trimmed = path + QStringLiteral("_trimmed.tif");
    // Outside input (see openPlain): the trimmer must not follow a virtual raster.
    if (!opensAsPlainGeoTiff(path)) {
        CORV_LOG(corv::log::Error) << kLog << "trimming failed: not a GeoTIFF file: " << path.toStdString();
        return false;
    }
    try {
        // The trimmer takes one group: the item's groups are cut as one area.
        corv::geometry::GeometryGroup<corv::coordinates::LatLng> area;
        for (const auto& group : item->originalAoi)
            area.insert(area.end(), group.begin(), group.end());
        if (corv::geometryio::trimGeoTiff(trimmed.toStdString(), path.toStdString(), area, task.progressCallback(),
                                          false)) {
            // A failed replacement leaves the imagery untouched (one rename) and the order goes on
            // with it untrimmed; the log names where the trimmed file is.
            replaceWithProcessedFile(trimmed, path);
        } else {
            QFile::remove(trimmed);
        }
    } catch (const std::exception& error) {
        CORV_LOG(corv::log::Error) << kLog << "trimming failed: " << error.what();
        QFile::remove(trimmed);
        return false;
    }
    return true;
}

bool MaxarProviderItemAdapter::generateNdviTask(WorkflowTask& task, const api::OrderItemPtr& item)
{
    const QString rgbn = fileOf(*item, api::DataType::RGBN);
    if (rgbn.isEmpty()) {
        CORV_LOG(corv::log::Info) << kLog << "NDVI generation was not requested for item: " << idInBraces(item->id);
        return true;
    }
    const QString folder = m_folder.path();
    // Without the folder the output name would be relative and land in the working directory.
    if (folder.isEmpty()) {
        CORV_LOG(corv::log::Error) << kLog << "Failed to generate NDVI for item: " << idInBraces(item->id);
        return false;
    }
    const QString output = folder + QStringLiteral("ndvi_") + item->id.toString(QUuid::WithBraces) + QStringLiteral(".tif");
    // An "rgbn" file that is not the imagery (an all-bands file came too, or the reflectance
    // product got no alpha band) is as delivered, without band names: they are written beside it,
    // or the index computation finds no red and near-infrared band and the NDVI of the order fails.
    if (!QFile::exists(rgbn + QStringLiteral(".aux.xml")))
        ImportGeoTiffBackend::writeAuxXml(
            rgbn, helpers::maxarAuxXml(item->acquisitionDatetime).remove(QStringLiteral("<rdf:li>Alpha</rdf:li>")));
    if (!opensAsPlainGeoTiff(rgbn) ||
        !IndexGeneratorBackend::generateIndexFile(rgbn, 0, output, task.progressCallback())) {
        CORV_LOG(corv::log::Error) << kLog << "Failed to generate NDVI for item: " << idInBraces(item->id);
        return false;
    }
    AdaptedProviderItem adapted = adaptedFrom(*item);
    adapted.filePath = output;
    adapted.auxXml = helpers::captureDateOnlyAuxXml(item->acquisitionDatetime);
    adapted.layerType = application::ImageLayerType::INDEX;
    task.setResult(adapted);
    return true;
}

bool MaxarProviderItemAdapter::addPreviewAlphaTask(WorkflowTask&, const api::SearchResultItemPtr& item)
{
    const QString preview = item->previewFiles.value(api::DataType::RGBA);
    const QString processed = preview + QStringLiteral("_with_alpha.tif");
    if (!createCopyWithAlphaBand(preview, processed, true)) {
        CORV_LOG(corv::log::Error) << kLog << "Failed to create a copy of the preview with an alpha band.";
        return false;
    }
    // One rename: when it fails the original preview is still in place (see replaceWithProcessedFile).
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(processed.toStdString()), std::filesystem::path(preview.toStdString()),
                            error);
    if (error) {
        CORV_LOG(corv::log::Error) << kLog << "Could not rename preview new file to original path. The processed file is at: "
                                   << processed.toStdString();
        return false;
    }
    return true;
}

void MaxarProviderItemAdapter::adaptPreview(const api::SearchResultItemPtr& item, api::DataType dataType,
                                            QObject* context, PreviewCompletion completion)
{
    if (dataType != api::DataType::RGBA || !item) {
        completion(item != nullptr, item, dataType);
        return;
    }
    auto workflow = m_workflows->createWorkflow(context, [item, completion](const WorkflowReport& report) {
        if (report.result() != application::Result::SUCCESS) {
            CORV_LOG(corv::log::Error) << kLog << "Failed to adapt order item: " << idInBraces(item->id);
            completion(false, item, api::DataType::RGBA);
            return;
        }
        completion(true, item, api::DataType::RGBA);
    });
    workflow->addTask(WorkflowTaskOptions{0.0f, true, true},
                      [item](WorkflowTask& task) { return addPreviewAlphaTask(task, item); });
    workflow->start();
}

} // namespace kwsatellite
