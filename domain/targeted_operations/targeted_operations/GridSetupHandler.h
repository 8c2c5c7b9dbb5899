#pragma once

#include "kwimage/GridSetupHandler.h"

namespace tops::controllers {

// The grid setup of targeted operations: at most 10,240 x 10,240 cells over the image's longer
// side, at most 100 m cells, and a default from the user's last cell size.
class GridSetupHandler : public corv::image::GridSetupHandler {
    Q_OBJECT
public:
    explicit GridSetupHandler(const corv::geoimage::GeoImageTransform& transform, QObject* parent = nullptr);

    double cellSizeMin() const override;
    double cellSizeMax() const override;
    double defaultCellSize() const override;

private:
    friend struct GridSetupHandlerTestAccess;
    static constexpr double maximalNumberOfCells = 104857600.0; // 10,240 squared
    static constexpr double smallestCellSize = 0.1;
    static constexpr double largestCellSize = 100.0;

    // The smallest cell size that keeps a square of `side` metres within the cell limit; 0.1 m for
    // sides that are not a positive finite number.
    static double minimalCellSize(double side);
    // The default for a minimum and a stored size (0 when none).
    static double defaultCellSizeFor(double minimum, double stored);
};

} // namespace tops::controllers
