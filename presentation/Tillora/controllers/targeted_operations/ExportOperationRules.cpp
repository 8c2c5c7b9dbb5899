/*
 * Decides what the export panel shows and allows, from a PageInputs alone. The helpers at the top
 * sort targets into groups, the warnings build on them, and the button states combine the warnings
 * with flags that earlier checks left in the input. The last functions say whether such a check is
 * needed at all. Nothing is stored here, so a caller has to pass fresh inputs after a change.
 */
#include "ExportOperationRules.h"

#include <QDebug>

#include <algorithm>

namespace tops::controllers::exportpage {
namespace {

using T = ExportTarget;
using F = ExportFormat;

bool drone(T t) { return t == T::DJI_T_SERIES || t == T::TOPXGUN || t == T::TALOS; }
// With ISOXML the same two targets leave this group, which switches off their cell size warnings
// and the point limit check.
bool spotSpray(const PageInputs& in)
{
    return (in.target == T::AMAZONE || in.target == T::HORSCH) && in.format != F::ISOXML;
}
bool piecesUnit(const PageInputs& in)
{
    return in.layerSelected && in.unit == tops::common::PrescriptionUnit::PIECES;
}

} // namespace

QString eavisionInvalidChars() { return QStringLiteral("\\<>{}[]();:\"'`|~!@#$?*%^&+="); }

int exportTypeOf(ExportTarget target, ExportFormat format)
{
    return tops::common::exportType(static_cast<int>(target), static_cast<int>(format));
}

bool cellSizeTooSmall(const PageInputs& in)
{
    // The limits themselves are allowed, and a missing grid gives neither warning: a cell of 0.1
    // is too small, one of 0.15 is fine.
    return spotSpray(in) && in.gridCellSize && *in.gridCellSize < amazoneMinCellSize;
}

bool cellSizeTooLarge(const PageInputs& in)
{
    return spotSpray(in) && in.gridCellSize && *in.gridCellSize > amazoneMaxCellSize;
}

bool hylioTooManyRates(const PageInputs& in) { return in.layerSelected && in.rateCount > 1; }
bool xagTooManyRates(const PageInputs& in) { return in.layerSelected && in.rateCount > 3; }
bool xagNotSupportedUnit(const PageInputs& in) { return piecesUnit(in); }

bool eavisionValidExportName(const PageInputs& in)
{
    if (!in.layerSelected)
        return false;
    // A valid name also matches "^[\S\d.,\-_ ]+$"; the name comes from the user or from a project
    // file, so it is scanned, not matched by a pattern engine.
    if (!tops::common::matchesPrescriptionNamePattern(in.layerName))
        return false;
    const QString invalid = eavisionInvalidChars();
    // "Field (1)" passes the pattern above but fails here because of its parentheses; "Field-1"
    // passes both.
    return std::none_of(in.layerName.cbegin(), in.layerName.cend(), [&](QChar c) { return invalid.contains(c); });
}

bool isAppliedAreaEmpty(const PageInputs& in) { return drone(in.target) && in.appliedAreaEmpty; }

bool isFormatSelectorVisible(ExportTarget target)
{
    return target != T::AGRIFAC && target != T::ABZ_INNOVATION && target != T::JOHNDEERE;
}

bool learnMoreLinkVisible(ExportTarget target) { return target != T::AGRIFAC && target != T::JOHNDEERE; }

bool isContinueButtonVisible(const PageInputs& in)
{
    switch (in.target) {
    case T::HARDI:
    case T::AMAZONE:
    case T::HYLIO:
    case T::HORSCH:
    case T::EAVISION:
    case T::JOHNDEERE:
        return in.format == F::ISOXML || (in.target == T::EAVISION && in.format == F::JSON);
    default: return true;
    }
}

bool isExportButtonVisible(const PageInputs& in)
{
    // EAVISION exports directly only as KML; ISOXML and JSON go through Continue, and other
    // formats show neither button.
    if (in.target == T::EAVISION)
        return in.format == F::KML;
    const bool simple = in.target == T::HARDI || in.target == T::AMAZONE || in.target == T::HYLIO ||
                        in.target == T::HORSCH || in.target == T::JOHNDEERE;
    return simple && in.format != F::ISOXML;
}

bool isContinueButtonEnabled(const PageInputs& in)
{
    if (in.target == T::XAG && in.format == F::JSON)
        return !piecesUnit(in) && !xagTooManyRates(in) && !in.multipolygonBoundary;
    if (in.target == T::EAVISION && in.format == F::JSON)
        return !piecesUnit(in) && !in.multipolygonBoundary && eavisionValidExportName(in);
    if (in.target == T::TOPXGUN)
        return !in.multipolygonBoundary && !in.shapefileExportDisabled && !in.appliedAreaEmpty;
    if ((in.target == T::DJI_T_SERIES || in.target == T::TALOS) && in.format == F::SHAPEFILE)
        return !in.shapefileExportDisabled && !in.appliedAreaEmpty;
    // Combinations without a rule above stay enabled: XAG with SHAPEFILE can continue even with
    // four rates.
    return true;
}

bool isExportButtonEnabled(const PageInputs& in)
{
    // The cell size checks test the target themselves. The name and rate checks do not, so the
    // target is tested here; otherwise two rates would block every target.
    return !cellSizeTooSmall(in) && !cellSizeTooLarge(in) && !in.numberOfPointsExceeded &&
           !(in.target == T::EAVISION && in.multipolygonBoundary) &&
           !(in.target == T::EAVISION && !eavisionValidExportName(in)) &&
           !(in.target == T::HYLIO && hylioTooManyRates(in));
}

// A grid cell of 3.0 gives 1.5. The value 0.0 stands for a missing grid, so it sets no real lower
// limit.
double isoxmlMinCellSize(const PageInputs& in) { return in.gridCellSize ? *in.gridCellSize / 2.0 : 0.0; }

double defaultCellSize(const PageInputs& in)
{
    if (in.format == F::JSON)
        return 5.0;
    if (in.format == F::ISOXML)
        return isoxmlMinCellSize(in);
    qWarning() << "Unimplemented code.";
    return 0.0;
}

int reportedFormat(ExportTarget target, ExportFormat format)
{
    // These targets report one fixed format whatever is chosen: HARDI with ISOXML still reports
    // GEOTIFF.
    if (target == T::HARDI)
        return static_cast<int>(F::GEOTIFF);
    if (target == T::AMAZONE || target == T::HORSCH || target == T::JOHNDEERE)
        return static_cast<int>(F::SHAPEFILE);
    return static_cast<int>(format);
}

bool shapefileOptionCheckApplies(const PageInputs& in) { return drone(in.target) && in.format == F::SHAPEFILE; }
bool appliedAreaCheckApplies(const PageInputs& in) { return drone(in.target); }
bool pointLimitCheckApplies(const PageInputs& in) { return spotSpray(in); }
bool boundaryCheckApplies(const PageInputs& in)
{
    // These are the targets for which multipolygonBoundary can disable a button, so the check is
    // skipped for the others.
    return in.layerSelected && (in.target == T::TOPXGUN || in.target == T::XAG || in.target == T::EAVISION);
}

} // namespace tops::controllers::exportpage
