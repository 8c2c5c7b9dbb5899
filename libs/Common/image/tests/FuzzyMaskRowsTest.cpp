/*
 * Exercises appending sparse mask rows to a shared FuzzyMaskStorageBuffer and reading a mask value
 * at a pixel. addToBuffer subtracts the offset from rows and columns, drops empty rows at both
 * ends, rebases the row offsets onto the knots already stored, and returns where the mask's
 * offsets start and which rows it covers. One buffer takes several masks in turn, and a refused
 * mask must leave it as it was.
 */
#include "image/FuzzyMaskRows.h"

#include <gtest/gtest.h>

using namespace corv;

namespace {

// Rows 0 and 3 are empty, row 1 owns the knots at columns 10 and 20, and row 2 those at 3, 7 and
// 9. The flag only switches the offsets between 32 and 16 bits, so both variants must give the
// same buffer.
PLRows sample(bool wide)
{
    PLRows mask;
    mask.rowCount = 4;
    mask.cols = {10, 20, 3, 7, 9};
    mask.vals = {0, 255, 10, 20, 30};
    if (wide)
        mask.rowOffsets = std::vector<std::uint32_t>{0, 0, 2, 5, 5};
    else
        mask.rowOffsets = std::vector<std::uint16_t>{0, 0, 2, 5, 5};
    return mask;
}

} // namespace

TEST(FuzzyMaskRowsTest, AppendTrimsEmptyEndRows)
{
    for (bool wide : {false, true}) {
        FuzzyMaskStorageBuffer buffer;
        const auto range = sample(wide).addToBuffer(buffer, {2, 100});
        // The end row is exclusive: the kept rows 1 and 2 become 1 - 100 = -99 and 2 - 100 = -98,
        // so the range ends at -97.
        EXPECT_EQ(range, (FuzzyMaskBufferRange{0, -99, -97}));
        EXPECT_EQ(buffer.rowOffsets, (std::vector<std::uint32_t>{0, 2, 5}));
        EXPECT_EQ(buffer.cols, (std::vector<std::uint16_t>{8, 18, 1, 5, 7}));
        EXPECT_EQ(buffer.vals, (std::vector<std::uint8_t>{0, 255, 10, 20, 30}));
        const auto second = sample(wide).addToBuffer(buffer, {0, 0});
        // The second mask begins at the entry that closed the first. Both share the offset 5, and
        // only 5 + 2 = 7 and 5 + 5 = 10 are added.
        EXPECT_EQ(second.firstRowOffsetIndex, 2u);
        EXPECT_EQ(buffer.rowOffsets.back(), 10u);
    }
}

TEST(FuzzyMaskRowsTest, EmptyRowsInsideAreKept)
{
    PLRows mask;
    mask.rowCount = 3;
    mask.cols = {1, 2};
    mask.vals = {5, 6};
    // Row 1 has no knots but lies between rows that do. Its repeated offset 1 must stay, or row 2
    // would move up by one.
    mask.rowOffsets = std::vector<std::uint16_t>{0, 1, 1, 2};
    FuzzyMaskStorageBuffer buffer;
    EXPECT_EQ(mask.addToBuffer(buffer, {0, 0}), (FuzzyMaskBufferRange{0, 0, 3}));
    EXPECT_EQ(buffer.rowOffsets, (std::vector<std::uint32_t>{0, 1, 1, 2}));
}

TEST(FuzzyMaskRowsTest, AllRowsEmpty)
{
    PLRows mask;
    mask.rowCount = 3;
    mask.rowOffsets = std::vector<std::uint16_t>{0, 0, 0, 0};
    FuzzyMaskStorageBuffer buffer;
    buffer.rowOffsets = {0, 4};
    buffer.cols = {1, 2, 3, 4};
    buffer.vals = {1, 2, 3, 4};
    // Equal begin and end rows, both 0 - 7, mean that nothing is covered. The index still points
    // at the last existing offset, and the buffer does not grow.
    EXPECT_EQ(mask.addToBuffer(buffer, {0, 7}), (FuzzyMaskBufferRange{1, -7, -7}));
    EXPECT_EQ(buffer.rowOffsets.size(), 2u);
    EXPECT_EQ(buffer.cols.size(), 4u);
}

TEST(FuzzyMaskRowsTest, RefusalsLeaveTheBuffer)
{
    PLRows big;
    big.rowCount = 65536;
    // These rows are all empty and would trim to nothing, yet their number alone is refused.
    big.rowOffsets = std::vector<std::uint32_t>(65537, 0);
    FuzzyMaskStorageBuffer buffer;
    try {
        big.addToBuffer(buffer, {});
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "PLRows::addToBuffer too many rows: 65536");
    }
    EXPECT_EQ(buffer.rowOffsets, (std::vector<std::uint32_t>{0}));

    FuzzyMaskStorageBuffer broken;
    // A column without a value breaks the buffer's own pairing. That is a logic_error, unlike the
    // runtime_error for an unsuitable mask or offset.
    broken.cols = {1};
    try {
        sample(false).addToBuffer(broken, {});
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "violated invariant buffer.cols.size() == buffer.vals.size()");
    }

    // Rows and columns that leave the signed 16-bit frame are refused, the buffer unchanged.
    FuzzyMaskStorageBuffer frame;
    // For x, 10 + 32758 = 32768 is one above the signed range and 3 - 32772 = -32769 one below it.
    // For y, row 1 lands at -39999 or 40001.
    for (const FuzzyMaskOffset offset : {FuzzyMaskOffset{-32758, 0}, FuzzyMaskOffset{32772, 0},
                                         FuzzyMaskOffset{0, 40000}, FuzzyMaskOffset{0, -40000}})
        EXPECT_THROW(sample(false).addToBuffer(frame, offset), std::runtime_error) << offset.x << " " << offset.y;
    EXPECT_EQ(frame.rowOffsets, (std::vector<std::uint32_t>{0}));
    EXPECT_TRUE(frame.cols.empty());
    EXPECT_TRUE(frame.vals.empty());
}

// Columns left of the offset (counted from an image centre) are kept as their 16-bit words; the
// frame's edges are kept too.
TEST(FuzzyMaskRowsTest, ColumnsLeftOfTheOffsetAreSignedWords)
{
    FuzzyMaskStorageBuffer buffer;
    EXPECT_EQ(sample(false).addToBuffer(buffer, {4, 0}), (FuzzyMaskBufferRange{0, 1, 3}));
    // The knot at column 3 becomes 3 - 4 = -1, stored as 65535. Raw words within a row therefore
    // need not ascend; they do so once read as signed.
    EXPECT_EQ(buffer.cols, (std::vector<std::uint16_t>{6, 16, 65535, 3, 5}));
    FuzzyMaskStorageBuffer edges;
    EXPECT_EQ(sample(false).addToBuffer(edges, {-32747, 0}).endRow, 3);
    EXPECT_EQ(edges.cols.front(), 32757u);
    // 20 + 32747 = 32767 is the highest column that fits.
    EXPECT_EQ(edges.cols[1], 32767u);
    FuzzyMaskStorageBuffer low;
    (void)sample(false).addToBuffer(low, {32771, 0});
    EXPECT_EQ(low.cols[2], 32768u); // 3 - 32771 = -32768
}

TEST(FuzzyMaskRowsTest, OffsetOverflowRollsBack)
{
    FuzzyMaskStorageBuffer buffer;
    // The first kept row adds two knots: 4294967294 + 2 = 4294967296, one more than a 32-bit
    // offset can hold. The sizes checked at the end show that no part of the mask stays behind.
    buffer.rowOffsets = {0, 4294967294u};
    buffer.cols.assign(3, 0); // the invariant on the last offset is not needed for this check
    buffer.vals.assign(3, 0);
    try {
        sample(true).addToBuffer(buffer, {});
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "too many rows for FuzzyMaskStorageBuffer");
    }
    EXPECT_EQ(buffer.rowOffsets.size(), 2u);
    EXPECT_EQ(buffer.cols.size(), 3u);
}

TEST(FuzzyMaskRowsTest, ValueAtAPixel)
{
    const PLRows mask = sample(false);
    // Without knots there is nothing to interpolate, and the value is 255.
    EXPECT_EQ(mask(0, 5), 255);   // row without knots
    EXPECT_EQ(mask(1, -4), 0);    // left of the first knot
    EXPECT_EQ(mask(1, 30), 255);  // right of the last knot
    EXPECT_EQ(mask(1, 15), 128);  // 127.5 rounds half away from zero
    EXPECT_EQ(mask(1, 11), 26);   // 25.5 -> 26
    // Column 8 lies halfway between the knots 7 (value 20) and 9 (value 30).
    EXPECT_EQ(mask(2, 8), 25);
    EXPECT_EQ(mask(2, 7), 20);
    // Valid rows are 0 to 3. A row outside them throws, whereas a column outside the knots is
    // accepted.
    EXPECT_THROW(mask(4, 0), std::logic_error);
    EXPECT_THROW(mask(-1, 0), std::logic_error);
}
