/*
 * Holds the zonation settings that the sidebar edits and turns them into background computations.
 * A request gathers the current members into a settings record, pairs it with a note of what
 * changed and the target image manager, and passes the three through a queue. The result comes
 * back as a histogram and a list of range values, which become the properties that pages read. The
 * grid handler, creation back end, boundaries controller and colour maps are held through QPointer
 * and not owned, so each can be null. Jobs must work from their queued record, because the members
 * can change while they run.
 */
#pragma once

#include "tellan/controllers/BoundariesObstaclesController.h"
#include "kwimage/ColorMapData.h"
#include "kwimage/GridSetupHandler.h"
#include "targeted_operations/services/CreateOperationBackend.h"
#include "zonation/ZonationTypes.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <functional>
#include <memory>

class ColorMapData;
class HistogramLegendData;
class ZonationService;
namespace corv::image {
class GridSetupHandler;
}
namespace qtgenerics::helpers {
// Only declared here, which keeps the queue's header out of this one; the unique_ptr to it then
// needs the out-of-line destructor.
template <typename Input, typename Result>
class ObjectsQueueAsyncHandler;
}
namespace tops::services {
class CreateOperationBackend;
class ZonesGridImageManager;
}

namespace tellan::controllers {

class BoundariesObstaclesController;

// The zonation of a new targeted operation: its settings (zones, boundary mode, cell statistic,
// detail, exclusion, histogram range), the first computation when the creation back end asks for
// it, and a background update after every change, always with the newest settings (at most one
// update waits behind the running one). Publishes the histogram and the zone boundaries.
class ZonationSettingsController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("kwimage/ColorMapData.h")
    Q_MOC_INCLUDE("kwimage/HistogramLegendData.h")
    Q_MOC_INCLUDE("kwimage/GridSetupHandler.h")
    Q_MOC_INCLUDE("targeted_operations/services/CreateOperationBackend.h")
    Q_MOC_INCLUDE("tellan/controllers/BoundariesObstaclesController.h")
    Q_PROPERTY(corv::image::GridSetupHandler* gridSetupHandler READ gridSetupHandler WRITE setGridSetupHandler NOTIFY
                   gridSetupHandlerChanged REQUIRED)
    Q_PROPERTY(tops::services::CreateOperationBackend* creationBackend READ creationBackend WRITE setCreationBackend
                   NOTIFY creationBackendChanged REQUIRED)
    Q_PROPERTY(tellan::controllers::BoundariesObstaclesController* boundariesObstaclesController READ
                   boundariesObstaclesController WRITE setBoundariesObstaclesController NOTIFY
                       boundariesObstaclesControllerChanged)
    Q_PROPERTY(ColorMapData* colorMapData READ colorMapData WRITE setColorMapData NOTIFY colorMapDataChanged)
    Q_PROPERTY(ColorMapData* histogramColorMapData READ histogramColorMapData WRITE setHistogramColorMapData NOTIFY
                   histogramColorMapDataChanged)
    Q_PROPERTY(HistogramLegendData* histogramLegendData READ histogramLegendData NOTIFY histogramLegendDataChanged)
    Q_PROPERTY(double histogramMinValue READ histogramMinValue WRITE setHistogramMinValue NOTIFY histogramMinValueChanged)
    Q_PROPERTY(double histogramMaxValue READ histogramMaxValue WRITE setHistogramMaxValue NOTIFY histogramMaxValueChanged)
    Q_PROPERTY(uint numberOfRates READ numberOfRates WRITE setNumberOfRates NOTIFY numberOfRatesChanged)
    Q_PROPERTY(uint exclusionPixels READ exclusionPixels WRITE setExclusionPixels NOTIFY exclusionPixelsChanged)
    Q_PROPERTY(uint minExclusionPixels READ minExclusionPixels CONSTANT)
    Q_PROPERTY(uint maxExclusionPixels READ maxExclusionPixels NOTIFY cellSizeChanged)
    Q_PROPERTY(zonation::IndexCellMode indexCellMode READ indexCellMode WRITE setIndexCellMode NOTIFY indexCellModeChanged)
    Q_PROPERTY(bool isDefault READ isDefault NOTIFY isDefaultChanged)
    Q_PROPERTY(bool canCreateLayer READ canCreateLayer NOTIFY canCreateLayerChanged)
    Q_PROPERTY(uint mergeCells READ mergeCells WRITE setMergeCells NOTIFY mergeCellsChanged)
    Q_PROPERTY(uint minMergeCells READ minMergeCells CONSTANT)
    Q_PROPERTY(uint maxMergeCells READ maxMergeCells NOTIFY cellSizeChanged)
    Q_PROPERTY(int manualIndexError READ manualIndexError WRITE setManualIndexError NOTIFY manualIndexErrorChanged)
    Q_PROPERTY(zonation::BinGenerationMode binGenerationMode READ binGenerationMode WRITE setBinGenerationMode NOTIFY
                   binGenerationModeChanged)
    Q_PROPERTY(QVariantList ranges READ ranges WRITE setRanges NOTIFY rangesChanged)
    Q_PROPERTY(QVariantList lineRanges READ lineRanges NOTIFY rangesChanged)
    Q_PROPERTY(bool isSliderPressed READ isSliderPressed WRITE setIsSliderPressed NOTIFY isSliderPressedChanged)
public:
    // What the creation back end keeps of a finished zonation.
    struct ZonationParam {
        // The record uses signed numbers and text where the controller uses uint and enumerations,
        // so a change to a setting's type or a mode's name must be matched in paramFrom().
        int numberOfRates = 0;
        QString binGenerationMode;
        int exclusionPercent = 0;
        QString indexCellMode;
        int mergeCells = 0;
        double histogramMaxValue = 0;
        double histogramMinValue = 0;
    };
    explicit ZonationSettingsController(QObject* parent = nullptr);
    // Defined out of line because ZonationService and the queue are incomplete types here, and
    // unique_ptr needs them complete to delete them.
    ~ZonationSettingsController() override;

    corv::image::GridSetupHandler* gridSetupHandler() const { return m_gridSetupHandler; }
    // Null is ignored: the previous handler stays.
    void setGridSetupHandler(corv::image::GridSetupHandler* handler);
    tops::services::CreateOperationBackend* creationBackend() const { return m_creationBackend; }
    void setCreationBackend(tops::services::CreateOperationBackend* backend);
    // Unlike the grid handler and the creation back end, this property is not REQUIRED, so a page
    // may never set it and null is a normal value.
    BoundariesObstaclesController* boundariesObstaclesController() const { return m_boundaries; }
    void setBoundariesObstaclesController(BoundariesObstaclesController* controller);
    ColorMapData* colorMapData() const { return m_colorMapData; }
    void setColorMapData(ColorMapData* data);
    ColorMapData* histogramColorMapData() const { return m_histogramColorMapData; }
    void setHistogramColorMapData(ColorMapData* data);
    HistogramLegendData* histogramLegendData() const { return m_histogramLegendData; }
    double histogramMinValue() const { return m_histogramMin; }
    void setHistogramMinValue(double value);
    double histogramMaxValue() const { return m_histogramMax; }
    void setHistogramMaxValue(double value);
    uint numberOfRates() const { return m_numberOfRates; }
    // The parameter is unsigned: a negative int passed from C++ wraps around, so -1 arrives as
    // 4294967295 with a 32-bit uint and can only be caught by an upper limit.
    void setNumberOfRates(uint value);
    uint exclusionPixels() const { return m_exclusionPixels; }
    void setExclusionPixels(uint value);
    uint minExclusionPixels() const { return 0; }
    // Not constant, unlike the minimum of 0: pages read it again on cellSizeChanged, so an
    // exclusion that was in range may lie above a new maximum.
    uint maxExclusionPixels() const;
    zonation::IndexCellMode indexCellMode() const { return m_indexCellMode; }
    void setIndexCellMode(zonation::IndexCellMode value);
    bool isDefault() const;
    bool canCreateLayer() const;
    uint mergeCells() const { return m_mergeCells; }
    void setMergeCells(uint value);
    uint minMergeCells() const { return 0; }
    // A fixed limit: pages are offered 0 to 10, and the initial value of 3 lies inside. It shares
    // cellSizeChanged with maxExclusionPixels, but reading it again gives the same 10.
    uint maxMergeCells() const { return 10; }
    int manualIndexError() const { return m_manualIndexError; }
    void setManualIndexError(int value);
    zonation::BinGenerationMode binGenerationMode() const { return m_binGenerationMode; }
    void setBinGenerationMode(zonation::BinGenerationMode value);
    QVariantList ranges() const { return m_ranges; }
    void setRanges(const QVariantList& value);
    // Returned by value with no member of its own; it shares rangesChanged with ranges, so one
    // signal refreshes both.
    QVariantList lineRanges() const;
    bool isSliderPressed() const { return m_isSliderPressed; }
    void setIsSliderPressed(bool value);

signals:
    void creationBackendChanged();
    void histogramMinValueChanged();
    void histogramMaxValueChanged();
    void numberOfRatesChanged();
    void rateCreationModeChanged();
    void exclusionPixelsChanged();
    void indexCellModeChanged();
    void mergeCellsChanged();
    void gridSetupHandlerChanged();
    // There is no cell size property here; the signal tells pages to read the upper limits for
    // exclusion and merging again.
    void cellSizeChanged();
    void binGenerationModeChanged();
    void isDefaultChanged();
    void colorMapDataChanged();
    void histogramColorMapDataChanged();
    void histogramLegendDataChanged();
    void rangesChanged();
    void manualIndexErrorChanged();
    void canCreateLayerChanged();
    // The type is written with its full namespace because moc records it as text, and a shorter
    // spelling would not match in string-based connections or type lookup. The record is passed by
    // value, so receivers do not depend on the controller's later state.
    void zonationCompleted(tellan::controllers::ZonationSettingsController::ZonationParam param);
    void isSliderPressedChanged();
    void calculationSucceeded();
    void creationFailed();
    void boundariesObstaclesControllerChanged();

public slots:
    // Being a slot, it can be connected to a signal and also called from QML without Q_INVOKABLE.
    void precalculateZonation();

public:
    Q_INVOKABLE void updateManualIndex(int index, double value);
    Q_INVOKABLE void resetToDefault();

private:
    // Tests and benchmarks wait for the updates, count them and read the index range.
    friend struct ZonationSettingsControllerTestAccess;

    // The argument says what changed, not the new values; those are read from the members, so a
    // setter must store its value before it calls this.
    void requestZonationUpdate(const PreviewSettings& changes);
    // The record handed to the zonation (what the members say now).
    ZonationSettings buildZonationSettings();
    // Static, so it cannot read the members: the result describes the settings it is given, even
    // if the user has changed a control since they were recorded.
    static ZonationParam paramFrom(const ZonationSettings& settings);
    // Waits for the running and the waiting update.
    void waitForUpdates() const;

    // One queued update: what changed, the settings, and the zone grid the image goes to (taken
    // on the GUI thread, so that the job touches no GUI object; held, so it outlives the job).
    struct UpdateSettings {
        // Travels with the settings so that applyResult() can still tell which change led to the
        // result.
        PreviewSettings changes;
        // Held by value: a member changed after queueing does not alter the record's own values,
        // and takes effect only through another request.
        ZonationSettings settings;
        std::shared_ptr<tops::services::ZonesGridImageManager> manager;
    };
    using UpdateQueue = qtgenerics::helpers::ObjectsQueueAsyncHandler<UpdateSettings, bool>;

    void onColorMapDataChanged();
    void onGridSetupHandlerChanged();
    void onCreationBackendChanged();
    // The index range has no property or setter, unlike the histogram range, which pages can
    // write; the two pairs are separate members and must not be mixed up.
    void takeIndexRange();
    void createHistogramColorMap();
    // Receives the settings that were computed with, since the members may already hold newer ones
    // by the time the result is applied.
    void applyResult(const PreviewSettings& changes, const ZonationSettings& settings,
                     const corv::image::Histogram<std::uint64_t>& histogram, const std::vector<double>& ranges);
    // Takes the computed values as plain doubles, while setRanges() is the entry for the
    // QVariantList that QML writes.
    void setRangesFrom(const std::vector<double>& ranges);
    // Its signature matches the queue's input and result types. Taking the update by value gives
    // the call its own share of the image manager, which therefore lives at least until the call
    // returns.
    bool runUpdate(UpdateSettings update);

    // A QPointer only guards against deletion on the thread its object lives on; testing it from a
    // background job would not stop the object from being deleted right after the test. What a job
    // needs is therefore collected beforehand.
    QPointer<tops::services::CreateOperationBackend> m_creationBackend;
    QPointer<BoundariesObstaclesController> m_boundaries;
    QPointer<corv::image::GridSetupHandler> m_gridSetupHandler;
    std::unique_ptr<ZonationService> m_service;
    HistogramLegendData* m_histogramLegendData = nullptr;
    QPointer<ColorMapData> m_colorMapData;
    QPointer<ColorMapData> m_histogramColorMapData;
    // Members are destroyed in reverse order of declaration, so the queue goes before m_service
    // and the pointers above it. Keep it below them, so that they still exist while the queue is
    // being destroyed.
    std::unique_ptr<UpdateQueue> m_queue;
    // All four start at 0, so until real ranges are taken the width max - min is 0 and must not be
    // used as a divisor.
    double m_histogramMin = 0, m_histogramMax = 0, m_indexMin = 0, m_indexMax = 0;
    // These initial values (5 rates, no exclusion, MEAN, 3 merged cells, LINEAR) are what a new
    // controller shows; keep isDefault() and resetToDefault() in step when changing one.
    uint m_numberOfRates = 5;
    uint m_exclusionPixels = 0;
    zonation::IndexCellMode m_indexCellMode = zonation::IndexCellMode::MEAN;
    uint m_mergeCells = 3;
    zonation::BinGenerationMode m_binGenerationMode = zonation::BinGenerationMode::LINEAR;
    QVariantList m_ranges;
    int m_manualIndexError = -1;
    bool m_isSliderPressed = false;
    // Atomic, so that one thread can count an update while another reads the number without a
    // lock.
    std::atomic_int m_updatesRun{0};
};

} // namespace tellan::controllers

// Lets the record be stored in a QVariant and carried by queued signals. The macro must stand
// outside every namespace and use the full name, and the type must stay public,
// default-constructible and copyable.
Q_DECLARE_METATYPE(tellan::controllers::ZonationSettingsController::ZonationParam)
