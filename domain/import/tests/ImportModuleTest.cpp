/*
 * Checks the import module's command line from declaration to outcome: which options and operation
 * it offers, what given arguments set, what is logged about them and how the operation ends
 * without a usable project. Arguments go through applyCommandLine into CommandLineOptionsHelper, a
 * single instance that the tests share, and are read back from there. Values set by one test can
 * therefore matter to the next, so new tests should state the values they depend on.
 */
#include "OperationWatch.h"
#include "common/CommandLineOutcome.h"
#include "import/ImportModule.h"
#include "import/ProcessingOptions.h"

#include "CommandLineFixture.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "utils/Log.h"

#include <gtest/gtest.h>

#include <sstream>

using application::imports::ImportModule;
using import::helpers::CommandLineOptionsHelper;

TEST(ImportModule, OptionsAndOperation)
{
    ImportModule module;
    const auto options = module.commandLineOptions();
    // The checks below address options by position, so one inserted in the middle shifts them and
    // must be reflected here.
    ASSERT_EQ(options.size(), 8);
    EXPECT_EQ(options[0].first.names(), QStringList{"processing::dsm::medianRadius"});
    EXPECT_EQ(options[0].first.defaultValues(), QStringList{"2"});
    EXPECT_EQ(options[5].first.names(), QStringList{"processing::importFolderPath"});
    EXPECT_EQ(options[6].first.defaultValues(), QStringList{"fast"});
    // Holds for all eight: the value's name repeats the option's first name, and the option stays
    // out of the help text.
    for (const auto& [option, handler] : options) {
        EXPECT_EQ(option.valueName(), option.names().first());
        EXPECT_TRUE(option.flags() & QCommandLineOption::HiddenFromHelp);
    }
    const auto operations = module.commandLineOperations();
    ASSERT_EQ(operations.size(), 1);
    EXPECT_EQ(operations[0]->name(), "import::process");
}

// The module registers every enumeration of the import, and the pipeline's two reports, under
// their qualified names.
TEST(ImportModule, EnumerationsAreRegisteredByTheirQualifiedNames)
{
    // Building the module is what registers the names; the object is not used further, but the
    // lookups depend on it.
    ImportModule module;
    for (const char* name : {"ProcessingSettings::WorkFlowType", "ProcessingSettings::WeatherCondition",
                             "ScanImagesSummaryModel::EntryType", "scanImages::ScannedImageType",
                             "CaptureEventCircleRenderBackend::CircleState", "FileExtensionHelper::Extension",
                             "ImportGeoTiffBackend::ResultCode", "corv::pipeline::DatasetReport",
                             "corv::pipeline::ProcessReport"})
        EXPECT_TRUE(QMetaType::fromName(name).isValid()) << name;
}

// The declared default texts play no part in the values: an option left out keeps the record's
// initial value (holes are filled although the declaration shows "0"); a given one sets it.
TEST(ImportModule, DeclaredDefaultsAndInitialValues)
{
    ImportModule module;
    QStringList declared;
    // value(0) gives an empty text for an option declared without a default, which is why some
    // entries below end in "=".
    for (const auto& [option, handler] : module.commandLineOptions())
        declared << option.names().first() + "=" + option.defaultValues().value(0);
    EXPECT_EQ(declared, (QStringList{"processing::dsm::medianRadius=2", "processing::densification::imageScale=",
                                     "processing::densification::pointDensity=",
                                     "processing::stitching::enableOcclusionCheckForDsm=0",
                                     "processing::stitching::fillOcclusionHoles=0", "processing::importFolderPath=",
                                     "processing::workflowType=fast", "processing::enableCombinedRGBandMSP=0"}));
    auto* options = CommandLineOptionsHelper::instance();
    applyCommandLine(module, {});
    // A copy, so it keeps the values found after a command line without options.
    const auto initial = options->pipelineOptions();
    // No value means the option was not given, which differs from a given 0, as the "abc" case
    // below shows.
    EXPECT_FALSE(initial.densificationImageScale.has_value());
    // The declaration shows no default for this option, yet the record starts at 2.
    EXPECT_EQ(initial.densificationPointDensity, 2);
    EXPECT_EQ(initial.dsmMedianRadius, 2);
    EXPECT_TRUE(initial.fillOcclusionHoles);
    EXPECT_FALSE(initial.enableOcclusionCheckForDsm);
    EXPECT_EQ(options->workflowType(), ProcessingSettings::WorkFlowType::FAST);

    // The condition is a function because it must be evaluated after the case's arguments have
    // been applied.
    struct Case {
        QStringList arguments;
        std::function<bool()> holds;
    };
    // A switch is off for 0 and on for another number such as 5. Text that is no number reads as
    // 0, so "abc" gives a set image scale of 0. The workflow text is matched by case: "Fast" gives
    // ACCURATE, and the following row brings FAST back. The folder text is kept as given, space
    // and scheme included.
    const Case cases[] = {
        {{"--processing::stitching::fillOcclusionHoles", "0"}, [&] { return !options->fillOcclusionHoles(); }},
        {{"--processing::stitching::fillOcclusionHoles", "5"}, [&] { return options->fillOcclusionHoles(); }},
        {{"--processing::densification::imageScale", "abc"},
         [&] { return options->densificationImageScale() == std::optional<int>(0); }},
        {{"--processing::workflowType", "Fast"},
         [&] { return options->workflowType() == ProcessingSettings::WorkFlowType::ACCURATE; }},
        {{"--processing::workflowType", "fast"},
         [&] { return options->workflowType() == ProcessingSettings::WorkFlowType::FAST; }},
        {{"--processing::importFolderPath", "file:///data/a b"},
         [&] { return options->importFolderPath() == "file:///data/a b"; }},
    };
    for (const Case& c : cases) {
        applyCommandLine(module, c.arguments);
        EXPECT_TRUE(c.holds()) << c.arguments.join(' ').toStdString();
    }
    // The helper outlives this test, so it ends with the same empty command line after which the
    // initial values were read.
    applyCommandLine(module, {});
}

// Each given option says at NOTICE what it set: numbers as read, switches as 0 or 1, texts as given.
TEST(ImportModule, GivenOptionsSayWhatTheySet)
{
    ImportModule module;
    std::ostringstream logged;
    corv::utils::logToConsole();
    // The logger keeps a pointer to this local stream; it must be detached before the stream goes
    // out of scope.
    corv::utils::setLogConsoleStream(&logged);
    applyCommandLine(module, {"--processing::dsm::medianRadius", "abc", "--processing::densification::imageScale", "3",
                              "--processing::stitching::fillOcclusionHoles", "5", "--processing::workflowType", "fast",
                              "--processing::importFolderPath", "file:///data/flight", "--processing::enableCombinedRGBandMSP",
                              "2"});
    corv::utils::setLogConsoleStream(nullptr);
    const std::string text = logged.str();
    // The lines show values after conversion: "abc" became 0 and the switch given as 5 became 1,
    // while texts are repeated unchanged.
    for (const char* line : {"CommandLineOptionsHelper: setting processing::dsm::medianRadius to 0",
                             "CommandLineOptionsHelper: setting processing::densification::imageScale to 3",
                             "CommandLineOptionsHelper: setting processing::stitching::fillOcclusionHoles to 1",
                             "CommandLineOptionsHelper: setting processing::workflowType to fast",
                             "CommandLineOptionsHelper: setting processing::importFolderPath to file:///data/flight"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    // A combined-processing value other than 1 changes nothing and says nothing.
    EXPECT_EQ(text.find("enableCombinedRGBandMSP"), std::string::npos) << text;
    // Searches for the message's wording as well as the option's name, so a line phrased either
    // way would be noticed.
    EXPECT_EQ(text.find("combined RGB and MSP"), std::string::npos) << text;
}

TEST(ImportModule, OperationOutcomes)
{
    QTemporaryDir images;
    ASSERT_TRUE(images.isValid());
    // Opening for writing creates each file empty, and it closes when the loop variable goes out
    // of scope. Two have image extensions, one in capitals, and one is no image.
    for (const char* name : {"b.JPG", "a.tif", "notes.txt"}) {
        QFile file(images.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // Without a folder the operation ends before anything is scanned; the folder itself is the scan's.
    struct Case {
        QStringList arguments;
        const char* reasonStart;
    };
    // The first case passes no folder, so it also requires that none set by an earlier test is
    // still in force. The others get past that check and end at the missing project, whatever
    // their folder or workflow text.
    const Case cases[] = {
        {{"--import::process"}, "processing cannot be run without importFolderPath"},
        // A folder that is missing or not local is the scan's to find empty: it stops nothing here.
        {{"--processing::importFolderPath", images.path() + "/missing"}, "there is no project to import into"},
        {{"--processing::importFolderPath", "http://example.org/photos"}, "there is no project to import into"},
        {{"--processing::importFolderPath", QUrl::fromLocalFile(images.path()).toString()}, "there is no project to import into"},
        // Any workflow text but "fast" runs Accurate: it stops nothing before the project is looked for.
        {{"--processing::importFolderPath", images.path(), "--processing::workflowType", "Fast"}, "there is no project to import into"},
    };
    for (const Case& c : cases) {
        ImportModule module;
        applyCommandLine(module, c.arguments);
        auto operation = module.commandLineOperations().first();
        // A plain QObject and not a Project, which is what leads to the reason "there is no
        // project to import into".
        QObject project;
        tillora::testing::runWatched(*operation, &project);
        // Nothing waits between starting and this check, so the failure must be reported by the
        // time runWatched returns.
        ASSERT_TRUE(tillora::testing::hasEnded(*operation)) << c.arguments.join(' ').toStdString();
        EXPECT_FALSE(data::common::operationFailure(*operation).isEmpty());
        // Compares the start of the reason only; the rest of the message may change freely.
        EXPECT_TRUE(data::common::operationFailure(*operation).startsWith(QString::fromUtf8(c.reasonStart)))
            << data::common::operationFailure(*operation).toStdString();
    }
}
