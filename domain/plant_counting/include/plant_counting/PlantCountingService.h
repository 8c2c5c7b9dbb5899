#pragma once

#include "common/enums/ApplicationEnums.h"
#include "plant_counting/PlantCountingBackend.h"

#include <QGeoCoordinate>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Project;
class Workflow;
class WorkflowTask;

namespace plant_counting::duzuz_uvo {
struct DuzuzUvoDataset;
class DuzuzUvoManager;
class DuzuzUvoTileGenerator;
}

namespace plant_counting {

// One counted plant as it is exported: its centre (only the centre is written) and radius.
struct PredictionCircle {
    QGeoCoordinate centre;
    double radius = 0.0;
};

// The per-project owner of the plant-counting back end: made when the workspace enters the
// plant-counting mode, gone when it leaves it. On the back end's request it writes the counted
// plants as one GeoJSON MultiPoint and imports it into the project as an annotation.
class PlantCountingService : public QObject {
    Q_OBJECT
    Q_PROPERTY(plant_counting::PlantCountingBackend* plantCountingBackend READ plantCountingBackend NOTIFY plantCountingBackendChanged)
public:
    struct ProjectAccess {
        static constexpr int kNothingImported = -1;
        static constexpr int kNoAnnotationBackend = -2;
        // The open project's id text (no braces); empty when no project is open.
        std::function<QString()> projectId;
        // The folder the file is written into (the projects data folder).
        std::function<QString()> dataFolder;
        // Imports the file as a multipoint annotation; the number of points of the annotation
        // selected afterwards, kNothingImported when none is (or it has no geometry), or
        // kNoAnnotationBackend when the project has no annotation back end (or there is no
        // project).
        std::function<int(const QString& path)> importAnnotation;
        // The open project's name, for the shared dataset.
        std::function<QString()> projectName;

        // The access of a project (none: every answer says there is no project); the file goes
        // into the projects data folder.
        static ProjectAccess of(QPointer<Project> project);
    };

    // manager: the application's dataset queue (not owned); with it, a saved count is also cut
    // into a shared dataset when the user opted in. The service serves the project current
    // when it is made and follows that project's workspace states.
    explicit PlantCountingService(duzuz_uvo::DuzuzUvoManager* manager, QObject* parent = nullptr);
    // Replaces how the service reaches its project (tests stand in for the project with it).
    void setProjectAccess(ProjectAccess project) { m_project = std::move(project); }
    // The dataset template of the back end's result, taken on this thread; empty (logged) when
    // the project, source layer or working layer is missing.
    std::optional<duzuz_uvo::DuzuzUvoDataset> datasetTemplate(const PlantCountingBackend& backend) const;
    // An export (its file, its annotation and its dataset) is under way.
    bool isExporting() const;
    ~PlantCountingService() override;

    PlantCountingBackend* plantCountingBackend() const { return m_backend; }

    // Starts the export of the circles: one workflow under the cancellable "Exporting…" progress
    // whose steps write the GeoJSON file, import it as a multipoint annotation and, with the
    // opt-in, cut the shared dataset. exportFinished follows with the outcome; the back end moves
    // on only when every step succeeded.
    void exportCircles(const QList<PredictionCircle>& circles, const QString& title);

    // Writes the circles' valid centres as a GeoJSON FeatureCollection with one MultiPoint feature
    // into folder, named "<projectId>_plant_counting_<uuid>.geojson"; the path, empty when no
    // centre is valid or the file cannot be written.
    static QString writeGeoJson(const QString& folder, const QString& projectId,
                                const QList<PredictionCircle>& circles, const QString& title);

public slots:
    void onProjectStateChanged(application::ProjectState oldState, application::ProjectState newState);

signals:
    void plantCountingBackendChanged();
    // The export ended; the back end moved on only when it succeeded.
    void exportFinished(bool success);

private:
    void generateResult();
    // The step bodies, on the workflow's pool thread.
    bool geoJsonStep(WorkflowTask& task, const QString& folder, const QString& projectId,
                     const QList<PredictionCircle>& circles, const QString& title);
    bool annotationStep(WorkflowTask& task);
    bool duzuzUvoStep(WorkflowTask& task);

    ProjectAccess m_project;
    PlantCountingBackend* m_backend = nullptr;
    QPointer<duzuz_uvo::DuzuzUvoManager> m_manager;
    duzuz_uvo::DuzuzUvoTileGenerator* m_generator = nullptr;
    std::unique_ptr<Workflow> m_exportWorkflow;
};

} // namespace plant_counting
