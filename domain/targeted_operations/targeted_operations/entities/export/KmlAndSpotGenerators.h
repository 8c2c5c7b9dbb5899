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

// The KML field document shared by the EAVision and XAG writers: boundary, no-spray areas and
// obstacles as three placemarks.
class FieldKmlWriter : public TOpsExportBase {
public:
    using TOpsExportBase::TOpsExportBase;
    static void setTextAttribute(Geometry& feature, const QByteArray& name, const QByteArray& value);

protected:
    bool writeKml(WorkflowTask& task, const QString& path, const std::vector<Geometry>& features,
                  const QString& className);
    // Moves every hole of the geometry into `target` (as a polygon) and leaves outer rings only.
    static void moveHolesInto(Geometry& geometry, Geometry& target);
    void setPlacemark(Geometry& feature, const char* description, const char* visualType, const char* type) const;
    static void setKindFromParts(Geometry& geometry);
    // The boundary, no-spray and obstacle placemarks, in that order.
    std::vector<Geometry> placemarks(WorkflowTask& task, Geometry boundary, Geometry noSpray, Geometry obstacles) const;
};

// EAVision drones: the field document of the operation's single boundary.
class EAVisionGenerator : public FieldKmlWriter {
public:
    using FieldKmlWriter::FieldKmlWriter;
    void generate(WorkflowTask& task) override;
};

// XAG drones: the field document and, for the JSON type, the 5 m rate grid of the field's block.
class XAGKmlGenerator : public FieldKmlWriter {
public:
    using FieldKmlWriter::FieldKmlWriter;
    void generate(WorkflowTask& task) override;
    // The zones 1..n of the zone grid, unclipped.
    std::vector<ZoneGeometryRecord> zoneGeometries();
    bool writePrescriptionGrid(WorkflowTask& task, const QString& path);
    QString boundaryWkt() const;
};

} // namespace tops::entities
