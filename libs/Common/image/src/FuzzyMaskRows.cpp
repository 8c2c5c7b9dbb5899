#include "image/FuzzyMaskRows.h"

#include <cmath>
#include <limits>
#include <string>

namespace corv {
namespace {

template <class Offsets>
std::uint8_t valueAt(const PLRows& mask, const Offsets& offsets, std::int64_t row, std::int64_t col)
{
    // A mask whose offset list is shorter than rowCount + 1 counts its missing rows as out of
    // bounds too, rather than reading past the list.
    if (row < 0 || row >= mask.rowCount || static_cast<std::size_t>(row) + 1 >= offsets.size())
        throw std::logic_error("PLRows::operator() out of bounds");
    const std::size_t first = offsets[static_cast<std::size_t>(row)];
    const std::size_t end = offsets[static_cast<std::size_t>(row) + 1];
    // a row without knots (first == end; a decreasing pair of a damaged mask reads the same way)
    if (first >= end)
        return 255;
    // a damaged mask whose offsets point past its knots is refused instead of read out of bounds
    if (end > mask.cols.size() || end > mask.vals.size())
        throw std::logic_error("PLRows::operator() knot table shorter than its row offsets");
    const std::size_t last = end - 1;
    if (col <= mask.cols[first])
        return mask.vals[first];
    if (col >= mask.cols[last])
        return mask.vals[last];
    std::size_t lo = first, hi = last;
    while (hi - lo > 1) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (col <= mask.cols[mid])
            hi = mid;
        else
            lo = mid;
    }
    const int a = mask.vals[lo], b = mask.vals[hi];
    if (a == b)
        return static_cast<std::uint8_t>(a);
    const float t = static_cast<float>(b - a) * static_cast<float>(col - mask.cols[lo]) /
                    static_cast<float>(mask.cols[hi] - mask.cols[lo]);
    return static_cast<std::uint8_t>((a + static_cast<int>(std::round(t))) & 0xFF);
}

template <class Offsets>
FuzzyMaskBufferRange append(const PLRows& mask, const Offsets& o, FuzzyMaskStorageBuffer& buffer,
                            FuzzyMaskOffset offset)
{
    if (mask.rowCount > 65535)
        throw std::runtime_error("PLRows::addToBuffer too many rows: " + std::to_string(mask.rowCount));
    if (buffer.cols.size() != buffer.vals.size())
        throw std::logic_error("violated invariant buffer.cols.size() == buffer.vals.size()");
    // Fault mended: a malformed buffer or mask would be read past its tables; refused, the buffer untouched.
    if (buffer.rowOffsets.empty())
        throw std::logic_error("violated invariant buffer.rowOffsets is not empty");
    const auto rowCount = static_cast<std::size_t>(mask.rowCount < 0 ? 0 : mask.rowCount);
    if (o.size() < rowCount + 1)
        throw std::logic_error("PLRows::addToBuffer row offsets shorter than the row count");

    std::size_t end = rowCount;
    while (end > 0 && o[end - 1] == o[end])
        --end;
    std::size_t first = 0;
    while (first < end && o[first] == o[first + 1])
        ++first;
    if (end == 0)
        first = 0;
    if (o[end] > mask.cols.size() || o[end] > mask.vals.size())
        throw std::logic_error("PLRows::addToBuffer knot table shorter than its row offsets");

    // The buffer holds 16-bit positions, which the stitching's mapping shader reads as signed
    // rows and columns from the image centre: refuse what would not fit that frame instead of
    // storing it wrapped. A wrapped column or row puts the mask's soft edge on the far side of
    // the image, so the blend fades the wrong pixels of the mosaic.
    constexpr std::int64_t frameLow = std::numeric_limits<std::int16_t>::min();
    constexpr std::int64_t frameHigh = std::numeric_limits<std::int16_t>::max();
    const std::int64_t firstRow = static_cast<std::int64_t>(first) - offset.y;
    const std::int64_t endRow = static_cast<std::int64_t>(end) - offset.y;
    if (firstRow < frameLow || endRow > frameHigh)
        throw std::runtime_error("PLRows::addToBuffer rows outside the 16-bit frame: " + std::to_string(firstRow) +
                                 " to " + std::to_string(endRow));
    for (std::size_t k = o[first]; k < o[end]; ++k) {
        const std::int64_t c = static_cast<std::int64_t>(mask.cols[k]) - offset.x;
        if (c < frameLow || c > frameHigh)
            throw std::runtime_error("PLRows::addToBuffer column outside the 16-bit frame: " + std::to_string(c));
    }

    const FuzzyMaskBufferRange range{static_cast<std::uint32_t>(buffer.rowOffsets.size() - 1),
                                     static_cast<std::int16_t>(firstRow), static_cast<std::int16_t>(endRow)};
    const std::size_t colsSize = buffer.cols.size(), valsSize = buffer.vals.size();
    const std::size_t offsetsSize = buffer.rowOffsets.size();
    try {
        for (std::size_t r = first; r < end; ++r) {
            const std::uint64_t next = std::uint64_t(buffer.rowOffsets.back()) + (o[r + 1] - o[r]);
            if (next > std::numeric_limits<std::uint32_t>::max())
                throw std::runtime_error("too many rows for FuzzyMaskStorageBuffer");
            buffer.rowOffsets.push_back(static_cast<std::uint32_t>(next));
        }
        for (std::size_t k = o[first]; k < o[end]; ++k) {
            buffer.cols.push_back(static_cast<std::uint16_t>(mask.cols[k] - offset.x));
            buffer.vals.push_back(mask.vals[k]);
        }
    } catch (...) {
        buffer.cols.resize(colsSize);
        buffer.vals.resize(valsSize);
        buffer.rowOffsets.resize(offsetsSize);
        throw;
    }
    return range;
}

} // namespace

std::uint8_t PLRows::operator()(std::int64_t row, std::int64_t col) const
{
    return std::visit([&](const auto& offsets) { return valueAt(*this, offsets, row, col); }, rowOffsets);
}

FuzzyMaskBufferRange PLRows::addToBuffer(FuzzyMaskStorageBuffer& buffer, FuzzyMaskOffset offset) const
{
    return std::visit([&](const auto& offsets) { return append(*this, offsets, buffer, offset); }, rowOffsets);
}

} // namespace corv
