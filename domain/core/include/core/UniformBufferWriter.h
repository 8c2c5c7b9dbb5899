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

    explicit UniformBufferWriter(QByteArray* buffer) : m_buffer(buffer) {}
    virtual ~UniformBufferWriter() = default;

    // Without a provider the member is skipped (the offset advances, nothing is written). A write
    // that would not fit in the buffer is dropped.
    void addOrSkipData(std::uint64_t size, const Provider& provider = {})
    {
        const int remainder = m_offset % 16;
        if (remainder != 0 && size > static_cast<std::uint64_t>(16 - remainder))
            m_offset += 16 - remainder;
        if (provider) {
            const int offset = m_offset;
            provider([this, offset, size](const void* data) {
                if (m_buffer && static_cast<std::uint64_t>(offset) + size <= static_cast<std::uint64_t>(m_buffer->size()))
                    std::memcpy(m_buffer->data() + offset, data, size);
            });
        }
        m_offset += static_cast<int>(size);
    }
    int offset() const { return m_offset; }

private:
    QByteArray* m_buffer;
    int m_offset = 0;
};

} // namespace core::helpers
