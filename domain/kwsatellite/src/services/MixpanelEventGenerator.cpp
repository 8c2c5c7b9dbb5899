/*
 * Collects what happens in a satellite session and sends it as Mixpanel events. The constructor's
 * connections to the data manager fill the fields as searches, purchases and imports start and
 * finish; the send methods later read those fields, turn them into event properties and start and
 * finish the event in one go. Two of the three send methods end in reset, so what they reported is
 * not reported again. The session's start time is kept apart from this and moves only with
 * startSession.
 */
#include "kwsatellite/services/MixpanelEventGenerator.h"

#include "kwsatellite/services/SatelliteDataManager.h"

#include "geometryio/GeometryExtFunctions.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/LayerItem.h"
#include "kwproject/services/project/ProjectService.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"

#include <cmath>

namespace kwsatellite::services {

using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;

namespace {

// An invalid start means that the step was never begun, as importStart is after reset, and counts
// as 0 seconds.
qint64 secondsSince(const QDateTime& start)
{
    return start.isValid() ? start.secsTo(QDateTime::currentDateTime()) : 0;
}

} // namespace

MixpanelEventGenerator::MixpanelEventGenerator(std::shared_ptr<SatelliteDataManager> dataManager)
    : sessionStart(QDateTime::currentDateTime())
{
    // Without a data manager there is nothing to follow; connecting to it would crash.
    if (!dataManager)
        return;
    // Only a plain pointer is used from here on, so these connections do not keep the data manager
    // alive. Qt drops them when either side is destroyed.
    auto* manager = dataManager.get();
    connect(manager, &SatelliteDataManager::searchStarted, this,
            [this](Resolution resolution, QUuid boundary, QDateTime start, QDateTime end) {
                // The figures are kept per resolution. The first search of a resolution creates
                // its entry; later ones add to it until reset.
                SearchStatistics& statistics = searchStatistics[resolution];
                statistics.searchStart = QDateTime::currentDateTime();
                // Both end days count: a search from 1 to 10 March has daysTo 9 and adds 10, and a
                // search of a single day adds 1. Overlapping searches add their days again.
                statistics.daysSearched += static_cast<int>(start.date().daysTo(end.date())) + 1;
                boundaryId = boundary;
            });
    connect(manager, &SatelliteDataManager::searchFinished, this,
            [this](Resolution resolution, int results, int lowCoverage, api::SatelliteStatus status) {
                SearchStatistics& statistics = searchStatistics[resolution];
                // Measured from the latest searchStarted of the same resolution, which has to come
                // first. Each finished search appends one entry, and the length of this list is
                // later sent as the number of search requests.
                statistics.searchDurations.append(static_cast<int>(secondsSince(statistics.searchStart)));
                statistics.resultsCount += results;
                statistics.lowCoverageCount += lowCoverage;
                // Unlike the counters, the status is shared by both resolutions, and the last
                // search to finish decides it.
                searchStatus = status;
            });
    connect(manager, &SatelliteDataManager::purchaseStarted, this, [this](Resolution resolution, QList<QDateTime> dates) {
        purchasedDates = dates;
        purchaseResolution = resolution;
    });
    connect(manager, &SatelliteDataManager::orderCreated, this,
            [this](Resolution resolution, QList<QDateTime> dates, QList<QUuid> items) {
                // Replaces the dates that purchaseStarted noted from the request with those of the
                // order really created. If no order comes about, the requested dates stay in
                // place.
                purchasedDates = dates;
                purchaseResolution = resolution;
                purchasedItems = items;
            });
    connect(manager, &SatelliteDataManager::purchaseFinished, this,
            [this](api::SatelliteStatus status) { purchaseStatus = status; });
    connect(manager, &SatelliteDataManager::importStarted, this,
            [this](Resolution resolution, QList<QDateTime> dates, QList<QUuid> items) {
                importStart = QDateTime::currentDateTime();
                importedDates = dates;
                importResolution = resolution;
                importedItems = items;
            });
    connect(manager, &SatelliteDataManager::importFinished, this,
            [this](api::SatelliteStatus status) { importStatus = status; });
}

void MixpanelEventGenerator::startSession() { sessionStart = QDateTime::currentDateTime(); }

// Puts back everything the events report except sessionStart, so the session time runs on across
// events until startSession is called.
void MixpanelEventGenerator::reset()
{
    searchStatistics.clear();
    importedDates.clear();
    purchasedDates.clear();
    importedItems.clear();
    purchasedItems.clear();
    importStart = QDateTime();
    searchStatus = importStatus = purchaseStatus = api::SatelliteStatus::NONE;
    boundaryId = QUuid();
    importResolution = purchaseResolution = Resolution::HIGH_RESOLUTION;
}

// Names the furthest stage that has a status. The three checks run in the order search, purchase,
// import, and each overwrites the one before: with a successful search, a successful purchase and
// a canceled import the result is "Import canceled".
QString MixpanelEventGenerator::sessionStatus() const
{
    // Stays when no search, purchase or import has finished, since NONE marks a stage without an
    // outcome.
    QString status = QStringLiteral("Session canceled");
    if (searchStatus != api::SatelliteStatus::NONE)
        status = searchStatus == api::SatelliteStatus::SUCCESS    ? QStringLiteral("Search succeeded")
                 : searchStatus == api::SatelliteStatus::CANCELED ? QStringLiteral("Search canceled")
                                                                  : QStringLiteral("Search failed");
    if (purchaseStatus != api::SatelliteStatus::NONE)
        status = purchaseStatus == api::SatelliteStatus::SUCCESS ? QStringLiteral("Purchase succeeded")
                                                                 : QStringLiteral("Purchase failed");
    if (importStatus != api::SatelliteStatus::NONE)
        status = importStatus == api::SatelliteStatus::SUCCESS    ? QStringLiteral("Import succeeded")
                 : importStatus == api::SatelliteStatus::CANCELED ? QStringLiteral("Import canceled")
                                                                  : QStringLiteral("Import failed");
    return status;
}

QStringList MixpanelEventGenerator::toDateStrings(const QList<QDateTime>& dates)
{
    QStringList out;
    for (const QDateTime& date : dates)
        out << date.toString(QStringLiteral("dd.MM.yyyy"));
    return out;
}

QStringList MixpanelEventGenerator::toIdStrings(const QList<QUuid>& ids)
{
    QStringList out;
    for (const QUuid& id : ids)
        out << id.toString(QUuid::WithoutBraces);
    return out;
}

// Keeps one decimal, so that only a coarse position is sent: 48.137 becomes 481.37, then 481, then
// about 48.1. A tenth of a degree of latitude is roughly 11 km. Halves round away from zero, so
// -0.25 ends near -0.3.
double MixpanelEventGenerator::roundedCoordinate(double value) { return std::round(value * 10.0) * 0.1; }

// Looks up the boundary of the last search in the project that is current now. Without a project,
// a boundary layer, a matching item or its geometry the result is nullopt, and the callers then
// send no event.
std::optional<MixpanelEventGenerator::Location> MixpanelEventGenerator::location() const
{
    auto project = ProjectService::instance()->currentProject();
    if (!project || !project->boundaryLayer())
        return std::nullopt;
    LayerItem* item = project->boundaryLayer()->findBoundaryItem(boundaryId);
    if (!item || !item->geometry())
        return std::nullopt;
    Location location;
    corv::geometry::GeometryGroup<corv::coordinates::LatLng> group;
    group.push_back(item->geometry()->toGeometry(false, false));
    location.area = corv::geometryio::totalUnionArea(group);
    // The position is the centre of the bounding rectangle, which for a curved or hollow boundary
    // can lie outside the boundary itself.
    const QGeoCoordinate centre = item->boundingRectangle().center();
    location.latitude = roundedCoordinate(centre.latitude());
    location.longitude = roundedCoordinate(centre.longitude());
    return location;
}

void MixpanelEventGenerator::sendToolUsedEvent()
{
    const auto where = location();
    // Returns before reset, so the collected figures stay for a later event.
    if (!where)
        return;
    for (auto it = searchStatistics.begin(); it != searchStatistics.end(); ++it) {
        SearchStatistics& statistics = it.value();
        qint64 sum = 0;
        for (int duration : statistics.searchDurations)
            sum += duration;
        // The division is done on whole seconds: durations of 2 and 3 give 5 / 2 = 2, sent as 2.0.
        // The empty check keeps a search that started but never finished from dividing by zero.
        statistics.averageSearchTime =
            statistics.searchDurations.isEmpty() ? 0.0 : static_cast<double>(sum / statistics.searchDurations.size());
    }
    // operator[] adds a default entry for a resolution that was not searched, so both groups of
    // properties can be filled. The entries are copied, which keeps them apart from the container
    // that reset clears.
    const SearchStatistics sd = searchStatistics[Resolution::STANDARD];
    const SearchStatistics hd = searchStatistics[Resolution::HIGH_RESOLUTION];
    const auto type = MixpanelEventType::SATELLITE_TOOL_USED;
    MixpanelEventsHelper::startEvent(
        type,
        {{MixpanelProperty::SATELLITE_SESSION_TIME, QVariant(secondsSince(sessionStart))},
         {MixpanelProperty::SATELLITE_SESSION_STATUS, QVariant(sessionStatus())},
         {MixpanelProperty::SATELLITE_SD_SEARCH_REQUEST_COUNT, QVariant(static_cast<int>(sd.searchDurations.size()))},
         {MixpanelProperty::SATELLITE_SD_SEARCH_AVG_TIME_IN_SECS, QVariant(sd.averageSearchTime)},
         {MixpanelProperty::SATELLITE_SD_SEARCH_RESULT_COUNT, QVariant(sd.resultsCount)},
         {MixpanelProperty::SATELLITE_SD_DAYS_SEARCHED, QVariant(sd.daysSearched)},
         {MixpanelProperty::SATELLITE_SD_CLOUD_COVERAGE_DAYS_COUNT, QVariant(sd.lowCoverageCount)},
         {MixpanelProperty::SATELLITE_HD_SEARCH_REQUEST_COUNT, QVariant(static_cast<int>(hd.searchDurations.size()))},
         {MixpanelProperty::SATELLITE_HD_SEARCH_AVG_TIME_IN_SECS, QVariant(hd.averageSearchTime)},
         {MixpanelProperty::SATELLITE_HD_SEARCH_RESULT_COUNT, QVariant(hd.resultsCount)},
         {MixpanelProperty::SATELLITE_HD_DAYS_SEARCHED, QVariant(hd.daysSearched)},
         {MixpanelProperty::SATELLITE_HD_CLOUD_COVERAGE_DAYS_COUNT, QVariant(hd.lowCoverageCount)},
         {MixpanelProperty::SATELLITE_PURCHASED_DAYS, QVariant(toDateStrings(purchasedDates))},
         {MixpanelProperty::SATELLITE_PURCHASED_DAYS_COUNT, QVariant(static_cast<qint64>(purchasedDates.size()))},
         {MixpanelProperty::SATELLITE_PURCHASED_ITEMS, QVariant(toIdStrings(purchasedItems))},
         {MixpanelProperty::SATELLITE_PURCHASED_RESOLUTION, QVariant(resolutionName(purchaseResolution))},
         {MixpanelProperty::SATELLITE_IMPORTED_DAYS, QVariant(toDateStrings(importedDates))},
         {MixpanelProperty::SATELLITE_IMPORTED_DAYS_COUNT, QVariant(static_cast<qint64>(importedDates.size()))},
         {MixpanelProperty::SATELLITE_IMPORTED_ITEMS, QVariant(toIdStrings(importedItems))},
         {MixpanelProperty::SATELLITE_IMPORT_TIME_IN_SECS, QVariant(secondsSince(importStart))},
         {MixpanelProperty::SATELLITE_IMPORT_RESOLUTION, QVariant(resolutionName(importResolution))},
         {MixpanelProperty::SATELLITE_AOI_SIZE_IN_SQUARE_METERS, QVariant(where->area)},
         {MixpanelProperty::SATELLITE_LOCATION_LAT, QVariant(where->latitude)},
         {MixpanelProperty::SATELLITE_LOCATION_LONG, QVariant(where->longitude)}});
    MixpanelEventsHelper::finishEvent(type);
    reset();
}

// Sends a snapshot in the middle of a session. There is no reset, so the same figures still go
// into the next tool or import event.
void MixpanelEventGenerator::sendNewImageRequestedEvent()
{
    const auto where = location();
    if (!where)
        return;
    const auto type = MixpanelEventType::SATELLITE_NEW_IMAGE_REQUESTED;
    MixpanelEventsHelper::startEvent(
        type,
        {{MixpanelProperty::SATELLITE_SESSION_TIME, QVariant(secondsSince(sessionStart))},
         {MixpanelProperty::SATELLITE_SESSION_STATUS, QVariant(sessionStatus())},
         {MixpanelProperty::SATELLITE_AOI_SIZE_IN_SQUARE_METERS, QVariant(where->area)},
         {MixpanelProperty::SATELLITE_LOCATION_LAT, QVariant(where->latitude)},
         {MixpanelProperty::SATELLITE_LOCATION_LONG, QVariant(where->longitude)}});
    MixpanelEventsHelper::finishEvent(type);
}

// Needs no location, so it is sent even when the boundary can no longer be found. The reset at its
// end also clears the search and purchase figures, so a tool event sent later holds only what was
// recorded after this one.
void MixpanelEventGenerator::sendDataImportedEvent()
{
    const auto type = MixpanelEventType::SATELLITE_DATA_IMPORTED;
    // The import time runs from importStarted up to this call, not up to importFinished, so a late
    // call lengthens it.
    MixpanelEventsHelper::startEvent(
        type,
        {{MixpanelProperty::SATELLITE_SESSION_STATUS, QVariant(sessionStatus())},
         {MixpanelProperty::SATELLITE_IMPORTED_DAYS, QVariant(toDateStrings(importedDates))},
         {MixpanelProperty::SATELLITE_IMPORTED_DAYS_COUNT, QVariant(static_cast<qint64>(importedDates.size()))},
         {MixpanelProperty::SATELLITE_IMPORTED_ITEMS, QVariant(toIdStrings(importedItems))},
         {MixpanelProperty::SATELLITE_IMPORT_TIME_IN_SECS, QVariant(secondsSince(importStart))},
         {MixpanelProperty::SATELLITE_IMPORT_RESOLUTION, QVariant(resolutionName(importResolution))}});
    MixpanelEventsHelper::finishEvent(type);
    reset();
}

} // namespace kwsatellite::services
