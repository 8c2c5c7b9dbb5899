// The file dialogs' name filters take the upper-case patterns too: cameras write ".JPG".
#include "ExportPathResolver.h"

#include <gtest/gtest.h>

TEST(FileDialogFilters, EachFilterAlsoTakesItsUpperCasePatterns)
{
    struct Case {
        QStringList given;
        QStringList expected;
    };
    const Case cases[] = {
        {{"JPEG images (*.jpg *.jpeg)"}, {"JPEG images (*.jpg *.jpeg *.JPG *.JPEG)"}},
        {{" (*.tif *.tiff *.jpg *.jpeg)"}, {" (*.tif *.tiff *.jpg *.jpeg *.TIF *.TIFF *.JPG *.JPEG)"}},
        {{"TIFF images (*.tif *.tiff)", "KWZ (*.kwz)"}, {"TIFF images (*.tif *.tiff *.TIF *.TIFF)", "KWZ (*.kwz *.KWZ)"}},
        // Patterns already given in both cases, and filters without patterns, stay as they are.
        {{"Both (*.jpg *.JPG)"}, {"Both (*.jpg *.JPG)"}},
        {{"All files"}, {"All files"}},
        {{}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(exportUI::utils::ExportPathResolver::anyCaseNameFilters(c.given), c.expected) << c.given.join('|').toStdString();
}
