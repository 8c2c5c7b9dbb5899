/*
 * Gives the tests a project on disk with raster layers and field boundaries, plus helpers for
 * waiting on conditions and running command-line tools. SetUp points the application's settings at
 * a folder of the test's own, opens a database there and makes a new project the current one. A
 * test then usually adds an image layer first, because addBoundary reads that layer's transform to
 * turn pixels into coordinates. The layers and boundaries go into the project that ProjectService
 * also holds, and TearDown releases both references.
 */
#pragma once

#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"
#include "core/StorageProvider.h"
#include "json_storage/JsonStorage.h"
#include "kwimage/GeoTiffImage.h"
#include "kwimage/ImageManager.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayerItem.h"
#include "kwproject/services/project/LayerService.h"
#include "kwproject/services/project/ProjectService.h"
#include "testing/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGeoPolygon>
#include <QProcess>
#include <QStandardPaths>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace plant_counting_testing {

inline QString q(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// The condition is checked before the clock, so one that already holds returns true without
// handling events, and one met by the last round of events still counts after the timeout.
inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 120000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        // Running the event loop here lets queued signals and timers of this thread arrive; a
        // plain sleep would block the work being waited for.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Output of a command-line tool; empty when it is not installed or fails.
inline QString run(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return {};
    QProcess process;
    process.start(path, arguments);
    if (!process.waitForFinished(120000))
        return {};
    // Written only after the tool has ended, so the caller's value stays as it was when the tool
    // is not found or runs longer than 120 seconds.
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A project below a private folder, with its data folder, temporary storage and local database.
class ProjectTest : public tillora::testing::TempDirTest {
protected:
    void SetUp() override
    {
        // Both locations are set before the first path is asked for below, so that the data folder
        // and database belong to this test.
        root = q(tempDir.path());
        ApplicationSettings::instance()->setValue("Development", "CustomAppLocalDataFolder", root + "/app");
        ApplicationSettings::instance()->setProjectsLocation(root + "/projects");
        data = ApplicationPaths::projectsDataPath();
        QDir().mkpath(data);
        QDir().mkpath(ApplicationPaths::tempStoragePath());
        auto* storage = new json_storage::JsonStorage(1);
        const QString db = root + "/app/DBS/user/DB/";
        QDir().mkpath(db);
        ASSERT_TRUE(storage->open(db));
        StorageProvider::setStorage(storage);
        ProjectService::instance()->setCurrentProject(Project::createEmptyProject(QUuid::createUuid(), "Count", {}));
        project = ProjectService::instance()->currentProject();
        ASSERT_TRUE(project->storeProject());
    }
    void TearDown() override
    {
        // Layer snapshots render on the global pool: they end before the project and the
        // application go.
        QThreadPool::globalInstance()->waitForDone();
        // The fixture's own share goes first, so it cannot keep the project alive past the unload;
        // the storage is detached last.
        project.reset();
        ProjectService::instance()->unloadCurrentProject();
        StorageProvider::setStorage(nullptr);
    }

    // The file copied into the data folder and added as a layer of the given kind.
    ImageLayer* addImageLayer(const std::filesystem::path& source, application::ImageLayerType type)
    {
        // Any type other than DSM gives an orthomosaic. The checks do not stop the helper, so
        // after a failed copy or load the layer is still added and returned.
        auto& layers = LayerService::instance();
        ImageLayer* layer = type == application::ImageLayerType::DSM
                                ? layers.createDsmLayer("Surface", project->imageManager(), {}, {}, {})
                                : layers.createOrthomosaicLayer("Ortho", project->imageManager(), {}, {});
        EXPECT_TRUE(QFile::copy(q(source), data + layer->fileName()));
        EXPECT_EQ(layers.loadLayerImage(layer, data + layer->fileName(), project->imageManager()),
                  application::LayerServiceErrorCode::NONE);
        project->addLayer(layer);
        return layer;
    }

    // A boundary around the given pixel corners of the layer's raster (row, column pairs).
    LayerItem* addBoundary(const ImageLayer& layer, const QList<QPointF>& rowColumnCorners)
    {
        const auto& transform = layer.geoTiffImage()->geoImageTransform();
        QList<QGeoCoordinate> ring;
        for (const QPointF& corner : rowColumnCorners) {
            // A corner's x is the row and its y the column: QPointF(5, 20) means row 5, column 20.
            const auto position = transform.pixelToLatLng(corner.x(), corner.y());
            ring.append(QGeoCoordinate(position.latitude, position.longitude));
        }
        // Closes the ring, so four corners give five coordinates; the list must hold at least one
        // corner.
        ring.append(ring.first());
        if (!project->boundaryLayer())
            project->addLayer(new BoundaryLayer(QUuid::createUuid()));
        auto* item = new LayerItem;
        item->setDisplayName("Field");
        auto* shape = new GeometryItem(application::GeometryType::POLYGON);
        shape->setGeoPolygonsSilently({QGeoPolygon(ring)});
        shape->setVisualType(geometry::VisualGeometryType::BOUNDARY);
        item->setGeometry(shape);
        auto* editable = new EditableLayerItem(*item);
        delete item;
        project->boundaryLayer()->addBoundaryItem(editable);
        return editable;
    }

    QString root;
    QString data;
    std::shared_ptr<Project> project;
};

} // namespace plant_counting_testing
