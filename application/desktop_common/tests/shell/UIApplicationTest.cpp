/*
 * Tests the process-wide application object and the builder of the command line help text. A
 * global environment creates one UIApplication in a temporary home, and tests fetch it with
 * instance(), so added options, the installed operation and parsed values stay in it from one test
 * to the next. Command line checks go in two steps: parse takes an argument list and tells whether
 * it is valid, then dispatch hands the parsed values to the handlers. The CommandLineHelp tests
 * work without that object and give the builder their own entries.
 */
#include "shell/UIApplication.h"
#include "shell/CommandLineHelp.h"

#include "TestProduct.h"
#include "common/CommandLineOutcome.h"
#include "core/ApplicationPaths.h"
#include "kwimage/ShaderTextureImageProvider.h"
#include "kwimage/ImageProvider.h"
#include "utils/SoftwareInfo.h"

#include "utils/Log.h"

#include <QQmlApplicationEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

// Parsing and dispatching are separate calls so that a test can look at the state in between, as
// the headless mode test does. The error pointer may be null when the text is of no interest.
struct UIApplicationTestAccess {
    static bool parse(UIApplication& app, const QStringList& arguments, QString* error)
    {
        return app.parseCommandLine(arguments, error);
    }
    static void dispatch(UIApplication& app) { app.dispatchCommandLine(); }
    static QString help(const UIApplication& app) { return app.helpText(); }
};

namespace {

// One application object for the whole run, in a private home.
class Environment : public ::testing::Environment {
public:
    // Directories and environment variables come first, then the product, then the application, so
    // that whatever the constructor looks up already points into the temporary home.
    void SetUp() override
    {
        home_ = std::make_unique<QTemporaryDir>();
        const std::string home = home_->path().toStdString();
        for (const char* sub : {"/config", "/data", "/runtime"})
            std::filesystem::create_directories(home + sub);
        // This replaces the whole mode with 0700. Qt expects the runtime directory to be
        // accessible to its owner alone.
        std::filesystem::permissions(home + "/runtime", std::filesystem::perms::owner_all);
        ::setenv("HOME", home.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (home + "/runtime").c_str(), 1);
        Product::setInstance(std::make_unique<TestProduct>());
        // Qt application objects keep referring to argc and argv after construction, so these are
        // static and outlive SetUp. The count of 2 leaves out the closing nullptr.
        static int argc = 2;
        static char name[] = "desktop_common_shell_tests";
        static char project[] = "field.kwf";
        static char* argv[] = {name, project, nullptr};
        app_ = std::make_unique<UIApplication>(argc, argv);
    }
    // Reverse of SetUp: the application goes while its product and directories still exist, and
    // the home goes last because QTemporaryDir removes the tree when it is destroyed.
    void TearDown() override
    {
        app_.reset();
        Product::setInstance(nullptr);
        home_.reset();
    }

private:
    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<UIApplication> app_;
};

// GoogleTest takes ownership of the environment, so it is not deleted here. The constant exists
// for its initializer, which registers the environment before the tests run.
[[maybe_unused]] ::testing::Environment* const kEnvironment = ::testing::AddGlobalTestEnvironment(new Environment);

// A fresh application object cannot be made per test, so each test adds its own option names.
QStringList withProgram(QStringList arguments)
{
    // QCommandLineParser takes the first element for the program name and skips it. Without this
    // entry {"-m", "net.onnx"} would lose its "-m" and leave the file name as a positional
    // argument.
    arguments.prepend(QStringLiteral("Tillora"));
    return arguments;
}

} // namespace

TEST(UIApplication, ProductValuesAndBasicOptions)
{
    auto* app = UIApplication::instance();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(QCoreApplication::applicationName(), "TilloraTest");
    EXPECT_EQ(QCoreApplication::organizationName(), Product::organizationName());
    // Files the engine writes are stamped with the product's name and version, not the defaults.
    EXPECT_EQ(corv::utils::softwareName(), Product::instance()->name().toStdString());
    EXPECT_EQ(corv::utils::softwareVersion(), Product::instance()->fullVersion().toStdString());
    EXPECT_NE(corv::utils::softwareVersion(), "00.00.00+0 (0000000)");
    QString error;
    // The arguments hold a backslash followed by the letter n, not a line break, so the
    // application has to split section and key itself. Long and short form are mixed on purpose:
    // the second value must add to the first, not replace it.
    ASSERT_TRUE(UIApplicationTestAccess::parse(*app, withProgram({"--config", "[theme]\\nuse_system_fonts=1", "-c", "[theme]\\nscale=2"}), &error))
        << error.toStdString();
    UIApplicationTestAccess::dispatch(*app);
    EXPECT_EQ(app->configuration().get<int>("theme", "use_system_fonts", 0), 1);
    EXPECT_EQ(app->configuration().get<int>("theme", "scale", 0), 2);
    EXPECT_FALSE(UIApplicationTestAccess::parse(*app, withProgram({"--no-such-option"}), &error));
    EXPECT_TRUE(error.contains("no-such-option"));
}

TEST(UIApplication, SharedOptionKeepsBothHandlersInOrderAndOnlyAClashIsAnError)
{
    auto* app = UIApplication::instance();
    std::ostringstream logged;
    corv::utils::logToConsole();
    corv::utils::setLogConsoleStream(&logged);
    QStringList qtWarnings;
    // A Qt message handler is a plain function pointer, so the lambda cannot capture. It reaches
    // the local list through this static pointer instead.
    static QStringList* sink = nullptr;
    sink = &qtWarnings;
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        if (sink)
            sink->append(text);
    });
    QStringList calls;
    // Both handlers receive the values of the one shared option. value(0) gives an empty string
    // for an empty list, so a lost value would show up as "first:" in the comparison.
    app->addCommandLineOption({QCommandLineOption({"model", "m"}, "first", "model"), [&](QList<QString> v) { calls << "first:" + v.value(0); }});
    app->addCommandLineOption({QCommandLineOption({"model", "m"}, "second", "model"), [&](QList<QString> v) { calls << "second:" + v.value(0); }});
    // Two modules taking one option is no mistake, for the log nor for Qt; a name taken for
    // another option is.
    EXPECT_EQ(logged.str().find("Duplicated command line option"), std::string::npos) << logged.str();
    qInstallMessageHandler(previous);
    sink = nullptr;
    EXPECT_FALSE(qtWarnings.join('\n').contains("already having an option")) << qtWarnings.join('\n').toStdString();
    // Here "m" is already a short name of model, but this option lacks the name model, so it
    // counts as a different one. The expected message ends in "mode", the value name, not in the
    // name that collides.
    app->addCommandLineOption({QCommandLineOption(QStringList{"m"}, "other", "mode"), [](QList<QString>) {}});
    EXPECT_NE(logged.str().find("Duplicated command line option mode"), std::string::npos) << logged.str();
    // The logger must let go of the local stream before the test ends. This stands ahead of the
    // ASSERT below because a failing ASSERT returns at once.
    corv::utils::setLogConsoleStream(nullptr);
    ASSERT_TRUE(UIApplicationTestAccess::parse(*app, withProgram({"-m", "net.onnx"}), nullptr));
    UIApplicationTestAccess::dispatch(*app);
    EXPECT_EQ(calls, (QStringList{"first:net.onnx", "second:net.onnx"}));
}

TEST(UIApplication, AtMostOneOperationAndHeadlessMode)
{
    auto* app = UIApplication::instance();
    using data::common::CommandLineOperation;
    // These operations finish inside their own call, so the finished signal can be counted right
    // after the run without an event loop.
    auto make = [](const char* name) { return std::make_shared<CommandLineOperation>(name, [](CommandLineOperation& op, QObject*) { op.finish(); }); };
    EXPECT_FALSE(app->setCommandLineOperations({make("a::one"), make("a::two")}));  // a list of two is dropped
    EXPECT_FALSE(app->setCommandLineOperations({}));
    // This succeeds only because the two refused lists above installed nothing. The operation then
    // stays in the shared application.
    EXPECT_TRUE(app->setCommandLineOperations({make("test::run")}));
    EXPECT_FALSE(app->setCommandLineOperations({make("test::other")}));  // one is installed already
    ASSERT_TRUE(UIApplicationTestAccess::parse(*app, withProgram({}), nullptr));
    EXPECT_FALSE(app->isCommandLineMode());
    // The refused operation must not have left an option behind, so its name is unknown to the
    // parser.
    EXPECT_FALSE(UIApplicationTestAccess::parse(*app, withProgram({"--test::other"}), nullptr));
    ASSERT_TRUE(UIApplicationTestAccess::parse(*app, withProgram({"--test::run"}), nullptr));
    // No dispatch has happened yet: the mode is already settled by parsing.
    EXPECT_TRUE(app->isCommandLineMode());
    QSignalSpy finished(app, &UIApplication::commandLineOperationRunningFinished);
    QObject context;
    app->runCommandLineOperation(&context);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(data::common::operationFailure(*app->commandLineOperation()).isEmpty());
}

TEST(UIApplication, ProjectPath)
{
    auto* app = UIApplication::instance();
    QSignalSpy changed(app, &UIApplication::importProjectPathChanged);
    ASSERT_TRUE(UIApplicationTestAccess::parse(*app, withProgram({"north field.kwf"}), nullptr));
    UIApplicationTestAccess::dispatch(*app);
    EXPECT_EQ(app->importProjectPath(), "north field.kwf");  // unchanged, not made absolute
    app->setImportProjectPath("north field.kwf");
    EXPECT_EQ(changed.count(), 1);  // the same value again emits nothing

    // Without a positional argument the raw arguments are searched for an existing file; the
    // process's own arguments name "field.kwf", which does not exist here.
    ASSERT_TRUE(UIApplicationTestAccess::parse(*app, withProgram({}), nullptr));
    // Clears the path set above; otherwise "north field.kwf" would still be there and the last
    // check could not tell what dispatch did.
    app->setImportProjectPath({});
    UIApplicationTestAccess::dispatch(*app);
    EXPECT_TRUE(app->importProjectPath().isEmpty());
}

TEST(UIApplication, LockFileBesideTheStoreAndTakenOnce)
{
    auto* app = UIApplication::instance();
    auto lock = app->lockFile();
    EXPECT_EQ(lock, app->lockFile());
    // The parts are joined without a separator, so the data root has to end in a slash for the
    // file to lie inside it. With the name TilloraTest the file is TilloraTest.lock.
    EXPECT_EQ(lock->path(), ApplicationPaths::applicationDataRoot() + QCoreApplication::applicationName() + ".lock");
    EXPECT_TRUE(lock->tryLock());
    ApplicationInstanceLock second;
    EXPECT_FALSE(second.tryLock());  // a live owner keeps it
}

TEST(UIApplication, ANewEngineForgetsTheImageProvidersOfTheOldOne)
{
    auto* app = UIApplication::instance();
    auto* engine = new QQmlApplicationEngine;
    app->setQmlEngine(engine);
    auto* image = new ImageProvider;
    auto* didarAdar = new corv::image::ShaderTextureImageProvider(QStringLiteral("didar_adar_image_provider"));
    // The QML engine takes ownership of a provider added to it. The application holds plain
    // pointers to the same objects, which would dangle once the engine is gone.
    engine->addImageProvider(QStringLiteral("imageProvider"), image);
    engine->addImageProvider(didarAdar->providerName(), didarAdar);
    app->setImageProvider(image);
    app->setDidarAdarImageProvider(didarAdar);
    QObject tops;
    // This object lives on the stack and is not registered with the engine, yet the application
    // must forget it as well when the engine changes.
    app->setTopsImageProvider(&tops);
    EXPECT_EQ(app->imageProvider(), image);
    EXPECT_EQ(app->didarAdarImageProvider(), didarAdar);
    EXPECT_EQ(app->topsImageProvider(), &tops);

    // The old engine takes its providers with it.
    app->setQmlEngine(new QQmlApplicationEngine);
    EXPECT_EQ(app->imageProvider(), nullptr);
    EXPECT_EQ(app->didarAdarImageProvider(), nullptr);
    EXPECT_EQ(app->topsImageProvider(), nullptr);
    app->setQmlEngine(nullptr);
}

TEST(CommandLineHelp, ListsOperationsAndEveryOptionWithDescriptionsAndDefaults)
{
    QCommandLineOption hidden(QStringLiteral("processing::workflowType"), QStringLiteral("Setting workflowType, possible values fast/accurate"),
                              QStringLiteral("processing::workflowType"), QStringLiteral("fast"));
    hidden.setFlags(QCommandLineOption::HiddenFromHelp);
    // The flag beside an option marks it as an operation, which moves it from the Options list to
    // the Operations list. The two model entries share their names to test merging.
    const QList<shell::CommandLineHelpEntry> entries = {
        {QCommandLineOption(QStringLiteral("import::process"), QStringLiteral("Imports and processes a folder")), true},
        {QCommandLineOption({QStringLiteral("config"), QStringLiteral("c")}, QStringLiteral("Add a config option"),
                            QStringLiteral("config-option")),
         false},
        {hidden, false},
        {QCommandLineOption(QStringLiteral("undescribed")), false},
        {QCommandLineOption({QStringLiteral("model"), QStringLiteral("o")}, QStringLiteral("Model of one module"), QStringLiteral("model")), false},
        {QCommandLineOption({QStringLiteral("model"), QStringLiteral("o")}, QStringLiteral("Model of another"), QStringLiteral("model")), false},
    };
    const QString text = shell::commandLineHelpText("Tillora", {}, entries, "[project-file]", "Open the project.");
    // Read with the layout's line breaks and padding folded to single spaces.
    const QString flat = QString(text).replace(QRegularExpression("\\s+"), " ");
    // The short name is printed first although the entries declare the long one first. A default
    // appears just where one is set, as with "fast", and an empty description is replaced by "(no
    // description)".
    const char* const expected[] = {
        "Usage: Tillora [operation] [options] [project-file]",
        "Operations: --import::process Imports and processes a folder Options:",
        "-c, --config <config-option> Add a config option",
        "--processing::workflowType <processing::workflowType> Setting workflowType, possible values fast/accurate (default: fast)",
        "--undescribed (no description)",
        // The same option of two modules: once, with both descriptions.
        "-o, --model <model> Model of one module; Model of another",
        "Arguments: [project-file] Open the project.",
    };
    for (const char* line : expected)
        EXPECT_TRUE(flat.contains(line)) << line << "\n" << text.toStdString();
    EXPECT_EQ(text.count("--model"), 1);
}

TEST(CommandLineHelp, LongDescriptionsWrapUnderTheirColumn)
{
    // Sixty words with 59 spaces make 299 characters, so rows of at most 100 characters need at
    // least three rows for them.
    const QString description = QString("word ").repeated(60).trimmed();
    const QString text = shell::commandLineHelpText("Tillora", {}, {{QCommandLineOption("long", description), false}}, {}, {});
    int rows = 0;
    for (const QString& line : text.split('\n')) {
        EXPECT_LE(line.size(), 100) << line.toStdString();
        rows += line.contains("word") ? 1 : 0;
    }
    // Guards against a hollow pass: if the description were missing, each remaining row could
    // still be short enough.
    EXPECT_GT(rows, 1);
}

TEST(UIApplication, HelpTextNamesHiddenOptionsOfTheModules)
{
    auto* app = UIApplication::instance();
    QCommandLineOption secret(QStringLiteral("helptest::folder"), QStringLiteral("The folder the help test names"),
                              QStringLiteral("folder"));
    secret.setFlags(QCommandLineOption::HiddenFromHelp);
    app->addCommandLineOption({secret, [](QList<QString>) {}});
    const QString text = UIApplicationTestAccess::help(*app);
    EXPECT_TRUE(text.contains(QRegularExpression("--helptest::folder <folder>\\s+The folder the help test names"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("-h, -\\?, --help\\s+Displays help"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("--settingsSuffix <suffix>\\s+Use a different settings file")));
    // The exit codes close the text; 2 covers both a result to check and a window that cannot be shown.
    const QString flat = QString(text).replace(QRegularExpression("\\s+"), " ");
    const qsizetype codes = flat.indexOf("Exit codes: 0 Done");
    // Stops here when the heading is missing, since the searches below start at this position to
    // prove that codes 1 and 2 come after it.
    ASSERT_GE(codes, 0) << text.toStdString();
    EXPECT_TRUE(flat.indexOf(" 1 Failed: one line on stderr says why", codes) > codes) << text.toStdString();
    EXPECT_TRUE(flat.indexOf(" 2 Either a headless operation made its result but it must be checked", codes) > codes);
    EXPECT_TRUE(flat.contains("or a window was asked for where none can be shown"));
}

// The scan of the data folder and the log level are basic options of every start: named in
// neither Qt's help nor the program's, and the scan is only recorded while the command line is read.
TEST(UIApplication, DeletingOrphanedFilesIsAHiddenBasicOption)
{
    auto* app = UIApplication::instance();
    ASSERT_TRUE(UIApplicationTestAccess::parse(*app, withProgram({}), nullptr));
    UIApplicationTestAccess::dispatch(*app);
    // Must be checked before the option is given further down, as the application object is shared
    // and the request is read from it.
    EXPECT_FALSE(app->deleteOrphanedFilesRequested());
    for (const char* name : {"delete-orphaned-files", "Delete orphaned files", "log-level", "Run with a specific log level"}) {
        EXPECT_FALSE(app->parser().helpText().contains(name)) << name << app->parser().helpText().toStdString();
        EXPECT_FALSE(UIApplicationTestAccess::help(*app).contains(name)) << name << UIApplicationTestAccess::help(*app).toStdString();
    }
    // The options next to them stay listed.
    EXPECT_TRUE(UIApplicationTestAccess::help(*app).contains(QRegularExpression("-f, --config-file <config-file>\\s+Add all config options")))
        << UIApplicationTestAccess::help(*app).toStdString();
    QString error;
    // The option is a plain switch, so giving it a value is a parse error.
    EXPECT_FALSE(UIApplicationTestAccess::parse(*app, withProgram({"--delete-orphaned-files=now"}), &error));
    ASSERT_TRUE(UIApplicationTestAccess::parse(*app, withProgram({"--delete-orphaned-files"}), &error)) << error.toStdString();
    UIApplicationTestAccess::dispatch(*app);
    EXPECT_TRUE(app->deleteOrphanedFilesRequested());
}

// The log level named on the command line goes to the logging service as it stands: a known name in
// any case sets the threshold, an unknown one is warned about by the service and keeps the level.
TEST(UIApplication, LogLevelOptionHandsItsValueToTheLoggingService)
{
    auto* app = UIApplication::instance();
    const int previous = corv::utils::logLevel();
    // Starts from a level other than 5, so that the 5 expected below can only come from the
    // option.
    corv::utils::setLogLevel(2);
    ASSERT_TRUE(UIApplicationTestAccess::parse(*app, withProgram({"--log-level", "DEBUG"}), nullptr));
    UIApplicationTestAccess::dispatch(*app);
    EXPECT_EQ(corv::utils::logLevel(), 5);
    std::ostringstream out;
    corv::utils::setLogConsoleStream(&out);
    ASSERT_TRUE(UIApplicationTestAccess::parse(*app, withProgram({"-l", "notice"}), nullptr));
    UIApplicationTestAccess::dispatch(*app);
    corv::utils::setLogConsoleStream(nullptr);
    EXPECT_EQ(corv::utils::logLevel(), 5);
    const std::string text = out.str();
    EXPECT_NE(text.find("Unknown log level provided : notice"), std::string::npos) << text;
    EXPECT_EQ(text.find("qt-msg"), std::string::npos) << text;
    corv::utils::setLogLevel(previous);
}
