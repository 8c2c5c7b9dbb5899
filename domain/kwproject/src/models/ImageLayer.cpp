/*
 * Presents a stored raster layer: it restores settings from the record, works out what kind of
 * image it holds, and prepares the colour map, legend, map bounds and statistics for it. The
 * constructor works from the record alone; initializeFromImage then settles the image type first,
 * because the colour mode and the choice between a colour map and a false colour model depend on
 * it. Once the colour map is set up, changes to its limits rebuild the shader image and replace
 * the statistics for the visible range. Two static functions read and write the type in a file's
 * band metadata without needing a layer.
 */
#include "kwproject/models/ImageLayer.h"

#include "kwproject/models/AnnotationModel.h"

#include "common/Product.h"
#include "core/DisplayTexts.h"
#include "core/FileService.h"
#include "image/DisplayBandOrder.h"
#include "imageio/TiffReader.h"
#include "kwimage/ColorModes.h"
#include "kwimage/GeoTiffImage.h"
#include "kwimage/HistogramLegendData.h"
#include "kwimage/ImageManager.h"
#include "kwmap/MapImageData.h"
#include "kwproject/models/AsyncStatistics.h"
#include "kwproject/models/FalseColorCompositeModel.h"
#include "utils/Log.h"

#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {
using application::ColorMode;
using application::ImageLayerType;

constexpr double kTailFraction = 0.01;

// Must list the same modes as supportedColorMapModes, or a mode offered there would be replaced in
// setColorMapModeForType.
bool isSupportedMode(ColorMode mode)
{
    return mode == ColorMode::GRAYSCALE || mode == ColorMode::RED_GREEN || mode == ColorMode::GLOW ||
           mode == ColorMode::TURBO;
}

// The stored integers are cast without a range check, so a number outside an enum's named values
// reaches the colour map unchanged.
ColorMapData* colorMapFromRecord(const data::storage::Layer& record, QObject* parent)
{
    return new ColorMapData(static_cast<ColorMode>(record.colorMap()),
                            static_cast<application::ColorMapEqualizationMode>(record.colorMapEqualizationMode()),
                            static_cast<application::ColorMapOutOfBoundsMode>(record.colorMapOutOfBoundsMode()),
                            record.colorMapRange(), parent);
}

// Alpha is left out so that transparency does not affect type detection: one data band plus alpha
// counts as 1, and red, green, blue plus alpha as 3.
int nonAlphaBands(const std::vector<corv::image::BandInfo>& bands)
{
    return static_cast<int>(std::count_if(bands.begin(), bands.end(), [](const corv::image::BandInfo& band) {
        return band.type != corv::image::BandType::Alpha;
    }));
}

bool hasDsmBand(const std::vector<corv::image::BandInfo>& bands)
{
    return std::any_of(bands.begin(), bands.end(),
                       [](const corv::image::BandInfo& band) { return band.type == corv::image::BandType::Dsm; });
}
} // namespace

ImageLayer::ImageLayer(const data::storage::Layer& stored, std::shared_ptr<ImageManager> imageManager, QObject* parent)
    : AbstractLayerWithImage(stored, std::move(imageManager), parent)
{
    m_colorMapData = colorMapFromRecord(record(), this);
    m_histogramLegendData = new HistogramLegendData(this);
    m_imageIndexName = record().imageIndexName();
    m_imageIndexFormula = record().imageIndexFormula();
    // A layer stored as EMPTY keeps this pointer null, which is why requestStatistics and
    // cancelStatistics test it. The visible-range object is created for every layer and is used
    // without a test.
    if (record().imageType() != static_cast<int>(ImageLayerType::EMPTY))
        m_layerAsyncStatistics = new LayerAsyncStatistics(this, this, 0);
    m_layerAsyncStatisticsVisible = new LayerAsyncStatistics(this, this, 1);
    emit layerAsyncStatisticsVisibleChanged();
    m_processingOptions = record().processingOptions();
    if (fileName().isEmpty())
        setFileName(fileService::layerFileName(application::LayerType::IMAGE, id()));
    // The lambda reads m_colorMapData when it runs, so it also acts on an object put in place
    // later by resetColorMapData.
    connect(mapImageData(), &MapImageData::imageSourceChanged, this, [this] {
        if (!mapImageData()->imageSource().isEmpty())
            return;
        CORV_LOG(corv::log::Debug) << "ImageLayer: Clearing colorConversionShaderImage source for layer: "
                                   << idString().toStdString();
        m_colorMapData->setColorConversionShaderImageSource(QString());
    });
    // Needs m_colorMapData to exist. While the stored type is still INVALID the mode passes
    // through unfiltered, and initializeFromImage applies the type's rules later.
    setColorMapModeForType(static_cast<ColorMode>(record().colorMap()));
}

ImageLayer::~ImageLayer()
{
    // Both objects were given a pointer to this layer, so they are deleted here, while its members
    // and base classes are still intact.
    delete m_layerAsyncStatistics;
    m_layerAsyncStatistics = nullptr;
    delete m_layerAsyncStatisticsVisible;
    m_layerAsyncStatisticsVisible = nullptr;
}

ImageLayerType ImageLayer::imageLayerType() const
{
    return static_cast<ImageLayerType>(record().imageType());
}

bool ImageLayer::isMaxarSatelliteLayer() const
{
    return creationType() == application::LayerCreationType::SATELLITE &&
           record().satelliteOptions().satelliteProviderType() == static_cast<int>(data::satellite::ProviderType::MAXAR);
}

// A type already in the record wins; the image is examined only while the type is INVALID. The DSM
// test comes first, so a DSM band decides whatever the band count. Otherwise a single non-alpha
// band with pixel type 2 gives INDEX, and everything else, such as three colour bands, gives
// ORTHOMOSAIC.
void ImageLayer::detectImageLayerType(const GeoTiffImage& image)
{
    if (imageLayerType() != ImageLayerType::INVALID)
        return;
    ImageLayerType detected = ImageLayerType::ORTHOMOSAIC;
    if (hasDsmBand(image.bandInfos()))
        detected = ImageLayerType::DSM;
    else if (nonAlphaBands(image.bandInfos()) == 1 && image.pixelType() == 2)
        detected = ImageLayerType::INDEX;
    record().setImageType(static_cast<int>(detected));
}

// Limits a requested mode to what the image type can show. RAINBOW becomes TURBO for both INDEX
// and DSM, except that a DSM falls back to GRAYSCALE when Product::isDornal() holds. Other
// unsupported modes give GRAYSCALE for INDEX and the same product-dependent fallback for DSM. An
// orthomosaic has no colour map mode, and remaining types keep the mode they were given.
void ImageLayer::setColorMapModeForType(ColorMode mode)
{
    switch (imageLayerType()) {
    case ImageLayerType::ORTHOMOSAIC:
        mode = ColorMode::INVALID;
        break;
    case ImageLayerType::INDEX:
        if (mode == ColorMode::RAINBOW)
            mode = ColorMode::TURBO;
        else if (!isSupportedMode(mode))
            mode = ColorMode::GRAYSCALE;
        break;
    case ImageLayerType::DSM:
        if (!isSupportedMode(mode))
            mode = Product::isDornal() ? ColorMode::GRAYSCALE : ColorMode::TURBO;
        break;
    default:
        break;
    }
    m_colorMapData->setMode(mode);
}

ColorMapData* ImageLayer::resetColorMapData(ColorMode mode, application::ColorMapEqualizationMode equalization,
                                            application::ColorMapOutOfBoundsMode outOfBounds)
{
    // The old object lives on until the event loop deletes it, so it is disconnected first to keep
    // its late signals from reaching this layer. The replacement has none of those connections
    // until initializeColorMap runs, and pointers to the old object must be dropped.
    disconnect(m_colorMapData, nullptr, this, nullptr);
    m_colorMapData->deleteLater();
    m_colorMapData = new ColorMapData(mode, equalization, outOfBounds, record().colorMapRange(), this);
    return m_colorMapData;
}

bool ImageLayer::initializeFromImage(const GeoTiffImage& image, const ColorMapDefaults& defaults)
{
    // The type has to be known before the mode is filtered, since setColorMapModeForType switches
    // on it.
    detectImageLayerType(image);
    setColorMapModeForType(defaults.mode);
    const ImageLayerType type = imageLayerType();
    if (type == ImageLayerType::ORTHOMOSAIC) {
        // The property is constant: a second model would never reach the views holding the first.
        if (!m_falseColorCompositeModel)
            m_falseColorCompositeModel =
                new FalseColorCompositeModel(QPointer<ImageLayer>(this), image.sourcePath(), this);
    }
    // A colour map that is valid and already has a shader source is left alone, so its limits are
    // not worked out again.
    if ((type == ImageLayerType::INDEX || type == ImageLayerType::DSM) &&
        (m_colorMapData->colorConversionShaderImageSource().isEmpty() || !m_colorMapData->isValid()))
        initializeColorMap(defaults);
    m_bandCount = nonAlphaBands(image.bandInfos());
    setBoundsFromImage(image.geoImageTransform());
    mapImageData()->setZoomLevel(19);
    return mapImageData()->populate(image.geoImageTransform());
}

void ImageLayer::initializeColorMap(const ColorMapDefaults& defaults)
{
    const auto image = geoTiffImage();
    if (!image) {
        CORV_LOG(corv::log::Error)
            << "Initializting ColorMapAndHistogramLegendData: GeoTiffImage does not exist for layer "
            << idString().toStdString();
        return;
    }
    const auto histogram = image->histogram();
    const std::pair<double, double> histogramRange{histogram.min, histogram.max};
    // With a tail fraction of 0.01 this is the range from the 1st to the 99th percentile, which
    // keeps a few extreme pixels from stretching the colours.
    auto [tailMin, tailMax] = corv::image::percentileRange(histogram, kTailFraction, 1.0f - kTailFraction);
    // A percentile within 0.01 of the true extreme snaps to it: with a minimum of 0.0, a tail of
    // 0.008 becomes 0.0, while 0.05 stays. The upper end works the same way.
    if (!std::isnan(tailMin) && !std::isnan(histogram.min) && std::fabs(tailMin - histogram.min) <= 0.01)
        tailMin = histogram.min;
    if (!std::isnan(tailMax) && !std::isnan(histogram.max) && std::fabs(tailMax - histogram.max) <= 0.01)
        tailMax = histogram.max;
    m_colorMapData->updateImageBasedProperties(histogramRange, {tailMin, tailMax}, image->pixelSizeInMeters(),
                                         static_cast<double>(image->height()), static_cast<double>(image->width()));
    // A mode already set is kept; next comes the caller's default, and last a fixed fallback, so
    // the mode handed over is never INVALID. The out-of-bounds mode below follows the same order.
    if (m_colorMapData->equalizationMode() == application::ColorMapEqualizationMode::INVALID)
        m_colorMapData->setEqualizationMode(defaults.equalizationMode == application::ColorMapEqualizationMode::INVALID
                                          ? application::ColorMapEqualizationMode::DISABLED
                                          : defaults.equalizationMode);
    if (m_colorMapData->outOfBoundsMode() == application::ColorMapOutOfBoundsMode::INVALID)
        m_colorMapData->setOutOfBoundsMode(defaults.outOfBoundsMode == application::ColorMapOutOfBoundsMode::INVALID
                                         ? application::ColorMapOutOfBoundsMode::TRANSPARENT
                                         : defaults.outOfBoundsMode);
    // One missing limit replaces both, so the pair comes from a single source: the caller's
    // defaults if both are given, else the full histogram range for a DSM, else the percentile
    // range.
    if (std::isnan(m_colorMapData->userSetMinValue()) || std::isnan(m_colorMapData->userSetMaxValue())) {
        if (!std::isnan(defaults.minimum) && !std::isnan(defaults.maximum)) {
            m_colorMapData->setUserSetMinValue(defaults.minimum);
            m_colorMapData->setUserSetMaxValue(defaults.maximum);
        } else if (imageLayerType() == ImageLayerType::DSM) {
            m_colorMapData->setUserSetMinValue(histogramRange.first);
            m_colorMapData->setUserSetMaxValue(histogramRange.second);
        } else {
            m_colorMapData->setUserSetMinValue(tailMin);
            m_colorMapData->setUserSetMaxValue(tailMax);
        }
    }
    // Limits are held inside the histogram: with data from 0.1 to 0.9, limits of -1 and 1 become
    // 0.1 and 0.9. The histogram bound is the first argument on purpose, because std::max and
    // std::min return the first one when the second is NaN.
    m_colorMapData->setUserSetMinValue(std::max(histogramRange.first, m_colorMapData->userSetMinValue()));
    m_colorMapData->setUserSetMaxValue(std::min(histogramRange.second, m_colorMapData->userSetMaxValue()));
    // Called directly because, on the first pass, the change signals are connected only further
    // down. The setters above therefore cause one build instead of one for each limit.
    updateColorConversionShaderImage();
    m_histogramLegendData->setLegendType(imageLayerType() == ImageLayerType::DSM ? application::LegendType::LENGTH
                                                                   : application::LegendType::NONE);
    m_histogramLegendData->setHistogram(histogram);
    // Initialization can run again on the same colour map; the unique flag stops a repeated
    // connection from calling the slot twice for one change.
    connect(m_colorMapData, &ColorMapData::equalizationModeChanged, this, &ImageLayer::updateColorConversionShaderImage,
            Qt::UniqueConnection);
    connect(m_colorMapData, &ColorMapData::userSetMinValueChanged, this, &ImageLayer::updateColorConversionShaderImage,
            Qt::UniqueConnection);
    connect(m_colorMapData, &ColorMapData::userSetMaxValueChanged, this, &ImageLayer::updateColorConversionShaderImage,
            Qt::UniqueConnection);
    connect(m_colorMapData, &ColorMapData::userSetMinValueChanged, this, &ImageLayer::renewVisibleStatistics,
            Qt::UniqueConnection);
    connect(m_colorMapData, &ColorMapData::userSetMaxValueChanged, this, &ImageLayer::renewVisibleStatistics,
            Qt::UniqueConnection);
    connect(m_colorMapData, &ColorMapData::storageDataChanged, this, [this](ColorMapData::StoragePropertyType type) {
        touchModificationDate();
        emit colorMapStorageDataChanged(type);
    });
}

// Results for the visible range depend on the colour map limits, so the object is replaced as a
// whole when a limit moves. Pointers to the old one dangle from here on, and holders must fetch
// the new one when the signal arrives.
void ImageLayer::renewVisibleStatistics()
{
    delete m_layerAsyncStatisticsVisible;
    m_layerAsyncStatisticsVisible = new LayerAsyncStatistics(this, this, 1);
    emit layerAsyncStatisticsVisibleChanged();
}

void ImageLayer::updateColorConversionShaderImage()
{
    if (!m_colorMapData->isValid())
        return;
    const auto image = geoTiffImage();
    if (!image) {
        CORV_LOG(corv::log::Error) << "Updating ColorConversionShaderImage: GeoTiffImage does not exist for layer "
                                   << idString().toStdString();
        return;
    }
    const double low = m_colorMapData->userSetMinValue();
    const double high = m_colorMapData->userSetMaxValue();
    // A nearly empty range is only logged; the shader image is still built from it.
    if (!std::isnan(low) && !std::isnan(high) && std::fabs(high - low) <= 1e-6)
        CORV_LOG(corv::log::Info)
            << "Updating ColorConversionShaderImage: userSetMinValue and userSetMaxValue are almost equal.";
    const auto conversion = helpers::colormode::computeColorConversion(image->histogram(), *m_colorMapData);
    const QImage shader = helpers::colormode::colorConversionShaderImage(conversion.table.buckets);
    // Returning here leaves the previous shader image in place.
    if (shader.isNull()) {
        CORV_LOG(corv::log::Error)
            << "Updating ColorConversionShaderImage: Cannot generate color conversion shader image for layer "
            << idString().toStdString();
        return;
    }
    // Without an image manager the new shader image is dropped and the old one stays.
    if (auto manager = imageManager())
        m_colorMapData->setColorConversionShaderImage(shader, id(), *manager);
}

// The model is created by initializeFromImage for orthomosaics only; without one the result is a
// default-constructed value.
corv::falseColorComposite::FalseColorCompositeData ImageLayer::falseColorComposite() const
{
    const auto* model = qobject_cast<const FalseColorCompositeModel*>(m_falseColorCompositeModel.data());
    if (model)
        return model->falseColorCompositeData(static_cast<int>(colorCompositeType()));
    return {};
}

QString ImageLayer::creationTypeText() const
{
    return helpers::layerCreationTypeName(creationType());
}

QString ImageLayer::imageLayerTypeName() const
{
    return helpers::layerTypeDisplayName(imageLayerType());
}

// Normalizes the case for display: "fastMODE" becomes "Fastmode". A missing key or a value that is
// not a string gives an empty text.
QString ImageLayer::workflowType() const
{
    const QString text = m_processingOptions.value(QStringLiteral("workFlowType")).toString();
    return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1).toLower();
}

// Only the workflow entry counts: a layer with other options but no workflow text reports false.
bool ImageLayer::hasProcessingOptions() const
{
    return !m_processingOptions.value(QStringLiteral("workFlowType")).toString().isEmpty();
}

bool ImageLayer::reflectanceTargetsUsed() const
{
    return m_processingOptions.value(QStringLiteral("reflectanceTargetsUsed")).toBool(false);
}

bool ImageLayer::hasShaderEffect() const
{
    return imageLayerType() == ImageLayerType::INDEX || imageLayerType() == ImageLayerType::DSM;
}

QVariantList ImageLayer::supportedColorMapModes() const
{
    if (imageLayerType() == ImageLayerType::ORTHOMOSAIC)
        return {};
    return {QVariant::fromValue(ColorMode::GRAYSCALE), QVariant::fromValue(ColorMode::RED_GREEN),
            QVariant::fromValue(ColorMode::GLOW), QVariant::fromValue(ColorMode::TURBO)};
}

application::FalseColorCompositeType ImageLayer::colorCompositeType() const
{
    return static_cast<application::FalseColorCompositeType>(record().colorCompositeType());
}

// Builds one "key:value" text per option and puts each at the front, so the list runs opposite to
// the iteration: a=true followed by b=2.5 gives "b:2.5", "a:true". Numbers keep six significant
// digits, so 1234567 reads 1.23457e+06, and strings are lower-cased. Null, array and object values
// leave an empty text in the list, which keeps its length equal to the number of options.
QStringList ImageLayer::processingOptionsModel() const
{
    QStringList texts;
    for (auto it = m_processingOptions.begin(); it != m_processingOptions.end(); ++it) {
        const QJsonValue value = it.value();
        QString text = it.key() + QLatin1Char(':');
        if (value.isBool())
            text += value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        else if (value.isDouble())
            text += QString::number(value.toDouble(), 'g', 6);
        else if (value.isString())
            text += value.toString().toLower();
        else
            text.clear();
        texts.prepend(text);
    }
    return texts;
}

// True for an orthomosaic whose bands do not form an RGB image. If the image is unavailable the
// answer is false, so false does not prove that the image is RGB.
bool ImageLayer::isMSP() const
{
    if (imageLayerType() != ImageLayerType::ORTHOMOSAIC)
        return false;
    const auto image = geoTiffImage();
    return image && !corv::image::isRgb(image->pixelType(), image->bandInfos());
}

void ImageLayer::setFalseColorCompositeType(application::FalseColorCompositeType type)
{
    // Setting the current value again must not count as an edit, so it returns before the
    // modification date is touched.
    if (static_cast<int>(type) == record().colorCompositeType())
        return;
    record().setColorCompositeType(static_cast<int>(type));
    touchModificationDate();
}

// Both objects receive the same callback, so it has to cope with progress reported by two separate
// requests.
void ImageLayer::requestStatistics(const std::function<void(float)>& progressCallback)
{
    if (m_layerAsyncStatistics)
        m_layerAsyncStatistics->requestStatistics(progressCallback);
    m_layerAsyncStatisticsVisible->requestStatistics(progressCallback);
}

// Gathers up to two statistics objects per eligible annotation, skipping null ones: two eligible
// items with both objects give four entries. Without an annotation model the list is empty, so the
// callers do nothing.
QList<AbstractAsyncStatistics*> ImageLayer::eligibleAnnotationStatistics() const
{
    QList<AbstractAsyncStatistics*> found;
    const auto* model = qobject_cast<const AnnotationModel*>(annotationModel());
    if (model == nullptr)
        return found;
    for (const AnnotationItem* item : model->annotationItems()) {
        if (!item->isEligibleForStatistics())
            continue;
        for (AbstractAsyncStatistics* each : {item->annotationAsyncStatistics(), item->annotationAsyncStatisticsVisible()})
            if (each != nullptr)
                found.append(each);
    }
    return found;
}

void ImageLayer::requestAnnotationStatistics()
{
    for (AbstractAsyncStatistics* each : eligibleAnnotationStatistics())
        each->requestStatistics();
}

// The list is gathered afresh rather than remembered from the request, so annotations added or
// made ineligible in between change what is waited for.
void ImageLayer::waitForAnnotationStatistics()
{
    for (AbstractAsyncStatistics* each : eligibleAnnotationStatistics())
        each->waitForResult();
}

void ImageLayer::cancelStatistics()
{
    if (m_layerAsyncStatistics)
        m_layerAsyncStatistics->cancel();
    m_layerAsyncStatisticsVisible->cancel();
    for (AbstractAsyncStatistics* each : eligibleAnnotationStatistics())
        each->cancel();
}

// Colour maps are compared by content, not by pointer, since each layer creates its own.
bool ImageLayer::operator==(const ImageLayer& other) const
{
    return AbstractLayer::operator==(other) && *m_colorMapData == *other.m_colorMapData
           && m_imageIndexFormula == other.m_imageIndexFormula && m_imageIndexName == other.m_imageIndexName;
}

// An empty optional means reading failed with a runtime_error, while INVALID means the file was
// read but its type is not settled, as with a single band not marked as DSM. The band count here
// includes alpha, so a DSM band plus alpha gives ORTHOMOSAIC, whereas detectImageLayerType would
// give DSM.
std::optional<ImageLayerType> ImageLayer::imageLayerTypeFromFile(const QString& path)
{
    try {
        corv::imageio::GeoTiffReader reader(path.toStdString());
        const auto bands = reader.bandInfos();
        const bool floatStorage = reader.pixelType() == 2;
        const bool dsm = hasDsmBand(bands);
        CORV_LOG(corv::log::Debug) << "File:" << path.toStdString() << "\n\tNb bands: " << bands.size()
                                   << "\n\tHas DSM band: " << (dsm ? 1 : 0)
                                   << "\n\tIs float storage: " << (floatStorage ? 1 : 0);
        if (bands.size() > 1)
            return ImageLayerType::ORTHOMOSAIC;
        if (bands.size() == 1 && floatStorage && dsm)
            return ImageLayerType::DSM;
        return ImageLayerType::INVALID;
    } catch (const std::runtime_error& error) {
        CORV_LOG(corv::log::Error) << "Failure while reading file's metadata.: " << error.what();
        return std::nullopt;
    }
}

bool ImageLayer::writeImageLayerTypeToFile(const QString& path, ImageLayerType type)
{
    std::vector<corv::image::BandInfo> bands;
    // The reader exists only inside this block, so it is destroyed before modifyBandInfos works on
    // the same path. Reading comes before the type check, so an unreadable file gives false even
    // for a type that needs no change.
    try {
        corv::imageio::GeoTiffReader reader(path.toStdString());
        bands = reader.bandInfos();
    } catch (const std::runtime_error& error) {
        CORV_LOG(corv::log::Error) << "Error while reading geotiff: " << error.what();
        return false;
    }
    // The other types have no band mark to write, so success is reported with the file untouched.
    if (type != ImageLayerType::DSM && type != ImageLayerType::INDEX)
        return true;
    if (bands.empty())
        return false;
    // Only the first band is re-marked; the rest are handed back as they were read. The emptiness
    // check above is needed because front() on an empty vector is undefined.
    bands.front().type = type == ImageLayerType::DSM ? corv::image::BandType::Dsm : corv::image::BandType::Index;
    return corv::imageio::modifyBandInfos(path.toStdString(), bands);
}
