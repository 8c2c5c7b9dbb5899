#pragma once

#include <QImage>
#include <QPoint>

#include <array>
#include <cstdint>
#include <vector>

// Operations on a zone grid image (8-bit greyscale, one pixel per cell). Cells of value 0 (outside
// the field) and 250 (obstacle) are protected from the painting tools.
namespace tops::helpers {

inline constexpr int zoneRowCount = 8; // seven zones and the empty cells

// A new n x n grid of empty cells.
QImage newZoneGrid(int cellsPerSide);

// Paints v into the disc of diameter `brushSize` around `cell`.
void brush(QImage& image, QPoint cell, std::uint8_t value, int brushSize);
// 4-connected flood fill of the seed's value, without tolerance; nothing on a protected seed.
void fill(QImage& image, QPoint seed, std::uint8_t value);
// Every unprotected cell becomes empty.
void clearAll(QImage& image);
void replace(QImage& image, std::uint8_t oldValue, std::uint8_t newValue);
// Grows value v by one cell (3 x 3 dilation): a zone only into empty cells, the empty value over
// every unprotected cell.
void expand(QImage& image, std::uint8_t value);
// Isolated cells of v take the 3 x 3 median of their neighbourhood unless that median is protected.
void denoise(QImage& image, std::uint8_t value);
// Removes zone `row` (cell value row + 1): its cells become empty, higher zones move down one.
void removeZone(QImage& image, int row);
// Majority resampling between two grids sharing their centre; ties go to the lowest value.
QImage resample(const QImage& image, double oldCellSize, int oldCellsPerSide, double newCellSize,
                int newCellsPerSide);

// Cell counts per zone list row: rows 0 to 6 the zones, row 7 the empty cells.
std::array<std::uint64_t, zoneRowCount> zoneCellCounts(const QImage& image);
// Square metres per zone list row: the counts times the cell area.
std::vector<double> zoneAreas(const std::array<std::uint64_t, zoneRowCount>& counts, double cellSizeInMeters);

} // namespace tops::helpers
