/*
 * Gives QML one object that holds the export panel's choices and reports limits, warnings and
 * button states for them. Target, format, cell size and the results of earlier checks live in
 * members; inputs() hands them on as a PageInputs, the form in which the functions of
 * tops::controllers::exportpage judge them. Answers that need the zones or the boundary shapes
 * come from asynchronous queues and are kept as flags, paired with changed signals so that
 * bindings read them again. The export itself goes through a TOpsExportService, and its report
 * comes back to a private slot.
 */
#pragma once

#include "ExportOperationRules.h"
#include "common/enums/ApplicationEnums.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "qtgenerics/helpers/ObjectsQueueAsyncHandler.h"
#include "targeted_operations/TOpsCommon.h"
#include "targeted_operations/entities/export/ZoneGeometryExtractor.h"
#include "targeted_operations/services/MixpanelEventGenerator.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QUrl>

#include <memory>
#include <vector>

// Declarations are enough here because the header only names pointers to these types;
// Q_MOC_INCLUDE gives the generated meta-object code the full types of the backend and the layer.
class LayersListFilterModel;
class OperationLayer;

namespace tops::entities {
class ZoneDataModel;
}
namespace tops::services {
class TOperationBackend;
class TOpsExportService;
} // namespace tops::services

namespace tellan::controllers {

// The export panel of operation layers: the chosen target, format and options, the limits and
// button states derived from them, the background checks that need the zone analysis, the
// previews and the export itself.
class ExportOperationController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("targeted_operations/services/TOperationBackend.h")
    Q_MOC_INCLUDE("targeted_operations/entities/OperationLayer.h")
    Q_PROPERTY(tops::services::TOperationBackend* backend READ backend WRITE setBackend NOTIFY backendChanged REQUIRED)
    Q_PROPERTY(OperationLayer* selectedLayer READ selectedLayer CONSTANT)
    Q_PROPERTY(QAbstractItemModel* layersToExportModel READ layersToExportModel CONSTANT)
    Q_PROPERTY(tops::common::ExportFormat exportFormat READ exportFormat WRITE setExportFormat NOTIFY exportFormatChanged)
    Q_PROPERTY(tops::common::ExportTarget exportTarget READ exportTarget WRITE setExportTarget NOTIFY exportTargetChanged)
    Q_PROPERTY(tops::common::HoleExportMode holeExportMode READ holeExportMode WRITE setHoleExportMode NOTIFY
                   holeExportModeChanged)
    Q_PROPERTY(tops::common::ExportPageState state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(tops::entities::ZoneDataModel* exportZoneData READ exportZoneData NOTIFY exportZoneDataChanged)
    Q_PROPERTY(double minFlightHeight READ minFlightHeight CONSTANT)
    Q_PROPERTY(double maxFlightHeight READ maxFlightHeight CONSTANT)
    Q_PROPERTY(double minSprayWidth READ minSprayWidth CONSTANT)
    Q_PROPERTY(double maxSprayWidth READ maxSprayWidth CONSTANT)
    Q_PROPERTY(bool shapefileExportDisabled READ shapefileExportDisabled NOTIFY shapefileExportDisabledChanged)
    Q_PROPERTY(bool addZeroRateZone READ addZeroRateZone WRITE setAddZeroRateZone NOTIFY addZeroRateZoneChanged)
    Q_PROPERTY(double isoxmlMinCellSize READ isoxmlMinCellSize CONSTANT)
    Q_PROPERTY(double isoxmlMaxCellSize READ isoxmlMaxCellSize CONSTANT)
    Q_PROPERTY(double defaultCellSize READ defaultCellSize CONSTANT)
    Q_PROPERTY(double boundariesArea READ boundariesArea WRITE setBoundariesArea NOTIFY boundariesAreaChanged)
    Q_PROPERTY(double eavisionAreaLimit READ eavisionAreaLimit CONSTANT)
    Q_PROPERTY(bool eavisionAreaTooBig READ eavisionAreaTooBig NOTIFY selectedIndexChanged)
    Q_PROPERTY(bool eavisionValidExportName READ eavisionValidExportName NOTIFY selectedIndexChanged)
    Q_PROPERTY(QString eavisionInvalidChars READ eavisionInvalidChars CONSTANT)
    Q_PROPERTY(double xagAreaLimit READ xagAreaLimit CONSTANT)
    Q_PROPERTY(bool xagAreaTooBig READ xagAreaTooBig NOTIFY selectedIndexChanged)
    Q_PROPERTY(bool xagTooManyRates READ xagTooManyRates NOTIFY selectedIndexChanged)
    Q_PROPERTY(bool xagNotSupportedUnit READ xagNotSupportedUnit NOTIFY backendChanged)
    Q_PROPERTY(double cellSize READ cellSize WRITE setCellSize NOTIFY cellSizeChanged)
    Q_PROPERTY(QUrl learnMoreLink READ learnMoreLink NOTIFY learnMoreLinkChanged)
    Q_PROPERTY(bool learnMoreLinkVisible READ learnMoreLinkVisible NOTIFY learnMoreLinkVisibleChanged)
    Q_PROPERTY(bool isFormatSelectorVisible READ isFormatSelectorVisible NOTIFY isFormatSelectorVisibleChanged)
    Q_PROPERTY(bool isContinueButtonVisible READ isContinueButtonVisible NOTIFY isContinueButtonVisibleChanged)
    Q_PROPERTY(bool isContinueButtonEnabled READ isContinueButtonEnabled NOTIFY isContinueButtonEnabledChanged)
    Q_PROPERTY(bool isExportButtonVisible READ isExportButtonVisible NOTIFY isExportButtonVisibleChanged)
    Q_PROPERTY(bool isExportButtonEnabled READ isExportButtonEnabled NOTIFY isExportButtonEnabledChanged)
    Q_PROPERTY(bool isAppliedAreaEmpty READ isAppliedAreaEmpty NOTIFY isAppliedAreaEmptyChanged)
    Q_PROPERTY(bool cellSizeTooSmall READ cellSizeTooSmall NOTIFY cellSizeTooSmallChanged)
    Q_PROPERTY(bool cellSizeTooLarge READ cellSizeTooLarge NOTIFY cellSizeTooLargeChanged)
    Q_PROPERTY(bool numberOfPointsExceeded READ numberOfPointsExceeded NOTIFY numberOfPointsExceededChanged)
    Q_PROPERTY(double amazoneSpotSprayingMinCellSizeInMeters READ amazoneSpotSprayingMinCellSizeInMeters CONSTANT)
    Q_PROPERTY(double amazoneSpotSprayingMaxCellSizeInMeters READ amazoneSpotSprayingMaxCellSizeInMeters CONSTANT)
    Q_PROPERTY(bool isMultipolygonBoundary READ isMultipolygonBoundary NOTIFY isMultipolygonBoundaryChanged)
    Q_PROPERTY(bool hylioTooManyRates READ hylioTooManyRates NOTIFY selectedIndexChanged)
    Q_PROPERTY(bool disclaimerDialogDisabled READ disclaimerDialogDisabled CONSTANT)
public:
    // QML_ELEMENT lets QML create the object, which needs a constructor that can be called without
    // arguments. The backend therefore cannot be a parameter and arrives afterwards through the
    // required property.
    explicit ExportOperationController(QObject* parent = nullptr);
    // Defined out of line, where TOpsExportService is a complete type: the unique_ptr members
    // cannot delete a type that is only declared here.
    ~ExportOperationController() override;

    // Null before setBackend() and again after the backend is destroyed, since m_backend is a
    // QPointer; code that uses it has to check first.
    tops::services::TOperationBackend* backend() const { return m_backend; }
    void setBackend(tops::services::TOperationBackend* backend);
    OperationLayer* selectedLayer() const;
    // LayersListFilterModel is only declared in this header, so its conversion to the base class
    // QAbstractItemModel has to happen where the full class is known.
    QAbstractItemModel* layersToExportModel() const;
    tops::common::ExportFormat exportFormat() const { return m_exportFormat; }
    void setExportFormat(tops::common::ExportFormat format);
    tops::common::ExportTarget exportTarget() const { return m_exportTarget; }
    // Target and format are judged as a pair, so a new target can change button states while the
    // format stays as it was: with ISOXML kept, EAVISION and XAG both show Continue, but with KML
    // only XAG does.
    void setExportTarget(tops::common::ExportTarget target);
    tops::common::HoleExportMode holeExportMode() const { return m_holeExportMode; }
    void setHoleExportMode(tops::common::HoleExportMode mode);
    tops::common::ExportPageState state() const { return m_state; }
    void setState(tops::common::ExportPageState state);
    tops::entities::ZoneDataModel* exportZoneData() const { return m_exportZoneData; }
    // These limits come from the constants in the rules header, so the values QML shows and the
    // values C++ works with have one source.
    double minFlightHeight() const { return tops::controllers::exportpage::minFlightHeight; }
    double maxFlightHeight() const { return tops::controllers::exportpage::maxFlightHeight; }
    double minSprayWidth() const { return tops::controllers::exportpage::minSprayWidth; }
    double maxSprayWidth() const { return tops::controllers::exportpage::maxSprayWidth; }
    // Returns the stored flag and starts no check; the flag blocks Continue for TOPXGUN in any
    // format and for DJI_T_SERIES and TALOS with SHAPEFILE.
    bool shapefileExportDisabled() const { return m_shapefileExportDisabled; }
    bool addZeroRateZone() const { return m_addZeroRateZone; }
    void setAddZeroRateZone(bool value);
    // The lower limit depends on the grid of the back end, unlike the fixed upper limit of 100:
    // the rule gives 2 for a grid cell of 4, and 0 while there is no grid.
    double isoxmlMinCellSize() const;
    double isoxmlMaxCellSize() const { return tops::controllers::exportpage::isoxmlMaxCellSize; }
    double defaultCellSize() const;
    double boundariesArea() const { return m_boundariesArea; }
    void setBoundariesArea(double area);
    double eavisionAreaLimit() const { return tops::controllers::exportpage::eavisionAreaLimit; }
    // Not const, unlike the name and rate checks, so a const member such as inputs() cannot call
    // it. The same holds for xagAreaTooBig().
    bool eavisionAreaTooBig();
    // By the rule of the same name this is also false while no layer is selected, so false does
    // not by itself mean that the name has a refused character.
    bool eavisionValidExportName() const;
    // The name check scans this same list, so a message that shows it to the user agrees with what
    // is refused.
    QString eavisionInvalidChars() const { return tops::controllers::exportpage::eavisionInvalidChars(); }
    double xagAreaLimit() const { return tops::controllers::exportpage::xagAreaLimit; }
    bool xagAreaTooBig();
    // The rule accepts up to three rates: a layer with 3 passes, one with 4 is too many. For HYLIO
    // the limit is a single rate.
    bool xagTooManyRates() const;
    bool xagNotSupportedUnit() const;
    double cellSize() const { return m_cellSize; }
    void setCellSize(double size);
    QUrl learnMoreLink() const;
    bool learnMoreLinkVisible() const;
    bool isFormatSelectorVisible() const;
    // The rules for Continue and Export never show both buttons for one target and format, but
    // they can show neither, as for EAVISION with SHAPEFILE.
    bool isContinueButtonVisible() const;
    bool isContinueButtonEnabled() const;
    bool isExportButtonVisible() const;
    bool isExportButtonEnabled() const;
    // Not the same as the member appliedAreaEmpty: the rule reports an empty area only for
    // DJI_T_SERIES, TOPXGUN and TALOS, so the member may be true while this is false.
    bool isAppliedAreaEmpty() const;
    bool cellSizeTooSmall() const;
    bool cellSizeTooLarge() const;
    bool numberOfPointsExceeded() const { return m_numberOfPointsExceeded; }
    double amazoneSpotSprayingMinCellSizeInMeters() const { return tops::controllers::exportpage::amazoneMinCellSize; }
    double amazoneSpotSprayingMaxCellSizeInMeters() const { return tops::controllers::exportpage::amazoneMaxCellSize; }
    bool isMultipolygonBoundary() const { return m_isMultipolygonBoundary; }
    bool hylioTooManyRates() const;
    bool disclaimerDialogDisabled() const;

    // Returns nothing, so a caller cannot tell from the call whether files were written; the
    // outcome arrives as the WorkflowReport of onExportFinished().
    Q_INVOKABLE void exportOperation(const QUrl& path);
    Q_INVOKABLE void preview();
    Q_INVOKABLE void setupXAGpreview();

signals:
    void backendChanged();
    void exportFormatChanged();
    void exportTargetChanged();
    void exportZoneDataChanged();
    void cellSizeChanged();
    void stateChanged();
    void shapefileExportDisabledChanged();
    void addZeroRateZoneChanged();
    void holeExportModeChanged();
    void isFormatSelectorVisibleChanged();
    void isContinueButtonVisibleChanged();
    void isContinueButtonEnabledChanged();
    void isExportButtonVisibleChanged();
    void isExportButtonEnabledChanged();
    void isAppliedAreaEmptyChanged();
    void cellSizeTooSmallChanged();
    void cellSizeTooLargeChanged();
    void numberOfPointsExceededChanged();
    // This signal, isAreaEmpty, pointsExceeded, geometriesCalculated and boundaryCalculated are
    // not the NOTIFY signal of a property. They carry a result as their argument, whereas the
    // changed signals only tell bindings to read again.
    void exportOptionDisabled(bool disabled);
    void isAreaEmpty(bool empty);
    void pointsExceeded(bool exceeded);
    // The vector is passed by value; on a queued connection Qt stores its own copy, so the
    // receiver does not depend on the sender's storage.
    void geometriesCalculated(std::vector<ZoneGeometryRecord> zones);
    void boundaryCalculated(bool multipolygon);
    // Five properties share this as their NOTIFY signal: the area checks of EAVISION and XAG, the
    // EAVISION name check and the rate checks of XAG and HYLIO. Without it their warnings would
    // keep describing the previous layer.
    void selectedIndexChanged();
    void learnMoreLinkChanged();
    void learnMoreLinkVisibleChanged();
    void boundariesAreaChanged();
    void isMultipolygonBoundaryChanged();

private slots:
    void onExportFinished(const WorkflowReport& report);
    void onSelectedIndexChanged();

private:
    // Tests follow the last export's service and analytics summary.
    friend struct ExportOperationControllerTestAccess;
    using Probe = std::shared_ptr<tops::services::TOpsExportService>;
    // Returned by value, so the rules called with one result all judge the same state even if a
    // flag changes in between.
    tops::controllers::exportpage::PageInputs inputs() const;
    int currentExportType() const;
    // A service over the current settings, as the export would make it.
    std::unique_ptr<tops::services::TOpsExportService> makeService() const;
    using ProbeQueue = qtgenerics::helpers::ObjectsQueueAsyncHandler<Probe, bool>;
    // Queues a probe of the current settings, or clears the check's flag when it does not apply.
    void runProbe(bool applies, ProbeQueue& queue, bool& flag, void (ExportOperationController::*signal)());
    void runShapefileOptionCheck();
    void runAppliedAreaCheck();
    void runPointLimitCheck();
    // Works on boundary shapes and not on a probe service. Its rule asks for a selected layer and
    // one of TOPXGUN, XAG or EAVISION, the targets whose buttons depend on a multipolygon
    // boundary.
    void runBoundaryCheck();
    double recomputeBoundariesArea();
    // The signal has to be the NOTIFY signal of the property that reads this flag, otherwise QML
    // keeps the old value.
    void setFlag(bool& flag, bool value, void (ExportOperationController::*signal)());

    std::unique_ptr<ProbeQueue> exportOptionCheckQueue;
    std::unique_ptr<ProbeQueue> appliedAreaCheckQueue;
    std::unique_ptr<ProbeQueue> pointLimitCheckQueue;
    std::unique_ptr<ProbeQueue> xagZonesQueue;
    // Takes the geometries themselves, since whether a boundary has several polygons can be told
    // from the shapes without an export service.
    std::unique_ptr<qtgenerics::helpers::ObjectsQueueAsyncHandler<std::vector<corv::geometry::Geometry<>>, bool>>
        boundaryCheckQueue;
    std::unique_ptr<tops::services::TOpsExportService> exportService;
    LayersListFilterModel* m_layersToExportModel = nullptr;
    QUrl exportUrl;
    // Where the files of the running export go (below the chosen folder).
    QString exportedFolder;
    // The start values equal the defaults of PageInputs. For XAG with SHAPEFILE the rules show and
    // enable Continue, hide Export and ask for no shapefile, applied area or point limit check.
    tops::common::ExportFormat m_exportFormat = tops::common::ExportFormat::SHAPEFILE;
    tops::common::ExportTarget m_exportTarget = tops::common::ExportTarget::XAG;
    tops::common::HoleExportMode m_holeExportMode = tops::common::HoleExportMode::OBSTACLES;
    tops::common::ExportPageState m_state = tops::common::ExportPageState::LAYER_SELECTION;
    QPointer<tops::services::TOperationBackend> m_backend;
    tops::entities::ZoneDataModel* m_exportZoneData = nullptr;
    // Starts false, as the two flags below do, so a check that has not reported yet does not block
    // the buttons.
    bool m_shapefileExportDisabled = false;
    bool m_numberOfPointsExceeded = false;
    bool m_isMultipolygonBoundary = false;
    bool m_addZeroRateZone = true;
    // Starts true, the opposite of the flags above: for TOPXGUN, and for DJI_T_SERIES and TALOS
    // with SHAPEFILE, Continue stays disabled until an applied area has been found.
    bool appliedAreaEmpty = true;
    std::unique_ptr<tops::services::MixpanelEventGenerator> analyticsEventGenerator;
    // The format reported here can differ from m_exportFormat, because reportedFormat() gives
    // GEOTIFF for HARDI whatever format is set.
    tops::services::OperationExportSummary exportSummary;
    std::vector<ZoneGeometryRecord> xagZones;
    double m_cellSize = 0.0;
    double m_boundariesArea = 0.0;
};

} // namespace tellan::controllers
