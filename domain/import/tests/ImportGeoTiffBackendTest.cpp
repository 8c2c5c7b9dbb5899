/*
 * Runs GeoTIFF imports through ImportGeoTiffBackend and judges them by the signal that ends them,
 * the layer handed over, the files left on disk and the log lines. Tests write small sources into
 * one temporary folder and import them into another, so source and copy can be compared by GDAL
 * checksum. The Import fixture turns the back end's two ending signals into plain members: run()
 * starts an import and waits for either, after which the test must look at which one came. The
 * tests of the side-file writer call the static writeAuxXml directly and need no fixture.
 */
#include "import/ImportGeoTiffBackend.h"
#include "../src/GeoTiffSideFiles.h"

#include "GeoTiffFixtures.h"

#include "core/ApplicationSettings.h"
#include "kwimage/ImageManager.h"
#include "kwproject/models/ImageLayer.h"

#include "testing/Command.h"
#include "testing/LogCapture.h"
#include "testing/SharedData.h"

#include <gdal_alg.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

// Reaches the back end's data folder, which only the tests and the benchmark change.
struct ImportGeoTiffBackendDataFolder {
    static void set(ImportGeoTiffBackend& backend, const QString& folder) { backend.setDataFolder(folder); }
};

namespace {

// Bands count from 1. A file that does not open gives -1, which is no image's checksum; two
// unopened files would still compare equal, so the callers first assert that the source was
// written and the import succeeded.
int checksum(const QString& path, int band = 1)
{
    GDALDatasetH dataset = GDALOpen(path.toUtf8().constData(), GA_ReadOnly);
    if (!dataset)
        return -1;
    GDALRasterBandH handle = GDALGetRasterBand(dataset, band);
    // The window is the band's full size, so a difference in any part of the image can change the
    // sum.
    const int sum = GDALChecksumImage(handle, 0, 0, GDALGetRasterBandXSize(handle), GDALGetRasterBandYSize(handle));
    GDALClose(dataset);
    return sum;
}

// Holds what one import needs. The signal handlers capture this, so the object must stay where it
// was built. Members are destroyed in reverse order: the back end goes before the image manager it
// was given and before the folder holding its copies.
struct Import {
    QTemporaryDir data;
    std::shared_ptr<ImageManager> images = std::make_shared<ImageManager>();
    std::unique_ptr<ImportGeoTiffBackend> backend;
    // Empty until finished arrives, which tells an import that failed from one that has not ended.
    std::optional<ImportGeoTiffBackend::ImportGeoTiffResult> result;
    bool askedForType = false;

    Import()
    {
        backend = std::make_unique<ImportGeoTiffBackend>(images, nullptr, "project-1", true);
        // Must precede the first run: copyOf() looks for the copy in this same folder.
        ImportGeoTiffBackendDataFolder::set(*backend, data.path());
        // Copying the result copies the layer pointer, not the layer; the fixture deletes that
        // layer in its destructor.
        QObject::connect(backend.get(), &ImportGeoTiffBackend::finished,
                         [this](const ImportGeoTiffBackend::ImportGeoTiffResult& r) { result = r; });
        QObject::connect(backend.get(), &ImportGeoTiffBackend::cannotDetermineLayerType, [this] { askedForType = true; });
    }
    // Frees the layer of the last result alone. Since run() drops an earlier result without
    // deleting its layer, one fixture serves one successful import. Refused imports carry a null
    // layer and skip this.
    ~Import()
    {
        if (result && result->layer) {
            // The image is removed first because its id is read from the layer deleted next.
            images->removeGeoTiffImage(result->layer->id());
            delete result->layer;
        }
    }
    // True means that an ending signal came within 20 seconds, not that the import succeeded. A
    // type of -1 leaves the layer type to the back end, and a creation of -1 leaves the layer's
    // creation type UNKNOWN.
    bool run(const QString& path, int type, const QString& text = {}, int creation = -1)
    {
        // Both members are cleared before the call: a signal emitted inside importGeoTiff would
        // otherwise be wiped, and the wait would run to its timeout.
        result.reset();
        askedForType = false;
        backend->importGeoTiff(path, {"a"}, type, text, creation);
        // qWaitFor keeps the event loop turning, so signals queued from another thread can be
        // delivered here.
        return QTest::qWaitFor([this] { return result.has_value() || askedForType; }, 20000);
    }
    // Needs a result with a layer; after a refused import or a question about the type there is
    // none to dereference.
    QString copyOf() const { return QDir(data.path()).filePath(result->layer->fileName()); }
};

} // namespace

TEST(ImportGeoTiff, ThreeBandFileBecomesAnOrthomosaicWithOverviewsAndTheSamePixels)
{
    QTemporaryDir sources;
    // The second dot is deliberate: the display name ends at the first one, so "field.v2.tif" must
    // give "field" and not "field.v2".
    const QString source = sources.filePath("field.v2.tif");
    ASSERT_TRUE(fixtures::writeRgbGeoTiff(source, 700, 500));
    Import import;
    ASSERT_TRUE(import.run(source, -1));
    // run() is also true when the back end asks for the type, so this line shows that three bands
    // needed no question.
    ASSERT_TRUE(import.result);
    ASSERT_EQ(import.result->code, ImportGeoTiffBackend::ResultCode::SUCCESS);
    ImageLayer* layer = import.result->layer;
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->displayName(), "field");
    EXPECT_EQ(layer->imageLayerType(), application::ImageLayerType::ORTHOMOSAIC);
    // The back end makes a bare layer: its creation type is the caller's to give.
    EXPECT_EQ(layer->creationType(), application::LayerCreationType::UNKNOWN);
    for (int band = 1; band <= 3; ++band)
        EXPECT_EQ(checksum(import.copyOf(), band), checksum(source, band));
    EXPECT_TRUE(fixtures::hasOverviews(import.copyOf()));
    // A finished import must leave no loading project id in the application-wide settings, where
    // it would outlast this test.
    EXPECT_TRUE(ApplicationSettings::instance()->takeLoadingProjectId().isEmpty());
}

TEST(ImportGeoTiff, OneBandFileAsksForItsTypeAndADsmIsRecordedInTheCopy)
{
    QTemporaryDir sources;
    const QString source = sources.filePath("height.tif");
    ASSERT_TRUE(fixtures::writeFloatGeoTiff(source, 300, 200, 158.5f));
    Import import;
    // The first pass gives no type. One band could be a DSM or an index, so the back end asks and
    // sends no result; the second pass on the same fixture answers with DSM.
    ASSERT_TRUE(import.run(source, -1));
    EXPECT_TRUE(import.askedForType);
    EXPECT_FALSE(import.result);
    ASSERT_TRUE(import.run(source, int(application::ImageLayerType::DSM)));
    ASSERT_TRUE(import.result);
    ASSERT_EQ(import.result->code, ImportGeoTiffBackend::ResultCode::SUCCESS);
    // Reads the type back from the copied file, independently of the layer in memory checked next.
    EXPECT_EQ(ImageLayer::imageLayerTypeFromFile(import.copyOf()), application::ImageLayerType::DSM);
    EXPECT_EQ(import.result->layer->imageLayerType(), application::ImageLayerType::DSM);
    EXPECT_EQ(import.result->layer->colorMapData()->mode(), application::ColorMode::TURBO);
    // Recording the type in the copy must not touch its pixels.
    EXPECT_EQ(checksum(import.copyOf()), checksum(source));
}

// The type the user gives a one-band file is the layer's, whatever the file's pixel type.
TEST(ImportGeoTiff, OneBandFileKeepsTheTypeTheUserGave)
{
    // Byte pixels appear once as INDEX and once as DSM, so a back end deciding by pixel type would
    // fail one of the two.
    struct Case {
        GDALDataType pixels;
        application::ImageLayerType given;
    } cases[] = {{GDT_Byte, application::ImageLayerType::INDEX},
                 {GDT_UInt16, application::ImageLayerType::INDEX},
                 {GDT_Float32, application::ImageLayerType::INDEX},
                 {GDT_Byte, application::ImageLayerType::DSM}};
    for (const Case& c : cases) {
        QTemporaryDir sources;
        const QString source = sources.filePath("one.tif");
        GDALDatasetH dataset = fixtures::createGeoTiff(source, 120, 80, 1, c.pixels);
        ASSERT_NE(dataset, nullptr);
        std::vector<float> cells(120 * 80, 12.0f);
        // The buffer is float whatever the band holds; GDAL converts on writing, and 12 is exact
        // in all three pixel types.
        ASSERT_EQ(GDALRasterIO(GDALGetRasterBand(dataset, 1), GF_Write, 0, 0, 120, 80, cells.data(), 120, 80, GDT_Float32,
                               0, 0),
                  CE_None);
        // Closing flushes the raster to disk; the import opens the file by its path and must find
        // it complete.
        GDALClose(dataset);
        Import import;
        ASSERT_TRUE(import.run(source, int(c.given)));
        ASSERT_TRUE(import.result);
        ASSERT_EQ(import.result->code, ImportGeoTiffBackend::ResultCode::SUCCESS);
        EXPECT_EQ(import.result->layer->imageLayerType(), c.given) << GDALGetDataTypeName(c.pixels);
        EXPECT_EQ(import.result->layer->creationType(), application::LayerCreationType::UNKNOWN);
    }
}

TEST(ImportGeoTiff, RefusedSourcesLeaveNothingBehind)
{
    QTemporaryDir sources;
    const QString real = sources.filePath("real.tif");
    // The virtual raster's target exists, so its refusal comes from the format and not from a
    // broken reference.
    ASSERT_TRUE(fixtures::writeRgbGeoTiff(real, 64, 64));
    // A virtual raster under a GeoTIFF name, pointing at another file.
    const QString vrt = sources.filePath("virtual.tif");
    QFile file(vrt);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // GDAL recognises a format by content, so the .tif name alone would not keep this from opening
    // as a virtual raster.
    file.write(QStringLiteral("<VRTDataset rasterXSize=\"64\" rasterYSize=\"64\"><VRTRasterBand dataType=\"Byte\" band=\"1\">"
                              "<SimpleSource><SourceFilename relativeToVRT=\"1\">real.tif</SourceFilename><SourceBand>1</SourceBand>"
                              "</SimpleSource></VRTRasterBand></VRTDataset>")
                   .toUtf8());
    file.close();
    const QString empty = sources.filePath("empty.tif");
    // The temporary QFile creates the file and closes it at once, leaving zero bytes.
    QFile(empty).open(QIODevice::WriteOnly);
    for (const QString& path : {sources.filePath("missing.tif"), vrt, empty}) {
        // A new fixture for each path, so that whatever lies in its data folder came from that
        // path alone.
        Import import;
        ASSERT_TRUE(import.run(path, -1)) << path.toStdString();
        ASSERT_TRUE(import.result);
        EXPECT_EQ(import.result->code, ImportGeoTiffBackend::ResultCode::FAILED_DO_NOTHING) << path.toStdString();
        EXPECT_EQ(import.result->layer, nullptr);
        // An empty folder rules out partial copies and side files as well as a finished copy.
        EXPECT_TRUE(QDir(import.data.path()).isEmpty()) << path.toStdString();
    }
}

TEST(ImportGeoTiff, SideFilesFollowTheCopyAndTheGivenTextReplacesTheAuxFile)
{
    QTemporaryDir sources;
    const QString source = sources.filePath("scene.tif");
    ASSERT_TRUE(fixtures::writeRgbGeoTiff(source, 512, 512));
    // Overviews built beside the source, as GDAL writes them.
    GDALDatasetH dataset = GDALOpen(source.toUtf8().constData(), GA_ReadOnly);
    // Reduction factors: 512 pixels become 256 and 128.
    int levels[] = {2, 4};
    // The dataset is open read-only, so GDAL puts the overviews in a separate .ovr file; zero
    // bands with a null list stands for all bands.
    ASSERT_EQ(GDALBuildOverviews(dataset, "AVERAGE", 2, levels, 0, nullptr, nullptr, nullptr), CE_None);
    GDALClose(dataset);
    ASSERT_TRUE(QFileInfo::exists(source + ".ovr"));
    QFile aux(source + ".aux.xml");
    ASSERT_TRUE(aux.open(QIODevice::WriteOnly));
    // Differs from the text passed to the import, so a plain copy of this file would show up in
    // the last check.
    aux.write("<PAMDataset/>");
    aux.close();

    Import import;
    const QString text = "<PAMDataset><Metadata><MDI key=\"ACQUISITION\">2023-06-01</MDI></Metadata></PAMDataset>";
    ASSERT_TRUE(import.run(source, int(application::ImageLayerType::ORTHOMOSAIC), text,
                           int(application::LayerCreationType::SATELLITE)));
    ASSERT_EQ(import.result->code, ImportGeoTiffBackend::ResultCode::SUCCESS);
    EXPECT_EQ(import.result->layer->creationType(), application::LayerCreationType::SATELLITE);
    EXPECT_TRUE(QFileInfo::exists(import.copyOf() + ".ovr"));
    QFile copied(import.copyOf() + ".aux.xml");
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(copied.readAll()), text);
}

// The side-file writer the satellite previews use directly: the GeoTIFF's whole path followed by
// ".aux.xml", an earlier file replaced, nothing for an empty text, and no file where none can be
// made.
TEST(ImportGeoTiff, SideFileWriterReplacesAndWritesNothingForAnEmptyText)
{
    QTemporaryDir folder;
    const QString tif = folder.filePath("a.tif");
    // Gives an empty string for a file that cannot be opened, so it is compared with non-empty
    // texts only.
    const auto read = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    // The accented letter takes two bytes in UTF-8, so a narrower encoding would not read back the
    // same.
    ASSERT_TRUE(ImportGeoTiffBackend::writeAuxXml(tif, QStringLiteral("<PAMDataset>é</PAMDataset>")));
    EXPECT_EQ(read(tif + ".aux.xml"), QStringLiteral("<PAMDataset>é</PAMDataset>"));
    // Shorter than the first text: if the old file were overwritten without being cut, its tail
    // would remain.
    ASSERT_TRUE(ImportGeoTiffBackend::writeAuxXml(tif, QStringLiteral("<PAMDataset/>")));
    EXPECT_EQ(read(tif + ".aux.xml"), QStringLiteral("<PAMDataset/>"));
    // An empty text counts as success although no file is made.
    EXPECT_TRUE(ImportGeoTiffBackend::writeAuxXml(folder.filePath("b.tif"), QString()));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("b.tif.aux.xml")));
    EXPECT_FALSE(ImportGeoTiffBackend::writeAuxXml(folder.filePath("missing/c.tif"), QStringLiteral("<PAMDataset/>")));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("missing/c.tif.aux.xml")));
    // Listing the folder also catches stray temporary files. The GeoTIFFs themselves were never
    // created: the writer needs just their paths.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"a.tif.aux.xml"});
}

// A side file that cannot be written whole: neither a torn file nor the earlier side file of that
// name (another image's date and bands) is left behind.
TEST(ImportGeoTiff, SideFileThatCannotBeWrittenLeavesNoSideFile)
{
    QTemporaryDir folder;
    const QString tif = folder.filePath("a.tif");
    ASSERT_TRUE(ImportGeoTiffBackend::writeAuxXml(tif, QStringLiteral("<PAMDataset>earlier image</PAMDataset>")));
    ASSERT_TRUE(QFileInfo::exists(tif + ".aux.xml"));
    tillora::testing::LogCapture log(1);
    // Files of this process may grow to 16 bytes only: the write fails part-way, as on a full disk.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Lowers the soft limit and keeps the hard one, because an unprivileged process cannot raise a
    // hard limit again.
    rlimit small = previous;
    small.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The outcome is kept and checked later, so the limit is lifted before any further check; the
    // 200 characters far exceed the 16 bytes allowed.
    const bool written = ImportGeoTiffBackend::writeAuxXml(tif, QString(200, QLatin1Char('x')));
    setrlimit(RLIMIT_FSIZE, &previous);
    // Restored after the limit is lifted: with the default handling, a write beyond the limit
    // would end the whole test process.
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(written);
    EXPECT_FALSE(QFileInfo::exists(tif + ".aux.xml"));
    // No temporary or half-written file may remain under another name either.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{});
    EXPECT_TRUE(log.contains("ERROR") && log.contains("could not write to aux file: " + (tif + ".aux.xml").toStdString()))
        << log.text();
}

TEST(ImportGeoTiff, AnOverviewFileThatIsNoGeoTiffIsNotTakenAlong)
{
    QTemporaryDir sources;
    const QString source = sources.filePath("scene.tif");
    ASSERT_TRUE(fixtures::writeRgbGeoTiff(source, 256, 256));
    ASSERT_TRUE(fixtures::writeRgbGeoTiff(sources.filePath("other.tif"), 128, 128));
    QFile ovr(source + ".ovr");
    ASSERT_TRUE(ovr.open(QIODevice::WriteOnly));
    // A virtual raster at half the source's 256 pixels, with a target that exists: GDAL could read
    // it as an overview, so opening at all is not enough to be taken along.
    ovr.write("<VRTDataset rasterXSize=\"128\" rasterYSize=\"128\"><VRTRasterBand dataType=\"Byte\" band=\"1\"><SimpleSource>"
              "<SourceFilename relativeToVRT=\"1\">other.tif</SourceFilename><SourceBand>1</SourceBand></SimpleSource>"
              "</VRTRasterBand></VRTDataset>");
    ovr.close();
    Import import;
    ASSERT_TRUE(import.run(source, int(application::ImageLayerType::ORTHOMOSAIC)));
    ASSERT_EQ(import.result->code, ImportGeoTiffBackend::ResultCode::SUCCESS);
    // The copy must still have an .ovr, but one that is itself a GeoTIFF.
    EXPECT_TRUE(import::opensAsGeoTiff(import.copyOf() + ".ovr")) << "overviews were built anew";
}

TEST(ImportGeoTiff, RealOrthophotoKeepsItsChecksumsBesideGdalinfo)
{
    TILLORA_REQUIRE_SHARED_DATA(orthophoto, "webodm_fixtures/orthophoto.tif");
    const QString source = QString::fromStdString(orthophoto.string());
    Import import;
    ASSERT_TRUE(import.run(source, -1));
    ASSERT_TRUE(import.result);
    ASSERT_EQ(import.result->code, ImportGeoTiffBackend::ResultCode::SUCCESS);
    EXPECT_EQ(import.result->layer->imageLayerType(), application::ImageLayerType::ORTHOMOSAIC);
    // The import's own checks are done by now; without the tool just the comparison by gdalinfo is
    // skipped.
    if (!tillora::testing::hasCommand("gdalinfo"))
        GTEST_SKIP() << "gdalinfo is not installed";
    // Collects the checksum lines in gdalinfo's order and drops lines about overviews, which the
    // copy gains and the source may lack.
    const auto sums = [](const QString& path) {
        const std::string out = tillora::testing::runCommand("gdalinfo -checksum '" + path.toStdString() + "' 2>/dev/null");
        QStringList found;
        for (const QString& line : QString::fromStdString(out).split('\n'))
            if (line.contains("Checksum=") && !line.contains("Overview"))
                found.append(line.trimmed());
        return found;
    };
    const QStringList expected = sums(source);
    // With no expected lines, the comparison below would hold for any copy.
    ASSERT_FALSE(expected.isEmpty());
    // Compares as many lines as the source has; further lines for the copy are allowed.
    EXPECT_EQ(sums(import.copyOf()).mid(0, expected.size()), expected);
    const std::string info = tillora::testing::runCommand("gdalinfo '" + import.copyOf().toStdString() + "' 2>/dev/null");
    EXPECT_NE(info.find("Overviews:"), std::string::npos);
}

// The import's steps reach the log at their levels, NOTICE included, which the default threshold
// keeps; each case checks the lines of one import.
TEST(ImportGeoTiff, StepsAreLoggedAtTheirLevels)
{
    QTemporaryDir sources;
    const QString rgb = sources.filePath("rgb.tif");
    ASSERT_TRUE(fixtures::writeRgbGeoTiff(rgb, 300, 200));
    const QString withOverviews = sources.filePath("pyramid.tif");
    ASSERT_TRUE(fixtures::writeRgbGeoTiff(withOverviews, 300, 200));
    // False when gdaladdo is missing or fails, in which case the loop skips the case that needs
    // existing overviews.
    const bool gdaladdo = tillora::testing::hasCommand("gdaladdo") &&
                          tillora::testing::runCommandChecked("gdaladdo -q '" + withOverviews.toStdString() + "' 2 4");
    const QString height = sources.filePath("height.tif");
    ASSERT_TRUE(fixtures::writeFloatGeoTiff(height, 120, 80, 158.5f));
    const QString missing = sources.filePath("missing.tif");
    const std::string prefix = "ImportGeoTiffBackend: ";

    // A missing source is logged as FAILED_COPY_FILE, while the result code for it, as the refusal
    // test shows, is FAILED_DO_NOTHING.
    const struct Case {
        QString path;
        bool needsGdaladdo;
        std::vector<std::string> lines;
    } cases[] = {
        {rgb,
         false,
         {"NOTICE: " + prefix + "Importing GeoTIFF image " + rgb.toStdString() + "...\n",
          "NOTICE: " + prefix + "Overviews generation finished with result = SUCCESS\n",
          "NOTICE: " + prefix + "GeoTIFF import finished with result = SUCCESS\n"}},
        {withOverviews,
         true,
         {"NOTICE: " + prefix + "the image already has overviews!\n",
          "NOTICE: " + prefix + "GeoTIFF import finished with result = SUCCESS\n"}},
        {height, false, {"NOTICE: Cannot unambigiously determine layer type for file.\n"}},
        {missing,
         false,
         {"ERROR: File does not exist or not readable.\n",
          "NOTICE: " + prefix + "GeoTIFF import finished with result = FAILED_COPY_FILE\n"}},
    };
    for (const Case& c : cases) {
        if (c.needsGdaladdo && !gdaladdo)
            continue;
        Import import;
        // Created anew for each case, so a line from an earlier import cannot satisfy a later one.
        tillora::testing::LogCapture log(corv::log::Notice);
        ASSERT_TRUE(import.run(c.path, -1)) << c.path.toStdString();
        // Looks for each line anywhere in the log; neither their order nor additional lines
        // matter.
        for (const std::string& line : c.lines)
            EXPECT_TRUE(log.contains(line)) << line << "in\n" << log.text();
    }

    // The side file that cannot be made or written is an ERROR.
    tillora::testing::LogCapture log(corv::log::Notice);
    EXPECT_FALSE(ImportGeoTiffBackend::writeAuxXml(sources.filePath("absent/c.tif"), QStringLiteral("<PAMDataset/>")));
    EXPECT_TRUE(log.contains("ERROR: " + prefix + "could not create aux file: " + sources.filePath("absent/c.tif.aux.xml").toStdString()))
        << log.text();
}
