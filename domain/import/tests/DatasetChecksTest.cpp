#include "import/DatasetChecks.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace import::checks;

TEST(DatasetChecks, FirmwareMinimumsByModelAndMaker)
{
    struct Case {
        QString maker;
        QString model;
        QString firmware;
        bool outdated;
    };
    const Case cases[] = {
        {"MicaSense", "RedEdge", "v5.1.13-rc2", false},
        {"MicaSense", "RedEdge", "5.1.12", true},
        {"MicaSense", "RedEdge", "5.0", true},
        {"MicaSense", "RedEdge", "", true},
        {"MicaSense", "RedEdge", "6.0.0", false},
        {"MicaSense", "RedEdge-M", "7.4.9", true},
        {"Sentera", "6X", "1.9.9", true},
        {"sentera", "6X", "1.9.9", false},
        {"DJI", "FC6310", "v01.00.0300", false},
        // The micasense_rededge sample: Software "v2.1.2-34-g05e37eb-local".
        {"MicaSense", "RedEdge", "v2.1.2-34-g05e37eb-local", true},
    };
    for (const Case& c : cases) {
        import::ScanReport report;
        report.cameras.push_back({true, c.maker, c.model, "", "", "", c.firmware});
        EXPECT_EQ(hasOutdatedCameraFirmware(report), c.outdated) << c.model.toStdString() << " " << c.firmware.toStdString();
    }
}

TEST(DatasetChecks, GenericCamerasCountOnlyWithPositionedImages)
{
    import::ScanReport report;
    import::ScanReport::Camera generic{true, "Acme", "X", "", "", "", ""};
    generic.source = 3;
    generic.captureIndices = {0, 1};
    report.cameras.push_back(generic);
    report.capturesWithoutGps = {0, 1};
    EXPECT_FALSE(hasUnsupportedCameras(report));
    report.capturesWithoutGps = {0};
    EXPECT_TRUE(hasUnsupportedCameras(report));
    report.cameras.front().source = 1; // fuzzy database match
    EXPECT_FALSE(hasUnsupportedCameras(report));
}

TEST(DatasetChecks, EstimatesAndSizeText)
{
    OutputSizeEstimateInput coarse;
    coarse.imageCount = 4;
    coarse.storageMiB = 10;
    coarse.orthoMinGsd = 1.0;
    EXPECT_DOUBLE_EQ(estimatedOutputSize(coarse), 69887590.625);
    ProcessingTimeEstimateInput nothing;
    const MachineFacts big{64.0 * 1073741824.0, 2, 64};
    EXPECT_DOUBLE_EQ(estimatedProcessingTime(nothing, big), 1.0);
    ProcessingTimeEstimateInput flight;
    flight.imageCount = 18;
    flight.storageMiB = 180;
    flight.notTif = 1;
    const MachineFacts small{8.0 * 1073741824.0, 1, 8};
    const double fast = estimatedProcessingTime(flight, small);
    flight.accurate = true;
    EXPECT_NEAR(estimatedProcessingTime(flight, small), fast * 10.0, 1e-6);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(sizeEstimateText(1073741824.0), "less than 1.0 GiB");
    EXPECT_EQ(sizeEstimateText(1073741825.0), "less than 1.1 GiB");
}
