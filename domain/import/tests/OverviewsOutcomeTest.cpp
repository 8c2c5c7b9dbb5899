// An overviews generation that did not finish (INCOMPLETE) fails the processing run and the
// GeoTIFF import that wait on it, as a failed one does; neither counts as a success.
#include "../src/OverviewsOutcome.h"

#include "import/ImportGeoTiffBackend.h"
#include "import/ProcessImagesBackend.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <gtest/gtest.h>

struct ProcessImagesBackendTestAccess {
    static ProcessImagesBackend::Result resultFor(ProcessImagesBackend::InternalResult result)
    {
        return ProcessImagesBackend::resultFor(result);
    }
};

TEST(OverviewsOutcome, OnlyAFinishedGenerationSucceedsTheRunAndTheImport)
{
    using Result = application::Result;
    using Run = ProcessImagesBackend::InternalResult;
    using Import = ImportGeoTiffBackend::InternalResult;
    struct Case {
        Result overviews;
        Run run;
        Import import;
    };
    const Case cases[] = {
        {Result::SUCCESS, Run::SUCCESS, Import::SUCCESS},
        {Result::CANCELLED, Run::CANCELLED_OVERVIEWS_GENERATION, Import::CANCELLED_OVERVIEWS_GENERATION},
        {Result::FAILED, Run::FAILED_OVERVIEWS_GENERATION, Import::FAILED_OVERVIEWS_GENERATION},
        {Result::INCOMPLETE, Run::FAILED_OVERVIEWS_GENERATION, Import::FAILED_OVERVIEWS_GENERATION},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(import::overviewsOutcome<Run>(c.overviews), c.run) << int(c.overviews);
        EXPECT_EQ(import::overviewsOutcome<Import>(c.overviews), c.import) << int(c.overviews);
    }
    // What the run's caller is told of an unfinished generation: a failure that keeps nothing.
    EXPECT_EQ(ProcessImagesBackendTestAccess::resultFor(import::overviewsOutcome<Run>(Result::INCOMPLETE)),
              ProcessImagesBackend::Result::FAILED_DO_NOTHING);
}

// A failed generation is told with the file and the room left on its disk: a full disk by name.
TEST(OverviewsOutcome, FailureReasonNamesTheFileAndAFullDisk)
{
    EXPECT_EQ(import::overviewsFailureReason("ortho.tif", 0), "the overviews of ortho.tif could not be written: the disk that holds it is full");
    EXPECT_EQ(import::overviewsFailureReason("ortho.tif", 3LL * 1024 * 1024 * 1024),
              "the overviews of ortho.tif could not be written (3072 MB free on the disk that holds it)");
    EXPECT_EQ(import::overviewsFailureReason("ortho.tif", -1), "the overviews of ortho.tif could not be written");
    // A real file: its own name and some room on the test's disk.
    const QString reason = import::overviewsFailureReason(QCoreApplication::applicationFilePath());
    EXPECT_TRUE(reason.startsWith("the overviews of " + QFileInfo(QCoreApplication::applicationFilePath()).fileName()))
        << reason.toStdString();
    EXPECT_TRUE(reason.contains("MB free") || reason.contains("is full")) << reason.toStdString();
}
