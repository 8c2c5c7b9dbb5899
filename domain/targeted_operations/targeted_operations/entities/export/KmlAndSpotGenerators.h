#pragma once

#include "targeted_operations/entities/export/MachineryShapefileGenerators.h"

namespace tops::entities {

// The Horsch spot-spraying map: the Amazone spots under Horsch's names, zipped.
class HorschSpotSprayGenerator : public AmazoneShapefileGenerator {
public:
    using AmazoneShapefileGenerator::AmazoneShapefileGenerator;
    void generate(WorkflowTask& task) override;
};

// The Hylio field file: GeoJSON single polygons of the spray area, the obstacles and the
// no-spray zones.
class HylioBoundaryGenerator : public TOpsExportBase {
public:
    using TOpsExportBase::TOpsExportBase;
    void generate(WorkflowTask& task) override;
    // One polygon feature per polygon of the geometry, with the geometry's attributes.
    static void appendSinglePolygons(std::vector<Geometry>& features, const Geometry& geometry, bool keepHoles);
};

// EAVision drones: the field document of the operation's single boundary: boundary, no-spray
// areas and obstacles as three placemarks.
class EAVisionGenerator : public TOpsExportBase {
public:
    using TOpsExportBase::TOpsExportBase;
    void generate(WorkflowTask& task) override;
    bool writeKml(WorkflowTask& task, const QString& path, const std::vector<Geometry>& features);
    // A text attribute of a placemark (shared with the XAG writer).
    static void setTextAttribute(Geometry& feature, const QByteArray& name, const QByteArray& value);
};

// XAG drones: the field document and, for the JSON type, the 5 m rate grid of the field's block.
class XAGKmlGenerator : public TOpsExportBase {
public:
    using TOpsExportBase::TOpsExportBase;
    void generate(WorkflowTask& task) override;
    bool writeKml(WorkflowTask& task, const QString& path, const std::vector<Geometry>& features);
    // The zones 1..n of the zone grid, unclipped.
    std::vector<ZoneGeometryRecord> zoneGeometries();
    bool writePrescriptionGrid(WorkflowTask& task, const QString& path);
    QString boundaryWkt() const;
};

} // namespace tops::entities
