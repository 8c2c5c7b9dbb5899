// The program with one more domain module for the tests: the operation "test::operation", which
// succeeds, or fails when "--test::outcome fail" is given, and records the project it ran in.
#include "ApplicationInitializationService.h"
#include "TilloraMain.h"

#include "common/storage/Project.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

namespace {

QString g_outcome = QStringLiteral("succeed");

// Whether the item or one of the items it draws carries the object name.
bool showsItem(QQuickItem* item, const QString& name)
{
    if (!item)
        return false;
    if (item->objectName() == name)
        return true;
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        if (showsItem(child, name))
            return true;
    return false;
}

class TestModule : public common::interfaces::DomainModuleInterface {
public:
    CommandLineOptions commandLineOptions() override
    {
        return {{QCommandLineOption(QStringLiteral("test::outcome"), QStringLiteral("succeed or fail"), QStringLiteral("outcome")),
                 [](QList<QString> values) { g_outcome = values.value(0); }},
                // Ends the program as soon as a window shows the item of that object name (start-up timing).
                {QCommandLineOption(QStringLiteral("test::quitOnItem"), QStringLiteral("object name"), QStringLiteral("name")),
                 [](QList<QString> values) {
                     const QString name = values.value(0);
                     auto* timer = new QTimer(QCoreApplication::instance());
                     timer->setInterval(5);
                     QObject::connect(timer, &QTimer::timeout, [name] {
                         for (QWindow* window : QGuiApplication::allWindows())
                             if (auto* quick = qobject_cast<QQuickWindow*>(window))
                                 if (showsItem(quick->contentItem(), name))
                                     QCoreApplication::exit(0);
                     });
                     timer->start();
                 }},
                // Closes the main window as its close button does, once the item of that name shows.
                {QCommandLineOption(QStringLiteral("test::closeOnItem"), QStringLiteral("object name"), QStringLiteral("name")),
                 [](QList<QString> values) {
                     const QString name = values.value(0);
                     auto* timer = new QTimer(QCoreApplication::instance());
                     timer->setInterval(20);
                     QObject::connect(timer, &QTimer::timeout, [timer, name] {
                         for (QWindow* window : QGuiApplication::allWindows())
                             if (auto* quick = qobject_cast<QQuickWindow*>(window); quick && showsItem(quick->contentItem(), name)) {
                                 timer->stop();
                                 quick->close();
                                 return;
                             }
                     });
                     timer->start();
                 }},
                // Creates a project from the dashboard as its button does, once the dashboard shows.
                {QCommandLineOption(QStringLiteral("test::createProject"), QStringLiteral("create a project from the dashboard")),
                 [](QList<QString>) {
                     auto* timer = new QTimer(QCoreApplication::instance());
                     timer->setInterval(20);
                     QObject::connect(timer, &QTimer::timeout, [timer] {
                         for (QWindow* window : QGuiApplication::allWindows()) {
                             auto* quick = qobject_cast<QQuickWindow*>(window);
                             if (!quick || !showsItem(quick->contentItem(), QStringLiteral("dashboardArea")))
                                 continue;
                             QQmlContext* context = QQmlEngine::contextForObject(quick);
                             QObject* manager = context ? context->contextProperty(QStringLiteral("AppManager")).value<QObject*>() : nullptr;
                             QObject* projects = manager ? manager->property("projects").value<QObject*>() : nullptr;
                             if (projects) {
                                 timer->stop();
                                 QMetaObject::invokeMethod(projects, "createEmptyProject", Q_ARG(int, 0), Q_ARG(QString, QString()));
                             }
                         }
                     });
                     timer->start();
                 }}};
    }
    CommandLineOperations commandLineOperations() override
    {
        return {std::make_shared<data::common::CommandLineOperation>(
            QStringLiteral("test::operation"), [](data::common::CommandLineOperation& operation, QObject* context) {
                auto* project = qobject_cast<data::storage::Project*>(context);
                if (const QByteArray record = qgetenv("TILLORA_PROBE_RECORD"); !record.isEmpty() && project) {
                    QFile file(QString::fromLocal8Bit(record));
                    if (file.open(QIODevice::WriteOnly))
                        file.write(project->name().toUtf8());
                }
                if (g_outcome == QLatin1String("fail"))
                    operation.fail(QStringLiteral("the test operation was told to fail"));
                else
                    operation.finish();
            })};
    }
};

} // namespace

int main(int argc, char* argv[])
{
    application::services::ApplicationInitializationService::addLeadingDomainModule([] { return std::make_shared<TestModule>(); });
    return runTillora(argc, argv);
}
