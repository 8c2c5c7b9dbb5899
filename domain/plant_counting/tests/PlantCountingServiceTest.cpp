/*
 * Checks how the counting back end comes and goes with the project state, what GeoJSON is written
 * from counted circles, and how the export chains file, import and dataset step. Lambdas for
 * project id, data folder and import stand in for the project, so each test decides what every
 * step meets. The export runs on after it is started, so tests wait for an optional result that is
 * empty when no end was seen in time. Captured log text then tells which step stopped a failed
 * export, as the result alone is just true or false.
 */
#include "plant_counting/PlantCountingService.h"

#include "PlantCountingServiceTestAccess.h"

#include "core/ProgressService.h"
#include "testing/LogCapture.h"
#include "testing/QtTestApplication.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using application::ProjectState;
using plant_counting::PlantCountingBackend;
using plant_counting::PlantCountingService;
using plant_counting::CircleLabel;
using Access = plant_counting::PlantCountingServiceTestAccess;

namespace {

// Goes unescaped into the file name pattern below, which works because it holds only hex digits
// and hyphens.
const QString kProject = "4b1f7c1e-0d8a-4f4e-9a55-3c2b9e0d1a77";

// The default-made coordinate is invalid and sits between two valid ones, so the writer has to
// skip it and go on; stopping there would give one point instead of two.
std::vector<CircleLabel> threeCirclesOneInvalid()
{
    return {Access::circleAt(QGeoCoordinate(52.52, 13.40)), Access::circleAt(QGeoCoordinate()),
            Access::circleAt(QGeoCoordinate(52.5201, 13.4003))};
}

} // namespace

TEST(PlantCountingService, BackEndExistsExactlyInThePlantCountingMode)
{
    PlantCountingService service(nullptr, nullptr);
    service.onProjectStateChanged(ProjectState::DEFAULT, ProjectState::PLANT_COUNTING);
    // QPointer turns null when the object is destroyed, so the check after the mode change can see
    // the deletion without touching a dangling pointer.
    QPointer<PlantCountingBackend> backend = service.plantCountingBackend();
    ASSERT_TRUE(backend);
    EXPECT_EQ(backend->parent(), nullptr);
    bool goneWhenAnnounced = false;
    // Connected only after the back end was made, so its creation cannot set the flag. The lambda
    // runs inside the emit, so a back end merely scheduled for deletion would still be there and
    // fail the test.
    QObject::connect(&service, &PlantCountingService::plantCountingBackendChanged,
                     [&] { goneWhenAnnounced = backend.isNull() && !service.plantCountingBackend(); });
    service.onProjectStateChanged(ProjectState::PLANT_COUNTING, ProjectState::DEFAULT);
    EXPECT_TRUE(goneWhenAnnounced);
}

TEST(PlantCountingService, GeoJsonHoldsOneMultiPointOfTheValidCentres)
{
    QTemporaryDir dir;
    const QString path = Access::writeGeoJson(dir.path(), kProject, threeCirclesOneInvalid(), "Maize count");
    ASSERT_FALSE(path.isEmpty());
    // The tail is a UUID without braces: 8 hex digits, a hyphen, then 27 characters (4-4-4-12 with
    // three hyphens).
    EXPECT_TRUE(QRegularExpression("^" + kProject + "_plant_counting_[0-9a-f]{8}-[0-9a-f-]{27}\\.geojson$")
                    .match(QFileInfo(path).fileName())
                    .hasMatch())
        << QFileInfo(path).fileName().toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_EQ(root["type"].toString(), "FeatureCollection");
    EXPECT_EQ(root["name"].toString(), "Maize count");
    EXPECT_EQ(root["crs"].toObject()["properties"].toObject()["name"].toString(), "urn:ogc:def:crs:OGC:1.3:CRS84");
    const QJsonArray features = root["features"].toArray();
    ASSERT_EQ(features.size(), 1);
    const QJsonObject feature = features[0].toObject();
    // Compares the whole object, so an added property fails as well as a changed one; the order of
    // the keys does not matter.
    EXPECT_EQ(feature["properties"].toObject(), (QJsonObject{{"title", "Maize count"}, {"description", ""}, {"fill", 1}}));
    const QJsonObject geometry = feature["geometry"].toObject();
    EXPECT_EQ(geometry["type"].toString(), "MultiPoint");
    // GeoJSON puts longitude first while QGeoCoordinate takes latitude first: (52.52, 13.40) comes
    // out as [13.40, 52.52]. The numbers are compared after being written and parsed, so rounding
    // in the output would show here.
    EXPECT_EQ(geometry["coordinates"].toArray(), (QJsonArray{QJsonArray{13.40, 52.52}, QJsonArray{13.4003, 52.5201}}));

    // A second export gives a second file; no valid centre gives none.
    EXPECT_NE(Access::writeGeoJson(dir.path(), kProject, threeCirclesOneInvalid(), "x"), path);
    EXPECT_TRUE(Access::writeGeoJson(dir.path(), kProject, {Access::circleAt(QGeoCoordinate())}, "x").isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);

    // GDAL reads it as one MultiPoint feature in CRS84.
    const QString ogrinfo = QStandardPaths::findExecutable("ogrinfo");
    // Comes last because the skip leaves the test: everything above has been checked even where
    // the tool is not installed.
    if (ogrinfo.isEmpty())
        GTEST_SKIP() << "ogrinfo not installed";
    QProcess process;
    // The summary option leaves out the single features; the geometry type and the feature count
    // are in the layer's heading.
    process.start(ogrinfo, {"-ro", "-al", "-so", path});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_TRUE(out.contains("Geometry: Multi Point")) << out.toStdString();
    EXPECT_TRUE(out.contains("Feature Count: 1")) << out.toStdString();
    EXPECT_TRUE(out.contains("OGC:CRS84") || out.contains("WGS 84")) << out.toStdString();
}

// The export through its three steps: a failed file step fails the annotation step too (no path),
// an import that selects nothing fails, and only a whole success moves the back end on.
TEST(PlantCountingService, ExportOutcomes)
{
    struct Row {
        const char* name;
        bool projectOpen;
        std::vector<CircleLabel> circles;
        int importedPoints;  // -1: nothing selected after the import, -2: no annotation back end
        bool success;
        // Files left in the data folder at the end: a failed import still leaves 1, as the file is
        // written before it.
        int files;
        const char* logged;
    };
    // In the two rows with 0 files the import's 2 is never returned, because the import is not
    // called without a path.
    const Row rows[] = {
        {"counted plants imported", true, threeCirclesOneInvalid(), 2, true, 1,
         "PlantCountingService: Successfully created multipoint annotation with 2 points"},
        {"no valid centre", true, {Access::circleAt(QGeoCoordinate())}, 2, false, 0, "PlantCountingService: No file path from parent task"},
        {"no project", false, threeCirclesOneInvalid(), 2, false, 0, "PlantCountingService: Failed to create GeoJSON file"},
        {"import selects nothing", true, threeCirclesOneInvalid(), -1, false, 1,
         "PlantCountingService: Failed to import multipoint annotation"},
        {"no annotation back end", true, threeCirclesOneInvalid(), -2, false, 1,
         "PlantCountingService: Annotation backend not available"},
    };
    for (const Row& row : rows) {
        // One capture per row, so a message logged by an earlier row cannot satisfy a later one.
        const tillora::testing::LogCapture log(5);
        QTemporaryDir dir;
        QString importedPath;
        bool importedOnThisThread = false;
        Access::ProjectAccess project;
        // An empty id stands for no open project.
        project.projectId = [&] { return row.projectOpen ? kProject : QString(); };
        project.dataFolder = [&] { return dir.path(); };
        project.importAnnotation = [&](const QString& path) {
            importedPath = path;
            importedOnThisThread = QThread::currentThread() == qApp->thread();
            return row.importedPoints;
        };
        // Declared after the folder and the flags that the lambdas hold by reference, so it is
        // destroyed before them.
        PlantCountingService service(nullptr, nullptr);
        Access::setProjectAccess(service, project);
        service.onProjectStateChanged(ProjectState::DEFAULT, ProjectState::PLANT_COUNTING);
        PlantCountingBackend* backend = service.plantCountingBackend();
        ASSERT_TRUE(backend);
        Access::startExport(service, row.circles, "Maize count");
        const std::optional<bool> success = Access::waitForExport(service, 5000);
        ASSERT_TRUE(success.has_value()) << row.name;
        EXPECT_EQ(*success, row.success) << row.name;
        EXPECT_FALSE(Access::isExporting(service)) << row.name;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), row.files) << row.name;
        // The import is called exactly when a file was written.
        EXPECT_EQ(importedPath.isEmpty(), row.files == 0) << row.name;
        if (!importedPath.isEmpty())
            EXPECT_TRUE(importedOnThisThread) << row.name << ": the annotations are imported on their own thread";
        EXPECT_TRUE(log.contains(row.logged)) << row.name << "\n" << log.text();
        // The dataset step runs in every case; without the opt-in it only says so.
        EXPECT_TRUE(log.contains("PlantCountingService: DuzuzUvo disabled, skipping data generation")) << row.name;
    }
}

// The export runs under the cancellable "Exporting…" progress, which asks nothing when cancelled:
// a cancel while the annotation is imported ends the export as failed (the back end is not moved
// on), the dataset step does not run, and the file already written stays.
TEST(PlantCountingService, CancellingTheExportKeepsTheFileAndTheStep)
{
    QTemporaryDir dir;
    Access::ProjectAccess project;
    project.projectId = [] { return kProject; };
    project.dataFolder = [&] { return dir.path(); };
    // Shows that the cancel really came from within the import; without it, an export failing
    // earlier would also give false.
    bool importing = false;
    project.importAnnotation = [&](const QString&) {
        importing = true;
        // The user presses cancel on the bar while the import runs.
        emit ProgressService::instance()->progressCancelled();
        // Two points would count as a success in the table above, so the failure expected here
        // comes from the cancel.
        return 2;
    };
    PlantCountingService service(nullptr, nullptr);
    Access::setProjectAccess(service, project);
    service.onProjectStateChanged(ProjectState::DEFAULT, ProjectState::PLANT_COUNTING);
    const tillora::testing::LogCapture log(5);
    // A spy records only what is emitted after it is made, so both must exist before the export
    // starts.
    QSignalSpy started(ProgressService::instance(), &ProgressService::requestStartProgress);
    QSignalSpy message(ProgressService::instance(), &ProgressService::requestSetProgressMessage);
    Access::startExport(service, threeCirclesOneInvalid(), "Maize count");
    // No events are processed between the start and this check, so the progress has to be
    // requested within the starting call itself.
    ASSERT_EQ(started.size(), 1);
    EXPECT_TRUE(started.first().at(0).toBool()) << "the bar offers cancelling";
    ASSERT_EQ(message.size(), 1);
    EXPECT_EQ(message.first().first().toString(), QString::fromUtf8("Exporting\u2026"));
    const std::optional<bool> success = Access::waitForExport(service, 5000);
    ASSERT_TRUE(success.has_value());
    EXPECT_TRUE(importing);
    EXPECT_FALSE(*success);
    // The dataset step logs this whenever it runs without the opt-in, so its absence shows that
    // the step was not reached.
    EXPECT_FALSE(log.contains("DuzuzUvo disabled")) << log.text();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}
