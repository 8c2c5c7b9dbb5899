#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kwarel::calibration {

// Descriptors of one image, one row per keypoint. Type 0 (LDAH): 128-bit binary codes, 2 words per
// row. Type 1 (SIFT): 128 float32 values held in 64 words per row.
class DescMat {
public:
    std::uint8_t type = 0;
    std::uint64_t wordsPerRow = 2;
    std::vector<std::uint64_t> words;
    std::int64_t rows = 0;

    DescMat() = default;
    DescMat(std::int64_t rowCount, std::uint8_t descriptorType) { resize(rowCount, descriptorType); }

    // New words are zero, existing ones kept.
    void resize(std::int64_t rowCount, std::uint8_t descriptorType);
    void clear();
    std::uint64_t* row(std::int64_t i) { return words.data() + static_cast<std::size_t>(i) * wordsPerRow; }
    const std::uint64_t* row(std::int64_t i) const
    {
        return words.data() + static_cast<std::size_t>(i) * wordsPerRow;
    }
    std::uint64_t rowBytes() const { return wordsPerRow * 8; }
    std::uint64_t byteSize() const { return words.size() * 8; }
    bool empty() const { return words.empty(); }
    bool isBinary() const { return type == 0; }
    std::uint8_t descriptorType() const { return type; }
    // Copies row src of this matrix to row dst of destination. Throws "Invalid index into DescMat"
    // (checked first) or "Cannot assign to DescMat of different type".
    void copyRow(std::int64_t src, DescMat& destination, std::int64_t dst) const;
    // Appends all rows of other; throws when the widths differ and this matrix holds words.
    void append(const DescMat& other);

private:
    static std::uint64_t wordsForType(std::uint8_t descriptorType) { return descriptorType == 0 ? 2 : 64; }
};

// Row i of a SIFT matrix as its 128 float32 values, in memory order.
inline const float* floatRow(const DescMat& m, std::int64_t i) { return reinterpret_cast<const float*>(m.row(i)); }
inline float* floatRow(DescMat& m, std::int64_t i) { return reinterpret_cast<float*>(m.row(i)); }

} // namespace kwarel::calibration
