// The histogram legend drawn into images: bars against GDAL's own histogram of a real surface
// model, the colour strip against the colour lookup, labels and markers, and the degenerate
// inputs (too few legend values, empty histograms, invalid colour maps).
#include "export/HistogramLegendItem.h"
#include "export/layers/LayerFiles.h"

#include "kwimage/ColorMapData.h"
#include "kwimage/HistogramLegendData.h"
#include "kwproject/helpers/MeasurementSystemHelper.h"

#include "testing/QmlTestSupport.h"
#include "testing/SharedData.h"
#include "style/Fonts.h"

#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include <gdal_priv.h>

#include <gtest/gtest.h>

#include <memory>

// The legend's label texts, their pixel size and the item's drawing record, which only tests read.
struct HistogramLegendTestAccess {
    static QStringList legendValueTexts(const HistogramLegendProperties& p) { return p.legendValueTexts(); }
    static int valueLabelPixelSize(const HistogramLegendProperties& p, double width) { return p.valueLabelPixelSize(width); }
    static const HistogramLegendProperties& properties(const HistogramLegendItem& item) { return item.props; }
    static int valueLabelPixelSize(const HistogramLegendItem& item) { return item.props.valueLabelPixelSize(item.width()); }
};


using application::ColorMapEqualizationMode;
using application::ColorMapOutOfBoundsMode;
using application::ColorMode;

namespace {

struct LegendData {
    HistogramLegendData histogram;
    std::unique_ptr<ColorMapData> colorMap;
};

std::unique_ptr<LegendData> makeData(const corv::image::Histogram<std::uint64_t>& h, double userMin, double userMax,
                                     ColorMapOutOfBoundsMode outOfBounds = ColorMapOutOfBoundsMode::TRANSPARENT)
{
    auto data = std::make_unique<LegendData>();
    data->histogram.setHistogram(h);
    data->colorMap = std::make_unique<ColorMapData>(ColorMode::TURBO, ColorMapEqualizationMode::DISABLED, outOfBounds,
                                                    std::pair{userMin, userMax});
    data->colorMap->updateImageBasedProperties({h.min, h.max}, {h.min, h.max}, 0.1, 10, 20);
    return data;
}

HistogramLegendProperties propertiesFor(LegendData& data)
{
    HistogramLegendProperties p;
    p.setHistogramLegendData(&data.histogram);
    p.setColorMapData(data.colorMap.get());
    p.legendColor = Qt::white;
    p.backgroundColor = QColor(20, 20, 20);
    p.updateHistogram();
    p.updateColorTable();
    return p;
}

QImage paint(const HistogramLegendProperties& p, int width)
{
    QImage image(width, p.legendHeight(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    p.paint(&painter, width, {});
    return image;
}

QString MeasurementSystemHelperText(double value)
{
    return MeasurementSystemHelper::instance()->formatLegendValue(value, application::LegendType::NONE, false, 3);
}

corv::image::Histogram<std::uint64_t> ramp(int bins, double lo, double hi)
{
    corv::image::Histogram<std::uint64_t> h;
    h.min = lo;
    h.max = hi;
    for (int i = 0; i < bins; ++i)
        h.buckets.push_back(std::uint64_t(1 + i % 7));
    return h;
}

} // namespace

TEST(HistogramLegend, BarsFollowGdalHistogramOfARealSurfaceModel)
{
    tillora::testing::guiApplication();
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM1.tif");
    GDALAllRegister();
    // Statistics and histograms would otherwise be kept in a side file beside the shared data.
    CPLSetThreadLocalConfigOption("GDAL_PAM_ENABLED", "NO");
    std::unique_ptr<GDALDataset> ds(GDALDataset::Open(dsm.string().c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY));
    ASSERT_TRUE(ds);
    GDALRasterBand* band = ds->GetRasterBand(1);
    double lo = 0, hi = 0;
    double stats[4];
    ASSERT_EQ(band->ComputeStatistics(false, &stats[0], &stats[1], &stats[2], &stats[3], nullptr, nullptr), CE_None);
    lo = stats[0];
    hi = stats[1];
    std::vector<GUIntBig> counts(128);
    ASSERT_EQ(band->GetHistogram(lo, hi, 128, counts.data(), false, false, nullptr, nullptr), CE_None);
    ds.reset();
    CPLSetThreadLocalConfigOption("GDAL_PAM_ENABLED", nullptr);

    corv::image::Histogram<std::uint64_t> h;
    h.min = lo;
    h.max = hi;
    h.buckets.assign(counts.begin(), counts.end());
    auto data = makeData(h, lo, hi);
    HistogramLegendProperties p = propertiesFor(*data);
    p.backgroundColor = Qt::transparent;
    p.showUserSetIndicator = false;
    ASSERT_EQ(p.histogram.bins.size(), 128u);
    const int width = 128 * 4;
    const QImage image = paint(p, width);
    std::filesystem::create_directories("screenshots");
    image.save("screenshots/legend_dsm.png");

    const GUIntBig tallest = *std::max_element(counts.begin(), counts.end());
    for (int i = 0; i < 128; i += 5) {
        // Opaque pixels of the bar's middle column within the 40-pixel bar band.
        int height = 0;
        for (int y = 0; y < 44; ++y)
            height += qAlpha(image.pixel(i * 4 + 2, y)) > 128 ? 1 : 0;
        const double expected = 40.0 * double(counts[i]) / double(tallest);
        EXPECT_NEAR(height, expected, 1.0) << "bin " << i;
        // The strip below has the bin's colour.
        const double centre = lo + (i + 0.5) * (hi - lo) / 128.0;
        EXPECT_EQ(QColor(image.pixel(i * 4 + 2, 44 + 3)).rgb(), p.colorForValue(centre).rgb()) << "bin " << i;
    }
}

TEST(HistogramLegend, MergesTo256BinsOfShares)
{
    auto data = makeData(ramp(1000, 0.0, 10.0), 0.0, 10.0);
    HistogramLegendProperties p = propertiesFor(*data);
    ASSERT_EQ(p.histogram.bins.size(), 256u);
    double sum = 0;
    for (float b : p.histogram.bins)
        sum += b;
    EXPECT_NEAR(sum, 1.0, 1e-4);
    EXPECT_FALSE(p.colorTable.empty());
}

TEST(HistogramLegend, DegenerateInputsDrawSafely)
{
    tillora::testing::guiApplication();
    const int width = 300;
    // Counts that sum to zero: nothing drawn, height kept.
    corv::image::Histogram<std::uint64_t> zero = ramp(10, 0, 1);
    std::fill(zero.buckets.begin(), zero.buckets.end(), 0);
    auto empty = makeData(zero, 0, 1);
    HistogramLegendProperties p = propertiesFor(*empty);
    EXPECT_TRUE(p.histogram.bins.empty());
    const QImage nothing = paint(p, width);
    for (int y = 0; y < nothing.height(); ++y)
        for (int x = 0; x < width; ++x)
            ASSERT_EQ(qAlpha(nothing.pixel(x, y)), 0);

    auto data = makeData(ramp(50, 2.0, 12.0), 4.0, 10.0);
    HistogramLegendProperties q = propertiesFor(*data);
    struct Case {
        int values;
        int texts;
    };
    for (const Case c : {Case{0, 0}, Case{-3, 0}, Case{1, 2}, Case{2, 2}, Case{5, 5}}) {
        q.numLegendValues = c.values;
        EXPECT_EQ(HistogramLegendTestAccess::legendValueTexts(q).size(), c.texts) << c.values;
        EXPECT_FALSE(paint(q, width).isNull());
    }
    q.numLegendValues = 1;
    const QStringList ends = HistogramLegendTestAccess::legendValueTexts(q);
    EXPECT_EQ(ends.first(), MeasurementSystemHelperText(2.0));
    EXPECT_EQ(ends.last(), MeasurementSystemHelperText(12.0));

    // Without histogram the height drops by 44 pixels.
    const int full = q.legendHeight();
    q.showHistogram = false;
    EXPECT_EQ(q.legendHeight(), full - 44);

    // A width too small for the labels: labels and ticks dropped, strip kept.
    q.numLegendValues = 5;
    q.showHistogram = true;
    EXPECT_FALSE(paint(q, 20).isNull());
}

TEST(HistogramLegend, ColoursOutsideTheUserRange)
{
    auto transparent = makeData(ramp(50, 0.0, 10.0), 2.0, 8.0, ColorMapOutOfBoundsMode::TRANSPARENT);
    HistogramLegendProperties p = propertiesFor(*transparent);
    EXPECT_EQ(p.colorForValue(1.0), QColor("#888888"));
    EXPECT_EQ(p.colorForValue(9.0), QColor("#888888"));
    EXPECT_EQ(p.colorForValue(5.0).alpha(), 255);

    auto solid = makeData(ramp(50, 0.0, 10.0), 2.0, 8.0, ColorMapOutOfBoundsMode::SOLID);
    HistogramLegendProperties s = propertiesFor(*solid);
    EXPECT_NE(s.colorForValue(1.0), s.colorForValue(9.0));
    EXPECT_NE(s.colorForValue(1.0), QColor("#888888"));

    // A user range outside the histogram's range: no colour table.
    auto outside = makeData(ramp(50, 0.0, 10.0), 0.0, 10.0);
    outside->colorMap->setUserSetMaxValue(20.0);
    HistogramLegendProperties o = propertiesFor(*outside);
    EXPECT_TRUE(o.colorTable.empty());
}

TEST(HistogramLegend, ItemRefreshesOnDataSignals)
{
    tillora::testing::guiApplication();
    auto data = makeData(ramp(50, 0.0, 10.0), 0.0, 10.0);
    HistogramLegendItem item;
    const int emptyHeight = int(item.implicitHeight());
    item.setHistogramLegendData(&data->histogram);
    item.setColorMapData(data->colorMap.get());
    EXPECT_EQ(HistogramLegendTestAccess::properties(item).histogram.bins.size(), 50u);
    EXPECT_EQ(int(item.implicitHeight()), emptyHeight);
    item.setShowHistogram(false);
    EXPECT_EQ(int(item.implicitHeight()), emptyHeight - 44);
    data->histogram.setHistogram(ramp(300, 0.0, 10.0));
    EXPECT_EQ(HistogramLegendTestAccess::properties(item).histogram.bins.size(), 256u);
    // The data object goes away: the item lets go of it.
    data.reset();
    EXPECT_EQ(item.histogramLegendData(), nullptr);
    EXPECT_EQ(item.colorMapData(), nullptr);
}

// Labels are drawn no larger than the legend's font, so each stays inside its one-line box; on
// a narrow legend they shrink to fit their share of the width, and give up below 4 pixels.
TEST(HistogramLegend, ValueLabelsKeepTheFontsSizeOrShrinkToFit)
{
    tillora::testing::guiApplication();
    auto data = makeData(ramp(64, 330.78, 331.484), 330.78, 331.484);
    HistogramLegendProperties p = propertiesFor(*data);
    p.legendFont.setPixelSize(13);
    p.numLegendValues = 3;
    p.padding = 8;
    ASSERT_GT(QFontMetrics(p.legendFont).height(), 13);
    EXPECT_EQ(HistogramLegendTestAccess::valueLabelPixelSize(p, 320), 13);
    const int narrow = HistogramLegendTestAccess::valueLabelPixelSize(p, 130);
    EXPECT_GE(narrow, 4);
    EXPECT_LT(narrow, 13);
    EXPECT_EQ(HistogramLegendTestAccess::valueLabelPixelSize(p, 20), -1);
    p.numLegendValues = 0;
    EXPECT_EQ(HistogramLegendTestAccess::valueLabelPixelSize(p, 320), -1);
}

// The layer export's legend picture writes its labels in the theme's regular font, as the PDF
// legends do: the same pixels as a legend set up with that font, other pixels than with the
// toolkit's default font.
TEST(HistogramLegend, ExportedLegendTextsUseTheThemesRegularFont)
{
    tillora::testing::guiApplication();
    const QString fonts = QStringLiteral(TILLORA_FONTS_DIR);
    if (!QFile::exists(fonts + "/Roboto-Regular.ttf"))
        GTEST_SKIP() << "the shipped fonts are not in the build";
    ASSERT_TRUE(StyleHelpers::loadFonts(fonts));  // the family substitutions come with the fonts
    QFont themed;
    themed.setFamilies(style::Fonts::regularFamilies());
    if (QFontInfo(themed).family() == QFontInfo(QFont()).family())
        GTEST_SKIP() << "the default font is the theme's own";

    auto data = makeData(ramp(64, -0.2, 0.9), -0.2, 0.9);
    const QImage exported = exportLayers::renderLegend(&data->histogram, data->colorMap.get(), true, false);
    ASSERT_FALSE(exported.isNull());
    ASSERT_EQ(exported.width(), 1000);

    const auto legendWith = [&](const QFont& font) {
        HistogramLegendProperties p;
        p.padding = 10;
        p.backgroundColor = Qt::transparent;
        p.backgroundRadius = 0;
        p.legendFont = font;
        p.legendFont.setPixelSize(35);
        p.legendFont.setWeight(QFont::Medium);
        p.showHistogram = true;
        p.showUserSetIndicator = false;
        p.legendColor = Qt::black;
        p.setHistogramLegendData(&data->histogram);
        p.setColorMapData(data->colorMap.get());
        p.updateHistogram();
        p.updateColorTable();
        return paint(p, 1000);
    };
    EXPECT_EQ(exported, legendWith(themed));
    EXPECT_NE(exported, legendWith(QFont()));
}
