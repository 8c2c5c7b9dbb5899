#pragma once

#include "ioimage/MemoryLayout.h"

#include <cstdint>
#include <memory>

namespace kwarel::ioimage {

template <typename T>
struct ChannelView;

class ImageBuffer {
public:
    struct ZeroFilled {};

    ImageBuffer() = default;
    explicit ImageBuffer(const MemoryLayout& layout);  // contents undefined
    ImageBuffer(const MemoryLayout& layout, ZeroFilled);
    // Takes ownership of `data`; throws InvalidArguments when `length` differs from the layout's.
    ImageBuffer(const MemoryLayout& layout, std::unique_ptr<uint8_t[]> data, int64_t length);

    ImageBuffer(const ImageBuffer& other);
    ImageBuffer(ImageBuffer&& other) noexcept;
    ImageBuffer& operator=(const ImageBuffer& other);
    ImageBuffer& operator=(ImageBuffer&& other) noexcept;

    const MemoryLayout& layout() const { return layout_; }
    MemoryLayout& layout() { return layout_; }
    const uint8_t* data() const { return data_.get(); }
    uint8_t* data() { return data_.get(); }
    int64_t length() const { return length_; }

    // A typed, strided view of one physical channel (defined in ioimage/ChannelView.h).
    template <typename T>
    ChannelView<T> channelView(int64_t physicalChannel) const;

    friend bool operator==(const ImageBuffer& a, const ImageBuffer& b);

private:
    MemoryLayout layout_;
    std::unique_ptr<uint8_t[]> data_;
    int64_t length_ = 0;
};

} // namespace kwarel::ioimage
