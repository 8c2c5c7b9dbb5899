#pragma once

#include "core/ProgressUpdater.h"
#include "coordinates/GeoImageTransform.h"
#include "image/BandType.h"
#include "image/Histogram.h"
#include "imageio/Metadata.h"
#include "imageio/RegionReader.h"
#include "kwimage/OverviewsGenerator.h"
#include "kwimage/ReadImageTypes.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>

class ReadImageWorker;

// One opened GeoTIFF layer file: georeference, bands, display range and histogram, the map's
// region requests, reads on a worker thread of its own and overview generation.
class GeoTiffImage : public QObject {
    Q_OBJECT
public:
    explicit GeoTiffImage(QObject* parent = nullptr);
    ~GeoTiffImage() override;

    bool open(const QString& path);

    QString sourcePath() const { return m_sourcePath; }
    qint64 fileSizeBytes() const { return m_fileSizeBytes; }
    std::int64_t width() const { return m_info.transform.cols; }
    std::int64_t height() const { return m_info.transform.rows; }
    const corv::geoimage::GeoImageTransform& geoImageTransform() const { return m_info.transform; }
    std::string crs() const { return m_info.transform.crs(); }
    double pixelSizeInMeters() const;
    std::pair<Eigen::Vector2d, Eigen::Vector2d> projectedExtent() const;
    const std::vector<corv::image::BandInfo>& bandInfos() const { return m_info.bandInfos; }
    std::int32_t colorBandCount() const { return m_info.colorBandCount; }
    std::int32_t pixelType() const { return m_info.pixelType; }
    bool isSingleBandFloat() const { return m_info.pixelType == 2 && m_info.colorBandCount == 1; }
    const std::vector<std::int32_t>& availableIndexTypes() const { return m_info.availableIndexTypes; }
    bool canComputeIndex(std::int32_t kind) const;
    qint64 estimatedMemoryKiB() const { return m_info.estimatedMemoryKiB; }
    corv::imageio::TiffMetadata metadata() const { return m_info.metadata; }
    corv::image::Histogram<std::uint64_t> histogram() const { return m_info.histogram; }
    float displayMinValue() const { return m_info.displayMinValue; }
    float displayMaxValue() const { return m_info.displayMaxValue; }
    bool hasOverviews() const { return m_hasOverviews; }

    // The reader's request for the geographic box at a web-map zoom level, in 512-pixel map tiles:
    // its scale picks the overview level; an empty window is marked not readable. Without an
    // opened file, the default request (status 0).
    corv::imageio::ReadRequest requestForZoomLevel(const corv::coordinates::LatLng& topLeft,
                                                   const corv::coordinates::LatLng& bottomRight, double zoomLevel);
    // The same window as the map image requester keeps it.
    ReadInfo readInfo(const corv::coordinates::LatLng& topLeft, const corv::coordinates::LatLng& bottomRight,
                      double zoomLevel);
    void requestReadImage(const MapImageReadRequest& request);
    // The map image requester's name for it.
    void requestRead(const MapImageReadRequest& request) { requestReadImage(request); }

    void generateOverviews(const helpers::progress::Config& config, std::function<void(application::Result)> done,
                           bool skipDiskSpaceCheck);
    void cancelOverviewsGeneration();
    application::Result overviewsResult() const;
    void resetOverviewsResult();
    void setHasOverviews(bool value);

signals:
    void readImageDone(readImage::Result readImageResult);
    void hasOverviewsChanged(bool value);

private:
    struct Info {
        corv::geoimage::GeoImageTransform transform;
        std::vector<std::int32_t> availableIndexTypes;
        std::int32_t colorBandCount = 0;
        std::int32_t pixelType = 2;
        std::vector<corv::image::BandInfo> bandInfos;
        qint64 estimatedMemoryKiB = 0;
        float displayMinValue = 0.0f;
        float displayMaxValue = 0.0f;
        corv::image::Histogram<std::uint64_t> histogram;
        corv::imageio::TiffMetadata metadata;
    };

    std::atomic_bool m_opened{false};
    QString m_sourcePath;
    Info m_info;
    qint64 m_fileSizeBytes = 0;
    std::mutex m_mutex;
    std::unique_ptr<corv::imageio::GeoTiffReaderByLocation> m_reader;
    OverviewsGenerator* m_overviewsGenerator;
    std::atomic_bool m_hasOverviews{false};
    QPointer<ReadImageWorker> m_worker;
};
