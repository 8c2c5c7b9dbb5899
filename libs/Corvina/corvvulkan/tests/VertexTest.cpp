/*
 * Checks the vertex helpers on the CPU by comparing their output with hand-worked numbers, without
 * creating a Vulkan device. The tests share no mutable state and can run in any order. They cover
 * attribute layouts, the corner rays of a camera quad, tile triangle indices and a 2D box mapping.
 */
#include "corvvulkan/Vertex.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace corv::vulkan;

namespace {
// Scalar triple product a · (b × c); its sign tells which way three rays wind.
double det(const float a[3], const float b[3], const float c[3])
{
    return a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) + a[2] * (b[0] * c[1] - b[1] * c[0]);
}
// Quaternion in x, y, z, w order, so the real part comes last.
const std::array<double, 4> identity{0, 0, 0, 1};
} // namespace

TEST(Vertex, AttributeListsFollowTheShaderLocations)
{
    const auto mapping = mappingVertexAttributes();
    ASSERT_EQ(mapping.size(), 5u);
    EXPECT_EQ(mapping[2].offset, 32u); // prevRay before thisRay
    EXPECT_EQ(mapping[3].offset, 20u);
    const auto sampling = samplingVertexAttributes();
    ASSERT_EQ(sampling.size(), 6u);
    EXPECT_EQ(sampling[2].offset, 20u);
    EXPECT_EQ(sampling[3].format, vk::Format::eR32Sint);
    EXPECT_EQ(sampling[3].offset, 0u);
    for (size_t i = 0; i < sampling.size(); ++i) EXPECT_EQ(sampling[i].location, i);
    EXPECT_EQ(meshVertexAttributes().size(), 1u);
}

TEST(Vertex, CameraQuadRaysAndOrientation)
{
    std::array<CameraVertex, 4> v{};
    makeCameraQuad(v, 7, 3, {1, 2, 3}, identity, 1000, 4000, 3000);
    // Length of the unscaled corner ray (-4000/2, -3000/2, 1000): 4000000 + 2250000 + 1000000 =
    // 7250000.
    const double n = std::sqrt(7250000.0);
    EXPECT_NEAR(v[0].thisRay[0], -2000 / n, 1e-6);
    EXPECT_NEAR(v[0].thisRay[1], -1500 / n, 1e-6);
    EXPECT_NEAR(v[0].thisRay[2], 1000 / n, 1e-6);
    // Neighbours wrap round the quad, so corner 0 is preceded by corner 3.
    EXPECT_EQ(v[0].prevRay[0], v[3].thisRay[0]);
    EXPECT_EQ(v[0].nextRay[1], v[1].thisRay[1]);
    EXPECT_EQ(v[2].cameraIndex, 7);
    EXPECT_EQ(v[2].indexToCameraInBuffer, 3u);

    makeCameraQuad(v, 0, 0, {0, 0, 0}, identity, 1, 2, 2);
    for (const auto& vertex : v) EXPECT_LT(det(vertex.prevRay, vertex.thisRay, vertex.nextRay), 0.0);
    // Half a turn about x looks down: z flips, and the determinant sign is kept.
    makeCameraQuad(v, 0, 0, {0, 0, 0}, {1, 0, 0, 0}, 1, 2, 2);
    for (const auto& vertex : v) {
        EXPECT_LT(vertex.thisRay[2], 0.0f);
        EXPECT_LT(det(vertex.prevRay, vertex.thisRay, vertex.nextRay), 0.0);
    }
    // A zero-length ray must stay zero; plain normalising would give 0/0, a NaN.
    makeCameraQuad(v, 0, 0, {0, 0, 0}, identity, 0, 0, 0);
    EXPECT_EQ(v[0].thisRay[0], 0.0f);
    EXPECT_FALSE(std::isnan(v[0].thisRay[2]));
    // 2^32 is one past the largest 32-bit buffer index, so it must throw rather than wrap to 0.
    EXPECT_THROW(makeCameraQuad(v, 0, 1ull << 32, {0, 0, 0}, identity, 1, 2, 2), std::runtime_error);
}

TEST(Vertex, TileIndexListAndBoxTransform)
{
    // A tile with first vertex b gives triangles b, b+1, b+2 and b+2, b+3, b.
    EXPECT_EQ(buildTileIndexList({5, 9}, {{5, 0}, {9, 8}}),
              (std::vector<uint32_t>{0, 1, 2, 2, 3, 0, 8, 9, 10, 10, 11, 8}));
    try {
        buildTileIndexList({4}, {{5, 0}});
        ADD_FAILURE();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "invalid unordered_map<K, T> key");
    }
    // Column-major 3x3: x scales by 2/10, y by 2/20, then both shift by -1, so (10, 20) lands on
    // (1, 1).
    const auto m = boxToBoxTransform({0, 0, 10, 20}, {-1, -1, 1, 1});
    EXPECT_DOUBLE_EQ(m[0], 0.2);
    EXPECT_DOUBLE_EQ(m[4], 0.1);
    EXPECT_DOUBLE_EQ(m[6], -1.0);
    EXPECT_DOUBLE_EQ(m[7], -1.0);
    EXPECT_DOUBLE_EQ(m[8], 1.0);
}
