// The whole road on the real orthophoto: layer and boundary, trimmed working layer, crop step,
// marks with undo, prediction circles, the result saved as an annotation (read with ogrinfo) and,
// with the opt-in, a dataset cut, stored, uploaded to the loopback services and deleted.
#include "plant_counting/PlantCountingService.h"

#include "LoopbackServices.h"
#include "PlantCountingBackendTestAccess.h"
#include "PlantCountingTestSupport.h"

#include "cloud/entities/UserInfo.h"
#include "imageio/Metadata.h"
#include "imageio/TiffReader.h"
#include "plant_counting/PlantCountingSettings.h"
#include "plant_counting/duzuz_uvo/DuzuzUvoManager.h"
#include "DuzuzUvoManagerTestAccess.h"
#include "PlantCountingServiceTestAccess.h"
#include "plant_counting/duzuz_uvo/DuzuzUvoUploader.h"
#include "testing/LogCapture.h"
#include "testing/SharedData.h"
#include "utils/Log.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace plant_counting;
using namespace plant_counting_testing;

using Access = plant_counting::PlantCountingBackendTestAccess;
namespace {

class PlantCountingRoadTest : public ProjectTest {
protected:
    // The loopback services stand for the Duzuz Uvo service, for a signed-in user (datasets are
    // made only for someone); the dataset queue runs.
    void signIn()
    {
        services = std::make_unique<Services>();
        duzuz_uvo::DuzuzUvoServiceSettings::setBaseUrl(services->base());
        duzuz_uvo::DuzuzUvoServiceSettings::setSigningKey(kKeyHex);
        QCoreApplication::setApplicationVersion("2.14.0");
        cloud::entities::UserInfo(QJsonObject{{"uuid", kSub}, {"email", "grower@example.org"}}).saveToSettings();
        manager = std::make_unique<duzuz_uvo::DuzuzUvoManager>(std::make_shared<TokenProvider>(), nullptr);
        manager->start();
    }
    void TearDown() override
    {
        manager.reset();
        services.reset();
        duzuz_uvo::DuzuzUvoServiceSettings::setBaseUrl({});
        duzuz_uvo::DuzuzUvoServiceSettings::setSigningKey({});
        cloud::entities::UserInfo().saveToSettings();
        QCoreApplication::setApplicationVersion(QString());
        ProjectTest::TearDown();
    }
    // The project as the service sees it; the imported annotation's file goes to *annotation.
    PlantCountingServiceTestAccess::ProjectAccess access(QString* annotation)
    {
        PlantCountingServiceTestAccess::ProjectAccess access;
        access.projectId = [this] { return project->id(); };
        access.dataFolder = [this] { return data; };
        access.importAnnotation = [annotation](const QString& path) {
            *annotation = path;
            return 0;
        };
        return access;
    }
    // The tool on source within a boundary round the whole layer, past the crop step ("Corn");
    // null when the label step was not reached.
    PlantCountingBackend* openAtLabelStep(PlantCountingService& service, ImageLayer* source)
    {
        LayerItem* field = addBoundary(*source, {{-2, -2}, {-2, 214}, {214, 214}, {214, -2}});
        // The service follows the project current when it was made.
        project->setProjectState(application::ProjectState::PLANT_COUNTING);
        PlantCountingBackend* backend = service.plantCountingBackend();
        if (!backend)
            return nullptr;
        project->setSelectedLayer(source->id());
        backend->setCheckedItems({field});
        backend->goToNextState();
        if (!Access::waitForPreparation(*backend))
            return nullptr;
        backend->setCropData({"Row crop", "Row crop", "", "Corn", "Corn", "", "", "", ""}, true, true);
        backend->goToNextState();
        return Access::state(*backend) == PlantCountingState::LABEL_SELECTION ? backend : nullptr;
    }

    std::unique_ptr<Services> services;
    std::unique_ptr<duzuz_uvo::DuzuzUvoManager> manager;
};

} // namespace

TEST_F(PlantCountingRoadTest, CountSavedAsAnnotationAndSharedAsDataset)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    const tillora::testing::LogCapture log;
    signIn();

    // The counted orthophoto carries its capture: 2021-05-01 10:00:00 UTC, the middle of 600 s.
    const QString timed = data + "timed_orthophoto.tif";
    ASSERT_TRUE(QFile::copy(q(ortho), timed));
    QFile::setPermissions(timed, QFile::ReadOwner | QFile::WriteOwner);
    corv::image::Metadata capture;
    capture.tiffMetadata.acquisitionTimeUtc = 1619863200;
    capture.tiffMetadata.acquisitionDuration = 600.0f;
    std::string packet;
    ASSERT_TRUE(corv::imageio::writeXmpPacket(capture, packet));
    ASSERT_TRUE(corv::imageio::writeXmpPacket(timed.toStdString(), packet));
    ImageLayer* source = addImageLayer(timed.toStdString(), application::ImageLayerType::ORTHOMOSAIC);
    QString annotation;
    PlantCountingService service(manager.get(), nullptr);
    PlantCountingServiceTestAccess::setProjectAccess(service, access(&annotation));
    PlantCountingBackend* backend = openAtLabelStep(service, source);
    ASSERT_TRUE(backend);

    ImageLayer* working = backend->trimmedLayer();
    const auto& transform = working->geoTiffImage()->geoImageTransform();
    const auto at = [&](double row, double column) {
        const auto p = transform.pixelToLatLng(row, column);
        return QGeoCoordinate(p.latitude, p.longitude);
    };
    // Four plants and three spots to ignore, one plant undone and redone.
    const std::vector<std::pair<int, int>> plants{{60, 50}, {70, 150}, {150, 60}, {160, 160}};
    for (auto [row, column] : plants)
        backend->addCircleLabel(at(row + 0.2, column + 0.8), true, 8);
    for (auto [row, column] : std::vector<std::pair<int, int>>{{100, 100}, {110, 40}, {40, 110}})
        backend->addCircleLabel(at(row + 0.5, column + 0.5), false, 6);
    backend->undo();
    EXPECT_EQ(backend->negativeLabels(), 2);
    backend->redo();
    ASSERT_EQ(backend->positiveLabels(), 4);
    ASSERT_EQ(backend->negativeLabels(), 3);
    backend->goToNextState();
    ASSERT_EQ(backend->predictionCircleList().size(), 4u);
    backend->setExportItemTitle("Plants");
    backend->setDuzuzUvoEnabled(true);
    ASSERT_TRUE(PlantCountingSettings::instance()->duzuzUvoEnabled());
    ASSERT_TRUE(PlantCountingServiceTestAccess::hasDataset(service, *backend));
    ASSERT_TRUE(backend->canGoToNextState());
    backend->goToNextState();

    // The annotation: one point per counted plant at the pixel centres gdaltransform gives.
    ASSERT_TRUE(waitUntil([&] { return !annotation.isEmpty(); }));
    const QString info = run("ogrinfo", {"-ro", "-al", annotation});
    if (!info.isEmpty()) {
        EXPECT_TRUE(info.contains("Feature Count: 1")) << info.toStdString();
        EXPECT_EQ(info.count("MULTIPOINT"), 1);
    }
    QFile file(annotation);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray points = QJsonDocument::fromJson(file.readAll())["features"][0]["geometry"]["coordinates"].toArray();
    ASSERT_EQ(points.size(), 4);
    QProcess gdaltransform;
    gdaltransform.start(QStandardPaths::findExecutable("gdaltransform"), {"-t_srs", "EPSG:4326", q(ortho)});
    if (gdaltransform.waitForStarted()) {
        // The working layer is the whole orthophoto: its pixels are the source's.
        for (auto [row, column] : plants)
            gdaltransform.write(QString("%1 %2\n").arg(column + 0.5).arg(row + 0.5).toUtf8());
        gdaltransform.closeWriteChannel();
        gdaltransform.waitForFinished();
        const QStringList lines = QString::fromUtf8(gdaltransform.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 4);
        QList<QPointF> expected, ours;
        for (const QString& line : lines)
            expected.append({line.section(' ', 0, 0).toDouble(), line.section(' ', 1, 1).toDouble()});
        for (const QJsonValue& p : points)
            ours.append({p[0].toDouble(), p[1].toDouble()});
        for (const QPointF& e : expected)
            EXPECT_TRUE(std::any_of(ours.begin(), ours.end(), [&](const QPointF& o) {
                return std::abs(o.x() - e.x()) < 1e-7 && std::abs(o.y() - e.y()) < 1e-7;
            })) << e.x() << " " << e.y();
    }

    // The dataset: cut, stored, uploaded (description and both files of every tile) and deleted;
    // then the tool leaves and the working layer goes.
    const QString storage = QDir::cleanPath(ApplicationPaths::tempStoragePath());
    ASSERT_TRUE(waitUntil([&] { return services->server->requests().size() >= 1; }, 60000))
        << QDir(storage).entryList().join(",").toStdString() << " generating " << PlantCountingServiceTestAccess::isExporting(service)
        << " queued " << plant_counting::duzuz_uvo::DuzuzUvoManagerTestAccess::queuedCount(*manager);
    ASSERT_TRUE(waitUntil([&] { return services->requests("POST", "/bucket").size() >= 2; }, 60000));
    ASSERT_TRUE(waitUntil([&] {
        return QDir(storage).entryList({"*.json", "*.tif", "*.png"}, QDir::Files).isEmpty() && !PlantCountingServiceTestAccess::isExporting(service);
    }, 60000));
    const auto metadata = services->requests("POST", "/v1/datasets");
    ASSERT_EQ(metadata.size(), 1u);
    const QJsonObject body = QJsonDocument::fromJson(QByteArray::fromStdString(metadata.front().body)).object();
    EXPECT_EQ(body["project_name"].toString(), "Count");
    EXPECT_EQ(body["annotation_name"].toString(), "Plants");
    EXPECT_EQ(body["crop_english"].toString(), "Corn");
    EXPECT_EQ(body["layer_name"].toString(), "Ortho");
    EXPECT_EQ(body["circles"].toObject().size(), 7);
    EXPECT_EQ(body["tiles"].toObject().size(), 1);  // a 212-pixel layer: one tile at (0, 0)
    EXPECT_NEAR(body["gsd_in_meters_per_pixel"].toDouble(), 0.5002, 1e-3);
    // The capture's start, five minutes before its middle, in local time with its UTC offset.
    const QString started = body["layer_acquisition_time"].toString();
    EXPECT_TRUE(QRegularExpression(R"(^2021-05-01T\d\d:55:00([+-]\d\d:\d\d|Z)$)").match(started).hasMatch())
        << started.toStdString();
    const QDateTime start = QDateTime::fromString(started, Qt::ISODate);
    EXPECT_EQ(start.toSecsSinceEpoch(), 1619863200 - 300);
    EXPECT_EQ(start.offsetFromUtc(), QDateTime::fromSecsSinceEpoch(1619863200 - 300).offsetFromUtc());
    EXPECT_EQ(services->requests("POST", "/bucket").size(), 2u);
    ASSERT_TRUE(waitUntil([&] { return service.plantCountingBackend() == nullptr || backend->trimmedLayer() == nullptr; }));
    EXPECT_EQ(project->projectState(), application::ProjectState::DEFAULT);
    // The run says how much memory it starts with, and when the dataset's tiles are being cut.
    EXPECT_TRUE(log.contains("PlantCountingService: Available memory before plant counting run: "));
    EXPECT_TRUE(log.contains("PlantCountingService: Starting DuzuzUvo tile generation"));
}

// With the opt-in, a working layer whose area cannot be measured (its file gone after the marks)
// shares no dataset with a size of 0: the dataset step fails, so the export is no success and the
// tool is not moved on to its end; the counted plants are saved all the same.
TEST_F(PlantCountingRoadTest, WorkingLayerWithoutAreaSharesNoDataset)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    const tillora::testing::LogCapture log;
    signIn();

    ImageLayer* source = addImageLayer(ortho, application::ImageLayerType::ORTHOMOSAIC);
    QString annotation;
    PlantCountingService service(manager.get(), nullptr);
    PlantCountingServiceTestAccess::setProjectAccess(service, access(&annotation));
    PlantCountingBackend* backend = openAtLabelStep(service, source);
    ASSERT_TRUE(backend);
    ImageLayer* working = backend->trimmedLayer();
    const auto& transform = working->geoTiffImage()->geoImageTransform();
    for (auto [row, column] : std::vector<std::pair<int, int>>{{60, 50}, {70, 150}, {150, 60}}) {
        const auto p = transform.pixelToLatLng(row + 0.5, column + 0.5);
        backend->addCircleLabel(QGeoCoordinate(p.latitude, p.longitude), true, 8);
    }
    for (auto [row, column] : std::vector<std::pair<int, int>>{{100, 100}, {110, 40}, {40, 110}}) {
        const auto p = transform.pixelToLatLng(row + 0.5, column + 0.5);
        backend->addCircleLabel(QGeoCoordinate(p.latitude, p.longitude), false, 6);
    }
    backend->goToNextState();
    ASSERT_EQ(Access::state(*backend), PlantCountingState::SAVE_RESULT);
    backend->setExportItemTitle("Plants");
    backend->setDuzuzUvoEnabled(true);
    ASSERT_TRUE(PlantCountingSettings::instance()->duzuzUvoEnabled());
    // The working layer's file goes before its area was ever measured.
    const QString file = data + working->fileName();
    ASSERT_TRUE(QFile::rename(file, file + ".gone"));

    ASSERT_TRUE(backend->canGoToNextState());
    backend->goToNextState();
    const std::optional<bool> success = PlantCountingServiceTestAccess::waitForExport(service, 60000);
    ASSERT_TRUE(success.has_value());
    EXPECT_FALSE(*success);
    EXPECT_FALSE(annotation.isEmpty()) << "the count is saved";
    EXPECT_EQ(service.plantCountingBackend(), backend);
    EXPECT_EQ(Access::state(*backend), PlantCountingState::CONVERT) << "the tool is not moved on to its end";
    EXPECT_FALSE(log.contains("PlantCountingService: Starting DuzuzUvo tile generation"));
    EXPECT_EQ(plant_counting::duzuz_uvo::DuzuzUvoManagerTestAccess::queuedCount(*manager), 0);
    QTest::qWait(200);
    EXPECT_TRUE(services->requests("POST", "/v1/datasets").empty());
    ASSERT_TRUE(QFile::rename(file + ".gone", file));
}
