#pragma once

#include "core/VectorGeometry.h"
#include "targeted_operations/entities/export/ExportTypes.h"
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
    const common::ExportPaths& exportPaths() const { return paths; }

protected:
    void extractZones();
    void extractZeroRateZone();
    void computeRates();
    QString rateUnitName() const;
    void boundaryGeometry(Geometry& out) const;
    QList<Geometry> obstaclesNear(const sprayarea::Part& polygon) const;
    QList<Geometry> sprayAreas() const;
    // The union of every obstacle item with its holes; empty without obstacles.
    Geometry unitedObstacles() const;
    void clipZonesTo(const QList<Geometry>& areas);
    void clipZonesToSprayArea();
    static bool perimeterInside(const QGeoPolygon& polygon, const QGeoShape& shape);
    double flightHeight() const { return data->layer.flightHeight; }
    double sprayWidth() const { return data->layer.sprayWidth; }
    // Number of zones of the zone list.
    int zoneCount() const { return static_cast<int>(data->layer.rates.size()); }
    // Adds the file-service text "Failed to write file '%1'." to the task's messages.
    static void addWriteFailure(WorkflowTask& task, const QString& name);
    static void report(WorkflowTask& task, float progress);
    // {folder}/{name}.shp through the file service (layer naming 5: polygon layer `name`, 6: point
    // layer `name`); a failure is logged with the class name and added to the task's messages.
    // The fields are written in the order setAttribute first set them.
    bool writeFeatures(WorkflowTask& task, const QString& folder, const QString& name,
                       const std::vector<Geometry>& features, int naming, const QString& className);
    // Sets (or replaces) a feature's attribute and keeps the order in which the attribute names
    // were first set: a rate file's columns follow it, and terminals read them by position.
    void setAttribute(Geometry& feature, const std::string& name, corv::geometry::AttributeValue value);
    // The features as the file service's vector writers take them.
    static core::geometry::GeometryGroup toFileGroup(const std::vector<Geometry>& features);

    TOpsExportData* data;
    std::vector<double> rates;
    std::vector<ZoneGeometryRecord> zones;
    ZoneGeometryRecord zeroRateZone{0};
    common::ExportPaths paths;
    std::vector<std::string> attributeOrder;
};

} // namespace tops::entities
