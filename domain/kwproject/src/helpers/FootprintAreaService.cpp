/*
 * Adds up the footprint areas of orthomosaic layers in three categories and reports them as one
 * analytics event. Adding a layer whose overviews are ready, or removing an orthomosaic, puts a
 * job on a queue whose handler is startCalculation. That function walks the layers of the stored
 * projects, reusing areas cached by earlier runs, and its result comes back through a queued
 * signal to sendEvent. A flag in the application settings is raised with each request and lowered
 * once the event has been sent.
 */
#include "kwproject/helpers/FootprintAreaService.h"

#include "common/storage/Layer.h"
#include "common/storage/Project.h"
#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"
#include "core/StorageProvider.h"
#include "kwimage/GeoTiffImage.h"
#include "kwimage/ImageManager.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/geometry/AreaHelpers.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "qtgenerics/services/BackgroundService.h"
#include "utils/Log.h"

#include <string>
#include <vector>

namespace core::helpers {

namespace {

// Given to both area helpers, so single footprints and unions are worked out under the same limit.
constexpr double kMaxMegapixels = 15.0;

// Shared by the calculation and by onLayerRemoved, so a removal starts a new run only if the layer
// could have counted in the totals.
bool isMeasured(const data::storage::Layer& layer)
{
    return layer.layerType() == static_cast<int>(application::LayerType::IMAGE) &&
           layer.imageType() == static_cast<int>(application::ImageLayerType::ORTHOMOSAIC);
}

// The values index the three-element arrays in startCalculation; a new category needs those arrays
// enlarged.
enum Category { SATELLITE, PROCESSED, IMPORTED };

Category categoryOf(int creationType)
{
    switch (static_cast<application::LayerCreationType>(creationType)) {
    case application::LayerCreationType::SATELLITE:
        return SATELLITE;
    case application::LayerCreationType::IMPORT:
    case application::LayerCreationType::BASEMAP:
        return IMPORTED;
    // Any other creation type counts as processed, including one added to the enum later.
    default:
        return PROCESSED;
    }
}

} // namespace

// Goes through the layers once for the single and total areas, collecting file paths per category,
// then computes the unions from those paths. The trigger only selects which layer fills the single
// area. A removal passes a null id, which leaves the single areas at 0 as long as no stored layer
// has a null id. Without storage the default event is returned.
FootprintMixpanelEvent startCalculation(const FootprintQueue& queue, QHash<QUuid, double>& cache, const QUuid& triggerId)
{
    CORV_LOG(corv::log::Info) << "FootprintAreaService: " << "going to run calculation...";
    FootprintMixpanelEvent event;
    auto storage = StorageProvider::storage();
    if (!storage)
        return event;
    double single[3] = {0, 0, 0};
    double total[3] = {0, 0, 0};
    std::vector<std::string> paths[3];
    const QString data = ApplicationPaths::projectsDataPath();
    for (const auto& project : storage->projects()) {
        for (const QUuid& layerId : project->layers()) {
            const auto layer = storage->layer(layerId);
            // After a stop request the remaining layers are passed over without opening their
            // files, and the function still returns normally with partial figures.
            if (!layer || !isMeasured(*layer) || queue.stopRequested)
                continue;
            const QString path = data + layer->fileName();
            if (!cache.contains(layerId)) {
                const std::optional<double> area = ::AreaHelpers::footprintArea(path.toStdString(), kMaxMegapixels);
                // No area means the layer is left out of the total and the union for this run. It
                // is not cached either, so the next run tries again.
                if (!area) {
                    CORV_LOG(corv::log::Info) << "FootprintAreaService: " << "skipping ortho with in-progress overviews: "
                                              << path.toStdString();
                    continue;
                }
                cache.insert(layerId, *area);
            }
            const double area = cache.value(layerId);
            const Category category = categoryOf(layer->creationType());
            total[category] += area;
            // With satellite layers of area 2 and 3, the second being the trigger, the total is 5
            // and the single area 3.
            if (layerId == triggerId)
                single[category] = area;
            paths[category].push_back(path.toStdString());
        }
    }
    double unique[3] = {0, 0, 0};
    // Returns true while the work may go on and false once a stop is requested.
    const auto cancel = [&queue](double) { return !queue.stopRequested; };
    const std::pair<Category, const char*> order[] = {
        {SATELLITE, "union satellite area: "}, {IMPORTED, "union imported area: "}, {PROCESSED, "union processed area: "}};
    for (const auto& [category, message] : order) {
        if (queue.stopRequested)
            break;
        // Overlapping ground counts once here: areas of 2 and 3 that share 1 have a total of 5 but
        // a union of 4. Categories not reached because of a stop keep 0.
        unique[category] = ::AreaHelpers::unionFootprintArea(paths[category], cancel, kMaxMegapixels);
        CORV_LOG(corv::log::Info) << "FootprintAreaService: " << message << unique[category];
    }
    event.satelliteArea = single[SATELLITE];
    event.satelliteTotalArea = total[SATELLITE];
    event.satelliteTotalAreaUnique = unique[SATELLITE];
    event.processedArea = single[PROCESSED];
    event.processedTotalArea = total[PROCESSED];
    event.processedTotalAreaUnique = unique[PROCESSED];
    event.importedArea = single[IMPORTED];
    event.importedTotalArea = total[IMPORTED];
    event.importedTotalAreaUnique = unique[IMPORTED];
    return event;
}

FootprintAreaService::FootprintAreaService()
{
    // Makes the event known to Qt's meta-type system, which is how Qt copies a value passed
    // through a queued signal.
    qRegisterMetaType<FootprintMixpanelEvent>("FootprintMixpanelEvent");
    // The handler reads jobs when it runs, not when it is created, so the member is already
    // assigned by the time a layer id is enqueued.
    jobs = qtgenerics::services::BackgroundService::instance()->createObjectsQueueAsyncHandler<QUuid, FootprintMixpanelEvent>(
        [this](QUuid trigger) { return startCalculation(*jobs, cache, trigger); }, true, 1, this);
    // Queued, so sendEvent runs from the event loop of this object's thread, whichever thread
    // finished the calculation.
    connect(jobs.get(), &FootprintQueue::resultUpdated, this, &FootprintAreaService::sendEvent, Qt::QueuedConnection);
}

FootprintAreaService::~FootprintAreaService()
{
    // The running calculation stops at its next check and is waited for: it uses the cache.
    jobs->stopRequested = true;
    jobs->waitForIdle();
}

void FootprintAreaService::setProject(Project* value)
{
    project = value;
    // A null project only clears the pointer; onLayerAdded then returns early.
    if (!value)
        return;
    connect(value, &Project::itemAdded, this, &FootprintAreaService::onLayerAdded);
    connect(value, &Project::onLayerRemovedFromStorage, this, &FootprintAreaService::onLayerRemoved);
}

void FootprintAreaService::setSendingNeeded(bool value)
{
    ApplicationSettings::instance()->setSendingFootprintAreaNeeded(value);
}

bool FootprintAreaService::isSendingFootprintAreaNeeded()
{
    return ApplicationSettings::instance()->isSendingFootprintAreaNeeded();
}

void FootprintAreaService::requestCalculation(const QUuid& layerId)
{
    // Raised before the job is queued and lowered by sendEvent, so the flag stays set while a
    // result is outstanding.
    setSendingNeeded(true);
    jobs->enqueue(layerId);
}

void FootprintAreaService::onLayerAdded(QUuid layerId)
{
    auto storage = StorageProvider::storage();
    const auto layer = storage ? storage->layer(layerId) : nullptr;
    if (!layer || layer->layerType() != static_cast<int>(application::LayerType::IMAGE) || !project ||
        !project->imageManager())
        return;
    const std::shared_ptr<GeoTiffImage> image = project->imageManager()->geoTiffImage(layerId);
    // Single-band float rasters request no calculation.
    if (!image || image->isSingleBandFloat())
        return;
    if (image->hasOverviews()) {
        requestCalculation(layerId);
        return;
    }
    // Without overviews the request is put off. The connection fires once, and
    // onOverviewsGenerated goes on only if the new value is true.
    connect(image.get(), &GeoTiffImage::hasOverviewsChanged, this,
            [this, layerId](bool value) { onOverviewsGenerated(layerId, value); }, Qt::SingleShotConnection);
}

void FootprintAreaService::onOverviewsGenerated(const QUuid& layerId, bool value)
{
    if (!value)
        return;
    CORV_LOG(corv::log::Notice) << "FootprintAreaService: " << "overviews has been generated for layer "
                                << layerId.toString().toStdString() << ".Going to run footprint calculation.";
    requestCalculation(layerId);
}

void FootprintAreaService::onLayerRemoved(const std::shared_ptr<data::storage::Layer>& layer)
{
    if (!layer || !isMeasured(*layer))
        return;
    setSendingNeeded(true);
    // The removed layer has no area of its own to report, so the job carries a null id and only
    // the totals and unions are renewed.
    jobs->enqueue(QUuid());
}

void FootprintAreaService::sendEvent()
{
    const FootprintMixpanelEvent event = jobs->result();
    using P = application::mixpanel::MixpanelProperty;
    MixpanelEventsHelper::startEvent(application::mixpanel::MixpanelEventType::FOOTPRINT_AREA_CHANGED,
                                     {{P::SATELLITE_AREA, event.satelliteArea},
                                      {P::SATELLITE_TOTAL_AREA, event.satelliteTotalArea},
                                      {P::SATELLITE_TOTAL_AREA_UNIQUE, event.satelliteTotalAreaUnique},
                                      {P::PROCESSED_AREA, event.processedArea},
                                      {P::PROCESSED_TOTAL_AREA, event.processedTotalArea},
                                      {P::PROCESSED_TOTAL_AREA_UNIQUE, event.processedTotalAreaUnique},
                                      {P::IMPORTED_AREA, event.importedArea},
                                      {P::IMPORTED_TOTAL_AREA, event.importedTotalArea},
                                      {P::IMPORTED_TOTAL_AREA_UNIQUE, event.importedTotalAreaUnique}});
    MixpanelEventsHelper::finishEvent(application::mixpanel::MixpanelEventType::FOOTPRINT_AREA_CHANGED);
    // Comes last, so the flag is still set if sending does not get this far.
    setSendingNeeded(false);
}

} // namespace core::helpers
