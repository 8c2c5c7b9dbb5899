#include "myjohndeere/services/ShapefileGenerator.h"

#include "kwproject/helpers/Workflow/Workflow.h"

namespace myjohndeere::services {

using corv::geometry::AttributeValue;

void ShapefileGenerator::generate(WorkflowTask& task) { task.finish(writeShapefile(task)); }

bool ShapefileGenerator::writeShapefile(WorkflowTask& task) { return writeZonesShapefile(task, 1.0f, 1.0f); }

QString ShapefileGenerator::rateFieldName(const QString& unitText)
{
    QString name = unitText;
    return name.replace(QLatin1Char('/'), QStringLiteral("_p_"));
}

void ShapefileGenerator::setFeatureAttributes(Geometry& feature, int zoneValue)
{
    // Zones outside the rate list carry no rate of their own.
    const double rate = zoneValue >= 0 && zoneValue < static_cast<int>(rates.size()) ? rates[zoneValue] : 0.0;
    setAttribute(feature, "objecttype", AttributeValue("boundaries"));
    setAttribute(feature, "region", AttributeValue(data->layer.name.toStdString()));
    setAttribute(feature, "zone", AttributeValue::fromInteger(zoneValue));
    setAttribute(feature, rateFieldName(rateUnitName()).toStdString(), AttributeValue(rate));
}

} // namespace myjohndeere::services
