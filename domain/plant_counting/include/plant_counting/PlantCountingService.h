#pragma once

#include "common/enums/ApplicationEnums.h"
#include "plant_counting/PlantCountingBackend.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Project;
class Workflow;
class WorkflowTask;

namespace corv::image {
class ShaderTextureImageProvider;
}

namespace plant_counting::duzuz_uvo {
struct DuzuzUvoDataset;
class DuzuzUvoManager;
class DuzuzUvoTileGenerator;
}

namespace plant_counting {

struct PlantCountingServiceTestAccess;

// The per-project owner of the plant-counting back end: made when the workspace enters the
// plant-counting mode, gone when it leaves it. On the back end's request it writes the counted
// plants as one GeoJSON MultiPoint and imports it into the project as an annotation.
class PlantCountingService : public QObject {
    Q_OBJECT
    Q_PROPERTY(plant_counting::PlantCountingBackend* plantCountingBackend READ plantCountingBackend NOTIFY plantCountingBackendChanged)
public:
    // manager: the application's dataset queue (not owned); imageProvider: the provider every
    // back end is made with (not owned). The service serves the project current when it is made
    // and follows that project's workspace states.
    PlantCountingService(duzuz_uvo::DuzuzUvoManager* manager, corv::image::ShaderTextureImageProvider* imageProvider,
                         QObject* parent = nullptr);
    ~PlantCountingService() override;

    PlantCountingBackend* plantCountingBackend() const { return m_backend; }

public slots:
    void onProjectStateChanged(application::ProjectState oldState, application::ProjectState newState);

signals:
    void plantCountingBackendChanged();

private:
    friend struct PlantCountingServiceTestAccess;

    // How the steps reach the current project: its id text, the folder the file goes into and the
    // import of the file as a multipoint annotation.
    struct ProjectAccess {
        static constexpr int kNothingImported = -1;
        static constexpr int kNoAnnotationBackend = -2;
        // The project's id text (no braces); empty when no project is open.
        std::function<QString()> projectId;
        // The folder the file is written into (the projects data folder).
        std::function<QString()> dataFolder;
        // The number of points of the annotation selected after the import, kNothingImported when
        // none is (or it has no geometry), kNoAnnotationBackend without an annotation back end.
        std::function<int(const QString& path)> importAnnotation;

        static ProjectAccess of(QPointer<Project> project);
    };

    void generateResult();
    // The workflow of one export of these circles under this title.
    void startExport(const std::vector<CircleLabel>& circles, const QString& title);
    // The step bodies, on the workflow's pool thread.
    bool geoJsonStep(WorkflowTask& task, const QString& folder, const QString& projectId,
                     const std::vector<CircleLabel>& circles, const QString& title);
    bool annotationStep(WorkflowTask& task);
    bool duzuzUvoStep(WorkflowTask& task);
    // The GeoJSON file of the circles' valid centres; its path, empty when none was written.
    static QString writeGeoJson(const QString& folder, const QString& projectId,
                                const std::vector<CircleLabel>& circles, const QString& title);
    // The dataset of the back end's result, read on this thread; empty (logged) when a part is
    // missing. areaMissing: the working layer's statistics hold no area.
    std::optional<duzuz_uvo::DuzuzUvoDataset> datasetOf(const PlantCountingBackend& backend, bool& areaMissing) const;

    ProjectAccess m_project;
    corv::image::ShaderTextureImageProvider* m_imageProvider = nullptr;
    PlantCountingBackend* m_backend = nullptr;
    QPointer<duzuz_uvo::DuzuzUvoManager> m_manager;
    duzuz_uvo::DuzuzUvoTileGenerator* m_generator = nullptr;
    std::unique_ptr<Workflow> m_exportWorkflow;
};

} // namespace plant_counting
