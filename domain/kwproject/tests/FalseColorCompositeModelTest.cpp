/*
 * Checks which composites the model offers for an image, how it names and describes them, and
 * which value range it finds for a band. Several tests build a small synthetic image, run it
 * through the access class's analyse, and then read the model's rows and the data kept behind
 * them. Rows are looked up by composite type, where 300 plus a zero-based band index stands for a
 * single band. The percentile tests need no model: they pass plain float vectors to
 * bandValueRange, one of them filled with pixels read through GDAL.
 */
#include "kwproject/models/FalseColorCompositeModel.h"

#include "LayerTestSupport.h"
#include "kwproject/helpers/FalseColorCompositeNames.h"
#include "testing/SharedData.h"

#include <gdal.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using corv::image::BandInfo;
using corv::image::BandType;

namespace {

// Builds a 10 by 10 image with one band per entry of `types`, stored under the names "band 0",
// "band 1" and so on. These names differ from those of the kinds, such as "NIR", so a test can
// tell which of the two the model shows.
template <class T>
std::shared_ptr<corv::image::Image<T>> image(const std::vector<BandType>& types)
{
    auto made = std::make_shared<corv::image::Image<T>>();
    made->resize(types.size(), 10, 10, true, 0.0);
    std::vector<BandInfo> infos;
    for (std::size_t i = 0; i < types.size(); ++i)
        infos.emplace_back(types[i], 0, 0, "band " + std::to_string(i));
    made->setBandInfos(infos);
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_EQ(made->bandInfos(), infos);
    for (std::size_t b = 0; b < types.size(); ++b) {
        auto& pixels = made->band(b).pixels;
        // The values run from 1 to 100: none is zero, which the range calculation leaves out, and
        // the largest still fits std::uint8_t.
        for (Eigen::Index i = 0; i < pixels.size(); ++i)
            pixels.data()[i] = static_cast<T>(1 + i);
    }
    return made;
}

using layer_testing::compositeRows;
using Access = FalseColorCompositeModelTestAccess;
using application::FalseColorCompositeType;

} // namespace

TEST(FalseColorCompositeModelTest, RgbImageListsTheRgbCompositesWithoutRanges)
{
    const auto madeModel = Access::make();
    FalseColorCompositeModel& model = *madeModel;
    // In Warning mode the tester logs a broken model contract and does not fail the test. It stays
    // attached, so it also follows the changes made by analyse.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    // The spy has to exist before analyse runs, or the one expected signal would be missed.
    QSignalSpy ready(&model, &FalseColorCompositeModel::compositeDataReady);
    Access::analyse(model, image<std::uint8_t>({BandType::Red, BandType::Green, BandType::Blue}), false, false);
    EXPECT_EQ(compositeRows(model), (std::vector<int>{0, 200, 201, 202, 203, 204, 205, 206, 207}));
    EXPECT_TRUE(Access::valueRanges(model).empty());
    EXPECT_EQ(ready.count(), 1);
    // getIndex turns a type into a row: 201 follows 0 and 200, so it is row 2. Type 300 is not
    // listed for this image and gives -1, for which get returns an empty map.
    EXPECT_EQ(model.getIndex(201), 2);
    EXPECT_EQ(model.getIndex(300), -1);
    EXPECT_TRUE(model.get(-1).isEmpty());
    EXPECT_EQ(model.get(0).value("bands").toStringList(), (QStringList{"Red", "Green", "Blue"}));
    EXPECT_EQ(model.get(0).value("displayedBands").toStringList(), (QStringList{"Red", "Green", "Blue"}));
}

TEST(FalseColorCompositeModelTest, MultispectralImageAddsSingleBandsAndRanges)
{
    const auto madeModel = Access::make();
    FalseColorCompositeModel& model = *madeModel;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    Access::analyse(model, image<std::uint16_t>({BandType::Nir, BandType::Red, BandType::Green, BandType::Blue, BandType::Alpha}),
                  true, false);
    // Five bands give four single-band types, 300 to 303: the alpha band gets neither a row nor,
    // as the next check shows, a value range.
    EXPECT_EQ(compositeRows(model), (std::vector<int>{0, 3, 4, 8, 300, 301, 302, 303}));
    ASSERT_EQ(Access::valueRanges(model).size(), 4u);
    // A single band is named as the band list names it: by its kind, not by the name stored with it.
    EXPECT_EQ(model.data(model.index(4), FalseColorCompositeModel::NameRole).toString(), "NIR");

    // Type 301 means band index 301 - 300 = 1, the red band here. All three channels are filled,
    // so the picture is grey, and the ranges of all four bands come along, not just that of the
    // band shown.
    const auto single = model.falseColorCompositeData(301);
    ASSERT_EQ(single.channels.size(), 3u);
    EXPECT_EQ(single.channels.at(BandType::Green).bandIndex, 1u);
    EXPECT_EQ(single.bandRanges.size(), 4u);
    // 310 would be band index 10, which this image lacks, so the description comes back empty
    // instead of failing.
    EXPECT_TRUE(model.falseColorCompositeData(310).channels.empty());
    EXPECT_TRUE(model.falseColorCompositeData(100).channels.empty()); // in no table
    EXPECT_FALSE(model.data(model.index(0), FalseColorCompositeModel::NameRole).isNull());

    // Satellite layers list their composites without an availability check.
    Access::analyse(model, image<std::uint16_t>({BandType::Nir, BandType::Red}), true, true);
    const auto types = compositeRows(model);
    // All eight satellite types from 101 to 108 are listed although the image has just two bands,
    // NIR and red.
    EXPECT_EQ(std::count_if(types.begin(), types.end(), [](int t) { return t >= 101 && t <= 108; }), 8);

    // A later run over an RGB image keeps no ranges of the multispectral one.
    const auto madeRerun = Access::make();
    FalseColorCompositeModel& rerun = *madeRerun;
    Access::analyse(rerun, image<std::uint16_t>({BandType::Nir, BandType::Red}), true, false);
    // Confirms that the first run did leave two ranges; otherwise the check for an empty list
    // after the second run would prove nothing.
    EXPECT_EQ(Access::valueRanges(rerun).size(), 2u);
    Access::analyse(rerun, image<std::uint8_t>({BandType::Red, BandType::Green, BandType::Blue}), false, false);
    EXPECT_TRUE(Access::valueRanges(rerun).empty());
    EXPECT_TRUE(rerun.falseColorCompositeData(201).bandRanges.empty());

    // Four calls leave three entries: type 0 is recorded twice, as repeats are not merged, 300
    // adds "NIR", and 399, which matches no band, adds nothing.
    model.updateTypesUsed(FalseColorCompositeType(0));
    model.updateTypesUsed(FalseColorCompositeType(0));
    model.updateTypesUsed(FalseColorCompositeType(300));
    model.updateTypesUsed(FalseColorCompositeType(399));
    EXPECT_EQ(Access::typesUsed(model).size(), 3);
    EXPECT_EQ(Access::typesUsed(model).last(), "NIR");
}

// A custom band keeps the name stored with it; a band of a known kind takes its kind's name.
TEST(FalseColorCompositeModelTest, SingleBandsAreNamedAsTheBandListNamesThem)
{
    const auto madeModel = Access::make();
    FalseColorCompositeModel& model = *madeModel;
    Access::analyse(model, image<std::uint16_t>({BandType::Custom, BandType::Red}), true, false);
    QStringList names;
    // Types from 300 up are single bands, so the filter drops the composites and keeps the band
    // names in row order.
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.data(model.index(row), FalseColorCompositeModel::TypeRole).toInt() >= 300)
            names << model.data(model.index(row), FalseColorCompositeModel::NameRole).toString();
    EXPECT_EQ(names, (QStringList{"band 0", "Red"}));
    // compositeName takes the type and not the row: 301 is the second band, whatever number of
    // composites stands before it.
    EXPECT_EQ(model.compositeName(301), "Red");
}

// A multi-band file without band descriptions: its single bands are offered by their numbers.
TEST(FalseColorCompositeModelTest, BandsOfUnknownKindAreOfferedByTheirNumbers)
{
    const auto madeModel = Access::make();
    FalseColorCompositeModel& model = *madeModel;
    // With seven bands of one and the same kind, the kind cannot tell them apart. The list numbers
    // them from 1, while the types and the stored names count from 0: type 302 is listed as "Band
    // 3" and stored as "band 2".
    Access::analyse(model, image<std::uint8_t>(std::vector<BandType>(7, BandType::Unknown)), true, false);
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.data(model.index(row), FalseColorCompositeModel::TypeRole).toInt() >= 300)
            names << model.data(model.index(row), FalseColorCompositeModel::NameRole).toString();
    EXPECT_EQ(names, (QStringList{"Band 1", "Band 2", "Band 3", "Band 4", "Band 5", "Band 6", "Band 7"}));
    // The single band's description carries the name stored with the band, not the list's.
    EXPECT_EQ(model.falseColorCompositeData(302).channels.at(BandType::Red).label, "band 2");
}

// A model that has analysed nothing has no rows, and asking it for a type gives empty results,
// even for type 0, which the analysed images above do list.
TEST(FalseColorCompositeModelTest, DescriptionsBeforeAnalysisAreEmpty)
{
    const auto madeModel = Access::make();
    FalseColorCompositeModel& model = *madeModel;
    EXPECT_TRUE(model.falseColorCompositeData(0).channels.empty());
    EXPECT_TRUE(model.displayedBandNames(0).isEmpty());
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(FalseColorCompositeModelTest, BandRangeIsTheSecondToNinetyEighthPercentileOfNonZeroValues)
{
    using Range = corv::falseColorComposite::BandValueRange;
    // Without a non-zero value there is nothing to take a percentile of, so the range falls back
    // to 0 to 1. An empty vector is treated like one full of zeros.
    EXPECT_EQ(Access::bandValueRange({0.0f, 0.0f}), (Range{0.0f, 1.0f}));
    EXPECT_EQ(Access::bandValueRange({}), (Range{0.0f, 1.0f}));
    // The zero is left out and both ends fall on 5. A range of no width is returned as it is and
    // not replaced by the fallback.
    EXPECT_EQ(Access::bandValueRange({5.0f, 0.0f, 5.0f}), (Range{5.0f, 5.0f}));
    // The leading NaN and the zero must not count. Of the values 1 to 1000, 2 percent lie at about
    // 20 and 98 percent at about 980. The tolerance of 1 covers the histogram's bin width, (1000 -
    // 1) / 2048 or about 0.49.
    std::vector<float> ramp{std::numeric_limits<float>::quiet_NaN(), 0.0f};
    for (int i = 1; i <= 1000; ++i)
        ramp.push_back(static_cast<float>(i));
    const Range range = Access::bandValueRange(ramp);
    EXPECT_NEAR(range.low, 20.0f, 1.0f);
    EXPECT_NEAR(range.high, 980.0f, 1.0f);
}

TEST(FalseColorCompositeModelTest, HelpTextsByType)
{
    using application::FalseColorCompositeType;
    namespace names = helpers::falseColorComposite;
    // DEFAULT has a description only; the single-colour RGB types, TRUE_COLOR and bands have none.
    EXPECT_TRUE(names::compositeDescription(FalseColorCompositeType::DEFAULT).startsWith("This produces a natural-looking"));
    EXPECT_TRUE(names::compositeApplications(FalseColorCompositeType::DEFAULT).isEmpty());
    EXPECT_TRUE(names::compositeTraits(FalseColorCompositeType::DEFAULT).isEmpty());
    for (const auto type : {FalseColorCompositeType::RED_ONLY, FalseColorCompositeType::GREEN_ONLY,
                            FalseColorCompositeType::BLUE_ONLY, FalseColorCompositeType::TRUE_COLOR,
                            FalseColorCompositeType::BAND1}) {
        // The type is streamed into the message because the loop runs one check for many types,
        // and a failure would not otherwise tell which one it was.
        EXPECT_TRUE(names::compositeDescription(type).isEmpty()) << static_cast<int>(type);
        EXPECT_TRUE(names::compositeApplications(type).isEmpty());
        EXPECT_TRUE(names::compositeTraits(type).isEmpty());
    }
    // Every named multispectral, satellite and mixed RGB composite has all three texts.
    for (const int type : {1, 2, 3, 4, 5, 6, 7, 8, 9, 101, 102, 103, 104, 105, 106, 107, 108, 200, 201, 202, 203, 204}) {
        const auto t = static_cast<FalseColorCompositeType>(type);
        EXPECT_FALSE(names::compositeDescription(t).isEmpty()) << type;
        EXPECT_FALSE(names::compositeApplications(t).isEmpty()) << type;
        EXPECT_FALSE(names::compositeTraits(t).isEmpty()) << type;
    }
    // The escape spells out the long dash, so the check fails if the text's non-ASCII characters
    // were decoded wrongly.
    EXPECT_TRUE(names::compositeDescription(FalseColorCompositeType::AGRICULTURE_STRESS_COMPOSITE)
                    .contains(QStringLiteral("physiology\u2014particularly")));
    EXPECT_EQ(names::compositeTraits(FalseColorCompositeType::FALSE_COLOR),
              "Healthy vegetation - vibrant magenta/pink with granular texture. Background/soil - cyan, magenta. "
              "High contrast between vegetation and soil.");
    // The shown name is not derived from the enumerator: it says "Agricultural" where the
    // enumerator says AGRICULTURE.
    EXPECT_EQ(names::displayName(FalseColorCompositeType::AGRICULTURE_STRESS_COMPOSITE), "Agricultural Stress Composite");

    // The model's rows carry them.
    const auto madeModel = Access::make();
    FalseColorCompositeModel& model = *madeModel;
    Access::analyse(model, image<std::uint16_t>({BandType::Nir, BandType::Red, BandType::Green, BandType::Blue}), true, false);
    // Type 4 is FALSE_COLOR. Going through getIndex keeps the check independent of how many rows
    // come before it.
    const QVariantMap row = model.get(model.getIndex(4));
    EXPECT_EQ(row.value("description").toString(), names::compositeDescription(FalseColorCompositeType::FALSE_COLOR));
    EXPECT_EQ(row.value("traits").toString(), names::compositeTraits(FalseColorCompositeType::FALSE_COLOR));
    // The order is that of the red, green and blue channels, not that of the bands in the file.
    EXPECT_EQ(row.value("displayedBands").toStringList(), (QStringList{"NIR", "Red", "Green"}));
}

TEST(FalseColorCompositeModelTest, LandsatBandRangeBesideNumpyPercentiles)
{
    TILLORA_REQUIRE_SHARED_DATA(landsat, "satellite/L7_ETMs.tif");
    // GDAL can open a file only after its drivers are registered.
    GDALAllRegister();
    GDALDatasetH dataset = GDALOpen(landsat.string().c_str(), GA_ReadOnly);
    ASSERT_NE(dataset, nullptr);
    const int width = GDALGetRasterXSize(dataset);
    const int height = GDALGetRasterYSize(dataset);
    // One factor is widened first, so that the product is computed as std::size_t and not as int.
    std::vector<float> values(static_cast<std::size_t>(width) * height);
    // GDAL counts bands from 1. Asking for GDT_Float32 makes it convert the stored pixels to the
    // element type of `values`.
    ASSERT_EQ(GDALRasterIO(GDALGetRasterBand(dataset, 4), GF_Read, 0, 0, width, height, values.data(), width, height,
                           GDT_Float32, 0, 0),
              CE_None);
    // The pixels are already copied into `values`, so the dataset is no longer needed.
    GDALClose(dataset);
    const auto range = Access::bandValueRange(values);
    // numpy.percentile of the non-zero values at 2 and 98: 12 and 95; the bins are (255 - 9) / 2048 wide.
    const float bin = (255.0f - 9.0f) / 2048.0f;
    // A percentile read from a histogram is no finer than one bin, here about 0.12, so that is the
    // allowed difference.
    EXPECT_NEAR(range.low, 12.0f, bin);
    EXPECT_NEAR(range.high, 95.0f, bin);
}
