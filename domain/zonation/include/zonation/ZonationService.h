#pragma once

#include "zonation/ZonationTypes.h"

#include "coordinates/LatLng.h"
#include "geometryio/Geometry.h"

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class GeoTiffImage;
class Workflow;

namespace corv::image {
class GridDefinition;
}
namespace corv::zonation {
struct ZonationRates;
}
namespace tops::services {
class ZonesGridImageManager;
}

// Runs one zonation of an index layer over an operation layer's grid: cuts the layer to the
// spray area (upscaling layers coarser than 1 m first), computes the statistics of every cell
// once, and then re-zones the cached cells and renders the zone grid image for every settings
// change. The zone image reaches the zone grid through a queued image operation.
class ZonationService : public QObject {
    Q_OBJECT
public:
    using Histogram = corv::image::Histogram<std::uint64_t>;
    using OnZoned = std::function<void(const Histogram&, const std::vector<double>&)>;
    using OnFailed = std::function<void()>;
    // An operation on the zone grid image, run on the zone grid's own queue.
    using ZoneImageOperation = std::function<void(QImage&)>;
    // Queues an operation on the zone grid image (the zone grid image manager's apply).
    using ZoneImageSink = std::function<void(ZoneImageOperation)>;
    using GridPtr = std::shared_ptr<const corv::image::GridDefinition>;
    using SprayArea = corv::geometry::GeometryGroup<corv::coordinates::LatLng>;

    ZonationService(std::shared_ptr<GeoTiffImage> image, GridPtr grid, SprayArea sprayArea,
                    const ZonationSettings& settings, QObject* parent = nullptr);
    ~ZonationService() override;

    // Starts the trim, the cell statistics and the clean-up in the background; on success the
    // cells-only preview goes to `manager` and `onZoned` is called. A failed trim or computation
    // shows an error notification whose OK calls `onFailed`. Nothing happens (but a WARNING) for
    // an empty counted range or no zones.
    void calculateTopsZonation(tops::services::ZonesGridImageManager* manager, OnZoned onZoned, OnFailed onFailed);
    // Re-zones the cached cells with `settings` and queues the new zone image on `manager`.
    // Ignored (with a WARNING) before the first statistics exist or while a calculation runs.
    void updateTopsZonation(const ZonationSettings& settings, const PreviewSettings& preview,
                            tops::services::ZonesGridImageManager* manager, OnZoned onZoned);

private:
    // Tests follow a running calculation and its temporary files (removed when it ends), and read
    // the statistics, settings, grid and zones it keeps.
    friend struct ZonationServiceTestAccess;
    bool hasStatistics() const;
    const ZonationSettings& settings() const { return m_settings; }
    GridPtr grid() const;
    std::shared_ptr<const corv::zonation::ZonationRates> rates() const;
    const zonation::ZoneMap& zoneMap() const { return m_zoneMap; }
    QString trimmedFilePath() const { return m_trimmedPath; }
    bool isCalculating() const { return m_calculating; }
    QString scaledFilePath() const { return m_scaledPath; }
    struct RunState;
    // The zone grid image manager's apply, as the two operations above hand their image on.
    static ZoneImageSink sinkOf(tops::services::ZonesGridImageManager* manager);
    void calculateInto(ZoneImageSink sink, OnZoned onZoned, OnFailed onFailed);
    void updateInto(const ZonationSettings& settings, const PreviewSettings& preview, ZoneImageSink sink,
                    OnZoned onZoned);
    void onCalculationFinished(const std::shared_ptr<RunState>& state, const ZoneImageSink& sink,
                               const OnZoned& onZoned, const OnFailed& onFailed);
    void removeRunFiles() const;

    std::shared_ptr<GeoTiffImage> m_image;
    GridPtr m_grid;
    SprayArea m_sprayArea;
    ZonationSettings m_settings;
    std::shared_ptr<corv::zonation::ZonationRates> m_rates;
    zonation::ZoneMap m_zoneMap;
    std::unique_ptr<Workflow> m_workflow;
    std::atomic_bool m_calculating{false};
    QString m_trimmedPath;
    QString m_scaledPath;
    mutable QMutex m_mutex; // guards m_grid and m_rates, which the computation task replaces
};
