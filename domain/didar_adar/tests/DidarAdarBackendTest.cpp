// The magic tool's back end in a real project: the layer is trimmed, every cell gets the stand-in
// network's features, marked cells train the classifier, the brush and the buffer edit the result,
// and leaving the tool removes the temporary layer and its files.
#include "didar_adar/DidarAdarBackend.h"

#include "CellImages.h"
#include "DidarAdarBackendTestAccess.h"
#include "PlantCountingTestSupport.h"

#include "DidarAdarServiceTestAccess.h"
#include "didar_adar/DidarAdarService.h"
#include "didar_adar/DidarAdarSettings.h"
#include "didar_adar/vadi_dura/VadiDuraDataGenerator.h"
#include "didar_adar/onnx/FeatureComputation.h"
#include "didar_adar/utils/LayerPreparation.h"
#include "common/helpers/SettingsBase.h"
#include "common/storage/Layer.h"
#include "core/NotificationService.h"
#include "core/ProgressService.h"
#include "core/ProgressUpdater.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwimage/ColorMapData.h"
#include "testing/LogCapture.h"
#include "kwarel_infer/ModelFile.h"
#include "kwproject/models/LayersListModel.h"
#include "testing/SharedData.h"

#include <QScopeGuard>
#include <QSignalSpy>

#include <gdal.h>
#include <ogr_srs_api.h>

#include <random>

using didar_adar::DidarAdarBackend;
using Access = didar_adar::DidarAdarBackendTestAccess;
using didar_adar::enums::MagicToolExportType;
using didar_adar::enums::MagicToolState;
using namespace plant_counting_testing;

namespace {

// A GeoTIFF of 320 x 320 pixels of 10 cm in UTM 16N; the caller writes its bands and closes it.
GDALDatasetH createRaster(const QString& path, int bands, GDALDataType type)
{
    GDALAllRegister();
    GDALDatasetH ds = GDALCreate(GDALGetDriverByName("GTiff"), path.toUtf8().constData(), 320, 320, bands, type, nullptr);
    double transform[6] = {500000.0, 0.1, 0.0, 4000000.0, 0.0, -0.1};
    GDALSetGeoTransform(ds, transform);
    OGRSpatialReferenceH srs = OSRNewSpatialReference(nullptr);
    OSRImportFromEPSG(srs, 32616);
    GDALSetSpatialRef(ds, srs);
    OSRDestroySpatialReference(srs);
    return ds;
}

// A reddish left half and a greenish right half, with noise.
QString writeTwoHalves(const QString& folder)
{
    const QString path = folder + "/halves.tif";
    GDALDatasetH ds = createRaster(path, 3, GDT_Byte);
    std::mt19937 rng(4);
    std::uniform_int_distribution<int> noise(-20, 20);
    const GDALColorInterp colours[] = {GCI_RedBand, GCI_GreenBand, GCI_BlueBand};
    for (int b = 0; b < 3; ++b) {
        std::vector<unsigned char> pixels(320 * 320);
        for (int y = 0; y < 320; ++y)
            for (int x = 0; x < 320; ++x) {
                const bool left = x < 160;
                const int base = b == 0 ? (left ? 180 : 60) : b == 1 ? (left ? 60 : 170) : 70;
                pixels[static_cast<std::size_t>(y) * 320 + x] = static_cast<unsigned char>(std::clamp(base + noise(rng), 0, 255));
            }
        GDALRasterBandH band = GDALGetRasterBand(ds, b + 1);
        GDALSetRasterColorInterpretation(band, colours[b]);
        EXPECT_EQ(GDALRasterIO(band, GF_Write, 0, 0, 320, 320, pixels.data(), 320, 320, GDT_Byte, 0, 0), CE_None);
    }
    GDALClose(ds);
    return path;
}

class DidarAdarBackendTest : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        source = addImageLayer(writeTwoHalves(root).toStdString(), application::ImageLayerType::ORTHOMOSAIC);
        boundary = addBoundary(*source, {{-5, -5}, {-5, 325}, {325, 325}, {325, -5}});
    }

    // Chooses the layer and the boundary, sets the cell size and runs the preparation; true when
    // the tool reached the search-term step.
    bool prepare(DidarAdarBackend& backend, double cellSize = 3.2)
    {
        project->setSelectedLayer(source->id());
        Access::tickBoundary(backend, boundary);
        backend.goToNextState();
        if (backend.state() != MagicToolState::GRID_SETUP || !backend.gridSetupHandler())
            return false;
        backend.gridSetupHandler()->setCellSize(cellSize);
        backend.goToNextState();
        return Access::waitForPreparation(backend);
    }

    // The cells whose centre lies in the left (reddish) half of the raster.
    bool isLeft(const DidarAdarBackend& backend, const QPoint& cell) const
    {
        const Eigen::Vector3d centre = backend.gridDefinition()->gridToPixelMatrix() *
                                       Eigen::Vector3d(cell.x() + 0.5, cell.y() + 0.5, 1.0);
        return centre.x() < 160.0;
    }

    // Wanted cells from the left half and unwanted ones from the right, away from the middle.
    std::pair<QList<QPoint>, QList<QPoint>> sides(const DidarAdarBackend& backend) const
    {
        QList<QPoint> left, right;
        for (const auto& [x, y] : backend.features()->cells) {
            const QPoint cell(static_cast<int>(x), static_cast<int>(y));
            const Eigen::Vector3d centre = backend.gridDefinition()->gridToPixelMatrix() *
                                           Eigen::Vector3d(x + 0.5, y + 0.5, 1.0);
            if (centre.x() < 100.0 && centre.x() > 20 && centre.y() > 20 && centre.y() < 300)
                left.append(cell);
            else if (centre.x() > 220.0 && centre.x() < 300 && centre.y() > 20 && centre.y() < 300)
                right.append(cell);
        }
        return {left, right};
    }

    ImageLayer* source = nullptr;
    LayerItem* boundary = nullptr;
};

} // namespace

TEST_F(DidarAdarBackendTest, StepsCountAndOrderFollowTheExportType)
{
    DidarAdarBackend backend(nullptr);
    EXPECT_EQ(backend.state(), MagicToolState::LAYER_SELECTION);
    struct Row {
        MagicToolExportType type;
        int total;
        bool onePolygon;
    } rows[] = {{MagicToolExportType::AREA_ANNOTATION, 6, true},
                {MagicToolExportType::BOUNDARY, 6, false},
                {MagicToolExportType::OBSTACLE, 6, false},
                {MagicToolExportType::OPERATION, 7, false}};
    backend.setOnePolygonPerGridCell(true);
    for (const Row& row : rows) {
        QSignalSpy total(&backend, &DidarAdarBackend::totalStatesChanged);
        backend.setExportType(row.type);
        EXPECT_EQ(total.size(), 1);
        EXPECT_EQ(backend.totalStates(), row.total);
        EXPECT_EQ(backend.onePolygonPerGridCell(), row.onePolygon);
        EXPECT_EQ(backend.exportAsOperation(), row.type == MagicToolExportType::OPERATION);
    }
}

// Both enumerations travel through the meta-type system under their qualified names, which give
// their key names to queued signals and to the log.
TEST_F(DidarAdarBackendTest, EnumerationsAreKnownByTheirQualifiedNames)
{
    DidarAdarBackend backend(nullptr);
    const QMetaType state = QMetaType::fromName("didar_adar::enums::MagicToolState");
    const QMetaType type = QMetaType::fromName("didar_adar::enums::MagicToolExportType");
    ASSERT_TRUE(state.isValid());
    ASSERT_TRUE(type.isValid());
    EXPECT_EQ(state, QMetaType::fromType<MagicToolState>());
    EXPECT_EQ(type, QMetaType::fromType<MagicToolExportType>());
    EXPECT_EQ(QVariant::fromValue(MagicToolState::CLEAN_UP).toString(), QStringLiteral("CLEAN_UP"));
    EXPECT_EQ(QVariant::fromValue(MagicToolExportType::OBSTACLE).toString(), QStringLiteral("OBSTACLE"));
}

// Without a model key the first step says so and does not go on; with one it goes on.
TEST_F(DidarAdarBackendTest, WithoutAModelKeyTheFirstStepSaysWhyAndStays)
{
    kwarel::infer::clearModelKey();
    {
        DidarAdarBackend backend(nullptr);
        project->setSelectedLayer(source->id());
        Access::tickBoundary(backend, boundary);
        EXPECT_TRUE(backend.modelProblem().contains("no model key is configured")) << backend.modelProblem().toStdString();
        EXPECT_FALSE(backend.canGoToNextState());
        backend.goToNextState();
        EXPECT_EQ(backend.state(), MagicToolState::LAYER_SELECTION);
    }
    kwarel::infer::setModelKey("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    DidarAdarBackend backend(nullptr);
    EXPECT_EQ(backend.modelProblem(), QString());
    EXPECT_TRUE(backend.canGoToNextState());
}

// A key given in the first step opens the network there and then; text that is no key is refused
// with the reason. Leaving before anything was made asks nothing; leaving later asks first.
TEST_F(DidarAdarBackendTest, AKeyGivenInTheFirstStepAndLeavingWithoutWork)
{
    kwarel::infer::clearModelKey();
    common::helpers::SettingsBase().remove("Segmentation", "ModelKey");
    QList<NotificationDataPtr> questions;
    QObject context;
    QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged, &context,
                     [&](NotificationDataPtr n) { if (n && n->type == notification::Type::QUESTION) questions << n; });
    {
        DidarAdarBackend backend(nullptr);
        project->setSelectedLayer(source->id());
        Access::tickBoundary(backend, boundary);
        ASSERT_FALSE(backend.modelProblem().isEmpty());
        QSignalSpy problem(&backend, &DidarAdarBackend::modelProblemChanged);
        EXPECT_FALSE(backend.giveModelKey("12 34"));
        EXPECT_FALSE(backend.modelKeyError().isEmpty());
        EXPECT_FALSE(backend.canGoToNextState());
        EXPECT_TRUE(backend.giveModelKey(" 000102030405060708090a0b0c0d0e0f 101112131415161718191a1b1c1d1e1f "));
        EXPECT_EQ(problem.size(), 2);
        EXPECT_EQ(backend.modelProblem(), QString());
        EXPECT_EQ(backend.modelKeyError(), QString());
        EXPECT_TRUE(backend.canGoToNextState());

        QSignalSpy exits(&backend, &DidarAdarBackend::aboutToExit);
        EXPECT_FALSE(Access::hasWorkToDiscard(backend));
        EXPECT_FALSE(backend.confirmDiscardOnClose([](bool) {}));
        EXPECT_TRUE(backend.exitCurrentState());
        QCoreApplication::processEvents();
        EXPECT_TRUE(questions.isEmpty()) << "nothing made, nothing to discard";
        EXPECT_EQ(exits.size(), 1);
    }
    {
        DidarAdarBackend backend(nullptr);
        project->setSelectedLayer(source->id());
        Access::tickBoundary(backend, boundary);
        backend.goToNextState();
        ASSERT_EQ(backend.state(), MagicToolState::GRID_SETUP);
        EXPECT_TRUE(Access::hasWorkToDiscard(backend));
        QSignalSpy exits(&backend, &DidarAdarBackend::aboutToExit);
        EXPECT_TRUE(backend.exitCurrentState());
        QCoreApplication::processEvents();
        ASSERT_EQ(questions.size(), 1);
        EXPECT_EQ(questions.first()->code, notification::Code::CONFIRM_EXIT_LABELING_TOOL);
        EXPECT_EQ(exits.size(), 0) << "waits for the answer";
    }
    common::helpers::SettingsBase().remove("Segmentation", "ModelKey");
    kwarel::infer::setModelKey("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
}

TEST_F(DidarAdarBackendTest, OverlayOpacityAndTheLeftClickPolarity)
{
    DidarAdarBackend backend(nullptr);
    QSignalSpy opacity(&backend, &DidarAdarBackend::overlayOpacityChanged);
    QSignalSpy polarity(&backend, &DidarAdarBackend::leftClickIsPositiveChanged);
    backend.setOverlayOpacity(0.4);
    backend.setOverlayOpacity(0.4 + 1e-14); // within the fuzzy tolerance: no signal
    EXPECT_EQ(opacity.size(), 1);
    backend.setForceZeroOverlayOpacity(true); // Space held
    EXPECT_EQ(backend.overlayOpacity(), 0.0);
    backend.setForceZeroOverlayOpacity(false);
    EXPECT_NEAR(backend.overlayOpacity(), 0.4, 1e-13);
    EXPECT_TRUE(backend.leftClickIsPositive());
    backend.setShiftKeyIsHeld(true);
    EXPECT_FALSE(backend.leftClickIsPositive());
    backend.setToggleIsLeft(false);
    EXPECT_TRUE(backend.leftClickIsPositive());
    EXPECT_EQ(polarity.size(), 2);
}

TEST_F(DidarAdarBackendTest, TheWholeRoadFromLayerToResult)
{
    QCoreApplication::setApplicationVersion("2.14.0");
    const int layersBefore = project->layersModel()->rowCount();
    auto backend = std::make_unique<DidarAdarBackend>(nullptr);
    ASSERT_TRUE(prepare(*backend));
    EXPECT_EQ(backend->state(), MagicToolState::SEARCH_TERM);
    EXPECT_EQ(project->layersModel()->rowCount(), layersBefore + 1);
    EXPECT_EQ(project->selectedLayer()->id(), backend->temporaryLayerId());
    const QString trimmed = backend->layerImagePath();
    EXPECT_TRUE(QFileInfo(trimmed).fileName().startsWith("temporary_trimmed_layer{"));
    EXPECT_TRUE(QFile::exists(trimmed));
    // Every cell inside the raster got features, and only those are valid.
    const int n = backend->gridDefinition()->numberOfCells();
    EXPECT_GE(backend->cellsWithFeatures(), 100);
    EXPECT_EQ(setPixels(*backend->availableGridCellsImageSource()->image()), backend->cellsWithFeatures());
    EXPECT_EQ(backend->predictionsImageSource()->image()->size(), QSize(n, n));
    EXPECT_TRUE(backend->predictionsVisible());

    backend->setSearchTerm("red half");
    backend->goToNextState();
    ASSERT_EQ(backend->state(), MagicToolState::LABEL_SELECTION);
    EXPECT_TRUE(backend->gridLabelsVisible());

    const auto [left, right] = sides(*backend);
    ASSERT_GE(left.size(), 3);
    ASSERT_GE(right.size(), 3);
    for (int i = 0; i < 3; ++i)
        backend->setOrResetLabel(left[i], true);
    backend->setOrResetLabel(right[0], false);
    backend->setOrResetLabel(right[1], false);
    // Three wanted and two unwanted: nothing classified yet and the step cannot be left.
    EXPECT_FALSE(backend->canGoToNextState());
    EXPECT_EQ(setPixels(*backend->predictionsImageSource()->image()), 0);
    QSignalSpy labels(backend.get(), &DidarAdarBackend::gridLabelsChanged);
    backend->setOrResetLabel(right[2], false);
    EXPECT_EQ(labels.size(), 1);
    EXPECT_TRUE(backend->canGoToNextState());
    EXPECT_EQ(backend->gridLabels().size(), 6);

    // The classifier puts the left half's cells in and the right half's out.
    const QImage predicted = *backend->predictionsImageSource()->image();
    int agree = 0, total = 0;
    for (const auto& [x, y] : backend->features()->cells) {
        const QPoint cell(static_cast<int>(x), static_cast<int>(y));
        agree += (qRed(predicted.pixel(cell)) != 0) == isLeft(*backend, cell);
        ++total;
    }
    EXPECT_GE(agree, total * 95 / 100) << agree << " of " << total;

    // Marks: the same polarity again removes, the other one flips; a cell without features is ignored.
    backend->setOrResetLabel(right[2], false);
    EXPECT_EQ(backend->negativeLabels(), 2);
    backend->setOrResetLabel(left[0], false);
    EXPECT_EQ(backend->positiveLabels(), 2);
    EXPECT_EQ(backend->negativeLabels(), 3);
    backend->setOrResetLabel(QPointF(-1, -1), true);
    backend->setOrResetLabel(QPointF(n + 3, 0), true);
    EXPECT_EQ(backend->positiveLabels(), 2);
    backend->resetLabels(true);
    EXPECT_EQ(backend->positiveLabels(), 0);
    EXPECT_EQ(backend->negativeLabels(), 3);
    for (int i = 0; i < 3; ++i)
        backend->setOrResetLabel(left[i], true); // left[0] flips back from unwanted
    EXPECT_FALSE(backend->canGoToNextState());
    backend->setOrResetLabel(right[2], false);
    ASSERT_TRUE(backend->canGoToNextState());

    backend->goToNextState();
    ASSERT_EQ(backend->state(), MagicToolState::CLEAN_UP);
    EXPECT_TRUE(backend->cleanUpOverlayVisible());
    EXPECT_FALSE(backend->gridLabelsVisible());
    QImage& image = *backend->predictionsImageSource()->image();
    const QImage atStart = image.copy();
    // Brush 1 changes exactly one cell, brush 5 a 5 x 5 square without its corners.
    image.fill(Qt::black);
    backend->setPredictionsBrushSize(1);
    backend->setOrResetPrediction(QPointF(4, 4), true);
    EXPECT_EQ(setPixels(image), 1);
    image.fill(Qt::black);
    backend->setPredictionsBrushSize(5);
    backend->setOrResetPrediction(QPointF(5, 5), true);
    EXPECT_EQ(setPixels(image), 21);
    EXPECT_EQ(qRed(image.pixel(3, 3)), 0);
    EXPECT_NE(qRed(image.pixel(3, 4)), 0);
    EXPECT_TRUE(backend->predictionsWereEdited());
    backend->expandPredictions();
    EXPECT_GT(setPixels(image), 21);
    backend->resetPredictionsToStartOfCleanupState();
    EXPECT_EQ(*backend->predictionsImageSource()->image(), atStart);
    EXPECT_FALSE(backend->predictionsWereEdited());
    EXPECT_EQ(backend->positiveEditCount(), 3);
    backend->shrinkPredictions();
    EXPECT_EQ(backend->negativeEditCount(), 1);
    backend->resetPredictionsToStartOfCleanupState();

    backend->goToNextState();
    ASSERT_EQ(backend->state(), MagicToolState::SAVE_RESULT);
    EXPECT_FALSE(backend->canGoToNextState()); // no name yet
    backend->setExportItemTitle("Red half");
    QSignalSpy generate(backend.get(), &DidarAdarBackend::generateResult);
    backend->goToNextState();
    EXPECT_EQ(backend->state(), MagicToolState::CONVERT);
    EXPECT_EQ(generate.size(), 1);
    // The predicted area: set cells x cell size^2.
    EXPECT_NEAR(backend->predictedArea(), setPixels(atStart) * 3.2 * 3.2, 1e-6);
    // The result as the owner writes it, read back by ogrinfo: one MultiPolygon feature whose
    // area is the predicted area (one square per cell and merged regions alike).
    for (bool onePerCell : {true, false}) {
        backend->setOnePolygonPerGridCell(onePerCell);
        const QString geojson = didar_adar::DidarAdarServiceTestAccess::writeResult(*backend);
        ASSERT_FALSE(geojson.isEmpty());
        const QString info = run("ogrinfo", {"-ro", "-al", "-so", geojson});
        if (info.isEmpty())
            continue; // gdal-bin not installed
        EXPECT_TRUE(info.contains("Feature Count: 1")) << info.toStdString();
        EXPECT_TRUE(info.contains("Multi Polygon")) << info.toStdString();
        // The area in UTM 16N by python-gdal, which is no code of ours.
        const QString area = run("/usr/bin/python3", {"-c",
                                             "import sys\n"
                                             "from osgeo import ogr, osr\n"
                                             "l = ogr.Open(sys.argv[1]).GetLayer(0)\n"
                                             "g = l.GetNextFeature().GetGeometryRef().Clone()\n"
                                             "t = osr.SpatialReference(); t.ImportFromEPSG(32616)\n"
                                             "t.SetAxisMappingStrategy(osr.OAMS_TRADITIONAL_GIS_ORDER)\n"
                                             "s = osr.SpatialReference(); s.ImportFromEPSG(4326)\n"
                                             "s.SetAxisMappingStrategy(osr.OAMS_TRADITIONAL_GIS_ORDER)\n"
                                             "g.Transform(osr.CoordinateTransformation(s, t))\n"
                                             "print(repr(g.GetArea()))\n",
                                             geojson});
        if (!area.trimmed().isEmpty()) {
            EXPECT_NEAR(area.toDouble(), backend->predictedArea(), backend->predictedArea() * 1e-6) << onePerCell;
        }
    }

    // Leaving removes the temporary layer and its files and selects the source again.
    backend.reset();
    EXPECT_EQ(project->layersModel()->rowCount(), layersBefore);
    EXPECT_FALSE(QFile::exists(trimmed));
    EXPECT_EQ(project->selectedLayer()->id(), source->id());
    QCoreApplication::setApplicationVersion(QString());
}

TEST_F(DidarAdarBackendTest, TrimmedLayerRecordTakesTheSourcesKindAndAnAnnotationCopyOfItsOwn)
{
    QFile annotations(data + "ann_source.geojson");
    ASSERT_TRUE(annotations.open(QIODevice::WriteOnly));
    annotations.write(R"({"type":"FeatureCollection","features":[]})");
    annotations.close();
    struct Case {
        const char* what;
        application::ImageLayerType type;
        QString annotationFile;
        bool made;
        bool copied;
    };
    const Case cases[] = {
        {"annotations copied", application::ImageLayerType::ORTHOMOSAIC, "ann_source.geojson", true, true},
        {"no annotations", application::ImageLayerType::ORTHOMOSAIC, "", true, false},
        {"annotation file gone", application::ImageLayerType::ORTHOMOSAIC, "ann_gone.geojson", true, false},
        {"annotation name leaving the folder", application::ImageLayerType::ORTHOMOSAIC, "../ann_source.geojson", true,
         false},
        {"kind without layers", application::ImageLayerType::EMPTY, "ann_source.geojson", false, false},
    };
    const QString fileName = "temporary_trimmed_layer{7}.tif";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        didar_adar::utils::LayerCopySource copySource = didar_adar::utils::LayerCopySource::of(*source, *project);
        copySource.type = c.type;
        copySource.annotationFile = c.annotationFile;
        copySource.annotationDisplayState = 2;
        copySource.composite = application::FalseColorCompositeType(1);
        QString copy;
        const auto record = didar_adar::utils::prepareTrimmedLayerRecord(copySource, fileName, copy);
        ASSERT_EQ(record != nullptr, c.made);
        if (!record)
            continue;
        EXPECT_FALSE(record->uuid().isNull());
        EXPECT_NE(record->uuid(), source->id());
        EXPECT_EQ(record->sourceLayerUuid(), source->id());
        EXPECT_EQ(record->imageType(), static_cast<int>(c.type));
        EXPECT_EQ(record->fileName(), fileName);
        EXPECT_EQ(record->colorCompositeType(), 1);
        EXPECT_EQ(record->annotationDisplayState(), 2);
        EXPECT_EQ(record->annotationFileName(), copy);
        EXPECT_EQ(copy.isEmpty(), !c.copied);
        if (c.copied) {
            EXPECT_NE(copy, c.annotationFile);
            QFile copied(data + copy);
            ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
            EXPECT_EQ(copied.readAll(), QByteArray(R"({"type":"FeatureCollection","features":[]})"));
        }
    }
}

TEST_F(DidarAdarBackendTest, AFailingFeatureComputationEndsTheRunInTheGridStep)
{
    DidarAdarBackend backend(nullptr);
    // Cells of 30 pixels are below the network's minimum of 32: the computation throws.
    EXPECT_FALSE(prepare(backend, 3.0));
    EXPECT_EQ(backend.state(), MagicToolState::GRID_SETUP);
    EXPECT_FALSE(Access::isPreparing(backend));
    EXPECT_TRUE(QDir(data).entryList({"temporary_trimmed_layer*"}).isEmpty());
    // Continue may be pressed again with a usable cell size.
    backend.gridSetupHandler()->setCellSize(3.2);
    backend.goToNextState();
    EXPECT_TRUE(Access::waitForPreparation(backend));
    EXPECT_EQ(backend.state(), MagicToolState::SEARCH_TERM);
}

// A single-band layer is shown through its colour map, which the network needs too: without one
// the run fails with the reason and the magic tool's error, and the tool stays in the grid step
// with no layer added. The preparation's steps say what they do on the progress bar in turn. A
// layer of integers is trimmed into its values and an alpha band: it still has one value band.
TEST_F(DidarAdarBackendTest, ASingleBandLayerWithoutItsColourMapFailsTheRunWithTheReason)
{
    for (const GDALDataType type : {GDT_Float32, GDT_UInt16}) {
        SCOPED_TRACE(GDALGetDataTypeName(type));
        const QString path = root + "/surface_" + GDALGetDataTypeName(type) + ".tif";
        GDALDatasetH ds = createRaster(path, 1, type);
        std::vector<float> heights(320 * 320);
        for (std::size_t i = 0; i < heights.size(); ++i)
            heights[i] = 200.0f + static_cast<float>(i % 320) * 0.01f;
        EXPECT_EQ(GDALRasterIO(GDALGetRasterBand(ds, 1), GF_Write, 0, 0, 320, 320, heights.data(), 320, 320, GDT_Float32, 0, 0),
                  CE_None);
        GDALClose(ds);
        ImageLayer* surface = addImageLayer(path.toStdString(), application::ImageLayerType::DSM);
        ASSERT_TRUE(surface && surface->colorMapData());
        surface->colorMapData()->setMode(application::ColorMode::INVALID);
        // Inside the raster, so that the layer is trimmed rather than copied whole.
        LayerItem* field = addBoundary(*surface, {{10, 10}, {10, 310}, {310, 310}, {310, 10}});
        const int layersBefore = project->layersModel()->rowCount();

        QList<notification::Code> errors;
        QObject context;
        QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged, &context,
                         [&](NotificationDataPtr n) { if (n && n->type == notification::Type::ERROR) errors << n->code; });
        QStringList messages;
        QObject::connect(ProgressService::instance(), &ProgressService::requestSetProgressMessage, &context,
                         [&](const QString& message) { messages << message; });
        const tillora::testing::LogCapture log;
        DidarAdarBackend backend(nullptr);
        project->setSelectedLayer(surface->id());
        Access::tickBoundary(backend, field);
        backend.goToNextState();
        ASSERT_EQ(backend.state(), MagicToolState::GRID_SETUP);
        backend.gridSetupHandler()->setCellSize(3.2);
        backend.goToNextState();
        EXPECT_FALSE(Access::waitForPreparation(backend));
        EXPECT_TRUE(log.contains("Feature computation failed. Index colormap data is not available.")) << log.text();
        EXPECT_TRUE(log.contains("Feature computation failed or canceled")) << log.text();
        waitUntil([&] { return !errors.isEmpty(); }, 2000);
        EXPECT_EQ(errors, (QList<notification::Code>{notification::Code::DIDAR_ADAR_FAILED}));
        EXPECT_EQ(backend.state(), MagicToolState::GRID_SETUP);
        EXPECT_EQ(project->layersModel()->rowCount(), layersBefore);
        QCoreApplication::processEvents();
        // Trimming (the workflow's and its task's), then preparing; the run's overviews never came. The
        // source layer's own overviews may be built meanwhile, before the preparation.
        const QString overviews = QString::fromUtf8("Creating overviews\u2026");
        const qsizetype preparing = messages.indexOf(QString::fromUtf8("Preparing grid\u2026"));
        ASSERT_GE(preparing, 0) << messages.join(", ").toStdString();
        EXPECT_FALSE(messages.mid(preparing).contains(overviews)) << messages.join(", ").toStdString();
        messages.removeAll(overviews);
        EXPECT_EQ(messages, (QStringList{QString::fromUtf8("Trimming\u2026"), QString::fromUtf8("Trimming\u2026"),
                                         QString::fromUtf8("Preparing grid\u2026")}));
    }
}

TEST_F(DidarAdarBackendTest, LeavingDuringThePreparationWaitsAndCleansUp)
{
    const int layersBefore = project->layersModel()->rowCount();
    auto backend = std::make_unique<DidarAdarBackend>(nullptr);
    project->setSelectedLayer(source->id());
    Access::tickBoundary(*backend, boundary);
    backend->goToNextState();
    backend->gridSetupHandler()->setCellSize(3.2);
    backend->goToNextState();
    EXPECT_TRUE(Access::isPreparing(*backend));
    backend.reset(); // the running tasks are cancelled and waited for before the back end goes
    waitUntil([] { return false; }, 200);
    EXPECT_EQ(project->layersModel()->rowCount(), layersBefore);
    EXPECT_TRUE(QDir(data).entryList({"temporary_trimmed_layer*"}).isEmpty());
}

TEST_F(DidarAdarBackendTest, OperationResultsGoThroughTheUnitStep)
{
    DidarAdarBackend backend(nullptr);
    ASSERT_TRUE(prepare(backend));
    backend.goToNextState();
    const auto [left, right] = sides(backend);
    for (int i = 0; i < 3; ++i) {
        backend.setOrResetLabel(left[i], true);
        backend.setOrResetLabel(right[i], false);
    }
    backend.goToNextState();
    backend.goToNextState();
    ASSERT_EQ(backend.state(), MagicToolState::SAVE_RESULT);
    EXPECT_EQ(backend.stateIndex(), 5);
    backend.setExportType(MagicToolExportType::OPERATION);
    backend.setExportItemTitle("Spray");
    QSignalSpy generate(&backend, &DidarAdarBackend::generateResult);
    backend.goToNextState();
    EXPECT_EQ(backend.state(), MagicToolState::UNIT_SELECTION);
    EXPECT_EQ(backend.stateIndex(), 6);
    EXPECT_TRUE(generate.isEmpty());
    backend.setPrescriptionUnit(2);
    backend.goToNextState();
    EXPECT_EQ(backend.state(), MagicToolState::CONVERT);
    EXPECT_EQ(generate.size(), 1);
    const auto data = backend.operationData();
    EXPECT_EQ(data.sourceLayerId, source->id());
    EXPECT_EQ(data.exportItemTitle, "Spray");
    EXPECT_EQ(data.prescriptionUnit, 2);
    ASSERT_NE(data.predictions, nullptr);
    EXPECT_GT(setPixels(*data.predictions), 0);
    EXPECT_DOUBLE_EQ(data.gridSettings->cellSize(), 3.2);
}

TEST(DidarAdarConsent, AskedAgainForOlderOptIns)
{
    struct Row {
        const char* name;
        bool enabled;
        const char* appVersion;
        const char* stored;
        bool expectVisible;
    } rows[] = {
        {"disabled never asks", false, "2.14.0", "2.12.0", false},
        {"older consent asks again", true, "2.14.0", "2.12.9", true},
        {"opted out counts as 0.0.0", true, "2.14.0", "opted out", true},
        {"empty counts as 0.0.0", true, "2.14.0", "", true},
        {"consent of 2.13.0", true, "2.14.0", "2.13.0", false},
        {"later consent", true, "2.14.0", "3.0.1", false},
        {"development build never asks", true, "0.0.0-dev", "2.12.0", false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Access::consentDialogRequired(row.enabled, row.appVersion, row.stored), row.expectVisible)
            << row.name;
}

TEST_F(DidarAdarBackendTest, OptInIsStoredWithVersionAndWithdrawnAsOptedOut)
{
    QCoreApplication::setApplicationVersion("2.14.0");
    DidarAdarBackend backend(nullptr);
    ASSERT_TRUE(backend.vadiDuraAvailable());
    auto* settings = didar_adar::DidarAdarSettings::instance();
    settings->setVadiDuraEnabled(false);
    QSignalSpy enabled(&backend, &DidarAdarBackend::vadiDuraEnabledChanged);
    backend.setVadiDuraEnabled(true);
    EXPECT_TRUE(backend.vadiDuraEnabled());
    EXPECT_EQ(settings->optInAppVersion(), "2.14.0");
    EXPECT_FALSE(settings->optInAppLanguage().isEmpty());
    backend.setVadiDuraEnabled(true); // same value: no signal
    EXPECT_EQ(enabled.size(), 1);
    backend.setVadiDuraEnabled(false);
    EXPECT_EQ(settings->optInAppVersion(), "opted out");
    EXPECT_EQ(settings->optInAppLanguage(), "opted out");
    EXPECT_EQ(enabled.size(), 2);
    QCoreApplication::setApplicationVersion(QString());
}

TEST_F(DidarAdarBackendTest, ModelInputOfTheMarkedCellsForTheDeveloperView)
{
    DidarAdarBackend backend(nullptr);
    ASSERT_TRUE(prepare(backend));
    backend.goToNextState();
    const auto [left, right] = sides(backend);
    backend.setOrResetLabel(left[0], true);
    backend.setOrResetLabel(right[0], false);
    const QString folder = root + "/model_input";
    QDir().mkpath(folder);
    const QStringList pngs = didar_adar::utils::writeModelInputPngs(*source, backend.layerImagePath(), backend.labels(),
                                                                    *backend.gridDefinition(), folder);
    ASSERT_EQ(pngs.size(), 2);
    for (const QString& png : pngs) {
        const QImage image(png);
        EXPECT_EQ(image.size(), QSize(32, 32)) << png.toStdString();
        EXPECT_TRUE(QFile::exists(QString(png).replace(".png", ".tiff")));
    }
    // The left cell is reddish, the right one greenish, as the layer shows them.
    const QImage wanted(folder + QStringLiteral("/cell_%1_%2.png").arg(left[0].x()).arg(left[0].y()));
    EXPECT_GT(qRed(wanted.pixel(16, 16)), qGreen(wanted.pixel(16, 16)));
    // Without an interpreter and script configured nothing runs.
    EXPECT_EQ(didar_adar::utils::visualizeModelInput(source, backend.layerImagePath(), backend.labels(),
                                                     backend.gridDefinition()),
              -1);
    EXPECT_EQ(didar_adar::utils::visualizeModelInput(nullptr, backend.layerImagePath(), backend.labels(),
                                                     backend.gridDefinition()),
              -1);
}

namespace {

// Sums the progress the run reports and, once `cancelAfter` steps were seen, cancels the workflow
// that runs it (the run checks for cancellation before each next cell).
class CountingProgress : public helpers::progress::ProgressTarget {
public:
    void startProgress(quint32) override {}
    void setProgressMessage(const QString&) override {}
    void incrementProgress(float step) override
    {
        total = total + step;
        if (++steps == cancelAfter && workflow)
            workflow->cancel();
    }
    void completeProgress() override {}
    void stopProgress() override {}
    std::atomic<float> total{0.0f};
    std::atomic<int> steps{0};
    int cancelAfter = -1;
    Workflow* workflow = nullptr;
};

} // namespace

TEST_F(DidarAdarBackendTest, ContributedRunWritesLabelFilesOrNothing)
{
    using namespace didar_adar::vadi_dura;
    DidarAdarBackend backend(nullptr);
    ASSERT_TRUE(prepare(backend));
    backend.goToNextState();
    const auto [left, right] = sides(backend);
    for (int i = 0; i < 3; ++i) {
        backend.setOrResetLabel(left[i], true);
        backend.setOrResetLabel(right[i], false);
    }
    backend.setExportItemTitle("Red half");
    const VadiDuraRunStatistics statistics{backend.cellsWithFeatures(), backend.positiveLabels(),
                                           backend.negativeLabels(),    backend.positiveEditCount(),
                                           backend.negativeEditCount(), backend.predictedArea(),
                                           static_cast<qint32>(backend.exportType())};
    const auto labelFiles = [] {
        return QDir(ApplicationPaths::tempStoragePath()).entryList({"Label_*"}, QDir::Files);
    };
    VadiDuraDataGenerator generator;
    QSignalSpy finished(&generator, &VadiDuraDataGenerator::onGenerationFinished);
    CountingProgress counting;
    helpers::progress::ProgressTarget* const before = helpers::progress::ProgressTarget::target();
    helpers::progress::ProgressTarget::setTarget(&counting);
    const auto restore = qScopeGuard([before] { helpers::progress::ProgressTarget::setTarget(before); });
    // Runs the generator in a task of a workflow, as the service does, with the given labels and user.
    // The progress summed when the generator returned (the task completes its share after that).
    float last = 0.0f;
    // The layer's values as the service takes them on the GUI thread when the export starts.
    const LayerSnapshot layer = LayerSnapshot::of(*project);
    const auto generateRun = [&](const DidarAdarBackend::Labels& labels, const QString& user, int cancelAfter) {
        counting.total = 0.0f;
        counting.steps = 0;
        counting.cancelAfter = cancelAfter;
        Workflow workflow(WorkflowSettings{{}, 0, true, {}, 0, 2, 1.0f});
        counting.workflow = &workflow;
        std::atomic_bool ended{false};
        workflow.addTask(WorkflowTaskOptions{1.0f, false, true}, [&](WorkflowTask& task) {
            generator.generate(task, layer, backend.layerImagePath(), backend.exportItemTitle(),
                               backend.searchTerm(), labels, backend.gridDefinition(), statistics, user);
            last = counting.total;
            ended = true;
            return true;
        });
        workflow.start();
        EXPECT_TRUE(waitUntil([&] { return ended.load() && !workflow.isRunning(); }, 120000));
        counting.workflow = nullptr;
        QCoreApplication::processEvents();
    };

    // Nobody signed in: nothing written, nothing announced.
    generateRun(backend.labels(), QString(), -1);
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_TRUE(labelFiles().isEmpty());

    // Cancelled after two cells: their four files go.
    generateRun(backend.labels(), "user-7", 2);
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_TRUE(labelFiles().isEmpty()) << labelFiles().join(' ').toStdString();

    // A cell that cannot be cut ends the run, and the files of the cells written before it go too.
    DidarAdarBackend::Labels outside = backend.labels();
    outside.emplace(DidarAdarBackend::Cell(backend.gridDefinition()->numberOfCells() + 5, 0), true);
    generateRun(outside, "user-7", -1);
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_TRUE(labelFiles().isEmpty()) << labelFiles().join(' ').toStdString();

    // The run reads only the values taken before it: with the layer no longer selected, the
    // cells still get their PNGs and the record still names the layer.
    const QString layerName = project->selectedLayer()->displayName();
    project->setSelectedLayer();
    ASSERT_EQ(project->selectedLayer(), nullptr);
    generateRun(backend.labels(), "user-7", -1);
    ASSERT_EQ(finished.size(), 1);
    EXPECT_NEAR(last, 1.0f, 1e-5f);
    const auto run = finished.first().first().value<DidarAdarRunInput>();
    EXPECT_EQ(run.creatorKwarelUserId, "user-7");
    ASSERT_EQ(run.selectedCells.size(), 6);
    EXPECT_EQ(labelFiles().size(), 12);
    EXPECT_EQ(run.metadata.annotationName, "Red half");
    EXPECT_EQ(run.metadata.layerName, layerName);
    EXPECT_EQ(run.metadata.positiveLabels, 3);
    EXPECT_EQ(run.metadata.bandNames.size(), 4); // red, green, blue and the cut's alpha
    for (const auto& cell : run.selectedCells) {
        EXPECT_TRUE(QFile::exists(cell.tiffPath));
        EXPECT_TRUE(QFile::exists(cell.rgbPath));
        const QString name = QFileInfo(cell.tiffPath).fileName();
        EXPECT_TRUE(name.startsWith("Label_" + run.objectId().toString() + "_")) << name.toStdString();
        // The footprint runs from grid point (x, y) to (x + 1, y + 1).
        ASSERT_EQ(cell.geometry.parts.size(), 1u);
        ASSERT_EQ(cell.geometry.parts.front().outer.size(), 4u);
        const QStringList xy = name.section('_', 2).section('.', 0, 0).split('_');
        const QPoint key(xy[0].toInt(), xy[1].toInt());
        EXPECT_EQ(cell.cellType, backend.labels().at(DidarAdarBackend::Cell(key.x(), key.y())) ? 0 : 1);
        EXPECT_EQ(cell.geometry.parts.front().outer[0], backend.gridDefinition()->pixelToGeoCoordinate(key.x(), key.y()));
        EXPECT_EQ(cell.geometry.parts.front().outer[2],
                  backend.gridDefinition()->pixelToGeoCoordinate(key.x() + 1, key.y() + 1));
    }
    // The record keeps and reads back its own label files.
    ASSERT_TRUE(run.save());
    DidarAdarRunInput back;
    EXPECT_TRUE(back.load(run.objectId()));
    EXPECT_EQ(deleteLabelFiles(run.objectId()), 12);
}
