/*
 * Records the upload and mapping commands of one tile into a given command buffer. The constructor
 * builds the tile's camera index list once; recordUploads copies it to the GPU and
 * recordMappingPass draws with its length, so both agree on the count. recordUploads has to be
 * recorded first, because its barriers make the buffers and the DSM image readable for the pass. A
 * ground model of 1 means a mesh; any other value takes the DSM path, which also uploads the
 * height image and builds its occlusion pyramid.
 */
#include "corvvulkan/MappingRecorder.h"

#include "corvvulkan/Vertex.h"

#include <array>
#include <cstring>
#include <stdexcept>

namespace corv::vulkan {

namespace {

using A = vk::AccessFlagBits;
using L = vk::ImageLayout;
using S = vk::PipelineStageFlagBits;
using T = AttachmentType;

// The first command that needs a geometry copies it from its staging buffers.
void uploadGeometry(vk::CommandBuffer cb, GeometryBuffers& g)
{
    if (g.uploaded) return;
    bufferBarrier(cb, g.vertexStaging, A::eHostWrite, A::eTransferRead, S::eHost, S::eTransfer);
    bufferBarrier(cb, g.indexStaging, A::eHostWrite, A::eTransferRead, S::eHost, S::eTransfer);
    // The flag is set while recording, not when the GPU has run the copy. Command buffers that use
    // the geometry later rely on this one being submitted before them.
    g.uploaded = true;
    // The size comes from the destination, so the staging buffer must be at least as large.
    cb.copyBuffer(g.vertexStaging.handle(), g.vertexBuffer.handle(), vk::BufferCopy(0, 0, g.vertexBuffer.size()));
    cb.copyBuffer(g.indexStaging.handle(), g.indexBuffer.handle(), vk::BufferCopy(0, 0, g.indexBuffer.size()));
    // These barriers hold back index and vertex fetching until the copies are finished and
    // visible; without them a draw could read stale data.
    bufferBarrier(cb, g.indexBuffer, A::eTransferWrite, A::eIndexRead, S::eTransfer, S::eVertexInput);
    bufferBarrier(cb, g.vertexBuffer, A::eTransferWrite, A::eVertexAttributeRead, S::eTransfer, S::eVertexInput);
}

std::vector<uint32_t> tileIndexList(const FrameData& frame, const std::unordered_map<int64_t, uint32_t>& vertexMap)
{
    const std::vector<int64_t> ids(frame.tile.cameras.begin(), frame.tile.cameras.end());
    return buildTileIndexList(ids, vertexMap);
}

} // namespace

MappingRecorder::MappingRecorder(VulkanBase& context, int32_t groundModel, const RenderEngine& engine,
                                 GeometryBuffers& meshGeometry, FrameData& frame, GeometryBuffers& cameraGeometry,
                                 const std::unordered_map<int64_t, uint32_t>& cameraVertexMap,
                                 vk::CommandBuffer commandBuffer)
    : m_context(context), m_groundModel(groundModel), m_engine(engine), m_meshGeometry(meshGeometry), m_frame(frame),
      m_cameraGeometry(cameraGeometry), m_cameraVertexMap(cameraVertexMap), m_commandBuffer(commandBuffer),
      m_tileIndexList(tileIndexList(frame, cameraVertexMap))
{
}

void MappingRecorder::recordUploads()
{
    VulkanBase& c = m_context;
    const vk::CommandBuffer cb = m_commandBuffer;
    FrameData& frame = m_frame;
    const bool mesh = m_groundModel == 1;
    uploadGeometry(cb, m_cameraGeometry);
    if (mesh) uploadGeometry(cb, m_meshGeometry);
    // Each index is a uint32_t of 4 bytes, so 6 indices need 24 bytes.
    const uint64_t bytes = m_tileIndexList.size() * 4;
    // A list longer than the staging buffer would be copied past its mapped memory: refused.
    if (bytes > frame.cameraIndexStaging.size()) throw std::runtime_error("Tile camera list larger than the index buffer");
    // A tile without cameras has nothing to copy (a map or copy of 0 bytes is invalid usage).
    if (bytes > 0) {
        void* p = c.device().mapMemory(frame.cameraIndexStaging.memory(), 0, bytes);
        std::memcpy(p, m_tileIndexList.data(), bytes);
        c.device().unmapMemory(frame.cameraIndexStaging.memory());
        bufferBarrier(cb, frame.cameraIndexStaging, A::eHostWrite, A::eTransferRead, S::eHost, S::eTransfer);
        cb.copyBuffer(frame.cameraIndexStaging.handle(), frame.cameraIndexBuffer.handle(), vk::BufferCopy(0, 0, bytes));
        bufferBarrier(cb, frame.cameraIndexBuffer, A::eTransferWrite, A::eIndexRead, S::eTransfer, S::eVertexInput);
    }
    // The mesh path has no height image to upload, so its uploads end here.
    if (mesh) return;
    const auto g = QueueKind::Graphics;
    // Starting from eUndefined drops the old texels, which is fine because the copy below rewrites
    // all of level 0. The levels above 0 are left alone here; the pyramid recording gives them
    // their own barriers.
    frame.dsmImage.transitionLayerMip(c, cb, {}, A::eTransferWrite, L::eUndefined, L::eTransferDstOptimal, g, g, 0, 0,
                                      S::eTopOfPipe, S::eTransfer);
    for (size_t i = 0; i < frame.dsmUpload.bufferCount(); ++i)
        bufferRangeBarrier(cb, frame.dsmUpload.buffer(i), A::eHostWrite, A::eTransferRead, S::eHost, S::eTransfer,
                           frame.dsmUpload.stride());
    frame.dsmImage.copyFromBuffers(frame.dsmUpload, cb, L::eTransferDstOptimal);
    // pyramid levels above 0 (an engine without the pyramid pipeline has none to record)
    if (m_engine.occlusionPyramid() && m_engine.pyramidLevels() > 0) {
        // Level 0 is the input of the first pyramid dispatch, so the compute shader must wait for
        // the transfer and find the level in the read-only layout named in its descriptor.
        frame.dsmImage.transitionLayerMip(c, cb, A::eTransferWrite, A::eShaderRead, L::eTransferDstOptimal,
                                          L::eShaderReadOnlyOptimal, g, g, 0, 0, S::eTransfer, S::eComputeShader);
        m_engine.recordOcclusionPyramid(c, cb, frame.occlusionDescriptorSets, frame.dsmImage, m_engine.pyramidLevels());
        // This barrier covers the whole image and keeps its layout, so the levels must already be
        // shader-readable: level 0 through the barrier above, the others through the one after
        // each dispatch. It makes the compute results visible to the fragment shader.
        transitionImage(c, cb, frame.dsmImage, ImageTransition::ComputeWriteToFragmentRead);
    } else {
        transitionImage(c, cb, frame.dsmImage, ImageTransition::TransferDstToShaderRead);
    }
}

void MappingRecorder::recordMappingPass(const vk::Rect2D& rectangle, bool clearImages, bool clearAttachments)
{
    VulkanBase& c = m_context;
    const vk::CommandBuffer cb = m_commandBuffer;
    const Frame& f = m_frame.frame;
    const uint64_t tileIndexCount = m_tileIndexList.size();
    if (m_groundModel == 1) {
        cb.setScissor(0, vk::Rect2D({0, 0}, f.nearestMap(0).extent()));
        m_engine.recordMeshMappingPass(cb, f, m_cameraGeometry.vertexBuffer.handle(), m_frame.cameraIndexBuffer.handle(),
                                       m_meshGeometry.vertexBuffer.handle(), m_meshGeometry.indexBuffer.handle(),
                                       &m_frame.pushConstants, m_frame.mappingDescriptorSets, tileIndexCount,
                                       m_meshGeometry.indexCount, rectangle, clearAttachments);
    } else {
        // The scissor limits drawing to the same rectangle that the pass receives as its render
        // area.
        cb.setScissor(0, rectangle);
        m_engine.recordDsmMappingPass(cb, f, m_cameraGeometry.vertexBuffer.handle(), m_frame.cameraIndexBuffer.handle(),
                                      &m_frame.pushConstants, m_frame.mappingDescriptorSets, tileIndexCount, rectangle,
                                      clearAttachments);
    }
    // vkCmdClearColorImage is not allowed inside a render pass, so the clears follow the finished
    // mapping pass. They leave the images in the colour attachment layout, which the sampling pass
    // expects because it loads the sampled colours instead of clearing them.
    if (!clearImages) return;
    const vk::ClearColorValue zero(std::array<float, 4>{0, 0, 0, 0});
    // one sampled-colour image per rank, as many ranks as NearestMap instances
    for (uint64_t k = 0; k < f.attachmentCount(T::NearestMap); ++k) clearColorImage(c, cb, f.nearestImage(k), zero);
    // The accumulated weight image exists just in the full blending configurations; for the others
    // the count is 0 and nothing is recorded.
    if (f.attachmentCount(T::AccumulatedBlendWeight)) clearColorImage(c, cb, f.image(T::AccumulatedBlendWeight, 0), zero);
}

} // namespace corv::vulkan
