#pragma once

#include "corvvulkan/RenderEngine.h"
#include "corvvulkan/StitchingRecords.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace corv::vulkan {

// Records the mapping step of one tile into one command buffer: the uploads the mapping pass
// needs, then the pass itself over one rectangle at a time. Nothing here submits.
class MappingRecorder {
public:
    // groundModel: 0 surface model, 1 mesh (meshGeometry is then drawn as the ground).
    MappingRecorder(VulkanBase& context, int32_t groundModel, const RenderEngine& engine, GeometryBuffers& meshGeometry,
                    FrameData& frame, GeometryBuffers& cameraGeometry,
                    const std::unordered_map<int64_t, uint32_t>& cameraVertexMap, vk::CommandBuffer commandBuffer);

    // Geometry not yet on the device, the tile's camera index list, and with the surface model
    // the tile's DSM and its occlusion pyramid.
    void recordUploads();
    // clearImages: the sampled-colour images (and the accumulated weight) start at zero;
    // clearAttachments: the pass clears its attachments over the rectangle.
    void recordMappingPass(const vk::Rect2D& rectangle, bool clearImages, bool clearAttachments);

private:
    VulkanBase& m_context;
    int32_t m_groundModel;
    const RenderEngine& m_engine;
    GeometryBuffers& m_meshGeometry;
    FrameData& m_frame;
    GeometryBuffers& m_cameraGeometry;
    const std::unordered_map<int64_t, uint32_t>& m_cameraVertexMap;
    vk::CommandBuffer m_commandBuffer;
    std::vector<uint32_t> m_tileIndexList;
};

} // namespace corv::vulkan
