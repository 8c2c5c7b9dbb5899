#pragma once

#include <vulkan/vulkan.hpp>

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace corv::vulkan {

// One image corner of a camera footprint, as the mapping and sampling vertex shaders read it.
struct CameraVertex {
    int32_t cameraIndex;
    uint32_t indexToCameraInBuffer;
    float center[3];
    float thisRay[3];
    float prevRay[3];
    float nextRay[3];
};
static_assert(sizeof(CameraVertex) == 56 && offsetof(CameraVertex, thisRay) == 20 &&
              offsetof(CameraVertex, prevRay) == 32 && offsetof(CameraVertex, nextRay) == 44);

struct MeshVertex {
    float position[3];
};
static_assert(sizeof(MeshVertex) == 12);

// Vertex attributes of binding 0 for map.vert, sample.vert and mesh.vert.
std::vector<vk::VertexInputAttributeDescription> mappingVertexAttributes();
std::vector<vk::VertexInputAttributeDescription> samplingVertexAttributes();
std::vector<vk::VertexInputAttributeDescription> meshVertexAttributes();

// Two triangles over the four vertices of a camera.
inline constexpr std::array<uint32_t, 6> quadIndices{0, 1, 2, 2, 3, 0};

// The four corner vertices of a camera with the principal point at the image centre; the
// orientation quaternion is (x, y, z, w) and turns camera-frame rays into world rays.
void makeCameraQuad(std::array<CameraVertex, 4>& vertices, int32_t cameraIndex, uint64_t indexToCameraInBuffer,
                    const std::array<float, 3>& center, const std::array<double, 4>& orientation,
                    double focalLength, double width, double height);

// Index list of a tile: one quad per camera, at the camera's first vertex index.
std::vector<uint32_t> buildTileIndexList(const std::vector<int64_t>& cameraIds,
                                         const std::unordered_map<int64_t, uint32_t>& firstVertex);

// Column-major homogeneous 3 x 3 matrix mapping box a onto box b corner to corner; a box is
// {x0, y0, x1, y1}.
std::array<double, 9> boxToBoxTransform(const std::array<double, 4>& a, const std::array<double, 4>& b);

} // namespace corv::vulkan
