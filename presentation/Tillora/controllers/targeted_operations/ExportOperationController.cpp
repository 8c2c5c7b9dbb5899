/*
 * Drives the export page for operation layers: it holds the chosen layer, target, format and
 * options, derives what the page shows and allows, and starts the export. Getters collect the
 * state through inputs() and leave the decisions to the rules functions. Slower questions, such as
 * whether the applied area is empty, go to queues; their answers come back as queued signals and
 * end up in flags that inputs() reads. A change of layer, target, format or backend therefore
 * announces dependent properties and starts checks again. exportOperation() builds a service from
 * the current state, and onExportFinished() handles its report.
 */
#include "ExportOperationController.h"

#include "common/Product.h"
#include "coordinates/Coordinates.h"
#include "coordinates/GeoImageTransform.h"
#include "core/ApplicationSettings.h"
#include "core/BusyStateController.h"
#include "core/FileService.h"
#include "core/NotificationService.h"
#include "export/checks/PrescriptionExportChecks.h"
#include "export/utils/ExportHelpers.h"
#include "export/utils/ExportWorkflowHelpers.h"
#include "kwimage/GridSetupHandler.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/geometry/GeometryItemHelpers.h"
#include "kwproject/helpers/geometry/PolygonHelpers.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/models/ListModels.h"
#include "kwproject/services/project/ProjectService.h"
#include "targeted_operations/entities/OperationLayer.h"
#include "targeted_operations/entities/ZoneDataModel.h"
#include "targeted_operations/entities/export/LayerSnapshot.h"
#include "targeted_operations/services/TOpsExportService.h"
#include "targeted_operations/services/TOperationBackend.h"
#include "targeted_operations/services/ZonesGridImageManager.h"
#include "utils/Log.h"

#include <QDebug>
#include <QFile>

#include <cmath>

namespace tellan::controllers {
namespace {

namespace rules = tops::controllers::exportpage;
using tops::common::ExportFormat;
using tops::common::ExportTarget;

using CheckJob = prescriptionChecks::CheckJob<ExportOperationController, tops::services::TOpsExportService>;

} // namespace

ExportOperationController::ExportOperationController(QObject* parent) : QObject(parent)
{
    const auto project = ProjectService::instance()->currentProject();
    // Without an open project the model stays unset; selectedLayer(), runProbe() and
    // onSelectedIndexChanged() test for that.
    if (project)
        m_layersToExportModel = new LayersListFilterModel(project->layersModel(), project->selectedLayer(),
                                                          LayersListFilterModel::OPERATION_LAYERS, this);
    // The connections below see later changes only, so a layer that is already selected gets its
    // zone data here.
    if (m_layersToExportModel && m_layersToExportModel->selectedLayer())
        onSelectedIndexChanged();
    if (m_layersToExportModel) {
        connect(m_layersToExportModel, &AbstractLayerFilterModel::selectedIndexChanged, this,
                &ExportOperationController::onSelectedIndexChanged);
        // Slots run in the order they were connected. This one must come second:
        // onSelectedIndexChanged() has then replaced m_exportZoneData, and runPointLimitCheck()
        // builds its service from the new layer's zones, not from those of the previous one.
        connect(m_layersToExportModel, &AbstractLayerFilterModel::selectedIndexChanged, this, [this] {
            emit cellSizeTooSmallChanged();
            emit cellSizeTooLargeChanged();
            runPointLimitCheck();
            emit isExportButtonEnabledChanged();
            emit isContinueButtonEnabledChanged();
            emit isAppliedAreaEmptyChanged();
            runBoundaryCheck();
        });
    }

    // The background checks: one queue each, every request in turn, the project busy meanwhile.
    using tops::services::TOpsExportService;
    // A CheckJob pairs the service method that answers a yes-or-no question with the signal that
    // carries the answer back to this controller.
    exportOptionCheckQueue = std::make_unique<ProbeQueue>(
        CheckJob{this, &TOpsExportService::checkShapefileExportDisabled, &ExportOperationController::exportOptionDisabled},
        false, -1);
    appliedAreaCheckQueue = std::make_unique<ProbeQueue>(
        CheckJob{this, &TOpsExportService::checkAppliedAreaEmpty, &ExportOperationController::isAreaEmpty}, false, -1);
    pointLimitCheckQueue = std::make_unique<ProbeQueue>(
        CheckJob{this, &TOpsExportService::checkPointsExceeded, &ExportOperationController::pointsExceeded},
        false, -1);
    // Written out by hand because its result is a list of zones, not a bool. A null service leaves
    // before the project is marked busy.
    xagZonesQueue = std::make_unique<ProbeQueue>(
        [this](const Probe& service) {
            if (!service)
                return false;
            prescriptionChecks::ProjectBusyMark busy;
            busy.setBusy(true);
            std::vector<ZoneGeometryRecord> zones;
            service->calculateXagZones(zones);
            emit geometriesCalculated(std::move(zones));
            busy.setBusy(false);
            return true;
        },
        false, 0);
    boundaryCheckQueue = std::make_unique<
        qtgenerics::helpers::ObjectsQueueAsyncHandler<std::vector<corv::geometry::Geometry<>>, bool>>(
        [this](std::vector<corv::geometry::Geometry<>> boundaries) {
            prescriptionChecks::ProjectBusyMark busy;
            busy.setBusy(true);
            // runBoundaryCheck() queues exactly one geometry, the union of all boundaries, so
            // looking at the front is enough. Two fields that do not touch unite into one geometry
            // with two parts and give true; an empty list gives false.
            const bool multipolygon = !boundaries.empty() && boundaries.front().parts.size() > 1;
            emit boundaryCalculated(multipolygon);
            busy.setBusy(false);
            return multipolygon;
        },
        false, 0);

    // A check that applies answers later, so the signals sent here may still show its previous
    // flag. When the answer differs, setFlag() announces the flag, and the connections further
    // down announce the button that depends on it.
    connect(this, &ExportOperationController::exportTargetChanged, this, [this] {
        runShapefileOptionCheck();
        runAppliedAreaCheck();
        emit isFormatSelectorVisibleChanged();
        emit isContinueButtonVisibleChanged();
        emit isContinueButtonEnabledChanged();
        emit isExportButtonVisibleChanged();
        emit isExportButtonEnabledChanged();
        emit cellSizeTooSmallChanged();
        emit cellSizeTooLargeChanged();
        emit learnMoreLinkChanged();
        emit learnMoreLinkVisibleChanged();
        runPointLimitCheck();
        runBoundaryCheck();
    });
    connect(this, &ExportOperationController::exportFormatChanged, this, [this] {
        runShapefileOptionCheck();
        runAppliedAreaCheck();
        emit isContinueButtonVisibleChanged();
        emit isContinueButtonEnabledChanged();
        emit isAppliedAreaEmptyChanged();
        emit isExportButtonVisibleChanged();
        emit cellSizeTooSmallChanged();
        emit cellSizeTooLargeChanged();
        runPointLimitCheck();
    });
    connect(this, &ExportOperationController::backendChanged, this, [this] {
        // Editing starts with each new backend and is ended by cancelEditing(), either after a
        // successful export or in the destructor. The backend may also have been set to null.
        if (m_backend)
            m_backend->startEditing();
        // Both checks work on the image and grid that makeService() takes from the backend, so a
        // new backend makes the old answers out of date.
        runShapefileOptionCheck();
        runAppliedAreaCheck();
    });
    // Signals connected to a signal: the button states are computed from these flags, so an answer
    // that arrives late must announce the button as well.
    for (auto signal : {&ExportOperationController::shapefileExportDisabledChanged,
                        &ExportOperationController::isAppliedAreaEmptyChanged})
        connect(this, signal, this, &ExportOperationController::isContinueButtonEnabledChanged);
    for (auto signal : {&ExportOperationController::numberOfPointsExceededChanged,
                        &ExportOperationController::isMultipolygonBoundaryChanged})
        connect(this, signal, this, &ExportOperationController::isExportButtonEnabledChanged);

    // The queues emit their answers from inside their jobs. Queued delivery runs each of these
    // handlers in the event loop of the controller's own thread, so a flag is not written from a
    // job while a getter reads it.
    connect(
        this, &ExportOperationController::exportOptionDisabled, this,
        [this](bool value) { setFlag(m_shapefileExportDisabled, value, &ExportOperationController::shapefileExportDisabledChanged); },
        Qt::QueuedConnection);
    connect(
        this, &ExportOperationController::isAreaEmpty, this,
        [this](bool value) { setFlag(appliedAreaEmpty, value, &ExportOperationController::isAppliedAreaEmptyChanged); },
        Qt::QueuedConnection);
    connect(
        this, &ExportOperationController::pointsExceeded, this,
        [this](bool value) { setFlag(m_numberOfPointsExceeded, value, &ExportOperationController::numberOfPointsExceededChanged); },
        Qt::QueuedConnection);
    connect(
        this, &ExportOperationController::boundaryCalculated, this,
        [this](bool value) {
            setFlag(m_isMultipolygonBoundary, value, &ExportOperationController::isMultipolygonBoundaryChanged);
            // The loops above tie this flag to the export button only. The continue button is
            // announced here, even when the flag keeps its value.
            emit isContinueButtonEnabledChanged();
        },
        Qt::QueuedConnection);
    connect(
        this, &ExportOperationController::geometriesCalculated, this,
        [this](std::vector<ZoneGeometryRecord> zones) {
            // The zones are kept even when there is no backend to draw them.
            xagZones = std::move(zones);
            if (!m_backend || !m_backend->zonesGridImageManager())
                return;
            std::vector<std::pair<int, corv::geometry::Geometry<>>> geometries;
            // The image manager receives just the zone value and its geometry; the full records
            // stay in xagZones.
            for (const ZoneGeometryRecord& zone : xagZones)
                geometries.emplace_back(zone.zoneValue, zone.geometry);
            m_backend->zonesGridImageManager()->applyZoneGeometries(geometries, m_backend->gridDefinition());
        },
        Qt::QueuedConnection);

    // As long as no backend is set, the first two calls only reset their flags, and the real
    // checks follow from backendChanged. The boundary check does not go through runProbe(), so the
    // rules alone decide whether it runs.
    runShapefileOptionCheck();
    runAppliedAreaCheck();
    runBoundaryCheck();
}

ExportOperationController::~ExportOperationController()
{
    // Ends the editing that was started when the backend was set or the XAG preview prepared, if
    // the page is left without a successful export.
    if (m_backend)
        m_backend->cancelEditing();
    xagZones.clear();
    analyticsEventGenerator.reset();
    exportService.reset();
    // The jobs hold a pointer to this controller. The queues are therefore dropped in the
    // destructor body, in reverse order of creation, while all members still exist.
    boundaryCheckQueue.reset();
    xagZonesQueue.reset();
    pointLimitCheckQueue.reset();
    appliedAreaCheckQueue.reset();
    exportOptionCheckQueue.reset();
}

// Common setter for the check results: the caller names the flag and the signal that belongs to
// it. An unchanged answer stays silent, so repeated checks do not make the page evaluate its
// bindings again.
void ExportOperationController::setFlag(bool& flag, bool value, void (ExportOperationController::*signal)())
{
    if (flag == value)
        return;
    flag = value;
    emit(this->*signal)();
}

void ExportOperationController::setBackend(tops::services::TOperationBackend* backend)
{
    if (m_backend == backend)
        return;
    // The pointer is stored as given; this class neither becomes its parent nor deletes it.
    m_backend = backend;
    emit backendChanged();
}

OperationLayer* ExportOperationController::selectedLayer() const
{
    auto* layer = m_layersToExportModel ? qobject_cast<OperationLayer*>(m_layersToExportModel->selectedLayer())
                                        : nullptr;
    // inputs() calls this method, so without a layer each getter built on inputs() writes this
    // message too.
    if (!layer)
        CORV_LOG(corv::log::Error) << "ExportOperationController: Cannot extract OperationLayer.";
    return layer;
}

QAbstractItemModel* ExportOperationController::layersToExportModel() const { return m_layersToExportModel; }

void ExportOperationController::setExportFormat(ExportFormat format)
{
    if (m_exportFormat == format)
        return;
    // Stored before the signal goes out, because the handlers connected in the constructor read
    // the member at once through inputs() and currentExportType().
    m_exportFormat = format;
    emit exportFormatChanged();
}

void ExportOperationController::setExportTarget(ExportTarget target)
{
    if (m_exportTarget == target)
        return;
    m_exportTarget = target;
    emit exportTargetChanged();
}

void ExportOperationController::setHoleExportMode(tops::common::HoleExportMode mode)
{
    if (m_holeExportMode == mode)
        return;
    m_holeExportMode = mode;
    emit holeExportModeChanged();
}

void ExportOperationController::setState(tops::common::ExportPageState state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged();
}

void ExportOperationController::setAddZeroRateZone(bool value)
{
    if (m_addZeroRateZone == value)
        return;
    m_addZeroRateZone = value;
    emit addZeroRateZoneChanged();
}

void ExportOperationController::setBoundariesArea(double area)
{
    if (m_boundariesArea == area)
        return;
    m_boundariesArea = area;
    emit boundariesAreaChanged();
}

void ExportOperationController::setCellSize(double size)
{
    // An exact comparison: any difference, even by rounding, counts as a change. This size goes
    // into the next service, whereas the rules in inputs() see the cell size of the backend's
    // grid.
    if (m_cellSize == size)
        return;
    m_cellSize = size;
    emit cellSizeChanged();
}

// Collects everything the page rules depend on in one plain value, so the rules need no access to
// the controller. A new input for a rule is added here, and its change must also emit the signals
// of the properties that use it.
rules::PageInputs ExportOperationController::inputs() const
{
    rules::PageInputs in;
    in.target = m_exportTarget;
    in.format = m_exportFormat;
    // Without a layer, the name, unit and rate count keep the defaults of PageInputs, as the cell
    // size does without a grid.
    if (OperationLayer* layer = selectedLayer()) {
        in.layerSelected = true;
        in.layerName = layer->displayName();
        in.unit = layer->prescriptionRateUnit();
        in.rateCount = static_cast<int>(layer->prescriptionRates().size());
    }
    if (m_backend && m_backend->gridDefinition())
        in.gridCellSize = m_backend->gridDefinition()->cellSize();
    in.multipolygonBoundary = m_isMultipolygonBoundary;
    in.shapefileExportDisabled = m_shapefileExportDisabled;
    in.appliedAreaEmpty = appliedAreaEmpty;
    in.numberOfPointsExceeded = m_numberOfPointsExceeded;
    return in;
}

double ExportOperationController::isoxmlMinCellSize() const { return rules::isoxmlMinCellSize(inputs()); }
double ExportOperationController::defaultCellSize() const { return rules::defaultCellSize(inputs()); }

// Adds up the boundaries of the selected layer, stores the sum and returns it. Unlike
// setBoundariesArea() it emits the signal on each successful call, even for an equal sum, so a
// directly connected handler that calls it, or one of the two area checks below, would recurse.
double ExportOperationController::recomputeBoundariesArea()
{
    OperationLayer* layer = selectedLayer();
    // With -1 as the result, the area checks stay false for any limit of zero or more when no
    // layer is selected.
    if (!layer)
        return -1.0;
    double area = 0.0;
    // Null entries count as zero: items of 100, null and 50 give 150.
    for (GeometryItem* item : layer->topsBoundaries())
        area += item ? item->sizeInMetric() : 0.0;
    m_boundariesArea = area;
    emit boundariesAreaChanged();
    return area;
}

// The comparison is strict, so an area exactly at the limit still passes; the same holds for XAG
// below.
bool ExportOperationController::eavisionAreaTooBig() { return recomputeBoundariesArea() > rules::eavisionAreaLimit; }
bool ExportOperationController::xagAreaTooBig() { return recomputeBoundariesArea() > rules::xagAreaLimit; }
bool ExportOperationController::eavisionValidExportName() const { return rules::eavisionValidExportName(inputs()); }
bool ExportOperationController::xagTooManyRates() const { return rules::xagTooManyRates(inputs()); }
bool ExportOperationController::xagNotSupportedUnit() const { return rules::xagNotSupportedUnit(inputs()); }
bool ExportOperationController::hylioTooManyRates() const { return rules::hylioTooManyRates(inputs()); }
bool ExportOperationController::learnMoreLinkVisible() const { return rules::learnMoreLinkVisible(m_exportTarget); }
bool ExportOperationController::isFormatSelectorVisible() const { return rules::isFormatSelectorVisible(m_exportTarget); }
bool ExportOperationController::isContinueButtonVisible() const { return rules::isContinueButtonVisible(inputs()); }
bool ExportOperationController::isContinueButtonEnabled() const { return rules::isContinueButtonEnabled(inputs()); }
bool ExportOperationController::isExportButtonVisible() const { return rules::isExportButtonVisible(inputs()); }
bool ExportOperationController::isExportButtonEnabled() const { return rules::isExportButtonEnabled(inputs()); }
bool ExportOperationController::isAppliedAreaEmpty() const { return rules::isAppliedAreaEmpty(inputs()); }
bool ExportOperationController::cellSizeTooSmall() const { return rules::cellSizeTooSmall(inputs()); }
bool ExportOperationController::cellSizeTooLarge() const { return rules::cellSizeTooLarge(inputs()); }

QUrl ExportOperationController::learnMoreLink() const
{
    const Product* product = Product::instance();
    if (!product)
        return {};
    // There is no default label, so a compiler can warn when a new target has no case. The return
    // after the switch covers values outside the enumeration.
    switch (m_exportTarget) {
    case ExportTarget::DJI_T_SERIES: return product->exportTopsDjiLearnMoreUrl();
    case ExportTarget::TOPXGUN: return product->exportTopsTopXGunLearnMoreUrl();
    case ExportTarget::TALOS: return product->exportTopsTalosLearnMoreUrl();
    case ExportTarget::GENERIC: return product->exportTopsGenericLearnMoreUrl();
    case ExportTarget::HARDI: return product->exportTopsHardiLearnMoreUrl();
    case ExportTarget::XAG: return product->exportTopsXagLearnMoreUrl();
    case ExportTarget::AMAZONE: return product->exportTopsAmazoneLearnMoreUrl();
    case ExportTarget::HYLIO: return product->exportTopsHylioLearnMoreUrl();
    case ExportTarget::HORSCH: return product->exportTopsHorschLearnMoreUrl();
    case ExportTarget::EAVISION: return product->exportTopsEAVisionLearnMoreUrl();
    case ExportTarget::ABZ_INNOVATION: return product->exportTopsAbzInnovationLearnMoreUrl();
    case ExportTarget::AGRIFAC:
    case ExportTarget::JOHNDEERE: return {};
    }
    return {};
}

bool ExportOperationController::disclaimerDialogDisabled() const
{
    return ApplicationSettings::instance()->isDialogDisabled(application::OverlayControllerDialog::EXPORT_TOPS_DISCLAIMER);
}

int ExportOperationController::currentExportType() const { return rules::exportTypeOf(m_exportTarget, m_exportFormat); }

// Builds a service from the state at this moment, which is why each check and each export makes
// its own. Without a backend the service still exists, but with a null image and grid, so callers
// that need them test the backend first, as runProbe() does.
std::unique_ptr<tops::services::TOpsExportService> ExportOperationController::makeService() const
{
    std::shared_ptr<QImage> image = m_backend ? m_backend->zonesGridImage() : nullptr;
    auto grid = m_backend ? m_backend->gridDefinition() : nullptr;
    return std::make_unique<tops::services::TOpsExportService>(
        selectedLayer(), m_exportZoneData, std::move(image), std::move(grid), currentExportType(),
        exportUrl.toLocalFile(),
        tops::entities::ExportOptions{m_addZeroRateZone, m_holeExportMode == tops::common::HoleExportMode::NO_SPRAY_AREA},
        m_cellSize);
}

// Either settles a check at once or queues it. If the check does not apply or something it needs
// is absent, the flag becomes false, so that an answer for the previous target, such as too many
// points, does not go on blocking a button. Otherwise the flag keeps its old value until the
// queued answer arrives.
void ExportOperationController::runProbe(bool applies, ProbeQueue& queue, bool& flag,
                                         void (ExportOperationController::*signal)())
{
    if (!ProjectService::instance()->currentProject() || !m_backend || !m_layersToExportModel || !applies) {
        setFlag(flag, false, signal);
        return;
    }
    // The service is created here and not in the job, so the selected layer, zones and options are
    // read on the calling thread.
    queue.enqueue(Probe(makeService()));
}

void ExportOperationController::runShapefileOptionCheck()
{
    runProbe(rules::shapefileOptionCheckApplies(inputs()), *exportOptionCheckQueue, m_shapefileExportDisabled,
             &ExportOperationController::shapefileExportDisabledChanged);
}

void ExportOperationController::runAppliedAreaCheck()
{
    runProbe(rules::appliedAreaCheckApplies(inputs()), *appliedAreaCheckQueue, appliedAreaEmpty,
             &ExportOperationController::isAppliedAreaEmptyChanged);
}

void ExportOperationController::runPointLimitCheck()
{
    runProbe(rules::pointLimitCheckApplies(inputs()), *pointLimitCheckQueue, m_numberOfPointsExceeded,
             &ExportOperationController::numberOfPointsExceededChanged);
}

void ExportOperationController::runBoundaryCheck()
{
    if (!rules::boundaryCheckApplies(inputs()))
        return;
    // The items are read and united here, on the GUI thread that owns them, and the queue judges the
    // union: read from a pool thread they would race with the user's edits of the boundaries (a crash).
    boundaryCheckQueue->enqueue({GeometryItemHelpers::uniteItems(selectedLayer()->topsBoundaries())});
}

void ExportOperationController::onSelectedIndexChanged()
{
    if (m_exportZoneData) {
        // Deletion waits for the event loop, because code further up the call stack may still be
        // using the old model. The pointer is cleared at once, so nothing here can reach that
        // model again.
        m_exportZoneData->deleteLater();
        m_exportZoneData = nullptr;
    }
    if (OperationLayer* layer = selectedLayer()) {
        // The controller is the parent and so deletes the model with itself if no later selection
        // has replaced it.
        m_exportZoneData = new tops::entities::ZoneDataModel(
            layer->prescriptionRates(), static_cast<application::ColorMode>(layer->gridColorset()),
            layer->prescriptionRateUnit(), layer->imageLayerType() == application::ImageLayerType::DSM, this);
        emit exportZoneDataChanged();
    }
    if (m_layersToExportModel && m_layersToExportModel->selectedLayer())
        if (const auto project = ProjectService::instance()->currentProject())
            project->selectAndCenterLayer(m_layersToExportModel->selectedLayer()->id());
    emit selectedIndexChanged();
}

void ExportOperationController::preview()
{
    if (!m_backend || !m_backend->zonesGridImageManager())
        return;
    auto* manager = m_backend->zonesGridImageManager();
    const auto definition = m_backend->gridDefinition();
    // The manager ignores a definition it already holds and sends no signal: marked busy then, the
    // project would stay busy for good.
    if (!definition || manager->gridDefinition() == definition)
        return;
    // Shared, because the mark must outlive this method: the lambda below keeps it until the new
    // image is there.
    auto busy = std::make_shared<prescriptionChecks::ProjectBusyMark>();
    busy->setBusy(true);
    // The lambda needs the connection in order to end it, but the connection exists only after
    // connect() returns. It therefore captures this shared holder, which is filled by the
    // assignment.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(manager, &tops::services::ZonesGridImageManager::zoneImageChanged, this, [busy, connection] {
        busy->setBusy(false);
        // Makes the handler run once; otherwise every later image change would call it again, and
        // each preview would add one more handler.
        QObject::disconnect(*connection);
    });
    // Comes after the connect(), so that a signal sent from within this call is not missed and the
    // busy mark is taken back.
    manager->setGridDefinition(definition);
}

void ExportOperationController::setupXAGpreview()
{
    OperationLayer* layer = selectedLayer();
    if (!layer)
        return;
    if (m_backend)
        m_backend->startEditing();
    Probe probe(makeService());
    corv::image::GridSetupHandler* grid = m_backend ? m_backend->gridSetupHandler() : nullptr;
    if (grid) {
        // Clears the angle of an earlier preview first. If the coordinate conversion below fails,
        // the grid stays at 0 degrees and does not keep the old rotation.
        grid->setRotation(0.0);
        grid->setCellSize(defaultCellSize());
    }
    const corv::geoimage::GeoImageTransform transform = layer->geoImageTransform();
    // Declared outside the try block so that the handler can log it; if the first conversion
    // throws, the log shows its initial value.
    corv::coordinates::LatLng first;
    try {
        first = transform.pixelToLatLng(0, 0);
        const auto second = transform.pixelToLatLng(0, static_cast<double>(transform.cols));
        // A local metric system around the first point, so that the angle is measured in metres
        // and not in degrees of latitude and longitude, whose lengths differ.
        const corv::coordinates::ProjectedCoordinates local(first, true);
        const auto a = local.latLngToMeters(first);
        const auto b = local.latLngToMeters(second);
        // The angle of the line from a to b against the x axis: an offset of (100, 100) m gives 45
        // degrees, (100, -100) gives -45. atan2 also copes with a line along the y axis, where a
        // plain quotient would divide by zero.
        if (grid)
            grid->setRotation(std::atan2(b.y() - a.y(), b.x() - a.x()) * 180.0 / M_PI);
    } catch (const std::exception& error) {
        CORV_LOG(corv::log::Error) << QStringLiteral("ExportOperationController: Error when converting coordinate(%1,%2) to "
                                                     "projected coordinate:%3")
                                          .arg(first.latitude)
                                          .arg(first.longitude)
                                          .arg(error.what())
                                          .toStdString();
        // Without a valid angle no zones are requested.
        return;
    }
    // The zones come back through geometriesCalculated, whose handler stores them and passes them
    // to the image manager.
    xagZonesQueue->enqueue(probe);
}

void ExportOperationController::exportOperation(const QUrl& path)
{
    OperationLayer* layer = selectedLayer();
    if (!layer)
        return;
    // Must be set before makeService(), which reads the output path from it.
    exportUrl = path;
    // Starts from an empty summary, so that without zone data no figures of an earlier export
    // remain in it.
    exportSummary = {};
    exportSummary.target = m_exportTarget;
    exportSummary.format = static_cast<ExportFormat>(rules::reportedFormat(m_exportTarget, m_exportFormat));
    const int type = currentExportType();
    // The option is reported for the generic shapefile only; for other types the summary says
    // false even when it is switched on.
    exportSummary.zeroRateZone = type == tops::common::GENERIC_SHAPEFILE && m_addZeroRateZone;
    if (m_exportZoneData) {
        exportSummary.prescriptionUnit = m_exportZoneData->prescriptionUnit();
        exportSummary.prescriptionRatesCount = m_exportZoneData->prescriptionRatesCount();
        exportSummary.totalArea = m_exportZoneData->totalArea();
        exportSummary.totalAmount = m_exportZoneData->totalAmountValue();
        exportSummary.meanRate = m_exportZoneData->meanRate();
        exportSummary.colorset = m_exportZoneData->colorset();
    }
    // These two types are exported without the extra zone. The flag has to be cleared before
    // makeService() copies it into the export options.
    if (type == tops::common::JOHNDEERE_SHAPEFILE || type == tops::common::AGRIFAC_SHAPEFILE)
        m_addZeroRateZone = false;
    // The assignment destroys the service of an earlier export and thereby its connection, so the
    // new one has to be connected each time.
    exportService = makeService();
    connect(exportService.get(), &tops::services::TOpsExportService::exportFinished, this,
            &ExportOperationController::onExportFinished);

    const auto project = ProjectService::instance()->currentProject();
    const tops::common::ExportPaths paths{type, exportUrl.toLocalFile(), project ? project->name() : QString(),
                                          layer->displayName()};
    // The folder that holds the files (such as <project>/Rx below the chosen one) is the one
    // opened at the end: the chosen folder above it left the user looking for the files.
    exportedFolder = tops::common::outputFolder(paths);
    bool existing = false;
    // One existing output file is enough to ask the user before anything is written.
    for (const QString& output : tops::common::outputPaths(paths))
        existing = existing || QFile::exists(output);
    // The answer can arrive after the controller has replaced or deleted the service. The QPointer
    // is null by then, and a late yes does nothing.
    QPointer<tops::services::TOpsExportService> service(exportService.get());
    if (!existing) {
        service->exportOperation();
        return;
    }
    notification::handler::showWarningNotificationOnCancel(
        [service](notification::Option answer) {
            // With any answer other than yes the export is not started, so onExportFinished() is
            // not called.
            if (answer == notification::YES && service)
                service->exportOperation();
        },
        notification::Code::CONFIRM_TO_OVERWRITE_FILES);
}

void ExportOperationController::onExportFinished(const WorkflowReport& report)
{
    // The result goes in before the event generator is built from the summary. This happens for
    // every outcome, cancelled exports included.
    exportSummary.result = report.result();
    analyticsEventGenerator = std::make_unique<tops::services::MixpanelEventGenerator>(m_backend, exportSummary);
    switch (report.result()) {
    case application::Result::SUCCESS:
        // Editing ends here on success only. After any other result it stays open, so the user can
        // change the settings and export again.
        if (m_backend)
            m_backend->cancelEditing();
        CORV_LOG(corv::log::Notice) << "ExportOperationController: Export operation finished successfully";
        // The chosen path serves as a fallback when no output folder could be derived.
        fileService::openInFileBrowser(exportedFolder.isEmpty() ? exportUrl.toLocalFile() : exportedFolder);
        if (const auto project = ProjectService::instance()->currentProject())
            project->goToNextProjectState();
        break;
    case application::Result::FAILED:
        exportWorkflow::notifyExportFailure(report);
        break;
    case application::Result::INCOMPLETE:
        NotificationService::instance()->notify(notification::Type::WARNING, notification::Code::EXPORT_INCOMPLETE);
        break;
    case application::Result::CANCELLED:
        break;
    }
}

} // namespace tellan::controllers
