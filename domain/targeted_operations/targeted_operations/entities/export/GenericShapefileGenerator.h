#pragma once

#include "targeted_operations/entities/export/TOpsExportBase.h"

namespace tops::entities {

// Zone polygons with their rates as an ESRI shapefile, and the field boundary as a second one.
// The John Deere upload derives from it and drives writeRateShapefile itself.
class GenericShapefileGenerator : public TOpsExportBase {
public:
    using TOpsExportBase::TOpsExportBase;
    ~GenericShapefileGenerator() override = default;

    void generate(WorkflowTask& task) override;
    virtual void setFeatureAttributes(Geometry& feature, int zoneValue);

    bool writeRateShapefile(WorkflowTask& task, float start, float span);
    // The John Deere upload's name for the zones-with-rates shapefile.
    bool writeZonesShapefile(WorkflowTask& task, float start, float span)
    {
        return writeRateShapefile(task, start, span);
    }
    bool writeBoundaryShapefile(WorkflowTask& task, float start, float span);
    bool writeShapefile(WorkflowTask& task, const QString& folder, const QString& name,
                        const std::vector<Geometry>& features);
};

// Rates only, for John Deere terminals.
class JohnDeereShapefileGenerator : public GenericShapefileGenerator {
public:
    using GenericShapefileGenerator::GenericShapefileGenerator;
    void generate(WorkflowTask& task) override;
};

} // namespace tops::entities
