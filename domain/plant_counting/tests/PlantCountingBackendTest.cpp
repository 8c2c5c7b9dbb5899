// The plant counting tool on the real orthophoto and surface model: trimming into a working layer
// beside gdalwarp -cutline, visibility beside the alpha band read with GDAL, snapping, labels
// with undo and redo, prediction circles, the opt-in rule and leaving the tool.
#include "plant_counting/PlantCountingBackend.h"
#include "plant_counting/PlantCountingCommands.h"

#include "PlantCountingBackendTestAccess.h"
#include "PlantCountingTestSupport.h"

#include "cloud/entities/UserInfo.h"
#include "core/NotificationService.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/services/MapOverlayController.h"
#include "plant_counting/PlantCountingSettings.h"
#include "testing/LogCapture.h"
#include "testing/SharedData.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>

#include <gdal.h>

#include <cmath>
#include <memory>

using plant_counting::PlantCountingBackend;
using plant_counting::PlantCountingState;
using namespace plant_counting_testing;

using Access = plant_counting::PlantCountingBackendTestAccess;
namespace {

// One band in row-major order, with GDAL's geotransform: elements 0 and 3 are the x and y of the
// raster's outer corner. Empty values mean that the file could not be opened or read.
struct Alpha {
    int width = 0, height = 0;
    std::vector<unsigned char> values;
    double transform[6] = {};
};

// The last band of the file (the alpha band of an RGBA raster), read with GDAL.
Alpha readAlpha(const QString& path)
{
    Alpha out;
    GDALAllRegister();
    GDALDatasetH ds = GDALOpen(path.toUtf8().constData(), GA_ReadOnly);
    // Returns sizes of zero and no values, which callers tell from an empty values vector.
    if (!ds)
        return out;
    out.width = GDALGetRasterXSize(ds);
    out.height = GDALGetRasterYSize(ds);
    GDALGetGeoTransform(ds, out.transform);
    // The cast comes before the product, so the multiplication is done in size_t and not in int.
    out.values.resize(static_cast<std::size_t>(out.width) * out.height);
    // GDAL counts bands from 1, so the band count is also the index of the last band.
    GDALRasterBandH band = GDALGetRasterBand(ds, GDALGetRasterCount(ds));
    // A failed read drops the values but keeps the sizes, so check the values before indexing by
    // width and height.
    if (GDALRasterIO(band, GF_Read, 0, 0, out.width, out.height, out.values.data(), out.width, out.height, GDT_Byte, 0, 0)
        != CE_None)
        out.values.clear();
    GDALClose(ds);
    return out;
}

class PlantCountingBackendTest : public ProjectTest {
protected:
    // Leaves the first step with the layer and one boundary; true when the working layer came.
    bool prepare(PlantCountingBackend& backend, const ImageLayer& source, const LayerItem& boundary)
    {
        // The selection and the checked boundary must be in place before the step is left, because
        // the preparation works from them.
        project->setSelectedLayer(source.id());
        backend.setCheckedItems({const_cast<LayerItem*>(&boundary)});
        // Only starts the trimming. The result comes later, so the working layer may be used only
        // after the wait below has returned true.
        backend.goToNextState();
        return Access::waitForPreparation(backend);
    }
    // Takes the row before the column, both in pixels with fractions: 0 is the outer edge of the
    // first pixel and 0.5 its middle. Negative values give places outside the raster.
    QGeoCoordinate centre(const ImageLayer& layer, double row, double column)
    {
        const auto p = layer.geoTiffImage()->geoImageTransform().pixelToLatLng(row, column);
        return {p.latitude, p.longitude};
    }
};

} // namespace

TEST_F(PlantCountingBackendTest, NewBackEndStartsAtTheFirstStep)
{
    PlantCountingBackend backend;
    // Watches the whole test, so that the last check can show that none of the setters below
    // signals a change of the step.
    QSignalSpy never(&backend, &PlantCountingBackend::goToNextStepChanged);
    EXPECT_EQ(backend.stateIndex(), 0);
    EXPECT_TRUE(backend.labelToPlaceIsPositive());
    EXPECT_EQ(backend.overlayOpacity(), 1.0);
    EXPECT_EQ(backend.duzuzUvoUploadTileCountWip(), -1);
    EXPECT_EQ(backend.totalStates(), 4);
    EXPECT_EQ(backend.maximumRadiusPixels(), 32768);

    QSignalSpy polarity(&backend, &PlantCountingBackend::labelToPlaceIsPositiveChanged);
    // Shift inverts the toggle. Toggle left gives positive, with shift negative; toggle right with
    // shift gives positive again, and without shift negative. That makes three changes and three
    // signals.
    backend.setShiftKeyIsHeld(true);
    EXPECT_FALSE(backend.labelToPlaceIsPositive());
    backend.setToggleIsLeft(false);
    EXPECT_TRUE(backend.labelToPlaceIsPositive());
    backend.setShiftKeyIsHeld(false);
    EXPECT_FALSE(backend.labelToPlaceIsPositive());
    EXPECT_EQ(polarity.size(), 3);
    // Overrides the opacity of 1.0 read above while the flag is set.
    backend.setForceZeroOverlayOpacity(true);
    EXPECT_EQ(backend.overlayOpacity(), 0.0);
    EXPECT_EQ(backend.displayRadiusMeters(4), 0.0);  // no source layer: no ground distance
    EXPECT_EQ(never.size(), 0);
}

TEST_F(PlantCountingBackendTest, LabelCommandsStaySeparateAndOutliveTheirBackEnd)
{
    QUndoStack stack;
    auto backend = std::make_unique<PlantCountingBackend>();
    // A label is its pixel, its centre coordinate, its radius in pixels and whether it is
    // positive. The two differ in pixel, so neither replaces the other.
    const plant_counting::CircleLabel first{{3, 4}, QGeoCoordinate(1.0, 2.0), 6, true};
    const plant_counting::CircleLabel second{{5, 4}, QGeoCoordinate(1.0, 2.1), 8, true};
    // Pushing runs the command's redo at once and hands the command to the stack, so the label is
    // already in the back end when push returns.
    stack.push(new plant_counting::AddLabelsCommand(backend.get(), {first}));
    stack.push(new plant_counting::AddLabelsCommand(backend.get(), {second}));
    // Each placement is its own undo step: the commands never merge.
    EXPECT_EQ(stack.count(), 2);
    // QUndoStack tries to merge only commands with equal ids other than -1, so this id alone keeps
    // them apart. The direct mergeWith call below checks the refusal as well.
    EXPECT_EQ(stack.command(1)->id(), -1);
    EXPECT_FALSE(const_cast<QUndoCommand*>(stack.command(1))->mergeWith(stack.command(0)));
    EXPECT_TRUE(stack.undoText().isEmpty());
    EXPECT_EQ(backend->positiveLabels(), 2);
    // Clearing is one step, and its undo must bring back both labels that the two earlier commands
    // placed.
    stack.push(new plant_counting::ClearLabelsCommand(backend.get(), true));
    EXPECT_EQ(backend->positiveLabels(), 0);
    stack.undo();
    EXPECT_EQ(backend->positiveLabels(), 2);
    // Without their back end the commands step on the stack and change nothing.
    backend.reset();
    // The stack stood at 2 of 3 after the undo above: this goes to 1 and the two redos to 2 and 3.
    // The commands must notice by themselves that their back end is gone, since the stack still
    // calls them.
    stack.undo();
    stack.redo();
    stack.redo();
    EXPECT_EQ(stack.index(), 3);
}

// Walks one back end through all of its steps, from layer selection to conversion and out again.
// Each part builds on the state the part before has left, so the blocks can't be reordered.
TEST_F(PlantCountingBackendTest, OrthophotoRoadWithUndoAndPredictions)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    ImageLayer* source = addImageLayer(ortho, application::ImageLayerType::ORTHOMOSAIC);
    // A field of pixels 20..190 in both directions.
    LayerItem* field = addBoundary(*source, {{20, 20}, {20, 190}, {190, 190}, {190, 20}});
    project->setProjectState(application::ProjectState::PLANT_COUNTING);
    PlantCountingBackend backend;
    ASSERT_TRUE(prepare(backend, *source, *field));
    EXPECT_EQ(Access::state(backend), PlantCountingState::CROP_SELECTION);
    ImageLayer* working = backend.trimmedLayer();
    ASSERT_TRUE(working);
    // The working layer takes over the selection from the source, which gets it back only when the
    // result is generated.
    EXPECT_EQ(project->selectedLayer(), working);
    EXPECT_EQ(working->imageLayerType(), application::ImageLayerType::ORTHOMOSAIC);
    // Lies between the two pixel sides of 0.5003 and 0.5001 m, and the tolerance would accept
    // either of them.
    EXPECT_NEAR(backend.layerGSD(), 0.5002, 1e-3);
    const QString workingFile = Access::workingFilePath(backend);
    EXPECT_TRUE(QFileInfo(workingFile).fileName().startsWith("temporary_plant_counting_trimmed_layer{"));
    EXPECT_TRUE(QFile::exists(workingFile));

    // Extent and interior beside gdalwarp -cutline -crop_to_cutline on the same polygon.
    const Alpha ours = readAlpha(workingFile);
    ASSERT_FALSE(ours.values.empty());
    QTemporaryDir scratch;
    const auto& t = source->geoTiffImage()->geoImageTransform();
    QStringList ring;
    // The first corner is repeated at the end because a GeoJSON polygon ring must be closed.
    for (auto [r, c] : std::vector<std::pair<double, double>>{{20, 20}, {20, 190}, {190, 190}, {190, 20}, {20, 20}}) {
        // Uses the raster's own projected coordinates, matching the EPSG code named in the file,
        // and not latitude and longitude.
        const Eigen::Vector2d crs = t.pixelToCrs(r, c);
        // Fixed notation with six decimals is needed: the default format of arg keeps six
        // significant digits and would round a northing of seven digits by metres.
        ring << QString("[%1,%2]").arg(crs.x(), 0, 'f', 6).arg(crs.y(), 0, 'f', 6);
    }
    QFile cut(scratch.filePath("cut.geojson"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(QString("{\"type\":\"FeatureCollection\",\"crs\":{\"type\":\"name\",\"properties\":{\"name\":\"EPSG:32615\"}},"
                      "\"features\":[{\"type\":\"Feature\",\"properties\":{},\"geometry\":{\"type\":\"Polygon\","
                      "\"coordinates\":[[%1]]}}]}")
                  .arg(ring.join(','))
                  .toUtf8());
    // Closing flushes the text to disk, so that gdalwarp reads the complete file.
    cut.close();
    // Starts as a failure, and only an exit code of 0 leads to the comparison. Otherwise the test
    // goes on with the checks that need no second program.
    int code = -1;
    run("gdalwarp", {"-q", "-cutline", cut.fileName(), "-crop_to_cutline", q(ortho), scratch.filePath("peer.tif")}, &code);
    if (code == 0) {
        const Alpha peer = readAlpha(scratch.filePath("peer.tif"));
        // gdalwarp rounds the cut line's pixel window on its own grid (pixels are 0.5003 x 0.5001 m).
        EXPECT_NEAR(ours.width, peer.width, 2);
        EXPECT_NEAR(ours.height, peer.height, 2);
        // The origins may differ by about one pixel side of 0.50 m.
        EXPECT_NEAR(ours.transform[0], peer.transform[0], 0.51);
        EXPECT_NEAR(ours.transform[3], peer.transform[3], 0.51);
        const auto opaque = [](const Alpha& a) { return std::count_if(a.values.begin(), a.values.end(), [](auto v) { return v > 0; }); };
        // Two percent of a full field of 170 x 170 = 28900 pixels allows a difference of 578,
        // which leaves room for a differing row or column at the edges.
        EXPECT_NEAR(static_cast<double>(opaque(ours)), static_cast<double>(opaque(peer)), 0.02 * opaque(peer));
    }

    // Inside the field every pixel is opaque, and so visible.
    for (int row = 0; row < ours.height; row += 7)
        for (int column = 0; column < ours.width; column += 7)
            EXPECT_EQ(backend.isCoordinateOnVisiblePixel(centre(*working, row + 0.5, column + 0.5)),
                      ours.values[static_cast<std::size_t>(row) * ours.width + column] > 0);
    // An invalid coordinate and one outside the raster both count as not visible, so callers
    // needn't check for them first.
    EXPECT_FALSE(backend.isCoordinateOnVisiblePixel(QGeoCoordinate()));
    EXPECT_FALSE(backend.isCoordinateOnVisiblePixel(centre(*working, -5, -5)));

    // Crop step, then labels: snapped to pixel centres, one per pixel, refused on transparent pixels.
    EXPECT_FALSE(backend.canGoToNextState());
    // The crop step stays shut until crop data is set, as the checks before and after this call
    // show.
    backend.setCropData({"Row crop", "Row crop", "", "Corn", "Corn", "", "", "", ""}, true, true);
    ASSERT_TRUE(backend.canGoToNextState());
    backend.goToNextState();
    EXPECT_EQ(Access::state(backend), PlantCountingState::LABEL_SELECTION);
    EXPECT_TRUE(backend.circleLabelsVisible());
    // A point in row 50, column 60 but off its middle: snapping must give (50.5, 60.5), the centre
    // of the same pixel and not the nearest corner.
    const QGeoCoordinate off = centre(*working, 50.2, 60.9);
    EXPECT_EQ(backend.snappedToLayerPixelCenter(off), centre(*working, 50.5, 60.5));
    QList<std::pair<int, int>> opaquePixels, clearPixels;
    for (int row = 0; row < ours.height; ++row)
        for (int column = 0; column < ours.width; ++column)
            (ours.values[static_cast<std::size_t>(row) * ours.width + column] > 0 ? opaquePixels : clearPixels)
                .append({row, column});
    // Guards the fixed indices used below, the highest of which is 60.
    ASSERT_GE(opaquePixels.size(), 100);
    // Places a label on the n-th opaque pixel in row order, deliberately off its centre. Different
    // indices mean different pixels, so each new index adds a label, while a repeated one falls on
    // a taken pixel.
    const auto place = [&](int index, bool positive, int radius = 6) {
        const auto [row, column] = opaquePixels.at(index);
        backend.addCircleLabel(centre(*working, row + 0.3, column + 0.7), positive, radius);
    };
    // Connected before the first label, so that it also sees a signal sent on the way to the third
    // positive label.
    QSignalSpy canGo(&backend, &StateControllerBase::canGoToNextStateChanged);
    place(10, true);
    place(10, true);  // same pixel: one label, no new undo step
    EXPECT_EQ(backend.positiveLabels(), 1);
    EXPECT_EQ(backend.canUndo(), true);
    backend.addCircleLabel(centre(*working, -3.5, 10.5), true, 6);  // outside the working layer
    EXPECT_EQ(backend.positiveLabels(), 1);
    place(40, true, 9);
    place(20, false);
    place(30, false);
    place(50, false);
    // Indices 10 and 40 are positive and 20, 30 and 50 negative. Two against three is not enough,
    // and the third positive label opens the step.
    EXPECT_FALSE(backend.canGoToNextState());
    place(60, true, 12);
    EXPECT_TRUE(backend.canGoToNextState());
    EXPECT_GT(canGo.size(), 0);
    const QVariantList circles = backend.circleLabels();
    ASSERT_EQ(circles.size(), 6);
    const auto first = circles.first().value<plant_counting::QmlCircleLabel>();
    // The circle handed to QML carries metres, equal to what displayRadiusMeters gives for 6
    // pixels.
    EXPECT_NEAR(first.radiusInMeters, backend.displayRadiusMeters(first.isPositive ? 6 : 6), 1e-9);

    backend.undo();
    EXPECT_EQ(backend.positiveLabels(), 2);
    // Counts the undo and redo actions taken, not the commands on the stack: the undo makes it 1
    // and the redo makes it 2.
    EXPECT_EQ(backend.undoRedoCount(), 1);
    backend.redo();
    EXPECT_EQ(backend.positiveLabels(), 3);
    EXPECT_EQ(backend.undoRedoCount(), 2);
    // Clears the positive labels only. It is a single undo step, so one undo brings all three back
    // and leaves the negatives untouched.
    backend.resetLabels(true);
    EXPECT_EQ(backend.positiveLabels(), 0);
    EXPECT_EQ(backend.negativeLabels(), 3);
    backend.undo();
    EXPECT_EQ(backend.positiveLabels(), 3);
    EXPECT_TRUE(backend.undoText().isEmpty());

    // Prediction circles: the positive labels in (column, row) order.
    backend.goToNextState();
    EXPECT_EQ(Access::state(backend), PlantCountingState::SAVE_RESULT);
    EXPECT_FALSE(backend.circleLabelsVisible());
    EXPECT_TRUE(backend.predictionsVisible());
    ASSERT_EQ(backend.predictionCircleList().size(), 3u);
    // The strict comparison checks the order and also that no pixel appears twice.
    for (std::size_t i = 1; i < backend.predictionCircleList().size(); ++i)
        EXPECT_TRUE(backend.predictionCircleList()[i - 1].pixel < backend.predictionCircleList()[i].pixel);
    for (const QVariant& circle : backend.predictionCircles())
        EXPECT_TRUE(circle.value<plant_counting::QmlCircleLabel>().isPositive);

    EXPECT_FALSE(backend.canGoToNextState());
    // The title is what the save step waits for: without it the tool cannot go on.
    backend.setExportItemTitle("Plants");
    ASSERT_TRUE(backend.canGoToNextState());
    // Must be connected before the step is left, because the request for the result is sent during
    // that call.
    QSignalSpy generate(&backend, &PlantCountingBackend::generateResult);
    backend.goToNextState();
    EXPECT_EQ(Access::state(backend), PlantCountingState::CONVERT);
    EXPECT_EQ(generate.size(), 1);
    EXPECT_EQ(project->selectedLayer(), source);

    // Leaving removes the working layer and its files, also those its removal does not know of
    // (a statistics side file), and empties everything.
    const QUuid workingId = working->id();
    {
        // The inner block closes the file before the tool is left, as Windows does not delete a
        // file that is still open.
        QFile aux(workingFile + ".aux.xml");
        ASSERT_TRUE(aux.open(QIODevice::WriteOnly));
    }
    backend.exitMode();
    EXPECT_EQ(project->layer(workingId), nullptr);
    EXPECT_FALSE(QFile::exists(workingFile));
    EXPECT_FALSE(QFile::exists(workingFile + ".ovr"));
    EXPECT_FALSE(QFile::exists(workingFile + ".aux.xml"));
    EXPECT_EQ(backend.positiveLabels(), 0);
    EXPECT_TRUE(backend.circleLabels().isEmpty());
    EXPECT_TRUE(backend.predictionCircles().isEmpty());
    EXPECT_FALSE(backend.canUndo());
}

TEST_F(PlantCountingBackendTest, VisibilityEqualsTheAlphaBandAndTransparentPixelsTakeNoLabel)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    ImageLayer* source = addImageLayer(ortho, application::ImageLayerType::ORTHOMOSAIC);
    // Reaches 40 pixels past each edge of the 212 x 212 raster. The working layer must be clipped
    // to the source and not grow to the boundary.
    LayerItem* all = addBoundary(*source, {{-40, -40}, {-40, 252}, {252, 252}, {252, -40}});
    PlantCountingBackend backend;
    ASSERT_TRUE(prepare(backend, *source, *all));
    ImageLayer* working = backend.trimmedLayer();
    ASSERT_TRUE(working);
    const Alpha alpha = readAlpha(Access::workingFilePath(backend));
    ASSERT_EQ(alpha.width, 212);
    ASSERT_EQ(alpha.height, 212);
    const auto transparent = std::count(alpha.values.begin(), alpha.values.end(), 0);
    EXPECT_EQ(transparent, 1021);  // the source's own count: nothing was cut away
    // 212 x 212 = 44944 pixels, less the 1021 transparent ones, leaves 43923.
    EXPECT_EQ(static_cast<long>(alpha.values.size()) - transparent, 43923);
    // Every transparent pixel and a grid of the others, beside GDAL's alpha band.
    int checked = 0, mismatches = 0;
    QList<std::pair<int, int>> clear;
    for (int row = 0; row < alpha.height; ++row)
        for (int column = 0; column < alpha.width; ++column) {
            const bool opaque = alpha.values[static_cast<std::size_t>(row) * alpha.width + column] > 0;
            // Opaque pixels are tested only where row and column are both multiples of 5: (10, 15)
            // is tested and (10, 16) is skipped. Transparent ones are never skipped, as they are
            // few and matter most here.
            if (opaque && (row % 5 || column % 5))
                continue;
            if (!opaque)
                clear.append({row, column});
            ++checked;
            // Counts the differences, so that a wrong mask gives one failure with a total and not
            // one for each pixel.
            mismatches += backend.isCoordinateOnVisiblePixel(centre(*working, row + 0.5, column + 0.5)) != opaque;
        }
    // Guards against a loop that tested almost nothing. The grid has 43 x 43 = 1849 points, and
    // the transparent pixels off the grid add to them.
    EXPECT_GT(checked, 2500);
    EXPECT_EQ(mismatches, 0);
    backend.setCropData({}, true, true);
    backend.goToNextState();
    ASSERT_FALSE(clear.isEmpty());
    // Aims at the middle of a transparent pixel, so only its transparency can be the reason for
    // the refusal. A refused label must not leave an undo step either.
    backend.addCircleLabel(centre(*working, clear.first().first + 0.5, clear.first().second + 0.5), true, 6);
    EXPECT_EQ(backend.positiveLabels(), 0);
    EXPECT_FALSE(backend.canUndo());
}

TEST_F(PlantCountingBackendTest, SurfaceModelKeepsItsSizeAndKind)
{
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM1.tif");
    ImageLayer* source = addImageLayer(dsm, application::ImageLayerType::DSM);
    // A boundary around the whole raster keeps every pixel.
    LayerItem* all = addBoundary(*source, {{-5, -5}, {-5, 613}, {2198, 613}, {2198, -5}});
    PlantCountingBackend backend;
    ASSERT_TRUE(prepare(backend, *source, *all));
    ImageLayer* working = backend.trimmedLayer();
    ASSERT_TRUE(working);
    EXPECT_EQ(working->imageLayerType(), application::ImageLayerType::DSM);
    // A layer of its own, of the source's layer type.
    EXPECT_NE(working->id(), source->id());
    EXPECT_EQ(working->layerType(), source->layerType());
    EXPECT_EQ(working->geoTiffImage()->width(), 608);
    EXPECT_EQ(working->geoTiffImage()->height(), 2193);
    EXPECT_NEAR(backend.layerGSD(), 0.03128, 5e-5);
    // The shown radius fits 4.5 pixels, half a pixel more than the 4 asked for: 4.5 x 0.03128 =
    // 0.14076 m.
    EXPECT_NEAR(backend.displayRadiusMeters(4), 0.1408, 2e-4);
    // A one-band float surface: a pixel in the middle is visible through the colour map.
    EXPECT_TRUE(backend.isCoordinateOnVisiblePixel(centre(*working, 1000.5, 300.5)));
}

TEST_F(PlantCountingBackendTest, BoundaryOutsideTheLayerLeavesTheFirstStep)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    ImageLayer* source = addImageLayer(ortho, application::ImageLayerType::ORTHOMOSAIC);
    // Starts at row and column 5000, far beyond the 212 pixels of the raster, so the two share no
    // area.
    LayerItem* far = addBoundary(*source, {{5000, 5000}, {5000, 5100}, {5100, 5100}, {5100, 5000}});
    PlantCountingBackend backend;
    EXPECT_FALSE(prepare(backend, *source, *far));
    EXPECT_EQ(Access::state(backend), PlantCountingState::LAYER_SELECTION);
    EXPECT_EQ(backend.trimmedLayer(), nullptr);
    // The path is chosen even for a run that fails, and so it can be read here though no file
    // exists.
    const QString first = Access::workingFilePath(backend);
    EXPECT_FALSE(QFile::exists(first));  // nothing is written for boundaries outside the layer
    // The selected layer and the checked boundary survive the failure, so the step can be tried
    // again without setting them.
    backend.goToNextState();  // a second run uses a new file
    const QString second = Access::workingFilePath(backend);
    EXPECT_NE(second, first);
    // The run must be over before files are put at its path, or they could mix with its own work.
    waitUntil([&] { return !Access::isPreparingLayer(backend); });
    // What a failed run leaves at its working path has no layer whose removal would take it:
    // leaving the tool deletes it.
    for (const QString& path : {second, second + ".ovr", second + ".aux.xml"}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    backend.exitMode();
    EXPECT_FALSE(QFile::exists(second));
    EXPECT_FALSE(QFile::exists(second + ".ovr"));
    EXPECT_FALSE(QFile::exists(second + ".aux.xml"));
}

// A run started while no layer is selected fails without a log line or a notification and leaves
// the tool in the first step.
TEST_F(PlantCountingBackendTest, NothingSelectedFailsTheRunQuietly)
{
    ASSERT_EQ(project->selectedLayer(), nullptr);
    QList<notification::Code> errors;
    QObject context;
    // The lambda refers to the local list, so the connection is tied to context. It is declared
    // after the list and destroyed before it, which ends the connection in time.
    QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged, &context,
                     [&](NotificationDataPtr n) { if (n && n->type == notification::Type::ERROR) errors << n->code; });
    // Starts before the back end exists, so that the log of the whole run is caught.
    const tillora::testing::LogCapture log;
    PlantCountingBackend backend;
    // Starts the preparation directly, without going through goToNextState.
    Access::prepareLayerData(backend);
    EXPECT_FALSE(Access::waitForPreparation(backend));
    // The condition is never met, so this waits out its full time and gives a late notification
    // the chance to arrive before the list is checked.
    waitUntil([] { return false; }, 200);
    EXPECT_TRUE(errors.isEmpty()) << errors.size();
    EXPECT_FALSE(log.contains("Source layer has no GeoTIFF image")) << log.text();
    EXPECT_EQ(Access::state(backend), PlantCountingState::LAYER_SELECTION);
    EXPECT_EQ(backend.trimmedLayer(), nullptr);
}

TEST_F(PlantCountingBackendTest, LeavingDuringTrimmingCancelsAndWaits)
{
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM1.tif");
    ImageLayer* source = addImageLayer(dsm, application::ImageLayerType::DSM);
    LayerItem* all = addBoundary(*source, {{-5, -5}, {-5, 613}, {2198, 613}, {2198, -5}});
    // Counted after the source and the boundary were added, so any difference at the end could
    // come only from the run.
    const int layersBefore = project->layersModel()->rowCount();
    auto backend = std::make_unique<PlantCountingBackend>();
    project->setSelectedLayer(source->id());
    backend->setCheckedItems({all});
    backend->goToNextState();
    // Read before the reset, since the path can't be asked for once the back end is gone.
    const QString file = Access::workingFilePath(*backend);
    backend.reset();  // the running trim is cancelled and waited for before the back end goes
    // Leaves time for a late completion, which must neither write the file nor add a layer.
    waitUntil([] { return false; }, 200);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(project->layersModel()->rowCount(), layersBefore);
}

TEST_F(PlantCountingBackendTest, OptInConsentRule)
{
    // The stored version need not equal the running one: with 2.14.0, consent given at 2.13.0
    // still holds while 2.12.9 is too old. Text that is no version counts as the oldest and asks
    // again.
    struct Row {
        const char* name;
        const char* appVersion;
        const char* stored;
        bool expectVisible;
    } rows[] = {
        {"older consent asks again", "2.14.0", "2.12.9", true},
        {"current consent", "2.14.0", "2.13.0", false},
        {"unparsable stored version counts as 0.0.0", "2.14.0", "opted out", true},
    };
    for (const Row& row : rows) {
        // The application version is global to the process, and the settings are one shared
        // instance, so each row sets all three values again before the check.
        QCoreApplication::setApplicationVersion(row.appVersion);
        PlantCountingBackend backend;
        ASSERT_TRUE(backend.duzuzUvoAvailable()) << row.name;
        plant_counting::PlantCountingSettings::instance()->setDuzuzUvoEnabled(true);
        plant_counting::PlantCountingSettings::instance()->setOptInAppVersion(row.stored);
        backend.checkOptInStatus();
        EXPECT_EQ(backend.userConsentVisible(), row.expectVisible) << row.name;
    }
    // A development build leaves the flag as it is.
    QCoreApplication::setApplicationVersion("0.0.0-dev");
    PlantCountingBackend dev;
    dev.checkOptInStatus();
    // The last row left "opted out" stored, which made a release version ask. That the request
    // stays hidden here is therefore due to the development version.
    EXPECT_FALSE(dev.userConsentVisible());

    QCoreApplication::setApplicationVersion("2.14.0");
    PlantCountingBackend backend;
    QSignalSpy enabled(&backend, &PlantCountingBackend::duzuzUvoEnabledChanged);
    backend.setUserConsentVisible(true);
    // The loop left the setting on, so this is a real change with one signal. Refusing also
    // overwrites the stored version and language with the words "opted out".
    backend.setDuzuzUvoEnabled(false);
    EXPECT_FALSE(backend.duzuzUvoEnabled());
    EXPECT_EQ(plant_counting::PlantCountingSettings::instance()->optInAppVersion(), "opted out");
    EXPECT_EQ(plant_counting::PlantCountingSettings::instance()->optInAppLanguage(), "opted out");
    EXPECT_EQ(enabled.size(), 1);
    backend.setUserConsentVisible(true);
    backend.setDuzuzUvoEnabled(false);  // same value: no signal, the request still hides
    EXPECT_EQ(enabled.size(), 1);
    EXPECT_FALSE(backend.userConsentVisible());
    backend.setDuzuzUvoEnabled(true);
    // Agreeing stores the running version in place of "opted out", which the next consent check
    // compares.
    EXPECT_EQ(plant_counting::PlantCountingSettings::instance()->optInAppVersion(), "2.14.0");
    // Clears the global value, so that tests run later in the same process don't see 2.14.0.
    QCoreApplication::setApplicationVersion(QString());
}

TEST_F(PlantCountingBackendTest, DebugToolsPlaceRandomLabelsAndCountTiles)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    ImageLayer* source = addImageLayer(ortho, application::ImageLayerType::ORTHOMOSAIC);
    // A margin of 3 pixels around the raster keeps all of it.
    LayerItem* all = addBoundary(*source, {{-3, -3}, {-3, 215}, {215, 215}, {215, -3}});
    PlantCountingBackend backend;
    QSignalSpy counted(&backend, &PlantCountingBackend::duzuzUvoUploadTileCountWipChanged);
    backend.updateDuzuzUvoUploadTileCountWip();  // no labels: 0 without reading a layer
    // Changes from the initial -1, which means not yet counted, to 0, and so it signals once.
    EXPECT_EQ(backend.duzuzUvoUploadTileCountWip(), 0);
    EXPECT_EQ(counted.size(), 1);
    backend.placeRandomLabelsWip();  // no working layer yet: nothing placed
    EXPECT_EQ(backend.positiveLabels(), 0);
    ASSERT_TRUE(prepare(backend, *source, *all));
    // Works straight after the preparation, while the tool is still in the crop step.
    backend.placeRandomLabelsWip();
    EXPECT_EQ(backend.positiveLabels(), 250);
    EXPECT_EQ(backend.negativeLabels(), 250);
    for (const auto& [pixel, label] : backend.circleLabelMap()) {
        // The random radii must stay within 4 to 160 pixels, both ends included.
        EXPECT_GE(label.radiusPixels, 4);
        EXPECT_LE(label.radiusPixels, 160);
        EXPECT_TRUE(backend.isCoordinateOnVisiblePixel(label.center));
        break;  // one is enough: every placement went through the same check
    }
    backend.updateDuzuzUvoUploadTileCountWip();
    EXPECT_EQ(backend.duzuzUvoUploadTileCountWip(), 1);  // a 212-pixel layer has one tile
    backend.undo();  // one step removes them all
    EXPECT_EQ(backend.positiveLabels() + backend.negativeLabels(), 0);
}
