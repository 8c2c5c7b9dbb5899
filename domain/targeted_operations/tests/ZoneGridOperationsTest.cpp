/*
 * Checks the editing, resampling and counting operations on zone grids, where 0 is outside, 250 an
 * obstacle, 251 an empty cell and low numbers are zones. Small grids are written as nested lists,
 * changed in place by the operation and read back as lists for comparison. Fill, expand and
 * denoise are also run on random grids against the same result built from OpenCV calls. For that,
 * asMat lays a matrix over the image's own pixels, so what OpenCV writes shows up in the image.
 */
#include "targeted_operations/helpers/ZoneGridOperations.h"

#include <opencv2/imgproc.hpp>

#include <QImage>

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace tops::helpers;

namespace {

// The width comes from the first row, so there must be at least one row and the others must be no
// shorter.
QImage grid(const std::vector<std::vector<int>>& rows)
{
    QImage image(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.scanLine(y)[x] = static_cast<uchar>(rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
    return image;
}

// Reading cell by cell leaves out the padding bytes that QImage puts at the end of rows, and ints
// make a failed comparison print as numbers.
std::vector<std::vector<int>> values(const QImage& image)
{
    std::vector<std::vector<int>> rows(static_cast<std::size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            rows[static_cast<std::size_t>(y)].push_back(image.constScanLine(y)[x]);
    return rows;
}

// The matrix borrows the pixels and must not outlive the image. bits() first detaches an image
// that shares its data, so writing through the matrix leaves other copies alone. The row step is
// bytesPerLine, because rows are padded to four bytes: a width of 11 takes 12.
cv::Mat asMat(QImage& image)
{
    return cv::Mat(image.height(), image.width(), CV_8UC1, image.bits(), static_cast<std::size_t>(image.bytesPerLine()));
}

// Repeating a value in the palette raises its share: with 2, 3, 3, 3, 4, 0 half of the cells are
// expected to be 3. The palette must not be empty.
QImage randomGrid(int n, std::mt19937& rng, std::vector<int> palette)
{
    std::uniform_int_distribution<std::size_t> pick(0, palette.size() - 1);
    QImage image(n, n, QImage::Format_Grayscale8);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            image.scanLine(y)[x] = static_cast<uchar>(palette[pick(rng)]);
    return image;
}

// Each comparison adds 0 or 1. The loop follows the size of a, so b must be at least as large.
int changedCells(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.constScanLine(y)[x] != b.constScanLine(y)[x];
    return n;
}

TEST(ZoneGridOperationsTest, BrushShapes)
{
    struct Case {
        int size;
        QPoint cell;
        int changed;
    };
    // Size 2 paints a cell and its four neighbours, size 3 a full 3 x 3 block, size 5 a 5 x 5
    // block without its corners, 25 - 4 = 21. At the grid's corner a 3 x 3 quarter of that is
    // left, less the one corner: 8.
    const Case cases[] = {{1, {5, 5}, 1}, {2, {5, 5}, 5}, {3, {5, 5}, 9}, {5, {5, 5}, 21}, {5, {0, 0}, 8}};
    for (const auto& c : cases) {
        const QImage before = newZoneGrid(12);
        QImage image = before.copy();
        brush(image, c.cell, 3, c.size);
        EXPECT_EQ(changedCells(before, image), c.changed) << "size " << c.size;
    }
    QImage corner = newZoneGrid(12);
    brush(corner, {0, 0}, 3, 5);
    EXPECT_EQ(corner.constScanLine(2)[1], 3);
    EXPECT_EQ(corner.constScanLine(2)[2], 251); // the disc leaves the block's corners

    // The brush is centred on an obstacle cell. That cell and the outside cell keep their values,
    // but the stroke still reaches the four empty cells around them.
    QImage guarded = grid({{0, 250, 251}, {251, 251, 251}});
    brush(guarded, {1, 0}, 4, 5);
    EXPECT_EQ(values(guarded), (std::vector<std::vector<int>>{{0, 250, 4}, {4, 4, 4}}));
}

TEST(ZoneGridOperationsTest, FillClearReplaceByHand)
{
    QImage image = grid({{2, 2, 3}, {3, 2, 2}, {2, 3, 2}});
    fill(image, {0, 0}, 5);
    // Diagonal neighbours do not join the region.
    EXPECT_EQ(values(image), (std::vector<std::vector<int>>{{5, 5, 3}, {3, 5, 5}, {2, 3, 5}}));
    // A seed on an outside cell must change nothing, although three connected cells share its
    // value.
    QImage outside = grid({{0, 0}, {0, 2}});
    fill(outside, {0, 0}, 5);
    EXPECT_EQ(values(outside), (std::vector<std::vector<int>>{{0, 0}, {0, 2}}));

    QImage cleared = grid({{0, 250, 3, 251}});
    clearAll(cleared);
    EXPECT_EQ(values(cleared), (std::vector<std::vector<int>>{{0, 250, 251, 251}}));

    // Unlike a brush stroke, the value to replace may be 251 itself, which turns the empty cells
    // into a zone and leaves zone 2 and the outside cell alone.
    QImage replaced = grid({{251, 2, 251, 0}});
    replace(replaced, 251, 4);
    EXPECT_EQ(values(replaced), (std::vector<std::vector<int>>{{4, 2, 4, 0}}));
}

TEST(ZoneGridOperationsTest, ExpandAndDenoiseByHand)
{
    // One call grows the zone by one cell in all eight directions and into empty cells only: zone
    // 3 next to it stays, and so does the fourth column, two cells away.
    QImage image = grid({{251, 251, 251, 251}, {251, 2, 3, 251}, {251, 251, 251, 251}, {251, 251, 251, 0}});
    expand(image, 2);
    EXPECT_EQ(values(image),
              (std::vector<std::vector<int>>{{2, 2, 2, 251}, {2, 2, 3, 251}, {2, 2, 2, 251}, {251, 251, 251, 0}}));
    // Growing 251 works the other way round and eats into zones. The empty corner clears its three
    // neighbours, the outside cell stays, and the 3 two columns away is out of reach.
    QImage empties = grid({{251, 3, 0}, {3, 3, 3}});
    expand(empties, 251);
    EXPECT_EQ(values(empties), (std::vector<std::vector<int>>{{251, 251, 0}, {251, 251, 3}}));

    // The lone 2 in the second row becomes 3, the median of its surroundings. The two adjacent 2s
    // are not isolated and stay. The 2 in the last row stays too, since its median is 0 and a zone
    // cell must not turn into an outside cell.
    QImage noisy = grid({{3, 3, 3, 3, 3}, {3, 2, 3, 2, 2}, {3, 3, 3, 3, 3}, {0, 0, 0, 3, 3}, {0, 2, 0, 3, 3}});
    denoise(noisy, 2);
    EXPECT_EQ(values(noisy), (std::vector<std::vector<int>>{
                                 {3, 3, 3, 3, 3}, {3, 3, 3, 2, 2}, {3, 3, 3, 3, 3}, {0, 0, 0, 3, 3}, {0, 2, 0, 3, 3}}));
}

TEST(ZoneGridOperationsTest, AgreesWithOpenCvOnRandomGrids)
{
    // The fixed seed repeats the same grids on every run of a build, so a reported round number
    // can be looked into again.
    std::mt19937 rng(7);
    for (int round = 0; round < 20; ++round) {
        // Sides run from 8 to 65 cells, so most rounds have padded rows and would show a mix-up of
        // width and row length.
        const int n = 8 + round * 3;
        // Fill against cv::floodFill, 4-connected, zero differences.
        QImage ours = randomGrid(n, rng, {1, 2, 251});
        QImage theirs = ours.copy();
        // The fill palette has no 0 or 250, because fill refuses an outside seed while
        // cv::floodFill knows no such values.
        const QPoint seed(static_cast<int>(rng() % n), static_cast<int>(rng() % n));
        fill(ours, seed, 6);
        cv::Mat mat = asMat(theirs);
        cv::floodFill(mat, cv::Point(seed.x(), seed.y()), cv::Scalar(6), nullptr, cv::Scalar(0), cv::Scalar(0), 4);
        EXPECT_EQ(values(ours), values(theirs)) << "fill, round " << round;

        // Expansion of a zone into empty cells against cv::dilate with a 3 x 3 square.
        QImage zoned = randomGrid(n, rng, {2, 3, 251, 251, 0});
        QImage expanded = zoned.copy();
        expand(expanded, 2);
        QImage copy = zoned.copy();
        cv::Mat source = asMat(copy);
        // The comparison yields 255 where the cell is zone 2. The mask is finished before source
        // is written, so cells gained now do not spread further in the same step.
        cv::Mat mask = source == 2, dilated;
        cv::dilate(mask, dilated, cv::Mat::ones(3, 3, CV_8U), {-1, -1}, 1, cv::BORDER_CONSTANT, cv::Scalar(0));
        // The mask is narrowed to empty cells, and setTo writes through source into copy, the
        // image compared below.
        source.setTo(2, dilated & (source == 251));
        EXPECT_EQ(values(expanded), values(copy)) << "expand, round " << round;

        // Denoise against cv::medianBlur 3 x 3 (replicated edges) on isolated cells.
        QImage noisy = randomGrid(n, rng, {2, 3, 3, 3, 4, 0});
        QImage denoised = noisy.copy();
        denoise(denoised, 2);
        QImage expected = noisy.copy();
        cv::Mat src = asMat(noisy), median;
        cv::Mat padded;
        // One ring of repeated edge cells gives border cells a full 3 x 3 window; the ring is cut
        // off again after the blur.
        cv::copyMakeBorder(src, padded, 1, 1, 1, 1, cv::BORDER_REPLICATE);
        cv::medianBlur(padded, median, 3);
        median = median(cv::Rect(1, 1, n, n)).clone();
        // Dividing turns 255 into 1, so the filter's sum is the number of neighbours in zone 2.
        // The kernel's centre is set to 0 to keep a cell from counting itself.
        cv::Mat isTwo = (src == 2) / 255, neighbours;
        cv::Mat kernel = cv::Mat::ones(3, 3, CV_32F);
        kernel.at<float>(1, 1) = 0;
        // Beyond the grid the filter sees 0, not repeated cells as the median does, otherwise a
        // lone cell at the edge would seem to have neighbours.
        cv::filter2D(isTwo, neighbours, CV_32F, kernel, {-1, -1}, 0, cv::BORDER_CONSTANT);
        cv::Mat out = asMat(expected);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const uchar m = median.at<uchar>(y, x);
                // Decisions read src and results go to another image, so one replaced cell cannot
                // influence the next.
                if (src.at<uchar>(y, x) == 2 && neighbours.at<float>(y, x) == 0 && m != 0 && m != 250)
                    out.at<uchar>(y, x) = m;
            }
        EXPECT_EQ(values(denoised), values(expected)) << "denoise, round " << round;
    }
}

TEST(ZoneGridOperationsTest, RemoveZoneRenumbersHigherZones)
{
    // The second argument is a row index from 0, so 1 removes zone 2. Its cells become empty and
    // zone 3 moves down to 2, while 250 and 251 are not zones and must not be shifted.
    QImage image = grid({{1, 2, 3, 250, 251, 0}});
    removeZone(image, 1);
    EXPECT_EQ(values(image), (std::vector<std::vector<int>>{{1, 251, 2, 250, 251, 0}}));
}

TEST(ZoneGridOperationsTest, ResamplingTakesTheMajority)
{
    // 4 m cells to 8 m cells with a shared centre: each new cell takes its 3 x 3 source block.
    QImage source = grid({{1, 1, 2, 2, 0, 0, 251, 251},
                          {1, 1, 2, 2, 0, 0, 251, 251},
                          {1, 2, 2, 2, 3, 3, 251, 251},
                          {1, 1, 2, 2, 3, 3, 251, 251},
                          {4, 4, 4, 4, 4, 4, 4, 4},
                          {4, 4, 4, 4, 4, 4, 4, 4},
                          {4, 4, 4, 4, 4, 4, 4, 4},
                          {4, 4, 4, 4, 4, 4, 4, 4}});
    // Block rows and columns start at twice the new index. New cell 0,1 sees three each of 1, 2
    // and 4 and takes the lowest. New cell 3,1 sees four empty cells and two 4s inside the grid
    // and still becomes 4: empty wins only where nothing else is in the block, as in new cell 3,0.
    const QImage coarse = resample(source, 4, 8, 8, 4);
    EXPECT_EQ(values(coarse), (std::vector<std::vector<int>>{
                                  {1, 2, 0, 251}, {1, 2, 3, 4}, {4, 4, 4, 4}, {4, 4, 4, 4}}));
    // Equal cell sizes: each cell decides by the 2 x 2 block at its position; ties go to the lowest.
    const QImage same = resample(grid({{1, 2}, {2, 1}}), 1, 2, 1, 2);
    // The top left cell sees two 1s and two 2s, the top right one a 2 above a 1. Both are ties, so
    // the 2s vanish from the result.
    EXPECT_EQ(values(same), (std::vector<std::vector<int>>{{1, 1}, {1, 1}}));
    EXPECT_EQ(values(resample(grid({{251, 251}, {251, 251}}), 1, 2, 1, 2)),
              (std::vector<std::vector<int>>{{251, 251}, {251, 251}}));
}

TEST(ZoneGridOperationsTest, CellCountsPerRow)
{
    const auto counts = zoneCellCounts(grid({{1, 1, 7, 251}, {0, 250, 3, 251}}));
    // Slots 0 to 6 hold zones 1 to 7 and slot 7 holds the empty cells, which is why the 7 is
    // counted at index 6.
    EXPECT_EQ(counts, (std::array<std::uint64_t, 8>{2, 0, 1, 0, 0, 0, 1, 2}));

    // Values no zone uses (9) and outside or obstacle cells reach no row.
    const auto areas = zoneAreas(zoneCellCounts(grid({{1, 1, 2}, {250, 251, 251}, {0, 7, 9}})), 10.0);
    // A cell of side 10 covers 100, so the two cells of zone 1 make 200. The order of rows is that
    // of the counts, with the empty area last.
    EXPECT_EQ(areas, (std::vector<double>{200, 100, 0, 0, 0, 0, 100, 200}));
    EXPECT_EQ(zoneAreas(zoneCellCounts(grid({{0, 250}})), 10.0), std::vector<double>(8, 0.0));
}

} // namespace
