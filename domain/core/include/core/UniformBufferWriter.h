#pragma once

#include <QByteArray>

#include <cstdint>
#include <cstring>
#include <functional>

namespace core::helpers {

// Packs the members of a material's uniform block in declaration order (std140-style rows of
// 16 bytes: a value that does not fit in the rest of the current row starts at the next one).
class UniformBufferWriter {
public:
    using WriteFunction = std::function<void(const void*)>;
    using Provider = std::function<void(const WriteFunction&)>;

    explicit UniformBufferWriter(QByteArray* buffer) : buffer(buffer) {}
    virtual ~UniformBufferWriter() = default;

    // Without a provider the member is skipped (the offset advances, nothing is written). A write
    // that would not fit in the buffer is dropped.
    void addOrSkipData(std::uint64_t size, const Provider& provider = {})
    {
        const int remainder = offset % 16;
        if (remainder != 0 && size > static_cast<std::uint64_t>(16 - remainder))
            offset += 16 - remainder;
        if (provider) {
            const int at = offset;
            provider([this, at, size](const void* data) {
                if (buffer && static_cast<std::uint64_t>(at) + size <= static_cast<std::uint64_t>(buffer->size()))
                    std::memcpy(buffer->data() + at, data, size);
            });
        }
        offset += static_cast<int>(size);
    }

private:
    // The tests read the write position without a public accessor.
    friend struct UniformBufferWriterProbe;

    QByteArray* buffer;
    int offset = 0;
};

} // namespace core::helpers
