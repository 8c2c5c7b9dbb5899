// What the engine reports becomes the worker's: the run report that fills the processing event,
// the preview placement that skips a capture reaching a pole instead of failing the run, and the
// import warnings with what the import screen reads of their images.
#include "../src/CorvinaReports.h"
#include "import/DatasetChecks.h"

#include "coordinates/GeoImageTransform.h"
#include "pipeline/DatasetReport.h"
#include "pipeline/ProcessReport.h"
#include "testing/Command.h"
#include "testing/SharedData.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

TEST(PipelineReport, EngineReportFillsRigAccuracySizesAndGpu)
{
    corv::pipeline::ProcessReport report;
    report.rigRelativesOptimization.performed = true;
    report.rigRelativesOptimization.succeeded = true;
    report.geolocationAccuracy.medianX = 0.25f;
    report.geolocationAccuracy.medianY = 0.75f;
    report.geolocationAccuracy.medianZ = 9.0f; // vertical accuracy is not reported
    report.stitchingReport.requestedSize = {4000, 3000};
    report.stitchingReport.medianGsdSize = {8000, 6000};
    report.stitchingReport.gpuRequested = true;
    report.stitchingReport.gpuSucceeded = false;
    report.stitchingReport.gpuFailureReason = "out of device memory";

    const import::RunReport run = import::runReportOf(report, 12.0);
    EXPECT_TRUE(run.rigRelativesPerformed);
    EXPECT_TRUE(run.rigRelativesSucceeded);
    EXPECT_FLOAT_EQ(run.gpsAccuracy[0], 0.25f);
    EXPECT_FLOAT_EQ(run.gpsAccuracy[1], 0.75f);
    EXPECT_EQ(run.orthoWidth, 4000u);
    EXPECT_EQ(run.orthoHeight, 3000u);
    EXPECT_EQ(run.unlimitedOrthoWidth, 8000u);
    EXPECT_EQ(run.unlimitedOrthoHeight, 6000u);
    EXPECT_DOUBLE_EQ(run.sizeLimit, 12.0) << "the limit made the mosaic smaller";
    ASSERT_TRUE(run.gpu.has_value());
    EXPECT_FALSE(run.gpu->used);
    EXPECT_EQ(run.gpu->failureReason, "out of device memory");
    // What the engine does not report stays empty.
    EXPECT_TRUE(run.corrections.isEmpty());
    EXPECT_EQ(run.discardedImages, 0);
    EXPECT_FALSE(run.thermalCalibrationFileUsed);
    EXPECT_FALSE(run.reflectanceTargetsUsed);
    EXPECT_EQ(run.rtkUsed, 0.0);
}

// The radiometric correction stitching applied: each applied type once (sorted), "none" left out,
// the discarded images and whether targets were used; nothing applied gives no corrections.
TEST(PipelineReport, RadiometryOfTheStitchingFillsCorrectionsDiscardsAndTargets)
{
    corv::pipeline::ProcessReport report;
    auto& radiometry = report.radiometryReport;
    radiometry.correctionTypes = {{{1, 0}, "sky_sensor_with_angle_pose_from_imu"},
                                  {{1, 1}, "sky_sensor_with_angle_pose_from_imu"},
                                  {{1, 2}, "none"},
                                  {{2, 0}, "camera"}};
    radiometry.discardedImageCount = 3;
    radiometry.reflectanceTargetsUsed = true;
    radiometry.radiometryApplied = true;
    import::RunReport run = import::runReportOf(report, 0.0);
    EXPECT_EQ(run.corrections, QStringList({"camera", "sky_sensor_with_angle_pose_from_imu"}));
    EXPECT_EQ(run.discardedImages, 3);
    EXPECT_TRUE(run.reflectanceTargetsUsed);
    radiometry.radiometryApplied = false; // every load failed: nothing was corrected
    run = import::runReportOf(report, 0.0);
    EXPECT_TRUE(run.corrections.isEmpty());
}

TEST(PipelineReport, SizeLimitAndGpuOnlyWhenTheyApplied)
{
    struct Case {
        const char* name;
        double limit;
        std::pair<std::uint64_t, std::uint64_t> requested, unlimited;
        bool gpuRequested, gpuSucceeded;
        double expectedLimit;
        bool expectGpu;
    };
    const Case cases[] = {
        {"limit set but not reached", 50.0, {4000, 3000}, {4000, 3000}, false, false, 0.0, false},
        {"no limit", 0.0, {4000, 3000}, {8000, 6000}, false, false, 0.0, false},
        {"limit reached, GPU used", 12.0, {4000, 3000}, {8000, 6000}, true, true, 12.0, true},
    };
    for (const Case& c : cases) {
        corv::pipeline::ProcessReport report;
        report.stitchingReport.requestedSize = c.requested;
        report.stitchingReport.medianGsdSize = c.unlimited;
        report.stitchingReport.gpuRequested = c.gpuRequested;
        report.stitchingReport.gpuSucceeded = c.gpuSucceeded;
        const import::RunReport run = import::runReportOf(report, c.limit);
        EXPECT_DOUBLE_EQ(run.sizeLimit, c.expectedLimit) << c.name;
        EXPECT_EQ(run.gpu.has_value(), c.expectGpu) << c.name;
        if (run.gpu) {
            EXPECT_TRUE(run.gpu->used) << c.name;
            EXPECT_TRUE(run.gpu->failureReason.isEmpty()) << c.name;
        }
        EXPECT_FALSE(run.rigRelativesPerformed) << c.name;
        EXPECT_FALSE(run.rigRelativesSucceeded) << c.name;
    }
}

TEST(PipelineReport, PreviewReachingAPoleIsSkippedOthersArePlaced)
{
    // Arctic polar stereographic, the image centred on the pole: the fit throws the range error.
    Eigen::Matrix3d pole;
    pole << 1, 0, -5, 0, -1, 5, 0, 0, 1;
    const corv::geoimage::GeoImageTransform atPole(corv::geoimage::GeoImageTransformUnits("EPSG:3995", pole, 10, 10));
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtWarningMsg)
            warnings.append(text);
    });
    EXPECT_FALSE(import::previewPlacement(7, atPole).has_value());
    qInstallMessageHandler(previous);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.first().contains("capture 7")) << warnings.first().toStdString();
    EXPECT_TRUE(warnings.first().contains("Latitude")) << warnings.first().toStdString();

    // 0.1 m pixels in UTM 15N: placed, anchored inside the image.
    Eigen::Matrix3d utm;
    utm << 0.1, 0, 500000, 0, -0.1, 4500000, 0, 0, 1;
    const corv::geoimage::GeoImageTransform field(corv::geoimage::GeoImageTransformUnits("EPSG:32615", utm, 212, 212));
    const auto item = import::previewPlacement(8, field);
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(item->id, 8u);
    EXPECT_TRUE(item->visible);
    // Easting 500000 is the zone's central meridian, -93 degrees; northing 4.5e6 is about 40.65 N.
    EXPECT_NEAR(item->coordinate.longitude(), -93.0, 1e-3);
    EXPECT_NEAR(item->coordinate.latitude(), 40.65, 0.05);
    EXPECT_FALSE(item->transform.isIdentity());
}

#include "import/ProcessingAnalytics.h"
#include "mixpanel/MixpanelService.h"

#include <QSignalSpy>

namespace {

// The processing event as sent after a successful run with the given report.
QMultiMap<QString, QVariant> sentEvent(const import::RunReport& report)
{
    QSignalSpy sent(MixpanelService::instance(), &MixpanelService::eventReceived);
    import::analytics::startProcessingFinished(0, {});
    import::analytics::recordProcessReport(report);
    import::analytics::finishProcessing("SUCCESS", true);
    for (const auto& arguments : sent)
        if (arguments[0].toString() == "PROCESSING_FINISHED")
            return arguments[1].value<QMultiMap<QString, QVariant>>();
    return {};
}

} // namespace

TEST(PipelineReport, RigAlignmentAndGpuReachTheProcessingEvent)
{
    corv::pipeline::ProcessReport report;
    report.rigRelativesOptimization.performed = true;
    report.rigRelativesOptimization.succeeded = true;
    report.stitchingReport.gpuRequested = true;
    report.stitchingReport.gpuSucceeded = true;
    report.stitchingReport.gpuFailureReason = "ignored once used";
    const auto used = sentEvent(import::runReportOf(report, 0.0));
    ASSERT_FALSE(used.isEmpty());
    EXPECT_TRUE(used.value("RIG_RELATIVE_CALIBRATION_USED").toBool());
    EXPECT_TRUE(used.value("GPU_USED").toBool());
    EXPECT_TRUE(used.value("GPU_FAILURE_REASON").toString().isEmpty()) << "a used GPU has no failure reason";
    EXPECT_DOUBLE_EQ(used.value("SIZE_OF_LIMITATION").toDouble(), 0.0);

    // A run that never tried the GPU keeps the event's GPU fields at their start values.
    const auto untried = sentEvent(import::runReportOf(corv::pipeline::ProcessReport{}, 0.0));
    ASSERT_FALSE(untried.isEmpty());
    EXPECT_FALSE(untried.value("GPU_USED").toBool());
    EXPECT_TRUE(untried.value("GPU_FAILURE_REASON").toString().isEmpty());
    EXPECT_FALSE(untried.value("RIG_RELATIVE_CALIBRATION_USED").toBool());
}

// The import warnings of a scan: the images of the first warning of undistorted images are read
// (make and "dewarping" flag, here written into copies of real drone photos with exiftool) up to
// the first one a DJI drone took with dewarping on; other warnings and later images are not read.
TEST(PipelineReport, ImportWarningsReadTheMakeAndDewarpFlagOfUndistortedImages)
{
    const auto photo = tillora::testing::sharedData("brighton_beach/DJI_0018.JPG");
    if (!photo || !tillora::testing::hasCommand("exiftool"))
        GTEST_SKIP() << "brighton_beach or exiftool missing";
    QTemporaryDir dir;
    const QString plain = dir.filePath("plain.jpg"), dewarped = dir.filePath("dewarped.jpg");
    ASSERT_TRUE(QFile::copy(QString::fromStdString(photo->string()), plain));
    ASSERT_TRUE(QFile::copy(plain, dewarped));
    const std::string written = tillora::testing::runCommand(
        "exiftool -q -overwrite_original -XMP-drone-dji:DewarpFlag=1 '" + dewarped.toStdString() + "' && exiftool -s3 -DewarpFlag '" +
        dewarped.toStdString() + "'");
    ASSERT_EQ(written.substr(0, 1), "1") << written;

    using corv::pipeline::ImportWarning;
    using corv::pipeline::ImportWarningKind;
    auto files = [](const QStringList& paths) {
        std::vector<corv::pipeline::ImportFile> out;
        for (const QString& path : paths)
            out.push_back({path.toStdString(), std::nullopt, std::nullopt});
        return out;
    };
    const QString missing = dir.filePath("missing.jpg");
    std::vector<ImportWarning> warnings{
        {ImportWarningKind::InvalidExif, files({dewarped}), "other"},
        {ImportWarningKind::UndistortedImage, files({missing, plain, dewarped, dewarped}), ""},
        {ImportWarningKind::UndistortedImage, files({dewarped}), ""},
    };
    corv::pipeline::DatasetReport scan;
    import::readUndistortedImageMetadata(warnings);
    scan.importWarnings = warnings;
    ASSERT_EQ(scan.importWarnings.size(), 3u);
    EXPECT_EQ(static_cast<int>(scan.importWarnings[0].kind), 3);
    EXPECT_EQ(scan.importWarnings[0].details, "other");
    EXPECT_FALSE(scan.importWarnings[0].files.at(0).metadata.has_value());  // not an undistorted-image warning
    const auto& images = scan.importWarnings[1].files;
    ASSERT_EQ(images.size(), 4u);
    EXPECT_EQ(scan.importWarnings[1].kind, ImportWarningKind::UndistortedImage);
    EXPECT_FALSE(images[0].metadata.has_value());  // the file is not there
    ASSERT_TRUE(images[1].metadata.has_value());
    EXPECT_EQ(images[1].metadata->make, "DJI");
    EXPECT_FALSE(images[1].metadata->dewarped);
    EXPECT_TRUE(import::checks::isDewarpedDji(images[2]));
    EXPECT_FALSE(images[3].metadata.has_value());  // read no further than the first dewarped image
    EXPECT_FALSE(scan.importWarnings[2].files.at(0).metadata.has_value());
    ASSERT_NE(import::checks::firstDewarpedDjiImage(scan), nullptr);
    EXPECT_EQ(import::checks::firstDewarpedDjiImage(scan)->path, dewarped.toStdString());
}

// Cameras that agree with their GPS give no warning; a GPS the photos found worse than it claims
// gives one even when the map agrees with it as far as it errs, saying so.
TEST(PipelineReport, AGpsThePhotosFoundWorseThanClaimedIsTold)
{
    corv::pipeline::ProcessReport report;
    report.gpsAgreement.cameras = 40;
    report.gpsAgreement.nodes = 40;
    report.gpsAgreement.rmsHorizontal = 12.0;
    report.gpsAgreement.maxHorizontal = 30.0;
    report.gpsAgreement.tolerance = 32.0;
    report.gpsAgreement.maxTolerance = 64.0;
    ASSERT_TRUE(report.gpsAgreement.agrees());
    EXPECT_TRUE(import::runReportOf(report, 0.0).warnings.isEmpty());

    corv::pipeline::GpsFromPhotos found;
    found.cameras = 40;
    found.horizontalRms = 11.3;
    found.claimedRms = 5.0;
    report.gpsAgreement.fromPhotos = found;
    ASSERT_TRUE(report.gpsAgreement.agrees());
    const QStringList warnings = import::runReportOf(report, 0.0).warnings;
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].startsWith("The GPS is worse than it claims: the photos alone place its positions 11.3 m RMS"))
        << warnings[0].toStdString();
    EXPECT_TRUE(warnings[0].contains("up to 30.0 m from the GPS positions of its photos. Camera positions agree with GPS as far as it errs"))
        << warnings[0].toStdString();
}
