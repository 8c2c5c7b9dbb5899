#include "myjohndeere/services/ShapefileGenerator.h"

#include "kwproject/helpers/Workflow/Workflow.h"

namespace myjohndeere::services {

using corv::geometry::AttributeValue;

void ShapefileGenerator::generate(WorkflowTask& task) { task.finish(writeShapefile(task)); }

bool ShapefileGenerator::writeShapefile(WorkflowTask& task) { return writeRateShapefile(task, 0.0f, 1.0f); }

QString ShapefileGenerator::rateFieldName(const QString& unitText)
{
    QString name = unitText;
    return name.replace(QLatin1Char('/'), QStringLiteral("_p_"));
}

void ShapefileGenerator::setFeatureAttributes(Geometry& feature, int zoneValue)
{
    // Zones outside the rate list carry no rate of their own.
    const double rate = zoneValue >= 0 && zoneValue < static_cast<int>(rates.size()) ? rates[zoneValue] : 0.0;
    feature.attributes.clear();
    feature.attributes["objecttype"] = AttributeValue("boundaries");
    feature.attributes["region"] = AttributeValue(data->layer.name.toStdString());
    feature.attributes["zone"] = AttributeValue::fromInteger(zoneValue);
    feature.attributes[rateFieldName(rateUnitName()).toStdString()] = AttributeValue(rate);
}

} // namespace myjohndeere::services
