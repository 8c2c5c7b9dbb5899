#include "plant_counting/PlantCountingService.h"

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

#include <gtest/gtest.h>

using application::ProjectState;
using plant_counting::PlantCountingBackend;
using plant_counting::PlantCountingService;
using plant_counting::PredictionCircle;

namespace {

const QString kProject = "4b1f7c1e-0d8a-4f4e-9a55-3c2b9e0d1a77";

QList<PredictionCircle> threeCirclesOneInvalid()
{
    return {{QGeoCoordinate(52.52, 13.40), 0.1}, {QGeoCoordinate(), 0.1}, {QGeoCoordinate(52.5201, 13.4003), 0.1}};
}

} // namespace

TEST(PlantCountingService, BackEndExistsExactlyInThePlantCountingMode)
{
    QObject provider;
    PlantCountingService service(&provider, {});
    service.onProjectStateChanged(ProjectState::DEFAULT, ProjectState::PLANT_COUNTING);
    QPointer<PlantCountingBackend> backend = service.plantCountingBackend();
    ASSERT_TRUE(backend);
    EXPECT_EQ(service.imageProvider(), &provider);
    bool goneWhenAnnounced = false;
    QObject::connect(&service, &PlantCountingService::plantCountingBackendChanged,
                     [&] { goneWhenAnnounced = backend.isNull() && !service.plantCountingBackend(); });
    service.onProjectStateChanged(ProjectState::PLANT_COUNTING, ProjectState::DEFAULT);
    EXPECT_TRUE(goneWhenAnnounced);
}

TEST(PlantCountingService, GeoJsonHoldsOneMultiPointOfTheValidCentres)
{
    QTemporaryDir dir;
    const QString path = PlantCountingService::writeGeoJson(dir.path(), kProject, threeCirclesOneInvalid(), "Maize count");
    ASSERT_FALSE(path.isEmpty());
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
    EXPECT_EQ(feature["properties"].toObject(), (QJsonObject{{"title", "Maize count"}, {"description", ""}, {"fill", 1}}));
    const QJsonObject geometry = feature["geometry"].toObject();
    EXPECT_EQ(geometry["type"].toString(), "MultiPoint");
    EXPECT_EQ(geometry["coordinates"].toArray(), (QJsonArray{QJsonArray{13.40, 52.52}, QJsonArray{13.4003, 52.5201}}));

    // A second export gives a second file; no valid centre gives none.
    EXPECT_NE(PlantCountingService::writeGeoJson(dir.path(), kProject, threeCirclesOneInvalid(), "x"), path);
    EXPECT_TRUE(PlantCountingService::writeGeoJson(dir.path(), kProject, {{QGeoCoordinate(), 1}}, "x").isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);

    // GDAL reads it as one MultiPoint feature in CRS84.
    const QString ogrinfo = QStandardPaths::findExecutable("ogrinfo");
    if (ogrinfo.isEmpty())
        GTEST_SKIP() << "ogrinfo not installed";
    QProcess process;
    process.start(ogrinfo, {"-ro", "-al", "-so", path});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_TRUE(out.contains("Geometry: Multi Point")) << out.toStdString();
    EXPECT_TRUE(out.contains("Feature Count: 1")) << out.toStdString();
    EXPECT_TRUE(out.contains("OGC:CRS84") || out.contains("WGS 84")) << out.toStdString();
}

TEST(PlantCountingService, ExportOutcomes)
{
    struct Row {
        const char* name;
        bool projectOpen;
        QList<PredictionCircle> circles;
        int importedPoints;  // -1: nothing selected after the import
        bool success;
        int files;
    };
    const Row rows[] = {
        {"counted plants imported", true, threeCirclesOneInvalid(), 2, true, 1},
        {"no valid centre", true, {{QGeoCoordinate(), 1}}, 2, false, 0},
        {"no project", false, threeCirclesOneInvalid(), 2, false, 0},
        {"import selects nothing", true, threeCirclesOneInvalid(), -1, false, 1},
    };
    for (const Row& row : rows) {
        QTemporaryDir dir;
        QString importedPath;
        PlantCountingService::ProjectAccess project;
        project.projectId = [&] { return row.projectOpen ? kProject : QString(); };
        project.dataFolder = [&] { return dir.path(); };
        project.importAnnotation = [&](const QString& path) {
            importedPath = path;
            return row.importedPoints;
        };
        PlantCountingService service(nullptr, project);
        service.onProjectStateChanged(ProjectState::DEFAULT, ProjectState::PLANT_COUNTING);
        ASSERT_TRUE(service.plantCountingBackend());
        QSignalSpy finished(&service, &PlantCountingService::exportFinished);
        EXPECT_EQ(service.exportCircles(row.circles, "Maize count"), row.success) << row.name;
        ASSERT_EQ(finished.count(), 1) << row.name;
        EXPECT_EQ(finished.first().first().toBool(), row.success) << row.name;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), row.files) << row.name;
        EXPECT_EQ(importedPath.isEmpty(), row.files == 0) << row.name;
    }
}
