#pragma once

// Device memory owners and texture objects of the CUDA modules. Allocation and copy calls report
// nothing by themselves: failures surface at the tasks' synchronisation points.

#include "Scheduler.h"

#include <cuda_runtime.h>

#include <cstddef>
#include <cstdint>

namespace processing {

// A pitched 2D device image; owns its memory.
template <typename T>
class CudaBufferPitched {
public:
    CudaBufferPitched() = default;
    CudaBufferPitched(std::size_t cols, std::size_t rows) { allocate(cols, rows); }
    ~CudaBufferPitched() { release(); }
    CudaBufferPitched(const CudaBufferPitched&) = delete;
    CudaBufferPitched& operator=(const CudaBufferPitched&) = delete;

    void allocate(std::size_t cols, std::size_t rows)
    {
        release();
        void* p = nullptr;
        std::size_t pitch = 0;
        if (cudaMallocPitch(&p, &pitch, cols * sizeof(T), rows) == cudaSuccess) {
            m_data = static_cast<T*>(p);
            m_pitchBytes = pitch;
        }
    }
    void release()
    {
        if (m_data) cudaFree(m_data);
        m_data = nullptr;
        m_pitchBytes = 0;
    }
    T* data() const { return m_data; }
    std::size_t pitchBytes() const { return m_pitchBytes; }
    int pitch() const { return static_cast<int>(m_pitchBytes / sizeof(T)); } // elements

private:
    T* m_data = nullptr;
    std::size_t m_pitchBytes = 0;
};

// A linear device array; owns its memory.
template <typename T>
class DeviceArray {
public:
    explicit DeviceArray(std::size_t count)
    {
        void* p = nullptr;
        if (count && cudaMalloc(&p, count * sizeof(T)) == cudaSuccess) m_data = static_cast<T*>(p);
    }
    ~DeviceArray()
    {
        if (m_data) cudaFree(m_data);
    }
    DeviceArray(const DeviceArray&) = delete;
    DeviceArray& operator=(const DeviceArray&) = delete;
    T* data() const { return m_data; }

private:
    T* m_data = nullptr;
};

// Clamp-addressed, point-sampled texture over a pitched buffer, read at integer coordinates.
class CudaTexture2D {
public:
    template <typename T>
    CudaTexture2D(const T* data, std::size_t cols, std::size_t rows, std::size_t pitchBytes)
    {
        cudaResourceDesc res{};
        res.resType = cudaResourceTypePitch2D;
        res.res.pitch2D.devPtr = const_cast<T*>(data);
        res.res.pitch2D.desc = cudaCreateChannelDesc<T>();
        res.res.pitch2D.width = cols;
        res.res.pitch2D.height = rows;
        res.res.pitch2D.pitchInBytes = pitchBytes;
        cudaTextureDesc tex{};
        tex.addressMode[0] = cudaAddressModeClamp;
        tex.addressMode[1] = cudaAddressModeClamp;
        tex.addressMode[2] = cudaAddressModeClamp;
        tex.filterMode = cudaFilterModePoint;
        tex.readMode = cudaReadModeElementType;
        tex.normalizedCoords = 0;
        m_resource = res;
        m_description = tex;
        if (cudaCreateTextureObject(&m_object, &m_resource, &m_description, nullptr) != cudaSuccess) m_object = 0;
    }
    template <typename T>
    explicit CudaTexture2D(const CudaBufferPitched<T>& buffer, std::size_t cols, std::size_t rows)
        : CudaTexture2D(buffer.data(), cols, rows, buffer.pitchBytes())
    {
    }
    ~CudaTexture2D()
    {
        if (m_object) cudaDestroyTextureObject(m_object);
    }
    CudaTexture2D(const CudaTexture2D&) = delete;
    CudaTexture2D& operator=(const CudaTexture2D&) = delete;
    cudaTextureObject_t object() const { return m_object; }

private:
    cudaResourceDesc m_resource{};
    cudaTextureDesc m_description{};
    cudaTextureObject_t m_object = 0;
};

// Device-side sampler over a texture, the counterpart of element::ClampSampler.
template <typename T>
struct TextureSampler {
    cudaTextureObject_t texture;
    __device__ __forceinline__ T operator()(int x, int y) const
    {
        return tex2D<T>(texture, static_cast<float>(x), static_cast<float>(y));
    }
};

inline dim3 toDim3(const Device::Shape& s) { return dim3(s.x, s.y, s.z); }
inline cudaStream_t streamOf(const Context& c) { return c.stream; }

} // namespace processing
