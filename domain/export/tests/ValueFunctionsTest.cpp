// The value functions of the statistics exports: number texts with a chosen separator in both
// measurement systems, type texts, and the statistics records of real layers and annotations
// (a surface model's mean is gdalinfo -stats' own).
#include "export/pdf/PdfFormatting.h"
#include "../src/pdf/ImageLayerTypeText.h"

#include "ExportFileChecks.h"
#include "ProjectFixture.h"
#include "core/ApplicationPaths.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/AnnotationModel.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/services/LayerItemsController.h"
#include "localization/LocalizationSettings.h"
#include "testing/Command.h"
#include "testing/QmlTestSupport.h"
#include "testing/SharedData.h"
#include "testing/TextScan.h"

#include <gtest/gtest.h>


using application::GeometryType;
using application::MeasurementSystem;

namespace {

// Checks text formatting and statistics records against worked values and against GDAL. The number
// texts depend on the application-wide default measurement system, so the fixture saves that
// setting before a test and puts it back afterwards. The first test switches the setting and
// compares formatted numbers, units, type names and quoting. The second opens a project, adds a
// surface model with annotations, requests the statistics and then reads them back as records, so
// the requests have to come before the reads.
class ValueFunctions : public ::testing::Test {
protected:
    void SetUp() override
    {
        tillora::testing::guiApplication();
        previous = localization::common::LocalizationSettings::instance()->defaultMeasurementSystem();
    }
    // Runs even after a failed assertion in the test body, so a changed system does not carry over
    // into later tests of the same process.
    void TearDown() override { use(previous); }
    static void use(MeasurementSystem system)
    {
        localization::common::LocalizationSettings::instance()->setDefaultMeasurementSystem(system);
    }
    MeasurementSystem previous = MeasurementSystem::METRIC;
};

// Builds an annotation around one path, which is stored as a single polygon whatever the type,
// lines and points included. The metric size is computed here by an explicit call before the item
// gets the shape. The caller still has to add the item to a model.
AnnotationItem* annotation(ImageLayer* layer, GeometryType type, const QList<QGeoCoordinate>& path, const QString& name)
{
    auto* item = new AnnotationItem(layer);
    auto* shape = new GeometryItem(type);
    shape->setGeoPolygonsSilently({QGeoPolygon(path)});
    shape->updateSizeInMetric();
    item->setGeometry(shape);
    item->setDisplayName(name);
    return item;
}

} // namespace

TEST_F(ValueFunctions, NumberTextsWithTheChosenSeparatorInTheUsersUnits)
{
    // Both formatters are built once, before the system is switched, so the loop also shows that
    // the unit is looked up at each call and not fixed at construction.
    const exportHelpers::ValueTextFormatter comma(QLatin1Char(','), QString(), 2);
    const exportHelpers::ValueTextFormatter point(QLatin1Char('.'), QStringLiteral("unused"), 5);
    struct Case {
        MeasurementSystem system;
        QString area, length, areaUnit, lengthUnit;
    };
    // 12345.678 square metres are 1.2346 ha, or 3.0507 acres at about 4046.86 square metres each,
    // cut to two decimals. 3.048 m is exactly 10 ft at 0.3048 m each, shown with five decimals.
    for (const Case& c : {Case{MeasurementSystem::METRIC, "1,23", "3.04800", "ha", "m"},
                          Case{MeasurementSystem::IMPERIAL, "3,05", "10.00000", "ac", "ft"}}) {
        use(c.system);
        EXPECT_EQ(comma.areaText(12345.678), c.area);
        EXPECT_EQ(point.lengthText(3.048), c.length);
        EXPECT_EQ(exportHelpers::areaUnitText(), c.areaUnit);
        EXPECT_EQ(exportHelpers::lengthUnitText(), c.lengthUnit);
    }
    // The loop ends in the imperial system, and the lengths below are expected in metres.
    use(MeasurementSystem::METRIC);
    EXPECT_EQ(comma.lengthText(1234567.0), "1234567,00") << "no group separators";
    // The value rounds to zero at two decimals but keeps its minus sign.
    EXPECT_EQ(comma.lengthText(-0.004), "-0,00");
    // Only the points in the finished text are replaced: 2.25 keeps both decimals although the
    // formatter was given one.
    EXPECT_EQ(exportHelpers::ValueTextFormatter(QLatin1Char(';'), {}, 1).withSeparator("1.5 to 2.25"), "1;5 to 2;25");
    using application::ImageLayerType;
    EXPECT_EQ(exportHelpers::imageLayerTypeText(ImageLayerType::ORTHOMOSAIC), "Orthomosaic");
    EXPECT_EQ(exportHelpers::imageLayerTypeText(ImageLayerType::INDEX), "Index");
    EXPECT_EQ(exportHelpers::imageLayerTypeText(ImageLayerType::DSM), "DSM");
    EXPECT_EQ(exportHelpers::imageLayerTypeText(ImageLayerType::EMPTY), "Empty");
    EXPECT_EQ(exportHelpers::quotedIfNotEmpty(""), "");
    // Inner quotes are doubled and the whole is wrapped, so the text ends in three quotes: two for
    // the inner one and one that closes the field. Empty text above gets no quotes at all.
    EXPECT_EQ(exportHelpers::quotedIfNotEmpty("Say \"hi\""), "\"Say \"\"hi\"\"\"");
}

TEST_F(ValueFunctions, RecordsOfRealLayersAndTheirAnnotations)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    TILLORA_REQUIRE_SHARED_DATA(dsmFile, "fieldimager_dsm/EX_DSM1.tif");
    if (!tillora::testing::hasCommand("gdalinfo"))
        GTEST_SKIP() << "gdalinfo missing";
    rendertest::OpenProject open(ortho);
    ASSERT_TRUE(open.layer);
    ImageLayer* dsm = open.addImageLayer(dsmFile, "Surface", application::ImageLayerType::DSM);
    ASSERT_TRUE(dsm);
    dsm->ownLayerItemsControllerPointer().get()->loadItemsModel();
    auto* model = qobject_cast<AnnotationModel*>(dsm->annotationModel());
    ASSERT_TRUE(model);
    const QGeoCoordinate c = dsm->bounds().center();
    // Three corners 3 m from the centre and 120 degrees apart form an equilateral triangle of
    // about 11.7 square metres, well over the 5.0 checked below.
    AnnotationItem* area = annotation(dsm, GeometryType::POLYGON,
                                      {c.atDistanceAndAzimuth(3, 0), c.atDistanceAndAzimuth(3, 120),
                                       c.atDistanceAndAzimuth(3, 240)},
                                      "Patch");
    AnnotationItem* line = annotation(dsm, GeometryType::LINE, {c, c.atDistanceAndAzimuth(3, 90)}, "Ditch");
    AnnotationItem* points = annotation(dsm, GeometryType::MULTIPOINT, {c, c.atDistanceAndAzimuth(2, 90)}, "Samples");
    // The annotations join the model before statistics are requested, so that the request can
    // cover them.
    model->addItem(area);
    model->addItem(line);
    model->addItem(points);
    // Nothing waits between these requests and the reads below, so the results have to be in place
    // when the calls return.
    dsm->requestStatistics();
    dsm->requestAnnotationStatistics();
    open.layer->requestStatistics();

    // The surface model: its own statistics, gdalinfo's mean and standard deviation.
    const exportHelpers::LayerStatisticsRecord record = exportHelpers::layerStatisticsRecord(dsm);
    EXPECT_EQ(record.typeText, "DSM");
    EXPECT_EQ(record.layerName, "Surface");
    EXPECT_FALSE(record.indexMean);
    EXPECT_FALSE(record.visibleIndexMean);
    // The values are optional, so their presence is asserted before they are dereferenced.
    ASSERT_TRUE(record.dsmMean);
    ASSERT_TRUE(record.dsmStandardDeviation);
    ASSERT_TRUE(record.area);
    EXPECT_GT(*record.area, 0.0);
    // Reads the project's own raster file of the layer. The record was taken earlier, so
    // statistics that gdalinfo may store beside the raster cannot feed into it.
    const std::string info = tillora::testing::runCommand("gdalinfo -stats " +
                                                          exportChecks::shellQuoted((ApplicationPaths::projectsDataPath() + dsm->fileName()).toStdString()) +
                                                          " 2>/dev/null");
    const auto gdalMean = tillora::testing::numberAfter(info, "STATISTICS_MEAN=");
    const auto gdalSd = tillora::testing::numberAfter(info, "STATISTICS_STDDEV=");
    ASSERT_TRUE(gdalMean && gdalSd) << info;
    EXPECT_NEAR(*record.dsmMean, *gdalMean, 1e-3);
    EXPECT_NEAR(*record.dsmStandardDeviation, *gdalSd, 1e-2);

    // The orthomosaic: neither height nor index values.
    const exportHelpers::LayerStatisticsRecord orthoRecord = exportHelpers::layerStatisticsRecord(open.layer);
    EXPECT_EQ(orthoRecord.typeText, "Orthomosaic");
    EXPECT_FALSE(orthoRecord.dsmMean);
    EXPECT_FALSE(orthoRecord.indexMean);
    // A null layer is accepted and yields the same type text as an empty layer.
    EXPECT_EQ(exportHelpers::layerStatisticsRecord(nullptr).typeText, "Empty");

    // Annotations of the surface model: heights in the DSM record only, sizes of areas only.
    const auto patch = exportHelpers::dsmAnnotationStatisticsRecord(dsm, area);
    EXPECT_EQ(patch.typeText, "Area");
    EXPECT_EQ(patch.annotationName, "Patch");
    ASSERT_TRUE(patch.size);
    EXPECT_NEAR(*patch.size, area->geometry()->sizeInMetric(), 1e-9);
    EXPECT_GT(*patch.size, 5.0);
    ASSERT_TRUE(patch.mean);
    EXPECT_GT(*patch.mean, 0.0);
    // The same polygon has a mean in the height record above, so the missing value here comes from
    // the kind of record asked for.
    EXPECT_FALSE(exportHelpers::indexAnnotationStatisticsRecord(dsm, area).mean) << "not an index layer";
    const auto ditch = exportHelpers::dsmAnnotationStatisticsRecord(dsm, line);
    EXPECT_EQ(ditch.typeText, "Line");
    EXPECT_FALSE(ditch.size);
    EXPECT_FALSE(ditch.mean) << "lines get no statistics";
    const auto samples = exportHelpers::dsmAnnotationStatisticsRecord(dsm, points);
    EXPECT_EQ(samples.typeText, "Points");
    EXPECT_FALSE(samples.size);
    // The orthomosaic's point annotation: no statistics in either record.
    auto* orthoModel = qobject_cast<AnnotationModel*>(open.layer->annotationModel());
    ASSERT_TRUE(orthoModel);
    for (AnnotationItem* item : orthoModel->annotationItems()) {
        const auto onOrtho = exportHelpers::dsmAnnotationStatisticsRecord(open.layer, item);
        EXPECT_FALSE(onOrtho.mean);
        // A single point reads "Point", while the multipoint annotation above reads "Points".
        EXPECT_EQ(onOrtho.typeText, item->displayName() == "Soil sample" ? "Point" : "Area");
    }
    // Unlike a null layer, a null annotation leaves the type text empty.
    EXPECT_TRUE(exportHelpers::dsmAnnotationStatisticsRecord(dsm, nullptr).typeText.isEmpty());
}
