// The headless operation "import::process" through scan, processing and layers, with a scripted
// pipeline that writes small real GeoTIFF outputs where the run asks for them.
#include "OperationWatch.h"
#include "common/CommandLineOutcome.h"
#include "import/ImportModule.h"
#include "import/CorvinaPipeline.h"
#include "import/ProcessingAnalytics.h"
#include "import/ProcessingOptions.h"

#include "CommandLineFixture.h"

#include "GeoTiffFixtures.h"
#include "ProjectLayers.h"
#include "ReportRecords.h"
#include "ScriptedPipeline.h"

#include "core/ApplicationPaths.h"
#include "common/Product.h"
#include "core/NotificationService.h"
#include "mixpanel/MixpanelService.h"
#include "TestProduct.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayersListModel.h"
#include "testing/SharedData.h"
#include "utils/Log.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <stdexcept>

using application::imports::ImportModule;
using import::helpers::CommandLineOptionsHelper;

namespace {

// Makes the parent folders as needed and writes a single byte, which is enough where only the name
// and extension matter, because the scripted pipeline supplies the report. A failed assertion here
// ends this helper, not the calling test.
void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

// A report of `count` usable captures of one supported camera.
corv::pipeline::DatasetReport usableReport(const QStringList& paths)
{
    corv::pipeline::DatasetReport report;
    // The camera carries no list of captures. Tests that need more detail, such as a camera name
    // or a second camera, edit the returned report.
    report.cameras.push_back(reportRecords::camera(true, "DJI", "FC6310", "", "8.8", "5472x3648", ""));
    for (const QString& path : paths) {
        // Every capture starts at the same place, 45, -93, so the distance between them is zero.
        // Tests about spread or missing positions move single captures afterwards, and the others
        // then form the flight.
        auto capture = reportRecords::capture(45.0, -93.0, 300.0, {path});
        capture.time = "2023:06:01 16:31:59";
        report.captures.push_back(capture);
    }
    return report;
}

// The stitching step of a run: an RGB orthomosaic and a flat surface model where the run asks.
ScriptedPipeline::Action stitchRgb(int width, int height, float surface)
{
    // Step 8 is the one the failure reasons call STITCH. The output paths are read from the run's
    // settings when the step executes, since they do not exist yet when the script is written. The
    // sizes are captured by value because this helper has returned by then. A 640 x 480 mosaic
    // gets a 320 x 240 surface model.
    return {8, [width, height, surface](ScriptedPipeline& pipeline) {
                const auto& settings = pipeline.record().settings;
                ASSERT_TRUE(fixtures::writeRgbGeoTiff(settings.orthomosaicPath, width, height));
                ASSERT_TRUE(fixtures::writeFloatGeoTiff(settings.dsmPath, width / 2, height / 2, surface));
                // Writing the files is not enough: the run learns of its results through these two
                // members. If a write above fails, the assertion leaves the lambda first and no
                // output is announced.
                pipeline.outputs = {settings.orthomosaicPath};
                pipeline.dsm = settings.dsmPath;
            }};
}

struct Scenario {
    const char* name;
    std::function<void(ScriptedPipeline&)> setUp; // null: no pipeline in this build
    const char* reasonStart;                      // null: the run succeeds
};

} // namespace

// Runs the real import operation from command line to layers and swaps only the pipeline beneath
// it. A test describes the pipeline in a set-up callback, run or runReal installs the matching
// factory, and the shared runOperation parses the options, builds a project and waits for the end.
// The returned project and operation are then inspected for layers, failure, warnings and notes.
class HeadlessImport : public ::testing::Test {
protected:
    // The factory is global and the one installed by run captures this fixture. Left in place, it
    // could be called by a later test after the fixture is gone.
    void TearDown() override { import::setPipelineFactory({}); }

    // Runs the operation on a fresh project and returns it with the operation.
    std::pair<std::unique_ptr<Project>, std::shared_ptr<data::common::CommandLineOperation>> run(
        const QString& folder, std::function<void(ScriptedPipeline&)> setUp, const ProjectDependencies& dependencies = {})
    {
        // The callback is copied into the factory and runs once for each pipeline made, at the
        // time the import asks for it. What it captures by reference must therefore live until run
        // returns, which holds for locals of the calling test. An empty callback selects the
        // branch below, whose factory yields a null pipeline.
        if (setUp)
            import::setPipelineFactory([this, setUp](const corv::config::Config& configuration, const QString&) {
                // Stores a copy, so the configuration can still be examined after the pipeline and
                // the project are gone. The number of entries also tells how many pipelines were
                // made since the list was last cleared.
                madeWith.push_back(configuration);
                auto pipeline = std::make_unique<ScriptedPipeline>();
                setUp(*pipeline);
                // Ownership passes to the import code, so a test cannot keep a pointer to the
                // pipeline. Tests that look at it afterwards take its shared record inside their
                // set-up callback.
                return pipeline;
            });
        else // a pipeline that cannot be made
            import::setPipelineFactory([](const corv::config::Config&, const QString&) { return std::unique_ptr<import::ProcessingPipeline>(); });
        return runOperation(folder, 20000, dependencies);
    }

    // The configuration of every pipeline made, in order.
    std::vector<corv::config::Config> madeWith;

    // The same with the real pipeline, on real photos.
    std::pair<std::unique_ptr<Project>, std::shared_ptr<data::common::CommandLineOperation>> runReal(const QString& folder)
    {
        import::setPipelineFactory(import::corvinaPipelineFactory());
        // Real photos are decoded here, so the limit is five minutes instead of the 20 seconds
        // given to scripted runs.
        return runOperation(folder, 300000);
    }

private:
    std::pair<std::unique_ptr<Project>, std::shared_ptr<data::common::CommandLineOperation>> runOperation(
        const QString& folder, int timeoutMs, const ProjectDependencies& dependencies = {})
    {
        ImportModule module;
        // The options are applied before the operation runs, because the folder reaches it through
        // the shared option record and not as an argument. The record is reset first, so the
        // folder of an earlier run does not leak into this one.
        applyCommandLine(module, {"--import::process", "--processing::importFolderPath", folder});
        // Relies on the import operation being the first that the module lists. The shared pointer
        // keeps it alive after the local module is destroyed on return.
        auto operation = module.commandLineOperations().first();
        auto project = Project::createEmptyProject(QUuid::createUuid(), "Headless", dependencies);
        // The project is brought to its loaded state before the operation starts on it.
        project->finishLoading(application::ProjectState::DEFAULT);
        tillora::testing::runWatched(*operation, project.get());
        // The wait keeps the event loop turning, so queued signals and results from worker threads
        // are delivered. An ASSERT is not possible in a function that returns a value, so a
        // timeout is only recorded here and callers check again that the operation ended before
        // they rely on its result.
        EXPECT_TRUE(QTest::qWaitFor([&] { return tillora::testing::hasEnded(*operation); }, timeoutMs));
        return {std::move(project), operation};
    }
};

// Walks one table of folders and pipelines through each way a scan or a run can stop. Every row
// gets a new project and must end with a single plain line that starts with the given text, and
// without any image layer. The reports are prepared first and copied into the rows, so the order
// of the rows does not matter.
TEST_F(HeadlessImport, EveryStopEndsTheOperationWithOneLineReason)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString jpegs = root.filePath("jpegs");
    touch(jpegs + "/a.JPG");
    // One photo sits in a subfolder and uses a lower-case extension. The later count of 3 files
    // holds only if the scan descends into folders and ignores the case of extensions.
    touch(jpegs + "/sub/b.jpg");
    touch(jpegs + "/c.JPG");
    const QString mixed = root.filePath("mixed");
    touch(mixed + "/a.tif");
    touch(mixed + "/b.jpg");
    const QString empty = root.filePath("empty");
    QDir().mkpath(empty);
    // A text file makes the folder non-empty without adding an image. Its path also serves below
    // as an import path that names a file instead of a folder.
    touch(empty + "/notes.txt");
    // Photos without positions beside a ground-control list.
    const QString surveyed = root.filePath("surveyed");
    touch(surveyed + "/a.JPG");
    touch(surveyed + "/b.JPG");
    touch(surveyed + "/gcp_list.txt");

    // The report is captured by value, so each row keeps its own copy and can be replayed without
    // touching the originals.
    const auto withReport = [](corv::pipeline::DatasetReport report) {
        return [report](ScriptedPipeline& p) { p.report = report; };
    };
    // With no cameras and no captures in the report, the contents of the folder decide the
    // message: the empty folder gives no image files found, the mixed one gives the format
    // conflict, and the one with three JPEGs gives none of the 3 files could be read.
    corv::pipeline::DatasetReport noCameras;
    // Images that were read but carry no position at all.
    corv::pipeline::DatasetReport onePositioned = usableReport({jpegs + "/a.JPG", jpegs + "/sub/b.jpg"});
    // The lack of a position is stated twice in a report, as NaN coordinates and as the capture's
    // index in capturesWithoutGps. Both are set together so that the report does not contradict
    // itself. Here one of two captures keeps its position, which leads to the wording for a single
    // image.
    onePositioned.captures[1].latitude = onePositioned.captures[1].longitude = qQNaN();
    onePositioned.capturesWithoutGps = {1};
    // Minneapolis and Mexico City.
    corv::pipeline::DatasetReport farApart = usableReport({jpegs + "/a.JPG", jpegs + "/sub/b.jpg", jpegs + "/c.JPG"});
    // The third capture stays at 45, -93, so two lie near each other and one far away. No group
    // reaches the three captures a map needs, so none can be set aside as a stray and the whole
    // scan stops. The 2899 km in the reason is the widest pair, Mexico City to the third capture.
    farApart.captures[1].latitude = 19.43;
    farApart.captures[1].longitude = -99.13;
    farApart.captures[0].latitude = 44.98;
    farApart.captures[0].longitude = -93.27;
    corv::pipeline::DatasetReport noGps = usableReport({jpegs + "/a.JPG", jpegs + "/sub/b.jpg"});
    for (auto& capture : noGps.captures)
        capture.latitude = capture.longitude = qQNaN();
    // Both indices are listed, so not a single capture is left with a position. The next two
    // reports start as copies of this one and must be made after this line.
    noGps.capturesWithoutGps = {0, 1};
    // Positions recorded but impossible (latitude 1000): named with their images.
    corv::pipeline::DatasetReport impossibleGps = noGps;
    // The expected reason shortens each warning: it keeps the file name without its folder and
    // drops the text after the semicolon, so the clause about the image having no position does
    // not appear.
    for (const char* name : {"/a.JPG", "/sub/b.jpg"})
        impossibleGps.importWarnings.push_back(
            {corv::pipeline::ImportWarningKind::InvalidExif,
             {{(jpegs + name).toStdString(), std::nullopt, std::nullopt}},
             "Impossible GPS latitude 1000 (must be in range [-90, 90]); the image has no position"});
    corv::pipeline::DatasetReport surveyedNoGps = noGps;
    // The captures are pointed at the surveyed folder so that the report agrees with the folder
    // being scanned. The ground-control list there must not replace the missing positions; the
    // reason only adds that the list is not read.
    surveyedNoGps.captures[0].files = {(surveyed + "/a.JPG").toStdString()};
    surveyedNoGps.captures[1].files = {(surveyed + "/b.JPG").toStdString()};
    // Two positioned photos: one fewer than a map is made of, however far apart they lie.
    corv::pipeline::DatasetReport twoPositioned = usableReport({jpegs + "/a.JPG", jpegs + "/sub/b.jpg"});
    // The second photo lies far to the south, which would also suit the message about distance.
    // The expected reason speaks of the number of images, so the count is judged before the
    // spread.
    twoPositioned.captures[1].latitude = 29.76;
    twoPositioned.captures[1].longitude = -95.37;
    // Two of three with a position.
    corv::pipeline::DatasetReport twoOfThreePositioned = usableReport({jpegs + "/a.JPG", jpegs + "/sub/b.jpg", jpegs + "/c.JPG"});
    // All three images were read but one has no position. The reason must therefore say that only
    // 2 images have a GPS position, where the report above, with two captures in all, says that
    // only 2 were read.
    twoOfThreePositioned.captures[2].latitude = twoOfThreePositioned.captures[2].longitude = qQNaN();
    twoOfThreePositioned.capturesWithoutGps = {2};
    struct Case {
        QString folder;
        std::function<void(ScriptedPipeline&)> setUp;
        const char* reasonStart;
    };
    // The texts are compared as prefixes, because some reasons go on with details that are not of
    // interest here. An empty second member means that the pipeline cannot be created.
    const Case cases[] = {
        {empty, withReport(noCameras), "scan failed: Could not find image files in the selected folder."},
        // A folder that does not exist, a file and a URL of another machine are scanned like an
        // empty folder.
        {root.filePath("missing"), withReport(noCameras), "scan failed: Could not find image files in the selected folder."},
        {empty + "/notes.txt", withReport(noCameras), "scan failed: Could not find image files in the selected folder."},
        {"http://example.org/photos", withReport(noCameras), "scan failed: Could not find image files in the selected folder."},
        {mixed, withReport(noCameras), "scan failed: the folder mixes TIFF and JPEG images (1 TIFF, 1 JPEG)"},
        {jpegs, {}, "scan failed: the processing pipeline could not be created"},
        // Nothing the scan could read: the count, without a reason it does not know.
        {jpegs, withReport(noCameras), "scan failed: none of the 3 files could be read as a photo"},
        {jpegs, withReport(noGps), "scan failed: No GPS information found in your images."},
        {jpegs, withReport(impossibleGps),
         "scan failed: The GPS positions recorded in your images are invalid: a.JPG (Impossible GPS latitude 1000 (must "
         "be in range [-90, 90])), b.jpg (Impossible GPS latitude 1000 (must be in range [-90, 90]))."},
        {surveyed, withReport(surveyedNoGps),
         "scan failed: No GPS information found in your images. The ground-control list gcp_list.txt is not read: "},
        {jpegs, withReport(onePositioned),
         "scan failed: Only one image has a GPS position: a map is made of at least 3 overlapping images of one flight."},
        {jpegs, withReport(twoPositioned),
         "scan failed: Only 2 images were read: a map is made of at least 3 overlapping images of one flight."},
        {jpegs, withReport(twoOfThreePositioned),
         "scan failed: Only 2 images have a GPS position: a map is made of at least 3 overlapping images of one flight."},
        {jpegs, withReport(farApart), "scan failed: The images lie up to 2899 km apart"},
        {jpegs,
         [&](ScriptedPipeline& p) {
             p.report = usableReport({jpegs + "/a.JPG", jpegs + "/sub/b.jpg", jpegs + "/c.JPG"});
             // The script ends with step 10, the failing end, straight after step 1 and logs
             // nothing. The reason then has only the last step reached to report, SETUP, and says
             // that no cause was logged.
             p.script = {{1, {}}, {10, {}}};
         },
         "processing ended with FAILED_PROCESSING: in SETUP without a logged cause"},
        // The run's last logged error is its reason.
        {jpegs,
         [&](ScriptedPipeline& p) {
             p.report = usableReport({jpegs + "/a.JPG", jpegs + "/sub/b.jpg", jpegs + "/c.JPG"});
             // Step 8 comes before the failure, so the reason names STITCH instead of SETUP. Two
             // errors are logged, and the earlier one about the ground plane must not show up in
             // the reason.
             p.script = {{1, {}},
                         {8, {}},
                         {10, [](ScriptedPipeline&) {
                              // The lines are logged inside the step, while the run is under way,
                              // so they belong to this run's log and not to anything before it.
                              CORV_LOG(corv::log::Error) << "Ground plane could not be estimated";
                              CORV_LOG(corv::log::Error) << "Could not compute ortho GSD";
                          }}};
         },
         "processing ended with FAILED_PROCESSING: in STITCH: Could not compute ortho GSD"},
        // The worker's own error lines tell what it saw, not why the run failed.
        {jpegs,
         [&](ScriptedPipeline& p) {
             p.report = usableReport({jpegs + "/a.JPG", jpegs + "/sub/b.jpg", jpegs + "/c.JPG"});
             p.script = {{1, {}},
                         {10, [](ScriptedPipeline&) {
                              // The prefix ProcessImagesWorker marks the line as the worker's own.
                              // The expected reason is the same as if nothing had been logged.
                              CORV_LOG(corv::log::Error)
                                  << "ProcessImagesWorker: Did not receive geoTiff from pipeline for capture with ID 7";
                          }}};
         },
         "processing ended with FAILED_PROCESSING: in SETUP without a logged cause"},
    };
    for (const Case& c : cases) {
        auto [project, operation] = run(c.folder, c.setUp);
        ASSERT_TRUE(tillora::testing::hasEnded(*operation)) << c.reasonStart;
        EXPECT_FALSE(data::common::operationFailure(*operation).isEmpty()) << c.reasonStart;
        // Startup of the text is compared after the check for an empty failure, so a run that
        // wrongly succeeds is reported on its own line as well.
        EXPECT_TRUE(data::common::operationFailure(*operation).startsWith(QString::fromUtf8(c.reasonStart)))
            << data::common::operationFailure(*operation).toStdString();
        EXPECT_FALSE(data::common::operationFailure(*operation).contains(QLatin1Char('\n')));
        // Some messages are also made for display as rich text. On the command line they must
        // arrive without tags, and an opening angle bracket would give a leftover tag away.
        EXPECT_FALSE(data::common::operationFailure(*operation).contains('<')) << "rich text is flattened";
        EXPECT_TRUE(imageLayers(*project).isEmpty()) << c.reasonStart;
    }
}

// Follows a complete successful run: three photos go in, and two layers with files on disk come
// out. The steps 1, 2, 4, 8 and 9 are replayed in order, and the script's end at 9 is the
// successful one.
TEST_F(HeadlessImport, SuccessfulRunLeavesAnOrthomosaicWithOverviewsAndASurfaceModel)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString jpegs = root.filePath("flight");
    touch(jpegs + "/a.JPG");
    touch(jpegs + "/b.JPG");
    touch(jpegs + "/c.JPG");
    std::shared_ptr<ScriptedPipeline::Record> record;
    auto [project, operation] = run(jpegs, [&](ScriptedPipeline& p) {
        // The record is shared with the pipeline and survives it, so the added paths and the
        // settings can be read after the run has released the pipeline.
        record = p.shared();
        p.report = usableReport({jpegs + "/a.JPG", jpegs + "/b.JPG", jpegs + "/c.JPG"});
        p.script = {{1, {}}, {2, {}}, {4, {}}, stitchRgb(640, 480, 158.5f), {9, {}}};
    });
    ASSERT_TRUE(tillora::testing::hasEnded(*operation));
    EXPECT_TRUE(data::common::operationFailure(*operation).isEmpty()) << data::common::operationFailure(*operation).toStdString();
    EXPECT_EQ(record->addedPaths.size(), 3);
    // No workflow option is given on the command line, so this is the value an unconfigured run
    // hands to the pipeline.
    EXPECT_EQ(record->settings.workflow, 0);
    ASSERT_EQ(imageLayers(*project).size(), 2);
    int orthomosaics = 0, surfaceModels = 0;
    for (ImageLayer* layer : imageLayers(*project)) {
        EXPECT_EQ(layer->creationType(), application::LayerCreationType::PROCESSED);
        EXPECT_TRUE(layer->dataItemAvailable());
        // A layer stores its file name relative to the projects data folder, so the full path has
        // to be put together before the file can be looked up.
        const QString file = QDir(ApplicationPaths::projectsDataPath()).filePath(layer->fileName());
        EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
        if (layer->imageLayerType() == application::ImageLayerType::ORTHOMOSAIC) {
            ++orthomosaics;
            // The scripted step writes the mosaic without overviews, so finding some here shows
            // that they were added after the pipeline had finished. The surface model is not held
            // to this.
            EXPECT_TRUE(fixtures::hasOverviews(file)) << file.toStdString();
        } else if (layer->imageLayerType() == application::ImageLayerType::DSM) {
            ++surfaceModels;
        }
    }
    EXPECT_EQ(orthomosaics, 1);
    EXPECT_EQ(surfaceModels, 1);
    // The folder is derived from the project's id, so it is this run's own and its removal cannot
    // be hidden by another project's files.
    EXPECT_FALSE(QFileInfo::exists(ApplicationPaths::tempSubfolder(project->id()))) << "the run's temporary folder goes";
}

// The program's "-c" and "-f" options fill the configuration the project is given; the run's
// pipeline is made with it, so a key of the engine's sections reaches the run.
TEST_F(HeadlessImport, PipelineIsMadeWithTheProjectsConfiguration)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString jpegs = root.filePath("flight");
    const QStringList photos = {jpegs + "/a.JPG", jpegs + "/b.JPG", jpegs + "/c.JPG"};
    for (const QString& photo : photos)
        touch(photo);
    // Used for two runs, each of which calls it on a new pipeline. It captures the photo list by
    // reference, which is fine as both runs end within this test.
    const auto succeeds = [&](ScriptedPipeline& p) {
        p.report = usableReport(photos);
        p.script = {{1, {}}, {2, {}}, {4, {}}, stitchRgb(640, 480, 158.5f), {9, {}}};
    };
    corv::config::Config configuration;
    // One key belongs to the engine and one to another section. Both must arrive, which shows that
    // the configuration is passed on whole and not filtered by section. The spacing around the
    // equals sign differs on purpose of the parser's leniency, and both values read back without
    // blanks.
    ASSERT_TRUE(configuration.parse("[pipeline]\nnum_features = 1234\n[theme]\nuse_system_fonts=1\n"));
    ProjectDependencies dependencies;
    // Only the address is stored in the dependencies. The configuration is declared before the
    // project and so is destroyed after it.
    dependencies.applicationObjectB = &configuration;
    auto [project, operation] = run(jpegs, succeeds, dependencies);
    ASSERT_TRUE(tillora::testing::hasEnded(*operation));
    EXPECT_TRUE(data::common::operationFailure(*operation).isEmpty()) << data::common::operationFailure(*operation).toStdString();
    ASSERT_EQ(madeWith.size(), 1u) << "one pipeline, made by the scan and run by the processing";
    EXPECT_EQ(madeWith[0].getString("pipeline", "num_features", "absent"), "1234");
    EXPECT_EQ(madeWith[0].getString("theme", "use_system_fonts", "absent"), "1");

    // A project made without the program's configuration runs with an empty one.
    madeWith.clear();
    auto [plain, plainRun] = run(jpegs, succeeds);
    EXPECT_TRUE(data::common::operationFailure(*plainRun).isEmpty()) << data::common::operationFailure(*plainRun).toStdString();
    ASSERT_EQ(madeWith.size(), 1u);
    EXPECT_FALSE(madeWith[0].hasKey("pipeline", "num_features"));
}

TEST_F(HeadlessImport, FailedLayerMakingRemovesEveryOutputOfTheRun)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString jpegs = root.filePath("flight");
    touch(jpegs + "/a.JPG");
    touch(jpegs + "/b.JPG");
    touch(jpegs + "/c.JPG");
    // The data folder is shared by all projects and may already hold files. The names present
    // beforehand are noted so that only files left by this run count as leftovers.
    const QStringList before = QDir(ApplicationPaths::projectsDataPath()).entryList(QDir::Files);
    QStringList written;
    auto [project, operation] = run(jpegs, [&](ScriptedPipeline& p) {
        p.report = usableReport({jpegs + "/a.JPG", jpegs + "/b.JPG", jpegs + "/c.JPG"});
        p.script = {{1, {}},
                    {8, [&written](ScriptedPipeline& pipeline) {
                         const auto& settings = pipeline.record().settings;
                         // Two orthomosaics, the second one unreadable, and a surface model.
                         const QString second = QFileInfo(settings.orthomosaicPath).absolutePath() + "/second-ortho.tif";
                         ASSERT_TRUE(fixtures::writeRgbGeoTiff(settings.orthomosaicPath, 64, 64));
                         // Opening for writing creates an empty file, which exists but is no
                         // raster. The run therefore gets past the pipeline and fails only when a
                         // layer is to be made from it.
                         QFile bad(second);
                         ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
                         ASSERT_TRUE(fixtures::writeFloatGeoTiff(settings.dsmPath, 32, 32, 10.0f));
                         // The readable mosaic comes first, so the failure strikes with work
                         // already done. Its file and the surface model must go too, not just the
                         // broken one.
                         pipeline.outputs = {settings.orthomosaicPath, second};
                         pipeline.dsm = settings.dsmPath;
                         written = {settings.orthomosaicPath, second, settings.dsmPath};
                     }},
                    {9, {}}};
    });
    EXPECT_FALSE(data::common::operationFailure(*operation).isEmpty());
    EXPECT_TRUE(data::common::operationFailure(*operation).startsWith("processing ended with FAILED_ADDING_ORTHO_IMAGES_TO_LAYER"))
        << data::common::operationFailure(*operation).toStdString();
    // Shows that the scripted step ran to its end and all three files were really there. Without
    // it, a step that stopped early would leave nothing behind and the check for leftovers would
    // pass without meaning.
    ASSERT_EQ(written.size(), 3);
    const QStringList left = QDir(ApplicationPaths::projectsDataPath()).entryList(QDir::Files);
    for (const QString& file : left)
        EXPECT_TRUE(before.contains(file)) << "left behind: " << file.toStdString();
    EXPECT_TRUE(imageLayers(*project).isEmpty());
}

// Gives one run two mosaics of different kinds and checks their names and links. The layers are
// told apart by band content, since neither the file names nor the order of the outputs says which
// is the RGB one.
TEST_F(HeadlessImport, RgbAndMultispectralOrthomosaicsAreNamedAndLinked)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString flight = root.filePath("flight");
    touch(flight + "/a.TIF");
    touch(flight + "/b.TIF");
    touch(flight + "/c.TIF");
    auto [project, operation] = run(flight, [&](ScriptedPipeline& p) {
        p.report = usableReport({flight + "/a.TIF", flight + "/b.TIF", flight + "/c.TIF"});
        p.script = {{1, {}},
                    {8, [](ScriptedPipeline& pipeline) {
                         const auto& settings = pipeline.record().settings;
                         import::WorkerItem item;
                         item.id = 1;
                         item.coordinate = QGeoCoordinate(45.0, -93.0);
                         item.visible = true;
                         QImage thumbnail(8, 8, QImage::Format_RGB32);
                         thumbnail.fill(Qt::red);
                         // Sends a preview image in the middle of the run, as a pipeline does for
                         // a window to show. A headless run has to take it without harm.
                         pipeline.sendImage(item, thumbnail);
                         const QString folder = QFileInfo(settings.orthomosaicPath).absolutePath();
                         const QString msp = folder + "/msp.tif";
                         ASSERT_TRUE(fixtures::writeMultispectralGeoTiff(msp, 64, 64));
                         ASSERT_TRUE(fixtures::writeRgbGeoTiff(settings.orthomosaicPath, 64, 64));
                         ASSERT_TRUE(fixtures::writeFloatGeoTiff(settings.dsmPath, 32, 32, 10.0f));
                         // The multispectral mosaic is listed first on purpose of the check below:
                         // the RGB one must become the reference although it comes second.
                         pipeline.outputs = {msp, settings.orthomosaicPath};
                         pipeline.dsm = settings.dsmPath;
                     }},
                    {9, {}}};
    });
    ASSERT_TRUE(data::common::operationFailure(*operation).isEmpty()) << data::common::operationFailure(*operation).toStdString();
    QList<ImageLayer*> orthomosaics;
    ImageLayer* surface = nullptr;
    for (ImageLayer* layer : imageLayers(*project)) {
        if (layer->imageLayerType() == application::ImageLayerType::ORTHOMOSAIC)
            orthomosaics.append(layer);
        else if (layer->imageLayerType() == application::ImageLayerType::DSM)
            surface = layer;
    }
    ASSERT_EQ(orthomosaics.size(), 2);
    ASSERT_NE(surface, nullptr);
    // The order of the layers in the project is not relied on. If neither name ended in (RGB), the
    // second would be taken and the name checks that follow would fail with the actual names.
    ImageLayer* rgb = orthomosaics[0]->displayName().endsWith("(RGB)") ? orthomosaics[0] : orthomosaics[1];
    ImageLayer* msp = rgb == orthomosaics[0] ? orthomosaics[1] : orthomosaics[0];
    EXPECT_EQ(rgb->displayName(), "Orthomosaic (RGB)");
    EXPECT_EQ(msp->displayName(), "Orthomosaic (MSP)");
    EXPECT_EQ(msp->sourceLayerUuid(), rgb->id()) << "the RGB mosaic is the reference";
    EXPECT_EQ(surface->sourceLayerUuid(), rgb->id());
}

// What the pipeline reports of the run reaches the processing event sent at the end.
TEST_F(HeadlessImport, ProcessReportReachesTheProcessingEvent)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString flight = root.filePath("flight");
    touch(flight + "/a.JPG");
    touch(flight + "/b.JPG");
    touch(flight + "/c.JPG");
    // The fourth photo lies in a subfolder, which is what makes the event state that several
    // folders were imported.
    touch(flight + "/more/d.JPG");
    // The spy must exist before the run, because the event is sent once at its end and would
    // otherwise be missed. The service is a shared instance, so events of other names are caught
    // too and are filtered out below.
    QSignalSpy sent(MixpanelService::instance(), &MixpanelService::eventReceived);
    // The import page starts the run's usage event when it hands the images over; the headless
    // operation hands them to the scan directly and starts none, so the event is started here.
    import::analytics::startProcessingFinished(0, {});
    auto [project, operation] = run(flight, [&](ScriptedPipeline& p) {
        p.report = usableReport({flight + "/a.JPG", flight + "/b.JPG", flight + "/c.JPG", flight + "/more/d.JPG"});
        // This name is what the event reports as the camera's id, while the model, FC6310, is
        // reported as its name. The second camera gets a different name but the same model, so its
        // id must not appear.
        p.report.cameras.front().description.name = "FC6310_8.8_5472x3648";
        // A second camera of the same model counts once.
        p.report.cameras.push_back(p.report.cameras.front());
        p.report.cameras.back().description.name = "FC6310 again";
        p.report.hasMultiImageCaptures = true; // a rig, whose relatives cannot be optimised
        p.report.hasRigImages = false;
        using corv::image::BandType;
        // Two configurations are given, and the event is expected to carry only the last one, as
        // readable names: Green, Red edge and NIR.
        p.report.bandConfigurations = {{{BandType::Red, BandType::Green, BandType::Blue}, {}},
                                       {{BandType::Green, BandType::RedEdge, BandType::Nir}, {}}};
        // The repeated panel checks that duplicates are dropped while the order of first
        // appearance is kept, giving panel, board.
        p.report.reflectanceTargetTypes = {"panel", "board", "panel"};
        p.run.corrections = {"Sunlight sensor", "Reflectance target"};
        p.run.discardedImages = 2;
        p.run.thermalCalibrationFileUsed = true;
        p.run.rigRelativesPerformed = true; // but not succeeded
        // The event gives sizes in megapixels, cut to two decimals. 4000 x 3085 is 12,340,000
        // pixels or 12.34, and 5000 x 4001 is 20.005, which becomes 20.0; rounding up would give
        // 20.01.
        p.run.orthoWidth = 4000;
        p.run.orthoHeight = 3085;
        p.run.unlimitedOrthoWidth = 5000;
        p.run.unlimitedOrthoHeight = 4001;
        p.run.sizeLimit = 12.5;
        p.run.rtkUsed = 1;
        // The event holds a single number for these two values, 1.0, which is midway between 0.5
        // and 1.5.
        p.run.gpsAccuracy[0] = 0.5f;
        p.run.gpsAccuracy[1] = 1.5f;
        // The GPU was not used, yet the device and the reason for the failure are filled in. All
        // three must reach the event, so a run that fell back can still be told apart from one
        // without a GPU.
        p.run.gpu = import::RunReport::Gpu{false, "lavapipe", "out of device memory"};
        p.script = {{1, {}}, stitchRgb(64, 64, 10.0f), {9, {}}};
    });
    ASSERT_TRUE(data::common::operationFailure(*operation).isEmpty()) << data::common::operationFailure(*operation).toStdString();
    QMultiMap<QString, QVariant> event;
    for (const auto& arguments : sent)
        if (arguments[0].toString() == "PROCESSING_FINISHED")
            event = arguments[1].value<QMultiMap<QString, QVariant>>();
    // Looking up a key in an empty map gives an invalid value that converts to false, 0 or an
    // empty text. Several checks below expect false and would pass without any event, so the test
    // stops here.
    ASSERT_FALSE(event.isEmpty()) << "the processing event was sent";
    EXPECT_EQ(event.value("PROCESSING_STATUS").toString(), "SUCCESS");
    EXPECT_EQ(event.value("CORRECTION_TYPE").toString(), "Sunlight sensor");
    EXPECT_EQ(event.value("NUMBER_OF_DISCARDED_IMAGES").toInt(), 2);
    EXPECT_TRUE(event.value("IS_SEQUOIA_THERM_FILE_USED").toBool());
    EXPECT_FALSE(event.value("IS_REFLECTANCE_TARGET_USED").toBool());
    EXPECT_FALSE(event.value("RIG_RELATIVE_CALIBRATION_USED").toBool()) << "performed but not succeeded";
    EXPECT_DOUBLE_EQ(event.value("ORTHO_SIZE_WITH_LIMITATION").toDouble(), 12.34);
    EXPECT_DOUBLE_EQ(event.value("ORTHO_SIZE_WITHOUT_LIMITATION").toDouble(), 20.0) << "20.005 truncated";
    EXPECT_DOUBLE_EQ(event.value("SIZE_OF_LIMITATION").toDouble(), 12.5);
    EXPECT_TRUE(event.value("RTK_USED").toBool());
    EXPECT_FALSE(event.value("RTK_AVAILABLE").toBool());
    EXPECT_FLOAT_EQ(event.value("GPS_ACCURACY").toFloat(), 1.0f);
    EXPECT_FALSE(event.value("GPU_USED").toBool());
    EXPECT_EQ(event.value("GPU_SELECTED_DEVICE").toString(), "lavapipe");
    EXPECT_EQ(event.value("GPU_FAILURE_REASON").toString(), "out of device memory");
    // What the scan found: the last band configuration's names, each target type once, the
    // photos of two folders, the rig, and each camera model's id once.
    EXPECT_EQ(event.value("CAMERA_BANDS").toStringList(), (QStringList{"Green", "Red edge", "NIR"}));
    EXPECT_EQ(event.value("REFLECTANCE_TARGET_TYPE").toStringList(), (QStringList{"panel", "board"}));
    EXPECT_TRUE(event.value("MULTIPLE_FOLDERS_IMPORTED").toBool());
    EXPECT_TRUE(event.value("CAMERA_RIG").toBool()) << "a rig, whether or not its relatives can be optimised";
    EXPECT_EQ(event.value("CAMERA_EXIF_ID").toStringList(), QStringList{"FC6310_8.8_5472x3648"});
    EXPECT_EQ(event.value("CAMERA_EXIF_NAME").toStringList(), QStringList{"FC6310"});
    EXPECT_EQ(event.value("IMAGE_FORMAT").toStringList(), QStringList{"JPG"});
}

// A run that set photos aside says which and why, one warning each, and how many of the photos it
// used; a size limit that made the orthomosaic coarser is told with the resolution used.
TEST_F(HeadlessImport, PhotosLeftOutAreToldWithTheCountUsed)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    struct Case {
        const char* name;
        QStringList files;
        QStringList used;
        QStringList warnings;
        QStringList notes;
    };
    const Case cases[] = {
        {"all used", {"a.JPG", "b.JPG", "c.JPG"}, {"a.JPG", "b.JPG", "c.JPG"}, {}, {"3 of 3 photos used"}},
        {"one set aside by the run, one never read",
         {"a.JPG", "b.JPG", "c.JPG", "d.JPG"},
         {"a.JPG", "c.JPG"},
         {"b.JPG left out: it has no usable GPS position", "d.JPG left out: it could not be read as a photo"},
         {"2 of 4 photos used"}},
    };
    for (const Case& c : cases) {
        // The folder is named after the number of files, 3 or 4, which gives each case its own
        // folder and keeps the photos of one out of the scan of the other.
        const QString flight = root.filePath(QString::number(c.files.size()));
        for (const QString& name : c.files)
            touch(flight + "/" + name);
        auto [project, operation] = run(flight, [&](ScriptedPipeline& p) {
            // The report lists three captures in both cases. In the second one d.JPG is in the
            // folder but not in the report, and that gap is how the run knows that the file could
            // not be read.
            p.report = usableReport({flight + "/a.JPG", flight + "/b.JPG", flight + "/c.JPG"});
            for (const QString& name : c.used)
                p.run.usedImages << flight + "/" + name;
            // The reason is supplied in both cases, although the first uses b.JPG. No warning is
            // expected there, so a reason counts only for a photo missing from the used ones.
            p.run.leftOutReasons.insert(flight + "/b.JPG", "it has no usable GPS position");
            p.run.sizeLimit = 50;
            // Distances are in metres per pixel and told in centimetres: 0.075 becomes 7.5 cm and
            // 0.025 becomes 2.5 cm. The size of 8000 x 6000 is 48 megapixels, which fits under the
            // limit of 50.
            p.run.orthoGsd = 0.075;
            p.run.unlimitedOrthoGsd = 0.025;
            p.run.orthoWidth = 8000;
            p.run.orthoHeight = 6000;
            p.script = {{1, {}}, stitchRgb(64, 64, 10.0f), {9, {}}};
        });
        ASSERT_TRUE(data::common::operationFailure(*operation).isEmpty()) << c.name << ": " << data::common::operationFailure(*operation).toStdString();
        QStringList warnings;
        // Warnings name the full path, which contains a temporary folder that changes with each
        // execution. Removing it leaves texts that can be compared exactly.
        for (const QString& warning : data::common::operationWarnings(*operation))
            warnings << QString(warning).remove(flight + "/");
        EXPECT_EQ(warnings, c.warnings) << c.name;
        // The order matters in this comparison: the note about the size limit comes first and the
        // count of photos used after it.
        EXPECT_EQ(data::common::operationNotes(*operation), QStringList({"the orthomosaic was limited to 50 megapixels: 7.5 cm per pixel "
                                                   "(8000 x 6000 pixels), where the photos allow 2.5 cm per pixel"}) +
                                          c.notes)
            << c.name;
    }
}

// A photo whose GPS lies alone far from the flight of the others (a GPS without a fix writes 0, 0)
// is taken out of the run before it starts and told with why; the others make the map.
TEST_F(HeadlessImport, PhotoWithAStrayGpsFixIsLeftOutWithItsDistance)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString flight = root.filePath("flight");
    const QStringList photos = {flight + "/a.JPG", flight + "/b.JPG", flight + "/c.JPG", flight + "/d.JPG"};
    for (const QString& photo : photos)
        touch(photo);
    std::shared_ptr<ScriptedPipeline::Record> record;
    auto [project, operation] = run(flight, [&](ScriptedPipeline& p) {
        record = p.shared();
        p.report = usableReport(photos);
        // Small offsets of 0.001 degrees, about 111 m north and 79 m east, spread the first three
        // photos like a flight. Three are just enough to make a map, so the fourth can be treated
        // as a stray instead of stopping the scan.
        p.report.captures[1].latitude += 0.001;
        p.report.captures[2].longitude += 0.001;
        p.report.captures[3].latitude = p.report.captures[3].longitude = 0.0;
        // The scripted pipeline does not work out which photos it used, so the list is given here:
        // the first three, without the stray.
        p.run.usedImages = photos.mid(0, 3);
        p.script = {{1, {}}, stitchRgb(64, 64, 10.0f), {9, {}}};
    });
    ASSERT_TRUE(data::common::operationFailure(*operation).isEmpty()) << data::common::operationFailure(*operation).toStdString();
    // The record shows the removal as the pipeline saw it. The warning alone would not prove that
    // the photo was kept out of the run.
    EXPECT_EQ(record->removedPaths, QStringList({flight + "/d.JPG"})) << "the pipeline runs without it";
    EXPECT_EQ(data::common::operationWarnings(*operation),
              QStringList({flight + "/d.JPG left out: its GPS position lies 10,243 km from the other 3 photos (latitude "
                                    "and longitude 0: the GPS had no fix)"}));
    EXPECT_EQ(data::common::operationNotes(*operation), QStringList({"3 of 4 photos used"}));
}

// Without a window a failure asks nothing, even in the edition whose failures ask for the
// project's deletion: the run ends at once with its reason and the project stays.
TEST_F(HeadlessImport, DornalFailureEndsWithoutAQuestion)
{
    Product::setInstance(std::make_unique<TestProduct>(application::ProductId::DORNAL));
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString flight = root.filePath("flight");
    touch(flight + "/a.JPG");
    touch(flight + "/b.JPG");
    touch(flight + "/c.JPG");
    int questions = 0;
    // The service outlives this test and the handler writes to a local counter by reference, so
    // the connection is kept in order to be cut as soon as the run is over.
    const auto connection = QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged,
                                             [&](NotificationDataPtr notice) {
                                                 // Only the notice with this code is counted, each
                                                 // adding 1. Other notices may appear during the run
                                                 // without affecting the result.
                                                 questions += notice->code == notification::Code::PROCESSING_FILES_FAILED_EXPORT_LOGS;
                                             });
    auto [project, operation] = run(flight, [&](ScriptedPipeline& p) {
        p.report = usableReport({flight + "/a.JPG", flight + "/b.JPG", flight + "/c.JPG"});
        // The step throws instead of ending the script with a failing step. The exception's text
        // becomes the cause, and the step named is still SETUP, the last one reached.
        p.script = {{1, {}}, {-1, [](ScriptedPipeline&) { throw std::runtime_error("out of memory"); }}};
    });
    QObject::disconnect(connection);
    // The product is global, so the default is put back before the checks, and a failed assertion
    // below cannot carry this edition into other tests.
    Product::setInstance(nullptr);
    ASSERT_TRUE(tillora::testing::hasEnded(*operation));
    EXPECT_FALSE(data::common::operationFailure(*operation).isEmpty());
    EXPECT_EQ(data::common::operationFailure(*operation), "processing ended with FAILED_PROCESSING: in SETUP: out of memory");
    EXPECT_EQ(questions, 0);
    EXPECT_TRUE(imageLayers(*project).isEmpty());
}

// Photos cut short (the beach's first photo cut at 1 KB, three times) stop the real scan at once
// with one line saying that none could be read and why the first was not, and no run starts.
TEST_F(HeadlessImport, BrokenJpegsStopTheRealScanWithOneLine)
{
    TILLORA_REQUIRE_SHARED_DATA(photo, "brighton_beach/DJI_0018.JPG");
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QFile source(QString::fromStdString(photo.string()));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    // The first kilobyte keeps the real start of a JPEG but not its picture data. The three files
    // are identical, so it does not matter which of them the reason quotes first.
    const QByteArray head = source.read(1024);
    for (const char* name : {"a.JPG", "b.JPG", "c.JPG"}) {
        QFile file(root.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(head);
    }
    auto [project, operation] = runReal(root.path());
    ASSERT_TRUE(tillora::testing::hasEnded(*operation));
    EXPECT_FALSE(data::common::operationFailure(*operation).isEmpty());
    const QString reason = data::common::operationFailure(*operation);
    // The prefix stops after the opening parenthesis and the first file's name, since the words
    // that follow come from the reader of the image. Only one file is quoted, although all three
    // failed.
    EXPECT_TRUE(reason.startsWith("scan failed: none of the 3 files could be read as a photo (a.JPG: ")) << reason.toStdString();
    EXPECT_FALSE(reason.contains('\n')) << reason.toStdString();
    EXPECT_TRUE(imageLayers(*project).isEmpty());
}

// A capture of the five-band camera with band 3 cut to half and band 4 to 200 bytes (copies of
// the real photos): the scan's one line names the cut files with their reasons, and a capture
// event is still the camera's five images.
TEST_F(HeadlessImport, CutBandsAreNamedWithTheirReasons)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "micasense_rededge");
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    for (int band = 1; band <= 5; ++band) {
        const QString name = QString("IMG_0000_%1.tif").arg(band);
        // Works on copies, because two of the files are cut below and the shared photos must stay
        // whole. QFile::copy does not overwrite and reports false if the target exists.
        ASSERT_TRUE(QFile::copy(QString::fromStdString((folder / name.toStdString()).string()), root.filePath(name)));
    }
    QFile half(root.filePath("IMG_0000_3.tif"));
    // Half of the file keeps its beginning but loses data at the end, while the 200 bytes left of
    // band 4 are little more than a start. The two cuts cover a file that breaks off late and one
    // that breaks off early.
    ASSERT_TRUE(half.resize(half.size() / 2));
    QFile tiny(root.filePath("IMG_0000_4.tif"));
    ASSERT_TRUE(tiny.resize(200));
    auto [project, operation] = runReal(root.path());
    ASSERT_TRUE(tillora::testing::hasEnded(*operation));
    EXPECT_FALSE(data::common::operationFailure(*operation).isEmpty());
    const QString reason = data::common::operationFailure(*operation);
    // Three of the five bands are intact, so the capture itself counts as read and the scan stops
    // because one capture is too few. The text ends at the parenthesis because the reason for each
    // file is the reader's own wording.
    EXPECT_TRUE(reason.startsWith("scan failed: Only one capture event was read (a capture event is the 5 images of the "
                                  "bands taken at once): a map is made of at least 3 overlapping capture events of one "
                                  "flight. Files left out: IMG_0000_3.tif ("))
        << reason.toStdString();
    // Checked apart from the prefix, as the unknown reason for band 3 stands between the two
    // names. The leading comma shows that band 4 continues the same list.
    EXPECT_TRUE(reason.contains(", IMG_0000_4.tif (")) << reason.toStdString();
    EXPECT_FALSE(reason.contains('\n')) << reason.toStdString();
    EXPECT_TRUE(imageLayers(*project).isEmpty());
}

// The two captures of a five-band camera are too few for a map: the real scan says so, in the
// words of its report (both have a position: there are too few, not too few placed), and no run
// starts.
TEST_F(HeadlessImport, TwoCapturesAreTooFewAndTheScanSaysWhatIsNeeded)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "micasense_rededge");
    // Scans the shared folder directly, since this test alters none of the photos.
    auto [project, operation] = runReal(QString::fromStdString(folder.string()));
    ASSERT_TRUE(tillora::testing::hasEnded(*operation));
    EXPECT_FALSE(data::common::operationFailure(*operation).isEmpty());
    // The whole text is compared, not just its start. Both captures are complete, so no list of
    // files left out may follow.
    EXPECT_EQ(data::common::operationFailure(*operation),
              "scan failed: Only 2 capture events were read (a capture event is the 5 images of the bands "
              "taken at once): a map is made of at least 3 overlapping capture events of one flight.");
    EXPECT_TRUE(imageLayers(*project).isEmpty());
}

// The run's steps reach the log at their levels, NOTICE included, which the default threshold
// keeps; a failed run's exception text is logged at ERROR and is still the run's reason.
TEST_F(HeadlessImport, RunStepsAreLoggedAtTheirLevels)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString flight = root.filePath("flight");
    const QStringList photos = {flight + "/a.JPG", flight + "/b.JPG", flight + "/c.JPG"};
    for (const QString& photo : photos)
        touch(photo);
    const struct Case {
        const char* name;
        std::deque<ScriptedPipeline::Action> script;
        const char* reason; // null: the run succeeds
        // Each entry is searched for on its own in the log, so their order is not checked. Most
        // end with a line break to pin the complete message; the one about a layer's overviews
        // stops early because the layer's identification follows.
        std::vector<std::string> lines;
    } cases[] = {
        {"success",
         {{1, {}}, {2, {}}, {4, {}}, stitchRgb(640, 480, 158.5f), {9, {}}},
         nullptr,
         {"NOTICE: ScanImagesBackend: Scanning 1 files or folder...\n",
          "NOTICE: ScanImagesBackend: Scanning files thread finished.\n",
          "NOTICE: ProcessImagesBackend: Processing files finished with status: SUCCESS\n",
          "NOTICE: ProcessImagesBackend: Generating overviews for layer ",
          "NOTICE: ProcessImagesBackend: Overviews generation finished with result = SUCCESS\n",
          "NOTICE: ProcessImagesBackend: Processing finished with result = SUCCESS\n",
          "NOTICE: ProcessingService:  Project: Processing images completed  with result = SUCCESS\n"}},
        {"exception",
         {{1, {}}, {-1, [](ScriptedPipeline&) { throw std::runtime_error("out of memory"); }}},
         "processing ended with FAILED_PROCESSING: in SETUP: out of memory",
         {"ERROR: ProcessImagesWorker: Pipeline execute failed: out of memory\n",
          "NOTICE: ProcessImagesBackend: Processing files finished with status: FAILED\n",
          "NOTICE: ProcessImagesBackend: Processing finished with result = FAILED_PROCESSING\n"}},
    };
    // The project's own log file, which the project opens, at the default threshold.
    const int previousLevel = corv::utils::logLevel();
    // The level applies to the whole process, so the previous one is remembered and set again
    // after the loop. A stricter level left by another test would drop the NOTICE lines that are
    // searched for.
    corv::utils::setLogLevel(corv::log::Notice);
    for (const Case& c : cases) {
        auto [project, operation] = run(flight, [&](ScriptedPipeline& p) {
            p.report = usableReport(photos);
            p.script = c.script;
        });
        ASSERT_TRUE(tillora::testing::hasEnded(*operation)) << c.name;
        EXPECT_EQ(data::common::operationFailure(*operation).isEmpty(), c.reason == nullptr) << c.name;
        if (c.reason)
            EXPECT_EQ(data::common::operationFailure(*operation), c.reason);
        // The log file belongs to the project's id and each run creates a new project. Lines
        // written by the first case can therefore not satisfy the second.
        QFile file(ApplicationPaths::projectLogFilePath(project->id()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const std::string log = file.readAll().toStdString();
        for (const std::string& line : c.lines)
            EXPECT_NE(log.find(line), std::string::npos) << c.name << ": " << line << "in\n" << log;
    }
    corv::utils::setLogLevel(previousLevel);
}
