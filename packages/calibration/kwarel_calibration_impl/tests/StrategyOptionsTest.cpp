/*
 * Checks that the option builders carry the values of an InitialProcessingSettings run into the
 * settings records of the individual processing steps. Each test that builds records fills a run,
 * passes it to one or more make functions and compares the resulting fields with literals or with
 * the run itself. Several tests also pin default values, so that a field the builder fails to set
 * can be told from one it copied. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "kwarel_calibration_impl/PairGenerator.h"
#include "kwarel_calibration_impl/StrategyOptions.h"
#include "kwarel_calibration_types/PerspectiveCamera.h"

using namespace kwarel;
using namespace kwarel::calibration;

TEST(StrategyOptions, FeatureSettingsFromTheRun) {
  InitialProcessingSettings run;
  run.featuresTransformType = 1;
  run.keypointSelectorType = 2;
  // Wider than 32 bits on purpose: 0x100000007 is 1 * 2^32 + 7, so the low half must come back as
  // 7 from selectorParameter() and the high half as 1 from selectorParameterHigh(). A value below
  // 2^32 could not show a lost high half.
  run.numberKeypointsToSelect = 0x100000007ull;
  run.extraFeatureFlag2 = true;
  run.featuresImageScale = 0.5;
  run.alternativeDescriptorsNorm = true;
  const FeatureSettings s = makeFeatureSetSettings(run);
  EXPECT_EQ(s.transformationType, 1);
  EXPECT_EQ(s.selectionType, 2);
  EXPECT_EQ(s.selectorParameter(), 7);
  EXPECT_EQ(s.selectorParameterHigh(), 1u);
  EXPECT_EQ(s.detectorType, 0);
  EXPECT_EQ(s.extractorType, 1);
  EXPECT_EQ(s.imageScale, 0.5);
  EXPECT_EQ(s.imageScaleType, 1);
}

TEST(StrategyOptions, SmallTests) {
  // Indexed by the strategy number: 1 and 2 lock the internals, while 0, 3 and 4 leave them free.
  // The number is streamed into the failure message to show which entry broke.
  const bool locks[] = {false, true, true, false, false};
  for (int32_t strategy = 0; strategy < 5; ++strategy)
    EXPECT_EQ(locksInternalsAfterSceneBuildup(strategy), locks[strategy]) << strategy;
  InitialProcessingSettings bias;
  bias.geolocationBiasIsTranslation = true;
  // The function returns the inverse of the flag, so both states are set explicitly instead of
  // relying on the default.
  EXPECT_FALSE(geolocationBiasNotTranslation(bias));
  bias.geolocationBiasIsTranslation = false;
  EXPECT_TRUE(geolocationBiasNotTranslation(bias));
  // An empty map counts as all none. The map types are spelled out because a bare {} would fit
  // both overloads; in the filled cases below the enumerator type picks the overload.
  EXPECT_TRUE(isRigProcessingAllNone(std::map<uint64_t, RigSecondaryProcType>{}));
  EXPECT_TRUE(isRigProcessingAllNone(std::map<uint64_t, OptimIntType>{}));
  EXPECT_TRUE(isRigProcessingAllNone({{3, OptimIntType::None}, {4, OptimIntType::None}}));
  // One entry other than None is enough to turn the answer, even when it follows a None entry.
  EXPECT_FALSE(isRigProcessingAllNone({{3, OptimIntType::None}, {4, OptimIntType::Leading}}));
  EXPECT_TRUE(isRigProcessingAllNone({{3, RigSecondaryProcType::none}}));
  EXPECT_FALSE(isRigProcessingAllNone({{3, RigSecondaryProcType::none}, {4, RigSecondaryProcType::matchOnly}}));
  CameraImageVector images;
  // Sensor 5 appears twice, so three images must give two map entries, 5 and 9.
  for (uint64_t sensor : {5u, 9u, 5u}) {
    PerspectiveCamera3 lens(300, 200, 150, 0.0, 0.0, 0.0, 400, 300);
    lens.setId(sensor);
    images.images.emplace_back("/s.jpg", CalibCamera(lens, 1, ShutterModel::GlobalShutter), 3.0, 6.0,
                               OpkPrior(), 0.0, true);
  }
  const auto map = makeInternalsMapForAllSensors(images, OptimIntType::None);
  // The extra parentheses keep the preprocessor from splitting the map's commas into separate
  // macro arguments.
  EXPECT_EQ(map, (std::map<uint64_t, OptimIntType>{{5, OptimIntType::None}, {9, OptimIntType::None}}));
}

TEST(StrategyOptions, RecordsCarryTheRunsGroundPlaneAndDepthSettings) {
  InitialProcessingSettings run;
  // Each value here differs from the defaults checked at the end of the test, so a builder that
  // skips a field fails.
  run.useIdealGroundPlaneOverlap = true;
  run.idealGroundPlaneMaxDistance = 22.5;
  run.idealGroundPlaneHeight = 3.25;
  run.idealGroundPlaneOverlapThreshold = 0.65;
  run.useDepthInAccurateCameraExternalMeasurementsBundle = true;
  // The pair generator of the pair step, of the planar strategy, of rig processing and of the
  // re-matching all take the ideal ground plane of the run.
  for (const PairGenerator::Settings& pairs :
       {makePairGeneratorSettings(run), makePlanarOptions(run, {}).pairGeneratorSettings,
        makeRigProcessingOptions(run).pairGeneratorSettings, makeRematchOptions(run).pairGeneratorSettings}) {
    EXPECT_TRUE(pairs.useIdealGroundPlaneOverlap);
    EXPECT_EQ(pairs.groundPlaneMaxDistance, 22.5);
    EXPECT_EQ(pairs.groundPlaneHeight, 3.25);
    // Exact comparison works because the double is passed on unchanged. 0.65 has no exact binary
    // form, so a detour through float would alter it, whereas 22.5 and 3.25 would survive one.
    EXPECT_EQ(pairs.groundPlaneOverlapThreshold, 0.65);
  }
  EXPECT_TRUE(makeTrustedLocationOptions(run).useDepthInAccurateCameraExternalMeasurementsBundle);
  // A run as it opens: the rule is off, the plane 15 m wide and 1.5 m down, threshold 0.4.
  const PairGenerator::Settings defaults = makePairGeneratorSettings(InitialProcessingSettings());
  EXPECT_FALSE(defaults.useIdealGroundPlaneOverlap);
  EXPECT_EQ(defaults.groundPlaneMaxDistance, 15.0);
  EXPECT_EQ(defaults.groundPlaneHeight, 1.5);
  EXPECT_EQ(defaults.groundPlaneOverlapThreshold, 0.4);
  EXPECT_FALSE(makeTrustedLocationOptions(InitialProcessingSettings()).useDepthInAccurateCameraExternalMeasurementsBundle);
}

TEST(StrategyOptions, ScalableOptionsFromTheRun) {
  InitialProcessingSettings run;
  run.scalableStrategyFlag = true;
  run.maxCPUs = 6;
  run.useGpu = true;
  run.internalsOptimType = {{4, OptimIntType::All}};
  run.clustersResultsBasePath = "/work/run/clusters.kwb";
  const CalibrateProcessingSequential::Settings s = makeScalableOptions(run);
  EXPECT_TRUE(s.useGeolocationInSequence);
  EXPECT_FALSE(s.periodicAugmentation);
  EXPECT_TRUE(s.postProcessFailedCameras);
  EXPECT_EQ(s.threads, 6u);
  EXPECT_TRUE(s.useGPU);
  // The fields are compared as one list, so their order must match the numbers: 10 pair
  // candidates, 20 matches, a period of 100, then 5 trials and 5 attempts.
  EXPECT_EQ((std::vector<std::size_t>{s.initialPairCandidates, s.minMatches, s.augmentationPeriod,
                                      s.maxTrialsPerCamera, s.postProcessingAttempts}),
            (std::vector<std::size_t>{10, 20, 100, 5, 5}));
  EXPECT_EQ((std::vector<double>{s.maxUnprojectedTrackFraction, s.maxVarianceTrackFraction, s.augmentationThreshold,
                                 s.maxCameraCovariance, s.neighbourhoodFraction}),
            (std::vector<double>{0.2, 0.5, 16.0, 64.0, 0.3}));
  EXPECT_EQ(s.internalsOptimType, run.internalsOptimType);
  EXPECT_EQ(s.clustersBasePath, std::filesystem::path("/work/run/clusters.kwb"));
  // The record's own defaults differ from the step's in the pair count and the variance fraction.
  const CalibrateProcessingSequential::Settings defaults;
  // 5 here against 10 from the builder, and 0.2 against 0.5 below: leaving either field untouched
  // would fail the lists above.
  EXPECT_EQ(defaults.initialPairCandidates, 5u);
  EXPECT_EQ(defaults.maxVarianceTrackFraction, 0.2);
}

TEST(StrategyOptions, PlanarAndRigRecordsCarryTheGeometricMatchingSettings) {
  InitialProcessingSettings run;
  run.calibType = 2;
  run.matchingAlgo = 1;
  run.inliersThreshold = 7.5;
  run.minimalDistanceBetweenImages = 1.25;
  run.minimalRequiredMatchesCount = 33;
  run.doMatchesCrossCheck = true;
  run.useRigMatching = true;
  for (const MatchProcessingGeom::Settings& geom :
       {makePlanarOptions(run, {}).matchProcessingGeomSettings,
        makeRigProcessingOptions(run).matchProcessingGeomSettings}) {
    EXPECT_TRUE(geom.planar);
    EXPECT_EQ(geom.inliersThreshold, 7.5);
    EXPECT_EQ(geom.minimalDistanceBetweenImages, 1.25);
    EXPECT_EQ(geom.minimalRequiredMatchesCount, 33u);
    EXPECT_TRUE(geom.doMatchesCrossCheck);
    EXPECT_TRUE(geom.useRigMatching);
    EXPECT_FALSE(geom.verifiedOnly);  // the final byte is 0 for these records
  }
  EXPECT_EQ(makeRigProcessingOptions(run).matchingAlgorithm, MatchingAlgorithm::GeometricallyVerified);
  // The record is built anew from the changed run, so switching matchingAlgo from 1 to 0 must move
  // the result from GeometricallyVerified to Standard.
  run.matchingAlgo = 0;
  EXPECT_EQ(makeRigProcessingOptions(run).matchingAlgorithm, MatchingAlgorithm::Standard);
  // The planar record's own threshold before the builder fills it.
  EXPECT_EQ(CalibrateProcessingHomography::Settings().inliersThreshold, 10.0);
}
