#pragma once

#include "targeted_operations/entities/export/GenericShapefileGenerator.h"

namespace tops::entities {

// DJI T-series and Talos drones: the zones as rate polygons, or the field cut into obstacle-free
// pieces, each with the flight parameters.
class DJIShapefileGenerator : public TOpsExportBase {
public:
    using TOpsExportBase::TOpsExportBase;
    void generate(WorkflowTask& task) override;
    // Whether some zone polygon has a hole that no obstacle covers.
    bool hasHolesOutsideObstacles();

private:
    bool writeZonePolygons(WorkflowTask& task);
    bool writeBoundaryPieces(WorkflowTask& task);
    void setZoneAttributes(Geometry& feature, int zoneValue, int number) const;
    void setBoundaryAttributes(Geometry& feature, int number) const;
};

// TopXGun drones: the field boundary, the obstacles and the no-spray area, without rates.
class TopXGunShapefileGenerator : public TOpsExportBase {
public:
    using TOpsExportBase::TOpsExportBase;
    void generate(WorkflowTask& task) override;

private:
    bool writeAreas(WorkflowTask& task);
    void setAreaAttributes(Geometry& feature, const QString& type) const;
};

// The Amazone spot-spraying map: one point per sprayed zone-grid cell with a spray radius.
class AmazoneShapefileGenerator : public TOpsExportBase {
public:
    using TOpsExportBase::TOpsExportBase;

    void generate(WorkflowTask& task) override;
    // Whether the map would hold more than pointLimit points.
    bool tooManyPoints() const;

protected:
    // The spot map; false without a zone grid image or when the shapefile could not be written.
    bool writeSpots(WorkflowTask& task);

private:
    // Tests check the radius of one cell size.
    friend struct AmazoneShapefileGeneratorTestAccess;
    static constexpr qint64 pointLimit = 1000000;
    // Half the cell diagonal in whole centimetres, rounded up.
    static int sprayRadius(double cellSize);
};

// ABZ Innovation drones: the generic rate shapefile with zone, rate and unit only.
class ABZInnovationGenerator : public GenericShapefileGenerator {
public:
    using GenericShapefileGenerator::GenericShapefileGenerator;
    void setFeatureAttributes(Geometry& feature, int zoneValue) override;
};

} // namespace tops::entities
