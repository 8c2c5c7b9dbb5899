// The file export screens' controllers over an open project holding the real orthophoto and
// surface model: the layer export's options and size estimate and its hand-over to the back end.
#include "tellan/controllers/export/ExportLayersController.h"

#include "ExportLayersExtraOptions.h"
#include "ProjectFixture.h"
#include "RenderTestSupport.h"

#include "core/ApplicationPaths.h"
#include "core/FileService.h"
#include "export/layers/ExportLayersBackend.h"
#include "kwimage/GeoTiffImage.h"
#include "kwimage/ImageManager.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/FileSizeEstimator.h"
#include "kwproject/models/ImageLayer.h"

#include "testing/QmlTestSupport.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <QDir>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QDeadlineTimer>
#include <QTest>

#include <gtest/gtest.h>

using application::exports::ImageScale;
using application::exports::LayerExportType;
using application::exports::OverviewsType;
using exportUI::utils::ExportLayersExtraOptions;
using tellan::controllers::ExportLayersController;

namespace {

QString g_root;
QString rootProvider() { return g_root; }

// Spins the event loop until the condition holds; false after the time-out.
template <typename Condition>
bool waitUntil(Condition condition, int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(10);
    }
    return true;
}

constexpr qint64 MiB = 1048576;

} // namespace

TEST(ExportLayersEstimate, RoundsUpToWholeSteps)
{
    const struct {
        qint64 sum;
        qint64 shown;
    } cases[] = {
        {0, MiB},
        {MiB - 1, MiB},
        {7 * MiB / 2, 10 * MiB},
        {static_cast<qint64>(99.9 * MiB), 100 * MiB},
        {100 * MiB, 100 * MiB},
        {250 * MiB, 300 * MiB},
        {qint64(5) * 1024 * MiB + 1, qint64(52) * 100 * MiB}, // 5 GiB and a byte: 5,200 MiB
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExportLayersController::roundedEstimate(c.sum), c.shown) << c.sum;
}

TEST(ExportLayersExtraOptions, EachChangeSignalsOnceAndEqualValuesNothing)
{
    ExportLayersExtraOptions options;
    QSignalSpy changed(&options, &ExportLayersExtraOptions::changed);
    QSignalSpy type(&options, &ExportLayersExtraOptions::exportTypeChanged);
    QSignalSpy overviews(&options, &ExportLayersExtraOptions::overviewsTypeChanged);
    QSignalSpy scale(&options, &ExportLayersExtraOptions::scaleTypeChanged);
    options.setExportType(LayerExportType::DATA);
    options.setExportType(LayerExportType::DATA);
    options.setOverviewsType(OverviewsType::EMBEDDED);
    options.setScaleType(ImageScale::SCALE_50);
    options.setScaleType(ImageScale::SCALE_50);
    EXPECT_EQ(type.count(), 1);
    EXPECT_EQ(overviews.count(), 1);
    EXPECT_EQ(scale.count(), 1);
    EXPECT_EQ(changed.count(), 3);
}

class ExportControllersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tillora::testing::guiApplication();
        ortho = rendertest::orthophoto();
        dsm = tillora::testing::sharedData("fieldimager_dsm/EX_DSM1.tif");
        if (!ortho || !dsm)
            GTEST_SKIP() << "shared data (orthophoto, EX_DSM1) is not present";
        g_root = QString::fromStdString((dir.path() / "AppData").string());
        ApplicationPaths::setPlatformDataLocationProvider(&rootProvider);
        fileService::setUrlOpener([this](const QUrl& url) {
            opened << url;
            return true;
        });
        open = std::make_unique<rendertest::OpenProject>(*ortho);
        surface = open->addImageLayer(*dsm, "Surface", application::ImageLayerType::DSM);
        ASSERT_NE(surface, nullptr);
        out = QString::fromStdString((dir.path() / "out").string());
        QDir().mkpath(out);
    }
    void TearDown() override
    {
        open.reset();
        fileService::setUrlOpener({});
        ApplicationPaths::setPlatformDataLocationProvider(nullptr);
    }

    std::optional<std::filesystem::path> ortho, dsm;
    tillora::testing::TempDir dir;
    std::unique_ptr<rendertest::OpenProject> open;
    ImageLayer* surface = nullptr;
    QString out;
    QList<QUrl> opened;
};

TEST_F(ExportControllersTest, LayerControllerFromQmlListsImageLayersAndEstimates)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport com.kwarel.Tellan\nExportLayersController {}", QUrl("qrc:/layers.qml"));
    std::unique_ptr<QObject> object(component.create());
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    auto* controller = qobject_cast<ExportLayersController*>(object.get());
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->layerSelector(), nullptr);
    EXPECT_EQ(controller->layerSelector()->layersCheckableModel()->rowCount(), 2) << "the orthophoto and the surface model";
    // The defaults the screen opens with.
    EXPECT_EQ(controller->options()->exportType(), LayerExportType::BOTH);
    EXPECT_EQ(controller->options()->overviewsType(), OverviewsType::EMBEDDED);
    EXPECT_EQ(controller->options()->scaleType(), ImageScale::SCALE_100);

    // Sizes are estimated for layers whose overviews exist.
    for (ImageLayer* layer : {open->layer, surface})
        open->project->imageManager()->geoTiffImage(layer->id())->setHasOverviews(true);
    CheckableItemModel* model = controller->layerSelector()->layersCheckableModel();
    model->uncheckAll();
    controller->fileSizeEstimator()->waitForMeasurements();
    ASSERT_TRUE(waitUntil([&] { return controller->fileSizeEstimator()->isReady(); }, 10000));
    controller->updateEstimatedFileSize();
    EXPECT_EQ(controller->estimatedFileSize(), MiB) << "nothing checked still shows 1 MiB";

    // The surface model's data file alone: its file size plus overviews, rounded.
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->itemObjectAt(row) == surface)
            model->setItemChecked(row, true);
    controller->options()->setExportType(LayerExportType::DATA);
    controller->fileSizeEstimator()->waitForMeasurements();
    ASSERT_TRUE(waitUntil([&] { return controller->fileSizeEstimator()->isReady(); }, 10000));
    controller->updateEstimatedFileSize();
    const double bytes = double(QFileInfo(ApplicationPaths::projectsDataPath() + surface->fileName()).size()) * 1.333;
    EXPECT_EQ(controller->estimatedFileSize(), ExportLayersController::roundedEstimate(qint64(bytes)));
    const qint64 withOverviews = controller->estimatedFileSize();
    controller->options()->setScaleType(ImageScale::SCALE_25);
    EXPECT_LE(controller->estimatedFileSize(), withOverviews);

    // The export goes to a back end owned by the project and writes the data file.
    controller->showTermsAndExport(QUrl::fromLocalFile(out));
    ExportLayersBackend* backend = controller->backend();
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->parent(), open->project.get());
    QSignalSpy finished(backend, &ExportLayersBackend::exportFinished);
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_TRUE(QFileInfo::exists(out + "/Farm/Surface.data.tif"));
    EXPECT_FALSE(QFileInfo::exists(out + "/Farm/Surface.rgb.tif"));
    EXPECT_TRUE(QFileInfo::exists(out + "/Farm/Surface.legend.png"));
}
