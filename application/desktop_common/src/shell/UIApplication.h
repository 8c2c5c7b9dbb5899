#pragma once

#include "common/CommandLineOperation.h"
#include "utils/Config.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

class ImageProvider;
class LocalizationService;
class QmlTrHelperObject;
class QQmlApplicationEngine;
class QKeyEvent;
class ApplicationInstanceLock;

// The program's application object: the command line with the handlers of every option, the one
// command-line operation a domain module may contribute, the configuration handed to projects,
// the localization service, the QML engine, the project path named on the command line, the
// single-instance lock and the quit procedure that waits for background work.
class UIApplication : public QApplication {
    Q_OBJECT
public:
    using OptionHandler = std::function<void(QList<QString>)>;
    using CommandLineOption = std::pair<QCommandLineOption, OptionHandler>;
    using OperationPtr = std::shared_ptr<data::common::CommandLineOperation>;

    UIApplication(int& argc, char** argv);
    ~UIApplication() override;

    static UIApplication* instance() { return qobject_cast<UIApplication*>(QCoreApplication::instance()); }

    void addCommandLineOption(const CommandLineOption& option);
    void addCommandLineOptions(const QList<CommandLineOption>& options);
    // Installs the list when it holds exactly one operation and none is installed yet.
    bool setCommandLineOperations(const QList<OperationPtr>& operations);
    // Parses (help, version and errors end the process as Qt's parser does) and runs the
    // handlers of the options given, in the order they were added.
    void processCommandLine();
    bool isCommandLineMode() const;
    // Runs the installed operation with the context; `commandLineOperationRunningFinished` follows
    // when it ends.
    void runCommandLineOperation(QObject* context);
    OperationPtr commandLineOperation() const { return m_operations.isEmpty() ? nullptr : m_operations.first(); }

    // Whether "delete-orphaned-files" was given. The scan itself waits until the start-up holds the
    // single-instance lock: never under a running instance's feet.
    bool deleteOrphanedFilesRequested() const { return m_deleteOrphanedFiles; }

    QString importProjectPath() const { return m_importProjectPath; }
    void setImportProjectPath(const QString& path);

    // The single-instance lock in the user's runtime folder, created on first use.
    std::shared_ptr<ApplicationInstanceLock> lockFile();

    corv::config::Config& configuration() { return m_configuration; }
    QQmlApplicationEngine* qmlEngine() const { return m_engine; }
    // Takes ownership; the previous engine is deleted.
    void setQmlEngine(QQmlApplicationEngine* engine);
    LocalizationService* localizationService() const { return m_localizationService; }
    // The engine's default image provider (owned by the engine), through which layer pictures reach
    // QML; null without a window.
    ImageProvider* imageProvider() const { return m_imageProvider; }
    void setImageProvider(ImageProvider* provider) { m_imageProvider = provider; }
    // The image provider of the magic tool's and plant counting's pictures (owned by the engine;
    // null without one).
    QObject* didarAdarImageProvider() const { return m_didarAdarImageProvider; }
    void setDidarAdarImageProvider(QObject* provider) { m_didarAdarImageProvider = provider; }
    // The image provider of the operation layers' zone grids (owned by the engine; null without one).
    QObject* topsImageProvider() const { return m_topsImageProvider; }
    void setTopsImageProvider(QObject* provider) { m_topsImageProvider = provider; }
    QmlTrHelperObject* qmlTrHelper() const { return m_trHelper; }
    QCommandLineParser& parser() { return m_parser; }
    void resetSessionStart() { m_sessionStart = QDateTime::currentDateTime(); }
    QDateTime sessionStart() const { return m_sessionStart; }

public slots:
    void setProductRelatedProperties();
    // Ends the event loop with the code (0 unless given) once no background work runs.
    void quitApplication(int exitCode = 0);

signals:
    void importProjectPathChanged();
    void commandLineOperationRunningFinished();
    void startWaitingForAllTasksFinished();
    void keyPressed(QKeyEvent* event);
    void keyReleased(QKeyEvent* event);

private:
    // The tests parse and dispatch command lines without ending the process.
    friend struct UIApplicationTestAccess;

    // Parses without ending the process; false with the parser's message on a bad command line.
    bool parseCommandLine(const QStringList& arguments, QString* error);
    void dispatchCommandLine();
    // What --help prints: every operation and option with its description, the domain modules'
    // (hidden from Qt's own help) included; the service options "log-level" and
    // "delete-orphaned-files" stay out of it.
    QString helpText() const;
    // Sends the pending session-end event with the time since the session started.
    void reportSessionEnd();
    void addBasicCommandLineOptions();
    void findProjectPathInArguments();

    QQmlApplicationEngine* m_engine = nullptr;
    corv::config::Config m_configuration;
    LocalizationService* m_localizationService = nullptr;
    QDateTime m_sessionStart;
    std::shared_ptr<ApplicationInstanceLock> m_lock;
    QmlTrHelperObject* m_trHelper = nullptr;
    ImageProvider* m_imageProvider = nullptr;
    QObject* m_didarAdarImageProvider = nullptr;
    QObject* m_topsImageProvider = nullptr;
    QString m_importProjectPath;
    bool m_deleteOrphanedFiles = false;
    QCommandLineParser m_parser;
    QCommandLineOption m_helpOption{QStringLiteral("help")};
    QList<CommandLineOption> m_handlers;
    // Basic options that work but are named in no help text.
    QSet<QString> m_undocumentedOptions;
    QList<OperationPtr> m_operations;
};

// Turns each key event the application sees into one keyPressed / keyReleased signal.
class KeyPressReceiver : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ulong m_lastPress = 0;
    ulong m_lastRelease = 0;
};
