/*
 * Describes how the samples of an image lie in a buffer and works out the distance from one row to
 * the next. The constructors lead back to the first one, which sets a stride without padding; the
 * others may then replace it with an aligned or a given stride.
 */
#include "ioimage/MemoryLayout.h"

#include <cmath>

namespace kwarel::ioimage {
namespace {

int64_t alignedStride(int64_t rowBytes, int32_t alignment)
{
    // Rounds up to whole blocks: 10 bytes at alignment 4 make 2.5, so 3 blocks and a stride of 12.
    // A row of 12 bytes stays at 12.
    const auto blocks = static_cast<int32_t>(std::ceil(static_cast<float>(rowBytes) / static_cast<float>(alignment)));
    return static_cast<int64_t>(alignment) * blocks;
}

} // namespace

MemoryLayout::MemoryLayout(int64_t rows, int64_t columns, int64_t channels, MemoryOrder order, int64_t pixelSize_,
                           int64_t bandStride_, std::vector<int32_t> channelsOrder_)
    : rowCount(rows), columnCount(columns), channelCount(channels), memoryOrder(order), pixelSize(pixelSize_),
      bandStride(bandStride_), channelsOrder(std::move(channelsOrder_))
{
    rowStride = columnCount * pixelStep();
}

MemoryLayout::MemoryLayout(int64_t rows, int64_t columns, int64_t channels, MemoryOrder order, int64_t pixelSize_,
                           int64_t bandStride_, std::vector<int32_t> channelsOrder_, int32_t rowAlignment)
    : MemoryLayout(rows, columns, channels, order, pixelSize_, bandStride_, std::move(channelsOrder_))
{
    rowStride = alignedStride(columnCount * pixelStep(), rowAlignment);
}

// Height becomes the row count and width the column count. The namespace before pixelSize is
// needed because the member of that name would hide the function.
MemoryLayout::MemoryLayout(const BasicImageProperties& p, MemoryOrder order, int64_t bandStride_,
                           std::vector<int32_t> channelsOrder_)
    : MemoryLayout(p.height, p.width, p.channels, order, ioimage::pixelSize(p.pixelType), bandStride_,
                   std::move(channelsOrder_))
{
}

MemoryLayout::MemoryLayout(const BasicImageProperties& p, MemoryOrder order, int64_t bandStride_,
                           std::vector<int32_t> channelsOrder_, int64_t rowStride_)
    : MemoryLayout(p, order, bandStride_, std::move(channelsOrder_))
{
    // Taken as given, in place of the packed stride set by the delegated constructor.
    rowStride = rowStride_;
}

// As a constructor this would differ from the one above only in the integer type of its last
// argument, an alignment here and a full stride there.
MemoryLayout MemoryLayout::aligned(const BasicImageProperties& p, MemoryOrder order, int64_t bandStride,
                                   std::vector<int32_t> channelsOrder, int32_t rowAlignment)
{
    MemoryLayout layout(p, order, bandStride, std::move(channelsOrder));
    layout.rowStride = alignedStride(layout.columnCount * layout.pixelStep(), rowAlignment);
    return layout;
}

std::ostream& operator<<(std::ostream& out, const MemoryLayout& layout)
{
    out << "rowCount = " << layout.rowCount << '\n'
        << "columnCount = " << layout.columnCount << '\n'
        << "channelCount = " << layout.channelCount << '\n'
        << "memoryOrder = " << static_cast<int32_t>(layout.memoryOrder) << '\n'
        << "pixelSize = " << layout.pixelSize << '\n'
        << "bandStride = " << layout.bandStride << '\n'
        << "channelsOrder = { ";
    for (const auto channel : layout.channelsOrder) out << channel << ' ';
    out << "}\n"
        << "rowStride = " << layout.rowStride << '\n';
    return out;
}

} // namespace kwarel::ioimage
