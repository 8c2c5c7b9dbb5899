// Statistics files: the field rules, and a surface model's row whose numbers are gdalinfo -stats'
// own, with "." and "," as decimal separator.
#include "export/csv/CsvStatistics.h"

#include "ExportFileChecks.h"
#include "agIndex/files/IndexStatistics.h"
#include "localization/LocalizationSettings.h"
#include "testing/Command.h"
#include "testing/QmlTestSupport.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"
#include "testing/TextScan.h"

#include <gdal.h>
#include <gtest/gtest.h>

#include <QFile>

#include <cmath>


using exportChecks::privateCopy;
using exportChecks::shellQuoted;
using exportCsv::CsvNumberFormat;
using tillora::testing::runCommand;
using tillora::testing::TempDir;

namespace {

// The user's measurement system for one block, the earlier one restored afterwards.
class MeasurementSystemScope {
public:
    // The setting belongs to a shared instance, so a value left behind would reach later tests.
    // The old system is read before the new one is set, since the destructor needs it.
    explicit MeasurementSystemScope(application::MeasurementSystem system)
    {
        tillora::testing::guiApplication();
        saved = localization::common::LocalizationSettings::instance()->defaultMeasurementSystem();
        localization::common::LocalizationSettings::instance()->setDefaultMeasurementSystem(system);
    }
    ~MeasurementSystemScope() { localization::common::LocalizationSettings::instance()->setDefaultMeasurementSystem(saved); }

private:
    application::MeasurementSystem saved = application::MeasurementSystem::METRIC;
};

} // namespace

TEST(CsvStatistics, FieldRules)
{
    CsvNumberFormat point, comma;
    comma.decimalSeparator = ",";
    // Held in an optional so that emplace() can switch the system in mid-test. emplace() destroys
    // the old scope first, which restores the original setting, and then builds the new one;
    // `saved` thus holds the setting from before the test each time.
    std::optional<MeasurementSystemScope> units(std::in_place, application::MeasurementSystem::METRIC);
    // Numbers carry five decimals and stand in quotes, which keeps a decimal comma from splitting
    // the field.
    EXPECT_EQ(exportCsv::number(1234.5, comma), "\"1234,50000\"");
    EXPECT_EQ(exportCsv::number(-0.4, point), "\"-0.40000\"");
    EXPECT_EQ(exportCsv::number(1234567.0, point), "\"1234567.00000\""); // no group separators
    // A missing value and NaN both give an empty field without quotes, so a reader can tell "no
    // value" from zero.
    EXPECT_EQ(exportCsv::number(std::nullopt, point), "");
    EXPECT_EQ(exportCsv::number(std::nan(""), point), "") << "a range not known yet";
    // Areas come in square metres and are printed in hectares under the metric system: 25000 /
    // 10000 = 2.5.
    EXPECT_EQ(exportCsv::area(25000.0, point), "\"2.50000\"");
    EXPECT_EQ(exportCsv::length(3.048, point), "\"3.04800\"");
    EXPECT_EQ(exportCsv::area(std::nullopt, point), "");
    EXPECT_EQ(exportCsv::length(std::nan(""), point), "");
    // Name and type: quoted, inner quotes doubled; an empty text is an empty field.
    exportHelpers::LayerStatisticsRecord unnamed;
    unnamed.layerName = "Say \"hi\"";
    // A layer row has 16 fields. With nothing but the name set, the name is followed by 15 commas.
    EXPECT_EQ(exportCsv::layerStatisticsLine(unnamed, point), "\"Say \"\"hi\"\"\"" + QString(15, ','));

    // The first argument chooses between height columns, which name their unit, and index columns,
    // which have none. The area unit follows the measurement system in both cases.
    EXPECT_EQ(exportCsv::annotationStatisticsHeader(true, point),
              "\"Name\",\"Type\",\"Mean height [m]\",\"Height SD [m]\",\"Mean height (visible) [m]\","
              "\"Height (visible) SD [m]\",\"Area [ha]\"");
    units.emplace(application::MeasurementSystem::IMPERIAL);
    // 25000 square metres are 6.17763 acres, and 3.048 m are exactly 10 feet, so a missed
    // conversion shows at once.
    EXPECT_EQ(exportCsv::area(25000.0, point), "\"6.17763\"");
    EXPECT_EQ(exportCsv::length(3.048, comma), "\"10,00000\"");
    EXPECT_EQ(exportCsv::annotationStatisticsHeader(true, point),
              "\"Name\",\"Type\",\"Mean height [ft]\",\"Height SD [ft]\",\"Mean height (visible) [ft]\","
              "\"Height (visible) SD [ft]\",\"Area [ac]\"");
    EXPECT_EQ(exportCsv::annotationStatisticsHeader(false, point),
              "\"Name\",\"Type\",\"Mean index value\",\"Index value SD\",\"Mean index value (visible)\","
              "\"Index value (visible) SD\",\"Area [ac]\"");
    // Name, visible statistics and size stay unset: the line starts with a comma for the empty
    // name and ends with three empty fields, seven fields in all.
    exportHelpers::AnnotationStatisticsRecord point5;
    point5.typeText = "Point";
    point5.mean = 0.5;
    point5.standardDeviation = 0.1;
    // Index values are never converted, not even in feet and acres.
    EXPECT_EQ(exportCsv::annotationStatisticsLine(point5, false, comma), ",\"Point\",\"0,50000\",\"0,10000\",,,");
    // The reverse case: mean and deviation are unset while visible mean and size are given, so the
    // gaps must fall in the middle and the values must keep their columns.
    exportHelpers::AnnotationStatisticsRecord patch;
    patch.annotationName = "Patch";
    patch.typeText = "Area";
    patch.visibleMean = 3.048;
    patch.size = 25000.0;
    EXPECT_EQ(exportCsv::annotationStatisticsLine(patch, true, point),
              "\"Patch\",\"Area\",,,\"10.00000\",,\"6.17763\"");

    // An index layer leaves the height columns empty, a DSM layer the index columns; a layer whose
    // statistics hold no area gets empty area fields.
    units.emplace(application::MeasurementSystem::METRIC);
    // Every index value is distinct, so two swapped columns would show. The four fields left empty
    // are numbers 10, 11, 14 and 15, counted from 0, which belong to the surface model.
    exportHelpers::LayerStatisticsRecord index;
    index.layerName = "NDVI";
    index.typeText = "Index";
    index.area = 10000.0;
    index.visibleArea = 5000.0;
    index.legendRangeMinimum = -1.0;
    index.legendRangeMaximum = 1.0;
    // Zero is a real value and must appear as "0.00000", not as an empty field.
    index.colorMapMinimum = 0.0;
    index.colorMapMaximum = 0.9;
    index.indexMean = 0.4;
    index.indexStandardDeviation = 0.1;
    index.visibleIndexMean = 0.5;
    index.visibleIndexStandardDeviation = 0.2;
    EXPECT_EQ(exportCsv::layerStatisticsLine(index, point),
              "\"NDVI\",\"Index\",\"1.00000\",\"0.50000\",\"-1.00000\",\"1.00000\",\"0.00000\",\"0.90000\","
              "\"0.40000\",\"0.10000\",,,\"0.50000\",\"0.20000\",,");
    exportHelpers::LayerStatisticsRecord dsm;
    dsm.layerName = "Surface";
    dsm.typeText = "DSM";
    // The one number set lands in field 10, counted from 0: nine commas follow the type and five
    // follow the value.
    dsm.dsmMean = 3.048;
    EXPECT_EQ(exportCsv::layerStatisticsLine(dsm, point), "\"Surface\",\"DSM\",,,,,,,,,\"3.04800\",,,,,");
    // The same format in feet: the system is read for every value, not once per export.
    units.emplace(application::MeasurementSystem::IMPERIAL);
    EXPECT_EQ(exportCsv::layerStatisticsLine(dsm, point), "\"Surface\",\"DSM\",,,,,,,,,\"10.00000\",,,,,");
    EXPECT_TRUE(exportCsv::layerStatisticsHeader(point).contains("\"Mean height [ft]\""));
    // 15 commas are 16 columns, the same number as in the rows checked above.
    EXPECT_EQ(exportCsv::layerStatisticsHeader(point).count(','), 15);
}

// Names as growers type them, with quotes and the separators of both number formats, stay one
// field each when a CSV reader we did not write reads the file back.
TEST(CsvStatistics, NamesWithQuotesAndSeparatorsReadBackAsOneField)
{
    if (!tillora::testing::hasCommand("python3"))
        GTEST_SKIP() << "python3 missing";
    // These cover a separator inside quotes, a lone quote, quotes already doubled and a quote at
    // the very end. The lone quote, for example, has to be written as four quotes: two around the
    // field and the inner one doubled.
    const QString names[] = {
        "Say \"hi\", there", "North, big", "\"", "A \"\"B\"\"", "Field 7", "semi;colon", "trailing \"",
    };
    TempDir dir;
    const QString path = QString::fromStdString((dir / "annotation-statistics.csv").string());
    CsvNumberFormat comma;
    // The decimal comma puts a comma inside the numbers as well, so the field count checks their
    // quoting along with that of the names.
    comma.decimalSeparator = ",";
    QStringList lines{exportCsv::annotationStatisticsHeader(false, comma)};
    for (const QString& name : names) {
        exportHelpers::AnnotationStatisticsRecord record;
        record.annotationName = name;
        record.typeText = "Point";
        record.mean = 0.5;
        record.standardDeviation = 0.1;
        lines << exportCsv::annotationStatisticsLine(record, false, comma);
    }
    ASSERT_TRUE(exportCsv::writeCsvFile(path, lines));
    // One line per row: the number of fields, then the first field.
    const std::string read = runCommand(
        "python3 -c 'import csv,sys\nfor r in list(csv.reader(open(sys.argv[1], newline=\"\")))[1:]: "
        "print(len(r), r[0])' " + shellQuoted(path.toStdString()));
    // Seven is the number of annotation columns; a name that broke out of its quotes would change
    // the count or the text after it.
    std::string expected;
    for (const QString& name : names)
        expected += "7 " + name.toStdString() + "\n";
    EXPECT_EQ(read, expected);
}

TEST(CsvStatistics, SurfaceModelRowCarriesGdalsStatistics)
{
    if (!tillora::testing::hasCommand("gdalinfo"))
        GTEST_SKIP() << "gdalinfo missing";
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM1.tif");
    GDALAllRegister();
    TempDir dir;
    // gdalinfo -stats stores its results in a side file next to the raster, hence the copy. Our
    // own statistics are computed before that command runs, so they cannot be taken from its file.
    const std::string source = privateCopy(dsm, dir.path(), "dsm.tif");
    const auto stats = corv::agIndex::computeStatistics(source, {}, {}, corv::image::DimensionsT(0, 0), {}, {1, 0});
    ASSERT_TRUE(stats.count > 0);
    const std::string info = runCommand("gdalinfo -stats " + shellQuoted(source) + " 2>/dev/null");
    // ASSERT macros work only in functions returning void, so the lambda reports a missing key
    // with EXPECT and returns NaN. The ASSERT_FALSE after the four calls then ends the test.
    const auto statistic = [&](const char* key) {
        const auto value = tillora::testing::numberAfter(info, key);
        EXPECT_TRUE(value) << key << " in " << info;
        return value.value_or(std::nan(""));
    };
    const double gdalMean = statistic("STATISTICS_MEAN=");
    const double gdalSd = statistic("STATISTICS_STDDEV=");
    const double gdalMin = statistic("STATISTICS_MINIMUM=");
    const double gdalMax = statistic("STATISTICS_MAXIMUM=");
    ASSERT_FALSE(std::isnan(gdalMean) || std::isnan(gdalSd) || std::isnan(gdalMin) || std::isnan(gdalMax));

    // Both passes write to the same path, so the second also checks that an existing file is
    // replaced.
    for (const char* separator : {".", ","}) {
        CsvNumberFormat format;
        format.decimalSeparator = separator;
        exportHelpers::LayerStatisticsRecord row;
        row.layerName = "EX_DSM1";
        row.typeText = "DSM";
        row.legendRangeMinimum = stats.min;
        row.legendRangeMaximum = stats.max;
        row.dsmMean = stats.mean;
        row.dsmStandardDeviation = stats.stdDev;
        const QString path = QString::fromStdString((dir / "layer-statistics.csv").string());
        ASSERT_TRUE(exportCsv::writeCsvFile(path, {exportCsv::layerStatisticsHeader(format),
                                                    exportCsv::layerStatisticsLine(row, format)}));
        const std::string text = tillora::testing::readFile(path.toStdString());
        // Everything after the header's line end is the data row. Its own line end stays in,
        // because the loop below needs it to close the last field.
        const std::string line = text.substr(text.find('\n') + 1);
        // Fields: quoted numbers, empty ones between commas.
        std::vector<std::string> fields;
        // Each turn takes one field and steps over the separator after it. In `"a",,"1"` the
        // second field starts on a comma, so end equals at and an empty string is stored. Doubled
        // quotes are not handled; the texts of this row contain none.
        for (std::size_t at = 0; at < line.size();) {
            std::size_t end = at;
            if (line[at] == '"') {
                end = line.find('"', at + 1);
                if (end == std::string::npos) break;
                ++end;
            }
            // A field that is not followed by a comma or a line end stops the loop, and the count
            // check below then fails and prints the row.
            if (end >= line.size() || (line[end] != ',' && line[end] != '\n')) break;
            fields.push_back(line.substr(at, end - at));
            at = end + 1;
        }
        // Has to be an ASSERT: the checks after it index into the vector.
        ASSERT_EQ(fields.size(), 16u) << line;
        // Removes the quotes and turns a decimal comma into a point for std::stod. Use it on
        // filled fields only, as substr(1) throws on an empty string.
        const auto value = [&](size_t i) {
            std::string f = fields[i].substr(1, fields[i].size() - 2);
            std::replace(f.begin(), f.end(), ',', '.');
            return std::stod(f);
        };
        // Rounding to five decimals shifts a value by at most 0.000005, well inside this
        // tolerance.
        EXPECT_NEAR(value(4), gdalMin, 1e-4);
        EXPECT_NEAR(value(5), gdalMax, 1e-4);
        EXPECT_NEAR(value(10), gdalMean, 1e-4);
        EXPECT_NEAR(value(11), gdalSd, 1e-3);
        // Field 8 is the index mean and field 2 the area; neither was set for this surface model,
        // so both must stay empty.
        EXPECT_EQ(fields[8], "");
        EXPECT_EQ(fields[2], "");
    }
}
