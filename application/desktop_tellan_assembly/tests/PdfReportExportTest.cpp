/*
 * Opens a project with an orthophoto and a surface model for each test, exports it, and compares
 * the text, page numbers and pixels of the written PDF with values worked out independently. A
 * test first adds its layers, annotations or stored reports, then takes a controller with the
 * layers checked, and then runs the export while the event loop turns. A few tests call the
 * generator or a page producer directly to reach outcomes the controller hides. Progress,
 * notifications, the product, the storage and the URL opener are shared by the whole process, so a
 * test that changes one has to leave it usable for the next.
 */
#include "TOpsMapRendererTestAccess.h"
// PDF reports of real layers exported through the panel's controller on a pool thread, read back
// with poppler's tools (pdfinfo, pdffonts, pdftotext, pdftoppm) and qpdf; the layers' statistics
// compared with gdalinfo's.
#include "tellan/controllers/export/PdfController.h"
#include "AnnotationsPdfPages.h"
#include "PdfReportGenerator.h"
#include "TestProduct.h"
#include "TilloraProduct.h"
#include "VadudOravurovPdfPages.h"
#include "targeted_operations/entities/OperationLayer.h"
#include "targeted_operations/export/TOpsMapRenderer.h"
#include "targeted_operations/helpers/utils.h"
#include "targeted_operations/services/ZoneGridFile.h"
#include "kwimage/GridDefinition.h"
#include "kwproject/helpers/MeasurementSystemHelper.h"
#include "kwproject/models/LayerItemsModel.h"
#include "kwproject/models/VisualGeometryTypes.h"
#include "kwproject/services/LayerItemsController.h"
#include "PdfTools.h"
#include "ProjectFixture.h"
#include "RenderTestSupport.h"

#include "LayerSelector.h"
#include "cloud/entities/UserInfo.h"
#include "common/Product.h"
#include "common/storage/VadudOravurov.h"
#include "export/controllers/UserStaticDataController.h"
#include "core/FileService.h"
#include "core/NotificationService.h"
#include "core/NotificationTypes.h"
#include "core/StorageProvider.h"
#include "core/ProgressService.h"
#include "core/ApplicationPaths.h"
#include "kwimage/GeoTiffImage.h"
#include "imageio/Metadata.h"
#include "kwmap/MapSettings.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/AnnotationModel.h"
#include "kwproject/models/AttachmentModel.h"
#include "kwproject/models/ColorMapSettings.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/ImageLayer.h"
#include "kwimage/ImageManager.h"
#include "common/storage/Layer.h"
#include "testing/LogCapture.h"
#include "style/Annotation.h"
#include "testing/Command.h"
#include "testing/QmlTestSupport.h"
#include "testing/SandboxedHome.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"
#include "FileServiceTestAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFutureWatcher>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QThreadPool>
#include <QTest>

#include <gtest/gtest.h>

#include "PdfControllerTestAccess.h"

#include <memory>
#include <optional>

namespace {

using application::Result;

// Created at the first call and never deleted, so the sandbox outlasts the tests and is not torn
// down among other static objects at exit. The first call has to come before code that looks up
// the home folder.
tillora::testing::SandboxedHome& home()
{
    static auto* sandbox = new tillora::testing::SandboxedHome;
    return *sandbox;
}

// The mean of the valid pixels of band 1 as gdalinfo -stats computes it (on a copy, so that no
// statistics file is written beside the shared data).
std::optional<double> gdalMean(const std::filesystem::path& file, const std::filesystem::path& scratch)
{
    // The copy keeps the file's name, and overwriting is allowed because a test may ask for the
    // same raster twice with one scratch folder, as the A4 and Letter loop does; copy_file would
    // otherwise throw the second time.
    const std::filesystem::path copy = scratch / file.filename();
    std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing);
    const std::string out = tillora::testing::runCommand("gdalinfo -stats '" + copy.string() + "' 2>/dev/null");
    // Accepts a sign, a decimal point and an exponent, so that very small or very large means are
    // read whole.
    const QRegularExpression mean(QStringLiteral("STATISTICS_MEAN=([-0-9.eE+]+)"));
    const auto match = mean.match(QString::fromStdString(out));
    // Also the way out when gdalinfo is not installed: its error text is discarded, the output is
    // empty and nothing matches. The caller has to check the optional before using it.
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return match.captured(1).toDouble();
}

// Holds what an export needs: a local tile server, an open project with two layers, and an output
// folder of its own. The helpers are meant to be used in order: addLayer for further layers,
// controller to check them, run to export and wait.
class PdfReportExport : public ::testing::Test {
protected:
    // The sandbox comes first, so that the application and the services made after it find the
    // sandboxed home. The URL opener is replaced by one that merely reports success, since a
    // finished export shows its folder and would otherwise open a window on the desktop.
    static void SetUpTestSuite()
    {
        home();
        tillora::testing::guiApplication();
        fileService::setUrlOpener([](const QUrl&) { return true; });
    }

    void SetUp() override
    {
        // A skip in SetUp leaves the test body out, but TearDown still runs; its resets do nothing
        // on the pointers that are still null.
        if (!pdftest::toolsPresent()) {
            GTEST_SKIP() << "poppler-utils or qpdf missing";
        }
        const auto ortho = rendertest::orthophoto();
        const auto dsmFile = tillora::testing::sharedData("fieldimager_dsm/EX_DSM1.tif");
        if (!ortho || !dsmFile) {
            GTEST_SKIP() << "shared data absent";
        }
        dsmPath = *dsmFile;
        tiles = std::make_unique<rendertest::TileServer>(*ortho, 19);
        // The tile address is stored before the project is opened, so the project's map finds the
        // local server in the settings from the start and needs no network.
        MapSettings::instance()->setValue(QStringLiteral("Deployment"), QStringLiteral("SatelliteTileUrl"),
                                          tiles->urlTemplate());
        fixture = std::make_unique<rendertest::OpenProject>(*ortho);
        ASSERT_TRUE(fixture->registered);
        // Kept as a member because tests compare against it and pass it to the generator. With the
        // orthophoto that OpenProject brings, a report has at least two layer pages.
        dsm = addLayer(dsmPath, "EX_DSM1", application::ImageLayerType::DSM);
        ASSERT_NE(dsm, nullptr);
        // The project's snapshot builds the orthophoto's overviews in the background, under the
        // one progress bar: an export started meanwhile would share it (a cancel given before the
        // build starts would be reset by it).
        ASSERT_TRUE(QTest::qWaitFor(
            [this] {
                const auto image = fixture->project->imageManager()->geoTiffImage(fixture->layer->id());
                return image && image->hasOverviews();
            },
            120000));
        // Puts the shared progress into a started state, which also clears a cancel left over from
        // an earlier test. It comes after the wait above, so the background build cannot interfere
        // with it any more.
        ProgressService::instance()->startProgress(0);
    }

    // The project goes before the tile server, so that nothing in it is left asking a server that
    // is already gone.
    void TearDown() override
    {
        fixture.reset();
        tiles.reset();
    }

    // Makes a layer the way the project stores one: a record, a file copied into the data folder,
    // an image registered under the layer's id, colour settings, and then the project's list.
    // Returns nullptr when the copy or the registration fails. The name becomes the file name, so
    // it has to be one the data folder does not hold yet.
    ImageLayer* addLayer(const std::filesystem::path& file, const QString& name, application::ImageLayerType type)
    {
        data::storage::Layer record;
        record.setUuid(QUuid::createUuid());
        record.setDisplayName(name);
        record.setLayerType(static_cast<int>(application::LayerType::IMAGE));
        record.setImageType(static_cast<int>(type));
        // Layers have data when their file is in the projects' data folder.
        const QString copy = ApplicationPaths::projectsDataPath() + name + QStringLiteral(".tif");
        // QFile::copy does not overwrite, so a name already taken ends here. The permissions are
        // set because the copy takes those of its source, and shared data may be read-only.
        if (!QFile::copy(QString::fromStdString(file.string()), copy) ||
            !QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            return nullptr;
        }
        record.setFileName(name + QStringLiteral(".tif"));
        auto* layer = new ImageLayer(record, fixture->project->imageManager());
        // The image is registered under the layer's id, which is how geoTiffImage() below finds
        // it. On failure the layer does not belong to the project yet, so it is deleted here;
        // after addLayer it must not be.
        if (!fixture->project->imageManager()->addGeoTiffImage(layer->id(), copy)) {
            delete layer;
            return nullptr;
        }
        // Fixed colour settings, so that a page does not depend on defaults from elsewhere. They
        // are applied before the layer joins the project, which therefore never holds a layer
        // without colours.
        ColorMapDefaults defaults;
        defaults.mode = application::ColorMode::TURBO;
        defaults.equalizationMode = application::ColorMapEqualizationMode::DISABLED;
        defaults.outOfBoundsMode = application::ColorMapOutOfBoundsMode::SOLID;
        layer->initializeFromImage(*layer->geoTiffImage(), defaults);
        fixture->project->addLayer(layer);
        return layer;
    }

    // A controller with every layer checked, as the panel leaves it before the file dialog.
    std::unique_ptr<application::exports::PdfController> controller(application::exports::PaperSize paper)
    {
        auto made = std::make_unique<application::exports::PdfController>();
        // Without QML no extension object supplies the selector, so one is made by hand. The
        // controller is its parent and deletes it. It has to be in place before the map service is
        // set and before the layers are checked.
        exportUI::controllers::AbstractPdfControllerTestAccess::setLayerSelector(*made, new commonUI::utils::LayerSelector(made.get()));
        made->setMapService(fixture->project->mapService());
        // Checks the entries that exist at this moment, so tests add their layers to the project
        // before they call this helper.
        exportUI::controllers::AbstractPdfControllerTestAccess::layerSelector(*made)->layersCheckableModel()->checkAll();
        // Guards the tests that count pages: if an entry stayed unchecked, or a checked layer were
        // dropped from the list, the page numbers expected later would be wrong for a reason that
        // is hard to see.
        EXPECT_EQ(exportUI::controllers::AbstractPdfControllerTestAccess::layerSelector(*made)->checkedLayers(false).size(),
                  exportUI::controllers::AbstractPdfControllerTestAccess::layerSelector(*made)->layersCheckableModel()->rowCount());
        EXPECT_GE(exportUI::controllers::AbstractPdfControllerTestAccess::layerSelector(*made)->checkedLayers(false).size(), 2);
        made->setReportTitle(QStringLiteral("Spring survey"));
        made->setReportDescription(QStringLiteral("North field after the rain"));
        made->setPaperSize(paper);
        return made;
    }

    // Runs the export and waits for its handled result: the controller's future watcher reports
    // to the controller first, so this connection made after it sees the result once handled.
    Result run(application::exports::PdfController& pdf, const QString& file, bool cancel = false)
    {
        // The watcher is a child of the controller, and the newest child is last, so a second
        // export with the same controller would still pick its own watcher. If there is none, the
        // export ended before it reached the pool thread.
        pdf.doExport(QUrl::fromLocalFile(file));
        const auto watchers = pdf.findChildren<QFutureWatcher<ExportResult>*>();
        if (watchers.isEmpty()) {
            ADD_FAILURE() << "the export did not start";
            return Result::FAILED;
        }
        QFutureWatcher<ExportResult>* watcher = watchers.last();
        std::optional<Result> handled;
        // result() rethrows an exception that left the export on the pool thread. It is caught
        // here and counted as FAILED, because an exception must not pass through Qt's signal
        // delivery.
        QObject::connect(watcher, &QFutureWatcherBase::finished, &pdf, [watcher, &handled] {
            try {
                handled = watcher->result().result;
            } catch (...) {
                handled = Result::FAILED;
            }
        });
        // Given only after the export has started, because a progress start clears an earlier
        // cancel. The flag and the signal are both raised, so the export is told whether it polls
        // the service or listens to it.
        if (cancel) {
            ProgressService::instance()->cancelProgress();
            emit ProgressService::instance()->progressCancelled();
        }
        // qWaitFor keeps the event loop turning while it waits. The watcher's finished signal is
        // delivered through that loop, so a blocking wait on this thread would never see the
        // result.
        if (!QTest::qWaitFor([&handled] { return handled.has_value(); }, 240000)) {
            ADD_FAILURE() << "the export did not finish";
            return Result::FAILED;
        }
        return *handled;
    }

    // Pictures go beside the test program and not into the temporary folder, so they can still be
    // looked at after the run. mkpath succeeds when the folder exists already.
    QString artefact(const QString& name) const
    {
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/pdf_report_pages");
        QDir().mkpath(folder);
        return folder + QLatin1Char('/') + name;
    }

    tillora::testing::TempDir out;
    std::filesystem::path dsmPath;
    // Declared before the project, so even without TearDown the project would be destroyed first.
    std::unique_ptr<rendertest::TileServer> tiles;
    std::unique_ptr<rendertest::OpenProject> fixture;
    ImageLayer* dsm = nullptr;
};

} // namespace

TEST_F(PdfReportExport, ReportOfRealLayersOnA4AndLetter)
{
    using application::exports::PaperSize;
    // The sizes are in PDF points, rounded to whole numbers: A4 is 595.28 by 841.89. The checks
    // below therefore allow one point of difference.
    for (const auto& [paper, size, name] : {std::tuple{PaperSize::A4, QSizeF(595, 842), "a4"},
                                            std::tuple{PaperSize::Letter, QSizeF(612, 792), "letter"}}) {
        SCOPED_TRACE(name);
        auto pdf = controller(paper);
        // A name typed without the suffix gets ".pdf".
        const QString typed = QString::fromStdString((out.path() / name).string());
        const QString file = typed + QStringLiteral(".pdf");
        ASSERT_EQ(run(*pdf, typed), Result::SUCCESS);
        ASSERT_TRUE(QFile::exists(file));

        const auto info = pdftest::info(file);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->pages, 3); // one summary page, one page per layer
        EXPECT_NEAR(info->pageSize.width(), size.width(), 1.0);
        EXPECT_NEAR(info->pageSize.height(), size.height(), 1.0);
        EXPECT_EQ(info->creator,
                  Product::instance()->uiApplicationName() + " (" + QCoreApplication::applicationVersion() + ")");
        // Embedded fonts make the report look the same on a computer that lacks them, and qpdf
        // checks the file's structure apart from how poppler reads it.
        EXPECT_TRUE(pdftest::fontsNotEmbedded(file).isEmpty());
        EXPECT_TRUE(pdftest::qpdfCheck(file));

        const QString summary = pdftest::text(file, 1);
        EXPECT_TRUE(summary.contains(QStringLiteral("Spring survey"))) << summary.toStdString();
        EXPECT_TRUE(summary.contains(QStringLiteral("North field after the rain")));
        EXPECT_TRUE(summary.contains(QStringLiteral("Layer name")));
        // Layers in name order, each with the page that shows it.
        EXPECT_TRUE(summary.contains(QRegularExpression(QStringLiteral("EX_DSM1.*\\(WGS84\\)[^\\n]*\\s2\\s*\\n"))))
            << summary.toStdString();
        // The page number is the last thing on its row, which is why the pattern ends at the line
        // break. EX_DSM1 sorts before Field 1, so the layers take pages 2 and 3 after the summary.
        EXPECT_TRUE(summary.contains(QRegularExpression(QStringLiteral("Field 1.*\\(WGS84\\)[^\\n]*\\s3\\s*\\n"))));
        // The footer carries the report title followed by the page's own number. The number is put
        // into the pattern, so a footer that repeats one number on all pages would fail.
        for (int page = 1; page <= 3; ++page) {
            const QString text = pdftest::text(file, page);
            EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Generated in .* on .*, Spring survey\\s+%1\\s*\\n")
                                                             .arg(page))))
                << "page " << page << ":\n" << text.toStdString();
        }
        const QString dsmPage = pdftest::text(file, 2);
        EXPECT_TRUE(dsmPage.contains(QStringLiteral("Surface model")));
        EXPECT_TRUE(dsmPage.contains(QStringLiteral("Elevation")));
        EXPECT_TRUE(dsmPage.contains(QStringLiteral("Layer details")));
        EXPECT_TRUE(dsmPage.contains(QStringLiteral("Statistics")));
        // The mean height equals gdalinfo's mean of the raster, to the five decimals printed.
        const auto mean = gdalMean(dsmPath, out.path());
        ASSERT_TRUE(mean);
        const QRegularExpression meanRow(QStringLiteral("Mean height:\\s+([-0-9.,]+) m"));
        const auto match = meanRow.match(dsmPage);
        ASSERT_TRUE(match.hasMatch()) << dsmPage.toStdString();
        // The text was printed for the locale and may hold group separators, so QLocale reads it.
        // Printing five decimals alone can shift the value by 0.000005; the tolerance of 0.0001
        // leaves the rest for differences in summing.
        EXPECT_NEAR(QLocale().toDouble(match.captured(1)), *mean, 1e-4);
        EXPECT_TRUE(pdftest::text(file, 3).contains(QStringLiteral("Orthomosaic")));

        // Every page rendered; the map area of each layer page holds the map.
        for (int page = 1; page <= 3; ++page) {
            const QImage image = pdftest::renderPage(file, page, 50, artefact(QStringLiteral("%1-%2.png").arg(name).arg(page)));
            ASSERT_FALSE(image.isNull());
            // Points to pixels at 50 dpi. The area runs from margin to margin of an A4 page, 52 +
            // 491 + 52 = 595 points, and becomes a rectangle at (36, 94) of 341 by 208 pixels.
            const double scale = 50.0 / 72.0;
            const QRect content(qRound(52 * scale), qRound(135 * scale), qRound(491 * scale), qRound(300 * scale));
            const double ink = pdftest::inkShare(image, content);
            // The two limits tell text from pictures: the summary is mostly white paper, while a
            // layer page has to have its map in this area. An empty map frame would stay below
            // 0.2.
            if (page == 1) {
                EXPECT_LT(ink, 0.5);
            } else {
                EXPECT_GT(ink, 0.2) << "page " << page;
            }
        }
    }
}

// A layer made of photos whose camera keeps no time zone: the report gives the clock reading at the
// middle of the flight less half its duration, and the duration; a layer without it says so.
TEST_F(PdfReportExport, AcquisitionTimeOfTheLayersPhotos)
{
    // The metadata is changed on a copy, which is then made writable, so the shared orthophoto
    // stays as it was. The optional path can be used unchecked because SetUp skips the test when
    // the photo is absent.
    const std::filesystem::path dated = out.path() / "dated.tif";
    std::filesystem::copy_file(*rendertest::orthophoto(), dated);
    std::filesystem::permissions(dated, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    corv::image::Metadata record;
    // The whole record is read first and only the three acquisition fields are changed, so writing
    // it back keeps the rest of the image's metadata.
    ASSERT_TRUE(corv::imageio::readImageMetadata(dated.string(), record, true));
    // A UTC time of zero leaves the clock reading without a zone as the one time the image gives.
    record.tiffMetadata.acquisitionTimeUtc = 0;
    record.tiffMetadata.acquisitionDateTimeUnknownZone = "2016:06:23 16:33:04";
    record.tiffMetadata.acquisitionDuration = 117.0f;
    ASSERT_TRUE(corv::imageio::writeImageMetadata(dated.string(), record));
    // The tag is read back with another program, so metadata that was not written shows up here
    // and not as a missing time in the report.
    EXPECT_NE(tillora::testing::runCommand("exiftool -s -AcquisitionDateTimeUnknownZone '" + dated.string() + "'")
                  .find("2016:06:23 16:33:04"),
              std::string::npos);
    ASSERT_NE(addLayer(dated, "Dated flight", application::ImageLayerType::ORTHOMOSAIC), nullptr);
    auto pdf = controller(application::exports::PaperSize::A4);
    const QString file = QString::fromStdString((out.path() / "dated.pdf").string());
    ASSERT_EQ(run(*pdf, file), Result::SUCCESS);
    const QString summary = pdftest::text(file, 1);
    // 16:33:04 less 58 s, the half of 117 s cut to whole seconds.
    EXPECT_TRUE(summary.contains(QRegularExpression(QStringLiteral("Dated flight.*16:32:06"))))
        << summary.toStdString();
    // 117 s are one minute and 57 seconds. The duration is printed in full, although its half was
    // cut to whole seconds for the start time.
    EXPECT_TRUE(summary.contains(QStringLiteral("Duration: 00:01:57"))) << summary.toStdString();
    // The summary's narrow time column holds the time and duration whole; which photos they cover
    // is said once under the description, not cut at the column's edge.
    EXPECT_FALSE(summary.contains(QStringLiteral("\u2026"))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QRegularExpression(QStringLiteral("Acquisition times are those of the photos used\\s+in each map\\."))))
        << summary.toStdString();
    // The layer's own page, with room for it, says it beside the time.
    const QString layerPage = pdftest::text(file, 2);
    EXPECT_TRUE(layerPage.contains(QRegularExpression(QStringLiteral("photos\\s+used\\s+in\\s+the\\s+map"))))
        << layerPage.toStdString();
    // The surface model's file has no acquisition time, and its row has to say so rather than stay
    // blank or show a zero date.
    EXPECT_TRUE(summary.contains(QRegularExpression(QStringLiteral("EX_DSM1\\s+Information not available"))))
        << summary.toStdString();
}

// A multispectral layer with two blue bands of different wavelengths: its page names the bands as
// the layer panels do, the two blue ones told apart by their wavelengths.
TEST_F(PdfReportExport, LayerDetailsNameTheBandsAsTheLayerPanels)
{
    const std::filesystem::path bands = out.path() / "bands.tif";
    std::filesystem::copy_file(*rendertest::orthophoto(), bands);
    std::filesystem::permissions(bands, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    corv::image::Metadata record;
    ASSERT_TRUE(corv::imageio::readImageMetadata(bands.string(), record, true));
    // The four lists run in parallel by band. The alpha band has no wavelength and gets 0. Green
    // has a wavelength too, but its name occurs once, so the page is expected to print it plainly
    // while 444 and 475 are added to the two blues.
    record.bandNames = {"Blue", "Blue", "Green", "Alpha"};
    record.centralWavelengths = {444, 475, 560, 0};
    record.wavelengthFwhms = {28, 32, 27, 0};
    ASSERT_TRUE(corv::imageio::writeImageMetadata(bands.string(), record));
    const std::string xmp = tillora::testing::runCommand("exiftool -s -CentralWavelength '" + bands.string() + "'");
    EXPECT_NE(xmp.find("444"), std::string::npos) << xmp;
    ImageLayer* layer = addLayer(bands, "Multispectral", application::ImageLayerType::ORTHOMOSAIC);
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(layer->geoTiffImage());
    // Confirms that the image is read back with its alpha band, on which the count of 4 on the
    // page rests.
    ASSERT_EQ(layer->geoTiffImage()->bandInfos().size(), 4u);

    auto pdf = controller(application::exports::PaperSize::A4);
    const QString file = QString::fromStdString((out.path() / "bands.pdf").string());
    ASSERT_EQ(run(*pdf, file), Result::SUCCESS);
    QString page;
    QString field;
    // Three layers follow the summary, so their pages are 2 to 4. Each page is found by the
    // layer's name, which keeps the test free of the sorting order; the else keeps the
    // multispectral page from being taken for the orthophoto's.
    for (int p = 2; p <= 4; ++p) {
        const QString text = pdftest::text(file, p);
        if (text.contains(QStringLiteral("Multispectral")))
            page = text;
        else if (text.contains(QStringLiteral("Field 1")))
            field = text;
    }
    ASSERT_FALSE(page.isEmpty());
    EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("Bands\\s+4 \\(Blue-444, Blue-475, Green, Alpha\\)"))))
        << page.toStdString();
    // An image of three colour bands and alpha names them by their colours.
    EXPECT_TRUE(field.contains(QRegularExpression(QStringLiteral("Bands\\s+4 \\(Red, Green, Blue, Alpha\\)"))))
        << field.toStdString();
    EXPECT_TRUE(field.contains(QStringLiteral("Orthomosaic"))) << field.toStdString();
}

TEST_F(PdfReportExport, CancelledExportKeepsTheEarlierFile)
{
    const QString file = QString::fromStdString((out.path() / "report.pdf").string());
    {
        // The inner block closes the file, so its text is on disk before the export opens the same
        // path.
        QFile earlier(file);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier report");
    }
    auto pdf = controller(application::exports::PaperSize::A4);
    EXPECT_EQ(run(*pdf, file, true), Result::CANCELLED);
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("an earlier report"));
    // One file in the folder means that the earlier report is all there is. Hidden files are
    // counted as well, so a temporary file left by the cancelled export would be found.
    EXPECT_EQ(QDir(QString::fromStdString(out.path().string())).entryList(QDir::Files | QDir::Hidden).size(), 1);
    // A cancelled export has to release the controller, or the next one could not start.
    EXPECT_FALSE(exportUI::controllers::AbstractPdfControllerTestAccess::exportRunning(*pdf));
}

TEST_F(PdfReportExport, UnwritableTargetFailsWithoutAFile)
{
    // A failed export tells the user, then shows the folder and leaves the export state like a
    // finished one. Two unwritable targets: a file in a folder that does not exist (nothing to
    // show, only logged) and a name that is an existing folder (that folder itself is shown).
    const QString missing = QString::fromStdString((out.path() / "missing" / "folder" / "report.pdf").string());
    const QString folder = QString::fromStdString((out.path() / "taken.pdf").string());
    ASSERT_TRUE(QDir().mkpath(folder));
    // Each target is paired with the addresses that the export should open: an empty list for the
    // missing folder, and the existing folder's own address with a closing slash.
    for (const auto& [file, shown] : {std::pair{missing, QStringList{}},
                                      std::pair{folder, QStringList{QUrl::fromLocalFile(folder + "/").toString()}}}) {
        SCOPED_TRACE(file.toStdString());
        auto pdf = controller(application::exports::PaperSize::A4);
        // The state is set by hand, because no panel does it here. The spies are made afterwards,
        // so they record just what the export changes.
        fixture->project->setProjectState(application::ProjectState::EXPORT);
        ASSERT_EQ(fixture->project->projectState(), application::ProjectState::EXPORT);
        QSignalSpy stateChanged(fixture->project.get(), &Project::projectStateChanged);
        QSignalSpy notifications(NotificationService::instance(), &NotificationService::notificationChanged);
        QStringList opened;
        // Records the addresses instead of opening them. The lambda refers to the local list, so
        // the plain opener is put back straight after the run, before that list goes out of scope.
        fileService::setUrlOpener([&opened](const QUrl& url) {
            opened << url.toString();
            return true;
        });
        EXPECT_EQ(run(*pdf, file), Result::FAILED);
        fileService::setUrlOpener([](const QUrl&) { return true; });
        // isFile() and not exists(): the second target does exist as a folder, and the check is
        // that no report file came into being at either path.
        EXPECT_FALSE(QFileInfo(file).isFile());
        EXPECT_EQ(opened, shown);
        std::vector<notification::Code> codes;
        for (const auto& call : notifications)
            codes.push_back(call.at(0).value<NotificationDataPtr>()->code);
        // The whole list is compared, so a second message about the same failure would be noticed
        // as well as a missing one.
        EXPECT_EQ(codes, std::vector{notification::Code::EXPORT_FAILED});
        EXPECT_GE(stateChanged.count(), 1);
        EXPECT_NE(fixture->project->projectState(), application::ProjectState::EXPORT);
        // The report's texts survive a failure, so the user can choose another target without
        // typing them again.
        EXPECT_EQ(pdf->reportTitle(), QStringLiteral("Spring survey"));
    }
}

TEST_F(PdfReportExport, LayerWithoutPagesMakesTheReportIncompleteButWritten)
{
    // The project's boundary layer has no page producer: its outcome is INCOMPLETE, which the
    // good layer after it does not turn into SUCCESS.
    auto* boundaries = reinterpret_cast<AbstractLayer*>(fixture->project->boundaryLayer());
    ASSERT_NE(boundaries, nullptr);
    // The generator is called directly, because its outcome and page count are what is checked.
    // The null last argument means that no customised contact details are passed.
    PdfReportGenerator generator(fixture->project->mapService());
    generator.setReportTitle(QStringLiteral("Partial"));
    const QString file = QString::fromStdString((out.path() / "partial.pdf").string());
    const ExportResult result =
        generator.generate({boundaries, dsm}, QPageSize(QPageSize::A4), file, nullptr);
    EXPECT_EQ(result.result, Result::INCOMPLETE);
    // The count stays 0 for a report that is not complete, although the file holds a page. The
    // real number has to be read from the file, as is done next.
    EXPECT_EQ(result.pageCount, 0);
    const auto info = pdftest::info(file);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->pages, 1); // the surface model's page, no summary
}

TEST_F(PdfReportExport, AnnotationPagesWithCloseUpsAndAttachment)
{
    const auto photo = tillora::testing::sharedData("brighton_beach/DJI_0018.JPG");
    if (!photo) {
        GTEST_SKIP() << "shared photo absent";
    }
    auto* model = qobject_cast<AnnotationModel*>(fixture->layer->layerItemsModel());
    ASSERT_NE(model, nullptr);
    const QList<QColor> palette = style::annotation::Annotation::colorList();
    ASSERT_GE(palette.size(), 2);
    AnnotationItem* area = nullptr;
    AnnotationItem* point = nullptr;
    // The conditional picks which of the two pointers to set, so the loop sorts the fixture's
    // annotations into the point and the other one. Both have to be found, or the test stops at
    // the check below.
    for (AnnotationItem* item : model->annotationItems()) {
        (item->type() == application::GeometryType::POINT ? point : area) = item;
    }
    ASSERT_TRUE(area && point);
    // Two different colours, because annotations are chosen for the report by colour and each
    // colour is switched on separately below.
    area->setColor(palette[0]);
    point->setColor(palette[1]);
    area->setDescription(QStringLiteral("Standing water after the storm, drain blocked near the gate"));
    // Attachments are stored under the projects' data folder and named by a path relative to it,
    // so the photo is copied there before it is attached.
    QDir().mkpath(ApplicationPaths::projectsDataPath() + QStringLiteral("attachments"));
    ASSERT_TRUE(QFile::copy(QString::fromStdString(photo->string()),
                            ApplicationPaths::projectsDataPath() + QStringLiteral("attachments/sample.jpg")));
    ASSERT_TRUE(point->attachmentModel());
    point->attachmentModel()->addAttachment(QStringLiteral("attachments/sample.jpg"), QStringLiteral("Soil photo"));

    auto pdf = controller(application::exports::PaperSize::A4);
    // Called after the annotations have their colours and the layers are checked; the question
    // about palette[0] below is answered from what it collects.
    pdf->calculateAnnotationsByColor();
    EXPECT_TRUE(pdf->hasAnnotationsWithColor(palette[0]));
    pdf->setIncludeAnnotations(true, palette[0]);
    pdf->setIncludeAnnotations(true, palette[1]);
    pdf->setIncludeAnnotations(true, palette[1]); // once only
    // Three calls with two different colours leave two entries. A colour listed twice would put
    // its annotations into the report twice.
    EXPECT_EQ(application::exports::PdfControllerTestAccess::annotationColors(*pdf).size(), 2);
    const QString file = QString::fromStdString((out.path() / "annotations.pdf").string());
    ASSERT_EQ(run(*pdf, file), Result::SUCCESS);

    const auto info = pdftest::info(file);
    ASSERT_TRUE(info);
    // Summary, surface model, orthophoto, annotation map, annotation table, two close-up pages
    // (a picture pair with captions fills most of a page).
    EXPECT_EQ(info->pages, 7);
    const QString summary = pdftest::text(file, 1);
    // The orthophoto's row covers its own page and the four annotation pages: 3 for the layer, 4
    // for the map, 5 for the table, 6 and 7 for the close-ups.
    EXPECT_TRUE(summary.contains(QRegularExpression(QStringLiteral("Field 1.*\\(WGS84\\)[^\\n]*\\s3-7\\s*\\n"))))
        << summary.toStdString();
    const QString map = pdftest::text(file, 4);
    EXPECT_TRUE(map.contains(QStringLiteral("with 2 annotation(s)"))) << map.toStdString();
    const QString table = pdftest::text(file, 5);
    for (const char* text : {"Soil sample", "Wet patch", "Point", "Area", "1x", "Area annotations", "Standing water"}) {
        EXPECT_TRUE(table.contains(QString::fromLatin1(text))) << text << "\n" << table.toStdString();
    }
    // The colour boxes are labelled with the palette's names, not with colour codes.
    for (const QColor& colour : {palette[0], palette[1]}) {
        const ColorItem* item = style::annotation::findColorItem(colour);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(table.contains(item->colorNameTitleCase())) << item->colorNameTitleCase().toStdString();
        EXPECT_FALSE(table.contains(colour.name(), Qt::CaseInsensitive)) << colour.name().toStdString();
    }
    // The two close-up pages are read as one text, because which annotation comes first does not
    // matter here.
    const QString closeUps = pdftest::text(file, 6) + pdftest::text(file, 7);
    EXPECT_TRUE(closeUps.contains(QStringLiteral("Attachment to Soil sample")));
    EXPECT_TRUE(closeUps.contains(QStringLiteral("Soil photo")));
    EXPECT_TRUE(closeUps.contains(QStringLiteral("Name: Wet patch")));
    for (int page : {4, 6, 7}) {
        const QImage image = pdftest::renderPage(file, page, 50, artefact(QStringLiteral("annotations-%1.png").arg(page)));
        // In pixels at 50 dpi. The rectangle starts at the same corner as the map area in the A4
        // and Letter test but is lower, 150 pixels, so that on close-up pages it covers the upper
        // pictures.
        EXPECT_GT(pdftest::inkShare(image, QRect(36, 94, 340, 150)), 0.2) << "page " << page;
    }
}

// A count of three clicked trees is listed as three points.
TEST_F(PdfReportExport, CountAnnotationListsItsNumberOfPoints)
{
    auto* model = qobject_cast<AnnotationModel*>(fixture->layer->layerItemsModel());
    ASSERT_NE(model, nullptr);
    const QList<QColor> palette = style::annotation::Annotation::colorList();
    ASSERT_GE(palette.size(), 3);
    const QGeoCoordinate centre = fixture->layer->bounds().center();
    auto* shape = new GeometryItem(application::GeometryType::MULTIPOINT);
    // A count is kept as one polygon of a single corner per click, so the number of polygons is
    // the number of points. The other two lie 6 m east and 6 m north of the layer's centre, well
    // apart from it.
    shape->setGeoPolygonsSilently({QGeoPolygon({centre}), QGeoPolygon({centre.atDistanceAndAzimuth(6, 90)}),
                                   QGeoPolygon({centre.atDistanceAndAzimuth(6, 0)})});
    shape->setVisualType(geometry::VisualGeometryType::ANNOTATION);
    auto* trees = new AnnotationItem(fixture->layer);
    trees->setGeometry(shape);
    trees->setDisplayName(QStringLiteral("Trees"));
    // The third palette colour is not one this test gives to other annotations, and just this
    // colour is switched on for the report.
    trees->setColor(palette[2]);
    model->addItem(trees);

    auto pdf = controller(application::exports::PaperSize::A4);
    pdf->calculateAnnotationsByColor();
    ASSERT_TRUE(pdf->hasAnnotationsWithColor(palette[2]));
    pdf->setIncludeAnnotations(true, palette[2]);
    const QString file = QString::fromStdString((out.path() / "count.pdf").string());
    ASSERT_EQ(run(*pdf, file), Result::SUCCESS);
    const auto info = pdftest::info(file);
    ASSERT_TRUE(info);
    // The texts of all pages are joined, so the test does not depend on the page that holds the
    // table. The word boundary in the pattern keeps 3 from matching the start of 30.
    QString all;
    for (int page = 1; page <= info->pages; ++page)
        all += pdftest::text(file, page);
    EXPECT_TRUE(all.contains(QRegularExpression(QStringLiteral("Trees\\s+Points\\s+3\\b")))) << all.toStdString();
}

// The page producers' text and page arithmetic, which only their own pages use.
struct AnnotationPagesProbe : exportLayersPdf::AnnotationsPdfPages {
    using AnnotationsPdfPages::closeUpRectangle;
    using AnnotationsPdfPages::cutToLength;
    using AnnotationsPdfPages::cutToLines;
    using AnnotationsPdfPages::lastPageIndex;
};

TEST(PdfReportTexts, CuttingNamesAndDescriptions)
{
    using AbstractAnnotationsPdfPages = AnnotationPagesProbe;
    // The limit is the length of the result. Twelve characters fit as they are, while thirteen are
    // cut to eleven so that the ellipsis makes the twelfth.
    EXPECT_EQ(AbstractAnnotationsPdfPages::cutToLength(QStringLiteral("abcdefghijkl"), 12, true), QStringLiteral("abcdefghijkl"));
    EXPECT_EQ(AbstractAnnotationsPdfPages::cutToLength(QStringLiteral("abcdefghijklm"), 12, true),
              QStringLiteral("abcdefghijk") + QChar(0x2026));
    // With the last argument true a short text is filled with blanks up to the limit, here three
    // letters and nine blanks, which keeps columns aligned. With false it stays as it is.
    EXPECT_EQ(AbstractAnnotationsPdfPages::cutToLength(QStringLiteral("abc"), 12, true), QStringLiteral("abc         "));
    EXPECT_EQ(AbstractAnnotationsPdfPages::cutToLength(QStringLiteral("abc"), 12, false), QStringLiteral("abc"));
    const QString seventy(70, QLatin1Char('x'));
    // Two lines of 30 hold 60 characters, so 70 are cut to 59 and an ellipsis.
    EXPECT_EQ(AbstractAnnotationsPdfPages::cutToLines(seventy, 2, 30), QString(59, QLatin1Char('x')) + QChar(0x2026));
    EXPECT_EQ(AbstractAnnotationsPdfPages::cutToLines(QStringLiteral("short\nlines"), 2, 30), QStringLiteral("short\nlines"));
    // Line breaks count as well as length: the text is short, but it has three lines for two. It
    // is cut after the second, and the ellipsis is put at that line's end.
    EXPECT_EQ(AbstractAnnotationsPdfPages::cutToLines(QStringLiteral("a\nb\nc"), 2, 30), QStringLiteral("a\nb") + QChar(0x2026));
    // The five cases fit the quotient rounded to the nearest whole number: 14/13 is 1.08 and gives
    // 1, 7/13 is 0.54 and gives 1, 6/13 is 0.46 and gives 0. The exact half, 7/14, gives 0.
    EXPECT_EQ(AnnotationPagesProbe::lastPageIndex(13, 13), 1);
    EXPECT_EQ(AnnotationPagesProbe::lastPageIndex(14, 13), 1);
    EXPECT_EQ(AnnotationPagesProbe::lastPageIndex(7, 13), 1);
    EXPECT_EQ(AnnotationPagesProbe::lastPageIndex(6, 13), 0);
    EXPECT_EQ(AnnotationPagesProbe::lastPageIndex(7, 14), 0);
}

TEST(PdfReportTexts, CloseUpOfAPointFollowsTheGroundSampleDistance)
{
    exportLayersPdf::AnnotationsBaseData data;
    const QGeoCoordinate centre(46.84, -91.99);
    // A box with corners 500 m to the north-west and south-east of the point, so the point is
    // inside the layer and the ground sample distance decides the size of the view.
    data.extent = QGeoRectangle(centre.atDistanceAndAzimuth(500, 315), centre.atDistanceAndAzimuth(500, 135));
    data.gsd = 0.05;
    AnnotationItem item(nullptr);
    auto* shape = new GeometryItem(application::GeometryType::POINT);
    shape->setGeoPolygonsSilently({QGeoPolygon(QList<QGeoCoordinate>{centre})});
    item.setGeometry(shape);
    const QSize size(1000, 800);
    // zoom = (6.2632 - 52.632 * 0.05) / 2 = 1.8158; target 1000 * 0.05 * 1.8158 = 90.79 m wide, the
    // margins half of min(target, 300 px).
    const QGeoRectangle view = AnnotationPagesProbe::closeUpRectangle(&item, data, size);
    // A point has no extent of its own, so the margins make up the whole view: 45.4 m to each side
    // give 90.79 m. The height follows the picture's shape, 90.79 * 800 / 1000 = 72.63 m.
    EXPECT_NEAR(view.topLeft().distanceTo(view.topRight()), 90.79, 0.5);
    EXPECT_NEAR(view.topLeft().distanceTo(view.bottomLeft()), 72.63, 0.5);
    // At a GSD of 3 m the factor is below zero: (1.0444 - 0.44444 * 3) / 2 = -0.14446, a target of
    // -433.4 by -346.7 m and margins of half that. Each corner moves the other way and the view
    // still grows to hold it: 433.4 by 346.7 m around the point.
    data.gsd = 3.0;
    const QGeoRectangle coarse = AnnotationPagesProbe::closeUpRectangle(&item, data, size);
    EXPECT_NEAR(coarse.topLeft().distanceTo(coarse.topRight()), 433.4, 1.0);
    EXPECT_NEAR(coarse.topLeft().distanceTo(coarse.bottomLeft()), 346.7, 1.0);
    EXPECT_TRUE(coarse.contains(centre));
    // Set back to the first value, so the last case differs from the first one only in where the
    // layer lies.
    data.gsd = 0.05;
    // Outside the layer: 0.3 of the render size as the target.
    data.extent = QGeoRectangle(centre.atDistanceAndAzimuth(5000, 0).atDistanceAndAzimuth(100, 270),
                                centre.atDistanceAndAzimuth(4000, 0).atDistanceAndAzimuth(100, 90));
    const QGeoRectangle outside = AnnotationPagesProbe::closeUpRectangle(&item, data, size);
    // The layer now lies four to five kilometres north of the point. 0.3 * 1000 pixels give 300 m,
    // which is also the limit for the margins, so 150 m are added on each side.
    EXPECT_NEAR(outside.topLeft().distanceTo(outside.topRight()), 300, 1.0);
}

namespace {

// Builds a complete field report for a layer, with the given number of months of weather. It is
// not saved here; the caller stores it, and a caller that keeps the object can remove it again by
// its uuid.
std::unique_ptr<data::storage::VadudOravurov> storedReport(const QUuid& layerId, int months)
{
    auto made = std::make_unique<data::storage::VadudOravurov>();
    data::storage::VadudOravurov& stored = *made;
    stored.setUuid(QUuid::createUuid());
    stored.setLayerId(layerId);
    stored.requestData().setCropType(QStringLiteral("Maize"));
    stored.requestData().setDatePlanting(QDate(2025, 4, 20));
    stored.report().nearestCity = QStringLiteral("Duluth");
    stored.report().cropHealth = QStringLiteral("Canopy closed, even vigour.");
    stored.report().cropDevelopment = QStringLiteral("Tasseling expected within two weeks.");
    stored.report().soilAnalysis = QStringLiteral("Loam with good drainage.");
    stored.report().conclusion = QStringLiteral("No action needed.");
    // One record a month from January 2024. The precipitation is the same in each, so a test can
    // count the months by counting 42.00 in the text; the temperatures end in .5 and cannot be
    // mistaken for it.
    for (int m = 0; m < months; ++m) {
        data::storage::WeatherRecord record;
        record.date = QDate(2024, 1, 1).addMonths(m);
        record.temperature2mMean = 10.5 + m;
        record.precipitationSum = 42.0;
        stored.report().weatherData.append(record);
    }
    return made;
}

} // namespace

TEST_F(PdfReportExport, FieldInsightsPagesSplitTheWeatherTable)
{
    auto storage = StorageProvider::storage();
    ASSERT_TRUE(storage);
    tillora::testing::TempDir dir;
    struct Case {
        int months;
        int pages;
        bool healthOnWeatherPage;
    };
    // The cases sit on both sides of the page limits: 11 months still make two pages and 12 make
    // three, 26 make three and 27 four. The last value says whether the part of the table on its
    // last page, for instance the single twelfth month, leaves room for the health text below it.
    for (const Case& c : {Case{5, 2, true}, Case{8, 2, false}, Case{11, 2, false}, Case{12, 3, true}, Case{26, 3, false},
                          Case{27, 4, true}, Case{0, 2, true}}) {
        SCOPED_TRACE(c.months);
        // The report as the field report item reads it back from the storage.
        const auto stored = storedReport(fixture->layer->id(), c.months);
        // The page producer is given the layer alone and finds the report in the storage, so the
        // report has to be saved before addPages runs.
        ASSERT_TRUE(storage->saveVadudOravurov(*stored));
        const QString file = QString::fromStdString((dir.path() / "insights.pdf").string());
        PdfReportDocument document(corv::reporting::ReportPageSettings::forPageSize(QPageSize(QPageSize::A4)), file, {});
        exportLayersPdf::VadudOravurovPdfPages pages(fixture->layer);
        const bool added = pages.addPages(document, 1.0f);
        // Removed straight after the pages are made and ahead of the checks, so that the next case
        // finds one report for this layer and not two.
        ASSERT_TRUE(storage->removeVadudOravurov(stored->uuid()));
        EXPECT_TRUE(added);
        EXPECT_EQ(document.sectionCount(), c.pages);
        // The file is complete only after finish(), so the reading tools are used after it.
        ASSERT_TRUE(document.finish());
        // The last page but one is where the weather table ends, or where it would stand when
        // there are no months.
        const QString lastWeather = pdftest::text(file, c.pages - 1);
        EXPECT_EQ(lastWeather.contains(QStringLiteral("Current crop health and growth phase")), c.healthOnWeatherPage);
        const QString all = pdftest::text(file);
        // Without months the weather table has no columns and is left out.
        EXPECT_EQ(all.contains(QStringLiteral("Weather data")), c.months > 0);
        EXPECT_TRUE(all.contains(QStringLiteral("Crop type: Maize")));
        EXPECT_TRUE(all.contains(QStringLiteral("No action needed.")));
        EXPECT_EQ(all.count(QStringLiteral("42.00")), c.months) << all.toStdString();
        EXPECT_EQ(all.contains(QStringLiteral("precipitation")), c.months > 0) << "the weather columns of the field report item";
    }
}

TEST_F(PdfReportExport, LayersWithAStoredFieldReportGetItsPages)
{
    auto storage = StorageProvider::storage();
    ASSERT_TRUE(storage);
    // Stored before the controller asks for it. With 12 months the report fills three pages, as
    // the table of cases in the previous test shows.
    ASSERT_TRUE(storage->saveVadudOravurov(*storedReport(fixture->layer->id(), 12)));
    auto pdf = controller(application::exports::PaperSize::A4);
    // Looks for stored reports among the layers, so it has to run after the layers are checked. A
    // report that is found is included without a further choice by the user.
    pdf->checkHasVadudOravurov();
    EXPECT_TRUE(pdf->canExportVadudOravurov());
    EXPECT_TRUE(pdf->includeVadudOravurov());
    const QString file = QString::fromStdString((out.path() / "insights.pdf").string());
    ASSERT_EQ(run(*pdf, file), Result::SUCCESS);
    const auto info = pdftest::info(file);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->pages, 6); // summary, two layer pages, three field-insights pages
    EXPECT_TRUE(pdftest::text(file, 4).contains(QStringLiteral("Vadud Oravurov")));
    // The layer's range covers its own page 3 and the three field-insights pages that follow it.
    EXPECT_TRUE(pdftest::text(file, 1).contains(QRegularExpression(QStringLiteral("Field 1.*\\s3-6\\s*\\n"))));
}

TEST_F(PdfReportExport, CustomisedContactDetailsAndLogoOnEveryPage)
{
    const QString userId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Makes this id the current user's in the settings. The details below are saved under the same
    // id, which is how the export finds them.
    cloud::entities::UserInfo(QJsonObject{{QStringLiteral("uuid"), userId}}).saveToSettings();
    {
        // The store lives in a block of its own, so it is gone before the export starts, and the
        // details can reach the report only through what was saved.
        UserStaticDataController store;
        ASSERT_TRUE(store.setUserId(userId));
        store.userContactDetails()->setName(QStringLiteral("Ann Grower"));
        store.userContactDetails()->setAddress(QStringLiteral("Farm Road 1"));
        store.userContactDetails()->setEmailAddress(QStringLiteral("ann@example.org"));
        store.userContactDetails()->setPhoneNumber(QStringLiteral("+1 555 0100"));
        // One plain, strong colour that does not occur elsewhere on the page, so the logo can be
        // recognised by counting pixels.
        QImage logo(400, 300, QImage::Format_RGB32);
        logo.fill(QColor(220, 0, 0));
        const QString logoFile = QString::fromStdString((out.path() / "logo.png").string());
        ASSERT_TRUE(logo.save(logoFile));
        store.saveLogoFile(QUrl::fromLocalFile(logoFile));
        ASSERT_FALSE(store.logoFilePath().isEmpty());
    }
    auto pdf = controller(application::exports::PaperSize::Letter);
    // Without this switch the saved details would stay unused, and the pages would carry the
    // program's own logo.
    pdf->setUseCustomizedContactDetails(true);
    const QString file = QString::fromStdString((out.path() / "custom.pdf").string());
    ASSERT_EQ(run(*pdf, file), Result::SUCCESS);
    const auto info = pdftest::info(file);
    ASSERT_TRUE(info);
    EXPECT_NEAR(info->pageSize.width(), 612, 1.0);
    for (int page = 1; page <= info->pages; ++page) {
        const QString text = pdftest::text(file, page);
        // The last line of the contact details shares its row with the page number, so the pattern
        // checks both at once.
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Ann Grower\\s+Farm Road 1\\s+%1\\s*\\n").arg(page))))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("ann@example\\.org\\s+\\+1 555 0100"))));
        // The logo box at the top right (Letter: 52 pt from the right, 42 pt from the top, 67 x 53).
        const QImage image = pdftest::renderPage(file, page, 72);
        int red = 0;
        // Rendered at 72 dpi, one pixel is one point, so the box can be used as it stands: x from
        // 493 to 559 and y from 42 to 94.
        for (int y = 42; y < 95; ++y) {
            for (int x = 612 - 52 - 67; x < 612 - 52; ++x) {
                const QColor c = image.pixelColor(x, y);
                red += c.red() > 180 && c.green() < 60 && c.blue() < 60;
            }
        }
        // The box has 67 * 53 = 3551 pixels. A logo of 4 to 3 that keeps its shape fills about 67
        // by 50 of them, so 2680 leaves room for softened edges but not for a logo that is much
        // too small.
        EXPECT_GT(red, 67 * 40) << "page " << page;
    }
}

// Without a customised logo the pages carry the program's own logo, whose name is dark on the
// white page: the logo box holds its green.
TEST_F(PdfReportExport, ProductLogoOnThePagesWithoutCustomisation)
{
    Product::setInstance(std::make_unique<TilloraProduct>());
    // A picture that cannot be loaded would fail the pixel count further down without a hint of
    // the cause, so the logo file is checked first.
    ASSERT_FALSE(QImage(Product::instance()->productIconWithTextPath()).isNull());
    PdfReportGenerator generator(fixture->project->mapService());
    const QString file = QString::fromStdString((out.path() / "logo.pdf").string());
    const ExportResult result = generator.generate({fixture->layer}, QPageSize(QPageSize::A4), file, nullptr);
    // The test product is put back right after the report is made, ahead of the checks on it,
    // because a failing ASSERT leaves the function and later tests would run with the wrong
    // product.
    Product::setInstance(std::make_unique<TestProduct>());
    ASSERT_EQ(result.result, Result::SUCCESS);
    const auto info = pdftest::info(file);
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->creator.startsWith(QStringLiteral("TILLORA ("))) << info->creator.toStdString();
    // The logo box at the top right of every page (A4: 595 pt wide).
    for (int page = 1; page <= info->pages; ++page) {
        const QImage image = pdftest::renderPage(file, page, 72);
        int green = 0;
        for (int y = 0; y < 120; ++y) {
            // A generous corner of 150 by 120 points, since the logo's exact place is not the
            // matter here. 200 green pixels out of 18000 are enough to show that the coloured part
            // was drawn.
            for (int x = 595 - 150; x < 595; ++x) {
                const QColor c = image.pixelColor(x, y);
                green += c.green() > 100 && c.red() < 80 && c.blue() < 80;
            }
        }
        EXPECT_GT(green, 200) << "page " << page;
    }
}

TEST_F(PdfReportExport, IndexLayerPageShowsTheIndexStatistics)
{
    const auto landsat = tillora::testing::sharedData("satellite/L7_ETMs.tif");
    if (!landsat || !QFile::exists(QStringLiteral("/usr/bin/python3"))) {
        GTEST_SKIP() << "Landsat scene or python3 absent";
    }
    // NDVI of the Landsat scene (band 4 near infrared, band 3 red) written by GDAL's Python
    // bindings, and its mean computed by numpy.
    const std::string ndvi = (out.path() / "ndvi.tif").string();
    // Pixels where both bands are zero have no index. They become NaN, which is also the file's
    // no-data value, and nanmean leaves them out, so the expected mean covers valid pixels alone,
    // as the report's has to.
    const std::string script =
        "import numpy as np\nfrom osgeo import gdal\n"
        "s = gdal.Open('" + landsat->string() + "')\n"
        "r = s.GetRasterBand(3).ReadAsArray().astype('float32')\n"
        "n = s.GetRasterBand(4).ReadAsArray().astype('float32')\n"
        "with np.errstate(divide='ignore', invalid='ignore'):\n"
        "    v = np.where(n + r > 0, (n - r) / (n + r), np.nan).astype('float32')\n"
        "d = gdal.GetDriverByName('GTiff').Create('" + ndvi + "', s.RasterXSize, s.RasterYSize, 1, gdal.GDT_Float32)\n"
        "d.SetGeoTransform(s.GetGeoTransform()); d.SetProjection(s.GetProjection())\n"
        "b = d.GetRasterBand(1); b.SetNoDataValue(float('nan')); b.WriteArray(v); d = None\n"
        "print('%.10f' % float(np.nanmean(v)))\n";
    tillora::testing::TempDir scripts;
    scripts.writeFile("ndvi.py", script);
    const auto printed = tillora::testing::runCommandChecked("/usr/bin/python3 '" + (scripts.path() / "ndvi.py").string() + "'");
    // The optional is empty when the command fails, for example when GDAL's Python module is
    // missing, and stod must not be given such a result.
    ASSERT_TRUE(printed) << "python3-gdal failed";
    const double expected = std::stod(*printed);
    // The index type is what gives the page its index wording and the legend checked below; the
    // file itself is an ordinary raster with one band.
    ImageLayer* index = addLayer(ndvi, "NDVI", application::ImageLayerType::INDEX);
    ASSERT_NE(index, nullptr);

    auto pdf = controller(application::exports::PaperSize::A4);
    const QString file = QString::fromStdString((out.path() / "index.pdf").string());
    ASSERT_EQ(run(*pdf, file), Result::SUCCESS);
    QString page;
    // With the added index the project has three layers, on pages 2 to 4. The page is looked up by
    // name, and its picture is kept for viewing.
    for (int p = 2; p <= 4; ++p) {
        const QString text = pdftest::text(file, p);
        if (text.contains(QStringLiteral("NDVI"))) {
            page = text;
            pdftest::renderPage(file, p, 50, artefact(QStringLiteral("index-%1.png").arg(p)));
        }
    }
    ASSERT_FALSE(page.isEmpty());
    EXPECT_TRUE(page.contains(QStringLiteral("Index")));
    EXPECT_TRUE(page.contains(QStringLiteral("Histogram equalization")));
    EXPECT_TRUE(page.contains(QStringLiteral("Histogram and legend")));
    const auto match = QRegularExpression(QStringLiteral("Mean index:\\s+([-0-9.]+)")).match(page);
    ASSERT_TRUE(match.hasMatch()) << page.toStdString();
    // Two independent ways to the same number: numpy's mean of the array and the mean printed by
    // the report.
    EXPECT_NEAR(match.captured(1).toDouble(), expected, 1e-4);
}

TEST_F(PdfReportExport, OperationLayerPagesWithPrescriptionTableAndZoneMap)
{
    // An operation layer over the surface model: 1 m cells in four quadrant zones with rows of
    // empty cells, rates 10 to 40 per square metre.
    const QString base = ApplicationPaths::projectsDataPath() + QStringLiteral("operation_base.tif");
    ASSERT_TRUE(QFile::copy(QString::fromStdString(dsmPath.string()), base));
    QFile::setPermissions(base, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    data::storage::Layer record;
    record.setUuid(QUuid::createUuid());
    record.setDisplayName(QStringLiteral("Spray plan"));
    record.setLayerType(static_cast<int>(application::LayerType::TARGETED_OPERATION));
    record.setImageType(static_cast<int>(application::ImageLayerType::DSM));
    record.setFileName(QStringLiteral("operation_base.tif"));
    // The rates are keyed by zone numbers that start at 0, whereas the zone picture below stores
    // the zones as 1 to 4.
    record.targetedOperationsSettings().setPrescriptionRates({{0, 10.0}, {1, 20.0}, {2, 30.0}, {3, 40.0}});
    record.targetedOperationsSettings().setGridColorset(static_cast<int>(application::ColorMode::RED_GREEN));
    record.targetedOperationsSettings().gridSettings().setCellSize(1.0);
    auto* operation = new OperationLayer(record, fixture->project->imageManager());
    // Needed before the grid is asked for on the next line: the grid is laid over the layer's
    // image.
    ASSERT_TRUE(fixture->project->imageManager()->addGeoTiffImage(operation->id(), base));
    const auto grid = TOpsMapRendererTestAccess::gridDefinitionOf(operation);
    ASSERT_TRUE(grid && grid->numberOfCells() > 0);
    const int n = grid->numberOfCells();
    QImage zones(n, n, QImage::Format_Grayscale8);
    qint64 counted = 0;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            // The right half adds 1 and the lower half adds 2, so the quadrants are 1 and 2 above,
            // 3 and 4 below. With n = 10, row 6 and column 2 give 1 + 0 + 2 = 3. Rows 3, 10, 17
            // and so on are the empty ones.
            const int v = r % 7 == 3 ? 251 : 1 + (c >= n / 2 ? 1 : 0) + (r >= n / 2 ? 2 : 0);
            zones.scanLine(r)[c] = static_cast<uchar>(v);
            // Counts the empty cells too. A cell is one square metre, so the sum is an upper limit
            // in m² for the area checked at the end.
            ++counted;
        }
    }
    // The layer reads its zones from this file, so it is written before the layer joins the
    // project and is exported.
    ASSERT_TRUE(tops::services::zonegridfile::save(zones, zoneGridFilePath(operation)));
    // A field boundary inside the grid and an obstacle.
    if (!operation->annotationModel()) {
        // A new operation layer may have no model for its shapes yet, and the boundary and the
        // obstacle need one to be added to.
        operation->layerItemsController()->createEmptyModel();
    }
    auto* items = qobject_cast<LayerItemsModel*>(operation->annotationModel());
    ASSERT_NE(items, nullptr);
    const QGeoCoordinate centre = TOpsMapRenderer(MapRenderer(nullptr), operation).operationExtent().center();
    // Draws a square around the centre. The radius is the distance to the corners, so the side is
    // radius * √2 and the area 2 * radius²: 450 m² for 15 and 18 m² for 3.
    const auto addShape = [&](const QString& name, geometry::VisualGeometryType type, double radius) {
        auto* shape = new GeometryItem(application::GeometryType::POLYGON);
        shape->setGeoPolygonsSilently({QGeoPolygon({centre.atDistanceAndAzimuth(radius, 315), centre.atDistanceAndAzimuth(radius, 45),
                                                    centre.atDistanceAndAzimuth(radius, 135), centre.atDistanceAndAzimuth(radius, 225)})});
        shape->setVisualType(type);
        // The corners were set silently, so the metric size is worked out here explicitly; the
        // table's areas come from it.
        shape->updateSizeInMetric();
        auto* item = new AnnotationItem(operation); // the annotation model holds annotations
        item->setGeometry(shape);
        item->setDisplayName(name);
        items->addItem(item);
    };
    addShape(QStringLiteral("Field edge"), geometry::VisualGeometryType::BOUNDARY_TOPS, 15);
    addShape(QStringLiteral("Pond"), geometry::VisualGeometryType::OBSTACLE_TOPS, 3);
    // Added last, when the grid, the boundary and the obstacle are in place, so that the project
    // never sees a half-made operation.
    fixture->project->addLayer(operation);

    auto pdf = controller(application::exports::PaperSize::A4);
    const QString file = QString::fromStdString((out.path() / "operation.pdf").string());
    ASSERT_EQ(run(*pdf, file), Result::SUCCESS);
    const auto info = pdftest::info(file);
    ASSERT_TRUE(info);
    // Summary, surface model, orthophoto, the operation, its boundaries map and table, one page
    // of close-ups.
    EXPECT_EQ(info->pages, 7);
    const QString summary = pdftest::text(file, 1);
    // The operation is the third layer by name, so it starts at page 4; its map, table and
    // close-ups follow on 5, 6 and 7.
    EXPECT_TRUE(summary.contains(QRegularExpression(QStringLiteral("Spray plan.*\\s4-7\\s*\\n")))) << summary.toStdString();
    const QString rest = pdftest::text(file, 5) + pdftest::text(file, 6) + pdftest::text(file, 7);
    for (const char* text : {"Boundaries and obstacles", "with 1 boundary(s)", "Field edge", "Pond", "Boundary", "Obstacle"}) {
        EXPECT_TRUE(rest.contains(QString::fromLatin1(text))) << text << "\n" << rest.toStdString();
    }
    // The table's areas are the shapes' own: (15·√2)² and (3·√2)² m², within the map projection's scale.
    for (const auto& [name, squareMetres] : {std::pair{"Field edge", 450.0}, std::pair{"Pond", 18.0}}) {
        const QRegularExpressionMatch row =
            QRegularExpression(QString::fromLatin1(name) + QStringLiteral("\\s+(?:Boundary|Obstacle)\\s+([0-9.,]+) m²")).match(rest);
        ASSERT_TRUE(row.hasMatch()) << name << "\n" << rest.toStdString();
        // Half a per cent is allowed: 2.25 m² for the field edge and 0.09 m² for the pond.
        EXPECT_NEAR(QLocale().toDouble(row.captured(1)), squareMetres, 0.005 * squareMetres) << name << " " << row.captured(0).toStdString();
    }
    QString page;
    for (int p = 2; p <= info->pages; ++p) {
        const QString text = pdftest::text(file, p);
        pdftest::renderPage(file, p, 50, artefact(QStringLiteral("operation-%1.png").arg(p)));
        // The first page after the summary that names the layer is the operation's own; the later
        // ones name it too and must not replace it.
        if (page.isEmpty() && text.contains(QStringLiteral("Spray plan"))) {
            page = text;
        }
    }
    ASSERT_FALSE(page.isEmpty());
    EXPECT_TRUE(page.contains(QStringLiteral("Targeted operation and prescription")));
    EXPECT_TRUE(page.contains(QStringLiteral("Prescription table")));
    EXPECT_TRUE(page.contains(QStringLiteral("Cell size")));
    EXPECT_TRUE(page.contains(QStringLiteral("1.000 m")));
    // The cells are cut to the field edge less the pond, as the exported files hold them: squares
    // of (15·√2)² and (3·√2)² m², within the map projection's scale.
    auto* model = operation->zoneDataModel();
    ASSERT_NE(model, nullptr);
    // First the coarse limit, which shows that cells were cut away at all, then the exact area of
    // 432 m² with a tolerance of 2.16 m².
    EXPECT_LT(model->totalArea(), double(counted));
    EXPECT_NEAR(model->totalArea(), 450.0 - 18.0, 0.005 * 432.0);
    // The model's own sum is formatted with the helper for local units, so the test holds for
    // metric and other unit settings. The text is escaped because its decimal point would
    // otherwise match any character.
    const QString total = MeasurementSystemHelper::instance()->areaToLocalUnitsString(model->totalArea(), 3);
    EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("Total:\\s+") + QRegularExpression::escape(total))))
        << page.toStdString();
    // Each zone's rate per hectare as the prescription helpers convert it, with its amount.
    for (int zone = 0; zone < 4; ++zone) {
        // The same rates as in the settings above: 10 for zone 0 up to 40 for zone 3.
        const double rate = 10.0 * (zone + 1);
        EXPECT_TRUE(page.contains(utils::ratePerAreaString(tops::common::PrescriptionUnit::VOLUME, rate, false, 2)))
            << zone << "\n" << page.toStdString();
        // The amount is the zone's area after the cut times its rate, so a table that used the
        // area of the uncut zone would fail here.
        const double area = model->areas().at(std::size_t(zone));
        EXPECT_TRUE(page.contains(utils::displayAmountString(tops::common::PrescriptionUnit::VOLUME, area * rate, false, 2)));
    }
    // The applied area in the area format of the table's cells: the number without its unit.
    const QString applied =
        QStringLiteral("Applied area\\s+")
        + QRegularExpression::escape(MeasurementSystemHelper::instance()->areaToLocalUnitsString(model->appliedArea(), 3));
    EXPECT_TRUE(page.contains(QRegularExpression(applied))) << page.toStdString();
    const QString unit = MeasurementSystemHelper::instance()->areaUnitText();
    EXPECT_FALSE(page.contains(QRegularExpression(applied + QStringLiteral("\\s*") + unit + QStringLiteral("\\b"))))
        << page.toStdString();
}

namespace {

// A layer of the project that is no image layer.
class ZonationLayer : public AbstractLayer {
public:
    // Passes fixed values to the base class and leaves the rest empty; the test that uses it needs
    // the layer type and the name.
    ZonationLayer()
        : AbstractLayer(QStringLiteral("Zones"), QUuid::createUuid(), application::LayerType::ZONATION,
                        application::LayerCreationType::UNKNOWN, {}, {})
    {
    }
};

// A controller whose report generator cannot be made.
class NoGeneratorController : public exportUI::controllers::AbstractPdfController {
protected:
    // The test hands the selector over itself, so there is nothing to set up here.
    void initLayerSelector() override {}
    // Makes doExport fail before work is handed to a pool thread, which is the path that both
    // tests below take.
    bool createReportGenerator() override { return false; }
    bool hasSelectedAnnotationColors() const override { return false; }
};

} // namespace

TEST_F(PdfReportExport, ExportWithoutGeneratorEndsAsFailedAndCanRunAgain)
{
    NoGeneratorController pdf;
    exportUI::controllers::AbstractPdfControllerTestAccess::setLayerSelector(pdf, new commonUI::utils::LayerSelector(&pdf));
    // The spies are made before the export, because the failure is reported while doExport is
    // still running.
    QSignalSpy notifications(NotificationService::instance(), &NotificationService::notificationChanged);
    QSignalSpy completed(ProgressService::instance(), &ProgressService::requestCompleteProgress);
    const QString file = QString::fromStdString((out.path() / "none.pdf").string());
    pdf.doExport(QUrl::fromLocalFile(file));
    // No event loop is needed for this count: the notification has been sent by the time doExport
    // returns.
    ASSERT_EQ(notifications.count(), 1);
    EXPECT_EQ(notifications.first().at(0).value<NotificationDataPtr>()->code, notification::Code::EXPORT_FAILED);
    EXPECT_EQ(completed.count(), 1); // the progress does not stay open
    EXPECT_FALSE(exportUI::controllers::AbstractPdfControllerTestAccess::exportRunning(pdf));
    EXPECT_FALSE(QFile::exists(file));
    // A second call to the same controller. If the first had left it in the running state, neither
    // count would go up to two.
    pdf.doExport(QUrl::fromLocalFile(file));
    EXPECT_EQ(completed.count(), 2);
    EXPECT_EQ(notifications.count(), 2);
}

TEST_F(PdfReportExport, TermsCheckLogsALayerThatIsNoImageLayerAndExportsAnyway)
{
    // A checked entry whose layer is no image layer (it has data: its file is there).
    ZonationLayer zones;
    // An empty list is enough content: what matters is that the file exists, because a layer
    // without its file would not be listed as checked.
    QFile items(ApplicationPaths::projectsDataPath() + QStringLiteral("zones.json"));
    ASSERT_TRUE(items.open(QIODevice::WriteOnly));
    items.write("[]");
    items.close();
    zones.setFileName(QStringLiteral("zones.json"));
    NoGeneratorController pdf;
    exportUI::controllers::AbstractPdfControllerTestAccess::setLayerSelector(pdf, new commonUI::utils::LayerSelector(&pdf));
    // The entry is put into the model directly, since this layer is not part of a project. The
    // layer is cast to QObject* so that the variant holds that type. It is declared before the
    // controller and so outlives the selector that points to it.
    exportUI::controllers::AbstractPdfControllerTestAccess::layerSelector(pdf)->layersCheckableModel()->setItems(
        {CheckableItem(zones.displayName(), true, QVariant::fromValue(static_cast<QObject*>(&zones)), true)});
    // Makes sure that the layer reaches the terms check; with an empty list the log line would be
    // missing for another reason.
    ASSERT_EQ(exportUI::controllers::AbstractPdfControllerTestAccess::layerSelector(pdf)->checkedLayers(false), QList<AbstractLayer*>{&zones});
    QSignalSpy notifications(NotificationService::instance(), &NotificationService::notificationChanged);
    // The capture starts before the call, because the line is written while showTermsAndExport
    // runs.
    tillora::testing::LogCapture log(1);
    pdf.showTermsAndExport(QUrl::fromLocalFile(QString::fromStdString((out.path() / "terms.pdf").string())));
    EXPECT_TRUE(log.contains("ERROR") && log.contains("Export: Cannot extract ImageLayer.")) << log.text();
    // No layer asks for usage terms: the export ran at once (and failed here for want of a generator).
    ASSERT_EQ(notifications.count(), 1);
    EXPECT_EQ(notifications.first().at(0).value<NotificationDataPtr>()->code, notification::Code::EXPORT_FAILED);
}

// The generator with its chosen reference layer in view.
struct ReferenceLayerProbe : PdfReportGenerator {
    using PdfReportGenerator::PdfReportGenerator;
    // Opens the base class's protected pointer for reading. The generator chooses the layer but
    // does not own it.
    AbstractLayer* reference() const { return referenceLayer; }
};

TEST_F(PdfReportExport, CancelledGeneratorLeavesNoFileAndAnEarlierOneAsItWas)
{
    // Cancelled before the statistics pass: no summary, no page count, nothing listed, and the
    // earlier report of that name is not replaced by a half-painted one.
    PdfReportGenerator generator(fixture->project->mapService());
    const QString file = QString::fromStdString((out.path() / "cancelled.pdf").string());
    {
        QFile earlier(file);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier report");
    }
    // Set before generate and still in force inside it, so the generator does not clear the flag
    // itself; starting the progress is left to the caller.
    ProgressService::instance()->cancelProgress();
    const ExportResult result = generator.generate({fixture->layer, dsm}, QPageSize(QPageSize::A4), file, nullptr);
    // Done before the checks, so that a failing ASSERT cannot leave the cancel in force for the
    // following tests.
    ProgressService::instance()->startProgress(0); // clears the cancel for the tests after this one
    ProgressService::instance()->stopProgress();
    EXPECT_EQ(result.result, Result::CANCELLED);
    EXPECT_EQ(result.pageCount, 0);
    // A cancelled run lists no file, whereas the run with an empty layer list below succeeds and
    // names its target.
    EXPECT_TRUE(result.files.isEmpty());
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("an earlier report"));
}

TEST_F(PdfReportExport, EmptyLayerListSucceedsWithoutPages)
{
    ReferenceLayerProbe generator(fixture->project->mapService());
    const QString file = QString::fromStdString((out.path() / "empty.pdf").string());
    const ExportResult result = generator.generate({}, QPageSize(QPageSize::Letter), file, nullptr);
    // Nothing to draw is not an error. The count of 0 tells the caller that no page was made, and
    // the target is listed all the same.
    EXPECT_EQ(result.result, Result::SUCCESS);
    EXPECT_EQ(result.pageCount, 0);
    EXPECT_EQ(result.files, QList<QString>{file});
    // The largest orthomosaic of the project is the reference layer.
    EXPECT_TRUE(generator.selectReferenceLayer({dsm}));
    // Only the surface model was handed in, so the orthophoto can have come only from the project
    // that the map service belongs to.
    EXPECT_EQ(generator.reference(), fixture->layer);
}
