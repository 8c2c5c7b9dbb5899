/*
 * Owns the bytes of an image together with the layout that describes them. The constructors tie
 * the length to the layout's bufferLength, and an empty buffer has a null pointer and length 0.
 * Copies are deep, moves hand over the allocation.
 */
#include "ioimage/ImageBuffer.h"

#include "ioimage/Errors.h"

#include <algorithm>
#include <cstring>

namespace kwarel::ioimage {
namespace {

std::unique_ptr<uint8_t[]> allocate(int64_t length)
{
    // The bytes are left uninitialised; the ZeroFilled constructor clears them.
    return length > 0 ? std::unique_ptr<uint8_t[]>(new uint8_t[static_cast<size_t>(length)]) : nullptr;
}

} // namespace

ImageBuffer::ImageBuffer(const MemoryLayout& layout)
    : layout_(layout), data_(allocate(layout.bufferLength())), length_(data_ ? layout.bufferLength() : 0)
{
}

ImageBuffer::ImageBuffer(const MemoryLayout& layout, ZeroFilled) : ImageBuffer(layout)
{
    if (data_) std::memset(data_.get(), 0, static_cast<size_t>(length_));
}

ImageBuffer::ImageBuffer(const MemoryLayout& layout, std::unique_ptr<uint8_t[]> data, int64_t length)
{
    // Checked before data is moved from, so a refused caller keeps its allocation.
    if (length != layout.bufferLength())
        throw InvalidArguments("Injected buffer length incompatible with memory layout");
    layout_ = layout;
    data_ = length > 0 ? std::move(data) : nullptr;
    length_ = length;
}

ImageBuffer::ImageBuffer(const ImageBuffer& other)
    : layout_(other.layout_), data_(allocate(other.length_)), length_(other.length_)
{
    if (length_ > 0) std::memcpy(data_.get(), other.data_.get(), static_cast<size_t>(length_));
}

ImageBuffer::ImageBuffer(ImageBuffer&& other) noexcept
    : layout_(std::move(other.layout_)), data_(std::move(other.data_)), length_(other.length_)
{
    // The source has no bytes left, and a length still set would make a later copy read from null.
    other.length_ = 0;
}

ImageBuffer& ImageBuffer::operator=(const ImageBuffer& other)
{
    if (this == &other) return *this;
    if (length_ != other.length_) {
        // Buffers of equal length reuse their memory. Allocating before length_ changes leaves the
        // object as it was if memory runs out.
        data_ = allocate(other.length_);
        length_ = other.length_;
    }
    layout_ = other.layout_;
    if (length_ > 0) std::memcpy(data_.get(), other.data_.get(), static_cast<size_t>(length_));
    return *this;
}

ImageBuffer& ImageBuffer::operator=(ImageBuffer&& other) noexcept
{
    // The old contents end up in other and are freed with it.
    std::swap(layout_, other.layout_);
    std::swap(data_, other.data_);
    std::swap(length_, other.length_);
    return *this;
}

bool operator==(const ImageBuffer& a, const ImageBuffer& b)
{
    return a.layout_ == b.layout_ && a.length_ == b.length_ &&
           (a.length_ == 0 || std::memcmp(a.data_.get(), b.data_.get(), static_cast<size_t>(a.length_)) == 0);
}

} // namespace kwarel::ioimage
