#pragma once

#include "targeted_operations/entities/export/GenericShapefileGenerator.h"

class WorkflowTask;

namespace myjohndeere::services {

// The rate shapefile of a prescription sent to the Operations Center: one feature per zone with
// "objecttype" "boundaries", "region" (the operation layer's name), "zone" and the rate under
// the unit's name with "/" spelt "_p_" (kg_p_ha, gal_p_ac, seeds_p_ha). The files go to the
// "Rx" folder of the folder named by the output name inside the output folder.
class ShapefileGenerator : public tops::entities::GenericShapefileGenerator {
public:
    using GenericShapefileGenerator::GenericShapefileGenerator;

    // Writes the shapefile and finishes the task with the result.
    void generate(WorkflowTask& task) override;
    // Writes the shapefile; the task only carries progress and cancellation.
    bool writeShapefile(WorkflowTask& task);
    void setFeatureAttributes(Geometry& feature, int zoneValue) override;
};

} // namespace myjohndeere::services
