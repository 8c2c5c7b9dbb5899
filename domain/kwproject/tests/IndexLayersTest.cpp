// Index layers made end to end on a typed copy of the Landsat 7 sample: the generator's layers
// beside numpy, the editor's formula saved as a layer whose statistics equal the NDVI layer's
// (gdalinfo -stats), formula errors, missing bands, cancels and unsafe sources.
#include "kwproject/models/CustomIndexModel.h"
#include "kwproject/models/ListModels.h"
#include "kwproject/services/indexes/IndexCalculatorBackend.h"
#include "kwproject/services/indexes/IndexGeneratorBackend.h"
#include "kwproject/services/indexes/IndexService.h"

#include "IndexCalculatorBackendProbe.h"
#include "IndexTestSupport.h"
#include "NotificationRecorder.h"
#include "testing/SharedData.h"

#include "common/storage/Boundary.h"
#include "core/ProgressService.h"
#include "kwimage/ColorMapData.h"
#include "kwimage/HistogramLegendData.h"
#include "kwmap/MapImageData.h"
#include "mixpanel/MixpanelService.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>

#include <cmath>
#include <functional>

// Waits for the index service's background work, and its disk need, which only tests ask for.
struct IndexServiceTestAccess {
    // The service's preview, generate and save calls hand their work to the background, so a test
    // calls this after each of them and before it looks at layers, files, notifications or the
    // preview. A check made earlier would race with the work.
    static void waitForWork(IndexService& service) { service.waitForWork(); }
    static qint64 neededBytes(qint64 sourceBytes) { return IndexService::neededBytes(sourceBytes); }
};


using index_testing::BandInfo;
using index_testing::BandType;

namespace {

// Fixture that adds the Landsat sample on top of the base's empty project and private data folder.
// A test calls addLandsat() first: it fills sourceFile, which indexFiles() uses to tell the input
// from the results and compareWithNumpy() uses to find the raster to recompute from. The tests
// that need a different raster write it themselves and leave sourceFile as it was.
class IndexLayersTest : public index_testing::IndexProjectTest {
protected:
    // The base runs first because it makes the project and the data folder. When the sample is
    // absent the skip is raised here, so the test body does not run while TearDown still does;
    // sample then stays an empty path.
    void SetUp() override
    {
        index_testing::IndexProjectTest::SetUp();
        const auto landsat = tillora::testing::sharedData("satellite/L7_ETMs.tif");
        if (!landsat)
            GTEST_SKIP() << "shared data 'satellite/L7_ETMs.tif' is not present";
        sample = *landsat;
    }

    // The row of a layer in a back end's source list.
    static int rowOf(QAbstractItemModel* model, const ImageLayer* layer)
    {
        // A model of another type makes the cast null, the loop ends at once and the result is -1,
        // the same as for a layer that is not listed. Rows shift as layers are added, so callers
        // look the row up just before using it instead of keeping it.
        auto* sources = qobject_cast<AbstractListFilterModel*>(model);
        for (int row = 0; sources && row < sources->rowCount(); ++row)
            if (sources->imageLayerAt(row) == layer)
                return row;
        return -1;
    }
    // The .tif files in the data folder other than the source's own, so an empty list means that a
    // run left no raster behind. It relies on sourceFile: before addLandsat() has set it, the
    // source itself would be counted as a result.
    QStringList indexFiles() const
    {
        QStringList files = dataFiles();
        files.removeIf([this](const QString& name) { return !name.endsWith(".tif") || name == sourceFile; });
        return files;
    }
    // gdalinfo -stats of band 1: mean and (population) standard deviation.
    static std::pair<double, double> gdalStats(const QString& path)
    {
        // gdalinfo -stats keeps its figures in this sidecar and reuses stored ones, so a leftover
        // would be reported in place of the present pixels' statistics. Removing a file that is
        // not there does nothing.
        QFile::remove(path + ".aux.xml");
        QProcess process;
        process.start("gdalinfo", {"-json", "-stats", path});
        process.waitForFinished(120000);
        // If gdalinfo is missing or fails, the output is empty and each step of this chain yields
        // an empty value instead of an error, so the function returns {0, 0}. A caller should
        // therefore compare at least one result with a known nonzero number.
        const QJsonObject band =
            QJsonDocument::fromJson(process.readAllStandardOutput()).object().value("bands").toArray().at(0).toObject();
        // Removed again so that the folder holds what the program wrote and the next call computes
        // afresh.
        QFile::remove(path + ".aux.xml");
        // The metadata items carry the full precision.
        const QJsonObject items = band.value("metadata").toObject().value("").toObject();
        return {items.value("STATISTICS_MEAN").toString().toDouble(), items.value("STATISTICS_STDDEV").toString().toDouble()};
    }
    // numpy's float32 NDVI of the typed copy beside the raster at `path`: the largest difference,
    // the count of pixels where only one of them is NaN, and the mean.
    QStringList compareWithNumpy(const QString& path, const QString& expression) const
    {
        // Bands become float32 before any arithmetic because 8-bit subtraction wraps: nir 40 minus
        // red 100 would be 196, not -60. The no-data value -10000 is turned into NaN so that it
        // can be matched with numpy's own NaN, which 0 / 0 gives for a pixel black in both bands.
        // The expression may use blue, green, red, nir or b[i], with i counted from 0. The
        // three-argument arg() fills the places in one pass, so a percent sign in a path is not
        // expanded again.
        const QString script = QString(R"(
from osgeo import gdal
import numpy as np
s = gdal.Open('%1'); o = gdal.Open('%2')
b = [s.GetRasterBand(i + 1).ReadAsArray().astype(np.float32) for i in range(s.RasterCount)]
blue, green, red, nir = b[0], b[1], b[2], b[3]
with np.errstate(all='ignore'):
    e = (%3).astype(np.float32)
r = o.GetRasterBand(1).ReadAsArray().astype(np.float32)
r[r == -10000] = np.nan
both = ~np.isnan(e) & ~np.isnan(r)
print(float(np.max(np.abs(e[both] - r[both]))), int(np.sum(np.isnan(e) != np.isnan(r))), float(np.nanmean(e)))
)")
                                   .arg(data + sourceFile, path, expression);
        // print() separates its three values with spaces, which gives three strings. A script that
        // fails prints nothing to standard output, and splitting that gives a list of one empty
        // string, so callers assert a size of 3 before they index it.
        return python(script).split(' ');
    }

    // Passing fewer band records makes a source with only that many leading bands: four records
    // keep Blue to NIR and drop both SWIR bands. Asking for more records than the sample has bands
    // fails an assertion in the copy.
    ImageLayer* addLandsat(const std::vector<BandInfo>& bands = index_testing::landsatBands())
    {
        ImageLayer* layer = addImageLayer(sample, bands, "Landsat");
        sourceFile = layer->fileName();
        return layer;
    }

    std::filesystem::path sample;
    QString sourceFile;
};

} // namespace

TEST_F(IndexLayersTest, GeneratorMakesTheCheckedIndicesBesideNumpy)
{
    ImageLayer* source = addLandsat();
    IndexService service;
    // Entering the INDEX state is all the test does to get a generator; there is no init call like
    // the editor's. The service is made before the state changes, and the generator is fetched
    // after.
    project->setProjectState(application::ProjectState::INDEX);
    IndexGeneratorBackend* generator = service.indexGeneratorBackend();
    ASSERT_NE(generator, nullptr);
    EXPECT_EQ(generator->selectedSourceLayer(), source);
    // NDVI starts checked; check NDMI too.
    QStringList names;
    for (const CheckableItem& item : generator->availableIndicesModel()->items())
        names.append(item.name);
    ASSERT_TRUE(names.contains("NDMI"));
    // The row is found by name, so the test does not depend on the order of the available indices.
    // A missing name would give -1 here, which the assertion before it rules out.
    generator->setAvaliableIndexChecked(static_cast<int>(names.indexOf("NDMI")), true);
    EXPECT_EQ(generator->selectedIndexNames(), (QStringList{"NDVI", "NDMI"}));

    NotificationRecorder recorder;
    // The spy has to exist before the run starts, since the event is sent during the call and the
    // wait that follow, when the generator is destroyed. A spy made later would record nothing.
    QSignalSpy sent(MixpanelService::instance(), &MixpanelService::eventReceived);
    service.generateIndices();
    IndexServiceTestAccess::waitForWork(service);
    EXPECT_TRUE(recorder.published.isEmpty());
    EXPECT_EQ(service.indexGeneratorBackend(), nullptr);
    // The generator's usage event is sent when it goes.
    using application::mixpanel::keyText;
    using application::mixpanel::MixpanelProperty;
    QMultiMap<QString, QVariant> event;
    // Other events may be recorded as well, so the loop picks those of the generation type by
    // their key text and keeps the last one. With no match the map stays empty, which the
    // assertion after the loop reports.
    for (const QList<QVariant>& arguments : sent)
        if (arguments.at(0).toString() == keyText(application::mixpanel::MixpanelEventType::INDEX_GENERATION))
            event = arguments.at(1).value<QMultiMap<QString, QVariant>>();
    ASSERT_FALSE(event.isEmpty());
    EXPECT_EQ(event.value(keyText(MixpanelProperty::SELECTED_INDICES)).toStringList(), (QStringList{"NDVI", "NDMI"}));
    EXPECT_TRUE(event.value(keyText(MixpanelProperty::INDEX_GENERATION_FINISHED)).toBool());
    EXPECT_EQ(event.value(keyText(MixpanelProperty::SOURCE_LAYER_TYPE)).toString(), "IMAGE");
    EXPECT_NEAR(event.value(keyText(MixpanelProperty::MAP_GSD)).toDouble(), 28.5, 1.0);
    // The bound is 2 * 349 * 352 = 245,696, one byte per pixel for each of the two layers. The
    // estimate must exceed it; the test does not fix the exact figure.
    EXPECT_GT(event.value(keyText(MixpanelProperty::NEEDED_DISK_SPACE_INDEX_GENERATION)).toLongLong(), 2 * 349 * 352);
    EXPECT_EQ(project->projectState(), application::ProjectState::DEFAULT);
    auto* selected = qobject_cast<ImageLayer*>(project->selectedLayer());
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->displayName(), "NDVI"); // the first of the run's list
    ImageLayer* ndvi = nullptr;
    ImageLayer* ndmi = nullptr;
    for (AbstractLayer* layer : project->layersModel()->availableLayers()) {
        if (layer->displayName() == "NDVI")
            ndvi = qobject_cast<ImageLayer*>(layer);
        if (layer->displayName() == "NDMI")
            ndmi = qobject_cast<ImageLayer*>(layer);
    }
    ASSERT_NE(ndvi, nullptr);
    ASSERT_NE(ndmi, nullptr);
    EXPECT_EQ(ndvi->imageLayerType(), application::ImageLayerType::INDEX);
    EXPECT_EQ(ndvi->imageIndexName(), "NDVI");
    EXPECT_EQ(ndvi->sourceLayerUuid(), source->id());
    EXPECT_EQ(ndvi->creationType(), application::LayerCreationType::PROCESSED);
    EXPECT_EQ(ndvi->colorMapData()->mode(), application::ColorMode::RED_GREEN);

    // The three fields are checked in turn: values agree to 1e-6, no pixel is NaN on one side
    // only, and numpy's mean matches a known figure. The last one guards the reference itself,
    // since a wrong expression could otherwise go unnoticed.
    const QStringList ndviCheck = compareWithNumpy(data + ndvi->fileName(), "(nir - red) / (nir + red)");
    ASSERT_EQ(ndviCheck.size(), 3);
    EXPECT_LE(ndviCheck[0].toDouble(), 1e-6);
    EXPECT_EQ(ndviCheck[1], "0");
    EXPECT_NEAR(ndviCheck[2].toDouble(), -0.0643, 5e-4);
    // b[4] is the fifth band, the SWIR band at 1648 nm. The source also has a SWIR band at 2206
    // nm, so this comparison shows which of the two the program picks for NDMI.
    const QStringList ndmiCheck = compareWithNumpy(data + ndmi->fileName(), "(nir - b[4]) / (nir + b[4])");
    ASSERT_EQ(ndmiCheck.size(), 3);
    EXPECT_LE(ndmiCheck[0].toDouble(), 1e-6);
    EXPECT_EQ(ndmiCheck[1], "0");
    EXPECT_NEAR(ndmiCheck[2].toDouble(), -0.1320, 5e-4);
    const auto [mean, deviation] = gdalStats(data + ndvi->fileName());
    EXPECT_NEAR(mean, -0.06432, 5e-5);
    EXPECT_NEAR(deviation, 0.32066, 5e-5);
}

TEST_F(IndexLayersTest, EditorSavesAFormulaLayerEqualToNdvi)
{
    ImageLayer* source = addLandsat();
    // Made directly through the generator's static function, without the service, so the layer
    // comes back at once but is not yet in the project; the test adds it. Its file is the
    // reference that the formula layer is measured against at the end.
    auto* made = IndexGeneratorBackend::generateIndexLayer(data + source->fileName(), 0, "NDVI", data, {}, source->id(),
                                                           project->imageManager(), project->thread(), {})
                     .layer;
    ASSERT_NE(made, nullptr);
    project->addLayer(made);
    project->setSelectedLayer(source->id());

    IndexService service;
    // Unlike the generator, the editor is created by an explicit call, and that call is what moves
    // the project to the INDEX_CALCULATOR state.
    service.initIndexCalculatorBackend();
    IndexCalculatorBackend* editor = service.indexCalculatorBackend();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(project->projectState(), application::ProjectState::INDEX_CALCULATOR);
    service.setIndexCalculatorSelectedSourceLayer(rowOf(editor->sourceLayersModel(), source));
    // All six bands get a name of their own, although two of them share the type Swir; names made
    // from the type alone would leave only five different ones.
    EXPECT_EQ(editor->bandNames().size(), 6);
    EXPECT_TRUE(editor->bandNames().contains("nir") && editor->bandNames().contains("red"));
    editor->setIndexName("My NDVI");
    editor->setFormula("(nir - red) / (nir + red)");
    // The formula check runs later on the event loop, so the test waits up to five seconds for the
    // error text to clear. A position of -1 goes with the empty text and means that there is no
    // error.
    ASSERT_TRUE(layer_testing::waitUntil([&] { return editor->formulaError().isEmpty(); }, 5000));
    EXPECT_EQ(editor->formulaErrorPosition(), -1);

    NotificationRecorder recorder;
    service.previewCustomIndex();
    IndexServiceTestAccess::waitForWork(service);
    EXPECT_TRUE(recorder.published.isEmpty());
    EXPECT_TRUE(editor->previewedFormula());
    EXPECT_FALSE(editor->previewMapImageData()->imageSource().isEmpty());
    EXPECT_TRUE(project->imageManager()->hasQImage(IndexCalculatorBackendProbe::previewImageId(*editor)));
    EXPECT_FALSE(editor->previewColorMapData()->colorConversionShaderImageSource().isEmpty());
    const auto& histogram = editor->previewHistogramLegendData()->histogram();
    EXPECT_EQ(histogram.buckets.size(), 256u);
    // The preview's colour range runs from the 1 % to the 99 % quantile of its own histogram, so a
    // few extreme pixels do not stretch the colours. Both sides come from the same histogram with
    // the same fractions, which is why exact equality can be expected.
    const auto tails = corv::image::histogramQuantiles(histogram, 0.01f, 0.99f);
    EXPECT_DOUBLE_EQ(editor->previewColorMapData()->userSetMinValue(), tails.first);
    EXPECT_DOUBLE_EQ(editor->previewColorMapData()->userSetMaxValue(), tails.second);
    EXPECT_EQ(editor->previewHistogramLegendData()->legendType(), application::LegendType::NONE);
    EXPECT_FALSE(source->mapImageData()->visible()); // the layer under the preview is hidden
    EXPECT_TRUE(editor->previewMapImageData()->visible());

    // An edit asks for a new preview.
    editor->setFormula("(nir - red) / (nir + red) ");
    // Only a trailing space was added. The result would be the same, yet the preview no longer
    // counts as current, so what matters is the formula's text and not its meaning.
    ASSERT_TRUE(layer_testing::waitUntil([&] { return !editor->previewedFormula(); }, 5000));
    editor->setFormula("(nir - red) / (nir + red)");
    service.previewCustomIndex();
    IndexServiceTestAccess::waitForWork(service);
    ASSERT_TRUE(editor->previewedFormula());

    service.applyCustomIndex();
    // Checked before the wait on purpose: the project leaves the calculator as soon as the save is
    // asked for, while the new layer can be relied on only once the background work has ended.
    EXPECT_EQ(project->projectState(), application::ProjectState::DEFAULT);
    IndexServiceTestAccess::waitForWork(service);
    EXPECT_TRUE(recorder.published.isEmpty());
    EXPECT_EQ(service.indexCalculatorBackend(), nullptr);
    EXPECT_TRUE(source->mapImageData()->visible()); // shown again once the editor has gone
    auto* saved = qobject_cast<ImageLayer*>(project->selectedLayer());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->displayName(), "My NDVI");
    EXPECT_EQ(saved->imageIndexName(), "My NDVI");
    EXPECT_EQ(saved->imageIndexFormula(), "(nir - red) / (nir + red)");
    EXPECT_EQ(saved->imageLayerType(), application::ImageLayerType::INDEX);
    EXPECT_EQ(saved->creationType(), application::LayerCreationType::PROCESSED);
    const auto formulas = StorageProvider::storage()->indexFormulas();
    // Two previews and one save have run by now, and exactly one formula is stored: previewing
    // does not store any.
    ASSERT_EQ(formulas.size(), 1u);
    EXPECT_EQ(formulas.front()->displayName(), "My NDVI");
    EXPECT_EQ(formulas.front()->formula(), "(nir - red) / (nir + red)");

    const auto generated = gdalStats(data + made->fileName());
    const auto custom = gdalStats(data + saved->fileName());
    // The two files should hold the same values, so the tolerance is 1e-9, much tighter than the
    // 5e-5 used against the rounded reference figure.
    EXPECT_NEAR(custom.first, generated.first, 1e-9);
    EXPECT_NEAR(custom.second, generated.second, 1e-9);
    // Without this check two failed gdalinfo runs, each giving {0, 0}, would agree with each other
    // and pass.
    EXPECT_NEAR(generated.first, -0.06432, 5e-5);
}

TEST_F(IndexLayersTest, FormulaErrorsGiveATextAndAPosition)
{
    ImageLayer* source = addLandsat();
    // This editor is built directly, without a service, so the test itself drives its queued check
    // by processing events after each change of formula.
    IndexCalculatorBackend editor(project->layersModel(), source, project->imageManager());
    editor.setSelectedSourceLayer(rowOf(editor.sourceLayersModel(), source));
    struct Case {
        QString formula;
        QString error;
    };
    // Each row pairs a formula with the exact text expected. "gray * 2" and "nir + thermal" name
    // bands that this source does not have, which is a different error from a character that
    // cannot occur in a formula at all. The first row is the valid case that shows the text being
    // empty.
    const std::vector<Case> cases{
        {"(nir - red) / (nir + red)", ""},
        {"(nir - red", "Incorrect brackets"},
        {"nir - red)", "Incorrect brackets"},
        {"log nir", "Missing brackets"},
        {"max(nir)", "Incorrect argument count"},
        {"nir + thermal", "Variable not available"},
        {"nir $ red", "Invalid character"},
        {"gray * 2", "Variable not available"},
    };
    for (const Case& c : cases) {
        editor.setFormula(c.formula);
        QCoreApplication::processEvents(); // the check is queued after the change
        EXPECT_EQ(editor.formulaError(), c.error) << c.formula.toStdString();
        // A position is either -1 or an index into the formula. For "(nir - red", ten characters
        // long, that allows -1 to 9, so code that marks the character can index the text once it
        // has ruled out -1.
        EXPECT_GE(editor.formulaErrorPosition(), -1);
        EXPECT_LT(editor.formulaErrorPosition(), c.formula.size());
        if (c.error.isEmpty()) {
            EXPECT_EQ(editor.formulaErrorPosition(), -1);
        }
    }
    editor.setFormula("nir $ red");
    QCoreApplication::processEvents();
    // Positions count from 0 and include spaces: n, i, r and the space take 0 to 3, so the dollar
    // sign is at 4.
    EXPECT_EQ(editor.formulaErrorPosition(), 4);

    // A failing formula makes neither a preview nor a file.
    NotificationRecorder recorder;
    IndexService service;
    service.initIndexCalculatorBackend();
    IndexCalculatorBackend* served = service.indexCalculatorBackend();
    service.setIndexCalculatorSelectedSourceLayer(rowOf(served->sourceLayersModel(), source));
    served->setFormula("nir + thermal");
    // No events are processed between setting the formula and asking for the preview, so the test
    // does not wait for the queued check to report. The request itself has to end in a
    // notification.
    service.previewCustomIndex();
    IndexServiceTestAccess::waitForWork(service);
    // The whole list is compared, so one failed preview must publish exactly one notification. The
    // save below looks only at the last code, as the preview's is still recorded.
    EXPECT_EQ(recorder.codes(),
              QList<notification::Code>{notification::Code::FAILED_TO_GENERATE_INDEX_CALCULATOR_PREVIEW});
    served->setIndexName("Broken");
    service.applyCustomIndex();
    IndexServiceTestAccess::waitForWork(service);
    EXPECT_EQ(recorder.codes().last(), notification::Code::FAILED_TO_SAVE_CUSTOM_INDEX);
    EXPECT_TRUE(indexFiles().isEmpty());
    EXPECT_TRUE(StorageProvider::storage()->indexFormulas().empty());
}

TEST_F(IndexLayersTest, MissingBandsMakeNoLayerAndNoFile)
{
    // Without a SWIR band there is no NDMI, and no all-zero layer either.
    ImageLayer* source = addLandsat({BandInfo(BandType::Blue), BandInfo(BandType::Green), BandInfo(BandType::Red),
                                     BandInfo(BandType::Nir)});
    const auto result = IndexGeneratorBackend::generateIndexLayer(data + source->fileName(), 10, "NDMI", data, {},
                                                                  source->id(), project->imageManager(),
                                                                  project->thread(), {});
    // A failure is reported twice over: the flag is set and the layer is null. The earlier tests
    // read only the layer from the result and assert that it is not null.
    EXPECT_TRUE(result.failed);
    EXPECT_EQ(result.layer, nullptr);
    EXPECT_TRUE(indexFiles().isEmpty());
    // The same refusal one level down, where the file is computed without a layer. It returns
    // false and leaves no file at the target path, not even a partial one.
    EXPECT_FALSE(IndexGeneratorBackend::computeIndexFile(data + source->fileName(), 10, data + "ndmi.tif", {}));
    EXPECT_FALSE(QFile::exists(data + "ndmi.tif"));
}

TEST_F(IndexLayersTest, SourcesThatAreNoGeoTiffAreRefused)
{
    ImageLayer* source = addLandsat();
    // A virtual raster renamed .tif would read whatever files it names.
    const QString disguised = data + "disguised.tif";
    // buildVrt writes a small description that points to the source raster, whatever the extension
    // of the target. GDAL recognises a format by content, so the .tif ending alone would not keep
    // it from being opened as a virtual raster.
    ASSERT_TRUE(corv::imageio::buildVrt(disguised.toStdString(), {(data + source->fileName()).toStdString()}, {}));
    EXPECT_FALSE(indexes::opensAsGeoTiff(disguised));
    // The counterpart to the refusal: a real GeoTIFF in the same folder is accepted, so the check
    // does not simply reject everything.
    EXPECT_TRUE(indexes::opensAsGeoTiff(data + source->fileName()));
    EXPECT_FALSE(IndexGeneratorBackend::computeIndexFile(disguised, 0, data + "out.tif", {}));
    EXPECT_FALSE(QFile::exists(data + "out.tif"));
}

TEST_F(IndexLayersTest, CancelledRunsLeaveNothing)
{
    ImageLayer* source = addLandsat();
    ProgressService* progress = ProgressService::instance();
    // The user cancels as soon as the bar first moves.
    bool cancelled = false;
    const auto cancel = [&] {
        // Progress signals come many times in a run, and cancelling may cause more of them. The
        // flag is set before the emit, so the handler cancels once per run and cannot enter itself
        // again.
        if (!cancelled) {
            cancelled = true;
            emit progress->progressCancelled();
        }
    };
    // A direct connection runs the handler in the thread that reports progress, before the emit
    // returns, so the cancel arrives in the middle of the work. A queued one might be delivered
    // only after the run had finished. Both progress signals are connected because either can be
    // the first to move the bar.
    auto moved = QObject::connect(progress, &ProgressService::requestIncrementProgress, progress, cancel,
                                  Qt::DirectConnection);
    auto set = QObject::connect(progress, &ProgressService::requestSetProgress, progress, cancel, Qt::DirectConnection);
    QSignalSpy stopped(progress, &ProgressService::requestStopProgress);
    QSignalSpy completed(progress, &ProgressService::requestCompleteProgress);

    NotificationRecorder recorder;
    IndexService service;
    project->setProjectState(application::ProjectState::INDEX);
    IndexGeneratorBackend* generator = service.indexGeneratorBackend();
    ASSERT_NE(generator, nullptr);
    // With every index checked, much of the run is still ahead when the first progress signal
    // cancels it, so the checks below would notice layers or files kept from a partly finished
    // run.
    for (int row = 0; row < generator->availableIndicesModel()->rowCount(); ++row)
        generator->setAvaliableIndexChecked(row, true);
    const auto layersBefore = project->layersModel()->rowCount();
    service.generateIndices();
    IndexServiceTestAccess::waitForWork(service);
    EXPECT_TRUE(cancelled);
    // A cancel is the user's choice and not a failure, so nothing is published. The progress bar
    // is told to stop and never to complete.
    EXPECT_TRUE(recorder.published.isEmpty());
    EXPECT_EQ(project->layersModel()->rowCount(), layersBefore);
    EXPECT_TRUE(indexFiles().isEmpty());
    EXPECT_GE(stopped.count(), 1);
    EXPECT_EQ(completed.count(), 0);

    // The editor's save likewise.
    cancelled = false;
    // Only the stop count is reset. The completed spy keeps counting over both runs, so the final
    // check for 0 covers the generator and the editor together.
    stopped.clear();
    service.initIndexCalculatorBackend();
    IndexCalculatorBackend* editor = service.indexCalculatorBackend();
    service.setIndexCalculatorSelectedSourceLayer(rowOf(editor->sourceLayersModel(), source));
    editor->setIndexName("Ratio");
    editor->setFormula("nir / red");
    service.applyCustomIndex();
    IndexServiceTestAccess::waitForWork(service);
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(recorder.published.isEmpty());
    EXPECT_EQ(project->layersModel()->rowCount(), layersBefore);
    // What the stopped computation wrote stays in the data folder for the project's file cleaner.
    EXPECT_TRUE(StorageProvider::storage()->indexFormulas().empty());
    EXPECT_GE(stopped.count(), 1);
    EXPECT_EQ(completed.count(), 0);
    // The progress service is a singleton that outlives this test, while the handler refers to
    // local variables by reference. Left connected, it would write to a dead stack frame when a
    // later test reports progress.
    QObject::disconnect(moved);
    QObject::disconnect(set);
}

TEST_F(IndexLayersTest, PreviewsDroppedWhenClearedOrWhenTheEditorGoes)
{
    ImageLayer* source = addLandsat();
    IndexService service;
    service.initIndexCalculatorBackend();
    // A QPointer turns null when its object is destroyed. The last check needs that; a plain
    // pointer would dangle once the editor has gone.
    QPointer<IndexCalculatorBackend> editor = service.indexCalculatorBackend();
    service.setIndexCalculatorSelectedSourceLayer(rowOf(editor->sourceLayersModel(), source));
    editor->setFormula("nir / red");
    service.previewCustomIndex();
    service.previewCustomIndex(); // previews overlap
    editor->clearPreview();       // and the source they read is dropped meanwhile
    IndexServiceTestAccess::waitForWork(service);
    EXPECT_FALSE(editor->previewedFormula());
    EXPECT_TRUE(editor->previewMapImageData()->imageSource().isEmpty());
    // Clearing must also take the image out of the image manager, and a preview that finishes
    // afterwards must not put one back.
    EXPECT_FALSE(project->imageManager()->hasQImage(IndexCalculatorBackendProbe::previewImageId(*editor)));

    editor->setFormula("nir / red");
    service.previewCustomIndex();
    project->setProjectState(application::ProjectState::INDEX); // the editor goes while its preview runs
    // Waiting here lets the orphaned preview run to its end, so a result delivered to the
    // destroyed editor would show up in this test and not in a later one.
    IndexServiceTestAccess::waitForWork(service);
    EXPECT_TRUE(editor.isNull());
}

TEST_F(IndexLayersTest, AFailedRunReportsFailureAndKeepsNothing)
{
    addLandsat();
    IndexGeneratorBackend generator(project->layersModel(), project->selectedLayer(), project->imageManager());
    // Exactly one index is checked without the test doing anything, so the run has a single output
    // and its failure decides the result. generateIndices() on the generator returns layers and
    // code directly, so no wait is needed.
    ASSERT_EQ(generator.checkedIndexCount(), 1); // NDVI
    // Nothing can be written where the destination does not exist.
    auto [layers, code] = generator.generateIndices(data, root + "/missing/", project->layerNames(), project->thread());
    EXPECT_EQ(code, application::Result::FAILED);
    EXPECT_TRUE(layers.isEmpty());
    EXPECT_TRUE(indexFiles().isEmpty());
}

TEST_F(IndexLayersTest, ASourceWhoseStoredFileNameLeavesTheFolderMakesNothing)
{
    ImageLayer* source = addLandsat();
    // A stored project names the source's file "../outside.tif": a readable raster beside the
    // data folder, not in it.
    const QString outside = QDir(data + "..").absolutePath() + "/outside.tif";
    // The file outside really exists and is a good raster, so the failure expected below cannot be
    // put down to a missing or unreadable source.
    ASSERT_TRUE(QFile::copy(data + source->fileName(), outside));
    source->setFileName("../outside.tif");
    IndexGeneratorBackend generator(project->layersModel(), project->selectedLayer(), project->imageManager());
    ASSERT_EQ(generator.checkedIndexCount(), 1);
    auto [layers, code] = generator.generateIndices(data, data, project->layerNames(), project->thread());
    EXPECT_EQ(code, application::Result::FAILED);
    EXPECT_TRUE(layers.isEmpty());
    // sourceFile still holds the name the layer had when it was added, so the original copy in the
    // data folder is left out of the list even though the layer now names another file.
    EXPECT_TRUE(indexFiles().isEmpty());
    QFile::remove(outside);
}

TEST_F(IndexLayersTest, AFormulaOnAnIndexLayerNamesItsBandIndex)
{
    ImageLayer* source = addLandsat();
    // The generator's layers carry a band of type Index.
    ImageLayer* ndvi = IndexGeneratorBackend::generateIndexLayer(data + source->fileName(), 0, "NDVI", data, {},
                                                                 source->id(), project->imageManager(),
                                                                 project->thread(), {})
                           .layer;
    ASSERT_NE(ndvi, nullptr);
    project->addLayer(ndvi);
    // An index layer whose image has one grey band (as older files have) offers it as "index" too.
    ImageLayer* grey = LayerService::instance().createIndexLayer("Grey", project->imageManager(), "Grey", "",
                                                                 ColorMapSettings{}, {}, source->id());
    // One record keeps only the sample's first band and types it Gray. The file has to be in place
    // under the layer's own name before loadLayerImage() opens it.
    index_testing::writeTypedCopy(sample, (data + grey->fileName()).toStdString(), {BandInfo(BandType::Gray)});
    ASSERT_EQ(LayerService::instance().loadLayerImage(grey, data + grey->fileName(), project->imageManager()),
              application::LayerServiceErrorCode::NONE);
    project->addLayer(grey);

    IndexService service;
    service.initIndexCalculatorBackend();
    IndexCalculatorBackend* editor = service.indexCalculatorBackend();
    // The order matters for what follows: grey comes last, so it is still the chosen source, with
    // "index * 2" as the formula, when the loop ends and the preview and save run.
    for (ImageLayer* layer : {ndvi, grey}) {
        service.setIndexCalculatorSelectedSourceLayer(rowOf(editor->sourceLayersModel(), layer));
        ASSERT_EQ(editor->selectedSourceLayer(), layer);
        EXPECT_EQ(editor->bandNames(), QStringList{"index"});
        // The name is refused even for the layer whose band really is of type Gray, because the
        // editor offers that band as "index" and nothing else.
        editor->setFormula("gray * 2");
        QCoreApplication::processEvents();
        EXPECT_EQ(editor->formulaError(), "Variable not available");
        editor->setFormula("index * 2");
        QCoreApplication::processEvents();
        EXPECT_EQ(editor->formulaError(), "");
    }
    editor->setIndexName("Doubled");
    service.previewCustomIndex();
    IndexServiceTestAccess::waitForWork(service);
    ASSERT_TRUE(editor->previewedFormula());
    service.applyCustomIndex();
    IndexServiceTestAccess::waitForWork(service);
    auto* doubled = qobject_cast<ImageLayer*>(project->selectedLayer());
    ASSERT_NE(doubled, nullptr);
    EXPECT_EQ(doubled->displayName(), "Doubled");
    // The layer records what was evaluated; the stored formula stays as the user typed it, so that
    // it still validates on the layer it came from.
    EXPECT_EQ(doubled->imageIndexFormula(), "gray * 2");
    const auto formulas = StorageProvider::storage()->indexFormulas();
    ASSERT_EQ(formulas.size(), 1u);
    EXPECT_EQ(formulas.front()->formula(), "index * 2");
    const auto [greyMean, greyDeviation] = gdalStats(data + grey->fileName());
    const auto [mean, deviation] = gdalStats(data + doubled->fileName());
    // Doubling every pixel doubles both the mean and the standard deviation. Checking the two
    // together tells a factor from an added constant, which would move the mean but leave the
    // deviation alone.
    EXPECT_NEAR(mean, 2 * greyMean, 1e-6);
    EXPECT_NEAR(deviation, 2 * greyDeviation, 1e-6);
}

TEST_F(IndexLayersTest, PreviewReadsAtMostTwentyMegapixelsOverAllBands)
{
    // Four bands of 3000 x 3000 (9 megapixels each): the preview reads at most 5 megapixels.
    const std::vector<BandInfo> bands{BandInfo(BandType::Blue), BandInfo(BandType::Green), BandInfo(BandType::Red),
                                      BandInfo(BandType::Nir)};
    ImageLayer* large = LayerService::instance().createImageLayer(
        "Large", project->imageManager(), application::LayerCreationType::PROCESSED,
        application::ImageLayerType::ORTHOMOSAIC);
    {
        // The inner block frees the 36 million bytes of pixels and destroys the writer before the
        // file is loaded as a layer.
        corv::image::Image<std::uint8_t> pixels;
        pixels.resize(bands.size(), 3000, 3000, true, 0.0);
        // Each band is a repeating ramp 50 values high: red (b = 2) runs from 100 to 149 and NIR
        // (b = 3) from 140 to 189, so nothing exceeds 255. NIR is 40 above red at every pixel,
        // which makes the NDVI range easy to work out.
        for (std::size_t b = 0; b < bands.size(); ++b)
            for (Eigen::Index row = 0; row < 3000; ++row)
                for (Eigen::Index col = 0; col < 3000; ++col)
                    pixels.band(b).pixels(row, col) = static_cast<std::uint8_t>(20 + 40 * b + (row + col) % 50);
        pixels.setBandInfos(bands);
        ASSERT_EQ(pixels.bandCount(), bands.size());
        // In the sample's coordinate system, 10 cm pixels.
        const auto place = corv::imageio::GeoTiffReader(sample.string()).readGeolocated()->units();
        Eigen::Matrix3d matrix = place.matrix();
        matrix(0, 0) = 0.1;
        // The vertical step is negative because rows run from north to south. The sample's origin
        // and coordinate system are kept; only the pixel size changes.
        matrix(1, 1) = -0.1;
        corv::imageio::TiffWriterOptions options;
        options.tiled = true;
        corv::imageio::GeoTiffWriter writer((data + large->fileName()).toStdString(), place.crs(), matrix, 3000, 3000,
                                            bands, static_cast<int>(pixels.pixelType()), options);
        ASSERT_TRUE(writer.write(pixels, 0, 0));
    }
    ASSERT_EQ(LayerService::instance().loadLayerImage(large, data + large->fileName(), project->imageManager()),
              application::LayerServiceErrorCode::NONE);
    project->addLayer(large);
    project->setSelectedLayer(large->id());
    IndexService service;
    service.initIndexCalculatorBackend();
    IndexCalculatorBackend* editor = service.indexCalculatorBackend();
    service.setIndexCalculatorSelectedSourceLayer(rowOf(editor->sourceLayersModel(), large));
    editor->setFormula("(nir - red) / (nir + red)");
    service.previewCustomIndex();
    IndexServiceTestAccess::waitForWork(service);
    ASSERT_TRUE(editor->previewedFormula());
    const QImage shown = project->imageManager()->qImage(IndexCalculatorBackendProbe::previewImageId(*editor));
    ASSERT_FALSE(shown.isNull());
    EXPECT_LE(static_cast<double>(shown.width()) * shown.height(), 5e6);
    // The lower bound catches a preview reduced too far. At half size the image is 1500 x 1500 =
    // 2.25 megapixels, between the two limits, whereas the full 9 megapixels would break the upper
    // one.
    EXPECT_GE(static_cast<double>(shown.width()) * shown.height(), 1e6);
    EXPECT_NEAR(static_cast<double>(shown.width()) / shown.height(), 1.0, 1e-9);
    EXPECT_EQ(shown.width(), 1500); // halved: the next power of two above sqrt(9 / 5)
    // NDVI of red 100 + k and NIR 140 + k (k in [0, 50)) lies between 40 / 338 and 40 / 240.
    const auto& histogram = editor->previewHistogramLegendData()->histogram();
    EXPECT_GE(histogram.min, 40.0 / 338.0 - 1e-6);
    EXPECT_LE(histogram.max, 40.0 / 240.0 + 1e-6);
    // The expected values run from about 0.118 to 0.167, a spread of about 0.048. Asking for more
    // than 0.02 rules out a constant image, which could satisfy both bounds above.
    EXPECT_LT(histogram.min + 0.02, histogram.max);
}

// Where the formula gives no value (here the square root of a negative difference) or the source
// has none (its Alpha band), the preview is transparent over the map, and only there. The second
// source is added while the calculator is open, above the first in the list: the preview reads
// the layer chosen, not the one that was at its row before.
TEST_F(IndexLayersTest, PreviewIsTransparentWhereTheFormulaGivesNoValue)
{
    ImageLayer* plain = addLandsat();
    IndexService service;
    service.initIndexCalculatorBackend();
    IndexCalculatorBackend* editor = service.indexCalculatorBackend();
    corv::imageio::GeoTiffReader reader((data + plain->fileName()).toStdString());
    auto pixels = reader.read();
    // This and the band references below point into pixels, which therefore has to live until the
    // loop ends. The cast to a reference throws if the raster is not 8-bit.
    const auto& bytes = dynamic_cast<const corv::image::Image<std::uint8_t>&>(*pixels);
    const auto& red = bytes.band(2).pixels;
    const auto& nir = bytes.band(3).pixels;
    const auto& fifth = bytes.band(4).pixels;

    // The sample's fifth band taken as an Alpha band: it masks the pixels of at most 127.
    std::vector<BandInfo> withAlpha = index_testing::landsatBands();
    // The first four records stay and both SWIR records go, so the Alpha record lands in fifth
    // place, over the same band that the reference named fifth reads.
    withAlpha.resize(4);
    withAlpha.push_back(BandInfo(BandType::Alpha));
    struct Case {
        const char* formula;
        bool alphaSource;
        std::function<bool(int, int)> noValue;
    };
    // Each predicate takes the row first, as the matrices do. Equal red and NIR give sqrt(0) = 0,
    // which is a value, so the first test is strictly less than. In the second, 127 is still
    // masked and 128 is not.
    const Case cases[] = {
        {"sqrt(red - nir)", false, [&](int y, int x) { return red(y, x) < nir(y, x); }},
        {"red - nir", true, [&](int y, int x) { return fifth(y, x) <= 127; }},
    };
    ImageLayer* masked = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        if (c.alphaSource && !masked)
            masked = addImageLayer(sample, withAlpha, "Masked");
        const int row = rowOf(editor->sourceLayersModel(), c.alphaSource ? masked : plain);
        ASSERT_GE(row, 0);
        service.setIndexCalculatorSelectedSourceLayer(row);
        editor->setFormula(c.formula);
        ASSERT_TRUE(layer_testing::waitUntil([&] { return editor->formulaError().isEmpty(); }, 5000));
        service.previewCustomIndex();
        IndexServiceTestAccess::waitForWork(service);
        ASSERT_TRUE(editor->previewedFormula());
        const QImage shown = project->imageManager()->qImage(IndexCalculatorBackendProbe::previewImageId(*editor));
        // At 349 x 352 the sample is far below the preview's pixel limit, so nothing is reduced
        // and image pixel (x, y) is raster cell (y, x). The comparison below depends on this
        // one-to-one match.
        ASSERT_EQ(shown.width(), 349); // the small sample is previewed whole
        ASSERT_EQ(shown.height(), 352);
        int transparent = 0, misplaced = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const bool clear = qAlpha(shown.pixel(x, y)) == 0;
                transparent += clear;
                // Counts errors in both directions: an opaque pixel where there is no value, and a
                // transparent one where there is. Note that QImage takes x first and the predicate
                // takes y first.
                misplaced += c.noValue(y, x) != clear;
            }
        // Without a minimum, an image with no transparent pixel and a predicate that is never true
        // would agree everywhere and prove nothing.
        EXPECT_GT(transparent, 1000);
        EXPECT_EQ(misplaced, 0);
    }
}
