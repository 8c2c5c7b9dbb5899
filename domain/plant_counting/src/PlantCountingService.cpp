#include "plant_counting/PlantCountingService.h"

#include "cloud/entities/UserInfo.h"
#include "common/utils/SystemInfo.h"
#include "core/DateTimeHelpers.h"
#include "didar_adar/utils/ImageUtils.h"
#include "kwimage/GeoTiffImage.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/models/ImageLayer.h"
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
#include <QUuid>

namespace plant_counting {

using application::ProjectState;

namespace {
constexpr const char* kLog = "PlantCountingService: ";
} // namespace

PlantCountingService::PlantCountingService(QObject* imageProvider, ProjectAccess project, QObject* parent)
    : QObject(parent), m_imageProvider(imageProvider), m_project(std::move(project))
{
}

PlantCountingService::~PlantCountingService()
{
    // A running dataset generation ends before the generator and the back end go.
    m_exportWorkflow.reset();
    delete m_backend;
}

void PlantCountingService::setDuzuzUvoManager(duzuz_uvo::DuzuzUvoManager* manager)
{
    m_manager = manager;
    delete m_generator;
    m_generator = nullptr;
    if (!manager)
        return;
    m_generator = new duzuz_uvo::DuzuzUvoTileGenerator(this, 750, manager->tileFileRegistry());
    connect(m_generator, &duzuz_uvo::DuzuzUvoTileGenerator::generationFinished, manager,
            &duzuz_uvo::DuzuzUvoManager::onGenerationFinished);
    if (m_backend)
        connect(m_backend, &PlantCountingBackend::duzuzUvoEnabledChanged, manager,
                &duzuz_uvo::DuzuzUvoManager::onDuzuzUvoEnabledChanged);
}

bool PlantCountingService::isGeneratingDataset() const { return m_exportWorkflow && m_exportWorkflow->isRunning(); }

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

void PlantCountingService::startDatasetGeneration(bool exported)
{
    QPointer<PlantCountingBackend> backend(m_backend);
    const auto finish = [backend, exported] {
        if (exported && backend)
            backend->goToNextState();
    };
    if (!exported || !m_generator || !backend) {
        finish();
        return;
    }
    if (!PlantCountingSettings::instance()->duzuzUvoEnabled()) {
        CORV_LOG(corv::log::Debug) << kLog << "DuzuzUvo disabled, skipping data generation";
        finish();
        return;
    }
    const auto templ = datasetTemplate(*backend);
    if (!templ) {
        finish();
        return;
    }
    // Everything the worker needs is copied here: it never touches the layer or the back end,
    // and the tool leaves (removing the working layer) only once the tiles are cut.
    const auto source = duzuz_uvo::TileSource::of(backend->trimmedLayer());
    const CircleLabelMap labels = backend->circleLabelMap();
    duzuz_uvo::DuzuzUvoTileGenerator* generator = m_generator;
    WorkflowSettings settings;
    settings.progressMode = 1;
    settings.busyState = 1;
    m_exportWorkflow = std::make_unique<Workflow>(settings);
    connect(m_exportWorkflow.get(), &Workflow::uiProcessFinished, this, finish);
    const duzuz_uvo::DuzuzUvoDataset datasetTemplate = *templ;
    CORV_LOG(corv::log::Info) << kLog << "Starting DuzuzUvo tile generation";
    m_exportWorkflow->addTask(WorkflowTaskOptions{1.0f, false, true},
                              [generator, source, labels, datasetTemplate](WorkflowTask& task) {
                                  generator->generate(&task, source, labels, datasetTemplate);
                                  return true;
                              });
    m_exportWorkflow->start();
}

void PlantCountingService::onProjectStateChanged(ProjectState oldState, ProjectState newState)
{
    if (newState == ProjectState::PLANT_COUNTING) {
        CORV_LOG(corv::log::Notice) << kLog << "Available memory before plant counting run: "
                                    << common::utils::SystemInfo::availablePhysicalMemory();
        auto* backend = new PlantCountingBackend();
        delete m_backend;
        m_backend = backend;
        emit plantCountingBackendChanged();
        connect(backend, &PlantCountingBackend::generateResult, this, &PlantCountingService::generateResult);
        if (m_manager)
            connect(backend, &PlantCountingBackend::duzuzUvoEnabledChanged, m_manager.data(),
                    &duzuz_uvo::DuzuzUvoManager::onDuzuzUvoEnabledChanged);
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

bool PlantCountingService::exportCircles(const QList<PredictionCircle>& circles, const QString& title)
{
    const QString projectId = m_project.projectId ? m_project.projectId() : QString();
    const QString path = projectId.isEmpty() || !m_project.dataFolder
                             ? QString()
                             : writeGeoJson(m_project.dataFolder(), projectId, circles, title);
    bool success = false;
    if (path.isEmpty()) {
        CORV_LOG(corv::log::Error) << kLog << "Failed to create GeoJSON file";
    } else if (!m_project.importAnnotation) {
        CORV_LOG(corv::log::Error) << kLog << "Annotation backend not available";
    } else if (const int points = m_project.importAnnotation(path); points >= 0) {
        CORV_LOG(corv::log::Info) << kLog << "Successfully created multipoint annotation with " << points << " points";
        success = true;
    } else {
        CORV_LOG(corv::log::Error) << kLog << "Failed to import multipoint annotation";
    }
    emit exportFinished(success);
    return success;
}

void PlantCountingService::generateResult()
{
    if (!m_backend)
        return;
    QList<PredictionCircle> circles;
    for (const CircleLabel& circle : m_backend->predictionCircleList())
        circles.append({circle.center, m_backend->displayRadiusMeters(circle.radiusPixels)});
    startDatasetGeneration(exportCircles(circles, m_backend->exportItemTitle()));
}

} // namespace plant_counting
