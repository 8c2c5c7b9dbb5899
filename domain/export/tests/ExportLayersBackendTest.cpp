// Layer exports of an open project holding the real orthophoto, surface model and an NDVI made
// by gdal_calc from the Landsat scene: task plan and weights, the written files read back by
// gdalinfo (data checksums equal the sources', colour files four Byte bands, legends 1000 px
// wide), the free-space and overwrite questions, cancellation and failures.
#include "export/layers/ExportLayersBackend.h"
#include "ApplicationPathsTestAccess.h"

#include "ExportFileChecks.h"
#include "ProjectFixture.h"
#include "RenderTestSupport.h"

#include "core/ApplicationPaths.h"
#include "core/FileService.h"
#include "core/NotificationService.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/ImageLayer.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "mixpanel/helpers/MixpanelEventsTestAccess.h"

#include "testing/Command.h"
#include "testing/QmlTestSupport.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"
#include "testing/TextScan.h"
#include "FileServiceTestAccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QDeadlineTimer>
#include <QTest>

#include <gtest/gtest.h>


using application::exports::ImageScale;
using application::exports::LayerExportType;
using application::exports::OverviewsType;
using exportChecks::shellQuoted;
using tillora::testing::hasCommand;
using tillora::testing::runCommand;

using exportChecks::waitUntil;

// The run the backend started and the weights of the tasks it planned.
struct ExportLayersBackendProbe {
    // A borrowed pointer that is null until a run has been started. The tests use this to see that
    // a question or an error held the export back.
    static Workflow* workflow(const ExportLayersBackend& backend) { return backend.workflow.get(); }
    static std::vector<float> plannedWeights(const ExportLayersBackend& backend) { return backend.weights; }
};

namespace {

// rootProvider is a plain function without access to the fixture, so SetUp stores the temporary
// folder here before registering it.
QString g_root;
QString rootProvider() { return g_root; }


// Checksums are computed from the pixels of each band, so two files compare equal even if their
// compression, tags or tiling differ.
std::vector<std::string> checksums(const std::string& path)
{
    const std::string info = runCommand("gdalinfo -checksum " + shellQuoted(path) + " 2>/dev/null");
    return tillora::testing::valuesAfter(info, "Checksum=", tillora::testing::kDigits);
}

int byteBands(const std::string& path)
{
    const std::string info = runCommand("gdalinfo " + shellQuoted(path) + " 2>/dev/null");
    return tillora::testing::gdalinfoBandsOfType(info, "Byte");
}

// Sorted by name, which the expected lists rely on. A folder that does not exist gives an empty
// list, so tests may ask before anything is written.
QStringList exportedFiles(const QString& folder)
{
    return QDir(folder).entryList({"*.tif", "*.png"}, QDir::Files, QDir::Name);
}

} // namespace

class ExportLayersBackendTest : public ::testing::Test {
protected:
    // The data folder is redirected before the project is opened, so the project's files land in
    // the temporary folder. The notification handlers are connected last, which keeps messages
    // from the set-up out of the lists.
    void SetUp() override
    {
        tillora::testing::guiApplication();
        ortho = rendertest::orthophoto();
        const auto dsm = tillora::testing::sharedData("fieldimager_dsm/EX_DSM1.tif");
        const auto landsat = tillora::testing::sharedData("satellite/L7_ETMs.tif");
        if (!ortho || !dsm || !landsat)
            GTEST_SKIP() << "shared data (orthophoto, EX_DSM1, L7_ETMs) is not present";
        if (!hasCommand("gdal_calc.py") || !hasCommand("gdalinfo"))
            GTEST_SKIP() << "gdal_calc.py or gdalinfo missing";
        g_root = QString::fromStdString((dir.path() / "AppData").string());
        ApplicationPathsTestAccess::setPlatformDataLocationProvider(&rootProvider);
        // Stands in for the file browser: the address is recorded, no window opens, and true
        // reports success to the caller.
        fileService::setUrlOpener([this](const QUrl& url) {
            opened << url;
            return true;
        });
        // Landsat 7 bands 3 (red) and 4 (near infrared).
        ndviPath = dir.path() / "ndvi.tif";
        // For band 4 = 100 and band 3 = 50 the result is 50 / 150 = 0.333. The cast to float keeps
        // a darker band 4 from wrapping round in unsigned arithmetic, and 1e-9 avoids 0 / 0 where
        // both bands are zero.
        runCommand("gdal_calc.py --quiet -A " + shellQuoted(landsat->string()) + " --A_band=4 -B " +
                   shellQuoted(landsat->string()) + " --B_band=3 --type=Float32 --NoDataValue=-9999 --outfile=" +
                   shellQuoted(ndviPath.string()) + " --calc='(A.astype(float)-B)/(A.astype(float)+B+1e-9)' 2>&1");
        // The result of the command above is not looked at, so the file itself shows whether the
        // calculation worked.
        ASSERT_TRUE(std::filesystem::exists(ndviPath));
        open = std::make_unique<rendertest::OpenProject>(*ortho);
        surface = open->addImageLayer(*dsm, "Surface", application::ImageLayerType::DSM);
        ndvi = open->addImageLayer(ndviPath, "NDVI", application::ImageLayerType::INDEX);
        ASSERT_NE(surface, nullptr);
        ASSERT_NE(ndvi, nullptr);
        out = QString::fromStdString((dir.path() / "out").string());
        QDir().mkpath(out);
        // The service outlives the fixture and the lambda holds `this`, so the connection is kept
        // and cut in TearDown.
        connection = QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged,
                                      [this](NotificationDataPtr n) { notifications << n; });
        noticeConnection = QObject::connect(NotificationService::instance(), &NotificationService::noticeShown,
                                            [this](const QString& text) { notices << text; });
    }
    // Also runs when SetUp skipped early; disconnecting an empty connection and resetting a null
    // pointer do nothing then. The project is closed before the data folder goes back to its
    // default, so closing still sees the temporary paths.
    void TearDown() override
    {
        QObject::disconnect(connection);
        QObject::disconnect(noticeConnection);
        open.reset();
        fileService::setUrlOpener({});
        ApplicationPathsTestAccess::setPlatformDataLocationProvider(nullptr);
    }

    // The defaults avoid every question: one needed byte raises no space warning, and the fresh
    // folder holds nothing to overwrite. Tests change single fields to provoke a question.
    ExportLayersOptions options(LayerExportType type, ImageScale scale = ImageScale::SCALE_100) const
    {
        ExportLayersOptions o;
        o.exportType = static_cast<int>(type);
        o.overviewsType = static_cast<int>(OverviewsType::NONE);
        o.scaleType = static_cast<int>(scale);
        o.destination = QUrl::fromLocalFile(out);
        o.neededBytes = 1;
        return o;
    }
    // Waits for the end of a started export (the backend handles it first, being connected to the
    // workflow first); the workflow's result, or none when no workflow ran or it did not end.
    static std::optional<application::Result> waitForEnd(ExportLayersBackend& backend)
    {
        Workflow* workflow = ExportLayersBackendProbe::workflow(backend);
        if (!workflow)
            return std::nullopt;
        // A workflow that has already ended would not send the signal again, and waiting for it
        // would use up the whole two minutes.
        if (workflow->isRunning()) {
            // wait() runs the event loop, which lets the workflow's signals be delivered in this
            // thread.
            QSignalSpy ended(workflow, &Workflow::uiProcessFinished);
            if (!ended.wait(120000))
                return std::nullopt;
        }
        return workflow->report().result();
    }
    bool hasNotification(notification::Code code) const
    {
        return std::any_of(notifications.begin(), notifications.end(), [code](const auto& n) { return n->code == code; });
    }
    // Searches from the newest entry, because a test may raise the same question twice and must
    // answer the latest one. Returns null if the code was not seen.
    NotificationDataPtr lastNotification(notification::Code code) const
    {
        for (auto it = notifications.rbegin(); it != notifications.rend(); ++it)
            if ((*it)->code == code)
                return *it;
        return nullptr;
    }

    std::optional<std::filesystem::path> ortho;
    std::filesystem::path ndviPath;
    // Declared before `open`, so it is destroyed after the project that uses files in it.
    tillora::testing::TempDir dir;
    std::unique_ptr<rendertest::OpenProject> open;
    // Plain pointers obtained from the open project; the fixture does not delete them, and they
    // must not be used after open.reset().
    ImageLayer* surface = nullptr;
    ImageLayer* ndvi = nullptr;
    QString out;
    QList<QUrl> opened;
    QList<NotificationDataPtr> notifications;
    QStringList notices;
    QMetaObject::Connection connection;
    QMetaObject::Connection noticeConnection;
};

TEST_F(ExportLayersBackendTest, BothKindsWithLegendsReadBackByGdal)
{
    ExportLayersBackend backend;
    backend.startExport({open->layer, ndvi}, options(LayerExportType::BOTH));
    ASSERT_EQ(waitForEnd(backend), application::Result::SUCCESS);
    // The analytics event of the export must be closed by the time the run has succeeded.
    EXPECT_FALSE(MixpanelEventsTestAccess::isPending(application::mixpanel::MixpanelEventType::ITEMS_EXPORTED));

    // One orthomosaic and one index with BOTH: share 0.5, 0.95 of it split 0.1 / 0.9, legend 0.05.
    const std::vector<float> expected{0.0475f, 0.4275f, 0.0475f, 0.4275f, 0.025f};
    // 0.5 x 0.95 x 0.1 = 0.0475, 0.5 x 0.95 x 0.9 = 0.4275 and 0.5 x 0.05 = 0.025. There is one
    // legend weight because the orthomosaic gets no legend, so the sum here is 0.975.
    const std::vector<float> weights = ExportLayersBackendProbe::plannedWeights(backend);
    // Must stop the test on a mismatch, since the loop indexes both vectors.
    ASSERT_EQ(weights.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(weights[i], expected[i], 1e-6) << i;

    // The chosen folder is not named like the project: a "Farm" folder inside it.
    const QString folder = out + "/Farm";
    EXPECT_EQ(exportedFiles(folder), QStringList({"Field 1.data.tif", "Field 1.rgb.tif", "NDVI.data.tif",
                                                  "NDVI.legend.png", "NDVI.rgb.tif"}));
    // At full size the data file has to carry the source's pixel values unchanged, band by band.
    EXPECT_EQ(checksums((folder + "/Field 1.data.tif").toStdString()), checksums(ortho->string()));
    EXPECT_EQ(checksums((folder + "/NDVI.data.tif").toStdString()), checksums(ndviPath.string()));
    // The colour renderings, written in place by the raster writers: four 8-bit bands, the last
    // the alpha band that keeps which pixels are valid exactly.
    for (const char* rgb : {"/Field 1.rgb.tif", "/NDVI.rgb.tif"}) {
        const std::string file = (folder + rgb).toStdString();
        EXPECT_EQ(byteBands(file), 4) << rgb;
        const std::string info = runCommand("gdalinfo " + shellQuoted(file) + " 2>/dev/null");
        EXPECT_NE(info.find("ColorInterp=Alpha"), std::string::npos) << info;
    }
    const QImage legend(folder + "/NDVI.legend.png");
    EXPECT_EQ(legend.width(), 1000);
    EXPECT_TRUE(legend.hasAlphaChannel());
    // The folder is shown in the file browser, and the notice says the export finished there.
    ASSERT_EQ(opened.size(), 1);
    // Cleaned first, so a trailing or doubled slash in the address does not matter.
    EXPECT_EQ(QDir::cleanPath(opened.first().toLocalFile()), folder);
    EXPECT_EQ(notices, QStringList({"Export finished: the files are in " + QDir::cleanPath(folder)}));
    EXPECT_TRUE(notifications.isEmpty());
}

TEST_F(ExportLayersBackendTest, SurfaceModelAtAQuarterWithOverviews)
{
    ExportLayersBackend backend;
    // SCALE_25 divides each side by 4: a raster of 400 x 300 pixels would become 100 x 75, a
    // sixteenth of the pixels.
    auto o = options(LayerExportType::BOTH, ImageScale::SCALE_25);
    o.overviewsType = static_cast<int>(OverviewsType::EMBEDDED);
    // A folder already named like the project is used as it is.
    QDir().mkpath(out + "/Farm");
    o.destination = QUrl::fromLocalFile(out + "/Farm");
    backend.startExport({surface}, o);
    ASSERT_EQ(waitForEnd(backend), application::Result::SUCCESS);
    const QString folder = out + "/Farm";
    EXPECT_EQ(exportedFiles(folder), QStringList({"Surface.data.tif", "Surface.legend.png", "Surface.rgb.tif"}));
    EXPECT_FALSE(QDir(folder + "/Farm").exists());
    // Against GDAL's own quarter-size reduction with the nearest pixel.
    const std::string reduced = (dir.path() / "quarter.tif").string();
    // The project's file for the layer is the reference, so both reductions start from the same
    // pixels. Nearest neighbour picks existing values and does not blend them, which makes equal
    // checksums possible.
    const std::string source = (ApplicationPaths::projectsDataPath() + surface->fileName()).toStdString();
    runCommand("gdal_translate -q -r nearest -outsize 25% 25% " + shellQuoted(source) + " " + shellQuoted(reduced));
    EXPECT_EQ(checksums((folder + "/Surface.data.tif").toStdString()), checksums(reduced));
    const std::string info = runCommand("gdalinfo " + shellQuoted((folder + "/Surface.data.tif").toStdString()));
    EXPECT_NE(info.find("Overviews:"), std::string::npos);
    EXPECT_EQ(QImage(folder + "/Surface.legend.png").width(), 1000);
}

TEST_F(ExportLayersBackendTest, OverwriteQuestionCoversBothPathsOfEveryLayer)
{
    QDir().mkpath(out + "/Farm");
    // The text "earlier" serves as a marker: the last check reads it back to show that the file
    // was not touched.
    QFile earlier(out + "/Farm/Surface.data.tif");
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();

    ExportLayersBackend backend;
    // Only the colour file is wanted, but the existing data file still asks.
    backend.startExport({surface}, options(LayerExportType::RGB));
    const NotificationDataPtr question = lastNotification(notification::Code::CONFIRM_TO_OVERWRITE_FILES);
    ASSERT_NE(question, nullptr);
    // No workflow exists while the question is open, so nothing can have been written before the
    // answer.
    EXPECT_EQ(ExportLayersBackendProbe::workflow(backend), nullptr);
    // The callback is called directly in place of a click on the button.
    question->optionCallbacks[notification::NO]();
    EXPECT_EQ(ExportLayersBackendProbe::workflow(backend), nullptr);
    EXPECT_FALSE(QFileInfo::exists(out + "/Farm/Surface.rgb.tif"));

    // A selected entry that is no image layer is written nowhere, but its paths are looked at too.
    AbstractLayer* boundaries = open->project->boundaryLayer();
    ASSERT_NE(boundaries, nullptr);
    const QString boundaryName = boundaries->displayName();
    ASSERT_FALSE(boundaryName.isEmpty());
    // With the file renamed, no path of the surface layer is taken any more, so the question can
    // come only from the boundary layer's name.
    ASSERT_TRUE(QFile::rename(out + "/Farm/Surface.data.tif", out + "/Farm/" + boundaryName + ".rgb.tif"));
    // Counted because lastNotification() would also find the question from the first part and hide
    // that no new one came.
    const qsizetype asked = notifications.size();
    backend.startExport({boundaries, surface}, options(LayerExportType::RGB));
    ASSERT_EQ(notifications.size(), asked + 1);
    EXPECT_EQ(notifications.last()->code, notification::Code::CONFIRM_TO_OVERWRITE_FILES);
    notifications.last()->optionCallbacks[notification::NO]();
    // Puts the file back under its first name, which `earlier` still refers to, so the next export
    // asks again and the final read finds it.
    ASSERT_TRUE(QFile::rename(out + "/Farm/" + boundaryName + ".rgb.tif", out + "/Farm/Surface.data.tif"));

    backend.startExport({surface}, options(LayerExportType::RGB));
    lastNotification(notification::Code::CONFIRM_TO_OVERWRITE_FILES)->optionCallbacks[notification::YES]();
    ASSERT_EQ(waitForEnd(backend), application::Result::SUCCESS);
    EXPECT_EQ(byteBands((out + "/Farm/Surface.rgb.tif").toStdString()), 4);
    earlier.open(QIODevice::ReadOnly);
    // Agreeing to overwrite covers the files the run writes. An RGB export writes no data file, so
    // the old one keeps its content.
    EXPECT_EQ(earlier.readAll(), QByteArray("earlier"));
}

TEST_F(ExportLayersBackendTest, LowSpaceWarningLetsTheUserGoOnOrDrop)
{
    ExportLayersBackend backend;
    auto o = options(LayerExportType::DATA);
    // 2 to the power of 60 bytes is an exbibyte, more than a test disk has free. The cast comes
    // before the shift because a 32-bit int would overflow.
    o.neededBytes = qint64(1) << 60;
    backend.startExport({surface}, o);
    NotificationDataPtr warning = lastNotification(notification::Code::LOW_DISK_SPACE_FOR_LAYER_EXPORT);
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->type, notification::Type::WARNING);
    // The placeholder must have been replaced by a value before the message is shown.
    EXPECT_FALSE(warning->message.contains("%1"));
    warning->optionCallbacks[notification::CANCEL]();
    EXPECT_EQ(ExportLayersBackendProbe::workflow(backend), nullptr);

    // The earlier refusal is not remembered: the same backend asks again, and this time the answer
    // starts the run.
    backend.startExport({surface}, o);
    lastNotification(notification::Code::LOW_DISK_SPACE_FOR_LAYER_EXPORT)->optionCallbacks[notification::YES]();
    ASSERT_EQ(waitForEnd(backend), application::Result::SUCCESS);
    EXPECT_TRUE(QFileInfo::exists(out + "/Farm/Surface.data.tif"));
}

TEST_F(ExportLayersBackendTest, CancelRemovesEveryFileOfTheRun)
{
    ExportLayersBackend backend;
    backend.startExport({open->layer, surface, ndvi}, options(LayerExportType::BOTH));
    ASSERT_NE(ExportLayersBackendProbe::workflow(backend), nullptr);
    // Cancel once something has been written.
    ASSERT_TRUE(waitUntil([&] { return !exportedFiles(out + "/Farm").isEmpty() || !ExportLayersBackendProbe::workflow(backend)->isRunning(); }, 60000));
    ExportLayersBackendProbe::workflow(backend)->cancel();
    const auto result = waitForEnd(backend);
    ASSERT_TRUE(result.has_value());
    // A cancel that comes too late has no effect on a finished run, so that outcome is skipped and
    // not counted as a failure.
    if (*result == application::Result::SUCCESS)
        GTEST_SKIP() << "the export ended before the cancel arrived";
    EXPECT_EQ(*result, application::Result::CANCELLED);
    // Finished files of the run have to go as well as the one being written, and the folder is not
    // opened for the user.
    EXPECT_EQ(exportedFiles(out + "/Farm"), QStringList());
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(ExportLayersBackendTest, UnreadableLayerMakesTheRunIncomplete)
{
    // The surface model's file is replaced by bytes that are no GeoTIFF.
    QFile file(ApplicationPaths::projectsDataPath() + surface->fileName());
    // Done after SetUp has added the layer, so adding it worked on a valid raster and the export
    // is the first to meet the bad bytes.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("no tiff");
    file.close();
    ExportLayersBackend backend;
    backend.startExport({surface, ndvi}, options(LayerExportType::BOTH));
    // One bad layer does not stop the run: the NDVI after it is still written and the result is
    // INCOMPLETE, not a failure. The folder is not opened in that case.
    ASSERT_EQ(waitForEnd(backend), application::Result::INCOMPLETE);
    EXPECT_TRUE(hasNotification(notification::Code::EXPORT_INCOMPLETE));
    EXPECT_TRUE(QFileInfo::exists(out + "/Farm/NDVI.data.tif"));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(ExportLayersBackendTest, FolderThatCannotBeMadeWritesNothing)
{
    ExportLayersBackend backend;
    auto o = options(LayerExportType::DATA);
    // A plain file stands where a folder is expected, so "Farm" cannot be created beneath it.
    // Unlike removed write permission, this also stops root.
    QFile blocker(out + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    o.destination = QUrl::fromLocalFile(out + "/file");
    backend.startExport({surface}, o);
    EXPECT_EQ(ExportLayersBackendProbe::workflow(backend), nullptr);
    EXPECT_TRUE(hasNotification(notification::Code::EXPORT_FAILED));
}

TEST_F(ExportLayersBackendTest, EmptySelectionSucceedsWithoutFiles)
{
    ExportLayersBackend backend;
    // With no tasks the run still starts and ends, and waitForEnd gets a result rather than
    // nullopt. The list is empty whether or not the folder was created.
    backend.startExport({}, options(LayerExportType::BOTH));
    ASSERT_EQ(waitForEnd(backend), application::Result::SUCCESS);
    EXPECT_EQ(exportedFiles(out + "/Farm"), QStringList());
}

TEST_F(ExportLayersBackendTest, LayersOfTheSameNameWriteDistinctFiles)
{
    // Both layers now share one display name, so their output paths would be the same without a
    // distinguishing number.
    ndvi->setDisplayName("Surface");
    ExportLayersBackend backend;
    backend.startExport({surface, ndvi}, options(LayerExportType::DATA));
    ASSERT_EQ(waitForEnd(backend), application::Result::SUCCESS);
    // The number is part of the base name, so a layer's data file and legend stay together.
    // "Surface (2)" sorts first because a space comes before a dot.
    EXPECT_EQ(exportedFiles(out + "/Farm"), QStringList({"Surface (2).data.tif", "Surface (2).legend.png",
                                                         "Surface.data.tif", "Surface.legend.png"}));
    // Shows which layer received the number: the second one in the selection, the NDVI.
    EXPECT_EQ(checksums((out + "/Farm/Surface (2).data.tif").toStdString()), checksums(ndviPath.string()));
}
