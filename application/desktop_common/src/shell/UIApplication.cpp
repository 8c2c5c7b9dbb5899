/*
 * Holds the process-wide state from construction to quitting. The constructor registers the basic
 * options; further options and the operation have to be added before the command line is
 * processed, which parses it once and then runs the stored handlers. The parser knows the names,
 * while the handler and operation lists say what to run and also feed the help text. Quitting
 * reports the session first and leaves the event loop only after background work has ended.
 */
#include "shell/UIApplication.h"

#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "mixpanel/MixpanelService.h"

#include "common/Product.h"
#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"
#include "core/LoggingService.h"
#include "localization/LocalizationService.h"

#include <algorithm>
#include "localization/TrHelpers.h"
#include "qtgenerics/services/BackgroundService.h"

#include "shell/CommandLineHelp.h"
#include "utils/Log.h"
#include "utils/SoftwareInfo.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QQmlApplicationEngine>
#include <QTimer>

#include <cstdio>

UIApplication::UIApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    m_localizationService = new LocalizationService(this, this);
    m_localizationService->initializeFromSettings();
    m_trHelper = new QmlTrHelperObject(this);
    addLibraryPath(QCoreApplication::applicationDirPath() + QStringLiteral("/plugins"));
    addBasicCommandLineOptions();
    setProductRelatedProperties();
    // A filter on the application object sees the events of every object in the main thread, so
    // key presses are noticed whichever window or item has the focus.
    installEventFilter(new KeyPressReceiver(this));
}

UIApplication::~UIApplication()
{
    // The engine goes here, while the application and its child services still exist; QML objects
    // may use them during their own destruction.
    setQmlEngine(nullptr);
}

void UIApplication::setProductRelatedProperties()
{
    Product* product = Product::instance();
    if (!product)
        return;
    setApplicationName(product->name());
    setApplicationDisplayName(product->uiApplicationName());
    setApplicationVersion(product->fullVersion());
    setOrganizationName(Product::organizationName());
    setOrganizationDomain(Product::organizationDomain());
    setWindowIcon(QIcon(product->applicationIconPath()));
    // The engine stamps these into every GeoTIFF it writes (TIFFTAG_SOFTWARE).
    corv::utils::setSoftwareName(applicationName().toStdString());
    corv::utils::setSoftwareVersion(applicationVersion().toStdString());
}

namespace {
// Used for the parser's registration and for helpText, so both give the same syntax.
const char kPositionalSyntax[] = "[project-file]";
const char kPositionalDescription[] = "Open the project of the supplied .kwf project file.";

// As the headless operations and the start without a window end the program.
QList<QPair<QString, QString>> exitCodes()
{
    return {
        {QStringLiteral("0"), QStringLiteral("Done: a headless operation succeeded (its facts, such as \"N of M photos used\", on "
                           "stderr), or the window was closed.")},
        {QStringLiteral("1"), QStringLiteral("Failed: one line on stderr says why; a failed run leaves no project behind.")},
        {QStringLiteral("2"), QStringLiteral("Either a headless operation made its result but it must be checked, with a warning line "
                           "on stderr each (photos left out, cameras away from their GPS positions); or a window was "
                           "asked for where none can be shown (no display, or a project file or archive to import "
                           "under a platform without windows).")},
        {QStringLiteral("128 + N"),
         QStringLiteral("Ended by the signal N (143 for SIGTERM; SIGINT and SIGHUP alike): the store's writes in progress "
                        "were finished first; a second request ends the run at once.")},
    };
}
} // namespace

void UIApplication::addBasicCommandLineOptions()
{
    // Qt's own help would leave out the domain modules' options (registered hidden), the
    // operations' descriptions and the exit codes a script has to tell a failed run from a map by
    // (128 + signal among them): the program prints its own.
    m_helpOption = QCommandLineOption({QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
                                      QStringLiteral("Displays help on commandline options."));
    // Help has no handler: processCommandLine checks it before any handler runs.
    m_parser.addOption(m_helpOption);
    // With the option given twice, the first value counts: "--settingsSuffix a --settingsSuffix b"
    // uses "a".
    addCommandLineOption({QCommandLineOption(QStringLiteral("settingsSuffix"),
                                             QStringLiteral("Use a different settings file or registry key by appending a suffix to the name."),
                                             QStringLiteral("suffix")),
                          [](QList<QString> values) { ApplicationSettings::instance()->setSettingsSuffix(values.value(0)); }});
    addCommandLineOption({QCommandLineOption({QStringLiteral("config"), QStringLiteral("c")},
                                             QStringLiteral("Add the supplied config option to the config."),
                                             QStringLiteral("config-option")),
                          [this](QList<QString> values) {
                              for (QString value : values) {
                                  // A backslash followed by "n", as typed in a shell, becomes a
                                  // real line break, so one argument can carry several config
                                  // lines.
                                  value.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
                                  m_configuration.parse(value.toStdString());
                              }
                          }});
    addCommandLineOption({QCommandLineOption({QStringLiteral("config-file"), QStringLiteral("f")},
                                             QStringLiteral("Add all config options found in the file to the config."),
                                             QStringLiteral("config-file")),
                          [this](QList<QString> values) {
                              // Handlers run in the order they were registered, not as typed: for
                              // "-f file -c text" the text is parsed before the file is read.
                              for (const QString& path : values)
                                  m_configuration.readFile(path.toStdString());
                          }});
    QCommandLineOption logLevel({QStringLiteral("log-level"), QStringLiteral("l")}, QStringLiteral("Run with a specific log level"),
                                QStringLiteral("log-level"));
    logLevel.setFlags(QCommandLineOption::HiddenFromHelp);
    // The hidden flag alone would not keep the option out of the help, since helpText lists hidden
    // options too. The key is the first name, the same one helpText looks up.
    m_undocumentedOptions.insert(logLevel.names().first());
    addCommandLineOption({logLevel, [](QList<QString> values) { LoggingService::setLogLevel(values.value(0)); }});
    QCommandLineOption deleteOrphans(QStringLiteral("delete-orphaned-files"),
                                     QStringLiteral("Delete orphaned files from current storage data folder"));
    deleteOrphans.setFlags(QCommandLineOption::HiddenFromHelp);
    m_undocumentedOptions.insert(deleteOrphans.names().first());
    // Only noted here: the start-up deletes the orphans and quits once it holds the single-instance
    // lock. Scanning at once would delete the layer file another running instance is writing and
    // has not yet recorded, and with it that instance's result.
    addCommandLineOption({deleteOrphans, [this](QList<QString>) { m_deleteOrphanedFiles = true; }});
    m_parser.addPositionalArgument(QStringLiteral("project-file"), QString::fromLatin1(kPositionalDescription),
                                   QString::fromLatin1(kPositionalSyntax));
}

void UIApplication::addCommandLineOption(const CommandLineOption& option)
{
    // Two modules may take the same option (names and value name alike, as the magic tool's and the
    // plant counting's "onnxmodel"): it is parsed once and its value reaches both handlers. Logging
    // it as duplicated put a false ERROR into the log at every start; any other clash of names is
    // a mistake and is logged.
    const bool shared = std::any_of(m_handlers.cbegin(), m_handlers.cend(), [&](const CommandLineOption& known) {
        // The name lists are compared in order: {"a", "b"} and {"b", "a"} do not count as shared,
        // so the parser refuses the second and the clash is logged.
        return known.first.names() == option.first.names() && known.first.valueName() == option.first.valueName();
    });
    if (!shared && !m_parser.addOption(option.first))
        CORV_LOG(corv::log::Error) << "Duplicated command line option " << option.first.valueName().toStdString();
    m_handlers.append(option);
}

void UIApplication::addCommandLineOptions(const QList<CommandLineOption>& options)
{
    for (const CommandLineOption& option : options)
        addCommandLineOption(option);
}

bool UIApplication::setCommandLineOperations(const QList<OperationPtr>& operations)
{
    if (operations.size() != 1 || !m_operations.isEmpty())
        return false;
    m_operations = operations;
    // Registered with the parser as well, because isCommandLineMode later asks it whether the
    // operation was given.
    m_parser.addOption(operations.first()->option());
    return true;
}

void UIApplication::processCommandLine()
{
    // A bad command line ends the process here, so whatever follows can rely on parsed options.
    m_parser.process(arguments());
    // Help comes before the dispatch, so a run that asks for it changes no settings, reads no
    // config file and sets no project path.
    if (m_parser.isSet(m_helpOption)) {
        std::fputs(helpText().toLocal8Bit().constData(), stdout);
        std::fflush(stdout);
        // This ends the process without unwinding the stack, so an application object living there
        // is not destroyed.
        std::exit(0);
    }
    dispatchCommandLine();
}

QString UIApplication::helpText() const
{
    QList<shell::CommandLineHelpEntry> entries;
    for (const OperationPtr& operation : m_operations)
        entries.append({operation->option(), true});
    entries.append({m_helpOption, false});
    // An option shared by two modules has two handlers and gives two entries here;
    // commandLineHelpText folds them into one row.
    for (const CommandLineOption& entry : m_handlers)
        if (!m_undocumentedOptions.contains(entry.first.names().first()))
            entries.append({entry.first, false});
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // The executable's file name is preferred, as it is what the user types; the application name
    // stands in when the path is unknown.
    return shell::commandLineHelpText(program.isEmpty() ? QCoreApplication::applicationName() : program,
                                      m_parser.applicationDescription(), entries, QString::fromLatin1(kPositionalSyntax),
                                      QString::fromLatin1(kPositionalDescription), exitCodes());
}

bool UIApplication::parseCommandLine(const QStringList& arguments, QString* error)
{
    if (m_parser.parse(arguments))
        return true;
    // The caller may pass null when the message is of no interest.
    if (error)
        *error = m_parser.errorText();
    return false;
}

void UIApplication::dispatchCommandLine()
{
    // The project path is set before the handlers run, so a handler can already read it. Of
    // several positional arguments only the first is used, exactly as typed.
    if (const QStringList positional = m_parser.positionalArguments(); !positional.isEmpty())
        setImportProjectPath(positional.first());
    else
        findProjectPathInArguments();
    // A handler runs once per dispatch with all values of its option: "-c a -c b" calls it with
    // the list a, b.
    for (const CommandLineOption& entry : std::as_const(m_handlers))
        if (m_parser.isSet(entry.first))
            entry.second(m_parser.values(entry.first));
}

void UIApplication::findProjectPathInArguments()
{
    const QStringList raw = arguments();
    const QString self = QFileInfo(applicationFilePath()).absoluteFilePath();
    // The scan starts at 1 because the first argument is the program itself.
    for (qsizetype i = 1; i < raw.size(); ++i) {
        const QString& argument = raw[i];
        if (argument.isEmpty() || argument.startsWith(QLatin1Char('-')))
            continue;
        const QFileInfo info(argument);
        // Folders and names that do not exist are passed over, and so is the program's own
        // executable, compared without regard to case.
        if (!info.exists() || !info.isFile() || info.absoluteFilePath().compare(self, Qt::CaseInsensitive) == 0)
            continue;
        // The path becomes absolute and its characters composed: an "e" followed by a combining
        // acute accent turns into the single character "é". The first match ends the scan.
        setImportProjectPath(info.absoluteFilePath().normalized(QString::NormalizationForm_C));
        return;
    }
}

bool UIApplication::isCommandLineMode() const
{
    // The answer has meaning only after the command line was parsed.
    return !m_operations.isEmpty() && m_parser.isSet(m_operations.first()->name());
}

void UIApplication::runCommandLineOperation(QObject* context)
{
    if (m_operations.isEmpty())
        return;
    const OperationPtr& operation = m_operations.first();
    // Connected before the run, so an operation that finishes inside run is still reported. The
    // unique connection keeps a repeated call from passing on each finish twice.
    connect(operation.get(), &data::common::CommandLineOperation::finished, this,
            &UIApplication::commandLineOperationRunningFinished, Qt::UniqueConnection);
    operation->run(context);
}

void UIApplication::setImportProjectPath(const QString& path)
{
    // Setting the same path again emits no signal, so listeners are not told of a repeated request
    // for the same project.
    if (m_importProjectPath == path)
        return;
    m_importProjectPath = path;
    emit importProjectPathChanged();
}

std::shared_ptr<ApplicationInstanceLock> UIApplication::lockFile()
{
    // Later calls return the same object, so all holders share one lock.
    if (!m_lock)
        m_lock = std::make_shared<ApplicationInstanceLock>();
    return m_lock;
}

// Image providers have to be set after the engine: a change of engine resets all three pointers to
// null.
void UIApplication::setQmlEngine(QQmlApplicationEngine* engine)
{
    // Without this check, passing the current engine again would delete it and then keep the
    // dangling pointer.
    if (m_engine == engine)
        return;
    // The old engine owned its image providers.
    m_imageProvider = nullptr;
    m_didarAdarImageProvider = nullptr;
    m_topsImageProvider = nullptr;
    // The provider pointers are already null at this point, so code that runs during the deletion
    // cannot reach a provider that is being destroyed with the engine.
    delete m_engine;
    m_engine = engine;
    // The service was initialised at construction; it takes the engine for re-translation.
    if (m_localizationService)
        m_localizationService->setQmlEngine(m_engine);
}

void UIApplication::reportSessionEnd()
{
    using application::mixpanel::MixpanelEventType;
    // Without a pending session event both calls below do nothing.
    const qint64 seconds = m_sessionStart.isValid() ? m_sessionStart.secsTo(QDateTime::currentDateTime()) : 0;
    // The duration has to be set before the event is finished. It is in whole seconds, 90 for a
    // session of a minute and a half, and 0 if no session start was recorded.
    MixpanelEventsHelper::setEventProperty(MixpanelEventType::SESSION_ENDED,
                                           application::mixpanel::MixpanelProperty::SESSION_DURATION, seconds);
    MixpanelEventsHelper::finishEvent(MixpanelEventType::SESSION_ENDED);
}

// The order matters: the session event is finished before the unfinished events are logged, and
// the analytics clean-up comes before the check for running work, so that work it starts is waited
// for.
void UIApplication::quitApplication(int exitCode)
{
    CORV_LOG(corv::log::Notice) << QString("Quitting application...").toStdString();
    reportSessionEnd();
    MixpanelEventsHelper::logUnfinishedEvents();
    // What was not sent goes to the offline store; the background service below waits for it.
    MixpanelService::instance()->onCloseCleanup();
    auto* background = qtgenerics::services::BackgroundService::instance();
    if (!background->hasRunningWork()) {
        // The exit goes through the event loop, because QCoreApplication::exit has no effect while
        // no loop is running; a quit requested before the loop starts is then carried out once it
        // does.
        QTimer::singleShot(0, this, [exitCode] { QCoreApplication::exit(exitCode); });
        return;
    }
    CORV_LOG(corv::log::Notice) << QString("BackgroundService is still running, waiting for finish").toStdString();
    emit startWaitingForAllTasksFinished();
    // Connected before stop is called, so a finish signalled during that call is not missed. The
    // connection serves once, and a later onFinished does not exit again.
    connect(background, &qtgenerics::services::BackgroundService::onFinished, this, [exitCode] { QCoreApplication::exit(exitCode); },
            Qt::SingleShotConnection);
    background->stop();
}

bool KeyPressReceiver::eventFilter(QObject* watched, QEvent* event)
{
    // The filter works only as a child of the UIApplication; under another parent it just lets
    // events through.
    auto* application = qobject_cast<UIApplication*>(parent());
    if (application && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Qt can offer one key press to several objects in turn, the window and then the focused
        // item and its parents, and the filter sees each delivery. They carry the same timestamp,
        // so only the first emits the signal. Presses and releases keep separate timestamps, so a
        // release is not swallowed by a press of the same moment.
        if (event->type() == QEvent::KeyPress && key->timestamp() != m_lastPress) {
            m_lastPress = key->timestamp();
            // The event belongs to Qt and lives only during its delivery, so receivers have to use
            // the pointer directly and not keep it or take it through a queued connection.
            emit application->keyPressed(key);
        } else if (event->type() == QEvent::KeyRelease && key->timestamp() != m_lastRelease) {
            m_lastRelease = key->timestamp();
            emit application->keyReleased(key);
        }
    }
    // The base class answers false, so the event goes on to its receiver: keys are observed here,
    // not consumed.
    return QObject::eventFilter(watched, event);
}
