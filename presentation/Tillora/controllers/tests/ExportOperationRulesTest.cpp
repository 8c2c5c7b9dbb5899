/*
 * Checks the rules of the export page as plain functions of a PageInputs value, without a project,
 * a layer object or a controller. Most tests start from page(), an ordinary selected layer, and
 * then change a field or two to see which rule answers and whether the button follows. The
 * detailed rules, such as a rate limit or a cell size limit, feed the enabled state of the
 * continue or export button, so the two are often checked side by side.
 */
#include "ExportOperationRules.h"

#include <gtest/gtest.h>

using namespace tops::controllers::exportpage;
using tops::common::PrescriptionUnit;

namespace {

// A page that most targets accept: a layer is selected, its name is valid and its area is not
// empty. Two rates are within the XAG limit of three but over the HYLIO limit of one, so HYLIO
// tests set their own count. Fields not set here keep the defaults of PageInputs, including the
// grid cell size.
PageInputs page(ExportTarget target, ExportFormat format)
{
    PageInputs in;
    in.target = target;
    in.format = format;
    in.layerSelected = true;
    in.layerName = QStringLiteral("Field North");
    in.rateCount = 2;
    in.appliedAreaEmpty = false;
    return in;
}

} // namespace

TEST(ExportOperationRules, SpotSprayCellSizeLimits)
{
    auto in = page(ExportTarget::AMAZONE, ExportFormat::SHAPEFILE);
    in.gridCellSize = 15.0;
    EXPECT_TRUE(cellSizeTooLarge(in));
    EXPECT_FALSE(isExportButtonEnabled(in));
    in.gridCellSize = 0.1;
    EXPECT_TRUE(cellSizeTooSmall(in));
    // The upper bound is inclusive: a cell of exactly this size passes, while 15.0 above did not.
    in.gridCellSize = amazoneMaxCellSize;
    EXPECT_FALSE(cellSizeTooLarge(in)) << "the limit itself is allowed";
    // The same 15.0 that was refused for a shapefile is fine here: the limits belong to the
    // combination of target and format, not to the target alone.
    in.format = ExportFormat::ISOXML;
    in.gridCellSize = 15.0;
    EXPECT_FALSE(cellSizeTooLarge(in));
    EXPECT_FALSE(cellSizeTooSmall(in));
    in = page(ExportTarget::HORSCH, ExportFormat::SHAPEFILE);
    // The fresh page has no cell size set, and an unset size must not be taken for one that is too
    // small.
    EXPECT_FALSE(cellSizeTooSmall(in)) << "without a grid definition";
}

TEST(ExportOperationRules, RateCountsAndUnits)
{
    auto xag = page(ExportTarget::XAG, ExportFormat::JSON);
    // Three rates are the last accepted count for XAG and four the first refused one.
    xag.rateCount = 3;
    EXPECT_TRUE(isContinueButtonEnabled(xag));
    xag.rateCount = 4;
    EXPECT_TRUE(xagTooManyRates(xag));
    EXPECT_FALSE(isContinueButtonEnabled(xag));
    // Back to an accepted count, so that the unit alone explains the refusal that follows.
    xag.rateCount = 2;
    xag.unit = PrescriptionUnit::PIECES;
    EXPECT_TRUE(xagNotSupportedUnit(xag));
    EXPECT_FALSE(isContinueButtonEnabled(xag));

    auto hylio = page(ExportTarget::HYLIO, ExportFormat::SHAPEFILE);
    // HYLIO takes a single rate: one passes and two already fail.
    hylio.rateCount = 1;
    EXPECT_TRUE(isExportButtonEnabled(hylio));
    hylio.rateCount = 2;
    EXPECT_TRUE(hylioTooManyRates(hylio));
    EXPECT_FALSE(isExportButtonEnabled(hylio));
}

// Control characters, a colon, an equals sign and an empty name are refused, while letters outside
// ASCII and repeated spaces pass. A lone space passes as well, so the name is not trimmed before
// the test for emptiness.
TEST(ExportOperationRules, EavisionNames)
{
    auto in = page(ExportTarget::EAVISION, ExportFormat::KML);
    const std::pair<const char*, bool> names[] = {
        {"Field North 2026", true}, {"Feld-7_b.c,d", true}, {"a:b", false}, {"tab\there", false},
        {"", false},                {"x=1", false},         {"Ölfeld", true},  {"two  spaces", true},
        {"line\nbreak", false},    {"feed\fform", false},  {"return\r", false}, {" ", true},
    };
    for (const auto& [name, valid] : names) {
        // The table holds UTF-8 bytes: decoded this way, the umlaut is one letter and not two odd
        // characters.
        in.layerName = QString::fromUtf8(name);
        EXPECT_EQ(eavisionValidExportName(in), valid) << name;
        EXPECT_EQ(isExportButtonEnabled(in), valid) << name;
    }
    EXPECT_EQ(eavisionInvalidChars().size(), 27);
    // A good name is not enough: without a selected layer there is nothing to export.
    in.layerSelected = false;
    in.layerName = QStringLiteral("ok");
    EXPECT_FALSE(eavisionValidExportName(in));
}

// In each row exactly one of the two buttons shows. The format can decide it within one target:
// HARDI exports a shapefile directly but continues to another step for ISOXML.
TEST(ExportOperationRules, ButtonsByTargetAndFormat)
{
    struct Case {
        ExportTarget target;
        ExportFormat format;
        bool continueVisible;
        bool exportVisible;
    };
    const Case cases[] = {
        {ExportTarget::XAG, ExportFormat::KML, true, false},
        {ExportTarget::HARDI, ExportFormat::SHAPEFILE, false, true},
        {ExportTarget::HARDI, ExportFormat::ISOXML, true, false},
        {ExportTarget::AMAZONE, ExportFormat::SHAPEFILE, false, true},
        {ExportTarget::HYLIO, ExportFormat::SHAPEFILE, false, true},
        {ExportTarget::EAVISION, ExportFormat::KML, false, true},
        {ExportTarget::EAVISION, ExportFormat::JSON, true, false},
        {ExportTarget::JOHNDEERE, ExportFormat::SHAPEFILE, false, true},
        {ExportTarget::GENERIC, ExportFormat::GEOTIFF, true, false},
        {ExportTarget::DJI_T_SERIES, ExportFormat::SHAPEFILE, true, false},
    };
    for (const Case& c : cases) {
        // Visibility does not depend on the page being acceptable: the HYLIO row has two rates,
        // which disables its export button, yet the button is still shown.
        const auto in = page(c.target, c.format);
        EXPECT_EQ(isContinueButtonVisible(in), c.continueVisible) << static_cast<int>(c.target);
        EXPECT_EQ(isExportButtonVisible(in), c.exportVisible) << static_cast<int>(c.target);
    }
    EXPECT_FALSE(isFormatSelectorVisible(ExportTarget::ABZ_INNOVATION));
    EXPECT_TRUE(learnMoreLinkVisible(ExportTarget::ABZ_INNOVATION));
    EXPECT_FALSE(learnMoreLinkVisible(ExportTarget::AGRIFAC));
}

TEST(ExportOperationRules, DroneChecksDisableContinue)
{
    auto dji = page(ExportTarget::DJI_T_SERIES, ExportFormat::SHAPEFILE);
    EXPECT_TRUE(shapefileOptionCheckApplies(dji));
    EXPECT_TRUE(isContinueButtonEnabled(dji));
    dji.shapefileExportDisabled = true;
    EXPECT_FALSE(isContinueButtonEnabled(dji));
    // Cleared again so that the empty area is the only reason left for the refusal below.
    dji.shapefileExportDisabled = false;
    dji.appliedAreaEmpty = true;
    EXPECT_TRUE(isAppliedAreaEmpty(dji));
    EXPECT_FALSE(isContinueButtonEnabled(dji));
    // The empty area flag is still set from above; with this format it is ignored and the page can
    // continue.
    dji.format = ExportFormat::GEOTIFF;
    EXPECT_FALSE(shapefileOptionCheckApplies(dji));
    EXPECT_TRUE(isContinueButtonEnabled(dji)) << "the VRA mission does not need the shapefile checks";

    auto topxgun = page(ExportTarget::TOPXGUN, ExportFormat::GEOTIFF);
    topxgun.multipolygonBoundary = true;
    EXPECT_FALSE(isContinueButtonEnabled(topxgun));
    auto xag = page(ExportTarget::XAG, ExportFormat::KML);
    // The input flag is raw: the rule reports an empty area only for targets it concerns, and XAG
    // is not one of them.
    xag.appliedAreaEmpty = true;
    EXPECT_FALSE(isAppliedAreaEmpty(xag));
}

TEST(ExportOperationRules, DefaultsAndSummary)
{
    auto in = page(ExportTarget::XAG, ExportFormat::JSON);
    EXPECT_EQ(defaultCellSize(in), 5.0);
    in.format = ExportFormat::ISOXML;
    EXPECT_EQ(defaultCellSize(in), 0.0);
    // With a grid size set, the ISOXML default is half of it: 3.0 gives 1.5. Without one it was
    // 0.0.
    in.gridCellSize = 3.0;
    EXPECT_EQ(defaultCellSize(in), 1.5);
    in.format = ExportFormat::KML;
    // The grid size is still 3.0 here, so the zero comes from the format.
    EXPECT_EQ(defaultCellSize(in), 0.0);
    // A format that a target does not offer is reported as one it does: ISOXML becomes GeoTIFF for
    // HARDI and shapefile for HORSCH, while JSON for XAG stays as it is.
    EXPECT_EQ(reportedFormat(ExportTarget::HARDI, ExportFormat::ISOXML), static_cast<int>(ExportFormat::GEOTIFF));
    EXPECT_EQ(reportedFormat(ExportTarget::HORSCH, ExportFormat::ISOXML), static_cast<int>(ExportFormat::SHAPEFILE));
    EXPECT_EQ(reportedFormat(ExportTarget::XAG, ExportFormat::JSON), static_cast<int>(ExportFormat::JSON));
    // The export type follows the same idea: EAVISION shares the XAG JSON type, and HARDI with KML
    // falls back to its GeoTIFF.
    EXPECT_EQ(exportTypeOf(ExportTarget::EAVISION, ExportFormat::JSON), tops::common::XAG_JSON);
    EXPECT_EQ(exportTypeOf(ExportTarget::HARDI, ExportFormat::KML), tops::common::HARDI_GEOTIFF);
}
