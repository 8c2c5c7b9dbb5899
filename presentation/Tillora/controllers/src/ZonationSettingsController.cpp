/*
 * Holds the zonation settings of an operation being created and turns each change into a new
 * preview of its zones. A first full run, triggered by the creation back end, builds the
 * ZonationService; later changes are queued as snapshots and re-zoned on a pool thread by that
 * same service. Results return to the controller's thread, where they update ranges, histogram and
 * back end parameters. The index range is the full span taken from the colour map, while the
 * histogram range is the part the user has chosen. The queue must be idle before the service is
 * replaced.
 */
#include "tellan/controllers/ZonationSettingsController.h"

#include "tellan/controllers/BoundariesObstaclesController.h"

#include "kwimage/ColorMapData.h"
#include "kwimage/GridSetupHandler.h"
#include "kwimage/HistogramLegendData.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/services/project/ProjectService.h"
#include "qtgenerics/helpers/ObjectsQueueAsyncHandler.h"
#include "targeted_operations/entities/OperationLayer.h"
#include "targeted_operations/services/CreateOperationBackend.h"
#include "targeted_operations/services/TOperationBackend.h"
#include "targeted_operations/services/ZonesGridImageManager.h"
#include "utils/Log.h"
#include "zonation/ZonationService.h"

#include <QMetaEnum>

#include <cmath>
#include <limits>

namespace tellan::controllers {

namespace {

// The creation back end's record of the zonation parameters.
tops::services::ZonationParameters backendParameters(const ZonationSettingsController::ZonationParam& param)
{
    // Undoes paramFrom, which stores both modes as enum key names. keyToValue gives -1 for a name
    // the enum does not have, so the strings must be exact keys. The histogram limits are not
    // passed on.
    tops::services::ZonationParameters parameters;
    parameters.numberOfZones = param.numberOfRates;
    parameters.binGenerationMode =
        QMetaEnum::fromType<zonation::BinGenerationMode>().keyToValue(param.binGenerationMode.toLatin1());
    parameters.exclusionPercentage = param.exclusionPercent;
    parameters.indexCellMode = QMetaEnum::fromType<zonation::IndexCellMode>().keyToValue(param.indexCellMode.toLatin1());
    parameters.mergeCells = param.mergeCells;
    return parameters;
}

} // namespace

namespace {

const QString kPropertyKey = QStringLiteral("zonationSettingsController");

// Rounds towards positive infinity at three decimals: 0.1234 becomes 0.124, and -0.1239 becomes
// -0.123.
double roundedUp(double value) { return std::ceil(1000.0 * value) / 1000.0; }

// NaN differs even from NaN, so a setter given NaN stores it and emits every time. sameWithin
// takes the opposite view and treats two NaN values as equal.
bool differs(double a, double b) { return std::isnan(a) || std::isnan(b) || a != b; }

bool sameWithin(double a, double b, double tolerance)
{
    if (std::isnan(a) && std::isnan(b))
        return true;
    return !std::isnan(a) && !std::isnan(b) && std::fabs(a - b) <= tolerance;
}

template <typename E>
QString keyOf(E value)
{
    return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(static_cast<int>(value)));
}

// Zone images go to the operation's zone grid.
std::shared_ptr<tops::services::ZonesGridImageManager> managerOf(tops::services::CreateOperationBackend* backend)
{
    // Returns a shared pointer so that a queued update can keep the manager alive until its job
    // has run. Null when there is no back end or it has no operation.
    tops::services::TOperationBackend* operation = backend ? backend->tOperationBackend() : nullptr;
    return operation ? operation->sharedZonesGridImageManager() : nullptr;
}

} // namespace

ZonationSettingsController::ZonationSettingsController(QObject* parent) : QObject(parent)
{
    // ZonationParam travels through the queued zonationCompleted connection, which needs a
    // registered type to copy the argument.
    qRegisterMetaType<ZonationParam>();
    if (const auto project = ProjectService::instance()->currentProject())
        project->setCustomProperty(kPropertyKey, QVariant::fromValue(static_cast<QObject*>(this)), Project::PropertyOwner::PUBLISHER);
    m_histogramLegendData = new HistogramLegendData(this);
    m_histogramLegendData->setLegendType(application::LegendType::NONE);

    // The zonation service's preview flags, in order: cellsOnly (the exclusion changed), resetRange
    // (reset the histogram), keepZoneMap (the merged cells changed), notifyAfterApply (the panel's
    // visibility changed).
    const auto queued = [this](auto signal, PreviewSettings changes) {
        // Queued delivery lets the calling code finish first, so a request reads the final fields.
        // When the grid changes, exclusion and merged cells are both set before either request
        // builds its settings. resetToDefault relies on this too: it writes the histogram range
        // after its setters have emitted.
        connect(this, signal, this, [this, changes] { requestZonationUpdate(changes); }, Qt::QueuedConnection);
    };
    queued(&ZonationSettingsController::histogramMinValueChanged, PreviewSettings{});
    queued(&ZonationSettingsController::histogramMaxValueChanged, PreviewSettings{});
    queued(&ZonationSettingsController::numberOfRatesChanged, PreviewSettings{});
    queued(&ZonationSettingsController::binGenerationModeChanged, PreviewSettings{});
    queued(&ZonationSettingsController::exclusionPixelsChanged, PreviewSettings{true, false, false, false});
    queued(&ZonationSettingsController::indexCellModeChanged, PreviewSettings{false, true, false, false});
    queued(&ZonationSettingsController::mergeCellsChanged, PreviewSettings{false, false, true, false});
    connect(
        this, &ZonationSettingsController::zonationCompleted, this,
        [this](const ZonationParam& param) {
            if (m_creationBackend)
                m_creationBackend->setZonationParam(backendParameters(param));
        },
        Qt::QueuedConnection);

    connect(this, &ZonationSettingsController::colorMapDataChanged, this,
            &ZonationSettingsController::onColorMapDataChanged);
    connect(this, &ZonationSettingsController::gridSetupHandlerChanged, this,
            &ZonationSettingsController::onGridSetupHandlerChanged);
    connect(this, &ZonationSettingsController::creationBackendChanged, this,
            &ZonationSettingsController::onCreationBackendChanged);
    connect(this, &ZonationSettingsController::manualIndexErrorChanged, this,
            &ZonationSettingsController::canCreateLayerChanged);
    connect(this, &ZonationSettingsController::binGenerationModeChanged, this,
            &ZonationSettingsController::canCreateLayerChanged);

    m_queue = std::make_unique<UpdateQueue>([this](UpdateSettings update) { return runUpdate(std::move(update)); },
                                            false, 1);
}

// The project property holds a plain QObject pointer to this controller, so it is cleared before
// the object goes. The queue is destroyed before the service because its jobs call into m_service.
ZonationSettingsController::~ZonationSettingsController()
{
    if (const auto project = ProjectService::instance()->currentProject())
        project->setCustomProperty(kPropertyKey, QVariant());
    m_queue.reset();
    m_service.reset();
}

void ZonationSettingsController::setGridSetupHandler(corv::image::GridSetupHandler* handler)
{
    // Null is ignored, so a handler can be replaced through this setter but not cleared.
    if (!handler || handler == m_gridSetupHandler)
        return;
    m_gridSetupHandler = handler;
    emit gridSetupHandlerChanged();
}

void ZonationSettingsController::setCreationBackend(tops::services::CreateOperationBackend* backend)
{
    if (backend == m_creationBackend)
        return;
    m_creationBackend = backend;
    emit creationBackendChanged();
}

void ZonationSettingsController::setBoundariesObstaclesController(BoundariesObstaclesController* controller)
{
    if (controller == m_boundaries)
        return;
    m_boundaries = controller;
    emit boundariesObstaclesControllerChanged();
}

void ZonationSettingsController::setColorMapData(ColorMapData* data)
{
    if (data == m_colorMapData)
        return;
    m_colorMapData = data;
    emit colorMapDataChanged();
}

void ZonationSettingsController::setHistogramColorMapData(ColorMapData* data)
{
    if (data == m_histogramColorMapData)
        return;
    m_histogramColorMapData = data;
    emit histogramColorMapDataChanged();
}

void ZonationSettingsController::setHistogramMinValue(double value)
{
    if (!differs(m_histogramMin, value))
        return;
    m_histogramMin = value;
    emit histogramMinValueChanged();
}

void ZonationSettingsController::setHistogramMaxValue(double value)
{
    if (!differs(m_histogramMax, value))
        return;
    m_histogramMax = value;
    emit histogramMaxValueChanged();
}

void ZonationSettingsController::setNumberOfRates(uint value)
{
    if (value == m_numberOfRates)
        return;
    m_numberOfRates = value;
    // The old bounds belong to the old number of zones. They are dropped without rangesChanged;
    // the signal comes from setRangesFrom once the update has produced new bounds.
    m_ranges.clear();
    emit numberOfRatesChanged();
}

void ZonationSettingsController::setExclusionPixels(uint value)
{
    if (value == m_exclusionPixels)
        return;
    m_exclusionPixels = value;
    emit exclusionPixelsChanged();
}

// The clamp comes before the cast because a negative count would wrap: -1 would turn into
// 4294967295 as a 32-bit uint. Zero also stands for no grid handler.
uint ZonationSettingsController::maxExclusionPixels() const
{
    return m_gridSetupHandler ? static_cast<uint>(std::max<std::int64_t>(0, m_gridSetupHandler->pixelsPerCell())) : 0;
}

void ZonationSettingsController::setIndexCellMode(zonation::IndexCellMode value)
{
    if (value == m_indexCellMode)
        return;
    m_indexCellMode = value;
    emit indexCellModeChanged();
}

// The literals here must match those in resetToDefault and the grid change handler. The limits are
// compared with a tolerance of 1e-6, so 0.5 and 0.5000005 count as equal. Without a colour map the
// answer is false.
bool ZonationSettingsController::isDefault() const
{
    return m_colorMapData && m_mergeCells == 3 && m_indexCellMode == zonation::IndexCellMode::MEAN &&
           m_numberOfRates == 5 && m_binGenerationMode == zonation::BinGenerationMode::LINEAR &&
           sameWithin(m_colorMapData->userSetMaxValue(), m_histogramMax, 1e-6) &&
           sameWithin(m_colorMapData->userSetMinValue(), m_histogramMin, 1e-6) && m_exclusionPixels == 0;
}

bool ZonationSettingsController::canCreateLayer() const
{
    // -1 means no error; other values are the index of a bad bound. An error blocks creation in
    // MANUAL mode only, as the other modes do not use the entered bounds.
    return m_manualIndexError < 0 || m_binGenerationMode != zonation::BinGenerationMode::MANUAL;
}

void ZonationSettingsController::setMergeCells(uint value)
{
    if (value == m_mergeCells)
        return;
    m_mergeCells = value;
    emit mergeCellsChanged();
}

void ZonationSettingsController::setManualIndexError(int value)
{
    if (value == m_manualIndexError)
        return;
    m_manualIndexError = value;
    emit manualIndexErrorChanged();
}

void ZonationSettingsController::setBinGenerationMode(zonation::BinGenerationMode value)
{
    if (value == m_binGenerationMode)
        return;
    m_binGenerationMode = value;
    m_ranges.clear();
    emit binGenerationModeChanged();
}

void ZonationSettingsController::setRanges(const QVariantList& value)
{
    if (value == m_ranges)
        return;
    m_ranges = value;
    emit rangesChanged();
}

// Leaves out the outer limits and keeps the dividing lines: {0.1, 0.3, 0.5, 0.7} gives {0.3, 0.5}.
// Two bounds or fewer have no line between them.
QVariantList ZonationSettingsController::lineRanges() const
{
    if (m_ranges.size() < 3)
        return {};
    return m_ranges.mid(1, m_ranges.size() - 2);
}

void ZonationSettingsController::setIsSliderPressed(bool value)
{
    if (value == m_isSliderPressed)
        return;
    m_isSliderPressed = value;
    emit isSliderPressedChanged();
}

// Needs a non-null m_colorMapData, which both callers check. Besides the index range it resets the
// chosen histogram range, and it writes the fields directly, so no change signal fires and no
// update is queued.
void ZonationSettingsController::takeIndexRange()
{
    m_indexMax = m_histogramMax = roundedUp(m_colorMapData->userSetMaxValue());
    m_indexMin = m_histogramMin = roundedUp(m_colorMapData->userSetMinValue());
}

void ZonationSettingsController::createHistogramColorMap()
{
    // Reads the index range, so takeIndexRange has to run first. The new map is a child of this
    // controller.
    m_histogramColorMapData = new ColorMapData(m_colorMapData->mode(), application::ColorMapEqualizationMode::ENABLED,
                                               application::ColorMapOutOfBoundsMode::SOLID, {m_indexMin, m_indexMax},
                                               this);
}

void ZonationSettingsController::onColorMapDataChanged()
{
    // NaN limits mean the colour map has no usable range yet; the previous range and histogram map
    // then stay in place.
    if (!m_colorMapData || std::isnan(m_colorMapData->userSetMaxValue()) ||
        std::isnan(m_colorMapData->userSetMinValue()))
        return;
    takeIndexRange();
    createHistogramColorMap();
    m_histogramColorMapData->updateImageBasedProperties({m_indexMin, m_indexMax}, {m_indexMin, m_indexMax}, 1.0, 1, 1);
    emit histogramColorMapDataChanged();
    emit isDefaultChanged();
}

void ZonationSettingsController::onGridSetupHandlerChanged()
{
    if (!m_gridSetupHandler)
        return;
    connect(m_gridSetupHandler, &corv::image::GridSetupHandler::isDefaultGridSetupChanged, this, [this] {
        if (!m_gridSetupHandler)
            return;
        // The number of pixels in a cell depends on the grid, so an exclusion count chosen for the
        // old cells no longer fits and goes back to zero, with merging back at 3.
        setExclusionPixels(0);
        setMergeCells(3);
        emit cellSizeChanged();
    });
    emit cellSizeChanged();
}

void ZonationSettingsController::onCreationBackendChanged()
{
    if (!m_creationBackend)
        return;
    using Backend = tops::services::CreateOperationBackend;
    connect(m_creationBackend, &Backend::precalculateZonationTriggered, this,
            &ZonationSettingsController::precalculateZonation);
    connect(this, &ZonationSettingsController::calculationSucceeded, m_creationBackend, &Backend::calculationSucceeded);
    connect(this, &ZonationSettingsController::creationFailed, m_creationBackend, &Backend::creationFailed);
    connect(m_creationBackend, &Backend::zonationSettingsVisibleChanged, this, [this] {
        // Opening the panel resets the histogram to the full index range; closing it keeps the
        // range the user chose. Both ask for calculationSucceeded once the result is applied.
        if (m_creationBackend)
            requestZonationUpdate(PreviewSettings{false, m_creationBackend->zonationSettingsVisible(), false, true});
    });
}

// Snapshots the fields for one run. It is not a pure read: outside MANUAL mode it also clears the
// manual index error and so may emit. computeHistogram starts false, and callers that need a
// histogram switch it on.
ZonationSettings ZonationSettingsController::buildZonationSettings()
{
    ZonationSettings settings;
    settings.valueMin = static_cast<float>(m_indexMin);
    settings.valueMax = static_cast<float>(m_indexMax);
    settings.histogramMinValue = static_cast<float>(m_histogramMin);
    settings.histogramMaxValue = static_cast<float>(m_histogramMax);
    settings.numberOfRates = m_numberOfRates;
    const uint most = maxExclusionPixels();
    // A count is passed on only when a cell holds at least two pixels.
    settings.exclusionPixels = most > 1 ? m_exclusionPixels : 0;
    // The share is raised by one point and rounded up: 10 of 40 pixels gives 25 + 1 = 26, 1 of 3
    // gives 34.33 and so 35, and no excluded pixels gives 1. The zero case avoids a division by
    // zero.
    settings.exclusionPercentage =
        most == 0 ? 0 : static_cast<int>(std::ceil(double(settings.exclusionPixels) / most * 100.0 + 1.0));
    settings.indexCellMode = m_indexCellMode;
    settings.mergeCells = m_mergeCells;
    settings.binGenerationMode = m_binGenerationMode;
    settings.computeHistogram = false;
    if (m_binGenerationMode == zonation::BinGenerationMode::MANUAL) {
        for (const QVariant& value : m_ranges)
            settings.ranges.push_back(value.toDouble());
    } else {
        setManualIndexError(-1);
    }
    return settings;
}

ZonationSettingsController::ZonationParam ZonationSettingsController::paramFrom(const ZonationSettings& settings)
{
    return ZonationParam{static_cast<int>(settings.numberOfRates),
                         keyOf(settings.binGenerationMode),
                         settings.exclusionPercentage,
                         keyOf(settings.indexCellMode),
                         static_cast<int>(settings.mergeCells),
                         settings.histogramMaxValue,
                         settings.histogramMinValue};
}

// Makes the service that later previews reuse, so runUpdate has nothing to work on until this has
// run once. The back end triggers it and hears the outcome through calculationSucceeded or
// creationFailed.
void ZonationSettingsController::precalculateZonation()
{
    OperationLayer* layer = m_creationBackend ? m_creationBackend->operationLayer() : nullptr;
    tops::services::TOperationBackend* operation = m_creationBackend ? m_creationBackend->tOperationBackend() : nullptr;
    if (!m_creationBackend || !m_boundaries || !layer || !m_colorMapData || !operation)
        return;
    if (HistogramLegendData* legend = layer->histogramLegendData())
        m_histogramLegendData->setLegendType(legend->legendType());
    // A full calculation starts from the whole range of the colour map, so a narrower histogram
    // range set earlier is given up here.
    takeIndexRange();
    if (!m_histogramColorMapData) {
        createHistogramColorMap();
        emit histogramColorMapDataChanged();
    }
    m_histogramColorMapData->updateImageBasedProperties({m_indexMin, m_indexMax}, {m_indexMin, m_indexMax}, 1.0, 1, 1);
    ZonationSettings settings = buildZonationSettings();
    m_creationBackend->setNumberOfZones(static_cast<int>(settings.numberOfRates));
    settings.computeHistogram = true;
    const auto area = m_boundaries->checkedAreaGeometries();
    // A running update job works on the current service: it ends before that service is replaced.
    m_queue->waitForIdle();
    m_service = std::make_unique<ZonationService>(layer->geoTiffImage(), operation->gridDefinition(),
                                                  area, settings);
    QPointer<ZonationSettingsController> self = this;
    const ZonationParam param = paramFrom(settings);
    const double top = settings.histogramMaxValue, bottom = settings.histogramMinValue;
    m_service->calculateTopsZonation(
        managerOf(m_creationBackend).get(),
        [self, param, top, bottom](const ZonationService::Histogram& histogram, const std::vector<double>& ranges) {
            if (!self)
                return;
            // Parameters, histogram and ranges are stored before calculationSucceeded is emitted,
            // so its receivers find them in place. param, top and bottom are copies from the start
            // of the run; settings edited meanwhile do not mix with this result.
            if (self->m_creationBackend)
                self->m_creationBackend->setZonationParam(backendParameters(param));
            if (self->m_histogramColorMapData) {
                self->m_histogramColorMapData->setUserSetMaxValue(top);
                self->m_histogramColorMapData->setUserSetMinValue(bottom);
            }
            self->m_histogramLegendData->setHistogram(histogram);
            emit self->histogramLegendDataChanged();
            emit self->histogramColorMapDataChanged();
            self->setRangesFrom(ranges);
            emit self->calculationSucceeded();
        },
        [self] {
            if (self)
                emit self->creationFailed();
        });
    // An empty index range or no zones end inside the service (its WARNING line) without calling
    // either handler: the creation is told it failed, or its panel waited for a result forever.
    if (settings.valueMin == settings.valueMax || settings.numberOfRates == 0) {
        CORV_LOG(corv::log::Error) << "ZonationSettingsController: nothing to zone (an empty index range or no zones), "
                                      "the zonation is not created";
        emit creationFailed();
    }
}

void ZonationSettingsController::requestZonationUpdate(const PreviewSettings& changes)
{
    if (!m_creationBackend)
        return;
    // A reset writes the histogram limits directly rather than through the setters, whose signals
    // would queue a further update. The colour map gets limits 0.0001 inside the range: for 0.1 to
    // 0.9 that is 0.1001 to 0.8999.
    if (changes.resetRange) {
        m_histogramMax = m_indexMax;
        m_histogramMin = m_indexMin;
        if (m_histogramColorMapData) {
            m_histogramColorMapData->setUserSetMaxValue(m_indexMax - 0.0001);
            m_histogramColorMapData->setUserSetMinValue(m_indexMin + 0.0001);
        }
    }
    ZonationSettings settings = buildZonationSettings();
    if (changes.resetRange) {
        settings.computeHistogram = true;
        // Manual bounds were entered for the range that has just been reset, so they are left out
        // of this run.
        if (m_binGenerationMode == zonation::BinGenerationMode::MANUAL)
            settings.ranges.clear();
    }
    std::shared_ptr<tops::services::ZonesGridImageManager> manager = managerOf(m_creationBackend);
    if (!manager)
        return;
    // The job takes its own settings and a share in the manager, so edits made here while it waits
    // or runs do not reach it.
    m_queue->enqueue(UpdateSettings{changes, std::move(settings), std::move(manager)});
}

bool ZonationSettingsController::runUpdate(UpdateSettings update)
{
    // On a pool thread: the service re-zones its cached cells and hands the zone image on.
    ++m_updatesRun;
    // Requests can arrive before precalculateZonation has made a service; they end here without a
    // result.
    if (!m_service || !update.manager)
        return true;
    // An exclusion change shows which cells pass the pixel threshold. Opening or closing the
    // panel zones the cells: the zones drawn when it closes are the ones the new layer keeps.
    const PreviewSettings preview = update.changes;
    QPointer<ZonationSettingsController> self = this;
    const PreviewSettings changes = update.changes;
    const ZonationSettings settings = update.settings;
    m_service->updateTopsZonation(
        update.settings, preview, update.manager.get(),
        [self, changes, settings](const ZonationService::Histogram& histogram, const std::vector<double>& ranges) {
            // The service calls back during a job on a pool thread, while the members and signals
            // used by applyResult belong to the controller's thread, so the result is copied and
            // posted there. The pointer is checked again on arrival because the controller may
            // have gone in between.
            QMetaObject::invokeMethod(
                self, [self, changes, settings, histogram, ranges] {
                    if (self)
                        self->applyResult(changes, settings, histogram, ranges);
                },
                Qt::QueuedConnection);
        });
    QMetaObject::invokeMethod(this, &ZonationSettingsController::isDefaultChanged, Qt::QueuedConnection);
    return true;
}

void ZonationSettingsController::applyResult(const PreviewSettings& changes, const ZonationSettings& settings,
                                             const corv::image::Histogram<std::uint64_t>& histogram,
                                             const std::vector<double>& ranges)
{
    // An exclusion preview changes the picture only. Ranges and the back end's parameters stay as
    // they were until a full zonation, such as the one on closing the panel, reports the new
    // exclusion.
    if (changes.cellsOnly)
        return;
    emit zonationCompleted(paramFrom(settings));
    if (settings.computeHistogram) {
        m_histogramLegendData->setHistogram(histogram);
        emit histogramLegendDataChanged();
    }
    setRangesFrom(ranges);
    if (changes.notifyAfterApply)
        emit calculationSucceeded();
}

// Emits even when the bounds are unchanged. rangesChanged does not request an update, so storing a
// result cannot start another run.
void ZonationSettingsController::setRangesFrom(const std::vector<double>& ranges)
{
    m_ranges.clear();
    for (double value : ranges)
        m_ranges.append(QVariant(value));
    emit rangesChanged();
}

// Replaces one bound, checks the whole list and requests a preview. An invalid value is stored as
// well, so that the error index points at what the user entered; canCreateLayer then holds back
// creation.
void ZonationSettingsController::updateManualIndex(int index, double value)
{
    if (index < 0 || index >= m_ranges.size())
        return;
    bool ok = false;
    const double stored = m_ranges.at(index).toDouble(&ok);
    if (!ok)
        return;
    // Steps of up to 0.001 count as no edit: with 0.3 stored, 0.3005 is ignored and 0.302 is
    // taken.
    if (!std::isnan(value) && !std::isnan(stored) && std::fabs(value - stored) <= 0.001)
        return;
    m_ranges[index] = QVariant(value);
    int error = -1;
    const int last = static_cast<int>(m_ranges.size()) - 1;
    if (index == 0) {
        // The first bound is also the lower histogram limit. A value below the index range is
        // reported as error 0 and does not move that limit; the last bound is treated the same way
        // at the upper end.
        if (value < m_indexMin) {
            error = 0;
        } else {
            m_histogramMin = value;
            if (m_histogramColorMapData)
                m_histogramColorMapData->setUserSetMinValue(value);
        }
    }
    bool skipWalk = false;
    if (index == last) {
        if (value > m_indexMax) {
            error = index;
            skipWalk = true;
        } else {
            m_histogramMax = value;
            if (m_histogramColorMapData)
                m_histogramColorMapData->setUserSetMaxValue(value);
        }
    }
    // Bounds must rise strictly and stay in the index range, with 0.0001 of slack. The error names
    // the upper bound of the first bad pair: in {0.1, 0.4, 0.3, 0.9} over 0.1 to 0.9, the first
    // pair passes, then 0.4 >= 0.3 gives error 2.
    if (error == -1 && !skipWalk)
        for (int i = 0; i + 1 < m_ranges.size(); ++i) {
            const double low = m_ranges.at(i).toDouble(), high = m_ranges.at(i + 1).toDouble();
            if (low >= high || high > m_indexMax + 0.0001 || low < m_indexMin - 0.0001) {
                error = i + 1;
                break;
            }
        }
    // Set before the request, because building the settings clears the error again in modes other
    // than MANUAL.
    setManualIndexError(error);
    requestZonationUpdate(PreviewSettings{});
}

void ZonationSettingsController::resetToDefault()
{
    // Each setter that changes something queues an update, which runs after this method returns
    // and so sees the range restored further down.
    setMergeCells(3);
    setIndexCellMode(zonation::IndexCellMode::MEAN);
    setNumberOfRates(5);
    setBinGenerationMode(zonation::BinGenerationMode::LINEAR);
    if (m_colorMapData) {
        // The colour map gets the exact index limits, the same values as the histogram range
        // below, because isDefault compares the two. The histogram map gets limits 0.0001 inside
        // them.
        m_colorMapData->setUserSetMaxValue(m_indexMax);
        m_colorMapData->setUserSetMinValue(m_indexMin);
    }
    if (m_histogramColorMapData) {
        m_histogramColorMapData->setUserSetMaxValue(m_indexMax - 0.0001);
        m_histogramColorMapData->setUserSetMinValue(m_indexMin + 0.0001);
    }
    m_histogramMax = m_indexMax;
    m_histogramMin = m_indexMin;
    // The panel's box folds away and the operation's statistics stop with the defaults.
    if (m_creationBackend)
        m_creationBackend->resetZonationPanel();
    emit isDefaultChanged();
}

// Waits for jobs, not for their effects: runUpdate posts its results as queued calls, which need
// the controller's event loop before ranges and histogram change. Without a queue it returns at
// once.
void ZonationSettingsController::waitForUpdates() const
{
    for (int i = 0; i < 3 && m_queue; ++i)
        m_queue->waitForIdle();
}

} // namespace tellan::controllers
