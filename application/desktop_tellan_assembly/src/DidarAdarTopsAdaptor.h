#pragma once

#include "common/storage/Layer.h"
#include "targeted_operations/services/OperationLayerCreation.h"

#include "coordinates/GeoImageTransform.h"
#include "geometryio/Geometry.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

#include <memory>

class Project;
class WorkflowTask;

namespace didar_adar {
class DidarAdarBackend;
}

namespace application {

// What a magic tool run hands to the adaptor, copied on the GUI thread: the project, the image
// layer the tool worked on, the result's name, its boundaries and obstacles, the polygons the run
// is restricted to, the predictions (one pixel per grid cell, the class in the red component),
// the grid settings and the prescription unit.
struct DidarAdarTopsInput {
    std::weak_ptr<Project> project;
    QUuid sourceLayerId;
    QString layerName;
    QList<tops::services::OperationItemCopy> items;
    corv::geometry::GeometryGroup<> trimGeometry;
    QImage predictionsImage;
    // Shared: the record is a QObject and cannot be copied.
    std::shared_ptr<data::storage::GridSettings> gridSettings;
    int prescriptionUnit = 0;

    // The back end's run; its boundaries become boundaries of the operation, obstacles obstacles.
    static DidarAdarTopsInput of(const didar_adar::DidarAdarBackend& backend, std::weak_ptr<Project> project);
};

// Turns a magic tool run into a targeted-operation layer over the run's source image: its zone
// grid is the predictions, its georeference the source image trimmed to the run's polygons, and it
// carries copies of the run's boundaries and obstacles, the grid settings and the prescription
// unit. Keeps nothing between calls.
class DidarAdarTopsAdaptor : public QObject {
    Q_OBJECT
public:
    DidarAdarTopsAdaptor() = default;

    // Runs in a workflow step on a pool thread; true when the layer was made, stored as the step's
    // result (an AbstractLayer*) and moved to the application's thread.
    bool convert(DidarAdarTopsInput input, WorkflowTask& task);

private:
    // The image's own transform without trim polygons, or when trimming them gives nothing.
    static corv::geoimage::GeoImageTransform operationTransform(const std::string& imagePath,
                                                                const corv::geoimage::GeoImageTransform& own,
                                                                const corv::geometry::GeometryGroup<>& trim);
    // Writes the zone grid of the layer: an 8-bit image of the predictions' red components, as
    // "tops_zgf_<id>.png" in the projects' data folder. Its file name.
    static QString writeZoneGrid(const QUuid& layerId, const QImage& predictions);
};

} // namespace application
