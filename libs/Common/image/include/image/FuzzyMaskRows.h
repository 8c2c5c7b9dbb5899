#pragma once

#include <cstdint>
#include <stdexcept>
#include <variant>
#include <vector>

namespace corv {

// The fuzzy masks of a stitching batch in three flat arrays. Row k owns the knots
// [rowOffsets[k], rowOffsets[k + 1]); cols and vals always have equal lengths.
struct FuzzyMaskStorageBuffer {
    std::vector<std::uint16_t> cols;
    std::vector<std::uint8_t> vals;
    std::vector<std::uint32_t> rowOffsets{0};
};

// Where an appended mask lies in the buffer: mask rows [firstRow, endRow), renumbered by the
// append offset, start at rowOffsets[firstRowOffsetIndex].
struct FuzzyMaskBufferRange {
    std::uint32_t firstRowOffsetIndex = 0;
    std::int16_t firstRow = 0;
    std::int16_t endRow = 0;

    friend bool operator==(const FuzzyMaskBufferRange&, const FuzzyMaskBufferRange&) = default;
};

struct FuzzyMaskOffset {
    std::int32_t x = 0; // subtracted from knot columns
    std::int32_t y = 0; // subtracted from row numbers
};

// A soft per-pixel weight (0 forbidden .. 255 fully usable) stored row by row as
// piecewise-linear functions of the column: sorted knots (column, value) per row.
struct PLRows {
    std::vector<std::uint16_t> cols;
    std::vector<std::uint8_t> vals;
    // Compact (16-bit) or wide (32-bit) row offsets: rowCount + 1 non-decreasing entries.
    std::variant<std::vector<std::uint16_t>, std::vector<std::uint32_t>> rowOffsets;
    std::int64_t rowCount = 0;

    // std::logic_error "PLRows::operator() out of bounds" for a row outside [0, rowCount);
    // 255 for a row without knots; the end knots' values outside them; linear in between.
    std::uint8_t operator()(std::int64_t row, std::int64_t col) const;

    // Appends the non-empty row span, shifted by offset, to the buffer. The shifted rows and
    // columns must stay in the signed 16-bit frame the buffer is read in (a column left of the
    // offset is stored as its 16-bit word), else std::runtime_error. A failed append leaves the
    // buffer as it was.
    FuzzyMaskBufferRange addToBuffer(FuzzyMaskStorageBuffer& buffer, FuzzyMaskOffset offset) const;
};

} // namespace corv
