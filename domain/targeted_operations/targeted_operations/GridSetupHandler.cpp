#include "targeted_operations/GridSetupHandler.h"

#include "targeted_operations/TOpsSettings.h"

#include <algorithm>
#include <cmath>

namespace tops::controllers {

GridSetupHandler::GridSetupHandler(const corv::geoimage::GeoImageTransform& transform, QObject* parent)
    : corv::image::GridSetupHandler(transform, parent)
{
    resetGridSetup(defaultCellSize());
}

double GridSetupHandler::minimalCellSize(double side)
{
    // A non-finite or empty side (an image without a usable pixel size) would make the search
    // below run for ever: such images get the smallest size.
    if (!std::isfinite(side) || side <= 0.0)
        return smallestCellSize;
    const double area = side * side;
    const auto count = [area](double size) { return area / (size * size); };
    if (count(smallestCellSize) <= maximalNumberOfCells + 10.0)
        return smallestCellSize;
    double lo = smallestCellSize;
    double hi = side;
    double mid = lo + (hi - lo) / 2.0;
    // Bisection halves the interval each round; 200 rounds reach the limits of double precision.
    for (int round = 0; round < 200; ++round) {
        mid = lo + (hi - lo) / 2.0;
        const double cells = count(mid);
        if (std::abs(cells - maximalNumberOfCells) <= 10.0)
            return mid;
        if (cells > maximalNumberOfCells)
            lo = mid;
        else
            hi = mid;
    }
    return mid;
}

double GridSetupHandler::defaultCellSizeFor(double minimum, double stored)
{
    const double m = std::ceil(10.0 * minimum) / 10.0;
    if (stored > 0.0)
        return stored > largestCellSize ? largestCellSize : std::max(stored, m);
    return std::max(1.0, m);
}

double GridSetupHandler::cellSizeMin() const
{
    const auto& t = transform();
    const double side = std::trunc(t.pixelSizeInMeters() * static_cast<double>(std::max(t.rows, t.cols)));
    return minimalCellSize(side);
}

double GridSetupHandler::cellSizeMax() const
{
    return largestCellSize;
}

double GridSetupHandler::defaultCellSize() const
{
    return defaultCellSizeFor(cellSizeMin(), tops::common::TOpsSettings::instance()->cellSize());
}

} // namespace tops::controllers
