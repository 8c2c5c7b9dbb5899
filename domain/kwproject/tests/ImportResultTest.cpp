/*
 * Runs reportImportResult over a table of flag combinations and geometry kinds, and compares both
 * the returned report value and the list of notification codes it publishes.
 */
#include "kwproject/helpers/ImportResult.h"

#include "NotificationRecorder.h"

#include <gtest/gtest.h>

using namespace helpers::layerItems;
using geometry::VisualGeometryType;
using notification::Code;

// Order and precedence both count. INCOMPLETE with HOLES_REMOVED on an obstacle publishes the
// holes code first, whatever the order of the flags in the expression. FAILED or
// UNSUPPORTED_GEOMETRY gives ERROR with a single code, even when a further flag is set.
// HOLES_REMOVED alone publishes its code and still returns NOTHING.
TEST(ImportResultTest, FlagsAreReportedInTheirFixedOrder)
{
    const QUrl url = QUrl::fromLocalFile(QStringLiteral("/data/fields.shp"));
    const struct {
        int flags;
        VisualGeometryType type;
        ImportReport report;
        QList<Code> codes;
    } cases[] = {
        {NONE, VisualGeometryType::BOUNDARY, ImportReport::NOTHING, {}},
        {NONE | INCOMPLETE | HOLES_REMOVED, VisualGeometryType::OBSTACLE, ImportReport::WARNINGS,
         {Code::OBSTACLES_HOLES_NOT_SUPPORTED, Code::PARSE_GEOMETRY_INCOMPLETE}},
        {FAILED | UNSUPPORTED_GEOMETRY, VisualGeometryType::BOUNDARY, ImportReport::ERROR, {Code::FAILED_TO_LOAD_FILE}},
        {FAILED, VisualGeometryType::ANNOTATION, ImportReport::ERROR, {Code::IMPORT_ANNOTATION_FAILED}},
        {UNSUPPORTED_GEOMETRY | INCOMPLETE, VisualGeometryType::BOUNDARY, ImportReport::ERROR,
         {Code::PARSE_GEOMETRY_NO_SUPPORTED_GEOMETRY}},
        {HOLES_REMOVED, VisualGeometryType::OBSTACLE, ImportReport::NOTHING, {Code::OBSTACLES_HOLES_NOT_SUPPORTED}},
        // The kinds without an invalid-area text of their own still tell the user.
        {CONTAIN_INVALID_AREA, VisualGeometryType::OBSTACLE, ImportReport::WARNINGS,
         {Code::CONTAIN_INVALID_AREA_OBSTACLE}},
        {CONTAIN_INVALID_AREA, VisualGeometryType::OBSTACLE_SAM, ImportReport::WARNINGS,
         {Code::CONTAIN_INVALID_AREA_OBSTACLE}},
        {CONTAIN_INVALID_AREA, VisualGeometryType::BOUNDARY_SAM, ImportReport::WARNINGS,
         {Code::CONTAIN_INVALID_AREA_BOUNDARY}},
        {CONTAIN_INVALID_AREA, VisualGeometryType::OBSTACLE_TOPS, ImportReport::WARNINGS,
         {Code::CONTAIN_INVALID_AREA_OBSTACLE}},
        {CONTAIN_INVALID_AREA, VisualGeometryType::UNSET, ImportReport::WARNINGS, {}},
    };
    for (const auto& c : cases) {
        // Made anew for each row, so codes published by one case cannot show up in the next.
        NotificationRecorder shown;
        // The flags are printed on failure, since rows of the loop share one source line.
        EXPECT_EQ(reportImportResult({c.flags, static_cast<int>(c.type)}, url), static_cast<int>(c.report)) << c.flags;
        EXPECT_EQ(shown.codes(), c.codes) << c.flags;
    }
}
