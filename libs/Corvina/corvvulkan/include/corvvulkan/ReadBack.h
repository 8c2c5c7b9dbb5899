#pragma once

#include "corvvulkan/Image.h"

#include <image/Image.h>
#include <image/Matrix.h>

#include <memory>

namespace corv::vulkan {

// Planar read-back: one layer of rows x cols elements from a mapped range whose rows are `pitch`
// elements long. Element types int32_t, uint16_t and float; copied bit for bit.
template <typename T>
void readPlanarLayer(VulkanBase& context, vk::DeviceMemory memory, corv::image::Matrix<T>& layer, uint64_t mappedSize,
                     uint64_t offset, uint64_t pitch);

// Interleaved read-back of RGBA pixels (rows `pitch` pixels long) into the bands of an image that
// already has its size; the transfer set must hold one buffer. uint8_t, uint16_t and float.
template <typename T>
void readInterleavedImage(VulkanBase& context, const ImageTransferBuffers& transfer, corv::image::Image<T>& image);

// A new image of bandCount bands (at most 4) of width x height from a four-channel read-back, one
// per format: R8G8B8A8_UNORM (unsigned char), R16G16B16A16_UNORM (unsigned short) and
// R32G32B32A32_SFLOAT (float). On failure the destination stays empty.
template <vk::Format Format>
void convertInterleaved(uint64_t layerCount, uint64_t bandCount, vk::Extent2D tileExtent, VulkanBase& context,
                        const ImageTransferBuffers& transfer, std::unique_ptr<corv::image::ImageBase>& destination);

} // namespace corv::vulkan
