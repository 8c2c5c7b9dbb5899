/*
 * Pins the default solver settings and the state of a result that no solve has filled in. The
 * numbers are compared exactly, so changing any of the listed defaults fails here.
 */
#include "bundle/MeshBundleSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using corv::bundle::MeshBundleResult;
using corv::bundle::MeshBundleSettings;

TEST(MeshBundleSettings, Defaults)
{
    const MeshBundleSettings s;
    EXPECT_EQ(s.optimizationType, 3);
    EXPECT_EQ(s.robustLossMeters, 15.0);
    EXPECT_EQ(s.robustLossPixels, 15.0);
    EXPECT_EQ(s.tolerance, 1e-6);
    EXPECT_EQ(s.maxIterations, 200);
    EXPECT_EQ(s.minNumberOfMeasurements, 2u);
    EXPECT_EQ(s.minNumberOfMeasurementsDisconnectedFace, 6u);
    EXPECT_EQ(s.horizontalPriorFactor, 0.2);
    EXPECT_EQ(s.locationPriorFactor, 0.1);
    // The literal is the largest finite double, so by default the time limit never ends a solve in
    // practice.
    EXPECT_EQ(s.maxSolverTimeSeconds, 1.7976931348623157e308);
    EXPECT_FALSE(s.doTukey || s.useDogleg || s.fullReport || s.finalProjectionUpdate);
    EXPECT_EQ(s.numThreads, 1);
    EXPECT_EQ(s.centerRayPriorFactor, 0.0);
    EXPECT_TRUE(s.focalLengthSensors.empty());

    // Filling the set in a copy and copying again shows that the sensor ids travel with the
    // settings.
    MeshBundleSettings changed = s;
    changed.focalLengthSensors = {4, 9};
    const MeshBundleSettings copy = changed;
    EXPECT_EQ(copy.focalLengthSensors, (std::set<uint64_t>{4, 9}));
}

TEST(MeshBundleResult, NoSolve)
{
    const MeshBundleResult r;
    EXPECT_FALSE(r.usable);
    // NaN compares unequal even to itself, so an equality check could not detect it.
    EXPECT_TRUE(std::isnan(r.initialCost) && std::isnan(r.finalCost));
    EXPECT_EQ(r.successfulSteps, 0);
    EXPECT_EQ(r.unsuccessfulSteps, 0);
}
