/*
 * Edits, resamples and measures zone grids held as 8-bit images, where one byte is one cell and
 * its value names the zone. The functions share no state: the editing ones change the image passed
 * in, while the resampling and counting ones only read it. Brush, fill, clear, expand and denoise
 * leave outside and obstacle cells as they are, so the field's shape survives these edits. Steps
 * that look at neighbours read from a copy taken beforehand, so the scan order does not affect the
 * result. Areas are derived from the cell counts, in the same row order.
 */
#include "targeted_operations/helpers/ZoneGridOperations.h"

#include "targeted_operations/TOpsCommon.h"

#include <algorithm>
#include <cstring>
#include <cmath>
#include <vector>

namespace tops::helpers {
namespace {

constexpr std::uint8_t kOutside = common::INVALID_AREA;
constexpr std::uint8_t kObstacle = common::OBSTACLE;
constexpr std::uint8_t kEmpty = common::INNER_BOUNDARY;

// The painting tools call this on the cell's current value, not on the value being painted.
bool isProtected(std::uint8_t v)
{
    return v == kOutside || v == kObstacle;
}

// Calls f with a reference to each cell, so f can change it in place. Only width() bytes per row
// are visited; the padding QImage may add at a row's end is skipped.
template <class F>
void forEachPixel(QImage& image, F&& f)
{
    for (int y = 0; y < image.height(); ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x)
            f(line[x]);
    }
}

} // namespace

QImage newZoneGrid(int cellsPerSide)
{
    QImage image(cellsPerSide, cellsPerSide, QImage::Format_Grayscale8);
    image.fill(kEmpty);
    return image;
}

void brush(QImage& image, QPoint cell, std::uint8_t value, int brushSize)
{
    const float r = static_cast<float>(brushSize) * 0.5f;
    const int reach = static_cast<int>(std::ceil(r));
    const int x = cell.x();
    const int y = cell.y();
    for (int row = std::max(0, y - reach); row <= std::min(image.height() - 1, y + reach); ++row) {
        uchar* line = image.scanLine(row);
        for (int col = std::max(0, x - reach); col <= std::min(image.width() - 1, x + reach); ++col) {
            const auto dx = static_cast<float>(x - col);
            const auto dy = static_cast<float>(y - row);
            if (r * r >= dx * dx + dy * dy && !isProtected(line[col]))
                line[col] = value;
        }
    }
}

void fill(QImage& image, QPoint seed, std::uint8_t value)
{
    const int w = image.width();
    const int h = image.height();
    if (seed.x() < 0 || seed.y() < 0 || seed.x() >= w || seed.y() >= h)
        return;
    uchar* const bits = image.bits(); // detaches once; rows are then addressed directly
    const qsizetype stride = image.bytesPerLine();
    const std::uint8_t from = bits[seed.y() * stride + seed.x()];
    // Equal values must return here: the filled cells would still match `from`, and the loop below
    // would push them again without end.
    if (isProtected(from) || from == value)
        return;
    // Scan-line fill: each stack entry is a cell whose whole run is filled at once.
    std::vector<std::pair<int, int>> stack{{seed.x(), seed.y()}};
    while (!stack.empty()) {
        const auto [px, py] = stack.back();
        stack.pop_back();
        uchar* line = bits + py * stride;
        // A run can be pushed from several neighbouring runs; by the time a later entry is popped
        // its cell may already be filled.
        if (line[px] != from)
            continue;
        int left = px;
        while (left > 0 && line[left - 1] == from)
            --left;
        int right = px;
        while (right + 1 < w && line[right + 1] == from)
            ++right;
        std::memset(line + left, value, static_cast<std::size_t>(right - left + 1));
        for (const int ny : {py - 1, py + 1}) {
            if (ny < 0 || ny >= h)
                continue;
            const uchar* next = bits + ny * stride;
            // Pushes one cell per matching run above or below rather than every cell. A run
            // reaching past left or right is still filled whole, because its ends are searched
            // again when it is popped.
            for (int x = left; x <= right; ++x) {
                if (next[x] != from)
                    continue;
                stack.emplace_back(x, ny);
                while (x + 1 <= right && next[x + 1] == from)
                    ++x;
            }
        }
    }
}

void clearAll(QImage& image)
{
    forEachPixel(image, [](uchar& v) {
        if (!isProtected(v))
            v = kEmpty;
    });
}

// Matches on the exact value without the protection check, so 0 or 250 as oldValue is replaced as
// well.
void replace(QImage& image, std::uint8_t oldValue, std::uint8_t newValue)
{
    forEachPixel(image, [=](uchar& v) {
        if (v == oldValue)
            v = newValue;
    });
}

void expand(QImage& image, std::uint8_t value)
{
    const int w = image.width();
    const int h = image.height();
    // Neighbours are read from this copy. In the live image a cell written a moment ago would
    // count as touching, and the value would run on across the row in a single call.
    const QImage before = image.copy();
    for (int y = 0; y < h; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < w; ++x) {
            // Growing the empty value eats into zones, while growing a zone takes empty cells only
            // and so never overwrites another zone.
            const bool target = value == kEmpty ? !isProtected(line[x]) : line[x] == kEmpty;
            if (!target)
                continue;
            bool touches = false;
            for (int yy = std::max(0, y - 1); yy <= std::min(h - 1, y + 1) && !touches; ++yy) {
                const uchar* src = before.constScanLine(yy);
                for (int xx = std::max(0, x - 1); xx <= std::min(w - 1, x + 1); ++xx)
                    touches = touches || src[xx] == value;
            }
            if (touches)
                line[x] = value;
        }
    }
}

void denoise(QImage& image, std::uint8_t value)
{
    const int w = image.width();
    const int h = image.height();
    const QImage before = image.copy();
    // Clamping repeats the edge cells, so the window has nine values at the border too. In a
    // corner the cell itself then appears four times, one short of deciding the median.
    const auto at = [&](int x, int y) {
        return before.constScanLine(std::clamp(y, 0, h - 1))[std::clamp(x, 0, w - 1)];
    };
    for (int y = 0; y < h; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < w; ++x) {
            if (before.constScanLine(y)[x] != value)
                continue;
            // Only real neighbours inside the image count here; the clamped repeats would make a
            // border cell its own neighbour.
            bool isolated = true;
            for (int dy = -1; dy <= 1 && isolated; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int xx = x + dx;
                    const int yy = y + dy;
                    if ((dx || dy) && xx >= 0 && yy >= 0 && xx < w && yy < h && before.constScanLine(yy)[xx] == value)
                        isolated = false;
                }
            if (!isolated)
                continue;
            std::array<uchar, 9> window{};
            int i = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    window[static_cast<std::size_t>(i++)] = at(x + dx, y + dy);
            // Element 4 of the nine sorted values is the median. A lone 5 among eight cells of 2
            // becomes 2; among four cells of 2 and four of 251 the median is 5 and the cell stays.
            std::nth_element(window.begin(), window.begin() + 4, window.end());
            if (!isProtected(window[4]))
                line[x] = window[4];
        }
    }
}

// With row 2, v is 3: cells of 3 become empty, 4 becomes 3, 5 becomes 4, and so on. The upper
// limit keeps obstacles (250) and empty cells (251) from being shifted.
void removeZone(QImage& image, int row)
{
    const int v = row + 1;
    forEachPixel(image, [v](uchar& p) {
        if (p == v)
            p = kEmpty;
        else if (p > v && p < kObstacle)
            p = static_cast<uchar>(p - 1);
    });
}

QImage resample(const QImage& image, double oldCellSize, int oldCellsPerSide, double newCellSize,
                int newCellsPerSide)
{
    // The negated comparisons also reject a NaN cell size, which `<= 0` would let through.
    if (image.isNull() || oldCellsPerSide <= 0 || newCellsPerSide <= 0 || !(oldCellSize > 0) || !(newCellSize > 0))
        return image;
    const double f = newCellSize / oldCellSize;
    const double hN = newCellsPerSide * 0.5;
    const double hO = oldCellsPerSide * 0.5;
    const int w = image.width();
    const int h = image.height();
    QImage out(newCellsPerSide, newCellsPerSide, QImage::Format_Grayscale8);
    std::vector<std::pair<int, int>> spans(static_cast<std::size_t>(newCellsPerSide));
    for (int c = 0; c < newCellsPerSide; ++c) {
        // Measures from the shared centre, in old cells. From 10 cells of 1 m to 5 cells of 2 m, f
        // is 2 and cell 0 starts at (0 - 2.5) * 2 + 5 = 0. The grids are square, so one table
        // serves both rows and columns.
        const double start = (c - hN) * f + hO;
        spans[static_cast<std::size_t>(c)] = {std::max(0, static_cast<int>(std::trunc(start))),
                                              static_cast<int>(std::trunc(start + f))};
    }
    std::array<std::uint32_t, 256> tally{};
    for (int r = 0; r < newCellsPerSide; ++r) {
        const auto [y0, yEnd] = spans[static_cast<std::size_t>(r)];
        const int y1 = std::min(h - 1, yEnd);
        uchar* dst = out.scanLine(r);
        for (int c = 0; c < newCellsPerSide; ++c) {
            const auto [x0, xEnd] = spans[static_cast<std::size_t>(c)];
            const int x1 = std::min(w - 1, xEnd);
            tally.fill(0);
            for (int y = y0; y <= y1; ++y) {
                const uchar* src = image.constScanLine(y);
                for (int x = x0; x <= x1; ++x)
                    ++tally[src[x]];
            }
            // Ascending values with a strictly-higher rule: ties go to the lowest value.
            int best = kEmpty;
            std::uint32_t bestCount = 0;
            // Empty cells are not in the vote: one cell of zone 3 among eight empty ones gives 3.
            // The result is empty only if no value below 251 was tallied, as for a new cell that
            // covers no old one.
            for (int v = 0; v < kEmpty; ++v)
                if (tally[static_cast<std::size_t>(v)] > bestCount) {
                    bestCount = tally[static_cast<std::size_t>(v)];
                    best = v;
                }
            dst[c] = static_cast<uchar>(best);
        }
    }
    return out;
}

std::array<std::uint64_t, zoneRowCount> zoneCellCounts(const QImage& image)
{
    // Four interleaved tallies keep consecutive equal bytes from waiting on each other's increment.
    std::array<std::array<std::uint64_t, 256>, 4> tally{};
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        const int w = image.width();
        int x = 0;
        for (; x + 4 <= w; x += 4) {
            ++tally[0][line[x]];
            ++tally[1][line[x + 1]];
            ++tally[2][line[x + 2]];
            ++tally[3][line[x + 3]];
        }
        for (; x < w; ++x)
            ++tally[0][line[x]];
    }
    const auto total = [&](int v) {
        const auto i = static_cast<std::size_t>(v);
        return tally[0][i] + tally[1][i] + tally[2][i] + tally[3][i];
    };
    // Zone value v goes to row v - 1 and the empty value to the last row; outside and obstacle
    // cells are not reported.
    std::array<std::uint64_t, zoneRowCount> counts{};
    for (int v = 1; v <= common::LAST_DEFINED_RATE; ++v)
        counts[static_cast<std::size_t>(v - 1)] = total(v);
    counts[zoneRowCount - 1] = total(kEmpty);
    return counts;
}

// At a cell size of 0.5 m, 100 cells give 100 * 0.25 = 25 square metres.
std::vector<double> zoneAreas(const std::array<std::uint64_t, zoneRowCount>& counts, double cellSizeInMeters)
{
    const double cellArea = cellSizeInMeters * cellSizeInMeters;
    std::vector<double> areas;
    areas.reserve(zoneRowCount);
    for (const auto count : counts)
        areas.push_back(static_cast<double>(count) * cellArea);
    return areas;
}

} // namespace tops::helpers
