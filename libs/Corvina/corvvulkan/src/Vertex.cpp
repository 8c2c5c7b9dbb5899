/*
 * Describes the vertex layouts of the mapping, sampling and mesh passes and prepares geometry:
 * four ray-carrying vertices per camera, a tile's index list, and a transform between two boxes.
 * buildTileIndexList addresses a camera's quad by its first vertex, so the four vertices from
 * makeCameraQuad have to lie together in the buffer.
 */
#include "corvvulkan/Vertex.h"

#include "corvvulkan/VulkanBase.h"
#include "corvvulkan/helper.h"

#include <utils/Log.h>

#include <cmath>

namespace corv::vulkan {

namespace {

using Attribute = vk::VertexInputAttributeDescription;

// An entry's position in the list becomes its shader location and its second value the byte
// offset, so reordering entries rebinds shader inputs.
std::vector<Attribute> withLocations(const char* title, const std::vector<std::pair<vk::Format, uint32_t>>& entries)
{
    CORV_LOG(corv::log::Debug) << title;
    std::vector<Attribute> attributes;
    for (size_t location = 0; location < entries.size(); ++location) {
        CORV_LOG(corv::log::Debug) << "location " << location;
        attributes.emplace_back(asU32(location), 0, entries[location].first, entries[location].second);
    }
    return attributes;
}

constexpr auto vec3 = vk::Format::eR32G32B32Sfloat;

} // namespace

std::vector<vk::VertexInputAttributeDescription> mappingVertexAttributes()
{
    // Locations do not follow memory order: location 2 reads byte 32 and location 3 byte 20,
    // unlike the sampling layout.
    return withLocations("Mapping vertex attritutes", {{vk::Format::eR32Uint, 4}, {vec3, 8}, {vec3, 32}, {vec3, 20}, {vec3, 44}});
}

std::vector<vk::VertexInputAttributeDescription> samplingVertexAttributes()
{
    return withLocations("Sampling vertex attritutes",
                         {{vk::Format::eR32Uint, 4}, {vec3, 8}, {vec3, 20}, {vk::Format::eR32Sint, 0}, {vec3, 32}, {vec3, 44}});
}

std::vector<vk::VertexInputAttributeDescription> meshVertexAttributes()
{
    return withLocations("Mesh vertex attritutes", {{vec3, 0}});
}

void makeCameraQuad(std::array<CameraVertex, 4>& vertices, int32_t cameraIndex, uint64_t indexToCameraInBuffer,
                    const std::array<float, 3>& center, const std::array<double, 4>& q, double f, double width,
                    double height)
{
    const uint32_t bufferIndex = asU32(indexToCameraInBuffer);
    // The corners run around the image; prevRay and nextRay rely on this order.
    const double corners[4][2] = {{0, 0}, {0, height}, {width, height}, {width, 0}};
    std::array<std::array<float, 3>, 4> rays{};
    for (int k = 0; k < 4; ++k) {
        double v[3] = {corners[k][0] - width / 2, corners[k][1] - height / 2, f};
        const double h = f * f + v[0] * v[0] + v[1] * v[1];
        // The length is zero only for a corner at the image centre with f = 0; the ray then stays
        // zero instead of dividing by zero.
        if (h > 0)
            for (double& c : v) c /= std::sqrt(h);
        // v' = v + 2w (q x v) + 2 q x (q x v)
        const double c1[3] = {q[1] * v[2] - q[2] * v[1], q[2] * v[0] - q[0] * v[2], q[0] * v[1] - q[1] * v[0]};
        const double c2[3] = {q[1] * c1[2] - q[2] * c1[1], q[2] * c1[0] - q[0] * c1[2], q[0] * c1[1] - q[1] * c1[0]};
        // q holds its scalar part last and must have unit length for this to be a pure rotation.
        for (int i = 0; i < 3; ++i) rays[k][i] = float(v[i] + 2 * q[3] * c1[i] + 2 * c2[i]);
    }
    // A second loop, since each vertex also needs its neighbours' finished rays; for k = 0, (k +
    // 3) % 4 gives corner 3.
    for (int k = 0; k < 4; ++k) {
        CameraVertex& vertex = vertices[k];
        vertex.cameraIndex = cameraIndex;
        vertex.indexToCameraInBuffer = bufferIndex;
        std::copy(center.begin(), center.end(), vertex.center);
        std::copy(rays[k].begin(), rays[k].end(), vertex.thisRay);
        std::copy(rays[(k + 3) % 4].begin(), rays[(k + 3) % 4].end(), vertex.prevRay);
        std::copy(rays[(k + 1) % 4].begin(), rays[(k + 1) % 4].end(), vertex.nextRay);
    }
}

std::vector<uint32_t> buildTileIndexList(const std::vector<int64_t>& cameraIds,
                                         const std::unordered_map<int64_t, uint32_t>& firstVertex)
{
    std::vector<uint32_t> indices;
    indices.reserve(cameraIds.size() * quadIndices.size());
    for (const int64_t id : cameraIds) {
        const uint32_t v = lookup(firstVertex, id);
        // With a first vertex of 8, quad index 2 becomes 10.
        for (const uint32_t i : quadIndices) indices.push_back(v + i);
    }
    return indices;
}

// Scales and shifts so that a's centre lands on b's; the translation sits in the last three
// elements. From (0, 0, 10, 10) to (-1, -1, 1, 1), sx = 0.2 and tx = -1, so x = 10 maps to 1. Box
// a needs a non-zero width and height.
std::array<double, 9> boxToBoxTransform(const std::array<double, 4>& a, const std::array<double, 4>& b)
{
    const double sx = (b[2] - b[0]) / (a[2] - a[0]), sy = (b[3] - b[1]) / (a[3] - a[1]);
    const double tx = (b[0] + b[2]) / 2 - sx * (a[0] + a[2]) / 2, ty = (b[1] + b[3]) / 2 - sy * (a[1] + a[3]) / 2;
    return {sx, 0, 0, 0, sy, 0, tx, ty, 1};
}

} // namespace corv::vulkan
