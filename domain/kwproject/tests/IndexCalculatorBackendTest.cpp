// The custom index editor: names, stored formulas (persisted in the global database), the
// confirmation before a delete, unit notes and the band an index layer offers.
#include "kwproject/models/CustomIndexModel.h"
#include "kwproject/services/indexes/IndexCalculatorBackend.h"

#include "IndexCalculatorBackendProbe.h"
#include "IndexTestSupport.h"
#include "NotificationRecorder.h"
#include "testing/SharedData.h"

#include "common/storage/Boundary.h"
#include "json_storage/JsonStorage.h"
#include "kwimage/GeoTiffImage.h"
#include "kwproject/models/ListModels.h"
#include "localization/LocalizationSettings.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QSignalSpy>
#include <QThread>

using index_testing::BandInfo;
using index_testing::BandType;

namespace {

// Adds helpers for the formula storage and the back end to the shared project fixture. Formulas
// that a test wants listed from the start are stored before makeBackend().
class IndexCalculatorBackendTest : public index_testing::IndexProjectTest {
protected:
    // Passes the layer selected at the time of the call, so a test that needs a certain selection
    // has to set it first.
    std::unique_ptr<IndexCalculatorBackend> makeBackend()
    {
        return std::make_unique<IndexCalculatorBackend>(project->layersModel(), project->selectedLayer(),
                                                        project->imageManager());
    }
    // Writes straight to the storage, past the back end. A fixed id lets a test look the record up
    // later. The function returns void because ASSERT_TRUE needs that; a failure leaves only this
    // helper, not the calling test.
    static void store(const QString& name, const QString& formula, const QUuid& id = QUuid::createUuid())
    {
        data::storage::IndexFormula record;
        record.setUuid(id);
        record.setDisplayName(name);
        record.setFormula(formula);
        ASSERT_TRUE(StorageProvider::storage()->saveIndexFormula(record));
    }
    QStringList storedNames() const
    {
        QStringList names;
        for (const auto& record : StorageProvider::storage()->indexFormulas())
            names.append(record->displayName() + "=" + record->formula());
        // Sorted so that two lists can be compared without depending on the order in which the
        // storage returns its records.
        names.sort();
        return names;
    }
};

} // namespace

TEST_F(IndexCalculatorBackendTest, NameIsSimplifiedAndAnnouncedOnlyOnChange)
{
    auto backend = makeBackend();
    QSignalSpy changed(backend.get(), &IndexCalculatorBackend::indexNameChanged);
    // Outer blanks are dropped and each inner run of blanks or tabs becomes one space. Setting the
    // already simplified text next is therefore no change, and the signal count stays at 1.
    backend->setIndexName("  my   water\tindex ");
    EXPECT_EQ(backend->indexName(), "my water index");
    backend->setIndexName("my water index");
    EXPECT_EQ(changed.count(), 1);
    // The drop-down of stored formulas filters on the name.
    EXPECT_EQ(static_cast<QSortFilterProxyModel*>(backend->customIndexFilterModel())->filterRegularExpression().pattern(),
              QRegularExpression::escape("my water index"));
}

TEST_F(IndexCalculatorBackendTest, StoredFormulasLoadCompareAndPersist)
{
    const QUuid ndwi = QUuid::createUuid();
    store("NDWI", "(green - nir) / (green + nir)", ndwi);
    store("Ratio", "nir / red");
    auto backend = makeBackend();
    layer_testing::ModelCheck check(backend->customIndexFilterModel());
    ASSERT_EQ(IndexCalculatorBackendProbe::storedFormulas(*backend)->rowCount(), 2);
    const auto records = StorageProvider::storage()->indexFormulas(); // rows keep the storage's order
    const CustomIndexModel* formulas = IndexCalculatorBackendProbe::storedFormulas(*backend);
    for (std::size_t i = 0; i < records.size(); ++i)
        EXPECT_EQ(formulas->data(formulas->index(static_cast<int>(i)), CustomIndexModel::IdRole).value<QUuid>(),
                  records[i]->uuid());
    // A duplicate is a stored name with a different formula. The first call matches the stored
    // record in both parts, ignoring case and blanks, so it is none; the second puts another
    // formula under a taken name; the third uses a formula that is stored, but under a free name.
    EXPECT_FALSE(backend->isIndexDuplicate("ndwi", "(GREEN - NIR) /  (green + nir)"));
    EXPECT_TRUE(backend->isIndexDuplicate("NDWI", "nir / red"));
    EXPECT_FALSE(backend->isIndexDuplicate("Other", "nir / red"));

    backend->setIndexName("R");
    EXPECT_EQ(backend->customIndexFilterModel()->rowCount(), 1); // "Ratio" only

    // The same name and formula up to case and blanks keep the stored id; a new name gets a new one.
    backend->setIndexName("ndwi");
    backend->setFormula(" (GREEN - nir)  /  (green + nir)");
    // Overwrites the existing record instead of adding one: the id still resolves, the name takes
    // the new spelling, and the count stays at 2.
    backend->saveFormulaToDatabase();
    ASSERT_NE(StorageProvider::storage()->indexFormula(ndwi), nullptr);
    EXPECT_EQ(StorageProvider::storage()->indexFormula(ndwi)->displayName(), "ndwi");
    EXPECT_EQ(StorageProvider::storage()->indexFormulas().size(), 2u);
    backend->setIndexName("Water");
    // Only the name has changed since the last save, and that is enough for a third record.
    backend->saveFormulaToDatabase();
    EXPECT_EQ(StorageProvider::storage()->indexFormulas().size(), 3u);
    backend->setIndexName("");
    backend->saveFormulaToDatabase(); // refused: no name
    EXPECT_EQ(StorageProvider::storage()->indexFormulas().size(), 3u);

    // The global database file holds them once the writes are done, and a new store reads them.
    const QStringList before = storedNames();
    auto* reopened = new json_storage::JsonStorage(1);
    StorageProvider::setStorage(nullptr);
    // Opens the same folder from disk with an object that shares no memory with the earlier one,
    // so equal names can only come from the written file.
    ASSERT_TRUE(reopened->open(root + "/app/DBS/user/DB/"));
    StorageProvider::setStorage(reopened);
    EXPECT_EQ(storedNames(), before);
    QFile file(root + "/app/DBS/user/DB/formulas.json");
    EXPECT_TRUE(file.exists());
}

TEST_F(IndexCalculatorBackendTest, DeletingAsksFirstAndUnknownIdsShowNothing)
{
    const QUuid id = QUuid::createUuid();
    store("NDWI", "(green - nir) / (green + nir)", id);
    auto backend = makeBackend();
    NotificationRecorder recorder;
    // An id that is not stored ends without a question, so the user is never asked about a formula
    // that does not exist.
    backend->deleteCustomIndexFromDatabase(QUuid::createUuid());
    EXPECT_TRUE(recorder.published.isEmpty());

    backend->deleteCustomIndexFromDatabase(id);
    // Stops the test here if nothing was published, as first() below needs a non-empty list.
    ASSERT_EQ(recorder.codes(), QList<notification::Code>{notification::Code::CONFIRM_DELETE_CUSTOM_INDEX});
    EXPECT_TRUE(recorder.published.first()->message.contains("'NDWI'"));
    EXPECT_EQ(IndexCalculatorBackendProbe::storedFormulas(*backend)->rowCount(), 1); // nothing until confirmed
    ASSERT_NE(StorageProvider::storage()->indexFormula(id), nullptr);
    // The deletion runs only as the reaction to this answer, and it removes the formula from both
    // the list model and the storage.
    recorder.answer(notification::YES);
    EXPECT_EQ(IndexCalculatorBackendProbe::storedFormulas(*backend)->rowCount(), 0);
    EXPECT_EQ(StorageProvider::storage()->indexFormula(id), nullptr);
}

// No setter is called: a newly made back end already has an empty formula, and an empty formula
// counts as an error at position 0 rather than as a valid blank.
TEST_F(IndexCalculatorBackendTest, ClearingEndsWithAnEmptyInvalidFormula)
{
    auto backend = makeBackend();
    EXPECT_EQ(backend->formula(), "");
    EXPECT_EQ(backend->formulaError(), "Invalid formula");
    EXPECT_EQ(backend->formulaErrorPosition(), 0);
    EXPECT_FALSE(backend->previewedFormula());
    EXPECT_TRUE(backend->previewMapImageData()->imageSource().isEmpty());
    EXPECT_EQ(backend->keyWords().value(0), "C");
}

TEST_F(IndexCalculatorBackendTest, UnitNotesFollowTheMeasurementSystem)
{
    TILLORA_REQUIRE_SHARED_DATA(landsat, "satellite/L7_ETMs.tif");
    auto* settings = localization::common::LocalizationSettings::instance();
    const auto previous = settings->defaultMeasurementSystem();
    // A default-constructed QLocale copies the current default, so it must be taken before
    // setDefault below. That default and the measurement system outlive this test and are put back
    // at its end.
    const QLocale locale;
    // Three bands but only two kinds: both Dsm bands share one note, which is why two notes are
    // expected below.
    addImageLayer(landsat, {BandInfo(BandType::Dsm, 0, 0, "DSM"), BandInfo(BandType::ThermalIr, 0, 0, "Thermal"),
                            BandInfo(BandType::Dsm, 0, 0, "DSM 2")});
    auto backend = makeBackend();

    settings->setDefaultMeasurementSystem(application::MeasurementSystem::IMPERIAL);
    // German writes a decimal comma, so the expected \"0,01 K\" shows that the number is formatted
    // with the locale and not with a fixed point.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    backend->setSelectedSourceLayer(0);
    ASSERT_EQ(backend->bandsInfo().size(), 2); // one note per variable
    EXPECT_TRUE(backend->bandsInfo().at(0).contains("\"dsm\"") && backend->bandsInfo().at(0).contains("\"m\""));
    EXPECT_TRUE(backend->bandsInfo().at(1).contains("\"thermal\"") && backend->bandsInfo().at(1).contains("0,01 K"));

    settings->setDefaultMeasurementSystem(application::MeasurementSystem::METRIC);
    // The same row is selected again after the switch, and the notes are read only then. Under the
    // metric system there are none.
    backend->setSelectedSourceLayer(0);
    EXPECT_TRUE(backend->bandsInfo().isEmpty());
    settings->setDefaultMeasurementSystem(previous);
    QLocale::setDefault(locale);
}

TEST_F(IndexCalculatorBackendTest, AnIndexLayersGreyBandIsOfferedAsIndex)
{
    TILLORA_REQUIRE_SHARED_DATA(landsat, "satellite/L7_ETMs.tif");
    ImageLayer* source = addImageLayer(landsat, index_testing::landsatBands());
    ColorMapSettings colors;
    ImageLayer* index = LayerService::instance().createIndexLayer("NDVI", project->imageManager(), "NDVI", "",
                                                                  colors, {}, source->id());
    // The layer exists by now, but its image has to be on disk under the layer's file name before
    // loadLayerImage can read it. The copy carries a single band typed as Gray.
    index_testing::writeTypedCopy(landsat, (data + index->fileName()).toStdString(), {BandInfo(BandType::Gray)});
    ASSERT_EQ(LayerService::instance().loadLayerImage(index, data + index->fileName(), project->imageManager()),
              application::LayerServiceErrorCode::NONE);
    project->addLayer(index);
    // Must come before makeBackend(), which reads the project's selected layer.
    project->setSelectedLayer(index->id());
    auto backend = makeBackend();
    auto* sources = qobject_cast<AbstractListFilterModel*>(backend->sourceLayersModel());
    ASSERT_NE(sources, nullptr);
    // setSelectedSourceLayer takes a row of the source list, not a layer, so the row is searched
    // by pointer. A layer that is not listed gives -1.
    const auto rowOf = [&](ImageLayer* layer) {
        for (int row = 0; row < sources->rowCount(); ++row)
            if (sources->imageLayerAt(row) == layer)
                return row;
        return -1;
    };
    backend->setSelectedSourceLayer(rowOf(index));
    ASSERT_EQ(backend->selectedSourceLayer(), index);
    const auto bands = backend->sourceBandInfos();
    ASSERT_EQ(bands.size(), 1u);
    // The file's band was written as Gray; it is the layer being an index layer that turns it into
    // Index here.
    EXPECT_EQ(bands.front().type, BandType::Index);

    // The evaluated text names the band as the image does, whole words only; the user's text
    // stays as typed, also through a preview, and nothing is announced.
    backend->setFormula("Index * 2 + indexes + (index) + _index + index2 - INDEX");
    // Created after setFormula, so the count of 0 covers only the evaluation and the preview.
    QSignalSpy changed(backend.get(), &IndexCalculatorBackend::formulaChanged);
    // Matching ignores case, so Index, (index) and INDEX become gray. An underscore, a digit or a
    // further letter belongs to the word, so _index, index2 and indexes stay.
    EXPECT_EQ(IndexCalculatorBackendProbe::evaluatedFormula(*backend),
              "gray * 2 + indexes + (gray) + _index + index2 - gray");
    backend->computePreview(QThread::currentThread());
    EXPECT_EQ(backend->formula(), "Index * 2 + indexes + (index) + _index + index2 - INDEX");
    EXPECT_EQ(changed.count(), 0);

    // Other layers are evaluated as typed.
    backend->setSelectedSourceLayer(rowOf(source));
    EXPECT_TRUE(backend->formula().isEmpty()); // a new source clears the formula
    backend->setFormula("index * 2");
    // The same word on a layer that is not an index layer is left alone, so the replacement
    // depends on the selected source.
    EXPECT_EQ(IndexCalculatorBackendProbe::evaluatedFormula(*backend), "index * 2");
    backend->computePreview(QThread::currentThread());
    EXPECT_EQ(backend->formula(), "index * 2");
}
