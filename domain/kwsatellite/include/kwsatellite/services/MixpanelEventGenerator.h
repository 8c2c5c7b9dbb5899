#pragma once

#include "kwsatellite/SatelliteEnums.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUuid>

#include <memory>
#include <optional>

namespace kwsatellite::services {

class SatelliteDataManager;

// Turns what happens in a satellite session into the analytics events "tool used", "new image
// requested" and "data imported", following the data manager's signals.
class MixpanelEventGenerator : public QObject {
    Q_OBJECT
public:
    struct SearchStatistics {
        QList<int> searchDurations;
        QDateTime searchStart;
        int resultsCount = 0;
        int lowCoverageCount = 0;
        int daysSearched = 0;
        double averageSearchTime = 0.0;
    };

    explicit MixpanelEventGenerator(std::shared_ptr<SatelliteDataManager> dataManager);

    void startSession();
    void sendToolUsedEvent();
    void sendNewImageRequestedEvent();
    void sendDataImportedEvent();
    void reset();
    QString sessionStatus() const;

    static QStringList toDateStrings(const QList<QDateTime>& dates);
    static QStringList toIdStrings(const QList<QUuid>& ids);

private:
    friend struct MixpanelEventGeneratorTestAccess; // tests read the kept facts and the rounding

    // Area (square metres) and rounded centre of the last searched boundary.
    struct Location {
        double area = 0.0;
        double latitude = 0.0;
        double longitude = 0.0;
    };
    static double roundedCoordinate(double value);
    // The boundary's location in the open project, none without project, item or geometry.
    std::optional<Location> location() const;

    QDateTime sessionStart;
    QHash<Resolution, SearchStatistics> searchStatistics;
    QList<QDateTime> importedDates;
    QList<QDateTime> purchasedDates;
    QList<QUuid> importedItems;
    QList<QUuid> purchasedItems;
    QDateTime importStart;
    api::SatelliteStatus searchStatus = api::SatelliteStatus::NONE;
    api::SatelliteStatus importStatus = api::SatelliteStatus::NONE;
    api::SatelliteStatus purchaseStatus = api::SatelliteStatus::NONE;
    QUuid boundaryId;
    Resolution importResolution = Resolution::HIGH_RESOLUTION;
    Resolution purchaseResolution = Resolution::HIGH_RESOLUTION;
};

} // namespace kwsatellite::services
