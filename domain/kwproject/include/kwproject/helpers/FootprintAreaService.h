#pragma once

#include "qtgenerics/helpers/ObjectsQueueAsyncHandler.h"

#include <QHash>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QUuid>

#include <memory>

class Project;
namespace data::storage {
class Layer;
}

namespace core::helpers {

// Ground covered by the user's orthomosaics, in square metres, per way of creation: the layer that
// caused the calculation, the sum of all footprints and the area of their union.
struct FootprintMixpanelEvent {
    double satelliteArea = 0;
    double satelliteTotalArea = 0;
    double satelliteTotalAreaUnique = 0;
    double processedArea = 0;
    double processedTotalArea = 0;
    double processedTotalAreaUnique = 0;
    double importedArea = 0;
    double importedTotalArea = 0;
    double importedTotalAreaUnique = 0;
};

using FootprintQueue = qtgenerics::helpers::ObjectsQueueAsyncHandler<QUuid, FootprintMixpanelEvent>;

// The calculation over every orthomosaic of the local database, one at a time on the global pool;
// `triggerId` names the layer whose own area is reported (a null id: totals only).
FootprintMixpanelEvent startCalculation(const FootprintQueue& queue, QHash<QUuid, double>& cache, const QUuid& triggerId);

// Measures the orthomosaics' footprints when one is added or removed and reports them to the usage
// analytics; latest request wins.
class FootprintAreaService : public QObject {
    Q_OBJECT
public:
    FootprintAreaService();
    ~FootprintAreaService() override;

    void setProject(Project* project);
    void requestCalculation(const QUuid& layerId);
    void onLayerAdded(QUuid layerId);
    void onOverviewsGenerated(const QUuid& layerId, bool value);
    void onLayerRemoved(const std::shared_ptr<data::storage::Layer>& layer);
    void sendEvent();
    static bool isSendingFootprintAreaNeeded();


private:
    // The tests wait on the queue.
    friend struct FootprintAreaServiceTestAccess;

    static void setSendingNeeded(bool value);

    QPointer<Project> project;
    std::shared_ptr<FootprintQueue> jobs;
    QHash<QUuid, double> cache;
};

} // namespace core::helpers

Q_DECLARE_METATYPE(core::helpers::FootprintMixpanelEvent)
