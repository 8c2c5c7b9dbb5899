/*
 * Checks the processing options object: its defaults and JSON form, when a setter stores and
 * signals a value, and how the options become the numbers the pipeline takes. Each test builds its
 * own ProcessingSettings, so no state passes between them. The last test sends one set of options
 * through toWorkerSettings, first without a dataset report and then with one, to show which
 * options depend on what the report permits.
 */
#include "import/ProcessingSettings.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(ProcessingSettings, DefaultsAndJsonForm)
{
    ProcessingSettings settings;
    const QJsonObject json = settings.toJson();
    // The exact count makes an added or dropped key fail here, so the JSON form cannot change
    // unnoticed.
    EXPECT_EQ(json.size(), 12);
    EXPECT_EQ(json["workFlowType"].toString(), "FAST");
    EXPECT_EQ(json["weatherCondition"].toString(), "UNSET");
    EXPECT_EQ(json["orthoMaxSizeMPixels"].toDouble(), 50.0);
    EXPECT_TRUE(json["enableGPU"].toBool());
    EXPECT_TRUE(json["enableOrthoMaxSizeMPixels"].toBool());
    settings.setWorkFlowType(ProcessingSettings::WorkFlowType::ACCURATE);
    settings.setWeatherCondition(ProcessingSettings::WeatherCondition::SUNNY);
    EXPECT_EQ(settings.toJson()["workFlowType"].toString(), "ACCURATE");
    EXPECT_EQ(settings.toJson()["weatherCondition"].toString(), "SUNNY");
    // UNSET is -1 as an enum value but 2 as a pipeline code, so the enum cannot simply be cast for
    // the pipeline.
    EXPECT_EQ(static_cast<int>(ProcessingSettings::WeatherCondition::UNSET), -1);
}

TEST(ProcessingSettings, DoublesCompareWithinTheSmallestNormalAndNaNAlwaysAssigns)
{
    ProcessingSettings settings;
    // 1e-320 is below the smallest normal double, about 2.2e-308, so it counts as equal to the
    // stored 0.0 and the old value stays.
    settings.setOrthoMinGsd(1e-320);
    EXPECT_EQ(settings.orthoMinGsd(), 0.0);
    // NaN equals nothing, itself included, so the comparison cannot hold back this assignment or
    // the next one, which replaces the NaN.
    settings.setOrthoMinGsd(std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(std::isnan(settings.orthoMinGsd()));
    settings.setOrthoMinGsd(0.02);
    EXPECT_EQ(settings.orthoMinGsd(), 0.02);
}

TEST(ProcessingSettings, RadiometrySignalOnlyOnChange)
{
    ProcessingSettings settings;
    QSignalSpy spy(&settings, &ProcessingSettings::enableRadiometryChanged);
    settings.setEnableRadiometry(false);
    EXPECT_EQ(spy.count(), 0);
    settings.setEnableRadiometry(true);
    settings.setEnableRadiometry(true);
    EXPECT_EQ(spy.count(), 1);
}

TEST(ProcessingSettings, PipelineCodes)
{
    struct Case {
        ProcessingSettings::WeatherCondition weather;
        int code;
    };
    const Case cases[] = {{ProcessingSettings::WeatherCondition::UNSET, 2},
                          {ProcessingSettings::WeatherCondition::OVERCAST, 1},
                          {ProcessingSettings::WeatherCondition::SUNNY, 0}};
    for (const Case& c : cases) {
        ProcessingSettings settings;
        settings.setWeatherCondition(c.weather);
        EXPECT_EQ(settings.pipelineWeatherCondition(), c.code);
    }
}

TEST(ProcessingSettings, WorkerSettingsFollowTheReport)
{
    ProcessingSettings settings;
    settings.setWorkFlowType(ProcessingSettings::WorkFlowType::ACCURATE);
    // Stored while the limit's own switch is still off: the value must survive until
    // setEnableOrthoMinGsd(true) lets it through below.
    settings.setOrthoMinGsd(3.5);
    settings.setEnableRadiometry(true);
    settings.setWeatherCondition(ProcessingSettings::WeatherCondition::OVERCAST);
    settings.setEnablePanSharpening(true);
    settings.setEnableAlgorithmicRigRelativesCorrection(true);
    settings.setEnableFullBlending(true);
    settings.setEnableGPU(false);

    const import::WorkerSettings streaming = settings.toWorkerSettings(nullptr);
    EXPECT_EQ(streaming.workflow, 2);
    EXPECT_EQ(streaming.minGsd, 0.0) << "the GSD limit is off";
    EXPECT_EQ(streaming.maxSizeMegapixels, 50.0);
    EXPECT_FALSE(streaming.applyRadiometry);
    EXPECT_FALSE(streaming.radiometry) << "without a scan nothing is corrected";
    // Overcast was chosen, yet the code is 2, the one for an unset condition, because no report
    // says that the weather matters.
    EXPECT_EQ(streaming.weatherCondition, 2);
    EXPECT_FALSE(streaming.applyRigRelatives);
    EXPECT_FALSE(streaming.rigRelatives);
    EXPECT_FALSE(streaming.panSharpening);
    EXPECT_TRUE(streaming.fullBlending);
    EXPECT_FALSE(streaming.enableGpu);

    corv::pipeline::DatasetReport report;
    report.radiometricCorrectionAvailable = true;
    report.weatherConditionRelevant = true;
    report.hasRigImages = true;
    report.panchromaticSharpeningPossible = true;
    // Both limit switches are flipped: 3.5 now gets through and 50 becomes 0.0, so 0.0 is how the
    // worker is told that a limit is off.
    settings.setEnableOrthoMinGsd(true);
    settings.setEnableOrthoMaxSizeMPixels(false);
    const import::WorkerSettings scanned = settings.toWorkerSettings(&report);
    EXPECT_EQ(scanned.minGsd, 3.5);
    EXPECT_EQ(scanned.maxSizeMegapixels, 0.0);
    EXPECT_TRUE(scanned.applyRadiometry);
    EXPECT_TRUE(scanned.radiometry);
    EXPECT_EQ(scanned.weatherCondition, 1);
    EXPECT_TRUE(scanned.applyRigRelatives);
    EXPECT_TRUE(scanned.rigRelatives);
    EXPECT_TRUE(scanned.panSharpening);
    report.weatherConditionRelevant = false;
    EXPECT_EQ(settings.toWorkerSettings(&report).weatherCondition, 2);
}
