#include "kwimage/GeoTiffImage.h"

#include "agIndex/IndexCatalogue.h"
#include "image/DisplayBandOrder.h"
#include "imageio/RgbConverter.h"
#include "kwimage/ReadImageWorker.h"
#include "qtgenerics/services/BackgroundService.h"
#include "utils/Log.h"

#include <QFileInfo>

#include <algorithm>

using corv::image::BandType;

namespace {

// Pixels of a single-band raster up to which its histogram reads every block (256 MB of floats).
constexpr double kWholeHistogramPixels = 64.0e6;

constexpr std::uint64_t mapTileSize = 512;

} // namespace

GeoTiffImage::GeoTiffImage(QObject* parent) : QObject(parent), m_overviewsGenerator(new OverviewsGenerator(this))
{
    qRegisterMetaType<readImage::Result>("readImage::Result");
}

GeoTiffImage::~GeoTiffImage()
{
    // A running overview build reports back to this image: left running, it would write into a
    // destroyed image and crash the program, so it is stopped while the image is whole.
    m_overviewsGenerator->cancelAndWait();
    // The reader's thread ends with the image, as its owner asks: left to the service it warned of
    // a thread still running as each image went.
    if (m_worker)
        qtgenerics::services::BackgroundService::instance()->endObjectThread(m_worker);
    CORV_LOG(corv::log::Debug) << "Deleted GeoTiffImage: " << m_sourcePath.toStdString();
}

bool GeoTiffImage::open(const QString& path)
{
    const std::lock_guard lock(m_mutex);
    std::unique_ptr<corv::imageio::GeoTiffReaderByLocation> reader;
    Info info;
    try {
        reader = std::make_unique<corv::imageio::GeoTiffReaderByLocation>(path.toStdString(), 1, 0.0);
        auto& tiff = reader->reader();
        info.transform = reader->transform();
        info.bandInfos = tiff.bandInfos();
        info.colorBandCount = static_cast<std::int32_t>(std::count_if(
            info.bandInfos.begin(), info.bandInfos.end(), [](const auto& b) { return b.type != BandType::Alpha; }));
        info.pixelType = tiff.pixelType();
        info.availableIndexTypes =
            corv::agIndex::availableIndexTypes(info.bandInfos, corv::agIndex::singleBandIndexTypes());
        info.estimatedMemoryKiB = tiff.memoryKiB();
        info.metadata = tiff.metadata();
        if (info.pixelType == 2 && info.colorBandCount == 1) {
            // A sample of a few blocks can miss a small raster's extremes and give it a wrong
            // display range: a raster small enough to read whole is counted whole.
            const double pixels = static_cast<double>(info.transform.rows) * static_cast<double>(info.transform.cols);
            info.histogram = pixels <= kWholeHistogramPixels ? tiff.completeHistogram(0, false, {})
                                                             : tiff.histogram(0, false, {});
            info.displayMinValue = static_cast<float>(info.histogram.min);
            info.displayMaxValue = static_cast<float>(info.histogram.max);
        } else {
            const auto range = corv::imageio::computeMinMaxValue(tiff, {});
            info.displayMinValue = static_cast<float>(range.min);
            info.displayMaxValue = static_cast<float>(range.max);
        }
    } catch (const std::exception& e) {
        CORV_LOG(corv::log::Error) << "Failed to create GeoTiffReaderByLocation for image " << path.toStdString()
                                   << " exception " << e.what();
        m_info = Info{};
        return false;
    }
    m_reader = std::move(reader);
    m_sourcePath = path;
    m_fileSizeBytes = QFileInfo(path).size();
    m_info = std::move(info);
    m_opened = true;
    const bool overviews = m_reader->reader().hasOverviews();
    m_hasOverviews = overviews;
    emit hasOverviewsChanged(overviews);
    return true;
}

double GeoTiffImage::pixelSizeInMeters() const
{
    // A file that failed to open keeps the all-zero matrix, whose pixel size would be 0/0: not a
    // number, which would then spread into every scale and distance shown for the layer.
    return m_info.transform.rows == 0 ? 0.0 : m_info.transform.pixelSizeInMeters();
}

std::pair<Eigen::Vector2d, Eigen::Vector2d> GeoTiffImage::projectedExtent() const
{
    return m_info.transform.boundsInMeters();
}

bool GeoTiffImage::canComputeIndex(std::int32_t kind) const
{
    const auto& kinds = m_info.availableIndexTypes;
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

corv::imageio::ReadRequest GeoTiffImage::requestForZoomLevel(const corv::coordinates::LatLng& topLeft,
                                                             const corv::coordinates::LatLng& bottomRight,
                                                             double zoomLevel)
{
    const std::lock_guard lock(m_mutex);
    // Before a successful open there is no reader: asking it would dereference null.
    if (!m_reader)
        return {};
    return m_reader->requestForZoomLevel(topLeft, bottomRight, zoomLevel, mapTileSize);
}

ReadInfo GeoTiffImage::readInfo(const corv::coordinates::LatLng& topLeft, const corv::coordinates::LatLng& bottomRight,
                                double zoomLevel)
{
    return ReadInfo::from(requestForZoomLevel(topLeft, bottomRight, zoomLevel));
}

void GeoTiffImage::requestReadImage(const MapImageReadRequest& request)
{
    if (!m_worker) {
        ReadImageWorker* worker = nullptr;
        try {
            worker = new ReadImageWorker(m_sourcePath);
        } catch (const std::exception& e) {
            CORV_LOG(corv::log::Error) << "Failed to create ReadImageWorkder for image " << m_sourcePath.toStdString()
                                       << " exception " << e.what();
            return;
        }
        m_worker = worker;
        qtgenerics::services::BackgroundService::instance()->handleObjectInSeparateThread(worker, this);
        connect(worker, &ReadImageWorker::readImageDone, this, &GeoTiffImage::readImageDone, Qt::QueuedConnection);
    }
    m_worker->enqueueRequest(request);
}

void GeoTiffImage::generateOverviews(const helpers::progress::Config& config,
                                     std::function<void(application::Result)> done, bool skipDiskSpaceCheck)
{
    if (skipDiskSpaceCheck)
        m_overviewsGenerator->requestOverviewsWithoutDiskCheck(this, config, std::move(done));
    else
        m_overviewsGenerator->requestOverviews(this, config, std::move(done));
}

void GeoTiffImage::cancelOverviewsGeneration()
{
    m_overviewsGenerator->cancelAndWait();
}

application::Result GeoTiffImage::overviewsResult() const
{
    return m_overviewsGenerator->lastResult();
}

void GeoTiffImage::resetOverviewsResult()
{
    m_overviewsGenerator->setLastResult(application::Result::INCOMPLETE);
}

void GeoTiffImage::setHasOverviews(bool value)
{
    m_hasOverviews = value;
    emit hasOverviewsChanged(value);
}
