/*
 * Checks the conversions between enum values and their texts, the validity checks for raw values,
 * and the notification codes of the group types. Values give their key as text and keys give the
 * value back by exact match; what is not declared ends in an empty text, a fallback value or
 * false. Undeclared values are made with static_cast, as they could come from stored numbers.
 */
#include "core/EnumNames.h"

#include <gtest/gtest.h>

using namespace application;

TEST(EnumNames, ValuesGiveTheirKeysAndUnknownValuesGiveEmptyText)
{
    EXPECT_EQ(coordinatesFormatName(CoordinatesFormat::DEGREE_MINUTE_SECOND), "DEGREE_MINUTE_SECOND");
    EXPECT_EQ(projectGroupTypeName(ProjectGroupType::CROP_VARIETY), "CROP_VARIETY");
    EXPECT_EQ(projectSortOptionName(ProjectSortOption::NAME_REVERSE), "NAME_REVERSE");
    EXPECT_EQ(applicationPageName(ApplicationPage::DASHBOARD), "DASHBOARD");
    EXPECT_EQ(exportTypeName(ExportType::LOG_FILES), "LOG_FILES");
    EXPECT_EQ(projectStateName(ProjectState::BASEMAP_LAYER), "BASEMAP_LAYER");
    // No page is declared with the value 2, so there is no key to return.
    EXPECT_TRUE(applicationPageName(static_cast<ApplicationPage>(2)).isEmpty());
    EXPECT_TRUE(projectGroupTypeName(static_cast<ProjectGroupType>(42)).isEmpty());
}

TEST(EnumNames, NamesAreLookedUpExactlyWithTheirOwnFallbacks)
{
    EXPECT_EQ(coordinatesFormatFromName("PLUS_CODE"), CoordinatesFormat::PLUS_CODE);
    // The case counts: the lower-case key is unknown and falls back to DECIMAL_DEGREES, just as
    // the empty text does.
    EXPECT_EQ(coordinatesFormatFromName("degree_minute_second"), CoordinatesFormat::DECIMAL_DEGREES);
    EXPECT_EQ(coordinatesFormatFromName(""), CoordinatesFormat::DECIMAL_DEGREES);
    // Each enum has its own fallback: INVALID here, NONE for group types.
    EXPECT_EQ(projectSortOptionFromName(""), ProjectSortOption::INVALID);
    EXPECT_EQ(projectSortOptionFromName("NAME"), ProjectSortOption::NAME);
    EXPECT_EQ(projectGroupTypeFromName("FARM"), ProjectGroupType::FARM);
    EXPECT_EQ(projectGroupTypeFromName("Farm"), ProjectGroupType::NONE);
}

TEST(EnumNames, ValidityChecksAcceptDeclaredValuesOnly)
{
    // INVALID is itself a declared value, so the check accepts it; true does not mean that a
    // usable mode is set.
    EXPECT_TRUE(isValidColorMode(ColorMode::INVALID));
    EXPECT_TRUE(isValidColorMode(ColorMode::GRAYSCALE));
    EXPECT_FALSE(isValidColorMode(static_cast<ColorMode>(7)));
    EXPECT_TRUE(isValidColorMapEqualizationMode(ColorMapEqualizationMode::ENABLED));
    EXPECT_FALSE(isValidColorMapEqualizationMode(static_cast<ColorMapEqualizationMode>(2)));
    EXPECT_TRUE(isValidColorMapOutOfBoundsMode(ColorMapOutOfBoundsMode::SOLID));
    EXPECT_FALSE(isValidColorMapOutOfBoundsMode(static_cast<ColorMapOutOfBoundsMode>(-2)));
}

TEST(EnumNames, GroupTypesMapToTheirNotificationCodes)
{
    // The three codes expected for one group type, held as plain numbers; the results are cast to
    // int to compare with them.
    struct Row {
        ProjectGroupType type;
        int confirm, deleteFailed, setFailed;
    };
    // The codes do not follow one order: the confirmations fall from 137 to 135 for FARM,
    // CROP_TYPE and CROP_VARIETY, so they cannot be worked out from the type by adding an offset.
    // NONE gives 0 in all three.
    const Row rows[] = {
        {ProjectGroupType::FARM, 137, 47, 53},         {ProjectGroupType::CLIENT, 138, 49, 54},
        {ProjectGroupType::COMPANY, 139, 50, 55},      {ProjectGroupType::CROP_TYPE, 136, 51, 56},
        {ProjectGroupType::CROP_VARIETY, 135, 52, 57}, {ProjectGroupType::NONE, 0, 0, 0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(static_cast<int>(deleteGroupConfirmationCode(row.type)), row.confirm);
        EXPECT_EQ(static_cast<int>(deleteGroupFailedCode(row.type)), row.deleteFailed);
        EXPECT_EQ(static_cast<int>(setGroupFailedCode(row.type)), row.setFailed);
    }
}
