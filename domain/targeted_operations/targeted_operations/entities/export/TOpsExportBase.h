#pragma once

#include "geometryio/Geometry.h"
#include "targeted_operations/entities/export/ExportTypes.h"
#include "targeted_operations/entities/export/FeatureFiles.h"
#include "targeted_operations/entities/export/SprayArea.h"
#include "targeted_operations/entities/export/TOpsExportData.h"
#include "targeted_operations/entities/export/ZoneGeometryExtractor.h"

#include <QGeoPolygon>
#include <QGeoShape>
#include <QList>

#include <vector>

class WorkflowTask;

namespace tops::entities {

// The base of every prescription writer: the zones as geographic polygons, the rates in the
// target's units, the boundary, the obstacles and the area that may be sprayed.
class TOpsExportBase {
public:
    using Geometry = corv::geometry::Geometry<>;

    explicit TOpsExportBase(TOpsExportData* data);
    TOpsExportBase(const TOpsExportBase&) = delete;
    TOpsExportBase& operator=(const TOpsExportBase&) = delete;
    virtual ~TOpsExportBase();

    // Writes the writer's files and ends the task with WorkflowTask::finish exactly once.
    virtual void generate(WorkflowTask& task) = 0;

    void setOutputFolder(const QString& folder) { paths.folder = folder; }

protected:
    void extractZones();
    void extractZeroRateZone();
    void computeRates();
    QString rateUnitName() const;
    void boundaryGeometry(Geometry& out) const;
    QList<Geometry> obstaclesNear(const sprayarea::Part& polygon) const;
    QList<Geometry> sprayAreas() const;
    void clipZonesTo(const QList<Geometry>& areas);
    void clipZonesToSprayArea();
    static bool perimeterInside(const QGeoPolygon& polygon, const QGeoShape& shape);
    double flightHeight() const { return data->layer.flightHeight; }
    double sprayWidth() const { return data->layer.sprayWidth; }

    TOpsExportData* data;
    std::vector<double> rates;
    std::vector<ZoneGeometryRecord> zones;
    ZoneGeometryRecord zeroRateZone{0};
    common::ExportPaths paths;

private:
    friend struct TOpsExportBaseProbe; // the tests read the writer's paths
};

} // namespace tops::entities
