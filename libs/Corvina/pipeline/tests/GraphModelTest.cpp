/*
 * Checks that a default-constructed GraphModel holds no nodes, edges, rigs or loaded data, and
 * that its scale is 1 and its center zero.
 */
#include "pipeline/GraphModel.h"

#include <gtest/gtest.h>

using namespace corv::pipeline;

// The model as a graph-building pass first sees it.
TEST(GraphModel, StartsEmptyWithoutCoordinateSystem)
{
    GraphModel model;
    EXPECT_EQ(model.nodeCount(), 0u);
    EXPECT_EQ(model.graph.edgeCount(), 0u);
    EXPECT_EQ(model.scale, 1.0);
    EXPECT_EQ(model.center, Eigen::Vector3d::Zero());
    // An empty optional, not some default system, stands for a system not yet chosen.
    EXPECT_FALSE(model.coordinateSystem.has_value());
    EXPECT_TRUE(model.geolocatedCameras.empty());
    EXPECT_TRUE(model.rigs().empty());
    EXPECT_TRUE(model.loadedOrder.empty());
    EXPECT_EQ(model.loadedMemoryKb, 0u);
    EXPECT_TRUE(model.newNodes.empty());
    EXPECT_TRUE(model.mesh.faces().empty());
    EXPECT_TRUE(model.correctionTypes.empty());
}
