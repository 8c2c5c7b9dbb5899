#pragma once

#include "ioimage/ImageBuffer.h"
#include "ioimage/ImageProperties.h"

#include <memory>

namespace kwarel::ioimage {

// An image in memory: its properties and the buffer that holds its samples.
class Image {
public:
    // Throws InvalidArguments when properties and buffer layout disagree.
    Image(const ImageProperties& properties, const ImageBuffer& buffer);
    Image(const ImageProperties& properties, ImageBuffer&& buffer);

    const ImageProperties& properties() const { return properties_; }
    ImageProperties& properties() { return properties_; }
    const ImageBuffer& buffer() const { return buffer_; }
    ImageBuffer& buffer() { return buffer_; }

    std::unique_ptr<Image> clone() const { return std::make_unique<Image>(*this); }

    friend bool operator==(const Image& a, const Image& b)
    {
        return a.properties_ == b.properties_ && a.buffer_ == b.buffer_;
    }

private:
    void checkCompatible() const;

    ImageProperties properties_;
    ImageBuffer buffer_;
};

using ImagePtr = std::unique_ptr<Image>;

} // namespace kwarel::ioimage
