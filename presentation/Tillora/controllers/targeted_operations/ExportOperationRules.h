#pragma once

#include "targeted_operations/TOpsCommon.h"
#include "targeted_operations/entities/export/ExportTypes.h"

#include <QString>

#include <optional>

// The limits, warnings and button states of the prescription export panel, as plain functions
// of what the panel knows about the selected operation layer, the target and the format.
namespace tops::controllers::exportpage {

using tops::common::ExportFormat;
using tops::common::ExportTarget;

using tops::common::ExportPageState;
using tops::common::HoleExportMode;

inline constexpr double minFlightHeight = 1.5;
inline constexpr double maxFlightHeight = 15.0;
inline constexpr double minSprayWidth = 1.5;
inline constexpr double maxSprayWidth = 10.0;
inline constexpr double isoxmlMaxCellSize = 100.0;
inline constexpr double eavisionAreaLimit = 25000000.0;
inline constexpr double xagAreaLimit = 330000.0;
inline constexpr double amazoneMinCellSize = 0.14142135623730953; // sqrt(2) x 0.1 m
inline constexpr double amazoneMaxCellSize = 14.142135623730951;  // sqrt(2) x 10 m
// Characters the EAVision ground station refuses in names.
QString eavisionInvalidChars();

// What the panel knows; a layer that is not selected leaves the layer fields unset.
struct PageInputs {
    ExportTarget target = ExportTarget::XAG;
    ExportFormat format = ExportFormat::SHAPEFILE;
    bool layerSelected = false;
    QString layerName;
    tops::common::PrescriptionUnit unit = tops::common::PrescriptionUnit::VOLUME;
    int rateCount = 0;
    std::optional<double> gridCellSize; // of the back end's grid definition
    bool multipolygonBoundary = false;
    bool shapefileExportDisabled = false;
    bool appliedAreaEmpty = true;
    bool numberOfPointsExceeded = false;
};

int exportTypeOf(ExportTarget target, ExportFormat format);

bool cellSizeTooSmall(const PageInputs& in);
bool cellSizeTooLarge(const PageInputs& in);
bool hylioTooManyRates(const PageInputs& in);
bool xagTooManyRates(const PageInputs& in);
bool xagNotSupportedUnit(const PageInputs& in);
bool eavisionValidExportName(const PageInputs& in);
bool isAppliedAreaEmpty(const PageInputs& in);
bool isFormatSelectorVisible(ExportTarget target);
bool learnMoreLinkVisible(ExportTarget target);
bool isContinueButtonVisible(const PageInputs& in);
bool isExportButtonVisible(const PageInputs& in);
bool isContinueButtonEnabled(const PageInputs& in);
bool isExportButtonEnabled(const PageInputs& in);
// 5 m for the XAG grid (JSON), half the grid's cell for ISO 11783, else 0 (with a warning).
double defaultCellSize(const PageInputs& in);
double isoxmlMinCellSize(const PageInputs& in);
// The format the analytics summary reports for a target.
int reportedFormat(ExportTarget target, ExportFormat format);
// Whether the checks that need the layer's zone analysis apply to the target and format.
bool shapefileOptionCheckApplies(const PageInputs& in);
bool appliedAreaCheckApplies(const PageInputs& in);
bool pointLimitCheckApplies(const PageInputs& in);
bool boundaryCheckApplies(const PageInputs& in);

} // namespace tops::controllers::exportpage
