// The magic tool's whole road on a real surface model (fieldimager EX_DSM1, 3.1 cm pixels, cells
// of 1 m) with the shipped stand-in network: grid, trimmed layer, features, six marked cells, the
// prediction, brush and buffer, the result as an area annotation and as the operation record, and
// with the opt-in the contributed run cut, saved and uploaded to loopback services.
#include "didar_adar/DidarAdarBackend.h"
#include "DidarAdarServiceTestAccess.h"
#include "didar_adar/DidarAdarService.h"
#include "didar_adar/DidarAdarSettings.h"
#include "didar_adar/onnx/FeatureComputation.h"
#include "didar_adar/vadi_dura/LabelsInformation.h"
#include "../src/vadi_dura/LabelsSignature.h"
#include "didar_adar/vadi_dura/VadiDuraManager.h"

#include "CellImages.h"
#include "DidarAdarBackendTestAccess.h"
#include "PlantCountingTestSupport.h"
#include "VadiDuraLoopback.h"

#include "cloud/entities/UserInfo.h"
#include "common/helpers/SettingsBase.h"
#include "core/BusyStateController.h"
#include "kwproject/models/AnnotationModel.h"
#include "mixpanel/MixpanelService.h"
#include "kwproject/services/AnnotationBackend.h"
#include "kwproject/helpers/LayerItemsFiles.h"
#include "kwproject/services/LayerItemsController.h"
#include "testing/SharedData.h"

#include <QJsonDocument>
#include <QSignalSpy>

#include <algorithm>

using application::ProjectState;
using didar_adar::DidarAdarBackend;
using didar_adar::DidarAdarService;
using didar_adar::enums::MagicToolExportType;
using didar_adar::enums::MagicToolState;
using namespace didar_adar::vadi_dura;
using namespace plant_counting_testing;
using namespace vadi_dura_testing;
using vadi_dura_testing::accessToken;
using vadi_dura_testing::Tokens;

namespace {

class MagicToolRoadTest : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        services = std::make_unique<VadiDuraServices>();
        common::helpers::SettingsBase().setValue("Deployment", "VadiDuraHost", services->base());
        VadiDuraServiceSettings::setSigningKey(kKey);
        QCoreApplication::setApplicationVersion("2.14.0");
        cloud::entities::UserInfo(QJsonObject{{"uuid", kUser}, {"email", "grower@example.org"}}).saveToSettings();
    }
    void TearDown() override
    {
        common::helpers::SettingsBase().setValue("Deployment", "VadiDuraHost", QString());
        VadiDuraServiceSettings::setSigningKey({});
        didar_adar::DidarAdarSettings::instance()->setVadiDuraEnabled(false);
        cloud::entities::UserInfo().saveToSettings();
        QCoreApplication::setApplicationVersion(QString());
        services.reset();
        ProjectTest::TearDown();
    }
    // The annotations of the selected layer (none before its model is loaded).
    int annotationCount() const
    {
        const AnnotationModel* model = project->annotationBackend()->annotationModel();
        return model ? model->rowCount() : 0;
    }
    std::unique_ptr<VadiDuraServices> services;
};

} // namespace

TEST_F(MagicToolRoadTest, SurfaceModelFromGridToUploadedRun)
{
    const auto dsm = tillora::testing::sharedData("fieldimager_dsm/EX_DSM1.tif");
    if (!dsm)
        GTEST_SKIP() << "shared data not available";
    ImageLayer* source = addImageLayer(*dsm, application::ImageLayerType::DSM);
    LayerItem* boundary = addBoundary(*source, {{-2, -2}, {2195, -2}, {2195, 610}, {-2, 610}}); // (row, column)
    ASSERT_TRUE(source && boundary);

    // The manager on its own thread, started as the program starts it.
    auto manager = std::make_unique<VadiDuraManager>(std::make_shared<Tokens>(), nullptr);
    QThread managerThread;
    manager->moveToThread(&managerThread);
    managerThread.start();
    manager->start();

    BusyStateController busy(0);
    DidarAdarService service(nullptr, {
        .writeResult = {},
        .importAnnotations =
            [this](const QString& path) {
                const int before = annotationCount();
                project->annotationBackend()->importAnnotationsSync(QUrl::fromLocalFile(path),
                                                                    geometry::VisualGeometryType::ANNOTATION);
                return annotationCount() > before;
            },
        .importBoundaries = {},
    }, &busy);
    service.setVadiDuraManager(manager.get());
    service.onProjectStateChanged(ProjectState::DEFAULT, ProjectState::MAGIC_TOOL);
    DidarAdarBackend* backend = service.didarAdarBackend();
    ASSERT_NE(backend, nullptr);

    // Grid of 1 m cells (32 pixels) over the trimmed surface model.
    project->setSelectedLayer(source->id());
    didar_adar::DidarAdarBackendTestAccess::tickBoundary(*backend, boundary);
    backend->goToNextState();
    ASSERT_EQ(backend->state(), MagicToolState::GRID_SETUP);
    backend->gridSetupHandler()->setCellSize(1.0);
    backend->goToNextState();
    ASSERT_TRUE(didar_adar::DidarAdarBackendTestAccess::waitForPreparation(*backend));
    ASSERT_EQ(backend->state(), MagicToolState::SEARCH_TERM);
    // 19 m x 68.6 m: about 20 x 70 cells carry features.
    EXPECT_GE(backend->cellsWithFeatures(), 1000);
    EXPECT_LE(backend->cellsWithFeatures(), 20 * 71);
    EXPECT_EQ(setPixels(*backend->availableGridCellsImageSource()->image()), backend->cellsWithFeatures());

    backend->setSearchTerm("tall plots");
    backend->goToNextState();
    ASSERT_EQ(backend->state(), MagicToolState::LABEL_SELECTION);

    // Wanted: the three cells of the brightest first feature; not wanted: the three darkest.
    const auto features = backend->features();
    std::vector<std::pair<double, QPoint>> ranked;
    for (const auto& [x, y] : features->cells) {
        const QPoint cell(static_cast<int>(x), static_cast<int>(y));
        ranked.emplace_back(features->features(features->cellIndex.at({x, y}), 0), cell);
    }
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int i = 0; i < 3; ++i) {
        backend->setOrResetLabel(ranked[ranked.size() - 1 - i].second, true);
        backend->setOrResetLabel(ranked[i].second, false);
    }
    ASSERT_TRUE(backend->canGoToNextState());
    const QImage& predicted = *backend->predictionsImageSource()->image();
    const int classified = setPixels(predicted);
    EXPECT_GT(classified, 3);
    EXPECT_LT(classified, backend->cellsWithFeatures());
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(qRed(predicted.pixel(ranked[ranked.size() - 1 - i].second)), 0);
        EXPECT_EQ(qRed(predicted.pixel(ranked[i].second)), 0);
    }

    // Clean-up: a brush stroke and one step of buffer each way.
    backend->goToNextState();
    ASSERT_EQ(backend->state(), MagicToolState::CLEAN_UP);
    backend->setPredictionsBrushSize(3);
    backend->setOrResetPrediction(QPointF(ranked[0].second), true);
    EXPECT_GT(setPixels(*backend->predictionsImageSource()->image()), classified);
    backend->expandPredictions();
    backend->shrinkPredictions();
    EXPECT_EQ(backend->positiveEditCount(), 2);
    EXPECT_EQ(backend->negativeEditCount(), 1);
    const int cleaned = setPixels(*backend->predictionsImageSource()->image());

    // With the opt-in on, leaving the clean-up step asks for no renewed consent (given at 2.14.0).
    backend->updateOptInData();
    backend->setVadiDuraEnabled(true);
    ASSERT_TRUE(backend->vadiDuraEnabled());
    backend->goToNextState();
    ASSERT_EQ(backend->state(), MagicToolState::SAVE_RESULT);
    EXPECT_FALSE(backend->userConsentVisible());

    // The operation record as the targeted-operation adaptor takes it.
    backend->setExportType(MagicToolExportType::OPERATION);
    backend->setExportItemTitle("Tall plots");
    const auto record = backend->operationData();
    EXPECT_EQ(record.project.data(), project.get());
    EXPECT_EQ(record.sourceLayerId, source->id());
    EXPECT_EQ(record.exportItemTitle, "Tall plots");
    ASSERT_NE(record.predictions, nullptr);
    EXPECT_EQ(setPixels(*record.predictions), cleaned);
    ASSERT_NE(record.gridSettings, nullptr);
    EXPECT_DOUBLE_EQ(record.gridSettings->cellSize(), 1.0);
    ASSERT_NE(record.boundaryGeometries, nullptr);
    EXPECT_EQ(record.boundaryGeometries->size(), 1);

    // Converted into an area annotation; the run is cut before the tool is left.
    backend->setExportType(MagicToolExportType::AREA_ANNOTATION);
    const int annotationsBefore = annotationCount();
    backend->goToNextState();
    // The export holds the busy state until it has ended, here with the annotation imported.
    ASSERT_TRUE(waitUntil([&] {
        return annotationCount() > annotationsBefore && !didar_adar::DidarAdarServiceTestAccess::isExporting(service);
    }, 60000));
    EXPECT_EQ(annotationCount(), annotationsBefore + 1);
    EXPECT_FALSE(busy.isBusy());
    // The file it came from lies in the temporary folder named by the project's id; GDAL reads
    // one multipolygon feature.
    const QStringList written =
        QDir(ApplicationPaths::tempSubfolder(project->id())).entryList({"*.geo.json"}, QDir::Files);
    ASSERT_EQ(written.size(), 1);
    const QString info =
        run("ogrinfo", {"-ro", "-al", "-so", QDir(ApplicationPaths::tempSubfolder(project->id())).filePath(written.first())});
    if (!info.isEmpty()) {
        EXPECT_TRUE(info.contains("Feature Count: 1")) << info.toStdString();
        EXPECT_TRUE(info.contains("Multi Polygon")) << info.toStdString();
    }

    // The run went up: labels information with three wanted and three unwanted cells, signed, and
    // twelve label files; then its record and files are gone.
    ASSERT_TRUE(waitUntil([&] { return services->requests("POST", "/bucket").size() >= 12; }, 120000));
    ASSERT_TRUE(waitUntil([&] {
        return QDir(ApplicationPaths::tempStoragePath()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty();
    }, 60000));
    const auto labels = services->requests("POST", "/v1/datasets");
    ASSERT_EQ(labels.size(), 1u);
    const QJsonObject body = QJsonDocument::fromJson(QByteArray::fromStdString(labels.front().body)).object();
    EXPECT_EQ(body["pos_labels"].toObject().size(), 3);
    EXPECT_EQ(body["neg_labels"].toObject().size(), 3);
    EXPECT_EQ(body["annotation_name"].toString(), "Tall plots");
    EXPECT_EQ(body["search_term"].toString(), "tall plots");
    EXPECT_EQ(body["sun_intensity_hash"].toString(), labelsInformationSignature(body, kUser, QByteArray::fromHex(kKey.toLatin1())));
    EXPECT_NEAR(body["gsd_in_meters_per_pixel"].toDouble(), 0.03128, 1e-4);
    EXPECT_EQ(services->requests("POST", "/bucket").size(), 12u);

    // Leaving the tool sends the run's analytics with the area of the annotation made (the
    // predicted cells, about 1 m x 1 m each).
    QSignalSpy analytics(MixpanelService::instance(), &MixpanelService::eventReceived);
    service.onProjectStateChanged(ProjectState::MAGIC_TOOL, ProjectState::DEFAULT);
    const auto finishedEvent = std::find_if(analytics.begin(), analytics.end(),
                                            [](const QList<QVariant>& event) { return event[0].toString() == "MAGIC_TOOL_FINISHED"; });
    ASSERT_NE(finishedEvent, analytics.end());
    const auto properties = (*finishedEvent)[1].value<QMultiMap<QString, QVariant>>();
    const double area = properties.value("AREA_OF_ANNOTATION").toDouble();
    EXPECT_NEAR(area, cleaned * 1.0, cleaned * 0.1);
    // ... and the layer's, sent when the trimmed layer's record was made.
    EXPECT_NEAR(properties.value("GSD_OF_LAYER").toDouble(), 0.03128, 1e-4);
    EXPECT_GE(properties.value("NUMBER_OF_BANDS_OF_LAYER").toInt(), 1);
    EXPECT_GT(properties.value("AREA_OF_LAYER").toDouble(), 1000.0);  // 19 m x 68.6 m

    QMetaObject::invokeMethod(manager.get(), [&] { manager.reset(); }, Qt::BlockingQueuedConnection);
    managerThread.quit();
    managerThread.wait();
}
