// Layer data files written from the real orthophoto and surface model, checked with gdalinfo
// checksums against the source and against gdal_translate's nearest-neighbour reduction.
#include "export/layers/LayerFiles.h"

#include "ExportFileChecks.h"
#include "imageio/Metadata.h"
#include "testing/Command.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"
#include "testing/TextScan.h"

#include <gdal.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

using application::exports::ImageScale;
using application::exports::OverviewsType;
using tillora::testing::hasCommand;
using tillora::testing::runCommand;
using tillora::testing::TempDir;
using exportChecks::privateCopy;
using exportChecks::shellQuoted;

namespace {

// The band checksums of the full-resolution image, in band order.
std::vector<std::string> checksums(const std::string& path)
{
    // gdalinfo prints one "Checksum=" line per band, so a four-band image gives four values. An
    // unreadable file prints none and the list comes back empty; a caller must rule that out
    // before comparing two lists, because two failed reads would look equal.
    const std::string info = runCommand("gdalinfo -checksum " + shellQuoted(path) + " 2>/dev/null");
    return tillora::testing::valuesAfter(info, "Checksum=", tillora::testing::kDigits);
}

// Width and height as gdalinfo reports them, or {0, 0} when its output holds no size, so a caller
// can detect an unreadable file by testing the width.
std::pair<int, int> sizeOf(const std::string& path)
{
    const std::string info = runCommand("gdalinfo " + shellQuoted(path) + " 2>/dev/null");
    const auto size = tillora::testing::gdalinfoSize(info);
    if (!size)
        return {0, 0};
    return {static_cast<int>(size->first), static_cast<int>(size->second)};
}

} // namespace

TEST(LayerFiles, PathsStayInTheFolderWhateverTheDisplayName)
{
    const auto files = exportLayers::layerFilePaths("/out/Farm", "Ortho 1");
    EXPECT_EQ(files.data, QString("/out/Farm/Ortho 1.data.tif"));
    EXPECT_EQ(files.rgb, QString("/out/Farm/Ortho 1.rgb.tif"));
    EXPECT_EQ(files.legend, QString("/out/Farm/Ortho 1.legend.png"));
    // A display name is free text and may hold separators or parent references. Pasted in
    // unchanged, "a/b" would give /out/Farm/a/b.data.tif, whose folder is /out/Farm/a, and the
    // comparison would fail. Only the folder is checked here, not what the cleaned name looks
    // like.
    for (const char* name : {"../../etc/x", "a/b", "..", "C:\\x"}) {
        const auto f = exportLayers::layerFilePaths("/out/Farm", name);
        for (const QString& p : {f.data, f.rgb, f.legend})
            EXPECT_EQ(QFileInfo(p).absolutePath(), QString("/out/Farm")) << name << " -> " << p.toStdString();
    }
    // The list follows the order of the names, data file before colour file for each, and holds no
    // legend path.
    EXPECT_EQ(exportLayers::outputFilePaths("/o", {"A", "B"}),
              QStringList({"/o/A.data.tif", "/o/A.rgb.tif", "/o/B.data.tif", "/o/B.rgb.tif"}));
}

// Full size: the same pixels as the source (band checksums). Half and quarter: the pixels of
// gdal_translate's nearest-neighbour reduction of the same window. Embedded overviews listed.
TEST(LayerFiles, DataFilesOfRealLayersMatchGdal)
{
    if (!hasCommand("gdalinfo") || !hasCommand("gdal_translate"))
        GTEST_SKIP() << "GDAL tools missing";
    GDALAllRegister();
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM1.tif");
    TempDir dir;
    for (const std::filesystem::path& shared : {ortho, dsm}) {
        // The export reads a copy inside the temporary folder, so the data shared between tests is
        // not what the code under test opens.
        const std::string source = privateCopy(shared, dir.path(), "src_" + shared.filename().string());
        const auto [w, h] = sizeOf(source);
        // Stops when gdalinfo could not read the source: the reduced sizes below are derived from
        // this width and height.
        ASSERT_GT(w, 0);
        const auto paths = exportLayers::layerFilePaths(QString::fromStdString(dir.path().string()),
                                                        QString::fromStdString(shared.stem().string()));
        struct Case {
            ImageScale scale;
            int divisor;
            OverviewsType overviews;
        };
        // The three cases write to the same path, so each export has to replace the file of the
        // one before. The order matters: the half-size case, without overviews, follows the
        // full-size one with embedded overviews, so anything left over from the earlier file would
        // show up in its check.
        for (const Case& c : {Case{ImageScale::SCALE_100, 1, OverviewsType::EMBEDDED},
                              Case{ImageScale::SCALE_50, 2, OverviewsType::NONE},
                              Case{ImageScale::SCALE_25, 4, OverviewsType::NONE}}) {
            SCOPED_TRACE(shared.filename().string() + " 1/" + std::to_string(c.divisor));
            // Starts outside the range of progress values, so an export that never reports
            // progress fails the check for 1.0 below.
            float last = -1.0f;
            ASSERT_TRUE(exportLayers::exportRawFile(QString::fromStdString(source), paths.data,
                                                    [&](float p) {
                                                        last = p;
                                                        return true;
                                                    },
                                                    c.scale, c.overviews));
            EXPECT_FLOAT_EQ(last, 1.0f);
            const std::string ours = paths.data.toStdString();
            // At full size the source itself is the reference; only the reduced cases need one
            // made by gdal_translate.
            std::string reference = source;
            if (c.divisor > 1) {
                // Integer division drops the remainder, and the window passed to gdal_translate is
                // cut to an exact multiple of the divisor. A width of 1003 at a quarter gives 250
                // columns read from a window of 1000, the last 3 left out. With an exact ratio,
                // both reductions choose from the same blocks of source pixels.
                const int rw = w / c.divisor, rh = h / c.divisor;
                reference = (dir / "reference.tif").string();
                runCommand("gdal_translate -q -r nearest -srcwin 0 0 " + std::to_string(rw * c.divisor) + " " +
                           std::to_string(rh * c.divisor) + " -outsize " + std::to_string(rw) + " " +
                           std::to_string(rh) + " " + shellQuoted(source) + " " + shellQuoted(reference));
                EXPECT_EQ(sizeOf(ours), std::make_pair(rw, rh));
            }
            const auto expected = checksums(reference);
            // Must come before the comparison: without it, an empty list from an unreadable
            // reference could match an empty list from an unreadable export.
            ASSERT_FALSE(expected.empty());
            EXPECT_EQ(checksums(ours), expected);
            const std::string info = runCommand("gdalinfo " + shellQuoted(ours));
            // Compares two truth values, so it fails both when requested overviews are absent and
            // when a file that should have none lists some.
            EXPECT_EQ(info.find("Overviews:") != std::string::npos, c.overviews == OverviewsType::EMBEDDED) << info;
        }
    }
}

// The alpha band of a file, or the mask of its first band when it has no alpha band.
std::vector<std::uint8_t> validity(const std::string& path)
{
    // An empty result stands for a file that could not be opened or read, otherwise there is one
    // value per pixel, row by row.
    GDALDatasetH dataset = GDALOpen(path.c_str(), GA_ReadOnly);
    if (!dataset)
        return {};
    const int w = GDALGetRasterXSize(dataset), h = GDALGetRasterYSize(dataset);
    // The fourth band is taken as alpha by its position, not by its colour interpretation. Either
    // band handle belongs to the dataset, so it may be used only until the dataset is closed.
    GDALRasterBandH band = GDALGetRasterCount(dataset) >= 4 ? GDALGetRasterBand(dataset, 4)
                                                            : GDALGetMaskBand(GDALGetRasterBand(dataset, 1));
    // Both factors are widened before multiplying, so the pixel count of a large image does not
    // overflow int.
    std::vector<std::uint8_t> values(std::size_t(w) * std::size_t(h));
    if (GDALRasterIO(band, GF_Read, 0, 0, w, h, values.data(), w, h, GDT_Byte, 0, 0) != CE_None)
        values.clear();
    GDALClose(dataset);
    // Reduces alpha to valid or not: 1 and 128 both become 255, and 0 stays 0. Files can then be
    // compared even if one stores partial opacity. After a failed read the list is empty and the
    // loop does nothing.
    for (auto& v : values)
        v = v > 0 ? 255 : 0;
    return values;
}

// The orthomosaic's colour rendering, written in place by the RGBA converter: four Byte bands at the
// chosen size with the source's valid pixels exactly in the alpha band, and nothing beside it.
TEST(LayerFiles, OrthomosaicRgbIsRgbaWithExactValidityAtTheChosenSize)
{
    if (!hasCommand("gdalinfo"))
        GTEST_SKIP() << "GDAL tools missing";
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    GDALAllRegister();
    TempDir dir;
    const std::string source = privateCopy(ortho, dir.path(), "ortho.tif");
    // The band names as the processing writes them into its orthomosaics.
    corv::image::Metadata record;
    // The existing record is read first and only its band names are replaced, so writing it back
    // keeps the other fields that were read.
    ASSERT_TRUE(corv::imageio::readImageMetadata(source, record, true));
    record.bandNames = {"Red", "Green", "Blue", "Alpha"};
    ASSERT_TRUE(corv::imageio::writeImageMetadata(source, record));
    const auto [w, h] = sizeOf(source);
    // The output name starts with a capital and the source is "ortho.tif". The file count at the
    // end of the loop relies on that: QStringList's filter is case-sensitive by default, so the
    // source is not counted.
    const auto paths = exportLayers::layerFilePaths(QString::fromStdString(dir.path().string()), "Ortho");
    for (const auto& [scale, divisor] : {std::pair{ImageScale::SCALE_100, 1}, std::pair{ImageScale::SCALE_50, 2}}) {
        ASSERT_TRUE(exportLayers::exportOrthomosaicRgb(QString::fromStdString(source), paths.rgb, 0, 255, {}, scale,
                                                       OverviewsType::EMBEDDED));
        const std::string info = runCommand("gdalinfo " + shellQuoted(paths.rgb.toStdString()));
        EXPECT_EQ(sizeOf(paths.rgb.toStdString()), std::make_pair(w / divisor, h / divisor)) << info;
        EXPECT_EQ(tillora::testing::gdalinfoBandsOfType(info, "Byte"), 4) << info;
        EXPECT_NE(info.find("ColorInterp=Alpha"), std::string::npos) << info;
        EXPECT_NE(info.find("Overviews:"), std::string::npos) << info;
        // Only at full size does each output pixel correspond to one source pixel; at half size
        // the two lists would differ in length.
        if (divisor == 1) {
            EXPECT_EQ(validity(paths.rgb.toStdString()), validity(source)) << "the valid pixels are kept exactly";
        }
        // No other file is made beside it.
        EXPECT_EQ(QDir(QString::fromStdString(dir.path().string())).entryList(QDir::Files).filter("Ortho").size(), 1);
    }
    EXPECT_FALSE(exportLayers::exportOrthomosaicRgb(QString::fromStdString((dir / "missing.tif").string()),
                                                    (dir / "x.tif").c_str(), 0, 255, {}, ImageScale::SCALE_100,
                                                    OverviewsType::NONE));
}

// A cancelled copy reports failure; removing the run's files leaves nothing of it, and an
// unreadable source fails without taking the program down.
TEST(LayerFiles, CancelledAndFailedCopiesLeaveNothingBehind)
{
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM1.tif");
    GDALAllRegister();
    TempDir dir;
    const std::string source = privateCopy(dsm, dir.path(), "dsm.tif");
    const auto paths = exportLayers::layerFilePaths(QString::fromStdString(dir.path().string()), "Surface");
    // The callback's result decides whether the copy goes on: returning false at the first report
    // cancels it, and the export must then return false.
    EXPECT_FALSE(exportLayers::exportRawFile(QString::fromStdString(source), paths.data,
                                             [](float) { return false; }, ImageScale::SCALE_100,
                                             OverviewsType::EMBEDDED));
    const std::string garbage = dir.writeFile("broken.tif", "not a tiff at all").string();
    // Writes to the colour path so that both output paths have seen a failed run before the
    // clean-up, and passes an empty callback, which the export has to accept.
    EXPECT_FALSE(exportLayers::exportRawFile(QString::fromStdString(garbage), paths.rgb, {}, ImageScale::SCALE_50,
                                             OverviewsType::NONE));
    // A folder that carries the name of an output file: the removal may delete files only, so it
    // must still be there afterwards.
    QDir().mkpath(QString::fromStdString((dir / "folder.legend.png").string()));
    exportLayers::removeExportedFiles({paths.data, paths.rgb, QString::fromStdString((dir / "folder.legend.png").string())});
    EXPECT_FALSE(QFile::exists(paths.data));
    EXPECT_FALSE(QFile::exists(paths.rgb));
    EXPECT_TRUE(QFileInfo(QString::fromStdString((dir / "folder.legend.png").string())).isDir());
    EXPECT_TRUE(QFile::exists(QString::fromStdString(source)));
}
