/*
 * Copies pixels from mapped transfer memory into CPU images. MappedRange keeps the memory mapped
 * during each copy and unmaps it on every way out, exceptions included. readPlanarLayer copies one
 * channel row by row, readInterleavedImage splits four-channel texels into separate bands, and
 * convertInterleaved picks the element type from the Vulkan format and returns a new image. The
 * GPU must have finished writing the buffers before any of them runs, because nothing here waits
 * for it.
 */
#include "corvvulkan/ReadBack.h"

#include <cstring>

namespace corv::vulkan {

namespace {

// Maps a range for the life of the object; a failed mapping throws and leaves nothing mapped.
class MappedRange {
public:
    // Vulkan does not allow memory that is already mapped to be mapped again, so no second range
    // on the same memory may exist while this object lives.
    MappedRange(vk::Device device, vk::DeviceMemory memory, uint64_t offset, uint64_t size)
        : m_device(device), m_memory(memory)
    {
        // If this throws, the destructor does not run, so memory that was not mapped is not
        // unmapped either.
        if (m_device.mapMemory(memory, offset, size, {}, &m_data) != vk::Result::eSuccess)
            throw std::runtime_error("Could not map buffer memory.");
    }
    ~MappedRange() { m_device.unmapMemory(m_memory); }
    // A copy would unmap the same memory a second time in its destructor.
    MappedRange(const MappedRange&) = delete;
    MappedRange& operator=(const MappedRange&) = delete;
    template <typename T>
    const T* data() const
    {
        return static_cast<const T*>(m_data);
    }

private:
    vk::Device m_device;
    vk::DeviceMemory m_memory;
    void* m_data = nullptr;
};

} // namespace

// offset and mappedSize are in bytes, while pitch counts elements of T from one source row to the
// next. With a pitch of 1024 and 1000 columns, row 2 is read from element 2048 and lands at
// element 2000 of the tightly packed layer.
template <typename T>
void readPlanarLayer(VulkanBase& context, vk::DeviceMemory memory, corv::image::Matrix<T>& layer, uint64_t mappedSize,
                     uint64_t offset, uint64_t pitch)
{
    const uint64_t rows = uint64_t(layer.rows()), cols = uint64_t(layer.cols());
    if (mappedSize < rows * cols * sizeof(T)) throw std::runtime_error("Incompatible layer and buffer sizes.");
    const MappedRange mapped(context.device(), memory, offset, mappedSize);
    const T* source = mapped.data<T>();
    for (uint64_t r = 0; r < rows; ++r) std::memcpy(layer.data() + r * cols, source + r * pitch, cols * sizeof(T));
}

template <typename T>
void readInterleavedImage(VulkanBase& context, const ImageTransferBuffers& transfer, corv::image::Image<T>& image)
{
    const uint64_t n = image.bandCount(), rows = uint64_t(image.rows()), cols = uint64_t(image.cols());
    // Buffer 0 is the one that gets read, so a transfer with several layers is refused rather than
    // cut down to its first.
    if (transfer.stride() < n * rows * cols * sizeof(T) || transfer.bufferCount() > 1)
        throw std::runtime_error("Incompatible vulkan buffer and eigen image sizes");
    const MappedRange mapped(context.device(), transfer.memory(), 0, transfer.stride());
    const T* source = mapped.data<T>();
    // The source rows are as wide as the transferred image, which may be wider than the
    // destination.
    const uint64_t pitch = transfer.extent().width;
    for (uint64_t i = 0; i < n; ++i) {
        auto& pixels = image.band(i).pixels;
        // Source texels have four channels whatever the band count, hence the factor 4. With a
        // pitch of 256, row 1, column 2 and band 3 give (256 + 2) * 4 + 3 = 1035. With fewer bands
        // the remaining channels are skipped.
        for (Eigen::Index r = 0; r < pixels.rows(); ++r)
            for (Eigen::Index c = 0; c < pixels.cols(); ++c) pixels(r, c) = source[(uint64_t(r) * pitch + c) * 4 + i];
    }
}

// The templates are defined in this source file, so other files can link just the element types
// instantiated here.
template void readPlanarLayer<int32_t>(VulkanBase&, vk::DeviceMemory, corv::image::Matrix<int32_t>&, uint64_t,
                                       uint64_t, uint64_t);
template void readPlanarLayer<uint16_t>(VulkanBase&, vk::DeviceMemory, corv::image::Matrix<uint16_t>&, uint64_t,
                                        uint64_t, uint64_t);
template void readPlanarLayer<float>(VulkanBase&, vk::DeviceMemory, corv::image::Matrix<float>&, uint64_t, uint64_t,
                                     uint64_t);
template void readInterleavedImage<uint8_t>(VulkanBase&, const ImageTransferBuffers&, corv::image::Image<uint8_t>&);
template void readInterleavedImage<uint16_t>(VulkanBase&, const ImageTransferBuffers&, corv::image::Image<uint16_t>&);
template void readInterleavedImage<float>(VulkanBase&, const ImageTransferBuffers&, corv::image::Image<float>&);

namespace {
template <typename T>
void convertAs(uint64_t bandCount, vk::Extent2D extent, VulkanBase& context, const ImageTransferBuffers& transfer,
               std::unique_ptr<corv::image::ImageBase>& destination)
{
    auto image = std::make_unique<corv::image::Image<T>>();
    // Height becomes the row count and width the column count.
    image->resize(bandCount, extent.height, extent.width, true);
    readInterleavedImage(context, transfer, *image);
    // The caller's pointer is set after the read has succeeded, so an exception does not hand out
    // a half-filled image.
    destination = std::move(image);
}
} // namespace

// Both checks come before the reset, so a refused call leaves the caller's old image in place.
// After the reset the old image is gone, and a failing read leaves destination empty.
template <vk::Format Format>
void convertInterleaved(uint64_t layerCount, uint64_t bandCount, vk::Extent2D tileExtent, VulkanBase& context,
                        const ImageTransferBuffers& transfer, std::unique_ptr<corv::image::ImageBase>& destination)
{
    if (layerCount > 1) throw std::runtime_error("Multilayer " + vk::to_string(Format) + " not supported");
    // Texels hold four channels; a fifth band would take values from the neighbouring texel.
    if (bandCount > 4) throw std::logic_error("Expected output band count <= 4 but was " + std::to_string(bandCount));
    destination.reset();
    if constexpr (Format == vk::Format::eR8G8B8A8Unorm)
        convertAs<uint8_t>(bandCount, tileExtent, context, transfer, destination);
    else if constexpr (Format == vk::Format::eR16G16B16A16Unorm)
        convertAs<uint16_t>(bandCount, tileExtent, context, transfer, destination);
    else
        convertAs<float>(bandCount, tileExtent, context, transfer, destination);
}

// A further format needs an instantiation here and, unless it holds floats, its own branch above;
// the last branch treats the data as float.
template void convertInterleaved<vk::Format::eR8G8B8A8Unorm>(uint64_t, uint64_t, vk::Extent2D, VulkanBase&,
                                                              const ImageTransferBuffers&,
                                                              std::unique_ptr<corv::image::ImageBase>&);
template void convertInterleaved<vk::Format::eR16G16B16A16Unorm>(uint64_t, uint64_t, vk::Extent2D, VulkanBase&,
                                                                  const ImageTransferBuffers&,
                                                                  std::unique_ptr<corv::image::ImageBase>&);
template void convertInterleaved<vk::Format::eR32G32B32A32Sfloat>(uint64_t, uint64_t, vk::Extent2D, VulkanBase&,
                                                                   const ImageTransferBuffers&,
                                                                   std::unique_ptr<corv::image::ImageBase>&);

} // namespace corv::vulkan
