#include "plant_counting/PlantCountingService.h"

#include "utils/Log.h"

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

PlantCountingService::~PlantCountingService() { delete m_backend; }

void PlantCountingService::onProjectStateChanged(ProjectState oldState, ProjectState newState)
{
    if (newState == ProjectState::PLANT_COUNTING) {
        auto* backend = new PlantCountingBackend();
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
    QPointer<PlantCountingBackend> backend(m_backend);
    const bool success = exportCircles(circles, m_backend->exportItemTitle());
    if (success && backend)
        backend->goToNextState();
}

} // namespace plant_counting
