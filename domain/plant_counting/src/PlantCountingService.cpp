#include "plant_counting/PlantCountingService.h"

#include "cloud/entities/UserInfo.h"
#include "common/utils/SystemInfo.h"
#include "core/DateTimeHelpers.h"
#include "didar_adar/utils/ImageUtils.h"
#include "didar_adar/utils/StepOnObjectThread.h"
#include "export/utils/ExportHelpers.h"
#include "export/utils/ExportWorkflowHelpers.h"
#include "kwimage/GeoTiffImage.h"
#include "core/ApplicationPaths.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/AnnotationModel.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/ImageLayer.h"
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
#include <QSaveFile>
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

PlantCountingService::ProjectAccess PlantCountingService::ProjectAccess::of(QPointer<Project> project)
{
    ProjectAccess access;
    access.projectId = [project] { return project ? project->id() : QString(); };
    access.dataFolder = [] { return ApplicationPaths::projectsDataPath(); };
    access.projectName = [project] { return project ? project->name() : QString(); };
    access.importAnnotation = [project](const QString& path) {
        if (!project || !project->annotationBackend())
            return kNoAnnotationBackend;
        project->annotationBackend()->importAnnotationsSync(QUrl::fromLocalFile(path), geometry::VisualGeometryType::ANNOTATION);
        AnnotationModel* model = project->annotationBackend()->annotationModel();
        AnnotationItem* item = model ? model->selectedItem() : nullptr;
        const GeometryItem* geometry = item ? item->geometry() : nullptr;
        return geometry ? int(geometry->geoPoints().size()) : kNothingImported;
    };
    return access;
}

PlantCountingService::PlantCountingService(duzuz_uvo::DuzuzUvoManager* manager, QObject* parent)
    : QObject(parent), m_manager(manager)
{
    m_generator = new duzuz_uvo::DuzuzUvoTileGenerator(nullptr, 750, manager ? manager->tileFileRegistry() : nullptr);
    const std::shared_ptr<Project> current = ProjectService::instance()->currentProject();
    m_project = ProjectAccess::of(QPointer<Project>(current.get()));
    if (current)
        connect(current.get(), &Project::projectStateChanged, this, &PlantCountingService::onProjectStateChanged);
    if (manager)
        connect(m_generator, &duzuz_uvo::DuzuzUvoTileGenerator::generationFinished, manager,
                &duzuz_uvo::DuzuzUvoManager::onGenerationFinished);
    connect(this, &PlantCountingService::plantCountingBackendChanged, this, [this] {
        if (m_backend && m_manager)
            connect(m_backend, &PlantCountingBackend::duzuzUvoEnabledChanged, m_manager.data(),
                    &duzuz_uvo::DuzuzUvoManager::onDuzuzUvoEnabledChanged);
    });
}

PlantCountingService::~PlantCountingService()
{
    // A running export ends before the generator its last step uses, and the back end, go.
    m_exportWorkflow.reset();
    delete m_generator;
    delete m_backend;
}

bool PlantCountingService::isExporting() const { return m_exportWorkflow && m_exportWorkflow->isRunning(); }

std::optional<duzuz_uvo::DuzuzUvoDataset> PlantCountingService::datasetTemplate(const PlantCountingBackend& backend) const
{
    Project* project = backend.project();
    if (!project) {
        CORV_LOG(corv::log::Error) << kLog << "No current project for DuzuzUvo";
        return std::nullopt;
    }
    auto* source = qobject_cast<ImageLayer*>(project->layer(backend.sourceLayerId()));
    if (!source) {
        CORV_LOG(corv::log::Error) << kLog << "No source layer for DuzuzUvo";
        return std::nullopt;
    }
    ImageLayer* working = backend.trimmedLayer();
    if (!working) {
        CORV_LOG(corv::log::Error) << kLog << "No trimmed working layer for DuzuzUvo";
        return std::nullopt;
    }
    const auto image = working->geoTiffImage();
    if (!image) {
        CORV_LOG(corv::log::Error) << kLog << "Trimmed working layer has no GeoTIFF metadata for DuzuzUvo";
        return std::nullopt;
    }
    duzuz_uvo::DuzuzUvoDataset dataset;
    dataset.layer_id = source->id();
    dataset.layer_name = source->displayName();
    // The start of the source layer's capture (its middle less half the duration) in local time.
    if (const auto sourceImage = source->geoTiffImage()) {
        const auto metadata = sourceImage->metadata();
        const auto start = helpers::datetime::acquisitionStartIsoText(metadata.acquisitionTimeUtc, metadata.acquisitionDuration);
        if (start.valid)
            dataset.layer_acquisition_time = start.text;
    }
    dataset.project_name = m_project.projectName ? m_project.projectName() : QString();
    dataset.annotation_name = backend.exportItemTitle();
    const DuzuzUvoCropData crop = backend.cropData();
    dataset.setCropSelection(crop.cropTypeEnglish, crop.cropTypeTranslated, crop.cropTypeOtherText, crop.cropEnglish,
                             crop.cropTranslated, crop.cropOtherText, crop.growthStageEnglish,
                             crop.growthStageTranslated, crop.growthStageOtherText, backend.userNotes());
    dataset.current_app_version = QCoreApplication::applicationVersion();
    dataset.current_app_language =
        localization::languageCode(localization::common::LocalizationSettings::instance()->language());
    dataset.opt_in_app_version = PlantCountingSettings::instance()->optInAppVersion();
    dataset.opt_in_app_language = PlantCountingSettings::instance()->optInAppLanguage();
    dataset.creator_kwarel_user_id = cloud::entities::UserInfo::fromSettings().uuid();
    for (const auto& band : image->bandInfos())
        dataset.data_tiff_band_names.append(QString::fromStdString(band.name));
    dataset.gsd_in_meters_per_pixel = image->pixelSizeInMeters();
    dataset.layer_size_in_square_meters = didar_adar::utils::layerArea(working);
    return dataset;
}

void PlantCountingService::onProjectStateChanged(ProjectState oldState, ProjectState newState)
{
    if (newState == ProjectState::PLANT_COUNTING) {
        CORV_LOG(corv::log::Notice) << kLog << "Available memory before plant counting run: "
                                    << common::utils::SystemInfo::availablePhysicalMemory();
        auto* backend = new PlantCountingBackend(nullptr);
        delete m_backend;
        m_backend = backend;
        emit plantCountingBackendChanged();
        connect(backend, &PlantCountingBackend::generateResult, this, &PlantCountingService::generateResult);
    }
    if (oldState == ProjectState::PLANT_COUNTING) {
        // The old back end is gone when the change is announced.
        PlantCountingBackend* old = m_backend;
        m_backend = nullptr;
        delete old;
        emit plantCountingBackendChanged();
    }
}

QString PlantCountingService::writeGeoJson(const QString& folder, const QString& projectId,
                                           const QList<PredictionCircle>& circles, const QString& title)
{
    QJsonArray coordinates;
    for (const PredictionCircle& circle : circles)
        if (circle.centre.isValid())
            coordinates.append(QJsonArray{circle.centre.longitude(), circle.centre.latitude()});
    if (coordinates.isEmpty()) {
        CORV_LOG(corv::log::Error) << kLog << "No valid prediction circles to export";
        return {};
    }
    CORV_LOG(corv::log::Info) << kLog << "Exporting " << coordinates.size() << " prediction points";
    const QJsonObject feature{
        {"type", "Feature"},
        {"properties", QJsonObject{{"title", title}, {"description", ""}, {"fill", 1}}},
        {"geometry", QJsonObject{{"type", "MultiPoint"}, {"coordinates", coordinates}}},
    };
    const QJsonObject collection{
        {"type", "FeatureCollection"},
        {"name", title},
        {"crs", QJsonObject{{"type", "name"}, {"properties", QJsonObject{{"name", "urn:ogc:def:crs:OGC:1.3:CRS84"}}}}},
        {"features", QJsonArray{feature}},
    };
    const QString path = QDir(folder).filePath(projectId + QStringLiteral("_plant_counting_")
                                               + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".geojson"));
    // Written whole or not at all.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || file.write(QJsonDocument(collection).toJson(QJsonDocument::Indented)) < 0
        || !file.commit()) {
        CORV_LOG(corv::log::Error) << kLog << "Cannot create GeoJSON file: " << path.toStdString();
        return {};
    }
    CORV_LOG(corv::log::Info) << kLog << "Created GeoJSON file with " << coordinates.size() << " points: " << path.toStdString();
    return path;
}

void PlantCountingService::exportCircles(const QList<PredictionCircle>& circles, const QString& title)
{
    // The project's id and folder are read here, on this thread; the steps touch no project data
    // off it.
    const QString projectId = m_project.projectId ? m_project.projectId() : QString();
    const QString folder = m_project.dataFolder ? m_project.dataFolder() : QString();
    // A finished export's workflow may be the one whose signal is being delivered: it goes later.
    if (m_exportWorkflow)
        m_exportWorkflow.release()->deleteLater();
    m_exportWorkflow = std::make_unique<Workflow>(exportWorkflow::exportWorkflowSettings());
    Workflow* workflow = m_exportWorkflow.get();
    connect(workflow, &Workflow::uiProcessFinished, this, [this, workflow] {
        const bool success = workflow->report().result() == application::Result::SUCCESS;
        if (success && m_backend)
            m_backend->goToNextState();
        emit exportFinished(success);
    });
    const auto geoJson = workflow->addTask(WorkflowTaskSettings{0.4f, false, false},
                                           [this, folder, projectId, circles, title](WorkflowTask& task) {
                                               return geoJsonStep(task, folder, projectId, circles, title);
                                           });
    const auto annotation = geoJson->then(WorkflowTaskSettings{0.3f, false, true},
                                          [this](WorkflowTask& task) { return annotationStep(task); });
    annotation->then(WorkflowTaskSettings{0.3f, false, true}, [this](WorkflowTask& task) { return duzuzUvoStep(task); });
    workflow->start();
}

bool PlantCountingService::geoJsonStep(WorkflowTask& task, const QString& folder, const QString& projectId,
                                       const QList<PredictionCircle>& circles, const QString& title)
{
    // Without an open project nothing is written.
    const QString path = projectId.isEmpty() || folder.isEmpty() ? QString() : writeGeoJson(folder, projectId, circles, title);
    if (path.isEmpty()) {
        CORV_LOG(corv::log::Error) << kLog << "Failed to create GeoJSON file";
        return false;
    }
    task.setResult<QString>(path);
    return true;
}

bool PlantCountingService::annotationStep(WorkflowTask& task)
{
    const WorkflowTask* geoJson = task.previousTask();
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
    // The annotations live on this service's thread: the import runs there, the step waits.
    auto points = std::make_shared<std::atomic_int>(-1);
    const bool ended = didar_adar::utils::runStepPartOnThreadOf(this, task, [import, path, points](std::function<void(bool)> done) {
        points->store(import(path));
        done(true);
    });
    if (!ended)
        return false;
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

bool PlantCountingService::duzuzUvoStep(WorkflowTask& task)
{
    // Every problem here is only logged: the count is saved whatever the dataset gives. The one
    // exception is a working layer without a measured area: no dataset goes out with a size of
    // 0, and the step fails.
    if (!PlantCountingSettings::instance()->duzuzUvoEnabled()) {
        CORV_LOG(corv::log::Debug) << kLog << "DuzuzUvo disabled, skipping data generation";
        return true;
    }
    // What the generator needs of the back end and its layers is taken on this service's thread;
    // the generator itself never touches the layer or the back end.
    struct Input {
        std::optional<duzuz_uvo::DuzuzUvoDataset> dataset;
        std::optional<duzuz_uvo::TileSource> source;
        CircleLabelMap labels;
        duzuz_uvo::DuzuzUvoTileGenerator* generator = nullptr;
        bool areaMissing = false;
    };
    const auto input = std::make_shared<Input>();
    const bool taken = didar_adar::utils::runStepPartOnThreadOf(this, task, [this, input](std::function<void(bool)> done) {
        // No back end or no dataset queue: nothing to share (tiles nobody takes would stay on disk).
        if (m_backend && m_manager) {
            input->dataset = datasetTemplate(*m_backend);
            // The statistics give 0 where they could not measure the layer.
            input->areaMissing = input->dataset && !(input->dataset->layer_size_in_square_meters > 0.0);
            if (input->dataset && !input->areaMissing) {
                input->source = duzuz_uvo::TileSource::of(m_backend->trimmedLayer());
                input->labels = m_backend->circleLabelMap();
                input->generator = m_generator;
            }
        }
        done(true);
    });
    if (taken && input->areaMissing) {
        CORV_LOG(corv::log::Error) << kLog << "The trimmed working layer's statistics hold no area for DuzuzUvo";
        throw std::bad_optional_access();
    }
    if (!taken || !input->generator)
        return true;
    CORV_LOG(corv::log::Info) << kLog << "Starting DuzuzUvo tile generation";
    input->generator->generate(&task, input->source, input->labels, *input->dataset);
    return true;
}

void PlantCountingService::generateResult()
{
    if (!m_backend)
        return;
    QList<PredictionCircle> circles;
    for (const CircleLabel& circle : m_backend->predictionCircleList())
        circles.append({circle.center, m_backend->displayRadiusMeters(circle.radiusPixels)});
    exportCircles(circles, m_backend->exportItemTitle());
}

} // namespace plant_counting
