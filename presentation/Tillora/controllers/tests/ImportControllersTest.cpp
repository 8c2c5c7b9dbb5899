#include "tellan/controllers/ImportImagesController.h"
#include "tellan/controllers/ProcessingOptionsController.h"

#include "core/ApplicationSettings.h"
#include "core/NotificationService.h"
#include "OperationLayerFixture.h"
#include "ReportRecords.h"

#include "import/DatasetChecks.h"
#include "localization/LocalizationSettings.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayersListModel.h"
#include "testing/Command.h"
#include "testing/LogCapture.h"
#include "testing/QmlTestSupport.h"
#include "testing/SharedData.h"

#include <gdal.h>

#include <QDir>
#include <QPointer>
#include <QLocale>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sstream>

namespace tellan::controllers {
// The GeoTIFF import the controller is running.
struct ImportImagesControllerProbe {
    // Gives a plain pointer that the controller still owns, null when no import is held. Wrap it
    // in a QPointer when the import may be deleted while the test looks on.
    static ImportGeoTiffBackend* runningImport(const ImportImagesController& c) { return c.m_import.get(); }
};
// The minimum GSD behind the slider, which only tests read.
struct ProcessingOptionsControllerTestAccess {
    // In metres: slider value 110 gives 1.0 here and "1 m" as text.
    static double minGsd(const ProcessingOptionsController& controller) { return controller.minGsd(); }
};
} // namespace tellan::controllers
using tellan::controllers::ImportImagesControllerProbe;

using tellan::controllers::ImportImagesController;
using tellan::controllers::ProcessingOptionsController;
using WorkFlow = ProcessingSettings::WorkFlowType;
using Weather = ProcessingSettings::WeatherCondition;

namespace {

// A pipeline that only reports the dataset it was given.
class ReportingPipeline : public import::ProcessingPipeline {
public:
    // The report is taken by value and moved in, so each pipeline has its own copy.
    explicit ReportingPipeline(corv::pipeline::DatasetReport report) : m_report(std::move(report)) {}
    void addImagePaths(const QStringList&, const Progress& progress) override
    {
        // The callback may be empty, and calling an empty std::function throws. Full progress is
        // reported at once because no image is read.
        if (progress)
            progress(1.0f);
    }
    void removeImagePaths(const QStringList&) override {}
    corv::pipeline::DatasetReport datasetReport() const override { return m_report; }
    void configure(const import::WorkerSettings&) override {}
    // step() and state() return the same number, so stepping this pipeline changes nothing.
    int step() override { return 10; }
    int state() const override { return 10; }
    void setProgressCallback(Progress) override {}
    void setPreviewSinks(ImageSink, GeometrySink) override {}
    void setPhotoStreaming(bool) override {}
    QStringList orthomosaicPaths() const override { return {}; }
    QString dsmPath() const override { return {}; }

private:
    corv::pipeline::DatasetReport m_report;
};

// A scan back end holding a report of one usable capture with the given capabilities.
std::unique_ptr<ScanImagesBackend> scannedBackend(const QTemporaryDir& dir, bool rig, bool weather)
{
    // One byte is enough: the folder needs a file with an image name, while camera and capture
    // come from the report below.
    QFile image(dir.filePath("a.jpg"));
    image.open(QIODevice::WriteOnly);
    image.write("x");
    image.close();
    corv::pipeline::DatasetReport report;
    report.cameras.push_back(reportRecords::camera(true, "DJI", "FC300S", "", "3.6", "4000x3000", ""));
    report.captures.push_back(reportRecords::capture(45.0, 8.0, 100.0, {dir.filePath("a.jpg")}));
    report.hasRigImages = rig;
    // One argument sets both flags, so with weather set radiometry is on offer and the weather
    // question applies to it.
    report.radiometricCorrectionAvailable = weather;
    report.weatherConditionRelevant = weather;
    report.gpuAllowed = true;
    import::setPipelineFactory([report](const corv::config::Config&, const QString&) { return std::make_unique<ReportingPipeline>(report); });
    // Created only after the factory is set, so that its scan gets the reporting pipeline.
    auto backend = std::make_unique<ScanImagesBackend>(nullptr, corv::config::Config(), QString(), nullptr, nullptr, false);
    QSignalSpy done(backend.get(), &ScanImagesBackend::scanningImagesCompleted);
    backend->addFilesOrFolder({QUrl::fromLocalFile(dir.path())});
    // wait() counts only signals that arrive after it starts, so the scan has to finish through
    // the event loop and not inside addFilesOrFolder().
    EXPECT_TRUE(done.wait(5000));
    import::setPipelineFactory({});
    // The factory has been reset by now, so a back end made later in the same process does not
    // receive this report.
    return backend;
}

// Waits until the spy has seen `count` signals.
bool waitForSignal(QSignalSpy& spy, int count, int milliseconds)
{
    // Compares the running total, so signals that came before the call count too. Callers that
    // reuse a spy pass the total they expect, not the number of new signals.
    return tops_test::waitFor([&] { return spy.count() >= count; }, milliseconds);
}

} // namespace

TEST(ImportImagesController, NameFiltersPerMode)
{
    ImportImagesController controller;
    EXPECT_EQ(controller.getNameFilters(application::ImportImagesMode::IMAGES),
              (QStringList{"TIFF images (*.tif *.tiff)", "JPEG images (*.jpg *.jpeg)"}));
    EXPECT_EQ(controller.getNameFilters(application::ImportImagesMode::GEO_TIFF), QStringList{"TIFF image (*.tif *.tiff)"});
    EXPECT_TRUE(controller.getNameFilters(application::ImportImagesMode::FOLDER).isEmpty());
    // Nothing happens without a project's processing service, a mode or files.
    controller.import(application::ImportImagesMode::INVALID, {QUrl::fromLocalFile("/tmp")});
    controller.import(application::ImportImagesMode::GEO_TIFF, {QUrl::fromLocalFile("/tmp/x.tif")});
    // The file was a local one with a valid mode, so it is the absent processing service that
    // keeps an import from being created.
    EXPECT_EQ(ImportImagesControllerProbe::runningImport(controller), nullptr);
}

TEST(ProcessingOptionsController, SliderMapsToTheMinimumGsd)
{
    ProcessingOptionsController controller;
    struct Case {
        int written;
        double gsd;
        int readBack;
    };
    // Values 1 to 10 are millimetres (value / 1000), values 11 to 110 are centimetres ((value -
    // 10) / 100). So 39 gives 0.29 and 110 gives 1.0. Both 10 and 11 give 0.01, which reads back
    // as 11. The values 39, 67 and 68 catch a read-back that truncates: 0.29 * 100 is slightly
    // under 29 in floating point and would come back as 38.
    const Case cases[] = {{1, 0.001, 1}, {10, 0.01, 11}, {11, 0.01, 11}, {110, 1.0, 110}, {39, 0.29, 39}, {67, 0.57, 67}, {68, 0.58, 68}};
    for (const Case& c : cases) {
        controller.setMinGSDSliderValue(c.written);
        EXPECT_TRUE(controller.enableOrthoMinGsd());
        EXPECT_NEAR(tellan::controllers::ProcessingOptionsControllerTestAccess::minGsd(controller), c.gsd, 1e-12) << c.written;
        EXPECT_EQ(controller.minGSDSliderValue(), c.readBack) << c.written;
    }
    // Zero lies outside both ranges and switches the minimum off instead of setting a GSD of 0.
    controller.setMinGSDSliderValue(0);
    EXPECT_FALSE(controller.enableOrthoMinGsd());
    EXPECT_EQ(controller.orthoMinGsdString(), "unlimited");
}

TEST(ProcessingOptionsController, ResolutionTextFollowsTheMeasurementSystem)
{
    auto* settings = localization::common::LocalizationSettings::instance();
    // The settings object is shared by the whole process, so the measurement system is kept here
    // and put back at the end.
    const auto previous = settings->defaultMeasurementSystem();
    // The C locale fixes the decimal point that the expected texts contain.
    QLocale::setDefault(QLocale::c());
    ProcessingOptionsController controller;
    struct Case {
        application::MeasurementSystem system;
        int slider;
        const char* text;
    };
    // Slider 5 is 0.005 m, or 0.197 in, shown as 0.2 in. Slider 30 is 0.20 m, or 7.87 in, shown as
    // 8 in. Slider 110 is 1 m, or 3.28 ft, shown as 3 ft. The unit changes with the size as well
    // as with the system.
    const Case cases[] = {{application::MeasurementSystem::METRIC, 5, "0.5 cm"},
                          {application::MeasurementSystem::METRIC, 30, "20 cm"},
                          {application::MeasurementSystem::METRIC, 110, "1 m"},
                          {application::MeasurementSystem::IMPERIAL, 5, "0.2 in"},
                          {application::MeasurementSystem::IMPERIAL, 30, "8 in"},
                          {application::MeasurementSystem::IMPERIAL, 110, "3 ft"}};
    for (const Case& c : cases) {
        settings->setDefaultMeasurementSystem(c.system);
        controller.setMinGSDSliderValue(c.slider);
        EXPECT_EQ(controller.orthoMinGsdString(), QString::fromLatin1(c.text)) << c.slider;
    }
    settings->setDefaultMeasurementSystem(previous);
}

TEST(ProcessingOptionsController, EverySliderValueReadsBackUnchangedExceptTenWhichSharesOneCentimetre)
{
    ProcessingOptionsController controller;
    // Covers the whole range apart from 0, which means no minimum.
    for (int value = 1; value <= 110; ++value) {
        controller.setMinGSDSliderValue(value);
        EXPECT_EQ(controller.minGSDSliderValue(), value == 10 ? 11 : value) << value;
        // Writing the value read back keeps the same minimum GSD, so reopening the dialog moves nothing.
        const double gsd = tellan::controllers::ProcessingOptionsControllerTestAccess::minGsd(controller);
        // For 10 this writes 11, the one case where the slider moves, and the GSD still stays at
        // 0.01.
        controller.setMinGSDSliderValue(controller.minGSDSliderValue());
        EXPECT_DOUBLE_EQ(tellan::controllers::ProcessingOptionsControllerTestAccess::minGsd(controller), gsd) << value;
    }
}

TEST(ProcessingOptionsController, SavedPanSharpeningComesBackWhenTheDialogOpensAgain)
{
    QTemporaryDir dir;
    // The report has rig images and radiometric correction, so the scan offers both kinds of
    // option.
    auto backend = scannedBackend(dir, true, true);
    ProcessingSettings* settings = backend->processingSettings();
    ASSERT_NE(settings, nullptr);
    {
        // The inner scope ends the first controller, so the second one can learn the choice only
        // from the scan's settings.
        ProcessingOptionsController first;
        first.setScanImagesBackend(backend.get());
        EXPECT_FALSE(first.enablePanSharpening());
        first.setEnableRadiometry(false);
        first.setEnablePanSharpening(true);
        // The argument tells Apply from Cancel. Edits stay in the controller until it is true.
        first.saveProcessingOptions(false);
        EXPECT_FALSE(settings->enablePanSharpening()) << "cancel writes nothing";
        first.saveProcessingOptions(true);
    }
    EXPECT_TRUE(settings->enablePanSharpening());
    ProcessingOptionsController again;
    again.setScanImagesBackend(backend.get());
    EXPECT_TRUE(again.enablePanSharpening());
}

// A new scan carries the orthomosaic size limit of a run without the window (50 megapixels). The
// dialog shows the resolution as it stands ("unlimited" with the slider at full resolution) and
// applying it lifts the limit, whether or not the slider was moved; moving the slider alone, before
// Apply, leaves the limit as it is.
TEST(ProcessingOptionsController, ApplyingTheOptionsLiftsTheSizeLimit)
{
    QTemporaryDir dir;
    auto backend = scannedBackend(dir, false, false);
    ProcessingSettings* settings = backend->processingSettings();
    ASSERT_NE(settings, nullptr);
    // Both preconditions matter: if the scan started without a limit, the later checks for a
    // lifted one would pass without proving anything.
    ASSERT_TRUE(settings->enableOrthoMaxSizeMPixels());
    ASSERT_GT(settings->orthoMaxSizeMPixels(), 0.0);
    {
        ProcessingOptionsController unchanged;
        unchanged.setScanImagesBackend(backend.get());
        EXPECT_EQ(unchanged.orthoMinGsdString(), QStringLiteral("unlimited"));
        EXPECT_EQ(unchanged.minGSDSliderValue(), 0);
        unchanged.saveProcessingOptions(true);
    }
    // Applying clears the switch and the number together, and an untouched slider still writes no
    // minimum GSD.
    EXPECT_FALSE(settings->enableOrthoMaxSizeMPixels());
    EXPECT_EQ(settings->orthoMaxSizeMPixels(), 0.0);
    EXPECT_FALSE(settings->enableOrthoMinGsd());

    // The first half removed the limit from the shared settings, so it is set again to show that a
    // moved slider lifts it too.
    settings->setOrthoMaxSizeMPixels(50.0);
    settings->setEnableOrthoMaxSizeMPixels(true);
    {
        ProcessingOptionsController chosen;
        chosen.setScanImagesBackend(backend.get());
        chosen.setMinGSDSliderValue(13);
        EXPECT_TRUE(settings->enableOrthoMaxSizeMPixels()) << "only Apply lifts the limit";
        EXPECT_DOUBLE_EQ(settings->orthoMaxSizeMPixels(), 50.0);
        chosen.saveProcessingOptions(true);
    }
    EXPECT_FALSE(settings->enableOrthoMaxSizeMPixels());
    EXPECT_EQ(settings->orthoMaxSizeMPixels(), 0.0);
    EXPECT_TRUE(settings->enableOrthoMinGsd());
    // Slider 13 is in the centimetre range: (13 - 10) / 100 = 0.03 m.
    EXPECT_NEAR(settings->orthoMinGsd(), 0.03, 1e-12);

    // Cancelled options write nothing: the limit stays.
    settings->setOrthoMaxSizeMPixels(50.0);
    settings->setEnableOrthoMaxSizeMPixels(true);
    {
        ProcessingOptionsController cancelled;
        cancelled.setScanImagesBackend(backend.get());
        cancelled.saveProcessingOptions(false);
    }
    EXPECT_TRUE(settings->enableOrthoMaxSizeMPixels());
    EXPECT_DOUBLE_EQ(settings->orthoMaxSizeMPixels(), 50.0);
}

TEST(ProcessingOptionsController, LoadsTheScanAndFollowsTheWorkflow)
{
    QTemporaryDir dir;
    auto backend = scannedBackend(dir, true, true);
    ProcessingSettings* settings = backend->processingSettings();
    ASSERT_NE(settings, nullptr);
    // Set before the controller loads the scan, because the controller takes its starting values
    // from these settings.
    settings->setEnableAlgorithmicRigRelativesCorrection(true);
    ProcessingOptionsController controller;
    controller.setScanImagesBackend(backend.get());
    EXPECT_TRUE(controller.enableRigRelativesSwitch());
    EXPECT_TRUE(controller.enableRadiometrySwitch());
    EXPECT_TRUE(controller.enableGPUSwitch());
    // Rig images and radiometric correction in the report are not enough to make pan-sharpening
    // available here.
    EXPECT_FALSE(controller.enablePanSharpeningSwitch());
    // Only the start of each text is checked, since the figures depend on the estimate.
    EXPECT_TRUE(controller.estimatedOrthoSize().startsWith("less than "));
    EXPECT_TRUE(controller.processingTime().startsWith("about "));

    // Switched on first so that the change to ACCURATE has something to clear.
    controller.setEnableFullBlending(true);
    controller.setWorkFlowType(WorkFlow::ACCURATE);
    EXPECT_FALSE(controller.enableRigRelative());
    EXPECT_FALSE(controller.enableFullBlending());
    // The workflow is the exception to the rule that edits wait for Apply: it reaches the settings
    // before anything is saved.
    EXPECT_EQ(settings->workFlowType(), WorkFlow::ACCURATE) << "written at once for the estimates";
    controller.setWorkFlowType(WorkFlow::FAST);
    // The rig option was suspended by ACCURATE, not lost: it is on again under FAST.
    EXPECT_TRUE(controller.enableRigRelative());

    controller.setEnableRadiometry(true);
    EXPECT_TRUE(controller.enableWeatherButtons());
    controller.setWeatherCondition(Weather::SUNNY);
    controller.setEnableRadiometry(false);
    // Turning radiometry off also forgets the chosen weather, so SUNNY does not survive.
    EXPECT_EQ(controller.weatherCondition(), Weather::UNSET);
    EXPECT_FALSE(controller.enableWeatherButtons());
}

TEST(ProcessingOptionsController, SavingAsksForTheWeatherOnceAndWritesEverything)
{
    QTemporaryDir dir;
    auto backend = scannedBackend(dir, false, true);
    ProcessingSettings* settings = backend->processingSettings();
    // Held by pointer so that it can be destroyed while a question is still open.
    auto controller = std::make_unique<ProcessingOptionsController>();
    controller->setScanImagesBackend(backend.get());
    QSignalSpy saved(backend.get(), &ScanImagesBackend::processingOptionsSaved);
    NotificationDataPtr question;
    // The lambda writes to the local variable question through a reference, while the notification
    // service outlives this test. The connection therefore has to be cut before the function
    // returns.
    const auto connection = QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged,
                                             [&](NotificationDataPtr n) { question = n; });
    controller->setEnableRadiometry(true);
    controller->setMinGSDSliderValue(12);
    // Radiometry is on and no weather was chosen, so saving stops and raises the question instead
    // of writing.
    controller->saveProcessingOptions();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->code, notification::Code::WEATHER_CONDITION_NOT_SET);
    EXPECT_EQ(saved.count(), 0) << "nothing is saved before the answer";
    ASSERT_TRUE(question->optionCallbacks.contains(notification::OK));
    // Runs the answer as the dialog's OK button would. The save is completed inside this call, so
    // the signal can be checked on the next line.
    question->optionCallbacks[notification::OK]();
    ASSERT_EQ(saved.count(), 1);
    EXPECT_TRUE(saved.first().first().toBool());
    EXPECT_TRUE(settings->enableRadiometry());
    EXPECT_TRUE(settings->enableOrthoMinGsd());
    // Slider 12 stands for (12 - 10) / 100 = 0.02 m.
    EXPECT_NEAR(settings->orthoMinGsd(), 0.02, 1e-12);
    EXPECT_FALSE(settings->enableOrthoMaxSizeMPixels());
    EXPECT_EQ(settings->orthoMaxSizeMPixels(), 0.0);

    // An answer that comes after the dialog's controller is gone does nothing.
    question.reset();
    // The weather is still unset, so a second save asks again. The pointer was cleared above,
    // which makes the next check prove that a new question came.
    controller->saveProcessingOptions();
    ASSERT_TRUE(question);
    // The notification still holds its callback after this, so the callback must cope with a
    // controller that no longer exists.
    controller.reset();
    question->optionCallbacks[notification::OK]();
    EXPECT_EQ(saved.count(), 1);

    ProcessingOptionsController cancelling;
    cancelling.setScanImagesBackend(backend.get());
    cancelling.saveProcessingOptions(false);
    // Cancel sends the same signal as Apply with false as its argument, so a listener has to read
    // the argument.
    ASSERT_EQ(saved.count(), 2);
    EXPECT_FALSE(saved.last().first().toBool());
    QObject::disconnect(connection);
}

// Choosing images shows the scan summary at once; a folder without images goes back to the
// import page; without a processing service nothing happens.
TEST(ImportImagesController, ChosenImagesOpenTheSummaryAndAFailedScanTheImportPage)
{
    ImportImagesController controller;
    QTemporaryDir empty;
    controller.import(application::ImportImagesMode::FOLDER, {QUrl::fromLocalFile(empty.path())}); // no project
    ProjectService::instance()->setCurrentProject(Project::createEmptyProject(QUuid::createUuid(), "Import", {}));
    const std::shared_ptr<Project> project = ProjectService::instance()->currentProject();
    // Loading has to be finished before the state is set to IMPORT, the state that a failed scan
    // must return to.
    project->finishLoading(application::ProjectState::DEFAULT);
    project->setProjectState(application::ProjectState::IMPORT);
    controller.import(application::ImportImagesMode::FOLDER, {QUrl::fromLocalFile(empty.path())});
    EXPECT_EQ(project->projectState(), application::ProjectState::IMPORT) << "no processing service: nothing";

    auto* service = new ProcessingService(project.get());
    controller.setProcessingService(service);
    // Created before the import, because the summary state is entered during the call and replaced
    // again once the empty scan ends.
    QSignalSpy states(project.get(), &Project::projectStateChanged);
    controller.import(application::ImportImagesMode::FOLDER, {QUrl::fromLocalFile(empty.path())});
    ASSERT_FALSE(states.isEmpty());
    // Argument 1 of the signal is the state that was entered. The first change recorded is the one
    // to the summary.
    EXPECT_EQ(states.first().at(1).value<application::ProjectState>(), application::ProjectState::SCAN_IMAGES_SUMMARY);
    ASSERT_NE(service->scanImagesBackend(), nullptr);
    // The back end exists only after import() has created it. Connecting this late is enough
    // because the scan completes in the event loop.
    QSignalSpy done(service->scanImagesBackend(), &ScanImagesBackend::scanningImagesCompleted);
    ASSERT_TRUE(done.wait(5000));
    EXPECT_EQ(project->projectState(), application::ProjectState::IMPORT);
    EXPECT_EQ(service->scanImagesBackend(), nullptr) << "leaving the summary drops its scan";
    // The service is a singleton, so the project is removed for the tests that follow.
    ProjectService::instance()->setCurrentProject(nullptr);
}

TEST(ProcessingOptionsController, SizeTextFollowsTheFormulaComputedInPython)
{
    if (!QFileInfo::exists("/usr/bin/python3"))
        GTEST_SKIP() << "python3 is not installed";
    const QLocale previous;
    // Python's "," format groups thousands with commas, as this locale does. Under another default
    // locale the two texts would differ although the numbers agree.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const double gib = 1073741824.0;
    // Picked around the points where rounding up to a tenth matters: exactly 1 GiB stays 1.0, one
    // byte more gives 1.1. The largest, 3.0e12 bytes, is 2793.97 GiB and becomes "2,794.0", which
    // also tests the grouping.
    const std::vector<double> sizes{0.0,        1.0,       gib,        1.01 * gib,    gib + 1.0,       0.1 * gib,
                                    0.1 * gib + 1, 2.5 * gib, 7.95 * gib, 123456789.0, 987654321012.0, 3.0e12};
    std::ostringstream list;
    // 17 significant digits carry a double through text unchanged, so Python computes with the
    // same values.
    list.precision(17);
    for (double size : sizes)
        list << size << ",";
    // The script is in double quotes for the shell and uses single quotes inside. The line break
    // after "import math" is needed, since Python accepts no for statement behind a semicolon.
    const std::string printed = tillora::testing::runCommand(
        "/usr/bin/python3 -c \"import math\nfor b in [" + list.str() +
        "]: print('less than {:,.1f} GiB'.format(math.ceil(b * 10 / 2**30) / 10))\"");
    const QStringList expected = QString::fromStdString(printed).split('\n', Qt::SkipEmptyParts);
    // An assertion and not an expectation, because the loop below indexes both lists with one
    // counter.
    ASSERT_EQ(expected.size(), qsizetype(sizes.size())) << printed;
    for (std::size_t i = 0; i < sizes.size(); ++i)
        EXPECT_EQ(import::checks::sizeEstimateText(sizes[i]), expected.at(qsizetype(i))) << sizes[i];
    // A literal anchor for the Python side: 1.01 GiB is 10.1 tenths, rounded up to 11.
    EXPECT_EQ(expected.at(3), "less than 1.1 GiB");

    // The dialog shows the estimate of the scanned dataset in that text.
    QTemporaryDir dir;
    auto backend = scannedBackend(dir, false, false);
    ProcessingOptionsController controller;
    controller.setScanImagesBackend(backend.get());
    EXPECT_EQ(controller.estimatedOrthoSize(), import::checks::sizeEstimateText(backend->estimatedOutputSize()));
    QLocale::setDefault(previous);
}
namespace {
// Kept at namespace scope because a Qt message handler is a plain function pointer and cannot
// capture a local list.
QStringList g_messages;
void keepMessage(QtMsgType, const QMessageLogContext&, const QString& text) { g_messages << text; }
} // namespace

TEST(ImportImagesController, OnlyLocalFilesAreImported)
{
    ProjectService::instance()->setCurrentProject(Project::createEmptyProject(QUuid::createUuid(), "Import", {}));
    const std::shared_ptr<Project> project = ProjectService::instance()->currentProject();
    project->finishLoading(application::ProjectState::DEFAULT);
    project->setProjectState(application::ProjectState::IMPORT);
    ImportImagesController controller;
    auto* service = new ProcessingService(project.get());
    controller.setProcessingService(service);
    QTemporaryDir empty;
    // In the third list a local folder comes first, so one remote address must be enough to refuse
    // the whole list. The last entry of each list is a remote one, which the single-file call
    // below relies on.
    const QList<QList<QUrl>> refused = {
        {QUrl("qrc:/images/a.jpg")},
        {QUrl("http://127.0.0.1/a.jpg")},
        {QUrl::fromLocalFile(empty.path()), QUrl("https://127.0.0.1/b.jpg")},
    };
    g_messages.clear();
    const auto previous = qInstallMessageHandler(keepMessage);
    // The import's own lines go to the program's log.
    tillora::testing::LogCapture log(corv::log::Notice);
    for (const auto& urls : refused) {
        controller.import(application::ImportImagesMode::IMAGES, urls);
        EXPECT_EQ(project->projectState(), application::ProjectState::IMPORT) << urls.last().toString().toStdString();
        // No back end means that the refusal comes before any scan is set up, not as a scan that
        // fails.
        EXPECT_EQ(service->scanImagesBackend(), nullptr);
        controller.import(application::ImportImagesMode::GEO_TIFF, urls);
        // The third way in: it takes one address directly, without passing through import().
        controller.importGeoTiff(urls.last(), application::LayerCreationType::IMPORT, application::ImageLayerType::INVALID);
    }
    // Counted before the local import below, so only the remote lists contribute.
    const int refusals = int(g_messages.filter("Refused to import a non-local address").size());
    // Has to be read here, because the local import that follows logs the same words.
    const bool started = log.contains("Importing GeoTIFF");
    // A local file is taken up (here it is missing, so the import fails at once).
    controller.importGeoTiff(QUrl::fromLocalFile(empty.filePath("missing.tif")), application::LayerCreationType::IMPORT,
                             application::ImageLayerType::INVALID);
    // Restored before the checks, so that what they report goes to the usual handler again.
    qInstallMessageHandler(previous);
    // Three lists times three calls: import() as images, import() as GeoTIFF, and importGeoTiff().
    EXPECT_EQ(refusals, 9) << "three refusals for each list";
    EXPECT_FALSE(started) << "no refused address reached the GeoTIFF import";
    // The whole path is in the line, which ties it to the local file and not to a refused address.
    EXPECT_TRUE(log.contains("NOTICE: ImportGeoTiffBackend: Importing GeoTIFF image " + empty.filePath("missing.tif").toStdString()))
        << log.text();
    ProjectService::instance()->setCurrentProject(nullptr);
}


// A one-band surface model could also be an index: the page is asked for the type; a second file
// started while the question is open replaces the first import, and the answer imports it.
TEST(ImportImagesController, OneBandGeoTiffAsksForTheLayerTypeAndTheAnswerImportsIt)
{
    const auto dsm = tillora::testing::sharedData("fieldimager_dsm/EX_DSM1.tif");
    if (!dsm)
        GTEST_SKIP() << "shared data not available";
    tillora::testing::guiApplication();
    GDALAllRegister();
    // Declared before the open project that uses it, so it is destroyed after it.
    tops_test::ProjectsLocation location;
    tops_test::OpenProject open{location};
    const std::shared_ptr<Project>& project = open.project;
    project->setProjectState(application::ProjectState::IMPORT);
    QTemporaryDir dir;
    // Two copies under different names, so that the second import is a different file from the
    // first.
    const QString first = dir.filePath("first.tif"), second = dir.filePath("Surface.tif");
    ASSERT_TRUE(QFile::copy(QString::fromStdString(dsm->string()), first));
    ASSERT_TRUE(QFile::copy(QString::fromStdString(dsm->string()), second));

    ImportImagesController controller;
    controller.setProcessingService(new ProcessingService(project.get()));
    QSignalSpy asked(&controller, &ImportImagesController::askToSetLayerType);
    const int layersBefore = project->layersModel()->rowCount();
    controller.import(application::ImportImagesMode::GEO_TIFF, {QUrl::fromLocalFile(first)});
    ASSERT_TRUE(waitForSignal(asked, 1, 30000));
    // A QPointer turns null when its object is deleted, which makes the replacement below visible
    // without touching freed memory.
    QPointer<ImportGeoTiffBackend> waiting = ImportImagesControllerProbe::runningImport(controller);
    ASSERT_FALSE(waiting.isNull());
    controller.importGeoTiff(QUrl::fromLocalFile(second), application::LayerCreationType::IMPORT);
    // Checked without running the event loop, so the old import has to be deleted inside the call,
    // not later.
    EXPECT_TRUE(waiting.isNull()) << "the first import is deleted when the second starts";
    // The spy keeps its earlier entry, so the second question brings the total to 2.
    ASSERT_TRUE(waitForSignal(asked, 2, 30000));
    EXPECT_EQ(project->projectState(), application::ProjectState::IMPORT);
    // While the type is unknown, nothing has been added and the page has not changed.
    EXPECT_EQ(project->layersModel()->rowCount(), layersBefore);

    // The dialog's answer: the same file as a surface model.
    controller.importGeoTiff(QUrl::fromLocalFile(second), application::LayerCreationType::IMPORT,
                             application::ImageLayerType::DSM);
    // The change to DEFAULT marks the end of a successful import. It is waited for because the
    // file is read after importGeoTiff() returns.
    ASSERT_TRUE(QTest::qWaitFor([&] { return project->projectState() == application::ProjectState::DEFAULT; }, 60000));
    // Lets work that is still queued run first, so a late layer from the replaced import would
    // show up in the count.
    QCoreApplication::processEvents();
    ASSERT_EQ(project->layersModel()->rowCount(), layersBefore + 1) << "only the answered import adds a layer";
    // The import selects the layer it adds, which is how the test gets hold of it.
    auto* layer = qobject_cast<ImageLayer*>(project->selectedLayer());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->imageLayerType(), application::ImageLayerType::DSM);
    EXPECT_EQ(layer->creationType(), application::LayerCreationType::IMPORT);

    // A question the user cancels ends the import without a result.
    controller.importGeoTiff(QUrl::fromLocalFile(first), application::LayerCreationType::IMPORT);
    ASSERT_TRUE(waitForSignal(asked, 3, 30000));
    controller.setLayerTypeCancelled();
    // Cancelling releases the import at once, before any event is processed.
    EXPECT_EQ(ImportImagesControllerProbe::runningImport(controller), nullptr);
    QCoreApplication::processEvents();
    // Still the one layer from the answered import, also after pending events have run.
    EXPECT_EQ(project->layersModel()->rowCount(), layersBefore + 1);

    // The new layer always takes the creation type the import was started with, UNKNOWN included.
    project->setProjectState(application::ProjectState::IMPORT);
    // Giving the layer type here skips the question, so there is nothing to wait for on the asked
    // spy.
    controller.importGeoTiff(QUrl::fromLocalFile(first), application::LayerCreationType::UNKNOWN,
                             application::ImageLayerType::DSM);
    ASSERT_TRUE(QTest::qWaitFor([&] { return project->projectState() == application::ProjectState::DEFAULT; }, 60000));
    ASSERT_EQ(project->layersModel()->rowCount(), layersBefore + 2);
    auto* unknown = qobject_cast<ImageLayer*>(project->selectedLayer());
    ASSERT_NE(unknown, nullptr);
    // The selection must have moved to the new layer; otherwise the creation type would be read
    // from the earlier one.
    ASSERT_NE(unknown, layer);
    EXPECT_EQ(unknown->creationType(), application::LayerCreationType::UNKNOWN);
}

// A failed GeoTIFF import whose back end was told to give the project up (the edition that makes a
// project per import asks first) takes the map back and asks for the project's deletion, with the
// logs exported when so chosen.
TEST(ImportImagesController, AFailedImportThatGivesUpTheProjectAsksForItsDeletion)
{
    const auto dsm = tillora::testing::sharedData("fieldimager_dsm/EX_DSM1.tif");
    if (!dsm)
        GTEST_SKIP() << "shared data not available";
    tillora::testing::guiApplication();
    GDALAllRegister();
    tops_test::ProjectsLocation location;
    tops_test::OpenProject open{location};
    const std::shared_ptr<Project>& project = open.project;
    QTemporaryDir dir;
    const QString file = dir.filePath("surface.tif");
    ASSERT_TRUE(QFile::copy(QString::fromStdString(dsm->string()), file));

    ImportImagesController controller;
    controller.setProcessingService(new ProcessingService(project.get()));
    QSignalSpy asked(&controller, &ImportImagesController::askToSetLayerType);
    QSignalSpy deletion(project.get(), &Project::triggerDeleteProject);
    using Code = ImportGeoTiffBackend::ResultCode;
    const struct {
        Code code;
        int deletions;
        bool exportLogs;
    } cases[] = {{Code::FAILED_DO_NOTHING, 0, false},
                 {Code::FAILED_DELETE_PROJECT, 1, false},
                 {Code::FAILED_DELETE_PROJECT_AND_EXPORT_LOGS, 1, true}};
    for (const auto& c : cases) {
        // The spy is shared by the cases, so old entries are dropped to make the count and first()
        // belong to this case.
        deletion.clear();
        // Each case ends in DEFAULT, so the import state has to be set again to make the return to
        // it visible.
        project->setProjectState(application::ProjectState::IMPORT);
        // The spy for questions is not cleared, so this case waits for one more than the total so
        // far.
        const int questions = static_cast<int>(asked.count());
        controller.importGeoTiff(QUrl::fromLocalFile(file), application::LayerCreationType::IMPORT);
        // The open question holds the import still, which gives a live back end to send the result
        // from.
        ASSERT_TRUE(waitForSignal(asked, questions + 1, 30000));
        QPointer<ImportGeoTiffBackend> running = ImportImagesControllerProbe::runningImport(controller);
        ASSERT_FALSE(running.isNull());
        // The result is sent by hand with a null layer, so each failure code can be tried without
        // a file that fails in that way. The checks follow directly, so the controller must handle
        // the signal within this call.
        emit running->finished({nullptr, c.code});
        EXPECT_EQ(project->projectState(), application::ProjectState::DEFAULT) << int(c.code);
        ASSERT_EQ(deletion.count(), c.deletions) << int(c.code);
        // With FAILED_DO_NOTHING the spy is empty and first() would have nothing to return.
        if (c.deletions)
            EXPECT_EQ(deletion.first().at(0).toBool(), c.exportLogs) << int(c.code);
    }
}
