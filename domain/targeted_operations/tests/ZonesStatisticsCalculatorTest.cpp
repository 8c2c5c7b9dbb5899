/*
 * Computes the mean raster value of each zone over a real elevation raster and checks what reaches
 * the layer's zone model. One way in is a calculator given an image and a grid, run synchronously;
 * the other is a calculator attached to a ZonesGridImageManager, which runs in the background when
 * activated or when the grid is edited. A background run ends with the service's statisticsReady
 * signal whether it succeeded, failed or was cancelled, so the tests read lastOutcome and the
 * model to tell these apart. Means are indexed from 0, so grid value 1 belongs to index 0.
 */
#include "ZonesStatisticsTestAccess.h"
#include "OperationLayerFixture.h"

#include "targeted_operations/helpers/ZonesStatisticsCalculator.h"
#include "targeted_operations/services/OperationModule.h"
#include "targeted_operations/services/ZonesGridImageManager.h"

#include "kwimage/ImageManager.h"
#include "kwproject/services/project/LayerService.h"
#include "testing/LogCapture.h"
#include "testing/SharedData.h"

#include <gdal.h>

#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>

using namespace tops_test;
using tops::helpers::ZonesStatisticsCalculator;
using tops::services::ZonesGridImageManager;

namespace {

// An operation layer over a copy of EX_DSM1 with a one-zone grid of 1 m cells.
class ZonesStatisticsCalculatorTest : public ::testing::Test {
protected:
    // Without the shared raster the test is skipped from here, and its body does not run with a
    // null layer.
    void SetUp() override
    {
        const auto dsm = tillora::testing::sharedData("fieldimager_dsm/EX_DSM1.tif");
        if (!dsm)
            GTEST_SKIP() << "shared data not available";
        // GDAL opens no raster until its drivers are registered, so this precedes the creation of
        // the layer.
        GDALAllRegister();
        // A copy, because one test renames and deletes the raster. The record's file name below
        // must match it, as the layer is created from the projects folder and that name.
        path = ApplicationPaths::projectsDataPath() + "EX_DSM1.tif";
        ASSERT_TRUE(QFile::copy(QString::fromStdString(dsm->string()), path));
        auto record = operationRecord();
        record->setImageType(static_cast<int>(application::ImageLayerType::DSM));
        record->setFileName(QStringLiteral("EX_DSM1.tif"));
        record->setColorMapRange(330.0, 332.0);
        record->targetedOperationsSettings().geoImageInfo().setWkt({});
        images = std::make_shared<ImageManager>();
        const auto created = OperationLayerFactory().create(ApplicationPaths::projectsDataPath(), images, *record);
        ASSERT_NE(created.layer, nullptr);
        layer.reset(qobject_cast<OperationLayer*>(created.layer));
        grid = std::make_shared<corv::image::GridDefinition>(layer->geoImageTransform(), 1.0);
        zones = std::make_shared<QImage>(grid->numberOfCells(), grid->numberOfCells(), QImage::Format_Grayscale8);
        zones->fill(1);
    }

    ProjectsLocation location;
    QString path;
    std::shared_ptr<ImageManager> images;
    std::unique_ptr<OperationLayer> layer;
    std::shared_ptr<const corv::image::GridDefinition> grid;
    std::shared_ptr<QImage> zones;
    tops::services::ShaderTextureImageProvider zoneImages{QStringLiteral("tops_image_provider")};
};

TEST_F(ZonesStatisticsCalculatorTest, SynchronousRunGivesTheRasterMean)
{
    ZonesStatisticsCalculator calculator(zones, grid, layer.get());
    calculator.calculateSynchronously({});
    const auto& means = layer->zoneDataModel()->meanIndices();
    // The list has eight entries although a single zone is painted; zones without cells carry no
    // value.
    ASSERT_EQ(means.size(), 8u);
    EXPECT_NEAR(means[0], 331.0801, 1e-3);
    EXPECT_FALSE(utils::hasValue(means[1]));
}

TEST_F(ZonesStatisticsCalculatorTest, FailedRunGivesNoValueInsteadOfOldMeans)
{
    ZonesGridImageManager manager(nullptr, layer.get(), grid, zoneImages);
    manager.updateZoneImageSource();
    // Makes every cell zone 1, so that the first mean is certain to have cells.
    manager.apply([](QImage& image) { image.fill(1); }, ZonesGridImageManager::OperationOnly);
    manager.waitForIdle();
    // Declared after the manager it is attached to, and so destroyed before it.
    ZonesStatisticsCalculator calculator(&manager, layer.get());
    calculator.setActive(true);
    auto* model = layer->zoneDataModel();
    // A real mean must be there first, or the check at the end could not tell a cleared value from
    // one never set.
    ASSERT_TRUE(waitFor([&] { return model->statisticsReady() && utils::hasValue(model->meanIndices()[0]); }, 60000));

    // The raster goes away: the next run fails.
    images->removeGeoTiffImage(layer->id());
    // The order matters: the image manager lets go of the raster, takes it again under its new
    // name while the file still exists, and only then is the file deleted. The layer is left with
    // a registered path that cannot be opened.
    ASSERT_TRUE(QFile::rename(path, path + ".gone"));
    ASSERT_TRUE(images->addGeoTiffImage(layer->id(), path + ".gone")); // the layer now names the moved file
    QFile::remove(path + ".gone");
    // Set up before the edit that starts the run, so that its end cannot slip by.
    QSignalSpy ready(ZonesStatisticsTestAccess::service(calculator), &StatisticsService::statisticsReady);
    // The failure is logged at DEBUG with the error's text.
    std::string logged;
    {
        // Captures from the lowest level up, and only during this run, so the count below sees no
        // lines of the earlier successful one.
        const tillora::testing::LogCapture log(corv::log::Verbose);
        manager.apply([](QImage& image) { image.scanLine(0)[0] = 2; }, ZonesGridImageManager::OperationOnly);
        // Kept in a variable so that the log is read before the assertion can leave the test.
        const bool finished = ready.wait(60000);
        logged = log.text();
        ASSERT_TRUE(finished);
    }
    QCoreApplication::processEvents();
    {
        const std::string tag = "WARNING: StatisticsService: Calculation failed. Message was '";
        const std::size_t at = logged.find(tag);
        ASSERT_NE(at, std::string::npos) << logged;
        const std::size_t end = logged.find('\n', at);
        // The tag ends with the opening quote, so the line's last character must be the closing
        // one: the error's text is on one line and complete. If no newline follows, the end of the
        // log ends the line.
        EXPECT_EQ(logged.at((end == std::string::npos ? logged.size() : end) - 1), '\'') << logged;
        // Logged once: no other line of the service says so at a warning or higher.
        int warnings = 0;
        for (const QString& line : QString::fromStdString(logged).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (line.contains(QLatin1String("StatisticsService"))) {
                // A service line without one of these prefixes counts as a warning or higher.
                const bool low = line.startsWith(QLatin1String("DEBUG: ")) || line.startsWith(QLatin1String("INFO: ")) ||
                                 line.startsWith(QLatin1String("VERBOSE: "));
                warnings += low ? 0 : 1;
            }
        }
        EXPECT_EQ(warnings, 1) << logged;
    }
    EXPECT_EQ(ZonesStatisticsTestAccess::lastOutcome(*ZonesStatisticsTestAccess::service(calculator)), ZonesStatisticsTestAccess::Outcome::Failed);
    EXPECT_TRUE(model->statisticsReady());
    // Ready with no value: the old mean is not left standing as if it belonged to the edited grid.
    EXPECT_FALSE(utils::hasValue(model->meanIndices()[0]));
}

TEST_F(ZonesStatisticsCalculatorTest, CancelledRunKeepsTheListAndTheNeedForAnUpdate)
{
    ZonesGridImageManager manager(nullptr, layer.get(), grid, zoneImages);
    manager.updateZoneImageSource();
    manager.waitForIdle();
    ZonesStatisticsCalculator calculator(&manager, layer.get());
    auto* model = layer->zoneDataModel();
    // Gives the model a list from before the run, with a value that the raster's means do not come
    // near.
    model->setMeanIndices(std::vector<double>(8, 7.0));
    QSignalSpy ready(ZonesStatisticsTestAccess::service(calculator), &StatisticsService::statisticsReady);
    calculator.setActive(true); // starts a run at once
    // Checked before any event is processed, so activation must start the run within the call.
    ASSERT_TRUE(ZonesStatisticsTestAccess::service(calculator)->isRunning());
    calculator.setActive(false); // and cancels it
    // The service signals the end of a cancelled run too; only the outcome shows that it has no
    // result.
    ASSERT_TRUE(ready.wait(60000));
    QCoreApplication::processEvents();
    EXPECT_EQ(ZonesStatisticsTestAccess::lastOutcome(*ZonesStatisticsTestAccess::service(calculator)), ZonesStatisticsTestAccess::Outcome::Cancelled);
    EXPECT_TRUE(ZonesStatisticsTestAccess::needsUpdate(calculator));
    // The model's own flag, not the service's signal of the same name: it stays false because
    // nothing was applied.
    EXPECT_FALSE(model->statisticsReady());
    // The next activation runs again and applies its result.
    calculator.setActive(true);
    ASSERT_TRUE(waitFor([&] { return model->statisticsReady(); }, 60000));
    EXPECT_FALSE(ZonesStatisticsTestAccess::needsUpdate(calculator));
}

TEST_F(ZonesStatisticsCalculatorTest, LayersWithoutValuesGetNoValue)
{
    // The file is still the elevation raster, so the record's image type alone decides that there
    // are no values to average.
    layer->record().setImageType(static_cast<int>(application::ImageLayerType::ORTHOMOSAIC));
    // Old means, so that entries without a value must come from this run.
    layer->zoneDataModel()->setMeanIndices(std::vector<double>(8, 7.0));
    ZonesStatisticsCalculator calculator(zones, grid, layer.get());
    calculator.calculateSynchronously({});
    for (double mean : layer->zoneDataModel()->meanIndices())
        EXPECT_FALSE(utils::hasValue(mean));
}

} // namespace
