/*
 * Turns the circles predicted by plant counting into a project annotation and, when enabled, a
 * DuzuzUvo dataset. Entering the PLANT_COUNTING state creates the back end and leaving it deletes
 * it, so code here checks m_backend for null before using it. The back end's generateResult signal
 * starts a workflow of three steps: write a GeoJSON file, import it as an annotation, generate
 * tiles. Steps receive their data as captured copies or as the previous task's result, and work on
 * the project or back end is handed to the thread of this service. A successful workflow moves the
 * back end on to its next state.
 */
#include "plant_counting/PlantCountingService.h"

#include "cloud/entities/UserInfo.h"
#include "common/utils/SystemInfo.h"
#include "core/DateTimeHelpers.h"
#include "didar_adar/utils/StepOnObjectThread.h"
#include "export/utils/ExportHelpers.h"
#include "export/utils/ExportWorkflowHelpers.h"
#include "kwimage/GeoTiffImage.h"
#include "core/ApplicationPaths.h"
#include "core/DisplayTexts.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/AnnotationModel.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/AsyncStatistics.h"
#include "kwproject/services/AnnotationBackend.h"
#include "kwproject/services/project/ProjectService.h"
#include "localization/Language.h"
#include "localization/LocalizationSettings.h"
#include "plant_counting/PlantCountingSettings.h"
#include "plant_counting/duzuz_uvo/DuzuzUvoDataset.h"
#include "plant_counting/duzuz_uvo/DuzuzUvoManager.h"
#include "plant_counting/duzuz_uvo/DuzuzUvoTileGenerator.h"
#include "utils/Log.h"

#include <QCoreApplication>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QFile>
#include <QUrl>
#include <QUuid>

#include <atomic>
#include <memory>
#include <optional>

namespace plant_counting {

using application::ProjectState;

namespace {
constexpr const char* kLog = "PlantCountingService: ";
} // namespace

// Wraps a project in three functions, so the export steps depend on these and not on the Project
// class. The QPointer is captured by value and becomes null when the project is destroyed; after
// that the id is empty and the import reports kNoAnnotationBackend.
PlantCountingService::ProjectAccess PlantCountingService::ProjectAccess::of(QPointer<Project> project)
{
    ProjectAccess access;
    access.projectId = [project] { return project ? project->id() : QString(); };
    access.dataFolder = [] { return ApplicationPaths::projectsDataPath(); };
    access.importAnnotation = [project](const QString& path) {
        if (!project || !project->annotationBackend())
            return kNoAnnotationBackend;
        project->annotationBackend()->importAnnotationsSync(QUrl::fromLocalFile(path), geometry::VisualGeometryType::ANNOTATION);
        AnnotationModel* model = project->annotationBackend()->annotationModel();
        // The result is read back from the item that is selected once the synchronous import
        // returns: an item with 120 geo points gives 120, while a missing model, item or geometry
        // gives kNothingImported.
        AnnotationItem* item = model ? model->selectedItem() : nullptr;
        const GeometryItem* geometry = item ? item->geometry() : nullptr;
        return geometry ? int(geometry->geoPoints().size()) : kNothingImported;
    };
    return access;
}

PlantCountingService::PlantCountingService(duzuz_uvo::DuzuzUvoManager* manager,
                                           corv::image::ShaderTextureImageProvider* imageProvider, QObject* parent)
    : QObject(parent), m_imageProvider(imageProvider), m_manager(manager)
{
    // The generator gets no parent, so the destructor has to delete it.
    m_generator = new duzuz_uvo::DuzuzUvoTileGenerator(nullptr, 750, manager ? manager->tileFileRegistry() : nullptr);
    const std::shared_ptr<Project> current = ProjectService::instance()->currentProject();
    // The id and the import stay bound to the project that is current at construction, whereas
    // datasetOf asks for the current project each time it runs.
    m_project = ProjectAccess::of(QPointer<Project>(current.get()));
    if (current)
        connect(current.get(), &Project::projectStateChanged, this, &PlantCountingService::onProjectStateChanged);
    if (manager)
        connect(m_generator, &duzuz_uvo::DuzuzUvoTileGenerator::generationFinished, manager,
                &duzuz_uvo::DuzuzUvoManager::onGenerationFinished);
    // Each new back end needs its own connection to the manager, so this is redone on every change
    // signal. The signal is also emitted after m_backend was set to null, hence the check.
    connect(this, &PlantCountingService::plantCountingBackendChanged, this, [this] {
        if (m_backend && m_manager)
            connect(m_backend, &PlantCountingBackend::duzuzUvoEnabledChanged, m_manager.data(),
                    &duzuz_uvo::DuzuzUvoManager::onDuzuzUvoEnabledChanged);
    });
}

PlantCountingService::~PlantCountingService()
{
    // The workflow goes first because its steps capture this service and use the generator and the
    // back end, which are deleted after it.
    m_exportWorkflow.reset();
    delete m_generator;
    delete m_backend;
}

void PlantCountingService::onProjectStateChanged(ProjectState oldState, ProjectState newState)
{
    if (newState == ProjectState::PLANT_COUNTING) {
        CORV_LOG(corv::log::Notice) << kLog << "Available memory before plant counting run: "
                                    << common::utils::SystemInfo::availablePhysicalMemory();
        // The back end's own constructor takes its parent only; the provider stays with the service.
        auto* backend = new PlantCountingBackend(nullptr);
        // The member points to the new back end before the signal goes out, since the handler
        // connected in the constructor reads m_backend and not a signal argument.
        delete m_backend;
        m_backend = backend;
        emit plantCountingBackendChanged();
        connect(backend, &PlantCountingBackend::generateResult, this, &PlantCountingService::generateResult);
    }
    if (oldState == ProjectState::PLANT_COUNTING) {
        PlantCountingBackend* old = m_backend;
        // Cleared before the delete, so code reached while the old back end is being destroyed
        // finds null and not a half-destroyed object. The signal follows last and tells listeners
        // that there is no back end now.
        m_backend = nullptr;
        delete old;
        emit plantCountingBackendChanged();
    }
}

// Writes the circle centers as a single feature and returns the file's path. An empty string is
// the failure result, which geoJsonStep turns into a failed step.
QString PlantCountingService::writeGeoJson(const QString& folder, const QString& projectId,
                                           const std::vector<CircleLabel>& circles, const QString& title)
{
    QJsonArray coordinates;
    // Circles without a valid center are skipped. GeoJSON puts longitude first: a center at
    // latitude 52.1 and longitude 5.3 becomes [5.3, 52.1], and swapping the two would move every
    // point.
    for (const CircleLabel& circle : circles)
        if (circle.center.isValid())
            coordinates.append(QJsonArray{circle.center.longitude(), circle.center.latitude()});
    const QJsonObject feature{
        {"type", "Feature"},
        {"properties", QJsonObject{{"title", title}, {"description", ""}, {"fill", 1}}},
        {"geometry", QJsonObject{{"type", "MultiPoint"}, {"coordinates", coordinates}}},
    };
    // CRS84 names WGS 84 in longitude, latitude order, which matches the order of the coordinates
    // above.
    const QJsonObject collection{
        {"type", "FeatureCollection"},
        {"name", title},
        {"crs", QJsonObject{{"type", "name"}, {"properties", QJsonObject{{"name", "urn:ogc:def:crs:OGC:1.3:CRS84"}}}}},
        {"features", QJsonArray{feature}},
    };
    // Checked before the file is opened, so an export with no circles, or with invalid centers
    // only, leaves no empty file behind.
    if (coordinates.isEmpty()) {
        CORV_LOG(corv::log::Error) << kLog << "No valid prediction circles to export";
        return {};
    }
    CORV_LOG(corv::log::Info) << kLog << "Exporting " << coordinates.size() << " prediction points";
    // The random UUID gives each export its own file, so repeating an export does not overwrite an
    // earlier one. Project id p1 gives a name that starts with p1_plant_counting_ and ends in
    // .geojson.
    const QString path = QDir(folder).filePath(projectId + QStringLiteral("_plant_counting_")
                                               + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".geojson"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        CORV_LOG(corv::log::Error) << kLog << "Cannot create GeoJSON file: " << path.toStdString();
        return {};
    }
    file.write(QJsonDocument(collection).toJson(QJsonDocument::Indented));
    file.close();
    CORV_LOG(corv::log::Info) << kLog << "Created GeoJSON file with " << coordinates.size() << " points: " << path.toStdString();
    return path;
}

void PlantCountingService::generateResult()
{
    if (!m_backend)
        return;
    startExport(m_backend->predictionCircleList(), m_backend->exportItemTitle());
}

// Builds and starts the workflow, then returns without its result; the outcome arrives through
// uiProcessFinished.
void PlantCountingService::startExport(const std::vector<CircleLabel>& circles, const QString& title)
{
    // The project's id and folder are read here, on the GUI thread that owns the project.
    const QString projectId = m_project.projectId ? m_project.projectId() : QString();
    const QString folder = m_project.dataFolder ? m_project.dataFolder() : QString();
    // Deleting the finished workflow inside its own uiProcessFinished delivery would free the
    // sender under Qt's feet: a previous export's workflow goes later.
    if (m_exportWorkflow)
        m_exportWorkflow.release()->deleteLater();
    m_exportWorkflow = std::make_unique<Workflow>(exportWorkflow::exportWorkflowSettings());
    Workflow* workflow = m_exportWorkflow.get();
    // The back end may have been deleted while the steps ran, so it is tested again on arrival.
    // After any result other than SUCCESS the back end stays in its present state.
    connect(workflow, &Workflow::uiProcessFinished, this, [this, workflow] {
        if (workflow->report().result() == application::Result::SUCCESS && m_backend)
            m_backend->goToNextState();
    });
    // Circles, title, folder and id are captured by value, because the step runs after this
    // function has returned and its reference parameters may be gone.
    const auto geoJson = workflow->addTask(WorkflowTaskSettings{0.4f, false, false},
                                           [this, folder, projectId, circles, title](WorkflowTask& task) {
                                               return geoJsonStep(task, folder, projectId, circles, title);
                                           });
    const auto annotation = geoJson->then(WorkflowTaskSettings{0.3f, false, true},
                                          [this](WorkflowTask& task) { return annotationStep(task); });
    // The tile step is chained behind the import, and start is called only once all three steps
    // are linked.
    annotation->then(WorkflowTaskSettings{0.3f, false, true}, [this](WorkflowTask& task) { return duzuzUvoStep(task); });
    workflow->start();
}

bool PlantCountingService::geoJsonStep(WorkflowTask& task, const QString& folder, const QString& projectId,
                                       const std::vector<CircleLabel>& circles, const QString& title)
{
    // Without a current project no file is written.
    const QString path = projectId.isEmpty() || folder.isEmpty() ? QString() : writeGeoJson(folder, projectId, circles, title);
    if (path.isEmpty()) {
        CORV_LOG(corv::log::Error) << kLog << "Failed to create GeoJSON file";
        return false;
    }
    // The path is stored as the task's result, where annotationStep picks it up through
    // previousTask.
    task.setResult<QString>(path);
    return true;
}

bool PlantCountingService::annotationStep(WorkflowTask& task)
{
    const WorkflowTask* geoJson = task.previousTask();
    // A missing previous task and a missing result both collapse into the empty path, so one check
    // covers them.
    const QString path = geoJson ? geoJson->result<QString>().value_or(QString()) : QString();
    if (path.isEmpty()) {
        CORV_LOG(corv::log::Error) << kLog << "No file path from parent task";
        return false;
    }
    const auto import = m_project.importAnnotation;
    if (!import) {
        CORV_LOG(corv::log::Error) << kLog << "Annotation backend not available";
        return false;
    }
    // Importing on this pool thread would build and select annotation items of the GUI thread's
    // model from a second thread (a data race): the import runs there and the step waits for it.
    auto points = std::make_shared<std::atomic_int>(ProjectAccess::kNothingImported);
    const bool ended = didar_adar::utils::runStepPartOnThreadOf(this, task, [import, path, points](std::function<void(bool)> done) {
        points->store(import(path));
        done(true);
    });
    if (!ended)
        return false;
    // Tested ahead of the general check for negative values, so that a missing back end gets its
    // own log message.
    if (points->load() == ProjectAccess::kNoAnnotationBackend) {
        CORV_LOG(corv::log::Error) << kLog << "Annotation backend not available";
        return false;
    }
    if (points->load() < 0) {
        CORV_LOG(corv::log::Error) << kLog << "Failed to import multipoint annotation";
        return false;
    }
    CORV_LOG(corv::log::Info) << kLog << "Successfully created multipoint annotation with " << points->load() << " points";
    return true;
}

// Collects the dataset's descriptive fields. It returns nullopt when the project, a layer or the
// GeoTIFF is missing; a missing area still returns a dataset but sets areaMissing, so callers must
// look at both. The id, name and capture time come from the source layer, while bands, pixel size
// and area come from the trimmed working layer.
std::optional<duzuz_uvo::DuzuzUvoDataset> PlantCountingService::datasetOf(const PlantCountingBackend& backend,
                                                                          bool& areaMissing) const
{
    const std::shared_ptr<Project> project = ProjectService::instance()->currentProject();
    if (!project) {
        CORV_LOG(corv::log::Error) << kLog << "No current project for DuzuzUvo";
        return std::nullopt;
    }
    // The cast gives null both for an unknown layer id and for a layer of another type, so one
    // check handles both.
    auto* source = qobject_cast<ImageLayer*>(project->layer(backend.sourceLayerId()));
    if (!source) {
        CORV_LOG(corv::log::Error) << kLog << "No source layer for DuzuzUvo";
        return std::nullopt;
    }
    auto* working = qobject_cast<ImageLayer*>(project->layer(backend.trimmedLayerId()));
    if (!working) {
        CORV_LOG(corv::log::Error) << kLog << "No trimmed working layer for DuzuzUvo";
        return std::nullopt;
    }
    duzuz_uvo::DuzuzUvoDataset dataset;
    dataset.layer_id = source->id();
    dataset.layer_name = source->displayName();
    dataset.project_name = project->name();
    dataset.annotation_name = backend.exportItemTitle();
    const DuzuzUvoCropData crop = backend.cropData();
    // Arguments are positional: crop type, crop and growth stage, each as English, translated and
    // other text, followed by the user's notes.
    dataset.setCropSelection(crop.cropTypeEnglish, crop.cropTypeTranslated, crop.cropTypeOtherText, crop.cropEnglish,
                             crop.cropTranslated, crop.cropOtherText, crop.growthStageEnglish,
                             crop.growthStageTranslated, crop.growthStageOtherText, backend.userNotes());
    dataset.current_app_version = QCoreApplication::applicationVersion();
    dataset.current_app_language =
        localization::languageCode(localization::common::LocalizationSettings::instance()->language());
    dataset.opt_in_app_version = PlantCountingSettings::instance()->optInAppVersion();
    dataset.opt_in_app_language = PlantCountingSettings::instance()->optInAppLanguage();
    // The start of the source layer's capture (its middle less half the duration) in local time.
    if (const auto sourceImage = source->geoTiffImage()) {
        const auto metadata = sourceImage->metadata();
        // For example, a middle of 12:00 with a duration of 40 minutes gives a start of 11:40.
        // Without an image or a valid start the field keeps its default and the dataset is still
        // built.
        const auto start = helpers::datetime::acquisitionStartIsoText(metadata.acquisitionTimeUtc, metadata.acquisitionDuration);
        if (start.valid)
            dataset.layer_acquisition_time = start.text;
    }
    dataset.tile_tiff_and_rgb_png_width_and_height = 1280;
    dataset.creator_kwarel_user_id = cloud::entities::UserInfo::fromSettings().uuid();
    const auto image = working->geoTiffImage();
    if (!image) {
        CORV_LOG(corv::log::Error) << kLog << "Trimmed working layer has no GeoTIFF metadata for DuzuzUvo";
        return std::nullopt;
    }
    dataset.data_tiff_band_names = helpers::bandNames(image->bandInfos());
    dataset.gsd_in_meters_per_pixel = image->pixelSizeInMeters();
    // The area waits for a statistics computation still running.
    LayerAsyncStatistics* statistics = working->layerAsyncStatistics();
    if (statistics) {
        working->requestLayerStatistics({});
        statistics->waitForResult();
    }
    // An orthomosaic whose area could not be measured reports 0. Shared as it is, the dataset would
    // state 0 m² for a field that has an area, a wrong record for everyone who reads it: 0 counts as
    // no area, and the step fails as for a missing one.
    areaMissing = !statistics || !statistics->areaValid() || !(statistics->area() > 0.0);
    // The negated comparison also catches NaN, for which area > 0.0 is false: 0, -1 and NaN count
    // as missing, 2500.5 is stored.
    if (!areaMissing)
        dataset.layer_size_in_square_meters = statistics->area();
    return dataset;
}

// Last step of the export. Being disabled, or having no dataset to share, returns true, so the
// annotation already imported still counts as a successful export; a missing area is the case that
// raises an error.
bool PlantCountingService::duzuzUvoStep(WorkflowTask& task)
{
    if (!PlantCountingSettings::instance()->duzuzUvoEnabled()) {
        CORV_LOG(corv::log::Debug) << kLog << "DuzuzUvo disabled, skipping data generation";
        return true;
    }
    // What the generator needs of the back end is taken on the GUI thread that owns it; the
    // generator reads the layer on that thread too.
    struct Input {
        std::optional<duzuz_uvo::DuzuzUvoDataset> dataset;
        QPointer<ImageLayer> layer;
        CircleLabelMap labels;
        bool areaMissing = false;
    };
    // Shared by this step and the lambda. The lambda fills it before calling done and the step
    // reads it only after the wait has ended, so the fields need no lock.
    const auto input = std::make_shared<Input>();
    const bool taken = didar_adar::utils::runStepPartOnThreadOf(this, task, [this, input](std::function<void(bool)> done) {
        // The mode may have been left during the export: a deleted back end has nothing to share.
        if (m_backend) {
            input->dataset = datasetOf(*m_backend, input->areaMissing);
            // Layer and labels are taken only when the dataset is usable. The labels are copied,
            // so later edits in the back end do not change what the generator receives.
            if (input->dataset && !input->areaMissing) {
                input->layer = m_backend->trimmedLayer();
                input->labels = m_backend->circleLabelMap();
            }
        }
        done(true);
    });
    // Unlike in annotationStep, a part that did not complete is not a failure here. An empty
    // dataset also covers a back end that was deleted in the meantime.
    if (!taken || !input->dataset)
        return true;
    // Thrown instead of returning true, so that an unmeasured area is not passed over like the
    // skipped cases above.
    if (input->areaMissing)
        throw std::bad_optional_access();
    CORV_LOG(corv::log::Info) << kLog << "Starting DuzuzUvo tile generation";
    // The manager learns of the outcome through the generator's generationFinished signal,
    // connected in the constructor; this step returns true once generate has returned.
    m_generator->generate(task, input->layer, input->labels, *input->dataset);
    return true;
}

} // namespace plant_counting
