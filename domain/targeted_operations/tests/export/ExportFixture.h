#pragma once

#include "targeted_operations/entities/export/TOpsExportBase.h"

#include "kwimage/GridDefinition.h"

#include <QImage>
#include <QString>

#include <map>
#include <memory>
#include <string>
#include <vector>

class WorkflowTask;

namespace tops_test {

// A 100 m x 100 m UTM 32N raster (0.1 m pixels) with a 1 m zone grid over it and a field laid
// out in grid cells from kO: boundary cells kO..kO+80 in both directions, zone 1 in the first
// quarter (columns and rows kO..kO+40), zone 2 beside it (columns kO+40..kO+80), the other half
// empty (251) and an obstacle at columns/rows kO+50..kO+60 (250).
inline constexpr int kO = 30;

struct ExportField {
    ExportField();

    std::shared_ptr<const corv::image::GridDefinition> grid;
    std::shared_ptr<QImage> zones;
    corv::geoimage::GeoImageTransformUnits raster;
    int cells = 0;

    // A polygon of the grid rectangle [c0, c1) x [r0, r1) in latitude/longitude.
    corv::geometry::Geometry<> rectangle(double c0, double r0, double c1, double r1) const;
    tops::entities::OperationLayerSnapshot layer(const QString& name = QStringLiteral("Field 7")) const;
    std::unique_ptr<tops::entities::TOpsExportData> data(int exportType, const QString& destination = {},
                                                         tops::entities::OperationLayerSnapshot snapshot = {},
                                                         bool addZeroRateZone = false, double cellSize = 2.0) const;
};

// Runs a writer's generate on a task outside any workflow; answers the finished result.
bool runWriter(tops::entities::TOpsExportBase& writer, QStringList* messages = nullptr);

// One feature of a vector file read back through OGR: its fields as text, its geometry type
// name, the number of polygons and rings, and its first point.
struct VectorFeature {
    std::map<std::string, std::string> fields;
    std::string geometry;
    int polygons = 0;
    int rings = 0;
    double x = 0, y = 0;
    std::string operator[](const std::string& name) const
    {
        const auto it = fields.find(name);
        return it == fields.end() ? std::string() : it->second;
    }
};
std::vector<VectorFeature> readVector(const QString& path, std::string* layerName = nullptr);

// Output of a command line (stdout and stderr), empty when it cannot be run.
std::string runCommand(const std::string& command);
bool haveTool(const std::string& name);
// The field names of a vector file's layers in file order, as ogrinfo lists them; empty without
// ogrinfo.
std::vector<std::string> ogrFieldNames(const QString& path);
// The npm isoxml reader (check.js, installed into the build folder on first use): run with node on
// a TaskData ZIP it prints {warnings, problems, elements, gridCells}. Empty when node or npm is
// not there.
QString isoxmlChecker();

} // namespace tops_test

namespace tops::entities {
// The tests' view of a writer's paths.
struct TOpsExportBaseProbe {
    static const common::ExportPaths& paths(const TOpsExportBase& writer) { return writer.paths; }
};
} // namespace tops::entities

namespace tops_test {
inline const tops::common::ExportPaths& exportPathsOf(const tops::entities::TOpsExportBase& writer)
{
    return tops::entities::TOpsExportBaseProbe::paths(writer);
}
} // namespace tops_test
