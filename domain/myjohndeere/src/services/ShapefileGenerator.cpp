#include "myjohndeere/services/ShapefileGenerator.h"

#include "kwproject/helpers/Workflow/Workflow.h"

namespace myjohndeere::services {

void ShapefileGenerator::generate(WorkflowTask& task) { task.finish(writeShapefile(task)); }

bool ShapefileGenerator::writeShapefile(WorkflowTask& task) { return writeZonesShapefile(task, 1.0f, 1.0f); }

void ShapefileGenerator::setFeatureAttributes(Geometry& feature, int zoneValue)
{
    corv::geometry::setGeometryAttribute(feature, "objecttype", "boundaries");
    corv::geometry::setGeometryAttribute(feature, "region", data->layer.name.toStdString());
    corv::geometry::setGeometryAttribute(feature, "zone", zoneValue);
    // Zones outside the rate list carry no rate of their own.
    const double rate = zoneValue >= 0 && zoneValue < static_cast<int>(rates.size()) ? rates[zoneValue] : 0.0;
    const std::string rateName = rateUnitName().replace(QLatin1Char('/'), QStringLiteral("_p_")).toStdString();
    corv::geometry::setGeometryAttribute(feature, rateName, rate);
}

} // namespace myjohndeere::services
